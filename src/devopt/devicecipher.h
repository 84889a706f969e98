#pragma once

#include <QByteArray>
#include <QString>

// The two ciphers the program shares with device firmware: the settings-password cipher and the
// payload cipher of the legacy and data-channel crypto sessions. Both run AES-128-CFB128 under a
// key and IV derived from a key text through MD5, and keep the length of their input. No key text
// is built in: every one comes from the caller. Nothing here logs a key, password or plain text.
// All operations are reentrant.
namespace DevDef {

// A fresh session key: a random key id (salt) in 1..32767, which devices read as a signed 16-bit
// number, and the key text made from it and the base text by sessionKeyText.
struct CRYPTO_SESSION_KEY
{
    explicit CRYPTO_SESSION_KEY(const QString &base);

    QString keyText;
    quint16 salt = 0;
};

// The UTF-8 bytes of password encrypted under keyText; null when either is empty.
QByteArray devicePasswordAesEncrypt(const QString &keyText, const QString &password);
// The decrypted bytes up to the first NUL, read as Latin-1; null when either argument is empty.
QString devicePasswordAesDecrypt(const QString &keyText, const QByteArray &cipher);
// Whether password is the one encrypted in cipher, compared as UTF-8 bytes. With no stored cipher
// only the empty password matches; a stored cipher never matches without its key text.
bool compareAesDevicePassword(const QString &keyText, const QByteArray &cipher, const QString &password);

// Four upper-case hexadecimal digits of the low 16 bits of value, then base from its sixth
// character on.
QString sessionKeyText(const QString &base, int value);

// Session payloads under keyText; null when keyText or the data is empty.
QByteArray cryptoSessionEncrypt(const QString &keyText, const QByteArray &payload);
QByteArray cryptoSessionDecrypt(const QString &keyText, const QByteArray &cipher);

} // namespace DevDef
