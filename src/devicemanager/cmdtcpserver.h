#pragma once

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>

#include "core/listenerslots.h"

class DeviceManager;
class cmdTcpSocket;

// Answers "getlist" on a TCP connection with the device list of the manager it was given, as a
// small XML document (cmdTcpSocket). The peer's protocol has no authentication and no error
// reply, so the server gives out only the lookup attributes and protects itself by limits: at
// most MaxClients connections and MaxClientsPerAddress from one address, a "getlist" within a few
// seconds of connecting (or of a later request's first byte) whatever else arrives, the oldest
// connection without a request (else the one idle longest) giving way when there is no room, and
// oversized, aimless or idle connections closed, each with a log line naming the peer. Clients
// are known by their socket: a descriptor number is handed out again while a half-closed client
// still drains its reply, so the numbers in the signals are for the log only. The manager must
// outlive the server. GUI thread only.
class cmdTcpServer final : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 20191;
    static constexpr int DefaultMaxClients = 32;
    static constexpr int DefaultMaxClientsPerAddress = 4;
    static constexpr int DefaultRequestMs = 5000;

    explicit cmdTcpServer(DeviceManager *manager, QObject *parent = nullptr);
    ~cmdTcpServer() override;

    // Listens on every IPv4 address (a dual-stack listener would report peers as ::ffff:a.b.c.d)
    // and logs a port that cannot be bound.
    bool start(quint16 port = DefaultPort, const QHostAddress &address = QHostAddress(QHostAddress::AnyIPv4));

    // Limits for the connections accepted from now on; tests shorten them.
    void setMaxClients(int count) { _slots.setTotal(count); }
    void setMaxClientsPerAddress(int count) { _slots.setPerAddress(count); }
    // The time a connection has for a complete request, from connecting or from its first byte.
    void setRequestDeadline(int msecs) { _slots.setRequestMs(msecs); }
    void setIdleTimeout(int msecs) { _idleMs = msecs; }
    void setReplyDelay(int msecs) { _replyDelayMs = msecs; }
    // The clients listed now, each one a connection still open.
    int clientCount() const;

Q_SIGNALS:
    void ClientConnect(int descriptor);
    void ClientExit(int descriptor, QString address);

public Q_SLOTS:
    // Forgets the client that reports its end (the sender); the descriptor is not looked at.
    void DisConnect(int descriptor, QString address);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    Q_DISABLE_COPY_MOVE(cmdTcpServer)

    DeviceManager *_manager = nullptr;
    // In the order of connection.
    QList<QPointer<cmdTcpSocket>> _sockets;
    ListenerSlots _slots{{DefaultMaxClients, DefaultMaxClientsPerAddress, DefaultRequestMs}};
    int _idleMs = 60000;
    int _replyDelayMs = 100;
};
