/*
 * Turns byte arrays into blobs that carry their own key material, and back, and also runs the same
 * cipher under a caller's key. Encrypting fills a header with random bytes, derives key and IV
 * from it, and lays out header, length and ciphertext in one array. Decrypting checks the length
 * field against the array size, then derives the same pair from the stored header. Both directions
 * go through runWithHeaderKey, so they cannot disagree on the derivation. The explicit-key
 * overloads use neither header nor length and go through runExplicit.
 */
#include "core/simpleenc.h"

#include "core/evpcipher.h"

#include <QDebug>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Positions in the header from which the key is derived; the IV uses each position plus 2. These
// values are part of the file format: changing one makes every existing file unreadable.
constexpr std::array<quint32, 32> key_indexer = {
    122, 187, 151, 245, 185, 206, 107, 146, 222, 92, 48, 99, 225, 157, 55, 110,
    44, 184, 211, 85, 196, 54, 169, 218, 25, 198, 246, 131, 93, 35, 26, 123,
};
// The largest position is 246, so the IV reads up to byte 248 of the 256-byte header. An entry too
// large for that stops the build instead of reading past the header.
static_assert(*std::max_element(key_indexer.begin(), key_indexer.end()) + 2 < SimpleEnc::HeaderSize);

constexpr qsizetype PieceSize = 1024;
constexpr qsizetype AesKeySize = 16;
constexpr quint16 BigDataLength = 0xFFFF;

enum AesKeyType { AesKeyTypeKey = 0, AesKeyTypeIv = 1 };

void generate_random_table(char *pTable, qsizetype len)
{
    // The system generator, not the C library's: rand() is process-wide on Linux, and reseeding it
    // here would repeat the session salts drawn from it elsewhere.
    QRandomGenerator *generator = QRandomGenerator::system();
    // Each draw yields four bytes, so the 256-byte header takes 64 draws. The min trims the last
    // copy when len is not a multiple of four: 6 bytes are filled as 4 and 2.
    for (qsizetype i = 0; i < len; i += qsizetype(sizeof(quint32))) {
        const quint32 value = generator->generate();
        std::memcpy(pTable + i, &value, size_t(std::min<qsizetype>(sizeof value, len - i)));
    }
}

// The first 16 lower-case hexadecimal characters of the MD5 of the 32 header bytes the table
// picks; null for an unknown type or without MD5.
QByteArray generate_aes_key(AesKeyType dataType, const char *pTable)
{
    quint32 offset = 0;
    switch (dataType) {
    case AesKeyTypeKey:
        offset = 0;
        break;
    case AesKeyTypeIv:
        offset = 2;
        break;
    default:
        return QByteArray();
    }
    QByteArray picked(qsizetype(key_indexer.size()), Qt::Uninitialized);
    for (qsizetype i = 0; i < picked.size(); ++i)
        picked[i] = pTable[key_indexer[size_t(i)] + offset];
    // The hexadecimal characters themselves, not the bytes they spell, serve as key or IV. An
    // empty digest stays empty here and is caught by the size check in runWithHeaderKey.
    return md5HexDigest(picked).left(AesKeySize);
}

// Runs the cipher over data in pieces of at most 1024 bytes, continuing the feedback state from
// piece to piece.
bool runInPieces(EvpCipher &cipher, const char *data, char *output, qsizetype size)
{
    // 2500 bytes run as pieces of 1024, 1024 and 452; a size of 0 runs no piece and counts as
    // success.
    for (qsizetype offset = 0; offset < size; offset += PieceSize) {
        if (!cipher.update(data + offset, output + offset, std::min(PieceSize, size - offset)))
            return false;
    }
    return true;
}

bool runWithHeaderKey(const char *header, const char *data, char *output, qsizetype size,
                      EvpCipher::Direction direction)
{
    const QByteArray key = generate_aes_key(AesKeyTypeKey, header);
    const QByteArray iv = generate_aes_key(AesKeyTypeIv, header);
    if (key.size() != AesKeySize || iv.size() != AesKeySize)
        return false;
    // The static looks the cipher up once, on the first call, and C++ guards that initialisation
    // against concurrent callers.
    static const EVP_CIPHER *const aes = fetchedCipher("AES-128-CFB", EVP_aes_128_cfb128());
    EvpCipher cipher(aes, key, iv, direction);
    return cipher.isValid() && runInPieces(cipher, data, output, size);
}

