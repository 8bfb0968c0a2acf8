/*
 * Adds, views, downloads and deletes the files of a task through the app's screens, with scripted
 * file dialogs and a scripted camera in place of the system's. An added file first gets a record
 * at the backend (CreateTaskAttachment), then its bytes are posted (upload), and its card later
 * turns to "ready". Faults hold or refuse either step, so that a test can leave the screen, switch
 * organization, delete the file or log out in between. Such tests wait for a request to arrive
 * before they act, and for a log line, event or backend answer when no screen can show the
 * outcome.
 */
#include "ScriptedCamera.h"
#include "backend/requests/TaskRequests.h"
#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "engine/net/Http.h"
#include "features/tasks/attachments/AttachmentsPanel.h"
#include "features/tasks/attachments/ThumbnailCard.h"
#include "identity/KeycloakManager.h"
#include "journeys/support/Journey.h"
#include "support/ScriptedFileDialogs.h"

#include <QBuffer>
#include <QCameraDevice>
#include <QMediaDevices>

namespace Tillora {
namespace {

// The task starts with four files: a picture, a sound, a video and a PDF.
constexpr quint64 TaskWithFiles = 101;
// Starts without files, so each card seen there comes from the test itself.
constexpr quint64 TaskWithNone = 104;

class Attachments : public Testing::Journey {
protected:
    void StartAt(quint64 taskId)
    {
        StartSignedIn();
        See("Tomato Greenhouse");
        OpenAttachmentsOf(taskId);
    }

    void OpenAttachmentsOf(quint64 taskId)
    {
        Tap("Tasks");
        See("Create Task");
        WaitUntilLoaded();
        // Opens the task by its id over the event bus, so its row need not be found on screen. The
        // list of tasks has to be loaded first.
        Bus().TaskEvents.OnTaskDetailsRequest.Raise(taskId);
        Tap("Attachments");
        // Until then the panel may be empty only because its list has not arrived, and a check for
        // no cards would prove nothing.
        WaitUntil("the list", [] { return Find<AttachmentsPanel>()->property("loaded").toBool(); });
    }

    void Add(const QString& source)
    {
        Tap("Add attachment");
        Tap(source);
    }

    /// Writes a picture that no other name has, and makes it one of the next picks.
    void PickPhoto(const QString& name)
    {
        // The hue comes from the number of names so far: 0 for the first, 40 for the second, 240
        // for the seventh. Nine names fit; a tenth would reach 360, outside the range of hues.
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(40 * static_cast<int>(contentOf.size()), 140, 190));
        // The same picture is encoded twice, here into memory for comparison and below into the
        // file to be picked. Comparing bytes relies on both encodings being equal.
        QBuffer encoded(&contentOf[name]);
        picture.save(&encoded, "PNG");
        dialogs.picks.append(files.filePath(name));
        picture.save(dialogs.picks.last(), "PNG");
    }

    static QStringList Shown()
    {
        QStringList names;
        for (const auto* card : Cards())
            names.append(card->Attachment().Name);
        return names;
    }

    // Needs the panel on screen: Find gives null once the task screens are gone.
    static std::vector<ThumbnailCard*> Cards() { return Find<AttachmentsPanel>()->Cards()->All<ThumbnailCard>(); }

    void SeeReady(std::size_t count)
    {
        // The count is part of the condition because all_of is true for an empty list. It also
        // catches a card too many.
        WaitUntil("the uploads to be ready", [count] {
            const auto ready = [](const auto* card) { return card->Attachment().Status == "ready"; };
            return Cards().size() == count && std::ranges::all_of(Cards(), ready);
        });
    }

    /// As the list arrives, before any further check of the pending uploads.
    static void SeeReadyAtOnce()
    {
        // No waiting here, on purpose. The ASSERT leaves this helper before front() could be
        // called on an empty list.
        ASSERT_EQ(Cards().size(), 1u);
        EXPECT_EQ(Cards().front()->Attachment().Status, "ready");
    }

