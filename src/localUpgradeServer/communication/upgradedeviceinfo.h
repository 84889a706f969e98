#pragma once

#include <QString>
#include <QtGlobal>

// What one device told its upgrade worker about itself. `xmlModelName` is the name the update
// descriptors use for the model; `qsProtocolVersion` is empty for devices that predate the
// upload protocol, which decides which compatibility rules apply.
struct upgradeDeviceInfo
{
    QString qsDeviceId;
    // Firmware version "major.minor"; majorVersion and minorVersion are its two numbers.
    QString updateNum;
    QString modelName;
    QString swEdition;
    // "true", "false" or empty when the device did not say.
    QString qsIsUpgrading;
    QString xmlModelName;
    QString qsUIDeviceId;
    QString qsProtocolVersion;
    qint32 majorVersion = 0;
    qint32 minorVersion = 0;
};
