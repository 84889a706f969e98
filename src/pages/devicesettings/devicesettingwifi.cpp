// The settings page's Wi-Fi topic: the Wi-Fi and Bluetooth hardware switch, and the two Wi-Fi
// connection dialogs (one radio mode at a time, or client and hotspot independently). The page
// fills a dialog from what the device last reported, runs it, and sends only what the user
// changed; the device's next network answer shows the outcome.

#include "pages/devicesettings/devicesetting.h"

#include <QDebug>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>

#include <iterator>
#include <memory>

#include "core/messages.h"
#include "devopt/devicetype.h"
#include "devopt/firmwarerequirementtable.h"
#include "devopt/optioncatalogue.h"
#include "dialogs/wificonnecttoindependentui.h"
#include "dialogs/wificonnecttoui.h"
#include "pages/devicesettings/devicesettingdialogprovider.h"
#include "ui_devicesetting.h"

namespace {

using Info = Device::DeviceInfo;
namespace Opt = DevOptDef;

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// Firmware that configures Wi-Fi while it is off; older firmware must have it turned on first.
constexpr int CapabilityConfigureWhileOff = 655;
constexpr int CapabilityFallback = 512;
constexpr int CapabilityHotspotConfig = 514;
constexpr int CapabilityDot1x = 515;
constexpr int CapabilityDeviceChannels = 518;
constexpr int OptionMiracast = 86;
constexpr int OptionHardware = 69;
constexpr int OptionWifi = 59;
constexpr int OptionNetwork = 50;
constexpr int SubNetworkInfo = 5;
constexpr int SubQueryWifiBt = 0;
constexpr int SubDisableWifiBtOn = 1;
constexpr int SubDisableWifiBtOff = 2;
constexpr int TypeGw3 = 13;
constexpr int ModeClient = 0;
constexpr int ModeHotspot = 1;
constexpr int ModeOff = 2;
constexpr int ModeMiracast = 3;
constexpr int SubSetClient = 0;
constexpr int SubWifiOn = 4;

// The client network this console last set on each device, by device id: what a dialog shows
// for a device whose firmware does not report the security of its network.
struct KnownClient
{
    QString ssid;
    int security = 0;
};

QHash<QString, KnownClient> &knownClients()
{
    static QHash<QString, KnownClient> known;
    return known;
}

} // namespace

Device::AuthResultEx DeviceSetting::requestAccess(int kind)
{
    if (!_device)
        return {};
    const Device::AuthResultEx access =
        Device::requestSettingsAccess(_device, kind == 2 ? Device::e_BindToNextOperation : 0);
    // A refusal for the password stays in view only until the password is taken.
    if (access.status == 0)
        clearPasswordRefusal();
    return access;
}

void DeviceSetting::bindAccess(const Device::AuthResultEx &access, const Operation &operation)
{
    // A password kept for the session needs no binding; a one-time one serves this operation only.
    if (!access.accepted && access.binder)
        access.binder->bind(operation, access);
}

QDialog *DeviceSetting::createDialog(int kind)
{
    DeviceSettingDialogProvider *provider = DeviceSettingDialogProvider::instance();
    return provider ? provider->createDialog(kind, this) : nullptr;
}

void DeviceSetting::on_cbEnableWifiBt_clicked()
{
    _form->btnSetEnableWifiBt->setEnabled(!_form->cbEnableWifiBt->isChecked() != _wifiBtDisabled);
}

void DeviceSetting::on_btnSetEnableWifiBt_clicked()
{
    const bool enable = _form->cbEnableWifiBt->isChecked();
    const int subopt = enable ? SubDisableWifiBtOff : SubDisableWifiBtOn;
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(OptionHardware, subopt);
    if (!carrier || requestAccess(2).status != 0)
        return;
    if (enable)
        carrier->setWifiBtEnabled();
    else
        carrier->setWifiBtDisabled();
    trackSet(OptionHardware, subopt);
    _form->btnSetEnableWifiBt->setEnabled(false);
}

