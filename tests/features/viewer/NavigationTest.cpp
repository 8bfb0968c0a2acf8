/*
 * Feeds keys, wheel steps and touches to a loaded viewer and checks where the camera, the
 * selection and the panels end up. Input is read once a frame, so the helpers run frames between
 * pressing, moving and releasing. The camera hangs on a pivot: panning moves the pivot, orbiting
 * turns it, and zooming changes the distance between the two. Set-up puts the pivot on a box at
 * the origin, ten metres away, and the expected numbers build on that.
 */
#include "features/viewer/ViewerTest.h"

#include "engine/scene3d/Input.h"

using namespace Testing;
using namespace Tillora;
namespace Feed = Engine::Input::Feed;

namespace {

/// The camera looks along +Z, from ten metres, at a box on the origin.
class Navigation : public ViewerTest {
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        Await(viewer->Initialize(ProviderOf()));
        box = Box(root->FindChild("Model")->FindChild("Asset")->FindChild("Project"), "Box");
        // The box was added after the load had listed the model, so the tree is built again to be
        // able to select it.
        tree->BuildTree(root, 3);
        pivot = viewer->cameraPivot;
        viewer->FocusOnPosition({}, 10);
        // Lets the move to the new focus end, as the tests compare exact positions.
        Advance(0.6);
    }

    static void Swipe(QVector2D from, QVector2D by)
    {
        Feed::Press(0, from);
        Frames();
        Feed::Release(0, from + by);
        Frames();
    }

    static void MoveTwoFingers(QVector2D left, QVector2D right)
    {
        const QVector2D first(100, 400), second(300, 400);
        Feed::Press(0, first);
        Feed::Press(1, second);
        Frames();
        // Both fingers move before the next frame, so they are read as one gesture and not as two
        // single steps.
        Feed::Move(0, first + left);
        Feed::Move(1, second + right);
        Frames();
        Feed::Release(0, first + left);
        Feed::Release(1, second + right);
        Frames();
    }

    static void HoldForAFrame(Qt::Key key)
    {
        Feed::Key(key, true);
        Frames();
        Feed::Key(key, false);
        Frames();
    }

    // The box lies under this point of the screen, so a tap here hits it.
    const QVector2D center{206, 446};
    Transform* box = nullptr;
    Transform* pivot = nullptr;
};

TEST_F(Navigation, KeysAndTheWheelPanTurnAndZoomWithinLimits)
{
    HoldForAFrame(Qt::Key_W);
    EXPECT_THAT(pivot->Position(), IsAt(0, 0.25F, 0));
    HoldForAFrame(Qt::Key_X);
    EXPECT_THAT(pivot->Rotation(), TurnsLike(Engine::Euler(0, 5, 0)));

    Feed::Wheel(2);
    HoldForAFrame(Qt::Key_Q);
    EXPECT_NEAR(viewer->CurrentDistance(), 6, 1e-4); // the two add up first
    // Zooming in stops at 0.1, so the camera never reaches or passes the pivot.
    Feed::Wheel(5);
    Frames();
    EXPECT_THAT(viewer->modelCamera->GetTransform()->LocalPosition(), IsAt(0, 0, -0.1F));
}

TEST_F(Navigation, OneFingerOrbitsAndTwoPanPinchOrTwist)
{
    // The pivot goes against the fingers, so the model appears to follow them.
    MoveTwoFingers({20, 0}, {20, 0});
    EXPECT_THAT(pivot->Position(), IsAt(-0.1F, 0, 0));
    // The gap grows from 200 to 210 pixels, which brings the camera from 10 to 6. The midpoint
    // stays, so nothing is panned.
    MoveTwoFingers({-5, 0}, {5, 0});
    EXPECT_NEAR(viewer->CurrentDistance(), 6, 1e-4);
    EXPECT_THAT(pivot->Rotation(), TurnsLike(QQuaternion()));
    // The fingers go from side by side to one above the other, a quarter turn. Gap and midpoint
    // are the same at both ends, so neither a zoom nor a pan may be left over.
    MoveTwoFingers({100, -100}, {-100, 100});
    EXPECT_THAT(pivot->Rotation(), TurnsLike(Engine::Euler(0, 90, 0)));
    EXPECT_THAT(pivot->Position(), IsAt(-0.1F, 0, 0));

    Feed::Press(0, center);
    Frames();
    // Half a degree a pixel: 10 across turns 90 into 95, and 20 up tilts by 10.
    Feed::Move(0, center + QVector2D(10, -20));
    Frames();
    EXPECT_THAT(pivot->Rotation(), TurnsLike(Engine::Euler(10, 95, 0)));
    Feed::CancelTouches();
    Frames();
}

