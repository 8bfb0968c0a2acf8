/*
 * Checks that what a user has typed on the task page is sent exactly once, or kept, or named in a
 * toast, when requests fail, are refused, or are answered late. Most of the timing rests on the
 * sandbox: a fault added before an edit drops, refuses or holds its request, and Release() lets a
 * held answer through at a chosen moment. The results are read from the requests sent, from the
 * toasts, and from the shared task data that the page works on.
 */
#include "DetailsJourney.h"
#include "core/DataManager.h"
#include "features/tasks/comments/CommentCardLogic.h"
#include "features/tasks/details/TaskDetailsPage.h"
#include "features/tasks/steps/TaskStepCardLogic.h"
#include "journeys/support/Colleague.h"

namespace Testing {
namespace {

using namespace Tillora;

class NoLostEdits : public DetailsJourney {
protected:
    void SetUp() override
    {
        DetailsJourney::SetUp();
        OpenTasks();
    }

    // Needed before leaving the page or repeating an action: without it the test could go on
    // before the request is out, and would no longer cover a late answer.
    void WaitUntilHeld()
    {
        WaitUntil("the request to be held", [this] { return sandbox.HeldCount() > 0; });
    }

    // A reference into the shared data, so a polled wait sees each change. A test that needs the
    // earlier value copies it first, as `due` and `task` do below.
    static const TaskDetailsData& Held() { return Data().TaskRelatedData.TaskDetails; }
};

TEST_F(NoLostEdits, AnEditAfterAFailedOrRefusedOneIsSent)
{
    OpenTask(108);
    sandbox.AddFault({.operation = "UpdateTask", .drop = true});
    Fill("Description", "First");
    NextUpdate("Description");
    SeeToast("Request Error");
    // The same text once more: it has to count as unsaved, because the first request with it was
    // dropped.
    Fill("Description", "First");
    EXPECT_EQ(NextUpdate("Description")["description"].ToString(), "First");

    Tap("Add step");
    Fill("Description", "Second");
    SeeToast("Description Not Saved");
    Tap("Discard step");
    Fill("Description", "");
    EXPECT_EQ(NextUpdate("Description")["description"].ToString(), "");

    // A blank title is put back to the stored one. The count below also shows that neither it nor
    // "Second" went out as an update.
    Fill("Task title", " ");
    SeeToast("Title Not Saved");
    See("Review the climate settings");
    EXPECT_EQ(CountOf("UpdateTask"), updates);
}

// The worker rewords the step on his phone while the page is open: a tick must not put the old words back.
TEST_F(NoLostEdits, ATickSendsTheTickAlone)
{
    OpenTask(101);
    See("Walk benches 3 to 5");
    Colleague(*this, "worker").RewordStep(101, "Walk benches 3 to 5", "Walk benches 3 to 6");
    // The page still shows the old words, so the step is found by them. A tick that sent the whole
    // step would store "3 to 5" again; the third stored step, at(2), has to end in "6".
    Tap("Done: Walk benches 3 to 5");

    EXPECT_EQ(WaitForRequest("UpdateTaskStep").Variable("input.isCompleted"), "true");
    WaitUntilLoaded();
    EXPECT_EQ(StoredSteps(sandbox, 101).at(2), QString("Walk benches 3 to 6"));
}

// The title's answer arrives while "!" stands uncommitted in the description. If the answer
// refilled that field or reset its tracking, leaving the page would send nothing.
TEST_F(NoLostEdits, AnAnswerDoesNotSwallowAnEditInProgress)
{
    OpenTask(108);
    sandbox.AddFault({.operation = "UpdateTask", .hold = true});
    Fill("Task title", "Another title");
    NextUpdate("Title");
    Tap("Description");
    Type("!");
    sandbox.Release();
    WaitUntil("the answer", [] { return Held().Title == "Another title"; });
    Tap("Back");
    EXPECT_TRUE(NextUpdate("Description")["description"].ToString().contains('!'));
}

// While "A slip" is under way, the last confirmed title is still "Review the climate settings". An
// edit compared with that alone would look unchanged and be skipped, leaving "A slip" stored once
// the held request goes through.
TEST_F(NoLostEdits, GoingBackToTheSavedTextBeforeTheAnswerIsSent)
{
    OpenTask(108);
    sandbox.AddFault({.operation = "UpdateTask", .hold = true});
    Fill("Task title", "A slip");
    NextUpdate("Title");
    Fill("Task title", "Review the climate settings");
    EXPECT_EQ(NextUpdate("Title")["title"].ToString(), "Review the climate settings");
}

TEST_F(NoLostEdits, AnAnswerAfterThePageHasClosedKeepsTheDates)
{
    OpenTask(108);
    const auto due = Held().DueTime;
    sandbox.AddFault({.operation = "UpdateTask", .hold = true});
    Fill("Task title", "Saved late");
    WaitUntilHeld();
    Tap("Back");
    // A new task is open when the answer for the old one arrives, so the answer cannot lean on the
    // fields of the page for the dates.
    Tap("Create Task");
    See("New Task");
    sandbox.Release();
    WaitUntil("the answer", [] { return Held().Title == "Saved late"; });
    EXPECT_EQ(Held().DueTime, due);
}

TEST_F(NoLostEdits, ADueDateWithoutAStartIsShownAndKept)
{
    OpenTask(108);
    // A changed copy is raised as if it had just been loaded. The due time is the local start of
    // March 9, 2031. Opening and closing the picker without a pick must neither fill in a start
    // nor send an update.
    TaskDetailsData task = Held();
    task.StartTime.reset();
    task.DueTime = QDate(2031, 3, 9).startOfDay().toSecsSinceEpoch();
    Bus().TaskEvents.OnTaskDetailsDataRetrieved.Raise(task);
    See("Mar 9, 2031");
    Tap("Dates");
    Tap("Close");
    SeeNo("Close");
    EXPECT_EQ(Held().DueTime, task.DueTime);
    EXPECT_EQ(CountOf("UpdateTask"), 0);
}

TEST_F(NoLostEdits, ACreateIsSentOnceAndCanBeRepeatedAfterAFailure)
{
    Tap("Create Task");
    sandbox.AddFault({.operation = "CreateTasks", .hold = true, .error = "No"});
    Retype("Only once");
    WaitUntilHeld();
    // Raises the title's edit again while the first create is held, as a second confirmation
    // would. The count of 1 shows that it was ignored, and the tap after the error that the page
    // does not stay blocked.
    Find<TaskDetailsPage>()->GetComponentInChildren<EditedText>()->OnEdited.Raise("Only once");
    sandbox.Release();
    SeeToast("Request Error");
    EXPECT_EQ(CountOf("CreateTasks"), 1);
    Tap("Create task");
    SeeToast("Task Created");

    sandbox.AddFault({.operation = "CreateTaskStep", .hold = true, .error = "No"});
    Tap("Add step");
    Retype("One step");
    WaitUntilHeld();
    // The same repeat for a step: the second request made during the hold must not create a second
    // one.
    Find<TaskStepCardLogic>()->StepCardCreationRequest();
    sandbox.Release();
    SeeToast("Request Error");
    EXPECT_EQ(CountOf("CreateTaskStep"), 1);
    Tap("Confirm step");
    See("0 of 1 done");

    Tap("Add step");
    Type("Never confirmed");
    Tap("Back");
    EXPECT_TRUE(SeeToast("Step Not Saved").contains("Never confirmed"));
}

TEST_F(NoLostEdits, ALateCreateLeavesTheNextNewTaskAlone)
{
    Tap("Create Task");
    sandbox.AddFault({.operation = "CreateTasks", .hold = true});
    Retype("The first");
    WaitUntilHeld();
    Tap("Back");
    Tap("Create Task");
    See("New Task");
    // The answer for "The first" arrives in the middle of a word. Had it taken over the new page,
    // "ond" would not complete "The second", or Return would not create a second task. The wait
    // also requires the first task to be listed exactly once.
    Type("The sec");
    sandbox.Release();
    WaitUntil("the answer", [] {
        return std::ranges::count(Data().TaskRelatedData.Tasks.Items, "The first", &TaskData::Title) == 1;
    });
    Type("ond");
    Press(Qt::Key_Return);
    EXPECT_EQ(WaitForRequest("CreateTasks", 2).Variable("input.title"), "The second");
}

TEST_F(NoLostEdits, LeavingTheSceneSavesTheEditAndNamesAnUnconfirmedStep)
{
    OpenTask(108);
    Tap("Add step");
    Type("Half written");
    Tap("Description");
    Type("!");
    // Leaves the task scene with two things open. The description can be saved, so it is sent; the
    // step was never confirmed, so a toast reports it.
    Tap("Organization");
    EXPECT_TRUE(NextUpdate("Description")["description"].ToString().contains('!'));
    SeeToast("Step Not Saved");
}

TEST_F(NoLostEdits, AFailedDeleteLeavesThePageWorking)
{
    OpenTask(101);
    sandbox.AddFault({.operation = "DeleteTask", .drop = true});
    ChooseOption("Delete Task");
    Tap("Yes");
    SeeToast("Request Error");
    See("Check the sticky traps");
    Pick("Status", "Done");
    NextUpdate("StatusName");
}

TEST_F(NoLostEdits, AFailedCommentReturnsToItsOwnTask)
{
    OpenTask(108);
    Tap("Comments");
    See("No comments yet.");
    sandbox.AddFault({.operation = "CreateTaskComment", .hold = true, .error = "No"});
    Fill("Write a comment", "Long in the writing");
    WaitUntilHeld();
    // Task 109 is open when the comment on 108 is refused. The text must not turn up in 109's
    // field, but be waiting in 108's, and the second attempt must name 108 as its parent and leave
    // a single card.
    OpenTask(109);
    Tap("Comments");
    See("No comments yet.");
    sandbox.Release();
    SeeToast("Request Error");
    EXPECT_FALSE(Sees("Long in the writing"));

    OpenTask(108);
    Tap("Comments");
    See("Long in the writing");
    Tap("Send comment");
    See("about *");
    EXPECT_EQ(Find<CommentPanel>()->Cards()->Count(), 1);
    EXPECT_EQ(WaitForRequest("CreateTaskComment", 2).Variable("input.parentID"), "108");
}

TEST_F(NoLostEdits, OnlyOwnCommentsChangeAndNeverToNothing)
{
    OpenTask(101);
    Tap("Comments");
    Fill("Write a comment", "Mine");
    See("Edit comment");
    WaitUntil("all comments", [] { return Find<CommentPanel>()->Cards()->Count() == 4; });
    Fill("Mine", " ");
    See("Mine");

    // The card is looked up by its author, since double tap and hold are tried on somebody else's
    // comment. The count of 0 at the end covers the blanked own comment as well.
    const auto* theirs = Find<CommentPanel>()->Cards()->Find<CommentCardLogic>(
        [](const auto& card) { return card.cardCommentData.Author->FirstName == "Mateo"; });
    DoubleTap(theirs->cardCommentData.Content);
    EXPECT_FALSE(theirs->commentContent->Input()->IsFocused());
    Hold(theirs->cardCommentData.Content);
    EXPECT_FALSE(Sees("Delete Comment"));
    EXPECT_EQ(CountOf("UpdateTaskComment"), 0);
}

} // namespace
} // namespace Testing
