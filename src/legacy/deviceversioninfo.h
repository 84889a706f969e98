#pragma once

#include <QString>

// One device's firmware version (without its "v" prefix) and device type, asked whether the
// device understands a legacy command. Command ids 0 to 511 are operation option ids, 512 to 639
// extended ids known only to the minimum-firmware table, anything else is never supported.
// Reentrant: the table behind it is read-only once built.
struct DeviceVersionInfo
{
    QString firmwareVersion;
    int deviceType = 0;

    // A negative sub id asks about the option as a whole.
    bool supportsCommand(int commandId, int subId) const;
};
