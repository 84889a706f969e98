/*
 * Decides whether an operation may be sent to a device and words the refusal if not. Checks run
 * from the device's state to the operation itself, and the first that fails decides the message
 * and the reason. Queries leave halfway, after the read right; writes must also pass the version,
 * password, busy and support checks. A password taken from the binder is handed to the carrying
 * handler as one-time authentication.
 */
#include "device/optvalidator.h"

#include <QDebug>

#include "device/authbinder.h"
#include "device/wraplegacycmdhandler.h"
#include "device/wraprestfulcmdhandler.h"
#include "legacy/operationstatusmsg.h"

namespace __Device {

namespace {

using CV = CmdValidator;

// General error codes whose texts go into the refusals.
enum GeneralError : unsigned {
    e_SystemBusy = 4,
    e_PasswordMismatch = 6,
    e_SetPasswordFailed = 8,
    e_RemovePasswordFailed = 9,
    e_NotSupported = 10,
    e_NoPermission = 11,
    e_SoftwareTooOld = 16,
    e_DeviceOffline = 17,
};

constexpr int SettingsPassword = 51;
constexpr int SettingsPasswordSet = 1;
constexpr int SettingsPasswordRemove = 2;
constexpr int PasswordReset = 79;
constexpr int RestfulSetPassword = 148;
constexpr int RestfulRemovePassword = 149;
constexpr int RestfulRemovePassword2 = 150;

const QString AuthUser = QStringLiteral("user");

bool isLegacySetOrRemovePassword(int cmd, int subopt)
{
    return cmd == SettingsPassword && (subopt == SettingsPasswordSet || subopt == SettingsPasswordRemove);
}

bool isPasswordReset(int cmd, int subopt)
{
    return cmd == PasswordReset && subopt == 0;
}

} // namespace

_OptValidator::_OptValidator(Device *device, _AuthBinder *binder, int carrier)
    : _device(device), _binder(binder), _carrier(carrier)
{
}

_OptValidator::~_OptValidator() = default;

CmdValidator::Verdict _OptValidator::validate(bool isQuery, bool isRESTful, int cmd, int subopt)
{
    // A bound password serves this validation only, whatever its outcome.
    const std::optional<Device::AuthResultEx> bound = _binder ? _binder->take(cmd, subopt) : std::nullopt;

    // A missing device is refused as offline, so the code below can use _device without further
    // checks.
    if (!_device || !_device->isOnline())
        return _refuse(CV::e_RefusedOffline, e_DeviceOffline, cmd, subopt);
    const int wait = _device->waitActionState();
    // These two wait states stop queries as well. Any other wait state lets a query through and
    // stops only writes, at the later busy check.
    if (wait == Device::e_TypeVersionVerifying || wait == Device::e_CryptoSessionNegotiating)
        return _refuse(CV::e_RefusedBusy, e_SystemBusy, cmd, subopt);

    const QSharedPointer<InteractiveCmdHandler> carrier = _carrierHandler();
    // Without a carrier nothing counts as supported, so a write can never get past the last check.
    const auto supports = [&carrier](int option, int sub) {
        return carrier && carrier->isSupported(option, sub);
    };
    if (isRESTful) {
        if (cmd == RestfulSetPassword && !supports(SettingsPassword, -1))
            return _refuse(CV::e_RefusedNotPossible, e_SetPasswordFailed, cmd, subopt);
        // Both commands are refused whatever the carrier supports, unlike RestfulSetPassword,
        // which goes on when the carrier supports SettingsPassword.
        if (cmd == RestfulRemovePassword || cmd == RestfulRemovePassword2)
            return _refuse(CV::e_RefusedNotPossible, e_RemovePasswordFailed, cmd, subopt);
    } else {
        if (isLegacySetOrRemovePassword(cmd, subopt) && !supports(SettingsPassword, -1))
            return _refuse(CV::e_RefusedNotPossible, e_SetPasswordFailed, cmd, subopt);
        if (isPasswordReset(cmd, subopt) && !supports(PasswordReset, -1))
            return _refuse(CV::e_RefusedNotPossible, e_SetPasswordFailed, cmd, subopt);
    }

    const int rights = _device->deviceOptCtrl();
    if (isQuery) {
        if (!(rights & DeviceOptCtrl::ReadRight))
            return _refuse(CV::e_RefusedNoPermission, e_NoPermission, cmd, subopt);
        // A bound password is optional for a query: without one it is accepted just the same, on
        // the read right alone.
        if (bound && carrier) {
            qDebug() << "_OptValidator with auth binder" << cmd << subopt << isRESTful;
            carrier->setOneTimeAuth(AuthUser, bound->password);
        }
        return {QString(), true};
    }

    if (!_device->isVersionCompatible())
        return _refuse(CV::e_RefusedProgramTooOld, e_SoftwareTooOld, cmd, subopt);
    if (!(rights & DeviceOptCtrl::WriteRight))
        return _refuse(CV::e_RefusedNoPermission, e_NoPermission, cmd, subopt);
    // A bound password stands in for granted access, so isPasswordAccessGranted() is not asked.
    // With no carrier to take it, the write is still refused further down.
    if (bound) {
        qDebug() << "_OptValidator with one time auth" << cmd << subopt << isRESTful;
        if (carrier)
            carrier->setOneTimeAuth(AuthUser, bound->password);
    } else if (!isPasswordReset(cmd, subopt) && !_device->isPasswordAccessGranted()) {
        // Changing or removing a device's password needs its current one like any other
        // setting; only the forgotten-password reset does without.
        return _refuse(CV::e_RefusedSettingsAccess, e_PasswordMismatch, cmd, subopt);
    }
    if (wait != Device::e_NoWait)
        return _refuse(CV::e_RefusedBusy, e_SystemBusy, cmd, subopt);
    if (supports(cmd, subopt))
        return {QString(), true};
    return _refuse(CV::e_RefusedNotPossible, e_NotSupported, cmd, subopt);
}

// Any carrier kind other than e_RESTful means the legacy handler. The returned shared pointer
// keeps the handler alive while validate() uses it.
QSharedPointer<InteractiveCmdHandler> _OptValidator::_carrierHandler() const
{
    if (!_device)
        return {};
    if (_carrier == InteractiveCmdHandler::e_RESTful)
        return _device->_restfulHandler;
    return _device->_legacyHandler;
}

// One refusal carries two codes: reason goes to the delegate and into the verdict, generalError
// only selects the message text. For an offline device these are e_RefusedOffline and the text for
// 17. The delegate is told before the caller gets the verdict.
CmdValidator::Verdict _OptValidator::_refuse(int reason, unsigned generalError, int cmd, int subopt) const
{
    if (Device::OperationErrorDelegate *delegate = _device ? _device->_operationErrorDelegate : nullptr)
        delegate->operationRefused(reason, cmd, subopt);
    return {getGeneralErrorMsg(generalError), false, reason};
}

} // namespace __Device
