#pragma once

#include <QByteArray>
#include <QString>

// The device's side of the legacy crypto envelope, written from the wire format with bare
// libcrypto so that it checks the program rather than repeating it: the key text of a key id is
// its four upper-case hex digits followed by the base key text from its sixth character on; the
// AES-128-CFB key and IV are the even and odd characters of the upper-cased MD5 hex digest of
// that key text.
namespace EnvelopeCipher {

enum Command { Data = 0, Challenge = 1, ChallengeAnswer = 2, Approval = 3, DataWithToken = 4 };
constexpr int HeaderLength = 8;

QString keyText(const QString &base, quint16 keyId);
QByteArray encrypt(const QString &keyText, const QByteArray &plain);
QByteArray decrypt(const QString &keyText, const QByteArray &cipher);

// FF 7F 00 command keyId length, then the body enciphered under keyId's key text.
QByteArray packet(int command, const QString &base, quint16 keyId, const QByteArray &plainBody);

struct Parsed {
    bool ok = false; // markers and length field agree with the buffer
    int command = -1;
    quint16 keyId = 0;
    QByteArray body; // deciphered
};
Parsed parse(const QString &base, const QByteArray &packet);

} // namespace EnvelopeCipher
