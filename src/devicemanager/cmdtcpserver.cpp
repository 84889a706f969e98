#include "devicemanager/cmdtcpserver.h"

#include <QDebug>

#include <unistd.h>

#include <utility>

#include "devicemanager/cmdtcpsocket.h"

cmdTcpServer::cmdTcpServer(DeviceManager *manager, QObject *parent)
    : QTcpServer(parent)
    , _manager(manager)
    , _idleMs(cmdTcpSocket::DefaultIdleMs)
    , _replyDelayMs(cmdTcpSocket::DefaultReplyDelayMs)
{
}

cmdTcpServer::~cmdTcpServer()
{
    // The clients go first, while the lists they report to still exist.
    const QList<cmdTcpSocket *> sockets = std::exchange(_sockets, {});
    _descriptors.clear();
    for (cmdTcpSocket *socket : sockets) {
        disconnect(socket, nullptr, this, nullptr);
        delete socket;
    }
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
    if (_sockets.size() >= _maxClients) {
        QTcpSocket refused;
        if (refused.setSocketDescriptor(socketDescriptor)) {
            qWarning().noquote() << "cmdTcpServer: closing the connection of"
                                 << QStringLiteral("%1:%2").arg(refused.peerAddress().toString()).arg(refused.peerPort())
                                 << "- already" << _sockets.size() << "clients";
            refused.abort();
        } else {
            ::close(descriptor);
        }
        return;
    }
    auto *socket = new cmdTcpSocket(_manager, descriptor, _replyDelayMs, _idleMs, this);
    if (!socket->open(socketDescriptor)) {
        qWarning() << "cmdTcpServer: cannot take over connection" << descriptor << socket->errorString();
        delete socket;
        ::close(descriptor);
        return;
    }
    connect(socket, &cmdTcpSocket::ClientDisConnect, this, &cmdTcpServer::DisConnect);
    Q_EMIT ClientConnect(descriptor);
    _sockets.append(socket);
    _descriptors.append(descriptor);
}

void cmdTcpServer::DisConnect(int descriptor, QString address)
{
    const qsizetype index = _descriptors.indexOf(descriptor);
    if (index < 0)
        return;
    _sockets.removeAt(index);
    _descriptors.removeAt(index);
    Q_EMIT ClientExit(descriptor, address);
}
