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

    /// A refresh's answer may leave the refresh token out, and then the one held goes on, with its expiry.
    KeycloakCredentials WithRefreshTokenOf(const KeycloakCredentials& held) const
    {
        KeycloakCredentials renewed = *this;
        if (renewed.refresh_token.isEmpty()) {
            renewed.refresh_token = held.refresh_token;
            if (renewed.refresh_expires_in == 0)
                renewed.refresh_expires_in = held.refresh_expires_in;
        }
        return renewed;
    }
};
BOOST_DESCRIBE_STRUCT(KeycloakCredentials, (),
                      (access_token, expires_in, refresh_expires_in, refresh_token, token_type, id_token,
                       not_before_policy, session_state, scope))

} // namespace Tillora
