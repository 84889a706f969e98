#include "transport/socket/socketmanager.h"

#include "platform/brokenpipe.h"

#include "transport/socket/managedtcpsocket.h"
#include "transport/socket/managedudpsocket.h"
#include "transport/socket/socketholder.h"

#include <QAbstractSocket>
#include <QCoreApplication>
#include <QHostAddress>

namespace SocketManagerUV {

namespace {

SocketManager *s_instance = nullptr;

void destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

} // namespace

SocketManager *SocketManager::instance()
{
    if (!s_instance) {
        s_instance = new SocketManager;
        // Worker threads must not outlive the application object whose event machinery they use.
        qAddPostRoutine(destroyInstance);
    }
    return s_instance;
}

SocketManager::SocketManager()
{
    // A device that drops a TCP connection while we write must cost an error(int), not the process.
    Platform::ignoreBrokenPipe();
    qRegisterMetaType<QHostAddress>("QHostAddress");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    addHolder();
}

SocketManager::~SocketManager()
{
    qDeleteAll(_holders);
    _holders.clear();
}

SocketHolder *SocketManager::addHolder()
{
    auto *holder = new SocketHolder(true);
    holder->setSocketEventDelegate(_delegate);
    _holders.append(holder);
    return holder;
}

SocketHolder *SocketManager::holderFor(int type, bool preallocating)
{
    for (SocketHolder *holder : std::as_const(_holders)) {
        if ((!preallocating && holder->freeSocketCount(type) > 0)
            || holder->socketCount() <= HolderCapacity - 1)
            return holder;
    }
    return addHolder();
}

ManagedTcpSocket *SocketManager::createTcpSocket(int mode)
{
    return holderFor(Tcp, false)->takeTcpSocket(mode);
}

ManagedUdpSocket *SocketManager::createUdpSocket(int mode)
{
    return holderFor(Udp, false)->takeUdpSocket(mode);
}

int SocketManager::preallocateTcpSockets(quint16 count)
{
    return holderFor(Tcp, true)->newSocketToPool(Tcp, count);
}

int SocketManager::preallocateUdpSockets(quint16 count)
{
    return holderFor(Udp, true)->newSocketToPool(Udp, count);
}

int SocketManager::socketCount() const
{
    int count = 0;
    for (const SocketHolder *holder : _holders)
        count += holder->socketCount();
    return count;
}

int SocketManager::inUseSocketCount() const
{
    int count = 0;
    for (const SocketHolder *holder : _holders)
        count += holder->inUseSocketCount();
    return count;
}

void SocketManager::setSocketEventDelegate(SocketEventDelegate *delegate)
{
    _delegate = delegate;
    for (SocketHolder *holder : std::as_const(_holders))
        holder->setSocketEventDelegate(delegate);
}

} // namespace SocketManagerUV
