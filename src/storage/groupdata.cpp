/*
 * Supplies the key names and default texts of a group record to the generic record base.
 */
#include "storage/groupdata.h"

namespace {

const char groupRecordTypeName[] = "Group";

constexpr DataObj::KeyDefault groupKeys[] = {
    {"group_name", ""},
    {"description", ""},
    {"owner", ""},
    {"modified_time", ""},
    {"DN", "NULL"},
    {"extension1", ""},
};
// Six rows against a last key of 5: a key added on one side only stops the build.
static_assert(std::size(groupKeys) == GroupDataKey::e_extension1 + 1);

} // namespace

GroupData::GroupData()
    : DataObjVal(QString::fromLatin1(groupRecordTypeName), groupKeys, int(std::size(groupKeys)))
{
}

GroupData *GroupData::cast(const QSharedPointer<DataObj> &record)
{
    return castRecord<GroupData>(record, groupRecordTypeName);
}
