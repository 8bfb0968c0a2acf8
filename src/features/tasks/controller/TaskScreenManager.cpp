/*
 * Answers the task requests on the event bus with backend calls, and carries out the opening,
 * creating, updating and deleting of a task. Each of these coroutines sends its request, waits,
 * checks the answer and then tells the pages, directly or through a completion event. The user may
 * open another task or leave the scene during the wait, so pages and the held task are looked up
 * again after it and compared with the id that was sent.
 */
#include "features/tasks/controller/TaskScreenManager.h"

#include "backend/SaveOutcome.h"
#include "backend/requests/TaskRequests.h"
#include "core/EventBus.h"
#include "features/tasks/controller/TaskEdits.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

/// The task as one of the dashboard's lists has it.
std::optional<TaskDetailsData> ListedTask(quint64 taskId)
{
    // Tasks is searched before DailyTasks, and the first match wins. The result is a copy, so a
    // change made to it does not reach the list's own entry.
    for (const auto* list : {&Data().TaskRelatedData.Tasks.Items, &Data().TaskRelatedData.DailyTasks.Items}) {
        if (const auto found = std::ranges::find(*list, taskId, &TaskData::Id); found != list->end())
            return TaskDetailsData{*found};
    }
    return std::nullopt;
}

/// A figure that was loaded after the write's answer had come holds the write already.
void MoveTasksCount(const GraphQLOutcome& answer, int by)
{
    auto& organization = Data().OrganizationRelatedData;
    // If the loaded figure holds answers up to 7, a write answered as number 8 moves it by one,
    // while one answered as number 6 or 7 is counted already and leaves it alone.
    if (organization.HoldsAnswersUpTo < answer.AnswerNumber)
        organization.TasksCount += by;
}

} // namespace

void TaskScreenManager::OnEnable()
{
    auto& events = Bus().TaskEvents;
    Listen(events.taskDashBoardDataRequest, &TaskScreenManager::RequestTaskBoardData);
    Listen(events.TaskDashboardFilterRequest, &TaskScreenManager::TaskDashboardFilterRequest);
    Listen(events.TaskFiltersRequest, &TaskScreenManager::RequestFilteredTasks);

    Listen(events.OnTaskDetailsRequest, &TaskScreenManager::RequestTaskDetailsData);
    Listen(events.CreateTaskRequest, &TaskScreenManager::CreateTask);
    Listen(events.UpdateTask, &TaskScreenManager::UpdateTask);
    Listen(events.DeleteTask, &TaskScreenManager::DeleteTask);

    Listen(events.OnCreateTaskStepRequest, &TaskScreenManager::RequestNewStepCreation);
    Listen(events.UpdateTaskStep, &TaskScreenManager::UpdateTaskStep);
    Listen(events.OnDeleteTaskStepRequest, &TaskScreenManager::RequestSelectedStepDeletion);
    Listen(events.ReplaceAllTaskStepsRequest, &TaskScreenManager::ReplaceAllTaskSteps);

    Listen(events.AssignTaskLabel, &TaskScreenManager::AssignTaskLabel);
    Listen(events.RemoveTaskLabel, &TaskScreenManager::RemoveTaskLabel);
    Listen(events.CreateTaskLabel, &TaskScreenManager::CreateTaskLabel);
    Listen(events.DeleteTaskLabel, &TaskScreenManager::DeleteTaskLabel);
    Listen(events.CreateTaskStatusRequest, &TaskScreenManager::CreateTaskStatus);
    Listen(events.DeleteTaskStatusRequest, &TaskScreenManager::DeleteTaskStatus);

    // CommentPanel raises the retrieve, create, update and delete requests for comments, and
    // subscribes to the completions of all but the update.
    Listen(events.RetrieveTaskComments, &TaskScreenManager::RetrieveTaskComments);
    Listen(events.CreateTaskComment, &TaskScreenManager::CreateTaskComment);
    Listen(events.UpdateTaskComment, &TaskScreenManager::UpdateTaskComment);
    Listen(events.DeleteTaskComment, &TaskScreenManager::DeleteTaskComment);
    Listen(events.RetrieveTaskAttachments, &TaskScreenManager::RetrieveTaskAttachments);
    Listen(events.CreateAttachmentWithPolicy, &TaskScreenManager::CreateAttachmentWithPolicy);
    Listen(events.OnDeleteAttachment, &TaskScreenManager::DeleteTaskAttachment);
}

TaskDashBoardPage* TaskScreenManager::Dashboard() const
{
    return taskScreensUI ? taskScreensUI->taskDashBoardPanel.Get() : nullptr;
}

TaskDetailsPage* TaskScreenManager::Details() const
{
    return taskScreensUI ? taskScreensUI->taskDetailsPanel.Get() : nullptr;
}

