#pragma once

#include "engine/json/Describe.h"

namespace Tillora {

/// The session's copy of the identity server's token response.
struct AuthData {
    QString access_token;
    int expires_in = 0;
    int refresh_expires_in = 0;
    QString refresh_token;
    QString token_type;
    QString id_token;
    int not_before_policy = 0;
    QString session_state;
    QString scope;

    /// The value of the "Authorization" header.
    QString AccessToken() const { return token_type + ' ' + access_token; }
    void SetAccessToken(const QString& token) { access_token = token; }

    /// Holds the tokens: not for the log.
    QString ToJson() const;
};
BOOST_DESCRIBE_STRUCT(AuthData, (),
                      (access_token, expires_in, refresh_expires_in, refresh_token, token_type, id_token,
                       not_before_policy, session_state, scope))

} // namespace Tillora
