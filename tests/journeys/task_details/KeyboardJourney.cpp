#include "DetailsJourney.h"

#include <QQuickWindow>

namespace Testing {
namespace {

/// A task filled in and worked through with the keyboard alone, once the task screens are open.
class Keyboard : public DetailsJourney {
protected:
    void FocusComesTo(const QString& name)
    {
        WaitUntil("the focus on " + name, [&] { return Focused() == name; });
    }

    /// Opens a field's picker, moves to a row with the arrows, and takes it.
    void Choose(const QString& field, const QString& row, Qt::Key take = Qt::Key_Return)
    {
        TabTo(field);
        Press(Qt::Key_Return);
        See("Close");
        Press(Qt::Key_Tab);
        Press(Qt::Key_Tab);
        for (int presses = 0; presses < 10 && Focused() != row; ++presses)
            Press(Qt::Key_Down);
        ASSERT_EQ(Focused(), row);
        Press(take);
        FocusComesTo(field);
    }
};

TEST_F(Keyboard, FillsATaskFromTitleToLabels)
{
    OpenTasks();
    TabTo("Create Task");
    Press(Qt::Key_Return);
    See("New Task");
    Type("Mend the vent");
    Press(Qt::Key_Return);
    SeeToast("Task Created");
    EXPECT_EQ(Focused(), "Task title"); // Tab goes on from here

    TabTo("Description");
    Type("It sticks when it rains.");
    Press(Qt::Key_Tab);
    EXPECT_EQ(NextUpdate("Description")["description"].ToString(), "It sticks when it rains.");
    EXPECT_EQ(Focused(), "Status");

    Choose("Status", "In Review");
    EXPECT_EQ(NextUpdate("StatusName")["statusName"].ToString(), "In Review");
    Choose("Priority", "Critical", Qt::Key_Space);
    NextUpdate("Priority");
    Press(Qt::Key_Return);
    See("Close");
    Press(Qt::Key_Escape); // closes the picker, and changes nothing
    FocusComesTo("Priority");
    Choose("Assignee", "Priya Nair");
    NextUpdate("AssigneeID");

    TabTo("Dates");
    Press(Qt::Key_Return);
    See("Next month");
    TabTo(QLocale().toString(QDate::currentDate(), QLocale::LongFormat)); // the days are one stop
    Press(Qt::Key_Return);
    Press(Qt::Key_Right);
    Press(Qt::Key_Return);
    FocusComesTo("Dates");
    NextUpdate("StartTime,DueTime");

    TabTo("Add step");
    Press(Qt::Key_Return);
    Type("Oil the hinge");
    Press(Qt::Key_Return);
    SeeToast("Task Step Created");
    EXPECT_EQ(Focused(), "Oil the hinge");

    TabTo("Edit labels");
    Press(Qt::Key_Return);
    See("Close");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    Press(Qt::Key_Down);
    Press(Qt::Key_Space);
    Press(Qt::Key_Escape);
    FocusComesTo("Edit labels");
    WaitForRequest("AssignTaskLabel", 2);
    Screenshot("keyboard-filled");

    // Escape leaves the page, and the dashboard takes the focus: Tab starts on its first card.
    Press(Qt::Key_Escape);
    See("Create Task");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "Review the climate settings");
    TabTo("Filter");
    Press(Qt::Key_Return);
    See("Filter Tasks");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "Back");
    Press(Qt::Key_Escape);
    See("Create Task");
}

TEST_F(Keyboard, WorksThroughThePanelsAndHoldsWithTheMenuKey)
{
    OpenTasks();
    OpenTask(101);
    TabTo("Comments");
    Press(Qt::Key_Return);
    See("about *");
    TabTo("Write a comment");
    Type("Needs two people");
    Press(Qt::Key_Return, Qt::ControlModifier);
    See("Needs two people");
    TabTo("Needs two people");
    Press(Qt::Key_Menu);
    See("Yes");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "No"); // Tab stays within the dialog
    Press(Qt::Key_Escape);      // the comment stays
    SeeNo("Yes");
    See("Needs two people");
    Press(Qt::Key_Escape);
    FocusComesTo("Comments"); // the panel closed, and the focus is on its tab
    See("Description");

    TabTo("Attachments");
    Press(Qt::Key_Return);
    See("Add attachment");
    TabTo("walkthrough.mp4");
    Press(Qt::Key_Menu);
    See("Download");
    Screenshot("keyboard-attachment-options");
    Press(Qt::Key_Escape);
    FocusComesTo("walkthrough.mp4");
    Press(Qt::Key_Escape);
    FocusComesTo("Attachments");

    TabTo("Done: Walk benches 3 to 5");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Menu);
    Press(Qt::Key_Return); // on "Yes"
    SeeToast("Step Deleted");
    SeeNo("Walk benches 3 to 5");
}

} // namespace
} // namespace Testing
