/*
 * Loads the day's list, then the details of one task after another, adding cards as they come.
 * Each load has a number, and one that finds a newer number after a wait stops. Edits come in over
 * the event bus, are noted in `sentEdits`, sent, and matched with their answer, so a card that a
 * reload builds in between can still show them. Cards are therefore looked up by task id after a
 * wait, never held across it. `statusSheetTask` ties the shared status sheet to its task in the
 * same way.
 */
#include "features/tasks/worker/WorkerTaskPannel.h"

#include "backend/Loads.h"
#include "backend/SaveOutcome.h"
#include "backend/requests/TaskRequests.h"
#include "core/EventBus.h"
#include "core/text/Days.h"
#include "features/assistant/overview/AITaskOverviewBox.h"
#include "features/tasks/controller/TaskEdits.h"
#include "features/tasks/dashboard/TaskDashBoardPage.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

FailureReport Report(const QString& logText, const QString& title, const QString& text)
{
    return {
        .logPrefix = Format("[WorkerTaskPannel] {0}: ", logText), .title = title, .text = text, .keepOverlay = true};
}

} // namespace

void WorkerTaskPannel::OnWake()
{
    dayWatch = GetNode()->AddComponent<DayWatch>();
    dayWatch->OnNextDay.Add(this, [this](QDate) {
        Log::Info("[WorkerTaskPannel] A new day began: its tasks are loaded again");
        RefreshTasks();
    });
}

void WorkerTaskPannel::OnEnable()
{
    Listen(Bus().TaskEvents.UpdateTask, &WorkerTaskPannel::UpdateTask);
    Listen(Bus().TaskEvents.UpdateTaskStep, &WorkerTaskPannel::UpdateTaskStep);
    if (statusListViewManager) {
        Listen(statusListViewManager->OnListViewOpened, &WorkerTaskPannel::FillStatusSheet);
        Listen(statusListViewManager->OnDataSelected, &WorkerTaskPannel::HandleStatusSelected);
    }
}

Async<> WorkerTaskPannel::LoadDailyTasks()
{
    // The new number is what gives up a load still under way, as `IsCurrent` fails for the old one
    // from here on.
    const quint64 load = ++loads;
    // Adds to the folds already noted. If a second reload starts when only task 1 of tasks 1, 2
    // and 3 has its card back, the folds of 2 and 3 are still there from the first.
    for (const auto* card : workerCardContainer.All<WorkerTaskCard>())
        folds[card->TaskId()] = card->Fold();
    overviewCards.Clear();
    workerCardContainer.Clear();
    cachedTaskDetails.clear();
    sentEdits.ForgetSaved();
    loading = true;
    emptyStateCard->Load().Begin();
    loadingIndicator->SetActive(true);

    TasksFilter filter = DailyTasksFilter(1);
    filter.StatusNames = Data().ActiveStatusNames;
    const auto result = co_await TaskRequests().RetrieveTasks({filter});
    // Leaves without `EndLoad`: the indicator, the `loading` flag and the folds belong to the
    // newer load by now.
    if (!IsCurrent(load))
        co_return;
    if (!Loaded(result, emptyStateCard->Load(), TaskDashBoardPage::DailyFailure,
                Report("Failed to retrieve daily tasks", "Error", "Failed to retrieve daily tasks")))
        co_return EndLoad(false);

    // Watches the day that was asked for, not the day on which the answer arrived.
    dayWatch->Watch(Days::Of(filter.FromTime.value_or(0)));
    const auto tasks = result.ResponseData->Tasks.value_or(Paginatable<TaskData>()).Items;
    Data().TaskRelatedData.DailyTasks.Items = tasks;
    if (tasks.empty())
        co_return ShowEmptyState();

    overviewCards.Add<AITaskOverviewBox>();
    for (const TaskData& task : tasks) {
        // Waiting for each task in turn keeps the cards in the list's order. A task that fails or
        // no longer belongs to the day adds no card, and the loop goes on.
        co_await LoadTaskDetails(task.Id, load);
        if (!IsCurrent(load))
            co_return;
    }
    EndLoad(true);
}

Async<> WorkerTaskPannel::LoadTaskDetails(quint64 taskId, quint64 load)
{
    const auto result = co_await TaskRequests().TaskDetailsPage({.TaskFilter = {taskId}});
    if (!IsCurrent(load))
        co_return;
    // A task that is missing from the day says so, as the whole day's list would.
    if (!Loaded(result, &TaskDetailsPageResponseData::TaskDetails, emptyStateCard->Load(),
                TaskDashBoardPage::DailyFailure,
                {.logPrefix = Format("[WorkerTaskPannel] Failed to retrieve task details for task ID {0}: ", taskId),
                 .keepOverlay = true}))
        co_return;
    auto task = std::make_shared<TaskDetailsData>(*result.ResponseData->TaskDetails);
    // Comes before the check of the status: if the read still says "Open" but a change to "Done"
    // was saved meanwhile, the task must be judged as "Done".
    sentEdits.ApplySaved(*task);
    if (!WorkerTaskCard::BelongsToDay(task->StatusName))
        co_return; // closed since the day's list was read
    cachedTaskDetails.push_back(task);
    auto* card = workerCardContainer.Add<WorkerTaskCard>();
    card->Initialize(popupController, statusPanelToShow, statusListViewManager);
    card->SetupTaskData(task);
    if (const auto fold = folds.find(taskId); fold != folds.end())
        card->SetFold(fold->second);
    // Comes after `SetupTaskData`, which would otherwise put the read status and ticks back on
    // screen. The record itself stays as read until the answer.
    sentEdits.ShowPending(*card);
    card->OnStatusAsked.Add(this, [this, taskId] { statusSheetTask = taskId; });
}

