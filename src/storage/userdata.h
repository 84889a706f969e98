#pragma once

#include "storage/dataobjval.h"

class UserDataKey
{
public:
    enum Key {
        e_user_name = 0,
        e_credential,
        e_profile,
        e_last_login,
        e_login_info,
        e_user_class,
        e_extension1,
    };
};

// A user of the backend server, type name "User". A new record's credential is the default
// credential of a new local user, which the storage access supplies from a setting; until a
// source is installed it is empty.
class UserData final : public DataObjVal<UserDataKey::Key>, public UserDataKey
{
public:
    UserData();

    static UserData *cast(const QSharedPointer<DataObj> &record);

    // The function that gives the default credential of new records; null for an empty one.
    static void setDefaultCredentialSource(QString (*source)());
};
