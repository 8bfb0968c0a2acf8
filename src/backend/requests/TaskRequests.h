/*
 * Declares the calls for tasks and for their steps, labels, comments, attachments, positions and
 * statuses. Each takes one parameter record and returns an `Answer` typed by its response, so the
 * compiler ties a caller's handling to the right result. The two calls that change attachments
 * also take an optional organization. The class holds no state, so one call passes nothing to the
 * next: ids from one answer reach a later call only through the caller.
 */
#pragma once

#include "backend/Results.h"
#include "records/tasks/AttachmentOperations.h"
#include "records/tasks/CommentOperations.h"
#include "records/tasks/DashboardOperations.h"
#include "records/tasks/LabelOperations.h"
#include "records/tasks/StatusOperations.h"
#include "records/tasks/TaskOperations.h"

namespace Tillora {

/// The operations on tasks and what they hold.
class TaskRequests {
public:
    static Answer<TaskDashboardPageResponseData> TaskDashboardPage(const DashboardPageParams& params);
    // Uses a different operation and response type from `RetrieveTasks`, so a field added to one
    // answer does not appear in the other by itself.
    static Answer<TaskDetailsPageResponseData> TaskDetailsPage(const TaskDetailsPageParams& params);
    static Answer<CreateTaskResponseData> CreateTask(const CreateTaskParams& params);
    static Answer<RetrieveTasksResponseData> RetrieveTasks(const RetrieveTasksParams& params);
    static Answer<UpdateTaskResponseData> UpdateTask(const UpdateTaskParams& params);
    // The record carries a `SoftDelete` flag besides the filter, and it is sent with every call,
    // so the caller has to choose its value.
    static Answer<DeleteTaskResponseData> DeleteTask(const DeleteTaskParams& params);

    static Answer<CreateTaskStepResponseData> CreateTaskStep(const CreateTaskStepParams& params);
    static Answer<UpdateTaskStepResponseData> UpdateTaskStep(const UpdateTaskStepParams& params);
    // Needs the task's id as well as the step's, since both go into the filter.
    static Answer<DeleteTaskStepResponseData> DeleteTaskStep(const DeleteTaskStepParams& params);

    // Shares its response type with `RemoveLabelFromTask`, so one handler can serve both.
    static Answer<HandleTaskLabelResponseData> AssignTaskLabel(const AssignTaskLabelParams& params);
    static Answer<HandleTaskLabelResponseData> RemoveLabelFromTask(const RemoveTaskLabelParams& params);
    static Answer<CreateTaskLabelResponseData> CreateTaskLabel(const CreateTaskLabelParams& params);
    static Answer<DeleteTaskLabelResponseData> DeleteTaskLabel(const DeleteTaskLabelParams& params);

    static Answer<TaskCommentsResponseData> RetrieveTaskComments(const TaskCommentsParams& params);
    static Answer<CreateCommentResponseData> CreateTaskComment(const CreateCommentParams& params);
    static Answer<UpdateCommentResponseData> UpdateTaskComment(const UpdateCommentParams& params);
    static Answer<DeleteCommentResponseData> DeleteTaskComment(const DeleteCommentParams& params);

    static Answer<TaskAttachmentsResponseData> RetrieveTaskAttachments(const TaskAttachmentsParams& params);
    /// The caller posts the file to the policy that comes back.
    /// With `organization`, for an upload that goes on for its task's organization after a switch.
    static Answer<CreateAttachmentWithPolicyResponseData>
    CreateAttachmentWithPolicy(const AttachmentWithPolicyParams& params,
                               const std::optional<QString>& organization = {});
    /// With `organization`, for the upload tracker, which hears of its answer whatever organization is current.
    static Answer<DeleteAttachmentResponseData> DeleteTaskAttachment(const DeleteAttachmentParams& params,
                                                                     const std::optional<QString>& organization = {});

    static Answer<SetTaskPositionResponseData> SetTaskPosition(const SetTaskPositionParams& params);
    // Takes a scene object's id, not the localization provider's id that `SetTaskPosition` takes.
    static Answer<UnsetTaskPositionResponseData> UnsetTaskPosition(const UnsetTaskPositionParams& params);
    static Answer<UpdateTaskPositionResponseData> UpdateTaskPosition(const UpdateTaskPositionParams& params);

    static Answer<RetrieveStatusesResponseData> RetrieveStatuses(const RetrieveStatusesParams& params);
    static Answer<CreateStatusResponseData> CreateTaskStatus(const CreateStatusesParams& params);
    static Answer<DeleteStatusResponseData> DeleteTaskStatus(const DeleteStatusParams& params);
};

} // namespace Tillora
