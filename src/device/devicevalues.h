#pragma once

#include <QPair>
#include <QString>
#include <QStringList>

// Small value functions that the device object, the device manager and the pages share: the
// display name of a device model, the numeric forms of addresses, ids and MAC addresses that
// duplicate detection compares, and the group-list text of a device (its group names joined by
// " | "; a group name never contains "|"). The device class takes them over as its own statics.
class DeviceValues
{
public:
    static QString modelDisplayName(int type, const QString &modelText);

    // The IPv4 address as a number, first octet most significant; 0 for anything but a dotted
    // quad of decimal octets.
    static quint32 ipToNumber(const QString &text);
    // 0 for a placeholder id (one that begins with "D") and for an empty text, else the CRC-32
    // of the UTF-8 bytes.
    static quint32 parseDeviceId(const QString &text);
    // 0 for an empty text, else the CRC-32 of the UTF-8 bytes.
    static quint32 macHash(const QString &text);

    static QString groupListSeparator();
    static bool isValidGroupListText(const QString &text);
    // The parts of a valid text, empty parts kept; an empty list for an invalid one.
    static QStringList splitGroupList(const QString &text);
    static QString joinGroupList(const QStringList &names);
    // Appends the name unless the list holds it (case matters); true when it appended.
    static bool appendUniqueGroup(QStringList &names, const QString &name);
    // (names only in a, names only in b); each name of a cancels one occurrence in b.
    static QPair<QStringList, QStringList> diffGroupLists(const QStringList &a, const QStringList &b);
    // Whether a device whose group-list text is groupText belongs to the group name.
    static bool isInGroupList(const QString &groupText, const QString &name);

protected:
    DeviceValues() = default;
};
