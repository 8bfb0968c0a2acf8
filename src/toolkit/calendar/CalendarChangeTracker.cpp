/*
 * Compares the calendar's two dates with a stored baseline whenever either of them changes.
 */
#include "toolkit/calendar/CalendarChangeTracker.h"

namespace Tillora {

void CalendarChangeTracker::OnWake()
{
    calendarController = GetComponent<CalendarController>();
    calendarController->OnStartDateChanged.Add(this, &CalendarChangeTracker::Compare);
    calendarController->OnEndDateChanged.Add(this, &CalendarChangeTracker::Compare);
    ResetDirtyState();
}

void CalendarChangeTracker::TakeBaseline()
{
    // Until OnWake has found the controller there is nothing to read, and the baseline stays as it
    // is.
    if (!calendarController)
        return;
    startDate = calendarController->SelectedStartDate();
    endDate = calendarController->SelectedEndDate();
}

void CalendarChangeTracker::Compare()
{
    // Values are compared, so picking the baseline dates again clears the dirty state.
    SetDirtyState(calendarController->SelectedStartDate() != startDate
                  || calendarController->SelectedEndDate() != endDate);
}

} // namespace Tillora
