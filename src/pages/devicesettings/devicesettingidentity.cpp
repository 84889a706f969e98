// The settings page's identity topic: the device name with its edit rule and its set, and the
// read-only information of the General and Network tabs.

#include "pages/devicesettings/devicesetting.h"

#include <QDebug>

#include "core/messages.h"
#include "devopt/legacyreplyrecords.h"
#include "devopt/optioncatalogue.h"
#include "devopt/selfdecodingreplyrecords.h"
#include "legacy/operationstatusmsg.h"
#include "ui_devicesetting.h"

namespace {

namespace Opt = DevOptDef;

// The text is looked up at each call, by its number in the shared message table, and not kept
// here.
QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// The first three numbers are what supported() is asked about; the last is the suboption of option
// 50 that onNetworkReport tells apart from the plain query, suboption 0.
constexpr int OptionHdmiCec = 71;
constexpr int OptionModeratorCredential = 103;
constexpr int CapabilityHotspotFields = 514;
constexpr int SubQueryNetworkInfo = 5;

// The model shown for a software edition, by the edition's prefix; a later match overrides an
// earlier one.
struct ModelOverride
{
    // Compared by startsWith, so case matters and whatever follows the prefix in the edition text
    // is ignored.
    const char *prefix;
    const char *model;
};
constexpr ModelOverride ModelOverrides[] = {
    {"P63", "ZeloBeam-ZB-P63"},
    {"ZPW52", "Quenlake ZeloPanel PX3 Zaz"},
    {"ZPW66", "PY3 SERIES"},
};

const QString NoSsid = QStringLiteral("----");
const QString NoAddress = QStringLiteral("0.0.0.0");

} // namespace

// Fills the record from the report's data and tells whether that worked; callers use the record
// only on true. The preferred handler tries first. The legacy handler gets a second try only when
// the preferred one is RESTful, so a failed decode on another handler is final. Without report
// data or a device the answer is false.
bool DeviceSetting::decode(const Report &report, DevOptDef::REPLY_DATA *record) const
{
    if (!report.data || !_device)
        return false;
    const QSharedPointer<InteractiveCmdHandler> preferred = handler();
    if (preferred && preferred->parseReply(report.option, report.subopt, *report.data, record))
        return true;
    // The RESTful handler hands its answers on in the legacy layout, which the legacy decoders read.
    if (!preferred || !preferred->isRESTful())
        return false;
    const QSharedPointer<InteractiveCmdHandler> legacy = _device->commandHandler(Device::e_LegacyHandler);
    return legacy && legacy->parseReply(report.option, report.subopt, *report.data, record);
}

// Without a device nothing can be waited for, so the answer is false.
bool DeviceSetting::isWaitActionRunning() const
{
    return _device && _device->waitActionState() != Device::e_NoWait;
}

// Asks for access 2; a status other than 0 counts as refused, and the caller then has to put its
// widgets back.
bool DeviceSetting::settingsAccessGranted()
{
    return requestAccess(2).status == 0;
}

// Empties the status line only while it still shows the password refusal or the login notice, so a
// newer message of another kind stays. The comparison is by ending because of the prefix some
// reports carry. The notice itself is forgotten in either case, so it cannot match a later text.
void DeviceSetting::clearPasswordRefusal()
{
    // The RESTful handler's reports carry a prefix of their own before the same text.
    constexpr unsigned PasswordMismatchError = 6;
    const QString shown = _form->label_status_1->text();
    if (!shown.isEmpty() && (shown.endsWith(getGeneralErrorMsg(PasswordMismatchError)) || shown == _loginNotice))
        showStatusMessage(QString(), false);
    _loginNotice.clear();
}

// Puts the cached values back to what they are before a device has reported. The setters compare
// new reports with some of these values, so a starting value also decides whether the first report
// counts as a change.
void DeviceSetting::resetTopicValues()
{
    _softwareEdition.clear();
    // Mode 2 is the one s_NETWORK_INTERFACE shows as "WiFi Off"; a first report of another mode
    // therefore counts as a change there.
    _wifiMode = 2;
    _wifiOn = false;
    _hotspotOn = false;
    _clientSsid.clear();
    _clientReportedSecurity = -1;
    _pendingClientSsid.clear();
    _pendingClientSecurity = -1;
    _hotspot = HotspotInfo();
    _displaySetting = 0;
    _supportedFormats.clear();
    _languageCode = 0;
    _languageRow = 0;
    _hdmiCec = false;
    _blueFilterEnabled = false;
    _mirroringIndicator = false;
    _timeZone.clear();
    _ntpServer.clear();
    _wifiBtDisabled = false;
    _hasSettingsPassword = false;
    _settingsPasswordDigest.clear();
    _screenLockState = 0;
    _screenLockPasswordState = 0;
    _pinRequired = false;
    _airplayCode = false;
    _airplay = false;
    _googleCast = false;
    _miracast = false;
    _miracastPin = false;
    _presentAgreement = false;
    resetSignageValues();
}

