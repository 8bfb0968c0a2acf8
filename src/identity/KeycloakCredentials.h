#pragma once

#include "engine/json/Describe.h"

namespace Tillora {

/// The token endpoint's answer. Not for the log.
struct KeycloakCredentials {
    QString access_token;
    int expires_in = 0;
    int refresh_expires_in = 0;
    QString refresh_token;
    QString token_type;
    QString id_token;
    int not_before_policy = 0;
    QString session_state;
    QString scope;

    /// A damaged expiry reads as 0: whether the token still works is for the server to say.
    static KeycloakCredentials FromSavedTokens(const QString& savedRefreshToken, const QString& savedRefreshExpire)
    {
        return {.refresh_expires_in = savedRefreshExpire.toInt(), .refresh_token = savedRefreshToken};
    }
};
BOOST_DESCRIBE_STRUCT(KeycloakCredentials, (),
                      (access_token, expires_in, refresh_expires_in, refresh_token, token_type, id_token,
                       not_before_policy, session_state, scope))

} // namespace Tillora
