#pragma once

#include "command/interface/eventtype.h"
#include "command/interface/sequencehandler.h"
#include "devopt/operation.h"

#include <QElapsedTimer>
#include <QSharedPointer>
#include <QString>

class InteractiveCmdHandler;
class SequentialOperation;

// One long job on one device (a slideshow or home-screen background upload), as a job queue runs
// it: started when the queue has room, followed through the status events of its device's command
// handler, and ended in state 1 finished, 2 error or 3 cancelled. A job keeps its handler alive,
// is registered with at most one queue and is queued at most once. Always held by QSharedPointer;
// GUI thread only.
class SequenceDelegate
{
public:
    enum State : int {
        e_Running = 0, // running or waiting
        e_Finished = 1,
        e_Error = 2,
        e_Cancelled = 3,
    };

    // What a job says of itself after an event.
    struct Status
    {
        int state = e_Running;
        double progress = 0.0; // percent
        int enqueueCount = 0;
        bool pending = false;
    };

    explicit SequenceDelegate(const QSharedPointer<SequenceHandler> &handler);
    virtual ~SequenceDelegate();
    Q_DISABLE_COPY_MOVE(SequenceDelegate)

    // The device operation the job drives; its option tells the job's events apart.
    virtual Operation operation() const = 0;
    virtual QString key() const = 0;
    virtual unsigned keyHash() const = 0;
    // The device's address, or empty once its handler is disposed.
    virtual QString description() const;
    virtual bool isRunning() const = 0;
    // No job pauses; kept for the jobs' common shape.
    virtual bool isPaused() const { return false; }
    // 0 started, -1 refused (handler disposed or job already running).
    virtual int start() = 0;
    // 0 done, -1 refused.
    virtual int cancel() = 0;
    virtual Status onStatus(SequentialOperation *operation, const EventType &event) = 0;

    const QSharedPointer<SequenceHandler> &handler() const { return _handler; }
    // Null before the job is registered with a queue.
    SequentialOperation *sequentialOperation() const { return _operation; }
    int state() const { return _state; }
    double progress() const { return _progress; }
    int enqueueCount() const { return _enqueueCount; }
    bool isPending() const { return _pending; }
    Status status() const { return {_state, _progress, _enqueueCount, _pending}; }

protected:
    // True when the handler is gone or disposed.
    bool isHandlerDisposed() const;
    // The handler as the device-command interface; null when it is not one or is disposed.
    InteractiveCmdHandler *commandHandler() const;

    QSharedPointer<SequenceHandler> _handler;
    int _state = e_Running;
    double _progress = 0.0;
    int _enqueueCount = 0;
    bool _pending = false;
    SequentialOperation *_operation = nullptr;

private:
    friend class SequentialOperation;
    // Since the job started or last heard from its device; the queue ends a job silent too long.
    QElapsedTimer _lastHeard;
};

// A job named by a key (the pages use the device ID), with the event rules both jobs share: an
// error event ends it in state 2, the pending and cancelled events set waiting and state 3, and
// the texts "Start synchronization.", "Synchronization finished.", "Action canceled." and
// "Uploading ..." move it on; the last one carries the progress, which each job reads its own way.
class _SequenceDelegate : public SequenceDelegate
{
public:
    _SequenceDelegate(const QSharedPointer<SequenceHandler> &handler, const QString &key);

    QString key() const override { return _key; }
    // CRC-32 of the key's UTF-8 bytes; 0xFFFFFFFF for an empty key.
    unsigned keyHash() const override { return _keyHash; }
    Status onStatus(SequentialOperation *operation, const EventType &event) override;

    static unsigned hashOf(const QString &key);

protected:
    // The progress a report text carries; ok false when it carries none.
    virtual double progressFromText(const QString &text, bool *ok) const = 0;

private:
    QString _key;
    unsigned _keyHash = 0;
};
