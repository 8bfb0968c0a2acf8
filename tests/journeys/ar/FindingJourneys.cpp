#include "features/ar/inspection/finding/InspectionMediaGallery.h"
#include "features/ar/inspection/finding/InspectionTaskCreationUI.h"
#include "features/ar/inspection/finding/InspectionTaskCreationWorkflow.h"
#include "features/ar/inspection/markers/InspectionMarkerInteractable.h"
#include "features/ar/inspection/markers/InspectionMarkerManager.h"
#include "journeys/support/ARJourney.h"
#include "support/ScriptedFileDialogs.h"

namespace Tillora {
namespace {

/// The finding panel in the greenhouse's Main Hall, on the task that has its two findings.
class Findings : public Testing::ARJourney {
protected:
    void SetUp() override
    {
        ARJourney::SetUp();
        StartSignedIn();
        EnterAR();
        Inspect();
    }

    void Inspect(std::size_t findings = 2)
    {
        Scan(1);
        Tap("Field Inspection");
        Tap("Inspect the tomato rows");
        WaitUntil("the findings", [findings] { return Count() == findings; });
    }

    static InspectionMarkerManager* Manager() { return Find<InspectionMarkerManager>(); }

    static std::size_t Count()
    {
        return std::ranges::count_if(Manager()->Spawner().SpawnedMarkers(),
                                     [](const auto& object) { return object && object->IsActiveInHierarchy(); });
    }

    void TapFinding(quint64 taskId)
    {
        const auto* marker = Manager()->FindMarkerByTaskId(QString::number(taskId));
        const QVector3D place = InWorld(marker->GetTransform()->Position()) + QVector3D(0, 0.09f, 0);
        LookAt(place, place + QVector3D(0.3f, 0.6f, 1.2f));
        TapPoint(place);
        See("Finding");
    }

    /// Where the marker stands, in the greenhouse's frame.
    static QVector3D PlaceOf(quint64 taskId)
    {
        return InWorld(Manager()->FindMarkerByTaskId(QString::number(taskId))->GetTransform()->Position());
    }

    /// The id of the scene object that holds the task's place in the backend.
    QString PositionIdOf(quint64 taskId) const
    {
        const Engine::Json::Value state = sandbox.State();
        for (const auto& object : state["sceneObjects"].Tree().as_array()) {
            const auto& fields = object.as_object();
            const auto* source = fields.if_contains("sourceID");
            if (source && source->is_string() && source->as_string() == std::to_string(taskId))
                return QString::fromUtf8(fields.at("id").as_string().c_str());
        }
        return {};
    }

    /// The photos taken in AR whose files the backend has.
    int UploadedPhotos() const
    {
        const Engine::Json::Value state = sandbox.State();
        return int(std::ranges::count_if(state["attachments"].Tree().as_array(), [](const auto& row) {
            const auto& fields = row.as_object();
            const auto* name = fields.if_contains("name");
            const auto* uploaded = fields.if_contains("uploadedAt");
            return name && name->is_string() && name->as_string().starts_with("inspection_photo_") && uploaded
                && !uploaded->is_null();
        }));
    }

    static InspectionMediaGallery* Strip() { return Find<InspectionMediaGallery>(); }

    /// The photos that the strip shows, in their order; "(on its way)" follows one that is being uploaded.
    static QStringList Photos()
    {
        QStringList shown;
        const auto* cards = Strip()->Items();
        for (int index = 0; index < cards->Count(); ++index) {
            const auto* card = cards->At<InspectionMediaItem>(index);
            if (card->GetNode()->IsActive())
                shown << card->Name() + (card->IsLocal() && card->IsSpinning() ? " (on its way)" : "");
        }
        return shown;
    }

    /// Takes a photo, and gives its name once the strip shows it.
    QString TakePhoto()
    {
        const int before = Strip()->Items()->Count();
        Tap("Add photo");
        WaitUntil("the photo", [before] { return Strip()->Items()->Count() > before; });
        return Strip()->Items()->At<InspectionMediaItem>(0)->Name();
    }

