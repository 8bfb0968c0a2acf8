/*
 * Follows tasks through their whole life on the details page, from creation over edits in every
 * kind of field to deletion, and through the ways in and out of the page: shortcuts, AR and a
 * switch of organization. The usual pattern is to act as a user, wait for the request or toast
 * that the action causes, and then open the task again to see that it was stored. Some tests
 * change the shared data or raise an event on the bus directly, where tapping could not bring
 * about the situation.
 */
#include "DetailsJourney.h"
#include "core/DataManager.h"
#include "features/tasks/details/TaskDetailsPage.h"
#include "features/tasks/fields/TaskFieldEditors.h"
#include "records/tasks/AssistantOperations.h"

namespace Testing {
namespace {

using namespace Tillora;
using TaskLife = DetailsJourney;

TEST_F(TaskLife, FromCreationToDeletion)
{
    OpenTasks();
    Tap("Create Task");
    See("New Task");
    Retype("Mend the vent");
    SeeToast("Task Created");
    const auto created = WaitForRequest("CreateTasks");
    EXPECT_EQ(created.Variable("input.title"), "Mend the vent");
    EXPECT_EQ(created.Variable("input.statusName"), "To Do");
    // Kept for later: the visit to the subtask opens another task, and the parent's page is then
    // recognized by this number.
    const quint64 taskId = Data().TaskRelatedData.TaskDetails.Id;

    // The markup has to show as plain characters. The parent's card is later tapped by this exact
    // text, tags included.
    Fill("Task title", "Mend the <b>roof</b> vent");
    NextUpdate("Title");
    Fill("Description", "It sticks when it rains.");
    NextUpdate("Description");
    Pick("Status", "In Progress");
    NextUpdate("StatusName");
    Pick("Priority", "Critical");
    NextUpdate("Priority");
    Tap("Priority");
    // Tapping the chosen row again clears an assignee or a facility, but not a priority. The
    // picker stays open, and the count of updates further down shows that nothing was sent.
    Tap("Critical"); // a task always has a priority
    See("Close");
    Tap("Close");
    SeeNo("Close");
    Pick("Assignee", "Priya Nair");
    NextUpdate("AssigneeID");
    Pick("Facility", "North Field");
    NextUpdate("ProjectID");
    Tap("Dates");
    Tap(Day(10));
    Tap(Day(12));
    NextUpdate("StartTime,DueTime");

    Tap("Add step");
    Type("Oil the hinge");
    Tap("Confirm step");
    SeeToast("Task Step Created");
    Tap("Subtasks");
    See("No subtasks yet.");
    ChooseOption("Add Step");
    Retype("Fetch a ladder");
    SeeToast("Task Step Created");
    Fill("Oil the hinge", "Oil both hinges");
    WaitForRequest("UpdateTaskStep");
    Tap("Done: Oil both hinges");
    // The second step update is the tick; the first was the new wording.
    WaitForRequest("UpdateTaskStep", 2);
    Hold("Fetch a ladder");
    Tap("Yes");
    SeeToast("Step Deleted");
    SeeNo("Fetch a ladder");

    Tap("Edit labels");
    Tap("Safety");
    Tap("Climate");
    Tap("Close");
    SeeNo("Close");
    // Two labels were ticked and one is taken off by its chip, which leaves the single label
    // counted after the reload.
    Hold("Climate");
    Tap("Yes");
    WaitForRequest("RemoveLabelFromTask");

    Tap("Comments");
    See("No comments yet.");
    Tap("Write a comment");
    Type("Needs two people");
    Tap("Send comment");
    See("Olivia Hartley");
    Fill("Needs two people", "Needs three people");
    WaitForRequest("UpdateTaskComment");

    Tap("Subtasks");
    Tap("Add subtask");
    See("New Subtask");
    Type("Buy oil");
    Tap("Create task");
    SeeToast("Task Created");
    EXPECT_EQ(CountOf("CreateTasks"), 2);

    // The parent's card loads the task anew: all of it has reached the backend.
    Tap("Mend the <b>roof</b> vent");
    See(QString("Task #%1").arg(taskId));
    // "1 of 1 done" follows from the steps above: the ladder was deleted and the hinges ticked.
    // The patterns for the dates leave month and year open, as the days come from the current
    // calendar.
    for (const char* text : {"It sticks when it rains.", "In Progress", "Critical", "Priya Nair", "North Field",
                             "* 10, 20*", "* 12, 20*", "Oil both hinges", "1 of 1 done", "Safety"})
        See(text);
    EXPECT_EQ(Data().TaskRelatedData.TaskDetails.Labels.size(), 1);
    EXPECT_EQ(CountOf("UpdateTask"), updates);

    Tap("Comments");
    Hold("Needs three people");
    Tap("Yes");
    See("No comments yet.");

    Tap("Subtasks");
    Hold("Buy oil");
    Tap("Yes");
    SeeToast("Task Deleted");
    See("Description");
    Tap("Subtasks");
    See("No subtasks yet.");

    ChooseOption("Delete Task");
    Tap("Yes");
    SeeToast("Task Deleted");
    SeeNo("Task options");
    See("Create Task");
}

TEST_F(TaskLife, NamesakesAreToldApartAndAPickCanBeUndone)
{
    OpenTasks();
    auto& members = Data().OrganizationRelatedData.Members;
    Member& priya = *std::ranges::find(members, "Priya", &Member::FirstName);
    // Renames the member in the loaded data only. Her name no longer identifies her, so the pick
    // is raised with the member itself, and the request has to carry her id.
    priya.FirstName = "Mateo";
    priya.LastName = "Reyes";
    OpenTask(101);

    auto* picker = Find<TaskDetailsPage>()->GetComponentInChildren<AssigneeListViewManager>();
    picker->OnDataSelected.Raise(priya);
    EXPECT_EQ(NextUpdate("AssigneeID")["assigneeID"].ToString(), priya.Id);

    // Tapping the chosen row clears the field but leaves the picker open, hence the extra Close.
    // The request then has to say null outright, so that the backend empties the field.
    const auto undo = [this](const QString& field, const QString& value) {
        Tap(field);
        See("Close");
        Tap(value);
        Tap("Close");
        SeeNo("Close");
    };
    Pick("Assignee", "Olivia Hartley");
    NextUpdate("AssigneeID");
    undo("Assignee", "Olivia Hartley");
    EXPECT_TRUE(NextUpdate("AssigneeID")["assigneeID"].IsNull());
    undo("Facility", "Tomato Greenhouse");
    EXPECT_TRUE(NextUpdate("ProjectID")["projectID"].IsNull());

    Tap("Back");
    OpenTask(101);
    See("Select Assignee");
    See("Select Facility");
}

TEST_F(TaskLife, SuggestedFieldsAreSaved)
{
    OpenTasks();
    OpenTask(108);
    // This step came after the page was loaded. It has to be replaced along with the older ones,
    // or the count at the end would not be "0 of 1 done".
    Tap("Add step");
    Retype("Added since the page opened");
    SeeToast("Task Step Created");

    // Four labels, two assignments: "sAfety" matches the existing Safety whatever its case,
    // "Vents" is created, "VENTS" is the same label again, and the empty one is skipped. Climate,
    // which the task already had, stays.
    Bus().TaskEvents.OnAIGeneratedTaskFieldsRetrieved.Raise(
        {.Description = "Suggested text",
         .Steps = {{.Content = "Read the log"}},
         .Priority = "LOW",
         .Labels = {{.Name = "sAfety"}, {.Name = "Vents", .HexColor = "336699"}, {.Name = "VENTS"}, {}}});
    SeeToast("Steps Updated");
    See("Read the log");
    WaitForRequest("AssignTaskLabel", 2);
    EXPECT_EQ(CountOf("CreateLabel"), 1);

    Tap("Back");
    OpenTask(108);
    for (const char* text : {"Suggested text", "Low", "0 of 1 done", "Safety", "Vents", "Climate"})
        See(text);
}

TEST_F(TaskLife, ShortcutsAndEscapeLeadWhereTheySay)
{
    OpenTasks();
    OpenTask(108);
    ChooseOption("Templates");
    SeeToast("Not Implemented");
    ChooseOption("Calendar");
    See("Next month");
    // Escape closes just the calendar, and below just the comments: the options of the same page
    // are used again after each.
    Press(Qt::Key_Escape);
    ChooseOption("Notes");
    See("No comments yet.");
    Press(Qt::Key_Escape);
    See("Description");
    ChooseOption("Dashboard");
    SeeNo("Task #108");
}

TEST_F(TaskLife, OpensInAROnlyWithASpace)
{
    OpenTasks();
    for (const quint64 taskId : {112, 109}) {
        OpenTask(taskId);
        Tap("Subtasks");
        Tap("View in AR");
        SeeToast("No Space Anchors");
    }

    OpenTask(101);
    bool joined = false;
    const Engine::Object listener;
    // Subscribed before the tap, so that the event cannot be missed.
    Bus().AREvents.UserJoinedARForInspection.Add(&listener, [&] { joined = true; });
    Tap("Subtasks");
    Tap("View in AR");
    WaitUntil("the inspection to begin", [&] { return joined; });
    EXPECT_EQ(Data().CurrentScene, SceneName::ARScene);
    EXPECT_EQ(Data().SourceTaskId, 101);
    EXPECT_EQ(Data().DesiredAnchorGroup, Data().GetSpaceAnchorGroups(Sandbox::SeedId(3, 1)).front());
}

TEST_F(TaskLife, AfterASwitchFromTheTaskScreensBothFacilityPickersListTheNewFacilities)
{
    OpenTasks();
    Tap("Menu");
    See("Add organization");
    Tap("Hillside Orchard");
    See("Prune the apple trees");
    WaitUntilLoaded();

    // The filter and the details page each have a facility picker. Both are checked, since either
    // could still list what the former organization had.
    Tap("Filter");
    Tap("Facility");
    See("Cold Store");
    EXPECT_FALSE(Sees("Tomato Greenhouse"));
    Tap("Cold Store");
    See("Cold Store");
    Tap("Back");

    OpenTask(201);
    Pick("Facility", "Cold Store");
    EXPECT_EQ(NextUpdate("ProjectID")["projectID"].ToString(), Sandbox::SeedId(3, 4));
}

// The backend keeps task 101 in Tomato Greenhouse: facilities that could not be loaded must not read as none.
TEST_F(TaskLife, FacilitiesThatCouldNotBeLoadedAreNeverTakenForNone)
{
    const QString failure = "The facilities could not be loaded.";
    // Added before signing in, because the facilities are requested at the start. That is why this
    // test does not begin with OpenTasks().
    sandbox.AddFault({.operation = "Projects", .error = "The backend is down"});
    StartSignedIn();
    See(failure);
    Tap("Tasks");
    See("Create Task");
    WaitUntilLoaded();

    OpenTask(101);
    // The field names the failure: the placeholder for no facility would suggest that the task has
    // none.
    EXPECT_EQ(Find<FacilityManagerUI>()->valueText, "Could not be loaded");
    Tap("Facility");
    See(failure);
    EXPECT_FALSE(Sees("No facilities yet"));
    Screenshot("task-facilities-not-loaded");
    Tap("Close");
    Tap("Back");

    Tap("Filter");
    Tap("Facility");
    See(failure);
    EXPECT_FALSE(Sees("No facilities yet"));
    Tap("Close");
    Tap("Back");

    // The organization page loads them again, and serves the task with them.
    Tap("Organization");
    See("Tomato Greenhouse");
    Tap("Tasks");
    See("Create Task");
    WaitUntilLoaded();
    OpenTask(101);
    EXPECT_EQ(Find<FacilityManagerUI>()->valueText, "Tomato Greenhouse");
}

TEST_F(TaskLife, ASwitchFromTheSideMenuClosesTheOpenTaskForTheNewList)
{
    OpenTasks();
    OpenTask(108);
    Tap("Menu");
    See("Add organization");
    Tap("Hillside Orchard");
    See("Prune the apple trees");
    WaitUntilLoaded();
    SeeNo("Task #108");
    SeeNo("Review the climate settings");

    OpenTask(201);
    Fill("Task title", "Prune the pear trees");
    EXPECT_EQ(NextUpdate("Title")["title"].ToString(), "Prune the pear trees");
    // The edit has to go out under the new organization's id. With the former one in the header it
    // would be addressed to the wrong organization.
    EXPECT_EQ(sandbox.Requests("UpdateTask").back().Header("organization"), Sandbox::SeedId(2, 2));
}

} // namespace
} // namespace Testing
