/*
 * Drives the finding workflow through its panel and marker manager against a sandboxed backend
 * that records requests and can fail, hold or drop them. The fixture places a marker, and ending
 * an edit of the title then makes the task; its position follows, and later edits and photos go to
 * that task. The tests judge each step by the recorded requests, the marker in the scene, the
 * panel's state and the log. Replies arrive over several frames, so a result that depends on one
 * is awaited with WaitUntil before it is checked.
 */
#include "backend/requests/OrganizationRequests.h"
#include "features/ar/inspection/InspectionScene.h"
#include "features/ar/inspection/finding/InspectionTaskCreationWorkflow.h"
#include "features/ar/inspection/markers/InspectionMarkerInteractable.h"
#include "features/ar/inspection/markers/InspectionMarkerManager.h"
#include "support/BackendTest.h"
#include "toolkit/feedback/LoadingManager.h"

#include <QDir>
#include <boost/json.hpp>

using namespace Engine;
using namespace Testing;

namespace Tillora {
namespace {

using Mode = InspectionTaskCreationWorkflow::WorkflowMode;

/// The finding workflow with its panel, on a marker manager in the greenhouse's Main Hall.
struct FindingWorkflow : InspectionSceneOf<BackendTest> {
    // The order matters: session data first, then the root and the manager, then the QML that
    // holds the workflow and its panel, and last the manager's Initialize, which loads the seeded
    // markers.
    void SetUp() override
    {
        InspectionSceneOf::SetUp();
        Data().OrganizationRelatedData = Fetch(OrganizationRequests().OrganizationRelatedData({}));
        // The chosen group decides which localization provider a position is sent for. The first
        // test expects this same seed id in SetTaskPosition, and an empty group makes the position
        // fail.
        for (const auto& provider : Data().OrganizationRelatedData.LocalizationProviders.Items) {
            if (provider->Id == Sandbox::SeedId(4, 1))
                Data().DesiredAnchorGroup = provider->Group();
        }
        root = scene->CreateChild<Transform>("Root");
        // The scale mirrors z, so local and outer z differ in sign under this root. The position
        // test therefore compares with the record's localPosition and not with the point given to
        // Place.
        root->SetLocalScale({1, 1, -1});
        manager = Spawn<InspectionMarkerManager>([this](InspectionMarkerManager& made) {
            made.arRaycastManager = raycaster;
            made.arCamera = camera;
        });
        // The workflow and the panel are created by this QML, so the Find calls below have nothing
        // to return before it is loaded.
        LoadQml("import Tillora.AR; import Tillora.Runtime; Panel { width: 412; height: 892; "
                "InspectionTaskCreationWorkflow {} FindingPanel { anchors.fill: parent } }");
        workflow = Find<InspectionTaskCreationWorkflow>();
        ui = Find<InspectionTaskCreationUI>();
        workflow->Initialize(manager);
        // Each listener only appends a word to heard, so a test can check both which events came
        // and in what order.
        auto* owner = globals.Get();
        workflow->OnWorkflowCompleted.Add(owner, [this] { heard << "completed"; });
        workflow->OnWorkflowCancelled.Add(owner, [this] { heard << "cancelled"; });
        workflow->OnWorkflowFailed.Add(owner, [this](const QString& message) { heard << "failed: " + message; });
        workflow->OnRepositionInCreateMode.Add(owner, [this] { heard << "reposition new"; });
        manager->Initialize({Sandbox::SeedId(5, 1), root, true}, "Main Hall");
        // The two seeded markers are the baseline for later counts: 3 after one placement, 2 again
        // once that marker is taken away. A failed assertion here also keeps the test body from
        // running.
        ASSERT_TRUE(WaitUntil([this] { return Markers() == 2; }));
        Frames();
        // Forgets what the set-up itself requested, so Sent counts from zero in each test.
        sandbox.ClearRequests();
    }