    /// The images of the task that the backend lists as ready, as a colleague's phone would see them.
    int ReadyPhotos(quint64 taskId) const
    {
        const auto listed = sandbox.As(
            "owner", Testing::Sandbox::SeedId(2, 1),
            QString(R"(query { retrieveAttachments(filter: {parentID: %1, statuses: ["ready"]}) { items { id } } })")
                .arg(taskId));
        return int(listed["retrieveAttachments"]["items"].Tree().as_array().size());
    }

    /// Opens the finding and waits until its photos are listed.
    void OpenFinding(quint64 taskId)
    {
        const std::size_t listings = sandbox.Requests("RetrieveAttachments").size() + 1;
        TapFinding(taskId);
        WaitForRequest("RetrieveAttachments", listings);
        WaitUntil("the listed photo", [] { return Photos().contains(Seeded); });
    }

    /// The removals of photos that the backend has answered as made.
    int Removals() const
    {
        return int(std::ranges::count_if(log.Lines(),
                                         [](const QString& line) { return line.contains("Deleted attachment"); }));
    }

    static inline const QString Seeded = QStringLiteral("aphids.jpg");

    /// Opens the photo in the viewer, and closes it again.
    void View(int photo)
    {
        Tap(Find<InspectionMediaGallery>()->Items()->At<InspectionMediaItem>(photo)->Name());
        See("Full-size picture");
        Tap("Close viewer");
    }
};

TEST_F(Findings, AFindingOpensWithItsPhotosAndTheFailuresOfItsRequestsAreShown)
{
    TapFinding(102);
    WaitForRequest("RetrieveAttachments");
    See("Aphids on bench 2");
    Screenshots("ar-finding-stored");
    View(0);
    Tap("Close");

    sandbox.AddFault({.operation = "CreateTasks", .status = 500});
    PlaceFindingAt({0.4f, 0, -3.5f});
    Fill("Title", "Cracked pane");
    EXPECT_EQ(SeeToast("Task Failed"), "Failed to create task");
    SeeNo("New finding");
    EXPECT_EQ(Count(), 2u) << "the new marker went with its task";

    PlaceFindingAt({0.4f, 0, -3.5f});
    Fill("Title", "Cracked pane");
    WaitForRequest("SetTaskPosition");
    See("Description");
    sandbox.AddFault({.operation = "upload", .status = 403});
    Tap("Add photo");
    EXPECT_THAT(SeeToast("Request Error").toStdString(),
                testing::MatchesRegex("inspection_photo_.* was not uploaded.*"));
    View(0);

    sandbox.AddFault({.operation = "UpdateTask", .error = "No"});
    Fill("Description", "Above the third bench");
    EXPECT_EQ(SeeToast("Request Error"), "The finding's changes were not saved.");
    Fill("Title", "Cracked pane");
    EXPECT_EQ(WaitForRequest("UpdateTask", 2).Variable("input.description"), "Above the third bench")
        << "what was not saved goes with the next edit";
    Screenshot("ar-finding-failures");
    Tap("Close");
    EXPECT_EQ(Count(), 3u);
}

TEST_F(Findings, PhotosThatCouldNotBeListedAreToldAndNeverReadAsNone)
{
    const QString failed = "The finding's photos could not be loaded.";
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "the connection dropped" : "the listing refused");
        sandbox.AddFault({.operation = "RetrieveAttachments", .drop = drop, .error = drop ? QString() : "No"});
        TapFinding(102);
        See("Aphids on bench 2");
        See(failed);
        EXPECT_EQ(Find<InspectionMediaGallery>()->Items()->Count(), 0);
        if (!drop)
            Screenshots("ar-finding-photos-failed");
        Tap("Close");
    }
    TapFinding(102);
    WaitUntil("the stored photo", [] { return Find<InspectionMediaGallery>()->Items()->Count() > 0; });
    SeeNo(failed);
}

