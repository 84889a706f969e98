/*
 * Finds a free loopback port by binding a listener and closing it.
 */
#include "support/restfulrecorder.h"

#include <QTcpServer>

quint16 closedLoopbackPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}
