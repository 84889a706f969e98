/*
 * Runs a slideshow synchronisation as two cooperating state machines. The sender's state decides
 * what each timer tick sends and is moved by the device's text answers; the handler keeps its own
 * copy for isRunning() and for the status it reports. Requests go from handler to sender through
 * postStart, while events and replies come back through the receiver's callbacks. The sender must
 * be connected to the receiver before it is started, and it is disconnected again when the sync
 * ends.
 */
#include "command/legacy/synchandler.h"

#include "command/legacy/legacycmdlog.h"
#include "core/messages.h"
#include "devopt/genericerror.h"
#include "legacy/communication.h"
#include "legacy/operationstatusmsg.h"

#include <QTimer>

namespace {

constexpr int SlideshowOption = SyncHandler::SlideshowOption;
constexpr int QuerySub = 0;
constexpr int StartSub = 1;
constexpr int StopSub = 2;
constexpr int StartText = 48;
constexpr int FinishedText = 49;
constexpr int CancelText = 50;
constexpr int CanceledText = 47;
constexpr int UploadingText = 95;
constexpr unsigned SomethingWrongError = 5;
constexpr int SendFailureCode = 14;

// The answers are compared whole, except the download one, which is matched as a prefix because
// progress text follows it.
const QByteArray Start = QByteArrayLiteral("START#");
const QByteArray StartSuccess = QByteArrayLiteral("START_SUCCESS#");
const QByteArray Ok = QByteArrayLiteral("OK#");
const QByteArray Cancel = QByteArrayLiteral("CANCEL#");
const QByteArray Error = QByteArrayLiteral("ERROR#");
const QByteArray Download = QByteArrayLiteral("DOWNLOAD#");

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// The device's progress: the text after the first '#', up to its first zero byte.
QString progressText(const QByteArray &payload)
{
    // For "DOWNLOAD#42" followed by zero bytes this gives "42". Without a '#', indexOf returns -1,
    // so the copy starts at 0 and keeps the whole payload.
    QByteArray rest = payload.mid(payload.indexOf('#') + 1);
    const qsizetype zero = rest.indexOf('\0');
    if (zero >= 0)
        rest.truncate(zero);
    return QString::fromUtf8(rest);
}

} // namespace

