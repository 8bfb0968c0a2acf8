/*
 * Loads the dashboard, either the whole board with its daily and all-task lists or the all-task
 * list alone for a filter. Both kinds of load draw a number from the same counter, and an answer
 * fills the all-task list only while its number is the latest. A board load that has been
 * overtaken still fills the daily list.
 */
#include "features/tasks/controller/TaskScreenManager.h"

#include "backend/GraphQLManager.h"
#include "backend/Loads.h"
#include "backend/requests/TaskRequests.h"
#include "core/EventBus.h"
#include "features/tasks/controller/TaskEdits.h"
#include "features/tasks/dashboard/TaskDashBoardPage.h"
#include "features/tasks/filter/AllTasksFilter.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

/// A load of the whole board failed: the daily list tells it, and the all-task list unless a later load fills it.
void ShowBoardFailed(TaskDashBoardPage& page, bool fillsAllTasks)
{
    page.DailyLoad().Fail(TaskDashBoardPage::DailyFailure);
    if (fillsAllTasks) {
        page.AllLoad().Fail(TaskDashBoardPage::AllFailure);
        page.DropAllTasks();
    }
}

} // namespace

Async<> TaskScreenManager::RequestTaskBoardData(QString selectedStatusName)
{
    DashboardPageParams params{.DailyTasksFilter = DailyTasksFilter(2)};
    params.DailyTasksFilter.StatusNames = StatusesOfTab({});
    params.TasksFilter = AllTasksFilter(Data().TaskRelatedData.TaskFilters, selectedStatusName);
    const ShownOverlay overlay = Dashboard() ? Dashboard()->TakeOverlay() : ShownOverlay{};

    const quint64 number = ++listRequests;
    // Both lambdas hold copies, because the popup for network errors receives them and may run
    // them after this coroutine has ended.
    const auto request = [params] { return TaskRequests().TaskDashboardPage(params); };
    const auto show = [self = Ref(this), number, params](const auto& answer) {
        if (!self || !self->Dashboard())
            return;
        TaskDashboardPageResponseData data = *answer.ResponseData;
        // If this load is number 4 and a filter has since drawn 5, its tasks are taken out and
        // only the daily part is used. For the latest load, missing tasks become an empty list,
        // which keeps "no tasks" apart from "not its turn".
        if (number != self->listRequests)
            data.Tasks.reset();
        else if (!data.Tasks)
            data.Tasks.emplace();
        self->Dashboard()->InitDashBoardPage(std::move(data), params);
    };

    const auto result = co_await request();
    // Comes before any use of members, which need the component to be alive.
    if (IsDestroyed())
        co_return; // the overlay is the next scene's by now
    LowerOverlay(overlay);
    auto* page = Dashboard();
    const bool fillsAllTasks = number == listRequests;
    // A network error also offers the popup. A repeat from there keeps the old number, so it
    // cannot overwrite the all-task list of a later load.
    if (result.IsNetworkError()) {
        if (page)
            ShowBoardFailed(*page, fillsAllTasks);
        Gateway().CreatePopupWithCallback<TaskDashboardPageResponseData>(request, show);
    } else if (!page) {
        std::ignore = Accepted(result, {.background = true}); // nobody waits for it any more
    } else if (Loaded(result, page->DailyLoad(), TaskDashBoardPage::DailyFailure)) {
        show(result);
    } else {
        ShowBoardFailed(*page, fillsAllTasks);
    }
}

void TaskScreenManager::TaskDashboardFilterRequest(const QString& selectedStatusName)
{
    RequestFilteredTasks(AllTasksFilter(Data().TaskRelatedData.TaskFilters, selectedStatusName));
}

Async<> TaskScreenManager::RequestFilteredTasks(TasksFilter tasksFilter)
{
    // Drawing a number also makes the answers of earlier loads stale for the all-task list.
    const quint64 number = ++listRequests;
    const auto result = co_await TaskRequests().RetrieveTasks({tasksFilter});
    FailureReport report{.logPrefix = "Failed to retrieve tasks: "};
    // Null stands both for an overtaken load and for a missing dashboard; in either case a failure
    // is reported as a background one.
    auto* page = number == listRequests ? Dashboard() : nullptr;
    // A later load has taken its place, and tells how it went.
    report.background = !page;
    if (!page)
        std::ignore = Accepted(result, report);
    else if (Loaded(result, page->AllLoad(), TaskDashBoardPage::AllFailure, report))
        page->InitTasksAfterFilter(*result.ResponseData, tasksFilter);
    else
        page->DropAllTasks();
}

} // namespace Tillora
