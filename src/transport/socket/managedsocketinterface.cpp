/*
 * Gives the optional socket operations a default for protocols that lack them: the plain calls
 * return without effect, and the bind and waiting forms return false at once, whatever time limit
 * they are given.
 */
#include "transport/socket/managedsocketinterface.h"

namespace SocketManagerUV {

void ManagedSocketInterface::connectToHost(const QString &, quint16) { }

void ManagedSocketInterface::connectToHost(const QHostAddress &, quint16) { }

bool ManagedSocketInterface::connectToHostAndWait(const QString &, quint16, int)
{
    return false;
}

bool ManagedSocketInterface::connectToHostAndWait(const QHostAddress &, quint16, int)
{
    return false;
}

void ManagedSocketInterface::disconnectFromHost() { }

bool ManagedSocketInterface::disconnectFromHostAndWait(int)
{
    return false;
}

bool ManagedSocketInterface::bind(const QHostAddress &, quint16)
{
    return false;
}

bool ManagedSocketInterface::bind(quint16)
{
    return false;
}

} // namespace SocketManagerUV
