#include "features/tasks/controller/TaskScreenManager.h"

#include "backend/Loads.h"
#include "backend/SaveOutcome.h"
#include "backend/requests/TaskRequests.h"
#include "core/AppGlobals.h"
#include "core/EventBus.h"
#include "features/tasks/attachments/AttachmentStateTrackingManager.h"
#include "features/tasks/attachments/BatchPolicyHandler.h"
#include "features/tasks/comments/CommentPanel.h"
#include "features/tasks/controller/TaskEdits.h"
#include "features/tasks/details/TaskDetailsPage.h"
#include "session/OrganizationSessionManager.h"

// The comments and attachments of a task.
namespace Tillora {
namespace {

/// The comment completions name no task, so a late one would land among the comments of the task now open.
bool AnotherTaskIsOpen(quint64 taskId)
{
    return HeldTask().Id != 0 && HeldTask().Id != taskId;
}

/// Where the tab that waits for this task's list tells how its load went; none once it has closed or moved on.
LoadState* WaitingTab(const TaskDetailsPage* page, Ref<TaskTabPanel> TaskTabManager::* tab, quint64 taskId)
{
    TaskTabManager* tabs = page ? page->Tabs() : nullptr;
    TaskTabPanel* panel = tabs ? (tabs->*tab).Get() : nullptr;
    return panel ? panel->LoadOf(taskId) : nullptr;
}

} // namespace

Async<> TaskScreenManager::RetrieveTaskComments(quint64 taskId)
{
    const auto result = co_await TaskRequests().RetrieveTaskComments({.CommentsFilter = {.ParentID = taskId}});
    LoadState* tab = WaitingTab(Details(), &TaskTabManager::commentPanel, taskId);
    if (!tab)
        co_return Log::Info("The comments of task {0} came after their tab had closed.", taskId);
    if (Loaded(result, &TaskCommentsResponseData::Comments, *tab, "The comments could not be loaded."))
        Bus().TaskEvents.RetrieveTaskCommentsCompleted.Raise(*result.ResponseData->Comments);
}

Async<> TaskScreenManager::CreateTaskComment(quint64 taskId, QString content)
{
    const auto result = co_await TaskRequests().CreateTaskComment({.Input = {taskId, content}});
    if (!Saved(result, &CreateCommentResponseData::Comment)) {
        // The scene may have gone meanwhile, with the page.
        if (auto* page = Details())
            page->HandleCommentFailed(taskId, content);
        else
            CommentPanel::KeepDraft(taskId, content);
    } else if (!AnotherTaskIsOpen(taskId)) {
        Bus().TaskEvents.CreateTaskCommentCompleted.Raise(*result.ResponseData->Comment);
    }
}

Async<> TaskScreenManager::UpdateTaskComment(quint64 taskId, quint64 commentId, QString content)
{
    const auto result = co_await TaskRequests().UpdateTaskComment({.Filter = {taskId, commentId}, .Input = {content}});
    if (!Saved(result, &UpdateCommentResponseData::Comment)) {
        if (auto* page = DetailsOf(taskId))
            page->ShowStoredComment(commentId, OutcomeOf(result, false), content);
    } else if (!AnotherTaskIsOpen(taskId)) {
        Bus().TaskEvents.UpdateTaskCommentCompleted.Raise(*result.ResponseData->Comment);
    }
}

Async<> TaskScreenManager::DeleteTaskComment(quint64 taskId, quint64 commentId)
{
    const auto result = co_await TaskRequests().DeleteTaskComment({.Filter = {taskId, commentId}});
    if (Saved(result, &DeleteCommentResponseData::CommentDeleted) && !AnotherTaskIsOpen(taskId))
        Bus().TaskEvents.DeleteTaskCommentCompleted.Raise(commentId);
}

Async<> TaskScreenManager::RetrieveTaskAttachments(quint64 taskId, bool isInitialization)
{
    const auto result = co_await TaskRequests().RetrieveTaskAttachments({.Filter = {.ParentID = taskId}});
    // The check of pending uploads runs in the background; the tab's own load tells its failure in place.
    LoadState* tab = isInitialization ? WaitingTab(Details(), &TaskTabManager::attachmentsPanel, taskId) : nullptr;
    const bool accepted = tab
        ? Loaded(result, &TaskAttachmentsResponseData::Attachments, *tab, "The attachments could not be loaded.")
        : Accepted(result, &TaskAttachmentsResponseData::Attachments,
                   {.background = true, .keepOverlay = !isInitialization});
    if (!accepted)
        co_return;
    auto& events = Bus().TaskEvents;
    auto& completed = isInitialization ? events.RetrieveTaskAttachmentsCompleted
                                       : events.RetrieveTaskAttachmentsCheckPendingCompleted;
    completed.Raise(taskId, *result.ResponseData->Attachments);
}

/// For the task's organization, also after a switch: the upload goes on in the background.
Async<> TaskScreenManager::CreateAttachmentWithPolicy(MediaResult mediaResult, quint64 taskId)
{
    const QString organization = AppGlobals::Instance->BatchPolicyHandler->OrganizationOf(taskId);
    const auto result = co_await TaskRequests().CreateAttachmentWithPolicy(
        {.Input = {.Name = mediaResult.FileName, .ContentType = mediaResult.MimeType, .ParentID = taskId}},
        organization);
    // Also raised on a failure: the upload batch waits for it.
    const auto created = Accepted(result, {.background = true, .keepOverlay = true, .organization = organization})
        ? result.ResponseData->AttachmentWithPolicy
        : std::nullopt;
    Bus().TaskEvents.CreateAttachmentWithPolicyCompleted.Raise(created, mediaResult, taskId);
}

/// For the task's organization, and answered whatever is current: the upload tracker forgets a pending file there.
Async<> TaskScreenManager::DeleteTaskAttachment(QString attachmentId, quint64 parentId)
{
    Log::Info("Requesting deletion of attachment with ID: {0} for task with ID: {1}", attachmentId, parentId);
    const QString organization = CurrentOrganizationId();
    const auto uploads = AttachmentStateTrackingManager::Instance;
    const auto deleting = uploads ? uploads->MarkDeleting(attachmentId) : nullptr;
    const auto result =
        co_await TaskRequests().DeleteTaskAttachment({.Filter = {attachmentId, parentId}}, organization);
    FailureReport report = EditFailure();
    report.keepOverlay = true;
    report.organization = organization;
    const bool deleted = Accepted(result, &DeleteAttachmentResponseData::IsDeleted, report);
    if (deleted)
        Log::Info("Attachment with ID {0} deleted successfully.", attachmentId);
    if (result.IsSuccess)
        Bus().TaskEvents.OnDeleteAttachmentComplete.Raise(deleted, attachmentId, parentId);
}

} // namespace Tillora
