#include "pages/devicesettings/devicesettingdialogprovider.h"

namespace {
DeviceSettingDialogProvider *g_provider = nullptr;
} // namespace

DeviceSettingDialogProvider *DeviceSettingDialogProvider::instance()
{
    return g_provider;
}

void DeviceSettingDialogProvider::setInstance(DeviceSettingDialogProvider *provider)
{
    g_provider = provider;
}
