#pragma once

#include <QtGlobal>

#include <memory>

class QObject;
class QSocketNotifier;
class QTimer;
struct uv_loop_s;

namespace SocketManagerUV {

// Runs a worker thread's libuv loop together with the thread's Qt events (queued calls, Qt
// timers, socket notifiers, deferred deletes) in one wait: the thread sleeps until one of the
// loop's descriptors is ready, a libuv or Qt timer is due, or an event is posted to the thread,
// and nothing wakes it on a fixed period. Make it, run it and quit it in the worker thread only.
// With a pause after work, a turn that delivered something is followed by that pause (nothing is
// watched during it), so a busy thread takes what arrived meanwhile in one batch instead of
// waking for every event, and an idle one still sleeps until something comes.
// libuv counts a timer from the time the loop last woke, so timers started from Qt events should be
// UVthreadTimers, which count from the current time.
// A nested Qt event loop started from a libuv callback delivers Qt events only; the libuv loop
// carries on once that callback has returned (libuv loops cannot be run from their own callbacks).
class UVloopDriver final {
    Q_DISABLE_COPY_MOVE(UVloopDriver)

public:
    explicit UVloopDriver(uv_loop_s *loop, int pauseAfterWorkMs = 0);
    ~UVloopDriver();

    // Returns once quit() has been called, from a libuv callback or a Qt event of this thread.
    void run();
    void quit();

private:
    // One non-blocking turn of the libuv loop, then the timer set for its next due timer.
    void pump();
    void arm();

    uv_loop_s *_loop;
    const int _pauseAfterWorkMs;
    std::unique_ptr<QObject> _context;
    QSocketNotifier *_notifier = nullptr;
    QTimer *_timer = nullptr;
    quint64 _armedDue = 0;
    bool _pumping = false;
    bool _quit = false;
};

} // namespace SocketManagerUV
