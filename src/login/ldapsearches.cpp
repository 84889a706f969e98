/*
 * Builds LDAP filters for finding users and groups by typed text or by GUID. Each constructor
 * fills in base, scope and object class, escapes its input and puts it into a fixed template; the
 * caller then adds attributes and takes the record from search(). Text searches match by prefix,
 * GUID searches match exactly and report malformed input through the record's error field.
 */
#include "login/ldapsearches.h"

namespace LdapHandlerHelperFunc {

namespace {

constexpr int kGuidDigits = 32;

// Compares ASCII ranges because QChar::isDigit() would also accept the decimal digits of other
// scripts.
bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

void fill(LdapHandler::Search &search, const QString &base, int objectClass)
{
    search.base = base;
    search.scope = 2;
    search.object_class = objectClass;
}

// The template's "%1" is the object class name and every further placeholder the same value.
// All are put in at once, so a "%2" inside the value stays as it is.
QString build(const char *pattern, int objectClass, const QString &value, int valueCount)
{
    const QString name = LdapDef::objectClassName(objectClass);
    const QString format = QString::fromLatin1(pattern);
    // valueCount must equal the number of placeholders after "%1". Anything but 1 or 2 takes the
    // branch for four.
    switch (valueCount) {
    case 1:
        return format.arg(name, value);
    case 2:
        return format.arg(name, value, value);
    default:
        return format.arg(name, value, value, value, value);
    }
}

void fillGuid(LdapHandler::Search &search, const QString &base, int objectClass, const QString &guid)
{
    fill(search, base, objectClass);
    const QString escaped = escapeGuid(guid);
    // A null string marks a malformed GUID. The error is then set, and value and filter are left
    // unfilled.
    if (escaped.isNull()) {
        search.error = QStringLiteral("the GUID must be 32 hexadecimal digits");
        return;
    }
    search.value = escaped;
    search.filter = build("(&(objectclass=%1)(objectGUID=%2))", objectClass, escaped, 1);
}

} // namespace

QString escapeFilterValue(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // One pass over the input, so the backslashes added here are not escaped again: "a*(b" becomes
    // "a\2a\28b".
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '*':
            out += QLatin1String("\\2a");
            break;
        case '(':
            out += QLatin1String("\\28");
            break;
        case ')':
            out += QLatin1String("\\29");
            break;
        case '\\':
            out += QLatin1String("\\5c");
            break;
        case 0:
            out += QLatin1String("\\00");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString escapeGuid(const QString &guid)
{
    // The form with dashes or braces is longer than 32 characters and is refused. Digits keep
    // their order, so "0a1b..." gives "\0a\1b...", and the text must already follow the byte order
    // of the stored objectGUID.
    if (guid.size() != kGuidDigits)
        return QString();
    QString out;
    out.reserve(kGuidDigits / 2 * 3);
    for (int i = 0; i < kGuidDigits; i += 2) {
        const QStringView pair = QStringView(guid).mid(i, 2);
        for (const QChar c : pair) {
            if (!isHexDigit(c))
                return QString();
        }
        out += QLatin1Char('\\') + pair;
    }
    return out;
}

void SimpleLdapSearch::addAttribute(Attribute attribute)
{
    attributes.append(attributeName(attribute));
}

UserSearch::UserSearch(const QString &base, const QString &text)
{
    fill(*this, base, OcUser);
    // value keeps the text as typed; only the filter gets the escaped form. The "*" that makes it
    // a prefix match comes from the template, so empty text gives "cn=*", which matches every
    // entry that has the attribute.
    value = text;
    filter = build("(&(objectclass=%1)(|(cn=%2*)(sn=%3*)(givenName=%4*)(sAMAccountName=%5*)))", OcUser,
        escapeFilterValue(text), 4);
}

GroupSearch::GroupSearch(const QString &base, const QString &text)
{
    fill(*this, base, OcGroup);
    value = text;
    filter = build("(&(objectclass=%1)(cn=%2*))", OcGroup, escapeFilterValue(text), 1);
}

UserGuidSearch::UserGuidSearch(const QString &base, const QString &guid)
{
    fillGuid(*this, base, OcUser, guid);
}

GroupGuidSearch::GroupGuidSearch(const QString &base, const QString &guid)
{
    fillGuid(*this, base, OcGroup, guid);
}

UserAccountSearch::UserAccountSearch(const QString &base, const QString &text)
{
    fill(*this, base, OcUser);
    value = text;
    // The text "ann" yields "userPrincipalName=ann*" or "sAMAccountName=ann*", so either form of
    // the account name can be typed.
    filter = build("(&(objectclass=%1)(|(userPrincipalName=%2*)(sAMAccountName=%3*)))", OcUser,
        escapeFilterValue(text), 2);
}

} // namespace LdapHandlerHelperFunc
