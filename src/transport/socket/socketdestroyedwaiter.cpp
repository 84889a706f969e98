/*
 * Blocks its caller in a nested event loop until the manager counts no socket in use or the time
 * runs out. arm() installs the object as event delegate, destroy events reach onEvent(), and its
 * signal ends the loop in wait().
 */
#include "transport/socket/socketdestroyedwaiter.h"

#include "transport/socket/socketlog.h"

#include <QEventLoop>
#include <QTimer>

using SocketManagerUV::SocketManager;

_SocketDestroyedWaiter::_SocketDestroyedWaiter(SocketManager *manager, int timeoutMs, QObject *parent)
    : QObject(parent)
    , _manager(manager ? manager : SocketManager::instance())
    , _timeoutMs(timeoutMs)
{
}

_SocketDestroyedWaiter::~_SocketDestroyedWaiter()
{
    uninstall();
}

bool _SocketDestroyedWaiter::arm()
{
    if (_manager->inUseSocketCount() != 0) {
        _armed = true;
        _manager->setSocketEventDelegate(this);
    }
    return _armed;
}

void _SocketDestroyedWaiter::uninstall()
{
    // Another delegate may have been set since, and that one must stay.
    if (_manager->socketEventDelegate() == this)
        _manager->setSocketEventDelegate(nullptr);
}

bool _SocketDestroyedWaiter::wait()
{
    // If the last socket went before this call, its signal had no loop to quit, and waiting now
    // would last the whole timeout.
    if (!_armed || _manager->inUseSocketCount() == 0) {
        uninstall();
        _armed = false;
        return true;
    }
    qCDebug(lcSocket) << "_SocketDestroyedWaiter::wait start";
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(this, &_SocketDestroyedWaiter::onAllDestroyed, &loop, &QEventLoop::quit);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(_timeoutMs);
    loop.exec();
    uninstall();
    _armed = false;
    // Both the signal and the timeout end the loop, so the count decides the result.
    const int left = _manager->inUseSocketCount();
    if (left != 0) {
        qCWarning(lcSocket) << "_SocketDestroyedWaiter::wait gave up after" << _timeoutMs << "ms with" << left
                            << "sockets still in use";
        return false;
    }
    qCDebug(lcSocket) << "_SocketDestroyedWaiter::wait end";
    return true;
}

void _SocketDestroyedWaiter::onEvent(int event)
{
    if (event != SocketManager::SocketEventDelegate::TcpDestroyed
        && event != SocketManager::SocketEventDelegate::UdpDestroyed)
        return;
    qCDebug(lcSocket) << "_SocketDestroyedWaiter::onEvent" << event << _manager->socketCount();
    // SocketHolder takes a socket off its in-use list before it reports the event.
    if (_manager->inUseSocketCount() == 0)
        Q_EMIT onAllDestroyed();
}
