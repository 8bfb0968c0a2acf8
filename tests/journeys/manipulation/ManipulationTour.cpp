/*
 * Drives the placing of models in an AR scene with real mouse and touch events, then checks the
 * transform of the selected object and the number of objects placed. The fixture turns a gesture
 * into steps separated by rendered frames, and the tests open a demo page, act through its buttons
 * and gestures, and read the results from the manipulator. The counts include the objects that the
 * demo page itself puts down, so each test first has to know how many those are.
 */
#include "features/ar/manipulation/ARSceneObjectManipulator.h"
#include "journeys/support/ARJourney.h"
#include "support/Near.h"

#include <QTest>

using namespace Testing;

namespace Tillora {
namespace {

class ManipulationTour : public ARJourney {
protected:
    static constexpr QPoint Middle{206, 300};
    static constexpr QVector3D Cone{0, 0.25F, -4};

    static ARSceneObjectManipulator& Manipulator() { return *Find<ARSceneObjectManipulator>(); }
    static std::size_t ObjectCount() { return Manipulator().objectPlacement->GetAllPlacedObjects().size(); }

    // Starts a coroutine that ends with the next frame and polls until it has. Two rounds leave
    // input sent just before a full frame to be handled in, even if the first was already under
    // way.
    void WaitForFrames()
    {
        for (int frame = 0; frame < 2; ++frame) {
            const auto ended = []() -> Async<> { co_await NextFrame(); }();
            WaitUntil("a frame", [&] { return ended.IsDone(); });
        }
    }

    // Moves in four equal parts with frames in between, so the app sees a drag and not one jump:
    // for `by` = {0, -80} the pointer stands at -20, -40, -60 and -80 from the middle. Multiplying
    // before dividing keeps rounding out of the steps.
    void MouseDrag(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint by)
    {
        QTest::mousePress(Window(), button, modifiers, Middle);
        for (int step = 1; step <= 4; ++step) {
            WaitForFrames();
            QTest::mouseMove(Window(), Middle + by * step / 4);
        }
        QTest::mouseRelease(Window(), button, modifiers, Middle + by);
        WaitForFrames();
    }

    /// The mouse's stand-in for two fingers, which start 160 pixels apart and each move `by`, in opposite ways.
    void ControlDrag(QPoint by) { MouseDrag(Qt::LeftButton, Qt::ControlModifier, by); }