bool DeviceSetting::onWifiBtReport(const Report &report)
{
    if (report.isFailure() || report.status != 2)
        return false;
    if (report.subopt == SubQueryWifiBt) {
        Opt::TYPED_REPLY_DATA<bool> disabled;
        if (!decode(report, &disabled))
            return false;
        _wifiBtDisabled = disabled.value;
        _form->cbEnableWifiBt->setChecked(!_wifiBtDisabled);
        _form->btnSetEnableWifiBt->setEnabled(false);
    } else if (report.subopt == SubDisableWifiBtOn || report.subopt == SubDisableWifiBtOff) {
        _wifiBtDisabled = !_form->cbEnableWifiBt->isChecked();
    } else {
        return false;
    }
    refreshMiracastRows();
    applyWifiBtState();
    return false;
}

void DeviceSetting::applyWifiBtState()
{
    const bool available = !_device || !_device->isDisableWifiBluetoothDriverSupported() || !_wifiBtDisabled;
    _form->btnConnectTo->setEnabled(available);
    _form->btnIndependentConnectTo->setEnabled(available);
    applyWifiBtStateToHomeScreen();
}

bool DeviceSetting::handleWifiTurnOnPrompt()
{
    const QString version = _device->getInfo(Info::e_Device_QdvVersion);
    if (Opt::isSupportedByFirmware(deviceType(), version, CapabilityConfigureWhileOff) || _wifiMode != ModeOff)
        return false;
    QMessageBox box(QMessageBox::Warning, message(157), message(158), QMessageBox::NoButton, this);
    QPushButton *turnOn = box.addButton(message(159), QMessageBox::AcceptRole);
    box.addButton(message(50), QMessageBox::RejectRole);
    box.setDefaultButton(turnOn);
    box.exec();
    if (box.clickedButton() != turnOn || !_device)
        return true;
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(OptionWifi, SubWifiOn);
    if (carrier && requestAccess(2).status == 0)
        carrier->setWifiEnabled(true);
    return true;
}

QList<WifiChannel> DeviceSetting::dialogChannels() const
{
    return DeviceSettingLists::hotspotChannels(supported(CapabilityDeviceChannels), _hotspot.channels, deviceType(),
                                               DevDef::wifiRegionCode(_softwareEdition));
}

bool DeviceSetting::miracastModeAvailable() const
{
    return (_wifiMode == ModeMiracast || supported(OptionMiracast)) && !DevDef::hasFixedMiracastSupport(deviceType());
}

bool DeviceSetting::hotspotModeAvailable() const
{
    return !(deviceType() == TypeGw3 && _form->le_QDV_Version->text().contains(QLatin1String("v6.0.1")));
}

int DeviceSetting::knownClientSecurity() const
{
    if (!_device || _clientSsid.isEmpty())
        return 0;
    // What the device says of its network comes first, in the dialog's terms: "None", one entry
    // for WEP and WPA/WPA2, and 802.1x.
    static constexpr int DialogIndexOfReported[] = {0, 1, 1, 2};
    if (_clientReportedSecurity >= 0 && _clientReportedSecurity < int(std::size(DialogIndexOfReported)))
        return DialogIndexOfReported[_clientReportedSecurity];
    const auto known = knownClients().constFind(_device->getInfo(Info::e_Device_ID));
    // Another network than the one set here has a security nobody told the console.
    return known != knownClients().cend() && known->ssid == _clientSsid ? known->security : 0;
}

void DeviceSetting::sendWifiClient(InteractiveCmdHandler &carrier, const QString &ssid, const QString &password,
                                   bool hotspotFallBack, const QString &identity, int security)
{
    _pendingClientSsid = ssid;
    _pendingClientSecurity = security;
    carrier.setWiFiAsClient(ssid, password, hotspotFallBack, identity, security);
}

QSharedPointer<InteractiveCmdHandler> DeviceSetting::boundCarrier(const Device::AuthResultEx &access,
                                                                  const Operation &operation)
{
    // A password bound without a send would serve whatever operation comes next.
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(operation.optionId(), operation.subOperationId());
    if (carrier)
        bindAccess(access, operation);
    return carrier;
}

bool DeviceSetting::hotspotFallBackTravels() const
{
    // The legacy request has no place for the fall-back; only the HTTPS one carries it. A box the
    // request cannot carry would report success for a setting the device never received.
    const QSharedPointer<InteractiveCmdHandler> client = handlerFor(OptionWifi, SubSetClient);
    return client && client->isRESTful() && supported(CapabilityFallback);
}

