#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "devopt/replydata.h"

// Answers with a structure of their own that only the legacy protocol decodes: these records
// carry the fields, and their own parse reads nothing. The legacy protocol derives one decoding
// class from each, whose parse fills the inherited fields and whose copyTo (the one below, which
// accepts any class derived from the record) hands them to a caller's record of the base class.
// All fields are public values; defaults are what a record holds before any answer.

namespace DevOptDef {

// Many settings in one answer.
class ALL_DATA_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(ALL_DATA_DATA)

    // The settings-password item's data, as the device sent it: never log it.
    QByteArray password;
    qint32 displaySetting = 0;
    qint32 displayLanguage = 0;
    // The presentation app's edition, numbered as QDV_EDITION_VAL.
    qint32 edition = 0;
    bool hdmiCec = false;
    QString qdvVersion;
    QString bspVersion;
    QString model;
    QString softwareEdition;
    QString deviceName;
};

class NETWORK_INTERFACE_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(NETWORK_INTERFACE_DATA)

    // 0 Wi-Fi client, 1 hotspot, 2 Wi-Fi off, 3 Miracast; 4 until a device has said.
    qint32 wifi_mode = 4;
    QString ssid;
    QString WIFI_IP;
    QString LAN_IP;
    // The client network's security in the device's own codes (0 open, 1 WEP, 2 WPA/WPA2,
    // 3 802.1x), from firmware that adds it as a fifth field; -1 where the device does not say.
    qint32 wifi_security = -1;
};

class NETWORK_INTERFACE_1_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(NETWORK_INTERFACE_1_DATA)

    // The hotspot channel.
    qint32 channel = 0;
    // Whether the wired network is bridged to the hotspot.
    bool enable_ethHotspotBridge = false;
    // Whether the device falls back to its hotspot when joining a Wi-Fi network fails.
    bool use_hotspot_if_wifi_failed = false;
    // The channels the device offers.
    QList<quint32> channel_list;
};

class DEVICE_ID_ADVANCED_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(DEVICE_ID_ADVANCED_DATA)

    QByteArray id;
    // The one-character tag sent after the id; 0 when there is none.
    char idKind = 0;
};

// One entry of a device's sleep clock list, byte for byte as the legacy protocol sends it.
struct DEVICE_SLEEP_CLOCK
{
    quint8 id = 0;
    quint8 startHour = 0;
    quint8 startMinute = 0;
    quint8 endHour = 0;
    quint8 endMinute = 0;
    quint8 enabled = 0;
    quint8 weekdayMask = 0;

    bool operator==(const DEVICE_SLEEP_CLOCK &) const = default;
};

class DEVICE_SLEEP_TIMER_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(DEVICE_SLEEP_TIMER_DATA)

    // 0 off, 1 clock list, 2 idle time-out.
    qint32 mode = 0;
    // The idle time-out setting.
    qint32 value = 0;
    QList<DEVICE_SLEEP_CLOCK> sleepClocks;
};

// The progress of a slideshow transfer as the device reports it.
class SLIDESHOW_PROGRESS_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(SLIDESHOW_PROGRESS_DATA)

    QString text;
    qint32 total = 0;
    qint32 current = -1;
    quint8 percent = 0;
    // Carried along for the legacy protocol's own progress record; nothing fills them yet.
    double real1 = 0.0;
    double real2 = 0.0;
};

class AUDIO_SETTING_OUTPUT_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(AUDIO_SETTING_OUTPUT_DATA)

    qint32 output = 0;
    qint32 value = 0;
};

// The daily reboot time; hour and minute both 127 mean no schedule.
class RESET_DEVICE_SCHEDULE_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(RESET_DEVICE_SCHEDULE_DATA)

    static constexpr quint8 NoSchedule = 127;

    quint8 hour = NoSchedule;
    quint8 minute = NoSchedule;
};

// One display setting (resolution) a device offers, with the device's number for it.
struct DISPLAY_SETTING_ENTRY
{
    QString name;
    qint32 value = 0;

    bool operator==(const DISPLAY_SETTING_ENTRY &) const = default;
};

class DISPLAY_SETTING_SUPPORTED_LIST_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(DISPLAY_SETTING_SUPPORTED_LIST_DATA)

    // The number of the setting in use; -1 when the device names none.
    qint32 current = -1;
    QList<DISPLAY_SETTING_ENTRY> entries;
};

class DISPLAY_SETTING_2_BLUE_LIGHT_FILTER_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(DISPLAY_SETTING_2_BLUE_LIGHT_FILTER_DATA)

    quint8 level = 0;
    bool enabled = false;
};

class DISPLAY_SETTING_2_DEVICE_SCREEN_LOCK_STATE_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(DISPLAY_SETTING_2_DEVICE_SCREEN_LOCK_STATE_DATA)

    // 1 unlocked, 2 locked, 0 unknown.
    qint32 lockState = 0;
    // 1 no password, 2 password set, 0 unknown.
    qint32 passwordState = 0;
};

} // namespace DevOptDef
