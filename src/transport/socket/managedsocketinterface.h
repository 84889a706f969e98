#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

class QThread;
struct uv_loop_s;

namespace SocketManagerUV {

// The worker loop a socket runs on and the thread that runs it. Loop timers are made from it, and
// they may only be used inside that thread.
struct LoopContext {
    uv_loop_s *loop = nullptr;
    QThread *thread = nullptr;
};

// Commands to the worker half of a managed socket. Every operation may be called from any thread:
// it only queues a call into the socket's worker thread, so no libuv call is made outside the
// loop's own thread. The base forms do nothing, so a UDP socket ignores connects and a TCP socket
// ignores binds.
class ManagedSocketInterface {
public:
    virtual ~ManagedSocketInterface() = default;

    virtual void connectToHost(const QString &host, quint16 port);
    virtual void connectToHost(const QHostAddress &host, quint16 port);
    virtual bool connectToHostAndWait(const QString &host, quint16 port, int msecs);
    virtual bool connectToHostAndWait(const QHostAddress &host, quint16 port, int msecs);
    virtual void disconnectFromHost();
    virtual bool disconnectFromHostAndWait(int msecs);
    virtual bool bind(const QHostAddress &address, quint16 port);
    virtual bool bind(quint16 port);
    // Returns the length of data at once; the send itself happens later in the worker thread.
    virtual qint64 write(const QByteArray &data, const QHostAddress &host, quint16 port) = 0;
    // As write, except while a crypto session negotiates: then data leaves as it is instead of
    // being dropped. Only for small queries whose answer tells that the peer is there, so that a
    // peer that never completes the negotiation can still be told from one that is gone.
    virtual qint64 writeThroughNegotiation(const QByteArray &data, const QHostAddress &host, quint16 port)
    {
        return write(data, host, port);
    }
    // Destroys the worker half inside its own thread, behind the calls queued to it before.
    virtual void destroyLater() = 0;
    virtual LoopContext loopContext() const = 0;
};

} // namespace SocketManagerUV
