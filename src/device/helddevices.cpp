/*
 * Remembers each device as a QPointer together with whether the manager listed it when taken.
 * Later answers combine both: a destroyed device is gone, and so is one that was listed then and
 * is not now. A device that was never listed counts as here for as long as it exists.
 */
#include "device/helddevices.h"

#include <QSet>

#include "device/devicemanageraccess.h"

namespace {

QSet<const Device *> managedSet()
{
    QSet<const Device *> listed;
    if (const DeviceManagerAccess *manager = DeviceManagerAccess::instance()) {
        const QList<Device *> devices = manager->deviceList();
        listed.reserve(devices.size());
        for (const Device *device : devices)
            listed.insert(device);
    }
    return listed;
}

} // namespace

HeldDevices::HeldDevices(const QList<Device *> &devices)
{
    // One look at the manager's list for all of them: bulk pages hold thousands.
    const QSet<const Device *> listed = managedSet();
    _held.reserve(devices.size());
    // Null entries are dropped, so current() has no slot for them.
    for (Device *device : devices) {
        if (device)
            _held.append({device, listed.contains(device)});
    }
}

// Reads the manager's list afresh on each call, so an answer taken before another prompt must not
// be reused after it.
QList<Device *> HeldDevices::current() const
{
    const QSet<const Device *> listed = managedSet();
    QList<Device *> here;
    here.reserve(_held.size());
    for (const Held &held : _held) {
        const bool stays = held.device && (!held.managed || listed.contains(held.device.data()));
        here.append(stays ? held.device.data() : nullptr);
    }
    return here;
}

QList<Device *> HeldDevices::present() const
{
    QList<Device *> here = current();
    here.removeAll(nullptr);
    return here;
}

bool HeldDevices::isPresent(const QPointer<Device> &device, bool managed)
{
    return device && (!managed || isManaged(device.data()));
}

bool HeldDevices::isManaged(const Device *device)
{
    const DeviceManagerAccess *manager = DeviceManagerAccess::instance();
    return device && manager && manager->deviceList().contains(device);
}
