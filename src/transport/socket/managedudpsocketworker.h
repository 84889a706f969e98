#pragma once

#include "transport/socket/managedabstractsocket.h"

#include <atomic>

namespace SocketManagerUV {

// The worker half of a managed UDP socket. It binds 0.0.0.0 with a system-chosen port as soon as
// it is made and receives from then on, so a pooled socket is ready before anyone takes it.
// Datagrams longer than the receive buffer are dropped whole, never delivered cut.
class __ManagedUdpSocket final : public ManagedAbstractSocket {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(__ManagedUdpSocket)

public:
    explicit __ManagedUdpSocket(uv_loop_s *loop, QObject *parent = nullptr);
    ~__ManagedUdpSocket() override;

    // A socket that is bound already (every pooled one) returns true and is not bound again.
    bool bind(const QHostAddress &address, quint16 port) override;
    bool bind(quint16 port) override;

    bool isBound() const { return _bound.load(); }
    // The libuv error of the last failed bind (0 when none), e.g. at the descriptor limit.
    int lastBindError() const { return _lastBindError; }
    // The local port, 0 while unbound. Worker thread only.
    quint16 localPort() const;

Q_SIGNALS:
    void bound();

public Q_SLOTS:
    void slot_bind(const QHostAddress &address, quint16 port);

protected:
    qint64 _send(const QByteArray &data, const QHostAddress &host, quint16 port) override;

private:
    // Set once by the worker, read by any thread.
    std::atomic<bool> _bound { false };
    int _lastBindError = 0;
};

} // namespace SocketManagerUV