    // Entries that no longer refer to an object are skipped, so a list of three with one empty
    // entry counts as 2.
    int Markers() const
    {
        return static_cast<int>(std::ranges::count_if(manager->Spawner().SpawnedMarkers(),
                                                      [](const auto& object) { return bool(object); }));
    }

    /// A new marker on the floor, confirmed as the field inspection does it.
    InspectionMarkerDataPtr Place(const QVector3D& point = {0.5F, 0, -2})
    {
        // The pending record is read after two frames with the camera 2 above the point, and
        // before ConfirmPlacement ends the pending state. The workflow needs that same record for
        // its own confirmation.
        manager->StartPlacementMode();
        camera->GetTransform()->SetPosition(point + QVector3D(0, 2, 0));
        Frames(2);
        auto record = manager->GetPendingPlacementData();
        manager->ConfirmPlacement(true);
        EXPECT_TRUE(workflow->OnMarkerPlacementConfirmed(record));
        Frames();
        return record;
    }

    // The workflow acts when an edit ends, not on each change of text, so the field has to be
    // activated and deactivated around SetText. Entering the same text again still ends an edit.
    static void Enter(InputField& field, const QString& text)
    {
        field.Activate();
        field.SetText(text);
        field.Deactivate();
    }

    /// Places a marker, names it and waits for its task.
    InspectionMarkerDataPtr Create(const QString& title)
    {
        auto record = Place();
        Enter(*ui->titleInputField, title);
        // Stops on success or on a logged failure, so callers must check the mode themselves. The
        // log line stays a match afterwards, which is why a test that creates again after a
        // failure waits for Editing on its own.
        EXPECT_TRUE(WaitUntil([this] {
            return workflow->CurrentMode() == Mode::Editing || !log.Lines().filter("Creation failed").isEmpty();
        }));
        return record;
    }

    // Gives nullptr when no marker is linked to the task, which the delete test relies on.
    InspectionMarkerInteractable* Finding(quint64 id) const { return manager->FindMarkerByTaskId(QString::number(id)); }

    // Returns the newest request of that operation. Calling back() on an empty list would be
    // undefined behaviour, so a missing request throws and fails the test with the operation's
    // name.
    Sandbox::Request Last(const QString& operation) const
    {
        const auto requests = sandbox.Requests(operation);
        if (requests.empty())
            throw std::runtime_error(("no " + operation).toStdString());
        return requests.back();
    }

    // Counts since the last ClearRequests, including requests that were answered with a fault.
    std::size_t Sent(const QString& operation) const { return sandbox.Requests(operation).size(); }

    // Notifications are checked through the log, where their title and message follow this prefix.
    bool Notified(const QString& text) const { return log.Contains("Not shown: " + text); }

    /// A JPEG file in the strip, as a capture leaves it.
    QString AddPhoto(const QString& name) const
    {
        // The gallery gets both a real file and its picture. The returned path is the key with
        // which FindMediaItemByPath finds the item again.
        const QString path = QDir(dataFolder.path()).filePath(name);
        QImage picture(16, 12, QImage::Format_RGB888);
        picture.fill(Qt::darkGreen);
        EXPECT_TRUE(picture.save(path, "JPG"));
        ui->mediaGallery->AddLocalPhoto(path, picture);
        return path;
    }

    // Searches the whole node tree and is meant for components that exist once in the scene.
    template<class T>
    static T* Find()
    {
        return Node::Root()->GetComponentInChildren<T>();
    }

