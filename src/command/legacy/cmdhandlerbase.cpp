/*
 * Sets up, configures and tears down the sender that a handler drives from another thread. The
 * sender is touched directly only until installBody moves it; afterwards settings reach it as
 * queued calls, and destruction is passed to its own thread.
 */
#include "command/legacy/cmdhandlerbase.h"

#include "command/legacy/comm.h"
#include "command/legacy/qobjectdisposal.h"

#include <QThread>

CmdHandlerBase::CmdHandlerBase(const QSharedPointer<Comm> &channel, CmdSender *sender)
    : _channel(channel)
    , _sender(sender)
{
}

CmdHandlerBase::~CmdHandlerBase()
{
    // Derived parts are already destroyed here, so the receiver is cut off before anything else is
    // released.
    _receiver.disconnectSender(true);
    __LegacyCmdHandler::disposeInItsThread(_sender);
    _sender = nullptr;
    _channel.reset();
}

void CmdHandlerBase::installBody(const QSharedPointer<CmdSender::CmdLet> &body)
{
    // Must precede the move, as setCmdLet is a direct call into the sender. Without a channel
    // object the sender stays in its current thread.
    _sender->setCmdLet(body);
    QObject *channelObject = _channel ? _channel->channelObject() : nullptr;
    if (channelObject && channelObject->thread() != _sender->thread())
        _sender->moveToThread(channelObject->thread());
}

void CmdHandlerBase::callReplyCallback(int cmd, int subopt, const QString &message, bool error, int status,
                                       const QByteArray *data) const
{
    _replyCallback.call(message, error, status, cmd, subopt, data);
}

bool CmdHandlerBase::setSenderRetryCount(int count)
{
    if (senderBusy())
        return false;
    // The queued call captures the sender and not the handler, which may be gone when it runs.
    // True means queued, not yet applied.
    CmdSender *sender = _sender;
    CmdSender::post(sender, [sender, count] { sender->setRetryCount(count); });
    return true;
}

bool CmdHandlerBase::setSenderInterval(int msecs)
{
    if (senderBusy())
        return false;
    CmdSender *sender = _sender;
    CmdSender::post(sender, [sender, msecs] { sender->setInterval(msecs); });
    return true;
}
