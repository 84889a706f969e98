#include "command/legacy/timercallbackhandler.h"

#include <QThreadStorage>
#include <QTimerEvent>

#include <algorithm>
#include <chrono>

namespace __LegacyCmdHandler {

namespace {

// Deletes the thread's service when the thread ends (for the main thread, with the application
// object), while the thread can still unregister its Qt timer.
QThreadStorage<_SenderTimers *> s_services;

} // namespace

_TimerCallbackHandler::~_TimerCallbackHandler()
{
    stop();
}

void _TimerCallbackHandler::start(int msecs, int repeatCount)
{
    stop();
    _interval = qMax(0, msecs);
    _repeatCount = repeatCount;
    _SenderTimers *service = _SenderTimers::forCurrentThread();
    service->book(this, _SenderTimers::now() + _interval);
}

void _TimerCallbackHandler::stop()
{
    if (_service)
        _service->cancel(this);
}

void _TimerCallbackHandler::expire(qint64 due, qint64 now)
{
    _SenderTimers *service = _service;
    if (_repeatCount == 0) {
        _service = nullptr;
    } else {
        if (_repeatCount > 0)
            --_repeatCount;
        // A tick that came late does not make up the ticks it missed.
        qint64 next = due + _interval;
        if (next <= now)
            next = now + qMax(1, _interval);
        service->book(this, next);
    }
    // Last: the callback may stop, restart or destroy this timer.
    const Callback callback = _callback;
    if (callback.function)
        callback.function(callback.context);
}

_SenderTimers *_SenderTimers::forCurrentThread()
{
    if (!s_services.hasLocalData())
        s_services.setLocalData(new _SenderTimers);
    return s_services.localData();
}

_SenderTimers::~_SenderTimers()
{
    for (auto &[due, timer] : _queue) {
        timer->_service = nullptr;
        timer->_queued = false;
    }
    for (_TimerCallbackHandler *timer : _firing) {
        if (timer)
            timer->_service = nullptr;
    }
}

qint64 _SenderTimers::now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void _SenderTimers::book(_TimerCallbackHandler *timer, qint64 due)
{
    timer->_service = this;
    timer->_slot = _queue.emplace(due, timer);
    timer->_queued = true;
    if (_armedFor < 0 || due < _armedFor)
        rearm();
}

void _SenderTimers::cancel(_TimerCallbackHandler *timer)
{
    timer->_service = nullptr;
    if (timer->_queued) {
        const bool wasFirst = timer->_slot == _queue.begin();
        _queue.erase(timer->_slot);
        timer->_queued = false;
        // Leaving the Qt timer armed for a time nobody waits for would wake the thread for
        // nothing; while an expiry pass runs, the pass arms it at its end.
        if (wasFirst && _firing.empty())
            rearm();
        return;
    }
    std::replace(_firing.begin(), _firing.end(), timer, static_cast<_TimerCallbackHandler *>(nullptr));
}

void _SenderTimers::rearm()
{
    if (_queue.empty()) {
        _timer.stop();
        _armedFor = -1;
        return;
    }
    const qint64 due = _queue.begin()->first;
    if (due == _armedFor && _timer.isActive())
        return;
    _armedFor = due;
    _timer.start(int(qMax<qint64>(0, due - now())), Qt::PreciseTimer, this);
}

void _SenderTimers::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != _timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    _timer.stop();
    _armedFor = -1;
    const qint64 current = now();
    // Only the timers due now are called back in this pass; one that books itself again for now
    // (a period of 0) waits for the next pass, as a Qt timer would. A callback that runs a nested
    // event loop may start another pass; it works on its own end of the firing list.
    const size_t first = _firing.size();
    std::vector<qint64> dueTimes;
    while (!_queue.empty() && _queue.begin()->first <= current) {
        _TimerCallbackHandler *timer = _queue.begin()->second;
        dueTimes.push_back(_queue.begin()->first);
        timer->_queued = false;
        _firing.push_back(timer);
        _queue.erase(_queue.begin());
    }
    for (size_t i = 0; i < dueTimes.size(); ++i) {
        _TimerCallbackHandler *timer = _firing[first + i];
        if (timer) {
            _firing[first + i] = nullptr;
            timer->expire(dueTimes[i], current);
        }
    }
    _firing.resize(first);
    rearm();
}

} // namespace __LegacyCmdHandler
