/*
 * Keeps the pointer to the installed dialog provider and builds the standard dialog for each known
 * kind.
 */
#include "pages/devicesettings/devicesettingdialogprovider.h"

#include "dialogs/resetdevicescheculesetting.h"
#include "dialogs/setsettingsprotection.h"
#include "dialogs/uploadconfigconfirm.h"
#include "dialogs/wificonnecttoindependentui.h"
#include "dialogs/wificonnecttoui.h"

namespace {
DeviceSettingDialogProvider *g_provider = nullptr;
} // namespace

DeviceSettingDialogProvider *DeviceSettingDialogProvider::instance()
{
    // Null until setInstance is called, so callers must check it.
    return g_provider;
}

void DeviceSettingDialogProvider::setInstance(DeviceSettingDialogProvider *provider)
{
    // Replaces the pointer without deleting the previous provider, which stays with its owner.
    g_provider = provider;
}

QDialog *DeviceSettingDialogProvider::createStandardDialog(int kind, QWidget *parent)
{
    switch (kind) {
    case e_WifiConnectTo:
        return new WiFiConnectToUI(parent);
    case e_WifiConnectToIndependent:
        return new WiFiConnectToIndependentUI(parent);
    case e_SettingsProtection:
        return new SetSettingsProtection(parent);
    case e_ResetSchedule:
        return new ResetDeviceScheculeSetting(parent);
    case e_UploadConfigConfirm:
        return new UploadConfigConfirm(parent);
    // Also catches e_KindCount, which is a count and not a dialog.
    default:
        return nullptr;
    }
}
