#pragma once

#include "storage/dataobjval.h"

class OwnershipKey
{
public:
    enum Key {
        e_owner_DN = 0,
        e_member_DN,
        e_owner_tag,
        e_member_tag,
        e_mapping_type,
        e_owner,
        e_DN,
        e_extension1,
        e_swp_owner_DN,
        e_swp_member_DN,
        e_swp_owner_tag,
        e_swp_member_tag,
        e_swp_mapping_type,
        e_swp_owner,
        e_swp_DN,
    };
};

// One link from an owner record (a group, by its name) to a member record (a device, by its
// address), type name "Ownership". The swap twins are filled only from server replies.
class Ownership final : public DataObjVal<OwnershipKey::Key>, public OwnershipKey
{
public:
    Ownership();

    static Ownership *cast(const QSharedPointer<DataObj> &record);
};
