#include "core/threadcallqueue.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QThread>

#include <vector>

namespace {

QEvent::Type drainEventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// The queues of the running threads. Never destroyed, so a queue that outlives its users at
// process end is still reachable rather than leaked.
struct Registry
{
    QMutex mutex;
    QHash<QThread *, std::shared_ptr<ThreadCallQueue>> queues;
};

Registry &registry()
{
    static auto *const instance = new Registry;
    return *instance;
}

// The wake-ups the current thread holds back while a DeferWakes lives in it.
struct DeferredWakes
{
    int depth = 0;
    bool hooked = false;
    std::vector<std::shared_ptr<ThreadCallQueue>> queues;
};

thread_local DeferredWakes t_deferred;

} // namespace

// Lives in the queue's thread; its one event says "take what is queued".
class ThreadCallQueue::Waker final : public QObject
{
public:
    explicit Waker(ThreadCallQueue *queue) : _queue(queue) {}

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != drainEventType())
            return QObject::event(event);
        _queue->drain();
        return true;
    }

private:
    ThreadCallQueue *const _queue;
};

ThreadCallQueue::~ThreadCallQueue()
{
    close();
}

std::shared_ptr<ThreadCallQueue> ThreadCallQueue::of(QThread *thread)
{
    if (!thread)
        return {};
    // A thread mostly posts to the thread it posted to last: that queue is found without the
    // registry's lock (a lock every poster of the process would share) while it is open.
    thread_local QThread *lastThread = nullptr;
    thread_local std::weak_ptr<ThreadCallQueue> lastQueue;
    if (thread == lastThread) {
        if (std::shared_ptr<ThreadCallQueue> queue = lastQueue.lock();
            queue && !queue->_closed.load(std::memory_order_acquire))
            return queue;
    }
    if (thread->isFinished())
        return {};
    Registry &r = registry();
    QMutexLocker locker(&r.mutex);
    std::shared_ptr<ThreadCallQueue> &queue = r.queues[thread];
    if (!queue) {
        queue.reset(new ThreadCallQueue);
        auto *waker = new Waker(queue.get());
        if (thread != QThread::currentThread())
            waker->moveToThread(thread);
        queue->_waker = waker;
        // Emitted in the ending thread itself, where the waker may still be deleted.
        QObject::connect(thread, &QThread::finished, thread, [thread] {
            std::shared_ptr<ThreadCallQueue> gone;
            {
                QMutexLocker lock(&registry().mutex);
                gone = registry().queues.take(thread);
            }
            if (gone)
                gone->close();
        }, Qt::DirectConnection);
    }
    lastThread = thread;
    lastQueue = queue;
    return queue;
}

std::shared_ptr<ThreadCallQueue> ThreadCallQueue::forCurrentThread()
{
    return of(QThread::currentThread());
}

void ThreadCallQueue::post(const pLiveness &liveness, Call call)
{
    QMutexLocker locker(&_mutex);
    if (!_waker)
        return;
    _pending.push_back(Entry {liveness, std::move(call)});
    if (_wakePosted)
        return;
    _wakePosted = true;
    if (t_deferred.depth > 0) {
        locker.unlock();
        t_deferred.queues.push_back(shared_from_this());
        return;
    }
    QCoreApplication::postEvent(_waker, new QEvent(drainEventType()));
}

void ThreadCallQueue::wake()
{
    QMutexLocker locker(&_mutex);
    if (_waker)
        QCoreApplication::postEvent(_waker, new QEvent(drainEventType()));
}

void ThreadCallQueue::flushDeferredWakes()
{
    std::vector<std::shared_ptr<ThreadCallQueue>> queues;
    queues.swap(t_deferred.queues);
    for (const std::shared_ptr<ThreadCallQueue> &queue : queues)
        queue->wake();
}

ThreadCallQueue::DeferWakes::DeferWakes()
{
    if (t_deferred.depth++ > 0 || t_deferred.hooked)
        return;
    // A nested event loop inside the scope must not sleep on calls it has not handed over yet.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                         [] { flushDeferredWakes(); }, Qt::DirectConnection);
        t_deferred.hooked = true;
    }
}

ThreadCallQueue::DeferWakes::~DeferWakes()
{
    if (--t_deferred.depth == 0)
        flushDeferredWakes();
}

void ThreadCallQueue::drain()
{
    const DeferWakes deferred;
    // One at a time, so a call may clear the liveness of the calls behind it. Calls posted during
    // a round run in the next one, up to a few rounds: more waits for the next event, as a Qt
    // event posted during a pass would, so a call that posts itself again cannot keep the thread
    // in here.
    constexpr int Rounds = 4;
    for (int round = 0; round < Rounds; ++round) {
        size_t left = 0;
        {
            QMutexLocker locker(&_mutex);
            left = _pending.size();
        }
        if (left == 0)
            break;
        for (; left > 0; --left) {
            Entry entry;
            {
                QMutexLocker locker(&_mutex);
                if (_pending.empty())
                    break;
                entry = std::move(_pending.front());
                _pending.pop_front();
            }
            if (entry.call && (!entry.liveness || entry.liveness->alive()))
                entry.call();
        }
    }
    QMutexLocker locker(&_mutex);
    _wakePosted = false;
    if (!_pending.empty() && _waker) {
        _wakePosted = true;
        QCoreApplication::postEvent(_waker, new QEvent(drainEventType()));
    }
}

void ThreadCallQueue::runPending()
{
    // A call that keeps posting itself cannot hold the thread here for good.
    constexpr int Passes = 64;
    for (int pass = 0; pass < Passes; ++pass) {
        {
            QMutexLocker locker(&_mutex);
            if (_pending.empty())
                return;
        }
        drain();
    }
}

void ThreadCallQueue::close()
{
    std::deque<Entry> dropped;
    QMutexLocker locker(&_mutex);
    _closed.store(true, std::memory_order_release);
    delete _waker;
    _waker = nullptr;
    _wakePosted = false;
    dropped.swap(_pending);
    locker.unlock();
}
