#pragma once

#include "engine/runtime/Vocabulary.h"
#include "identity/KeycloakCredentials.h"

namespace Tillora {

/// The requests and results through which the app uses the sign-in. Failures carry their error text.
class KeycloakAuthEvents : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A session that is still signed in is reported during the raise.
    Event<> OnLogInRequest;
    Event<> OnLogOutRequest;
    /// Always answered: without credentials, by `OnRefreshTokenFailure` during the raise.
    Event<> OnRefreshTokenRequest;

    Event<> OnLoginCodeExchangeStarted;
    Event<KeycloakCredentials> OnLoginSuccess;
    Event<QString> OnLoginFailure;
    /// The attempt ended in the web view. `OnLoginFailure` follows.
    Event<> OnLoginFailureByWeb;

    Event<> OnLogoutSuccess;
    /// The session stays.
    Event<QString> OnLogoutFailure;

    Event<KeycloakCredentials> OnRefreshTokenSuccess;
    /// A log-out has been started, unless there is no session left to end.
    Event<QString> OnRefreshTokenFailure;
};

} // namespace Tillora
