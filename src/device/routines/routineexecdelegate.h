#pragma once

#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "device/routines/interactivecmdroutineevent.h"
#include "transport/socket/managedsocketinterface.h"

class Comm;

namespace __InteractiveCmdRoutineHandler {

class _ScheduleEventSender;

// The working half of a routine. It lives on a routine worker thread, runs once per doExec (the
// agent calls it at once when the routine starts and then once per period) and tells the agent
// through two hooks when it has completed a run (chained routines start) and when it has reached
// its end (the routine is taken down).
class RoutineExecDelegate : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RoutineExecDelegate)

public:
    // Where the routine's period, repetitions and texts come from when the delegate has no own.
    class InfoProvider
    {
    public:
        static constexpr int DefaultInterval = 7000;

        virtual ~InfoProvider() = default;
        virtual QString description() const { return {}; }
        virtual QString name() const { return {}; }
        virtual int interval() const { return DefaultInterval; }
        virtual int count() const { return -1; }
    };
    using pInfoProvider = QSharedPointer<InfoProvider>;

    struct Callback
    {
        void (*function)(void *context) = nullptr;
        void *context = nullptr;
    };

    explicit RoutineExecDelegate(const SocketManagerUV::LoopContext &loop);
    ~RoutineExecDelegate() override;

    virtual void reset() {}
    virtual void applyTimerInfo(const pInfoProvider &provider) { Q_UNUSED(provider); }
    virtual void stop() {}
    virtual QString description() const;
    virtual QString name() const;
    virtual int period() const;

    // Replaces the period of a device routine (tests and benchmarks use short ones); 0 keeps it.
    void setPeriodOverride(int msecs) { _periodOverride = msecs; }

    SocketManagerUV::LoopContext loop;
    Callback executed;
    Callback finished;
    pInfoProvider infoProvider;
    QSharedPointer<Comm> comm;

public Q_SLOTS:
    virtual void doExec() {}

protected:
    void callExecuted();
    void callFinished();
    int periodOr(int own) const { return _periodOverride > 0 ? _periodOverride : own; }
    // The event sender that this delegate's class shares on this worker loop, made on first use.
    _ScheduleEventSender *eventSender();

private:
    QSharedPointer<_ScheduleEventSender> _sender;
    int _periodOverride = 0;
};

// The owner's half of a routine. It lives on the thread that installed the routine, receives the
// delegate's queued signals and hands each result to the owner's callback as an event.
class RoutineExecResultReceiver : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RoutineExecResultReceiver)

public:
    struct Callback
    {
        // The event is freed when the last shared pointer to it goes.
        void (*function)(void *context, pInteractiveCmdRoutineEvent *event) = nullptr;
        void *context = nullptr;
    };

    RoutineExecResultReceiver();
    explicit RoutineExecResultReceiver(const Callback &cb);
    ~RoutineExecResultReceiver() override = default;

    // May be called on any thread: a handle released on the worker thread detaches there.
    virtual void clearCallback() = 0;

    Callback callback;

protected:
    // Clears callback under the lock that delivering reads it under.
    void resetCallback();
    void deliver(InteractiveCmdRoutineEvent *event);

    mutable QMutex callbackMutex;
};

} // namespace __InteractiveCmdRoutineHandler
