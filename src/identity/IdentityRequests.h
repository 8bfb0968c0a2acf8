#pragma once

#include "engine/runtime/Vocabulary.h"
#include "identity/KeycloakCredentials.h"

namespace Tillora {

/// How a form posted to the identity server ended.
struct IdentityAnswer {
    enum class Outcome { Succeeded, Failed, Unreadable };

    bool Succeeded() const { return outcome == Outcome::Succeeded; }

    Outcome outcome = Outcome::Succeeded;
    QString error;
    /// 0 when the server did not answer.
    int status = 0;
    /// Of a failed request only, and without the secrets that were sent: it can be logged.
    QString body;
    /// The OAuth error code of a failed request, such as "invalid_grant".
    QString errorCode;
    KeycloakCredentials credentials;
};

namespace IdentityRequests {

using Form = std::vector<std::pair<QString, QString>>;

/// `timeoutSeconds` limits the whole exchange; 0 for no limit of its own.
Async<IdentityAnswer> Post(QString url, Form form, double timeoutSeconds);
/// Also reads the answer's tokens. One without an access token is unreadable.
Async<IdentityAnswer> PostForTokens(QString url, Form form, double timeoutSeconds);

} // namespace IdentityRequests

} // namespace Tillora
