/*
 * Turns signage text into enciphered base64 lines and back, with both directions going through one
 * size-checked run.
 */
#include "peers/device/signagecipher.h"

#include "peers/device/peercipher.h"

namespace SignageCipher {

namespace {

QByteArray run(const QByteArray &input, const QByteArray &key, const QByteArray &iv, bool encrypting)
{
    // libcrypto takes bare pointers and reads as many bytes as the cipher needs, so the sizes have
    // to be checked here.
    if (key.size() != 32 || iv.size() != 16)
        return QByteArray();
    return PeerCipher::run(EVP_aes_256_cbc(), key, iv, input, encrypting);
}

} // namespace

QByteArray defaultKey()
{
    return QByteArrayLiteral("hT4nLp8VqZ2sXe6BwR9cJm3KdY7aGu5F");
}

QByteArray defaultIv()
{
    return QByteArrayLiteral("Qk7zR2mWx9pLc4A=");
}

QByteArray pack(const QByteArray &plain, const QByteArray &key, const QByteArray &iv)
{
    return run(plain, key, iv, true).toBase64() + QByteArrayLiteral("\r\n");
}

QByteArray unpack(const QByteArray &packed, const QByteArray &key, const QByteArray &iv)
{
    // The line end is no part of the base64 text and comes off first.
    return run(QByteArray::fromBase64(packed.trimmed()), key, iv, false);
}

} // namespace SignageCipher
