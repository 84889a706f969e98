#pragma once

#include "command/datachannel/extendprotocol.h"

namespace __DataExchangeHandler {

// The signage password handshake and message session. The opening request is "SET_PW;" and the
// key text (the password), packed by the signage codec; the device answers "[REQ_PW_OK]" to
// accept, and a second "[REQ_PW]" (the first one asks for the password) rejects. Once accepted,
// each outgoing text is packed and each incoming reply unpacked once it is whole. Key ids are -1
// throughout. Runs in the socket's worker thread.
class __DsMsgCryptoSessionHandler final : public SocketCryptoHandler {
public:
    enum ResponseType { ResponseNone = 0, ResponseAccepted = 2, ResponseFailed = 3, ResponsePasswordRequest = 4 };

    // A password request whose meaning depends on what follows: the first is the device asking,
    // a second one is a refusal.
    class __NegotiatePendingData final : public NegotiatePendingData {
    public:
        explicit __NegotiatePendingData()
            : NegotiatePendingData(-1)
        {
        }
        void merge(const NegotiateData &other) override;
        void appendData(const QByteArray &data) override;
        bool isValid() const override { return _done; }
        std::shared_ptr<NegotiateData> transform() const override;

        int requestCount() const { return _requestCount; }

    private:
        int _requestCount = 1;
        bool _done = false;
    };

    class __Session final : public Session {
    public:
        bool encryptNext(const QByteArray &plain, QByteArray &out, bool &hasOutput) override;
        bool decryptNext(const QByteArray &received, QByteArray &out, bool &hasOutput) override;

    private:
        QByteArray _received;
    };

    __DsMsgCryptoSessionHandler(const QString &keyText, const QHostAddress &peerAddress, quint16 peerPort)
        : SocketCryptoHandler(keyText, peerAddress, peerPort)
    {
    }

    // What a device's handshake text says.
    static int responseType(const QByteArray &plain);

    std::shared_ptr<NegotiateData> parseSessionNegotiatePacket(const QByteArray &data) override;
    QByteArray establishRequest() override;
    QByteArray answerQuestion(const std::shared_ptr<NegotiateData> &question) override;
    bool noResendNeeded() const override { return true; }
    Session *createSession() override { return new __Session; }
    // Replies end with their line end; what follows the last one waits for its own.
    qsizetype negotiationPacketSize(const QByteArray &stream) const override;

private:
    bool _approved = false;
};

SocketCryptoHandler *createDsMsgCryptoSessionHandler(
    const QString &keyText, const QHostAddress &peerAddress, quint16 peerPort);

} // namespace __DataExchangeHandler
