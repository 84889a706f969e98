/*
 * Answers whether a device can do a given thing, from three sources: the feature list the device
 * reports, the operations its command handler supports, and the firmware requirement table. Public
 * queries that fit the common pattern pass a rule number to evaluate(), which reads the matching
 * row of kRules. The others apply the sources by hand, because device type, hardware variant,
 * region or last-known data also counts. Nothing is stored between calls except the program
 * version, so answers follow the device's current record and handlers.
 */
#include "device/device.h"

#include "command/interface/interactivecmdhandler.h"
#include "core/textutils.h"
#include "devopt/devicefeaturelist.h"
#include "devopt/devicetype.h"
#include "devopt/firmwarerequirementtable.h"

#include <QDebug>

namespace {

using DI = DeviceInfo;

constexpr int None = -1;

// Operations the preferred handler is asked about.
enum HandlerOperation {
    DisplaySetting2 = 67,
    DeviceSleepTimer = 66,
    LogDownload = 73,
    TimeZone = 74,
    ZpAlert = 87,
    LoginSetting = 104,
    DeviceFeatureList = 105,
};

// The device-control flag that says the device answers the feature-list query.
constexpr int FeatureListCtlFlag = 16;

// The tests that follow one pattern: the feature list decides when it names the feature; when it
// is silent, the handler must support the operation and the firmware must pass the gate (either
// may be absent). A rule with neither fallback answers what the silent list reads (false, except
// the USB dongle status).
struct FeatureRule
{
    // Index looked up in the device's feature list. With None the list is not consulted at all,
    // and only the two columns after it decide.
    int feature;
    int operation;
    // Row number in the firmware requirement table, checked against the device's type and reported
    // version.
    int capability;
    const char *logLabel; // the answer is logged under this label, when set
};

// Each value is the position of its row in kRules, so both lists must keep the same order and be
// changed together. A row left out at the end would still compile, but would be filled with zeros,
// and zero is not None: evaluate() would then look up feature 0, operation 0 and capability 0.
enum RuleId {
    AesPassword,
    PresentAgreement,
    Capability671,
    Capability663,
    SleepTimer,
    LiveReceiver,
    SignageSetting,
    ScheduledReboot,
    HomeScreenConfig,
    HomeScreenCustomBackground,
    RfidLogin,
    CmdProtoEncrypt,
    DynamicTimezoneList,
    MirroringTrafficMonitor,
    ScreenLockState,
    ZpAlertRule,
    DsService,
    ScreenLock,
    AudioSetting,
    AppStatus,
    ZpLiveScreen,
    KickstickStatus,
    DisableWifiBluetoothDriver,
    IndependentWirelessNetworkConfigure,
    HomeScreenSetting,
    RuleCount
};

// Indexed by RuleId.
constexpr FeatureRule kRules[RuleCount] = {
    {None, None, 640, nullptr},
    {None, None, 670, nullptr},
    {None, None, 671, nullptr},
    {None, None, 663, nullptr},
    {None, DeviceSleepTimer, None, nullptr},
    {DevDef::FEATURE_LIVE_RECEIVER, None, None, nullptr},
    {DevDef::FEATURE_SIGNAGE_SETTING, None, 661, nullptr},
    {DevDef::FEATURE_SCHEDULED_REBOOT, None, 669, nullptr},
    {DevDef::FEATURE_HOME_SCR_CONFIG, None, 672, nullptr},
    {DevDef::FEATURE_HOME_SCR_CUSTOM_BG, None, 673, nullptr},
    {DevDef::FEATURE_RFID_LOGIN, None, 674, nullptr},
    {DevDef::FEATURE_CMD_PROTO_ENCRYPT, None, 675, nullptr},
    {DevDef::FEATURE_DYNAMIC_TIMEZONE_LIST, TimeZone, 678, nullptr},
    {DevDef::FEATURE_MIRRORING_TRAFFIC_MONITOR, DisplaySetting2, 680, nullptr},
    {None, DisplaySetting2, 685, nullptr},
    {None, ZpAlert, None, nullptr},
    {DevDef::FEATURE_ZELO_DS, None, None, nullptr},
    {DevDef::FEATURE_SCREEN_LOCK, None, None, nullptr},
    {DevDef::FEATURE_AUDIO_SETTING, None, None, nullptr},
    {DevDef::FEATURE_APP_STATUS, None, None, nullptr},
    {DevDef::FEATURE_LIVE_SCREEN, None, None, "isZpLiveScreenSupported"},
    {DevDef::FEATURE_KICKSTICK_DONGLE, None, None, "isKickstickStatusSupported : "},
    {DevDef::FEATURE_DISABLE_WIFI_BLUETOOTH_DRIVER, None, None, "isDisableWifiBluetoothDriverSupported : "},
    {DevDef::FEATURE_INDEPENDENT_WIRELESS_NETWORK_CONFIGURE, None, None,
     "isIndependentWirelessNetworkConfigureSupported : "},
    {DevDef::FEATURE_HOME_SCREEN_SETTING, DisplaySetting2, 685, nullptr},
};

// The one index for which deviceFeature() answers true when the list is silent. Its rule has no
// fallback, so the dongle status counts as supported until the list names the feature and denies
// it.
constexpr int UsbDongleFeature = DevDef::FEATURE_KICKSTICK_DONGLE;
// Gateway panels sold in this region have no hub function.
constexpr int HublessRegion = DevDef::WIFI_REGION_FR;

// Asked of the handler that would carry the operation: a legacy-only feature stays available
// while the RESTful handler is preferred.
bool handlerSupports(const Device &device, int operation)
{
    // There may be no handler at all, in which case the operation counts as unsupported.
    const QSharedPointer<InteractiveCmdHandler> handler = device.commandHandlerFor(operation);
    return handler && handler->isSupported(operation, -1);
}

bool firmwareGate(const Device &device, int capability)
{
    return DevOptDef::isSupportedByFirmware(device.modelType(), device.getInfo(DI::e_Device_QdvVersion), capability);
}

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

// Worked example: for MirroringTrafficMonitor a listed feature gives the list's answer, even a
// false one. If it is not listed, the handler must support operation 67 and the firmware must pass
// capability 680. AesPassword names no feature, so found stays false and capability 640 alone
// decides.
bool evaluate(const Device &device, RuleId id)
{
    const FeatureRule &rule = kRules[id];
    bool answer = false;
    bool found = false;
    if (rule.feature != None)
        answer = device.deviceFeature(rule.feature, &found);
    // Without this test a rule with neither fallback would turn true on a silent list, since both
    // halves of the condition below pass when their column is None. LiveReceiver, for one, would
    // be reported for every device that does not list it.
    const bool hasFallback = rule.operation != None || rule.capability != None;
    if (!found && hasFallback) {
        answer = (rule.operation == None || handlerSupports(device, rule.operation))
                 && (rule.capability == None || firmwareGate(device, rule.capability));
    }
    if (rule.logLabel)
        qInfo().noquote() << rule.logLabel << boolText(answer);
    return answer;
}

} // namespace

