/*
 * Declares the form field around a calendar: settings that QML assigns, display values that it
 * binds to, and events for the page. The selected dates are not stored here but read from the
 * controller, so there is one source for them. Display texts and alphas are results of
 * UpdateDateTexts, and a value written to them from outside lasts until its next run.
 */
#pragma once

#include "toolkit/calendar/CalendarController.h"

namespace Tillora {

/// A calendar as a form field: one or two date texts, and a panel that opens to change them.
/// The final events are raised for every date that changes, also when it is set from code.
class CalendarUIManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::CalendarController* calendarController MEMBER calendarController)
    Q_PROPERTY(Engine::Panel* calendarPanelObject MEMBER calendarPanelObject)
    Q_PROPERTY(QString noStartDateText MEMBER noStartDateText)
    Q_PROPERTY(QString noEndDateText MEMBER noEndDateText)
    Q_PROPERTY(QString dateFormat MEMBER dateFormat)
    Q_PROPERTY(bool isSingleSelection MEMBER isSingleSelection WRITE SetSelectionMode NOTIFY changed)
    Q_PROPERTY(bool closeOnSelectionComplete MEMBER closeOnSelectionComplete)
    Q_PROPERTY(QString startDateText MEMBER startDateText NOTIFY changed)
    Q_PROPERTY(QString endDateText MEMBER endDateText NOTIFY changed)
    Q_PROPERTY(qreal startDateAlpha MEMBER startDateAlpha NOTIFY changed)
    Q_PROPERTY(qreal endDateAlpha MEMBER endDateAlpha NOTIFY changed)

public:
    // Does nothing but log an error when no controller is assigned. A null date stands for no
    // selection.
    void SetCalendarSelection(const OptionalDate& startDate, const OptionalDate& endDate);
    // Null both when nothing is selected and when there is no controller.
    OptionalDate GetCurrentStartDate() const;
    OptionalDate GetCurrentEndDate() const;
    // Also the write accessor of the property, so a change from QML reaches the controller too.
    void SetSelectionMode(bool isSingle);

    Q_INVOKABLE void OpenCalendar();
    Q_INVOKABLE void CloseCalendar();
    Q_INVOKABLE void ToggleCalendarVisibility();

    Ref<CalendarController> calendarController;
    Ref<Panel> calendarPanelObject;
    // The placeholders carry markup, so the label that shows them has to accept rich text.
    QString noStartDateText = "<i>Select Start Date</i>";
    QString noEndDateText = "<i>Select End Date</i>";
    // In an English locale, 5 March 2024 becomes Mar 5, 2024.
    QString dateFormat = "MMM d, yyyy";
    // Complete means a start date in single mode and an end date in range mode.
    bool closeOnSelectionComplete = true;

    QString startDateText;
    QString endDateText;
    qreal startDateAlpha = 1;
    qreal endDateAlpha = 1;

    Event<OptionalDate> OnFinalStartDateSet;
    Event<OptionalDate> OnFinalEndDateSet;
    // Raised after either single-date event, with the other date as the controller has it at that
    // moment.
    Event<OptionalDate, OptionalDate> OnFinalDatesSet;
    Event<> OnCalendarOpened;
    Event<> OnCalendarClosed;

protected:
    void OnWake() override;

private:
    // Can be repeated; returns false if there is no controller.
    bool Connect();
    void HandleStartDateChanged(const OptionalDate& start);
    void HandleEndDateChanged(const OptionalDate& end);
    void UpdateDateTexts();

    // Change it through SetSelectionMode, which keeps the controller's allowRangeSelection its
    // opposite.
    bool isSingleSelection = false;
};

} // namespace Tillora
