#include "transport/socket/socketholder.h"

#include <openssl/crypto.h>

#include "transport/socket/managedtcpsocket.h"
#include "transport/socket/managedtcpsocketworker.h"
#include "transport/socket/managedudpsocket.h"
#include "transport/socket/managedudpsocketworker.h"
#include "transport/socket/socketholderagent.h"
#include "transport/socket/socketlog.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace SocketManagerUV {

namespace {

constexpr int ThreadStopTimeoutMs = 5000;

// The worker thread runs the agent's loop as its whole life. The loop pumps the thread's Qt events
// itself; running it from inside a queued call would nest that pump in an event delivery, where
// events posted before the delivery began are not seen again.
class WorkerThread final : public QThread {
public:
    explicit WorkerThread(SocketHolderAgent *agent)
        : _agent(agent)
    {
    }

protected:
    void run() override
    {
        _agent->routine();
        // OpenSSL frees its per-thread state (error queue, random generators) when a thread ends,
        // but not when its own clean-up at exit ran first; the thread's work is done here.
        OPENSSL_thread_stop();
    }

private:
    SocketHolderAgent *_agent;
};

template <typename Proxy> Proxy *withMode(Proxy *socket, int mode)
{
    if (socket && socket->incomingDataMode() != mode)
        socket->setIncomingDataMode(mode);
    return socket;
}

} // namespace

SocketHolder::SocketHolder(bool onDemand, QObject *parent)
    : QObject(parent)
    , _agent(new SocketHolderAgent)
    , _onDemand(onDemand)
{
    _thread = new WorkerThread(_agent);
    _agent->moveToThread(_thread);
    connect(_agent, &SocketHolderAgent::onCreated, this, &SocketHolder::slot_onCreated);

    QEventLoop started;
    connect(_thread, &QThread::started, &started, &QEventLoop::quit, Qt::QueuedConnection);
    _thread->start(QThread::InheritPriority);
    started.exec();
}

SocketHolder::~SocketHolder()
{
    // The pooled proxies have their worker halves destroyed in the worker thread first.
    qDeleteAll(_freeTcp);
    qDeleteAll(_freeUdp);
    _freeTcp.clear();
    _freeUdp.clear();
    QMetaObject::invokeMethod(_agent, "slot_shutdown", Qt::BlockingQueuedConnection);
    if (!_thread->wait(ThreadStopTimeoutMs)) {
        // Leaving the thread and its loop alone is safer than freeing what it still runs.
        qCWarning(lcSocket) << "SocketHolder worker thread did not stop in time";
        return;
    }
    delete _agent;
    delete _thread;
}

int SocketHolder::newSocketToPool(int type, int count)
{
    const int total = socketCount();
    if (total > SocketManager::HolderCapacity - 1)
        return 0;
    count = qMin(count, SocketManager::HolderCapacity - total);
    qCDebug(lcSocket) << "SocketHolder::newSocketToPool" << type << count << QThread::currentThreadId();

    const quint64 request = ++_requestsSent;
    _awaited.insert(request);
    QEventLoop loop;
    // Replies to other requests (made by slots that run during this wait) do not end it.
    const auto finished = connect(this, &SocketHolder::onCreateFinished, &loop, [&] {
        if (_repliesReceived >= request)
            loop.quit();
    });
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(CreateTimeoutMs);
    QMetaObject::invokeMethod(_agent, "slot_onCmd", Qt::AutoConnection,
        Q_ARG(int, SocketHolderAgent::CreateSockets), Q_ARG(int, type), Q_ARG(int, count));
    loop.exec();
    disconnect(finished);

    _awaited.remove(request);
    if (!_made.contains(request)) {
        qCWarning(lcSocket) << "SocketHolder::newSocketToPool no answer from the worker thread in"
                            << CreateTimeoutMs << "ms";
        return 0;
    }
    const int made = _made.take(request);
    return qMin(count, made);
}

