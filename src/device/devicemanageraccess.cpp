/*
 * Keeps the pointer to the one device manager, null until it is installed, and fits out new
 * devices with that manager's callbacks, filter and delegates.
 */
#include "device/devicemanageraccess.h"

namespace {

DeviceManagerAccess *installedManager = nullptr;

} // namespace

DeviceManagerAccess *DeviceManagerAccess::instance()
{
    return installedManager;
}

void DeviceManagerAccess::setInstance(DeviceManagerAccess *manager)
{
    installedManager = manager;
}

// Rights can only be taken away here: with rights 1 the mask is ~1 & 3 = 2, so the write bit goes.
void DeviceManagerAccess::installOn(Device *device)
{
    if (!device)
        return;
    device->changeApproval = deviceInfoChangeCallback();
    device->infoModified = infoModifiedCallback();
    device->notifier = notifierCallback();
    device->setEventFilter(createDeviceEventFilter(device));
    device->setAuthDelegate(createDeviceAuthDelegate(device));
    device->setOperationErrorDelegate(createOperationErrorDelegate(device));
    // Rights the user lacks are cleared; the device starts with both.
    device->clearDeviceOptCtrl(~deviceControlRights() & (DeviceOptCtrl::ReadRight | DeviceOptCtrl::WriteRight));
}
