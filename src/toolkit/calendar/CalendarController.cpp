/*
 * Lays a month out over a fixed grid of cells and keeps the selected start, end and event dates. A
 * tapped cell arrives in OnDateSelected, becomes a start, an end or a clearing, and goes out as
 * change events. LayOutMonth gives the cells their dates and Redraw then paints them from the
 * selection and today's date, so the layout has to come first.
 */
#include "toolkit/calendar/CalendarController.h"

#include "core/text/Days.h"

#include <span>

namespace Tillora {
namespace {

constexpr int DaysInWeek = 7;

QDate DayOf(const OptionalDate& moment)
{
    // Qt orders an invalid date before every valid one, and the comparisons of start and end rely
    // on that.
    return moment ? Days::Of(*moment) : QDate();
}

} // namespace

CalendarController::CalendarController()
{
    // Gives the cells their dates before waking, so that the constant weekday headers can be read
    // at once.
    LayOutMonth(Days::Today());
}

void CalendarController::OnWake()
{
    dayWatch = GetNode()->AddComponent<DayWatch>();
    dayWatch->OnNextDay.Add(this, [this](QDate) { Redraw(); });
}

void CalendarController::OnEnable()
{
    // The day may have changed while the calendar was disabled.
    Redraw();
    dayWatch->Watch(Days::Today());
}

void CalendarController::GoToDate(QDate date)
{
    if (date.isValid() && !IsShown(date))
        GenerateCalendar(date);
}

void CalendarController::ChangeMonth(int amount)
{
    // As currentDate is the first of a month, addMonths cannot shorten the day, as it would from
    // 31 January to the end of February.
    GenerateCalendar(currentDate.addMonths(amount));
}

void CalendarController::SetSelectedDates(OptionalDate newStartDate, OptionalDate newEndDate)
{
    // With a start on 10 May, an end on 8 May is dropped, while one on 10 May stays as a range of
    // one day.
    if (!allowRangeSelection || !newStartDate || DayOf(newEndDate) < DayOf(newStartDate))
        newEndDate.reset();
    // Both dates are stored before either event is raised, so a listener to one also reads the new
    // value of the other.
    const bool startChanged = std::exchange(selectedStartDate, newStartDate) != newStartDate;
    const bool endChanged = std::exchange(selectedEndDate, newEndDate) != newEndDate;

    GoToDate(DayOf(newStartDate));
    Redraw();
    if (startChanged)
        OnStartDateChanged.Raise(newStartDate);
    if (endChanged)
        OnEndDateChanged.Raise(newEndDate);
}

void CalendarController::ClearSelection()
{
    if (!selectedStartDate && !selectedEndDate)
        return;
    StartSelection({});
    Redraw();
}

void CalendarController::OnDateSelected(const CalendarDay& selectedDay)
{
    if (!selectedDay.isCurrentMonthDay && allowOtherMonthClicks)
        PickInOtherMonth(selectedDay.date);
    else
        PickInShownMonth(selectedDay.date);
}

void CalendarController::PickInShownMonth(QDate date)
{
    const QDateTime picked = Days::Start(date);
    OnDateClicked.Raise(picked);

    const QDate start = DayOf(selectedStartDate);
    // With only 10 May selected in range mode, 8 May replaces the start, 10 May clears it and 12
    // May becomes the end.
    if (AwaitsEnd()) {
        if (date < start)
            SetStart(picked);
        else if (date == start)
            StartSelection({});
        else
            SetEnd(picked);
    } else if (!allowRangeSelection && date == start) {
        SetStart({});
    } else {
        // A complete range also leads here, so the next pick starts over.
        StartSelection(picked);
    }
    Redraw();
}

void CalendarController::PickInOtherMonth(QDate date)
{
    // This gives the tapped cell another date, which is why the picked date is passed by value.
    LayOutMonth(date);
    if (AwaitsEnd() && date > DayOf(selectedStartDate))
        SetEnd(Days::Start(date));
    else
        StartSelection(Days::Start(date));
    Redraw();
    OnMonthChanged.Raise(currentDate);
}

void CalendarController::StartSelection(OptionalDate start)
{
    // Cleared before the start is announced, so no listener sees the new start beside the old end.
    selectedEndDate.reset();
    SetStart(std::move(start));
    OnEndDateChanged.Raise({});
}

void CalendarController::SetStart(OptionalDate start)
{
    selectedStartDate = start;
    OnStartDateChanged.Raise(start);
}

void CalendarController::SetEnd(OptionalDate end)
{
    selectedEndDate = end;
    OnEndDateChanged.Raise(end);
}

void CalendarController::AddEventDate(QDate date)
{
    eventDates.insert(date);
    Redraw();
}

void CalendarController::RemoveEventDate(QDate date)
{
    eventDates.remove(date);
    Redraw();
}

void CalendarController::SetEventDates(const std::vector<QDate>& dates)
{
    eventDates = {dates.begin(), dates.end()};
    Redraw();
}

void CalendarController::Redraw()
{
    // Read once, so that all cells agree even when midnight passes during the loop.
    const QDate today = Days::Today();
    for (auto& cell : dayCells) {
        cell.UpdateVisuals(colors, DayOf(selectedStartDate), DayOf(selectedEndDate), cell.date == today,
                           eventDates.contains(cell.date), allowOtherMonthClicks);
    }
}

void CalendarController::GenerateCalendar(QDate dayInMonth)
{
    LayOutMonth(dayInMonth);
    Redraw();
    OnMonthChanged.Raise(currentDate);
}

void CalendarController::LayOutMonth(QDate dayInMonth)
{
    Set(currentDate, QDate(dayInMonth.year(), dayInMonth.month(), 1));
    QDate date = currentDate.addDays(-GetDayOfWeekOffset(currentDate.dayOfWeek(), cultureInfo.firstDayOfWeek()));
    // At most 6 leading days and 31 days of the month fill 37 of the 42 cells, so every month
    // fits.
    for (auto& cell : dayCells) {
        cell.Initialize(date, this, IsShown(date));
        date = date.addDays(1);
    }
}

bool CalendarController::IsShown(QDate date) const
{
    return date.year() == currentDate.year() && date.month() == currentDate.month();
}

int CalendarController::GetDayOfWeekOffset(int dayOfMonthStart, int firstDayOfWeek)
{
    // Adding a week keeps the result from going negative. A month that starts on Wednesday (3) in
    // weeks from Sunday (7) gives (3 - 7 + 7) % 7 = 3 leading cells.
    return (dayOfMonthStart - firstDayOfWeek + DaysInWeek) % DaysInWeek;
}

QString CalendarController::MonthYearText() const
{
    return Format("{0} {1}", cultureInfo.standaloneMonthName(currentDate.month()), currentDate.year());
}

QStringList CalendarController::WeekdayHeaders() const
{
    // Qt's narrow names are single letters that repeat, or mere digits.
    constexpr int Letters = 2;
    QStringList names;
    // The first seven cells always span one week from the locale's first day, so the headers are
    // the same for every month.
    for (const auto& cell : std::span(dayCells).first(DaysInWeek))
        names.append(cultureInfo.standaloneDayName(cell.date.dayOfWeek(), QLocale::ShortFormat).left(Letters));
    return names;
}

QList<QObject*> CalendarController::DayCellObjects()
{
    QList<QObject*> objects;
    // The pointers lead into the controller's own fixed array, so they hold for as long as it
    // lives.
    for (auto& cell : dayCells)
        objects.append(&cell);
    return objects;
}

} // namespace Tillora