    /// Asks the backend itself, with the organization that is current.
    void WaitUntilReadyAtTheBackend(quint64 taskId)
    {
        // Lives outside the condition, which runs many times, so that a request under way survives
        // from one call to the next.
        std::optional<Answer<TaskAttachmentsResponseData>> answer;
        WaitUntil("the file to be ready at the backend", [&] {
            // Each pass sees one of three states: no request, so one is sent; one under way, so
            // nothing is done; or one answered, which either ends the wait or is cleared and asked
            // again in the same pass. There is never more than one request out.
            if (answer && answer->IsDone()) {
                const auto& result = answer->Result();
                if (result.IsSuccess && result.ResponseData->Attachments
                    && std::ranges::any_of(result.ResponseData->Attachments->Items,
                                           [](const auto& each) { return each.Status == "ready"; }))
                    return true;
                answer.reset();
            }
            if (!answer)
                answer.emplace(TaskRequests::RetrieveTaskAttachments({.Filter = {.ParentID = taskId}}));
            return false;
        });
    }

    /// From the side menu.
    void SwitchTo(const QString& organization, const QString& oneOfItsTasks)
    {
        // One of the new organization's tasks on screen is the sign that the switch has succeeded,
        // so this cannot be used for a switch meant to fail. The name hides the inherited
        // SwitchTo.
        SwitchOrganization(organization);
        See(oneOfItsTasks);
    }

    QByteArray Stored(const ThumbnailCard* card)
    {
        // Fetches the bytes from the card's own address, so it checks what was stored and not the
        // local file. Wait for the card to be ready first.
        const auto download = Engine::HttpClient().Get(card->Attachment().Source);
        WaitUntil("the stored file", [&] { return download.IsDone(); });
        return download.Result().body;
    }

