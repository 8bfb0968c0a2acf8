/*
 * Checks that many requests within a frame lead to one run of the work in its phase, and that a
 * run at once, or the end of the object, cancels what was still due.
 */
#include "engine/runtime/OnceAFrame.h"
#include "support/RuntimeTest.h"

namespace {

using Engine::Clock;
using OnceAFrame = Testing::RuntimeTest;

// The work captures `this`, so a Counter has to stay where it was made.
struct Counter {
    int runs = 0;
    Engine::OnceAFrame due{Clock::Phase::LateUpdate, [this] { ++runs; }};
};

TEST_F(OnceAFrame, TheRequestsOfAFrameRunTheWorkOnceAndNeverAfterItRanAtOnceOrWentAway)
{
    Counter counter;
    for (int request = 0; request < 1000; ++request)
        counter.due.Request();
    EXPECT_EQ(counter.runs, 0) << "not before the phase";
    Frames();
    EXPECT_EQ(counter.runs, 1);
    Frames();
    EXPECT_EQ(counter.runs, 1) << "a frame without requests runs nothing";

    counter.due.Request();
    counter.due.RunNow();
    counter.due.RunNow();
    EXPECT_EQ(counter.runs, 2) << "at once, and only while due";
    Frames();
    EXPECT_EQ(counter.runs, 2) << "the run at once took the phase's place";

    // Nothing is compared here: the frame must simply pass without calling into the freed Counter.
    auto gone = std::make_unique<Counter>();
    gone->due.Request();
    gone.reset();
    Frames();
}

TEST_F(OnceAFrame, WorkThatAsksAgainRunsInTheNextFrame)
{
    int runs = 0;
    // The work needs its own object, which exists only after construction, so it goes through a
    // pointer set before the first request.
    Engine::OnceAFrame* self = nullptr;
    Engine::OnceAFrame again{Clock::Phase::Animate, [&] {
                                 if (++runs < 3)
                                     self->Request();
                             }};
    self = &again;
    again.Request();
    for (int frame = 1; frame <= 4; ++frame) {
        Frames();
        EXPECT_EQ(runs, std::min(frame, 3)) << "frame " << frame;
    }
}

} // namespace
