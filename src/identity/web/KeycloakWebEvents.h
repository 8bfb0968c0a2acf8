#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// What the sign-in manager and the host of the login page tell each other.
class KeycloakWebEvents : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<QString /*urlToOpen*/, QString /*redirectURI*/> OnKeycloakWebUrlOpenRequest;
    Event<QString /*redirectURL*/> OnKeycloakWebRedirectedURL;
    Event<> OnKeycloakWebProcessCancelled;
    Event<int /*errorCode*/, QString /*errorMessage*/> OnKeycloakWebUrlLoadingFailed;
    Event<> OnKeycloakWebUrlTimedOut;
};

} // namespace Tillora
