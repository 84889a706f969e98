#pragma once

#include <QMap>
#include <QString>

// Whether a device offers a function, decided from its type and firmware version through one
// built-in table of minimum versions. The table is built on first use, exactly once even when
// several threads ask at the same time, and is only read afterwards, so the gate takes no lock.
// Callers that hold a device feature list ask it first (see devicefeaturelist.h).
namespace DevOptDef {

// Capability codes; 640 to 767 is the capability code space. A few codes describe what this
// program version supports for a device type: their callers pass the program's own version.
enum FirmwareCapability {
    FW_CAP_AES_PASSWORD = 640,
    FW_CAP_RESTFUL_API = 641,
    FW_CAP_DATA_EXCHANGE_PORT_20132 = 642,
    FW_CAP_SLIDESHOW_FULL_SCR_CTL = 643,
    FW_CAP_CONFIG_EDITION = 644,
    FW_CAP_CONFIG_TIMEZONE = 645,
    FW_CAP_CONFIG_LANGUAGE = 646,
    FW_CAP_CONFIG_SETTINGS_PASSWORD = 647,
    FW_CAP_CONFIG_CLEAR_PASSWORD = 648,
    FW_CAP_CONFIG_AIRPLAY_PASSWORD = 649,
    FW_CAP_CONFIG_PINCODE_REQUIRED = 650,
    FW_CAP_CONFIG_GOOGLECAST = 651,
    FW_CAP_CONFIG_AIRPLAY = 652,
    FW_CAP_APP_SUPPORTS_TYPE = 653,
    FW_CAP_CONFIG_TIMEZONE_KEEP = 654,
    FW_CAP_WIFI_CONNECT_DIALOG = 655,
    FW_CAP_CONFIG_EDITION_KEEP = 656,
    FW_CAP_CONFIG_LANGUAGE_KEEP = 657,
    FW_CAP_RESERVED_658 = 658,
    FW_CAP_APPSS = 659,
    FW_CAP_ZP_LIVE = 660,
    FW_CAP_SIGNAGE = 661,
    FW_CAP_AUTO_PLAY_EXT_STORAGE = 662,
    FW_CAP_SLIDESHOW_UPLOAD = 663,
    FW_CAP_CONFIG_MIRACAST = 664,
    FW_CAP_CONFIG_MIRACAST_PASSWORD = 665,
    FW_CAP_CONFIG_REPORT_SERVICE = 666,
    FW_CAP_RESERVED_667 = 667,
    FW_CAP_MIRACAST_SETTING = 668,
    FW_CAP_SCHEDULED_REBOOT = 669,
    FW_CAP_PRESENT_AGREEMENT = 670,
    FW_CAP_UPGRADE_RESET = 671,
    FW_CAP_HOME_SCREEN_CONFIG = 672,
    FW_CAP_HOME_SCREEN_CUSTOM_BG = 673,
    FW_CAP_RFID_LOGIN = 674,
    FW_CAP_CMD_PROTO_ENCRYPT = 675,
    FW_CAP_DATA_EXCHANGE_ENCRYPT = 676,
    FW_CAP_APPSS_ENCRYPT = 677,
    FW_CAP_DYNAMIC_TIMEZONE_LIST = 678,
    FW_CAP_SECURE_DOWNLOAD_SERVER = 679,
    FW_CAP_MIRRORING_TRAFFIC_MONITOR = 680,
    FW_CAP_BLUE_LIGHT_FILTER = 681,
    FW_CAP_RESERVED_682 = 682,
    FW_CAP_RESERVED_683 = 683,
    FW_CAP_MIRACAST_PASSWORD = 684,
    FW_CAP_SCREEN_LOCK_STATE = 685,
    FW_CAP_LIVE_RECEIVER = 686,
    FW_CAP_LIVE_SCREEN = 687,
    FW_CAP_DISABLE_WIFI_BT_DRIVER = 688,
    FW_CAP_CONFIG_WIFI_BT_MODULE = 689,
    FW_CAP_INDEPENDENT_WIRELESS_NETWORK = 690,
};

// Minimum version by key device type * 1024 + capability code. An entry whose program-version
// threshold was not met when the table was built is present with an empty minimum: unsupported.
class FirmwareRequirementTable final
{
public:
    FirmwareRequirementTable();

    // Wraps in 32 bits, so a stray type number can only miss, never overflow.
    static int key(int deviceType, int capability)
    {
        return static_cast<int>(static_cast<unsigned>(deviceType) * 1024u + static_cast<unsigned>(capability));
    }

    QString minimumVersion(int deviceType, int capability) const;
    const QMap<int, QString> &entries() const { return _entries; }

private:
    QMap<int, QString> _entries;
};

// The process-wide table, built by the first call and never rebuilt: a later change of the
// program version (the "DebugVersion" setting) does not change it.
const FirmwareRequirementTable *firmwareRequirementTable();

// True when version, with any "v" prefix, is at least the table's minimum for the type and code;
// false for a missing or emptied entry and for an empty version.
bool isSupportedByFirmware(int deviceType, const QString &version, int capability);

// minimum when the program version is at least threshold, else an empty text. Reads the program
// version on every call.
QString versionIfAppVersionAtLeast(const QString &threshold, const QString &minimum);
// The same against a program version the caller has read already.
QString versionIfAppVersionAtLeast(const QString &threshold, const QString &minimum, const QString &appVersion);

} // namespace DevOptDef
