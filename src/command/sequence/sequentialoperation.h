#pragma once

#include "command/interface/eventtype.h"
#include "command/sequence/sequencedelegate.h"
#include "core/callbackadapters.h"
#include "core/timercallback.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class Device;
class Operation;
class SequenceHandler;

// A queue of long device jobs that runs at most maxRunning of them at a time, across many
// devices. Registered jobs are queued once, started in order as room frees up, and followed
// through the status events of their handlers; a job ends on an error event or on the finished or
// cancelled text, and the next one starts. Every pending job's device re-announces "Waiting for
// network connection..." each period (2000 ms). A running job that hears nothing from its device
// for the running time-out ends failed and the next one starts: some firmware never sends the
// report that would end it. The owner hears when a job ends, when the first job of a batch starts
// and, once, when the batch is over. GUI thread only.
class SequentialOperation
{
public:
    // The event of a job that waits for its turn.
    class PendingEventType final : public EventType
    {
    public:
        static constexpr int Code = 1;
        PendingEventType();
    };

    // The event of a job taken out of the queue before it ran.
    class CancelledEventType final : public EventType
    {
    public:
        static constexpr int Code = 2;
        CancelledEventType();
    };

    using JobFinishedCallback = CallbackAdapters::Registration<void, const QSharedPointer<SequenceDelegate> &>;
    using JobFinishedKeyCallback = CallbackAdapters::Registration<void, const QString &>;
    using StartedCallback = CallbackAdapters::Registration<void>;
    using AllFinishedCallback = CallbackAdapters::Registration<void>;

    static constexpr int DefaultPendingPeriodMs = 2000;
    // Three times the longest a step of a job waits for its device (the uploader's 10 s request
    // time-out; the data channel's exchanges end after 7 s), so a working device always speaks
    // up well within it.
    static constexpr int DefaultRunningTimeoutMs = 30000;

    explicit SequentialOperation(int maxRunning);
    virtual ~SequentialOperation();
    Q_DISABLE_COPY_MOVE(SequentialOperation)

    // Starts the re-announce timer, queues every registered job that may be queued and starts
    // what fits.
    void start();
    // Stops the timer, cancels the running jobs and forgets the queue; registered jobs stay.
    void stop();
    bool isStarted() const { return _started; }

    void setMaxRunning(int count);
    int maxRunning() const { return _maxRunning; }
    // The re-announce period; takes effect at the next start.
    void setPendingPeriod(int msec) { _pendingPeriodMs = msec; }
    // How long a running job may go without an event; checked on the re-announce ticks.
    void setRunningTimeout(int msec) { _runningTimeoutMs = msec; }

    void setJobFinishedCallback(const JobFinishedCallback &callback) { _jobFinished = callback; }
    // Called with the job's key when no job-finished callback is set.
    void setJobFinishedKeyCallback(const JobFinishedKeyCallback &callback) { _jobFinishedKey = callback; }
    void setStartedCallback(const StartedCallback &callback) { _started1st = callback; }
    void setAllFinishedCallback(const AllFinishedCallback &callback) { _allFinished = callback; }

    // 0, or -1 for a job registered already (with any queue), without a live handler or without a
    // status handler.
    int addSequenceDelegate(const QSharedPointer<SequenceDelegate> &job);
    // 1 when the job was registered here and is gone now; 0 otherwise.
    int removeSequenceDelegate(const QSharedPointer<SequenceDelegate> &job);
    int removeSequenceDelegateByKey(const QString &key);
    void removeAllSequenceDelegates();

    // The first registered job with the key's hash, or null.
    QSharedPointer<SequenceDelegate> sequenceDelegate(const QString &key) const;
    // -1 when not started, no job has the key or the job may not be queued (again).
    int enqueueSequenceDelegate(const QString &key);
    // The job's cancel result, 0 for a waiting job taken out of the queue, -1 otherwise.
    int cancelSequenceDelegate(const QString &key);
    bool isRunning(const QString &key) const;
    bool isPending(const QString &key) const;

    QList<QSharedPointer<SequenceDelegate>> pendingDelegates() const { return _pending; }
    QList<QSharedPointer<SequenceDelegate>> sequenceDelegates() const { return _all; }
    QList<QSharedPointer<SequenceDelegate>> runningDelegates() const { return _running; }
    bool noneRunning() const { return _running.isEmpty(); }
    // True when no job has started since the last batch ended.
    bool allFinished() const { return !_active; }
    int runningCount() const { return int(_running.size()); }

    QSharedPointer<SequenceDelegate> sequenceDelegateOfDevice(const Device *device) const;

    // The status-handler callback: an event of handler for operation.
    void handlerUpdate(const Operation &operation, const EventType &event, SequenceHandler *handler);
    // Starts pending jobs while there is room; the number started.
    int dequeueAndStart();

private:
    static void statusCallback(void *context, const Operation &operation, const EventType &event,
                               SequenceHandler *handler);
    static void pendingTick(void *context);

    bool canEnqueue(const QSharedPointer<SequenceDelegate> &job) const;
    void enqueue(const QSharedPointer<SequenceDelegate> &job);
    // Drops the handler's jobs; those still running or waiting end as cancelled and are reported
    // finished, and the next waiting job starts.
    void handlerDisposed(SequenceHandler *handler);
    // Gives a waiting job the cancelled event and tells its device.
    void cancelPending(const QSharedPointer<SequenceDelegate> &job);
    // Leaves the job's status handler unless another job of this queue still uses it.
    void leaveStatusHandler(const QSharedPointer<SequenceDelegate> &job);
    // Fills free room when started, then ends the batch when nothing runs.
    void refill();
    void finishBatchIfIdle();
    void notifyPending();
    void endSilentJobs();
    void jobEnded(const QSharedPointer<SequenceDelegate> &job);

    TimerCallback _timer;
    int _pendingPeriodMs = DefaultPendingPeriodMs;
    int _runningTimeoutMs = DefaultRunningTimeoutMs;
    QList<QSharedPointer<SequenceDelegate>> _all;
    QList<QSharedPointer<SequenceDelegate>> _running;
    QList<QSharedPointer<SequenceDelegate>> _pending;
    int _maxRunning = 1;
    bool _started = false;
    bool _active = false;
    JobFinishedCallback _jobFinished;
    JobFinishedKeyCallback _jobFinishedKey;
    StartedCallback _started1st;
    AllFinishedCallback _allFinished;
};
