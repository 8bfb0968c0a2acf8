/*
 * Takes the inspection markers of one section through loading, placing, selecting, moving and
 * deleting, against a sandbox backend and a scripted floor. The manager's events go into a list,
 * so tests can check both what was raised and in which order. Loads are asynchronous and leave a
 * line in the log, and since the log keeps growing, a later load is awaited by counting those
 * lines. Faults set on the sandbox hold or refuse a write, to show what the marker does before and
 * after the answer.
 */
#include "backend/requests/OrganizationRequests.h"
#include "features/ar/inspection/InspectionScene.h"
#include "features/ar/inspection/markers/InspectionMarkerInteractable.h"
#include "features/ar/inspection/markers/InspectionMarkerManager.h"
#include "support/BackendTest.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace Tillora {
namespace {

using Mode = InspectionMarkerManager::Mode;

const QString Picture1 = Sandbox::SeedId(5, 1);

/// A manager in the greenhouse's Main Hall, whose root stands at the origin, mirrored as a section's root is.
struct MarkerManagement : InspectionSceneOf<BackendTest> {
    void SetUp() override
    {
        InspectionSceneOf::SetUp();
        Data().OrganizationRelatedData = Fetch(OrganizationRequests().OrganizationRelatedData({}));
        root = scene->CreateChild<Transform>("Root");
        // Mirroring flips z between the section and the world: the floor point (1, 0, 2) is (1, 0,
        // -2) below this root.
        root->SetLocalScale({1, 1, -1});
        manager = Spawn<InspectionMarkerManager>([this](InspectionMarkerManager& made) {
            made.arRaycastManager = raycaster;
            made.arCamera = camera;
        });
        auto* owner = manager.Get();
        manager->OnPlacementModeStarted.Add(owner, [this] { heard << "started"; });
        manager->OnPlacementModeEnded.Add(owner, [this] { heard << "ended"; });
        manager->OnMarkerPlaced.Add(owner, [this] { heard << "placed"; });
        manager->OnMarkerSelected.Add(owner, [this](auto* marker) { heard << "selected " + marker->TaskTitle(); });
        manager->OnMarkerDeselected.Add(owner, [this] { heard << "deselected"; });
    }

    /// Loads the findings of Main Hall, as entering it does.
    void Enter()
    {
        manager->Initialize({Picture1, root, true}, "Main Hall");
        // Initialize returns before the findings are there, so the wait is for both of them. It
        // proves nothing when two are already standing, which is why a reload is awaited through
        // the log.
        ASSERT_TRUE(WaitUntil([this] { return Titles().size() == 2; }));
    }

    QStringList Titles() const
    {
        QStringList titles;
        for (const auto& object : manager->Spawner().SpawnedMarkers()) {
            // Markers that have been destroyed stay in the list as empty references and are passed
            // over.
            if (object)
                titles << object->GetComponent<InspectionMarkerInteractable>()->TaskTitle();
        }
        return titles;
    }

    InspectionMarkerInteractable* Finding(quint64 id) const { return manager->FindMarkerByTaskId(QString::number(id)); }

    /// Puts the middle of the screen over this point of the floor.
    void AimAt(const QVector3D& point) const
    {
        // The camera looks straight down from a height of two, so the floor point under it is the
        // one a marker follows. The frames let the manager cast its ray from the new place.
        camera->GetTransform()->SetPosition(point + QVector3D(0, 2, 0));
        Frames(2);
    }

    QStringList Take() { return std::exchange(heard, {}); }
    qsizetype Count(const QString& line) const { return log.Lines().filter(line).size(); }

