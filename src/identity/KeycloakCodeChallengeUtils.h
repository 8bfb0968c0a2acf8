#pragma once

#include <QString>

/// Proof key for code exchange (RFC 7636).
namespace Tillora::KeycloakCodeChallengeUtils {

/// Unpredictable, and made of the characters that a URL carries unescaped.
QString GenerateRandomString(int length);
/// The S256 method.
QString GenerateCodeChallenge(const QString& verifier);

} // namespace Tillora::KeycloakCodeChallengeUtils
