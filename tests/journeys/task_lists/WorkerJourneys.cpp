/*
 * Plays a worker's day against the sandboxed backend: ticking steps, changing a status, starting
 * an inspection, and reloading the list. Taps go through the screen, while the results are read
 * from the recorded requests, the toasts and the app's shared data. Faults are added just before
 * the action whose request they are to hit.
 */
#include "features/tasks/worker/WorkerTaskPannel.h"
#include "journeys/support/Colleague.h"
#include "journeys/task_lists/TaskListJourney.h"

namespace Tillora {

using WorkersDay = TaskListJourney;

TEST_F(WorkersDay, TicksStepsAndFinishesATask)
{
    StartWorkersDay();
    See("Harvest the cherry tomatoes");
    Tap("Service the irrigation pump");
    Tap("Isolate the motor");
    const auto step = WaitForRequest("UpdateTaskStep");
    EXPECT_EQ(step.Variable("filter.taskID"), "104");
    EXPECT_EQ(step.Variable("input.isCompleted"), "true");

    // A sheet that was closed without a choice leaves its task alone.
    Tap("Status of Inspect the tomato rows");
    Tap("Close");
    Tap("Status of Service the irrigation pump");
    Tap("To Do"); // its own status stays chosen, and the sheet open
    Tap("Done");
    SeeNo("Service the irrigation pump");
    // One request in total shows that neither the sheet closed without a choice nor the tap on the
    // current status sent anything.
    ASSERT_EQ(sandbox.Requests("UpdateTask").size(), 1u);
    EXPECT_EQ(WaitForRequest("UpdateTask").Variable("filter.taskID"), "104");

    Tap("Inspect the tomato rows");
    See("Aphids on bench 2");
    Tap("Findings");
    SeeNo("Aphids on bench 2");
    bool toAR = false;
    // The handler has to be registered before the tap that raises the event, and it writes to a
    // local that lives until the end of the test.
    Bus().OrganizationEvents.OnFieldInspectionOperationSelected.Once(Window(), [&](bool direct) { toAR = direct; });
    Tap("Start Inspection");
    EXPECT_TRUE(toAR);
    EXPECT_EQ(Data().SourceTaskId, 101u);
    EXPECT_EQ(Data().TaskRelatedData.TaskDetails.Id, 101u);
    EXPECT_EQ(Data().DesiredAnchorGroup->Name, "Main Hall");
}

// The owner has reworded the step on her phone since the day was loaded: a tick must not put the old words back.
TEST_F(WorkersDay, ATickSendsTheTickAlone)
{
    StartWorkersDay();
    Tap("Inspect the tomato rows");
    See("Walk benches 3 to 5");
    // The change reaches the backend behind the app's back, so the open task still shows "3 to 5",
    // which is the text tapped next.
    Testing::Colleague(*this, "owner").RewordStep(101, "Walk benches 3 to 5", "Walk benches 3 to 6");
    Tap("Walk benches 3 to 5");

    EXPECT_EQ(WaitForRequest("UpdateTaskStep").Variable("input.isCompleted"), "true");
    WaitUntilLoaded();
    // Index 2 is the third step, read from the backend's own state, where a tick that also sent
    // its text would have restored "3 to 5".
    EXPECT_EQ(Testing::StoredSteps(sandbox, 101).at(2), QString("Walk benches 3 to 6"));
}

TEST_F(WorkersDay, EveryFailureIsTold)
{
    StartWorkersDay();
    See("Harvest the cherry tomatoes");
    Tap("Service the irrigation pump");
    sandbox.AddFault({.operation = "UpdateTaskStep", .error = "No"});
    Tap("Isolate the motor");
    EXPECT_EQ(SeeToast("Update Failed"), "Could not update task step on server");

    sandbox.AddFault({.operation = "UpdateTask", .drop = true});
    Tap("Status of Service the irrigation pump");
    Tap("Done");
    EXPECT_EQ(SeeToast("Update Failed"), "Could not update task status on server");
    // The task keeps its card, since the change was not saved.
    See("Service the irrigation pump");

    Data().OrganizationRelatedData.LocalizationProviders = {};
    Tap("Start Inspection");
    SeeToast("No Space Anchors");

    // The same choice again, now without a fault, shows that the failure left the task usable.
    Tap("Status of Service the irrigation pump");
    See("Close");
    Tap("Done");
    SeeNo("Service the irrigation pump");

    sandbox.AddFault({.operation = "RetrieveTasks", .error = "No"});
    Find<WorkerTaskPannel>()->RefreshTasks();
    EXPECT_EQ(SeeToast("Error"), "Failed to retrieve daily tasks");
    See("Today's tasks could not be loaded.");
    // A failed load must not pass for an empty day.
    SeeNo("You have no tasks assigned for today.");
}

TEST_F(WorkersDay, OverlappingLoadsShowEachTaskOnceAndSkipOneThatFails)
{
    StartWorkersDay();
    See("Harvest the cherry tomatoes");
    auto* panel = Find<WorkerTaskPannel>();
    sandbox.AddFault({.operation = "Task", .error = "No"});
    // The second refresh starts without waiting for the first, so the two loads overlap.
    panel->RefreshTasks();
    panel->RefreshTasks();
    See("Harvest the cherry tomatoes");
    SeeNo("Loading*");
    // Two cards remain, the task whose details failed being left out; a list filled by both loads
    // would hold more.
    EXPECT_EQ(panel->Cards()->Count(), 2);
    EXPECT_FALSE(Sees("Service the irrigation pump"));
}

} // namespace Tillora
