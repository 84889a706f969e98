#pragma once

class QDialog;
class QWidget;

// Where the settings page gets the modal dialogs it runs for one setting (Wi-Fi connection,
// settings protection and screen lock, daily reboot, configuration upload). The program installs
// a provider, so that a test can put scripted dialogs in their place; a kind the provider does not
// make (or no provider) gives null, and the page then offers nothing for that setting. The caller
// owns and deletes the dialog it gets and reads its result through the dialog's own class. Not
// owned; GUI thread only.
class DeviceSettingDialogProvider
{
public:
    enum Kind {
        e_WifiConnectTo = 0,
        e_WifiConnectToIndependent = 1,
        e_SettingsProtection = 2,
        e_ResetSchedule = 3,
        e_UploadConfigConfirm = 4,
        e_KindCount = 5,
    };

    virtual ~DeviceSettingDialogProvider() = default;

    // A new dialog of that kind with the given parent, or null when it is not built.
    virtual QDialog *createDialog(int kind, QWidget *parent) = 0;

    // The dialog the program runs for that kind, or null for an unknown kind: what a provider
    // returns unless it scripts the dialog.
    static QDialog *createStandardDialog(int kind, QWidget *parent);

    static DeviceSettingDialogProvider *instance();
    // Null removes the installed provider.
    static void setInstance(DeviceSettingDialogProvider *provider);
};
