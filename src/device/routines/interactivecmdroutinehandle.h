#pragma once

#include <QList>
#include <QMetaType>
#include <QSharedPointer>

#include "core/routinetimerservice.h"

// One routine booked for one device (or one timer), as its owner holds it. The owner only makes
// handles, installs a routine on them and asks the routine handler to start, stop, update or
// reset them; the routine itself runs on the handler's worker thread. Always held by a shared
// pointer, which may be released on any thread.
class InteractiveCmdRoutineHandle : public RoutineTimerService::Handle
{
public:
    ~InteractiveCmdRoutineHandle() override = default;

    // Clears the receiver's callback, so results already on their way reach nobody.
    void detach() override = 0;
    // Makes other start whenever this routine reports a run; false when other cannot be chained
    // (another kind of handle, another worker thread, already chained).
    virtual bool chain(const QSharedPointer<InteractiveCmdRoutineHandle> &other)
    {
        Q_UNUSED(other);
        return false;
    }
    virtual QList<QSharedPointer<InteractiveCmdRoutineHandle>> chainedHandles() const { return {}; }
};

using pInteractiveCmdRoutineHandle = QSharedPointer<InteractiveCmdRoutineHandle>;
using pInteractiveCmdRoutineHandleList = QList<pInteractiveCmdRoutineHandle>;

// What the owner asks of a routine; the handler hands them to its worker thread in batches.
struct InteractiveCmdRoutineHandleAction
{
    enum Kind { Add = 0, Remove = 1, Update = 2, Reset = 3 };

    int kind = Add;
    pInteractiveCmdRoutineHandle handle;
};

using InteractiveCmdRoutineHandleActionList = QList<InteractiveCmdRoutineHandleAction>;

Q_DECLARE_METATYPE(pInteractiveCmdRoutineHandle)
Q_DECLARE_METATYPE(pInteractiveCmdRoutineHandleList)
Q_DECLARE_METATYPE(InteractiveCmdRoutineHandleActionList)