    Transform* root = nullptr;
    Ref<InspectionMarkerManager> manager;
    QStringList heard;
};

TEST_F(MarkerManagement, ASectionsFindingsStandWhereTheBackendHasThem)
{
    Enter();
    EXPECT_THAT(Titles(), UnorderedElementsAre("Aphids on bench 2", "Dripper leaking at bench 3"));
    // The world z of 1.5 belongs to a local z of -1.5, turned round by the root's scale.
    EXPECT_THAT(Finding(102)->GetTransform()->Position(), IsAt(-1.8, 1.2, 1.5)) << "below the mirrored root";
    // The node's name is seven characters followed by the marker's id.
    EXPECT_EQ(Finding(102)->MarkerId(), Finding(102)->GetNode()->Name().mid(7));

    manager->RefreshMarkers();
    // The old markers already number two, so the second log line is what shows that the refresh
    // has finished.
    ASSERT_TRUE(WaitUntil([this] { return Count("Marker processing complete: 2 spawned") == 2; }));
}

TEST_F(MarkerManagement, AChosenTaskShowsItselfAndItsChildren)
{
    Data().SourceTaskId = 101;
    Data().TaskRelatedData.TaskDetails.Id = 101;
    // Task 101 has no marker of its own, so the child 103 is the one title to expect.
    Data().TaskRelatedData.TaskDetails.Children = {TaskData{.Id = 103}};
    manager->Initialize({Picture1, root, true}, "Main Hall");
    ASSERT_TRUE(WaitUntil([this] { return log.Contains("Marker processing complete"); }));
    EXPECT_THAT(Titles(), ElementsAre("Dripper leaking at bench 3"));

    // The details still belong to 101. They no longer fit the chosen task, so their children are
    // left out and 102 stands alone.
    Data().SourceTaskId = 102;
    manager->RefreshMarkers();
    ASSERT_TRUE(WaitUntil([this] { return Count("Marker processing complete") == 2; }));
    EXPECT_TRUE(log.Contains("TaskDetails (ID: 101) does not match SourceTaskId (102)"));
    EXPECT_THAT(Titles(), ElementsAre("Aphids on bench 2"));
}

TEST_F(MarkerManagement, ThreeLoadsThatFindNothing)
{
    auto& anchors = Data().OrganizationRelatedData.Anchors.Items;
    // A copy, because the next step erases from the live list through the reference; the third
    // load needs the anchor back.
    const auto allAnchors = anchors;
    std::erase_if(anchors, [](const auto& anchor) { return anchor->Id == Picture1; });
    manager->Initialize({Picture1, root, true}, "Main Hall");
    EXPECT_TRUE(log.Contains("Could not resolve ProjectID for current anchor"));
    // The second load has no picture id at all.
    manager->Initialize({{}, root, true}, "Main Hall");

    // A task without a marker of its own: this load asks the backend, and its answer comes after any request that
    // the two before it could have sent.
    anchors = allAnchors;
    Data().SourceTaskId = 101;
    Data().TaskRelatedData.TaskDetails.Id = 101;
    manager->Initialize({Picture1, root, true}, "Main Hall");
    ASSERT_TRUE(WaitUntil([this] { return log.Contains("Marker processing complete: 0 spawned"); }));
    EXPECT_THAT(Titles(), IsEmpty());
    // One request in all, the one from the third load, so the first two ended before asking the
    // backend.
    EXPECT_EQ(sandbox.Requests("RetrieveTasks").size(), 1u);
}

TEST_F(MarkerManagement, ANewMarkerFollowsTheSurfaceAndStaysWhenConfirmed)
{
    manager->StartPlacementMode();
    EXPECT_EQ(manager->CurrentMode(), Mode::Idle) << "no section yet";
    EXPECT_TRUE(log.Contains("Cannot start placement: No anchor tracked"));

    Enter();
    // With no planes the ray hits nothing: the new marker exists and is selected, but stays
    // hidden, and confirming leaves the manager in placing mode.
    provider->SetPlanes({});
    manager->StartPlacementMode();
    Frames(2);
    auto* marker = manager->SelectedMarker();
    ASSERT_TRUE(marker);
    EXPECT_FALSE(marker->GetNode()->IsActive()) << "hidden without a surface";
    manager->ConfirmPlacement(false);
    EXPECT_EQ(manager->CurrentMode(), Mode::Placing);

    provider->SetPlanes({{{}, {20, 20}}});
    AimAt({1, 0, 2});
    EXPECT_TRUE(marker->GetNode()->IsActive());
    EXPECT_THAT(marker->GetTransform()->Position(), IsAt(1, 0, 2));
    EXPECT_THAT(manager->GetPendingPlacementData()->localPosition.ToVector3(), IsAt(1, 0, -2));
    // Passing false leaves out "placed", as the events below show; the marker stays all the same,
    // and 2 findings become 3.
    manager->ConfirmPlacement(false);
    EXPECT_EQ(manager->CurrentMode(), Mode::Idle);
    EXPECT_FALSE(manager->HasSelectedMarker());
    EXPECT_THAT(Take(), ElementsAre("started", "deselected", "ended"));
    EXPECT_EQ(Titles().size(), 3);

    // The cancelled marker raises "started", "deselected" and "ended" and adds nothing. The one
    // confirmed with true raises "placed" before "ended" and makes the count 4.
    manager->StartPlacementMode();
    manager->CancelPlacement();
    manager->StartPlacementMode();
    Frames(2);
    manager->ConfirmPlacement(true);
    EXPECT_THAT(Take(), ElementsAre("started", "deselected", "ended", "started", "deselected", "placed", "ended"));
    EXPECT_EQ(Titles().size(), 4);

    manager->StartPlacementMode();
    manager->SetEnabled(false);
    EXPECT_EQ(Titles().size(), 4) << "disabling drops the marker being placed";
}

TEST_F(MarkerManagement, TapsSelectInIdleOnly)
{
    Enter();
    // Multiplying by (1, 0, 1) drops the height, which gives the floor point right below the
    // marker.
    AimAt(Finding(103)->GetTransform()->Position() * QVector3D(1, 0, 1));
    // Taps on one marker switch its selection: on, off, on. The tap on the other then deselects
    // the first before it selects the second.
    TapAt(Finding(103)->GetTransform()->Position());
    TapAt(Finding(103)->GetTransform()->Position());
    TapAt(Finding(103)->GetTransform()->Position());
    TapAt(Finding(102)->GetTransform()->Position());
    EXPECT_THAT(Take(),
                ElementsAre("selected Dripper leaking at bench 3", "deselected", "selected Dripper leaking at bench 3",
                            "deselected", "selected Aphids on bench 2"));

    manager->StartRepositionMode();
    // Neither another marker nor the bare floor may change the selection during a move. After the
    // cancel 102 is still selected, so the tap on the floor has something to deselect.
    TapAt(Finding(103)->GetTransform()->Position());
    TapAt({5, 0, 5});
    EXPECT_THAT(Take(), IsEmpty());
    manager->CancelCurrentOperation();
    TapAt({5, 0, 5});
    EXPECT_THAT(Take(), ElementsAre("deselected"));
}

TEST_F(MarkerManagement, AMoveIsSavedAndComesBackAtTheSamePlace)
{
    Enter();
    auto* marker = Finding(103);
    const QVector3D before = marker->GetTransform()->Position();
    manager->SelectWithoutNotice(marker);
    manager->StartRepositionMode();
    AimAt({2, 0, 3});
    // Puts the marker back where it stood and keeps it selected, so the next move can start
    // without choosing it again.
    manager->CancelCurrentOperation();
    EXPECT_THAT(marker->GetTransform()->Position(), IsAt(before.x(), before.y(), before.z()));
    EXPECT_EQ(manager->SelectedMarker(), marker);

    manager->StartRepositionMode();
    // The camera is still above (2, 0, 3), so two frames are enough to bring the marker there.
    Frames(2);
    EXPECT_TRUE(Await(manager->ConfirmReposition()));
    // The cancelled move must have written nothing, so the confirmed one accounts for the single
    // request.
    EXPECT_EQ(sandbox.Requests("UpdateTaskPosition").size(), 1u);

    // Loading again takes the position from the backend, which shows that it was stored in the
    // section's coordinates and not merely kept on the marker.
    manager->Initialize({Picture1, root, true}, "Main Hall");
    ASSERT_TRUE(WaitUntil([this] { return Count("Marker processing complete") == 2; }));
    EXPECT_THAT(Finding(103)->GetTransform()->Position(), IsAt(2, 0, 3));
}

TEST_F(MarkerManagement, AMoveThatFailsGoesBackAndAWriteUnderWayHoldsTheMarker)
{
    Enter();
    auto* marker = Finding(102);
    // The answer to this write is held until the release, which keeps the save open while the
    // marker is tried again.
    sandbox.AddFault({.operation = "UpdateTaskPosition", .hold = true});
    manager->SelectWithoutNotice(marker);
    manager->StartRepositionMode();
    AimAt({2, 0, 3});
    const auto saving = manager->ConfirmReposition();
    // The marker stands at its new place before the backend has answered.
    EXPECT_THAT(marker->GetTransform()->Position(), IsAt(2, 0, 3));
    ASSERT_TRUE(WaitUntil([this] { return sandbox.HeldCount() == 1; }));
    manager->SelectWithoutNotice(marker);
    manager->StartRepositionMode();
    EXPECT_EQ(manager->CurrentMode(), Mode::Idle) << "not while its move is being saved";

    // Has to come before the await, which would otherwise wait for an answer that is being held.
    sandbox.Release();
    EXPECT_TRUE(Await(saving)) << "the held one goes through";
    sandbox.AddFault({.operation = "UpdateTaskPosition", .error = "No"});

    manager->SelectWithoutNotice(marker);
    manager->StartRepositionMode();
    AimAt({-2, 0, 3});
    EXPECT_FALSE(Await(manager->ConfirmReposition()));
    // Goes back to the last saved place, (2, 0, 3), and not to where the marker stood when it was
    // loaded.
    EXPECT_THAT(marker->GetTransform()->Position(), IsAt(2, 0, 3));
    EXPECT_TRUE(log.Contains("Not shown: Request Error: The marker's new position could not be saved."));
}

TEST_F(MarkerManagement, ADeleteArchivesTheTaskOrBringsTheMarkerBack)
{
    Enter();
    manager->StartPlacementMode();
    Frames(2);
    manager->ConfirmPlacement(false);
    // The newest marker is last in the list. Confirmed with false, it has no task behind it, so
    // deleting it removes the marker without sending a request.
    auto* unlinked = manager->Spawner().SpawnedMarkers().back()->GetComponent<InspectionMarkerInteractable>();
    manager->SelectWithoutNotice(unlinked);
    manager->DeleteSelectedMarker();
    EXPECT_EQ(Titles().size(), 2);
    EXPECT_TRUE(sandbox.Requests("DeleteTask").empty());

    sandbox.AddFault({.operation = "DeleteTask", .error = "No"});
    const QVector3D place = Finding(102)->GetTransform()->Position();
    // A refused delete gives false and leaves the finding in the scene. It is looked up by its id
    // again afterwards, and place and title must match those from before.
    EXPECT_FALSE(Await(manager->DeleteMarker(Finding(102))));
    EXPECT_TRUE(log.Contains("Not shown: Request Error: The finding could not be deleted."));
    ASSERT_TRUE(Finding(102));
    EXPECT_THAT(Finding(102)->GetTransform()->Position(), IsAt(place.x(), place.y(), place.z()));
    EXPECT_EQ(Finding(102)->TaskTitle(), "Aphids on bench 2");

    TapAt(place);
    manager->DeleteSelectedMarker();
    // Gone at once, before the answer is in. The wait below expects 2 requests because the refused
    // one was recorded too.
    EXPECT_FALSE(Finding(102));
    ASSERT_TRUE(WaitUntil([this] { return sandbox.Requests("DeleteTask").size() == 2; }));
    // The flag asks the backend to archive the task instead of erasing it.
    EXPECT_TRUE(sandbox.Requests("DeleteTask")
                    .back()
                    .variables.Serialize(Json::Layout::Compact)
                    .contains(R"("softDelete":true)"));
}

} // namespace
} // namespace Tillora
