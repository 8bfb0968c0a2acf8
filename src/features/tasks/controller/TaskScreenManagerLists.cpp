#include "features/tasks/controller/TaskScreenManager.h"

#include "backend/GraphQLManager.h"
#include "backend/requests/TaskRequests.h"
#include "core/EventBus.h"
#include "features/tasks/controller/TaskEdits.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

/// The tab's status; without one all statuses, which for a worker are the active ones.
std::optional<QStringList> StatusesOfTab(const QString& selectedStatusName)
{
    if (!selectedStatusName.isEmpty())
        return QStringList{selectedStatusName};
    if (Data().IsWorkerViewMode)
        return Data().ActiveStatusNames;
    return std::nullopt;
}

} // namespace

Async<> TaskScreenManager::RequestTaskBoardData(QString selectedStatusName)
{
    DashboardPageParams params{.DailyTasksFilter = DailyTasksFilter(2)};
    params.DailyTasksFilter.StatusNames = StatusesOfTab({});
    params.TasksFilter.StatusNames = StatusesOfTab(selectedStatusName);
    OrderByPriority(params.TasksFilter);

    const auto request = [params] { return TaskRequests().TaskDashboardPage(params); };
    const auto show = [self = Ref(this), number = ++listRequests](const auto& answer) {
        if (!self || !self->Dashboard())
            return;
        TaskDashboardPageResponseData data = *answer.ResponseData;
        if (number != self->listRequests)
            data.Tasks.reset();
        else if (!data.Tasks)
            data.Tasks.emplace();
        self->Dashboard()->InitDashBoardPage(std::move(data));
    };

    const auto result = co_await request();
    if (IsDestroyed())
        co_return; // the overlay is the next scene's by now
    HideLoading();
    if (result.IsNetworkError())
        Gateway().CreatePopupWithCallback<TaskDashboardPageResponseData>(request, show);
    else if (Accepted(result))
        show(result);
}

void TaskScreenManager::TaskDashboardFilterRequest(const QString& selectedStatusName)
{
    TasksFilter filter = Data().TaskRelatedData.TaskFilters.ToTasksFilter();
    filter.StatusNames = StatusesOfTab(selectedStatusName);
    OrderByPriority(filter);
    RequestFilteredTasks(filter);
}

Async<> TaskScreenManager::RequestFilteredTasks(TasksFilter tasksFilter)
{
    const quint64 number = ++listRequests;
    const auto result = co_await TaskRequests().RetrieveTasks({tasksFilter});
    if (Accepted(result, {.logPrefix = "Failed to retrieve tasks: "}) && number == listRequests && Dashboard())
        Dashboard()->InitTasksAfterFilter(*result.ResponseData);
}

} // namespace Tillora