// The order matters: setText can run on_le_Device_Name_textChanged, which compares the field with
// _deviceName, so the member is stored first. The button is switched off last because that slot
// enables it for a name with outer blanks, such as " Hall ".
void DeviceSetting::s_DEVICE_NAME(const QString &name)
{
    _deviceName = name;
    _form->le_Device_Name->setText(name);
    _form->btnSetDeviceName->setEnabled(false);
}

// The button is on only when the trimmed text is not empty and differs from the stored name. With
// "Hall" stored, typing "Hall " leaves it off and "Hall 2" turns it on.
void DeviceSetting::on_le_Device_Name_textChanged(const QString &text)
{
    if (text.trimmed().isEmpty()) {
        _form->btnSetDeviceName->setEnabled(false);
        return;
    }
    // The stored name stays as the device wrote it: a name with outer blanks differs from its
    // trimmed form, so that setting it cleans the device's name.
    _form->btnSetDeviceName->setEnabled(_deviceName != _form->le_Device_Name->text().trimmed());
}

// Access is asked for before anything is sent, and a refusal brings the stored name back.
// _deviceName is not touched here: it changes only when the device's report arrives in
// onDeviceNameReport, which is why a failed set can still restore the old name.
void DeviceSetting::on_btnSetDeviceName_clicked()
{
    if (!settingsAccessGranted()) {
        _form->le_Device_Name->setText(_deviceName);
        _form->btnSetDeviceName->setEnabled(false);
        return;
    }
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(58, 1);
    if (!carrier)
        return;
    carrier->setDeviceName(_form->le_Device_Name->text().trimmed());
    trackSet(58, 1);
}

// Serves both the set and the query of the name. A failed query changes nothing, a failed set
// restores the stored name, and a report whose status is not 2 is passed over.
bool DeviceSetting::onDeviceNameReport(const Report &report)
{
    if (report.isFailure()) {
        if (report.isSet) {
            // The device keeps its name: the row shows it again.
            _form->le_Device_Name->setText(_deviceName);
            _form->btnSetDeviceName->setEnabled(false);
        }
        return false;
    }
    if (report.status != 2)
        return false;
    if (report.isSet) {
        // The field shows the name the device now has, without the blanks that were not sent: the
        // name the report carries, since a read answered meanwhile (the one a login brings) may
        // have put the old name back in the field.
        Opt::TYPED_REPLY_DATA<QString> taken;
        // When the report does not decode, the field's text stands in for the name. Both are
        // trimmed, as the sent name was: " Hall " is stored and shown as "Hall".
        _deviceName = (decode(report, &taken) ? taken.value : _form->le_Device_Name->text()).trimmed();
        _form->le_Device_Name->setText(_deviceName);
        _form->btnSetDeviceName->setEnabled(false);
        return false;
    }
    Opt::TYPED_REPLY_DATA<QString> name;
    if (decode(report, &name))
        s_DEVICE_NAME(name.value);
    return false;
}

void DeviceSetting::s_ZLB_MODEL(const QString &text)
{
    _form->le_ZLB_Model->setText(text);
}

void DeviceSetting::s_BSP_VERSION(const QString &text)
{
    _form->le_BSP_Version->setText(text);
}

// Support for HDMI-CEC is asked again with each version report, so the row follows the device's
// current answer.
void DeviceSetting::s_QDV_VERSION(const QString &text)
{
    _form->le_QDV_Version->setText(text);
    _form->wgHdmiCec->setEnabled(supported(OptionHdmiCec));
}

