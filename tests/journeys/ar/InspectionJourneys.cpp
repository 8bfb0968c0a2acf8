/*
 * Runs a field inspection from the scan of a picture to the markers of its findings, with a
 * sandbox as the backend, and checks what the user sees. Inspect leads a test from the scan into
 * the section, Markers and Marker read what the spawner shows at that moment, and TapMarker opens
 * a finding through the camera's view. Faults added to the sandbox hold, drop or refuse requests
 * by operation name, so they have to be added before the tap that sends the request. Places are
 * compared in the greenhouse's frame, whichever picture was scanned.
 */
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/ar/inspection/FieldInspectionWorkflowController.h"
#include "features/ar/inspection/markers/InspectionMarkerInteractable.h"
#include "features/ar/inspection/markers/InspectionMarkerManager.h"
#include "journeys/support/ARJourney.h"

namespace Tillora {
namespace {

// Places are floats that went through several transforms, so they match within this distance
// rather than exactly.
constexpr float Tolerance = 0.02f;
const QString Vent = "Loose vent cover";

/// Field inspection in the greenhouse's Main Hall, on the task that has its two findings.
class Inspecting : public Testing::ARJourney {
protected:
    /// From a free scan of `picture`, through the operation and the task, into the section.
    void Inspect(int picture, int findings = 2)
    {
        // The order is that of the screens: the scan offers the operations, the operation its
        // tasks, and the task opens the section. The markers may come later than the section's
        // label, hence the wait. It wants the exact count, so a test that has added a finding must
        // pass the new one, as Inspect(2, 3) does after one was placed.
        Scan(picture);
        Tap("Field Inspection");
        Tap("Inspect the tomato rows");
        See("Section Main Hall");
        WaitUntil("the findings", [findings] { return Markers().size() == std::size_t(findings); });
    }

    // Looked up on each call, so no pointer is kept while a test leaves AR or switches the
    // organization.
    static InspectionMarkerManager* Manager() { return Find<InspectionMarkerManager>(); }

    /// In section 1, "Aphids on bench 2" is moved to `to`, and the backend holds the write.
    void MoveAphidsHeld(QVector3D to)
    {
        StartSignedIn();
        EnterAR();
        Inspect(1);
        // The hold has to be in place before the move, whose write it catches. On return exactly
        // one write is held and the marker's panel is closed again; the test decides when the
        // answer comes.
        sandbox.AddFault({.operation = "UpdateTaskPosition", .hold = true});
        TapMarker("Aphids on bench 2");
        MoveFindingTo(to);
        WaitUntil("the write to be under way", [this] { return sandbox.HeldCount() == 1; });
    }
    // An inspection counts as running while the controller's node is active. The controller itself
    // must exist, since the result of the search is used directly.
    static bool IsInspecting() { return Find<FieldInspectionWorkflowController>()->GetNode()->IsActive(); }

    /// Back at the start: the scan button, no section, and no inspection.
    void SeeNeutralScan()
    {
        // The scan button may show before the inspection has ended, so the end is waited for. Only
        // then do the target section and the source task tell whether anything of the inspection
        // is left, with 0 meaning no task.
        See("Scan");
        WaitUntil("the inspection to end", [] { return !IsInspecting(); });
        EXPECT_FALSE(Data().DesiredAnchorGroup);
        EXPECT_EQ(Data().SourceTaskId, 0u);
    }

    static std::vector<InspectionMarkerInteractable*> Markers()
    {
        // Empty entries and hidden objects of the spawner are skipped, so the size is the number
        // of markers that can be seen now. A test that expects none after leaving the section
        // relies on this.
        std::vector<InspectionMarkerInteractable*> markers;
        for (const auto& object : Manager()->Spawner().SpawnedMarkers()) {
            if (object && object->IsActiveInHierarchy())
                markers.push_back(object->GetComponent<InspectionMarkerInteractable>());
        }
        return markers;
    }

    static InspectionMarkerInteractable* Marker(const QString& title)
    {
        // The list needs a name, because the iterator found points into it; the marker pointer is
        // copied out before the list goes. Titles must match exactly, the first of two equal ones
        // wins, and null means that no shown marker has the title.
        const auto markers = Markers();
        const auto found = std::ranges::find(markers, title, &InspectionMarkerInteractable::TaskTitle);
        return found == markers.end() ? nullptr : *found;
    }

