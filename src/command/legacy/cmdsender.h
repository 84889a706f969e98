#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QSharedPointer>

#include "core/threadcallqueue.h"

#include <functional>

class Comm;
class Communication;

// The retry engine of the legacy UDP protocol: puts one (option, sub-operation) on the wire
// through its command body, repeats it every interval until a matching reply arrives or
// retryCount sends are made, and reports what happened as numbered events plus the raw matching
// reply. Replies carry no request number, so a reply is recognised by the operation it names.
// Lives in the thread of its channel object: that is where requests may be built, where the
// channel's replies arrive and where its timer runs. Others start, abort and set it only through
// calls queued into its thread (post and what uses it), which keep their order, and hear it only
// through queued signals.
class CmdSender : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CmdSender)

public:
    // Event codes of sig_event.
    enum Event { Sent = 0, TimedOut = 1, Finished = 2, Aborted = 3, SendFailed = 4 };

    static constexpr int DefaultInterval = 1000;
    static constexpr int DefaultRetryCount = 3;

    // A command body: knows how to put its option and sub-operation on the wire through the
    // channel. Used only in the sender's thread once handed to it.
    class CmdLet
    {
    public:
        explicit CmdLet(const QSharedPointer<Comm> &channel);
        virtual ~CmdLet();
        Q_DISABLE_COPY_MOVE(CmdLet)

        // An option or sub-operation the body does not know sends nothing.
        virtual void send() = 0;

        // The command channel's Communication; null on an upgrade channel or without a channel.
        Communication *communication() const;

        QSharedPointer<Comm> channel;
        int optionId = -1;
        int subOperationId = -1;
    };

    // The timer a sender drives; its callback runs in the sender's thread.
    class TimerCallbackHandler
    {
    public:
        struct Callback
        {
            void (*function)(void *context) = nullptr;
            void *context = nullptr;
        };

        TimerCallbackHandler() = default;
        virtual ~TimerCallbackHandler() = default;
        Q_DISABLE_COPY_MOVE(TimerCallbackHandler)

        // repeatCount -1 repeats until stopped; n >= 0 calls back n + 1 times.
        virtual void start(int msecs, int repeatCount) = 0;
        virtual void stop() = 0;
        virtual bool isActive() const = 0;
        virtual int repeatCount() const = 0;
        virtual void setCallback(const Callback &callback) = 0;
    };

    // Writes a run's arguments into the body, in the sender's thread, just before the run starts.
    using BodyWriter = std::function<void(CmdLet &)>;

    // A writer for a body of type Body from a function of that type.
    template<typename Body, typename Function>
    static BodyWriter writerFor(Function write)
    {
        return [write = std::move(write)](CmdLet &body) { write(static_cast<Body &>(body)); };
    }

    explicit CmdSender(QObject *parent = nullptr);
    ~CmdSender() override;

    // Call in the sender's thread, before it is moved to its channel's thread. A null body does
    // nothing.
    void setCmdLet(const QSharedPointer<CmdLet> &body);

    bool stop();
    bool isActive() const;
    bool setRetryCount(int count);
    bool setInterval(int msecs);
    int retryCount() const { return _retryCount; }
    int interval() const { return _interval; }
    int attempts() const { return _attempts; }
    void setForwardLateReplies(bool forward) { _forwardLateReplies = forward; }

    // Starts (option, sub) with the arguments writer puts into the body; ignored, arguments and
    // all, while a run is active. Sender's thread only.
    void startWith(int optionId, int subOperationId, const BodyWriter &writer);

    // Queue a start (the writer and everything it captured travel by value) or an abort into the
    // sender's thread; calls made in that thread still run later, never inside the caller.
    static void postStart(CmdSender *sender, int optionId, int subOperationId, BodyWriter writer = {});
    static void postAbort(CmdSender *sender);
    // Any other call into the sender's thread, in order with the starts and aborts; dropped once
    // the sender is gone. The calls of one pass of the poster's thread wake that thread once.
    static void post(CmdSender *sender, ThreadCallQueue::Call call);

Q_SIGNALS:
    void sig_event(int event, int optionId, int subOperationId);
    void sig_reply(int optionId, int subOperationId, int argument, QByteArray payload);

public Q_SLOTS:
    void start(int optionId, int subOperationId);
    void abort();
    void slot_onReply(int optionId, int subOperationId, int argument, QByteArray payload);

protected:
    virtual void startAction(int optionId, int subOperationId);
    virtual void timerAction();
    virtual void repliedAction(int optionId, int subOperationId, int argument, const QByteArray &payload);

    CmdLet *cmdLet() const { return _cmdLet.data(); }
    TimerCallbackHandler *timer() const { return _timer.get(); }
    // The channel's last error after the body's latest send.
    int lastSendError() const;
    // Starts the timer with the interval, endless.
    void startTimer();

    int _attempts = 0;

private:
    static void onTimer(void *context);
    bool answersRun(int optionId, int subOperationId, int argument, const QByteArray &payload) const;

    int _interval = DefaultInterval;
    int _retryCount = DefaultRetryCount;
    bool _forwardLateReplies = false;
    QSharedPointer<CmdLet> _cmdLet;
    std::unique_ptr<TimerCallbackHandler> _timer;
    QMetaObject::Connection _replyConnection;
    const ThreadCallQueue::pLiveness _liveness = ThreadCallQueue::makeLiveness();
};
