/*
 * Passes a handler's status events on to the registered job queues and announces the handler's end
 * as one last event of the same kind.
 */
#include "command/interface/sequencehandler.h"

#include "devopt/operation.h"

#include <QDebug>

void SequenceHandler::StatusHandler::dispatch(const Operation &operation, const EventType &event,
                                              SequenceHandler *handler)
{
    const QMap<SequentialOperation *, Callback> callbacks = _callbacks;
    for (const Callback &callback : callbacks) {
        if (callback.function)
            callback.function(callback.context, operation, event, handler);
    }
}

SequenceHandler::~SequenceHandler()
{
    // Virtual calls no longer reach subclasses here: ip() is empty, the type is -1 and
    // statusHandler() is null, so this call sends no event.
    dispose();
}

void SequenceHandler::notifyStatus(const Operation &, const EventType &)
{
}

void SequenceHandler::dispose()
{
    if (disposed)
        return;
    // The local reference keeps the status handler alive while its callbacks run.
    const QSharedPointer<StatusHandler> status = statusHandler();
    const int type = handlerType();
    const QString address = ip();
    qDebug() << "SequenceHandler::dispose ip" << address << type;
    if (status) {
        const __SequentialOperation::HandlerDisposeEventType event;
        const Operation none;
        status->dispatch(none, event, this);
    }
    // Set after the dispatch, so callbacks still see isDisposed() as false.
    disposed = true;
}
