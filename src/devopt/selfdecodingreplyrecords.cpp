/*
 * Decodes JSON objects, separated texts, raw bytes and XML into reply records. The network and
 * group readers fill a local record and assign it only once accepted; the others write straight
 * into their own fields. An early return leaves valid as it was, which is false for the fresh
 * record parseReplyRecord supplies.
 */
#include "devopt/selfdecodingreplyrecords.h"

#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace DevOptDef {
namespace {

// The payload's JSON as a map; a value that is no object gives an empty map, so every key then
// reads as missing.
bool parseJsonMap(const QByteArray &payload, QVariantMap &map)
{
    QVariant value;
    if (!DevDef::parseDeviceJson(payload, value))
        return false;
    map = value.toMap();
    return true;
}

QString textOr(const QVariantMap &map, const char *key, const QString &fallback)
{
    const QString text = map.value(QLatin1String(key)).toString();
    // An empty text counts as missing, so a key sent as "" also gets the fallback.
    return text.isEmpty() ? fallback : text;
}

QString text(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

} // namespace

void NETWORK_INTERFACE_QUERY_NETWORK_INFO_DATA::parse(const QByteArray &payload)
{
    QVariantMap map;
    if (!parseJsonMap(payload, map))
        return;
    const QString noName = QStringLiteral("----");
    const QString noAddress = QStringLiteral("0.0.0.0");
    // Read into a fresh record and assign once, so nothing is half replaced.
    NETWORK_INTERFACE_QUERY_NETWORK_INFO_DATA read;
    // A missing key gives an invalid variant, which reads as false.
    read.isWifiOn = map.value(QStringLiteral("wifi")).toBool();
    read.wifiSsid = textOr(map, "wifi_ssid", noName);
    read.wifiIp = textOr(map, "wifi_ip", noAddress);
    read.isHotspotOn = map.value(QStringLiteral("hotspot")).toBool();
    read.hotspotSsid = textOr(map, "hotspot_ssid", noName);
    read.hotspotIp = textOr(map, "hotspot_ip", noAddress);
    read.lanIp = textOr(map, "lan_ip", noAddress);
    read.valid = true;
    *this = read;
}

void ZP_LIVE_GROUP_INFO_DATA::parse(const QByteArray &payload)
{
    QVariantMap map;
    if (!parseJsonMap(payload, map))
        return;
    ZP_LIVE_GROUP_INFO_DATA read;
    read.groupName = text(map, "groupName");
    read.groupId = text(map, "groupId");
    // Only the local record has been filled so far, so returning here keeps the old group and its
    // members.
    if (read.groupName.isEmpty() || read.groupId.isEmpty())
        return;
    read.moderatorId = text(map, "moderatorId");
    read.description = text(map, "description");
    const QVariantList members = map.value(QStringLiteral("groupMember")).toList();
    for (const QVariant &element : members) {
        // An element that is no object gives an empty map and still adds a member, with empty
        // texts.
        const QVariantMap entry = element.toMap();
        read.members.append({text(entry, "deviceId"), text(entry, "deviceName"),
                             {text(entry, "ipAddress1"), text(entry, "ipAddress2"), text(entry, "ipAddress3")}});
    }
    read.valid = true;
    *this = read;
}

void ZP_LIVE_APP_STATE_DATA::parse(const QByteArray &payload)
{
    if (payload.size() != 2)
        return;
    // The cast fixes the sign whatever the platform's plain char is: 0xFE reads as -2.
    value1 = static_cast<qint8>(payload.at(0));
    value2 = static_cast<qint8>(payload.at(1));
    valid = true;
}

void DS_PLAYLIST_DATA::parse(const QByteArray &payload)
{
    const QStringList pieces = replyText(payload).split(QLatin1Char(','));
    for (const QString &piece : pieces) {
        // "a:1,b:2" gives the entries a/1 and b/2. An empty payload splits into one empty piece,
        // so it stops below without setting valid.
        const QStringList parts = piece.split(QLatin1Char(':'));
        if (parts.size() < 2)
            return;
        playlists.append({parts.at(0), parts.at(1)});
    }
    valid = true;
}

void DS_AUTOPLAY_SETTING_DATA::parse(const QByteArray &payload)
{
    const QStringList pieces = replyText(payload).split(QLatin1Char(':'));
    if (pieces.size() < 3)
        return;
    const QString on = QStringLiteral("true");
    // The comparison is exact: "True" or "1" reads as false.
    showConnInfo = pieces.at(0) == on;
    startTime = pieces.at(1).toInt();
    startTarget = pieces.at(2);
    // The fourth piece is optional: "true:30:Lobby" is accepted with fromExtStorage false.
    fromExtStorage = pieces.size() >= 4 && pieces.at(3) == on;
    valid = true;
}

QByteArray DS_AUTOPLAY_SETTING_DATA::toByteArray() const
{
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    const QChar colon(QLatin1Char(':'));
    // All four fields are written, so a default record gives "false:-1::false".
    return (flag(showConnInfo) + colon + QString::number(startTime) + colon + startTarget + colon
            + flag(fromExtStorage))
        .toUtf8();
}

void APP_STATUS_DATA::parse(const QByteArray &payload)
{
    // Unlike the early returns above, this overwrites valid on failure too.
    valid = DevDef::fromDeviceAppStatusJsonData(payload, apps);
}

void TIMEZONE_LIST_DATA::parse(const QByteArray &payload)
{
    valid = DevDef::fromDeviceTimezoneListXmlData(payload, timezones);
}

} // namespace DevOptDef
