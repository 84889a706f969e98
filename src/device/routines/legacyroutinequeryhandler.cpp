#include "device/routines/legacyroutinequeryhandler.h"

#include "command/legacy/comm.h"
#include "command/legacy/queryhandler.h"

namespace __InteractiveCmdRoutineHandler {

namespace {

// One routine query handler over the legacy engine. The QueryHandler and its reports belong to
// the thread that made this object (a routine worker); only its sender lives in the channel's
// thread.
class _LegacyRoutineQueryHandler final : public RoutineQueryHandler
{
public:
    _LegacyRoutineQueryHandler(const QSharedPointer<Comm> &comm, CmdValidator::ValidatorDelegate *validator,
                               const ReplyCallback &callback, int interval, int retryCount)
        : _query(comm)
        , _callback(callback)
    {
        _query.setDelegate(validator);
        _query.setReplyCallback({&_LegacyRoutineQueryHandler::onReport, this});
        if (interval > 0)
            _query.setSenderInterval(interval);
        if (retryCount > 0)
            _query.setSenderRetryCount(retryCount);
    }
    Q_DISABLE_COPY_MOVE(_LegacyRoutineQueryHandler)

    void startOperation(const Operation &operation) override { _query.startOperation(operation); }

private:
    static void onReport(void *context, const QString &message, bool error, int status, int cmd, int subopt,
                         const QByteArray *data)
    {
        const ReplyCallback &callback = static_cast<_LegacyRoutineQueryHandler *>(context)->_callback;
        if (callback.function)
            callback.function(callback.context, message, error, status, cmd, subopt, data ? *data : QByteArray());
    }

    QueryHandler _query;
    const ReplyCallback _callback;
};

} // namespace

} // namespace __InteractiveCmdRoutineHandler

using namespace __InteractiveCmdRoutineHandler;

LegacyRoutineQueryHandlerFactory *LegacyRoutineQueryHandlerFactory::instance()
{
    static LegacyRoutineQueryHandlerFactory factory;
    return &factory;
}

void LegacyRoutineQueryHandlerFactory::setSenderTiming(int intervalMsecs, int retryCount)
{
    _interval.store(intervalMsecs);
    _retryCount.store(retryCount);
}

pRoutineQueryHandler LegacyRoutineQueryHandlerFactory::createQueryHandler(const QSharedPointer<Comm> &comm,
                                                                          CmdValidator::ValidatorDelegate *validator,
                                                                          const RoutineQueryHandler::ReplyCallback &callback)
{
    // Queries go out on the command channel only; the upgrade channel has no query of a routine.
    if (!comm || comm->channelKind() != Comm::CommandChannel || !comm->communication()) {
        delete validator;
        return {};
    }
    return pRoutineQueryHandler(
        new _LegacyRoutineQueryHandler(comm, validator, callback, _interval.load(), _retryCount.load()));
}
