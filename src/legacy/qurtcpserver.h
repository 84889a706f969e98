#pragma once

#include <QList>
#include <QTcpServer>

#include "core/listenerslots.h"

class qurTcpSocket;

// Receives the upgrade progress texts ("state#message") that devices send over TCP and relays
// each with the sender's address. IPv4 only, so the address text equals the device address.
// A few connections per address; one that has sent no progress text within a few seconds is
// closed, and gives way to a newer one when there is no room.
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
    int clientCount() const { return int(m_sockets.size()); }
    // For the connections accepted from now on; tests shorten them.
    void setMaxClientsPerAddress(int count) { m_slots.setPerAddress(count); }
    void setRequestDeadline(int msecs) { m_slots.setRequestMs(msecs); }

Q_SIGNALS:
    void ClientConnect(int descriptor);
    void In(QString address, QString text);
    void ClientExit(int descriptor, QString address);

public Q_SLOTS:
    void DisConnect(int descriptor, QString address);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    int m_idleMs = DefaultIdleMs;
    ListenerSlots m_slots;
    QList<qurTcpSocket *> m_sockets;
    QList<int> m_descriptors;
};
