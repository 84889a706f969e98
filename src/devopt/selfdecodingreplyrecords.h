#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "devopt/devicejsondata.h"
#include "devopt/devicexmldata.h"
#include "devopt/replydata.h"

// Answers that newer firmware sends as JSON, XML, short texts or raw bytes, which these records read
// themselves in their parse. Each parse looks at the payload only up to its first zero byte where
// it reads text, reports rejection only through isValid, and leaves the record as it was when it
// rejects the payload unless its comment says otherwise.
namespace DevOptDef {

// The device's Wi-Fi client, hotspot and wired addresses, from a JSON object. Missing names read
// as "----", missing addresses as "0.0.0.0"; a payload that is no JSON changes nothing.
class NETWORK_INTERFACE_QUERY_NETWORK_INFO_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(NETWORK_INTERFACE_QUERY_NETWORK_INFO_DATA)
    void parse(const QByteArray &payload) override;

    bool isWifiOn = false;
    bool isHotspotOn = false;
    QString wifiSsid;
    QString wifiIp;
    QString hotspotSsid;
    QString hotspotIp;
    QString lanIp;
};

struct ZP_LIVE_GROUP_MEMBER
{
    QString deviceId;
    QString deviceName;
    // Always three after a parse, empty texts for the addresses a device left out.
    QStringList addresses;

    bool operator==(const ZP_LIVE_GROUP_MEMBER &) const = default;
};

// The hub group a device belongs to, from a JSON object. A group without a name or an id is
// rejected; an accepted answer replaces the member list.
class ZP_LIVE_GROUP_INFO_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(ZP_LIVE_GROUP_INFO_DATA)
    void parse(const QByteArray &payload) override;

    QString groupName;
    QString groupId;
    QString moderatorId;
    QString description;
    QList<ZP_LIVE_GROUP_MEMBER> members;
};

// The hub app's state as the two signed numbers of a 2-byte answer, carried uninterpreted.
class ZP_LIVE_APP_STATE_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(ZP_LIVE_APP_STATE_DATA)
    void parse(const QByteArray &payload) override;

    qint32 value1 = 0;
    qint32 value2 = 0;
};

struct DS_PLAYLIST_ENTRY
{
    QString name;
    // The second text the device sends with a name, carried uninterpreted.
    QString info;

    bool operator==(const DS_PLAYLIST_ENTRY &) const = default;
};

// Signage playlists from the text "name:info,name:info". Entries are appended to the list the
// record holds; at the first piece without a colon the parse stops, keeps what it appended and
// does not set valid.
class DS_PLAYLIST_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(DS_PLAYLIST_DATA)
    void parse(const QByteArray &payload) override;

    QList<DS_PLAYLIST_ENTRY> playlists;
};

// The signage autoplay setting, read from and written as the text
// "showConnInfo:startTime:startTarget[:fromExtStorage]" with the switches as "true" / "false".
class DS_AUTOPLAY_SETTING_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(DS_AUTOPLAY_SETTING_DATA)
    void parse(const QByteArray &payload) override;

    // The text form the set request carries, UTF-8. A start target with a colon cannot be read
    // back whole; callers keep such names out.
    QByteArray toByteArray() const;

    static constexpr qint32 NoAutoplay = -1;

    // "[Last Played]" or the name of a playlist.
    QString startTarget;
    // NoAutoplay, or the device's number for when autoplay starts.
    qint32 startTime = NoAutoplay;
    bool showConnInfo = false;
    bool fromExtStorage = false;
};

// The apps of the device's app store. valid is the reader's result, so a failed read clears it.
class APP_STATUS_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(APP_STATUS_DATA)
    void parse(const QByteArray &payload) override;

    QList<DevDef::APP_STATUS_INFO> apps;
};

// The time zones a device offers, from its "timezones" XML document. Zones are appended to the
// list the record holds; valid is the reader's result.
class TIMEZONE_LIST_DATA : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(TIMEZONE_LIST_DATA)
    void parse(const QByteArray &payload) override;

    QList<DevDef::DEVICE_TIMEZONE> timezones;
};

} // namespace DevOptDef
