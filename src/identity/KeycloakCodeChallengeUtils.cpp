/*
 * Makes random text from a fixed alphabet, and hashes a verifier with SHA-256 into unpadded
 * Base64url.
 */
#include "identity/KeycloakCodeChallengeUtils.h"

#include "identity/Crypto.h"

namespace Tillora::KeycloakCodeChallengeUtils {

QString GenerateRandomString(int length)
{
    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    QString text;
    // The cast keeps bytes above 127 from turning into negative indexes where `char` is signed. A
    // byte of 70 gives 70 % 66 = 4, the letter 'e'.
    for (const char byte : Crypto::RandomBytes(length))
        text += QLatin1Char(alphabet[static_cast<unsigned char>(byte) % alphabet.size()]);
    return text;
}

QString GenerateCodeChallenge(const QString& verifier)
{
    return Crypto::Sha256(verifier.toUtf8()).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace Tillora::KeycloakCodeChallengeUtils
