#include "device/routines/routineholder.h"

#include <openssl/crypto.h>

#include "device/routines/routinehandle.h"
#include "device/routines/routinelog.h"
#include "device/routines/scheduleeventsender.h"
#include "transport/socket/uvloopdriver.h"
#include "transport/socket/uvthreadtimer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <uv.h>

#include <cstdlib>
#include <set>

namespace __InteractiveCmdRoutineHandler {

namespace {

constexpr int PendingTickMs = 10;
// A busy worker takes its timers and replies in batches this far apart rather than waking for
// each one; an idle worker sleeps until something is due.
constexpr int WorkPauseMs = 10;
constexpr int ItemsPerTick = 10;

_InteractiveCmdRoutineHandle *concrete(const pInteractiveCmdRoutineHandle &handle)
{
    return dynamic_cast<_InteractiveCmdRoutineHandle *>(handle.data());
}

// The worker thread runs the agent's loop as its whole life: running the loop from a queued
// call would nest its event pump inside an event delivery.
class WorkerThread final : public QThread
{
public:
    explicit WorkerThread(RoutineAgent *agent) : _agent(agent) {}

protected:
    void run() override
    {
        _agent->routine();
        // OpenSSL frees its per-thread state (error queue, random generators) when a thread ends,
        // but not when its own clean-up at exit ran first; the thread's work is done here.
        OPENSSL_thread_stop();
    }

private:
    RoutineAgent *_agent;
};

} // namespace

// One running routine, owned by the agent and referenced by its handle.
struct RoutineRecord
{
    enum State { New = 0, Running = 1, Finished = 2 };

    RoutineAgentPriv *priv = nullptr;
    std::unique_ptr<SocketManagerUV::UVthreadTimer> timer;
    // Keeps the handle, and with it the delegate, alive while the routine exists.
    pInteractiveCmdRoutineHandle handle;
    int state = New;

    _InteractiveCmdRoutineHandle *h() const { return static_cast<_InteractiveCmdRoutineHandle *>(handle.data()); }
};

// Everything the agent keeps; touched only on the worker thread.
struct RoutineAgentPriv
{
    uv_loop_t loop{};
    // Set while the worker thread runs the loop.
    SocketManagerUV::UVloopDriver *driver = nullptr;
    _ScheduleEventSender::Registry senders;
    std::unique_ptr<SocketManagerUV::UVthreadTimer> startTimer;
    std::unique_ptr<SocketManagerUV::UVthreadTimer> chainTimer;
    QList<RoutineRecord *> pendingRecords;
    pInteractiveCmdRoutineHandleList pendingChain;
    std::set<RoutineRecord *> records;
    bool started = false;
    bool closed = false;

    SocketManagerUV::LoopContext context() { return {&loop, QThread::currentThread()}; }

    void add(const pInteractiveCmdRoutineHandle &handle);
    void remove(const pInteractiveCmdRoutineHandle &handle);
    void update(const pInteractiveCmdRoutineHandle &handle);
    void reset(const pInteractiveCmdRoutineHandle &handle);
    void perform(int kind, const pInteractiveCmdRoutineHandle &handle);
    void destroyRecord(RoutineRecord *record);
    void destroyAll();
    void queueRecord(RoutineRecord *record);

