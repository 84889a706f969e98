#include "transport/socket/socketmanager.h"

#include "platform/brokenpipe.h"
#include "platform/resourcelimits.h"

#include "transport/socket/managedtcpsocket.h"
#include "transport/socket/managedudpsocket.h"
#include "transport/socket/socketholder.h"

#include <QAbstractSocket>
#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>

#include <limits>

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
    // The holder's thread and loop take descriptors, and a thread without its pipe is fatal.
    if (!_spendDescriptors(HolderDescriptors))
        return nullptr;
    return addHolder();
}

void SocketManager::_countDescriptors(long limit)
{
    _limitAtCount = limit;
    const long open = limit < 0 ? -1 : Platform::openDescriptorCount();
    _room = limit < 0 || open < 0 ? std::numeric_limits<long>::max() / 2
                                  : limit - Platform::reservedDescriptors(limit) - open;
    _spentSinceCount = 0;
    _refusalsSinceCount = 0;
    _counted = true;
}

bool SocketManager::_spendDescriptors(int count)
{
    if (!hasDescriptorRoom(count))
        return false;
    _room -= count;
    _spentSinceCount += count;
    return true;
}

bool SocketManager::hasDescriptorRoom(int count)
{
    // The estimate counts a socket's descriptor when the socket is handed out (a pooled one opens
    // it on its first use) and sees nothing of what others open or close: it is counted again
    // once per holder's worth, when the limit changed, and whenever it says no while something
    // of ours may have gone since (a socket closes its descriptor on its thread a little later,
    // so a run of refusals counts again too).
    const long limit = Platform::openFileLimit();
    if (!_counted || limit != _limitAtCount || _spentSinceCount >= RecountEvery
        || (_room < count && (socketCount() != _socketsAtShortCount || _refusalsSinceCount >= RecountEvery / 4)))
        _countDescriptors(limit);
    if (_room >= count) {
        _socketsAtShortCount = -1;
        return true;
    }
    ++_refusalsSinceCount;
    if (_socketsAtShortCount < 0)
        qWarning() << "SocketManager: the open descriptors are at the limit of" << limit << "less the reserve of"
                   << Platform::reservedDescriptors(limit) << "; no more sockets";
    _socketsAtShortCount = socketCount();
    return false;
}

ManagedTcpSocket *SocketManager::createTcpSocket(int mode)
{
    // A TCP socket opens its descriptor when it connects.
    SocketHolder *holder = _spendDescriptors(1) ? holderFor(Tcp, false) : nullptr;
    if (!holder) {
        ++_refused;
        return nullptr;
    }
    return holder->takeTcpSocket(mode);
}

ManagedUdpSocket *SocketManager::createUdpSocket(int mode)
{
    // A UDP socket is bound when it is made: a pooled one holds its descriptor already.
    SocketHolder *holder = holderFor(Udp, false);
    if (holder && holder->freeSocketCount(Udp) == 0 && !_spendDescriptors(1))
        holder = nullptr;
    if (!holder) {
        ++_refused;
        return nullptr;
    }
    return holder->takeUdpSocket(mode);
}

int SocketManager::preallocateTcpSockets(quint16 count)
{
    SocketHolder *holder = holderFor(Tcp, true);
    return holder ? holder->newSocketToPool(Tcp, count) : 0;
}

int SocketManager::preallocateUdpSockets(quint16 count)
{
    SocketHolder *holder = hasDescriptorRoom(1) ? holderFor(Udp, true) : nullptr;
    if (!holder || !hasDescriptorRoom(1))
        return 0;
    const int made = holder->newSocketToPool(Udp, int(qMin<long>(count, _room)));
    _room -= made;
    _spentSinceCount += made;
    return made;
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
