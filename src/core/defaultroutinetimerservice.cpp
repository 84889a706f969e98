/*
 * Runs timers on one worker thread and delivers their ticks on the thread that created the handle.
 * Booking calls update the handle's receiver at once and queue an action; after a short delay the
 * worker takes the whole batch, arms its QTimers and posts ticks back. Each setting carries an
 * identity, by which the receiver drops ticks of an earlier setting. Handles must be destroyed
 * before the service, because their destructor still queues an action on it.
 */
#include "core/defaultroutinetimerservice.h"

#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <zlib.h>

#include <map>

namespace __DefaultRoutineTimerService {

// A negative count runs until stopped, 0 gives only the tick posted on arming, and 3 gives ticks
// 0, 1, 2 and 3.
struct _Setting
{
    int interval = -1;
    int count = -1;
    quint32 identity = 0;
};

class _Receiver;

// What the booking thread and the worker share about one handle; guarded by its mutex.
struct _Core
{
    QMutex mutex;
    // Settings made by setTimer and not yet taken by the worker, oldest first.
    QList<_Setting> pending;
    // Cleared before the receiver is deleted, so the worker never posts to a dead object.
    _Receiver *receiver = nullptr;
};

// Lives on the booking thread and filters the ticks that arrive there.
class _Receiver final : public QObject
{
public:
    RoutineTimerService::TickFunction function = nullptr;
    void *context = nullptr;
    _Setting setting;
    int tick = 0;
    bool active = false;

    void onTimeout(int interval, int count, int tickIndex, quint32 identity)
    {
        // Ticks already posted when the timer was stopped or set anew still arrive, and are
        // dropped here.
        if (!active || identity != setting.identity)
            return;
        tick = tickIndex;
        // The state is reset before the call, so on the last tick the function sees an inactive
        // timer and may start it again.
        if (count >= 0 && tickIndex >= count) {
            active = false;
            tick = 0;
        }
        // Last statement: the function may stop, restart or even destroy its own timer.
        if (function)
            function(context, interval, count, tickIndex);
    }
};

enum class _ActionType { Start, Stop, Remove };

struct _Action
{
    _ActionType type;
    // Shared ownership keeps the core alive until the worker has handled the action, even when the
    // handle is gone.
    QSharedPointer<_Core> core;
};

// Lives on the worker thread; owns one QTimer per handle that has been started.
class _Worker final : public QObject
{
public:
    void dispatch(const QList<_Action> &actions)
    {
        // Booking order matters: a Start run after the Remove of the same handle would create its
        // entry again.
        for (const _Action &action : actions) {
            switch (action.type) {
            case _ActionType::Start:
                arm(action.core);
                break;
            case _ActionType::Stop:
                // A handle that was never armed has no entry, and there is nothing to stop.
                if (auto it = _entries.find(action.core.data()); it != _entries.end())
                    it->second.timer->stop();
                break;
            case _ActionType::Remove:
                // Deletes the QTimer on the worker thread, where it was created.
                _entries.erase(action.core.data());
                break;
            }
        }
    }

private:
    struct _Entry
    {
        QSharedPointer<_Core> core;
        std::unique_ptr<QTimer> timer;
        _Setting setting;
        int tick = 0;
    };

    void arm(const QSharedPointer<_Core> &core)
    {
        _Setting setting;
        {
            QMutexLocker locker(&core->mutex);
            if (core->pending.isEmpty())
                return;
            // Each Start takes one setting, matching the one setTimer appended for it. Two
            // setTimer calls in one batch arm twice in order, and the later one stays in force.
            setting = core->pending.takeFirst();
        }
        auto it = _entries.find(core.data());
        if (it == _entries.end()) {
            _Entry entry;
            entry.core = core;
            // Created here rather than with the handle so that it belongs to the worker thread.
            // The raw key in the connection stays valid because the entry holds the core for as
            // long as the timer exists.
            entry.timer = std::make_unique<QTimer>();
            _Core *key = core.data();
            QObject::connect(entry.timer.get(), &QTimer::timeout, this, [this, key] { onTick(key); });
            it = _entries.emplace(key, std::move(entry)).first;
        }
        _Entry &entry = it->second;
        entry.timer->stop();
        entry.setting = setting;
        entry.tick = 0;
        // Tick 0 is posted at once, without waiting for the first interval.
        post(entry);
        if (setting.count != 0)
            entry.timer->start(qMax(0, setting.interval));
    }