    /// Where the marker stands, in the greenhouse's frame.
    static QVector3D PlaceOf(const InspectionMarkerInteractable* marker)
    {
        // The marker must not be null. Using the greenhouse's frame makes a place read after a
        // scan of picture 1 comparable with one read after picture 2.
        return InWorld(marker->GetTransform()->Position());
    }

    /// How many of a grid of pixels in the 200 x 80 around where the point shows are nearly white.
    int LightPixelsAround(const QVector3D& point) const
    {
        // The grab is in device pixels and the point in window coordinates, so each sample is
        // scaled. At a scale of 2, a middle of (300, 200) and an offset of (-100, -40) give (200,
        // 160) in the window and pixel (400, 320) in the image. Steps of 2 make 101 x 41 = 4141
        // samples, and the result is how many have a lightness above 200 of 255.
        const QImage shown = Window()->grabWindow();
        const qreal scale = shown.width() / qreal(Window()->width());
        const QPointF middle = WhereShown(point);
        int light = 0;
        for (int x = -100; x <= 100; x += 2) {
            for (int y = -40; y <= 40; y += 2)
                light += shown.pixelColor(((middle + QPointF(x, y)) * scale).toPoint()).lightness() > 200;
        }
        return light;
    }

    void TapMarker(const QString& title)
    {
        // The tap goes a little above the marker's foot, and the camera is turned there first so
        // that the point is in view. For a marker at (0.5, 0, -2) the tap is at (0.5, 0.09, -2),
        // seen from (0.8, 0.69, -0.8). A marker with this title must be shown.
        const QVector3D place = PlaceOf(Marker(title)) + QVector3D(0, 0.09f, 0);
        LookAt(place, place + QVector3D(0.3f, 0.6f, 1.2f));
        TapPoint(place);
    }
};

using InspectionTour = Inspecting;

// The alias gives the tour a suite name of its own while it shares the fixture, so a test filter
// can run the tours apart from the other journeys.
TEST_F(InspectionTour, AFindingIsPlacedPhotographedAndFoundAgainThroughAnotherPicture)
{
    StartSignedIn();
    EnterAR();
    Scan(1);
    See("Field Inspection");
    Screenshot("ar-inspection-operations");
    Tap("Field Inspection");
    See("Inspect the tomato rows");
    Screenshot("ar-inspection-tasks");
    Tap("Inspect the tomato rows");
    See("Section Main Hall");
    WaitUntil("the findings", [] { return Markers().size() == 2; });
    AimAt({-1.0f, 0, -1.5f});
    Screenshot("ar-inspection-section");

    // Y is 0 because markers are placed on the floor of the greenhouse's frame; the same holds for
    // the places that findings are moved to.
    const QVector3D spot(0.4f, 0, -3.5f);
    PlaceMarkerAt(spot);
    See("New finding");
    Screenshots("ar-inspection-new-finding");
    Fill("Title", Vent);
    // Both the position and the photo have to reach the backend before the panel closes and AR is
    // left, since the later visit reads the finding from there.
    WaitForRequest("SetTaskPosition");
    Tap("Add photo");
    WaitForRequest("upload");
    Screenshot("ar-inspection-finding");
    Tap("Close");
    SeeNo("New finding");
    // Kept by value, because the marker is gone once AR is left. The next visit is compared with
    // this measured place, not with the spot aimed at, so the two tolerances do not add up.
    const QVector3D placed = PlaceOf(Marker(Vent));
    EXPECT_LT(placed.distanceToPoint(spot), Tolerance);
    Screenshot("ar-inspection-placed");

    LeaveAR();
    EnterAR();
    // Three findings: the two of the task and the one just placed. Entering through picture 2
    // instead of picture 1 shows that the stored place does not depend on the picture scanned.
    Inspect(2, 3);
    EXPECT_LT(PlaceOf(Marker(Vent)).distanceToPoint(placed), Tolerance);
    LookAt({-1.8f, 1.2f, -1.5f}, {-0.6f, 1.6f, 0.2f});
    Screenshot("ar-inspection-findings");

    TapMarker(Vent);
    See("Finding");
    Tap("Move");
    See("Confirm");
    const QVector3D moved(-0.4f, 0, -4.5f);
    AimAt(moved);
    Screenshot("ar-inspection-moving");
    Tap("Confirm");
    EXPECT_EQ(SeeToast("Marker Moved"), "Position updated successfully");
    EXPECT_LT(PlaceOf(Marker(Vent)).distanceToPoint(moved), Tolerance);

    TapMarker(Vent);
    Tap("Delete");
    WaitForRequest("DeleteTask");
    // Marker gives null once no shown marker has the title, which is how the deletion is seen.
    EXPECT_FALSE(Marker(Vent));
    See("Place");

    Tap("Return");
    See("Scan");
    SeeNo("Section Main Hall");
    EXPECT_TRUE(Markers().empty());
    EXPECT_EQ(Data().SourceTaskId, 0u);
}

TEST_F(Inspecting, WhenTheBackendFailsTheMarkerShowsWhatItHolds)
{
    MoveAphidsHeld({0.5f, 0, -2});
    const QString aphids = "Aphids on bench 2";
    // The write is still held here, so the marker already stands at its new place before the
    // backend has answered.
    EXPECT_LT(PlaceOf(Marker(aphids)).distanceToPoint({0.5f, 0, -2}), Tolerance);
    SeeNo("Confirm");
    // Opening and cancelling a placement during the held write must not send a second one; the
    // count of 1 below checks this.
    Tap("Place");
    Tap("Cancel");
    // The held write still ends well, as the toast below shows, so the error added after clearing
    // meets the next move.
    sandbox.ClearFaults();
    sandbox.AddFault({.operation = "UpdateTaskPosition", .error = "No"});
    SeeToast("Marker Moved");
    EXPECT_EQ(sandbox.Requests("UpdateTaskPosition").size(), 1u) << "Confirm sent nothing more";

    TapMarker(aphids);
    MoveFindingTo({0.5f, 0, -3});
    EXPECT_EQ(SeeToast("Request Error"), "The marker's new position could not be saved.");
    // The refused move went to z = -3, and the marker returns to z = -2, the place of the last
    // accepted write, not to where the finding was at the start.
    EXPECT_LT(PlaceOf(Marker(aphids)).distanceToPoint({0.5f, 0, -2}), Tolerance) << "where the backend has it";
    EXPECT_THAT(TakeToasts(), testing::Not(testing::Contains("Marker Moved")));

    sandbox.AddFault({.operation = "DeleteTask", .error = "No"});
    TapMarker(aphids);
    Tap("Delete");
    EXPECT_EQ(SeeToast("Request Error"), "The finding could not be deleted.");
    // An assertion with a message of its own: the marker may go only when the backend has deleted
    // the finding.
    ASSERT_TRUE(Marker(aphids)) << "it is still stored";
}

// A lost answer is no refusal: the marker stands where the backend has the finding, also after a reload.
TEST_F(Inspecting, AMoveWhoseAnswerIsLostStandsWhereTheBackendHasIt)
{
    const QString aphids = "Aphids on bench 2";
    const QVector3D aisle(0.5f, 0, -2);
    StartSignedIn();
    EnterAR();
    Inspect(1);
    // The hold gives the test time to act between the request and its answer, and the drop then
    // takes the answer away.
    sandbox.AddFault({.operation = "UpdateTaskPosition", .hold = true, .drop = true});
    TapMarker(aphids);
    MoveFindingTo(aisle);
    WaitUntil("the write to be under way", [this] { return sandbox.HeldCount() == 1; });
    // The backend carries out the move, and the connection breaks before its answer.
    const auto sent = sandbox.Requests("UpdateTaskPosition").back();
    // Sends the app's own query and variables once more, as the owner in Green Valley Farm. This
    // has to happen before Release: when the connection breaks the app reads the finding again,
    // and without the replay it would find the old place and report a failure.
    sandbox.As("owner", Testing::Sandbox::SeedId(2, 1), sent.query, sent.variables);
    sandbox.Release();
    EXPECT_EQ(SeeToast("Marker Moved"), "Position updated successfully");
    EXPECT_LT(PlaceOf(Marker(aphids)).distanceToPoint(aisle), Tolerance);
    // Going back and inspecting anew loads the finding from the backend, so the marker's place no
    // longer comes from the move itself.
    Tap("Return");
    Inspect(1);
    EXPECT_LT(PlaceOf(Marker(aphids)).distanceToPoint(aisle), Tolerance) << "a reload moves nothing";

    // The move never reached the backend, and the read again shows where it is.
    const QVector3D bench(0.5f, 0, -3);
    // Nothing is replayed this time, so the backend still has the finding in the aisle at z = -2,
    // and the marker must come back there from z = -3.
    sandbox.AddFault({.operation = "UpdateTaskPosition", .drop = true});
    TapMarker(aphids);
    MoveFindingTo(bench);
    EXPECT_EQ(SeeToast("Request Error"), "The marker's new position could not be saved.");
    EXPECT_LT(PlaceOf(Marker(aphids)).distanceToPoint(aisle), Tolerance);

    // Nor can it be read: what may have happened is told, and the marker stays where the user put it.
    sandbox.AddFault({.operation = "UpdateTaskPosition", .drop = true});
    // With the read dropped as well, the app can learn neither the old nor the new place. Hence
    // the wording "may not have been saved" and a marker that stays at the bench, unlike in the
    // case above.
    sandbox.AddFault({.operation = "RetrieveTasks", .drop = true});
    TapMarker(aphids);
    MoveFindingTo(bench);
    See("The marker's new position may not have been saved.");
    Screenshot("ar-finding-move-unknown");
    EXPECT_EQ(SeeToast("Request Error"), "The marker's new position may not have been saved.");
    EXPECT_LT(PlaceOf(Marker(aphids)).distanceToPoint(bench), Tolerance);
}

TEST_F(Inspecting, AFindingMovedJustBeforeASwitchMovesAgainOnceBack)
{
    MoveAphidsHeld({0.5f, 0, -2});
    const QString aphids = "Aphids on bench 2";
    SwitchOrganization("Hillside Orchard");
    // Released after the switch, so the answer to the first move arrives while another
    // organization is open.
    sandbox.Release();
    WaitUntil("the answer", [this] { return sandbox.HeldCount() == 0; });

    SwitchOrganization("Green Valley Farm");
    WaitForAR();
    Inspect(1);
    // Empties the toasts gathered so far; otherwise a "Marker Moved" from the first move could
    // pass for that of the second.
    TakeToasts();
    TapMarker(aphids);
    // Move is refused while an earlier write counts as under way. Reaching Confirm therefore shows
    // that the end of the first write was noticed in spite of the switch.
    Tap("Move");
    See("Confirm");
    AimAt({0.5f, 0, -3});
    Tap("Confirm");
    EXPECT_EQ(SeeToast("Marker Moved"), "Position updated successfully");
    // One request is the move held before the switch, the other this one.
    EXPECT_EQ(sandbox.Requests("UpdateTaskPosition").size(), 2u);
    EXPECT_LT(PlaceOf(Marker(aphids)).distanceToPoint({0.5f, 0, -3}), Tolerance);
}

TEST_F(Inspecting, AMoveTappedWhileTheLastIsBeingSavedIsToldAndTheFindingStaysOpen)
{
    MoveAphidsHeld({0.5f, 0, -2});
    const QString aphids = "Aphids on bench 2";
    TapMarker(aphids);
    See("Finding");
    Tap("Move");
    See("The marker's last move is still being saved.");
    Snapshot("ar-finding-move-while-saving");
    EXPECT_EQ(SeeToast("Request Error"), "The marker's last move is still being saved.");
    See("Finding");
    SeeNo("Confirm");
    // The refusal comes before the repositioning begins, so there is nothing to cancel and the
    // panel keeps its place.
    EXPECT_FALSE(Manager()->IsRepositionModeActive());

    sandbox.Release();
    EXPECT_EQ(SeeToast("Marker Moved"), "Position updated successfully");
    // The finding is still open from before, so the move starts without tapping the marker again.
    MoveFindingTo({0.5f, 0, -3});
    EXPECT_EQ(SeeToast("Marker Moved"), "Position updated successfully");
    EXPECT_LT(PlaceOf(Marker(aphids)).distanceToPoint({0.5f, 0, -3}), Tolerance);
}

TEST_F(Inspecting, AfterARefusedLoadAMovedFindingStandsWhereItWasMoved)
{
    StartSignedIn();
    EnterAR();
    Inspect(1);
    const QString aphids = "Aphids on bench 2";
    const QVector3D aisle(0.5f, 0, -2);
    TapMarker(aphids);
    MoveFindingTo(aisle);
    EXPECT_EQ(SeeToast("Marker Moved"), "Position updated successfully");

    Tap("Return");
    Scan(1);
    Tap("Field Inspection");
    See("Inspect the tomato rows");
    // The steps of Inspect are written out because the fault belongs between the list of tasks and
    // the tap on the task, which asks for the findings.
    sandbox.AddFault({.operation = "RetrieveTasks", .error = "No"});
    Tap("Inspect the tomato rows");
    See("The findings of this space could not be loaded.");
    WaitUntil("the findings that the app keeps", [] { return Markers().size() == 2; });
    // The app falls back on the findings it keeps, and these must have taken over the move. A copy
    // left as it was first loaded would show the marker at its old place.
    EXPECT_LT(PlaceOf(Marker(aphids)).distanceToPoint(aisle), Tolerance);
}

TEST_F(InspectionTour, FromAFacilitysSpaceStraightIntoTheSectionWithItsModel)
{
    StartSignedIn();
    Tap("Tomato Greenhouse");
    See("Facility name");
    WaitUntilLoaded();
    Tap("Main Hall");
    Tap("Field Inspection");
    Tap("Inspect the tomato rows");
    WaitForAR();
    See("Scan Image on section Main Hall to select an operation.");
    // The section and the task were chosen before AR, so finding the picture is enough: neither
    // the operation nor the task is asked for again.
    WalkTo(3);
    See("Section Main Hall");
    WaitUntil("the task's findings", [] { return Markers().size() == 2; });
    LookAt({0, 1.2f, -5}, {0.2f, 1.7f, 3});
    auto* hologram = Find<ARHolographicModelController>();
    Tap("Model");
    WaitUntil("the model", [hologram] { return hologram->IsVisible(); });
    Screenshot("ar-inspection-hologram");
    Tap("Model");
    EXPECT_FALSE(hologram->IsVisible());
}

TEST_F(Inspecting, AfterAFreeScanTheModelIsThatOfThePicturesFacility)
{
    StartSignedIn();
    EnterAR();
    // The count of Project requests below means something only if the details were not there
    // before, so the test stops here if they were.
    ASSERT_FALSE(Data().CurrentProjectDetails) << "no facility was opened";
    Inspect(1);
    auto* hologram = Find<ARHolographicModelController>();
    Tap("Model");
    WaitUntil("the model", [hologram] { return hologram->IsVisible(); });
    EXPECT_EQ(sandbox.Requests("Project").size(), 1u);

    // Shown again, and in the next section, without asking again.
    Tap("Model");
    // The first tap hides the model and the second shows it. The check follows without a wait,
    // since nothing has to be loaded any more.
    Tap("Model");
    EXPECT_TRUE(hologram->IsVisible());
    Tap("Return");
    Inspect(2, 2);
    Tap("Model");
    WaitUntil("the model", [hologram] { return hologram->IsVisible(); });
    EXPECT_EQ(sandbox.Requests("Project").size(), 1u);
}

TEST_F(Inspecting, WhenTheFacilitysDetailsFailTheModelSaysSoAndARetryShowsIt)
{
    StartSignedIn();
    EnterAR();
    Inspect(1);
    sandbox.AddFault({.operation = "Project", .status = 500});
    Tap("Model");
    EXPECT_EQ(SeeToast("Holographic View"), "Failed to load 3D model.");
    auto* hologram = Find<ARHolographicModelController>();
    EXPECT_FALSE(hologram->IsVisible());
    // After a failure there is neither a model nor a load in progress, and the next tap, with the
    // fault cleared, starts a new attempt.
    EXPECT_FALSE(hologram->IsLoading());
    sandbox.ClearFaults();
    Tap("Model");
    WaitUntil("the model", [hologram] { return hologram->IsVisible(); });
}

TEST_F(Inspecting, TheSectionsButtonsAndTheFindingPanelWorkFromTheKeyboard)
{
    StartSignedIn();
    EnterAR();
    Inspect(1);
    // Place is pressed with Space and Cancel with Return, so both keys are tried on buttons of the
    // scene.
    TabTo("Place");
    Press(Qt::Key_Space);
    See("Confirm");
    TabTo("Cancel");
    Press(Qt::Key_Return);
    SeeNo("Confirm");

    TapMarker("Aphids on bench 2");
    See("Finding");
    // The controls are reached one after the other in this order, and the Shift step below goes
    // back from the last to the first.
    for (const char* control : {"Title", "Description", "Add photo", "Delete", "Move", "Close"})
        TabTo(control);
    TabTo("Title", Qt::ShiftModifier);
    Press(Qt::Key_Escape); // ends the edit
    // With no edit left to end, the second Escape closes the panel.
    Press(Qt::Key_Escape);
    SeeNo("Finding");
    TabTo("Return");
    Press(Qt::Key_Space);
    See("Scan");
    EXPECT_TRUE(Markers().empty());
}

TEST_F(Inspecting, ALongTitleAndDescriptionFitTheFindingPanelAndTheMarker)
{
    // The phrase has 44 characters, so three make 132, cut to 100. The description's has 47, so 43
    // make 2021, cut to 2000. Both cuts fall inside or at the end of a word, not on a space, so
    // trimming the text would not change it.
    const QString title = QString("Aphids under the young leaves of bench two, ").repeated(3).left(100);
    const QString description = QString("Colonies spread from the lower leaves upwards. ").repeated(43).left(2000);
    StartSignedIn();
    EnterAR();
    Inspect(1);
    TapMarker("Aphids on bench 2");
    Fill("Title", title);
    Fill("Description", description);
    WaitForRequest("UpdateTask");
    // The whole text of 2000 characters must be sent, not a shortened one.
    EXPECT_EQ(sandbox.Requests("UpdateTask").back().Variable("input.description"), description);
    // The card stays between the section's label and the scene's buttons, and its text scrolls.
    See("Finding");
    See("Close");
    See("Section Main Hall");
    Screenshots("ar-finding-long");
    Tap("Close");
    // The marker is looked up by its new title, so it must have taken over the edit. The camera
    // looks 0.2 above its foot, where the plate with the text is, and the light pixels are counted
    // around the same point.
    const QVector3D place = PlaceOf(Marker(title)) + QVector3D(0, 0.2f, 0);
    LookAt(place, place + QVector3D(0.3f, 0.4f, 1.2f));
    Screenshots("ar-marker-long");
    // The plate shows its text, not a dark face.
    EXPECT_GT(LightPixelsAround(place), 20);
}

TEST_F(Inspecting, LeavingWhileTheBackendIsBusyIsHarmless)
{
    StartSignedIn();
    EnterAR();
    Scan(1);
    Tap("Field Inspection");
    See("Inspect the tomato rows");
    sandbox.AddFault({.operation = "RetrieveTasks", .hold = true});
    Tap("Inspect the tomato rows");
    See("Section Main Hall");
    WaitUntil("the findings to be asked for", [this] { return sandbox.HeldCount() == 1; });
    Tap("Return");
    See("Scan");
    sandbox.Release();
    // That no marker is shown proves something only after the late answer has been worked through,
    // and the log line tells when that is.
    WaitUntil("the answer", [this] { return log.Contains("Marker processing complete"); });
    EXPECT_TRUE(Markers().empty());

    Inspect(1);
    sandbox.AddFault({.operation = "UpdateTaskPosition", .hold = true});
    TapMarker("Aphids on bench 2");
    MoveFindingTo({0.5f, 0, -2});
    WaitUntil("the write to be under way", [this] { return sandbox.HeldCount() == 1; });
    // Here the whole scene is left with a write under way. Its answer can no longer be seen on the
    // screen, so the log stands in for it.
    LeaveAR();
    sandbox.Release();
    WaitUntil("the answer", [this] { return log.Contains("Backend position updated successfully"); });
}

TEST_F(Inspecting, APictureOfAnotherSectionAsksBeforeSwitching)
{
    StartSignedIn();
    // Makes the section of picture 6, the Packing Room, the target without going through its
    // facility's screens. It has to be set before AR starts, where the event passed next begins
    // the inspection.
    Data().DesiredAnchorGroup = Data().GetAnchorsGroupFromAnchorData(Data().GetAnchorDataFromAnchorId(Picture(6)));
    EnterAR(&Bus().AREvents.UserJoinedARForInspection);
    See("Scan Image on section Packing Room to select an operation.");
    WalkTo(1);
    const QString question =
        R"(You scanned "Main Hall" but you are set to inspect "Packing Room". Do you want to switch to the new section?)";
    See(question);
    Screenshot("ar-inspection-other-section");
    Tap("Cancel");
    SeeNo(question);
    EXPECT_FALSE(Find<FieldInspectionWorkflowController>()->IsInsideSection());

    // After Cancel the tracking is started again by the test. Picture 2 belongs to Main Hall like
    // picture 1, so the same question comes and this time is answered with Switch.
    Find<AnchorGroupManager>()->StartAnchorTracking();
    WalkTo(2);
    Tap("Switch");
    See("Section Main Hall");
    WaitUntil("every finding of the facility", [] { return Markers().size() == 2; });
    EXPECT_EQ(Data().DesiredAnchorGroup->Name, "Main Hall");
    See("Place");
}

TEST_F(Inspecting, AnEquipmentPictureIsRefusedAndTheScanStartsAgain)
{
    StartSignedIn();
    const auto anchor = Data().GetAnchorDataFromAnchorId(Picture(1));
    Data().DesiredAnchorGroup = Data().GetAnchorsGroupFromAnchorData(anchor);
    EnterAR(&Bus().AREvents.UserJoinedARForInspection);
    const auto provider = std::ranges::find(Data().OrganizationRelatedData.LocalizationProviders.Items,
                                            anchor->AnchorsGroupID, [](const auto& each) { return each->Id; });
    ASSERT_NE(provider, Data().OrganizationRelatedData.LocalizationProviders.Items.end());
    // The schema name of the provider decides whether a picture counts as one of a space or of
    // equipment. It is changed in the app's own data, and the old name is kept to be put back
    // before the second scan. The assertion above guards the use of the iterator.
    const QString space = std::exchange((*provider)->MetadataSchemaDefinitionName, "default");

    WalkTo(1);
    See("This image belongs to equipment, not a space. Please scan a space anchor to start the inspection.");
    SeeNo("Scan frame");
    // A search of the view that began before the answer may still be under way, and would find picture 1 again.
    AimAt({0.5f, 0, -3});
    WaitUntil("the view to be searched", [this] { return !Site().IsSearching(); });
    Tap("Retry");
    See("Scan Image on section Main Hall to select an operation.");
    (*provider)->MetadataSchemaDefinitionName = space;
    WalkTo(2);
    See("Section Main Hall");
}

TEST_F(Inspecting, ClosingTheChoiceLeadsBackToTheScanAlsoAfterACalibration)
{
    StartSignedIn();
    EnterAR();
    Scan(1);
    Tap("Close");
    SeeNeutralScan();

    // The calibration is entered and left without a result, and must leave nothing behind that
    // changes how Close works on the next choice.
    Scan(1);
    Tap("Calibration");
    See("Scan images to calibrate");
    Tap("Exit");
    See("Scan");
    Scan(1);
    See("Field Inspection");
    Tap("Close");
    SeeNeutralScan();

    // Back from the list of tasks ends in the same neutral state as Close does from the list of
    // operations.
    Scan(1);
    Tap("Field Inspection");
    See("Inspect the tomato rows");
    Tap("Back");
    SeeNeutralScan();
}

TEST_F(Inspecting, WithoutFindingsAMarkerIsOnlyPlacedAndSelected)
{
    StartSignedIn();
    EnterAR();
    // Both switches are members of objects in the AR scene, so they are set after entering it, and
    // before the section opens.
    Find<InspectionTaskCreationWorkflow>()->enableTaskCreationWorkflow = false;
    Find<FieldInspectionWorkflowController>()->enableHolographicToggle = false;
    Inspect(1);
    SeeNo("Model");
    PlaceMarkerAt({0.4f, 0, -3.5f});
    EXPECT_EQ(SeeToast("Marker Placed"), "Saved to section");
    // The marker is saved to the section without a finding being created for it.
    EXPECT_TRUE(sandbox.Requests("CreateTasks").empty());
    SeeNo("Model");

    TapMarker("Aphids on bench 2");
    // The selection is waited for first; without it, a missing panel could just mean that the tap
    // had not been handled yet.
    WaitUntil("the selection", [] { return Manager()->HasSelectedMarker(); });
    SeeNo("Finding");
}

TEST_F(Inspecting, ReturnWhileAFindingIsOpenClosesItAndLeavesTheSection)
{
    StartSignedIn();
    EnterAR();
    Inspect(1);
    TapMarker("Aphids on bench 2");
    See("Finding");
    Tap("Return");
    SeeNo("Finding");
    See("Scan");
    SeeNo("Section Main Hall");
    EXPECT_TRUE(Markers().empty());
    EXPECT_EQ(Data().SourceTaskId, 0u);
    // Leaving the section has to end the finding's workflow too, not just hide its panel.
    EXPECT_FALSE(Find<InspectionTaskCreationWorkflow>()->IsWorkflowActive());
}

} // namespace
} // namespace Tillora