bool DeviceSetting::onWifiSettingReport(const Report &report)
{
    if (report.subopt == SubSetClient && (report.isFailure() || report.status == 2)) {
        if (!report.isFailure() && _device && _pendingClientSecurity >= 0)
            knownClients().insert(_device->getInfo(Info::e_Device_ID), {_pendingClientSsid, _pendingClientSecurity});
        _pendingClientSsid.clear();
        _pendingClientSecurity = -1;
    }
    if (report.isFailure() || report.status != 2)
        return false;
    // The page shows the network the device is on now, not the one before the change; the poll
    // would bring it only several seconds later.
    if (!_device)
        return false;
    if (!_device->isIndependentWirelessNetworkConfigureSupported())
        query(Opt::NETWORK_INTERFACE_OPT(false));
    else if (const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(OptionNetwork, SubNetworkInfo))
        carrier->queryNetworkInfo();
    query(Opt::NETWORK_INTERFACE_1_OPT(false));
    return false;
}

bool DeviceSetting::runWifiDialog(__WiFiConnectTo::WifiDialogBase *dialog)
{
    dialog->setModal(false);
    connect(this, &DeviceSetting::forceWifiConfigDlgClose, dialog, &__WiFiConnectTo::WifiDialogBase::slot_forceQuit);
    _wifiDialogOpen = true;
    const int answer = dialog->exec();
    _wifiDialogOpen = false;
    // What the user chose is sent only to a device that is still there to take it.
    return answer == QDialog::Accepted && _device && _device->isOnline();
}

void DeviceSetting::on_btnConnectTo_clicked()
{
    if (!_device || handleWifiTurnOnPrompt())
        return;
    const std::unique_ptr<QDialog> made(createDialog(DeviceSettingDialogProvider::e_WifiConnectTo));
    auto *dialog = qobject_cast<WiFiConnectToUI *>(made.get());
    if (!dialog)
        return;
    WiFiConnectToUI::WifiSetting setting;
    setting.hotspotConfigurable = supported(CapabilityHotspotConfig);
    setting.bridgeLocked = false;
    setting.channel = _hotspot.channel;
    setting.channels = dialogChannels();
    setting.bridgeEnabled = _hotspot.routingEnabled;
    setting.fallbackSupported = hotspotFallBackTravels();
    if (setting.fallbackSupported)
        setting.fallbackEnabled = _hotspot.fallbackEnabled;
    setting.dot1xSupported = supported(CapabilityDot1x);
    setting.miracastSupported = miracastModeAvailable();
    setting.hotspotSupported = hotspotModeAvailable();
    setting.mode = _wifiMode;
    setting.ssid = _clientSsid;
    setting.security = knownClientSecurity();
    dialog->setWifiSetting(setting);
    if (!runWifiDialog(dialog))
        return;

    const int newMode = dialog->getWifiMode();
    qDebug() << "c.getWifiMode()" << newMode << "_old_wifi_mode" << _wifiMode;
    // The client's data go out again only when the user changed them: the device's password is
    // not known here, and re-sending an unedited secured network would send it empty.
    const bool changed = newMode != _wifiMode || (newMode == ModeClient && !dialog->isClientConfigUnchanged())
                         || (newMode == ModeHotspot && !dialog->isHotspotConfigUnchanged());
    if (!changed)
        return;
    const Device::AuthResultEx access = requestAccess(0);
    if (access.status != 0)
        return;
    switch (newMode) {
    case ModeHotspot:
        if (!setting.hotspotConfigurable) {
            if (const auto carrier = boundCarrier(access, Opt::WIFI_SETTING_OPT::SET_HOTSPOT_OPT(false)))
                carrier->setWiFiAsHotspot();
        } else if (const auto carrier = boundCarrier(access, Opt::WIFI_SETTING_OPT::SET_CHANNEL_OPT(false))) {
            carrier->configWifiHotspot(dialog->getChannel(), dialog->isEthHotspotBridgeChecked());
        }
        break;
    case ModeClient:
        if (const auto carrier = boundCarrier(access, Opt::WIFI_SETTING_OPT::SET_CLIENT_OPT(false)))
            sendWifiClient(*carrier, dialog->getSsid(), dialog->getPassword(), dialog->isUseHotspotIfFailChecked(),
                           dialog->isSecurity8021x() ? dialog->getIdentity() : QString(), dialog->getSecurity());
        break;
    case ModeOff:
        if (const auto carrier = boundCarrier(access, Opt::WIFI_SETTING_OPT::SET_OFF_OPT(false)))
            carrier->setWifiEnabled(false);
        break;
    case ModeMiracast:
        if (const auto carrier = boundCarrier(access, Opt::MIRACAST_SETTING_OPT::SET_ENABLE_OPT(false)))
            carrier->setMiracastEnabled(true);
        break;
    default:
        break;
    }
}

