#pragma once

#include <QByteArray>

/// The little that the sign-in needs of OpenSSL. Failures throw `std::runtime_error`.
namespace Tillora::Crypto {

QByteArray RandomBytes(int count);
QByteArray Sha256(const QByteArray& data);
QByteArray Pbkdf2HmacSha1(const QByteArray& password, QByteArrayView salt, int iterations, int keyBytes);

enum class Direction { Decrypt, Encrypt };
/// With PKCS#7 padding.
QByteArray Aes256Cbc(Direction direction, const QByteArray& key, const QByteArray& iv, const QByteArray& input);

} // namespace Tillora::Crypto
