/*
 * Encrypts and decrypts signage texts with AES, carried as Base64 ending in CR LF, and supplies a
 * per-process key string. Key and IV are shared by the whole process behind a mutex; packing and
 * unpacking each work on a copy taken at their start. The built-in defaults apply until
 * loadSettings or setKeyAndIv replaces them.
 */
#include "command/datachannel/dsmessagecodec.h"

#include "core/aescipher.h"
#include "core/mysetting.h"
#include "core/textutils.h"

#include <QMutex>
#include <QMutexLocker>

namespace __DataExchangeHandler {

namespace {

constexpr int KeyLength = 32;
constexpr int IvLength = 16;

struct CodecKeys {
    QMutex mutex;
    QByteArray key = DsMessageCodec::defaultKey().toLatin1();
    QByteArray iv = DsMessageCodec::defaultIv().toLatin1();
};

CodecKeys &codecKeys()
{
    static CodecKeys keys;
    return keys;
}

// The current key and IV; false when either has the wrong length for AES-256-CBC.
bool snapshot(QByteArray &key, QByteArray &iv)
{
    CodecKeys &keys = codecKeys();
    QMutexLocker lock(&keys.mutex);
    key = keys.key;
    iv = keys.iv;
    // Lengths are checked here, not when set: a wrong-sized pair is stored and makes packing and
    // unpacking return empty until it is replaced.
    return key.size() == KeyLength && iv.size() == IvLength;
}

} // namespace

namespace DsMessageCodec {

QString defaultKey()
{
    return QStringLiteral("hT4nLp8VqZ2sXe6BwR9cJm3KdY7aGu5F");
}

QString defaultIv()
{
    return QStringLiteral("Qk7zR2mWx9pLc4A=");
}

void loadSettings()
{
    MySetting *settings = MySetting::getInstance();
    setKeyAndIv(settings->get(QLatin1String(KeySetting), defaultKey()).toUtf8(),
        settings->get(QLatin1String(IvSetting), defaultIv()).toUtf8());
}

void setKeyAndIv(const QByteArray &key, const QByteArray &iv)
{
    CodecKeys &keys = codecKeys();
    QMutexLocker lock(&keys.mutex);
    // Both change under one lock, so no snapshot can pair a new key with an old IV.
    keys.key = key;
    keys.iv = iv;
}

} // namespace DsMessageCodec

QByteArray packDsAuthData(const QByteArray &text)
{
    QByteArray key;
    QByteArray iv;
    if (!snapshot(key, iv))
        return QByteArray();
    const QByteArray cipher = AesCipher().encrypt(text, key, iv);
    if (cipher.isEmpty())
        return QByteArray();
    return cipher.toBase64() + QByteArrayLiteral("\r\n");
}

QByteArray unpackDsAuthData(const QByteArray &packed)
{
    QByteArray key;
    QByteArray iv;
    if (!snapshot(key, iv))
        return QByteArray();
    // Trimming drops the closing CR LF, which the strict decoding would reject as characters
    // outside Base64.
    const auto decoded = QByteArray::fromBase64Encoding(packed.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return QByteArray();
    return AesCipher().decrypt(decoded.decoded, key, iv);
}

QString processSignageKey()
{
    // Built on the first call; later calls return the same random part.
    static const QString key = QStringLiteral("_#!^_kx_mq_seal_tag_#!^_") + randomHexString(16);
    return key;
}

} // namespace __DataExchangeHandler