    static void onPendingTick(void *context);
    static void _processPendingChain(void *context);
    static void onRoutineTick(void *context);
    static void onExecuted(void *context);
    static void onFinished(void *context);
};

void RoutineAgentPriv::perform(int kind, const pInteractiveCmdRoutineHandle &handle)
{
    switch (kind) {
    case InteractiveCmdRoutineHandleAction::Add:
        add(handle);
        break;
    case InteractiveCmdRoutineHandleAction::Remove:
        remove(handle);
        break;
    case InteractiveCmdRoutineHandleAction::Update:
        update(handle);
        break;
    case InteractiveCmdRoutineHandleAction::Reset:
        reset(handle);
        break;
    default:
        break;
    }
}

void RoutineAgentPriv::queueRecord(RoutineRecord *record)
{
    if (!pendingRecords.contains(record))
        pendingRecords.append(record);
    if (!startTimer->isActive())
        startTimer->start(PendingTickMs, -1);
}

void RoutineAgentPriv::add(const pInteractiveCmdRoutineHandle &handle)
{
    _InteractiveCmdRoutineHandle *h = concrete(handle);
    if (!h)
        return;
    if (h->record) {
        if (h->record->state != RoutineRecord::Finished) {
            update(handle);
            return;
        }
        qCDebug(lcRoutine) << "RoutineAgentPriv::add in finished status, just make a remove-add process"
                           << (h->delegate ? h->delegate->description() : QString());
        remove(handle);
    }
    // Taken even when nothing runs, so the setting cannot be mistaken for a later action's.
    const RoutineExecDelegate::pInfoProvider provider = h->takePendingTimerInfo();
    if (!h->delegate)
        return;
    if (provider)
        h->delegate->applyTimerInfo(provider);

    auto *record = new RoutineRecord;
    record->priv = this;
    record->handle = handle;
    record->timer = std::make_unique<SocketManagerUV::UVthreadTimer>(context());
    record->timer->setCallback({&RoutineAgentPriv::onRoutineTick, record});
    // A fleet's routines share their threads: on a common grid they fall due together and wake
    // the routine, GUI and socket threads once per grid step rather than once per device.
    record->timer->setCoarse(true);
    h->delegate->executed = {&RoutineAgentPriv::onExecuted, record};
    h->delegate->finished = {&RoutineAgentPriv::onFinished, record};
    h->record = record;
    records.insert(record);
    queueRecord(record);
}

void RoutineAgentPriv::remove(const pInteractiveCmdRoutineHandle &handle)
{
    _InteractiveCmdRoutineHandle *h = concrete(handle);
    if (h && h->record && h->delegate)
        destroyRecord(h->record);
    pendingChain.removeAll(handle);
}

void RoutineAgentPriv::update(const pInteractiveCmdRoutineHandle &handle)
{
    _InteractiveCmdRoutineHandle *h = concrete(handle);
    if (!h)
        return;
    // An update of a stopped timer still uses up its own setting, or the next start would run
    // with it.
    const RoutineExecDelegate::pInfoProvider provider = h->takePendingTimerInfo();
    if (!h->record || !h->delegate)
        return;
    const QString from = h->delegate->description();
    if (provider) {
        h->delegate->applyTimerInfo(provider);
        if (h->record->timer->isActive()) {
            h->record->timer->start(h->delegate->period(), -1);
            h->delegate->doExec();
        }
    }
    if (h->record && h->delegate)
        qCDebug(lcRoutine) << "RoutineAgentPriv::update" << h->record->state << "from" << from << "to"
                           << h->delegate->description();
}

void RoutineAgentPriv::reset(const pInteractiveCmdRoutineHandle &handle)
{
    _InteractiveCmdRoutineHandle *h = concrete(handle);
    if (!h || !h->record || !h->delegate)
        return;
    qCDebug(lcRoutine) << "RoutineAgentPriv::reset" << h->record->state << h->delegate->description();
    h->delegate->reset();
}

void RoutineAgentPriv::destroyRecord(RoutineRecord *record)
{
    records.erase(record);
    pendingRecords.removeAll(record);
    _InteractiveCmdRoutineHandle *h = record->h();
    h->record = nullptr;
    if (RoutineExecDelegate *delegate = h->delegate) {
        // A reply that arrives after the routine is gone must not reach this record.
        delegate->executed = {};
        delegate->finished = {};
        delegate->stop();
    }
    record->timer.reset();
    record->state = RoutineRecord::Finished;
    // Released last: it may be the handle's last reference, which deletes the delegate.
    pInteractiveCmdRoutineHandle keep = std::move(record->handle);
    delete record;
}

void RoutineAgentPriv::destroyAll()
{
    while (!records.empty())
        destroyRecord(*records.begin());
    pendingRecords.clear();
    pendingChain.clear();
}

void RoutineAgentPriv::onPendingTick(void *context)
{
    auto *self = static_cast<RoutineAgentPriv *>(context);
    for (int i = 0; i < ItemsPerTick && !self->pendingRecords.isEmpty(); ++i) {
        RoutineRecord *record = self->pendingRecords.takeFirst();
        switch (record->state) {
        case RoutineRecord::New: {
            record->state = RoutineRecord::Running;
            RoutineExecDelegate *delegate = record->h()->delegate;
            record->timer->start(delegate->period(), -1);
            delegate->doExec();
            break;
        }
        case RoutineRecord::Finished:
            self->destroyRecord(record);
            break;
        default:
            break;
        }
    }
    if (self->pendingRecords.isEmpty())
        self->startTimer->stop();
}

void RoutineAgentPriv::_processPendingChain(void *context)
{
    auto *self = static_cast<RoutineAgentPriv *>(context);
    for (int i = 0; i < ItemsPerTick && !self->pendingChain.isEmpty(); ++i)
        self->add(self->pendingChain.takeFirst());
    if (self->pendingChain.isEmpty()) {
        self->chainTimer->stop();
        qCDebug(lcRoutine) << "RoutineAgentPriv::_processPendingChain end";
    }
}

void RoutineAgentPriv::onRoutineTick(void *context)
{
    auto *record = static_cast<RoutineRecord *>(context);
    if (RoutineExecDelegate *delegate = record->h()->delegate)
        delegate->doExec();
}

void RoutineAgentPriv::onExecuted(void *context)
{
    auto *record = static_cast<RoutineRecord *>(context);
    RoutineAgentPriv *self = record->priv;
    bool appended = false;
    for (const pInteractiveCmdRoutineHandle &next : record->h()->chainList) {
        if (!self->pendingChain.contains(next)) {
            self->pendingChain.append(next);
            appended = true;
        }
    }
    if (appended && !self->chainTimer->isActive())
        self->chainTimer->start(PendingTickMs, -1);
}

void RoutineAgentPriv::onFinished(void *context)
{
    auto *record = static_cast<RoutineRecord *>(context);
    if (record->timer->isActive())
        record->timer->stop();
    record->state = RoutineRecord::Finished;
    record->priv->queueRecord(record);
}

RoutineAgent::RoutineAgent()
    : _d(new RoutineAgentPriv)
{
    if (uv_loop_init(&_d->loop) != 0) {
        qCCritical(lcRoutine) << "RoutineAgent::RoutineAgent uv_loop_init failed";
        std::abort();
    }
    // The delegates find their class's event sender through the loop.
    _d->loop.data = &_d->senders;
    const SocketManagerUV::LoopContext context{&_d->loop, nullptr};
    _d->startTimer = std::make_unique<SocketManagerUV::UVthreadTimer>(context);
    _d->startTimer->setCallback({&RoutineAgentPriv::onPendingTick, _d});
    _d->chainTimer = std::make_unique<SocketManagerUV::UVthreadTimer>(context);
    _d->chainTimer->setCallback({&RoutineAgentPriv::_processPendingChain, _d});
}

RoutineAgent::~RoutineAgent()
{
    if (!_d->started) {
        _d->startTimer.reset();
        _d->chainTimer.reset();
        uv_run(&_d->loop, UV_RUN_NOWAIT);
        _d->closed = uv_loop_close(&_d->loop) == 0;
    }
    // A loop that never finished closing may still be referenced: leave it be.
    if (_d->closed)
        delete _d;
}

uv_loop_s *RoutineAgent::loop() const
{
    return &_d->loop;
}

void RoutineAgent::slot_onCmd(int cmd, const pInteractiveCmdRoutineHandleList &handles)
{
    qCDebug(lcRoutine) << "RoutineAgent::slot_onCmd" << cmd << handles.size() << QThread::currentThreadId();
    if (cmd == Exit) {
        slot_onExit();
        return;
    }
    for (const pInteractiveCmdRoutineHandle &handle : handles)
        _d->perform(cmd, handle);
}

void RoutineAgent::slot_onAction(const InteractiveCmdRoutineHandleActionList &actions)
{
    for (const InteractiveCmdRoutineHandleAction &action : actions)
        _d->perform(action.kind, action.handle);
}

void RoutineAgent::slot_onExit()
{
    qCDebug(lcRoutine) << "RoutineAgent::slot_onExit" << QThread::currentThreadId();
    // Running routines go too: their delegates and handles must not outlive the loop unfreed.
    _d->destroyAll();
    _d->startTimer.reset();
    _d->chainTimer.reset();
    _d->senders.shutdown();
    if (_d->driver)
        _d->driver->quit();
}

void RoutineAgent::routine()
{
    qCDebug(lcRoutine) << "RoutineAgent::routine start";
    _d->started = true;
    {
        SocketManagerUV::UVloopDriver driver(&_d->loop, WorkPauseMs);
        _d->driver = &driver;
        driver.run();
        _d->driver = nullptr;
    }
    // Let the close callbacks of the timers closed on the way out run.
    for (int round = 0; round < 100 && uv_run(&_d->loop, UV_RUN_NOWAIT) != 0; ++round) {
    }
    _d->closed = uv_loop_close(&_d->loop) == 0;
    if (!_d->closed)
        qCWarning(lcRoutine) << "RoutineAgent::routine loop still has handles at the end";
    qCDebug(lcRoutine) << "RoutineAgent::routine end";
}

RoutineHolder::RoutineHolder(int dispatchDelayMs)
    : _agent(new RoutineAgent)
    , _timer(new QTimer)
    , _dispatchDelayMs(qMax(0, dispatchDelayMs))
{
    _thread = new WorkerThread(_agent);
    _thread->setObjectName(QStringLiteral("RoutineThread"));
    _agent->moveToThread(_thread);

    QEventLoop started;
    connect(_thread, &QThread::started, &started, &QEventLoop::quit, Qt::QueuedConnection);
    _thread->start(QThread::InheritPriority);
    started.exec();

    _timer->setSingleShot(true);
    connect(_timer, &QTimer::timeout, this, &RoutineHolder::timerCallback);
}

RoutineHolder::~RoutineHolder()
{
    shutdown();
    delete _timer;
    delete _agent;
    delete _thread;
}

SocketManagerUV::LoopContext RoutineHolder::loopContext() const
{
    return {_agent->loop(), _thread};
}

void RoutineHolder::shutdown()
{
    InteractiveCmdRoutineHandleActionList dropped;
    {
        QMutexLocker locker(&_mutex);
        if (_stopped)
            return;
        _stopped = true;
        dropped.swap(_pending);
    }
    disconnect(_timer, nullptr, this, nullptr);
    _timer->stop();
    QMetaObject::invokeMethod(_agent, &RoutineAgent::slot_onExit, Qt::QueuedConnection);
    _thread->wait();
    // Receivers of routines taken down on the way out were handed back to this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void RoutineHolder::queue(int kind, const pInteractiveCmdRoutineHandle &handle)
{
    QMutexLocker locker(&_mutex);
    if (_stopped)
        return;
    _pending.append({kind, handle});
    if (_scheduled)
        return;
    _scheduled = true;
    QTimer *timer = _timer;
    const int delay = _dispatchDelayMs;
    QMetaObject::invokeMethod(this, [timer, delay] { timer->start(delay); }, Qt::AutoConnection);
}

void RoutineHolder::timerCallback()
{
    _timer->stop();
    InteractiveCmdRoutineHandleActionList batch;
    {
        QMutexLocker locker(&_mutex);
        batch.swap(_pending);
        _scheduled = false;
    }
    if (batch.isEmpty())
        return;
    QMetaObject::invokeMethod(
        _agent, [agent = _agent, batch] { agent->slot_onAction(batch); }, Qt::QueuedConnection);
}

} // namespace __InteractiveCmdRoutineHandler
