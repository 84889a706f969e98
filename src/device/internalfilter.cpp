/*
 * Routes a device's routine events to the downstream callback, letting an external filter hold
 * back the up transitions. An up event is wrapped in a ConnectedEvent, and accepting it calls back
 * through _release() to pass the original event on. One deferred event is kept in the pending
 * slot, while weak references to the unfinished ones let the destructor cut their way back to this
 * object.
 */
#include "device/internalfilter.h"

namespace __Device {

void _InternalFilter::ConnectedEvent::accept()
{
    if (!isValid() || handled)
        return;
    deferred = false;
    handled = true;
    // Cleared before the call: the device may react by dropping the last reference to us.
    const ReleaseCallback cb = release;
    // Copied because cancel() marks the event finished and clears the callback; a second accept()
    // then does nothing.
    const pInteractiveCmdRoutineEvent e = routineEvent;
    cancel();
    if (cb.function)
        cb.function(cb.context, e);
}

void _InternalFilter::ConnectedEvent::discard()
{
    if (!isValid())
        return;
    handled = false;
    cancel();
}

// Clearing the callback drops the raw pointer to the filter, which may be about to go.
void _InternalFilter::ConnectedEvent::cancel()
{
    device = nullptr;
    release = {};
    finished = true;
}

_InternalFilter::_InternalFilter(Device *device, const Callback &downstream)
    : _device(device), _downstream(downstream)
{
}

_InternalFilter::~_InternalFilter()
{
    for (const QWeakPointer<ConnectedEvent> &weak : std::as_const(_issued)) {
        if (const QSharedPointer<ConnectedEvent> e = weak.toStrongRef())
            e->cancel();
    }
}

void _InternalFilter::_eventPath(void *context, pInteractiveCmdRoutineEvent *event)
{
    if (context && event && *event)
        static_cast<_InternalFilter *>(context)->receive(*event);
}

void _InternalFilter::_release(void *context, const pInteractiveCmdRoutineEvent &event)
{
    auto *self = static_cast<_InternalFilter *>(context);
    // Only the event being released leaves the pending slot: an older, replaced event accepted
    // late must not make a down event miss the newer one.
    if (self->_pending && self->_pending->routineEvent == event)
        self->_pending.reset();
    self->_passDownstream(event);
}

void _InternalFilter::_passDownstream(const pInteractiveCmdRoutineEvent &event)
{
    if (!_downstream.function)
        return;
    // The callback takes a pointer to a non-const event handle, so it gets a local copy and cannot
    // replace the caller's.
    pInteractiveCmdRoutineEvent e = event;
    _downstream.function(_downstream.context, &e);
}

void _InternalFilter::_cancelPending()
{
    if (_pending) {
        _pending->cancel();
        _pending.reset();
    }
}

void _InternalFilter::receive(const pInteractiveCmdRoutineEvent &event)
{
    if (event->type != InteractiveCmdRoutineEvent::AliveState) {
        _passDownstream(event);
        return;
    }
    const int state = static_cast<const AliveStateEvent &>(*event).state;

    if (state == AliveStateEvent::Up && _externalFilter) {
        // Entries whose event is destroyed or finished are dropped before each new one, so the
        // list does not grow with every reconnect.
        _issued.removeIf([](const QWeakPointer<ConnectedEvent> &w) {
            const QSharedPointer<ConnectedEvent> e = w.toStrongRef();
            return !e || e->finished;
        });
        auto connected = QSharedPointer<ConnectedEvent>::create(_device, event, ConnectedEvent::ReleaseCallback{&_InternalFilter::_release, this});
        _issued.append(connected);
        // Held by a local reference: the filter may replace itself from inside filter().
        const pDeviceEventFilter external = _externalFilter;
        external->filter(connected);
        // An event accepted inside filter() has already gone downstream and a discarded one is no
        // longer valid, so neither is parked. Parking a newer event replaces the older one without
        // cancelling it.
        if (connected->deferred && connected->isValid())
            _pending = connected;
        return;
    }

    if (state == AliveStateEvent::Down) {
        // Cancelled before the filter hears of the down event, so accepting the parked up event
        // from there has no effect. The down event then goes downstream whatever the filter does.
        _cancelPending();
        if (const pDeviceEventFilter external = _externalFilter)
            external->filter(QSharedPointer<DisconnectedEvent>::create(_device));
    }
    _passDownstream(event);
}

} // namespace __Device
