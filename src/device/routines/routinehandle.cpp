/*
 * Holds a routine's two halves with its channel, its chained handles and its queue of timer
 * settings. The halves may live on different threads, so each is deleted according to its own
 * thread. The mutex guards the timer settings, not the chain list.
 */
#include "device/routines/routinehandle.h"

#include "command/legacy/comm.h"

#include <QMutexLocker>
#include <QThread>

namespace __InteractiveCmdRoutineHandler {

namespace {

// At once on the object's own thread, or when that thread no longer runs; otherwise on it.
void deleteOnOwnThread(QObject *object)
{
    if (!object)
        return;
    QThread *thread = object->thread();
    if (!thread || thread == QThread::currentThread() || thread->isFinished())
        delete object;
    else
        object->deleteLater();
}

} // namespace

_InteractiveCmdRoutineHandle::_InteractiveCmdRoutineHandle(RoutineHolder *o, int k, const QSharedPointer<Comm> &c)
    : comm(c)
    , kind(k)
    , owner(o)
{
}

_InteractiveCmdRoutineHandle::~_InteractiveCmdRoutineHandle()
{
    // Detaching comes first because deletion may be deferred, and signals already queued could
    // otherwise still reach the owner's callback.
    detach();
    deleteOnOwnThread(delegate);
    deleteOnOwnThread(receiver);
}

void _InteractiveCmdRoutineHandle::detach()
{
    if (receiver)
        receiver->clearCallback();
}

bool _InteractiveCmdRoutineHandle::chain(const pInteractiveCmdRoutineHandle &other)
{
    auto *next = dynamic_cast<_InteractiveCmdRoutineHandle *>(other.data());
    // Both handles need a delegate on the same thread, which leaves out receiver-only routines; a
    // handle already chained is refused too.
    if (!next || !next->delegate || !delegate || next->delegate->thread() != delegate->thread()
        || chainList.contains(other))
        return false;
    chainList.append(other);
    return true;
}

pInteractiveCmdRoutineHandleList _InteractiveCmdRoutineHandle::chainedHandles() const
{
    return chainList;
}

RoutineExecDelegate::pInfoProvider _InteractiveCmdRoutineHandle::takePendingTimerInfo()
{
    QMutexLocker locker(&mutex);
    if (pendingTimerInfo.isEmpty())
        return {};
    // Settings leave in the order they were appended; an empty queue gives a null provider.
    return pendingTimerInfo.takeFirst();
}

void _InteractiveCmdRoutineHandle::appendPendingTimerInfo(const RoutineExecDelegate::pInfoProvider &provider)
{
    QMutexLocker locker(&mutex);
    pendingTimerInfo.append(provider);
}

} // namespace __InteractiveCmdRoutineHandler
