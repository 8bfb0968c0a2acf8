/*
 * Follows each new attachment from its upload until the backend reports it as ready. A created
 * attachment joins the shared pending list and the upload queue, whose files are posted one at a
 * time; after a successful post, a periodic check asks for the task's attachments until none is
 * pending. The pending list decides what is still of interest: whoever removes an entry from it
 * reports the outcome, and a failure without an entry stays silent. Deletions, organization
 * changes and the end of a session can come in during any wait, so the state is looked at again
 * afterwards.
 */
#include "features/tasks/attachments/AttachmentStateTrackingManager.h"

#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "core/net/StorageUpload.h"
#include "features/tasks/attachments/BatchPolicyHandler.h"
#include "session/OrganizationSessionManager.h"
#include "toolkit/Feedback.h"

#include <fmt/ranges.h>

namespace Tillora {

namespace {

// Spreads the requests of one round, so that they do not all go out at once.
constexpr double SecondsBetweenTasks = 0.2;

QString LossOf(const MediaResult& media)
{
    return Format("{0} was not uploaded. Please add it again.", media.FileName);
}

/// In the organization of the file's task, which may not be the current one.
void ReportLoss(const MediaResult& media, const QString& organizationId)
{
    NotifyNegativeIn(organizationId, "Upload Failed", LossOf(media));
}

} // namespace

Ref<AttachmentStateTrackingManager> AttachmentStateTrackingManager::Instance;

void AttachmentStateTrackingManager::OnEnable()
{
    using Self = AttachmentStateTrackingManager;
    auto& events = Bus().TaskEvents;
    Listen(events.CreateAttachmentWithPolicyCompleted, &Self::HandleCreateAttachmentWithPolicyCompleted);
    Listen(events.RetrieveTaskAttachmentsCheckPendingCompleted, &Self::HandleCheckAttachmentsCompleted);
    // The panel's own list counts as a check too: checks made while the task screens were away went unanswered,
    // and the panel must not show a file as pending that this list has as ready.
    Listen(events.RetrieveTaskAttachmentsCompleted, &Self::HandleCheckAttachmentsCompleted);
    Listen(events.OnDeleteAttachmentComplete, &Self::HandleAttachmentDeleted);
    Listen(events.OnTaskDeleted, &Self::HandleTaskDeleted);
    Listen(Bus().Networking.OnSessionCutOff, &Self::TellCutOff);
    Listen(Bus().Networking.OnSessionEnded, &Self::DropSession);
    Listen(Bus().OrganizationEvents.OnCurrentOrganizationChanged, &Self::RestartPeriodicCheck);
}

void AttachmentStateTrackingManager::HandleCreateAttachmentWithPolicyCompleted(
    const std::optional<AttachmentWithPolicy>& created, const MediaResult& media, quint64 taskId)
{
    // Kept with the request, since the user may have moved to another organization by the time the
    // upload ends.
    const QString organizationId = AppGlobals::Instance->BatchPolicyHandler->OrganizationOf(taskId);
    if (!created || !created->Attachment || !created->Policy)
        return ReportLoss(media, organizationId);
    // Must come before the upload starts: a failed post is reported only if its pending entry is
    // still there to remove.
    AddPendingAttachment(taskId, *created->Attachment);
    _uploadQueue.push_back({*created, media, taskId, organizationId});
    ProcessUploadQueue();
}

void AttachmentStateTrackingManager::HandleCheckAttachmentsCompleted(quint64 taskId,
                                                                     const Paginatable<AttachmentData>& attachments)
{
    // A copy, because RemovePendingAttachment erases from the list that is being walked.
    for (const auto snapshot = Data().PendingAttachments[taskId]; const auto& pending : snapshot) {
        const auto item = std::ranges::find(attachments.Items, pending.Id, &AttachmentData::Id);
        // The removal comes last in the condition and acts as the gate: the update is raised only
        // by the call that really took the entry out, so a second answer for the same file raises
        // nothing.
        if (item != attachments.Items.end() && item->Status == "ready" && RemovePendingAttachment(taskId, item->Id)) {
            Log::Info("Attachment {0} for task {1} is now ready.", item->Id, taskId);
            Bus().TaskEvents.OnAttachmentUpdated.Raise(taskId, *item);
        }
    }
    if (Data().PendingAttachments[taskId].empty())
        _tasksWithPendingUploads.erase(taskId);
}

void AttachmentStateTrackingManager::HandleAttachmentDeleted(bool isDeleted, const QString& attachmentId,
                                                             quint64 taskId)
{
    if (!isDeleted)
        return;
    beingDeleted.erase(attachmentId); // a post that failed meanwhile lost nothing that the user wanted
    RemovePendingAttachment(taskId, attachmentId);
    // This reaches requests that still wait. A post under way has left the queue already and runs
    // on, but if it fails it finds no pending entry and reports nothing.
    std::erase_if(_uploadQueue,
                  [&](const auto& request) { return request.AttachmentWithPolicy.Attachment->Id == attachmentId; });
}

void AttachmentStateTrackingManager::HandleTaskDeleted(quint64 taskId)
{
    // Emptying the list also silences a post under way for this task, should it fail.
    Data().PendingAttachments[taskId].clear();
    _tasksWithPendingUploads.erase(taskId);
    std::erase_if(_uploadQueue, [taskId](const auto& request) { return request.ParentId == taskId; });
}

void AttachmentStateTrackingManager::DropSession()
{
    _uploadQueue.clear(); // first, so that the end of the post under way starts no other
    _tasksWithPendingUploads.clear();
    beingDeleted.clear();
    _periodicCheckRoutine.Stop();
    Data().PendingAttachments.clear();
    beingPosted.reset();
    // A fresh cancellation takes the place of the old one before that is cancelled. The post under
    // way holds a copy of the old one and stops, while uploads of the next session start
    // uncancelled.
    std::exchange(posting, {}).Cancel();
}

// Reads the queue and the post under way, so it has to run before DropSession clears them.
void AttachmentStateTrackingManager::TellCutOff() const
{
    if (beingPosted)
        NotifyCutOffUpload(*beingPosted);
    for (const auto& request : _uploadQueue)
        NotifyCutOffUpload(request.MediaResult);
}

void NotifyCutOffUpload(const MediaResult& media)
{
    NotifyNegative("Upload Failed", LossOf(media));
}

// Marks the attachment for as long as the returned handle lives: the handle points to no object,
// and its deleter calls EndDeletion. The deleter checks its reference first, as the handle may
// outlive the manager.
AttachmentStateTrackingManager::Deletion AttachmentStateTrackingManager::MarkDeleting(const QString& attachmentId)
{
    // A second mark for the same attachment keeps a loss that was already noted.
    beingDeleted.try_emplace(attachmentId);
    return {nullptr, [self = Ref(this), attachmentId](const void*) {
                if (self)
                    self->EndDeletion(attachmentId);
            }};
}

void AttachmentStateTrackingManager::EndDeletion(const QString& attachmentId)
{
    Log::Info("The deletion of attachment {0} has ended.", attachmentId);
    const auto mark = beingDeleted.find(attachmentId);
    if (mark == beingDeleted.end())
        return; // deleted, or gone with the session
    // The mark is still there, so the deletion did not succeed and the user still has an interest
    // in the file. A loss that was held back meanwhile is told now.
    if (const auto loss = std::exchange(mark->second, {}))
        ReportLoss(loss->media, loss->organizationId);
    beingDeleted.erase(mark);
}

void AttachmentStateTrackingManager::AddPendingAttachment(quint64 taskId, const AttachmentData& attachment)
{
    Data().PendingAttachments[taskId].push_back(attachment);
    Bus().TaskEvents.OnAttachmentUploadStarted.Raise(taskId, attachment);
}

// Returns whether an entry was there, which callers use to tell whether the file still mattered. A
// task without a list gets an empty one.
bool AttachmentStateTrackingManager::RemovePendingAttachment(quint64 taskId, const QString& attachmentId)
{
    const auto matches = [&](const AttachmentData& pending) { return pending.Id == attachmentId; };
    return std::erase_if(Data().PendingAttachments[taskId], matches) > 0;
}

Async<> AttachmentStateTrackingManager::ProcessUploadQueue()
{
    // One loop serves the queue. A call that comes during an upload leaves at once, and the
    // running loop picks up its request.
    if (std::exchange(_isProcessingUpload, true))
        co_return;
    // Set up after the early return, or a second call would clear the flag of the loop that is
    // still running.
    const auto idle = qScopeGuard([this] { _isProcessingUpload = false; });
    while (!_uploadQueue.empty() && !IsDestroyed()) {
        Log::Info("IM IN UPLOAD QUEUE REQUEST");
        // Taken out before the wait, as deletions and the end of the session change the queue
        // meanwhile.
        UploadRequest request = std::move(_uploadQueue.front());
        _uploadQueue.pop_front();
        co_await UploadFileAsync(std::move(request));
    }
}

// Takes the request by value, so that it lives as long as the coroutine; the names bound to its
// parts are used after the wait.
Async<> AttachmentStateTrackingManager::UploadFileAsync(UploadRequest request)
{
    const auto& [created, media, taskId, organizationId] = request;
    // A copy, because DropSession replaces the member; checking the member after the wait would
    // miss the cancellation.
    const Engine::Cancellation cancellation = posting;
    // The request is in the queue no longer, so TellCutOff learns of this file from here.
    beingPosted = media;
    const auto posted = qScopeGuard([this] { beingPosted.reset(); });
    const HttpResult result = co_await SetPostPolicyRequestAsync(*created.Policy, media, cancellation);
    if (IsDestroyed() || cancellation.IsCancelled())
        co_return;

    if (!result.IsSuccess) {
        Log::Error("Failed to upload file: {0}. Error: {1}", media.FileName, result.ErrorMessage);
        const QString& attachmentId = created.Attachment->Id;
        if (RemovePendingAttachment(taskId, attachmentId)) {
            OnUploadFailed.Raise(taskId, attachmentId);
            // While a deletion is under way the loss is only noted in its mark. If the deletion
            // succeeds the mark is dropped with it, and if not, EndDeletion reports the loss.
            if (const auto mark = beingDeleted.find(attachmentId); mark != beingDeleted.end())
                mark->second = Loss{media, organizationId};
            else
                ReportLoss(media, organizationId);
        }
        co_return;
    }
    Log::Info("Successfully uploaded file: {0}. Now waiting for backend to process.", media.FileName);
    Bus().TaskEvents.UploadAttachmentCompleted.Raise();
    // The attachment may have been deleted or found ready during the post, and then there is
    // nothing to wait for.
    if (!Data().PendingAttachments[taskId].empty())
        _tasksWithPendingUploads.emplace(taskId, organizationId);
    StartPeriodicCheck();
}

void AttachmentStateTrackingManager::StartPeriodicCheck()
{
    // Can be called after each upload: it starts nothing while a check is running or when the
    // current organization has no task to check.
    if (!_periodicCheckRoutine && !TasksToCheck().empty())
        _periodicCheckRoutine = StartRoutine(CheckPendingStatusRoutine());
}

void AttachmentStateTrackingManager::RestartPeriodicCheck()
{
    // A running check may be asleep or halfway through the former organization's tasks; stopping
    // it lets the new organization's round begin at once.
    _periodicCheckRoutine.Stop();
    StartPeriodicCheck();
}

/// The backend answers for the organization in the header, and knows no task of another.
std::vector<quint64> AttachmentStateTrackingManager::TasksToCheck() const
{
    std::vector<quint64> tasks;
    const QString current = CurrentOrganizationId();
    for (const auto& [taskId, organizationId] : _tasksWithPendingUploads) {
        if (organizationId == current)
            tasks.push_back(taskId);
    }
    return tasks;
}

Routine AttachmentStateTrackingManager::CheckPendingStatusRoutine()
{
    // The list is built anew for each round, so finished tasks drop out and new ones join. Three
    // tasks make a round of 0.6 seconds of pauses plus CHECK_INTERVAL_SECONDS.
    for (auto tasks = TasksToCheck(); !tasks.empty(); tasks = TasksToCheck()) {
        Log::Info("Periodic check running for tasks with pending uploads: {0}",
                  fmt::format("{}", fmt::join(tasks, ", ")));
        for (const quint64 taskId : tasks) {
            // The answer comes back over the bus to HandleCheckAttachmentsCompleted, which takes
            // ready files off the list and so lets this loop end.
            Bus().TaskEvents.RetrieveTaskAttachments.Raise(taskId, false);
            co_await Seconds(SecondsBetweenTasks);
        }
        co_await Seconds(CHECK_INTERVAL_SECONDS);
    }
    if (_tasksWithPendingUploads.empty())
        Log::Info("No more pending uploads. Stopping periodic check.");
    else
        Log::Info("The pending uploads are of another organization: their check waits until it is current.");
}

} // namespace Tillora
