#pragma once

#include "command/legacy/cmdsender.h"

#include <QBasicTimer>
#include <QObject>

#include <map>
#include <vector>

namespace __LegacyCmdHandler {

class _SenderTimers;

// A sender's timer. It is no Qt timer of its own: while it runs it is booked with the timer
// service of the thread that started it, which carries the timers of every sender of that thread
// on one Qt timer, so a fleet of mostly idle senders costs no Qt object per sender. Started,
// stopped and destroyed on the sender's thread; a sender moves to another thread only while its
// timer is idle. A count n >= 0 calls back n + 1 times, -1 until stopped. Each period counts from
// the previous due time, as a precise Qt timer does.
class _TimerCallbackHandler final : public CmdSender::TimerCallbackHandler
{
public:
    _TimerCallbackHandler() = default;
    ~_TimerCallbackHandler() override;
    Q_DISABLE_COPY_MOVE(_TimerCallbackHandler)

    void start(int msecs, int repeatCount) override;
    void stop() override;
    bool isActive() const override { return _service != nullptr; }
    int repeatCount() const override { return _repeatCount; }
    void setCallback(const Callback &callback) override { _callback = callback; }

private:
    friend class _SenderTimers;
    using Queue = std::multimap<qint64, _TimerCallbackHandler *>;

    // The service calls this when the timer is due, already taken off its queue.
    void expire(qint64 due, qint64 now);

    Callback _callback;
    int _interval = 0;
    int _repeatCount = -1;
    // Set while the timer runs: the service that has it booked and its place in the queue.
    _SenderTimers *_service = nullptr;
    Queue::iterator _slot;
    bool _queued = false;
};

// The timer service of one thread: the due senders' timers in time order, and one precise Qt
// timer armed for the earliest of them. Made on first use in a thread and destroyed when the
// thread ends; timers still booked then simply stop.
class _SenderTimers final : public QObject
{
public:
    static _SenderTimers *forCurrentThread();
    ~_SenderTimers() override;

    static qint64 now();
    void book(_TimerCallbackHandler *timer, qint64 due);
    void cancel(_TimerCallbackHandler *timer);
    // Timers booked now, for tests and diagnostics.
    int bookedCount() const { return int(_queue.size()); }

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    _SenderTimers() = default;
    void rearm();

    _TimerCallbackHandler::Queue _queue;
    // The timers taken off the queue in the current expiry pass, not yet called back; a timer
    // stopped or destroyed by an earlier callback of the pass is cleared from here.
    std::vector<_TimerCallbackHandler *> _firing;
    QBasicTimer _timer;
    qint64 _armedFor = -1;
};

} // namespace __LegacyCmdHandler
