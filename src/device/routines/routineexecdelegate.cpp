/*
 * Common behaviour of a routine's two halves. The delegate takes its texts and period from an
 * optional provider and reports through hooks that may be unset. The receiver turns each result
 * into one callback call, guarding the callback with a mutex because it can be cleared from
 * another thread.
 */
#include "device/routines/routineexecdelegate.h"

#include "command/legacy/comm.h"
#include "device/routines/scheduleeventsender.h"

namespace __InteractiveCmdRoutineHandler {

RoutineExecDelegate::RoutineExecDelegate(const SocketManagerUV::LoopContext &l)
    : loop(l)
{
}

RoutineExecDelegate::~RoutineExecDelegate()
{
    // Events not yet fired would otherwise call into this object after it is gone.
    if (_sender)
        _sender->removeEventsOf(this);
}

QString RoutineExecDelegate::description() const
{
    return infoProvider ? infoProvider->description() : QString();
}

QString RoutineExecDelegate::name() const
{
    return infoProvider ? infoProvider->name() : QString();
}

int RoutineExecDelegate::period() const
{
    // An override of 50 gives 50; without override or provider the result is 7000.
    return periodOr(infoProvider ? infoProvider->interval() : InfoProvider::DefaultInterval);
}

void RoutineExecDelegate::callExecuted()
{
    if (executed.function)
        executed.function(executed.context);
}

void RoutineExecDelegate::callFinished()
{
    if (finished.function)
        finished.function(finished.context);
}

_ScheduleEventSender *RoutineExecDelegate::eventSender()
{
    // metaObject() is virtual, so the name is that of the most derived Q_OBJECT class.
    if (!_sender)
        _sender = _ScheduleEventSender::forClass(loop, metaObject()->className());
    return _sender.data();
}

RoutineExecResultReceiver::RoutineExecResultReceiver() = default;

RoutineExecResultReceiver::RoutineExecResultReceiver(const Callback &cb)
    : callback(cb)
{
}

void RoutineExecResultReceiver::resetCallback()
{
    QMutexLocker locker(&callbackMutex);
    callback = {};
}

void RoutineExecResultReceiver::deliver(InteractiveCmdRoutineEvent *event)
{
    // Taking ownership first frees the event even when no callback is set.
    pInteractiveCmdRoutineEvent shared(event);
    Callback current;
    {
        // The lock covers just the copy, so the callback may itself clear the callback without
        // deadlock.
        QMutexLocker locker(&callbackMutex);
        current = callback;
    }
    if (current.function)
        current.function(current.context, &shared);
}

} // namespace __InteractiveCmdRoutineHandler
