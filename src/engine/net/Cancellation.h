#pragma once

#include "engine/runtime/Event.h"

namespace Engine {

/// Lets a caller call off operations that it has started. Copies share one state.
class Cancellation {
public:
    bool IsCancelled() const { return state->cancelled; }

    /// The operations end before this returns.
    void Cancel() const
    {
        if (const auto kept = state; !std::exchange(kept->cancelled, true))
            kept->event.Raise();
    }

    /// For the operations: raised once, by the first `Cancel`.
    Event<>& OnCancelled() const { return state->event; }

private:
    struct State {
        bool cancelled = false;
        Event<> event;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace Engine
