#pragma once

#include "identity/KeycloakAuthEvents.h"
#include "identity/KeycloakAuthManager.h"
#include "identity/web/KeycloakWebEvents.h"
#include "identity/web/KeycloakWebViewManager.h"

#include <chrono>

namespace Tillora {

struct IdentitySettings;

/// Holds the four components of the sign-in together. `SignIn.qml` is one with all of them wired.
class KeycloakManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::KeycloakAuthManager* authManager MEMBER AuthManager)
    Q_PROPERTY(Tillora::KeycloakWebViewManager* webViewManager MEMBER WebViewManager)
    Q_PROPERTY(Tillora::KeycloakWebEvents* webEvents MEMBER WebEvents)
    Q_PROPERTY(Tillora::KeycloakAuthEvents* authEvents MEMBER AuthEvents)

public:
    /// Call it before the components start. A call to the identity server gives up after `requestTimeout`, as one to
    /// the backend does.
    void Configure(const IdentitySettings& settings, std::chrono::seconds requestTimeout) const;

    Ref<KeycloakAuthManager> AuthManager;
    Ref<KeycloakWebViewManager> WebViewManager;
    Ref<KeycloakWebEvents> WebEvents;
    Ref<KeycloakAuthEvents> AuthEvents;
};

} // namespace Tillora
