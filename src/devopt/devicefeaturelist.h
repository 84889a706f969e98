#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// What a device says about its own features: the JSON object of its feature-list reply, kept as
// parsed (unknown keys included). Newer firmware reports it; for older firmware, and for every
// feature the list does not name, the firmware requirement table answers instead.
namespace DevDef {

// The program's numbers for the feature keys; 23 and 26 have no key.
enum DEVICE_FEATURE {
    FEATURE_CMD_PROTO_ENCRYPT = 0,
    FEATURE_DATA_EXCG_SERVER_PROTO_ENCRYPT = 1,
    FEATURE_APPSS_PROTO_ENCRYPT = 2,
    FEATURE_HOME_SCR_CONFIG = 3,
    FEATURE_HOME_SCR_CUSTOM_BG = 4,
    FEATURE_SLEEP_TIMER = 5,
    FEATURE_BLUE_LIGHT_FILTER = 6,
    FEATURE_MIRRORING_TRAFFIC_MONITOR = 7,
    FEATURE_HOME_SCREEN_SETTING = 8,
    FEATURE_DYNAMIC_TIMEZONE_LIST = 9,
    FEATURE_ZP_ALERT = 10,
    FEATURE_RFID_LOGIN = 11,
    FEATURE_ZELO_DS = 12,
    FEATURE_APPSS = 13,
    FEATURE_SECURE_DL_SERVER = 14,
    FEATURE_HDMI_CEC = 15,
    FEATURE_SCHEDULED_REBOOT = 16,
    FEATURE_SIGNAGE_SETTING = 17,
    FEATURE_SCREEN_LOCK = 18,
    FEATURE_MIRACAST_SETTING = 19,
    FEATURE_MIRACAST_PW_ENABLE = 20,
    FEATURE_AUDIO_SETTING = 21,
    FEATURE_AUDIO_SETTING_SAMPLE_RATE = 22,
    FEATURE_APP_STATUS = 24,
    FEATURE_KICKSTICK_DONGLE = 25,
    FEATURE_ZP_LIVE = 27,
    FEATURE_LIVE_SCREEN = 28,
    FEATURE_LIVE_RECEIVER = 29,
    FEATURE_DISABLE_WIFI_BLUETOOTH_DRIVER = 30,
    FEATURE_INDEPENDENT_WIRELESS_NETWORK_CONFIGURE = 31,
    FEATURE_INDEX_COUNT = 32
};

// The key of a feature index; an empty text (and a debug line) for an index without one.
QString featureListKey(int index);

// A value type: the map is implicitly shared, copies are cheap. A feature is present when its
// key is in the map and supported when its value converts to true.
class DEVICE_FEATURE_LIST
{
public:
    DEVICE_FEATURE_LIST() = default;
    explicit DEVICE_FEATURE_LIST(const QVariantMap &map) : _map(map) {}

    // An index without a key stores nothing.
    void setFeature(int index, const QVariant &value);
    bool hasFeature(int index) const;
    bool isFeatureSupported(int index) const;

    // Supported unless the list names the feature and says no: the rule for features that older
    // firmware has without reporting them (the USB dongle status).
    bool isFeatureSupportedOrUnnamed(int index) const;
    // A list that reports audio settings but not the sampling rate has the sampling rate too;
    // applied to each newly received list before it is stored.
    void addImpliedFeatures();

    bool isEmpty() const { return _map.isEmpty(); }
    const QVariantMap &map() const { return _map; }
    QVariantMap &map() { return _map; }

private:
    QVariantMap _map;
};

} // namespace DevDef

namespace DevOptDef {

// The feature index of a capability code, or -1 when the code has no feature key.
int featureListIndex(int capability);

// The combined question: the feature list decides when it names the feature (even when it says
// no); otherwise the firmware gate answers for capability, with false for capability -1 (a
// feature that has no firmware fallback).
bool isFeatureOrFirmwareSupported(const DevDef::DEVICE_FEATURE_LIST &list, int featureIndex, int deviceType,
                                  const QString &version, int capability);
// The same with the feature index of the capability code.
bool isCapabilitySupported(const DevDef::DEVICE_FEATURE_LIST &list, int deviceType, const QString &version,
                           int capability);

} // namespace DevOptDef
