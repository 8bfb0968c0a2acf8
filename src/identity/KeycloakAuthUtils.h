#pragma once

#include "engine/json/Json.h"

/// Reads the claims of a JWT. The signature is not verified: that is the backend's job.
namespace Tillora::KeycloakAuthUtils {

/// The claims as JSON text; empty for what is no JWT.
QString AccessTokenToUserInfoString(const QString& accessToken);

/// @throws Engine::Json::Error when the claims do not fit `T`
template<class T>
std::optional<T> AccessTokenToUserInfoOrNull(const QString& accessToken)
{
    const QByteArray claims = AccessTokenToUserInfoString(accessToken).toUtf8();
    if (claims.isEmpty())
        return std::nullopt;
    return Engine::Json::Read<T>(claims);
}

template<class T>
bool TryParseAccessToken(const QString& accessToken, std::optional<T>& keycloakUserInfo)
{
    try {
        keycloakUserInfo = AccessTokenToUserInfoOrNull<T>(accessToken);
    } catch (const Engine::Json::Error&) {
        keycloakUserInfo.reset();
    }
    return keycloakUserInfo.has_value();
}

} // namespace Tillora::KeycloakAuthUtils
