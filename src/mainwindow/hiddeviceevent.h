#pragma once

#include <QString>
#include <QStringList>

// A USB reader's arrival or removal as the window's reader listener gets it; valid only during
// the call.
struct HID_DEVICE_EVENT
{
    // 0 arrived, 1 removed.
    int event = 0;
    // "HID\VID_xxxx&PID_yyyy\instance".
    QString device_instance_path;
    // The first component of the path: "HID" for every record the listener gets.
    QString enumerator;
    QString pid;
    QString vid;
    // Empty on removal.
    QString friendlyName;
    QString description;
    QString deviceClass;
};

// The parts of a device-interface name such as "\\?\HID#VID_1234&PID_ABCD#7&1a2b&0&12#{guid}".
struct DBCC_NAME
{
    QString dbcc_name;
    QString enumerator;
    QString product_code;
    QString pid;
    QString vid;
    QString guid;
    QString device_instance_path;
    QStringList sub_paths;
};

// The parts of an instance path such as "HID\VID_1234&PID_ABCD\7&1a2b&0&12".
struct DEVICE_INSTANCE_PATH_DATA
{
    QString enumerator;
    QString product_code;
    QString pid;
    QString vid;
};

// Splits a device-interface name; an empty name gives empty fields.
DBCC_NAME _extractDBCC_NAME(const QString &dbccName);

// Splits an instance path. The vendor and product ids are read only from a product code of at
// least two "&"-separated items; a later item overrides an earlier one.
DEVICE_INSTANCE_PATH_DATA extractDEVICE_INSTANCE_PATH_DATA(const QString &path);
