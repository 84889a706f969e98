#pragma once

#include <QSharedPointer>

#include "core/routinetimerservice.h"
#include "device/routines/interactivecmdroutinehandle.h"
#include "device/routines/routineexecdelegate.h"
#include "transport/socket/managedsocketinterface.h"

class Comm;
class InteractiveCmdHandler;

namespace __InteractiveCmdRoutineHandler {
class RoutineHolder;
class RoutineQueryHandlerFactory;
}

// Runs the periodic per-device routines (keep-alive, verification, user count, alert status, data
// refresh, device id) and timers on one worker thread with its own libuv loop, never on the
// owner's thread. The owner makes a handle, installs a routine on it and starts, stops, updates
// or resets it; those actions reach the worker in batches, at most the dispatch delay after the
// first action of a batch. Results come back to the thread that installed the routine as events
// through the routine's callback. Every operation is called on the thread that created the
// handler, except that actions may be queued from any thread.
class InteractiveCmdRoutineHandler
{
public:
    using Callback = __InteractiveCmdRoutineHandler::RoutineExecResultReceiver::Callback;

    struct TimerCallback
    {
        void (*function)(void *context, int interval, int count, int tick) = nullptr;
        void *context = nullptr;
    };

    explicit InteractiveCmdRoutineHandler(int dispatchDelayMs = 100);
    virtual ~InteractiveCmdRoutineHandler();
    InteractiveCmdRoutineHandler(const InteractiveCmdRoutineHandler &) = delete;
    InteractiveCmdRoutineHandler &operator=(const InteractiveCmdRoutineHandler &) = delete;

    // A device-routine handle over the channel of the device's legacy command handler (the
    // device's commandHandler(0)); empty for a RESTful handler or none.
    pInteractiveCmdRoutineHandle createHandle(InteractiveCmdHandler *handler) const;
    // The same over a channel given directly; empty without a channel.
    pInteractiveCmdRoutineHandle createHandle(const QSharedPointer<Comm> &comm) const;

    bool installCheckAlive(const pInteractiveCmdRoutineHandle &handle, const Callback &callback);
    bool installUserNumber(const pInteractiveCmdRoutineHandle &handle, const Callback &callback);
    bool installDeviceVerify(const pInteractiveCmdRoutineHandle &handle, const Callback &callback);
    bool installZpAlertStatus(const pInteractiveCmdRoutineHandle &handle, const Callback &callback);
    bool installRefreshDeviceData(const pInteractiveCmdRoutineHandle &handle, const Callback &callback);
    bool installDeviceId(const pInteractiveCmdRoutineHandle &handle, const Callback &callback);
    // Receivers that follow the channel itself; their handles never take actions.
    bool installDeviceCtlInfo(const pInteractiveCmdRoutineHandle &handle, const Callback &callback);
    bool installCryptoSessionState(const pInteractiveCmdRoutineHandle &handle, const Callback &callback);

    // kind: InteractiveCmdRoutineHandleAction::Kind. Ignored for handles without a routine.
    void queueAction(int kind, const pInteractiveCmdRoutineHandle &handle);
    void start(const pInteractiveCmdRoutineHandle &handle);
    void stop(const pInteractiveCmdRoutineHandle &handle);

    // A timer routine: each tick calls callback on this thread with (interval, count, tick). Tick 0
    // comes at once when the timer is set, then one per interval; a count N >= 0 ends the run
    // after tick N, a negative count runs until stopped. Nothing starts until setTimer.
    pInteractiveCmdRoutineHandle createTimerRoutine(const TimerCallback &callback, int interval, int count);
    void setTimer(const pInteractiveCmdRoutineHandle &handle, int interval, int count);
    // Changes the setting of a running timer without arming a stopped one.
    void updateTimer(const pInteractiveCmdRoutineHandle &handle, int interval, int count);
    void stopTimer(const pInteractiveCmdRoutineHandle &handle);
    // {0, -1, 0, 0} for an empty handle, a device-routine handle or one of another handler.
    RoutineTimerService::TimerInfo timerInfo(const pInteractiveCmdRoutineHandle &handle) const;
    bool isTimerActive(const pInteractiveCmdRoutineHandle &handle) const;

