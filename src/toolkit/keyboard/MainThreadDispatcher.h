#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Runs queued actions on the main thread, in order, in the next frame.
class MainThreadDispatcher : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The one in the scenes, or a new one that outlasts them. Main thread only.
    static MainThreadDispatcher* Instance();

    /// From any thread. An action that throws is dropped, and those after it wait for the next frame.
    static void Enqueue(std::function<void()> action);

protected:
    void OnEnable() override { ScheduleDrain(); }

private:
    static void ScheduleDrain();
    static void Drain();
};

} // namespace Tillora
