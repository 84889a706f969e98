#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QSslServer>

class QSslSocket;
class QTcpSocket;
class QTimer;

// The TLS server under the task API's listener. It holds each new connection back until its
// whole request has arrived, so the HTTP parser never meets a request larger than the limit: a
// Content-Length over it, or a head or chunked body that grows past it, is answered 413 and the
// connection closed. Only then is the connection handed to the parser (as a pending connection
// whose data is already buffered). Each connection carries one request and is closed once its
// answer is written.
//
// No caller can hold the listener: the TLS handshake must end within handshakeTimeoutMs and the
// whole request (head and body) must have arrived within requestTimeoutMs of the connection,
// however the bytes trickle in. At most maxConnections are open at a time, and one address has at
// most maxPerAddress of them still waiting for their request; a new caller beyond either limit
// takes the place of the oldest connection that has not sent a complete request yet: its own
// address's (past a grace, or at once when every slot is taken), else one of an address over its
// share, else the oldest of all. So a sender over its share gives way before anyone else does.
// Only when every slot serves a complete request does a caller wait. Once handed over, a connection whose
// answer is not taken for readTimeoutMs is dropped. Lives in the listener's thread.
class HttpConnectionGate final : public QSslServer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpConnectionGate)

public:
    struct Limits
    {
        qint64 maxRequestSize = 128000;
        int readTimeoutMs = 60000;
        int maxConnections = 100;
        int handshakeTimeoutMs = 5000;
        int requestTimeoutMs = 10000;
        int maxPerAddress = 8;
        // An address over its limit pushes out only connections at least this old: a caller that
        // opens several at once is not slow.
        int perAddressGraceMs = 1000;
    };

    explicit HttpConnectionGate(const Limits &limits, QObject *parent = nullptr);
    ~HttpConnectionGate() override;

    // Sends data, the complete answer of the connection's request, and closes the connection
    // once it is written.
    static void answerAndClose(QTcpSocket *socket, const QByteArray &data);
    // The method of the request handed over on socket, exactly as it was sent.
    static QByteArray requestMethod(const QTcpSocket *socket);

    int openConnections() const { return int(_connections.size()); }
    // Drops every connection at once.
    void abortAll();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    enum class Stage {
        // TLS handshake or request still arriving.
        Reading,
        // Asked to go on with its body after "Expect: 100-continue".
        Continued,
        // The request was refused; what still comes is read and thrown away until the close.
        Refused,
        // Belongs to the HTTP parser now.
        HandedOver,
    };

    struct Connection
    {
        Stage stage = Stage::Reading;
        // Order of arrival: the lowest is the oldest.
        quint64 serial = 0;
        QHostAddress peer;
        qint64 acceptedMs = 0;
    };

    void _accept(qintptr socketDescriptor);
    // Makes room for a new caller from peer; false when it has to wait: every slot serves a
    // complete request.
    bool _makeRoomFor(const QHostAddress &peer);
    // The oldest connection that has not handed a request over, of peer alone when it is set, and
    // open for at least minAgeMs.
    QSslSocket *_oldestIncomplete(const QHostAddress *peer, qint64 minAgeMs = 0) const;
    // How many connections of peer have not handed a request over.
    qsizetype _incompleteFrom(const QHostAddress &peer) const;
    // The oldest connection that has not handed a request over, of any address that holds at
    // least maxPerAddress of those.
    QSslSocket *_oldestOverShare() const;
    void _drop(QSslSocket *socket, const char *why);
    Stage _stageOf(QSslSocket *socket) const;
    void _setStage(QSslSocket *socket, Stage stage);
    // Every slot serves a complete request.
    bool _full() const;
    // Stops taking callers while every slot serves a complete request.
    void _pauseWhenFull();
    // Lets the server's accept loop run again after it gave the other sockets their turn.
    void _endAcceptTurn();
    void _inspect(QSslSocket *socket);
    // method: as the request line names it, which the parser does not keep for methods it does
    // not know.
    void _handOver(QSslSocket *socket, const QByteArray &method);
    void _refuse(QSslSocket *socket, int code, const char *why, const QByteArray &requestLine);
    void _forget(QObject *socket);

    const Limits _limits;
    QHash<QSslSocket *, Connection> _connections;
    quint64 _nextSerial = 0;
    QElapsedTimer _clock;
    // Connections accepted while all slots were taken (the accept loop takes the whole backlog
    // at once); they start in turn as slots free up.
    QList<qintptr> _waiting;
    // Connections taken since the event loop's last turn.
    int _acceptedThisTurn = 0;
};
