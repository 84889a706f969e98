/*
 * Sends a command body's request, repeats it on a timer and ends the run on a matching reply, a
 * timeout or an abort. Queued calls enter through startWith or abort; timer ticks reach
 * timerAction and channel replies reach slot_onReply. An active timer is what marks a run as in
 * progress, and the paths that start, configure or stop a run test it. setCmdLet must come first,
 * since it creates the timer and connects the replies.
 */
#include "command/legacy/cmdsender.h"

#include "command/legacy/comm.h"
#include "command/legacy/timercallbackhandler.h"
#include "legacy/communicationcmd.h"
#include "legacy/zeloupgradecommunicationcmd.h"

#include <algorithm>
#include <iterator>

namespace {

// Replies the device gives under another sub-operation than the request's: the answer of the
// second query form of ALL_DATA and of SETTINGS_PASSWORD is named after the first form, so
// without these a pending second-form query could never end.
struct ReplyAlias
{
    int replyOption;
    int replySub;
    int pendingOption;
    int pendingSub;
};

constexpr ReplyAlias ReplyAliases[] = {
    {1, 0, 1, 1},   // ALL_DATA QUERY answers QUERY2
    {51, 0, 51, 3}, // SETTINGS_PASSWORD QUERY answers QUERY2
};

// The match works one way: a reply mapped to (51, 0) ends a pending (51, 3), but the table does
// not let a (51, 3) reply end a pending (51, 0).
bool isAlias(const Operation &reply, int pendingOption, int pendingSub)
{
    return std::any_of(std::begin(ReplyAliases), std::end(ReplyAliases), [&](const ReplyAlias &alias) {
        return alias.replyOption == reply.optionId() && alias.replySub == reply.subOperationId()
            && alias.pendingOption == pendingOption && alias.pendingSub == pendingSub;
    });
}

} // namespace

CmdSender::CmdLet::CmdLet(const QSharedPointer<Comm> &channel)
    : channel(channel)
{
}

CmdSender::CmdLet::~CmdLet() = default;

Communication *CmdSender::CmdLet::communication() const
{
    return channel ? channel->communication() : nullptr;
}

CmdSender::CmdSender(QObject *parent)
    : QObject(parent)
{
}

CmdSender::~CmdSender()
{
    // Comes first, so that queued calls holding this raw pointer are dropped instead of run.
    _liveness->clear();
    if (_replyConnection)
        disconnect(_replyConnection);
    // The timer goes before the body, because its callback uses the body.
    _timer.reset();
    _cmdLet.reset();
}

void CmdSender::setCmdLet(const QSharedPointer<CmdLet> &body)
{
    if (!body)
        return;
    // Without this, a second body on the same channel would have each reply delivered twice.
    if (_replyConnection)
        disconnect(_replyConnection);
    _cmdLet = body;
    // Both channel kinds declare the same reply signal.
    if (QObject *channel = body->channel ? body->channel->channelObject() : nullptr)
        _replyConnection = connect(channel, SIGNAL(s_REPLY(int, int, int, QByteArray)), this,
                                   SLOT(slot_onReply(int, int, int, QByteArray)));
    _timer = std::make_unique<__LegacyCmdHandler::_TimerCallbackHandler>();
    _timer->setCallback({&CmdSender::onTimer, this});
}

void CmdSender::onTimer(void *context)
{
    static_cast<CmdSender *>(context)->timerAction();
}

// True only for the call that ends an active run, so a reply and an abort cannot both claim the
// same run.
bool CmdSender::stop()
{
    if (!_timer || !_cmdLet || !_timer->isActive())
        return false;
    _timer->stop();
    _attempts = 0;
    return true;
}

bool CmdSender::isActive() const
{
    return _timer && _timer->isActive();
}

bool CmdSender::setRetryCount(int count)
{
    if (isActive())
        return false;
    _retryCount = count;
    return true;
}

bool CmdSender::setInterval(int msecs)
{
    if (isActive())
        return false;
    _interval = msecs;
    return true;
}

void CmdSender::startWith(int optionId, int subOperationId, const BodyWriter &writer)
{
    if (!_cmdLet)
        return;
    // The writer is skipped during a run, as it would overwrite the arguments that the remaining
    // repeats send.
    if (writer && !isActive())
        writer(*_cmdLet);
    startAction(optionId, subOperationId);
}

