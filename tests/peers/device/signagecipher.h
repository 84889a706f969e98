#pragma once

#include <QByteArray>
#include <QString>

// The device's side of the signage message codec, written from the wire format with bare
// libcrypto: AES-256-CBC with PKCS#7 padding, the key and IV being the bytes of the two texts the
// firmware holds, then base64 and CR LF.
namespace SignageCipher {

QByteArray defaultKey();
QByteArray defaultIv();
QByteArray pack(const QByteArray &plain, const QByteArray &key = defaultKey(), const QByteArray &iv = defaultIv());
// Empty when the text does not decipher (or its padding is wrong).
QByteArray unpack(const QByteArray &packed, const QByteArray &key = defaultKey(), const QByteArray &iv = defaultIv());

} // namespace SignageCipher
