/*
 * Builds four Action records, each a set of callbacks that take the app through one change to a
 * task: reach the screen, make the change, repeat it, recognise success, leave, and look again for
 * the result. The callbacks work on the Journey they are given and look for the outcome in three
 * places: the screen, the app's own data and the sandbox's backend state. The `timesDone`
 * callbacks look only at the backend state, so a change that shows on screen but was not stored
 * does not count. The fixed task ids and titles tie the records to the seeded data.
 */
#include "journeys/faults/Action.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/tasks/comments/CommentPanel.h"
#include "features/tasks/controller/TaskScreenManager.h"

namespace Testing {
namespace {

using namespace Tillora;

// Opens the details by raising the request event, so the task's card need not be in view or even
// in the current list filter. The last step waits for the heading, for example "Task #108", so
// callers may act on the details at once.
void OpenTask(Journey& journey, quint64 taskId)
{
    // The navigation is skipped when the task screen is already there. Otherwise the request waits
    // until that screen has finished loading, as nothing should be asked of it before.
    if (!Journey::Find<TaskScreenManager>()) {
        journey.Tap("Tasks");
        journey.See("Create Task");
        journey.WaitUntilLoaded();
    }
    Bus().TaskEvents.OnTaskDetailsRequest.Raise(taskId);
    journey.See(QString("Task #%1").arg(taskId));
}

void OpenTaskComments(Journey& journey, quint64 taskId)
{
    OpenTask(journey, taskId);
    journey.Tap("Comments");
}

// Gives 0 both for an empty panel and for no panel at all. That lets a wait poll it before the
// panel exists, but a 0 alone does not show that the panel is open.
int CommentCards()
{
    auto* panel = Journey::Find<CommentPanel>();
    return panel ? panel->Cards()->Count() : 0;
}

const Action CreateTask{
    .name = "CreateTask",
    .operation = "CreateTasks",
    .member = "createTask",
    .open =
        [](Journey& journey) {
            journey.StartSignedIn();
            journey.Tap("Tasks");
            // This label opens the form, while `retry` taps "Create task" on the form itself: the
            // two differ only in the case of one letter.
            journey.Tap("Create Task");
            journey.See("New Task");
        },
    .start = [](Journey& journey) { journey.Retype("Mend the vent"); },
    .retry = [](Journey& journey) { journey.Tap("Create task"); },
    .seeDone = [](Journey& journey) { journey.SeeToast("Task Created"); },
    .leave = [](Journey& journey) { journey.Tap("Back"); },
    .seeAnswered =
        [](Journey& journey) {
            // Looks in the app's own list and accepts one match or more; a task stored twice would
            // show in `timesDone`, which counts the backend's rows.
            journey.WaitUntil("the new task in the list", [] {
                return std::ranges::count(Data().TaskRelatedData.Tasks.Items, "Mend the vent", &TaskData::Title) > 0;
            });
        },
    .timesDone = [](const auto& state) { return RowsWith(state, "tasks", "title", "Mend the vent"); },
};

const Action PostComment{
    .name = "PostComment",
    .operation = "CreateTaskComment",
    .member = "comment",
    .open =
        [](Journey& journey) {
            journey.StartSignedIn();
            journey.See("Tomato Greenhouse");
            OpenTaskComments(journey, 108);
            // Establishes the starting point of zero comments. The later checks for exactly one
            // card depend on it.
            journey.See("No comments yet.");
        },
    .start = [](Journey& journey) { journey.Fill("Write a comment", "Needs two people"); },
    .retry = [](Journey& journey) { journey.Tap("Send comment"); },
    .seeDone = [](Journey& journey) { journey.WaitUntil("the comment's card", [] { return CommentCards() == 1; }); },
    .leave = [](Journey& journey) { journey.Tap("Organization"); },
    .seeAnswered =
        [](Journey& journey) {
            // Leaving went to another tab, so the task and its comments are opened anew. The text
            // is awaited first, then the cards are counted once: a second card for the same
            // comment would fail here.
            OpenTaskComments(journey, 108);
            journey.See("Needs two people");
            EXPECT_EQ(CommentCards(), 1);
        },
    .timesDone = [](const auto& state) { return RowsWith(state, "comments", "content", "Needs two people"); },
};

// Filling the field is the whole change, with no button to save it, so `start` and `retry` are the
// same step.
const Action RetitleTask{
    .name = "RetitleTask",
    .operation = "UpdateTask",
    .member = "updateTask",
    .open =
        [](Journey& journey) {
            journey.StartSignedIn();
            journey.See("Tomato Greenhouse");
            OpenTask(journey, 108);
        },
    .start = [](Journey& journey) { journey.Fill("Task title", "Check the vents"); },
    .retry = [](Journey& journey) { journey.Fill("Task title", "Check the vents"); },
    // The field shows the typed title all along: the saved one is the sign.
    .seeDone =
        [](Journey& journey) {
            journey.WaitUntil("the title to be saved", [&] {
                return RowsWith(journey.sandbox.State(), "tasks", "title", "Check the vents") == 1;
            });
        },
    .leave = [](Journey& journey) { journey.Tap("Back"); },
    .seeAnswered =
        [](Journey& journey) {
            // Reads the details held by the app, neither the field nor the backend, so it passes
            // only once the new title has reached the app's data.
            journey.WaitUntil("the answer",
                              [] { return Data().TaskRelatedData.TaskDetails.Title == "Check the vents"; });
        },
    .timesDone = [](const auto& state) { return RowsWith(state, "tasks", "title", "Check the vents"); },
};

/// Whether a task of the backend has this status.
int HasStatus(const Engine::Json::Value& state, quint64 taskId, std::string_view status)
{
    // The result is 0 or 1, never a higher count, as ids are matched with `any_of`. A row without
    // an id or a status name is passed over: `if_contains` gives null for a missing key, and the
    // checks before each conversion keep it from throwing or reading through null.
    return int(std::ranges::any_of(state["tasks"].Tree().as_array(), [&](const auto& row) {
        const auto& task = row.as_object();
        const auto* id = task.if_contains("id");
        const auto* name = task.if_contains("statusName");
        // The `template` keyword is needed because the type of `id` depends on the lambda's `auto`
        // parameter; without it the `<` would be read as a comparison.
        return id && id->is_number() && id->template to_number<quint64>() == taskId && name && name->is_string()
            && name->as_string() == status;
    }));
}

void WaitForStatus(Journey& journey)
{
    journey.WaitUntil("the status", [&] { return HasStatus(journey.sandbox.State(), 104, "Done") > 0; });
}

// Serves as the first try and as the retry, so the card must be on screen each time it runs.
void FinishThePumpService(Journey& journey)
{
    journey.Tap("Status of Service the irrigation pump");
    journey.Tap("Done");
}

const Action ChangeStatus{
    .name = "ChangeStatus",
    .operation = "UpdateTask",
    .member = "updateTask",
    .open =
        [](Journey& journey) {
            journey.StartInWorkerView();
            journey.Tap("Today's tasks");
            journey.See("Service the irrigation pump");
        },
    .start = FinishThePumpService,
    .retry = FinishThePumpService,
    // The card goes at once, and comes back should the change fail: the stored status is the sign.
    .seeDone =
        [](Journey& journey) {
            journey.SeeNo("Service the irrigation pump");
            WaitForStatus(journey);
        },
    .leave = [](Journey& journey) { journey.Tap("Organization"); },
    .seeAnswered = WaitForStatus,
    .timesDone = [](const auto& state) { return HasStatus(state, 104, "Done"); },
};

} // namespace

// The records above are local to this file and leave it only as the copies in this list.
std::vector<Action> TaskActions()
{
    return {CreateTask, PostComment, RetitleTask, ChangeStatus};
}

} // namespace Testing
