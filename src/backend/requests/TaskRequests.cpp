/*
 * Maps each task call to one named operation: the first argument of `Query` or `Mutate` selects
 * it, the second holds its variables as JSON. Most parameter records have a `Filter`, an `Input`
 * or both, which go under "filter" and "input". The operation converts on return to an `Answer` of
 * the method's response type, so the name, the keys and that type belong together. No state is
 * kept between calls.
 */
#include "backend/requests/TaskRequests.h"

#include "backend/requests/Operation.h"

namespace Tillora {

Answer<TaskDashboardPageResponseData> TaskRequests::TaskDashboardPage(const DashboardPageParams& params)
{
    // Two separate filters go out in one request, each under its own key, so a single answer
    // serves both.
    return Query("tasks/DashboardPage",
                 Json::Object({{"dailyTasksFilter", params.DailyTasksFilter}, {"tasksFilter", params.TasksFilter}}));
}

Answer<TaskDetailsPageResponseData> TaskRequests::TaskDetailsPage(const TaskDetailsPageParams& params)
{
    // The key is "taskFilter" here, unlike the plain "filter" that `RetrieveTasks` sends.
    return Query("tasks/Task", Json::Object({{"taskFilter", params.TaskFilter}}));
}

Answer<CreateTaskResponseData> TaskRequests::CreateTask(const CreateTaskParams& params)
{
    // The operation's name is plural although the method's is not. The string selects the
    // operation, so it can't be changed to match the method.
    return Mutate("tasks/CreateTasks", Json::Object({{"input", params.Input}}));
}

Answer<RetrieveTasksResponseData> TaskRequests::RetrieveTasks(const RetrieveTasksParams& params)
{
    return Query("tasks/RetrieveTasks", Json::Object({{"filter", params.Filter}}));
}

Answer<UpdateTaskResponseData> TaskRequests::UpdateTask(const UpdateTaskParams& params)
{
    return Mutate("tasks/UpdateTask", Json::Object({{"filter", params.Filter}, {"input", params.Input}}));
}

Answer<DeleteTaskResponseData> TaskRequests::DeleteTask(const DeleteTaskParams& params)
{
    // `softDelete` is a variable beside the filter, not a field in it: the filter picks what to
    // delete, the flag goes with it on its own.
    return Mutate("tasks/DeleteTask", Json::Object({{"filter", params.Filter}, {"softDelete", params.SoftDelete}}));
}

Answer<CreateTaskStepResponseData> TaskRequests::CreateTaskStep(const CreateTaskStepParams& params)
{
    // This record has no `Input` part, so its three fields are gathered by hand into the object
    // that goes under "input". For a step "Check the valve" of task 7 that is not done, "input"
    // holds taskID 7, that content and isCompleted false. A field added to the record is not sent
    // until it is added here too.
    const auto input =
        Json::Object({{"taskID", params.TaskID}, {"content", params.Content}, {"isCompleted", params.IsCompleted}});
    return Mutate("tasks/CreateTaskStep", Json::Object({{"input", input}}));
}

Answer<UpdateTaskStepResponseData> TaskRequests::UpdateTaskStep(const UpdateTaskStepParams& params)
{
    return Mutate("tasks/UpdateTaskStep", Json::Object({{"filter", params.Filter}, {"input", params.Input}}));
}

Answer<DeleteTaskStepResponseData> TaskRequests::DeleteTaskStep(const DeleteTaskStepParams& params)
{
    // The two ids fill the filter by position, task first and step second, so this line depends on
    // the order of that type's fields.
    return Mutate("tasks/DeleteTaskStep",
                  Json::Object({{"filter", TaskStepFilterInput{params.TaskID, params.StepID}}}));
}

Answer<HandleTaskLabelResponseData> TaskRequests::AssignTaskLabel(const AssignTaskLabelParams& params)
{
    return Mutate("labels/AssignTaskLabel", Json::Object({{"input", params.Input}}));
}

Answer<HandleTaskLabelResponseData> TaskRequests::RemoveLabelFromTask(const RemoveTaskLabelParams& params)
{
    // Goes out under "input", as the assignment does, and not under "filter" as the deletions do.
    return Mutate("labels/RemoveLabelFromTask", Json::Object({{"input", params.Input}}));
}

Answer<CreateTaskLabelResponseData> TaskRequests::CreateTaskLabel(const CreateTaskLabelParams& params)
{
    return Mutate("labels/CreateLabel", Json::Object({{"input", params.Input}}));
}

Answer<DeleteTaskLabelResponseData> TaskRequests::DeleteTaskLabel(const DeleteTaskLabelParams& params)
{
    return Mutate("labels/DeleteLabel", Json::Object({{"filter", params.Filter}}));
}

Answer<TaskCommentsResponseData> TaskRequests::RetrieveTaskComments(const TaskCommentsParams& params)
{
    return Query("comments/RetrieveTaskComment", Json::Object({{"filter", params.CommentsFilter}}));
}

Answer<CreateCommentResponseData> TaskRequests::CreateTaskComment(const CreateCommentParams& params)
{
    return Mutate("comments/CreateTaskComment", Json::Object({{"input", params.Input}}));
}

Answer<UpdateCommentResponseData> TaskRequests::UpdateTaskComment(const UpdateCommentParams& params)
{
    return Mutate("comments/UpdateTaskComment", Json::Object({{"filter", params.Filter}, {"input", params.Input}}));
}

Answer<DeleteCommentResponseData> TaskRequests::DeleteTaskComment(const DeleteCommentParams& params)
{
    return Mutate("comments/DeleteTaskComment", Json::Object({{"filter", params.Filter}}));
}

Answer<TaskAttachmentsResponseData> TaskRequests::RetrieveTaskAttachments(const TaskAttachmentsParams& params)
{
    return Query("attachments/RetrieveAttachments", Json::Object({{"filter", params.Filter}}));
}

Answer<CreateAttachmentWithPolicyResponseData>
TaskRequests::CreateAttachmentWithPolicy(const AttachmentWithPolicyParams& params,
                                         const std::optional<QString>& organization)
{
    // Kept in a variable, and not returned at once as in the other methods, because the
    // organization has to be set before the return converts the operation to an `Answer`.
    auto operation = Mutate("attachments/CreateTaskAttachment", Json::Object({{"input", params.Input}}));
    // Runs for an empty `organization` too, so a caller that leaves the argument out passes on an
    // empty value.
    operation.organization = organization;
    return operation;
}

Answer<DeleteAttachmentResponseData> TaskRequests::DeleteTaskAttachment(const DeleteAttachmentParams& params,
                                                                        const std::optional<QString>& organization)
{
    // The same order as in `CreateAttachmentWithPolicy`: build, set the organization, convert on
    // return. Returning the `Mutate` call directly would lose the caller's organization.
    auto operation = Mutate("attachments/DeleteTaskAttachment", Json::Object({{"filter", params.Filter}}));
    operation.organization = organization;
    return operation;
}

Answer<SetTaskPositionResponseData> TaskRequests::SetTaskPosition(const SetTaskPositionParams& params)
{
    // Names a localization provider next to the task, whereas `UpdateTaskPosition` and
    // `UnsetTaskPosition` name a scene object. The ids of one call therefore do not serve for the
    // others.
    return Mutate("tasks/SetTaskPosition",
                  Json::Object({{"taskID", params.TaskID},
                                {"localizationProviderID", params.LocalizationProviderID},
                                {"position", params.Position}}));
}

Answer<UnsetTaskPositionResponseData> TaskRequests::UnsetTaskPosition(const UnsetTaskPositionParams& params)
{
    return Mutate("tasks/UnsetTaskPosition",
                  Json::Object({{"taskID", params.TaskID}, {"sceneObjectID", params.SceneObjectID}}));
}

Answer<UpdateTaskPositionResponseData> TaskRequests::UpdateTaskPosition(const UpdateTaskPositionParams& params)
{
    return Mutate(
        "tasks/UpdateTaskPosition",
        Json::Object(
            {{"taskID", params.TaskID}, {"sceneObjectID", params.SceneObjectID}, {"position", params.Position}}));
}

Answer<RetrieveStatusesResponseData> TaskRequests::RetrieveStatuses(const RetrieveStatusesParams& params)
{
    // The first part of the name, "statuses" here, groups operations by subject, as "labels",
    // "comments" and "attachments" do above. It belongs to the name and must be kept with it.
    return Query("statuses/RetrieveStatuses", Json::Object({{"filter", params.Filter}}));
}

Answer<CreateStatusResponseData> TaskRequests::CreateTaskStatus(const CreateStatusesParams& params)
{
    return Mutate("statuses/CreateTaskStatus", Json::Object({{"input", params.Input}}));
}

Answer<DeleteStatusResponseData> TaskRequests::DeleteTaskStatus(const DeleteStatusParams& params)
{
    return Mutate("statuses/DeleteStatus", Json::Object({{"filter", params.Filter}}));
}

} // namespace Tillora
