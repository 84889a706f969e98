/*
 * Puts a per-call handler through its single operation: the validate overrides either let it pass
 * or refuse it, and a refusal sends one error report and then disposes of the handler. Disposing
 * queues the deletion first and tells the owner second. The validator wrapper and the password
 * delegate are the objects that the owning handler lends to its carriers and its data channel.
 */
#include "command/legacy/legacycallhandlers.h"

#include "command/legacy/deleter.h"
#include "core/messages.h"

#include <QDebug>

namespace __LegacyCmdHandler {

namespace {

constexpr int SomethingWentWrong = 45;
constexpr int Refused = 4;

// The per-call rule: a busy sender, a missing delegate or a no from it refuses the operation.
bool callAccepted(AutoDelete &call, bool busy, CmdValidator::ValidatorDelegate *delegate, bool query, int cmd,
                  int subopt)
{
    // A busy sender is refused without asking the delegate, and the null test has to stay ahead of
    // the call through it.
    if (!busy && delegate && delegate->validate(query, false, cmd, subopt).accepted)
        return true;
    call.refuse(cmd, subopt);
    return false;
}

} // namespace

CmdValidator::Verdict _LegacyWrapValidator::validate(bool query, bool restful, int optionId, int subOperationId)
{
    if (!_wrapped)
        return {Messages::getInstance()->get(SomethingWentWrong), false};
    return _wrapped->validate(query, restful, optionId, subOperationId);
}

_RuntimeAuthDelegate::~_RuntimeAuthDelegate()
{
    qDebug() << "_RuntimeAuthDelegate::~_RuntimeAuthDelegate name" << _name;
}

QString _RuntimeAuthDelegate::password()
{
    qDebug() << "_RuntimeAuthDelegate::password name" << _name;
    return _password;
}

void AutoDelete::refuse(int cmd, int subopt)
{
    self->report(cmd, subopt, QString(), true, Refused);
    dispose();
}

void AutoDelete::dispose()
{
    // A second ending, such as onFinished after a refusal, stops here, so one handler never gets
    // two Deleters.
    if (_disposed)
        return;
    _disposed = true;
    (new Deleter(self))->deleteLater();
    if (finishFunction)
        finishFunction(finishContext, self);
}

bool _AutoQueryHandler::validate(int cmd, int subopt)
{
    return callAccepted(*this, isBusy(), delegate(), true, cmd, subopt);
}

bool _AutoSetWifiHandler::validate(int cmd, int subopt)
{
    return callAccepted(*this, isBusy(), delegate(), false, cmd, subopt);
}

bool _AutoResetZeloUpgradeDB::validate(int cmd, int subopt)
{
    if (!isBusy() && !hasNoDelegate())
        return true;
    refuse(cmd, subopt);
    return false;
}

} // namespace __LegacyCmdHandler
