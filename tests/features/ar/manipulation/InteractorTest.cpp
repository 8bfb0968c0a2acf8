/*
 * Tests the interactor by itself: where its reticle goes, what a tap reports as target, and how
 * two fingers become a pinch or a twist. The fixture subscribes to the gesture events and writes
 * them to heard as short texts, ratios as x1.21 and angles as whole degrees, so one list shows the
 * order of start, change and end.
 */
#include "features/ar/manipulation/ManipulationScene.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Tillora {
namespace {

struct Interactor : ManipulationScene {
    void SetUp() override
    {
        ManipulationScene::SetUp();
        // With the manipulator off, the gestures have to be enabled by hand, and the interactor's
        // events are seen without its reactions.
        manipulator->SetEnabled(false);
        interactor->EnableGestures();
        auto* owner = interactor.Get();
        owner->OnPinchStarted.Add(owner, [this] { heard << "pinch"; });
        owner->OnTwistStarted.Add(owner, [this] { heard << "twist"; });
        owner->OnPinchGesture.Add(owner, [this](float ratio) { heard << Format("x{:.2f}", ratio); });
        owner->OnTwistGesture.Add(owner, [this](float degrees) { heard << Format("{:.0f}", degrees); });
        owner->OnPinchEnded.Add(owner, [this] { heard << "pinch ended"; });
        owner->OnTwistEnded.Add(owner, [this] { heard << "twist ended"; });
    }

    QStringList heard;
};

TEST_F(Interactor, TheNearerOfSurfaceAndObjectTakesTheReticle)
{
    auto* object = Place()->GetTransform();
    interactor->SetRaycastingTargets(RaycastingMode::ScreenCenter, true, true);
    interactor->StartRaycastingARRuler();
    Frames();
    EXPECT_EQ(interactor->TargetObject, object);
    // The box is 0.4 high and stands on the floor, so the ray from above meets its top before the
    // floor at 0.
    EXPECT_THAT(interactor->Reticle->Position(), IsAt(0, 0.4, 0));

    // A plane one metre up now lies above the box's top and takes over.
    provider->SetPlanes({{{{0, 1, 0}, Euler(0, 70, 0)}, {1, 1}}});
    Frames();
    EXPECT_FALSE(interactor->TargetObject);
    EXPECT_THAT(interactor->Reticle->Position(), IsAt(0, 1, 0));
    EXPECT_THAT(interactor->Reticle->Rotation(), TurnsLike(QQuaternion())) << "not the plane's own heading";

    provider->SetPlanes({});
    object->Destroy();
    Frames();
    EXPECT_THAT(interactor->Reticle->Position(), IsAt(0, 1, 0)) << "a miss leaves it";
    interactor->OnStopRaycastCenter();
    EXPECT_FALSE(interactor->Reticle->IsActive());
}

TEST_F(Interactor, OnAWallThatFacesAlongZTheReticleHeadsRight)
{
    // The wall's normal is -Z, so a heading along Z cannot lie in it and the reticle falls back to
    // X.
    provider->SetPlanes({{{{0, 2, 3}, LookRotation(Axis::Up, -Axis::Forward)}, {2, 2}}});
    interactor->arCamera->GetTransform()->SetRotation({});
    interactor->StartRaycastingARRuler();
    Frames();
    EXPECT_THAT(interactor->Reticle->Up(), IsAt(0, 0, -1));
    EXPECT_THAT(interactor->Reticle->Forward(), IsAt(1, 0, 0));
}

TEST_F(Interactor, ATapOnAPartReportsThePartOrItsObject)
{
    auto* object = Place()->GetTransform();
    // This unit cube reaches 0.5 up, past the 0.4 of the box, so the tap meets the part first.
    auto* part = Primitive::Create(Primitive::Shape::Cube, object);
    part->SetLayer(object->Layer());
    interactor->StartRaycastingMRView();
    TapAt({});
    EXPECT_EQ(interactor->TargetObject, part);
    interactor->StartRaycastingOjectPlaceTap();
    TapAt({});
    EXPECT_EQ(interactor->TargetObject, object);
}

TEST_F(Interactor, TheFirstThresholdToBePassedDecidesTheGesture)
{
    PressTwo();
    MoveSecond(119, 14);
    EXPECT_THAT(heard, IsEmpty());
    // Both thresholds are passed in this one step, and the pinch wins. Ratios refer to the
    // starting 100 pixels, so 121 gives 1.21.
    MoveSecond(121, 20);
    MoveSecond(50, 90);
    LiftAll();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("pinch", "x1.21", "x0.50", "pinch ended"));

    PressTwo();
    MoveSecond(100, 16);
    // Turns add up from step to step: 16 + 174 = 190, not wrapped to -170.
    MoveSecond(300, 190);
    LiftAll();
    EXPECT_THAT(heard, ElementsAre("twist", "16", "190", "twist ended"));
}

TEST_F(Interactor, AThirdFingerPausesAGestureWhichStillEnds)
{
    PressTwo();
    MoveSecond(150, 0);
    Input::Feed::Press(2, {50, 50});
    Frames();
    MoveSecond(200, 0);
    LiftAll();
    EXPECT_THAT(heard, ElementsAre("pinch", "x1.50", "pinch ended"));
}

TEST_F(Interactor, FingersOnOneSpotGiveNoEndlessRatio)
{
    Input::Feed::Press(0, {});
    Input::Feed::Press(1, {});
    Frames();
    // A distance of zero cannot serve as the base. This step sets it to 50, so the next one gives
    // 100 / 50 = 2.
    MoveSecond(50, 0);
    MoveSecond(100, 0);
    EXPECT_THAT(heard, ElementsAre("pinch", "x2.00"));
}

} // namespace
} // namespace Tillora
