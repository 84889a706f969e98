#pragma once

#include <QList>
#include <QMutex>
#include <QSharedPointer>

#include "device/routines/interactivecmdroutinehandle.h"
#include "device/routines/routineexecdelegate.h"

class Comm;

namespace __InteractiveCmdRoutineHandler {

class RoutineHolder;
struct RoutineRecord;

// The one concrete routine handle. Its delegate and receiver are set by an install operation
// before any action is queued and cleared only by the destructor; its record is touched only on
// the worker thread; the pending timer settings are the one field both threads use, under the
// mutex.
class _InteractiveCmdRoutineHandle final : public InteractiveCmdRoutineHandle
{
public:
    enum Kind { DeviceRoutine = 0, TimerRoutine = 1 };

    _InteractiveCmdRoutineHandle(RoutineHolder *owner, int kind, const QSharedPointer<Comm> &comm);
    ~_InteractiveCmdRoutineHandle() override;
    Q_DISABLE_COPY_MOVE(_InteractiveCmdRoutineHandle)

    void detach() override;
    bool chain(const pInteractiveCmdRoutineHandle &other) override;
    pInteractiveCmdRoutineHandleList chainedHandles() const override;

    // The oldest pending timer setting, or null. Every queued timer action takes the setting it
    // was queued with, in order, so a stop and a new start within one batch end with the new one.
    RoutineExecDelegate::pInfoProvider takePendingTimerInfo();
    void appendPendingTimerInfo(const RoutineExecDelegate::pInfoProvider &provider);

    // Opaque to the machinery, free for the owner.
    void *userPointer = nullptr;
    pInteractiveCmdRoutineHandleList chainList;
    QMutex mutex;
    QList<RoutineExecDelegate::pInfoProvider> pendingTimerInfo;
    QSharedPointer<Comm> comm;
    RoutineExecDelegate *delegate = nullptr;
    RoutineExecResultReceiver *receiver = nullptr;
    RoutineRecord *record = nullptr;
    const int kind;
    // The handler that made the handle; its actions go to that handler's worker only.
    RoutineHolder *const owner;
};

} // namespace __InteractiveCmdRoutineHandler