TEST_F(Navigation, ATapSelectsOrDeselectsAndADragDoesNeither)
{
    // A touch may wander 10 pixels and still be a tap; at 11 it is a drag.
    Swipe(center, {11, 0});
    EXPECT_FALSE(tree->SelectedNode());
    Swipe(center, {10, 0});
    EXPECT_EQ(tree->SelectedNode(), box);

    MoveTwoFingers({}, {2, 0}); // the resting finger is on nothing
    EXPECT_EQ(tree->SelectedNode(), box);
    Swipe({5, 5}, {});
    EXPECT_FALSE(tree->SelectedNode());
}

TEST_F(Navigation, OnlyAQuickSecondTapFocuses)
{
    Swipe(center, {});
    // Too late for a double tap, so the second tap counts by itself and deselects the box again.
    Advance(0.35);
    Swipe(center, {});
    EXPECT_FALSE(tree->SelectedNode());

    // Close enough to the second tap to pair with it. The pair selects the box and brings the
    // camera to a distance of 2.
    Advance(0.2);
    Swipe(center, {});
    Advance(0.6);
    EXPECT_EQ(tree->SelectedNode(), box);
    EXPECT_EQ(viewer->CurrentDistance(), 2);
}

TEST_F(Navigation, TheTapsOwnTimesMakeADoubleTapHoweverSlowTheFrames)
{
    // Each event is 0.1 s after the one before it, and each frame that reads one comes 0.4 s after the last.
    const double start = Engine::Clock::RealTime();
    for (const double tapped : {start, start + 0.2}) {
        Feed::Press(0, center, tapped);
        // By the frames' clock the taps are 0.8 s apart, too far for a pair. By their own times it
        // is 0.2 s, and those have to decide.
        Engine::Clock::Step(0.4);
        Feed::Release(0, center, tapped + 0.1);
        Engine::Clock::Step(0.4);
    }
    Advance(0.6);
    EXPECT_EQ(tree->SelectedNode(), box);
    EXPECT_EQ(viewer->CurrentDistance(), 2);
}

TEST_F(Navigation, ResettingEndsAMoveThatIsUnderWay)
{
    viewer->ResetView();
    // Read without a frame in between, as a reset takes effect at once and is not animated.
    const float framed = viewer->CurrentDistance();
    viewer->FocusOnPosition({9, 9, 9}, 50);
    Advance(0.1);
    viewer->ResetView();
    // Enough time for the called-off move to have ended at (9, 9, 9), had it still been running.
    Advance(0.6);
    EXPECT_EQ(viewer->CurrentDistance(), framed);
    EXPECT_THAT(pivot->Position(), IsAt(6, 3, -2.5F));
}

TEST_F(Navigation, ThePanSliderMapsOntoThePanSpeed)
{
    auto& settings = *viewer->settingsPanel;
    EXPECT_EQ(settings.PanSpeedSlider(), 50);
    settings.SetPanSpeedSlider(100);
    EXPECT_FLOAT_EQ(viewer->panSpeed, 1e-3F);
    viewer->panSpeed = 0;
    // A speed of 0 shows as 1, the slider's lower end.
    EXPECT_EQ(settings.PanSpeedSlider(), 1);
}

TEST_F(Navigation, ASheetIgnoresACloseJustAfterItOpened)
{
    sheet->Open();
    Advance(0.1);
    // Ignored 0.1 s after opening, so that the tap that opened the sheet cannot close it too. The
    // same call is taken 0.1 s later.
    sheet->Toggle();
    EXPECT_TRUE(sheet->IsOpen());
    Advance(0.1);
    sheet->Toggle();
    Advance(0.4);
    EXPECT_FALSE(sheet->IsOpen());
    EXPECT_EQ(sheet->property("slide"), 0.0);
}

} // namespace
