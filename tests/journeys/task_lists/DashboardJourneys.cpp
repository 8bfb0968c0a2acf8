/*
 * Drives the task board through taps, holds and typing, then compares what the screen shows with
 * the shared data and with the requests that reached the sandbox. Faults added to the sandbox
 * hold, drop or refuse the answer to a named operation, so they go in before the tap that sends
 * it. Request counts run from the start of a test and include failed loads, which is why a test
 * can wait for the second or third request by number. A count that stays the same proves that a
 * change was made in place, without a reload.
 */
#include "journeys/task_lists/TaskListJourney.h"

namespace Tillora {

using TaskDashboard = TaskListJourney;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

TEST_F(TaskDashboard, StatusTabsNarrowTheListAndTheLastTapWins)
{
    StartAtTasks();
    EXPECT_EQ(Listed().size(), 13);
    EXPECT_EQ(Listed().front(), "Service the irrigation pump");
    EXPECT_THAT(Daily(), ElementsAre("Review the climate settings", "Plan the spring sowing"));
    See("2 Tasks to be completed Today");

    // The hold catches one request, the one for "To Do". The load for "In Progress" is answered
    // while the first still waits, so the answers arrive in the opposite order to the taps.
    sandbox.AddFault({.operation = "RetrieveTasks", .hold = true});
    Tap("To Do");
    WaitForRequest("RetrieveTasks");
    // The former tab's cards go at once, so nobody reads them as the new tab's while its answer is
    // awaited.
    EXPECT_TRUE(Listed().isEmpty());
    Tap("In Progress");
    SeeListed({"Inspect the tomato rows", "Review the climate settings"});
    // Only now does the answer for "To Do" arrive. The checks below fail if it replaces the two
    // tasks of the tab chosen last.
    sandbox.Release();

    Tap("In Progress");
    See("Inspect the tomato rows");
    EXPECT_EQ(Listed().size(), 2);
    // One request for each of the two tabs; the second tap on "In Progress" sent none.
    EXPECT_EQ(sandbox.Requests("RetrieveTasks").size(), 2u);
    EXPECT_EQ(Daily().size(), 2);
}

// The selected tab took no tap, so that its failed load could be tried again only from another tab.
TEST_F(TaskDashboard, ATapOnATabWhoseLoadFailedLoadsItAgain)
{
    StartAtTasks();
    sandbox.AddFault({.operation = "RetrieveTasks", .error = "No"});
    Tap("In Progress");
    See("The tasks could not be loaded.");
    Tap("In Progress");
    // The refused load counts as the first request, so the retry is the second.
    WaitForRequest("RetrieveTasks", 2);
    SeeListed({"Inspect the tomato rows", "Review the climate settings"});
    SeeNo("The tasks could not be loaded.");

    Tap("In Progress"); // a tab that loaded takes no tap
    See("Inspect the tomato rows");
    EXPECT_EQ(sandbox.Requests("RetrieveTasks").size(), 2u);
}

TEST_F(TaskDashboard, TheCreateButtonAndTheStatusBarStayInReach)
{
    StartAtTasks();
    // Taken before any scrolling, as the place to which the button has to come back.
    const QPoint resting = PointOf("Create Task");
    auto* list = Engine::ScrollArea::Around(See("Service the irrigation pump"));
    Drag({100, 780}, {100, 200});
    ScrollTo("Trial the shade cloth");
    WaitUntil("the list to rest", [&] { return !list->IsMoving(); });
    WaitUntil("the button to return", [&] { return PointOf("Create Task") == resting; });

    // A tab's list begins under the bar, however far the last one was scrolled.
    Tap("To Do");
    // The pointer from before the tap is read again here, so the scroll area has to outlive the
    // change of tab.
    WaitUntil("the head of the list", [&] { return Sees("Service the irrigation pump") && list->inertia; });
    EXPECT_GT(list->Offset(), 0);
}

TEST_F(TaskDashboard, CreatesAndDeletesAStatus)
{
    StartAtTasks();
    Tap("Create Status +");
    Tap("Enter status name here");
    // The markup is part of the name: the data, the tab and the later taps all use it letter for
    // letter, so a label that rendered it as bold text would not be found.
    Type("<b>Blocked</b>");
    Tap("Confirm");
    SeeToast("Status Created");
    EXPECT_THAT(Data().ActiveStatusNames, Contains("<b>Blocked</b>"));
    Tap("<b>Blocked</b>");
    See("No tasks found with the selected filter criteria.");

    // "All Tasks" is no status, so holding it offers no deletion.
    Hold("All Tasks");
    EXPECT_FALSE(Sees("Delete Task Status"));
    Hold("To Do"); // still in use
    Tap("Yes");
    EXPECT_EQ(SeeToast("Request Error"), "The change could not be saved.");

    Hold("<b>Blocked</b>");
    Tap("No");
    Hold("<b>Blocked</b>");
    Tap("Yes");
    SeeToast("Status Deleted");
    SeeNo("<b>Blocked</b>");
    // The deleted status was the chosen tab, so the board has to fall back to the full list.
    WaitUntil("all tasks again", [] { return Listed().size() == 13; });
    // The refused deletion of "To Do" and the confirmed one of the new status. Answering "No" sent
    // nothing.
    EXPECT_EQ(sandbox.Requests("DeleteStatus").size(), 2u);
    EXPECT_THAT(Data().ActiveStatusNames, ElementsAre("To Do", "In Progress", "In Review"));
}

// The board's reload after a new status went back to "All Tasks" and listed all 13.
TEST_F(TaskDashboard, ANewStatusKeepsTheChosenTab)
{
    StartAtTasks();
    Tap("In Progress");
    SeeListed({"Inspect the tomato rows", "Review the climate settings"});
    Tap("Create Status +");
    Tap("Enter status name here");
    Type("Blocked");
    Tap("Confirm");
    SeeToast("Status Created");
    // The first request was the board's own opening; this one follows the new status and has to
    // carry the chosen tab.
    const auto reload = WaitForRequest("DashboardPage", 2);
    EXPECT_EQ(reload.Variable("tasksFilter.statusNames"), R"(["In Progress"])");
    WaitUntilLoaded();
    SeeListed({"Inspect the tomato rows", "Review the climate settings"});
    See("Blocked");
    // The right tasks could be listed under the wrong tab, so the marked button is checked as
    // well.
    auto* page = Find<TaskDashBoardPage>();
    const auto* selected = page->StatusButtons()->Find<TaskStatusButtonLogic>(
        [](const TaskStatusButtonLogic& button) { return button.IsSelected; });
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->label, "In Progress");
    Screenshot("task-board-keeps-its-tab-after-a-new-status");
}