    Transform* root = nullptr;
    Ref<InspectionMarkerManager> manager;
    Ref<InspectionTaskCreationWorkflow> workflow;
    Ref<InspectionTaskCreationUI> ui;
    QStringList heard;
};

// Follows one finding from a placed marker to a stored task, and then through a reload that must
// recognise it.
TEST_F(FindingWorkflow, ANamedMarkerBecomesAFindingWithItsPositionAndTheBackendsId)
{
    const auto record = Place();
    EXPECT_EQ(workflow->CurrentMode(), Mode::Creating);
    EXPECT_TRUE(ui->IsShown());
    // Copied now, because the marker's id is replaced once the task and its position are stored.
    const QString temporaryId = record->markerId;

    // The outer spaces are trimmed for the request and the marker's title, while the text in the
    // field stays as typed.
    Enter(*ui->titleInputField, "  Torn shade net ");
    ASSERT_TRUE(WaitUntil([this] { return workflow->CurrentMode() == Mode::Editing; }));
    const auto created = Last("CreateTasks");
    EXPECT_EQ(created.Variable("input.title"), "Torn shade net");
    EXPECT_EQ(created.Variable("input.type"), "finding");
    EXPECT_EQ(created.Variable("input.statusName"), "To Do");
    EXPECT_EQ(created.Variable("input.projectID"), Sandbox::SeedId(3, 1)) << "the facility of the chosen space";
    EXPECT_EQ(created.Variable("input.parentID"), "") << "no task opened this inspection";
    EXPECT_EQ(created.Variable("input.description"), "");

    const auto placed = Last("SetTaskPosition");
    EXPECT_EQ(placed.Variable("taskID"), QString::number(workflow->CreatedTaskId()));
    EXPECT_EQ(placed.Variable("localizationProviderID"), Sandbox::SeedId(4, 1));
    EXPECT_EQ(placed.Variable("position.orientation"), "row_first");
    // In a 4 by 4 matrix stored row by row, the last column sits at index 4 * row + 3. The
    // translation is therefore at 3, 7 and 11, and 3 and 11 hold x and z.
    const auto& matrix = placed.variables["position"]["data"].Tree().as_array();
    ASSERT_EQ(matrix.size(), 16u);
    EXPECT_FLOAT_EQ(matrix.at(3).to_number<float>(), record->localPosition.x) << "row by row";
    EXPECT_FLOAT_EQ(matrix.at(11).to_number<float>(), record->localPosition.z);

    auto* marker = Finding(workflow->CreatedTaskId());
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker->MarkerId(), temporaryId) << "the scene object's id";
    EXPECT_EQ(marker->GetNode()->Name(), "Marker_" + marker->MarkerId());
    EXPECT_EQ(marker->TaskTitle(), "Torn shade net");
    const QString storedId = marker->MarkerId();
    EXPECT_TRUE(ui->AreDetailsShown());
    EXPECT_EQ(ui->titleInputField->Text(), "  Torn shade net ") << "nothing was cleared";

