#pragma once

#include "engine/runtime/Clock.h"
#include "engine/runtime/Ref.h"

#include <functional>

namespace Engine {

/// Gathers the requests of a frame into one run of its work, in a phase of that frame: for work that many events a
/// frame ask for, such as laying out a text that grows in chunks. A member of what the work touches, so that a run
/// due when that is destroyed is dropped with it.
class OnceAFrame : public Object {
public:
    OnceAFrame(Clock::Phase phase, std::function<void()> work);

    /// The work runs in the phase, once however often it is asked for before then.
    void Request();
    /// Runs the work at once if it is due, in place of the run in the phase.
    void RunNow();

private:
    Clock::Phase phase;
    std::function<void()> work;
    bool due = false;
};

} // namespace Engine