// Shows the edition and adapts the page to it. The moderator button is shown for edition 0 and
// hidden for edition 1, in both cases only if the device supports the credential; edition 2 leaves
// it as it was.
void DeviceSetting::s_QDV_EDITION(int edition)
{
    const bool moderator = supported(OptionModeratorCredential);
    switch (edition) {
    case 0:
        _form->le_QDV_Edition->setText(message(154));
        if (moderator)
            _form->btnSetModerator->show();
        break;
    case 1:
        _form->le_QDV_Edition->setText(message(155));
        if (moderator)
            _form->btnSetModerator->hide();
        break;
    case 2:
        _form->le_QDV_Edition->setText(QStringLiteral("Rizere"));
        break;
    default:
        _form->le_QDV_Edition->setText(message(178));
        // An edition not known here returns early: the tab is not rebuilt and _qdvEdition keeps
        // the last known value.
        return;
    }
    // Only a change of edition rebuilds the tab and queries the login setting; a repeated report
    // of the same edition does neither.
    if (edition != _qdvEdition && _device) {
        const bool login = _device->isLoginSettingSupported();
        rebuildTab();
        _form->rbLoginAsModerator->setEnabled(login);
        _form->rbLoginAsUser->setEnabled(login);
        if (login)
            query(Opt::LOGIN_SETTING_OPT(false));
    }
    // Stored after the comparison above, which needs the previous edition.
    _qdvEdition = edition;
}

// The edition is stored before the language box is rebuilt. A matching prefix replaces the text of
// the model field, so an edition starting with "P63" shows "ZeloBeam-ZB-P63"; without a match the
// field keeps its text.
void DeviceSetting::s_SW_EDITION(const QString &text)
{
    _softwareEdition = text;
    _form->le_software_edition->setText(text);
    for (const ModelOverride &entry : ModelOverrides) {
        if (text.startsWith(QLatin1String(entry.prefix)))
            _form->le_ZLB_Model->setText(QString::fromLatin1(entry.model));
    }
    rebuildLangCBox();
}

// The host name is only logged. The quotes are added by hand, hence noquote().
void DeviceSetting::s_HOST_NAME(const QString &text)
{
    qDebug().noquote() << "host name" << QStringLiteral("\"%1\"").arg(text);
}

// Shows the single-mode network report. The four independent fields first go back to their
// placeholders, and then only those belonging to the mode are filled, so nothing of the previous
// mode remains in them.
void DeviceSetting::s_NETWORK_INTERFACE(int mode, const QString &ssid, const QString &wifiIp, const QString &lanIp)
{
    // An open Wi-Fi dialog is closed when the mode it was opened for has changed. The test has to
    // precede the assignment of _wifiMode below. Devices with independent wireless configuration
    // are left to s_NETWORK_INTERFACE_QUERY_NETWORK_INFO.
    if (_device && !_device->isIndependentWirelessNetworkConfigureSupported() && mode != _wifiMode
        && _wifiDialogOpen)
        emit forceWifiConfigDlgClose();
    _form->btnConnectTo->show();
    _form->tb_IndependentWifiSSID->setText(NoSsid);
    _form->tb_IndependentWiFiIP->setText(NoAddress);
    _form->tb_IndependentHotspotSSID->setText(NoSsid);
    _form->tb_IndependentHotspotIP->setText(NoAddress);

    QString modeText;
    switch (mode) {
    case 0:
        modeText = tr("WiFi Client mode");
        _form->tb_IndependentWifiSSID->setText(ssid);
        _form->tb_IndependentWiFiIP->setText(wifiIp);
        break;
    case 1:
        modeText = tr("HotSpot");
        // Without the hotspot fields capability the hotspot's name and address go into the Wi-Fi
        // fields instead.
        if (supported(CapabilityHotspotFields)) {
            _form->tb_IndependentHotspotSSID->setText(ssid);
            _form->tb_IndependentHotspotIP->setText(wifiIp);
        } else {
            _form->tb_IndependentWifiSSID->setText(ssid);
            _form->tb_IndependentWiFiIP->setText(wifiIp);
        }
        break;
    case 2:
        modeText = tr("WiFi Off");
        break;
    case 3:
        modeText = tr("Miracast Mode");
        break;
    default:
        modeText = message(126);
        _form->btnConnectTo->hide();
        break;
    }
    _wifiMode = mode;
    // The name counts as the client network's only in mode 0; in hotspot mode the same argument is
    // the hotspot's own name.
    _clientSsid = mode == 0 ? ssid : QString();
    _form->tb_WiFi_Mode->setText(modeText);
    _form->tb_SSID->setText(ssid);
    _form->tb_WiFi_IP->setText(wifiIp);
    _form->tb_LAN_IP->setText(lanIp);
}

