#include "transport/socket/uvloopdriver.h"

#include "core/threadcallqueue.h"
#include "transport/socket/socketlog.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <uv.h>

namespace SocketManagerUV {

UVloopDriver::UVloopDriver(uv_loop_s *loop, int pauseAfterWorkMs)
    : _loop(loop)
    , _pauseAfterWorkMs(qMax(0, pauseAfterWorkMs))
    , _context(std::make_unique<QObject>())
{
    // The backend descriptor turns readable whenever one of the loop's own descriptors is ready,
    // including the wake-up of a uv_async_send from another thread.
    const int fd = uv_backend_fd(_loop);
    if (fd >= 0) {
        _notifier = new QSocketNotifier(fd, QSocketNotifier::Read, _context.get());
        QObject::connect(_notifier, &QSocketNotifier::activated, _context.get(), [this] { pump(); });
    } else {
        qCCritical(lcSocket) << "UVloopDriver::UVloopDriver the libuv loop has no backend descriptor";
    }
    _timer = new QTimer(_context.get());
    _timer->setSingleShot(true);
    _timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(_timer, &QTimer::timeout, _context.get(), [this] { pump(); });
}

UVloopDriver::~UVloopDriver() = default;

void UVloopDriver::run()
{
    QAbstractEventDispatcher *dispatcher = QThread::currentThread()->eventDispatcher();
    if (!dispatcher) {
        qCCritical(lcSocket) << "UVloopDriver::run the thread has no event dispatcher";
        return;
    }
    // Qt events delivered just before the dispatcher sleeps (a queued call that starts a libuv
    // timer or a read) change what the loop waits for: the loop takes its turn and the timer is
    // set again right before every sleep, so no such change is left waiting for an unrelated wake.
    const QMetaObject::Connection blocking = QObject::connect(
        dispatcher, &QAbstractEventDispatcher::aboutToBlock, _context.get(), [this] { pump(); },
        Qt::DirectConnection);
    _quit = false;
    const auto turn = [dispatcher](QEventLoop::ProcessEventsFlags flags) {
        const bool handled = dispatcher->processEvents(flags);
        // No QEventLoop runs in this thread, so deferred deletes (deleteLater) are asked for here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return handled;
    };
    while (true) {
        // A turn of the loop each round as well, so a steady stream of Qt events that never lets
        // the dispatcher sleep cannot starve the loop.
        pump();
        if (_quit)
            break;
        // What is pending first, so a pause that let work pile up is followed by the whole pile.
        bool handled = turn(QEventLoop::AllEvents);
        if (_quit)
            break;
        if (!handled) {
            handled = turn(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            if (_quit)
                break;
        }
        if (handled && _pauseAfterWorkMs > 0)
            QThread::msleep(static_cast<unsigned long>(_pauseAfterWorkMs));
    }
    QObject::disconnect(blocking);
    _timer->stop();
    if (_notifier)
        _notifier->setEnabled(false);
}

void UVloopDriver::quit()
{
    _quit = true;
    // Ends a wait the dispatcher may be about to start (quit() from a callback run before a sleep).
    if (QAbstractEventDispatcher *dispatcher = QThread::currentThread()->eventDispatcher())
        dispatcher->interrupt();
}

void UVloopDriver::pump()
{
    if (_quit)
        return;
    if (_pumping) {
        // A nested Qt event loop inside one of the loop's callbacks: the descriptor stays ready
        // until the loop runs again, so watching it now would only spin that nested loop.
        if (_notifier && _notifier->isEnabled())
            _notifier->setEnabled(false);
        return;
    }
    _pumping = true;
    {
        // What the loop's callbacks hand to other threads in this turn wakes each of them once.
        const ThreadCallQueue::DeferWakes deferred;
        uv_run(_loop, UV_RUN_NOWAIT);
    }
    _pumping = false;
    if (_notifier && !_notifier->isEnabled())
        _notifier->setEnabled(true);
    arm();
}

void UVloopDriver::arm()
{
    if (_quit)
        return;
    uv_update_time(_loop);
    // A loop with nothing active has nothing to wait for (its backend timeout would read 0).
    const int timeout = uv_loop_alive(_loop) ? uv_backend_timeout(_loop) : -1;
    if (timeout < 0) {
        _timer->stop();
        return;
    }
    const quint64 due = uv_now(_loop) + static_cast<quint64>(timeout);
    if (_timer->isActive() && due == _armedDue)
        return;
    _armedDue = due;
    _timer->start(timeout);
}

} // namespace SocketManagerUV
