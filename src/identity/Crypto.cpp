/*
 * Wraps OpenSSL's random, hash, key-derivation and cipher calls so that they take and return
 * `QByteArray`. Each result buffer is allocated at its full size first and then written in place
 * through `Out`. The status of these calls goes through `Require`, so a failure becomes an
 * exception and a half-written buffer is not returned.
 */
#include "identity/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace Tillora::Crypto {
namespace {

void Require(bool succeeded, const char* failure)
{
    if (succeeded)
        return;
    ERR_clear_error(); // the queue is shared with Qt's TLS
    throw std::runtime_error(failure);
}

const unsigned char* In(QByteArrayView bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(QByteArray& bytes)
{
    // `data()` on a non-const array detaches it, so writing here does not change another copy.
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace

QByteArray RandomBytes(int count)
{
    QByteArray bytes(count, 0);
    // `RAND_bytes` may also return -1, which would pass as true; hence the comparison with 1.
    Require(RAND_bytes(Out(bytes), count) == 1, "no secure random numbers are available");
    return bytes;
}

QByteArray Sha256(const QByteArray& data)
{
    QByteArray digest(SHA256_DIGEST_LENGTH, 0);
    Require(SHA256(In(data), data.size(), Out(digest)), "hashing failed");
    return digest;
}

QByteArray Pbkdf2HmacSha1(const QByteArray& password, QByteArrayView salt, int iterations, int keyBytes)
{
    QByteArray key(keyBytes, 0);
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), int(password.size()), In(salt), int(salt.size()), iterations,
                                   keyBytes, Out(key)),
            "the key could not be derived");
    return key;
}

QByteArray Aes256Cbc(Direction direction, const QByteArray& key, const QByteArray& iv, const QByteArray& input)
{
    const EVP_CIPHER* cipher = EVP_aes_256_cbc();
    // OpenSSL gets bare pointers and reads 32 key bytes and 16 IV bytes whatever the arrays hold,
    // so the lengths must be checked first.
    Require(key.size() == EVP_CIPHER_key_length(cipher) && iv.size() == EVP_CIPHER_iv_length(cipher),
            "the key or the initialisation vector has the wrong length");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds at most one block: 16 bytes of input become 32, and 5 become 16.
    QByteArray output(input.size() + EVP_CIPHER_block_size(cipher), 0);
    int body = 0;
    int tail = 0;
    Require(context
                && EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), direction == Direction::Encrypt)
                && EVP_CipherUpdate(context.get(), Out(output), &body, In(input), int(input.size())),
            "the cipher failed");
    // When decrypting, the padding is checked here. The last bytes go behind the `body` bytes that
    // are already written.
    Require(EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail), "the data is damaged, or the key is wrong");
    return output.first(body + tail);
}

} // namespace Tillora::Crypto
