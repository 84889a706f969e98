/*
 * Queues posted events per class name and fires one on each timer tick of the worker loop.
 * forClass finds or makes the sender through the registry in the loop's data, post starts the
 * timer, and onTick stops it once a tick finds the queue empty. After the registry's shutdown, a
 * sender still held elsewhere deletes whatever is posted to it.
 */
#include "device/routines/scheduleeventsender.h"

#include "transport/socket/uvthreadtimer.h"

#include <uv.h>

namespace __InteractiveCmdRoutineHandler {

void _ScheduleEventSender::Registry::shutdown()
{
    closed = true;
    for (auto &entry : senders)
        entry.second->shutdown();
}

_ScheduleEventSender::_ScheduleEventSender(const SocketManagerUV::LoopContext &loop)
    : _loop(loop)
    , _timer(std::make_unique<SocketManagerUV::UVthreadTimer>(loop))
{
    _timer->setCallback({&_ScheduleEventSender::onTick, this});
}

_ScheduleEventSender::~_ScheduleEventSender()
{
    shutdown();
}

void _ScheduleEventSender::shutdown()
{
    qDeleteAll(_queue);
    _queue.clear();
    _timer.reset();
}

void _ScheduleEventSender::post(Delegate *event)
{
    // A null timer marks a sender that was shut down. The event already belongs to the sender, so
    // it is deleted here.
    if (!_timer) {
        delete event;
        return;
    }
    _queue.append(event);
    if (!_timer->isActive())
        _timer->start(TickMs, -1);
}

void _ScheduleEventSender::removeEventsOf(const QObject *owner)
{
    for (auto it = _queue.begin(); it != _queue.end();) {
        if ((*it)->owner == owner) {
            delete *it;
            it = _queue.erase(it);
        } else {
            ++it;
        }
    }
    if (_queue.isEmpty() && _timer)
        _timer->stop();
}

void _ScheduleEventSender::onTick(void *context)
{
    auto *self = static_cast<_ScheduleEventSender *>(context);
    if (self->_queue.isEmpty()) {
        self->_timer->stop();
        return;
    }
    // Taken off the queue before it fires, so a removeEventsOf called from within fire cannot
    // delete the running event.
    std::unique_ptr<Delegate> event(self->_queue.takeFirst());
    event->fire();
}

QSharedPointer<_ScheduleEventSender> _ScheduleEventSender::forClass(const SocketManagerUV::LoopContext &loop,
                                                                    const char *className)
{
    auto *registry = loop.loop ? static_cast<Registry *>(loop.loop->data) : nullptr;
    // A sender made after shutdown would put a new timer on a loop about to close.
    if (!registry || registry->closed)
        return {};
    QSharedPointer<_ScheduleEventSender> &sender = registry->senders[QByteArray(className)];
    if (!sender)
        sender = QSharedPointer<_ScheduleEventSender>::create(loop);
    return sender;
}

} // namespace __InteractiveCmdRoutineHandler
