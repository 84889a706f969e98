#pragma once

#include "core/keyvaluetext.h"

#include <QString>
#include <QStringList>

// The filter of user reads: which field to compare, whether to keep or drop the matches, and
// the values compared.
struct UserFilter
{
    enum Field {
        e_none = 0,
        e_group_name,
        e_group_DN,
        e_user_name,
        e_user_class,
    };
    enum Mode {
        e_include = 0,
        e_exclude,
    };

    int field = e_none;
    int mode = e_include;
    QStringList arguments;

    // An unknown Opt or Mode text gives the default filter.
    static UserFilter fromParams(const KeyValueText &params);
};

// One read of the storage service: its kind and the attribute it asks for.
struct ReadRequest
{
    enum Kind {
        e_none = -1,
        e_read = 0,
        e_readAll,
        e_readUser,
        e_readUserAll,
    };

    int kind = e_none;
    QString attribute;
};
