#pragma once

#include <QList>
#include <QString>

#include "device/device.h"

// The title of the device manager's message boxes.
inline constexpr char DeviceManagerBoxTitle[] = "Zelo Fleet Console";

// Asks the user for a device's settings password through the installed prompter. Only one
// prompt is open in the whole process: a second request while one is open answers status 2
// instead of stacking dialogs. status 0 access granted, 1 refused; a wrong password shows one
// warning and answers 1, the caller decides about a retry. GUI thread only.
class _DeviceAuthDelegate final : public Device::AuthDelegate
{
public:
    _DeviceAuthDelegate() = default;
    ~_DeviceAuthDelegate() override = default;
    Q_DISABLE_COPY_MOVE(_DeviceAuthDelegate)

    Device::AuthResult requestPassword(Device *device) override;
    // True while a prompt of any auth delegate is open.
    bool isPrompting() const override;
    // Closes the open prompt, if any, through its slot_forceQuit.
    void cancelPrompt() override;
};

// Receives the reasons operations were refused and does nothing with them: the device reports
// the refusal to its caller itself.
class _OperationErrorDelegate final : public Device::OperationErrorDelegate
{
public:
    _OperationErrorDelegate() = default;
    ~_OperationErrorDelegate() override = default;
    Q_DISABLE_COPY_MOVE(_OperationErrorDelegate)

    void operationRefused(int reason, int cmd, int subopt) override;
};

// Asks one password for several devices before a bulk operation. True at once when none of the
// devices needs a password. Otherwise the typed password is checked on every device (flags 3
// with Keep, else 2) and stored in password when given; true when it matched at least one device
// that needs one (the others refuse the operation themselves), false when cancelled or when it
// matched none, after one warning.
bool promptDevicesPassword(const QString &title, const QList<Device *> &devices, QString *password = nullptr);
