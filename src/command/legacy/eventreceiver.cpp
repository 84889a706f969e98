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
}

void EventReceiver::connectSender(CmdSender *sender)
{
    if (sender && _sender == sender)
        _disconnectPending = false;
    if (!sender || _sender)
        return;
    _eventConnection
        = connect(sender, &CmdSender::sig_event, this, &EventReceiver::slot_onEvent, Qt::QueuedConnection);
    _replyConnection
        = connect(sender, &CmdSender::sig_reply, this, &EventReceiver::slot_onReply, Qt::QueuedConnection);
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

void EventReceiver::slot_differDisconnect()
{
    if (_disconnectPending)
        disconnectSender(true);
}