DeviceUserData::DeviceFeatureList Device::getDeviceFeatureList() const
{
    return DeviceUserData::getDeviceFeatureList(*_info);
}

// A false result can mean "listed as unsupported" or "not listed". Callers that have a fallback
// must pass found to tell these apart; callers that leave it out treat silence as a plain no,
// apart from the dongle index.
bool Device::deviceFeature(int index, bool *found) const
{
    const DeviceUserData::DeviceFeatureList list = getDeviceFeatureList();
    const bool listed = !list.isEmpty() && list.hasFeature(index);
    if (found)
        *found = listed;
    if (listed)
        return list.isFeatureSupported(index);
    return index == UsbDongleFeature;
}

bool Device::isVersionCompatible() const
{
    // The table lists, per type, the lowest program version that can manage the device. The
    // program's version is read once per run: reading it parses the settings file, and this runs
    // for every device of a group whenever a menu is built or a setting is sent.
    static const QString appVersion = getAppVersion();
    return DevOptDef::isSupportedByFirmware(modelType(), appVersion, 653);
}

bool Device::isAesPasswordSupported() const
{
    return evaluate(*this, AesPassword);
}

bool Device::isPresentAgreementSupported() const
{
    return evaluate(*this, PresentAgreement);
}

bool Device::isCapability671Supported() const
{
    return evaluate(*this, Capability671);
}

