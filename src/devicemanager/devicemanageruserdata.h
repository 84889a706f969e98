#pragma once

#include "device/deviceuserdata.h"

// The user-data keys under which the device manager classes keep their values in the records
// of devices and groups. They are made once, when the program starts, and never change.
struct _DeviceManagerUserData final
{
    // The requests waiting on a device or a group.
    DeviceUserData::AnonymousRegister pendingResults;
    // The device-ID check of a device that came up without a usable ID.
    DeviceUserData::AnonymousRegister deviceIdVerification;
    // The other devices that bore a device's ID when its records were made.
    DeviceUserData::AnonymousRegister duplicateList;
    // The devices whose duplicate list names this one.
    DeviceUserData::AnonymousRegister reverseDuplicateList;
    // Whether the device is in the page's current list.
    DeviceUserData::AnonymousRegister inCurrentList;
    // The connect status the page last counted for the device.
    DeviceUserData::AnonymousRegister connectStatus;
    // The backend record of a device or a group.
    DeviceUserData::AnonymousRegister dataObject;

    static const _DeviceManagerUserData &keys();
};