TEST_F(Findings, APhotoTakenWhileThePhotosAreListedShowsOnceAndGoesWhenRemoved)
{
    for (const bool slow : {false, true}) {
        SCOPED_TRACE(slow ? "the list slow" : "the list in time");
        const int fault = slow ? sandbox.AddFault({.operation = "RetrieveAttachments", .hold = true}) : 0;
        TapFinding(102);
        if (slow)
            WaitUntil("the list to be asked for", [this] { return sandbox.HeldCount() == 1; });
        else
            WaitUntil("the listed photo", [] { return Photos().contains(Seeded); });
        const QString taken = TakePhoto();
        WaitUntil("the upload", [] { return Photos().size() >= 1 && !Photos().front().endsWith("(on its way)"); });
        if (slow) {
            // The list is made once the backend has the new photo too.
            WaitUntil("the photo to be ready", [this] { return ReadyPhotos(102) == 2; });
            sandbox.Release(fault);
            WaitUntil("the listed photo", [] { return Photos().contains(Seeded); });
        }
        EXPECT_EQ(Photos(), (QStringList{taken, Seeded}));

        const int removals = Removals();
        Tap("Remove photo");
        WaitUntil("the removal", [&] { return Removals() > removals; });
        EXPECT_EQ(Photos(), QStringList{Seeded});
        EXPECT_EQ(ReadyPhotos(102), 1);
        Tap("Close");
    }
}

TEST_F(Findings, APhotoRemovedWhileTheFindingIsOpenedAgainStaysAway)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "the removal refused" : "the removal made");
        OpenFinding(102);
        const QString taken = TakePhoto();
        WaitUntil("the upload", [] { return Photos().size() == 2 && !Photos().front().endsWith("(on its way)"); });
        sandbox.AddFault({.operation = "DeleteTaskAttachment", .hold = true, .error = refused ? "No" : QString()});
        Tap("Remove photo");
        WaitUntil("the removal to be asked for", [this] { return sandbox.HeldCount() == 1; });
        EXPECT_EQ(Photos(), QStringList{Seeded});
        Tap("Close");

        OpenFinding(102);
        EXPECT_EQ(Photos(), QStringList{Seeded}) << "the photo is on its way out";
        sandbox.Release();
        if (refused) {
            EXPECT_EQ(SeeToast("Request Error"), "The photo was not removed from the finding.");
            WaitUntil("the photo again", [] { return Photos().size() == 2; });
            EXPECT_EQ(Photos(), (QStringList{taken, Seeded}));
        } else {
            WaitUntil("the removal", [this] { return Removals() == 1; });
            EXPECT_EQ(Photos(), QStringList{Seeded});
        }
        Tap("Close");
        OpenFinding(102);
        EXPECT_EQ(Photos(), refused ? (QStringList{taken, Seeded}) : QStringList{Seeded});
        Tap("Close");
    }
}

TEST_F(Findings, APhotoStillUploadingWhenTheFindingIsOpenedAgainShowsAsOnItsWayThenAsKept)
{
    OpenFinding(102);
    sandbox.AddFault({.operation = "upload", .hold = true});
    const QString taken = TakePhoto();
    WaitUntil("the upload to begin", [this] { return sandbox.HeldCount() == 1; });
    Tap("Close");

    OpenFinding(102);
    EXPECT_EQ(Photos(), (QStringList{taken + " (on its way)", Seeded}));
    Snapshot("ar-finding-photo-on-its-way");
    sandbox.Release();
    WaitUntil("the upload", [this] { return UploadedPhotos() == 1; });
    WaitUntil("the photo kept", [&] { return Photos() == QStringList{taken, Seeded}; });
    EXPECT_TRUE(Strip()->Items()->At<InspectionMediaItem>(0)->IsRemovable());

    Tap("Close");
    OpenFinding(102);
    EXPECT_EQ(Photos(), (QStringList{taken, Seeded})) << "kept, and shown once";
    EXPECT_EQ(TakeToasts(), QStringList());
}

