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
    // A coarse timer's expiries land on a grid of the loop clock, at most about a twentieth of
    // the interval late (never early), so the coarse timers of many objects that share a thread,
    // and of threads that share the clock, fire in the same turns and wake their threads once
    // for all of them. Intervals under 400 ms stay precise. Takes effect at the next start().
    void setCoarse(bool coarse);
    // Where a coarse timer of msecs started at now (ms on the loop clock) first fires: the first
    // grid point at least msecs away.
    static quint64 coarseDue(quint64 now, int msecs);
    // Where it fires after firing for lastDue, seen at now: one interval on, counted from the
    // grid point rather than from a late now, or from now when whole intervals were missed.
    static quint64 nextCoarseDue(quint64 lastDue, quint64 now, int msecs);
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