void WorkerTaskPannel::ShowEmptyState()
{
    emptyStateCard->ShowEmpty("No Tasks", "You have no tasks assigned for today.");
    EndLoad(true);
}

void WorkerTaskPannel::EndLoad(bool succeeded)
{
    loading = false;
    loadingIndicator->SetActive(false);
    sentEdits.ForgetSaved();
    folds.clear();
    // A failed load has told its failure already.
    CloseStatusSheetOfLostTask(succeeded);
}

void WorkerTaskPannel::FillStatusSheet()
{
    if (auto* card = CardOf(statusSheetTask))
        card->HandleStatusListViewOpened();
}

void WorkerTaskPannel::HandleStatusSelected(const std::optional<TaskStatusData>& selectedStatus)
{
    // Taking the id out lets one tap on a status button account for one pick at most, and a
    // selection of nothing uses it up too.
    const quint64 taskId = std::exchange(statusSheetTask, 0);
    if (!selectedStatus || taskId == 0)
        return;
    if (const auto task = std::ranges::find(cachedTaskDetails, taskId, &TaskDetailsData::Id);
        task != cachedTaskDetails.end())
        HeldTask() = **task;
    Bus().TaskEvents.UpdateTask.Raise(taskId, {.StatusName = selectedStatus->Name, .UpdateMask = {"StatusName"}});
}

// Acts only while the status sheet is the popup's current content and not yet closing, so that
// another sheet opened since is left alone.
void WorkerTaskPannel::CloseStatusSheetOfLostTask(bool tell)
{
    if (statusSheetTask == 0 || CardOf(statusSheetTask) || !popupController || popupController->IsClosing()
        || popupController->CurrentActiveContent() != statusPanelToShow.Get())
        return;
    statusSheetTask = 0;
    popupController->StartHidePopup();
    if (tell)
        NotifyNegative("Request Error", "This task is no longer among today's tasks.");
}

Async<> WorkerTaskPannel::UpdateTask(quint64 selectedTaskId, UpdateTaskPayloadInput payload)
{
    // Noted before the wait, so that a reload during the request can show the edit on the new
    // card.
    const quint64 edit = sentEdits.Add(selectedTaskId, payload);
    if (auto* card = CardOf(selectedTaskId))
        card->ShowSent(payload);
    const auto result = co_await TaskRequests().UpdateTask({.Filter = {selectedTaskId}, .Input = payload});
    const auto report = Report(Format("Failed to update task {0}", selectedTaskId), "Update Failed",
                               "Could not update task status on server");
    const bool saved = Accepted(result, &UpdateTaskResponseData::UpdateTask, report);
    sentEdits.Answer(edit, saved, loading);
    if (auto* card = CardOf(selectedTaskId))
        card->AnswerUpdate(OutcomeOf(result, saved), payload);
    if (!saved)
        co_return;
    const auto found = std::ranges::find(cachedTaskDetails, selectedTaskId, &TaskDetailsData::Id);
    // A reload may have emptied the cache during the request. No update event is raised then, and
    // the saved edit reaches the new card through `ApplySaved` or a later read.
    if (found == cachedTaskDetails.end())
        co_return;
    // A copy of the shared pointer, which keeps the record alive should a listener of the event
    // below start a reload and clear the cache.
    const auto task = *found;
    ApplyUpdate(*task, payload);
    Log::Info("[WorkerTaskPannel] Firing OnTaskUpdated event for task {0} with status '{1}'", task->Id,
              task->StatusName);
    Bus().TaskEvents.OnTaskUpdated.Raise(*task);
    // The event may just have removed the card for which the sheet is open.
    CloseStatusSheetOfLostTask(true);
}

Async<> WorkerTaskPannel::UpdateTaskStep(quint64 taskId, quint64 stepId, TaskStepModificationPayloadInput change)
{
    // Only a tick is noted. Other changes get 0, which matches no edit, as the numbers start at 1.
    const quint64 edit = change.IsCompleted ? sentEdits.Add(taskId, StepTick{stepId, *change.IsCompleted}) : 0;
    const auto result = co_await TaskRequests().UpdateTaskStep({{taskId, stepId}, change});
    const auto report =
        Report(Format("Failed to update step {0}", stepId), "Update Failed", "Could not update task step on server");
    const bool saved = Accepted(result, &UpdateTaskStepResponseData::Step, report);
    sentEdits.Answer(edit, saved, loading);
    if (auto* card = CardOf(taskId); card && change.IsCompleted)
        card->AnswerStepUpdate(stepId, OutcomeOf(result, saved), *change.IsCompleted);
}

WorkerTaskCard* WorkerTaskPannel::CardOf(quint64 taskId) const
{
    if (IsDestroyed())
        return nullptr;
    return workerCardContainer.Find<WorkerTaskCard>(
        [taskId](const WorkerTaskCard& card) { return card.TaskId() == taskId; });
}

} // namespace Tillora
