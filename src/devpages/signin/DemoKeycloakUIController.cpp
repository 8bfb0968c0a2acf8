/*
 * Connects a test page to the shared sign-in manager: the page's actions raise request events, and
 * the results come back as other events that ShowResults turns into status text. The page also
 * borrows the manager's web view, showing it in its own area, and gives it back in OnDestroy.
 * Without a manager OnStart only logs an error, and the three requests do nothing.
 */
#include "devpages/signin/DemoKeycloakUIController.h"

#include "core/AppGlobals.h"
#include "identity/KeycloakAuthUtils.h"
#include "identity/KeycloakManager.h"

namespace Tillora {

void DemoKeycloakUIController::OnStart()
{
    keycloakManager = AppGlobals::Instance->Keycloak;
    if (!keycloakManager)
        return Log::Error("No keycloakManager found to register events");

    keycloakManager->WebViewManager->webViewAnchor = webViewArea;
    // Turns the toolbar on and keeps the former setting, which OnDestroy writes back because it
    // belongs to the shared web view manager.
    hadToolbar = std::exchange(keycloakManager->WebViewManager->displayWebViewToolbar, true);
    ShowResults();
}

void DemoKeycloakUIController::OnDestroy()
{
    if (!keycloakManager || !keycloakManager->WebViewManager)
        return;
    KeycloakWebViewManager& host = *keycloakManager->WebViewManager;
    // The anchor item belongs to the closing page, so an open web view is closed first and the
    // anchor cleared after that.
    if (host.IsOpen())
        host.CloseWebView(true);
    host.webViewAnchor = nullptr;
    host.displayWebViewToolbar = hadToolbar;
}

void DemoKeycloakUIController::ShowResults()
{
    // The handlers keep only the pointer to the text, which works because string literals live as
    // long as the program.
    const auto show = [this](const char* text) { return [this, text] { Set(statusText, text); }; };
    const auto showError = [this](const char* text) {
        return [this, text](const QString& error) { Set(statusText, text + error); };
    };

    KeycloakAuthEvents& auth = *keycloakManager->AuthEvents;
    auth.OnLoginSuccess.Add(this, [this](const KeycloakCredentials& credentials) {
        Set(statusText, "LOGIN success!!!");
        Log::Info("{0}", KeycloakAuthUtils::AccessTokenToUserInfoString(credentials.access_token));
    });
    auth.OnLoginFailure.Add(this, showError("LOGIN error: "));
    auth.OnLogoutSuccess.Add(this, show("LOGOUT sucess!!!"));
    auth.OnLogoutFailure.Add(this, showError("LOGOUT error: "));
    auth.OnRefreshTokenSuccess.Add(this, show("RERESH TOKEN sucess!!!"));
    auth.OnRefreshTokenFailure.Add(this, [this] {
        if (keycloakManager->AuthManager->GetLatestCredentials()) // without a session, no refresh was tried
            Set(statusText, "RERESH TOKEN failure!!!");
    });

    KeycloakWebEvents& web = *keycloakManager->WebEvents;
    web.OnKeycloakWebUrlLoadingFailed.Add(this, show("Failed to load keycloak URL"));
    web.OnKeycloakWebUrlTimedOut.Add(this, show("Timeout when loading keycloak URL"));
    web.OnKeycloakWebProcessCancelled.Add(this, show("login operation canceled"));
}

void DemoKeycloakUIController::LogIn()
{
    if (!keycloakManager)
        return;
    // Set before the request is raised, or this message could overwrite the result of a handler
    // that answers at once.
    Set(statusText, "Initiating login sequence");
    keycloakManager->AuthEvents->OnLogInRequest.Raise();
}

void DemoKeycloakUIController::LogOut()
{
    if (keycloakManager)
        keycloakManager->AuthEvents->OnLogOutRequest.Raise();
}

void DemoKeycloakUIController::RefreshToken()
{
    if (keycloakManager)
        keycloakManager->AuthEvents->OnRefreshTokenRequest.Raise();
}

} // namespace Tillora