void CmdSender::post(CmdSender *sender, ThreadCallQueue::Call call)
{
    if (!sender)
        return;
    // The call is dropped when the thread has no queue. The liveness token lets the queue notice
    // that the sender is gone.
    if (const std::shared_ptr<ThreadCallQueue> queue = ThreadCallQueue::of(sender->thread()))
        queue->post(sender->_liveness, std::move(call));
}

void CmdSender::postStart(CmdSender *sender, int optionId, int subOperationId, BodyWriter writer)
{
    post(sender, [sender, optionId, subOperationId, writer = std::move(writer)] {
        sender->startWith(optionId, subOperationId, writer);
    });
}

void CmdSender::postAbort(CmdSender *sender)
{
    post(sender, [sender] { sender->abort(); });
}

void CmdSender::start(int optionId, int subOperationId)
{
    // Uses whatever arguments the body already holds.
    if (_cmdLet)
        startAction(optionId, subOperationId);
}

void CmdSender::abort()
{
    const int option = _cmdLet ? _cmdLet->optionId : -1;
    const int sub = _cmdLet ? _cmdLet->subOperationId : -1;
    // An abort that finds no active run emits nothing.
    if (stop())
        Q_EMIT sig_event(Aborted, option, sub);
}

void CmdSender::startTimer()
{
    // Endless, because timerAction counts the attempts and stops the timer itself.
    _timer->start(_interval, -1);
}

int CmdSender::lastSendError() const
{
    // Without a channel the result is 0, which timerAction reports as Sent.
    return _cmdLet && _cmdLet->channel ? _cmdLet->channel->channelLastError() : 0;
}

void CmdSender::startAction(int optionId, int subOperationId)
{
    if (isActive())
        return;
    _cmdLet->optionId = optionId;
    _cmdLet->subOperationId = subOperationId;
    // Started before the first send, so that the run already counts as active when a reply comes
    // in. The direct timerAction call then sends at once instead of one interval later.
    startTimer();
    timerAction();
}

void CmdSender::timerAction()
{
    const int option = _cmdLet->optionId;
    const int sub = _cmdLet->subOperationId;
    // With 3 tries and an interval of 1000, sends happen at about 0, 1000 and 2000 ms, and the
    // tick at 3000 finds _attempts at 3 and times out. The last send thus also gets a full
    // interval for its reply. A retry count of 0 times out without sending.
    if (_attempts >= _retryCount) {
        _timer->stop();
        _attempts = 0;
        Q_EMIT sig_event(TimedOut, option, sub);
        return;
    }
    ++_attempts;
    _cmdLet->send();
    // A failed send uses up an attempt like any other, and the next tick tries again.
    Q_EMIT sig_event(lastSendError() != 0 ? SendFailed : Sent, option, sub);
}

bool CmdSender::answersRun(int optionId, int subOperationId, int argument, const QByteArray &payload) const
{
    const int option = _cmdLet->optionId;
    const int sub = _cmdLet->subOperationId;
    // On an upgrade channel only the option is compared; the sub-operation of the reply does not
    // matter.
    if (_cmdLet->channel && _cmdLet->channel->channelKind() == Comm::UpgradeChannel) {
        const auto result = ZeloUpgradeCommunicationCmd::mapReplyToOptResult(optionId, subOperationId, argument, payload);
        return result.optionId() == option;
    }
    const auto result = CommunicationCmd::mapReplyToOptResult(optionId, subOperationId, argument, payload);
    return result.matchesReply(option, sub) || isAlias(result, option, sub);
}

void CmdSender::slot_onReply(int optionId, int subOperationId, int argument, QByteArray payload)
{
    // Every sender of the channel hears every reply; an idle one that drops late replies has
    // nothing to match it against, so it skips mapping the reply.
    if (!_cmdLet || (!isActive() && !_forwardLateReplies))
        return;
    if (answersRun(optionId, subOperationId, argument, payload))
        repliedAction(optionId, subOperationId, argument, payload);
}

void CmdSender::repliedAction(int optionId, int subOperationId, int argument, const QByteArray &payload)
{
    // The reply goes out before Finished, so a listener handles the result while it still regards
    // the run as open.
    if (stop()) {
        Q_EMIT sig_reply(optionId, subOperationId, argument, payload);
        Q_EMIT sig_event(Finished, _cmdLet->optionId, _cmdLet->subOperationId);
    } else if (_forwardLateReplies) {
        // A late reply is passed on without Finished, as its run has already ended.
        Q_EMIT sig_reply(optionId, subOperationId, argument, payload);
    }
}
