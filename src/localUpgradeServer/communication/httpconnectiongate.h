#pragma once

#include <QByteArray>
#include <QHash>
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
// answer is written. At most maxConnections are open at a time, further callers wait in the
// listen backlog; a connection idle for readTimeoutMs is dropped. Lives in the listener's thread.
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
    };

    explicit HttpConnectionGate(const Limits &limits, QObject *parent = nullptr);
    ~HttpConnectionGate() override;

    // Sends data, the complete answer of the connection's request, and closes the connection
    // once it is written.
    static void answerAndClose(QTcpSocket *socket, const QByteArray &data);

    int openConnections() const { return _open; }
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

    void _accept(qintptr socketDescriptor);
    void _inspect(QSslSocket *socket);
    void _refuse(QSslSocket *socket, int code, const char *why, const QByteArray &requestLine);
    void _handOver(QSslSocket *socket);
    void _forget(QObject *socket);

    const Limits _limits;
    QHash<QSslSocket *, Stage> _stages;
    int _open = 0;
    // Connections accepted while all slots were taken (the accept loop takes the whole backlog
    // at once); they start in turn as slots free up.
    QList<qintptr> _waiting;
};
