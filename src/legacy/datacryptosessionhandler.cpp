/*
 * Builds and reads the packets of an encrypted session with a device, during negotiation and while
 * data flows. An empty data packet asks for the session, a challenge is deciphered and answered,
 * and an approval may bring a token. Packets carry a key id in the clear, from which the key is
 * derived together with the shared base key text, so each can be read without the ones before it.
 * Input that does not fit the format yields no output.
 */
#include "legacy/datacryptosessionhandler.h"

#include "devopt/devicecipher.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLegacyCrypto, "zelo.legacy.crypto")

namespace __Communication {

namespace {

// The cast to char matters where char is signed: the byte then reads as -1 and would not equal the
// int 0xFF.
constexpr char MarkerFirst = char(0xFF);
constexpr char MarkerSecond = char(0x7F);
// The legacy datagram header: [length][option][sub-operation][argument].
constexpr int DatagramHeaderLength = 4;

// The quint8 casts keep bytes from 0x80 up from being sign-extended: 0x01 0xF4 gives 256 + 244 =
// 500. The caller must know that offset + 1 lies inside the data.
quint16 readBigEndian16(const QByteArray &data, int offset)
{
    return quint16((quint8(data.at(offset)) << 8) | quint8(data.at(offset + 1)));
}

void appendBigEndian16(QByteArray &data, quint16 value)
{
    data.append(char(value >> 8));
    data.append(char(value & 0xFF));
}

// The header is two markers, a zero, the command at 3, the key id at 4 and the total length at 6.
// The size test here is what lets lengthMatches, commandOf and keyTextOf index the packet, so call
// this first.
bool hasMarkers(const QByteArray &data)
{
    return data.size() >= __DataCryptoSessionHandler::HeaderLength && data.at(0) == MarkerFirst
        && data.at(1) == MarkerSecond && data.at(2) == 0;
}

// The length counts the header too and must match exactly, so a cut datagram or one with trailing
// bytes is refused.
bool lengthMatches(const QByteArray &data)
{
    return readBigEndian16(data, 6) == data.size();
}

int commandOf(const QByteArray &data)
{
    return quint8(data.at(3));
}

QString keyTextOf(const QString &base, const QByteArray &packet)
{
    return DevDef::sessionKeyText(base, readBigEndian16(packet, 4));
}

// A packet under a freshly drawn key id; the body keeps its length through the cipher.
QByteArray envelope(int command, const QString &base, const QByteArray &plainBody)
{
    const DevDef::CRYPTO_SESSION_KEY key(base);
    const int length = __DataCryptoSessionHandler::HeaderLength + int(plainBody.size());
    // A larger value would lose its high bits in the 16-bit length field.
    if (length > 0xFFFF)
        return QByteArray();
    QByteArray packet;
    packet.reserve(length);
    packet.append(MarkerFirst);
    packet.append(MarkerSecond);
    packet.append(char(0));
    packet.append(char(command));
    // The receiver needs this id to derive the same key, so it travels outside the enciphered
    // body.
    appendBigEndian16(packet, key.salt);
    appendBigEndian16(packet, quint16(length));
    packet.append(DevDef::cryptoSessionEncrypt(key.keyText, plainBody));
    // The length was written before the cipher ran; a body of another size would make the header
    // wrong, so no packet is returned then.
    return packet.size() == length ? packet : QByteArray();
}

} // namespace

std::shared_ptr<SocketCryptoHandler::NegotiateData> __DataCryptoSessionHandler::parseSessionNegotiatePacket(
    const QByteArray &data)
{
    if (data.size() < DatagramHeaderLength) {
        qCDebug(lcLegacyCrypto) << "__DataCryptoSessionHandler::parseSessionNegotiatePacket, data seems does not "
                                   "have a minimal MSG_HEADER_LENGTH";
        return nullptr;
    }
    if (!hasMarkers(data))
        return nullptr;
    if (!lengthMatches(data)) {
        qCDebug(lcLegacyCrypto) << "__DataCryptoSessionHandler::parseSessionNegotiatePacket, data seems does not "
                                   "encapsulated in valid extend protocol";
        return nullptr;
    }
    const int keyId = readBigEndian16(data, 4);
    const QString keyText = keyTextOf(_keyText, data);
    const QByteArray body = data.mid(HeaderLength);
    switch (commandOf(data)) {
    case CommandConnectionChallenge: {
        if (body.isEmpty()) {
            qCDebug(lcLegacyCrypto) << "__DataCryptoSessionHandler::parseSessionNegotiatePacket, "
                                       "EXT_PROTO_CMD_CONNECTION_CHALLENGE question empty";
            return nullptr;
        }
        // The answer is the question enciphered under the challenge's own key id. answerQuestion
        // later envelopes it once more, under a new id.
        const QByteArray question = DevDef::cryptoSessionDecrypt(keyText, body);
        const QByteArray answer = DevDef::cryptoSessionEncrypt(keyText, question);
        return std::make_shared<__NegotiateQuestionData>(keyId, question, answer);
    }
    case CommandConnectionApproval: {
        QString token;
        // Unlike a challenge, an approval with an empty body is accepted and gives an empty token.
        // Otherwise the token ends at the first zero byte, if there is one.
        if (!body.isEmpty()) {
            const QByteArray plain = DevDef::cryptoSessionDecrypt(keyText, body);
            const qsizetype end = plain.indexOf('\0');
            token = QString::fromUtf8(end < 0 ? plain : plain.left(end));
        }
        qCDebug(lcLegacyCrypto)
            << "__DataCryptoSessionHandler::parseSessionNegotiatePacket EXT_PROTO_CMD_CONNECTION_APPROVAL token"
            << "length" << token.size();
        return std::make_shared<__NegotiateEstData>(keyId, token);
    }
    default:
        return nullptr;
    }
}

// An empty body sets this request apart from session data, since encryptNext makes no packet from
// empty input.
QByteArray __DataCryptoSessionHandler::establishRequest()
{
    return envelope(CommandData, _keyText, QByteArray());
}

QByteArray __DataCryptoSessionHandler::answerQuestion(const std::shared_ptr<NegotiateData> &question)
{
    if (!question || question->type != NegotiateData::TypeQuestion || !question->isValid())
        return QByteArray();
    const auto *record = dynamic_cast<const NegotiateQuestion *>(question.get());
    if (!record)
        return QByteArray();
    return envelope(CommandConnectionChallengeAnswer, _keyText, record->answer);
}

// The return value is true on every path; hasOutput tells whether out holds a packet. It stays
// false for empty input and when the envelope could not be made.
bool __DataCryptoSessionHandler::__Session::encryptNext(const QByteArray &plain, QByteArray &out, bool &hasOutput)
{
    hasOutput = false;
    if (plain.isEmpty())
        return true;
    const QByteArray tokenBytes = token.toUtf8();
    // Nothing separates token and data inside the body, so the command is what shows that a token
    // stands in front. A 6-byte token and 20 bytes of data make a 26-byte body.
    out = tokenBytes.isEmpty() ? envelope(CommandData, _keyText, plain)
                               : envelope(CommandDataWithToken, _keyText, tokenBytes + plain);
    hasOutput = !out.isEmpty();
    return true;
}

// A packet that is refused still returns true, with hasOutput false and out left as it was.
bool __DataCryptoSessionHandler::__Session::decryptNext(const QByteArray &packet, QByteArray &out, bool &hasOutput)
{
    hasOutput = false;
    if (packet.size() < DatagramHeaderLength) {
        qCDebug(lcLegacyCrypto)
            << "__DataCryptoSessionHandler::decryptNext, data seems does not have a minimal MSG_HEADER_LENGTH";
        return true;
    }
    if (!hasMarkers(packet) || !lengthMatches(packet)) {
        qCDebug(lcLegacyCrypto)
            << "__DataCryptoSessionHandler::decryptNext, data seems does not encapsulated in valid extend protocol";
        return true;
    }
    // The device sends its data without a token.
    if (commandOf(packet) != CommandData)
        return true;
    if (packet.size() < HeaderLength + DatagramHeaderLength) {
        qCDebug(lcLegacyCrypto) << "__DataCryptoSessionHandler::decryptNext, encrypted payload seems does not have "
                                   "a minimal MSG_HEADER_LENGTH";
        return true;
    }
    const QByteArray plain = DevDef::cryptoSessionDecrypt(keyTextOf(_keyText, packet), packet.mid(HeaderLength));
    // The inner length byte must equal the whole deciphered size: 20 bytes must begin with 20.
    // This also catches a wrong key, whose output would match only by chance, and bounds the inner
    // datagram at 255 bytes.
    if (plain.size() < DatagramHeaderLength || quint8(plain.at(0)) != plain.size()) {
        // Sizes only: the inner bytes are decrypted payload.
        qCDebug(lcLegacyCrypto)
            << "__DataCryptoSessionHandler::decryptNext, data seems does not encapsulated in valid cmd protocol"
            << "declared" << (plain.isEmpty() ? -1 : int(quint8(plain.at(0)))) << "size" << plain.size();
        return true;
    }
    out = plain;
    hasOutput = true;
    return true;
}

// The handler comes from new as a raw pointer, so the receiver has to see to its deletion.
SocketCryptoHandler *createDataCryptoSessionHandler(
    const QString &keyText, const QHostAddress &peerAddress, quint16 peerPort)
{
    return new __DataCryptoSessionHandler(keyText, peerAddress, peerPort);
}

} // namespace __Communication