TEST_F(Findings, ARemovalWhoseAnswerWasLostIsToldAsUnknownAndCanBeMadeAgain)
{
    OpenFinding(102);
    TakePhoto();
    WaitUntil("the upload", [] { return Photos().size() == 2 && !Photos().front().endsWith("(on its way)"); });
    const QString attachmentId = Strip()->Items()->At<InspectionMediaItem>(0)->UploadedAttachmentId;

    // The backend carries out the removal, and its answer is lost on the way back.
    sandbox.AddFault({.operation = "DeleteTaskAttachment", .drop = true});
    Tap("Remove photo");
    EXPECT_EQ(SeeToast("Request Error"), "The photo may not have been removed from the finding.");
    sandbox.As(
        "owner", Testing::Sandbox::SeedId(2, 1),
        QString(R"(mutation { deleteTaskAttachment(filter: {attachmentID: "%1", parentID: 102}) })").arg(attachmentId));
    WaitUntil("the photo again", [] { return Photos().size() == 2; });

    Tap("Remove photo");
    WaitUntil("the removal", [this] { return Removals() == 1; });
    EXPECT_EQ(Photos(), QStringList{Seeded});
    EXPECT_EQ(TakeToasts(), QStringList());
}

TEST_F(Findings, APhotoJustTakenCanBeDownloadedFromTheViewer)
{
    Testing::ScriptedFileDialogs dialogs;
    OpenFinding(102);
    const QString taken = TakePhoto();
    Tap(taken);
    See("Full-size picture");
    Tap("Attachment options");
    Tap("Delete");
    EXPECT_EQ(SeeToast("Not available"), "Can't delete attachment set for the current operation.");
    Tap("Attachment options");
    Tap("Download");
    WaitUntil("the saved photo", [&] { return !dialogs.exported.empty(); });
    EXPECT_EQ(dialogs.exported[0].name, taken);
    EXPECT_FALSE(QImage::fromData(dialogs.exported[0].content).isNull());
}

TEST_F(Findings, AMoveOfANewFindingNamesItsPlaceByTheIdThatTheBackendGaveIt)
{
    // The look-up of the new place is refused after the creation, and dropped when the first move needs it.
    sandbox.AddFault({.operation = "RetrieveTasks", .error = "No"});
    const std::size_t lookUps = sandbox.Requests("RetrieveTasks").size() + 1;
    const QVector3D spot(0.4f, 0, -3.5f);
    PlaceFindingAt(spot);
    Fill("Title", "Cracked pane");
    See("Description");
    WaitForRequest("RetrieveTasks", lookUps);
    const quint64 taskId = Find<InspectionTaskCreationWorkflow>()->CreatedTaskId();
    sandbox.AddFault({.operation = "RetrieveTasks", .drop = true});
    MoveFindingTo({0.5f, 0, -2});
    EXPECT_EQ(SeeToast("Request Error"), "The marker's stored position could not be loaded.");
    EXPECT_TRUE(sandbox.Requests("UpdateTaskPosition").empty()) << "no made-up id was sent";
    EXPECT_LT(PlaceOf(taskId).distanceToPoint(spot), 0.02f) << "where the backend has it";

    TapFinding(taskId);
    MoveFindingTo({0.5f, 0, -2});
    EXPECT_EQ(SeeToast("Marker Moved"), "Position updated successfully");
    EXPECT_EQ(WaitForRequest("UpdateTaskPosition").Variable("sceneObjectID"), PositionIdOf(taskId));
    EXPECT_LT(PlaceOf(taskId).distanceToPoint({0.5f, 0, -2}), 0.02f);
}

TEST_F(Findings, AFindingSavedWithoutItsPositionTakesItWithItsNextMove)
{
    sandbox.AddFault({.operation = "SetTaskPosition", .error = "No"});
    PlaceFindingAt({0.4f, 0, -3.5f});
    Fill("Title", "Mould on the aisle");
    EXPECT_EQ(SeeToast("Request Error"), "The finding was saved without its position.");
    See("Description");
    const quint64 taskId = Find<InspectionTaskCreationWorkflow>()->CreatedTaskId();
    ASSERT_NE(taskId, 0u);
    EXPECT_FALSE(Manager()->FindMarkerByTaskId(QString::number(taskId))->HasStoredId());

    const QVector3D aisle(0.5f, 0, -2);
    MoveFindingTo(aisle);
    EXPECT_EQ(SeeToast("Marker Moved"), "Position updated successfully");
    EXPECT_EQ(sandbox.Requests("SetTaskPosition").size(), 2u);
    EXPECT_TRUE(sandbox.Requests("UpdateTaskPosition").empty()) << "no made-up id was sent";
    const QString stored = PositionIdOf(taskId);
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(Manager()->FindMarkerByTaskId(QString::number(taskId))->MarkerId(), stored);

    // From then on its moves update the place it has.
    const QVector3D bench(0.5f, 0, -3);
    TapFinding(taskId);
    MoveFindingTo(bench);
    EXPECT_EQ(SeeToast("Marker Moved"), "Position updated successfully");
    EXPECT_EQ(WaitForRequest("UpdateTaskPosition").Variable("sceneObjectID"), stored);

    Tap("Return");
    Inspect(3);
    EXPECT_LT(PlaceOf(taskId).distanceToPoint(bench), 0.02f);
}

