/*
 * Defines the "BatchDesc" record through its default texts, which DataObj copies into each new
 * record; cast gives null for a record of another type.
 */
#include "storage/batchdescriptordata.h"

namespace {

const char recordTypeName[] = "BatchDesc";

constexpr DataObj::KeyDefault batchKeys[] = {
    {"type", "None"},
    {"size", "0"},
    {"data", ""},
};
// Stops the build when a key is added without its default text.
static_assert(std::size(batchKeys) == BatchDescriptorDataKey::e_data + 1);

} // namespace

BatchDescriptorData::BatchDescriptorData()
    : DataObjVal(QString::fromLatin1(recordTypeName), batchKeys, int(std::size(batchKeys)))
{
}

BatchDescriptorData *BatchDescriptorData::cast(const QSharedPointer<DataObj> &record)
{
    return castRecord<BatchDescriptorData>(record, recordTypeName);
}
