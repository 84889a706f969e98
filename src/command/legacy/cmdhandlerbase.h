#pragma once

#include "command/legacy/cmdsender.h"
#include "command/legacy/eventreceiver.h"
#include "core/callbackadapters.h"
#include "devopt/cmdvalidator.h"

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

class Comm;

// What every automatic command handler and the slideshow sync share: the channel, the validator
// delegate, the receiver of the sender's events, the sender itself and the reply callback. The
// handler and its callbacks belong to the thread that created it; the sender is moved to the
// thread of the channel object and met only through queued calls and signals.
class CmdHandlerBase : public CmdValidator
{
public:
    // (context, message, error, status, cmd, subopt, data): data null for none.
    using ReplyCallback
        = CallbackAdapters::Registration<void, const QString &, bool, int, int, int, const QByteArray *>;

    ~CmdHandlerBase() override;
    Q_DISABLE_COPY_MOVE(CmdHandlerBase)

    void setReplyCallback(const ReplyCallback &callback) { _replyCallback = callback; }
    const QSharedPointer<Comm> &channel() const { return _channel; }

    // Passed to the idle sender, in order with later starts; false while the handler is busy.
    bool setSenderRetryCount(int count);
    bool setSenderInterval(int msecs);

protected:
    // Takes ownership of sender, which must live in the current thread.
    CmdHandlerBase(const QSharedPointer<Comm> &channel, CmdSender *sender);

    // Hands the body to the sender and moves the sender to the channel object's thread.
    void installBody(const QSharedPointer<CmdSender::CmdLet> &body);
    void callReplyCallback(int cmd, int subopt, const QString &message, bool error, int status,
                           const QByteArray *data) const;
    virtual bool senderBusy() const = 0;

    QSharedPointer<Comm> _channel;
    EventReceiver _receiver;
    CmdSender *_sender = nullptr;
    ReplyCallback _replyCallback;
};
