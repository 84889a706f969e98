#pragma once

#include "device/devicevalues.h"

// The stateless base that gives a device the shared value functions (model display names,
// address and id numbers, group-list texts) as its own statics.
class DeviceType : public DeviceValues
{
protected:
    DeviceType() = default;
    ~DeviceType() = default;
};