void DeviceSetting::on_btnIndependentConnectTo_clicked()
{
    if (!_device || handleWifiTurnOnPrompt())
        return;
    const std::unique_ptr<QDialog> made(createDialog(DeviceSettingDialogProvider::e_WifiConnectToIndependent));
    auto *dialog = qobject_cast<WiFiConnectToIndependentUI *>(made.get());
    if (!dialog)
        return;
    WiFiConnectToIndependentUI::WifiSetting setting;
    setting.hotspotConfigurable = supported(CapabilityHotspotConfig);
    setting.channel = _hotspot.channel;
    setting.channels = dialogChannels();
    setting.bridgeEnabled = _hotspot.routingEnabled;
    setting.dot1xSupported = supported(CapabilityDot1x);
    setting.hotspotSupported = hotspotModeAvailable();
    setting.wifiOn = _wifiOn;
    setting.hotspotOn = _hotspotOn;
    setting.ssid = _clientSsid;
    setting.security = knownClientSecurity();
    dialog->setWifiSetting(setting);
    if (!runWifiDialog(dialog))
        return;

    const bool hotspotOn = dialog->isHotspotOn();
    const bool wifiOn = dialog->isWifiOn();
    // Each operation goes over the handler that carries it: one answer may send one set over the
    // HTTPS API and the next over the legacy channel.
    if (!hotspotOn && !wifiOn && _hotspotOn && _wifiOn) {
        // One operation switches both off.
        const Device::AuthResultEx access = requestAccess(0);
        if (access.status != 0)
            return;
        if (const auto carrier = boundCarrier(access, Opt::WIFI_SETTING_OPT::SET_OFF_OPT(false)))
            carrier->setWifiEnabled(false);
        return;
    }
    if (hotspotOn != _hotspotOn || !dialog->isHotspotConfigUnchanged()) {
        const Device::AuthResultEx access = requestAccess(0);
        if (access.status == 0) {
            if (!hotspotOn) {
                if (const auto carrier = boundCarrier(access, Opt::WIFI_SETTING_OPT::SET_HOTSPOT_OFF_OPT(false)))
                    carrier->setWiFiAsHotspotOff();
            } else if (!setting.hotspotConfigurable
                       || (dialog->getChannel() == _hotspot.channel
                           && dialog->isEthHotspotBridgeChecked() == _hotspot.routingEnabled)) {
                if (const auto carrier = boundCarrier(access, Opt::WIFI_SETTING_OPT::SET_HOTSPOT_OPT(false)))
                    carrier->setWiFiAsHotspot();
            } else if (const auto carrier = boundCarrier(access, Opt::WIFI_SETTING_OPT::SET_CHANNEL_OPT(false))) {
                carrier->configWifiHotspot(dialog->getChannel(), dialog->isEthHotspotBridgeChecked());
            }
        }
    }
    if ((wifiOn && !dialog->isClientConfigUnchanged()) || wifiOn != _wifiOn) {
        const Device::AuthResultEx access = requestAccess(0);
        if (access.status != 0)
            return;
        if (!wifiOn) {
            if (const auto carrier = boundCarrier(access, Opt::WIFI_SETTING_OPT::SET_WIFI_OFF_OPT(false)))
                carrier->setWiFiAsWifiOff();
        } else if (const auto carrier = boundCarrier(access, Opt::WIFI_SETTING_OPT::SET_CLIENT_OPT(false))) {
            sendWifiClient(*carrier, dialog->getSsid(), dialog->getPassword(), false,
                           dialog->isSecurity8021x() ? dialog->getIdentity() : QString(), dialog->getSecurity());
        }
    }
}
