#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Keeps a text of time true for as long as it shows: an age grows as the clock moves on, and a day's name follows
/// the phone into another zone. It looks once a second, on the clock's whole second, which is as often as an age in
/// seconds grows, and soon enough after the phone's clock or zone was set anew.
class TimeWatch : public Engine::Component {
    Q_OBJECT

public:
    /// From here on `show` writes the text for the clock's "now": at once, and at every look while this is enabled.
    void Watch(std::function<void()> show);

    /// The watch on `owner`'s node, made at the first call.
    static TimeWatch& Of(Engine::Component& owner);
    /// What `owner` shows now is no text of time: the watch on its node, if any, writes nothing more.
    static void StopOn(const Engine::Component& owner);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Watching();

    std::function<void()> show;
    Engine::RoutineHandle watching;
};

} // namespace Tillora