    static void *userPointer(const pInteractiveCmdRoutineHandle &handle);
    static void setUserPointer(const pInteractiveCmdRoutineHandle &handle, void *pointer);

    // Device routines installed from now on use this period instead of their own (0: their own).
    void setPeriodOverride(int msecs) { _periodOverride = msecs; }
    // Where every handler's routines get their query handlers; not owned, outlives the handlers.
    // Null goes back to the legacy command engine's factory, the one in use by default.
    static void setQueryHandlerFactory(__InteractiveCmdRoutineHandler::RoutineQueryHandlerFactory *factory);
    static __InteractiveCmdRoutineHandler::RoutineQueryHandlerFactory *queryHandlerFactory();

    SocketManagerUV::LoopContext loopContext() const;

    // Ends the worker thread before the program ends: running routines are taken down (their
    // owners hear nothing more) and actions queued from now on are dropped. The handler object
    // itself stays, so late callers are harmless.
    void shutdown();

    using Delegate = __InteractiveCmdRoutineHandler::RoutineExecDelegate;
    using Receiver = __InteractiveCmdRoutineHandler::RoutineExecResultReceiver;

    // The common step of every install, open for routines of other kinds: refused (both deleted,
    // false) unless handle is a device-routine handle of this handler with a channel and no
    // routine yet; else delegate (may be null) gets the channel and moves to the worker thread,
    // and both are stored in the handle. Connecting them is the caller's part.
    bool install(const pInteractiveCmdRoutineHandle &handle, Delegate *delegate, Receiver *receiver);

protected:
    // The receiver's callback: the given one, or the handler's default (empty) one.
    Callback callbackOr(const Callback &callback) const { return callback.function ? callback : _defaultCallback; }

private:
    // A new timer setting for the worker; arm: an add that activates the receiver, else an update.
    void queueTimerSetting(const pInteractiveCmdRoutineHandle &handle, int interval, int count, bool arm);

    __InteractiveCmdRoutineHandler::RoutineHolder *_holder;
    const Callback _defaultCallback;
    int _periodOverride = 0;
};

// The handler of the routines that watch each device: check-alive, user number, verification,
// alert status, device-control information and crypto-session state.
class DeviceRoutineHandler final : public InteractiveCmdRoutineHandler
{
public:
    // Created on first use on the calling thread, never destroyed.
    static DeviceRoutineHandler *instance();

private:
    DeviceRoutineHandler() = default;
};

// The handler of data refreshes, device-id lookups and timers. It is also the process's routine
// timer service: from its creation on, kind-1 timers of the timer-callback factory keep time on
// its worker thread.
class InstantRoutineHandler final : public InteractiveCmdRoutineHandler, public RoutineTimerService
{
public:
    // Created on first use on the calling thread, never destroyed; installs itself as the timer
    // service.
    static InstantRoutineHandler *instance();

    using InteractiveCmdRoutineHandler::createTimerRoutine;
    using InteractiveCmdRoutineHandler::isTimerActive;
    using InteractiveCmdRoutineHandler::setTimer;
    using InteractiveCmdRoutineHandler::stopTimer;
    using InteractiveCmdRoutineHandler::timerInfo;

    HandlePtr createTimerRoutine(TickFunction function, void *context, int interval, int count) override;
    void setTimer(const HandlePtr &handle, int msec, int count) override;
    void stopTimer(const HandlePtr &handle) override;
    bool isTimerActive(const HandlePtr &handle) const override;
    TimerInfo timerInfo(const HandlePtr &handle) const override;

    // For tests: a handler of its own, not installed anywhere.
    explicit InstantRoutineHandler(int dispatchDelayMs) : InteractiveCmdRoutineHandler(dispatchDelayMs) {}

private:
    InstantRoutineHandler() = default;
};
