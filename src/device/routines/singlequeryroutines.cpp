/*
 * Three polling delegates send a query per round and post an event only when the reply brings
 * news. doExec makes the query handler on first use; onReport drops replies to other commands,
 * reports the round as executed and then compares the value with the remembered one. stop clears
 * both handler and memory, so a later start begins afresh. The receivers' slots wrap the emitted
 * values in events for delivery.
 */
#include "device/routines/singlequeryroutines.h"

#include "command/legacy/comm.h"
#include "devopt/replydata.h"

namespace __InteractiveCmdRoutineHandler {

namespace {
enum : int { UserNumber = 10, DeviceId = 64, ZpAlert = 87, ZpAlertQueryStatus = 3 };
}

void _UserNumberDelegate::doExec()
{
    if (!_query)
        _query = makeQueryHandler();
    query(_query, UserNumber, -1);
}

void _UserNumberDelegate::onReport(bool error, int, int cmd, int sub, const QByteArray &data)
{
    if (cmd != UserNumber || !isSub(sub, 0, -1))
        return;
    const int value = error ? 0 : DevOptDef::firstReplyByte(data);
    callExecuted();
    // With _last starting at -1, the replies 0, 2, 2, 0 post 0, 2 and 0.
    if (value == _last)
        return;
    _last = value;
    postEvent([this, value] { Q_EMIT sig_userNumberChanged(value); });
}

void _UserNumberDelegate::stop()
{
    _query.reset();
    _last = -1;
}

void _UserNumberResultReceiver::slot_userNumberChanged(int number)
{
    deliver(new UserNumberEvent(number));
}

void _ZpAlertStatusDelegate::doExec()
{
    if (!comm || !comm->isCommandSupported(ZpAlert, -1))
        return;
    if (!_query)
        _query = makeQueryHandler();
    query(_query, ZpAlert, ZpAlertQueryStatus);
}

void _ZpAlertStatusDelegate::onReport(bool error, int, int cmd, int sub, const QByteArray &data)
{
    if (cmd != ZpAlert || !isSub(sub, ZpAlertQueryStatus, -1))
        return;
    const int value = error ? -1 : DevOptDef::firstReplyByte(data);
    callExecuted();
    // Here -1 stands for a failed query and leaves _last alone, so 0, a failure and 0 again post
    // once.
    if (value == -1 || value == _last)
        return;
    _last = value;
    postEvent([this, value] { Q_EMIT sig_statusChanged(value); });
}

void _ZpAlertStatusDelegate::stop()
{
    _query.reset();
    _last = 1;
}

void _ZpAlertStatusResultReceiver::slot_statusChanged(int status)
{
    // The device reports 0 while its alert is on.
    deliver(new ZpAlertStatusEvent(status == 0));
}

void _DeviceIDDelegate::doExec()
{
    if (!_query)
        _query = makeQueryHandler();
    query(_query, DeviceId, -1);
}

void _DeviceIDDelegate::onReport(bool error, int, int cmd, int sub, const QByteArray &data)
{
    if (cmd != DeviceId || !isSub(sub, 0, -1) || _found)
        return;
    const QString id = error ? QString() : DevOptDef::replyText(data);
    callExecuted();
    // An empty id leaves _found false, so the next round's answer is still accepted.
    if (id.isEmpty())
        return;
    // A stray answer before the routine is taken down must not post the id twice.
    _found = true;
    // The agent only queues the finished record for a later tick, so this delegate still exists
    // for the post below.
    callFinished();
    postEvent([this, id] { Q_EMIT sig_deviceID(id); });
}

void _DeviceIDResultReceiver::slot_deviceID(const QString &id)
{
    deliver(new DeviceIdEvent(id));
}

} // namespace __InteractiveCmdRoutineHandler
