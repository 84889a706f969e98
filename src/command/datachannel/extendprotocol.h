#pragma once

#include "transport/socket/datacryptosessionhandler.h"

#include <QByteArray>
#include <QHostAddress>
#include <QString>

#include <memory>

namespace __DataExchangeHandler {

using SocketCryptoHandler = SocketManagerUV::MASocketUiInterface::DataCryptoSessionHandler;

// The 8-byte envelope that carries data-exchange and app-service frames in a session. Its length
// counts the whole packet, header included; the payload is enciphered under the key text of the
// packet's own key id, and the cipher keeps the length.
constexpr int EXT_PROTO_HEADER_LEN = 8;
enum ExtProtoCommand {
    EXT_PROTO_CMD_DATA = 0, // also the empty opening request
    EXT_PROTO_CMD_CONNECTION_CHALLENGE = 1,
    EXT_PROTO_CMD_CONNECTION_CHALLENGE_ANSWER = 2,
    EXT_PROTO_CMD_CONNECTION_APPROVAL = 3,
    EXT_PROTO_CMD_TOKEN_DATA = 4, // data preceded by the approval token
};
constexpr quint8 EXT_PROTO_MARKER = 0x7F;
// No packet or message that a device announces may be longer; a longer one is refused.
constexpr qint64 MaxExtProtoLength = 64 * 1024 * 1024;

struct ExtProtoHeader {
    qint64 length = 0;
    int command = -1;
    quint16 keyId = 0;
};

// The data-exchange layout: 32-bit length, marker, command, key id. The frame inside starts with
// its own 32-bit length.
struct __DataExchangeProtoDef {
    static constexpr qint64 MaxLength = MaxExtProtoLength;
    static constexpr int MarkerOffset = 4;
    static void writeHeader(QByteArray &out, qint64 length, int command, quint16 keyId);
    // False when the data is shorter than a header or the marker is not there.
    static bool readHeader(const QByteArray &data, ExtProtoHeader &header);
    // The length field of the plain frame at the start of data; -1 when data is too short.
    static qint64 underlyingProtoLen(const QByteArray &frame);
};

// The app-service layout: 16-bit length, marker, command, 1, 0, key id. The frame inside starts
// with its own signed 16-bit length.
struct __AppssProtoDef {
    static constexpr qint64 MaxLength = 0xFFFF;
    static constexpr int MarkerOffset = 2;
    static void writeHeader(QByteArray &out, qint64 length, int command, quint16 keyId);
    static bool readHeader(const QByteArray &data, ExtProtoHeader &header);
    static qint64 underlyingProtoLen(const QByteArray &frame);
};

// A packet of the layout under a freshly drawn key id: the payload is plain, or for command 4 the
// token's UTF-8 bytes followed by plain. Null when the packet would not fit its length field. The
// key text of the packet goes to keyText when asked for.
template<typename ProtoDef>
QByteArray buildExtProtoPacket(int command, const QString &baseKeyText, const QByteArray &plain,
    const QString &token = QString(), QString *keyText = nullptr);

// The device's challenge and our answer to it. A challenge that arrives in pieces keeps its key
// text and collects the enciphered bytes until the length is reached; only then is it deciphered
// as a whole, since the feedback cipher cannot be restarted in the middle.
class __NegotiateQuestionData final : public SocketCryptoHandler::NegotiateQuestion {
public:
    __NegotiateQuestionData(int keyId, const QString &keyText, const QByteArray &cipher, qint64 payloadLength);

    void appendData(const QByteArray &data) override;

private:
    void complete();

    QString _keyText;
    qint64 _missing = 0;
    qint64 _payloadLength = 0;
    QByteArray _collected;
};

class __NegotiateEstData final : public SocketCryptoHandler::NegotiateSessionEstablished {
public:
    using NegotiateSessionEstablished::NegotiateSessionEstablished;
};

class __NegotiateFailedData final : public SocketCryptoHandler::NegotiateSessionFailed {
public:
    using NegotiateSessionFailed::NegotiateSessionFailed;
};

// The session handler of one extend-protocol layout: the empty opening request, the answer to the
// device's challenge, the approval with its token, then sessions that wrap each outgoing frame in
// one packet and unwrap incoming packets however the stream splits them. Once a session is
// approved, received bytes are data only, so enciphered bytes are never taken for a negotiation
// packet. Runs in the socket's worker thread.
template<typename ProtoDef>
class __CryptoSessionHandler final : public SocketCryptoHandler {
public:
    class __Session final : public Session {
    public:
        explicit __Session(const QString &baseKeyText)
            : _baseKeyText(baseKeyText)
        {
        }
        bool encryptNext(const QByteArray &plain, QByteArray &out, bool &hasOutput) override;
        bool decryptNext(const QByteArray &received, QByteArray &out, bool &hasOutput) override;

    private:
        QString _baseKeyText;
        QString _currentKeyText;
        qint64 _expectedLength = 0;
        qint64 _decryptedCount = 0;
        qint64 _openPacketLength = 0;
        qint64 _totalReceived = 0;
        qint64 _lastInputSize = 0;
        qint64 _encryptedCount = 0;
        QByteArray _pending;
        QByteArray _head;
    };

    __CryptoSessionHandler(const QString &keyText, const QHostAddress &peerAddress, quint16 peerPort)
        : SocketCryptoHandler(keyText, peerAddress, peerPort)
    {
    }

    std::shared_ptr<NegotiateData> parseSessionNegotiatePacket(const QByteArray &data) override;
    QByteArray establishRequest() override;
    QByteArray answerQuestion(const std::shared_ptr<NegotiateData> &question) override;
    // TCP: negotiation packets go out once.
    bool noResendNeeded() const override { return true; }
    Session *createSession() override { return new __Session(_keyText); }
    // A packet ends where its length field says.
    qsizetype negotiationPacketSize(const QByteArray &stream) const override;

private:
    std::weak_ptr<__NegotiateQuestionData> _splitQuestion;
    bool _approved = false;
};

using __DataExchangeCryptoSessionHandler = __CryptoSessionHandler<__DataExchangeProtoDef>;
using __AppssCryptoSessionHandler = __CryptoSessionHandler<__AppssProtoDef>;

// The creators the data channel installs on its socket.
SocketCryptoHandler *createDataExchangeCryptoSessionHandler(
    const QString &keyText, const QHostAddress &peerAddress, quint16 peerPort);
SocketCryptoHandler *createAppssCryptoSessionHandler(
    const QString &keyText, const QHostAddress &peerAddress, quint16 peerPort);

} // namespace __DataExchangeHandler