    // PickPhoto fills its picks, and the next dialog hands them over; what the app saves lands in
    // exported.
    Testing::ScriptedFileDialogs dialogs;
    Testing::ScriptedCamera camera;
    QTemporaryDir files;
    // File name to the bytes expected in storage. Its size also chooses the colour of the next
    // picture.
    std::map<QString, QByteArray> contentOf;
};

TEST_F(Attachments, SevenFilesBecomeReadyWithTheSameBytes)
{
    StartAt(TaskWithNone);
    // The last three names carry markup, a letter outside ASCII, and quotes with a line break.
    // They must pass through the upload form and come back on the cards unchanged.
    for (const auto* name : {"1.png", "2.png", "3.png", "4.png", "<b>5.png", "Gewächshaus.png", "a\";\r\nx=\"7.png"})
        PickPhoto(name);
    // With the first upload held, the others queue behind it, which makes "one at a time" visible
    // below.
    sandbox.AddFault({.operation = "upload", .hold = true});
    Add("Choose photos and videos");
    EXPECT_EQ(SeeToast("Media Selected"), "7 items will be uploaded to the task.");
    WaitUntil("seven cards", [] { return Cards().size() == 7; });
    See("Uploading...");
    const QStringList order = Shown();
    EXPECT_EQ(sandbox.Requests("upload").size(), 1u) << "one at a time";

    sandbox.Release();
    SeeReady(7);
    // Becoming ready must not reorder the cards.
    EXPECT_EQ(Shown(), order);
    for (const auto* card : Cards())
        EXPECT_EQ(Stored(card), contentOf.at(card->Attachment().Name));
    // The file is the last part of the form, after any other fields.
    const auto filePart = sandbox.Requests("upload").front().form.back();
    EXPECT_EQ(filePart.name, "file");
    EXPECT_EQ(filePart.contentType, "application/octet-stream");
}

// Covers three points of failure: the upload is refused, the picked file has vanished, and the
// record is refused.
TEST_F(Attachments, AFailedUploadSaysSoAndLeavesNoCard)
{
    StartAt(TaskWithNone);
    PickPhoto("refused.png");
    sandbox.AddFault({.operation = "upload", .status = 503});
    Add("Choose photos and videos");
    EXPECT_THAT(SeeToast("Upload Failed").toStdString(), testing::HasSubstr("refused.png"));
    See("No attachments yet.");

    PickPhoto("gone.png");
    // Deleted after it was picked, so its path is still handed to the app. It comes before
    // kept.png to show that one bad file does not stop the rest of the batch.
    QFile::remove(dialogs.picks.last());
    PickPhoto("kept.png");
    Add("Choose photos and videos");
    EXPECT_THAT(SeeToast("Upload Failed").toStdString(), testing::HasSubstr("gone.png"));
    SeeReady(1);
    EXPECT_EQ(Shown(), QStringList{"kept.png"});

    PickPhoto("unknown.png");
    sandbox.AddFault({.operation = "CreateTaskAttachment", .error = "No room"});
    Add("Choose photos and videos");
    EXPECT_THAT(SeeToast("Upload Failed").toStdString(), testing::HasSubstr("unknown.png"));
}

TEST_F(Attachments, LeavingTheTaskScreensLosesNoFile)
{
    StartAt(TaskWithNone);
    for (int number = 1; number <= 6; ++number)
        PickPhoto(Format("{}.png", number));
    // Holds one of the records, so the batch is surely unfinished when the task screens are left.
    sandbox.AddFault({.operation = "CreateTaskAttachment", .hold = true});
    Add("Choose documents");
    EXPECT_EQ(SeeToast("Documents Selected"), "6 documents will be uploaded to the task.");
    WaitForRequest("CreateTaskAttachment", 5);
    Tap("Organization");
    // The panel has to be really gone before the release, or the uploads could still finish with
    // its help.
    WaitUntil("the task screens to go", [] { return !Find<AttachmentsPanel>(); });
    sandbox.Release();
    // All six are posted although no panel is there to drive them.
    WaitForRequest("upload", 6);

    WaitUntilLoaded();
    OpenAttachmentsOf(TaskWithNone);
    SeeReady(6);
}

TEST_F(Attachments, AFileThatBecameReadyWhileAwayShowsReadyOnReturn)
{
    StartAt(TaskWithNone);
    PickPhoto("meanwhile.png");
    sandbox.AddFault({.operation = "upload", .hold = true});
    Add("Choose photos and videos");
    See("Uploading...");
    Tap("Organization");
    WaitUntil("the task screens to go", [] { return !Find<AttachmentsPanel>(); });
    sandbox.Release();
    // Asks the backend directly, as no card exists to watch. Returning any earlier could find the
    // file still pending.
    WaitUntilReadyAtTheBackend(TaskWithNone);

    WaitUntilLoaded();
    OpenAttachmentsOf(TaskWithNone);
    // The first list after the return must say "ready" already; waiting here would hide a list
    // that needs a later check to catch up.
    SeeReadyAtOnce();
}

TEST_F(Attachments, TheChecksOfAnUploadGoOnlyWithTheOrganizationOfItsTask)
{
    StartAt(TaskWithNone);
    PickPhoto("greenhouse.png");
    sandbox.AddFault({.operation = "upload", .hold = true});
    Add("Choose photos and videos");
    See("Uploading...");
    Tap("Back");
    SwitchTo("Hillside Orchard", "Prune the apple trees");
    bool uploaded = false;
    // Registered before the release, since an event raised earlier would go unheard. The captured
    // local stays valid because the test waits for it below.
    Bus().TaskEvents.UploadAttachmentCompleted.Once(Window(), [&] { uploaded = true; });
    sandbox.Release();
    WaitUntil("the upload", [&] { return uploaded; });

    SwitchTo("Green Valley Farm", "Review the climate settings");
    // This question goes out with the current organization, so it has to come after the switch
    // back to the farm.
    WaitUntilReadyAtTheBackend(TaskWithNone);
    Bus().TaskEvents.OnTaskDetailsRequest.Raise(TaskWithNone);
    Tap("Attachments");
    WaitUntil("the list", [] { return Find<AttachmentsPanel>()->property("loaded").toBool(); });
    SeeReadyAtOnce();
    // SeedId(2, 1) is the farm and (2, 2) the orchard. No check may carry the orchard's id,
    // although it was current when the upload finished.
    for (const auto& check : sandbox.Requests("RetrieveAttachments"))
        EXPECT_EQ(check.Header("organization"), Testing::Sandbox::SeedId(2, 1));
}

TEST_F(Attachments, ABatchThroughASwitchGoesOnForItsTaskAndTellsItsLossesOnlyThere)
{
    StartAt(TaskWithNone);
    for (int number = 1; number <= 6; ++number)
        PickPhoto(Format("{}.png", number));
    // Faults are used up in order: the first five records are held, and the sixth request meets
    // the refusal added next.
    sandbox.AddFault({.operation = "CreateTaskAttachment", .count = 5, .hold = true});
    sandbox.AddFault({.operation = "CreateTaskAttachment", .error = "No room"});
    Add("Choose photos and videos");
    EXPECT_EQ(SeeToast("Media Selected"), "6 items will be uploaded to the task.");
    WaitForRequest("CreateTaskAttachment", 5);
    Tap("Back");
    SwitchTo("Hillside Orchard", "Prune the apple trees");
    // Clears what the switch may have shown, so that the empty list below speaks only of the time
    // after the release.
    TakeToasts();

    sandbox.Release();
    WaitForRequest("upload", 5);
    // The loss must not be shown in the orchard, so the log is the place to see that it has
    // happened.
    WaitUntil("the sixth to be refused", [this] { return log.Contains("No room"); });
    EXPECT_EQ(TakeToasts(), QStringList());
    for (const auto& request : sandbox.Requests("CreateTaskAttachment"))
        EXPECT_EQ(request.Header("organization"), Testing::Sandbox::SeedId(2, 1));

    SwitchTo("Green Valley Farm", "Review the climate settings");
    // The loss of 6.png is told only now that its own organization is current again; the other
    // five files arrive as usual.
    EXPECT_THAT(SeeToast("Upload Failed").toStdString(), testing::HasSubstr("6.png"));
    Bus().TaskEvents.OnTaskDetailsRequest.Raise(TaskWithNone);
    Tap("Attachments");
    WaitUntil("the list", [] { return Find<AttachmentsPanel>()->property("loaded").toBool(); });
    SeeReady(5);
}

// Told only once the farm really is current: not during a switch back that fails and puts the orchard back.
TEST_F(Attachments, ALossWaitsForASwitchToItsOrganizationThatSucceeds)
{
    StartAt(TaskWithNone);
    PickPhoto("pump.png");
    // Held and refused in one: the error is delivered on release, when the user is already in the
    // orchard.
    sandbox.AddFault({.operation = "CreateTaskAttachment", .hold = true, .error = "No room"});
    Add("Choose photos and videos");
    WaitForRequest("CreateTaskAttachment");
    Tap("Back");
    SwitchTo("Hillside Orchard", "Prune the apple trees");
    TakeToasts();
    sandbox.Release();
    WaitUntil("the refusal", [this] { return log.Contains("No room"); });
    EXPECT_EQ(TakeToasts(), QStringList());

    // Makes the coming switch to the farm fail, which puts the orchard back.
    sandbox.AddFault({.operation = "OrganizationRelatedData", .status = 500});
    // Done by hand because SwitchTo would wait for a task of the farm that does not appear.
    Tap("Menu");
    See("Add organization");
    Tap("Green Valley Farm");
    QStringList told;
    WaitUntil("the switch to fail", [&] {
        // TakeToasts empties the list on each poll, so the toasts are gathered; an early one would
        // otherwise be lost to the comparison below.
        told += TakeToasts();
        return told.contains("Failed to communicate with server");
    });
    Press(Qt::Key_Escape);
    SeeNo("Add organization");
    WaitUntilLoaded();
    EXPECT_EQ(Data().currentOrganization->Id, Testing::Sandbox::SeedId(2, 2));
    // Exactly one toast in all: the loss of pump.png must not slip out during the failed switch.
    EXPECT_EQ(told + TakeToasts(), QStringList{"Failed to communicate with server"});

    SwitchTo("Green Valley Farm", "Review the climate settings");
    EXPECT_EQ(SeeToast("Upload Failed"), "pump.png was not uploaded. Please add it again.");
}

TEST_F(Attachments, APendingPhotoDeletedBeforeASwitchIsForgottenWhateverComesFirst)
{
    struct Ending {
        const char* name;
        /// Of the deletion.
        QString refusal;
        // Which of the two held answers is let go first.
        bool postFailsFirst;
        // The toasts expected on return to the farm, in this order.
        QStringList toldInItsOrganization;
    };
    const std::vector<Ending> endings{
        {"the post fails, then the deletion is saved", {}, true, {}},
        {"the deletion is saved, then the post fails", {}, false, {}},
        {"the post fails, then the deletion is refused", "No", true, {"Request Error", "Upload Failed"}},
    };
    for (const auto& [name, refusal, postFailsFirst, told] : endings) {
        SCOPED_TRACE(name);
        StartAt(TaskWithNone);
        PickPhoto("deleted.png");
        // AddFault returns a number by which this one fault can be released, so the post and the
        // deletion can be answered in a chosen order.
        const int post = sandbox.AddFault({.operation = "upload", .hold = true, .status = 503});
        Add("Choose photos and videos");
        See("Uploading...");
        const int deletion = sandbox.AddFault({.operation = "DeleteTaskAttachment", .hold = true, .error = refusal});
        Hold("deleted.png");
        Tap("Delete");
        WaitForRequest("DeleteTaskAttachment");
        Tap("Back");
        SwitchTo("Hillside Orchard", "Prune the apple trees");
        // Empties the toasts of the switch before either answer is let go.
        TakeToasts();

        // Runs twice, once for each answer: true gives the post and then the deletion, false the
        // reverse.
        for (const bool postNow : {postFailsFirst, !postFailsFirst}) {
            const QString line = postNow ? "Failed to upload file: deleted.png" : "The deletion of attachment";
            // Counted before the release, because the log may hold the same line from an earlier
            // ending; only one more than that proves the new answer.
            const auto before = log.Lines().filter(line).size();
            sandbox.Release(postNow ? post : deletion);
            WaitUntil(postNow ? "the post to fail" : "the deletion's answer",
                      [&] { return log.Lines().filter(line).size() > before; });
        }
        EXPECT_EQ(TakeToasts(), QStringList());

        SwitchTo("Green Valley Farm", "Review the climate settings");
        OpenAttachmentsOf(TaskWithNone);
        // No card remains even where the deletion is refused, since the post failed as well.
        See("No attachments yet.");
        EXPECT_EQ(TakeToasts(), told);
        // The next ending starts the app anew, so nothing of this one may still be running.
        QuitApp();
    }
}

TEST_F(Attachments, ALogOutEndsTheUploadsOfThatUser)
{
    StartAt(TaskWithNone);
    // At the log-out the files stand at three stages: posting.png is being sent, queued.png waits
    // behind it, and creating.png has no record yet.
    for (const auto* name : {"posting.png", "queued.png"})
        PickPhoto(name);
    // Held past the log-out, and then refused, so that the storage keeps nothing of it.
    sandbox.AddFault({.operation = "upload", .hold = true, .status = 503});
    Add("Choose photos and videos");
    WaitUntil("two cards", [] { return Cards().size() == 2; });
    PickPhoto("creating.png");
    sandbox.AddFault({.operation = "CreateTaskAttachment", .hold = true});
    Add("Choose photos and videos");
    // Two records from the first batch and the held one make three. Both waits ensure that the
    // log-out really catches the requests under way.
    WaitForRequest("CreateTaskAttachment", 3);
    WaitForRequest("upload");

    AppGlobals::Instance->Keycloak->AuthEvents->OnLogOutRequest.Raise();
    SeeLoginPage();
    SignInOnLoginPage("worker");
    OpenAttachmentsOf(TaskWithNone);
    EXPECT_TRUE(Cards().empty());
    See("No attachments yet.");
    // Let go only after the next user has signed in and opened the same task, when a leftover
    // upload would do the most harm.
    sandbox.Release();

    // The queue is one at a time, so an upload of the one before would go out ahead of this one.
    PickPhoto("worker.png");
    Add("Choose photos and videos");
    SeeReady(1);
    const auto uploads = sandbox.Requests("upload");
    // One post from before the log-out and one from the worker. A third would mean that queued.png
    // or creating.png was still sent.
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads.back().form.back().filename, "worker.png");
    EXPECT_FALSE(TakeToasts().contains("Upload Failed"));
}

