#pragma once

#include <QString>

class DeviceManager;

// The reply of the device-list lookup: root "ZeloLookup" (Version "1.1") with one "Device" per
// device of the manager's list, in list order, each with ID, Description, IP, Status (Online or
// Offline), DeviceName and Group. Reads the list and changes nothing; an empty "Devices" element
// for a null manager.
QString buildLookupXmlData(DeviceManager *manager);
