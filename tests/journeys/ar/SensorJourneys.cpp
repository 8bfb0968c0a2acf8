/*
 * Walks through placing, moving and removing a sensor in AR by the same taps, keys and camera
 * turns a user makes, against a sandbox backend whose answers can be refused, dropped or held. A
 * test enters AR for a named sensor, scans a picture to get into a section, and only then aims the
 * view at a floor spot and confirms. Results are checked in up to three places that can disagree:
 * the labels and toasts, the position stored at the backend, and the marker in the scene. Faults
 * must be added before the tap that sends the request they are for.
 */
#include "core/DataManager.h"
#include "features/ar/inspection/markers/InspectionMarkerInteractable.h"
#include "features/ar/scan/FacilityScanCoordinator.h"
#include "journeys/support/ARJourney.h"
#include "support/Near.h"

namespace Tillora {
namespace {

// For stored positions; where the marker stands in the scene is compared with a looser 0.1.
constexpr float Tolerance = 0.02f;
/// Spots in the aisle of the greenhouse, on the floor.
const QVector3D Aisle{0, 0, -7};
// About 3.03 from Aisle (0.4 across, 3 along), far beyond either tolerance, so a sensor that
// stayed put cannot pass for a moved one.
const QVector3D FurtherDown{0.4f, 0, -4};
// Where sensor 1 is stored before a test moves it. It is well above the floor, unlike the other
// two spots.
const QVector3D ClimateNorth{-1.8f, 1.9f, -6};
/// Where a marker's body is above its spot.
const QVector3D Body{0, 0.05f, 0};

class SensorPlacing : public Testing::ARJourney {
protected:
    /// From the facility's page of sensors, as a user goes, into AR and into Main Hall through picture 1.
    void PlaceFromTheFacility(const QString& sensor, bool signIn = true)
    {
        // Pass false for signIn on a second entry within one test, when the user is signed in
        // already. Waiting for the sensor's name at the end lets the caller go on at once with
        // aiming.
        OpenSensorInAR(sensor, signIn);
        Scan(1);
        See(sensor);
    }

    // Goes from the picture's anchor id to its anchor data and from there to the group. Tests
    // compare the result with DesiredAnchorGroup as pointers, so it must be the same object and
    // not just an equal one.
    static std::shared_ptr<AnchorsGroup> SectionOf(int picture)
    {
        return Data().GetAnchorsGroupFromAnchorData(Data().GetAnchorDataFromAnchorId(Picture(picture)));
    }

    /// As a retry does it: a new scan for the desired section.
    static void ScanAgainFor(int picture)
    {
        // The old root goes first, and the desired section is set before the coordinator prepares,
        // so that the next scan is judged against the new section.
        Find<AnchorGroupManager>()->ClearRoot();
        Data().DesiredAnchorGroup = SectionOf(picture);
        Find<FacilityScanCoordinator>()->PrepareForFacilityEntry();
    }