TEST_F(Attachments, AreViewedDownloadedAndDeleted)
{
    StartAt(TaskWithFiles);
    EXPECT_EQ(Shown(),
              (QStringList{"tomato-rows.jpg", "pump-noise.mp3", "walkthrough.mp4", "inspection-checklist.pdf"}));
    Tap("tomato-rows.jpg");
    See("Full-size picture");
    // Deletes from the full-size view; the video further down is deleted from the options that
    // holding its card opens.
    Tap("Attachment options");
    Tap("Delete");
    WaitUntil("its card to go", [] { return Cards().size() == 3; });

    Hold("inspection-checklist.pdf");
    Tap("Download");
    WaitUntil("the download", [&] { return !dialogs.exported.empty(); });
    // PDF files begin with these characters, so the real content was saved and not an error page.
    EXPECT_TRUE(dialogs.exported.front().content.startsWith("%PDF"));

    Hold("walkthrough.mp4");
    Tap("Delete");
    WaitUntil("its card to go", [] { return Cards().size() == 2; });
    EXPECT_EQ(Shown(), (QStringList{"pump-noise.mp3", "inspection-checklist.pdf"}));
}

TEST_F(Attachments, TheCameraGivesAReducedPhotoAndAVideoOfLimitedLength)
{
    StartAt(TaskWithNone);
    Add("Take a photo");
    Tap("Shutter");
    See("photo_*.jpg");
    EXPECT_FALSE(camera.open);

    // Must be set before recording. Nobody taps Stop here, so the limit of one second has to end
    // the video.
    Find<AttachmentsPanel>()->maxVideoDurationSeconds = 1;
    Add("Record a video");
    Tap("Start recording");
    SeeReady(2);
    // The newest card comes first: the video is at 0 and the earlier photo at 1.
    EXPECT_EQ(Stored(Cards()[0]), Testing::ScriptedCamera::Recording);
    const QImage photo = QImage::fromData(Stored(Cards()[1]), "JPEG");
    EXPECT_EQ(photo.size(), QSize(768, 1024));
    // Compares the first and last rows of the left edge, so a photo stored upside down would fail.
    // JPEG changes colours slightly, hence a comparison and not exact values.
    EXPECT_GT(photo.pixelColor(0, 0).blue(), photo.pixelColor(0, 1023).blue()) << "the sky is at the top";
}

