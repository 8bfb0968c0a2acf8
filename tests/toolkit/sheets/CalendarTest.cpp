/*
 * Checks how taps and calls from code change a calendar's selection, which events they raise, and
 * how the grid is laid out and painted. Field tests load a date field and write its start, end and
 * closed events to a list, so that both the events and their order are compared; grid tests spawn
 * the controller alone. The clock is fixed at noon on 12 March 2026 and the locale is set before a
 * calendar is made, because the month shown, the week's first day and the texts depend on them.
 */
#include "SheetFixture.h"
#include "toolkit/calendar/CalendarChangeTracker.h"
#include "toolkit/calendar/CalendarUIManager.h"

namespace Tillora {
namespace {

using testing::ElementsAre;

QDateTime On(int month, int day)
{
    return QDate(2026, month, day).startOfDay();
}

class CalendarTest : public SheetFixture {
protected:
    CalendarTest()
    {
        QLocale::setDefault(QLocale::c());
        Clock::SetNow(On(3, 12).addSecs(12 * 3600));
    }

    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    ~CalendarTest() override { QLocale::setDefault(QLocale::system()); }

    void LoadField(const QString& settings = {})
    {
        LoadSheet("SheetPage {}", "DateField { id: field; CalendarChangeTracker {} " + settings + " }");
        field = Get("field")->GetComponent<CalendarUIManager>();
        calendar = field->calendarController;
        const auto text = [](const OptionalDate& date) { return date ? date->toString("M/d") : "none"; };
        field->OnFinalStartDateSet.Add(field.Get(), [=, this](const auto& date) { heard << "start " + text(date); });
        field->OnFinalEndDateSet.Add(field.Get(), [=, this](const auto& date) { heard << "end " + text(date); });
        field->OnCalendarClosed.Add(field.Get(), [this] { heard << "closed"; });
    }

    // Cells are consecutive days, so the index is the distance from the first one: in a grid that
    // starts on 1 February, 10 February is cell 9. A day outside the grid makes at() throw.
    CalendarDay& Cell(int month, int day) const
    {
        auto& cells = calendar->DayCells();
        return cells.at(cells.front().date.daysTo(On(month, day).date()));
    }

    QString Tap(int month, int day)
    {
        // Cleared before opening, so the result holds nothing but what this opening and tap have
        // raised.
        heard.clear();
        field->OpenCalendar();
        Cell(month, day).OnDayClicked();
        return heard.join(", ");
    }

