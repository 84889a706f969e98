#pragma once

#include <QString>

#include "login/ldapdef.h"
#include "login/ldaphandler.h"

// The ready-made directory searches. Each is a subtree search whose filter is built from a fixed
// template; the text typed by a user is escaped as an assertion value, so it can only ever be
// matched, never add filter syntax. search() gives the record that a request carries.
namespace LdapHandlerHelperFunc {

// text with "*", "(", ")", "\" and NUL written as "\2a", "\28", "\29", "\5c" and "\00".
QString escapeFilterValue(const QString &text);

// A GUID of exactly 32 hexadecimal digits as 16 "\xx" pairs; any other text gives a null string.
QString escapeGuid(const QString &guid);

class SimpleLdapSearch : protected LdapHandler::Search, public LdapDef {
public:
    SimpleLdapSearch() = default;
    virtual ~SimpleLdapSearch() = default;

    void addAttribute(Attribute attribute);

    const LdapHandler::Search &search() const { return *this; }
};

class UserSearch : public SimpleLdapSearch {
public:
    UserSearch(const QString &base, const QString &text);
    ~UserSearch() override = default;
};

class GroupSearch : public SimpleLdapSearch {
public:
    GroupSearch(const QString &base, const QString &text);
    ~GroupSearch() override = default;
};

class UserGuidSearch : public SimpleLdapSearch {
public:
    UserGuidSearch(const QString &base, const QString &guid);
    ~UserGuidSearch() override = default;
};

class GroupGuidSearch : public SimpleLdapSearch {
public:
    GroupGuidSearch(const QString &base, const QString &guid);
    ~GroupGuidSearch() override = default;
};

class UserAccountSearch : public SimpleLdapSearch {
public:
    UserAccountSearch(const QString &base, const QString &text);
    ~UserAccountSearch() override = default;
};

} // namespace LdapHandlerHelperFunc
