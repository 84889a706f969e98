#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QTcpServer>

#include "core/listenerslots.h"

class qurTcpSocket;

// Receives the upgrade progress texts ("state#message") that devices send over TCP and relays
// each with the sender's address. IPv4 only, so the address text equals the device address.
// The channels name the devices they talk to (addDevice); only those are devices here. A device
// keeps its connections however long it takes to send its first text and never gives way to
// another address; any other sender (whose texts no channel takes) has a few seconds, and gives
// way to a newer connection when there is no room. A few connections per address. Clients are
// known by their socket, never by a descriptor number, which the system hands out again.
class qurTcpServer final : public QTcpServer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(qurTcpServer)

public:
    static constexpr quint16 DefaultPort = 20193;
    static constexpr int DefaultMaxClients = 64;
    static constexpr int DefaultIdleMs = 60000;
    static constexpr int DefaultMaxClientsPerAddress = 4;
    static constexpr int DefaultRequestMs = 5000;

    explicit qurTcpServer(QObject *parent = nullptr, int maxClients = DefaultMaxClients,
                          int idleMs = DefaultIdleMs);

    bool start(quint16 port = DefaultPort);
    // The clients listed now, each one a connection still open.
    int clientCount() const;
    // For the connections accepted from now on; tests shorten them.
    void setMaxClientsPerAddress(int count) { m_slots.setPerAddress(count); }
    void setRequestDeadline(int msecs) { m_slots.setRequestMs(msecs); }

    // A channel talks to the device at address from now on / no longer. Counted, as several
    // channels may talk to one device. Any thread: the channels live where their handlers do.
    void addDevice(const QString &address);
    void removeDevice(const QString &address);
    bool isDevice(const QHostAddress &peer) const;

Q_SIGNALS:
    void ClientConnect(int descriptor);
    void In(QString address, QString text);
    void ClientExit(int descriptor, QString address);

public Q_SLOTS:
    // Forgets the client that reports its end (the sender); the descriptor is not looked at.
    void DisConnect(int descriptor, QString address);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    int m_idleMs = DefaultIdleMs;
    ListenerSlots m_slots;
    // In the order of connection.
    QList<QPointer<qurTcpSocket>> m_sockets;
    mutable QMutex m_devicesLock;
    QHash<QHostAddress, int> m_devices;
};
