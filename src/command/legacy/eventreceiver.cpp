/*
 * Carries a sender's signals into the receiver's thread. The connected lambdas run directly in the
 * sender's thread and only post to the call queue; the queued calls then reach the slots, which
 * invoke the callbacks. The liveness token ties each queued call to the receiver's lifetime.
 */
#include "command/legacy/eventreceiver.h"

#include "command/legacy/cmdsender.h"

#include <QTimer>

EventReceiver::EventReceiver(QObject *parent)
    : QObject(parent)
{
}

EventReceiver::~EventReceiver()
{
    disconnectSender(true);
    // Cleared after the disconnect, when no new calls are being posted, so those still queued do
    // not run on a destroyed receiver.
    _liveness->clear();
}

void EventReceiver::connectSender(CmdSender *sender)
{
    if (sender && _sender == sender)
        _disconnectPending = false;
    // A different sender is ignored while one is connected; disconnect first to switch.
    if (!sender || _sender)
        return;
    // Without a call queue for the receiver's thread nothing could be delivered, so the receiver
    // stays unconnected.
    const std::shared_ptr<ThreadCallQueue> queue = ThreadCallQueue::of(thread());
    if (!queue)
        return;
    // These run in the sender's thread and only queue: the receiver itself is touched in its own
    // thread, and only while it lives.
    const ThreadCallQueue::pLiveness liveness = _liveness;
    _eventConnection = connect(
        sender, &CmdSender::sig_event, this,
        [this, queue, liveness](int event, int optionId, int subOperationId) {
            queue->post(liveness, [this, event, optionId, subOperationId] {
                slot_onEvent(event, optionId, subOperationId);
            });
        },
        Qt::DirectConnection);
    _replyConnection = connect(
        sender, &CmdSender::sig_reply, this,
        [this, queue, liveness](int optionId, int subOperationId, int argument, const QByteArray &payload) {
            queue->post(liveness, [this, optionId, subOperationId, argument, payload] {
                slot_onReply(optionId, subOperationId, argument, payload);
            });
        },
        Qt::DirectConnection);
    _sender = sender;
}

void EventReceiver::disconnectSender(bool now)
{
    if (!_sender)
        return;
    if (!now) {
        _disconnectPending = true;
        QTimer::singleShot(0, this, &EventReceiver::slot_differDisconnect);
        return;
    }
    // Clearing the flag also makes a deferred disconnect that is still on its timer do nothing
    // when it fires.
    _disconnectPending = false;
    disconnect(_eventConnection);
    disconnect(_replyConnection);
    _sender = nullptr;
}

void EventReceiver::slot_onEvent(int event, int optionId, int subOperationId)
{
    if (_eventCallback.function)
        _eventCallback.function(_eventCallback.context, event, optionId, subOperationId);
}

void EventReceiver::slot_onReply(int optionId, int subOperationId, int argument, QByteArray payload)
{
    if (_replyCallback.function)
        _replyCallback.function(_replyCallback.context, optionId, subOperationId, argument, payload);
}

// The timer is not stopped when a disconnect is called off, so the flag decides here.
void EventReceiver::slot_differDisconnect()
{
    if (_disconnectPending)
        disconnectSender(true);
}
