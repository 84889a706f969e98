#pragma once

#include <QString>

// The signed-in user as the device manager hands it to the tool bar and the user panel, which
// copy it and never change it. An empty domain means a login without one and is not shown.
struct UserRecord
{
    QString name;
    QString domain;
    QString authority;
    bool exclusive_mode = false; // exclusive access to the backend data, else public
    bool device_query = false;
    bool device_set = false;
    bool server_read = false;
    bool server_modify = false;
    bool may_reset_password = false;
};
