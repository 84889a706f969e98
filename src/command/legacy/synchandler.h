#pragma once

#include "command/legacy/cmdhandlerbase.h"

#include <QObject>

// The slideshow synchronisation of one device: asks the device to start synchronising, then
// polls it once an interval while it answers with short text states, until it reports the end,
// the user cancels or it falls silent. Every report is made under option 63, sub-operation 1.
class SyncHandler final : public QObject, public CmdHandlerBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SyncHandler)

public:
    static constexpr int SlideshowOption = 63;

    explicit SyncHandler(const QSharedPointer<Comm> &channel, QObject *parent = nullptr);
    ~SyncHandler() override;

    void start();
    void tryStop();
    bool isRunning() const { return _syncState != 0; }
    void reset();

public Q_SLOTS:
    void defferSendEvent();

protected:
    bool senderBusy() const override { return isRunning(); }

private:
    static void eventEntry(void *context, int event, int opt, int third);
    static void replyEntry(void *context, int opt, int subopt, int arg, const QByteArray &payload);
    void reply(int event, int opt, int third);
    void wrapReplyCallback(int opt, int subopt, int arg, const QByteArray &payload);
    void reportStep(const QString &message, bool error, int state);

    int _syncState = 0;
    QString _lastMessage;
    bool _lastError = false;
};

namespace __LegacyCmdHandler {

// The sync protocol on the sender's side. Its state decides what each tick sends; the base
// attempt counter counts down the ticks left without an answer (5 at a start or stop, 20 after
// each answer that keeps the sync going).
class _SyncCmdSender final : public CmdSender
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_SyncCmdSender)

public:
    enum SyncState { Idle = 0, Initializing = 1, Running = 2, Cancelling = 3 };
    static constexpr int StartCountdown = 5;
    static constexpr int AnswerCountdown = 20;

    explicit _SyncCmdSender(QObject *parent = nullptr);
    ~_SyncCmdSender() override;

protected:
    void startAction(int optionId, int subOperationId) override;
    void timerAction() override;
    void repliedAction(int optionId, int subOperationId, int argument, const QByteArray &payload) override;

private:
    // Sends 63/sub; true when the channel took it.
    bool sendSlideshow(int sub);

    int _syncState = Idle;
};

class _SyncCmdLet final : public CmdSender::CmdLet
{
public:
    using CmdLet::CmdLet;
    void send() override;
};

} // namespace __LegacyCmdHandler