TEST_F(Attachments, ACameraThatIsMissingOrFailsSaysSo)
{
    StartAt(TaskWithNone);
    Add("Record a video");
    Tap("Start recording");
    // Raised by hand to play a camera that fails in the middle of a recording.
    camera.OnError.Raise("Unplugged");
    See("The camera has stopped working.*");
    Press(Qt::Key_Escape);

    camera.present = false;
    // On a machine without a camera, the scripted one is taken out and the system's own device
    // shows the same message; elsewhere the scripted one reports itself as absent.
    if (QMediaDevices::videoInputs().isEmpty()) // then the system's camera can play the part itself
        Engine::CameraDevice::Replace(nullptr);
    Add("Take a photo");
    See("No camera was found on this device.");
    Tap("Go back");
    See("No attachments yet.");
    EXPECT_TRUE(log.Contains("Photo capture was cancelled or an error occurred."));
    // Neither the broken recording nor the missing camera may leave a record at the backend.
    EXPECT_TRUE(sandbox.Requests("CreateTaskAttachment").empty());
}

using AttachmentsTour = Attachments;

TEST_F(AttachmentsTour, PanelAndCamera)
{
    StartAt(TaskWithFiles);
    Screenshots("attachments");
    Hold("tomato-rows.jpg");
    See("Download");
    Screenshots("attachments-options");
    Tap("Close");

    // Keeps the photo taken below in "Uploading..." long enough for its picture.
    sandbox.AddFault({.operation = "upload", .hold = true});
    Tap("Add attachment");
    See("Take a photo");
    Screenshots("attachments-add");
    Tap("Take a photo");
    See("Shutter");
    Screenshots("camera");
    Tap("Shutter");
    See("Uploading...");
    Snapshot("attachments-uploading");

    Add("Record a video");
    Tap("Start recording");
    See("Stop recording");
    Snapshot("camera-recording");
    Tap("Close camera");

    // Set only now, as the photo and the recording above need a camera that is present.
    camera.present = false;
    Add("Take a photo");
    See("Go back");
    Screenshots("camera-missing");
    Tap("Go back");
}

} // namespace
} // namespace Tillora
