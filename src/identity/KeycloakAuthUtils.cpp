/*
 * Decodes the second of a token's dot-separated parts from Base64url to text, without checking the
 * signature.
 */
#include "identity/KeycloakAuthUtils.h"

namespace Tillora::KeycloakAuthUtils {

QString AccessTokenToUserInfoString(const QString& accessToken)
{
    const QStringList parts = accessToken.split('.');
    // An empty string here becomes `nullopt` in AccessTokenToUserInfoOrNull, so no JSON is read.
    if (parts.size() < 3)
        return {};
    return QString::fromUtf8(QByteArray::fromBase64(parts[1].toUtf8(), QByteArray::Base64UrlEncoding));
}

} // namespace Tillora::KeycloakAuthUtils