TaskDetailsPage* TaskScreenManager::DetailsOf(quint64 taskId) const
{
    auto* page = Details();
    // A page on which a new task is being written counts as showing no task, whatever id it has
    // selected.
    return page && !page->IsNewTask && page->GetSelectedTaskID() == taskId ? page : nullptr;
}

Async<> TaskScreenManager::RequestTaskDetailsData(quint64 selectedTaskId)
{
    ShowLoading();
    const auto result = co_await TaskRequests().TaskDetailsPage({.TaskFilter = {selectedTaskId}});
    HideLoading();
    // Asked before the general check below, which would report a deleted task as one that could
    // not be loaded and leave its card in place.
    if (IsGone(result)) {
        // A colleague has deleted it: its card would go on opening nothing.
        ReportFailure(result, {.refusal = "The task has been deleted."});
        co_return ForgetDeletedTask(selectedTaskId);
    }
    if (Accepted(result, &TaskDetailsPageResponseData::TaskDetails, {.refusal = "The task could not be loaded."}))
        Bus().TaskEvents.OnTaskDetailsDataRetrieved.Raise(*result.ResponseData->TaskDetails);
}

Async<> TaskScreenManager::CreateTask(TaskPayloadInput input)
{
    const auto result = co_await TaskRequests().CreateTask({input});
    if (!Saved(result, &CreateTaskResponseData::CreateTask)) {
        if (auto* page = Details())
            page->HandleCreateFailed();
        co_return;
    }
    // Refers into the result, which lives until the coroutine ends, so the reference holds for the
    // event at the end as well.
    const TaskDetailsData& task = *result.ResponseData->CreateTask;
    NotifyPositive("Task Created", "Task was created successfully");
    MoveTasksCount(result, +1);
    // The user may have gone on to another task meanwhile.
    if (auto* page = Details(); page && page->IsActiveAndEnabled() && page->IsCreating())
        page->InitTaskDetailsPage(task);
    // Raised even if the page has moved on, so that other listeners learn of the new task.
    Bus().TaskEvents.OnTaskCreated.Raise(task);
}

Async<> TaskScreenManager::UpdateTask(quint64 selectedTaskId, UpdateTaskPayloadInput input)
{
    const auto result = co_await TaskRequests().UpdateTask({.Filter = {selectedTaskId}, .Input = input});
    if (!Saved(result, &UpdateTaskResponseData::UpdateTask)) {
        // The page is told of the failure only if it still shows this task; the store needs no
        // undoing, since nothing was written to it before the answer.
        if (auto* page = DetailsOf(selectedTaskId))
            page->ShowStored(input, OutcomeOf(result, false));
        co_return;
    }

    // The page that shows the task, also one opened since it was sent, follows the store's record.
    if (HeldTask().Id == selectedTaskId) {
        ApplyUpdate(HeldTask(), input);
        Bus().TaskEvents.OnTaskUpdated.Raise(HeldTask());
    } else if (auto listed = ListedTask(selectedTaskId)) {
        ApplyUpdate(*listed, input);
        Bus().TaskEvents.OnTaskUpdated.Raise(*listed);
    }
}

Async<> TaskScreenManager::DeleteTask(quint64 selectedTaskId, bool softDelete)
{
    const auto result = co_await TaskRequests().DeleteTask({.Filter = {selectedTaskId}, .SoftDelete = softDelete});
    if (!Saved(result, &DeleteTaskResponseData::DeleteTask))
        co_return;
    NotifyPositive("Task Deleted", "Task was deleted successfully");
    MoveTasksCount(result, -1);
    ForgetDeletedTask(selectedTaskId);
}

void TaskScreenManager::ForgetDeletedTask(quint64 taskId)
{
    // Raised before the checks below, so that listeners hear of the deletion even when no details
    // page is open.
    Bus().TaskEvents.OnTaskDeleted.Raise(taskId);
    const auto* page = Details();
    if (!page || !page->IsActiveAndEnabled() || page->IsNewTask)
        return;
    // If task 5 is held and was deleted, its page closes and the dashboard opens; if task 9 was
    // deleted instead, task 5 is loaded again. Should that load find task 5 gone too, it comes
    // back here with its own id and takes the first branch, so the two methods do not call each
    // other endlessly. An id of 0 means that no task is held.
    if (const quint64 held = HeldTask().Id; held == taskId) {
        taskScreensUI->CloseDetailsPage();
        taskScreensUI->OpenPanel(TaskScreensUI::TaskDashboard);
    } else if (held != 0) {
        Bus().TaskEvents.OnTaskDetailsRequest.Raise(held); // it may have lost a subtask
    }
}

} // namespace Tillora
