#pragma once

#include <QList>

#include "devicemanager/devicemanager.h"

// The duplicate records of devices: the same physical device entered twice bears one device ID.
// Each device keeps a forward list (the other listed devices that bore its ID when its records
// were made) and a reverse list (the devices whose forward list names it). After makeDupRecords
// and clearDupRecords no list of a listed device names a device that has left the list, and
// every device in a reverse list names its owner in its forward list. GUI thread only.
class _DupHandler final
{
public:
    _DupHandler() = delete;

    // Both lists are made empty the first time they are asked for.
    static DeviceManager::pDuplicateList duplicateListOf(Device *device);
    static DeviceManager::pDuplicateList reverseDuplicateListOf(Device *device);
    // Fills the device's forward list from devices and links it into their reverse lists; a
    // device whose ID is a placeholder is left alone.
    static void makeDupRecords(Device *device, const QList<Device *> &devices);
    // Unlinks the device from every list that names it and empties its own lists.
    static void clearDupRecords(Device *device);
};