    // The gaps are whole distances between the fingers, centred on `Middle`: from 200 to 100 moves
    // them from x = 106 and 306 to x = 156 and 256. Each `touchEvent` statement sends its event
    // when its temporary is destroyed, so both fingers belong in one statement to act together.
    void PinchWithFingers(int from, int to)
    {
        static auto* const screen = QTest::createTouchDevice();
        const auto left = [](int gap) { return Middle - QPoint(gap / 2, 0); };
        const auto right = [](int gap) { return Middle + QPoint(gap / 2, 0); };
        QTest::touchEvent(Window(), screen).press(0, left(from)).press(1, right(from));
        WaitForFrames();
        QTest::touchEvent(Window(), screen).move(0, left(to)).move(1, right(to));
        WaitForFrames();
        QTest::touchEvent(Window(), screen).release(0, left(to)).release(1, right(to));
        WaitForFrames();
    }
};

} // namespace

TEST_F(ManipulationTour, AModelIsPlacedTurnedScaledMovedAndDeleted)
{
    OpenDeveloperPage("AR placement");
    Site();
    WaitUntil("the demo's objects", [] { return ObjectCount() == 4; });
    Screenshots("ar-placement");
    Tap("Add");
    See("Crate");
    Screenshots("ar-placement-models");

    LookAt({0, 0, -2.5F}, {0, 1.6F, 0});
    Tap("Pump");
    See("Confirm");
    // This Ref does not keep the transform alive: it turns false once the object is deleted, which
    // the end of the test checks.
    const Ref pump = Manipulator().SelectedObject()->GetTransform();
    EXPECT_THAT(InWorld(pump->Position()), IsAt(0, 0, -2.5));

    const QQuaternion gaze = Site().CameraPose().rotation;
    // The fingers start 80 to each side of their centre and move 80 up and down, so the line
    // between them tilts by 45 degrees.
    ControlDrag({0, -80});
    EXPECT_THAT(pump->Rotation(), TurnsLike(Engine::Euler(0, -45, 0)));
    // Each finger moves 40 outwards: the gap grows from 160 to 240, a factor of 1.5.
    ControlDrag({40, 0});
    EXPECT_THAT(pump->LocalScale(), IsAt(1.5, 1.5, 1.5));
    // Half the gap halves the scale, from 1.5 to 0.75: a pinch multiplies the scale the model
    // already has.
    PinchWithFingers(200, 100);
    MouseDrag(Qt::RightButton, {}, {60, 60}); // two that move together neither pinch nor twist
    EXPECT_THAT(pump->LocalScale(), IsAt(0.75, 0.75, 0.75));
    EXPECT_THAT(Site().CameraPose().rotation, TurnsLike(gaze)) << "two fingers do not look around";
    Screenshots("ar-placement-editing");

    Tap("Placement settings");
    Tap("Raise");
    Tap("Left");
    See("5.00cm");
    Screenshots("ar-placement-settings");
    Tap("Bottom");
    Tap("Confirm");
    SeeNo("Raise");
    Screenshots("ar-placement-selected");

    // A point on the floor beside the pump, which clears the selection; the next tap is aimed at
    // the pump's body and selects it again.
    TapPoint({0.5F, 0, -1.7F});
    See("Tap an object to select it");
    TapPoint({0, 0.3F, -2.5F});
    Tap("Edit");
    // The drag turns the camera while the pump is being edited. It has to follow sideways yet stay
    // at floor height.
    Drag(Middle, Middle + QPoint(50, 30));
    Tap("Confirm");
    See("Edit");
    EXPECT_GT(pump->Position().x(), 0.2) << "it followed the gaze";
    EXPECT_NEAR(pump->Position().y(), 0, 0.001);

    Tap("Delete");
    SeeNo("Edit");
    EXPECT_FALSE(pump);
    EXPECT_EQ(ObjectCount(), 4U);
}

TEST_F(ManipulationTour, TheBoxMarksASelectionAndAFailedModelIsReported)
{
    OpenDeveloperPage("AR placement: box highlight");
    Site();
    Tap("Tools");
    Tap("Stop placing");
    TapPoint(Cone);
    See("Placing is off");
    Tap("Start placing");
    TapPoint(Cone);
    See("Edit");
    Screenshots("ar-placement-box");
    Tap("Deselect");

    // The fault meets one request only. The first tap must report it and leave the count at 1, and
    // the second tap on the same card must load the model.
    sandbox.AddFault({.path = "/storage/seed/crate.glb", .status = 500});
    Tap("Add");
    Tap("Crate");
    SeeToast("Request Error");
    EXPECT_EQ(ObjectCount(), 1U);
    Tap("Crate");
    See("Confirm");
    EXPECT_EQ(ObjectCount(), 2U);
}

TEST_F(ManipulationTour, AModelOnItsWayShowsOnItsCardAndIsPlacedOnce)
{
    OpenDeveloperPage("AR placement: box highlight");
    Site();
    WaitUntil("the demo's object", [] { return ObjectCount() == 1; });
    // Holds the model back, so the second tap surely falls within the load. The final count of 2
    // is the demo's object and one crate: the second tap added none.
    sandbox.AddFault({.path = "/storage/seed/crate.glb", .hold = true});
    Tap("Add");
    Tap("Crate");
    See("Loading...");
    Screenshots("ar-placement-loading");
    Tap("Crate");
    sandbox.Release();
    See("Confirm");
    SeeNo("Loading...");
    EXPECT_EQ(ObjectCount(), 2U);
}

} // namespace Tillora
