#include "transport/socket/socketholderagent.h"

#include "core/threadcallqueue.h"

#include "transport/socket/managedtcpsocketworker.h"
#include "transport/socket/managedudpsocketworker.h"
#include "transport/socket/socketlog.h"
#include "transport/socket/uvloopdriver.h"

#include <QThread>

#include <uv.h>

#include <cstdlib>

namespace SocketManagerUV {

struct SocketHolderAgent::LoopRecord {
    uv_loop_t loop {};
    // Set while the worker thread runs the loop.
    UVloopDriver *driver = nullptr;
    bool closed = false;
};

SocketHolderAgent::SocketHolderAgent()
    : _record(new LoopRecord)
{
    if (uv_loop_init(&_record->loop) != 0) {
        qCCritical(lcSocket) << "SocketHolderAgent::SocketHolderAgent uv_loop_init failed";
        std::abort();
    }
}

SocketHolderAgent::~SocketHolderAgent()
{
    if (!_started)
        _record->closed = uv_loop_close(&_record->loop) == 0;
    // A loop that never finished closing may still be in use by its thread: leave it be.
    if (_record->closed)
        delete _record;
}

uv_loop_s *SocketHolderAgent::loop() const
{
    return &_record->loop;
}

void SocketHolderAgent::slot_onCmd(int command, int type, int count)
{
    qCDebug(lcSocket) << "SocketHolderAgent::slot_onCmd" << command << type << count
                      << QThread::currentThreadId();
    if (command != CreateSockets)
        return;
    if (type < 0 || type > 1) {
        qCDebug(lcSocket) << "SocketHolderAgent::slot_onCmd type" << type << "not supported";
        Q_EMIT onCreated(nullptr, type, count);
        return;
    }
    if (count <= 0) {
        Q_EMIT onCreated(nullptr, type, 0);
        return;
    }
    auto *list = new QList<ManagedAbstractSocket *>;
    list->reserve(count);
    for (int i = 0; i < count; ++i) {
        ManagedAbstractSocket *socket = nullptr;
        if (type == 1) {
            socket = new __ManagedTcpSocket(&_record->loop);
        } else {
            auto *udp = new __ManagedUdpSocket(&_record->loop);
            if (!udp->isBound()) {
                // Out of descriptors (or libuv refused): a socket that cannot receive is no use,
                // and the caller must hear that fewer sockets exist than it asked for.
                qCWarning(lcSocket) << "SocketHolderAgent::slot_onCmd made" << i << "of" << count
                                    << "UDP sockets:" << uv_err_name(udp->lastBindError());
                delete udp;
                break;
            }
            socket = udp;
        }
        _sockets.insert(socket);
        connect(socket, &QObject::destroyed, this, [this](QObject *object) { _sockets.remove(object); });
        list->append(socket);
    }
    const int made = static_cast<int>(list->size());
    if (made == 0) {
        delete list;
        list = nullptr;
    }
    Q_EMIT onCreated(list, type, made);
}

void SocketHolderAgent::routine()
{
    qCDebug(lcSocket) << "SocketHolderAgent::routine start";
    _started = true;
    {
        // Traffic is served as it arrives: no pause after work on the socket thread.
        UVloopDriver driver(&_record->loop);
        _record->driver = &driver;
        driver.run();
        _record->driver = nullptr;
    }
    // Let the close callbacks of the handles closed by the shutdown run.
    for (int round = 0; round < 100 && uv_run(&_record->loop, UV_RUN_NOWAIT) != 0; ++round) { }
    _record->closed = uv_loop_close(&_record->loop) == 0;
    if (!_record->closed)
        qCWarning(lcSocket) << "SocketHolderAgent::routine loop still has handles at shutdown";
    _stopped = true;
    qCDebug(lcSocket) << "SocketHolderAgent::routine end";
}

void SocketHolderAgent::slot_shutdown()
{
    // What the sockets were still asked to do goes first, in order: their last writes, and the
    // destructions queued behind them, which must not outlive the loop and the thread they use.
    if (const std::shared_ptr<ThreadCallQueue> queue = ThreadCallQueue::forCurrentThread())
        queue->runPending();
    const QSet<QObject *> sockets = _sockets;
    for (QObject *socket : sockets)
        delete socket;
    _sockets.clear();
    if (_record->driver)
        _record->driver->quit();
}

} // namespace SocketManagerUV
