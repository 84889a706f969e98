/*
 * Answers routine queries from per-option scripts in place of a real device. The factory looks up
 * the FakeDevice by the channel's address and gives it to a new handler, which validates each
 * query, records it and takes the next scripted answer. Refusals are reported inside
 * startOperation, while everything else is posted to the handler's own thread. The device's mutex
 * covers its scripts and query log, since test and routines may sit on different threads.
 */
#include "support/fakequeryhandlers.h"

#include "command/legacy/comm.h"
#include "devopt/operation.h"

#include <QMetaObject>

#include <memory>

void FakeDevice::script(int option, const QList<Answer> &answers)
{
    QMutexLocker locker(&_mutex);
    _answers[option] = answers;
}

bool FakeDevice::next(int option, Answer *answer)
{
    QMutexLocker locker(&_mutex);
    // The lookup adds an empty list for an unknown option, which then counts as having no script.
    // A script of Fail, Reply gives Fail once and Reply from then on.
    QList<Answer> &list = _answers[option];
    if (list.isEmpty())
        return false;
    *answer = list.size() > 1 ? list.takeFirst() : list.first();
    return true;
}

void FakeDevice::recordQuery(int option, int sub)
{
    QMutexLocker locker(&_mutex);
    _queries.append({option, sub});
}

QList<QPair<int, int>> FakeDevice::queries() const
{
    QMutexLocker locker(&_mutex);
    return _queries;
}

int FakeDevice::queryCount(int option) const
{
    int n = 0;
    // Works on the copy from queries(), which takes the lock itself. Locking here too would
    // deadlock, as QMutex is not recursive.
    for (const auto &q : queries())
        n += q.first == option ? 1 : 0;
    return n;
}

namespace {

class FakeQueryHandler final : public QObject, public __InteractiveCmdRoutineHandler::RoutineQueryHandler
{
public:
    FakeQueryHandler(FakeDevice *device, CmdValidator::ValidatorDelegate *validator, const ReplyCallback &callback)
        : _device(device), _validator(validator), _callback(callback)
    {
    }

    void startOperation(const Operation &operation) override
    {
        const int option = operation.optionId();
        // A negative sub-operation becomes 0 before validation, so the validator, the log and the
        // reply agree on it.
        const int sub = operation.subOperationId() < 0 ? 0 : operation.subOperationId();
        // A missing validator refuses as well. This happens before recordQuery, so such a query is
        // not counted, whereas a scripted refusal is.
        if (!_validator || !_validator->validate(true, false, option, sub).accepted) {
            report(true, 4, option, sub, {});
            return;
        }
        if (_device)
            _device->recordQuery(option, sub);
        FakeDevice::Answer answer;
        const bool scripted = _device && _device->next(option, &answer);
        if (scripted && answer.kind == FakeDevice::Answer::Refused) {
            report(true, 4, option, sub, {});
            return;
        }
        // Answered later, as a real channel does; dropped when the handler is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, option, sub, scripted, answer] {
                report(false, 1, option, sub, {});
                if (!scripted)
                    report(true, 0, option, sub, {});
                else if (answer.kind == FakeDevice::Answer::Fail)
                    report(true, 3, option, sub, {});
                else if (answer.kind != FakeDevice::Answer::StartedOnly) {
                    // With -2 a query for sub 3 is answered under 3; a scripted sub of 5 would
                    // answer it under 5 instead.
                    const int replySub = answer.sub == -2 ? sub : answer.sub;
                    for (int n = answer.kind == FakeDevice::Answer::ReplyTwice ? 2 : 1; n > 0; --n)
                        report(false, 2, option, replySub, answer.payload);
                }
            },
            Qt::QueuedConnection);
    }

private:
    void report(bool error, int status, int cmd, int sub, const QByteArray &data)
    {
        if (_callback.function)
            _callback.function(_callback.context, QString(), error, status, cmd, sub, data);
    }

    FakeDevice *_device;
    // Takes over the raw pointer passed to createQueryHandler. The device above is only borrowed
    // and must outlive the handler.
    std::unique_ptr<CmdValidator::ValidatorDelegate> _validator;
    ReplyCallback _callback;
};

} // namespace

void FakeQueryHandlerFactory::attach(const QString &ip, FakeDevice *device)
{
    QMutexLocker locker(&_mutex);
    _devices[ip] = device;
}

FakeDevice *FakeQueryHandlerFactory::deviceAt(const QString &ip) const
{
    QMutexLocker locker(&_mutex);
    return _devices.value(ip);
}

__InteractiveCmdRoutineHandler::pRoutineQueryHandler FakeQueryHandlerFactory::createQueryHandler(
    const QSharedPointer<Comm> &comm, CmdValidator::ValidatorDelegate *validator,
    const __InteractiveCmdRoutineHandler::RoutineQueryHandler::ReplyCallback &callback)
{
    // No channel, or an address nobody attached, gives a null device. Valid queries then get the
    // started report followed by the timeout.
    return __InteractiveCmdRoutineHandler::pRoutineQueryHandler(
        new FakeQueryHandler(comm ? deviceAt(comm->deviceIp()) : nullptr, validator, callback));
}
