#pragma once

#include "engine/runtime/Component.h"

#include <deque>
#include <mutex>

namespace GraphQLWrapper {

/// Runs actions in order on the main thread, in the next frame. Subscriptions raise their events through it.
class GraphQLMainThreadDispatcher : public Engine::Component {
public:
    /// Creates it on a node of its own when need be, so the first call belongs on the main thread.
    static GraphQLMainThreadDispatcher& Instance();
    static void EnsureExists() { Instance(); }

    /// May be called from any thread. What an action enqueues runs in the same frame.
    void Enqueue(std::function<void()> action);

protected:
    void OnDestroy() override;

private:
    static void ScheduleDrain();
    void Drain();

    std::recursive_mutex mutex;
    std::deque<std::function<void()>> queue;
};

} // namespace GraphQLWrapper
