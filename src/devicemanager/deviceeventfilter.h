#pragma once

#include "device/deviceeventfilter.h"
#include "devicemanager/devicemanager.h"

// The event filter the device manager shares among all its devices. It knows how to find the
// listed devices bearing an ID; it lets every connect and disconnect event through at once.
// The manager detaches it when it goes, so devices that outlive the manager ask nobody.
class _DeviceEventFilter final : public Device::DeviceEventFilter
{
public:
    explicit _DeviceEventFilter(const DeviceManager::DeviceLookup &lookup) : _lookup(lookup) {}
    ~_DeviceEventFilter() override = default;

    void filter(const QSharedPointer<Event> &event) override;

    QList<Device *> devicesWithId(const QString &id) const;
    void detach() { _lookup = {}; }

private:
    DeviceManager::DeviceLookup _lookup;
};
