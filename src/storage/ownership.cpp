/*
 * Supplies the type name and the key table, with a default text per key, that the constructor
 * hands to the base class; cast looks for the same type name.
 */
#include "storage/ownership.h"

namespace {

const char ownershipRecordTypeName[] = "Ownership";

constexpr DataObj::KeyDefault ownershipKeys[] = {
    {"owner_DN", ""},
    {"member_DN", ""},
    {"owner_tag", ""},
    {"member_tag", ""},
    {"mapping_type", ""},
    {"owner", ""},
    {"DN", "NULL"},
    {"extension1", ""},
    {"swp_owner_DN", ""},
    {"swp_member_DN", ""},
    {"swp_owner_tag", ""},
    {"swp_member_tag", ""},
    {"swp_mapping_type", ""},
    {"swp_owner", ""},
    {"swp_DN", "NULL"},
};
// Catches a missing or an extra entry, but not two entries in the wrong order.
static_assert(std::size(ownershipKeys) == OwnershipKey::e_swp_DN + 1);

} // namespace

Ownership::Ownership()
    : DataObjVal(QString::fromLatin1(ownershipRecordTypeName), ownershipKeys, int(std::size(ownershipKeys)))
{
}

Ownership *Ownership::cast(const QSharedPointer<DataObj> &record)
{
    return castRecord<Ownership>(record, ownershipRecordTypeName);
}
