/*
 * Works through the gallery's sheets, pickers and form, and checks what is on screen as well as
 * what the sheets send over the event bus. Tests that care about events add handlers under a local
 * listener object and collect the events in local variables. The date helpers derive the
 * calendar's cell names and the form's date texts from the current month, so the tests do not
 * depend on the day they run.
 */
#include "core/EventBus.h"
#include "journeys/support/Journey.h"
#include "session/ButtonInviteOrganizationMember.h"
#include "session/SceneHandler.h"
#include "toolkit/actions/TaskActions.h"
#include "toolkit/calendar/CalendarUIManager.h"

namespace Tillora {

using SheetsTour = Testing::Journey;
using Sheets = Testing::Journey;

namespace {

/// A day of the month `monthsAhead` from now.
QDate Day(int day, int monthsAhead = 0)
{
    // Only year and month are taken from the shifted date; addMonths carries over the year, so one
    // month after December is January of the next. The day is put in as it is, so callers have to
    // pass one that the month has: day 30 would give an invalid date in February.
    const QDate month = Clock::Now().toLocalTime().date().addMonths(monthsAhead);
    return {month.year(), month.month(), day};
}

// The name under which a day is tapped in the calendar. The long form holds month and year, so day
// 9 of one month cannot be mistaken for day 9 of the next.
QString Cell(QDate date)
{
    return QLocale().toString(date, QLocale::LongFormat);
}

// The shorter form in which the form page shows a chosen date. The pattern has to agree with the
// page's own.
QString Shown(QDate date)
{
    return QLocale().toString(date, "MMM d, yyyy");
}

} // namespace

TEST_F(SheetsTour, ASheetSwitchesPagesAndClosesInEveryWay)
{
    OpenDeveloperPage("Gallery: sheets");
    Tap("Open the menu");
    See("Delete Task");
    Screenshots("sheet-menu");
    Tap("More");
    See("Sensor Placement");
    Screenshot("sheet-operations");
    Press(Qt::Key_Escape);
    SeeNo("Sensor Placement");

    Tap("Open the operations");
    See("Field Inspection");
    // A tap outside the sheet closes it too, as Escape did above and "Close" does below.
    TapAt({200, 200});
    SeeNo("Field Inspection");

    Tap("Open the menu");
    Tap("Close");
    SeeNo("Delete Task");

    Tap("Open the menu");
    Tap("Comments");
    See("No comments yet");
    Tap("Open the menu");
    Tap("Share");
    EXPECT_EQ(SeeToast("Not Implemented"), "This feature is not implemented yet");
}

TEST_F(Sheets, ANameIsAskedForAfterTheSheetHasGone)
{
    OpenDeveloperPage("Gallery: sheets");
    QStringList created;
    // Declared after the list, so it is destroyed before it; the handlers added under it write to
    // that list by reference.
    const Engine::Object listener;
    Bus().TaskEvents.CreateTaskStatusRequest.Add(&listener, [&](const QString& name) { created << name; });
    Bus().TaskEvents.CreateTaskLabel.Add(
        &listener, [&](const QString& name, const QColor& color) { created << name + " " + color.name(); });

    Tap("Open the menu");
    Tap("Create Status");
    See("Enter Status name:");
    Type("Discarded");
    Tap("Cancel");

    Tap("Open the menu");
    Tap("Create Status");
    See("Enter Status name:");
    Type("Blocked");
    Tap("Confirm");

    Tap("Open the menu");
    Tap("Add Label");
    See("Enter Label name:");
    Type("Pests");
    Tap("Colour 5");
    Tap("Confirm");
    // Both events write to one list, so their order is checked too. "Discarded" is missing because
    // Cancel sends nothing, and the label is a single entry made of its name and the value of
    // "Colour 5".
    EXPECT_EQ(created, QStringList({"Blocked", "Pests #1a3478"}));
}

TEST_F(Sheets, ANameThatIsNotValidCannotBeConfirmed)
{
    OpenDeveloperPage("Gallery: sheets");
    QStringList created;
    const Engine::Object listener;
    Bus().TaskEvents.CreateTaskStatusRequest.Add(&listener, [&](const QString& name) { created << name; });
    Bus().TaskEvents.CreateTaskLabel.Add(&listener, [&](const QString& name, const QColor&) { created << name; });

    using Dialog = std::tuple<QString, QString, QString, QString>; // its row, its prompt, its box, a refused name
    // Both dialogs ask for at least two characters; one is tried with a single character and the
    // other with none, so each case stays below the limit in its own way.
    for (const auto& [row, prompt, box, name] :
         {Dialog{"Create Status", "Enter Status name:", "Enter status name here", "x"},
          Dialog{"Add Label", "Enter Label name:", "Enter Label name here", ""}}) {
        Tap("Open the menu");
        Tap(row);
        See(prompt);
        Type(name);
        See("Must be at least 2 characters");
        EXPECT_FALSE(See("Confirm")->isEnabled()) << row.toStdString();
        // Return in the box ends the edit; Return and Enter then speak to the dialog.
        for (const auto key : {Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter})
            Press(key);
        // The keys must neither close the dialog nor send the refused name.
        See(prompt);
        EXPECT_EQ(created, QStringList()) << row.toStdString();

        Tap(box);
        Type("Blocked");
        EXPECT_TRUE(See("Confirm")->isEnabled()) << row.toStdString();
        Press(Qt::Key_Enter);
        SeeNo(prompt);
        // Typing goes on behind what already stands in the box, so the status arrives as
        // "xBlocked" and the label, whose box was empty, as "Blocked".
        EXPECT_EQ(created, QStringList(name + "Blocked")) << row.toStdString();
        // The next dialog expects an empty list after its refused name.
        created.clear();
    }
}

TEST_F(Sheets, TheInvitePageIsAskedForOnceItsSceneHasLoaded)
{
    OpenDeveloperPage("Gallery: sheets");
    Tap("Open the menu");
    // Empty until the page is asked for, so "not asked yet" and "asked too early" stay apart. The
    // handler notes the state at the moment of the event; a look after the wait could find a scene
    // that finished loading only later.
    std::optional<bool> loadedWhenAsked;
    const Engine::Object listener;
    Bus().SceneHandlerEvents.OpenInviteOrganizationMembersPanel.Add(&listener, [&] {
        loadedWhenAsked = Find<SceneHandler>()->IsSceneLoaded(SceneName::CreateJoinOrganizationScene);
    });

    // The gallery has no row for it, since it leaves the page.
    Find<ButtonComments>()->GetNode()->AddComponent<ButtonInviteOrganizationMember>()->HandleClick();
    WaitUntil("the request for the invite page", [&] { return loadedWhenAsked.has_value(); });
    EXPECT_TRUE(*loadedWhenAsked);
}

TEST_F(Sheets, SingleAndMultiplePickers)
{
    OpenDeveloperPage("Gallery: pickers");
    Tap("Status");
    Tap("In Progress");
    See("Picked: In Progress");
    SeeNo("To Do");
    Tap("Status");
    // A second tap on the chosen row takes the choice back. Unlike choosing, this leaves the sheet
    // open, hence the tap on "Close".
    Tap("In Progress");
    Tap("Close");
    See("Picked: nothing");

    Tap("Labels");
    // "Pests" is tapped twice and so drops out again, which leaves Harvest and Irrigation. Escape
    // keeps what was picked.
    for (const auto* label : {"Harvest", "Pests", "Irrigation", "Pests"})
        Tap(label);
    Press(Qt::Key_Escape);
    See("Picked: Harvest, Irrigation");

    Tap("Facility");
    See("Greenhouse 1");
    // The row lies far down a long list and has to be brought into sight before it can be tapped.
    ScrollTo("Greenhouse 25");
    Tap("Greenhouse 25");
    See("Picked: Greenhouse 25");
}

TEST_F(SheetsTour, EveryPicker)
{
    OpenDeveloperPage("Gallery: pickers");
    const std::tuple<QString, QString, QString> pickers[] = {
        {"Status", "Done", "status"},
        {"Labels", "Pests", "labels"},
        {"Priority", "High", "priority"},
        {"Priorities", "Low", "priorities"},
        {"Assignee", "Bruno Acker", "assignee"},
        {"Members", "Ada Meadows", "members"},
        {"Facility", "Greenhouse 3", "facility"},
        {"Space", "Pump room", "space"},
        {"Attribute", "Soil Moisture", "attribute"},
        {"Compare Sensors", "South bed", "sensors"},
    };
    for (const auto& [title, row, name] : pickers) {
        Tap(title);
        Tap(row);
        // These pickers take several rows and stay open after a tap; the others close by
        // themselves once a row is chosen. Either way the sheet must be gone before the title is
        // tapped again.
        if (name == "labels" || name == "priorities" || name == "members" || name == "sensors")
            Tap("Close");
        SeeNo("Close");

        // Opened a second time, so that the pictures show the picker with its choice already made.
        Tap(title);
        See(row);
        if (name == "space") {
            Tap("Operations of Seedling bay");
            See("Sensor Placement");
        }
        Screenshots("picker-" + name);
        Tap("Close");
    }
}

TEST_F(SheetsTour, AFormNoticesItsTextAndItsDates)
{
    OpenDeveloperPage("Gallery: form");
    See("No changes");
    Fill("Title", "Flush the filters");
    See("Unsaved changes");
    // Typing the first text back counts as no change: the form compares its content with what was
    // stored and does not merely note that someone typed.
    Fill("Title", "Check the drip lines");
    See("No changes");

    Tap("Start and due");
    // The range runs from the 20th of this month to the 9th of the next. Each month has both days,
    // so the test works at any time of the year.
    Tap(Cell(Day(20)));
    Tap("Next month");
    Tap(Cell(Day(9, 1)));
    See(Shown(Day(20)));
    See(Shown(Day(9, 1)));
    // The end date is held as the start of its day, not as its last moment.
    EXPECT_EQ(Find<CalendarUIManager>()->GetCurrentEndDate(), Day(9, 1).startOfDay());
    See("Unsaved changes");
    Screenshots("form");

    Tap("Start and due");
    Tap("Previous month");
    Screenshots("calendar");
    Press(Qt::Key_Escape);
    // Saving makes the present values the new base of comparison, so the reminder set below counts
    // as a change again.
    Tap("Save");
    See("No changes");

    Tap("Reminder");
    Tap(Cell(Day(15)));
    See(Shown(Day(15)));
    See("Unsaved changes");
}

} // namespace Tillora