    // The reload must give 3 markers, two seeded and one new. A changed id would mean that the
    // finding was replaced by another marker instead of being matched.
    manager->RefreshMarkers();
    ASSERT_TRUE(WaitUntil([this] { return log.Lines().filter("Marker processing complete: 3 spawned").size() == 1; }));
    EXPECT_EQ(Markers(), 3);
    EXPECT_EQ(Finding(workflow->CreatedTaskId())->MarkerId(), storedId) << "found again as the same marker";
}

TEST_F(FindingWorkflow, TheStatusFacilityAndParentComeFromTheSessionWhereItHasThem)
{
    // Only the first active status is used. The task's own project wins over the facility of the
    // chosen space, which is SeedId(3, 1) in the test above.
    Data().ActiveStatusNames = {"In Progress", "In Review"};
    Data().SourceTaskId = 109;
    Data().TaskRelatedData.TaskDetails.ProjectID = Sandbox::SeedId(3, 2);
    Create("From a task");
    const auto fromTask = Last("CreateTasks");
    EXPECT_EQ(fromTask.Variable("input.statusName"), "In Progress");
    EXPECT_EQ(fromTask.Variable("input.projectID"), Sandbox::SeedId(3, 2));
    EXPECT_EQ(fromTask.Variable("input.parentID"), "109");

    // Empties every source for the three values. The request must then carry null for status and
    // project rather than an empty string, and the task is still created.
    Data().ActiveStatusNames.clear();
    Data().OrganizationRelatedData.Statuses.Items.clear();
    Data().SourceTaskId = 0;
    Data().TaskRelatedData.TaskDetails.ProjectID.clear();
    // A group without content gives no provider to place the finding in, so the position step
    // fails after the creation has succeeded.
    Data().DesiredAnchorGroup = std::make_shared<AnchorsGroup>();
    Create("From nothing");
    const auto bare = Last("CreateTasks");
    EXPECT_TRUE(bare.variables["input"]["statusName"].IsNull());
    EXPECT_TRUE(bare.variables["input"]["projectID"].IsNull());
    EXPECT_TRUE(log.Contains("Could not resolve ProjectID"));
    EXPECT_TRUE(Notified("Request Error: The finding was saved without its position."));
    EXPECT_EQ(workflow->CurrentMode(), Mode::Editing) << "a finding without a place is still a finding";
}

TEST_F(FindingWorkflow, ASecondEndOfEditWhileTheTaskIsMadeMakesNoSecondTask)
{
    // A held request stays unanswered until Release. HeldCount reaching 1 proves that the creation
    // is under way when the second edit ends.
    sandbox.AddFault({.operation = "CreateTasks", .hold = true});
    Place();
    Enter(*ui->titleInputField, "Loose");
    ASSERT_TRUE(WaitUntil([this] { return sandbox.HeldCount() == 1; }));
    Enter(*ui->titleInputField, "Loose gutter");
    sandbox.Release();
    // The second title can't be sent before the task has an id, so it goes out as an update after
    // the creation is answered.
    ASSERT_TRUE(WaitUntil([this] { return Sent("UpdateTask") == 1; }));
    EXPECT_EQ(Sent("CreateTasks"), 1u);
    EXPECT_EQ(Last("UpdateTask").Variable("input.title"), "Loose gutter") << "the later title follows";
}

// A save is decided by comparing the trimmed fields with what is stored, not with what was typed
// last.
TEST_F(FindingWorkflow, EditsSendBothFieldsOnceAndAFailedSaveIsShownAndSentAgain)
{
    Create("Wet floor");
    Enter(*ui->titleInputField, "Wet floor");
    EXPECT_EQ(Sent("UpdateTask"), 0u) << "nothing changed";

    Enter(*ui->descriptionInputField, " By the door ");
    ASSERT_TRUE(WaitUntil([this] { return Sent("UpdateTask") == 1; }));
    const auto saved = Last("UpdateTask");
    EXPECT_EQ(saved.Variable("input.title"), "Wet floor");
    EXPECT_EQ(saved.Variable("input.description"), "By the door");
    // The mask names both fields although only the description changed, so an update always
    // carries the title too.
    const auto& mask = saved.variables["input"]["updateMask"].Tree().as_array();
    EXPECT_EQ(mask, boost::json::array({"Title", "Description"}));
    ASSERT_TRUE(WaitUntil([this] { return Finding(workflow->CreatedTaskId())->TaskDescription() == "By the door"; }));

    // The failed save must leave the stored values as they were. If the new title were taken as
    // saved, the next end of edit would find nothing to send.
    sandbox.AddFault({.operation = "UpdateTask", .status = 500});
    Enter(*ui->titleInputField, "Wet floor by the door");
    ASSERT_TRUE(WaitUntil([this] { return Notified("Request Error: The finding's changes were not saved."); }));
    EXPECT_EQ(Finding(workflow->CreatedTaskId())->TaskTitle(), "Wet floor") << "the marker shows what is stored";
    EXPECT_EQ(ui->titleInputField->Text(), "Wet floor by the door") << "the panel keeps what was typed";

    // This description equals the stored one, so the third request is caused by the unsaved title
    // alone. The three are one saved, one failed and one sent again.
    Enter(*ui->descriptionInputField, "By the door");
    ASSERT_TRUE(WaitUntil([this] { return Sent("UpdateTask") == 3; }));
    EXPECT_EQ(Last("UpdateTask").Variable("input.title"), "Wet floor by the door");
}

// The reply must be matched to the finding that the save was sent for, since another one may be
// open by the time it arrives.
TEST_F(FindingWorkflow, ASaveUpdatesTheMarkerThatItWasSentFor)
{
    Create("Cracked pane");
    // CreatedTaskId names the finding that is open now and becomes 102 below, so the first id has
    // to be kept here.
    const quint64 created = workflow->CreatedTaskId();
    sandbox.AddFault({.operation = "UpdateTask", .hold = true});
    Enter(*ui->descriptionInputField, "North side");
    ASSERT_TRUE(WaitUntil([this] { return sandbox.HeldCount() == 1; }));
    // The panel is closed and marker 102 opened while the save is still held.
    ui->ClickCancel();
    workflow->OnMarkerSelected(Finding(102));
    sandbox.Release();
    ASSERT_TRUE(WaitUntil([&] { return Finding(created)->TaskDescription() == "North side"; }));
    EXPECT_EQ(Finding(102)->TaskTitle(), "Aphids on bench 2");
    EXPECT_EQ(workflow->CreatedTaskId(), 102u);
}

TEST_F(FindingWorkflow, APhotoIsUploadedAndRemovingItDeletesItsAttachment)
{
    Create("Mould");
    const QString path = AddPhoto("mould.jpg");
    auto* item = ui->FindMediaItemByPath(path);
    // The spinner stands for the running upload. It also stops on failure, so only a filled
    // UploadedAttachmentId shows success.
    EXPECT_TRUE(item->IsSpinning());
    ASSERT_TRUE(WaitUntil([&] { return !item->IsSpinning(); }));
    ASSERT_FALSE(item->UploadedAttachmentId.isEmpty());
    // One photo takes two kinds of request: CreateTaskAttachment with its name, type and task, and
    // the upload itself.
    const auto attachment = Last("CreateTaskAttachment");
    EXPECT_EQ(attachment.Variable("input.name"), "mould.jpg");
    EXPECT_EQ(attachment.Variable("input.contentType"), "image/jpeg");
    EXPECT_EQ(attachment.Variable("input.parentID"), QString::number(workflow->CreatedTaskId()));
    EXPECT_EQ(Sent("upload"), 1u);

    // Read before Remove, after which the item is no longer touched.
    const QString id = item->UploadedAttachmentId;
    item->Remove();
    ASSERT_TRUE(WaitUntil([this] { return log.Contains("Deleted attachment: "); }));
    EXPECT_EQ(Last("DeleteTaskAttachment").Variable("filter.attachmentID"), id);
}

TEST_F(FindingWorkflow, AFailedUploadOrDeleteIsShownAndAFailedPhotoDeletesNothing)
{
    Create("Mould");
    // A fault is used up by one request, so kept.jpg below uploads normally.
    sandbox.AddFault({.operation = "upload", .status = 403});
    auto* failed = ui->FindMediaItemByPath(AddPhoto("failed.jpg"));
    ASSERT_TRUE(WaitUntil([&] { return !failed->IsSpinning(); }));
    EXPECT_TRUE(failed->UploadedAttachmentId.isEmpty());
    EXPECT_TRUE(Notified("Request Error: failed.jpg was not uploaded to the finding."));
    // This item has no attachment id, so removing it must send nothing. The count of 1 at the end
    // covers that.
    failed->Remove();

    auto* kept = ui->FindMediaItemByPath(AddPhoto("kept.jpg"));
    ASSERT_TRUE(WaitUntil([&] { return !kept->UploadedAttachmentId.isEmpty(); }));
    // A dropped request gets no answer, so the app can't tell whether the photo is gone; the
    // message says "may not" for that reason.
    sandbox.AddFault({.operation = "DeleteTaskAttachment", .drop = true});
    kept->Remove();
    ASSERT_TRUE(
        WaitUntil([this] { return Notified("Request Error: The photo may not have been removed from the finding."); }));
    EXPECT_EQ(Sent("DeleteTaskAttachment"), 1u) << "only for the photo that was uploaded";
}

TEST_F(FindingWorkflow, AFailedCreationIsShownAndTakesTheMarkerAway)
{
    sandbox.AddFault({.operation = "CreateTasks", .status = 500});
    // Create returns here through the logged failure, because the mode never reaches Editing.
    const auto record = Create("Broken vent");
    EXPECT_TRUE(Notified("Task Failed: Failed to create task"));
    EXPECT_EQ(heard, QStringList{"failed: Failed to create task"});
    EXPECT_EQ(workflow->CurrentMode(), Mode::None);
    EXPECT_FALSE(ui->IsShown());
    // Only the seeded markers remain. Without a task there is also nothing to position, hence no
    // SetTaskPosition.
    EXPECT_EQ(Markers(), 2);
    EXPECT_EQ(Sent("SetTaskPosition"), 0u);
}

TEST_F(FindingWorkflow, ACreationThatOutlastsTheTimeOutFailsAndCanBeMadeAgain)
{
    // The fixture's panel has no loading overlay, and this test checks that it is up during the
    // request and gone after it.
    LoadQml("import Tillora.Runtime; import Tillora.Toolkit; Panel { LoadingOverlay {} }");
    const auto overlayIsUp = [] { return LoadingManager::Instance->IsShown(); };
    sandbox.AddFault({.operation = "CreateTasks", .hold = true});
    Place();
    Enter(*ui->titleInputField, "Slow to save");
    ASSERT_TRUE(WaitUntil([this] { return sandbox.HeldCount() == 1; }));
    EXPECT_TRUE(overlayIsUp());

    // Stops half a second short of the limit, where the creation must still be pending. The next
    // step of 1 ends half a second past it.
    Clock::Step(Gateway().config.TimeoutRequest - 0.5);
    Frames();
    EXPECT_EQ(workflow->CurrentMode(), Mode::Creating);
    Clock::Step(1);
    ASSERT_TRUE(WaitUntil([this] { return Notified("Task Failed: Failed to create task"); }));
    EXPECT_FALSE(overlayIsUp());
    EXPECT_EQ(Markers(), 2);
    sandbox.Release(); // the backend may still carry out what the app gave up on

    Place();
    Enter(*ui->titleInputField, "Slow to save");
    ASSERT_TRUE(WaitUntil([this] { return workflow->CurrentMode() == Mode::Editing; }));
    EXPECT_EQ(Markers(), 3);
}

TEST_F(FindingWorkflow, AFailedPositionIsShownAndTheFindingKeepsItsTemporaryId)
{
    // The creation succeeds and only the position is refused, so the finding stays linked to its
    // task but never gets the id that replaces the temporary one.
    sandbox.AddFault({.operation = "SetTaskPosition", .error = "No"});
    const auto record = Create("Ants");
    const QString temporaryId = record->markerId;
    EXPECT_TRUE(Notified("Request Error: The finding was saved without its position."));
    EXPECT_EQ(workflow->CurrentMode(), Mode::Editing);
    auto* marker = Finding(workflow->CreatedTaskId());
    ASSERT_NE(marker, nullptr) << "still linked to its task";
    EXPECT_EQ(marker->MarkerId(), temporaryId);
}

TEST_F(FindingWorkflow, DiscardingAMarkerWhileItsTaskIsMadeDeletesThatTask)
{
    // Both ways of discarding go through the same checks and differ only in the event they raise.
    // The creation is held so that the discard comes before the task's id is known.
    for (const auto discard : {&InspectionTaskCreationUI::TapOutside, &InspectionTaskCreationUI::ClickReposition}) {
        sandbox.AddFault({.operation = "CreateTasks", .hold = true});
        Place();
        Enter(*ui->titleInputField, "Doomed");
        ASSERT_TRUE(WaitUntil([this] { return sandbox.HeldCount() == 1; }));
        (ui.Get()->*discard)();
        EXPECT_EQ(workflow->CurrentMode(), Mode::None);
        EXPECT_EQ(Markers(), 2);
        sandbox.Release();
        // The id arrives only with the released reply, and only then can the unwanted task be
        // deleted. It is removed for good, with softDelete false, unlike a finding deleted from
        // the panel.
        ASSERT_TRUE(WaitUntil([this] { return Sent("DeleteTask") == 1; }));
        EXPECT_EQ(Last("DeleteTask").Variable("softDelete"), "false");
        EXPECT_EQ(Sent("SetTaskPosition"), 0u);
        // The next round again expects exactly one DeleteTask.
        sandbox.ClearRequests();
    }
    EXPECT_EQ(heard, (QStringList{"cancelled", "reposition new"}));
}

TEST_F(FindingWorkflow, LeavingARDuringTheRequestsIsHarmless)
{
    // Holds the second request, so the task already exists when the scene goes away.
    sandbox.AddFault({.operation = "SetTaskPosition", .hold = true});
    Place();
    Enter(*ui->titleInputField, "Left behind");
    ASSERT_TRUE(WaitUntil([this] { return sandbox.HeldCount() == 1; }));
    // Workflow, manager and root are destroyed before the reply, which then finds none of them.
    // The task must still be deleted, and nothing is fetched for the scene that is gone.
    Find<InspectionTaskCreationWorkflow>()->DestroyNode();
    manager->DestroyNode();
    root->Destroy();
    Frames();
    sandbox.Release();
    ASSERT_TRUE(WaitUntil([this] { return Sent("DeleteTask") == 1; }));
    EXPECT_EQ(Sent("RetrieveTasks"), 0u);
}

TEST_F(FindingWorkflow, DeleteInTheEditedFindingArchivesItsTask)
{
    Create("Short-lived");
    const quint64 created = workflow->CreatedTaskId();
    // The event and the marker's removal are checked without waiting, so they don't depend on the
    // backend's reply. The id was kept above because the request is checked after the workflow has
    // ended.
    ui->ClickDelete();
    EXPECT_EQ(heard, QStringList{"completed"});
    EXPECT_EQ(Finding(created), nullptr);
    ASSERT_TRUE(WaitUntil([this] { return Sent("DeleteTask") == 1; }));
    EXPECT_EQ(Last("DeleteTask").Variable("filter.taskID"), QString::number(created));
    EXPECT_EQ(Last("DeleteTask").Variable("softDelete"), "true");
}

TEST_F(FindingWorkflow, ATappedFindingOpensWithItsPhotosAndAnUnknownTaskSendsNothing)
{
    // Task 102 is seeded with one photo, which arrives later than the title.
    workflow->OnMarkerSelected(Finding(102));
    EXPECT_EQ(workflow->CurrentMode(), Mode::Editing);
    EXPECT_EQ(ui->titleInputField->Text(), "Aphids on bench 2");
    ASSERT_TRUE(WaitUntil([this] { return ui->mediaGallery->Items()->Count() == 1; }));

    auto* marker = Finding(103);
    // A task id that isn't a number gives a CreatedTaskId of 0. Edits are then dropped silently,
    // while a photo that can't be sent is reported.
    marker->Initialize(marker->MarkerId(), "local-only");
    workflow->OnMarkerSelected(marker);
    EXPECT_EQ(workflow->CreatedTaskId(), 0u);
    Enter(*ui->descriptionInputField, "Changed");
    AddPhoto("unsent.jpg");
    Frames();
    EXPECT_EQ(Sent("UpdateTask") + Sent("CreateTaskAttachment"), 0u);
    EXPECT_TRUE(Notified("Request Error: unsent.jpg was not uploaded to the finding."));
}

TEST_F(FindingWorkflow, WithTaskCreationOffMarkersAreLeftAlone)
{
    // With the switch off, a confirmed placement is declined with false and a tapped marker opens
    // nothing.
    workflow->enableTaskCreationWorkflow = false;
    InspectionMarkerDataPtr record = std::make_shared<InspectionMarkerData>();
    EXPECT_FALSE(workflow->OnMarkerPlacementConfirmed(record));
    workflow->OnMarkerSelected(Finding(102));
    EXPECT_FALSE(workflow->IsWorkflowActive());
    EXPECT_FALSE(ui->IsShown());
}

} // namespace
} // namespace Tillora
