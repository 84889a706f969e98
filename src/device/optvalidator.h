#pragma once

#include "device/device.h"
#include "devopt/cmdvalidator.h"

namespace __Device {

class _AuthBinder;

// The checks every operation of a device's handlers passes before it is sent. Owned by the
// handler; the device, its binder and its error delegate are not owned.
class _OptValidator final : public CmdValidator::ValidatorDelegate
{
public:
    _OptValidator(Device *device, _AuthBinder *binder, Device::OperationErrorDelegate *errorDelegate);
    ~_OptValidator() override;

    CmdValidator::Verdict validate(bool isQuery, bool isRESTful, int cmd, int subopt) override;

private:
    CmdValidator::Verdict _refuse(int reason, unsigned generalError, int cmd, int subopt) const;

    Device *_device = nullptr;
    _AuthBinder *_binder = nullptr;
    Device::OperationErrorDelegate *_errorDelegate = nullptr;
};

} // namespace __Device
