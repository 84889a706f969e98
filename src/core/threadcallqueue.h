#pragma once

#include <QMutex>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

class QObject;
class QThread;

// Carries calls into one thread in batches. Calls posted from any thread run in the queue's
// thread in the order they were posted; a call posted while the thread has not yet taken the
// earlier ones joins them, so a burst of calls costs one event and one wake-up of the thread
// (each queued Qt call costs the poster a write to the thread's wake-up descriptor). A call runs
// only while the liveness it was posted with is set, which its target clears, in its own thread,
// when it goes. Calls keep no order with Qt's own queued calls into the same thread, so a target
// hears all its calls through one of the two. A call that runs a nested event loop holds back the
// calls queued behind it until it returns. Calls still queued when the thread ends are dropped.
class ThreadCallQueue final : public std::enable_shared_from_this<ThreadCallQueue>
{
public:
    using Call = std::function<void()>;

    // Made by a target in its own thread, cleared there (clear()) or by dropping the last copy
    // the target holds; posters keep copies, so they never touch the target itself.
    class Liveness
    {
    public:
        bool alive() const { return _alive; }
        void clear() { _alive = false; }

    private:
        bool _alive = true;
    };
    using pLiveness = std::shared_ptr<Liveness>;

    // While one lives in a thread, the wake-ups of the queues that thread posts to wait until the
    // outermost one ends, or until the thread is about to block in its event dispatcher (a nested
    // event loop), so a pass that posts many calls wakes each target thread once. The queues'
    // own passes and the socket and routine worker loops' turns run inside one.
    class DeferWakes
    {
    public:
        DeferWakes();
        ~DeferWakes();
        Q_DISABLE_COPY_MOVE(DeferWakes)
    };

    ~ThreadCallQueue();
    Q_DISABLE_COPY_MOVE(ThreadCallQueue)

    // The queue of thread, made on first use; null for no thread or one that has finished.
    static std::shared_ptr<ThreadCallQueue> of(QThread *thread);
    static std::shared_ptr<ThreadCallQueue> forCurrentThread();
    static pLiveness makeLiveness() { return std::make_shared<Liveness>(); }

    // Any thread. The call runs in the queue's thread if liveness is still set then.
    void post(const pLiveness &liveness, Call call);

    // The queue's thread only. Runs now what is queued, and what those calls queue in turn (up to
    // a bound), rather than at the next wake-up: a thread about to end has the calls still waiting
    // for it run, in order, before it lets go of what they use.
    void runPending();

private:
    class Waker;
    struct Entry
    {
        pLiveness liveness;
        Call call;
    };

    ThreadCallQueue() = default;
    void drain();
    // Posts the wake-up event that post() left to the end of a DeferWakes.
    void wake();
    // The wake-ups this thread deferred, now.
    static void flushDeferredWakes();
    // The thread has finished: nothing more runs and what is queued is dropped.
    void close();

    QMutex _mutex; // guards the three below
    std::deque<Entry> _pending;
    Waker *_waker = nullptr;
    bool _wakePosted = false;
    std::atomic<bool> _closed {false};
};
