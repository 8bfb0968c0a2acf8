/*
 * Runs one task with texts at their longest through the details page, the label picker, the
 * comments and the dashboard, taking screenshots at each stop. The parts build on each other: the
 * label is created before it can be ticked, and the dashboard scrolls to the name given at the
 * start.
 */
#include "DetailsJourney.h"

namespace Testing {
namespace {

using LongTexts = DetailsJourney;

// 120 characters for a name, 50 for a label's (as many as it may have), 2,000 for a description or a comment.
const QString Name = QString("Check every vent seal along the north wall of the greenhouse ").repeated(2).left(120);
const QString Label = "Vent seals to replace before the autumn storms hit";
// The sentence has 73 characters with its trailing space; 28 of them make 2,044, cut to 2,000. The
// name is cut likewise, from 122 to 120.
const QString Text =
    QString("The seals are worn, and let the rain in where the frame meets the glass. ").repeated(28).left(2000);

TEST_F(LongTexts, FitEveryScreenOfATask)
{
    OpenTasks();
    Tap("Create Task");
    See("New Task");
    Retype(Name);
    SeeToast("Task Created");
    Fill("Description", Text);
    NextUpdate("Description");
    Tap("Add step");
    Retype(Name);
    SeeToast("Task Step Created");
    Tap("Edit labels");
    Tap("Create Label");
    See("Enter Label name:");
    Type(Label);
    Tap("Confirm");
    WaitForRequest("CreateLabel");
    Tap("Edit labels");
    Tap(Label);
    Screenshots("long-task-labels");
    Tap("Close");
    WaitForRequest("AssignTaskLabel");
    Screenshots("long-task-details");

    Tap("Comments");
    See("No comments yet.");
    Tap("Write a comment");
    Type(Text);
    Tap("Send comment");
    See("Olivia Hartley");
    Screenshots("long-task-comments");

    Tap("Back");
    ScrollTo(Name);
    Screenshots("long-task-dashboard");
}

} // namespace
} // namespace Testing
