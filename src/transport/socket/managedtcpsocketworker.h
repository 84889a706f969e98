#pragma once

#include "transport/socket/managedabstractsocket.h"

#include <functional>

namespace SocketManagerUV {

// The worker half of a managed TCP socket: without handle -> connecting -> connected (reading)
// -> closing -> without handle. A failed connect, a read error, the end of the stream or a write
// error also end without handle, reported as error(int); the next connect makes a new handle.
// Only a disconnect asked for by the user reports disconnected() and aboutToClose().
class __ManagedTcpSocket final : public ManagedAbstractSocket {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(__ManagedTcpSocket)

public:
    explicit __ManagedTcpSocket(uv_loop_s *loop, QObject *parent = nullptr);
    ~__ManagedTcpSocket() override;

    // A text that is no IPv4 address fails with error(UV_EINVAL).
    void connectToHost(const QString &host, quint16 port) override;
    void connectToHost(const QHostAddress &host, quint16 port) override;
    bool connectToHostAndWait(const QString &host, quint16 port, int msecs) override;
    bool connectToHostAndWait(const QHostAddress &host, quint16 port, int msecs) override;
    void disconnectFromHost() override;
    bool disconnectFromHostAndWait(int msecs) override;

public Q_SLOTS:
    // A null host asks for a disconnect.
    void slot_connectToHost(const QHostAddress &host, quint16 port);

protected:
    void _onError(int code) override;
    qint64 _send(const QByteArray &data, const QHostAddress &host, quint16 port) override;

private:
    bool waitFor(void (ManagedAbstractSocket::*signal)(), int msecs, const std::function<void()> &start);

    uv_loop_s *_tcpLoop = nullptr;
};

} // namespace SocketManagerUV
