/*
 * Fills the board and keeps it in step with task events. Opening, a new day or a refresh clears
 * the cards, marks both lists as loading and raises a data request; the answer comes in through
 * InitDashBoardPage or, for the all-task list alone, InitTasksAfterFilter. Both put the tasks in
 * the shared store and build the cards from there. The filters kept from those loads then decide
 * whether a created or edited task enters, stays in or leaves a list.
 */
#include "features/tasks/dashboard/TaskDashBoardPage.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "core/text/Days.h"
#include "core/text/Formats.h"
#include "features/tasks/dashboard/TaskCards.h"
#include "features/tasks/dashboard/TaskListRule.h"
#include "features/tasks/dashboard/TaskStatusButtonLogic.h"
#include "features/tasks/filter/TaskFilterPage.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

TaskRelatedData& Store()
{
    return Data().TaskRelatedData;
}

template<class Card>
void InsertCard(Engine::CardModel& cards, int index, const TaskData& task)
{
    Card* card = cards.Insert<Card>(index);
    card->Setup(task);
    // The id is captured by value, so the handler does not depend on the task record, which may
    // move or go.
    card->OpenTaskDetailsPanel.Add(card, [id = task.Id] { Bus().TaskEvents.OnTaskDetailsRequest.Raise(id); });
}

void ShowEmptyState(EmptyStateCardLogic& card, const QString& description)
{
    card.ShowEmpty("List is empty", description);
}

/// A card has joined the list. A failed load still tells that the list may lack others.
void NoLongerEmpty(EmptyStateCardLogic& card)
{
    if (card.Load().IsEmpty())
        card.Load().Succeed(false);
}

template<class Card>
void Fill(Engine::CardModel& cards, EmptyStateCardLogic& emptyState, const std::vector<TaskData>& tasks)
{
    cards.Reset([&] {
        for (const TaskData& task : tasks)
            InsertCard<Card>(cards, cards.Count(), task);
    });
    if (tasks.empty())
        ShowEmptyState(emptyState, "No tasks found with the selected filter criteria.");
    else
        emptyState.Load().Succeed(false);
}

TaskCardLogic* CardOf(const Engine::CardModel& cards, quint64 taskId)
{
    // Compared through the base class, so one search serves both kinds of card.
    return cards.Find<TaskCardLogic>([&](const TaskCardLogic& card) { return card.taskId == taskId; });
}

void Remove(std::vector<TaskData>& tasks, Engine::CardModel& cards, quint64 taskId)
{
    std::erase_if(tasks, [&](const TaskData& task) { return task.Id == taskId; });
    cards.Remove(CardOf(cards, taskId));
}

} // namespace

void TaskDashBoardPage::OnWake()
{
    // Chooses the first tab without a request; Open asks for the data.
    BuildStatusButtons({});
    dayWatch = GetNode()->AddComponent<DayWatch>();
    dayWatch->OnNextDay.Add(this, [this](QDate) {
        Log::Info("A new day began: the board is loaded again");
        Reload();
    });
}

void TaskDashBoardPage::OnEnable()
{
    auto& events = Bus().TaskEvents;
    Listen(events.OnTaskCreated, &TaskDashBoardPage::HandleTaskCreated);
    Listen(events.OnTaskUpdated, &TaskDashBoardPage::HandleTaskUpdated);
    Listen(events.OnTaskDeleted, &TaskDashBoardPage::HandleTaskDeleted);
    Listen(events.OnTaskStatusCreated, &TaskDashBoardPage::Refresh);
    Listen(events.OnTaskStatusDeleted, &TaskDashBoardPage::Refresh);
    Listen(Bus().SceneHandlerEvents.RefreshScene, &TaskDashBoardPage::HandleRefreshScene);
}

void TaskDashBoardPage::Open()
{
    overlayToLower = CurrentOverlay(); // the scene's switch leaves its overlay up until the board has loaded
    Reload();
}

/// Under what the user does meanwhile, whose overlay is not the board's.
void TaskDashBoardPage::Reload()
{
    Clear();
    Init();
}

void TaskDashBoardPage::Init()
{
    Bus().TaskEvents.taskDashBoardDataRequest.Raise(selectedStatusName);
    motion->PinStatusBar();
}

void TaskDashBoardPage::Clear()
{
    dailyCards.Clear();
    dailyEmptyState->Load().Begin();
    // Hidden until a load brings tasks, as its counts belong to the cards just cleared.
    taskCompleteBox->SetNodeActive(false);
    ClearAllTasks();
}

void TaskDashBoardPage::ClearAllTasks()
{
    // The store keeps its tasks here; they are replaced when the load answers, or dropped by
    // DropAllTasks.
    allCards.Clear();
    allEmptyState->Load().Begin();
}

