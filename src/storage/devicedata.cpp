/*
 * Supplies the key names and default texts of a device record to the generic record base, with the
 * cast back from a generic record.
 */
#include "storage/devicedata.h"

namespace {

const char recordTypeName[] = "Device";

constexpr DataObj::KeyDefault deviceKeys[] = {
    {"ip", ""},
    {"device_id", ""},
    {"device_name", ""},
    {"description", ""},
    {"wifi_mac", ""},
    {"lan_mac", ""},
    {"device_type", ""},
    {"access_token", ""},
    {"owner", ""},
    {"modified_time", ""},
    {"DN", "NULL"},
    {"extension1", ""},
};
// Twelve rows against a last key of 11; only the count is checked, so swapped rows still compile.
static_assert(std::size(deviceKeys) == DeviceDataKey::e_extension1 + 1);

} // namespace

DeviceData::DeviceData()
    : DataObjVal(QString::fromLatin1(recordTypeName), deviceKeys, int(std::size(deviceKeys)))
{
}

DeviceData *DeviceData::cast(const QSharedPointer<DataObj> &record)
{
    return castRecord<DeviceData>(record, recordTypeName);
}
