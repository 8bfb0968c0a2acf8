#include "toolkit/actions/AccountActions.h"

#include "core/AppGlobals.h"
#include "core/EventBus.h"
#include "identity/KeycloakManager.h"
#include "toolkit/Feedback.h"

namespace Tillora {

void ButtonProfile::Perform()
{
    Bus().OverlayEvents.OpenProfilePanel.Raise();
}

void ButtonSettings::Perform()
{
    Bus().OverlayEvents.OpenSettingsPanel.Raise();
}

void ButtonLogout::Perform()
{
    AppGlobals::Instance->Keycloak->AuthEvents->OnLogOutRequest.Raise();
}

void ButtonNotImplementedYet::Perform()
{
    NotifyInfo("Not Implemented", "This feature is not implemented yet");
}

} // namespace Tillora
