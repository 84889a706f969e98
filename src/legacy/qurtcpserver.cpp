#include "legacy/qurtcpserver.h"

#include "legacy/qurtcpsocket.h"

#include <unistd.h>

qurTcpServer::qurTcpServer(QObject *parent, int maxClients, int idleMs)
    : QTcpServer(parent), m_idleMs(idleMs), m_slots({maxClients, DefaultMaxClientsPerAddress, DefaultRequestMs})
{
    connect(&m_slots, &ListenerSlots::overdue, this, [this](QAbstractSocket *socket) {
        static_cast<qurTcpSocket *>(socket)->drop(
            QStringLiteral("no progress text within %1 ms").arg(m_slots.limits().requestMs));
    });
}

bool qurTcpServer::start(quint16 port)
{
    return listen(QHostAddress::AnyIPv4, port);
}

void qurTcpServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new qurTcpSocket(this, descriptor, m_idleMs, &m_slots);
    if (!socket->setSocketDescriptor(descriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        delete socket;
        ::close(int(descriptor));
        return;
    }
    const QHostAddress peer = socket->peerAddress();
    const ListenerSlots::Room room = m_slots.roomFor(peer);
    if (!room.admit) {
        // Not counted yet: its close reports to no one.
        socket->drop(room.reason);
        return;
    }
    if (room.givesWay)
        static_cast<qurTcpSocket *>(room.givesWay)->drop(QStringLiteral("no progress text yet, making room"));
    connect(socket, &qurTcpSocket::ClientDisConnect, this, &qurTcpServer::DisConnect);
    connect(socket, &qurTcpSocket::In, this, &qurTcpServer::In);
    Q_EMIT ClientConnect(int(descriptor));
    m_sockets.append(socket);
    m_descriptors.append(int(descriptor));
    m_slots.add(socket, peer);
}

void qurTcpServer::DisConnect(int descriptor, QString address)
{
    const qsizetype index = m_descriptors.indexOf(descriptor);
    if (index < 0)
        return;
    if (index < m_sockets.size()) {
        m_slots.remove(m_sockets.at(index));
        m_sockets.removeAt(index);
    }
    m_descriptors.removeAt(index);
    Q_EMIT ClientExit(descriptor, address);
}
