/*
 * Checks the encrypted store against the plain preferences below it, which the tests read and
 * write directly. One test builds a stored value with the openssl command, so the format is tested
 * against an independent implementation and not just against its own writer. The others cover
 * fresh randomness, empty values and damaged data.
 */
#include "identity/EncryptedPreferences.h"

#include "engine/device/DeviceId.h"
#include "engine/device/Preferences.h"
#include "support/RuntimeTest.h"

#include <QProcess>

using namespace Tillora;
namespace Preferences = Engine::Preferences;

namespace {

using EncryptedPreferencesTest = Testing::RuntimeTest;

QByteArray OpenSsl(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start("openssl", arguments);
    process.write(input);
    // Without this openssl would wait for more input and never finish.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

} // namespace

TEST_F(EncryptedPreferencesTest, ReadsAValueThatTheOpensslCommandProduced)
{
    // The key comes from the device id, so a value copied to another device cannot be read.
    // Changing the digest, the iteration count, the salt or the key length would make stored
    // values unreadable.
    const QByteArray key =
        OpenSsl({"kdf", "-binary", "-keylen", "32", "-kdfopt", "digest:SHA1", "-kdfopt", "iter:10000", "-kdfopt",
                 "pass:" + Engine::DeviceId(), "-kdfopt", "salt:Pepper Crystals", "PBKDF2"});
    const QByteArray iv = "sixteen bytes ok";
    const QString value = "Grüße aus dem Gewächshaus";
    const QByteArray ciphertext =
        OpenSsl({"enc", "-aes-256-cbc", "-K", key.toHex(), "-iv", iv.toHex()}, value.toUtf8());
    // The layout is the 16 byte initialisation vector, then the ciphertext, all in Base64.
    Preferences::SetString("key", (iv + ciphertext).toBase64());

    EXPECT_EQ(EncryptedPreferences::GetString("key"), value);
}

TEST_F(EncryptedPreferencesTest, EachWriteLooksDifferentAndAnEmptyOneRemoves)
{
    // This text fills exactly one AES block, so the padding adds a whole second one, an edge case
    // when it is taken off again.
    EncryptedPreferences::SetString("a", "sixteen bytes ok");
    EncryptedPreferences::SetString("b", "sixteen bytes ok");
    EXPECT_NE(Preferences::GetString("a"), Preferences::GetString("b"));
    EXPECT_EQ(EncryptedPreferences::GetString("a"), "sixteen bytes ok");

    EncryptedPreferences::SetString("a", "");
    EXPECT_FALSE(EncryptedPreferences::HasKey("a"));
    EXPECT_EQ(EncryptedPreferences::GetString("a", "default"), "default");
}

TEST_F(EncryptedPreferencesTest, ADamagedValueIsRemoved)
{
    const auto bytes = [](int count) { return QString(QByteArray(count, 'x').toBase64()); };
    // "12345" has a length no Base64 text can have. Of the others, 5 bytes are too few for the
    // vector, 16 leave no ciphertext, and 37 leave 21, which is not a multiple of 16.
    for (const QString& damaged : QStringList{"not Base64!", "12345", bytes(5), bytes(16), bytes(37)}) {
        Preferences::SetString("key", damaged);
        EXPECT_EQ(EncryptedPreferences::GetString("key", "default"), "default");
        // Reading is what removes the damaged value, after returning the default.
        EXPECT_FALSE(Preferences::HasKey("key"));
    }
    EXPECT_TRUE(log.Contains("'key' cannot be decrypted"));
}
