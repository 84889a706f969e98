#pragma once

#include "storage/dataobjval.h"

class GroupDataKey
{
public:
    enum Key {
        e_group_name = 0,
        e_description,
        e_owner,
        e_modified_time,
        e_DN,
        e_extension1,
    };
};

// A group or hub of devices, type name "Group"; matched by its group name. DN is "NULL" until
// the server has stored the record.
class GroupData final : public DataObjVal<GroupDataKey::Key>, public GroupDataKey
{
public:
    GroupData();

    static GroupData *cast(const QSharedPointer<DataObj> &record);
};
