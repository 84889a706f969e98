#include "devopt/devicecipher.h"

#include "core/evpcipher.h"
#include "core/simpleenc.h"

#include <QRandomGenerator>

namespace {

constexpr int DigestCharacters = 32;
constexpr int DroppedBaseCharacters = 5;
constexpr quint32 MaxSalt = 32767;

struct KeyAndIv
{
    QByteArray key;
    QByteArray iv;
};

// Key and IV are the even and the odd characters of the MD5 hex digest of the key text, upper
// case. The devices derive them the same way; this is not the file scrambler's derivation.
KeyAndIv deriveKeyAndIv(const QString &keyText)
{
    const QByteArray digest = md5HexDigest(keyText.toUtf8()).toUpper();
    KeyAndIv result;
    if (digest.size() != DigestCharacters)
        return result;
    for (int i = 0; i < DigestCharacters; i += 2) {
        result.key += digest.at(i);
        result.iv += digest.at(i + 1);
    }
    return result;
}

QByteArray encryptUnder(const QString &keyText, const QByteArray &data)
{
    if (keyText.isEmpty() || data.isEmpty())
        return QByteArray();
    const KeyAndIv derived = deriveKeyAndIv(keyText);
    return SimpleEnc::Encrypt(data, derived.key, derived.iv);
}

QByteArray decryptUnder(const QString &keyText, const QByteArray &data)
{
    if (keyText.isEmpty() || data.isEmpty())
        return QByteArray();
    const KeyAndIv derived = deriveKeyAndIv(keyText);
    return SimpleEnc::Decrypt(data, derived.key, derived.iv);
}

QByteArray upToFirstNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

} // namespace

namespace DevDef {

CRYPTO_SESSION_KEY::CRYPTO_SESSION_KEY(const QString &base)
    // The system generator: the C library's is process-wide and reseeded elsewhere, which would
    // repeat key ids.
    : salt(quint16(QRandomGenerator::system()->bounded(1u, MaxSalt + 1)))
{
    keyText = sessionKeyText(base, salt);
}

QByteArray devicePasswordAesEncrypt(const QString &keyText, const QString &password)
{
    return encryptUnder(keyText, password.toUtf8());
}

QString devicePasswordAesDecrypt(const QString &keyText, const QByteArray &cipher)
{
    const QByteArray plain = decryptUnder(keyText, cipher);
    if (plain.isNull())
        return QString();
    return QString::fromLatin1(upToFirstNul(plain));
}

bool compareAesDevicePassword(const QString &keyText, const QByteArray &cipher, const QString &password)
{
    if (cipher.isEmpty())
        return password.isEmpty();
    if (keyText.isEmpty())
        return false;
    const QByteArray plain = decryptUnder(keyText, cipher);
    // Bytes, not the Latin-1 text of the decryption: the cipher holds UTF-8, so a correct
    // non-ASCII password must match too.
    return !plain.isNull() && upToFirstNul(plain) == password.toUtf8();
}

QString sessionKeyText(const QString &base, int value)
{
    return QStringLiteral("%1").arg(uint(value) & 0xFFFFu, 4, 16, QLatin1Char('0')).toUpper()
        + base.mid(DroppedBaseCharacters);
}

QByteArray cryptoSessionEncrypt(const QString &keyText, const QByteArray &payload)
{
    return encryptUnder(keyText, payload);
}

QByteArray cryptoSessionDecrypt(const QString &keyText, const QByteArray &cipher)
{
    return decryptUnder(keyText, cipher);
}

} // namespace DevDef
