/*
 * Creates, saves and deletes a finding's task and uploads or removes its photos, then puts the
 * answers into the workflow, its marker and the photo strip. CreateTaskFromTitleAsync makes the
 * task, sets its position and takes over the marker's backend id; FinishCreation then switches to
 * editing, after which AutoSaveEditAsync and AutoUploadPhotoAsync work on _createdTaskId. Creation
 * and saving compare the _round they began in with the current one after waiting. Photo requests
 * carry the task id instead, so their answers reach the strip's record even when another finding
 * is open.
 */
#include "backend/RequestFailure.h"
#include "backend/SaveOutcome.h"
#include "backend/markers/InspectionMarkerService.h"
#include "backend/requests/TaskRequests.h"
#include "core/DataManager.h"
#include "core/SessionRecords.h"
#include "core/net/StorageUpload.h"
#include "features/ar/inspection/finding/InspectionTaskCreationWorkflow.h"
#include "features/ar/inspection/markers/InspectionMarkerInteractable.h"
#include "features/ar/inspection/markers/InspectionMarkerManager.h"
#include "session/OrganizationSessionManager.h"
#include "toolkit/Feedback.h"

// The finding's requests. A round of work that has ended meanwhile (a cancel, a new marker, leaving AR) takes no
// answer.
namespace Tillora {

namespace {

const QString Prefix = QStringLiteral("[InspectionTaskCreationWorkflow] ");

FailureReport Shown(const QString& logLine, const QString& text)
{
    return {.logPrefix = Prefix + logLine, .text = text, .keepOverlay = true};
}

QString NotUploaded(const MediaResult& media)
{
    return Format("{0} was not uploaded to the finding.", media.FileName);
}

} // namespace

Async<> InspectionTaskCreationWorkflow::CreateTaskFromTitleAsync(QString title)
{
    const int round = _round;
    // Tells a creation that has gone stale whether a newer one is running and needs the loading
    // overlay.
    _creatingRound = round;
    ShowLoading();
    // Declared outside the try so that a task made before an exception can still be deleted.
    quint64 taskId = 0;
    std::optional<QString> exception;
    try {
        taskId = co_await CreateTaskAsync(title);
        // The local copy keeps the marker's data while the awaits run, even if _pendingMarkerData
        // is cleared. Staleness is tested again before each further step.
        if (const auto marker = _pendingMarkerData; marker && taskId != 0 && !IsStale(round)) {
            // Without its place, the marker's next move gives it one.
            if (!co_await SetTaskPositionAsync(*marker, taskId))
                Log::Warning("{0}Failed to set position — continuing", Prefix);
            else if (!IsStale(round))
                co_await SyncMarkerIdWithBackendAsync(marker, taskId);
        }
    } catch (const std::exception& error) {
        // A catch block cannot use co_await, so the message is kept and the task is deleted below.
        Log::Error("{0}Exception during create: {1}", Prefix, error.what());
        exception = QString("Error: ") + error.what();
    }
    // A newer round may have put its own number here, which must stay.
    if (_creatingRound == round)
        _creatingRound.reset();

    // If round 3 is cancelled and round 4 starts creating before the answer to 3 arrives,
    // _creatingRound is 4, so the overlay stays up for it.
    if (IsStale(round)) {
        // The finding was discarded meanwhile, so its task goes too.
        if (!IsDestroyed() && !_creatingRound)
            HideLoading();
        if (taskId != 0)
            co_await DeleteCreatedTaskSilentlyAsync(taskId, "Failed to delete task on discard: ");
        co_return;
    }
    if (exception)
        co_return co_await DeleteTaskAndFail(*exception, taskId, round);
    if (taskId == 0)
        co_return HandleCreationFailed("Failed to create task");
    FinishCreation(taskId, title);
}

Async<quint64> InspectionTaskCreationWorkflow::CreateTaskAsync(const QString& title) const
{
    // Zero stands for no source task and must not be sent as a parent.
    const quint64 parentId = Data().SourceTaskId;
    const auto result = co_await TaskRequests::CreateTask({{
        .Title = title,
        .ParentID = parentId != 0 ? std::optional(parentId) : std::nullopt,
        .Type = QStringLiteral("finding"),
        .ProjectID = ResolveProjectID(),
        .StatusName = GetDefaultStatusName(),
    }});
    // A successful answer can still lack the task; both cases give 0, which the caller takes as
    // failure.
    if (result.IsSuccess && result.ResponseData->CreateTask) {
        Log::Info("{0}Task created: {1}", Prefix, result.ResponseData->CreateTask->Id);
        co_return result.ResponseData->CreateTask->Id;
    }
    Log::Error("{0}Create failed: {1}", Prefix, result.ErrorMessage);
    co_return 0;
}

Async<bool> InspectionTaskCreationWorkflow::SetTaskPositionAsync(const InspectionMarkerData& marker,
                                                                 quint64 taskId) const
{
    const QString failed = QStringLiteral("The finding was saved without its position.");
    const auto desired = Data().DesiredAnchorGroup;
    const QString providerId = desired ? GetProviderID(*desired) : QString();
    // No request is made without a provider, so the notice that Accepted would give is raised
    // here. The caller still goes on with the creation.
    if (providerId.isEmpty()) {
        NotifyNegative("Request Error", failed);
        co_return false;
    }
    const auto result = co_await InspectionMarkerService::SetTaskPositionAsync(
        taskId, providerId, marker.localPosition.ToVector3(), marker.localRotation.ToQuaternion());
    co_return Accepted(result, &SetTaskPositionResponseData::SetTaskPosition,
                       Shown("Failed to set the position: ", failed));
}

Async<> InspectionTaskCreationWorkflow::SyncMarkerIdWithBackendAsync(InspectionMarkerDataPtr marker,
                                                                     quint64 taskId) const
{
    const auto found = co_await InspectionMarkerService::FetchPositionIdAsync(ResolveProjectID(), taskId);
    // Without it, a move looks it up again.
    if (!found.IsSuccess || found.ResponseData->isEmpty())
        co_return Log::Warning("{0}Failed to sync marker ID: {1}", Prefix, found.ErrorMessage);
    // The manager is given the old id together with the new one, so this comes before markerId is
    // overwritten.
    if (_markerManager)
        _markerManager->UpdateMarkerId(marker->markerId, *found.ResponseData);
    marker->markerId = *found.ResponseData;
}

void InspectionTaskCreationWorkflow::FinishCreation(quint64 taskId, const QString& title)
{
    const QString linkedId = QString::number(taskId);
    if (const auto marker = std::exchange(_pendingMarkerData, nullptr)) {
        marker->linkedTaskId = linkedId;
        if (_markerManager)
            _markerManager->LinkMarkerToTask(marker->markerId, linkedId, title, {});
    }
    _mode = WorkflowMode::Editing;
    _createdTaskId = taskId;
    _taskTitle = _lastSavedTitle = title;
    _taskDescription = _lastSavedDescription = QString();
    // Comes after LinkMarkerToTask above, which gives the marker the task id searched for here.
    _editingMarker = _markerManager ? _markerManager->FindMarkerByTaskId(linkedId) : nullptr;
    HideLoading();
    Log::Info("{0}Task created: {1}, switching to edit mode", Prefix, taskId);
    if (taskCreationUI)
        taskCreationUI->ShowDetailContainers();
    // A title changed during the creation had no task to be saved to. It is handed on last, once
    // mode, id and saved values are set: created as "Crack" and changed to "Crack in wall", it
    // goes out as an ordinary edit.
    if (const auto later = std::exchange(_titleDuringCreate, std::nullopt))
        HandleDetailsEndEdit(*later, _lastSavedDescription);
}

Async<> InspectionTaskCreationWorkflow::DeleteTaskAndFail(QString message, quint64 taskId, int round)
{
    Log::Error("{0}{1} — deleting task {2}", Prefix, message, taskId);
    HideLoading();
    if (taskId != 0)
        co_await DeleteCreatedTaskSilentlyAsync(taskId, "Failed to delete task on rollback: ");
    // The delete was awaited, so a new round may have begun, and HandleCreationFailed would clean
    // up that one's work.
    if (!IsStale(round))
        HandleCreationFailed(message);
}

void InspectionTaskCreationWorkflow::HandleCreationFailed(const QString& message)
{
    Log::Error("{0}Creation failed: {1}", Prefix, message);
    HideLoading();
    NotifyNegative("Task Failed", message);
    CleanupWorkflow();
    OnWorkflowFailed.Raise(message);
}

Async<> InspectionTaskCreationWorkflow::DeleteCreatedTaskSilentlyAsync(quint64 taskId, QString warning)
{
    // A failure is only logged: the user has discarded the finding or is told about the failed
    // creation itself.
    const auto result = co_await TaskRequests::DeleteTask({.Filter = {taskId}, .SoftDelete = false});
    if (!result.IsSuccess)
        Log::Warning("{0}{1}{2}", Prefix, warning, result.ErrorMessage);
}

Async<> InspectionTaskCreationWorkflow::AutoSaveEditAsync(QString title, QString description)
{
    const quint64 taskId = _createdTaskId;
    if (taskId == 0)
        co_return;
    // Held from the start, so the saved title goes to the marker it belongs to even if another
    // finding is being edited when the answer comes.
    const Ref<InspectionMarkerInteractable> marker = _editingMarker;
    const int round = _round;
    // Numbers the saves so that only the latest may set _unsaved: if save 1 fails after save 2 has
    // begun, save 2 carries the newer text and decides instead.
    const int save = ++_saves;
    ShowLoading();
    const auto result = co_await TaskRequests::UpdateTask(
        {.Filter = {taskId},
         .Input = {.Title = title, .Description = description, .UpdateMask = {"Title", "Description"}}});
    if (!IsDestroyed())
        HideLoading(); // else the overlay is the scene switch's
    if (!Accepted(result, &UpdateTaskResponseData::UpdateTask,
                  Shown("Failed to auto-save edit: ", "The finding's changes were not saved."))) {
        if (!IsStale(round) && save == _saves)
            _unsaved = true;
        co_return;
    }
    // Not tied to the round: the backend has taken the text, so the marker shows it even after the
    // editing has ended.
    if (marker) {
        marker->SetLabel(title);
        marker->UpdateTaskData(title, description);
    }
    Log::Info("{0}Auto-saved edit: '{1}'", Prefix, title);
}

Async<> InspectionTaskCreationWorkflow::AutoUploadPhotoAsync(MediaResult media)
{
    const quint64 taskId = _createdTaskId;
    if (taskId == 0) {
        Log::Warning("{0}Photo added but no task ID yet — photo will not be uploaded.", Prefix);
        co_return NotifyNegative("Request Error", NotUploaded(media));
    }
    // Comes before the first await, so a strip reopened during the upload already knows of the
    // photo.
    if (auto* strip = Strip())
        strip->BeginUpload(taskId, media.Path);
    const auto attachmentId = co_await UploadAttachmentAsync(media, taskId);
    if (!attachmentId)
        Log::Warning("{0}Failed to auto-upload photo: {1}", Prefix, media.FileName);
    // The strip may have been opened again meanwhile, on this finding or another.
    if (auto* strip = Strip())
        strip->AnswerUpload(taskId, media.Path, attachmentId);
}

// Works in two steps: the backend creates the attachment and gives an upload policy, then the file
// is posted with it. The id is returned only after both. The media reference must outlive the
// awaits, which holds for AutoUploadPhotoAsync because it has its own copy.
Async<std::optional<QString>> InspectionTaskCreationWorkflow::UploadAttachmentAsync(const MediaResult& media,
                                                                                    quint64 taskId) const
{
    // The photo goes on for the finding's organization through a switch, and a loss is told there.
    const QString organization = CurrentOrganizationId();
    auto report = Shown("Failed to create the attachment: ", NotUploaded(media));
    report.organization = organization;
    const auto created = co_await TaskRequests::CreateAttachmentWithPolicy(
        {{.Name = media.FileName, .ContentType = media.MimeType, .ParentID = taskId}}, organization);
    if (!Accepted(created, &CreateAttachmentWithPolicyResponseData::AttachmentWithPolicy, report))
        co_return std::nullopt;
    const AttachmentWithPolicy& withPolicy = *created.ResponseData->AttachmentWithPolicy;
    // Accepted has let the answer through, so nothing has been shown yet for a missing part.
    if (!withPolicy.Attachment || !withPolicy.Policy) {
        NotifyNegativeIn(organization, report.title, NotUploaded(media));
        co_return std::nullopt;
    }
    const HttpResult posted = co_await SetPostPolicyRequestAsync(*withPolicy.Policy, media);
    if (!posted.IsSuccess) {
        Log::Error("{0}Upload failed: {1}", Prefix, posted.ErrorMessage);
        NotifyNegativeIn(organization, report.title, NotUploaded(media));
        co_return std::nullopt;
    }
    co_return withPolicy.Attachment->Id;
}

Async<> InspectionTaskCreationWorkflow::DeleteAttachmentAsync(QString attachmentId, quint64 taskId) const
{
    if (auto* strip = Strip())
        strip->BeginRemoval(taskId, attachmentId);
    const auto result = co_await TaskRequests::DeleteTaskAttachment({{attachmentId, taskId}});
    // An attachment that the backend does not know has gone, as when the answer to an earlier removal was lost.
    const bool removed = IsGone(result)
        || Accepted(result, &DeleteAttachmentResponseData::IsDeleted,
                    {.logPrefix = Prefix + "Failed to delete attachment: ",
                     .text = "The photo may not have been removed from the finding.",
                     .refusal = "The photo was not removed from the finding.",
                     .keepOverlay = true});
    if (removed)
        Log::Info("{0}Deleted attachment: {1}", Prefix, attachmentId);
    if (auto* strip = Strip())
        strip->AnswerRemoval(taskId, attachmentId, OutcomeOf(result, removed));
}

// Prefers the first active status, then the organization's first one; with neither, the task is
// created without a status name.
std::optional<QString> InspectionTaskCreationWorkflow::GetDefaultStatusName()
{
    const auto& data = Data();
    if (!data.ActiveStatusNames.isEmpty())
        return data.ActiveStatusNames.front();
    if (const auto& statuses = data.OrganizationRelatedData.Statuses.Items; !statuses.empty())
        return statuses.front().Name;
    return std::nullopt;
}

// The project in the current task's details comes first. Otherwise the desired anchor group is
// searched for among the localization providers, and the SceneID of the provider that holds it
// serves as the project id.
std::optional<QString> InspectionTaskCreationWorkflow::ResolveProjectID()
{
    const auto& data = Data();
    if (const QString& fromTask = data.TaskRelatedData.TaskDetails.ProjectID; !fromTask.isEmpty())
        return fromTask;
    if (const auto desired = data.DesiredAnchorGroup) {
        for (const auto& provider : data.OrganizationRelatedData.LocalizationProviders.Items) {
            const auto group = provider ? provider->Group() : nullptr;
            // A separate group object with the same name also matches, not just the very same
            // object.
            if (group && (group == desired || group->Name == desired->Name))
                return provider->SceneID;
        }
    }
    Log::Warning("{0}Could not resolve ProjectID", Prefix);
    return std::nullopt;
}

} // namespace Tillora
