/*
 * Validates an operation, stores its ids, queues a start to the sender and turns the events and
 * replies that come back into reports. Two static entries registered with the receiver lead into
 * onEvent and onReply. The stored ids and the busy flag tie the two directions together: reports
 * take their ids from them, so they may be cleared only after the last report of a run.
 */
#include "command/legacy/autocmdhandler.h"

#include "command/legacy/legacycmdlog.h"
#include "devopt/genericerror.h"
#include "legacy/communicationcmd.h"
#include "legacy/operationstatusmsg.h"

#include <QThread>

namespace {
// Selects the text of the busy message; the report status 4 is a separate number that happens to
// be equal.
constexpr unsigned BusyError = 4;
constexpr int SendFailureCode = 14;
} // namespace

// The sender has no body yet. installBody must run before the first start, because a sender
// without a body ignores starts and no event would then clear _busy.
AutoCmdHandler::AutoCmdHandler(const QSharedPointer<Comm> &channel, int flags)
    : CmdHandlerBase(channel, new CmdSender())
    , _flags(flags)
{
    _receiver.setEventCallback({&AutoCmdHandler::eventEntry, this});
    _receiver.setReplyCallback({&AutoCmdHandler::replyEntry, this});
    if (!(_flags & ConnectAtStart))
        _receiver.connectSender(_sender);
}

AutoCmdHandler::~AutoCmdHandler() = default;

void AutoCmdHandler::setDelegate(ValidatorDelegate *delegate)
{
    CmdValidator::setDelegate(delegate);
}

bool AutoCmdHandler::hasNoDelegate() const
{
    return CmdValidator::hasNoDelegate();
}

void AutoCmdHandler::report(int cmd, int subopt, const QString &message, bool error, int status,
                            const QByteArray *data)
{
    callReplyCallback(cmd, subopt, message, error, status, data);
}

void AutoCmdHandler::abort()
{
    // Only queues the request: _busy stays set until the Aborted event arrives, and an idle sender
    // sends none.
    qCDebug(lcLegacyCmd) << "AutoCmdHandler::abort" << _cmd << _sub;
    CmdSender::postAbort(_sender);
}

bool AutoCmdHandler::validate(int cmd, int subopt)
{
    // Refuses under the requested ids and leaves _cmd and _sub alone, since they still name the
    // running operation.
    if (isBusy()) {
        report(cmd, subopt, getGeneralErrorMsg(BusyError), true, 4);
        return false;
    }
    // This refusal makes no report; the caller sees only the false result.
    if (hasNoDelegate())
        return false;
    const Verdict verdict = delegate()->validate(false, false, cmd, subopt);
    if (!verdict.accepted) {
        report(cmd, subopt, verdict.message, true, 4);
        return false;
    }
    return true;
}

void AutoCmdHandler::startSender(int cmd, int subopt, CmdSender::BodyWriter writer)
{
    _cmd = cmd;
    _sub = subopt;
    // Set here and not on Sent: the start is queued, so a second call made before it runs would
    // otherwise pass validate.
    _busy = true;
    // Every start (re)connects the receiver: a handler whose receiver an abort disconnected
    // would otherwise never hear its run end and stay busy for good, and a disconnect deferred
    // from the previous run must not cut this one off.
    _receiver.connectSender(_sender);
    // Queued after the connect, because the sender emits its first event from within the start
    // itself.
    CmdSender::postStart(_sender, cmd, subopt, std::move(writer));
}

bool AutoCmdHandler::runOperation(int cmd, int subopt, CmdSender::BodyWriter writer)
{
    if (!validate(cmd, subopt))
        return false;
    startSender(cmd, subopt, std::move(writer));
    return true;
}

int AutoCmdHandler::setReplyStatus(const char *who, int opt, int subopt, int arg, const QByteArray &payload)
{
    qCDebug(lcLegacyCmd) << who << opt << subopt << arg << QThread::currentThreadId();
    const auto result = CommunicationCmd::mapReplyToOptResult(opt, subopt, arg, payload);
    if (result.accessKind() != Operation::wr) {
        qCDebug(lcLegacyCmd) << who << "not a set reply, drop it";
        return -1;
    }
    return result.valid == 1 ? 2 : 3;
}

void AutoCmdHandler::reportStatus(int status)
{
    // Only status 0 counts as an error here, and the last message argument is 0 as there is no
    // reply to take one from.
    report(_cmd, _sub, getOperationStatusMsg(_cmd, _sub, status, 0), status == 0, status);
}

void AutoCmdHandler::onReply(int opt, int subopt, int arg, const QByteArray &payload)
{
    qCDebug(lcLegacyCmd) << "AutoCmdHandler::onReply" << opt << subopt << arg << QThread::currentThreadId();
    const auto result = CommunicationCmd::mapReplyToOptResult(opt, subopt, arg, payload);
    const bool ok = result.valid == 1;
    const int status = ok ? 2 : 3;
    // Reports the stored ids, not those of the reply: a reply mapped to (1, 0) can answer a
    // pending (1, 1) and is then reported as (1, 1). _busy is left to the Finished event that
    // follows.
    report(_cmd, _sub, getOperationStatusMsg(_cmd, _sub, status, unsigned(arg)), !ok, status);
}

void AutoCmdHandler::eventEntry(void *context, int event, int, int)
{
    static_cast<AutoCmdHandler *>(context)->onEvent(event);
}

void AutoCmdHandler::replyEntry(void *context, int opt, int subopt, int arg, const QByteArray &payload)
{
    static_cast<AutoCmdHandler *>(context)->onReply(opt, subopt, arg, payload);
}

void AutoCmdHandler::onEvent(int event)
{
    switch (event) {
    case CmdSender::Sent:
        // Comes once per successful send, so a run with three sends can report status 1 three
        // times.
        reportStatus(1);
        break;
    case CmdSender::TimedOut:
        // Cleared before the report, so that a report callback can start the next operation at
        // once.
        _busy = false;
        reportStatus(0);
        finish();
        break;
    case CmdSender::Finished:
        // Nothing is reported here, since the reply was emitted before this event and onReply has
        // dealt with it.
        _busy = false;
        finish();
        break;
    case CmdSender::Aborted:
        _busy = false;
        _cmd = _sub = -1;
        _receiver.disconnectSender(true);
        onAborted();
        break;
    case CmdSender::SendFailed:
        // The handler stays busy: the sender's timer keeps running, and a later reply, timeout or
        // abort ends the run.
        report(_cmd, _sub, DevDef::formatGenericError(SendFailureCode), true, 1);
        break;
    default:
        break;
    }
}

void AutoCmdHandler::finish()
{
    // A report callback may already have started the next operation; its ids stay.
    if ((_flags & DisconnectAfterRun) && !_busy) {
        _cmd = _sub = -1;
        _receiver.disconnectSender(false);
    }
    // Called even when a report callback has started another operation, so an override may find
    // the handler busy again.
    onFinished();
}
