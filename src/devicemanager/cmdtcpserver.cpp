#include "devicemanager/cmdtcpserver.h"

#include <QDebug>
#include <QTcpSocket>

cmdTcpServer::cmdTcpServer(DeviceManager *manager, QObject *parent)
    : QTcpServer(parent)
    , _manager(manager)
{
}

cmdTcpServer::~cmdTcpServer() = default;

void cmdTcpServer::incomingConnection(qintptr socketDescriptor)
{
    // The lookup replies are being built; until then a connection is closed at once.
    QTcpSocket socket;
    socket.setSocketDescriptor(socketDescriptor);
    socket.close();
    qWarning() << "cmdTcpServer: lookup not available yet";
}
