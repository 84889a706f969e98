#pragma once

#include "transport/socket/managedsocketinterface.h"

#include <QtGlobal>

namespace SocketManagerUV {

// A repeating timer on the libuv loop of a worker thread, with a repeat count and a plain
// callback. Started with count n >= 0 it calls back n + 1 times, one interval apart, and stops; a
// negative count repeats until stop() or destruction. It belongs to the loop's thread: make,
// start, stop, query and destroy it there only. The callback may stop, restart or re-target its
// own timer.
class UVthreadTimer {
    Q_DISABLE_COPY_MOVE(UVthreadTimer)

public:
    struct Callback {
        void (*function)(void *context) = nullptr;
        void *context = nullptr;
    };

    explicit UVthreadTimer(const LoopContext &context);
    virtual ~UVthreadTimer();

    void setCallback(const Callback &callback);
    // Starting a running timer restarts it with the new interval and count.
    void start(int msecs, int repeatCount);
    void stop();
    bool isActive() const;
    // Each expiry decrements it while it is positive.
    int repeatCount() const;

private:
    struct Private;
    Private *_d;
};

} // namespace SocketManagerUV
