#pragma once

#include "transport/socket/datacryptosessionhandler.h"

#include <QByteArray>
#include <QHostAddress>
#include <QString>

#include <memory>

namespace __Communication {

using SocketCryptoHandler = SocketManagerUV::MASocketUiInterface::DataCryptoSessionHandler;

// The device's challenge, with the answer that proves we hold the base key text.
class __NegotiateQuestionData final : public SocketCryptoHandler::NegotiateQuestion {
public:
    using NegotiateQuestion::NegotiateQuestion;
};

// The device's approval, with the session token that later data packets carry.
class __NegotiateEstData final : public SocketCryptoHandler::NegotiateSessionEstablished {
public:
    using NegotiateSessionEstablished::NegotiateSessionEstablished;
};

// The crypto session of the legacy command channel. Every negotiation and data packet travels in
// an 8-byte envelope: FF 7F 00, a command, a key id and the total length (big-endian), then the
// body enciphered under the key text of that key id. The base key text never goes on the wire;
// each packet we send draws a fresh key id. One packet per datagram: a buffer holding anything
// more or less than the length field says is refused. Runs in the socket's worker thread.
class __DataCryptoSessionHandler final : public SocketCryptoHandler {
public:
    enum Command {
        CommandData = 0, // the establish request when empty
        CommandConnectionChallenge = 1,
        CommandConnectionChallengeAnswer = 2,
        CommandConnectionApproval = 3,
        CommandDataWithToken = 4,
    };
    static constexpr int HeaderLength = 8;

    class __Session final : public Session {
    public:
        explicit __Session(const QString &keyText)
            : _keyText(keyText)
        {
        }
        bool encryptNext(const QByteArray &plain, QByteArray &out, bool &hasOutput) override;
        bool decryptNext(const QByteArray &packet, QByteArray &out, bool &hasOutput) override;

    private:
        QString _keyText;
    };

    __DataCryptoSessionHandler(const QString &keyText, const QHostAddress &peerAddress, quint16 peerPort)
        : SocketCryptoHandler(keyText, peerAddress, peerPort)
    {
    }

    std::shared_ptr<NegotiateData> parseSessionNegotiatePacket(const QByteArray &data) override;
    QByteArray establishRequest() override;
    QByteArray answerQuestion(const std::shared_ptr<NegotiateData> &question) override;
    // Datagrams may be lost, so the socket layer resends.
    bool noResendNeeded() const override { return false; }
    Session *createSession() override { return new __Session(_keyText); }
};

// The creator that the command channel installs on its UDP socket.
SocketCryptoHandler *createDataCryptoSessionHandler(
    const QString &keyText, const QHostAddress &peerAddress, quint16 peerPort);

} // namespace __Communication
