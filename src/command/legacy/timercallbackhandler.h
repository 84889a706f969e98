#pragma once

#include "command/legacy/cmdsender.h"

#include <QTimer>

namespace __LegacyCmdHandler {

// A sender's timer: a Qt timer owned by the sender, so it runs in the sender's thread and moves
// with it. A count n >= 0 calls back n + 1 times, -1 until stopped.
class _TimerCallbackHandler final : public CmdSender::TimerCallbackHandler
{
public:
    explicit _TimerCallbackHandler(QObject *owner);
    ~_TimerCallbackHandler() override;

    void start(int msecs, int repeatCount) override;
    void stop() override;
    bool isActive() const override;
    int repeatCount() const override { return _repeatCount; }
    void setCallback(const Callback &callback) override { _callback = callback; }

private:
    void onTimeout();

    QTimer *_timer = nullptr;
    Callback _callback;
    int _repeatCount = -1;
};

} // namespace __LegacyCmdHandler
