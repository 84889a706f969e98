#pragma once

#include "storage/paramset.h"

// A user's login kind and expiry, carried in the user record's "login_info". An empty text
// stands for a local user who never expires; older records hold only the plain kind text.
class UserProfile final : public KeyValueText
{
public:
    enum Key {
        e_Type = 0,
        e_Role,
        e_Alias,
        e_Expiration,
    };
    static constexpr ParamKey keys[] = {
        {"Type"},
        {"Role"},
        {"Alias", true},
        {"Expiration"},
    };

    UserProfile(const QString &text, bool base64);

    QString value(int key) const;
    void setValue(int key, const QString &text);

    // Reads either form of a login_info text; a text that is neither sets *understood to false
    // and gives the default profile.
    static UserProfile fromText(const QString &text, bool *understood);
};
