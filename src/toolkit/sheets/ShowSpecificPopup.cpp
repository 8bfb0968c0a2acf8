/*
 * Passes a button's request for one panel on to the sheet's controller, and logs an error instead
 * when either reference is unset.
 */
#include "toolkit/sheets/ShowSpecificPopup.h"

namespace Tillora {

// Either may be null here, since TriggerPopup checks both at each call.
void ShowSpecificPopup::Setup(PopupController* controller, Panel* contentPanel)
{
    SetPopupController(controller);
    SetContentPanelToShow(contentPanel);
}

void ShowSpecificPopup::TriggerPopup() const
{
    if (!popupController)
        return Log::Error("Cannot trigger popup from {0}, PopupController reference is missing.", Name());
    if (!contentPanelToShow)
        return Log::Error("Cannot trigger popup from {0}, ContentPanel reference is missing.", Name());
    popupController->StartShowPopup(contentPanelToShow);
}

} // namespace Tillora