namespace __LegacyCmdHandler {

void _SyncCmdLet::send()
{
    Communication *c = communication();
    if (!c)
        return;
    if (subOperationId == QuerySub)
        c->sendSlideshowQuery();
    else if (subOperationId == StartSub)
        c->sendSlideshowSetStart();
    else if (subOperationId == StopSub)
        c->sendSlideshowSetStop();
}

_SyncCmdSender::_SyncCmdSender(QObject *parent)
    : CmdSender(parent)
{
}

_SyncCmdSender::~_SyncCmdSender() = default;

void _SyncCmdSender::startAction(int optionId, int subOperationId)
{
    if (optionId != SlideshowOption || !cmdLet())
        return;
    // A start is taken only from Idle and a stop only from Running; any other combination returns
    // without touching the timer or the countdown.
    if (subOperationId == StartSub && _syncState == Idle) {
        qCDebug(lcLegacyCmd) << "_SyncCmdSender::startAction start";
        _syncState = Initializing;
    } else if (subOperationId == StopSub && _syncState == Running) {
        qCDebug(lcLegacyCmd) << "_SyncCmdSender::_SyncCmdSender tryStop";
        _syncState = Cancelling;
    } else {
        return;
    }
    // The direct timerAction() call below already uses one of the 5 attempts: it and the next
    // three ticks send with 4, 3, 2 and 1 left, and the fourth tick reaches 0 and gives up.
    _attempts = StartCountdown;
    startTimer();
    timerAction();
    // Emitted even when the first send failed, so the handler still learns the new state, which
    // travels as the third argument.
    Q_EMIT sig_event(Sent, SlideshowOption, _syncState);
}

bool _SyncCmdSender::sendSlideshow(int sub)
{
    cmdLet()->optionId = SlideshowOption;
    cmdLet()->subOperationId = sub;
    cmdLet()->send();
    // The send itself returns nothing, so its result is read from the channel's last error; 0
    // means it was taken.
    if (lastSendError() == 0)
        return true;
    Q_EMIT sig_event(SendFailed, SlideshowOption, sub);
    return false;
}

void _SyncCmdSender::timerAction()
{
    // The count drops before the send, so failed sends use up attempts too and a dead channel also
    // ends in the timeout.
    if (_attempts > 0) {
        --_attempts;
        if (_attempts == 0 && _syncState != Idle) {
            _syncState = Idle;
            stop();
            // TimedOut makes the handler report the error; the Finished that follows only clears
            // its state and disconnects.
            Q_EMIT sig_event(TimedOut, SlideshowOption, 0);
            Q_EMIT sig_event(Finished, cmdLet()->optionId, cmdLet()->subOperationId);
            qCDebug(lcLegacyCmd) << "_SyncCmdSender::timerAction, abnormally stopped";
            return;
        }
    }
    switch (_syncState) {
    case Initializing:
        qCDebug(lcLegacyCmd) << "_SyncCmdSender::timerAction, SyncStateInitializing";
        if (!sendSlideshow(StartSub))
            return;
        break;
    case Running:
        if (!sendSlideshow(QuerySub))
            return;
        break;
    case Cancelling:
        qCDebug(lcLegacyCmd) << "_SyncCmdSender::timerAction, SyncStateCanceling";
        // The query after the stop draws out the device's state. If the stop fails, the query is
        // skipped and both are tried again on the next tick.
        if (!sendSlideshow(StopSub) || !sendSlideshow(QuerySub))
            return;
        break;
    default:
        break;
    }
    Q_EMIT sig_event(Sent, SlideshowOption, _syncState);
}

void _SyncCmdSender::repliedAction(int optionId, int subOperationId, int argument, const QByteArray &payload)
{
    // Answers that arrive after the timer has stopped are ignored.
    if (!isActive() || optionId != SlideshowOption)
        return;
    if (payload == Start || payload == StartSuccess) {
        if (_syncState == Initializing) {
            qCDebug(lcLegacyCmd) << "_SyncCmdSender::repliedAction, normally started";
            _syncState = Running;
        }
    } else if (payload == Ok) {
        if (_syncState == Running) {
            qCDebug(lcLegacyCmd) << "_SyncCmdSender::repliedAction, normally stopped";
            _syncState = Idle;
        }
    } else if (payload == Cancel || payload == Error) {
        if (_syncState == Running || _syncState == Cancelling)
            _syncState = Idle;
    } else if (payload.startsWith(Download)) {
        // Progress proves that the sync is under way, so it counts as started even if no start
        // answer was seen.
        if (_syncState == Initializing)
            _syncState = Running;
    } else {
        return;
    }
    if (_syncState == Idle) {
        stop();
        // The reply goes out before Finished because the handler makes its closing report from the
        // reply, while Finished reports nothing.
        Q_EMIT sig_reply(SlideshowOption, subOperationId, argument, payload);
        Q_EMIT sig_event(Finished, cmdLet()->optionId, cmdLet()->subOperationId);
        return;
    }
    // Reached only for a known answer that leaves the sync going; unknown text returned earlier
    // and does not extend the wait. From 20, nineteen ticks may send unanswered and the twentieth
    // times out.
    _attempts = AnswerCountdown;
    Q_EMIT sig_reply(SlideshowOption, subOperationId, argument, payload);
}

} // namespace __LegacyCmdHandler

SyncHandler::SyncHandler(const QSharedPointer<Comm> &channel, QObject *parent)
    : QObject(parent)
    , CmdHandlerBase(channel, new __LegacyCmdHandler::_SyncCmdSender())
{
    _sender->setInterval(CmdSender::DefaultInterval);
    // The callbacks are plain functions with a context pointer, so the static entries cast this
    // back and forward to the member methods.
    _receiver.setEventCallback({&SyncHandler::eventEntry, this});
    _receiver.setReplyCallback({&SyncHandler::replyEntry, this});
    installBody(QSharedPointer<__LegacyCmdHandler::_SyncCmdLet>::create(channel));
}

SyncHandler::~SyncHandler() = default;

void SyncHandler::start()
{
    if (!_channel)
        return;
    if (hasNoDelegate() || !delegate()->validate(false, false, SlideshowOption, StartSub).accepted) {
        // The refusal is reported from the event loop, so the caller's callback does not run
        // inside start().
        QTimer::singleShot(0, this, &SyncHandler::defferSendEvent);
        return;
    }
    if (_syncState != 0)
        return;
    qCDebug(lcLegacyCmd) << "SyncHandler::start";
    _receiver.connectSender(_sender);
    CmdSender::postStart(_sender, SlideshowOption, StartSub);
    // Set without waiting for the sender's first event, so isRunning() and a second start() see
    // the sync at once.
    _syncState = __LegacyCmdHandler::_SyncCmdSender::Initializing;
    reportStep(message(StartText), false, _syncState);
}

