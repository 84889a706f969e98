#pragma once

#include "command/legacy/cmdhandlerbase.h"

// An automatic command handler: runs one legacy operation at a time against one device and turns
// what its sender reports into user-facing reports (status 0 timed out, 1 started, 2 succeeded,
// 3 failed, 4 refused before sending). An operation is validated, its arguments travel by value
// with the queued start, and the handler counts as busy from then until its run ends, so a
// second operation can never replace the first one's arguments.
class AutoCmdHandler : public CmdHandlerBase
{
public:
    // Flag bits: connect the receiver only at the first start; disconnect it after every
    // finished or timed-out run.
    enum Flag { ConnectAtStart = 1, DisconnectAfterRun = 2 };

    ~AutoCmdHandler() override;

    void setDelegate(ValidatorDelegate *delegate) override;
    bool hasNoDelegate() const override;
    virtual void report(int cmd, int subopt, const QString &message, bool error, int status,
                        const QByteArray *data = nullptr);
    virtual void abort();

    bool isBusy() const { return _busy; }
    int currentCmd() const { return _cmd; }
    int currentSubopt() const { return _sub; }

protected:
    AutoCmdHandler(const QSharedPointer<Comm> &channel, int flags);

    virtual bool validate(int cmd, int subopt);
    virtual void reportStatus(int status);
    virtual void onReply(int opt, int subopt, int arg, const QByteArray &payload);
    virtual void onFinished() {}
    virtual void onAborted() {}

    // Stores (cmd, subopt) and starts the sender with the arguments writer puts into the body.
    void startSender(int cmd, int subopt, CmdSender::BodyWriter writer = {});
    // The common steps of an operation: validate, then start; false when refused.
    bool runOperation(int cmd, int subopt, CmdSender::BodyWriter writer = {});
    // The status of a reply to a set: 2 done, 3 failed, or -1 when the reply is not a set's (it
    // is logged under who and dropped).
    static int setReplyStatus(const char *who, int opt, int subopt, int arg, const QByteArray &payload);
    bool senderBusy() const override { return _busy; }

    int _cmd = -1;
    int _sub = -1;
    const int _flags = 0;

private:
    static void eventEntry(void *context, int event, int opt, int subopt);
    static void replyEntry(void *context, int opt, int subopt, int arg, const QByteArray &payload);
    void onEvent(int event);
    void finish();

    bool _busy = false;
};