QByteArray _aes_cfb_encrypt(const char *data, qsizetype data_size)
{
    if (data_size > 0) {
        QByteArray blob(data_size + SimpleEnc::Overhead, Qt::Uninitialized);
        char *header = blob.data();
        generate_random_table(header, SimpleEnc::HeaderSize);
        // CFB output is as long as its input, so the ciphertext exactly fills the room behind the
        // header and length field.
        if (runWithHeaderKey(header, data, header + SimpleEnc::Overhead, data_size, EvpCipher::Encrypt)) {
            // 1000 bytes are stored as 03 E8, while 70000 bytes do not fit the field and are
            // stored as FF FF.
            const quint16 length = data_size > BigDataLength ? BigDataLength : quint16(data_size);
            blob[SimpleEnc::HeaderSize] = char(length >> 8);
            blob[SimpleEnc::HeaderSize + 1] = char(length & 0xFF);
            return blob;
        }
    }
    qDebug() << "_aes_cfb_encrypt failed";
    return QByteArray();
}

QByteArray _aes_cfb_decrypt(const char *rtable, const char *data, qsizetype data_size)
{
    QByteArray plain(data_size, Qt::Uninitialized);
    if (!runWithHeaderKey(rtable, data, plain.data(), data_size, EvpCipher::Decrypt)) {
        qDebug() << "_aes_cfb_decrypt failed";
        return QByteArray();
    }
    return plain;
}

QByteArray runExplicit(const QByteArray &input, const QByteArray &key, const QByteArray &iv,
                       EvpCipher::Direction direction)
{
    if (key.size() != AesKeySize || iv.size() != AesKeySize)
        return QByteArray();
    static const EVP_CIPHER *const aes = fetchedCipher("AES-128-CFB", EVP_aes_128_cfb128());
    EvpCipher cipher(aes, key, iv, direction);
    QByteArray output(input.size(), Qt::Uninitialized);
    if (!cipher.isValid() || !cipher.update(input.constData(), output.data(), input.size()))
        return QByteArray();
    // A non-null empty array lets the caller tell an empty input from a failure.
    return input.isEmpty() ? QByteArray("") : output;
}

} // namespace

QByteArray SimpleEnc::Encrypt(const QByteArray &input)
{
    if (input.size() > BigDataLength)
        qDebug() << "SimpleEnc::Encrypt big data" << input.size();
    return _aes_cfb_encrypt(input.constData(), input.size());
}

QByteArray SimpleEnc::Decrypt(const QByteArray &input)
{
    if (input.size() <= Overhead)
        return QByteArray();
    const auto *bytes = reinterpret_cast<const uchar *>(input.constData());
    // Reading through uchar matters: a plain char of 0x80 or more may be negative, and its sign
    // bits would spoil the combined value.
    const quint16 stored = quint16((bytes[HeaderSize] << 8) | bytes[HeaderSize + 1]);
    const qsizetype size = input.size() - Overhead;
    // FF FF gives no exact size, so the comparison is skipped and the size of the array alone
    // decides.
    if (stored == BigDataLength) {
        qDebug() << "SimpleEnc::Decrypt big data";
    } else if (stored != size) {
        qDebug() << "SimpleEnc::Decrypt check len failed, input size" << size << "internal data size" << stored;
        return QByteArray();
    }
    return _aes_cfb_decrypt(input.constData(), input.constData() + Overhead, size);
}

QByteArray SimpleEnc::Encrypt(const QByteArray &input, const QByteArray &key, const QByteArray &iv)
{
    return runExplicit(input, key, iv, EvpCipher::Encrypt);
}

QByteArray SimpleEnc::Decrypt(const QByteArray &input, const QByteArray &key, const QByteArray &iv)
{
    return runExplicit(input, key, iv, EvpCipher::Decrypt);
}