TEST_F(TaskDashboard, OffersARetryWithoutANetwork)
{
    // Starts short of the board, because the fault has to be in place before the board's first
    // load. It drops one request, so the retry gets through.
    StartSignedIn();
    See("Tomato Greenhouse");
    sandbox.AddFault({.operation = "DashboardPage", .drop = true});
    Tap("Tasks");
    Tap("Retry");
    See("Service the irrigation pump");
}

TEST_F(TaskDashboard, FollowsTaskEventsWithoutReloading)
{
    StartAtTasks();
    Tap("In Review");
    SeeListed({"Repair the field fence"});
    auto& events = Bus().TaskEvents;

    // The events are raised by hand and the backend knows nothing of task 900, so a reload could
    // not produce what the lists show below.
    TaskDetailsData task{{.Id = 900, .Title = "Oil the gate", .StatusName = "To Do"}};
    events.OnTaskCreated.Raise(task);
    // A "To Do" task does not belong under "In Review", so the fence repair stays alone.
    EXPECT_EQ(Listed().size(), 1);
    task.StatusName = "In Review";
    events.OnTaskCreated.Raise(task);
    EXPECT_THAT(Listed(), ElementsAre("Oil the gate", "Repair the field fence"));
    See("Unassigned");
    See("None");
    events.OnTaskDeleted.Raise(110);
    EXPECT_FALSE(Sees("No tasks found."));

    // The daily list takes the user's own tasks that are under way: this one is now assigned to
    // the user, began long ago and is due in an hour.
    task.Assignee = Data().UserData.User;
    task.StartTime = 1;
    task.DueTime = Clock::Now().toSecsSinceEpoch() + 3600;
    events.OnTaskUpdated.Raise(task);
    EXPECT_THAT(Daily(), Contains("Oil the gate"));
    // One update takes the task out of both lists: without its assignee it leaves the daily one,
    // and as "Done" it leaves the "In Review" tab.
    task.Assignee.reset();
    task.StatusName = "Done";
    events.OnTaskUpdated.Raise(task);
    EXPECT_THAT(Daily(), Not(Contains("Oil the gate")));
    EXPECT_TRUE(Listed().isEmpty());
    See("No tasks found with the selected filter criteria.");

    // 108 and 109 are the two seeded daily tasks. 900 is in neither list by now, and deleting it
    // must do no harm.
    for (const quint64 id : {900, 108, 109})
        events.OnTaskDeleted.Raise(id);
    See("No daily tasks for today.");
    EXPECT_EQ(sandbox.Requests("DashboardPage").size(), 1u);
}

