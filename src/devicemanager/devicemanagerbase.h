#pragma once

// The root of the device manager classes: it holds nothing and does nothing, so that code which
// only passes a manager around needs none of the device manager's headers.
class DeviceManagerBase
{
public:
    DeviceManagerBase(const DeviceManagerBase &) = delete;
    DeviceManagerBase &operator=(const DeviceManagerBase &) = delete;
    virtual ~DeviceManagerBase() = default;

protected:
    DeviceManagerBase() = default;
};
