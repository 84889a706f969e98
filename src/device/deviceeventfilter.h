#pragma once

#include <QSharedPointer>

class Device;

// A filter the device manager may install on a device's alive-state changes. An up event can be
// accepted at once, discarded, or kept (deferred set) and accepted or discarded later; a down
// event is applied regardless and only shown to the filter. GUI thread only: accept and discard
// must be called there too.
class DeviceEventFilter
{
public:
    class Event
    {
    public:
        explicit Event(Device *d) : device(d) {}
        Event(const Event &) = delete;
        Event &operator=(const Event &) = delete;
        virtual ~Event() = default;

        virtual bool isValid() const = 0;
        virtual void accept()
        {
            deferred = false;
            handled = true;
        }
        virtual void discard() {}
        virtual bool isDisconnect() const = 0;

        Device *device = nullptr;
        // Set by the filter when it keeps the event to decide later.
        bool deferred = false;
        bool handled = false;
    };

    virtual ~DeviceEventFilter() = default;
    virtual void filter(const QSharedPointer<Event> &event) = 0;

protected:
    DeviceEventFilter() = default;
};

using pDeviceEventFilter = QSharedPointer<DeviceEventFilter>;
