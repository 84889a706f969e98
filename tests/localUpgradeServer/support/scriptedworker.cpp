/*
 * Plays back, on the worker's own thread, the states and upload progress a test queues. report()
 * and progress() push commands into a WorkerControl shared by test and worker; run() pops them one
 * at a time and emits the matching signal until a final state has gone out. Queue, flags and
 * condition variable belong to one mutex, which run() gives up while it emits. The factory keeps a
 * shared pointer to each control, so a test can still read it after the worker is gone.
 */
#include "scriptedworker.h"

#include "localupgrade/localupgradeentry.h"

#include <QMutexLocker>

#include <chrono>

namespace {

// A worker that hears nothing for this long gives up with an error, so a broken test cannot hang.
constexpr std::chrono::milliseconds IdleLimit{30000};

// Compares by number: Finished and whatever the enum places above it end the run, so the order of
// the enum matters here.
bool isFinal(int state)
{
    return state >= LocalUpgradeStatusEntry::UpgradeStateFinished;
}

} // namespace

void WorkerControl::report(int state, int error)
{
    QMutexLocker lock(&mutex);
    Command command;
    command.state = state;
    command.error = error;
    commands.push(command);
    changed.notify_all();
}

void WorkerControl::progress(uint fileIndex, uint fileCount, qint64 sent, qint64 total)
{
    QMutexLocker lock(&mutex);
    Command command;
    command.isState = false;
    command.fileIndex = fileIndex;
    command.fileCount = fileCount;
    command.sent = sent;
    command.total = total;
    commands.push(command);
    changed.notify_all();
}

void WorkerControl::holdExit()
{
    QMutexLocker lock(&mutex);
    exitHeld = true;
}

void WorkerControl::releaseExit()
{
    QMutexLocker lock(&mutex);
    exitHeld = false;
    changed.notify_all();
}

bool WorkerControl::cancelled() const
{
    QMutexLocker lock(&mutex);
    return cancelRequested;
}

bool WorkerControl::destroyed() const
{
    QMutexLocker lock(&mutex);
    return workerDestroyed;
}

ScriptedWorker::ScriptedWorker(std::shared_ptr<WorkerControl> control)
    : _control(std::move(control))
{
    // Queued before the thread starts, so run() finds both waiting. report() takes the mutex
    // itself, so it must not be held here.
    if (_control->autoRun) {
        _control->report(LocalUpgradeStatusEntry::UpgradeStateUpgrading);
        _control->report(LocalUpgradeStatusEntry::UpgradeStateFinished);
    }
}

ScriptedWorker::~ScriptedWorker()
{
    // The locker ends with this body, before the member _control drops its reference, so the mutex
    // still exists when it is unlocked.
    QMutexLocker lock(&_control->mutex);
    _control->workerDestroyed = true;
}

void ScriptedWorker::setCancel()
{
    QMutexLocker lock(&_control->mutex);
    _control->cancelRequested = true;
    _control->changed.notify_all();
}

void ScriptedWorker::run()
{
    const UpgradeWorkerParams &params = _control->params;
    QMutexLocker lock(&_control->mutex);
    for (;;) {
        // The wait is skipped when a command or a cancel is already there, since its notification
        // has passed and will not come again. A wake-up that brings neither goes round the loop
        // and starts a new idle limit.
        if (_control->commands.empty() && !_control->cancelRequested
            && _control->changed.wait_for(_control->mutex, IdleLimit) == std::cv_status::timeout) {
            lock.unlock();
            Q_EMIT sigUpgradeState(params.task_id, params.device_index, LocalUpgradeStatusEntry::UpgradeStateError,
                                   LocalUpgradeStatusEntry::UpgradeErrorUnknown);
            return;
        }
        int finalState = -1;
        // Queued commands go before a cancel: with Upgrading and Finished waiting, both are
        // emitted and Cancelled is not.
        if (!_control->commands.empty()) {
            const WorkerControl::Command command = _control->commands.front();
            _control->commands.pop();
            // Unlocked while emitting, because a directly connected slot that calls into the
            // control would block on the same mutex.
            lock.unlock();
            if (command.isState) {
                Q_EMIT sigUpgradeState(params.task_id, params.device_index, command.state, command.error);
                if (isFinal(command.state))
                    finalState = command.state;
            } else {
                Q_EMIT sigUploadFileProgress(params.task_id, params.device_index, command.fileIndex, command.fileCount,
                                             command.sent, command.total);
            }
            lock.relock();
        } else if (_control->cancelRequested) {
            lock.unlock();
            Q_EMIT sigUpgradeState(params.task_id, params.device_index, LocalUpgradeStatusEntry::UpgradeStateCancelled,
                                   LocalUpgradeStatusEntry::UpgradeErrorNone);
            lock.relock();
            finalState = LocalUpgradeStatusEntry::UpgradeStateCancelled;
        }
        if (finalState >= 0) {
            // One fixed deadline, so wake-ups while exitHeld stays true cannot stretch the hold
            // beyond IdleLimit.
            const auto deadline = std::chrono::steady_clock::now() + IdleLimit;
            while (_control->exitHeld && _control->changed.wait_until(_control->mutex, deadline) == std::cv_status::no_timeout) {
            }
            return;
        }
    }
}

UpgradeWorker *ScriptedWorkerFactory::createWorker(const UpgradeWorkerParams &params)
{
    auto control = std::make_shared<WorkerControl>(params, _autoRun);
    QMutexLocker lock(&_mutex);
    _controls.append(control);
    return new ScriptedWorker(control);
}

int ScriptedWorkerFactory::createdCount() const
{
    QMutexLocker lock(&_mutex);
    return int(_controls.size());
}

QList<std::shared_ptr<WorkerControl>> ScriptedWorkerFactory::controls() const
{
    QMutexLocker lock(&_mutex);
    return _controls;
}

std::shared_ptr<WorkerControl> ScriptedWorkerFactory::control(const QString &entryId) const
{
    QMutexLocker lock(&_mutex);
    for (auto it = _controls.crbegin(); it != _controls.crend(); ++it) {
        if ((*it)->params.entry_id == entryId)
            return *it;
    }
    return nullptr;
}