    Ref<CalendarUIManager> field;
    Ref<CalendarController> calendar;
};

TEST_F(CalendarTest, PicksARange)
{
    LoadField();
    EXPECT_EQ(Tap(3, 10), "start 3/10, end none");
    // A day before the start moves the start, and tapping the start again clears it. With a start
    // set, a later day ends the range and closes the calendar; once the range is complete, the
    // next tap begins a new one.
    EXPECT_EQ(Tap(3, 8), "start 3/8");
    EXPECT_EQ(Tap(3, 8), "start none, end none");
    EXPECT_EQ(field->startDateText, "<i>Select Start Date</i>");
    EXPECT_EQ(Tap(3, 8), "start 3/8, end none");
    EXPECT_EQ(Tap(3, 20), "end 3/20, closed");
    EXPECT_EQ(field->endDateText, "Mar 20, 2026");
    EXPECT_EQ(Tap(3, 25), "start 3/25, end none");

    // A day of a neighbouring month turns to that month.
    EXPECT_EQ(Tap(4, 2), "end 4/2, closed");
    EXPECT_EQ(calendar->MonthYearText(), "April 2026");
    EXPECT_EQ(Tap(3, 31), "start 3/31, end none");
    EXPECT_EQ(calendar->MonthYearText(), "March 2026");
}

TEST_F(CalendarTest, PicksOneDate)
{
    LoadField("single: true");
    // The one date is kept as the start. It closes the calendar at once, and tapping it again
    // clears it.
    EXPECT_EQ(Tap(3, 10), "start 3/10, closed, end none");
    EXPECT_EQ(Tap(3, 15), "start 3/15, closed, end none");
    EXPECT_EQ(Tap(3, 15), "start none");
    // Even a range given from code keeps no end in this mode.
    field->SetCalendarSelection(On(3, 1), On(3, 2));
    EXPECT_FALSE(field->GetCurrentEndDate());
}

TEST_F(CalendarTest, DatesFromCodeReportOnlyWhatChanged)
{
    LoadField();
    // The repeated call changes nothing and raises nothing. The third gives an end before its
    // start, which is dropped and reported as "end none".
    field->SetCalendarSelection(On(7, 4), On(7, 9));
    field->SetCalendarSelection(On(7, 4), On(7, 9));
    field->SetCalendarSelection(On(7, 4), On(7, 3));
    EXPECT_THAT(heard, ElementsAre("start 7/4", "end 7/9", "end none"));
    EXPECT_EQ(calendar->CurrentMonthDate(), QDate(2026, 7, 1));
}

TEST_F(CalendarTest, TheGridFollowsTheLocale)
{
    // 1 February 2026 is a Sunday: a week that starts on Sunday begins the grid with that day, one
    // that starts on Monday goes back to 26 January.
    const std::tuple<const char*, QString, QString, QDate> cases[] = {
        {"en_US", "Su", "February 2026", {2026, 2, 1}},
        {"de_DE", "Mo", "Februar 2026", {2026, 1, 26}},
    };
    for (const auto& [locale, header, title, firstCell] : cases) {
        QLocale::setDefault(QLocale(locale));
        calendar = Spawn<CalendarController>();
        calendar->ChangeMonth(-1);
        EXPECT_EQ(calendar->WeekdayHeaders().first(), header);
        EXPECT_EQ(calendar->MonthYearText(), title);
        EXPECT_EQ(calendar->DayCells().front().date, firstCell);
    }
}

// A calendar left open across the phone's midnight kept marking yesterday as today.
TEST_F(CalendarTest, TodayMovesOnAtMidnightWhileTheCalendarStaysOpen)
{
    // Half a minute before the 13th begins, so 31 seconds carry the clock one second past
    // midnight.
    Clock::SetNow(On(3, 13).addSecs(-30));
    calendar = Spawn<CalendarController>();
    const auto& colors = calendar->colors;
    EXPECT_EQ(Cell(3, 12).background, colors.todayBackground);
    Advance(31);
    EXPECT_EQ(Cell(3, 13).background, colors.todayBackground);
    EXPECT_NE(Cell(3, 12).background, colors.todayBackground);
}

TEST_F(CalendarTest, PaintsTodayTheRangeAndEvents)
{
    calendar = Spawn<CalendarController>([](auto& made) { made.allowOtherMonthClicks = false; });
    const auto& colors = calendar->colors;
    EXPECT_EQ(Cell(3, 12).background, colors.todayBackground);

    calendar->SetSelectedDates(On(3, 10), On(4, 2));
    calendar->SetEventDates({On(3, 11).date(), On(4, 1).date()});
    // Today lies inside the range from 10 March to 2 April: the range decides its background,
    // while the text keeps today's colour.
    EXPECT_EQ(Cell(3, 12).background, colors.selectedRangeBackground);
    EXPECT_EQ(Cell(3, 12).textColor, colors.todayText);
    // The end of the range falls in April: it gets the background of an end, but the text colour
    // of a neighbouring month.
    EXPECT_EQ(Cell(4, 2).background, colors.selectedStartEndBackground);
    EXPECT_EQ(Cell(4, 2).textColor, colors.otherMonthDayTextColor);
    EXPECT_TRUE(Cell(3, 11).eventMarker);
    // Days of a neighbouring month show no event marker, and with their clicks turned off they
    // cannot be tapped.
    EXPECT_FALSE(Cell(4, 1).eventMarker);
    EXPECT_FALSE(Cell(4, 1).interactable);

    calendar->SetSelectedDates(On(3, 12), {});
    // As the start of the selection, today loses its own text colour too.
    EXPECT_EQ(Cell(3, 12).textColor, colors.selectedStartEndText);
}

TEST_F(CalendarTest, TheTrackerIsDirtyWhileEitherDateDiffers)
{
    LoadField();
    auto* tracker = field->GetComponent<CalendarChangeTracker>();
    field->SetCalendarSelection(On(3, 5), On(3, 9));
    // Makes 5 to 9 March the dates that later ones are compared with.
    tracker->ResetDirtyState();

    field->SetCalendarSelection(On(3, 6), On(3, 10));
    // The end is back but the start is not, so the tracker must stay dirty; putting one date right
    // may not clear the other's change.
    field->SetCalendarSelection(On(3, 6), On(3, 9));
    EXPECT_TRUE(tracker->IsDirty);
    field->SetCalendarSelection(On(3, 5), On(3, 9));
    EXPECT_FALSE(tracker->IsDirty);
}

} // namespace
} // namespace Tillora