    void onTick(_Core *key)
    {
        auto it = _entries.find(key);
        if (it == _entries.end())
            return;
        _Entry &entry = it->second;
        ++entry.tick;
        post(entry);
        // With a count of 3 the timer stops after posting tick 3; the receiver applies the same
        // test on its side.
        if (entry.setting.count >= 0 && entry.tick >= entry.setting.count)
            entry.timer->stop();
    }

    static void post(const _Entry &entry)
    {
        // Held across the posting, because the handle clears the pointer under this mutex before
        // deleting the receiver. Without it the receiver could vanish between the test and the
        // post.
        QMutexLocker locker(&entry.core->mutex);
        _Receiver *receiver = entry.core->receiver;
        if (!receiver)
            return;
        // Copied, since the entry may be armed anew before the posted call runs.
        const _Setting s = entry.setting;
        const int tick = entry.tick;
        QMetaObject::invokeMethod(
            receiver, [receiver, s, tick] { receiver->onTimeout(s.interval, s.count, tick, s.identity); },
            Qt::QueuedConnection);
    }

    std::map<_Core *, _Entry> _entries;
};

} // namespace __DefaultRoutineTimerService

using namespace __DefaultRoutineTimerService;

struct DefaultRoutineTimerService::Private
{
    explicit Private(int delay)
        : dispatchDelayMs(qMax(0, delay))
    {
        worker->moveToThread(&thread);
        dispatchTimer->setSingleShot(true);
        dispatchTimer->moveToThread(&thread);
        // With worker as the context object the dispatch runs on the worker thread.
        QObject::connect(dispatchTimer, &QTimer::timeout, worker, [this] { dispatchNow(); });
        thread.setObjectName(QStringLiteral("RoutineTimerService"));
        thread.start();
    }

    // Blocks until the worker thread has deleted both objects, so it must run on another thread,
    // and before quit ends the event loop that handles the call. Actions still queued are dropped.
    ~Private()
    {
        // Timers must be stopped and deleted on the thread they run on.
        QMetaObject::invokeMethod(
            worker,
            [this] {
                delete dispatchTimer;
                delete worker;
            },
            Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }

    // The first action of a batch starts the delay and later ones join without extending it, so
    // three quick calls lead to one dispatch. The timer is started through a queued call because a
    // QTimer must be started on its own thread.
    void queue(_ActionType type, const QSharedPointer<_Core> &core)
    {
        QMutexLocker locker(&actionsMutex);
        actions.append({type, core});
        if (dispatchScheduled)
            return;
        dispatchScheduled = true;
        QTimer *timer = dispatchTimer;
        const int delay = dispatchDelayMs;
        QMetaObject::invokeMethod(timer, [timer, delay] { timer->start(delay); }, Qt::QueuedConnection);
    }

    void dispatchNow()
    {
        QList<_Action> batch;
        {
            QMutexLocker locker(&actionsMutex);
            // List and flag change under one lock, so an action queued afterwards schedules a new
            // dispatch and none is lost. The lock is released before dispatching, so booking calls
            // need not wait for it.
            batch.swap(actions);
            dispatchScheduled = false;
        }
        worker->dispatch(batch);
    }

    const int dispatchDelayMs;
    QThread thread;
    _Worker *worker = new _Worker;
    QTimer *dispatchTimer = new QTimer;
    QMutex actionsMutex;
    QList<_Action> actions;
    bool dispatchScheduled = false;
};

namespace {

class _Handle final : public RoutineTimerService::Handle
{
public:
    // Only records the values: no action is queued and the timer stays inactive until setTimer.
    // The receiver belongs to the creating thread, which needs an event loop for ticks to arrive.
    _Handle(DefaultRoutineTimerService::Private *owner, RoutineTimerService::TickFunction function, void *context,
            int interval, int count)
        : owner(owner)
    {
        receiver->function = function;
        receiver->context = context;
        receiver->setting.interval = interval;
        receiver->setting.count = count;
        core->receiver = receiver;
    }

