/*
 * Walks through the task dashboard, the filter, the worker's tasks and the assignee dropdown,
 * taking pictures on the way. Each `See` before a picture holds it back until the expected screen
 * is up.
 */
#include "journeys/task_lists/TaskListJourney.h"

namespace Tillora {

using TaskListTour = TaskListJourney;

TEST_F(TaskListTour, DashboardAndFilter)
{
    StartAtTasks();
    Screenshots("tasks");
    ScrollTo("Trial the shade cloth");
    Screenshots("tasks-scrolled");

    Tap("Filter");
    See("Select Assignee");
    Screenshots("task-filter-empty");
    Tap("Assignee");
    Tap("Priya Nair");
    Tap("Labels");
    Tap("Pests");
    Tap("Irrigation");
    Tap("Close");
    Tap("Priorities");
    Tap("Critical");
    Tap("High");
    Tap("Close");
    See("Apply");
    Screenshots("task-filter");
    Tap("Apply");
    // Nothing in the seeded data meets the chosen assignee, labels and priorities together, which
    // is how the tour reaches the empty state.
    See("List is empty");
    Screenshots("tasks-empty");
}

TEST_F(TaskListTour, WorkerView)
{
    StartWorkersDay();
    See("Harvest the cherry tomatoes");
    Screenshots("worker-tasks");
    Tap("Inspect the tomato rows");
    See("Start Inspection");
    Screenshots("worker-task");
}

TEST_F(TaskListTour, AssigneeDropdown)
{
    OpenDeveloperPage("Assignee dropdown");
    See("select assignee");
    Tap("Assignee");
    See("Mateo Reyes");
    Screenshots("assignee-dropdown");
    Tap("Mateo Reyes");
    See("Chosen: worker@tillora.example");
    Tap("Preselect me");
    See("Olivia Hartley");
    See("Chosen: owner@tillora.example");
    // A preselected person who is not on offer has to clear the earlier choice, not leave Olivia
    // Hartley standing.
    Tap("Preselect a stranger");
    See("select assignee");
    See("Chosen: nobody");
}

} // namespace Tillora
