/*
 * Feeds raw finger events through Input::Feed and checks, frame by frame, the touches and lift
 * events that Input reports.
 */
#include "engine/scene3d/Input.h"

#include "support/RuntimeTest.h"

using namespace Engine;
using enum Touch::Phase;

namespace {

using Fingers = Testing::RuntimeTest;

TEST_F(Fingers, AQuickDragStillShowsEachPhaseForAFrame)
{
    Input::Feed::Press(3, {10, 10});
    Input::Feed::Move(3, {12, 10});
    Input::Feed::Move(3, {15, 11});
    Input::Feed::Release(3, {15, 11});
    // All four events arrive before the first frame, yet each phase gets a frame of its own; the
    // two moves merge into one delta, (15, 11) - (10, 10) = (5, 1).
    for (const auto& [phase, delta] : {std::pair(Began, QVector2D()), {Moved, {5, 1}}, {Ended, {}}}) {
        Frames();
        EXPECT_EQ(Input::Pointer().value().phase, phase);
        EXPECT_EQ(Input::Pointer().value().delta, delta);
    }
    Frames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Fingers, TheSecondNeverBecomesThePointerAndACancelIsNoTap)
{
    int lifts = 0;
    Input::OnFingerUp().Add(Node::Root()->CreateChild(), [&lifts] { ++lifts; });
    Input::Feed::Press(0, {});
    Input::Feed::Press(1, {});
    Input::Feed::Release(0, {});
    Frames(3);
    // Finger 1 is still down, but it doesn't take over as pointer when finger 0 lifts.
    EXPECT_FALSE(Input::Pointer());
    EXPECT_EQ(Input::PressedTouches().size(), 1);

    Input::Feed::CancelTouches();
    Frames(2);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(lifts, 1);
}

} // namespace
