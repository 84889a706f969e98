#pragma once

#include <QList>
#include <QWeakPointer>

#include "device/deviceeventfilter.h"
#include "device/routines/interactivecmdroutineevent.h"
#include "device/routines/routineexecdelegate.h"

namespace __Device {

// The first receiver of a device's alive-state events. It offers up and down transitions to the
// external filter, holds back an up event the filter defers until someone accepts it, and hands
// everything else to the device at once. Destroying it cancels every up event it handed out, so
// a filter that accepts after the device is gone does nothing.
class _InternalFilter final : public DeviceEventFilter
{
public:
    using Callback = __InteractiveCmdRoutineHandler::RoutineExecResultReceiver::Callback;

    class ConnectedEvent final : public Event
    {
    public:
        struct ReleaseCallback
        {
            void (*function)(void *context, const pInteractiveCmdRoutineEvent &event) = nullptr;
            void *context = nullptr;
        };

        ConnectedEvent(Device *d, const pInteractiveCmdRoutineEvent &e, const ReleaseCallback &cb)
            : Event(d), routineEvent(e), release(cb)
        {
        }

        bool isValid() const override { return !finished; }
        void accept() override;
        void discard() override;
        bool isDisconnect() const override { return false; }
        // Makes every later accept or discard do nothing.
        void cancel();

        pInteractiveCmdRoutineEvent routineEvent;
        ReleaseCallback release;
        bool finished = false;
    };

    class DisconnectedEvent final : public Event
    {
    public:
        explicit DisconnectedEvent(Device *d) : Event(d) {}
        bool isValid() const override { return true; }
        bool isDisconnect() const override { return true; }
    };

    _InternalFilter(Device *device, const Callback &downstream);
    _InternalFilter(const _InternalFilter &) = delete;
    _InternalFilter &operator=(const _InternalFilter &) = delete;
    ~_InternalFilter() override;

    void setExternalFilter(const pDeviceEventFilter &filter) { _externalFilter = filter; }
    pDeviceEventFilter externalFilter() const { return _externalFilter; }

    // The internal filter takes no part as a filter itself; its work is the event path.
    void filter(const QSharedPointer<Event> &) override {}

    // The receiver callback of the check-alive routine, with this filter as context.
    Callback eventPath() { return {&_InternalFilter::_eventPath, this}; }
    void receive(const pInteractiveCmdRoutineEvent &event);

private:
    static void _eventPath(void *context, pInteractiveCmdRoutineEvent *event);
    static void _release(void *context, const pInteractiveCmdRoutineEvent &event);
    void _passDownstream(const pInteractiveCmdRoutineEvent &event);
    void _cancelPending();

    Device *_device = nullptr;
    pDeviceEventFilter _externalFilter;
    Callback _downstream;
    QSharedPointer<ConnectedEvent> _pending;
    // Up events handed out and not finished; a replaced one stays valid for its holder but must
    // still be cancelled when this filter goes.
    QList<QWeakPointer<ConnectedEvent>> _issued;
};

} // namespace __Device
