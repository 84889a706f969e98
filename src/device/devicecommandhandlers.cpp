#include "device/device.h"

#include <QDebug>
#include <QPointer>

#include <utility>

#include "command/interface/deviceoperationtable.h"
#include "core/messages.h"
#include "device/helddevices.h"
#include "device/optvalidator.h"
#include "device/wraplegacycmdhandler.h"
#include "device/wraprestfulcmdhandler.h"
#include "device/wrapstatushandler.h"
#include "devopt/devicetype.h"
#include "devopt/firmwarerequirementtable.h"
#include "legacy/operationstatusmsg.h"

namespace {

// The firmware capability that opens the device's HTTPS API.
constexpr int RestfulCommCapability = 641;

enum RestfulError {
    e_RestfulDisabled = 1,
    e_WrongAuthPassword = 2,
    e_TokenRequired = 5,
};

constexpr int RestfulTokenCode = 129;
constexpr int e_LoginFailed = 3;
constexpr unsigned PasswordMismatchError = 6;
// "The Device is locked": the login prompt was cancelled, or the password typed was wrong.
constexpr int DeviceLockedMessage = 283;

template <typename Wrapper>
void installDeviceHooks(Wrapper &wrapper, Device *device)
{
    __Device::_DeviceHooks hooks;
    hooks.replyListener = {&CallbackAdapters::forward<&Device::setReplyListener, InteractiveCmdHandler::ReplyListener *, int, const int *>, device};
    hooks.replyCallback = {&CallbackAdapters::forward<&Device::setReplyCallback, const InteractiveCmdHandler::ReplyCallback &, int, const int *>, device};
    hooks.statusHandler = {&CallbackAdapters::forward<&Device::statusHandler>, device};
    wrapper.setDeviceHooks(hooks);
    wrapper.setResultHook({&Device::_wrapCallbackEntry, device});
}

} // namespace

QSharedPointer<__Device::_WrapLegacyCmdHandler> Device::_createLegacyHandler()
{
    auto handler = QSharedPointer<__Device::_WrapLegacyCmdHandler>::create(this);
    installDeviceHooks(*handler, this);
    return handler;
}

QSharedPointer<InteractiveCmdHandler> Device::commandHandler(int kind) const
{
    switch (kind) {
    case e_LegacyHandler:
        return _legacyHandler;
    case e_PreferredHandler:
        if (_restfulActive && _restfulHandler)
            return _restfulHandler;
        return _legacyHandler;
    default:
        return {};
    }
}

QSharedPointer<InteractiveCmdHandler> Device::commandHandlerFor(int option, int subopt) const
{
    const QSharedPointer<InteractiveCmdHandler> preferred = commandHandler(e_PreferredHandler);
    if (!_legacyHandler || preferred == _legacyHandler)
        return preferred;
    const auto legacyOnly = [&](int sub) { return !preferred->carries(option, sub) && _legacyHandler->carries(option, sub); };
    if (subopt >= 0)
        return legacyOnly(subopt) ? _legacyHandler : preferred;
    bool toLegacy = legacyOnly(-1);
    for (const DeviceOperationRoute *route : deviceOperationRoutesOf(option))
        toLegacy = toLegacy || legacyOnly(route->subOperation);
    return toLegacy ? _legacyHandler : preferred;
}

QSharedPointer<SequenceHandler::StatusHandler> Device::statusHandler()
{
    if (!_statusHandler)
        _statusHandler = QSharedPointer<__Device::_WrapStatusHandler>::create();
    return _statusHandler;
}

bool Device::isRESTfulCommAllowed() const
{
    if (!_restfulCommEnable)
        return false;
    return DevOptDef::isSupportedByFirmware(modelType(), getInfo(DeviceInfo::e_Device_QdvVersion), RestfulCommCapability);
}