TEST_F(TaskDashboard, AfterAnEditTheDailyListHoldsWhatAReloadGives)
{
    StartAtTasks();
    // Tomorrow's task, and today's, whatever the hour: neither is under way at every moment of the day.
    SetPriority("Plan the spring sowing", "High");
    SetPriority("Review the climate settings", "Critical");
    EXPECT_THAT(Daily(), ElementsAre("Review the climate settings", "Plan the spring sowing"));
    See("2 Tasks to be completed Today");
    EXPECT_EQ(sandbox.Requests("DashboardPage").size(), 1u);
}

TEST_F(TaskDashboard, AfterAnEditAFilteredListHoldsWhatTheFilterGives)
{
    StartAtTasks();
    Tap("Filter");
    Tap("Priorities");
    Tap("High");
    Tap("Close");
    Tap("Apply");
    SeeListed({"Inspect the tomato rows", "Aphids on bench 2", "Review the climate settings"});

    // The filter still asks for "High", so an edit to "Low" removes the card, and the next edit
    // brings another task in at the end.
    SetPriority("Review the climate settings", "Low");
    SeeListed({"Inspect the tomato rows", "Aphids on bench 2"});
    SetPriority("Plan the spring sowing", "High");
    SeeListed({"Inspect the tomato rows", "Aphids on bench 2", "Plan the spring sowing"});
    EXPECT_EQ(Listed().back(), "Plan the spring sowing");

    // The list of a status tab, and the label that the filter names.
    Tap("Filter");
    Tap("Clear");
    Tap("Labels");
    Tap("Climate");
    Tap("Close");
    Tap("Apply");
    SeeListed({"Review the climate settings", "Trial the shade cloth"});
    Tap("Review the climate settings");
    See("Task #108");
    WaitUntilLoaded();
    Hold("Climate");
    Tap("Yes");
    WaitUntil("the label to be removed", [] { return Data().TaskRelatedData.TaskDetails.Labels.empty(); });
    Tap("Back");
    SeeListed({"Trial the shade cloth"});
    // One request for each "Apply"; the edits to priorities and label were fitted into the lists
    // without asking again.
    EXPECT_EQ(sandbox.Requests("RetrieveTasks").size(), 2u);
}

TEST_F(TaskDashboard, AnEditThatIsAnsweredLateReachesItsOwnCard)
{
    StartAtTasks();
    Tap("Service the irrigation pump");
    See("Task #104");
    sandbox.AddFault({.operation = "UpdateTask", .hold = true});
    // Raised directly, so that the update of 104 is still unanswered when task 102 is opened.
    Bus().TaskEvents.UpdateTask.Raise(104, {.Title = "Replace the pump", .UpdateMask = {"Title"}});
    Tap("Back");
    Tap("Aphids on bench 2");
    See("Task #102");
    sandbox.Release();
    WaitUntil("the card", [] { return Listed().front() == "Replace the pump"; });
    // The late answer renames the card of 104, while the open task's data stays that of 102.
    EXPECT_EQ(Data().TaskRelatedData.TaskDetails.Title, "Aphids on bench 2");

    // The answer to a create does not take the page from the task that is open by then.
    Tap("Back");
    Tap("Create Task");
    See("New Task");
    sandbox.AddFault({.operation = "CreateTasks", .hold = true});
    // No save button is tapped: retyping the title and going back are enough to send the create.
    Retype("Oil the gate");
    Tap("Back");
    Tap("Aphids on bench 2");
    See("Task #102");
    sandbox.Release();
    SeeToast("Task Created");
    See("Task #102");
    EXPECT_EQ(Listed().front(), "Oil the gate");
}

// The list of before is not what the filter asked for: under the failure it shows nothing, and an edit brings none.
TEST_F(TaskDashboard, ARefusedFilterLeavesNoTaskThatItDidNotGive)
{
    StartAtTasks();
    ASSERT_EQ(Listed().size(), 13);
    // "Harvest" is tapped in the first pass only. The filter keeps its choices, and a second tap
    // on one takes it back.
    for (const int status : {503, 500}) {
        SCOPED_TRACE(status);
        Tap("Filter");
        Tap("Labels");
        if (status == 503)
            Tap("Harvest");
        Tap("Close");
        sandbox.AddFault({.operation = "RetrieveTasks", .status = status});
        Tap("Apply");
        See("The tasks could not be loaded.");
        WaitUntilLoaded();
        EXPECT_TRUE(Listed().isEmpty()) << Listed().join(", ").toStdString();
        EXPECT_TRUE(Data().TaskRelatedData.Tasks.Items.empty());
        TakeToasts();
    }
    Screenshot("task-list-refused-filter");

    Bus().TaskEvents.OnTaskDetailsRequest.Raise(110); // "Repair the field fence", which no list shows now
    See("Task #110");
    WaitUntilLoaded();
    Tap("Priority");
    Tap("High");
    SeeNo("Close");
    WaitUntil("the priority to be saved",
              [] { return Data().TaskRelatedData.TaskDetails.Priority == TaskPriority::high; });
    Tap("Back");
    EXPECT_TRUE(Listed().isEmpty()) << Listed().join(", ").toStdString();
    See("The tasks could not be loaded.");

    // Nothing is picked again: the choice survived both refusals, so "Apply" alone now gets the
    // harvest task.
    Tap("Filter");
    Tap("Apply");
    SeeListed({"Harvest the cherry tomatoes"});
    SeeNo("The tasks could not be loaded.");
}