void SocketHolder::slot_onCreated(void *list, int type, int count)
{
    const quint64 reply = ++_repliesReceived;
    auto *sockets = static_cast<QList<ManagedAbstractSocket *> *>(list);
    int made = 0;
    if (sockets && count > 0) {
        for (ManagedAbstractSocket *socket : std::as_const(*sockets)) {
            if (type == SocketManager::Tcp) {
                _freeTcp.append(new ManagedTcpSocket(socket, MASocketUiInterface::NotDelivered));
                if (_delegate)
                    _delegate->onEvent(SocketManager::SocketEventDelegate::TcpPooled);
            } else {
                _freeUdp.append(new ManagedUdpSocket(socket, MASocketUiInterface::NotDelivered));
                if (_delegate)
                    _delegate->onEvent(SocketManager::SocketEventDelegate::UdpPooled);
            }
            ++made;
        }
    }
    delete sockets;
    if (_awaited.contains(reply))
        _made.insert(reply, made);
    Q_EMIT onCreateFinished();
}

template <typename Proxy>
Proxy *SocketHolder::takeFrom(QList<Proxy *> &freeList, QList<Proxy *> &inUseList, int type)
{
    // The creation waits in a nested event loop, where another request may take the socket made
    // for this one; ask again a few times rather than fail while sockets can still be made.
    for (int attempt = 0; freeList.isEmpty() && _onDemand && attempt < 3; ++attempt) {
        if (newSocketToPool(type, 1) == 0)
            break;
    }
    if (freeList.isEmpty())
        return nullptr;
    Proxy *socket = freeList.takeFirst();
    inUseList.append(socket);
    connect(socket, &QObject::destroyed, this, &SocketHolder::slot_onDestroyed);
    return socket;
}

MASocketUiInterface *SocketHolder::takeSocket(int type)
{
    if (type == SocketManager::Tcp)
        return takeFrom(_freeTcp, _inUseTcp, type);
    if (type == SocketManager::Udp)
        return takeFrom(_freeUdp, _inUseUdp, type);
    return nullptr;
}

ManagedTcpSocket *SocketHolder::takeTcpSocket(int mode)
{
    return withMode(takeFrom(_freeTcp, _inUseTcp, SocketManager::Tcp), mode);
}

ManagedUdpSocket *SocketHolder::takeUdpSocket(int mode)
{
    return withMode(takeFrom(_freeUdp, _inUseUdp, SocketManager::Udp), mode);
}

void SocketHolder::slot_onDestroyed(QObject *object)
{
    // Only the address is compared: the proxy is already half destroyed.
    const auto removeFrom = [object](auto &list) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (static_cast<QObject *>(list.at(i)) == object) {
                list.removeAt(i);
                return true;
            }
        }
        return false;
    };
    if (removeFrom(_inUseUdp) && _delegate)
        _delegate->onEvent(SocketManager::SocketEventDelegate::UdpDestroyed);
    if (removeFrom(_inUseTcp) && _delegate)
        _delegate->onEvent(SocketManager::SocketEventDelegate::TcpDestroyed);
}

int SocketHolder::socketCount() const
{
    return static_cast<int>(_inUseTcp.size() + _inUseUdp.size() + _freeTcp.size() + _freeUdp.size());
}

int SocketHolder::freeSocketCount(int type) const
{
    switch (type) {
    case SocketManager::Udp:
        return static_cast<int>(_freeUdp.size());
    case SocketManager::Tcp:
        return static_cast<int>(_freeTcp.size());
    case -1:
        return static_cast<int>(_freeUdp.size() + _freeTcp.size());
    default:
        return 0;
    }
}

int SocketHolder::inUseSocketCount() const
{
    return static_cast<int>(_inUseTcp.size() + _inUseUdp.size());
}

LoopContext SocketHolder::loopContext() const
{
    return LoopContext { _agent->loop(), _thread };
}

} // namespace SocketManagerUV
