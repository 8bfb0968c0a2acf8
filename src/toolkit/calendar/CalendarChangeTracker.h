#pragma once

#include "toolkit/calendar/CalendarController.h"
#include "toolkit/tracking/IInputChangeTracker.h"

namespace Tillora {

/// Tracks the calendar on its node: dirty while either date differs from its baseline.
class CalendarChangeTracker : public IInputChangeTracker {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnWake() override;

private:
    void TakeBaseline() override;
    void Compare();

    Ref<CalendarController> calendarController;
    OptionalDate startDate;
    OptionalDate endDate;
};

} // namespace Tillora
