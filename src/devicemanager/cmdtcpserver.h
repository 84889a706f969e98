#pragma once

#include <QHostAddress>
#include <QList>
#include <QTcpServer>

class DeviceManager;
class cmdTcpSocket;

// Answers "getlist" on a TCP connection with the device list of the manager it was given, as a
// small XML document (cmdTcpSocket). The peer's protocol has no authentication and no error
// reply, so the server gives out only the lookup attributes and protects itself by limits: at
// most MaxClients connections (a further one is closed at once), oversized or aimless input and
// idle connections are closed, each with a log line naming the peer. The manager must outlive the
// server. GUI thread only.
class cmdTcpServer final : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 20191;
    static constexpr int DefaultMaxClients = 32;

    explicit cmdTcpServer(DeviceManager *manager, QObject *parent = nullptr);
    ~cmdTcpServer() override;

    // Listens on every IPv4 address (a dual-stack listener would report peers as ::ffff:a.b.c.d)
    // and logs a port that cannot be bound.
    bool start(quint16 port = DefaultPort, const QHostAddress &address = QHostAddress(QHostAddress::AnyIPv4));

    // Limits for the connections accepted from now on; tests shorten them.
    void setMaxClients(int count) { _maxClients = count; }
    void setIdleTimeout(int msecs) { _idleMs = msecs; }
    void setReplyDelay(int msecs) { _replyDelayMs = msecs; }
    int clientCount() const { return int(_sockets.size()); }

Q_SIGNALS:
    void ClientConnect(int descriptor);
    void ClientExit(int descriptor, QString address);

public Q_SLOTS:
    void DisConnect(int descriptor, QString address);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    Q_DISABLE_COPY_MOVE(cmdTcpServer)

    DeviceManager *_manager = nullptr;
    QList<cmdTcpSocket *> _sockets;
    QList<int> _descriptors;
    int _maxClients = DefaultMaxClients;
    int _idleMs = 60000;
    int _replyDelayMs = 100;
};
