/*
 * Accepts TCP clients on the IPv4 interfaces and tracks them until they report their end. For each
 * connection the slots object decides whether there is room, and may name an older client to give
 * way; an admitted socket is then announced, listed and added to the slots. Device addresses are
 * counted under a mutex and steer those decisions through a callback.
 */
#include "legacy/qurtcpserver.h"

#include <QMutexLocker>

#include "legacy/qurtcpsocket.h"

#include <unistd.h>

#include <algorithm>

namespace {

// The form a peer address has on an IPv4 listener.
QHostAddress deviceKey(const QHostAddress &address)
{
    // An IPv4 address in mapped IPv6 form becomes the plain one, so both spellings share a map
    // key.
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4) : address;
}

} // namespace

qurTcpServer::qurTcpServer(QObject *parent, int maxClients, int idleMs)
    : QTcpServer(parent), m_idleMs(idleMs), m_slots({maxClients, DefaultMaxClientsPerAddress, DefaultRequestMs})
{
    m_slots.setKeepPeer([this](const QHostAddress &peer) { return isDevice(peer); });
    connect(&m_slots, &ListenerSlots::overdue, this, [this](QAbstractSocket *socket) {
        // The cast holds because this server adds only qurTcpSocket objects to the slots.
        static_cast<qurTcpSocket *>(socket)->drop(
            QStringLiteral("not a device, nothing within %1 ms").arg(m_slots.limits().requestMs));
    });
}

bool qurTcpServer::start(quint16 port)
{
    return listen(QHostAddress::AnyIPv4, port);
}

int qurTcpServer::clientCount() const
{
    return int(std::count_if(m_sockets.cbegin(), m_sockets.cend(),
                             [](const QPointer<qurTcpSocket> &socket) { return !socket.isNull(); }));
}

void qurTcpServer::addDevice(const QString &address)
{
    const QHostAddress key = deviceKey(QHostAddress(address));
    if (key.isNull())
        return;
    QMutexLocker lock(&m_devicesLock);
    // Registrations are counted, so an address added twice stays a device until it is removed
    // twice.
    ++m_devices[key];
}

void qurTcpServer::removeDevice(const QString &address)
{
    const QHostAddress key = deviceKey(QHostAddress(address));
    QMutexLocker lock(&m_devicesLock);
    const auto it = m_devices.find(key);
    if (it != m_devices.end() && --it.value() <= 0)
        m_devices.erase(it);
}

bool qurTcpServer::isDevice(const QHostAddress &peer) const
{
    const QHostAddress key = deviceKey(peer);
    QMutexLocker lock(&m_devicesLock);
    return m_devices.contains(key);
}

void qurTcpServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new qurTcpSocket(this, descriptor, m_idleMs, &m_slots);
    // On failure the socket object has not taken the descriptor over, so it is closed by hand
    // here.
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
    if (room.givesWay) {
        const QString why = room.givesWayIdle ? QStringLiteral("idle longest") : QStringLiteral("not a device");
        static_cast<qurTcpSocket *>(room.givesWay)->drop(why + QStringLiteral(", making room"));
    }
    connect(socket, &qurTcpSocket::ClientDisConnect, this, &qurTcpServer::DisConnect);
    connect(socket, &qurTcpSocket::In, this, &qurTcpServer::In);
    Q_EMIT ClientConnect(int(descriptor));
    m_sockets.append(socket);
    m_slots.add(socket, peer);
}

void qurTcpServer::DisConnect(int descriptor, QString address)
{
    // Only the client itself says that it ended; the number it carries may be another's by now.
    auto *socket = qobject_cast<qurTcpSocket *>(sender());
    // A socket no longer in the list ends here, so a repeated signal cannot free a slot twice or
    // send a second ClientExit.
    const qsizetype index = socket ? m_sockets.indexOf(socket) : -1;
    if (index < 0)
        return;
    m_slots.remove(socket);
    m_sockets.removeAt(index);
    Q_EMIT ClientExit(descriptor, address);
}