void TaskDashBoardPage::Close()
{
    Clear();
    SetNodeActive(false);
}

void TaskDashBoardPage::HandleRefreshScene(SceneName scene)
{
    if (scene != SceneName::TaskScene)
        return;
    Log::Info("Refreshing Task Dashboard Scene");
    overlayToLower = CurrentOverlay(); // a switch of organization waits under it for the board
    Refresh();
}

void TaskDashBoardPage::Refresh()
{
    Clear();
    // The tabs come before the request because the chosen status may be gone, which changes
    // selectedStatusName.
    BuildStatusButtons(selectedStatusName);
    Bus().TaskEvents.taskDashBoardDataRequest.Raise(selectedStatusName);
}

void TaskDashBoardPage::BuildStatusButtons(const QString& keptStatus)
{
    statusButtons.Reset([&] {
        TaskStatusButtonLogic* chosen = AddStatusButton("Default");
        for (const TaskStatusData& status : Data().OrganizationRelatedData.Statuses.Items) {
            auto* button = AddStatusButton(status.Name);
            if (!keptStatus.isEmpty() && button->StatusName() == keptStatus)
                chosen = button;
        }
        statusButtons.Add<TaskStatusButtonLogic>()->SetupAsCreateButton();
        // Must follow the loop: Refresh passes selectedStatusName itself as keptStatus, by
        // reference, and the selection overwrites it. No data is requested here, since Refresh and
        // Open do that themselves.
        SelectStatusButton(chosen, false);
    });
}

TaskStatusButtonLogic* TaskDashBoardPage::AddStatusButton(const QString& statusName)
{
    auto* button = statusButtons.Add<TaskStatusButtonLogic>();
    button->Setup(statusName);
    // The selected tab loads again only after its load failed.
    button->OnClick.Add(this, [this, button] {
        if (!button->IsSelected || AllLoad().IsFailed())
            SelectStatusButton(button, true);
    });
    return button;
}

void TaskDashBoardPage::SelectStatusButton(TaskStatusButtonLogic* button, bool requestData)
{
    if (selectedStatusButton)
        selectedStatusButton->SetSelected(false);
    selectedStatusButton = button;
    button->SetSelected(true);
    // Written to the store as well, so that the page's status and the stored filter agree.
    selectedStatusName = Store().TaskFilters.TaskStatus = button->StatusName();
    if (!requestData)
        return;
    // Cleared before the request, so that an answer given within the call would not be wiped.
    ClearAllTasks();
    Log::Info("Requesting filtered tasks for status: {0}", button->label);
    Bus().TaskEvents.TaskDashboardFilterRequest.Raise(selectedStatusName);
}

void TaskDashBoardPage::InitDashBoardPage(TaskDashboardPageResponseData data, const DashboardPageParams& params)
{
    // The date above the list is the day that its window was made for.
    const QDate day = Days::Of(params.DailyTasksFilter.FromTime.value_or(0));
    Set(dateText, Formats::Date(Days::Start(day), u"MMMM dd"));
    Set(weekdayText, Formats::Date(Days::Start(day), u"dddd"));
    dayWatch->Watch(day);

    dailyFilter = params.DailyTasksFilter;
    // The store is filled first, as the cards and the progress are made from it. A missing list
    // counts as an empty one.
    Store().DailyTasks = std::move(data.DailyTasks).value_or(Paginatable<TaskData>());
    Fill<DailyTaskCardLogic>(dailyCards, *dailyEmptyState, Store().DailyTasks.Items);
    ShowDailyProgress();
    if (data.Tasks) {
        Set(filtered, TaskFilterPage::HasChoices(Store().TaskFilters));
        allFilter = params.TasksFilter;
        ShowAllTasks(std::move(*data.Tasks));
    }
}

void TaskDashBoardPage::InitTasksAfterFilter(RetrieveTasksResponseData data, const TasksFilter& filter)
{
    Set(filtered, TaskFilterPage::HasChoices(Store().TaskFilters));
    allFilter = filter;
    ShowAllTasks(std::move(data.Tasks).value_or(Paginatable<TaskData>()));
}

void TaskDashBoardPage::ShowAllTasks(Paginatable<TaskData> tasks)
{
    Store().Tasks = std::move(tasks);
    Fill<AllTaskCardLogic>(allCards, *allEmptyState, Store().Tasks.Items);
    motion->Settle();
}

void TaskDashBoardPage::DropAllTasks()
{
    // Without a filter, HandleTaskCreated and Follow leave this list alone.
    allFilter.reset();
    Store().Tasks = {};
    allCards.Clear();
    motion->Settle();
}

