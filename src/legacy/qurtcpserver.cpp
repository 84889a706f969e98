#include "legacy/qurtcpserver.h"

#include "legacy/qurtcpsocket.h"

#include <unistd.h>

qurTcpServer::qurTcpServer(QObject *parent, int maxClients, int idleMs)
    : QTcpServer(parent), m_maxClients(maxClients), m_idleMs(idleMs)
{
}

bool qurTcpServer::start(quint16 port)
{
    return listen(QHostAddress::AnyIPv4, port);
}

void qurTcpServer::incomingConnection(qintptr descriptor)
{
    if (m_sockets.size() >= m_maxClients) {
        ::close(int(descriptor));
        return;
    }
    auto *socket = new qurTcpSocket(this, descriptor, m_idleMs);
    if (!socket->setSocketDescriptor(descriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        delete socket;
        ::close(int(descriptor));
        return;
    }
    connect(socket, &qurTcpSocket::ClientDisConnect, this, &qurTcpServer::DisConnect);
    connect(socket, &qurTcpSocket::In, this, &qurTcpServer::In);
    Q_EMIT ClientConnect(int(descriptor));
    m_sockets.append(socket);
    m_descriptors.append(int(descriptor));
}

void qurTcpServer::DisConnect(int descriptor, QString address)
{
    const qsizetype index = m_descriptors.indexOf(descriptor);
    if (index < 0)
        return;
    if (index < m_sockets.size())
        m_sockets.removeAt(index);
    m_descriptors.removeAt(index);
    Q_EMIT ClientExit(descriptor, address);
}
