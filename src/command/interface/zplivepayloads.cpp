/*
 * Builds the compact JSON payloads that describe ZpLive groups, their members and their commander,
 * and writes sleep clocks to the debug log. The payload functions collect their fields in variant
 * maps and share one serialiser, so quoting and escaping happen in a single place.
 */
#include "command/interface/interactivecmd.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantList>
#include <QVariantMap>

namespace {

constexpr int MemberAddressCount = 3;

// Group names and ids come from the user: a real serialiser keeps them from changing the
// document's structure.
QByteArray toJson(const QVariantMap &map)
{
    // Keys come out in sorted order, not in the order the callers list them.
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
}

QVariantMap memberToVariant(const InteractiveCmd::ZpLiveGroupMember &member)
{
    QVariantMap map;
    map.insert(QStringLiteral("deviceId"), member.deviceId);
    map.insert(QStringLiteral("deviceName"), member.deviceName);
    for (int i = 0; i < MemberAddressCount; ++i)
        map.insert(QStringLiteral("ipAddress%1").arg(i + 1), member.addresses.value(i, QStringLiteral("0.0.0.0")));
    return map;
}

QString flagText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QByteArray InteractiveCmd::zpLiveGroupIdToVariant(const QString &groupId)
{
    // The result is serialised JSON text, not a QVariant.
    return toJson({{QStringLiteral("groupId"), groupId}});
}

QByteArray InteractiveCmd::zpLiveCommanderToVariant(const ZpLiveCommander &commander)
{
    return toJson({
        {QStringLiteral("groupId"), commander.groupId},
        {QStringLiteral("deviceId"), commander.deviceId},
        {QStringLiteral("commanderIp"), commander.commanderIp},
    });
}

QByteArray InteractiveCmd::zpLiveGroupInfoToVariant(const ZpLiveGroupInfo &group)
{
    // A group without members still sends groupMember, as an empty array.
    QVariantList members;
    for (const ZpLiveGroupMember &member : group.members)
        members.append(memberToVariant(member));
    return toJson({
        {QStringLiteral("groupId"), group.groupId},
        {QStringLiteral("groupName"), group.groupName},
        {QStringLiteral("description"), group.description},
        {QStringLiteral("moderatorId"), group.moderatorId},
        {QStringLiteral("groupMember"), members},
    });
}

void InteractiveCmd::printSleepClock(const QSharedPointer<SleepClockBase> &clock)
{
    // A null clock logs nothing.
    if (!clock)
        return;
    QStringList days;
    for (bool on : clock->weekdayEnabledVal())
        days.append(flagText(on));
    // noquote stops QDebug from quoting each string, so only the quotes added by hand around the
    // times appear.
    qDebug().noquote() << "InteractiveCmd::printSleepClock"
                       << "clock->id()" << clock->id()
                       << "clock->startTime()" << ('"' + clock->startTime().toString() + '"')
                       << "clock->endTime()" << ('"' + clock->endTime().toString() + '"')
                       << "clock->isEnabled()" << flagText(clock->isEnabled())
                       << "clock->weekdayEnabledVal()" << ('(' + days.join(QStringLiteral(", ")) + ')');
}
