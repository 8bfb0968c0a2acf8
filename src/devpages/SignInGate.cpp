/*
 * Guards pages behind a session: Pass opens at once if one has started, or else raises the login
 * scene and waits. The listeners set up in OnEnable end the wait, either through SessionStarted,
 * which emits opened, or through TurnBack, which unloads the scene and shows the reason. Both go
 * through StopWaiting, which puts the login page's toolbar setting back.
 */
#include "devpages/SignInGate.h"

#include "core/AppGlobals.h"
#include "core/EventBus.h"
#include "identity/KeycloakManager.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

KeycloakWebViewManager& LoginPage()
{
    // Requires AppGlobals and its Keycloak manager to exist already.
    return *AppGlobals::Instance->Keycloak->WebViewManager;
}

} // namespace

void SignInGate::OnEnable()
{
    // The overlay is the last thing that a session start opens.
    Listen(Bus().SceneHandlerEvents.OnOverlaySceneLoadComplete, &SignInGate::SessionStarted);

    const KeycloakManager& keycloak = *AppGlobals::Instance->Keycloak;
    Listen(keycloak.AuthEvents->OnLoginFailureByWeb, [this] { endedInWeb = true; });
    Listen(keycloak.AuthEvents->OnLoginFailure, &SignInGate::SignInFailed);
    Listen(keycloak.WebEvents->OnKeycloakWebProcessCancelled,
           [this] { TurnBack("The sign-in was cancelled, so the page did not open."); });
    const auto notLoaded = [this] { TurnBack("The login page could not be loaded, so the page did not open."); };
    Listen(keycloak.WebEvents->OnKeycloakWebUrlLoadingFailed, [notLoaded](int, const QString&) { notLoaded(); });
    Listen(keycloak.WebEvents->OnKeycloakWebUrlTimedOut, notLoaded);
}

void SignInGate::Pass()
{
    if (started) {
        emit opened();
        return;
    }
    Set(waiting, true);
    // Its toolbar closes it, whatever the configuration says: the way back to the list.
    hadToolbar = std::exchange(LoginPage().displayWebViewToolbar, true);
    Bus().SceneHandlerEvents.OpenSceneRequest.Raise(SceneName::LoginScene);
}

void SignInGate::SessionStarted()
{
    // Recorded even when nobody waits, so that a later Pass opens without a sign-in.
    started = true;
    if (!waiting)
        return;
    StopWaiting();
    emit opened();
}

void SignInGate::SignInFailed(const QString& error)
{
    // The flag is cleared as it is read, so it silences one failure only; the handlers of the web
    // events report that one.
    if (!std::exchange(endedInWeb, false))
        TurnBack("The sign-in failed, so the page did not open: " + error);
}

void SignInGate::TurnBack(const QString& reason)
{
    // The first event to end an attempt clears waiting, so further ones stop here, as do failures
    // while no page is waiting.
    if (!waiting)
        return;
    StopWaiting();
    // The login scene would ask again every second, over the list.
    Bus().SceneHandlerEvents.UnloadSceneRequest.Raise(SceneName::LoginScene);
    NotifyNegative("Request Error", reason);
}

void SignInGate::StopWaiting()
{
    Set(waiting, false);
    LoginPage().displayWebViewToolbar = hadToolbar;
}

} // namespace Tillora
