#include "device/device.h"

#include "device/authbinder.h"
#include "device/optvalidator.h"
#include "device/wraplegacycmdhandler.h"
#include "device/wraprestfulcmdhandler.h"

void Device::setAuthDelegate(AuthDelegate *delegate)
{
    if (delegate == _authDelegate)
        return;
    delete _authDelegate;
    _authDelegate = delegate;
}

void Device::setOperationErrorDelegate(OperationErrorDelegate *delegate)
{
    if (delegate == _operationErrorDelegate)
        return;
    delete _operationErrorDelegate;
    _operationErrorDelegate = delegate;
    _legacyHandler->setValidatorDelegate(new __Device::_OptValidator(this, _authBinder, delegate));
    if (_restfulHandler)
        _restfulHandler->setValidatorDelegate(new __Device::_OptValidator(this, _authBinder, delegate));
}

void Device::clearPassword()
{
    if (_authBinder)
        _authBinder->clear();
    _settingsAccessGranted = false;
    _settingsPassword.clear();
    _restfulAuthPassword.clear();
    notify(PasswordStateChanged, 0);
    if (_authDelegate && _authDelegate->isPrompting())
        _authDelegate->cancelPrompt();
}