void TaskDashBoardPage::ShowDailyProgress()
{
    const auto& tasks = Store().DailyTasks.Items;
    const auto isFinished = [](const TaskData& task) {
        // A task without a status counts as unfinished. Of four tasks, one without a status, two
        // with active ones and one with another, one is finished: the box shows 1/4 at 0.25.
        return !task.StatusName.isEmpty() && !Data().ActiveStatusNames.contains(task.StatusName);
    };
    taskCompleteBox->Setup(std::ssize(tasks), std::ranges::count_if(tasks, isFinished));
}

void TaskDashBoardPage::HandleTaskCreated(const TaskDetailsData& task)
{
    if (!allFilter || !Passes(*allFilter, task) || !HasLabelOf(*allFilter, task.Labels))
        return;
    auto& tasks = Store().Tasks.Items;
    Remove(tasks, allCards, task.Id); // a reload may have brought it already
    // A new task goes to the top whatever the list's order, with its card at the same index 0.
    tasks.insert(tasks.begin(), task.ToTaskData());
    NoLongerEmpty(*allEmptyState);
    InsertCard<AllTaskCardLogic>(allCards, 0, task);
    motion->Settle();
}

void TaskDashBoardPage::HandleTaskUpdated(const TaskDetailsData& task)
{
    Follow<AllTaskCardLogic>(allFilter, task, Store().Tasks.Items, allCards, *allEmptyState,
                             "No tasks found with the selected filter criteria.");
    Follow<DailyTaskCardLogic>(dailyFilter, task, Store().DailyTasks.Items, dailyCards, *dailyEmptyState,
                               "No daily tasks for today.");
    // Even an edit that leaves a card in place can change its status, so the count is made anew.
    ShowDailyProgress();
    motion->Settle();
}

/// Only the open task's record holds its labels. A listed one is judged on them as its list's load judged it.
bool TaskDashBoardPage::Holds(const TasksFilter& filter, const TaskDetailsData& task, bool listed)
{
    if (!Passes(filter, task))
        return false;
    if (task.Id == Store().TaskDetails.Id)
        return HasLabelOf(filter, task.Labels);
    // An unlisted task enters only if the filter accepts one with no labels, as its own are not
    // known here.
    return listed || HasLabelOf(filter, {});
}

template<class Card>
void TaskDashBoardPage::Follow(const std::optional<TasksFilter>& filter, const TaskDetailsData& task,
                               std::vector<TaskData>& tasks, Engine::CardModel& cards, EmptyStateCardLogic& emptyState,
                               const QString& emptyText)
{
    // There is none before the first load, nor for the all-task list after a failed one.
    if (!filter)
        return;
    const auto listed = std::ranges::find(tasks, task.Id, &TaskData::Id);
    const bool holds = Holds(*filter, task, listed != tasks.end());
    // Updated in place: a new due date, say, changes the card's text but not its position.
    if (listed != tasks.end() && holds) {
        *listed = task;
        // There may be no card: a clear removes the cards at once, while the store keeps the tasks
        // until the load answers.
        if (auto* card = CardOf(cards, task.Id))
            card->Setup(task);
    } else if (holds) {
        // The first listed task that the edited one precedes marks the place; with none, it goes
        // to the end. If that is the third task, the index is 2 for both the vector and the card.
        const auto place =
            std::ranges::find_if(tasks, [&](const TaskData& other) { return ComesBefore(*filter, task, other); });
        // Taken before the insertion, which can invalidate the iterator.
        const auto index = static_cast<int>(place - tasks.begin());
        tasks.insert(place, task.ToTaskData());
        NoLongerEmpty(emptyState);
        InsertCard<Card>(cards, index, task);
    } else if (listed != tasks.end()) {
        Remove(tasks, cards, task.Id);
        // The empty text gives way to a state that already tells something.
        if (tasks.empty() && !emptyState.Load().Tells())
            ShowEmptyState(emptyState, emptyText);
    }
}

void TaskDashBoardPage::RemoveDailyTask(quint64 taskId)
{
    Remove(Store().DailyTasks.Items, dailyCards, taskId);
    if (Store().DailyTasks.IsListEmpty() && !dailyEmptyState->Load().Tells())
        ShowEmptyState(*dailyEmptyState, "No daily tasks for today.");
    ShowDailyProgress();
}

void TaskDashBoardPage::HandleTaskDeleted(quint64 taskId)
{
    // A deleted task may be in both lists, so both are searched.
    Remove(Store().Tasks.Items, allCards, taskId);
    if (Store().Tasks.IsListEmpty() && !allEmptyState->Load().Tells())
        ShowEmptyState(*allEmptyState, "No tasks found.");
    RemoveDailyTask(taskId);
    motion->Settle();
}

} // namespace Tillora
