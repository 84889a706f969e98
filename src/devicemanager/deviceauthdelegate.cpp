#include "devicemanager/deviceauthdelegate.h"

#include <QDebug>
#include <QMetaObject>
#include <QPointer>

#include <memory>
#include <utility>

#include "core/messages.h"
#include "devicemanager/devicepasswordprompter.h"
#include "legacy/operationstatusmsg.h"

namespace {

using Info = Device::DeviceInfo;

constexpr unsigned PasswordMismatchError = 6;
constexpr int MsgGroup = 55;

enum AuthStatus { Granted = 0, Refused = 1, Busy = 2 };

// The one open prompt of the process, or null.
QPointer<QObject> g_openPrompt;
bool g_prompting = false;

DevicePasswordPrompter *prompterOrLog()
{
    DevicePasswordPrompter *prompter = DevicePasswordPrompter::installed();
    static bool logged = false;
    if (!prompter && !std::exchange(logged, true))
        qWarning() << "No device password prompter installed; password requests are refused";
    return prompter;
}

void warnPasswordMismatch(DevicePasswordPrompter *prompter)
{
    // The warning is part of the prompt: a request made while it is open (a poll that failed
    // meanwhile) must not open the next prompt over it.
    g_prompting = true;
    prompter->showWarning(QString::fromLatin1(DeviceManagerBoxTitle), getGeneralErrorMsg(PasswordMismatchError));
    g_prompting = false;
}

// Runs a new prompt of that title as the process's one open prompt. Null when the prompter
// made none; accepted tells the user's answer.
std::unique_ptr<DevicePasswordPrompter::Prompt> runPrompt(DevicePasswordPrompter *prompter, const QString &title, bool *accepted)
{
    *accepted = false;
    std::unique_ptr<DevicePasswordPrompter::Prompt> prompt(prompter->createPasswordPrompt(title));
    if (!prompt)
        return prompt;
    g_prompting = true;
    g_openPrompt = prompt->object();
    *accepted = prompt->exec();
    g_prompting = false;
    g_openPrompt = nullptr;
    return prompt;
}

} // namespace

Device::AuthResult _DeviceAuthDelegate::requestPassword(Device *device)
{
    Device::AuthResult result;
    result.status = Refused;
    if (!device)
        return result;
    if (device->isPasswordAccessGranted()) {
        result.status = Granted;
        result.accepted = true;
        return result;
    }
    if (g_prompting) {
        qInfo() << "_DeviceAuthDelegate busy";
        result.status = Busy;
        return result;
    }
    DevicePasswordPrompter *prompter = prompterOrLog();
    if (!prompter)
        return result;

    const QPointer<Device> alive = device;
    bool accepted = false;
    const std::unique_ptr<DevicePasswordPrompter::Prompt> prompt = runPrompt(
        prompter, device->getInfo(Info::e_Device_ID) + QStringLiteral(" [") + device->getInfo(Info::e_Device_IP) + QLatin1Char(']'), &accepted);
    if (!prompt)
        return result;
    // The prompt ran an event loop: the device may have gone meanwhile.
    if (!alive)
        return result;
    if (accepted) {
        const QString password = prompt->getPassword();
        if (device->isPasswordMatched(password)) {
            result.password = password;
            result.status = Granted;
            result.accepted = prompt->isKeepChecked();
        } else {
            warnPasswordMismatch(prompter);
        }
    }
    // The password was removed while the prompt was open: nothing to ask any more.
    if (device->getInfo(Info::e_Device_PasswordData).isEmpty()) {
        result.status = Granted;
        result.accepted = true;
    }
    return result;
}

bool _DeviceAuthDelegate::isPrompting() const
{
    return g_prompting;
}

void _DeviceAuthDelegate::cancelPrompt()
{
    if (g_prompting && g_openPrompt)
        QMetaObject::invokeMethod(g_openPrompt.data(), "slot_forceQuit", Qt::AutoConnection);
}

void _OperationErrorDelegate::operationRefused(int, int, int) {}

bool promptDevicesPassword(const QString &title, const QList<Device *> &devices, QString *password)
{
    QList<QPointer<Device>> listed;
    QList<QPointer<Device>> needing;
    for (Device *device : devices) {
        listed.append(device);
        if (device && !device->isPasswordAccessGranted())
            needing.append(device);
    }
    if (needing.isEmpty())
        return true;
    DevicePasswordPrompter *prompter = prompterOrLog();
    if (!prompter || g_prompting)
        return false;

    bool accepted = false;
    const std::unique_ptr<DevicePasswordPrompter::Prompt> prompt = runPrompt(
        prompter, Messages::getInstance()->get(MsgGroup) + QStringLiteral(" : ") + title + QStringLiteral(" (%1)").arg(devices.size()), &accepted);
    if (!prompt || !accepted)
        return false;

    const QString text = prompt->getPassword();
    if (password)
        *password = text;
    const int flags = prompt->isKeepChecked() ? Device::e_GrantOnMatch | Device::e_BindToNextOperation
                                              : Device::e_BindToNextOperation;
    // Every device hears the password, in list order; devices may have gone while the prompt ran.
    bool matchedAny = false;
    for (const QPointer<Device> &device : std::as_const(listed)) {
        if (!device)
            continue;
        const bool needed = needing.contains(device);
        if (Device::checkPassword(device.data(), text, flags).status == 0 && needed)
            matchedAny = true;
    }
    if (!matchedAny)
        warnPasswordMismatch(prompter);
    return matchedAny;
}
