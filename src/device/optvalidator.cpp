#include "device/optvalidator.h"

#include "legacy/operationstatusmsg.h"

namespace __Device {

namespace {

enum Reason { e_Offline = 0, e_Busy = 5 };
enum GeneralError : unsigned { e_SystemBusy = 4, e_DeviceOffline = 17 };

} // namespace

_OptValidator::_OptValidator(Device *device, _AuthBinder *binder, Device::OperationErrorDelegate *errorDelegate)
    : _device(device), _binder(binder), _errorDelegate(errorDelegate)
{
}

_OptValidator::~_OptValidator() = default;

CmdValidator::Verdict _OptValidator::validate(bool isQuery, bool isRESTful, int cmd, int subopt)
{
    Q_UNUSED(isRESTful);
    if (!_device || !_device->isOnline())
        return _refuse(e_Offline, e_DeviceOffline, cmd, subopt);
    const int wait = _device->waitActionState();
    const bool blocksQueries = wait == Device::e_TypeVersionVerifying || wait == Device::e_CryptoSessionNegotiating;
    if (wait != Device::e_NoWait && (!isQuery || blocksQueries))
        return _refuse(e_Busy, e_SystemBusy, cmd, subopt);
    return {QString(), true};
}

CmdValidator::Verdict _OptValidator::_refuse(int reason, unsigned generalError, int cmd, int subopt) const
{
    if (_errorDelegate)
        _errorDelegate->operationRefused(reason, cmd, subopt);
    return {getGeneralErrorMsg(generalError), false};
}

} // namespace __Device