void Device::setupRESTfulHandler()
{
    if (_restfulHandler || !isRESTfulCommAllowed())
        return;
    auto handler = QSharedPointer<__Device::_WrapRESTfulCmdHandler>::create(this);
    installDeviceHooks(*handler, this);
    // Its reports must be told apart from the legacy handler's: job events follow the handler
    // that ran the job.
    handler->setResultHook({&Device::_wrapRESTfulCallbackEntry, this});
    handler->setErrorCallback({&CallbackAdapters::forward<&Device::restfulErrorCallback, int>, this});
    _restfulHandler = handler;
    handler->setValidatorDelegate(
        new __Device::_OptValidator(this, _authBinder, InteractiveCmdHandler::e_RESTful));
    handler->setIp(getInfo(DeviceInfo::e_Device_IP));
    handler->setPort(DevDef::usesRestfulPort9440(modelType()) ? AlternateRestfulPort : RestfulPort);
    qInfo() << "Device::setupRESTfulHandler" << getInfo(DeviceInfo::e_Device_IP) << handler->request().port;
}

void Device::restfulErrorCallback(int code)
{
    if (code == e_RestfulDisabled) {
        _restfulActive = false;
        return;
    }
    if (code < e_WrongAuthPassword || code > e_TokenRequired)
        return;
    // The handler holds back these errors while a token request is out, so one login answers
    // them all. A stale or missing token: the kept password logs in again.
    const QString kept = _settingsAccessGranted ? _settingsPassword : QString();
    if (code != e_WrongAuthPassword && !kept.isEmpty()) {
        _restfulLogin(kept);
        return;
    }
    if (!_authDelegate)
        return;
    // A failed report of the login tells a page why its fields stay empty.
    const auto reportLoginFailure = [this](const QString &text) {
        if (_restfulHandler)
            _restfulHandler->report(text, true, e_LoginFailed, RestfulTokenCode, 0, nullptr);
    };
    const auto reportRefusedLogin = [&] { reportLoginFailure(getGeneralErrorMsg(PasswordMismatchError)); };
    if (_restfulLoginAsked) {
        // The password the user typed was refused too: no more logins until the user grants
        // access anew.
        reportRefusedLogin();
        return;
    }
    if (!kept.isEmpty()) {
        // The device refused the kept password, so it grants nothing any more.
        _settingsAccessGranted = false;
        _settingsPassword.clear();
        notify(PasswordStateChanged, 0);
    }
    // One prompt per user action: once the user cancelled it, or typed a password the prompt
    // refused, a page's poll that keeps failing must not bring it back every time.
    if (_restfulLoginDeclined)
        return;
    // The prompt is an event-loop pass: the device may leave, and be freed, inside it.
    const QPointer<Device> held = this;
    const bool managed = HeldDevices::isManaged(this);
    const AuthResult answer = _authDelegate->requestPassword(this);
    if (!HeldDevices::isPresent(held, managed))
        return;
    // Only an answer of the user counts; status 2 says another prompt was open and none was shown.
    if (answer.status == 1) {
        _restfulLoginDeclined = true;
        reportLoginFailure(Messages::getInstance()->get(DeviceLockedMessage));
    }
    if (answer.status != 0)
        return;
    // An answer without a password has nothing to log in with: the device would only refuse it.
    if (answer.password.isEmpty()) {
        reportRefusedLogin();
        return;
    }
    // A kept password grants settings access once the device takes it; one typed for this time
    // only logs in for reading, so that the page's polls stop asking, and grants nothing.
    if (answer.accepted)
        _restfulAuthPassword = answer.password;
    _restfulLoginAsked = true;
    _restfulLogin(answer.password, !answer.accepted);
}

void Device::allowRESTfulLoginPrompt()
{
    _restfulLoginDeclined = false;
    _restfulLoginAsked = false;
}

void Device::endUnkeptRESTfulLogin()
{
    if (!std::exchange(_restfulLoginUnkept, false) || _settingsAccessGranted)
        return;
    if (_restfulHandler)
        _restfulHandler->forgetLogin();
}

void Device::_restfulLogin(const QString &password, bool unkept)
{
    const QSharedPointer<InteractiveCmdHandler> preferred = commandHandler(e_PreferredHandler);
    if (!preferred || password.isEmpty())
        return;
    _restfulLoginUnkept = unkept;
    preferred->setAuth(QStringLiteral("user"), password);
    preferred->getToken(modelDisplayName(modelType(), QString()));
}
