#include "devicemanager/deviceeventwrapper.h"

void _DeviceEventWrapper::connectDevice(Device *device)
{
    // Unique: a device added again without being removed must not report twice.
    const auto unique = Qt::UniqueConnection;
    connect(device, &Device::s_PROTOCOL_END, this, &_DeviceEventWrapper::slot_dataComplition, unique);
    connect(device, &Device::g_connected, this, &_DeviceEventWrapper::slot_currDeviceOnline, unique);
    connect(device, &Device::g_disconnected, this, &_DeviceEventWrapper::slot_currDeviceOffline, unique);
    connect(device, &Device::s_idleModeStateChanged, this, &_DeviceEventWrapper::slot_currDeviceIdleModeChanged, unique);
    connect(device, &Device::s_typeVersionVerified, this, &_DeviceEventWrapper::slot_typeVersionVerified, unique);
    connect(device, &Device::s_idChanged, this, &_DeviceEventWrapper::slot_idChanged, unique);
    connect(device, &Device::s_featureListUpdated, this, &_DeviceEventWrapper::slot_featureListUpdated, unique);
}

void _DeviceEventWrapper::disconnectDevice(Device *device)
{
    disconnect(device, nullptr, this, nullptr);
}

void _DeviceEventWrapper::_deliver(int code)
{
    auto *device = qobject_cast<Device *>(sender());
    if (device && eventCallback.function)
        eventCallback.function(eventCallback.context, device, code);
}

void _DeviceEventWrapper::slot_dataComplition()
{
    _deliver(DeviceManager::e_DataCompletion);
}

void _DeviceEventWrapper::slot_currDeviceOnline()
{
    _deliver(DeviceManager::e_Online);
}

void _DeviceEventWrapper::slot_currDeviceOffline()
{
    _deliver(DeviceManager::e_Offline);
}

void _DeviceEventWrapper::slot_currDeviceIdleModeChanged()
{
    _deliver(DeviceManager::e_IdleModeChanged);
}

void _DeviceEventWrapper::slot_typeVersionVerified()
{
    _deliver(DeviceManager::e_TypeVersionVerified);
}

void _DeviceEventWrapper::slot_idChanged()
{
    _deliver(DeviceManager::e_IdChanged);
}

void _DeviceEventWrapper::slot_featureListUpdated()
{
    _deliver(DeviceManager::e_FeatureListUpdated);
}
