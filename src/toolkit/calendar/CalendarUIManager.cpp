/*
 * Links a calendar controller to the two date texts and the panel of a form field. The controller
 * holds the selected dates: the getters read them from there, and its change events come back
 * through the two handlers. Each handler refreshes the texts, raises the final events and then may
 * close the panel. Connect has to succeed before dates can be set, so both OnWake and
 * SetCalendarSelection go through it.
 */
#include "toolkit/calendar/CalendarUIManager.h"

namespace Tillora {
namespace {

// About 0.59, which sets a placeholder apart from a chosen date at alpha 1.
constexpr qreal PlaceholderAlpha = 150.0 / 255;

} // namespace

void CalendarUIManager::OnWake()
{
    if (!Connect())
        SetEnabled(false);
}

/// A page may set the dates before this field has ever been shown, so that connects too.
bool CalendarUIManager::Connect()
{
    if (!calendarController) {
        Log::Error("CalendarController reference missing!");
        return false;
    }
    // Connect runs on wake and again at each SetCalendarSelection, so the handlers are added with
    // AddUnique; a double entry would raise the final events twice for one change.
    calendarController->OnStartDateChanged.AddUnique(this, &CalendarUIManager::HandleStartDateChanged);
    calendarController->OnEndDateChanged.AddUnique(this, &CalendarUIManager::HandleEndDateChanged);
    // Hands the controller a mode that may have been set before there was a controller, and fills
    // the texts for the first time.
    SetSelectionMode(isSingleSelection);
    return true;
}

void CalendarUIManager::SetCalendarSelection(const OptionalDate& startDate, const OptionalDate& endDate)
{
    // Connecting comes first so that the handlers hear the changes this call makes.
    if (Connect())
        calendarController->SetSelectedDates(startDate, endDate);
}

OptionalDate CalendarUIManager::GetCurrentStartDate() const
{
    return calendarController ? calendarController->SelectedStartDate() : std::nullopt;
}

OptionalDate CalendarUIManager::GetCurrentEndDate() const
{
    return calendarController ? calendarController->SelectedEndDate() : std::nullopt;
}

void CalendarUIManager::SetSelectionMode(bool isSingle)
{
    Set(isSingleSelection, isSingle);
    if (calendarController)
        calendarController->allowRangeSelection = !isSingle;
    UpdateDateTexts();
}

void CalendarUIManager::OpenCalendar()
{
    // A panel that is already open is left alone, so OnCalendarOpened is raised just for a real
    // opening.
    if (!calendarPanelObject || calendarPanelObject->IsActive())
        return;
    // Redrawn before the panel is activated, so that it opens with current content.
    if (calendarController)
        calendarController->Redraw();
    calendarPanelObject->SetActive(true);
    OnCalendarOpened.Raise();
}

void CalendarUIManager::CloseCalendar()
{
    if (!calendarPanelObject || !calendarPanelObject->IsActive())
        return;
    calendarPanelObject->SetActive(false);
    OnCalendarClosed.Raise();
}

void CalendarUIManager::ToggleCalendarVisibility()
{
    if (calendarPanelObject && calendarPanelObject->IsActive())
        CloseCalendar();
    else
        OpenCalendar();
}

void CalendarUIManager::HandleStartDateChanged(const OptionalDate& start)
{
    // The texts come first, so listeners to the events below already find them up to date.
    UpdateDateTexts();
    OnFinalStartDateSet.Raise(start);
    OnFinalDatesSet.Raise(start, GetCurrentEndDate());
    // In single mode a start date completes the selection. A cleared date is null and leaves the
    // panel open.
    if (isSingleSelection && closeOnSelectionComplete && start)
        CloseCalendar();
}

void CalendarUIManager::HandleEndDateChanged(const OptionalDate& end)
{
    UpdateDateTexts();
    OnFinalEndDateSet.Raise(end);
    OnFinalDatesSet.Raise(GetCurrentStartDate(), end);
    // In range mode the end date completes the selection; a start date alone keeps the panel open.
    if (!isSingleSelection && closeOnSelectionComplete && end)
        CloseCalendar();
}

void CalendarUIManager::UpdateDateTexts()
{
    const auto show = [this](const OptionalDate& date, const QString& placeholder, QString& text, qreal& alpha) {
        // Month names follow the default locale. Set is used for text and alpha because QML binds
        // to both.
        Set(text, date ? QLocale().toString(*date, dateFormat) : placeholder);
        Set(alpha, date ? 1 : PlaceholderAlpha);
    };
    show(GetCurrentStartDate(), noStartDateText, startDateText, startDateAlpha);
    show(GetCurrentEndDate(), noEndDateText, endDateText, endDateAlpha);
}

} // namespace Tillora
