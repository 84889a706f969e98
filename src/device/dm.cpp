/*
 * Keeps the process-wide manager pointer and connects a device to the callbacks, filter and
 * delegates the manager supplies.
 */
#include "device/dm.h"

namespace {

DM *installedManager = nullptr;

} // namespace

DM *DM::instance()
{
    return installedManager;
}

// The pointer is only stored, never deleted here.
void DM::setInstance(DM *manager)
{
    installedManager = manager;
}

// A null device is ignored. Of the control rights, only the read and write bits can be cleared.
void DM::installOn(Device *device)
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
