#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

// An HTTP/1.1 server on a loopback address, over TLS with a certificate made at start-up or one it
// is given (or in the clear), that stands for a device's REST API or one of our servers. It records each request
// (line, headers in order, body) and answers with a scripted reply per path: a status with a body
// sent whole, in delayed pieces or chunked, or no answer at all (a stall), or a close right after
// the request head. It lives in the thread that creates it.
class HttpsPeer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpsPeer)

public:
    struct Request
    {
        QByteArray method;
        QByteArray target;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        // The value of the first header called name (any letter case); empty when absent.
        QByteArray header(const QByteArray &name) const;
        int headerCount(const QByteArray &name) const;
    };

    struct Reply
    {
        enum Behaviour {
            e_Answer,
            e_Stall,      // read the request, never answer
            e_CloseEarly, // close as soon as the request head has arrived (from a handler: once
                          // the whole request has)
            e_StopReading, // stop reading after the request head: a sender's upload stalls
            e_Hold,        // answer as scripted, but only when releaseHeld is called
            e_Endless,     // a status head, then the chunks over and over until the client goes
                           // (chunked, or ended by the close when not), as fast as it reads
            e_AnswerThenReset, // the whole answer, then a reset right behind it, as a server
                               // that closes with the request still unread does
        };

        Behaviour behaviour = e_Answer;
        int status = 200;
        QList<QByteArray> chunks; // sent one after another, pieceDelayMs apart
        int pieceDelayMs = 0;
        bool chunked = false;     // Transfer-Encoding: chunked instead of Content-Length
        // The Content-Length the head announces; -1 announces what the chunks hold. A larger
        // value with the close that follows the last chunk makes a truncated body.
        qint64 declaredLength = -1;
        QList<QPair<QByteArray, QByteArray>> headers;
    };

    // The value of the first header called name (any letter case) in a list as a request holds
    // it; empty when absent.
    static QByteArray headerValue(const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &name);

    explicit HttpsPeer(const QHostAddress &address = QHostAddress::LocalHost, bool tls = true,
                       QObject *parent = nullptr);
    ~HttpsPeer() override;

    // How long a client may take over its TLS handshake; set before listen.
    void setHandshakeTimeout(int ms) { _handshakeTimeoutMs = ms; }

    // Serves this pair instead of one made at listen, as a server with an identity of its own
    // does; set before listen.
    void setIdentity(const QSslCertificate &certificate, const QSslKey &key);

    // port 0 takes a free one.
    bool listen(quint16 port = 0);
    quint16 port() const;
    QHostAddress address() const { return _address; }
    // "https://127.0.0.1:port"
    QString baseUrl() const;
    QByteArray certificatePem() const { return _certificatePem; }

    // Makes the reply of each request, in place of the scripted ones (a peer with state of its
    // own is built on it).
    using Handler = std::function<Reply(const Request &request)>;
    void setHandler(Handler handler) { _handler = std::move(handler); }

    void setDefaultReply(const Reply &reply) { _defaultReply = reply; }
    // Reply for the requests whose target starts with prefix; the longest prefix wins.
    void setReply(const QByteArray &prefix, const Reply &reply) { _replies.insert(prefix, reply); }

    const QList<Request> &requests() const { return _requests; }
    // Forgets the requests recorded so far (a long run would otherwise keep every body).
    void clearRequests() { _requests.clear(); }
    int openConnections() const { return _openConnections; }
    // Reads again, and throws away, what the connections that stopped reading hold back, so that
    // they see their sender's close.
    void resumeReading();
    // Sends the replies held back so far whose request target starts with prefix (every one for
    // an empty prefix), in the order their requests came.
    void releaseHeld(const QByteArray &prefix = QByteArray());
    int heldReplies() const { return int(_held.size()); }
    qint64 bodyBytesReceived() const { return _bodyBytes; }
    // Body bytes written by endless replies so far.
    qint64 endlessBytesSent() const { return _endlessBytes; }

Q_SIGNALS:
    void requestReceived();
    void bodyReceived(qint64 total);
    void connectionClosed();

private:
    struct Connection;

    void accept();
    void readFrom(Connection *connection);
    void respond(Connection *connection);
    void sendPiece(QPointer<QTcpSocket> socket, QList<QByteArray> pieces, bool chunked, int delayMs);
    void writeReply(QPointer<QTcpSocket> socket, const Reply &reply);
    void pumpEndless(QTcpSocket *socket, const QList<QByteArray> &pieces, bool chunked);
    const Reply &replyFor(const QByteArray &target) const;

    QHostAddress _address;
    bool _tls = true;
    std::unique_ptr<QTcpServer> _server;
    QByteArray _certificatePem;
    QSslCertificate _certificate;
    QSslKey _key;
    Handler _handler;
    int _handshakeTimeoutMs = 5000;
    Reply _defaultReply;
    QHash<QByteArray, Reply> _replies;
    QList<Request> _requests;
    int _openConnections = 0;
    QList<QPointer<QTcpSocket>> _stoppedReading;
    struct _Held
    {
        QPointer<QTcpSocket> socket;
        QByteArray target;
        Reply reply;
    };
    QList<_Held> _held;
    qint64 _bodyBytes = 0;
    qint64 _endlessBytes = 0;
};
