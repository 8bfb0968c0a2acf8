#pragma once

#include <QString>

/// Preferences that only this device can read. A stored value is the Base64 of a fresh IV and the AES-256-CBC
/// ciphertext, under a key derived from the device's id.
namespace Tillora::EncryptedPreferences {

/// An empty value removes the key.
void SetString(const QString& key, const QString& value);
/// A value that cannot be decrypted is logged and removed.
QString GetString(const QString& key, const QString& defaultValue = {});
void DeleteKey(const QString& key);
bool HasKey(const QString& key);
/// False when they could not be written: the values then last for this run only.
bool Save();

} // namespace Tillora::EncryptedPreferences
