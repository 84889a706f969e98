#pragma once

#include "device/device.h"
#include "devopt/cmdvalidator.h"

namespace __Device {

class _AuthBinder;

// The checks every operation of a device's handlers passes before it is sent, in a fixed order:
// offline, verifying or negotiating, password operations the device cannot do, the user's
// rights, a program too old for the device, settings access, busy, and support. A refusal goes
// back as a message for the caller's report and, with its reason, to the device's
// operation-error delegate. A password bound to the operation is used by this one validation
// only. What the device supports is asked of the handler that carries the operation (the one
// that owns this validator), never of the preferred one: a legacy-only feature goes through the
// legacy handler while the RESTful one is preferred. Owned by the handler; the device and its
// binder are not owned. The error delegate is the device's current one, read at each refusal,
// so a replaced delegate is never called.
class _OptValidator final : public CmdValidator::ValidatorDelegate
{
public:
    // carrier: the kind of the owning handler (InteractiveCmdHandler::HandlerKind).
    _OptValidator(Device *device, _AuthBinder *binder, int carrier);
    ~_OptValidator() override;

    CmdValidator::Verdict validate(bool isQuery, bool isRESTful, int cmd, int subopt) override;

private:
    CmdValidator::Verdict _refuse(int reason, unsigned generalError, int cmd, int subopt) const;
    QSharedPointer<InteractiveCmdHandler> _carrierHandler() const;

    Device *_device = nullptr;
    _AuthBinder *_binder = nullptr;
    int _carrier = 0;
};

} // namespace __Device
