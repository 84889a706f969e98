/*
 * Builds and opens packets of an eight-byte clear header and an enciphered body. The key id
 * travels in the header, so the two ends need to share only the base text: packet and parse both
 * pass the base and that id through keyText, and run hashes the result into the key and IV. No
 * state is kept between calls.
 */
#include "peers/device/envelopecipher.h"

#include "peers/device/peercipher.h"

#include <openssl/evp.h>

namespace EnvelopeCipher {

namespace {

struct KeyIv {
    QByteArray key;
    QByteArray iv;
};

// MD5 gives 16 bytes, so 32 hex digits, and dealing them out in turn leaves 16 characters each for
// key and IV, the sizes AES-128 needs. Digits starting A1B2 give a key starting AB and an IV
// starting 12.
KeyIv derive(const QString &keyText)
{
    const QByteArray text = keyText.toUtf8();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    EVP_Digest(text.constData(), size_t(text.size()), digest, &digestLength, EVP_md5(), nullptr);
    const QByteArray hex = QByteArray(reinterpret_cast<const char *>(digest), int(digestLength)).toHex().toUpper();
    KeyIv result;
    for (int i = 0; i + 1 < hex.size(); i += 2) {
        result.key += hex.at(i);
        result.iv += hex.at(i + 1);
    }
    return result;
}

QByteArray run(const QString &keyText, const QByteArray &input, bool encrypting)
{
    if (input.isEmpty())
        return QByteArray();
    const KeyIv k = derive(keyText);
    return PeerCipher::run(EVP_aes_128_cfb128(), k.key, k.iv, input, encrypting);
}

} // namespace

QString keyText(const QString &base, quint16 keyId)
{
    // Id 0x1F and base ABCDEFGH give 001FFGH: four digits stand in for five characters.
    return QStringLiteral("%1").arg(keyId, 4, 16, QLatin1Char('0')).toUpper() + base.mid(5);
}

QByteArray encrypt(const QString &keyText, const QByteArray &plain)
{
    return run(keyText, plain, true);
}

QByteArray decrypt(const QString &keyText, const QByteArray &cipher)
{
    return run(keyText, cipher, false);
}

QByteArray packet(int command, const QString &base, quint16 keyId, const QByteArray &plainBody)
{
    const int length = HeaderLength + int(plainBody.size());
    QByteArray out;
    out.append(char(0xFF)).append(char(0x7F)).append(char(0)).append(char(command));
    out.append(char(keyId >> 8)).append(char(keyId & 0xFF));
    out.append(char(length >> 8)).append(char(length & 0xFF));
    out.append(encrypt(keyText(base, keyId), plainBody));
    return out;
}

Parsed parse(const QString &base, const QByteArray &packet)
{
    Parsed result;
    if (packet.size() < HeaderLength || quint8(packet.at(0)) != 0xFF || quint8(packet.at(1)) != 0x7F
        || packet.at(2) != 0)
        return result;
    const int length = (quint8(packet.at(6)) << 8) | quint8(packet.at(7));
    // The buffer must hold exactly one packet; trailing bytes are refused like missing ones.
    if (length != packet.size())
        return result;
    result.ok = true;
    result.command = quint8(packet.at(3));
    result.keyId = quint16((quint8(packet.at(4)) << 8) | quint8(packet.at(5)));
    result.body = decrypt(keyText(base, result.keyId), packet.mid(HeaderLength));
    return result;
}

} // namespace EnvelopeCipher
