/*
 * Wraps libcrypto's cipher context so that a run is either usable or has no context at all. The
 * constructor sets m_context only after its checks and set-up calls have succeeded, update drops
 * it on the first failure, and isValid and later updates go by that pointer. Two helpers beside
 * the class fetch a cipher by name and make a hexadecimal MD5 digest.
 */
#include "core/evpcipher.h"

#include <algorithm>

EvpCipher::EvpCipher(const EVP_CIPHER *cipher, const QByteArray &key, const QByteArray &iv, Direction direction)
{
    // libcrypto gets bare pointers and reads as many bytes as the cipher defines, so the sizes are
    // checked first. A mode without an iv has length 0 and takes an empty one.
    if (!cipher || key.size() != EVP_CIPHER_get_key_length(cipher)
        || iv.size() != EVP_CIPHER_get_iv_length(cipher))
        return;
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    if (!context)
        return;
    const auto *rawKey = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *rawIv = reinterpret_cast<const unsigned char *>(iv.constData());
    if (EVP_CipherInit_ex2(context, cipher, rawKey, rawIv, direction == Encrypt ? 1 : 0, nullptr) != 1
        || EVP_CIPHER_CTX_set_padding(context, 0) != 1) {
        EVP_CIPHER_CTX_free(context);
        return;
    }
    m_context = context;
}

EvpCipher::~EvpCipher()
{
    EVP_CIPHER_CTX_free(m_context);
}

bool EvpCipher::update(const char *input, char *output, qsizetype length)
{
    if (!m_context || length < 0)
        return false;
    // libcrypto counts in int; a larger run goes in whole-block steps of 1 GiB.
    constexpr qsizetype MaxStep = qsizetype(1) << 30;
    for (qsizetype offset = 0; offset < length; offset += MaxStep) {
        const int step = int(std::min(MaxStep, length - offset));
        int written = 0;
        // Without padding a partial block stays inside the context: 20 bytes into a mode with
        // 16-byte blocks give written = 16, which counts as failure.
        if (EVP_CipherUpdate(m_context, reinterpret_cast<unsigned char *>(output + offset), &written,
                             reinterpret_cast<const unsigned char *>(input + offset), step)
                != 1
            || written != step) {
            EVP_CIPHER_CTX_free(m_context);
            m_context = nullptr;
            return false;
        }
    }
    return true;
}

const EVP_CIPHER *fetchedCipher(const char *name, const EVP_CIPHER *fallback)
{
    // Each successful fetch returns a counted reference that is not released here, so a call per
    // message would pile them up.
    const EVP_CIPHER *fetched = EVP_CIPHER_fetch(nullptr, name, nullptr);
    return fetched ? fetched : fallback;
}

QByteArray md5HexDigest(const QByteArray &data)
{
    // Fetched once: the built-in EVP_md5() is looked up by name again on every digest, which costs
    // more than the digest of a short key text. Kept for the process's life.
    static const EVP_MD *const md5 = [] {
        const EVP_MD *fetched = EVP_MD_fetch(nullptr, "MD5", nullptr);
        return fetched ? fetched : EVP_md5();
    }();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), digest, &size, md5, nullptr) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(digest), size).toHex();
}
