#include "device/device.h"

#include <QDebug>
#include <QPointer>

#include "command/interface/interactivecmdhandler.h"
#include "device/authbinder.h"
#include "device/devicevalues.h"
#include "device/helddevices.h"
#include "devopt/devicecipher.h"
#include "devopt/devicetype.h"
#include "devopt/firmwarerequirementtable.h"

namespace {

constexpr int PasswordKeyOffset = 5;
constexpr int AesPasswordCapability = 640;

// Whether the stored password data is in the sealed form. The data keeps the form the firmware
// had when it was written; going down empties the model and version but not the data, so until
// the device is verified again the last known model and version tell that form.
bool passwordDataSealed(const Device &device)
{
    if (device.isTypeVersionKnown())
        return device.isAesPasswordSupported();
    return DevOptDef::isSupportedByFirmware(DevDef::deviceTypeFromModelName(device.lastKnownModel()),
                                            device.lastKnownVersion(), AesPasswordCapability);
}

} // namespace

Device::AuthResultEx Device::requestSettingsAccess(Device *device, int flags)
{
    AuthResultEx result;
    if (!device)
        return result;
    if (!device->_authDelegate) {
        result.status = device->isPasswordAccessGranted() ? 0 : 1;
        return result;
    }
    // The delegate's prompt is an event-loop pass: the device may leave, and be freed, inside it.
    const QPointer<Device> held = device;
    const bool managed = HeldDevices::isManaged(device);
    const AuthResult answer = device->_authDelegate->requestPassword(device);
    if (!HeldDevices::isPresent(held, managed))
        return AuthResultEx();
    // The user's own answer decides whether failing operations may ask again: not after a
    // Cancel (or a refused password) until the next request.
    if (answer.status != 2)
        device->_restfulLoginDeclined = answer.status != 0;
    result.password = answer.password;
    result.status = answer.status;
    result.accepted = answer.accepted;
    if (result.status != 0)
        return result;
    result.binder = device->_authBinder->createShell();
    if (result.accepted) {
        device->_grantSettingsAccess(result.password);
        return result;
    }
    // The HTTPS API takes no password with a single request, only the token of a login: the
    // change the password was typed for goes out after one, and the login grants nothing. The
    // login is sent first, so that the password bound below serves the change, not the login.
    const QSharedPointer<InteractiveCmdHandler> preferred = device->commandHandler(e_PreferredHandler);
    if (preferred && preferred->isRESTful())
        device->_restfulLogin(result.password, true);
    if (flags & e_BindToNextOperation)
        result.binder->bindDefault(result);
    return result;
}

Device::AuthResultEx Device::checkPassword(Device *device, const QString &password, int flags)
{
    qDebug() << "checkPassword";
    AuthResultEx result;
    if (!device || !device->isPasswordMatched(password))
        return result;
    result.password = password;
    result.status = 0;
    result.accepted = flags & e_GrantOnMatch;
    result.binder = device->_authBinder->createShell();
    if (result.accepted)
        device->_grantSettingsAccess(password);
    else if (flags & e_BindToNextOperation)
        result.binder->bindDefault(result);
    return result;
}

void Device::_grantSettingsAccess(const QString &password)
{
    _settingsAccessGranted = true;
    if (password.isEmpty())
        return;
    _settingsPassword = password;
    // The user answered: a refused login may be asked for again.
    _restfulLoginAsked = false;
    _restfulLoginDeclined = false;
    _restfulLogin(password);
}

QString Device::_passwordKeyText() const
{
    return getInfo(DeviceInfo::e_Device_ID).mid(PasswordKeyOffset);
}

bool Device::isPasswordMatched(const QString &password) const
{
    const QString stored = getInfo(DeviceInfo::e_Device_PasswordData);
    bool matched = false;
    if (passwordDataSealed(*this)) {
        matched = DevDef::compareAesDevicePassword(_passwordKeyText(), QByteArray::fromHex(stored.toLatin1()), password);
    } else {
        matched = password == stored;
    }
    qDebug() << "isPasswordMatched" << matched;
    return matched;
}

bool Device::isPasswordAccessGranted() const
{
    return _settingsAccessGranted || getInfo(DeviceInfo::e_Device_PasswordData).isEmpty();
}

void Device::clearPassword()
{
    if (_authBinder)
        _authBinder->clear();
    _settingsAccessGranted = false;
    _settingsPassword.clear();
    _restfulAuthPassword.clear();
    _restfulLoginAsked = false;
    notify(PasswordStateChanged, 0);
    if (_authDelegate && _authDelegate->isPrompting())
        _authDelegate->cancelPrompt();
}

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
    // The handlers' validators read it from here at each refusal.
    _operationErrorDelegate = delegate;
}
