/*
 * Sends the two settings-password operations and turns their outcome into reports. A set is
 * validated first, then its password and key text are written into the command body, whose send()
 * picks the matching call by sub-operation; a removal needs no arguments. The device's answer
 * comes back through onReply, which relies on the password remembered when the set was started.
 */
#include "command/legacy/setpasswordhandler.h"

#include "legacy/communication.h"
#include "legacy/operationstatusmsg.h"

namespace {

constexpr int PasswordOption = 51;
constexpr int SetSub = 1;
constexpr int RemoveSub = 2;
constexpr unsigned PasswordMismatchError = 6;
constexpr unsigned PasswordExistsError = 7;

} // namespace

namespace __LegacyCmdHandler {

void _SetPasswordCmdLet::send()
{
    Communication *c = communication();
    // A null communication or another option number sends nothing, and neither does a
    // sub-operation other than 1 or 2.
    if (!c || optionId != PasswordOption)
        return;
    if (subOperationId == SetSub)
        c->sendSettingsPasswordSet(password, keyText);
    else if (subOperationId == RemoveSub)
        c->sendSettingsPasswordRemove();
}

} // namespace __LegacyCmdHandler

using __LegacyCmdHandler::_SetPasswordCmdLet;

SetPasswordHandler::SetPasswordHandler(const QSharedPointer<Comm> &channel)
    : AutoCmdHandler(channel, ConnectAtStart | DisconnectAfterRun)
{
    installBody(QSharedPointer<_SetPasswordCmdLet>::create(channel));
}

SetPasswordHandler::~SetPasswordHandler() = default;

void SetPasswordHandler::setSettingsPassword(const QString &password, const QString &keyText)
{
    if (!validate(PasswordOption, SetSub))
        return;
    // Stored only after validation, so a refused set leaves the earlier value in place for
    // onReply.
    _password = password;
    startSender(PasswordOption, SetSub, CmdSender::writerFor<_SetPasswordCmdLet>([password, keyText](auto &body) {
                    body.password = password;
                    body.keyText = keyText;
                }));
}

void SetPasswordHandler::removeSettingsPassword()
{
    runOperation(PasswordOption, RemoveSub);
}

bool SetPasswordHandler::validate(int cmd, int subopt)
{
    // The base class handles the busy and no-delegate cases; below this check the delegate exists
    // and can be asked directly.
    if (isBusy() || hasNoDelegate())
        return AutoCmdHandler::validate(cmd, subopt);
    const Verdict verdict = delegate()->validate(false, false, cmd, subopt);
    if (verdict.accepted)
        return true;
    // A device that already has a password refuses as a mismatch; for a set that means the
    // password exists.
    const QString message = verdict.message == getGeneralErrorMsg(PasswordMismatchError)
        ? getGeneralErrorMsg(PasswordExistsError)
        : verdict.message;
    report(cmd, subopt, message, true, 4);
    return false;
}

void SetPasswordHandler::onReply(int opt, int subopt, int arg, const QByteArray &payload)
{
    const int status = setReplyStatus("SetPasswordHandler::onReply", opt, subopt, arg, payload);
    if (status < 0)
        return;
    const QString message = getOperationStatusMsg(_cmd, _sub, status, unsigned(arg));
    const QByteArray password = _password.toUtf8();
    // Status 2 is the only one reported without the error flag. The password is passed as a
    // pointer to a local, valid only until this method returns; a removal passes null.
    report(_cmd, _sub, message, status != 2, status, _sub == SetSub ? &password : nullptr);
}
