#include "device/routines/deviceroutinedelegate.h"

#include "command/legacy/comm.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "devopt/operation.h"

namespace __InteractiveCmdRoutineHandler {

namespace {

constexpr int StartedStatus = 1;
constexpr int RefusedStatus = 4;

} // namespace

QString _DeviceRoutineDelegate::description() const
{
    QString cls = QString::fromLatin1(metaObject()->className());
    cls = cls.mid(cls.lastIndexOf(QLatin1Char(':')) + 1);
    return QStringLiteral("%1 %2").arg(cls, name());
}

QString _DeviceRoutineDelegate::name() const
{
    return comm ? comm->deviceIp() : QString();
}

pRoutineQueryHandler _DeviceRoutineDelegate::makeQueryHandler()
{
    RoutineQueryHandlerFactory *factory = InteractiveCmdRoutineHandler::queryHandlerFactory();
    if (!factory || !comm)
        return {};
    return factory->createQueryHandler(comm, new _DummyValidator, {&_DeviceRoutineDelegate::replyCallback, this});
}

void _DeviceRoutineDelegate::query(const pRoutineQueryHandler &handler, int option, int sub)
{
    if (handler)
        handler->startOperation(Operation::find(option, sub));
}

void _DeviceRoutineDelegate::replyCallback(void *context, const QString &, bool error, int status, int cmd, int sub,
                                           const QByteArray &data)
{
    // A started report (also one for a request that could not be sent) says nothing yet. A
    // query refused unsent asked the device nothing: it comes when the routine's next period
    // finds the previous query of its handler still out (a device, or a thread, slower than the
    // period), and that query's own answer or time-out is what ends the part.
    if (status == StartedStatus || status == RefusedStatus)
        return;
    static_cast<_DeviceRoutineDelegate *>(context)->onReport(error, status, cmd, sub, data);
}

} // namespace __InteractiveCmdRoutineHandler
