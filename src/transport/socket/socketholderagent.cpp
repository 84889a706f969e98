#include "transport/socket/socketholderagent.h"

#include "transport/socket/managedtcpsocketworker.h"
#include "transport/socket/managedudpsocketworker.h"
#include "transport/socket/socketlog.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <uv.h>

#include <poll.h>

#include <atomic>
#include <cstdlib>

namespace SocketManagerUV {

struct SocketHolderAgent::LoopRecord {
    static constexpr quint32 Magic = 0x5a4c4f4f; // tells our loops from other loops
    quint32 magic = Magic;
    uv_loop_t loop {};
    uv_idle_t idle {};
    uv_async_t wakeUp {};
    std::atomic<bool> wakeable { true }; // false once the wake-up handle is closing
    bool closed = false;
};

namespace {

constexpr int IdlePauseMs = 10;

// One turn of the worker: deliver the thread's Qt events, then pause. The pause is at most
// 10 ms and ends early when one of the loop's descriptors is ready or a write was queued
// (wake()), so the worker neither spins nor sits on traffic that has already arrived.
void onIdle(uv_idle_t *idle)
{
    QAbstractEventDispatcher *dispatcher = QThread::currentThread()->eventDispatcher();
    const bool handled = dispatcher && dispatcher->processEvents(QEventLoop::AllEvents);
    // No Qt event loop runs in this thread, so deferred deletes (deleteLater) are asked for here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (handled)
        return;
    struct pollfd ready { };
    ready.fd = uv_backend_fd(idle->loop);
    ready.events = POLLIN;
    if (ready.fd < 0 || ::poll(&ready, 1, IdlePauseMs) < 0)
        QThread::msleep(IdlePauseMs);
}

} // namespace

void SocketHolderAgent::wake(uv_loop_s *loop)
{
    auto *record = loop ? static_cast<LoopRecord *>(loop->data) : nullptr;
    if (record && record->magic == LoopRecord::Magic && record->wakeable.load())
        uv_async_send(&record->wakeUp);
}

SocketHolderAgent::SocketHolderAgent()
    : _record(new LoopRecord)
{
    if (uv_loop_init(&_record->loop) != 0) {
        qCCritical(lcSocket) << "SocketHolderAgent::SocketHolderAgent uv_loop_init failed";
        std::abort();
    }
    if (uv_idle_init(&_record->loop, &_record->idle) != 0) {
        qCCritical(lcSocket) << "SocketHolderAgent::SocketHolderAgent uv_idle_init failed";
        std::abort();
    }
    if (uv_async_init(&_record->loop, &_record->wakeUp, [](uv_async_t *) {}) != 0) {
        qCCritical(lcSocket) << "SocketHolderAgent::SocketHolderAgent uv_async_init failed";
        std::abort();
    }
    _record->loop.data = _record;
    _record->idle.data = _record;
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
    uv_idle_start(&_record->idle, onIdle);
    uv_run(&_record->loop, UV_RUN_DEFAULT);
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
    const QSet<QObject *> sockets = _sockets;
    for (QObject *socket : sockets)
        delete socket;
    _sockets.clear();
    uv_idle_stop(&_record->idle);
    uv_close(reinterpret_cast<uv_handle_t *>(&_record->idle), nullptr);
    _record->wakeable.store(false);
    uv_close(reinterpret_cast<uv_handle_t *>(&_record->wakeUp), nullptr);
    uv_stop(&_record->loop);
}

} // namespace SocketManagerUV
