/*
 * Plays the toolkit's animators and its button flipper on the stepped clock, and checks the panel
 * at chosen moments. The times lie a little before or after a change, so they depend on the
 * components' default durations.
 */
#include "engine/widgets/ItemPose.h"
#include "support/RuntimeTest.h"
#include "toolkit/animation/ButtonFlipper.h"
#include "toolkit/animation/UIAnimationSequencer.h"

namespace Tillora {

using Animators = Testing::RuntimeTest;

TEST_F(Animators, ASequencerPlaysThoseEnabledAtWakeOneAfterAnother)
{
    auto* panel = LoadQml(R"(
        import QtQuick
        import Tillora.Runtime
        import Tillora.Toolkit
        Panel {
            opacity: 0
            AlphaAnimator {}
            HeightAnimator { enabled: false }
            PositionAnimator { endPosition: Qt.point(0, 10) }
            UIRotationAnimator { endRotation: Qt.vector3d(0, 0, 350) }
            UIAnimationSequencer { playSimultaneously: false }
        })");
    // The three enabled animators take 1.2 s in turn; the disabled one adds nothing.
    EXPECT_DOUBLE_EQ(panel->GetComponent<UIAnimationSequencer>()->Play(true).Duration(), 1.2);

    const auto* pose = Engine::ItemPose::Of(panel);
    // The fade has ended, and the move that follows has not visibly begun.
    Advance(0.35);
    EXPECT_EQ(panel->opacity(), 1);
    EXPECT_EQ(pose->Position(), QPointF());
    Advance(0.6);
    // From 0 to 350 the short way is 10 degrees back from 360, so about half way, 0.95 s in, it
    // stands at 355.
    EXPECT_NEAR(pose->Rotation().z(), 355, 0.1); // the short way round
    EXPECT_EQ(pose->Position(), QPointF(0, 10));
    EXPECT_EQ(panel->implicitHeight(), 0);
}

TEST_F(Animators, AFlipSwapsEdgeOnAndOnlyForceInterruptsIt)
{
    auto* flipper = LoadQml(R"(
        import Tillora.Runtime
        import Tillora.Toolkit
        Panel {
            id: card
            ButtonFlipper { flipContainer: card; scanImageContainer: scan; returnButtonContainer: back }
            Panel { id: scan }
            Panel { id: back; active: false }
        })")
                        ->GetComponent<ButtonFlipper>();

    flipper->Flip(false);
    Advance(0.45);
    EXPECT_TRUE(flipper->scanImageContainer->IsActive());
    // Comes in the middle of the first flip and must be ignored: 0.1 s later the return side
    // appears all the same.
    flipper->Flip(true);
    Advance(0.1);
    EXPECT_TRUE(flipper->returnButtonContainer->IsActive());
    EXPECT_FALSE(flipper->IsShowingScanButton());

    flipper->ForceShowScanButton();
    Advance(1.05);
    EXPECT_TRUE(flipper->scanImageContainer->IsActive());
    EXPECT_FALSE(flipper->IsFlipping());
}

} // namespace Tillora
