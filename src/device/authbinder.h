#pragma once

#include "device/device.h"

namespace __Device {

// Passwords bound to single operations of one device, owned by the device.
class _AuthBinder final : public Device::AuthResultEx::Binder
{
public:
    _AuthBinder() = default;
    ~_AuthBinder() override;

    int bind(const Operation &operation, const Device::AuthResultEx &result) override;
    int bindDefault(const Device::AuthResultEx &result) override;
};

} // namespace __Device
