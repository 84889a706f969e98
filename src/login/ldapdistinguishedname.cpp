/*
 * Splits a DN once, in the constructor, into an ordered list of typed parts. The other methods
 * read that list, and next() changes just the cursor, so join() and commonName() give the same
 * answer wherever the cursor stands.
 */
#include "login/ldapdistinguishedname.h"

#include <QStringList>

namespace LdapHandlerHelperFunc {

DistinguishedName::DistinguishedName(const QString &dn)
{
    const QStringList pieces = dn.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        // A piece without "=" names no value and is not a part. A value may itself hold "=",
        // which a DN need not escape, so it runs to the end of the piece.
        const qsizetype equals = piece.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString type = piece.left(equals).trimmed();
        PartType kind = None;
        if (type == QLatin1String("DC"))
            kind = DC;
        else if (type == QLatin1String("OU"))
            kind = OU;
        else if (type == QLatin1String("CN"))
            kind = CN;
        else
            continue;
        _parts.append({ kind, piece.mid(equals + 1).trimmed() });
    }
}

QString DistinguishedName::typeName(PartType type)
{
    switch (type) {
    case DC:
        return QStringLiteral("DC");
    case OU:
        return QStringLiteral("OU");
    case CN:
        return QStringLiteral("CN");
    case None:
        break;
    }
    return QString();
}

QString DistinguishedName::join(PartType type, bool only) const
{
    QStringList taken;
    for (const Part &part : _parts) {
        // With only set this skips the other types, with it clear the given type: for
        // "CN=Ann,OU=Staff,DC=corp", join(CN, false) gives "OU=Staff,DC=corp".
        if ((part.first == type) != only)
            continue;
        taken.append(typeName(part.first) + QLatin1Char('=') + part.second);
        if (only && type == CN)
            break;
    }
    return taken.join(QLatin1Char(','));
}

QString DistinguishedName::commonName() const
{
    // "CN=Ann" splits into two sides. Without a CN part the joined text is empty and gives one
    // side, and "CN=a=b" gives three, so neither yields a name.
    const QStringList sides = join(CN, true).split(QLatin1Char('='));
    return sides.size() == 2 ? sides.at(1) : QString();
}

DistinguishedName::Part DistinguishedName::current() const
{
    if (_parts.isEmpty())
        return { None, QString() };
    return _parts.at(_cursor);
}

bool DistinguishedName::next()
{
    // Comparing before moving keeps the cursor on a valid index, which current() relies on.
    if (_cursor + 1 >= _parts.size())
        return false;
    ++_cursor;
    return true;
}

} // namespace LdapHandlerHelperFunc
