#include "toolkit/actions/AccountActions.h"

#include "core/AppGlobals.h"
#include "core/EventBus.h"
#include "identity/KeycloakManager.h"
#include "toolkit/Feedback.h"

namespace Tillora {

Async<> RequestLogOut()
{
    const KeycloakManager& signIn = *AppGlobals::Instance->Keycloak;
    const Ref<KeycloakAuthEvents> events = signIn.AuthEvents;
    const Completion<bool> ended;
    const auto succeeded = events->OnLogoutSuccess.Add(events.Get(), [ended] { ended.Resolve(true); });
    const auto failed = events->OnLogoutFailure.Add(events.Get(), [ended] { ended.Resolve(false); });
    events->OnLogOutRequest.Raise();

    if (signIn.AuthManager->LogoutIsInProgress()) {
        ShowLoading();
        const bool loggedOut = co_await ended.Awaitable();
        HideLoading();
        if (!loggedOut)
            NotifyNegative("Request Error", "Signing out failed. You are still signed in; please try again.");
    }
    succeeded.Cancel();
    failed.Cancel();
}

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
    RequestLogOut();
}

void ButtonNotImplementedYet::Perform()
{
    NotifyInfo("Not Implemented", "This feature is not implemented yet");
}

} // namespace Tillora