bool Device::isCapability663Supported() const
{
    return evaluate(*this, Capability663);
}

bool Device::isLogDownloadSupported() const
{
    const int type = modelType();
    if (type == DevDef::DEVICE_TYPE_UNKNOWN)
        return false;
    // Of the two hardware variants of this type only the second one keeps logs.
    if (type == DevDef::DEVICE_TYPE_ZELO_ZB_T31
        && DevDef::hardwareVariantFromModelName(getInfo(DI::e_Device_FirmwareName)) != 2)
        return false;
    return handlerSupports(*this, LogDownload);
}

bool Device::isLoginSettingSupported() const
{
    const QString edition = getInfo(DI::e_Device_Edition);
    // Only the exact text "0" passes, so a device that has not reported its edition is refused.
    return !edition.isEmpty() && handlerSupports(*this, LoginSetting) && edition == QLatin1String("0");
}

bool Device::isSleepTimerSupported() const
{
    return evaluate(*this, SleepTimer);
}

bool Device::isDeviceFeatureListSupported() const
{
    // Tests a single bit: flags of 20 (16 + 4) answer true without asking a handler, while flags
    // of 4 leave the decision to the handler.
    if (_deviceCtlFlags & FeatureListCtlFlag)
        return true;
    return handlerSupports(*this, DeviceFeatureList);
}

bool Device::isLiveReceiverSupported() const
{
    return evaluate(*this, LiveReceiver);
}

bool Device::isSignageSettingSupported() const
{
    return evaluate(*this, SignageSetting);
}

bool Device::isScheduledRebootSupported() const
{
    return evaluate(*this, ScheduledReboot);
}

bool Device::isHomeScreenConfigSupported() const
{
    return evaluate(*this, HomeScreenConfig);
}

bool Device::isHomeScreenCustomBackgroundSupported() const
{
    return evaluate(*this, HomeScreenCustomBackground);
}

bool Device::isRfidLoginSupported() const
{
    return evaluate(*this, RfidLogin);
}

bool Device::isCmdProtoEncryptSupported() const
{
    return evaluate(*this, CmdProtoEncrypt);
}

bool Device::isDynamicTimezoneListSupported() const
{
    return evaluate(*this, DynamicTimezoneList);
}

bool Device::isHomeScreenSettingSupported() const
{
    return evaluate(*this, HomeScreenSetting);
}

bool Device::isMirroringTrafficMonitorSupported() const
{
    return evaluate(*this, MirroringTrafficMonitor);
}

bool Device::isScreenLockStateSupported() const
{
    return evaluate(*this, ScreenLockState);
}

bool Device::isZpAlertSupported() const
{
    return evaluate(*this, ZpAlertRule);
}

bool Device::isDsServiceSupported() const
{
    return evaluate(*this, DsService);
}

// Not a kRules row because a device type check sits between the list and the firmware gate. An
// explicit entry in the list, even a negative one, still wins over the types with fixed support.
bool Device::isMiracastSettingSupported() const
{
    bool found = false;
    const bool listed = deviceFeature(DevDef::FEATURE_MIRACAST_SETTING, &found);
    if (found)
        return listed;
    if (DevDef::hasFixedMiracastSupport(modelType()))
        return true;
    return firmwareGate(*this, 668);
}

bool Device::isMiracastPasswordSupported() const
{
    // The password depends on the setting: a device that lists the password feature but not
    // Miracast itself as supported gets false.
    if (!isMiracastSettingSupported())
        return false;
    bool found = false;
    const bool listed = deviceFeature(DevDef::FEATURE_MIRACAST_PW_ENABLE, &found);
    return found ? listed : firmwareGate(*this, 684);
}

