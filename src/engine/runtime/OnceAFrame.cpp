/*
 * Folds repeated requests into one scheduled call through a flag that requesting sets and running
 * clears.
 */
#include "engine/runtime/OnceAFrame.h"

#include <utility>

namespace Engine {

OnceAFrame::OnceAFrame(Clock::Phase phase, std::function<void()> work)
    : phase(phase)
    , work(std::move(work))
{
}

void OnceAFrame::Request()
{
    if (std::exchange(due, true))
        return;
    Clock::Schedule(phase, [self = Ref(this)] {
        if (self)
            self->RunNow();
    });
}

void OnceAFrame::RunNow()
{
    // Cleared before the work, so a request made by the work itself gets a new run.
    if (std::exchange(due, false))
        work();
}

} // namespace Engine
