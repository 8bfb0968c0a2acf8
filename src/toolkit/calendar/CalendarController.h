#pragma once

#include "core/DayWatch.h"
#include "engine/runtime/Vocabulary.h"
#include "toolkit/calendar/CalendarDay.h"

#include <QLocale>
#include <QSet>

namespace Tillora {

using OptionalDate = std::optional<QDateTime>;

/// A month grid of six weeks, in which one date or a range is selected. A picked day begins at local midnight.
class CalendarController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::CalendarColors colors MEMBER colors)
    Q_PROPERTY(bool allowRangeSelection MEMBER allowRangeSelection)
    Q_PROPERTY(bool allowOtherMonthClicks MEMBER allowOtherMonthClicks)
    Q_PROPERTY(QString monthYearText READ MonthYearText NOTIFY changed)
    Q_PROPERTY(QStringList weekdayHeaders READ WeekdayHeaders CONSTANT)
    Q_PROPERTY(QList<QObject*> dayCells READ DayCellObjects CONSTANT)

public:
    using Cells = std::array<CalendarDay, 42>;

    CalendarController();

    void GoToDate(QDate date);
    Q_INVOKABLE void ChangeMonth(int amount);
    /// The end is kept only in range mode, and only when it is not before the start.
    void SetSelectedDates(OptionalDate newStartDate, OptionalDate newEndDate);
    Q_INVOKABLE void ClearSelection();
    void OnDateSelected(const CalendarDay& selectedDay);

    void AddEventDate(QDate date);
    void RemoveEventDate(QDate date);
    void SetEventDates(const std::vector<QDate>& dates);
    /// Also moves the mark of today on.
    void Redraw();

    /// The number of cells before a month's first day.
    static int GetDayOfWeekOffset(int dayOfMonthStart, int firstDayOfWeek);

    /// The first day of the month shown.
    QDate CurrentMonthDate() const { return currentDate; }
    const OptionalDate& SelectedStartDate() const { return selectedStartDate; }
    const OptionalDate& SelectedEndDate() const { return selectedEndDate; }
    const QLocale& Culture() const { return cultureInfo; }
    QString MonthYearText() const;
    QStringList WeekdayHeaders() const;
    Cells& DayCells() { return dayCells; }

    CalendarColors colors;
    bool allowRangeSelection = true;
    bool allowOtherMonthClicks = true;

    Event<QDateTime> OnDateClicked;
    Event<OptionalDate> OnStartDateChanged;
    Event<OptionalDate> OnEndDateChanged;
    Event<QDate> OnMonthChanged;

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    QList<QObject*> DayCellObjects();
    void GenerateCalendar(QDate dayInMonth);
    void LayOutMonth(QDate dayInMonth);
    bool IsShown(QDate date) const;
    bool AwaitsEnd() const { return allowRangeSelection && selectedStartDate && !selectedEndDate; }
    void PickInShownMonth(QDate date);
    void PickInOtherMonth(QDate date);
    void StartSelection(OptionalDate start);
    void SetStart(OptionalDate start);
    void SetEnd(OptionalDate end);

    QDate currentDate;
    OptionalDate selectedStartDate;
    OptionalDate selectedEndDate;
    QSet<QDate> eventDates;
    Cells dayCells;
    QLocale cultureInfo;
    Ref<DayWatch> dayWatch; ///< moves the mark of today on while the calendar stays open
};

} // namespace Tillora
