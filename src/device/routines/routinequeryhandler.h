#pragma once

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

#include "devopt/cmdvalidator.h"

class Comm;
class Operation;

namespace __InteractiveCmdRoutineHandler {

// What a device routine asks of the device's legacy command side: one query handler per query
// kind, made on the routine's worker thread over the device's channel. It sends one query at a
// time and reports each outcome on that thread through the reply callback, as
// (context, message, error, status, option id, sub id, payload) with status 0 timed out, 1
// started (also when the request could not be sent), 2 succeeded, 3 failed, 4 refused.
class RoutineQueryHandler
{
public:
    struct ReplyCallback
    {
        void (*function)(void *context, const QString &message, bool error, int status, int cmd, int subopt,
                         const QByteArray &data) = nullptr;
        void *context = nullptr;
    };

    virtual ~RoutineQueryHandler() = default;
    // Queries are refused unless the validator accepts them (asked with the query flag set).
    virtual void startOperation(const Operation &operation) = 0;
};

using pRoutineQueryHandler = QSharedPointer<RoutineQueryHandler>;

// Makes the routines' query handlers. The routine handlers use the legacy command engine's
// (LegacyRoutineQueryHandlerFactory) unless another factory is installed
// (InteractiveCmdRoutineHandler::setQueryHandlerFactory), as tests do with scripted devices.
class RoutineQueryHandlerFactory
{
public:
    virtual ~RoutineQueryHandlerFactory() = default;
    // Called on a routine worker thread; the handler takes ownership of validator.
    virtual pRoutineQueryHandler createQueryHandler(const QSharedPointer<Comm> &comm,
                                                    CmdValidator::ValidatorDelegate *validator,
                                                    const RoutineQueryHandler::ReplyCallback &callback) = 0;
};

} // namespace __InteractiveCmdRoutineHandler
