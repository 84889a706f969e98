#pragma once

#include <QString>

// The directory vocabulary that searches are written in: object classes and attribute names as
// Active Directory spells them. A value outside a table has a null name.
class LdapDef {
public:
    enum ObjectClass {
        OcDomain = 0,
        OcTop,
        OcPerson,
        OcUser,
        OcGroup,
        OcComputer,
        OcOrganization,
        OcOrganizationalPerson,
        OcOrganizationalUnit,
        OcContainer,
        OcNone
    };

    enum Attribute {
        AttrCn = 0,
        AttrSn,
        AttrName,
        AttrGivenName,
        AttrObjectGUID,
        AttrObjectSid,
        AttrSAMAccountName,
        AttrDisplayName,
        AttrDistinguishedName,
        AttrUserPrincipalName,
        AttrMember,
        AttrMemberOf,
        AttrDescription,
        AttrMail,
        AttrCo,
        AttrCompany,
        AttrUserAccountControl,
        AttrCount
    };

    static QString objectClassName(int objectClass);
    static QString attributeName(int attribute);
};
