/*
 * Moves each job through the lists of the queue: registration puts it in _all, and from there it
 * passes through _pending into _running as room allows. Device events arrive through
 * statusCallback() and handlerUpdate(), where the job judges the event and jobEnded() takes over
 * once its state leaves e_Running. The timer tick covers what events cannot: jobs that have fallen
 * silent and devices that still wait. When room is freed, refill() starts the next jobs before it
 * checks whether the batch is over. Jobs and owner callbacks can call back into the queue, so the
 * loops that cancel or report walk copies of the lists.
 */
#include "command/sequence/sequentialoperation.h"

#include "command/interface/sequencehandler.h"
#include "core/messages.h"
#include "devopt/operation.h"

#include <QDebug>

namespace {

constexpr int MsgFail = 4;
constexpr int MsgActionCanceled = 47;
// The status of a failed report, which a job's own failure carries too.
constexpr int StatusFailed = 3;
constexpr int MsgWaitingForNetwork = 51;

// A job's shared pointer can keep a handler that is already disposed, so a null check alone would
// not do.
bool isLive(const QSharedPointer<SequenceDelegate> &job)
{
    return job && job->handler() && !job->handler()->isDisposed();
}

} // namespace

SequentialOperation::PendingEventType::PendingEventType()
    : EventType(Messages::getInstance()->get(MsgWaitingForNetwork), Code, false)
{
}

SequentialOperation::CancelledEventType::CancelledEventType()
    : EventType(Messages::getInstance()->get(MsgActionCanceled), Code, false)
{
}

SequentialOperation::SequentialOperation(int maxRunning)
    : _maxRunning(maxRunning)
{
    // The timer and the status handlers hold this queue's raw address, so it has to stay in place
    // and be unhooked before it goes.
    _timer.function = &SequentialOperation::pendingTick;
    _timer.context = this;
}

// Removing the jobs first cancels the running ones and takes this queue's callback off their
// status handlers. If a batch is still active the all-finished callback runs from here, so its
// target has to outlive the queue.
SequentialOperation::~SequentialOperation()
{
    removeAllSequenceDelegates();
    _timer.timer.stop();
    _timer.function = nullptr;
}

void SequentialOperation::start()
{
    // A second call leaves the timer alone but still queues registered jobs that have had no turn
    // yet.
    if (!_started) {
        _started = true;
        _timer.remaining = -1;
        _timer.timer.start(_pendingPeriodMs);
    }
    const QList<QSharedPointer<SequenceDelegate>> jobs = _all;
    for (const QSharedPointer<SequenceDelegate> &job : jobs) {
        if (canEnqueue(job))
            enqueue(job);
    }
    dequeueAndStart();
}

void SequentialOperation::stop()
{
    _timer.timer.stop();
    // Both flags fall before the first cancel: a report caused by a cancel can then neither start
    // another job through refill() nor announce the end of the batch.
    _started = false;
    _active = false;
    const QList<QSharedPointer<SequenceDelegate>> running = _running;
    _running.clear();
    _pending.clear();
    for (const QSharedPointer<SequenceDelegate> &job : running)
        job->cancel();
    // Jobs that do not run refuse.
    const QList<QSharedPointer<SequenceDelegate>> jobs = _all;
    // A job can be running without being in _running, because isRunning() may ask the device
    // instead of this queue. Such a job is cancelled here.
    for (const QSharedPointer<SequenceDelegate> &job : jobs) {
        if (!running.contains(job))
            job->cancel();
    }
}

// Raising the limit fills the new room at once. Lowering it cancels nothing: going from 3 to 1
// with three jobs running, the next job starts only when all three have ended.
void SequentialOperation::setMaxRunning(int count)
{
    _maxRunning = count;
    if (_started)
        dequeueAndStart();
}

// False for null, which lets callers pass the result of a failed key lookup. The count is raised
// by enqueue() and not lowered in this class, so a job that start() refused, still in state 0 but
// with count 1, does not get a second turn.
bool SequentialOperation::canEnqueue(const QSharedPointer<SequenceDelegate> &job) const
{
    return job && job->_operation == this && !job->isRunning() && !job->_pending
        && job->_state == SequenceDelegate::e_Running && job->_enqueueCount == 0;
}

// Expects canEnqueue() to have passed. Only the job hears the pending event here; its device is
// told by notifyPending() if the job still waits at the next tick.
void SequentialOperation::enqueue(const QSharedPointer<SequenceDelegate> &job)
{
    ++job->_enqueueCount;
    job->onStatus(this, PendingEventType());
    _pending.append(job);
}

