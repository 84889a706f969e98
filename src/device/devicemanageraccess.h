#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>

#include "device/device.h"
#include "storage/group.h"

class ZpLiveManagerUI;

// What the device model and the group records need of the device manager, which lives in a
// later library and implements this. The manager creates every device (with a default record
// built from its database entry, or its own record type), installs its callbacks, filter and
// delegates on it, starts its monitoring with the RESTfulCommEnable setting when it adds it,
// copies the editable entries (0, 15, 19, 20) of an edited record with Device::setInfo, and
// destroys it when it is removed. The device manager page is a different class; code below it
// reaches the manager only through this interface. GUI thread only.
class DeviceManagerAccess
{
public:
    virtual ~DeviceManagerAccess() = default;

    // The device manager of the program; null until one was installed.
    static DeviceManagerAccess *instance();
    // Installs the manager (not owned); null removes it.
    static void setInstance(DeviceManagerAccess *manager);

    // Every device the manager holds, in its own order.
    virtual QList<Device *> deviceList() const = 0;

    // The hub level of the manager; null for a manager without hubs.
    virtual ZpLiveManagerUI *zpLiveManagerUI() = 0;

    // The change hook installed on every group and hub.
    virtual Group::ChangeHook groupInfoChangeCallback() = 0;
    // The change approval installed on every device: before a change (phase 1) it answers 0 to go
    // on, 1 or 3 to refuse silently, 2 to refuse with "No permission.".
    virtual Device::ChangeApprovalCallback deviceInfoChangeCallback() = 0;
    virtual Device::InfoModifiedCallback infoModifiedCallback() = 0;
    virtual Device::NotifierCallback notifierCallback() = 0;

    // The filter that may hold a device's up event until its id check passes.
    virtual QSharedPointer<Device::DeviceEventFilter> createDeviceEventFilter(Device *device) = 0;
    // Asks the administrator for a device's settings password; owned by the device it is given to.
    virtual Device::AuthDelegate *createDeviceAuthDelegate(Device *device) = 0;
    // Shows the text of a refused operation's reason; owned by the device it is given to.
    virtual Device::OperationErrorDelegate *createOperationErrorDelegate(Device *device) = 0;

    // The device-control rights of the signed-in user: bit 0 needs DevCtrlR, bit 1 DevCtrlW.
    virtual int deviceControlRights() const = 0;

    // Installs everything above on a device the manager has just created.
    void installOn(Device *device);

protected:
    DeviceManagerAccess() = default;
};