TEST_F(Findings, WhileItIsDescribedAndPhotographedTheNewMarkerStaysInSight)
{
    const QVector3D spot(0.4f, 0, -3.5f);
    PlaceFindingAt(spot);
    Fill("Title", "Cracked pane");
    WaitForRequest("SetTaskPosition");
    Tap("Add photo");
    WaitForRequest("upload");

    for (const QSize size : {Phone, Tablet}) {
        Resize(size);
        for (const char* shown : {"Description", "Photos", "Add photo", "Delete", "Close"})
            See(shown);
        const auto parts = Find<InspectionTaskCreationUI>()->panelRoot->childItems();
        for (const QVector3D& point : {spot, spot + QVector3D(0, 0.09f, 0)}) { // its foot and its head
            const QPointF shown = WhereShown(point);
            for (const QQuickItem* part : parts) {
                const QRectF covered = part->mapRectToScene(part->boundingRect());
                EXPECT_FALSE(part->isVisible() && covered.contains(shown))
                    << size.height() << " px high: the marker at " << shown.y() << " is under " << covered.top()
                    << " to " << covered.bottom();
            }
        }
    }
}

TEST_F(Findings, ASwitchOfOrganizationClosesTheOpenFindingAndLeavesTheSection)
{
    TapFinding(102);
    See("Aphids on bench 2");
    SwitchOrganization("Hillside Orchard");
    SeeNo("Finding");
    SeeNo("Aphids on bench 2");
    See("Scan");
    EXPECT_EQ(Count(), 0u);
    EXPECT_FALSE(Find<InspectionTaskCreationWorkflow>()->IsWorkflowActive());
}

TEST_F(Findings, APhotoThatFailsAfterASwitchIsToldOnlyInItsOwnOrganization)
{
    TapFinding(102);
    See("Aphids on bench 2");
    sandbox.AddFault({.operation = "upload", .hold = true, .status = 403});
    Tap("Add photo");
    WaitForRequest("upload");
    SwitchOrganization("Hillside Orchard");
    TakeToasts();

    sandbox.Release();
    WaitUntil("the refused upload", [this] { return log.Contains("Upload failed"); });
    EXPECT_EQ(TakeToasts(), QStringList());
    SwitchOrganization("Green Valley Farm");
    EXPECT_THAT(SeeToast("Request Error").toStdString(),
                testing::MatchesRegex("inspection_photo_.* was not uploaded.*"));
}

TEST_F(Findings, APhotoWhoseRecordIsAnsweredAfterASwitchGoesOnForItsFinding)
{
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "the record refused" : "the record made");
        TapFinding(102);
        See("Aphids on bench 2");
        sandbox.AddFault({.operation = "CreateTaskAttachment", .hold = true, .error = refused ? "No" : QString()});
        Tap("Add photo");
        WaitUntil("the record to be asked for", [this] { return sandbox.HeldCount() > 0; });
        SwitchOrganization("Hillside Orchard");
        TakeToasts();

        sandbox.Release();
        if (refused)
            WaitUntil("the refusal", [this] { return log.Contains("Failed to create the attachment"); });
        else
            WaitUntil("the photo's file", [this] { return UploadedPhotos() == 1; });
        EXPECT_EQ(TakeToasts(), QStringList());
        SwitchOrganization("Green Valley Farm");
        if (refused) {
            EXPECT_THAT(SeeToast("Request Error").toStdString(),
                        testing::MatchesRegex("inspection_photo_.* was not uploaded.*"));
        }
        Inspect();
    }
    EXPECT_EQ(TakeToasts(), QStringList());
}

} // namespace
} // namespace Tillora
