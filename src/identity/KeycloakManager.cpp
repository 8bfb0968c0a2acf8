/*
 * Copies the identity settings into the public fields of the auth manager and the web view
 * manager. It is a one-time copy, so a later change to the settings takes effect only after
 * another call.
 */
#include "identity/KeycloakManager.h"

#include "identity/IdentitySettings.h"

namespace Tillora {

// It can be const because it changes the components referred to, not the references. Both must be
// wired beforehand, as they are dereferenced straight away.
void KeycloakManager::Configure(const IdentitySettings& settings, std::chrono::seconds requestTimeout) const
{
    KeycloakAuthManager& auth = *AuthManager;
    auth.baseUrl = settings.baseUrl;
    auth.realm = settings.realm;
    auth.clientId = settings.clientId;
    auth.redirectUri = settings.redirectUri;
    auth.saveLoginCredentialsToDisk = settings.saveLoginCredentialsToDisk;
    auth.dummyUsername = settings.dummyUsername;
    auth.dummyPassword = settings.dummyPassword;
    auth.requestTimeoutSeconds = static_cast<double>(requestTimeout.count());

    KeycloakWebViewManager& web = *WebViewManager;
    web.animateShowHide = settings.animateShowHide;
    web.animateShowHideDurationSecs = settings.animateShowHideDurationSecs;
    web.displayWebViewToolbar = settings.displayWebViewToolbar;
    web.hideWebViewUntilValidUrlLoaded = settings.hideWebViewUntilValidUrlLoaded;
    web.useUrlLoadingTimeout = settings.useUrlLoadingTimeout;
    web.urlLoadingTimeoutSecs = settings.urlLoadingTimeoutSecs;
}

} // namespace Tillora
