/*
 * Turns the signals of connected devices into event codes and hands them to the one callback the
 * manager installs. Each connection's lambda carries its own device into a slot, and each slot
 * ends in _deliver. The set of connected devices keeps the wiring to once per device, so it has to
 * match the live connections: disconnecting and destruction both take the device out of it.
 */
#include "devicemanager/deviceeventwrapper.h"

#include <utility>

void _DeviceEventWrapper::connectDevice(Device *device)
{
    // A device added again without being removed must not report twice.
    if (!device || _connected.contains(device))
        return;
    _connected.insert(device);
    connect(device, &Device::s_PROTOCOL_END, this, [this, device] { slot_dataComplition(device); });
    connect(device, &Device::g_connected, this, [this, device] { slot_currDeviceOnline(device); });
    connect(device, &Device::g_disconnected, this, [this, device] { slot_currDeviceOffline(device); });
    connect(device, &Device::s_idleModeStateChanged, this, [this, device] { slot_currDeviceIdleModeChanged(device); });
    connect(device, &Device::s_typeVersionVerified, this, [this, device] { slot_typeVersionVerified(device); });
    connect(device, &Device::s_idChanged, this, [this, device] { slot_idChanged(device); });
    connect(device, &Device::s_featureListUpdated, this, [this, device] { slot_featureListUpdated(device); });
    // A device deleted while listed takes its connections along; its address may come back as
    // another device.
    connect(device, &QObject::destroyed, this, [this, device] { _connected.remove(device); });
}

void _DeviceEventWrapper::disconnectDevice(Device *device)
{
    // Null for signal and slot drops all connections from this device to this object, the
    // destroyed one included, so the set entry has to be removed by hand.
    disconnect(device, nullptr, this, nullptr);
    _connected.remove(device);
}

void _DeviceEventWrapper::_deliver(Device *device, int code)
{
    // Without an installed callback the event is dropped.
    if (device && eventCallback.function)
        eventCallback.function(eventCallback.context, device, code);
}

void _DeviceEventWrapper::slot_dataComplition(Device *device)
{
    _deliver(device, DeviceManager::e_DataCompletion);
}

void _DeviceEventWrapper::slot_currDeviceOnline(Device *device)
{
    _deliver(device, DeviceManager::e_Online);
}

void _DeviceEventWrapper::slot_currDeviceOffline(Device *device)
{
    _deliver(device, DeviceManager::e_Offline);
}

void _DeviceEventWrapper::slot_currDeviceIdleModeChanged(Device *device)
{
    _deliver(device, DeviceManager::e_IdleModeChanged);
}

void _DeviceEventWrapper::slot_typeVersionVerified(Device *device)
{
    _deliver(device, DeviceManager::e_TypeVersionVerified);
}

void _DeviceEventWrapper::slot_idChanged(Device *device)
{
    _deliver(device, DeviceManager::e_IdChanged);
}

void _DeviceEventWrapper::slot_featureListUpdated(Device *device)
{
    _deliver(device, DeviceManager::e_FeatureListUpdated);
}

void _DeviceEventWrapper::freeLeavingGroups()
{
    // The member is emptied before the deletes, so a second call, such as a timer firing after a
    // direct free, finds nothing to delete twice.
    qDeleteAll(std::exchange(leavingGroups, {}));
}
