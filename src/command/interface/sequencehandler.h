#pragma once

#include "command/interface/eventtype.h"

#include <QMap>
#include <QSharedPointer>
#include <QString>

class Device;
class Operation;
class SequentialOperation;

// The face of a device-command handler that the job queues see: who the handler drives, which
// kind it is, and where its status events go. Disposing tells every queue registered with the
// status handler that the handler is gone; it happens once, at the latest when the handler is
// destroyed. GUI thread only.
class SequenceHandler
{
public:
    // Hands a handler's status events to the queues that follow its jobs. Each queue registers one
    // callback; dispatch calls them all, synchronously, in map order, on a copy of the map so that a
    // callback may add or remove queues.
    class StatusHandler
    {
    public:
        using Function = void (*)(void *context, const Operation &operation, const EventType &event,
                                  SequenceHandler *handler);
        struct Callback
        {
            Function function = nullptr;
            void *context = nullptr;
        };

        StatusHandler() = default;
        virtual ~StatusHandler() = default;
        Q_DISABLE_COPY_MOVE(StatusHandler)

        // Replaces an earlier entry of the same queue.
        void setCallback(SequentialOperation *queue, const Callback &callback) { _callbacks.insert(queue, callback); }
        void removeCallback(SequentialOperation *queue) { _callbacks.remove(queue); }
        bool hasCallback(SequentialOperation *queue) const { return _callbacks.contains(queue); }

        virtual void dispatch(const Operation &operation, const EventType &event, SequenceHandler *handler);

    private:
        QMap<SequentialOperation *, Callback> _callbacks;
    };

    SequenceHandler() = default;
    // Disposes. A subclass whose ip, handlerType or statusHandler answer from its own members
    // disposes in its own destructor, while those still answer.
    virtual ~SequenceHandler();
    SequenceHandler(const SequenceHandler &) = delete;
    SequenceHandler &operator=(const SequenceHandler &) = delete;

    virtual QString ip() const { return {}; }
    // 0 legacy, 1 RESTful, -1 none.
    virtual int handlerType() const { return -1; }
    virtual Device *owner() const = 0;
    virtual QSharedPointer<StatusHandler> statusHandler() const { return {}; }
    virtual void notifyStatus(const Operation &operation, const EventType &event);
    virtual void dispose();

    bool isDisposed() const { return disposed; }

protected:
    bool disposed = false;
};
