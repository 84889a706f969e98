#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a device is, from the short texts it reports about itself: the type number that every
// other table of the program is keyed by, the hardware variant, the region, the fixed sets of
// types that callers ask about, the password and organization-ID rules, the default Wi-Fi plan,
// the display-language names and firmware version normalisation.
// Every function is stateless and reentrant; any thread may call it.
namespace DevDef {

// Device type numbers. A plain int wherever one is passed; 10 exists only as a key of the other
// tables, no model text yields it.
enum DEVICE_TYPE {
    DEVICE_TYPE_UNKNOWN = 0,
    DEVICE_TYPE_ZELO_ZB_B8 = 1,
    DEVICE_TYPE_ZELO_ZB_E21 = 2,
    DEVICE_TYPE_ZELO_ZB_C11 = 3,
    DEVICE_TYPE_ZELO_ZB_T31 = 4,
    DEVICE_TYPE_ZELO_ZB_T41 = 5,
    DEVICE_TYPE_ZELO_ZB_V51 = 6,
    DEVICE_TYPE_ZELO_ZB_M07 = 7,
    DEVICE_TYPE_ZELO_ZB_H52 = 8,
    DEVICE_TYPE_ZELO_ZB_P71 = 9,
    DEVICE_TYPE_ZELO_ZB_H39 = 10,
    DEVICE_TYPE_ZELO_ZP_J73 = 11,
    DEVICE_TYPE_ZELO_ZP_J74 = 12,
    DEVICE_TYPE_ZELO_ZP_J85 = 13,
    DEVICE_TYPE_ZELO_GW4 = 14,
    DEVICE_TYPE_ZELO_GW5 = 15,
    DEVICE_TYPE_ZELO_ZP_F17 = 16,
    DEVICE_TYPE_ZELO_ZB_H14 = 17,
    DEVICE_TYPE_ZELO_ZS_Q33 = 18,
    DEVICE_TYPE_ZELO_ZS_Q44 = 19,
    DEVICE_TYPE_ZELO_ZB_H38 = 20,
    DEVICE_TYPE_ZELO_ZS_F18 = 21,
    DEVICE_TYPE_ZELO_ZB_P61 = 22,
    DEVICE_TYPE_ZELO_ZP_W41 = 23,
    DEVICE_TYPE_ZELO_ZP_W42 = 24,
    DEVICE_TYPE_ZELO_ZP_W51 = 25,
    DEVICE_TYPE_ZELO_HZ3_PY3 = 26,
    DEVICE_TYPE_COUNT = 27
};

// Display languages, numbered as the device numbers them in its display-language reply. The fixed
// underlying type lets a record carry any number a device sends, not only the named ones.
enum LANGUAGE_OPTION : qint32 {
    LANGUAGE_ENGLISH = 0,
    LANGUAGE_CHINESE_TRADITIONAL = 1,
    LANGUAGE_CHINESE_SIMPLIFIED = 2,
    LANGUAGE_JAPANESE = 3,
    LANGUAGE_FRENCH = 4,
    LANGUAGE_GERMAN = 5,
    LANGUAGE_SPANISH = 6,
    LANGUAGE_RUSSIAN = 7,
    LANGUAGE_POLISH = 8,
    LANGUAGE_ITALIAN = 9,
    LANGUAGE_SWEDISH = 10,
    LANGUAGE_DANISH = 11,
    LANGUAGE_DUTCH = 12,
    LANGUAGE_KOREAN = 13,
    LANGUAGE_COUNT = 14
};

// Region codes read from the device's region text.
enum WIFI_REGION {
    WIFI_REGION_UNKNOWN = 0,
    WIFI_REGION_US = 1,
    WIFI_REGION_EU = 2,
    WIFI_REGION_CN = 3,
    WIFI_REGION_TW = 4,
    WIFI_REGION_JP = 5,
    WIFI_REGION_FR = 6
};

// One Wi-Fi channel choice; value is what the settings page stores for it.
struct WIFI_CHANNEL
{
    int channel = 0;
    int value = 0;
    bool is5GHz = false;

    friend bool operator==(const WIFI_CHANNEL &, const WIFI_CHANNEL &) = default;
};

// 0 for an empty or unrecognised text. Case-insensitive substring tests in a fixed order, the
// first found decides.
int deviceTypeFromModelName(const QString &modelName);
// 0 when the type has no variants or none matches.
int hardwareVariantFromModelName(const QString &modelName);
int wifiRegionCode(const QString &regionText);

// The interactive flat panels.
bool isPanelType(int deviceType);
// Types that have the Miracast settings whatever their firmware when the feature list is silent.
bool hasFixedMiracastSupport(int deviceType);
// Displays that take an OPS module.
bool isOpsPanelType(int deviceType);
// RESTful handler on port 9440; the few excepted types use 9443. True for unknown numbers too.
bool usesRestfulPort9440(int deviceType);
// Passwords need only four bytes.
bool usesShortPasswordRule(int deviceType);
// The screen-lock password is a four-digit number.
bool usesNumericPassword(int deviceType);

bool isPasswordValid(const QString &password, int deviceType);
bool isNumericPasswordValid(const QString &password, int deviceType);
bool isOrganizationIdValid(const QString &organizationId);

// The plan the settings page offers when the device has reported no channel list of its own.
QList<WIFI_CHANNEL> defaultWifiChannelList(int deviceType, int regionCode);

// The fixed, untranslated name; a null text for a number outside the table.
QString languageName(int language);
QStringList languageNames();

// Without its "v" prefix (every v goes once the text starts with one), cut to its first count
// dot-separated parts; a count below 0 keeps all parts, 0 gives a null text.
QString normalizeVersion(const QString &version, int count);

} // namespace DevDef
