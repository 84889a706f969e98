#pragma once

#include <QHostAddress>
#include <QTcpServer>

// A loopback TCP port that was free a moment ago, for a window's lookup server in tests; 0 when
// none could be had.
inline quint16 freeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}