bool Device::isScreenLockSupported() const
{
    return evaluate(*this, ScreenLock);
}

bool Device::isAudioSettingSupported() const
{
    return evaluate(*this, AudioSetting);
}

bool Device::isAudioSampleRateSupported() const
{
    // Both entries must be listed as supported, and there is no firmware fallback.
    return deviceFeature(DevDef::FEATURE_AUDIO_SETTING_SAMPLE_RATE) && deviceFeature(DevDef::FEATURE_AUDIO_SETTING);
}

bool Device::isAppStatusSupported() const
{
    return evaluate(*this, AppStatus);
}

bool Device::isZpLiveHubSupported() const
{
    const bool hub = deviceFeature(DevDef::FEATURE_ZP_LIVE);
    bool receiverListed = false;
    const bool receiver = deviceFeature(DevDef::FEATURE_LIVE_RECEIVER, &receiverListed);
    // Once the list names the receiver feature, the type and firmware checks below are skipped,
    // and either feature is enough: receiver false with hub true gives true.
    if (receiverListed)
        return receiver || hub;

    const int type = modelType();
    const bool gatewayPanel = type == DevDef::DEVICE_TYPE_ZELO_ZP_J73 || type == DevDef::DEVICE_TYPE_ZELO_ZP_J74
                              || type == DevDef::DEVICE_TYPE_ZELO_ZP_J85;
    // Must come before the last-known checks, which do not look at the region and could answer
    // true for the same panel.
    if (gatewayPanel && DevDef::wifiRegionCode(getInfo(DI::e_Device_FirmwareRegion)) == HublessRegion) {
        qInfo() << "FR GW2/GW3 did not support zp live hub";
        return false;
    }
    if (type == DevDef::DEVICE_TYPE_ZELO_ZP_F17)
        return true;

    // What the device was when last seen online still answers while it is down.
    const int lastType = DevDef::deviceTypeFromModelName(_lastKnownModel);
    if (lastType == DevDef::DEVICE_TYPE_UNKNOWN)
        return false;
    if (lastType == DevDef::DEVICE_TYPE_ZELO_ZP_F17)
        return true;
    // The variant is read from the last-known model name, to match lastType, and not from the
    // current firmware name as isLogDownloadSupported() does.
    if (lastType == DevDef::DEVICE_TYPE_ZELO_ZB_T31 && DevDef::hardwareVariantFromModelName(_lastKnownModel) != 2)
        return false;
    // Type and version both come from the last-known data. firmwareGate() would use the current
    // ones, which may not describe the device while it is down.
    return DevOptDef::isSupportedByFirmware(lastType, _lastKnownVersion, 660);
}

bool Device::isZpLiveScreenSupported() const
{
    return evaluate(*this, ZpLiveScreen);
}

bool Device::isBlueLightFilterSupported() const
{
    const int type = modelType();
    // Tested before the list, so these two types are refused even if their feature list names the
    // filter.
    if (type == DevDef::DEVICE_TYPE_ZELO_ZP_J74 || type == DevDef::DEVICE_TYPE_ZELO_ZP_J85)
        return false;
    bool found = false;
    const bool listed = deviceFeature(DevDef::FEATURE_BLUE_LIGHT_FILTER, &found);
    if (found)
        return listed;
    // For a silent list both conditions are needed: support for operation 67 here, then capability
    // 681 below.
    if (!handlerSupports(*this, DisplaySetting2))
        return false;
    qInfo() << "isBlueLightFilterSupported" << type;
    return firmwareGate(*this, 681);
}

bool Device::isKickstickStatusSupported() const
{
    return evaluate(*this, KickstickStatus);
}

bool Device::isDisableWifiBluetoothDriverSupported() const
{
    return evaluate(*this, DisableWifiBluetoothDriver);
}

bool Device::isIndependentWirelessNetworkConfigureSupported() const
{
    return evaluate(*this, IndependentWirelessNetworkConfigure);
}
