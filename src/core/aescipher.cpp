/*
 * Encrypts and decrypts whole buffers with AES in CBC mode. The key length selects the algorithm,
 * and padding is added before and stripped after the EvpCipher run, so that run sees whole blocks
 * only.
 */
#include "core/aescipher.h"

#include "core/evpcipher.h"

namespace {

constexpr qsizetype BlockSize = 16;

const EVP_CIPHER *cbcForKey(const QByteArray &key)
{
    switch (key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

// Removes trailing bytes equal to the last byte n (read as signed), at most n of them; nothing
// for n <= 0. The padding is not checked further.
void removePaddingLeniently(QByteArray &data)
{
    if (data.isEmpty())
        return;
    const auto n = qsizetype(static_cast<signed char>(data.back()));
    const char pad = data.back();
    qsizetype removed = 0;
    // The last byte is a limit, not a demand: data ending in 7 3 3 loses just the two 3s, although
    // the value allows three.
    while (removed < n && !data.isEmpty() && data.back() == pad) {
        data.chop(1);
        ++removed;
    }
}

} // namespace

QByteArray AesCipher::encrypt(const QByteArray &plain, const QByteArray &key, const QByteArray &iv) const
{
    const EVP_CIPHER *cipher = cbcForKey(key);
    if (!cipher || iv.size() != BlockSize)
        return QByteArray();
    // The result is 1 to 16, never 0: 5 bytes get 11 bytes of value 11, and 16 bytes get a whole
    // extra block.
    const qsizetype pad = BlockSize - plain.size() % BlockSize;
    QByteArray padded = plain;
    padded.append(pad, char(pad));
    EvpCipher run(cipher, key, iv, EvpCipher::Encrypt);
    QByteArray output(padded.size(), Qt::Uninitialized);
    if (!run.isValid() || !run.update(padded.constData(), output.data(), padded.size()))
        return QByteArray();
    return output;
}

QByteArray AesCipher::decrypt(const QByteArray &cipher, const QByteArray &key, const QByteArray &iv) const
{
    const EVP_CIPHER *algorithm = cbcForKey(key);
    if (!algorithm || iv.size() != BlockSize || cipher.size() % BlockSize != 0)
        return QByteArray();
    // Empty but not null, so callers can tell it from a failure.
    if (cipher.isEmpty())
        return QByteArray("");
    EvpCipher run(algorithm, key, iv, EvpCipher::Decrypt);
    QByteArray output(cipher.size(), Qt::Uninitialized);
    if (!run.isValid() || !run.update(cipher.constData(), output.data(), cipher.size()))
        return QByteArray();
    removePaddingLeniently(output);
    return output;
}
