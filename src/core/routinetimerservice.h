#pragma once

#include <QSharedPointer>
#include <QtGlobal>

// Timers that keep time on a worker thread and deliver each tick, as a queued call, to the thread
// that booked them. Kind-1 timer handlers book their timers here. The device routines provide the
// process-wide implementation later and install it at start-up; until then a built-in service
// with its own worker thread stands in, so these timers work from the first start.
//
// All operations are called on the thread that created the handle; the tick function runs there.
// A service outlives every handle it made.
class RoutineTimerService
{
public:
    // Called on the booking thread with (context, interval, count, tick index) for each tick of
    // the handle's current timer setting while the handle is active.
    using TickFunction = void (*)(void *context, int interval, int count, int tick);

    struct TimerInfo
    {
        int interval = 0;
        int count = -1;
        // Latest tick accepted on the booking thread: 0 before the first tick and after a stop or
        // the end of a counted run.
        int tick = 0;
        quint32 identity = 0;
    };

    // A booked timer. detach() clears its tick function and context, so that ticks already on
    // their way to the booking thread call nothing.
    class Handle
    {
    public:
        virtual ~Handle() = default;
        virtual void detach() = 0;
    };
    using HandlePtr = QSharedPointer<Handle>;

    virtual ~RoutineTimerService() = default;

    // Books a timer; interval -1 and count -1 leave it unarmed until setTimer.
    virtual HandlePtr createTimerRoutine(TickFunction function, void *context, int interval, int count) = 0;

    // Arms (or re-arms) the timer with a new setting: tick 0 comes at once, then one tick per
    // interval; a count N >= 0 ends the run after tick N, a negative count runs until stopped.
    // Ticks of an earlier setting that are still on their way are ignored.
    virtual void setTimer(const HandlePtr &handle, int msec, int count) = 0;
    virtual void stopTimer(const HandlePtr &handle) = 0;
    virtual bool isTimerActive(const HandlePtr &handle) const = 0;
    // {0, -1, 0, 0} for an empty handle or one this service did not make.
    virtual TimerInfo timerInfo(const HandlePtr &handle) const = 0;

    // The installed service, else the built-in one (created on first use, never destroyed).
    static RoutineTimerService *instance();
    // Makes service the one instance() returns (null: back to the built-in one). Handles keep
    // the service that made them, so timers booked before the change go on working.
    static void install(RoutineTimerService *service);
};
