/*
 * Turns device texts into values to show or compare. A model type goes through a fixed table to
 * its display name, while addresses, ids and MAC texts become 32-bit numbers, with 0 for unusable
 * input. Group-list texts pass one validity check before they are split, and the membership test
 * builds on that split. The functions keep no state, so they can be called in any order.
 */
#include "device/devicevalues.h"

#include <quacrc32.h>


namespace {

struct ModelName
{
    int type;
    const char *name;
    // Models of one type whose text begins with prefix have their own name.
    const char *prefix;
    const char *prefixedName;
};

constexpr ModelName modelNames[] = {
    {1, "ZeloArc", nullptr, nullptr},
    {2, "ZeloSpan", nullptr, nullptr},
    {3, "ZeloRay", nullptr, nullptr},
    {4, "ZeloPanel RV Series", nullptr, nullptr},
    {5, "ZeloPanel RV-2 Series", nullptr, nullptr},
    {6, "ZeloKite", nullptr, nullptr},
    {7, "ZeloLumen", nullptr, nullptr},
    {8, "ZeloBeam ZB-H52", nullptr, nullptr},
    {9, "ZeloBeam ZB-H53", nullptr, nullptr},
    {10, "ZeloBeam ZB-H39", nullptr, nullptr},
    {11, "ZeloPanel GW Series", nullptr, nullptr},
    {12, "ZeloPanel GW-2 Series", nullptr, nullptr},
    {13, "ZeloPanel GW-3 Series", nullptr, nullptr},
    {14, "ZeloPanel GW-4 Series", nullptr, nullptr},
    {15, "ZeloPanel GW-5 Series", nullptr, nullptr},
    {16, "ZeloPanel ZP-F17", nullptr, nullptr},
    {17, "ZeloBeam ZB-H14", nullptr, nullptr},
    {18, "ZeloScreen MQ XX0 Series", nullptr, nullptr},
    {19, "ZeloScreen MQ XX1 Series", nullptr, nullptr},
    {20, "ZeloBeam ZB-H38", nullptr, nullptr},
    {21, "ZeloScreen ZS-F18", nullptr, nullptr},
    {22, "ZeloBeam ZB-H26", nullptr, nullptr},
    {23, "ZeloPanel HZ-2 Series", nullptr, nullptr},
    {24, "ZeloPanel PX-2 Series", nullptr, nullptr},
    {25, "Quenlake ZeloPanel PX3", "ZPW52", "Quenlake ZeloPanel PX3 Arc"},
    {26, "ZeloPanel PY-3, HZ-3 Series", "ZPW66", "QUENLAKE PY3 SERIES"},
};

quint32 crc32Of(const QString &text)
{
    return QuaCrc32().calculate(text.toUtf8());
}

} // namespace

// The first entry with the type decides. Type 25 with a text starting with "ZPW52" gives
// prefixedName, with another text name; the match is case-sensitive. An unlisted type gives a null
// string.
QString DeviceValues::modelDisplayName(int type, const QString &modelText)
{
    for (const ModelName &model : modelNames) {
        if (model.type != type)
            continue;
        if (model.prefix && modelText.startsWith(QLatin1String(model.prefix)))
            return QString::fromLatin1(model.prefixedName);
        return QString::fromLatin1(model.name);
    }
    return QString();
}

quint32 DeviceValues::ipToNumber(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return 0;
    quint32 number = 0;
    for (const QString &part : parts) {
        // At most three digits keep toUInt() far from overflow, and the digit test below shuts out
        // signs and spaces, which toUInt() would accept.
        if (part.isEmpty() || part.size() > 3)
            return 0;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return 0;
        }
        const uint octet = part.toUInt();
        if (octet > 255)
            return 0;
        number = (number << 8) | octet;
    }
    return number;
}

quint32 DeviceValues::parseDeviceId(const QString &text)
{
    if (text.isEmpty() || text.startsWith(QLatin1Char('D')))
        return 0;
    return crc32Of(text);
}

quint32 DeviceValues::macHash(const QString &text)
{
    return text.isEmpty() ? 0 : crc32Of(text);
}

QString DeviceValues::groupListSeparator()
{
    return QStringLiteral(" | ");
}

bool DeviceValues::isValidGroupListText(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QStringList parts = text.split(groupListSeparator());
    // A bar left after the split was not a full separator: "A|B" and "A | | B" are invalid, while
    // "A | " is valid with an empty second part.
    for (const QString &part : parts) {
        if (part.contains(QLatin1Char('|')))
            return false;
    }
    return true;
}

QStringList DeviceValues::splitGroupList(const QString &text)
{
    if (!isValidGroupListText(text))
        return QStringList();
    return text.split(groupListSeparator());
}

// The names are not checked here. An empty list gives an empty text, which splitGroupList() turns
// back into an empty list.
QString DeviceValues::joinGroupList(const QStringList &names)
{
    return names.join(groupListSeparator());
}

bool DeviceValues::appendUniqueGroup(QStringList &names, const QString &name)
{
    if (names.contains(name))
        return false;
    names.append(name);
    return true;
}

// Duplicates count: a = X, X, Y and b = X, Z give (X, Y) and (Z), because the first X uses up the
// only X in b.
QPair<QStringList, QStringList> DeviceValues::diffGroupLists(const QStringList &a, const QStringList &b)
{
    QStringList onlyInA;
    QStringList rest = b;
    for (const QString &name : a) {
        const qsizetype at = rest.indexOf(name);
        if (at >= 0)
            rest.removeAt(at);
        else
            onlyInA.append(name);
    }
    return {onlyInA, rest};
}

bool DeviceValues::isInGroupList(const QString &groupText, const QString &name)
{
    // The whole-text comparison also matches a text that splitGroupList() rejects, such as "A|B".
    return groupText == name || splitGroupList(groupText).contains(name);
}
