#pragma once

#include "storage/paramset.h"

// The structured values that travel inside single text fields of the storage records and the
// service replies. Each set names its keys in index order; value and setValue come from ParamSet.

// The login information the server sends.
class LoginInfoParams final : public ParamSet<LoginInfoParams>
{
public:
    enum Key {
        e_ServerInfo = 0,
        e_EnableAdCert,
        e_AdServerPort,
        e_AdServerUrl,
        e_AdServerQueryBase,
        e_EnableAdAutoLogin,
        e_AdGroupGUIDs,
        e_RoleMap,
    };
    static constexpr ParamKey keys[] = {
        {"ServerInfo"},
        {"EnableAdCert"},
        {"AdServerPort"},
        {"AdServerUrl"},
        {"AdServerQueryBase"},
        {"EnableAdAutoLogin"},
        {"AdGroupGUIDs"},
        {"RoleMap"},
    };
};

// A user's policy, carried in the user record's "profile". An empty access policy means public.
class UserPolicy final : public ParamSet<UserPolicy>
{
public:
    enum Key {
        e_DataAccessPolicy = 0,
        e_Description,
        e_AppData,
        e_ExtAppData,
    };
    static constexpr ParamKey keys[] = {
        {"DataAccessPolicy", false, "Pub"},
        {"Description", true},
        {"AppData"},
        {"ExtAppData"},
    };
};

// A group visibility setting text.
class GroupVisibility final : public ParamSet<GroupVisibility>
{
public:
    enum Key {
        e_GroupVisibleSetting = 0,
    };
    static constexpr ParamKey keys[] = {
        {"GroupVisibleSetting"},
    };

    // A base64 text is the set itself; any other text is an older plain setting, which becomes
    // the value of GroupVisibleSetting and sets *converted.
    static KeyValueText fromText(const QString &text, bool *converted);
};

// A group's "extension1": what kind of group it is and, for a hub, its session settings.
class GroupExtension final : public ParamSet<GroupExtension>
{
public:
    enum Key {
        e_Type = 0,
        e_Class,
        e_ID,
        e_Moderator,
        e_RootMember,
    };
    static constexpr ParamKey keys[] = {
        {"Type"},
        {"Class"},
        {"ID"},
        {"Moderator"},
        {"RootMember"},
    };
};

// The kind entry of a group's "extension1"; hubs carry the type text below.
class GroupKind final : public ParamSet<GroupKind>
{
public:
    enum Key {
        e_Type = 0,
    };
    static constexpr ParamKey keys[] = {
        {"Type"},
    };
    static QString hubType() { return QStringLiteral("ZpLiveHub"); }
};

// A device's "extension1": its entry id.
class DeviceExtension final : public ParamSet<DeviceExtension>
{
public:
    enum Key {
        e_ID = 0,
    };
    static constexpr ParamKey keys[] = {
        {"ID"},
    };
};

struct UserFilter;

// The filter data of a read request.
class FilterParams final : public ParamSet<FilterParams>
{
public:
    enum Key {
        e_Opt = 0,
        e_Mode,
        e_Arguments,
    };
    static constexpr ParamKey keys[] = {
        {"Opt"},
        {"Mode"},
        {"Arguments", true},
    };

    static KeyValueText fromFilter(const UserFilter &filter);
};

struct ReadRequest;

// The body of a read request.
class ReadOptionParams final : public ParamSet<ReadOptionParams>
{
public:
    enum Key {
        e_OptTag = 0,
        e_Attribute,
        e_Protocol,
        e_FilterData,
    };
    static constexpr ParamKey keys[] = {
        {"OptTag"},
        {"Attribute"},
        {"Protocol"},
        {"FilterData"},
    };

    static KeyValueText fromRequest(const ReadRequest &request);
};

// The reply to a change-count query.
class DiffCountParams final : public ParamSet<DiffCountParams>
{
public:
    enum Key {
        e_Count = 0,
        e_Dirty,
    };
    static constexpr ParamKey keys[] = {
        {"Count"},
        {"Dirty"},
    };
};

// An operation with arguments.
class OptArgumentParams final : public ParamSet<OptArgumentParams>
{
public:
    enum Key {
        e_Opt = 0,
        e_Arguments,
    };
    static constexpr ParamKey keys[] = {
        {"Opt"},
        {"Arguments", true},
    };
};

// A session list.
class SessionParams final : public ParamSet<SessionParams>
{
public:
    enum Key {
        e_Sessions = 0,
    };
    static constexpr ParamKey keys[] = {
        {"Sessions"},
    };
};

// The rights text of a user class inside the roles text of a login: classes 0 to 7 and 99. Any
// other class reads as a null string and writes nothing.
QString _classMapOf(const KeyValueText &roles, int userClass);
void _setClassMap(KeyValueText &roles, int userClass, const QString &text);
