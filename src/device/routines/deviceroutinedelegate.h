#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

#include "device/routines/routineexecdelegate.h"
#include "device/routines/routinequeryhandler.h"
#include "device/routines/scheduleeventsender.h"
#include "devopt/cmdvalidator.h"

namespace __InteractiveCmdRoutineHandler {

// Lets the routines' query handlers ask queries only: a routine never sets anything.
class _DummyValidator final : public CmdValidator::ValidatorDelegate
{
public:
    CmdValidator::Verdict validate(bool query, bool restful, int, int) override { return {{}, query && !restful}; }
};

// One queued result of a device routine; fire runs the stored emission.
template<typename Fire>
class _EventDelegate final : public _ScheduleEventSender::Delegate
{
public:
    _EventDelegate(const QObject *owner, Fire fire) : Delegate(owner), _fire(std::move(fire)) {}
    void fire() override { _fire(); }

private:
    Fire _fire;
};

// The common part of the routines that watch one device over its legacy channel: query handlers
// made on the worker thread, the report entry point, paced events and the texts of the routine.
class _DeviceRoutineDelegate : public RoutineExecDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_DeviceRoutineDelegate)

public:
    using RoutineExecDelegate::RoutineExecDelegate;

    // "<class> <device address>".
    QString description() const override;
    QString name() const override;

protected:
    // A query handler over the device's channel reporting to onReport; null when no factory is
    // installed.
    pRoutineQueryHandler makeQueryHandler();
    // Sends one query (sub -1: the option as a whole); nothing without a handler.
    static void query(const pRoutineQueryHandler &handler, int option, int sub);
    // Every report of the delegate's queries but the started ones and those refused unsent.
    virtual void onReport(bool error, int status, int cmd, int sub, const QByteArray &data) = 0;

    // Queues fire (which emits one signal) on this class's paced sender; dropped when the loop
    // has no sender.
    template<typename Fire>
    void postEvent(Fire fire)
    {
        if (_ScheduleEventSender *sender = eventSender())
            sender->post(new _EventDelegate<Fire>(this, std::move(fire)));
    }

    static bool isSub(int sub, int a, int b) { return sub == a || sub == b; }

private:
    static void replyCallback(void *context, const QString &message, bool error, int status, int cmd, int sub,
                              const QByteArray &data);
};

} // namespace __InteractiveCmdRoutineHandler