void SyncHandler::tryStop()
{
    if (!_channel || _syncState == 0)
        return;
    qCDebug(lcLegacyCmd) << "SyncHandler::tryStop";
    CmdSender::postStart(_sender, SlideshowOption, StopSub);
    // The state stays as it is here; the move to cancelling arrives with the sender's Sent event.
    reportStep(message(CancelText) + QStringLiteral(" ..."), false, _syncState);
}

void SyncHandler::reset()
{
    _syncState = 0;
    _receiver.disconnectSender(true);
}

void SyncHandler::defferSendEvent()
{
    if (!hasNoDelegate()) {
        // Asked again because start() did not keep the verdict, and its message is needed for the
        // report.
        const Verdict verdict = delegate()->validate(false, false, SlideshowOption, StartSub);
        if (!verdict.accepted)
            callReplyCallback(SlideshowOption, StartSub, verdict.message, true, 3, nullptr);
        return;
    }
    callReplyCallback(SlideshowOption, StartSub, getGeneralErrorMsg(SomethingWrongError), true, 3, nullptr);
}

void SyncHandler::reportStep(const QString &text, bool error, int state)
{
    _lastMessage = text;
    _lastError = error;
    // A non-zero state is reported as 1 even with an error. At state 0 an error gives 3 and a
    // normal end 2, so a timeout ends in 3 and a finished or cancelled sync in 2.
    const int status = state != 0 ? 1 : (error ? 3 : 2);
    callReplyCallback(SlideshowOption, StartSub, text, error, status, nullptr);
}

void SyncHandler::eventEntry(void *context, int event, int opt, int third)
{
    static_cast<SyncHandler *>(context)->reply(event, opt, third);
}

void SyncHandler::replyEntry(void *context, int opt, int subopt, int arg, const QByteArray &payload)
{
    static_cast<SyncHandler *>(context)->wrapReplyCallback(opt, subopt, arg, payload);
}

void SyncHandler::reply(int event, int, int third)
{
    switch (event) {
    case CmdSender::Sent:
        _syncState = third;
        // A tick brings no new text, so the last message is repeated under the state just
        // received.
        reportStep(_lastMessage, _lastError, _syncState);
        break;
    case CmdSender::TimedOut:
        _syncState = 0;
        _receiver.disconnectSender(true);
        qCDebug(lcLegacyCmd) << "SyncHandler::reply, abnormally stopped";
        reportStep(getGeneralErrorMsg(SomethingWrongError), true, 0);
        break;
    case CmdSender::Finished:
    case CmdSender::Aborted:
        _syncState = 0;
        _receiver.disconnectSender(true);
        break;
    case CmdSender::SendFailed:
        // The state is kept because the sender tries again on its next tick. Bypassing reportStep
        // leaves the last message untouched, so the next Sent repeats the earlier text and not
        // this error.
        callReplyCallback(SlideshowOption, StartSub, DevDef::formatGenericError(SendFailureCode), true, 1, nullptr);
        break;
    default:
        break;
    }
}

void SyncHandler::wrapReplyCallback(int opt, int, int, const QByteArray &payload)
{
    if (opt != SlideshowOption)
        return;
    if (payload == Start || payload == StartSuccess) {
        // 2 is the sender's Running state, set here from the answer itself without waiting for the
        // next Sent event.
        _syncState = 2;
        qCDebug(lcLegacyCmd) << "SyncHandler::wrapReplyCallback, normally started";
        reportStep(message(StartText), false, _syncState);
    } else if (payload == Ok) {
        _syncState = 0;
        qCDebug(lcLegacyCmd) << "SyncHandler::wrapReplyCallback, normally stopped";
        reportStep(message(FinishedText), false, 0);
        _receiver.disconnectSender(false);
    } else if (payload == Cancel) {
        _syncState = 0;
        reportStep(message(CanceledText), false, 0);
        _receiver.disconnectSender(false);
    } else if (payload == Error) {
        _syncState = 0;
        reportStep(getGeneralErrorMsg(SomethingWrongError), true, 0);
        _receiver.disconnectSender(false);
    } else if (payload.startsWith(Download)) {
        _syncState = 2;
        reportStep(message(UploadingText) + QLatin1Char(' ') + progressText(payload), false, _syncState);
    }
}
