#pragma once

#include <QByteArray>

#include <openssl/evp.h>

// One run of a libcrypto cipher over consecutive pieces of data, without padding: each update
// continues the chaining or feedback state of the previous one, so pieces give the same bytes as
// a single pass. Callers pad themselves where their format asks for it. Not shared across threads.
class EvpCipher final
{
public:
    enum Direction { Encrypt, Decrypt };

    // key and iv must have the lengths cipher expects; isValid() tells whether libcrypto accepted
    // them.
    EvpCipher(const EVP_CIPHER *cipher, const QByteArray &key, const QByteArray &iv, Direction direction);
    ~EvpCipher();
    EvpCipher(const EvpCipher &) = delete;
    EvpCipher &operator=(const EvpCipher &) = delete;

    bool isValid() const { return m_context != nullptr; }

    // Writes exactly length bytes to output (a block cipher mode needs whole blocks). False when
    // libcrypto refuses; the run is then unusable.
    bool update(const char *input, char *output, qsizetype length);

private:
    EVP_CIPHER_CTX *m_context = nullptr;
};

// The cipher of that name fetched from the default provider, or fallback when there is none. A
// fetched cipher spares each EvpCipher the lookup by name that a built-in EVP_aes_...() pointer
// costs at every initialisation; callers keep it for the process's life.
const EVP_CIPHER *fetchedCipher(const char *name, const EVP_CIPHER *fallback);

// The MD5 digest of data as 32 lower-case hexadecimal characters; null when libcrypto offers no
// MD5 (a FIPS-only configuration).
QByteArray md5HexDigest(const QByteArray &data);