    ~_Handle() override
    {
        {
            QMutexLocker locker(&core->mutex);
            core->receiver = nullptr;
        }
        // Deleting on the booking thread also drops ticks already posted to it.
        delete receiver;
        // The worker's entry and this action hold the core until the worker has removed the entry.
        owner->queue(_ActionType::Remove, core);
    }

    void detach() override
    {
        // Ticks keep arriving and are counted, but call nothing; the timer itself runs on.
        receiver->function = nullptr;
        receiver->context = nullptr;
    }

    DefaultRoutineTimerService::Private *const owner;
    const QSharedPointer<_Core> core = QSharedPointer<_Core>::create();
    _Receiver *const receiver = new _Receiver;
};

// A fresh identity per setting: the CRC-32 of a new UUID's text.
quint32 newIdentity()
{
    const QByteArray text = QUuid::createUuid().toByteArray();
    return quint32(crc32(0L, reinterpret_cast<const Bytef *>(text.constData()), uInt(text.size())));
}

} // namespace

DefaultRoutineTimerService::DefaultRoutineTimerService(int dispatchDelayMs)
    : d(std::make_unique<Private>(dispatchDelayMs))
{
}

DefaultRoutineTimerService::~DefaultRoutineTimerService() = default;

// Gives null for a null handle, one of another class or one of another service, which turns the
// public methods into no-ops or default results.
static _Handle *ownHandle(const RoutineTimerService::HandlePtr &handle, DefaultRoutineTimerService::Private *d)
{
    auto *h = dynamic_cast<_Handle *>(handle.data());
    return h && h->owner == d ? h : nullptr;
}

RoutineTimerService::HandlePtr DefaultRoutineTimerService::createTimerRoutine(TickFunction function, void *context,
                                                                             int interval, int count)
{
    return HandlePtr(new _Handle(d.get(), function, context, interval, count));
}

void DefaultRoutineTimerService::setTimer(const HandlePtr &handle, int msec, int count)
{
    _Handle *h = ownHandle(handle, d.get());
    if (!h)
        return;
    const _Setting setting{msec, count, newIdentity()};
    {
        QMutexLocker locker(&h->core->mutex);
        // Appended before the Start is queued, so the worker finds the setting when it handles
        // that action.
        h->core->pending.append(setting);
    }
    // Set without a lock, as the receiver's fields are used only on the booking thread; call these
    // methods from there. The timer counts as active before the worker has armed it.
    h->receiver->setting = setting;
    h->receiver->tick = 0;
    h->receiver->active = true;
    d->queue(_ActionType::Start, h->core);
}

void DefaultRoutineTimerService::stopTimer(const HandlePtr &handle)
{
    _Handle *h = ownHandle(handle, d.get());
    // A timer that has reached its count is already inactive, so no Stop is queued for it.
    if (!h || !h->receiver->active)
        return;
    h->receiver->setting.identity = 0;
    h->receiver->tick = 0;
    h->receiver->active = false;
    d->queue(_ActionType::Stop, h->core);
}

bool DefaultRoutineTimerService::isTimerActive(const HandlePtr &handle) const
{
    const _Handle *h = ownHandle(handle, d.get());
    return h && h->receiver->active;
}

RoutineTimerService::TimerInfo DefaultRoutineTimerService::timerInfo(const HandlePtr &handle) const
{
    const _Handle *h = ownHandle(handle, d.get());
    if (!h)
        return {};
    const _Receiver *r = h->receiver;
    // The tick is the last one received, and 0 again once the timer has run out or been stopped.
    return {r->setting.interval, r->setting.count, r->tick, r->setting.identity};
}
