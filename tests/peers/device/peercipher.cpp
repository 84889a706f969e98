/*
 * Runs a cipher over a complete input in one call, taking the direction from a flag and trimming
 * the output to what was really written.
 */
#include "peers/device/peercipher.h"

#include <memory>

namespace PeerCipher {

QByteArray run(const EVP_CIPHER *cipher, const QByteArray &key, const QByteArray &iv, const QByteArray &input,
    bool encrypting)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding can add up to one block to the output, and the 32 spare bytes leave room for it.
    QByteArray out(input.size() + 32, '\0');
    int length = 0;
    int tail = 0;
    if (!ctx
        || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
               reinterpret_cast<const unsigned char *>(iv.constData()), encrypting ? 1 : 0)
            != 1
        || EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &length,
               reinterpret_cast<const unsigned char *>(input.constData()), int(input.size()))
            != 1
        || EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()) + length, &tail) != 1)
        return QByteArray();
    // Enciphering 20 bytes in CBC writes 16 in the update and 16 at the end, so 32 remain.
    out.resize(length + tail);
    return out;
}

} // namespace PeerCipher
