/*
 * Records for loading tasks, either as the dashboard's two separately filtered lists in one answer
 * or as a single list.
 */
#pragma once

#include "records/tasks/TaskData.h"
#include "records/tasks/TasksFilter.h"

namespace Tillora {

struct DashboardPageParams {
    QString AccessToken;
    // Qualified although its own name differs, because the next member takes over the plain name
    // TasksFilter within the struct.
    Tillora::TasksFilter DailyTasksFilter;
    Tillora::TasksFilter TasksFilter;
};

struct TaskDashboardPageResponseData {
    std::optional<Paginatable<TaskData>> DailyTasks;
    std::optional<Paginatable<TaskData>> Tasks;
};
BOOST_DESCRIBE_STRUCT(TaskDashboardPageResponseData, (), (DailyTasks, Tasks))

struct RetrieveTasksParams {
    TasksFilter Filter;
};

struct RetrieveTasksResponseData {
    std::optional<Paginatable<TaskData>> Tasks;
};
BOOST_DESCRIBE_STRUCT(RetrieveTasksResponseData, (), (Tasks))

} // namespace Tillora