int SequentialOperation::dequeueAndStart()
{
    int started = 0;
    // Both lists are read anew on each turn, since starting a job or calling the owner may change
    // them. With a limit of 2, one job running and three pending, one starts and two stay; a
    // refusal uses no room.
    while (!_pending.isEmpty() && _running.size() < _maxRunning) {
        const QSharedPointer<SequenceDelegate> job = _pending.takeFirst();
        // A job that refuses to start simply leaves the queue.
        if (job->start() != 0)
            continue;
        qDebug() << "SequentialOperation::dequeueAndStart:" << job->description();
        // Starts the silence clock. Until it is valid, endSilentJobs() passes the job over.
        job->_lastHeard.start();
        _running.append(job);
        ++started;
        // Only the first start of a batch gets here; the flag then stays up until the batch ends
        // or the queue is stopped or emptied.
        if (!_active) {
            _active = true;
            _started1st.call();
        }
    }
    qDebug() << "SequentialOperation::dequeueAndStart process count" << started;
    return started;
}

int SequentialOperation::addSequenceDelegate(const QSharedPointer<SequenceDelegate> &job)
{
    if (!job)
        return -1;
    if (job->_operation) {
        qDebug() << "SequentialOperation::addSequenceDelegate duplicate adding";
        return -1;
    }
    if (!isLive(job)) {
        qDebug() << "SequentialOperation::addSequenceDelegate handler not exist or disposed";
        return -1;
    }
    const QSharedPointer<SequenceHandler::StatusHandler> status = job->handler()->statusHandler();
    if (!status)
        return -1;
    // Has to be set before the job is queued, as canEnqueue() tests it.
    job->_operation = this;
    // The queue's address is the key that removeCallback() takes later.
    status->setCallback(this, {&SequentialOperation::statusCallback, this});
    _all.append(job);
    if (_started && canEnqueue(job)) {
        enqueue(job);
        dequeueAndStart();
    }
    return 0;
}

// The caller has already taken the job off _pending, so nothing can start it in between.
void SequentialOperation::cancelPending(const QSharedPointer<SequenceDelegate> &job)
{
    const CancelledEventType cancelled;
    job->onStatus(this, cancelled);
    job->_pending = false;
    // Set before the device is told. Should that notice come back through handlerUpdate(), the job
    // is past e_Running and is not reported as ended.
    job->_state = SequenceDelegate::e_Cancelled;
    if (isLive(job))
        job->handler()->notifyStatus(job->operation(), cancelled);
}

void SequentialOperation::leaveStatusHandler(const QSharedPointer<SequenceDelegate> &job)
{
    if (!job->handler())
        return;
    const QSharedPointer<SequenceHandler::StatusHandler> status = job->handler()->statusHandler();
    if (!status)
        return;
    // With two jobs on one handler, removing the first leaves the callback in place for the
    // second, and removing the second takes it off. The job itself is skipped because it may still
    // be in _all.
    for (const QSharedPointer<SequenceDelegate> &other : std::as_const(_all)) {
        if (other != job && other->handler() && other->handler()->statusHandler() == status)
            return;
    }
    status->removeCallback(this);
}

int SequentialOperation::removeSequenceDelegate(const QSharedPointer<SequenceDelegate> &job)
{
    if (!job || !_all.removeOne(job))
        return 0;
    // By now the job is out of _all, so reports caused by the cancel below no longer reach it
    // through handlerUpdate(), and a removal makes no job-finished call.
    job->_operation = nullptr;
    const bool wasRunning = _running.removeOne(job);
    const bool wasPending = _pending.removeOne(job);
    // There is nobody left to cancel or tell, but the room the job held still has to be filled.
    if (!isLive(job)) {
        qDebug() << "SequentialOperation::removeSequenceDelegate handler not exist or disposed";
        refill();
        return 0;
    }
    if (wasRunning)
        job->cancel();
    else if (wasPending)
        cancelPending(job);
    const bool hasStatusHandler = !job->handler()->statusHandler().isNull();
    leaveStatusHandler(job);
    // The room the job leaves goes to the next one before the batch may count as over.
    refill();
    return hasStatusHandler ? 1 : 0;
}

int SequentialOperation::removeSequenceDelegateByKey(const QString &key)
{
    return removeSequenceDelegate(sequenceDelegate(key));
}

