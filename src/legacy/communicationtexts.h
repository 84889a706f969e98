#pragma once

#include <QString>

// The user-visible texts of the legacy channel: upgrade progress states and the error codes that
// a device puts into the argument byte of a failed reply. The channel itself grows around these.
class Communication final
{
public:
    // Empty for a state the device does not define.
    static QString getUpgradeStatusMsg(unsigned state);
    static QString getDeviceErrorMsg(unsigned code);
};
