/*
 * Encrypts strings on their way into the engine's preferences and decrypts them on the way back.
 * Both directions take their key from `Key`, so a value stays readable only as long as the
 * device's id is the same. The preferences' names are passed on unencrypted.
 */
#include "identity/EncryptedPreferences.h"

#include "engine/device/DeviceId.h"
#include "engine/device/Preferences.h"
#include "engine/runtime/Log.h"
#include "identity/Crypto.h"

namespace Tillora::EncryptedPreferences {
namespace {

namespace Preferences = Engine::Preferences;

// Key size, iterations and salt all shape the derived key: changing one leaves the values stored
// earlier unreadable.
constexpr int KeySize = 256;
constexpr int BlockSize = 128;
constexpr int DerivationIterations = 10'000;
// 128 bits make 16 bytes, the IV length that `Aes256Cbc` insists on.
constexpr int IvBytes = BlockSize / 8;
constexpr QByteArrayView salt = "Pepper Crystals";

/// Deriving is slow on purpose, so it is done once for a device.
const QByteArray& Key()
{
    static QByteArray _key;
    static QByteArray derivedFrom;
    if (const QByteArray id = Engine::DeviceId(); id != derivedFrom) {
        _key = Crypto::Pbkdf2HmacSha1(id, salt, DerivationIterations, KeySize / 8);
        derivedFrom = id;
    }
    return _key;
}

QString Decrypt(const QString& stored)
{
    const auto bytes = QByteArray::fromBase64Encoding(stored.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        throw std::runtime_error("the text is not Base64");
    // The first 16 bytes are the IV. Shorter data gives a short IV, which `Aes256Cbc` refuses by
    // throwing.
    return Crypto::Aes256Cbc(Crypto::Direction::Decrypt, Key(), bytes.decoded.left(IvBytes),
                             bytes.decoded.mid(IvBytes));
}

} // namespace

void SetString(const QString& key, const QString& value)
{
    if (value.isEmpty())
        return DeleteKey(key);
    const QByteArray iv = Crypto::RandomBytes(IvBytes);
    const QByteArray bytes = iv + Crypto::Aes256Cbc(Crypto::Direction::Encrypt, Key(), iv, value.toUtf8());
    Preferences::SetString(key, bytes.toBase64());
}

QString GetString(const QString& key, const QString& defaultValue)
{
    const QString stored = Preferences::GetString(key);
    if (stored.isEmpty())
        return defaultValue;
    try {
        // Bad Base64 and a failed decryption both throw `std::runtime_error`, so they end in the
        // same handler.
        return Decrypt(stored);
    } catch (const std::runtime_error& failure) {
        Engine::Log::Error("The preference '{0}' cannot be decrypted, and is removed: {1}", key, failure.what());
        DeleteKey(key);
        return defaultValue;
    }
}

void DeleteKey(const QString& key)
{
    Preferences::DeleteKey(key);
}

bool HasKey(const QString& key)
{
    return Preferences::HasKey(key);
}

bool Save()
{
    return Preferences::Save();
}

} // namespace Tillora::EncryptedPreferences