// The counterpart of s_NETWORK_INTERFACE for a report in which Wi-Fi and hotspot have separate
// states. Here a change of either state closes an open dialog, so both are compared before they
// are stored.
void DeviceSetting::s_NETWORK_INTERFACE_QUERY_NETWORK_INFO(bool wifiOn, bool hotspotOn, const QString &wifiSsid,
                                                           const QString &wifiIp, const QString &hotspotSsid,
                                                           const QString &hotspotIp, const QString &lanIp)
{
    if (_device && _device->isIndependentWirelessNetworkConfigureSupported()
        && (wifiOn != _wifiOn || hotspotOn != _hotspotOn) && _wifiDialogOpen)
        emit forceWifiConfigDlgClose();
    _form->tb_IndependentWifiSSID->setText(wifiSsid);
    _form->tb_IndependentWiFiIP->setText(wifiIp);
    _form->tb_IndependentHotspotSSID->setText(hotspotSsid);
    _form->tb_IndependentHotspotIP->setText(hotspotIp);
    // The shared fields have room for one network: with both on, the Wi-Fi client is shown and the
    // hotspot appears only in its own fields.
    if (wifiOn) {
        _form->tb_SSID->setText(wifiSsid);
        _form->tb_WiFi_IP->setText(wifiIp);
    } else if (hotspotOn) {
        _form->tb_SSID->setText(hotspotSsid);
        _form->tb_WiFi_IP->setText(hotspotIp);
    }
    _form->tb_LAN_IP->setText(lanIp);
    _wifiOn = wifiOn;
    _hotspotOn = hotspotOn;
    _clientSsid = wifiOn ? wifiSsid : QString();
}

// Only stores the values in _hotspot; no widget changes here.
void DeviceSetting::s_NETWORK_INTERFACE_1(int channel, bool routingEnabled, bool fallbackEnabled,
                                          const QList<uint> &channels)
{
    _hotspot.channel = channel;
    _hotspot.routingEnabled = routingEnabled;
    _hotspot.fallbackEnabled = fallbackEnabled;
    _hotspot.channels = channels;
}

// Accepts completed queries that carry data. Option 54 is an enum and must be decoded before the
// shared text record below, which serves the remaining options.
bool DeviceSetting::onInformationReport(const Report &report)
{
    if (report.isFailure() || report.status != 2 || report.isSet || !report.data)
        return false;
    if (report.option == 54) {
        Opt::ENUM_REPLY_DATA<Opt::QDV_EDITION_VAL> edition;
        if (decode(report, &edition))
            s_QDV_EDITION(int(edition.value));
        return false;
    }
    Opt::TYPED_REPLY_DATA<QString> text;
    if (!decode(report, &text))
        return false;
    switch (report.option) {
    case 11:
        s_HOST_NAME(text.value);
        break;
    case 12:
        _form->leWifiMac->setText(text.value);
        break;
    case 13:
        _form->leLanMac->setText(text.value);
        break;
    case 55:
        s_QDV_VERSION(text.value);
        break;
    case 56:
        s_BSP_VERSION(text.value);
        break;
    case 57:
        s_ZLB_MODEL(text.value);
        break;
    case 72:
        s_SW_EDITION(text.value);
        break;
    default:
        break;
    }
    return false;
}

// Suboption 5 of option 50 is handled before the general status test, because its data comes with
// status 1, which that test would drop.
bool DeviceSetting::onNetworkReport(const Report &report)
{
    if (report.isFailure() || report.isSet || !report.data)
        return false;
    if (report.option == 50 && report.subopt == SubQueryNetworkInfo) {
        // The information comes with the started report; the final one carries nothing new.
        if (report.status != 1)
            return false;
        Opt::NETWORK_INTERFACE_QUERY_NETWORK_INFO_DATA info;
        if (decode(report, &info))
            s_NETWORK_INTERFACE_QUERY_NETWORK_INFO(info.isWifiOn, info.isHotspotOn, info.wifiSsid, info.wifiIp,
                                                   info.hotspotSsid, info.hotspotIp, info.lanIp);
        return false;
    }
    if (report.status != 2 || report.subopt != 0)
        return false;
    if (report.option == 50) {
        Opt::NETWORK_INTERFACE_DATA network;
        if (decode(report, &network)) {
            // Kept apart because s_NETWORK_INTERFACE does not take the security as an argument.
            _clientReportedSecurity = network.wifi_security;
            s_NETWORK_INTERFACE(network.wifi_mode, network.ssid, network.WIFI_IP, network.LAN_IP);
        }
    } else {
        // Whatever option other than 50 is routed here is decoded as hotspot data, so a further
        // option would need a test of its own.
        Opt::NETWORK_INTERFACE_1_DATA hotspot;
        if (decode(report, &hotspot))
            s_NETWORK_INTERFACE_1(hotspot.channel, hotspot.enable_ethHotspotBridge, hotspot.use_hotspot_if_wifi_failed,
                                  hotspot.channel_list);
    }
    return false;
}