    /// Where the sensor's marker stands, in the greenhouse's frame.
    static QVector3D MarkerPosition()
    {
        // Takes the first marker under the root, whichever sensor it belongs to, and at(0) needs
        // one to be there. Call it only while a marker stands.
        const auto markers =
            Find<AnchorGroupManager>()->Root()->GetComponentsInChildren<InspectionMarkerInteractable>();
        return InWorld(markers.at(0)->GetTransform()->Position());
    }
};

using SensorPlacementTour = SensorPlacing;

} // namespace

TEST_F(SensorPlacementTour, ASensorIsPlacedMovedAndItsPositionRemoved)
{
    PlaceFromTheFacility("Climate South");
    See("Not Placed");
    LookDownAt(Aisle);
    See("Confirm");
    Screenshots("ar-sensor-placing");
    Tap("Confirm");
    SeeToast("Sensor Placed");
    See("Placed");
    // Id 2 is Climate South and id 1 is Climate North throughout. value() throws when nothing is
    // stored, which ends the test here.
    EXPECT_LT(StoredSensorPosition(2).value().distanceToPoint(Aisle), Tolerance);
    // Turns from looking straight down to a slanted view around (0.4, 1.2, -5.6), and the tap then
    // aims at the marker's body, 0.05 above the floor spot.
    LookAt(Aisle, Aisle + QVector3D(0.4f, 1.2f, 1.4f));
    TapPoint(Aisle + Body);
    See("Move");
    Screenshots("ar-sensor-selected");
    Tap("Move");
    LookDownAt(FurtherDown);
    Tap("Confirm");
    SeeToast("Sensor Moved");
    EXPECT_LT(StoredSensorPosition(2).value().distanceToPoint(FurtherDown), Tolerance);
    EXPECT_LT(MarkerPosition().distanceToPoint(FurtherDown), 0.1f);

    // No new LookAt is needed: the view still looks down at FurtherDown from the move.
    TapPoint(FurtherDown + Body);
    Tap("Delete");
    See("Are you sure you want to remove the position for \"Climate South\"?");
    Screenshot("ar-sensor-remove");
    Tap("Remove");
    SeeToast("Sensor Position Removed");
    See("Not Placed");
    See("Place");
    EXPECT_FALSE(StoredSensorPosition(2));
    Screenshot("ar-sensor-removed");

    Tap("Return");
    See("Scan");
}

// Buttons are reached with Tab and pressed with Space or Return; only the marker itself is still
// picked by a tap.
TEST_F(SensorPlacing, TheButtonsAndTheQuestionWorkFromTheKeyboard)
{
    PlaceFromTheFacility("Climate South");
    LookDownAt(Aisle);
    TabTo("Confirm");
    Press(Qt::Key_Space);
    SeeToast("Sensor Placed");
    See("Placed");

    LookAt(Aisle, Aisle + QVector3D(0.4f, 1.2f, 1.4f));
    TapPoint(Aisle + Body);
    TabTo("Delete");
    Press(Qt::Key_Return);
    See("Are you sure you want to remove the position for \"Climate South\"?");
    TabTo("Remove");
    Press(Qt::Key_Space);
    SeeToast("Sensor Position Removed");
    See("Not Placed");
    TabTo("Return");
    Press(Qt::Key_Space);
    See("Scan");
}

TEST_F(SensorPlacing, AFailedWriteIsReportedAndWhatIsStoredStays)
{
    PlaceFromTheFacility("Climate North");
    See("Placed");
    EXPECT_FALSE(Sees("Place")) << "it has a position already";
    const QVector3D before = StoredSensorPosition(1).value();
    EXPECT_LT(before.distanceToPoint(ClimateNorth), Tolerance);

    sandbox.AddFault({.operation = "UpdateDevicePosition", .error = "No"});
    LookAt(ClimateNorth, {0, 1.6f, -3});
    TapPoint(ClimateNorth + Body);
    Tap("Move");
    LookDownAt(Aisle);
    Tap("Confirm");
    EXPECT_TRUE(SeeToast("Request Error").contains("could not be updated"));
    // Compared exactly, without Tolerance: a refused move must leave the stored value untouched,
    // not merely close.
    EXPECT_EQ(StoredSensorPosition(1), before);
    EXPECT_LT(MarkerPosition().distanceToPoint(ClimateNorth), 0.1f);
    EXPECT_TRUE(TakeToasts().empty()) << "no \"Sensor Moved\"";

    sandbox.AddFault({.operation = "UnsetDevicePosition", .drop = true});
    LookAt(ClimateNorth, {0, 1.6f, -3});
    TapPoint(ClimateNorth + Body);
    Tap("Delete");
    Tap("Remove");
    SeeToast("Request Error");
    See("Placed");
    EXPECT_EQ(StoredSensorPosition(1), before);
}

// Three cases in one session: a write that is held and then succeeds, one that is refused, and one
// still under way when the user leaves AR.
TEST_F(SensorPlacing, APlacementWaitsForTheBackendAndAFailedOneLeavesNone)
{
    PlaceFromTheFacility("Weather Mast");
    LookDownAt(Aisle);
    sandbox.AddFault({.operation = "SetDevicePosition", .hold = true});
    Tap("Confirm");
    See("Saving…");
    Screenshot("ar-sensor-saving");
    // The label can show before the request has reached the sandbox, so wait until it is held; a
    // release before that would find nothing to let go.
    WaitUntil("the write", [&] { return sandbox.HeldCount() == 1; });
    LookDownAt(FurtherDown);
    EXPECT_LT(MarkerPosition().distanceToPoint(Aisle), 0.1f) << "the marker stays while it is written";
    // Added before the release on purpose. A second write for Weather Mast would run into it, but
    // the count of 1 below shows that none is sent, so it is left for Climate South's write.
    sandbox.AddFault({.operation = "SetDevicePosition", .error = "No"});
    sandbox.Release();
    SeeToast("Sensor Placed");
    EXPECT_EQ(sandbox.Requests("SetDevicePosition").size(), 1u);

    // A second sensor, whose write fails.
    LeaveAR();
    PlaceFromTheFacility("Climate South", false);
    LookDownAt(Aisle);
    Tap("Confirm");
    SeeToast("Request Error");
    See("Not Placed");
    See("Place");
    EXPECT_FALSE(StoredSensorPosition(2));

    // Leaving AR while the position is written.
    Tap("Place");
    sandbox.AddFault({.operation = "SetDevicePosition", .hold = true});
    Tap("Confirm");
    WaitUntil("the write", [&] { return sandbox.HeldCount() == 1; });
    // No AR screen is left to report the outcome, so the stored position is what shows that the
    // write went through.
    LeaveAR();
    sandbox.Release();
    WaitUntil("the stored position", [&] { return StoredSensorPosition(2).has_value(); });
    See("Tomato Greenhouse");
}

// The position is written, but the read of its id is lost: the moves and the removal read it again.
TEST_F(SensorPlacing, APlacementWhoseIdWasNotReadIsMovedAndRemovedAfterAReadAgain)
{
    PlaceFromTheFacility("Climate South");
    LookDownAt(Aisle);
    // Only the read that follows the write is lost. The write itself succeeds, hence the toast of
    // success.
    sandbox.AddFault({.operation = "RetrieveSceneObjects", .drop = true});
    Tap("Confirm");
    SeeToast("Sensor Placed");
    See("Placed");
    const QVector3D placed = StoredSensorPosition(2).value();

    // While the id still cannot be read, the move is told as failed, and the marker goes back.
    sandbox.AddFault({.operation = "RetrieveSceneObjects", .drop = true});
    LookAt(Aisle, Aisle + QVector3D(0.4f, 1.2f, 1.4f));
    TapPoint(Aisle + Body);
    Tap("Move");
    LookDownAt(FurtherDown);
    Tap("Confirm");
    EXPECT_TRUE(SeeToast("Request Error").contains("could not be updated"));
    EXPECT_LT(MarkerPosition().distanceToPoint(Aisle), 0.1f);
    EXPECT_EQ(StoredSensorPosition(2), placed);

    // Both dropped reads are used up by now, so the same steps get through. The view has to turn
    // back first, as it was left on FurtherDown.
    LookAt(Aisle, Aisle + QVector3D(0.4f, 1.2f, 1.4f));
    TapPoint(Aisle + Body);
    Tap("Move");
    LookDownAt(FurtherDown);
    Tap("Confirm");
    SeeToast("Sensor Moved");
    EXPECT_LT(StoredSensorPosition(2).value().distanceToPoint(FurtherDown), Tolerance);

    TapPoint(FurtherDown + Body);
    Tap("Delete");
    Tap("Remove");
    SeeToast("Sensor Position Removed");
    See("Not Placed");
    EXPECT_FALSE(StoredSensorPosition(2));
}

// Climate South's position is answered once the user has left, come back and chosen Climate North.
TEST_F(SensorPlacing, ALatePlacementLeavesTheNextSensorAlone)
{
    PlaceFromTheFacility("Climate South");
    LookDownAt(Aisle);
    sandbox.AddFault({.operation = "SetDevicePosition", .hold = true});
    Tap("Confirm");
    WaitUntil("the write", [&] { return sandbox.HeldCount() == 1; });
    LeaveAR();
    OpenSensorInAR("Climate North", false);
    sandbox.Release();
    // The log is the only sign used for the late answer. Without this wait, the checks below could
    // run before it arrives and prove nothing.
    WaitUntil("the read of the placed position",
              [this] { return log.Contains("Refreshed scene object for Climate South"); });

    Scan(1);
    See("Climate North");
    See("Placed");
    EXPECT_FALSE(Sees("Climate South"));
    // Kept for the last line, where moving Climate North must have left Climate South exactly
    // here.
    const QVector3D south = StoredSensorPosition(2).value();
    LookAt(ClimateNorth, {0, 1.6f, -3});
    TapPoint(ClimateNorth + Body);
    Tap("Move");
    LookDownAt(FurtherDown);
    Tap("Confirm");
    SeeToast("Sensor Moved");
    EXPECT_LT(StoredSensorPosition(1).value().distanceToPoint(FurtherDown), Tolerance);
    EXPECT_EQ(StoredSensorPosition(2), south);
}

TEST_F(SensorPlacing, APictureOfAnotherSectionOrOfEquipmentIsQuestioned)
{
    OpenSensorInAR("Climate South");
    // Picture 1 belongs to Main Hall and picture 6 to Packing Room, so wanting 6 and scanning 1
    // brings up the question.
    ScanAgainFor(6);
    Scan(1);
    const QString question = R"(You scanned "Main Hall" but you are set to place sensors in "Packing Room". Switch?)";
    See(question);
    Screenshot("ar-sensor-other-section");
    Tap("Cancel");
    SeeNo(question);
    // Cancel keeps the wanted section and enters none; Switch, further down, replaces it with the
    // scanned one.
    EXPECT_EQ(Data().DesiredAnchorGroup, SectionOf(6));
    EXPECT_FALSE(Sees("Not Placed"));

    ScanAgainFor(6);
    Scan(1);
    Tap("Switch");
    See("Section Main Hall");
    See("Confirm");
    EXPECT_EQ(Data().DesiredAnchorGroup, SectionOf(1));

    // Relabels Main Hall's entries in the app's own data, so that the picture accepted a moment
    // ago now counts as equipment.
    for (const auto& space : Data().OrganizationRelatedData.LocalizationProviders.Items) {
        if (space->Group() == SectionOf(1))
            space->MetadataSchemaDefinitionName = "Equipment";
    }
    ScanAgainFor(1);
    Scan(1);
    See("This image belongs to equipment, not a space. Please scan a space anchor.");
    // Turned away from the picture, so that Retry goes back to scanning and does not find it again
    // at once.
    LookDownAt(FurtherDown);
    // A search of the view before the turn may still be under way, and would find the picture once more.
    WaitUntil("the view to be searched", [this] { return !Site().IsSearching(); });
    Tap("Retry");
    See("Scan frame");
}

} // namespace Tillora
