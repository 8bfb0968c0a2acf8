/*
 * Takes screenshots of the task page in one continuous visit: steps, labels, comments, subtasks, a
 * subtask's own page, the options and a new task.
 */
#include "DetailsJourney.h"

namespace Testing {
namespace {

using TaskDetailsTour = DetailsJourney;

TEST_F(TaskDetailsTour, EveryPartOfThePage)
{
    OpenTasks();
    OpenTask(101);
    Screenshots("task-details");
    Tap("Add step");
    Type("Report to the grower");
    Screenshots("task-details-new-step");
    // Clears the half-written step, so that it does not appear in the pictures that follow.
    Tap("Discard step");
    Tap("Edit labels");
    Screenshots("task-details-labels");
    Tap("Close");

    Tap("Comments");
    See("about *");
    Screenshots("task-details-comments");
    Tap("Subtasks");
    See("Aphids on bench 2");
    Screenshots("task-details-subtasks");
    Tap("Aphids on bench 2");
    See("Task #102");
    Screenshots("task-details-subtask");

    Tap("Task options");
    Screenshots("task-details-options");
    Tap("Add task");
    See("New Task");
    Screenshots("task-details-new");
}

} // namespace
} // namespace Testing
