/*
 * Works out the look of one day cell from its date and the selection, and passes its clicks to the
 * owning controller. Initialize has to run first, since UpdateVisuals compares the stored date and
 * month flag. UpdateVisuals sets the plain fields and ends in RefreshEventMarker, whose signal
 * makes bound views read them all again.
 */
#include "toolkit/calendar/CalendarDay.h"

#include "toolkit/calendar/CalendarController.h"

namespace Tillora {

void CalendarDay::Initialize(QDate dayDate, CalendarController* owner, bool isCurrentMonth)
{
    date = dayDate;
    controller = owner;
    isCurrentMonthDay = isCurrentMonth;
}

void CalendarDay::UpdateVisuals(const CalendarColors& colors, QDate selectedStart, QDate selectedEnd, bool isToday,
                                bool hasEvent, bool allowOtherMonthClicks)
{
    // A null selected date equals no valid cell date, so an unset end marks nothing.
    const bool isEndpoint = date == selectedStart || date == selectedEnd;
    // Both ends are excluded: a selection from the 10th to the 13th has the 11th and 12th in
    // range.
    const bool inRange = selectedStart.isValid() && selectedEnd.isValid() && selectedStart < date && date < selectedEnd;

    if (isEndpoint) {
        background = colors.selectedStartEndBackground;
        textColor = colors.selectedStartEndText;
    } else if (inRange) {
        background = colors.selectedRangeBackground;
        textColor = colors.selectedRangeText;
    } else {
        background = isCurrentMonthDay ? colors.defaultDayBackground : colors.otherMonthDayBackground;
        textColor = colors.defaultDayText;
    }
    outline = isEndpoint ? colors.selectedOutline : colors.defaultOutline;

    // Replaces the text colour alone, so a selected day of another month keeps its selection
    // background and outline.
    if (!isCurrentMonthDay) {
        textColor = colors.otherMonthDayTextColor;
    } else if (isToday && !isEndpoint) {
        // Today inside a range takes today's text and outline but keeps the range background; as
        // an endpoint it keeps the endpoint colours.
        textColor = colors.todayText;
        outline = colors.todayOutline;
        if (!inRange)
            background = colors.todayBackground;
    }
    bold = isCurrentMonthDay && (isEndpoint || isToday);
    interactable = isCurrentMonthDay || allowOtherMonthClicks;
    // Has to stay last, because it emits changed for the fields set above.
    RefreshEventMarker(hasEvent, colors.eventMarkerColor);
}

void CalendarDay::RefreshEventMarker(bool hasEvent, const QColor& markerColor)
{
    eventMarker = isCurrentMonthDay && hasEvent;
    eventMarkerColor = markerColor;
    emit changed();
}

void CalendarDay::OnDayClicked()
{
    if (controller && interactable)
        controller->OnDateSelected(*this);
}

QString CalendarDay::SpokenDate() const
{
    return controller ? controller->Culture().toString(date, QLocale::LongFormat) : QString();
}

} // namespace Tillora
