#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QObject>

#include "core/threadcallqueue.h"

class CmdSender;

// The handler-side end of a command sender: receives the sender's events and replies in the
// receiver's own thread and passes them to two plain callbacks. They always arrive later,
// through the receiver thread's call queue, so a callback never runs inside the sender's own
// call chain, even when both live in one thread; what a fleet's senders report in one pass of
// their thread reaches the receivers' thread as one batch.
class EventReceiver final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EventReceiver)

public:
    struct ReplyCallback
    {
        void (*function)(void *context, int optionId, int subOperationId, int argument, const QByteArray &payload)
            = nullptr;
        void *context = nullptr;
    };
    struct EventCallback
    {
        void (*function)(void *context, int event, int optionId, int subOperationId) = nullptr;
        void *context = nullptr;
    };

    explicit EventReceiver(QObject *parent = nullptr);
    ~EventReceiver() override;

    void setReplyCallback(const ReplyCallback &callback) { _replyCallback = callback; }
    void setEventCallback(const EventCallback &callback) { _eventCallback = callback; }

    // Connecting the sender that is already connected keeps it: a deferred disconnect still
    // pending is called off.
    void connectSender(CmdSender *sender);
    // now: at once; otherwise on the next turn of this thread's loop.
    void disconnectSender(bool now);
    bool isConnected() const { return _sender != nullptr; }

public Q_SLOTS:
    void slot_onEvent(int event, int optionId, int subOperationId);
    void slot_onReply(int optionId, int subOperationId, int argument, QByteArray payload);
    void slot_differDisconnect();

private:
    QObject *_sender = nullptr;
    const ThreadCallQueue::pLiveness _liveness = ThreadCallQueue::makeLiveness();
    bool _disconnectPending = false;
    ReplyCallback _replyCallback;
    EventCallback _eventCallback;
    QMetaObject::Connection _eventConnection;
    QMetaObject::Connection _replyConnection;
};
