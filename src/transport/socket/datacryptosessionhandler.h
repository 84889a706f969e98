#pragma once

#include "transport/socket/masocketuiinterface.h"

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QString>

#include <memory>

namespace SocketManagerUV {

// What a channel plugs into a managed socket to run its traffic through a negotiated crypto
// session. The socket layer decides when to negotiate, resends, tells negotiation packets from
// data and keeps the session state; the handler only reads and writes the channel's packets. A
// handler and everything it makes are used in the socket's worker thread only.
class MASocketUiInterface::DataCryptoSessionHandler {
    Q_DISABLE_COPY_MOVE(DataCryptoSessionHandler)

public:
    // Wraps data packets once the session is up. The socket layer makes one per packet and
    // deletes it when encryptNext or decryptNext returns true (the object is used up).
    class Session {
        Q_DISABLE_COPY_MOVE(Session)

    public:
        enum Direction { Receiving = 0, Sending = 1 };

        Session() = default;
        virtual ~Session() = default;

        // hasOutput tells whether out holds a packet.
        virtual bool encryptNext(const QByteArray &plain, QByteArray &out, bool &hasOutput) = 0;
        virtual bool decryptNext(const QByteArray &packet, QByteArray &out, bool &hasOutput) = 0;

        // Filled by the socket layer; token is the established session's token when sending.
        QHostAddress peerAddress;
        quint16 peerPort = 0;
        int direction = Receiving;
        QString token;
    };

    // A parsed negotiation packet. A record that is not valid is incomplete and waits for more.
    class NegotiateData {
        Q_DISABLE_COPY_MOVE(NegotiateData)

    public:
        enum Type { TypeQuestion = 1, TypeSessionEstablished = 2, TypeSessionFailed = 3, TypePending = 4 };

        NegotiateData(int type, int keyId)
            : type(type)
            , keyId(keyId)
        {
        }
        virtual ~NegotiateData() = default;

        // Takes in another record of the same type.
        virtual void merge(const NegotiateData &other) { Q_UNUSED(other) }
        // Takes in the bytes that followed the record on the wire.
        virtual void appendData(const QByteArray &data) { Q_UNUSED(data) }
        virtual bool isValid() const { return true; }

        const int type;
        const int keyId;
    };

    // The peer asks a question; answer is what goes back.
    class NegotiateQuestion : public NegotiateData {
    public:
        explicit NegotiateQuestion(int keyId, const QByteArray &question = {}, const QByteArray &answer = {})
            : NegotiateData(TypeQuestion, keyId)
            , question(question)
            , answer(answer)
        {
        }
        bool isValid() const override { return !question.isEmpty() && !answer.isEmpty(); }

        QByteArray question;
        QByteArray answer;
    };

    class NegotiateSessionEstablished : public NegotiateData {
    public:
        explicit NegotiateSessionEstablished(int keyId, const QString &token = {})
            : NegotiateData(TypeSessionEstablished, keyId)
            , token(token)
        {
        }

        QString token;
    };

    class NegotiateSessionFailed : public NegotiateData {
    public:
        explicit NegotiateSessionFailed(int keyId)
            : NegotiateData(TypeSessionFailed, keyId)
        {
        }
    };

    // A record whose kind is known only once all of its bytes are in.
    class NegotiatePendingData : public NegotiateData {
    public:
        explicit NegotiatePendingData(int keyId, const QByteArray &data = {})
            : NegotiateData(TypePending, keyId)
            , data(data)
        {
        }
        // The record that the completed data stands for.
        virtual std::shared_ptr<NegotiateData> transform() const { return nullptr; }

        QByteArray data;
    };

    DataCryptoSessionHandler(const QString &keyText, const QHostAddress &peerAddress, quint16 peerPort)
        : _keyText(keyText)
        , _peerAddress(peerAddress)
        , _peerPort(peerPort)
    {
    }
    virtual ~DataCryptoSessionHandler() = default;

    // Null when the bytes are no negotiation packet.
    virtual std::shared_ptr<NegotiateData> parseSessionNegotiatePacket(const QByteArray &data) = 0;
    virtual QByteArray establishRequest() = 0;
    virtual QByteArray answerQuestion(const std::shared_ptr<NegotiateData> &question) = 0;
    // True on a reliable transport: negotiation packets go out once, without a resend timer.
    virtual bool noResendNeeded() const = 0;
    // A new session, owned by the caller.
    virtual Session *createSession() = 0;
    // On a stream, the size of the first whole negotiation packet at the start of the bytes
    // received so far: 0 while more must come, everything when the bytes are no negotiation packet
    // of this handler. A stream may split a packet or glue the next bytes to it; the socket layer
    // hands parseSessionNegotiatePacket one packet at a time. Datagrams are packets already.
    virtual qsizetype negotiationPacketSize(const QByteArray &stream) const { return stream.size(); }

    const QString &keyText() const { return _keyText; }
    const QHostAddress &peerAddress() const { return _peerAddress; }
    quint16 peerPort() const { return _peerPort; }

    // The key of every packet sent while the handler is attached, so that the socket layer can
    // tell which negotiation packets answer one of ours.
    QMap<qint16, qint16> &outstandingKeys() { return _outstandingKeys; }

protected:
    QString _keyText;
    QHostAddress _peerAddress;
    quint16 _peerPort = 0;

private:
    QMap<qint16, qint16> _outstandingKeys;
};

} // namespace SocketManagerUV
