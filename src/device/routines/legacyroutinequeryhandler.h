#pragma once

#include <atomic>

#include "device/routines/routinequeryhandler.h"

// The routines' query path to real devices: each query handler is a legacy QueryHandler over the
// device's command channel, made on the routine's worker thread so that its reports arrive
// there, while its command sender works in the channel's own thread. A channel that is not a
// device's command channel gets no handler, so its routines send nothing. Every handler uses the
// sender timing set here when it is made (the senders' own defaults until set). Thread-safe.
class LegacyRoutineQueryHandlerFactory final : public __InteractiveCmdRoutineHandler::RoutineQueryHandlerFactory
{
public:
    LegacyRoutineQueryHandlerFactory() = default;
    Q_DISABLE_COPY_MOVE(LegacyRoutineQueryHandlerFactory)

    // The one the routine handlers use while no other factory is installed.
    static LegacyRoutineQueryHandlerFactory *instance();

    // Retry period and number of sends of the handlers made from now on; -1 keeps the default.
    void setSenderTiming(int intervalMsecs, int retryCount);

    __InteractiveCmdRoutineHandler::pRoutineQueryHandler createQueryHandler(
        const QSharedPointer<Comm> &comm, CmdValidator::ValidatorDelegate *validator,
        const __InteractiveCmdRoutineHandler::RoutineQueryHandler::ReplyCallback &callback) override;

private:
    std::atomic<int> _interval {-1};
    std::atomic<int> _retryCount {-1};
};
