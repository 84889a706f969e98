/*
 * Keeps rights as a map from name to bool, filled from "name:1" parts and reached by index through
 * rightNames.
 */
#include "storage/accessrights.h"

#include <QStringList>
#include <iterator>

namespace {

// In the order of AccessRights::Right, whose values index this table.
const char *const rightNames[] = {"DevCtrlR", "DevCtrlW", "DataCtrlR", "DataCtrlW"};

} // namespace

AccessRights::AccessRights(const QString &text)
{
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(QLatin1Char(','));
    for (const QString &part : parts) {
        const qsizetype colon = part.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        // "DevCtrlR:1" splits at 8 into the name and "1"; any other value, such as "true", stores
        // false. Names outside rightNames are stored too and written back by toString.
        insert(part.left(colon), part.mid(colon + 1) == QLatin1String("1"));
    }
}

QString AccessRights::rightName(int right)
{
    if (right < 0 || right >= int(std::size(rightNames)))
        return QString();
    return QString::fromLatin1(rightNames[right]);
}

bool AccessRights::has(int right) const
{
    const QString name = rightName(right);
    // A null name compares equal to an empty key, which the text ":1" would have inserted, so it
    // is ruled out first.
    return !name.isNull() && value(name, false);
}

void AccessRights::set(int right, bool granted)
{
    const QString name = rightName(right);
    if (!name.isNull())
        insert(name, granted);
}

QString AccessRights::toString() const
{
    // QMap keeps its keys in ascending order.
    QStringList parts;
    for (auto it = cbegin(); it != cend(); ++it)
        parts.append(it.key() + QLatin1Char(':') + QLatin1Char(it.value() ? '1' : '0'));
    return parts.join(QLatin1Char(','));
}