void SequentialOperation::removeAllSequenceDelegates()
{
    const QList<QSharedPointer<SequenceDelegate>> jobs = _all;
    const QList<QSharedPointer<SequenceDelegate>> running = _running;
    const QList<QSharedPointer<SequenceDelegate>> pending = _pending;
    // All lists are emptied before any job is touched. Removing the jobs one by one would start
    // waiting jobs just to cancel them next.
    _all.clear();
    _running.clear();
    _pending.clear();
    for (const QSharedPointer<SequenceDelegate> &job : jobs) {
        job->_operation = nullptr;
        if (!isLive(job)) {
            qDebug() << "SequentialOperation::removeSequenceDelegate handler not exist or disposed";
        } else if (running.contains(job)) {
            job->cancel();
        } else if (pending.contains(job)) {
            cancelPending(job);
        }
        if (job->handler()) {
            if (const QSharedPointer<SequenceHandler::StatusHandler> status = job->handler()->statusHandler())
                status->removeCallback(this);
        }
    }
    if (_active) {
        _active = false;
        _allFinished.call();
    }
}

QSharedPointer<SequenceDelegate> SequentialOperation::sequenceDelegate(const QString &key) const
{
    const unsigned hash = _SequenceDelegate::hashOf(key);
    for (const QSharedPointer<SequenceDelegate> &job : _all) {
        if (job->keyHash() == hash)
            return job;
    }
    return {};
}

int SequentialOperation::enqueueSequenceDelegate(const QString &key)
{
    if (!_started)
        return -1;
    const QSharedPointer<SequenceDelegate> job = sequenceDelegate(key);
    if (!canEnqueue(job))
        return -1;
    enqueue(job);
    dequeueAndStart();
    return 0;
}

int SequentialOperation::cancelSequenceDelegate(const QString &key)
{
    const QSharedPointer<SequenceDelegate> job = sequenceDelegate(key);
    if (!job || job->_operation != this)
        return -1;
    // After a successful cancel the ending is left to the device's closing report: it reaches
    // jobEnded(), which tells the owner and refills.
    if (_running.removeOne(job)) {
        const int result = job->cancel();
        // A job that could not be cancelled sends no ending report; its room is free now.
        if (result != 0)
            refill();
        return result;
    }
    // The job runs although this queue does not count it as running, so no room is freed by
    // stopping it.
    if (job->isRunning())
        return job->cancel();
    if (!_pending.removeOne(job))
        return -1;
    cancelPending(job);
    return 0;
}

bool SequentialOperation::isRunning(const QString &key) const
{
    // Asks the job itself, whereas isPending() looks at this queue's own list.
    const QSharedPointer<SequenceDelegate> job = sequenceDelegate(key);
    return job && job->isRunning();
}

bool SequentialOperation::isPending(const QString &key) const
{
    const unsigned hash = _SequenceDelegate::hashOf(key);
    for (const QSharedPointer<SequenceDelegate> &job : _pending) {
        if (job->keyHash() == hash)
            return true;
    }
    return false;
}

QSharedPointer<SequenceDelegate> SequentialOperation::sequenceDelegateOfDevice(const Device *device) const
{
    for (const QSharedPointer<SequenceDelegate> &job : _all) {
        if (job->handler() && job->handler()->owner() == device)
            return job;
    }
    return {};
}

void SequentialOperation::statusCallback(void *context, const Operation &operation, const EventType &event,
                                         SequenceHandler *handler)
{
    if (context)
        static_cast<SequentialOperation *>(context)->handlerUpdate(operation, event, handler);
}

void SequentialOperation::handlerUpdate(const Operation &operation, const EventType &event, SequenceHandler *handler)
{
    // Tested first, because the end of a handler concerns all its jobs, whatever their option.
    if (event == __SequentialOperation::HandlerDisposeEventType()) {
        handlerDisposed(handler);
        return;
    }
    // The queue's own waiting notice can come back this way. Passing it on would restart the job's
    // silence clock although the device had said nothing.
    if (event == PendingEventType())
        return;
    const QList<QSharedPointer<SequenceDelegate>> jobs = _all;
    for (const QSharedPointer<SequenceDelegate> &job : jobs) {
        // The state test keeps late reports from ending a job twice.
        if (job->handler().data() != handler || job->operation().optionId() != operation.optionId()
            || job->_state != SequenceDelegate::e_Running) {
            continue;
        }
        job->onStatus(this, event);
        job->_lastHeard.start();
        if (job->_state != SequenceDelegate::e_Running) {
            jobEnded(job);
            return;
        }
    }
}