TEST_F(TaskDashboard, TheFilterKeepsItsChoicesUntilCleared)
{
    StartAtTasks();
    Tap("Filter");
    See("Select Assignee");
    EXPECT_FALSE(Sees("Clear"));
    Tap("Assignee");
    Tap("Mateo Reyes");
    Tap("Facility");
    Tap("Tomato Greenhouse");
    Tap("Priorities");
    // "Low" is tapped twice, and the second tap takes it back, which leaves "High" and "Critical".
    for (const auto* priority : {"High", "Low", "Critical", "Low"})
        Tap(priority);
    Tap("Close");
    See("Critical");
    SeeNo("Low");
    Tap("Back");
    // Leaving by "Back" asks for nothing, yet the choices are still there when the page opens
    // again.
    EXPECT_TRUE(sandbox.Requests("RetrieveTasks").empty());

    Tap("Filter");
    See("Mateo Reyes");
    Tap("Apply");
    SeeListed({"Inspect the tomato rows", "Service the irrigation pump"});
    Tap("To Do");
    // Tab and filter apply together: of the two filtered tasks, one is "To Do".
    SeeListed({"Service the irrigation pump"});

    Tap("Filter");
    Tap("Clear");
    See("Select Facility");
    SeeNo("Critical");
    Tap("Labels");
    Tap("Pests");
    Tap("Close");
    Tap("End Date");
    Tap("Next month");
    // The 15th of next month. From 31 January, adding a month gives 28 February in a common year,
    // and 15 - 28 = -13 days leads to 15 February.
    const QDate day = QDate::currentDate().addMonths(1).addDays(15 - QDate::currentDate().addMonths(1).day());
    Tap(QLocale().toString(day, QLocale::LongFormat));
    Tap("Apply");
    // The third request, after the first "Apply" and the tap on "To Do"; "Clear" sent none.
    const auto request = WaitForRequest("RetrieveTasks", 3);
    // The end day counts in full: for the 15th the limit is midnight of the 16th less one second,
    // 23:59:59.
    EXPECT_EQ(request.Variable("filter.toTime"), QString::number(day.addDays(1).startOfDay().toSecsSinceEpoch() - 1));
    EXPECT_EQ(request.Variable("filter.labels"), "[2]");
    // "Clear" empties the filter page's choices but leaves the status tab chosen.
    EXPECT_EQ(request.Variable("filter.statusNames"), R"(["To Do"])");
    EXPECT_EQ(request.Variable("filter.priorities"), "[]");
}

TEST_F(TaskDashboard, AfterASwitchTheFilterKeepsOnlyWhatTheNewOrganizationHas)
{
    StartAtTasks();
    Tap("Filter");
    Tap("Assignee");
    Tap("Priya Nair"); // a member of both
    Tap("Facility");
    Tap("Tomato Greenhouse");
    Tap("Labels");
    Tap("Pests");
    Tap("Close");
    Tap("Apply");
    WaitForRequest("RetrieveTasks");

    Tap("Menu");
    See("Add organization");
    Tap("Hillside Orchard");
    See("Prune the apple trees");
    WaitUntilLoaded();
    Tap("To Do");
    SeeListed({"Defrost the cold store"});
    const auto request = WaitForRequest("RetrieveTasks", 2);
    // The assignee belongs to both organizations and is kept. The facility and the label belong to
    // the former one and must not narrow the new list.
    EXPECT_EQ(request.Variable("filter.assigneeID"), Testing::Sandbox::SeedId(1, 4));
    EXPECT_EQ(request.Variable("filter.projectID"), "");
    EXPECT_EQ(request.Variable("filter.labels"), "[]");

    Tap("Filter");
    See("Priya Nair");
    See("Select Facility");
    SeeNo("Pests");
}

TEST_F(TaskDashboard, ASwitchWhoseFacilitiesFailSaysSo)
{
    StartAtTasks();
    // Only the facilities' request is dropped: the failure is reported in a toast, and the new
    // organization's tasks still load.
    sandbox.AddFault({.operation = "Projects", .drop = true});
    Tap("Menu");
    See("Add organization");
    Tap("Hillside Orchard");
    EXPECT_EQ(SeeToast("Request Error"), "Failed to Communicate with Server");
    See("Prune the apple trees");
    WaitUntilLoaded();
}

} // namespace Tillora
