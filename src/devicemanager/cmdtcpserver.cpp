/*
 * Accepts connections for the device-list lookup and keeps count of the clients. Each new socket
 * is opened first, then _slots decides whether it is admitted, refused or takes the place of an
 * older one. Only admitted sockets enter both _sockets and _slots, and DisConnect takes them out
 * of both, so the two must be changed together. A socket that _slots reports as overdue is refused
 * with the time limit as the reason.
 */
#include "devicemanager/cmdtcpserver.h"

#include <QDebug>

#include <unistd.h>

#include <algorithm>
#include <utility>

#include "devicemanager/cmdtcpsocket.h"

cmdTcpServer::cmdTcpServer(DeviceManager *manager, QObject *parent)
    : QTcpServer(parent)
    , _manager(manager)
    , _idleMs(cmdTcpSocket::DefaultIdleMs)
    , _replyDelayMs(cmdTcpSocket::DefaultReplyDelayMs)
{
    connect(&_slots, &ListenerSlots::overdue, this, [this](QAbstractSocket *socket) {
        static_cast<cmdTcpSocket *>(socket)->refuse(
            QStringLiteral("no getlist within %1 ms").arg(_slots.limits().requestMs));
    });
}

cmdTcpServer::~cmdTcpServer()
{
    // The clients go first, while the list they report to still exists.
    const QList<QPointer<cmdTcpSocket>> sockets = std::exchange(_sockets, {});
    for (const QPointer<cmdTcpSocket> &socket : sockets) {
        if (!socket)
            continue;
        // Cut off before the delete, so that a socket closing in its destructor cannot call
        // DisConnect on a server being destroyed.
        disconnect(socket, nullptr, this, nullptr);
        delete socket.data();
    }
}

int cmdTcpServer::clientCount() const
{
    // A QPointer turns null when its socket is deleted, so an entry may outlast its client and is
    // not counted.
    return int(std::count_if(_sockets.cbegin(), _sockets.cend(),
                             [](const QPointer<cmdTcpSocket> &socket) { return !socket.isNull(); }));
}

bool cmdTcpServer::start(quint16 port, const QHostAddress &address)
{
    if (listen(address, port)) {
        qInfo().noquote() << "cmdTcpServer listening on" << address.toString() << serverPort();
        return true;
    }
    qWarning().noquote() << "cmdTcpServer cannot listen on" << address.toString() << port << "-" << errorString()
                         << "; the device-list lookup is not available";
    return false;
}

void cmdTcpServer::incomingConnection(qintptr socketDescriptor)
{
    const int descriptor = int(socketDescriptor);
    auto *socket = new cmdTcpSocket(_manager, descriptor, _replyDelayMs, _idleMs, &_slots, this);
    if (!socket->open(socketDescriptor)) {
        qWarning() << "cmdTcpServer: cannot take over connection" << descriptor << socket->errorString();
        delete socket;
        ::close(descriptor);
        return;
    }
    const QHostAddress peer = socket->peerAddress();
    // Asked before this socket is added, so the answer is about the clients already there. The
    // peer address is known only after open has succeeded.
    const ListenerSlots::Room room = _slots.roomFor(peer);
    if (!room.admit) {
        // Not counted yet: its close (and log line) reports to no one.
        socket->refuse(room.reason);
        return;
    }
    if (room.givesWay) {
        const QString why = room.givesWayIdle ? QStringLiteral("idle longest") : QStringLiteral("no getlist yet");
        static_cast<cmdTcpSocket *>(room.givesWay)->refuse(why + QStringLiteral(", making room for ") + socket->peerText());
    }
    // Connected only after admission, so a refused socket never leads to a ClientExit without a
    // ClientConnect before it.
    connect(socket, &cmdTcpSocket::ClientDisConnect, this, &cmdTcpServer::DisConnect);
    Q_EMIT ClientConnect(descriptor);
    _sockets.append(socket);
    _slots.add(socket, peer);
}

void cmdTcpServer::DisConnect(int descriptor, QString address)
{
    // Only the client itself says that it ended; the number it carries may be another's by now.
    auto *socket = qobject_cast<cmdTcpSocket *>(sender());
    // A direct call has no sender and gives -1, as does a client already removed, so a second
    // report changes nothing.
    const qsizetype index = socket ? _sockets.indexOf(socket) : -1;
    if (index < 0)
        return;
    // The place is given back before ClientExit goes out, so its receivers find the counts up to
    // date.
    _slots.remove(socket);
    _sockets.removeAt(index);
    Q_EMIT ClientExit(descriptor, address);
}