void SequentialOperation::jobEnded(const QSharedPointer<SequenceDelegate> &job)
{
    qDebug() << "SequentialOperation::handlerUpdate:" << job->description() << "finished";
    // The job stays in _all with its final state, so its key still finds it until it is removed.
    _running.removeOne(job);
    // An ended job never starts, even when it ended while it waited.
    _pending.removeOne(job);
    // The owner is called before the refill, so jobs it adds or removes in the callback are taken
    // into account.
    if (_jobFinished.isSet())
        _jobFinished.call(job);
    else
        _jobFinishedKey.call(job->key());
    refill();
}

void SequentialOperation::handlerDisposed(SequenceHandler *handler)
{
    const QString address = handler ? handler->ip() : QString();
    const int type = handler ? handler->handlerType() : -1;
    int found = 0;
    int match = 0;
    QList<QSharedPointer<SequenceDelegate>> ended;
    const QList<QSharedPointer<SequenceDelegate>> jobs = _all;
    for (const QSharedPointer<SequenceDelegate> &job : jobs) {
        if (!job->handler())
            continue;
        if (job->handler()->ip() == address)
            ++found;
        // The jobs of this handler only: another device entry may share its address.
        if (job->handler().data() != handler)
            continue;
        ++match;
        // Done while the job is still in _all; the callback comes off with the last of the
        // handler's jobs.
        leaveStatusHandler(job);
        _all.removeOne(job);
        _running.removeOne(job);
        _pending.removeOne(job);
        job->_operation = nullptr;
        // The device is leaving: a job that was still running or waiting ends as cancelled. The
        // handler is not told, it is on its way out.
        if (job->_state == SequenceDelegate::e_Running) {
            job->onStatus(this, CancelledEventType());
            ended.append(job);
        }
    }
    qDebug() << "SequentialOperation::handlerDisposed:" << address << type << "found:" << found << "match:" << match;
    // Reported only after the loop, when all jobs of the handler have left the lists, so the owner
    // sees the queue in its final shape.
    for (const QSharedPointer<SequenceDelegate> &job : std::as_const(ended)) {
        if (_jobFinished.isSet())
            _jobFinished.call(job);
        else
            _jobFinishedKey.call(job->key());
    }
    if (match > 0)
        refill();
}

void SequentialOperation::refill()
{
    // The order matters: with a limit of 1, checking for the end first would report the batch over
    // between two jobs.
    if (_started)
        dequeueAndStart();
    finishBatchIfIdle();
}

void SequentialOperation::finishBatchIfIdle()
{
    if (_running.isEmpty() && _active) {
        // Cleared before the call, so the callback can begin a new batch that gets its own started
        // and finished calls.
        _active = false;
        _allFinished.call();
    }
}

void SequentialOperation::pendingTick(void *context)
{
    if (!context)
        return;
    auto *queue = static_cast<SequentialOperation *>(context);
    // Silent jobs go first, so a waiting job that takes over their room is not announced as
    // waiting.
    queue->endSilentJobs();
    queue->notifyPending();
}

void SequentialOperation::endSilentJobs()
{
    const QList<QSharedPointer<SequenceDelegate>> running = _running;
    for (const QSharedPointer<SequenceDelegate> &job : running) {
        // Checked on ticks only: with the defaults a job ends 30 to about 32 seconds after its
        // last event. The last test skips jobs that a callback from an earlier turn has already
        // taken off.
        if (job->_state != SequenceDelegate::e_Running || !job->_lastHeard.isValid()
            || job->_lastHeard.elapsed() < _runningTimeoutMs || !_running.contains(job))
            continue;
        qDebug() << "SequentialOperation: no word from" << job->description() << "for" << _runningTimeoutMs
                 << "ms, the job failed";
        const EventType failed(Messages::getInstance()->get(MsgFail), StatusFailed, true);
        // The failure is recorded before the cancel, so a cancelled report that follows is ignored
        // and the job stays failed. For the same reason jobEnded() has to be called by hand below.
        job->onStatus(this, failed);
        // Whatever the device still does for the job is stopped, so it cannot hold the device.
        job->cancel();
        if (isLive(job))
            job->handler()->notifyStatus(job->operation(), failed);
        jobEnded(job);
    }
}

void SequentialOperation::notifyPending()
{
    const QList<QSharedPointer<SequenceDelegate>> pending = _pending;
    const PendingEventType event;
    for (const QSharedPointer<SequenceDelegate> &job : pending) {
        if (isLive(job))
            job->handler()->notifyStatus(job->operation(), event);
    }
}
