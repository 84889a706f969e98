/*
 * Turns LdapDef values into directory names by using each one as an index into a string table, so
 * the strings must stand in the order of the enumerators.
 */
#include "login/ldapdef.h"

#include <iterator>

namespace {

constexpr const char *kObjectClassNames[] = {
    "domain",
    "top",
    "person",
    "user",
    "group",
    "computer",
    "organization",
    "organizationalPerson",
    "organizationalUnit",
    "container",
};

constexpr const char *kAttributeNames[] = {
    "cn",
    "sn",
    "name",
    "givenName",
    "objectGUID",
    "objectSid",
    "sAMAccountName",
    "displayName",
    "distinguishedName",
    "userPrincipalName",
    "member",
    "memberOf",
    "description",
    "mail",
    "co",
    "company",
    "userAccountControl",
};

// These checks stop the build when a table and its enum differ in length, but two swapped strings
// would still compile and give wrong names.
static_assert(std::size(kObjectClassNames) == LdapDef::OcNone);
static_assert(std::size(kAttributeNames) == LdapDef::AttrCount);

template <std::size_t N> QString nameAt(const char *const (&table)[N], int index)
{
    // OcNone is 10, the size of the class table, so it ends here too.
    if (index < 0 || index >= int(N))
        return QString();
    return QString::fromLatin1(table[index]);
}

} // namespace

QString LdapDef::objectClassName(int objectClass)
{
    return nameAt(kObjectClassNames, objectClass);
}

QString LdapDef::attributeName(int attribute)
{
    return nameAt(kAttributeNames, attribute);
}
