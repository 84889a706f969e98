/*
 * Wraps frames in the 8-byte envelope and drives the challenge and approval that come before data,
 * once for each of two header layouts. The layout struct given as ProtoDef supplies header reading
 * and writing, the marker position and the length limit, while the templates hold the shared
 * logic. During negotiation a packet is cut from the stream, parsed into a question or an
 * approval, and a question is answered with a new packet. Sessions then work at two levels: the
 * envelope length delimits a packet, and the length field of the frame inside tells when the
 * message is complete.
 */
#include "command/datachannel/extendprotocol.h"

#include "command/datachannel/datachannellog.h"
#include "devopt/devicecipher.h"

#include <QtEndian>

namespace __DataExchangeHandler {

namespace {

quint16 read16(const QByteArray &data, int offset)
{
    return qFromBigEndian<quint16>(data.constData() + offset);
}

quint32 read32(const QByteArray &data, int offset)
{
    return qFromBigEndian<quint32>(data.constData() + offset);
}

void append16(QByteArray &out, quint16 value)
{
    out.append(char(value >> 8));
    out.append(char(value & 0xFF));
}

} // namespace

// Numbers go out big-endian. A length of 300 (0x12C) with command 0 and key id 0x1234 gives the
// bytes 00 00 01 2C 7F 00 12 34.
void __DataExchangeProtoDef::writeHeader(QByteArray &out, qint64 length, int command, quint16 keyId)
{
    const auto value = quint32(length);
    append16(out, quint16(value >> 16));
    out.append(char((value >> 8) & 0xFF));
    out.append(char(value & 0xFF));
    out.append(char(EXT_PROTO_MARKER));
    out.append(char(command));
    append16(out, keyId);
}

bool __DataExchangeProtoDef::readHeader(const QByteArray &data, ExtProtoHeader &header)
{
    // The size test must come first, because at(4) needs a byte at that index. The same holds for
    // the reads of the command and key id below.
    if (data.size() < EXT_PROTO_HEADER_LEN || quint8(data.at(4)) != EXT_PROTO_MARKER)
        return false;
    header.length = read32(data, 0);
    header.command = quint8(data.at(5));
    header.keyId = read16(data, 6);
    return true;
}

qint64 __DataExchangeProtoDef::underlyingProtoLen(const QByteArray &frame)
{
    return frame.size() < 4 ? -1 : qint64(read32(frame, 0));
}

void __AppssProtoDef::writeHeader(QByteArray &out, qint64 length, int command, quint16 keyId)
{
    // The cast to 16 bits loses nothing as long as the length is at most MaxLength, which
    // buildExtProtoPacket checks before it calls this.
    append16(out, quint16(length));
    out.append(char(EXT_PROTO_MARKER));
    out.append(char(command));
    out.append(char(1));
    out.append(char(0));
    append16(out, keyId);
}

bool __AppssProtoDef::readHeader(const QByteArray &data, ExtProtoHeader &header)
{
    if (data.size() < EXT_PROTO_HEADER_LEN || quint8(data.at(2)) != EXT_PROTO_MARKER)
        return false;
    header.length = read16(data, 0);
    header.command = quint8(data.at(3));
    header.keyId = read16(data, 6);
    return true;
}

qint64 __AppssProtoDef::underlyingProtoLen(const QByteArray &frame)
{
    // The field is signed here, unlike the envelope's: 0xFFF0 reads as -16. Values from 0x8000 up
    // therefore fail the sessions' test for at least 8.
    return frame.size() < 2 ? -1 : qint64(qint16(read16(frame, 0)));
}

template<typename ProtoDef>
QByteArray buildExtProtoPacket(
    int command, const QString &baseKeyText, const QByteArray &plain, const QString &token, QString *keyText)
{
    // The key object holds both the salt, which travels in the header as the key id, and the key
    // text derived for it. Both must come from the same object, or the receiver would derive
    // another key.
    const DevDef::CRYPTO_SESSION_KEY key(baseKeyText);
    QByteArray payload = plain;
    if (command == EXT_PROTO_CMD_TOKEN_DATA && !token.isEmpty())
        payload.prepend(token.toUtf8());
    const qint64 length = EXT_PROTO_HEADER_LEN + payload.size();
    // The token counts towards the limit. In the app-service layout 65527 payload bytes just fit,
    // since 8 + 65527 = 65535; one more gives an empty result.
    if (length > ProtoDef::MaxLength)
        return QByteArray();
    QByteArray packet;
    packet.reserve(length);
    ProtoDef::writeHeader(packet, length, command, key.salt);
    if (!payload.isEmpty())
        packet.append(DevDef::cryptoSessionEncrypt(key.keyText, payload));
    // The header was written with the length of the plain payload, so a cipher result of any other
    // size would contradict it. Such a packet is dropped, and keyText is left untouched.
    if (packet.size() != length)
        return QByteArray();
    if (keyText)
        *keyText = key.keyText;
    return packet;
}

// The template's body is in this source file, so the layouts used elsewhere have to be
// instantiated here to be linkable.
template QByteArray buildExtProtoPacket<__DataExchangeProtoDef>(
    int, const QString &, const QByteArray &, const QString &, QString *);
template QByteArray buildExtProtoPacket<__AppssProtoDef>(
    int, const QString &, const QByteArray &, const QString &, QString *);

__NegotiateQuestionData::__NegotiateQuestionData(
    int keyId, const QString &keyText, const QByteArray &cipher, qint64 payloadLength)
    : NegotiateQuestion(keyId)
    , _keyText(keyText)
    , _missing(payloadLength - cipher.size())
    , _payloadLength(payloadLength)
    , _collected(cipher)
{
    // A challenge that arrived whole is deciphered at once. With a payload length of 32 and 12
    // bytes present, _missing is 20 and completion waits for appendData.
    if (_missing <= 0)
        complete();
}

void __NegotiateQuestionData::appendData(const QByteArray &data)
{
    if (isValid() || data.isEmpty())
        return;
    _collected.append(data);
    _missing -= data.size();
    if (_missing <= 0)
        complete();
}

void __NegotiateQuestionData::complete()
{
    // Cutting to the payload length drops bytes that arrived after the challenge, which would
    // otherwise end up in the answer.
    question = DevDef::cryptoSessionDecrypt(_keyText, _collected.left(_payloadLength));
    // The answer is enciphered here under the key text of the challenge's own packet.
    // answerQuestion later puts it in a packet with a new key id, which enciphers it a second
    // time.
    answer = DevDef::cryptoSessionEncrypt(_keyText, question);
    _collected.clear();
    _missing = 0;
}

template<typename ProtoDef>
std::shared_ptr<SocketCryptoHandler::NegotiateData> __CryptoSessionHandler<ProtoDef>::parseSessionNegotiatePacket(
    const QByteArray &data)
{
    if (_approved)
        return nullptr;
    // While a split challenge is alive and incomplete, new bytes are its continuation and must not
    // be read as a header. The pointer is weak, so a challenge that its holders have dropped no
    // longer blocks parsing.
    if (const auto split = _splitQuestion.lock(); split && !split->isValid())
        return nullptr;
    if (data.size() < EXT_PROTO_HEADER_LEN) {
        qCDebug(lcDataChannel) << "__CryptoSessionHandler::parseSessionNegotiatePacket, data seems does not have a "
                                  "minimal EXT_PROTO_HEADER_LEN";
        return nullptr;
    }
    ExtProtoHeader header;
    if (!ProtoDef::readHeader(data, header))
        return nullptr;
    if (header.length < EXT_PROTO_HEADER_LEN || header.length > ProtoDef::MaxLength) {
        qCDebug(lcDataChannel) << "__CryptoSessionHandler::parseSessionNegotiatePacket, data seems does not "
                                  "encapsulated in valid extend protocol";
        return nullptr;
    }
    const QString keyText = DevDef::sessionKeyText(_keyText, header.keyId);
    const qint64 payloadLength = header.length - EXT_PROTO_HEADER_LEN;
    // mid() stops at the end of the data, so payload can be shorter than payloadLength; the
    // question record works out the missing part from the two.
    const QByteArray payload = data.mid(EXT_PROTO_HEADER_LEN, payloadLength);
    switch (header.command) {
    case EXT_PROTO_CMD_CONNECTION_CHALLENGE: {
        if (payloadLength == 0)
            return nullptr;
        if (data.size() < header.length)
            qCDebug(lcDataChannel) << "__CryptoSessionHandler::parseSessionNegotiatePacket, "
                                      "EXT_PROTO_CMD_CONNECTION_CHALLENGE data behind"
                                   << "missing" << (header.length - data.size());
        auto question = std::make_shared<__NegotiateQuestionData>(header.keyId, keyText, payload, payloadLength);
        if (!question->isValid())
            _splitQuestion = question;
        return question;
    }
    case EXT_PROTO_CMD_CONNECTION_APPROVAL: {
        QString token;
        if (!payload.isEmpty()) {
            const QByteArray plain = DevDef::cryptoSessionDecrypt(keyText, payload);
            // The token ends at the first zero byte, if there is one: "abc" followed by zeros
            // gives "abc". An approval without payload is valid and leaves the token empty.
            const qsizetype end = plain.indexOf('\0');
            token = QString::fromUtf8(end < 0 ? plain : plain.left(end));
        }
        qCDebug(lcDataChannel)
            << "__DataCryptoSessionHandler::parseSessionNegotiatePacket EXT_PROTO_CMD_CONNECTION_APPROVAL token"
            << "length" << token.size();
        _approved = true;
        return std::make_shared<__NegotiateEstData>(header.keyId, token);
    }
    default:
        return nullptr;
    }
}

template<typename ProtoDef>
qsizetype __CryptoSessionHandler<ProtoDef>::negotiationPacketSize(const QByteArray &stream) const
{
    // Until the marker byte is in, nothing can be judged and 0 asks for more. The data-exchange
    // layout needs five bytes for this, the app-service layout three.
    if (stream.size() <= ProtoDef::MarkerOffset)
        return 0;
    if (quint8(stream.at(ProtoDef::MarkerOffset)) != EXT_PROTO_MARKER)
        return stream.size(); // not ours: the parser says so
    ExtProtoHeader header;
    if (!ProtoDef::readHeader(stream, header))
        return 0;
    // An impossible length would never be satisfied by waiting, so the whole stream is handed over
    // and the parser refuses it.
    if (header.length < EXT_PROTO_HEADER_LEN || header.length > ProtoDef::MaxLength)
        return stream.size();
    // With a length of 40, a stream of 30 bytes gives 0 and one of 50 gives 40, leaving 10 for the
    // next packet.
    return header.length <= stream.size() ? qsizetype(header.length) : 0;
}

template<typename ProtoDef>
QByteArray __CryptoSessionHandler<ProtoDef>::establishRequest()
{
    // With no payload the packet is just the 8-byte header, so what it tells the device is the key
    // id.
    return buildExtProtoPacket<ProtoDef>(EXT_PROTO_CMD_DATA, _keyText, QByteArray());
}

template<typename ProtoDef>
QByteArray __CryptoSessionHandler<ProtoDef>::answerQuestion(const std::shared_ptr<NegotiateData> &question)
{
    // An incomplete challenge has no answer yet, so nothing is built until its record is valid.
    if (!question || question->type != NegotiateData::TypeQuestion || !question->isValid())
        return QByteArray();
    const auto *record = dynamic_cast<const NegotiateQuestion *>(question.get());
    return record ? buildExtProtoPacket<ProtoDef>(EXT_PROTO_CMD_CONNECTION_CHALLENGE_ANSWER, _keyText, record->answer)
                  : QByteArray();
}

template<typename ProtoDef>
bool __CryptoSessionHandler<ProtoDef>::__Session::encryptNext(const QByteArray &plain, QByteArray &out, bool &hasOutput)
{
    hasOutput = false;
    if (plain.isEmpty())
        return true;
    // The first piece of a message must contain the frame's whole length field; later pieces rely
    // on the length remembered here. A length below 8 is refused: the call returns true without
    // output.
    if (_expectedLength == 0) {
        const qint64 length = ProtoDef::underlyingProtoLen(plain);
        if (length < EXT_PROTO_HEADER_LEN) {
            qCDebug(lcDataChannel) << "__Session::encryptNext, underlying_proto_len seems not right";
            return true;
        }
        _expectedLength = length;
    }
    const bool withToken = !token.isEmpty();
    out = buildExtProtoPacket<ProtoDef>(
        withToken ? EXT_PROTO_CMD_TOKEN_DATA : EXT_PROTO_CMD_DATA, _baseKeyText, plain, token, &_currentKeyText);
    // A refused packet leaves _encryptedCount unchanged, so bytes that were not sent do not count
    // towards the message.
    if (out.isEmpty()) {
        qCDebug(lcDataChannel) << "__Session::encryptNext, frame too long" << plain.size();
        return true;
    }
    hasOutput = true;
    // The frame's own bytes decide when the message is through; the token is envelope.
    _encryptedCount += plain.size();
    // A frame of 100 bytes passed as 60 and then 40 returns false for the first piece and true for
    // the second.
    return _encryptedCount >= _expectedLength;
}

template<typename ProtoDef>
bool __CryptoSessionHandler<ProtoDef>::__Session::decryptNext(
    const QByteArray &received, QByteArray &out, bool &hasOutput)
{
    hasOutput = false;
    _pending.append(received);
    _totalReceived += received.size();
    _lastInputSize = received.size();
    QByteArray plain;
    for (;;) {
        // _openPacketLength holds the state between calls. Above 0, a header has been read and
        // removed, and _pending starts with that packet's payload; at 0, the next bytes are a
        // header.
        if (_openPacketLength > 0) {
            const qint64 payloadSize = _openPacketLength - EXT_PROTO_HEADER_LEN;
            // The payload is deciphered in one go, so a partial one stays in _pending until the
            // rest arrives.
            if (_pending.size() < payloadSize)
                break;
            const QByteArray packetPlain = DevDef::cryptoSessionDecrypt(_currentKeyText, _pending.left(payloadSize));
            plain.append(packetPlain);
            _pending.remove(0, payloadSize);
            _openPacketLength = 0;
            if (_expectedLength == 0) {
                // The frame's length field may itself be split over packets.
                _head.append(packetPlain.left(4 - _head.size()));
                const qint64 length = ProtoDef::underlyingProtoLen(_head);
                if (length >= EXT_PROTO_HEADER_LEN)
                    _expectedLength = length;
            }
            continue;
        }
        if (_pending.size() < EXT_PROTO_HEADER_LEN)
            break;
        ExtProtoHeader header;
        // Incoming session packets must carry command 0. Without a valid header the next packet
        // boundary cannot be found, so the buffered bytes are discarded.
        if (!ProtoDef::readHeader(_pending, header) || header.command != EXT_PROTO_CMD_DATA) {
            qCDebug(lcDataChannel) << "__Session::decryptNext, data seems does not encapsulated in valid extend "
                                      "protocol";
            _pending.clear();
            return true;
        }
        if (header.length < EXT_PROTO_HEADER_LEN || header.length > ProtoDef::MaxLength) {
            qCDebug(lcDataChannel) << "__Session::decryptNext got ext proto header, protocol_len error!"
                                   << header.length;
            _pending.clear();
            return true;
        }
        // The key text is derived anew from each header, because packets of one message may carry
        // different key ids.
        _currentKeyText = DevDef::sessionKeyText(_baseKeyText, header.keyId);
        _openPacketLength = header.length;
        _pending.remove(0, EXT_PROTO_HEADER_LEN);
        // A packet with no payload carries nothing to decipher.
        if (_openPacketLength == EXT_PROTO_HEADER_LEN)
            _openPacketLength = 0;
    }
    _decryptedCount += plain.size();
    out = plain;
    hasOutput = !plain.isEmpty();
    // Plain bytes are counted, not envelope bytes. A 20-byte frame sent as payloads of 12 and 8
    // returns false at 12 and true at 20, and both calls hand out their part through out.
    return _expectedLength > 0 && _decryptedCount >= _expectedLength;
}

// Member definitions are in this source file, so both layouts are instantiated here for code that
// sees just the header.
template class __CryptoSessionHandler<__DataExchangeProtoDef>;
template class __CryptoSessionHandler<__AppssProtoDef>;

SocketCryptoHandler *createDataExchangeCryptoSessionHandler(
    const QString &keyText, const QHostAddress &peerAddress, quint16 peerPort)
{
    return new __DataExchangeCryptoSessionHandler(keyText, peerAddress, peerPort);
}

SocketCryptoHandler *createAppssCryptoSessionHandler(
    const QString &keyText, const QHostAddress &peerAddress, quint16 peerPort)
{
    return new __AppssCryptoSessionHandler(keyText, peerAddress, peerPort);
}

} // namespace __DataExchangeHandler
