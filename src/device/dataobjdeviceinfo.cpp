/*
 * Keeps a device's in-memory entries and its storage record in step. The constructor fills the
 * entries from the record; after that setValue changes the base first and then the record, under a
 * key found in plainFields or by the special rules for model and entry id. commit, rollback and
 * dump also run on the base first and the record second. The record is looked up in the user data
 * on every call, and when it is absent only the base part takes effect.
 */
#include "device/dataobjdeviceinfo.h"

#include "device/devicevalues.h"
#include "devopt/devicetype.h"
#include "storage/dataobjgroupinfo.h"
#include "storage/devicedata.h"
#include "storage/parametersets.h"

namespace {

struct FieldKey
{
    int index;
    int key;
};

// The entries stored as they are in a record key; the model and the entry id have rules of
// their own.
constexpr FieldKey plainFields[] = {
    {DeviceInfo::e_Device_IP, DeviceDataKey::e_ip},
    {DeviceInfo::e_Device_ID, DeviceDataKey::e_device_id},
    {DeviceInfo::e_Device_Name, DeviceDataKey::e_device_name},
    {DeviceInfo::e_Device_WifiMac, DeviceDataKey::e_wifi_mac},
    {DeviceInfo::e_Device_EthernetMac, DeviceDataKey::e_lan_mac},
    {DeviceInfo::e_Device_Description, DeviceDataKey::e_description},
};

// The -1 for an index without a plain key sends setValue on to the model and entry id cases.
int recordKeyOf(int index)
{
    for (const FieldKey &field : plainFields) {
        if (field.index == index)
            return field.key;
    }
    return -1;
}

} // namespace

_DataObjDeviceInfo::_DataObjDeviceInfo(const QSharedPointer<DeviceData> &record)
{
    // The values come from the record, so they are stored without writing them back.
    _userData.insert(_DataObjGroupInfo::recordKey(), QVariant::fromValue(QSharedPointer<DataObj>(record)));
    // The record is used without a check, so the caller must pass one that is not null.
    const DeviceData &data = *record;
    // The qualified name matters: a plain setValue would run this class's override and write each
    // value back.
    DefaultDeviceInfo::setValue(e_Device_ID, data.value(DeviceData::e_device_id));
    DefaultDeviceInfo::setValue(e_Device_Name, data.value(DeviceData::e_device_name));
    DefaultDeviceInfo::setValue(e_Device_Description, data.value(DeviceData::e_description));
    DefaultDeviceInfo::setValue(e_Device_WifiMac, data.value(DeviceData::e_wifi_mac));
    DefaultDeviceInfo::setValue(e_Device_EthernetMac, data.value(DeviceData::e_lan_mac));
    DefaultDeviceInfo::setValue(e_Device_IP, data.value(DeviceData::e_ip));
    const KeyValueText extension(data.value(DeviceData::e_extension1), true);
    // The model entry stays unset, because the record holds the model's display name and not its
    // code.
    DefaultDeviceInfo::setValue(e_Device_EntryID, DeviceExtension::value(extension, DeviceExtension::e_ID));
    ObjectValue<QVariant>::commit();
    record->commit();
}

// The record is shared and may outlive this object, which Device deletes in its own destructor, so
// the owner link must not keep pointing at that device.
_DataObjDeviceInfo::~_DataObjDeviceInfo()
{
    if (DeviceData *data = _deviceRecord())
        data->setOwner(nullptr);
}

QSharedPointer<DataObj> _DataObjDeviceInfo::record() const
{
    // Without an entry under the key the conversion yields a null pointer, which the other methods
    // test for.
    return _userData.value(_DataObjGroupInfo::recordKey()).value<QSharedPointer<DataObj>>();
}

DeviceData *_DataObjDeviceInfo::_deviceRecord() const
{
    return DeviceData::cast(record());
}

void _DataObjDeviceInfo::attach(Device *device)
{
    if (DeviceData *data = _deviceRecord())
        data->setOwner(device);
}

Device *_DataObjDeviceInfo::device() const
{
    const DeviceData *data = _deviceRecord();
    // The cast holds only while attach, or whoever else sets the owner, stores a Device there.
    return data ? static_cast<Device *>(data->owner()) : nullptr;
}

void _DataObjDeviceInfo::setValue(int index, const QString &text)
{
    DefaultDeviceInfo::setValue(index, text);
    DeviceData *data = _deviceRecord();
    if (!data || index < 0 || index >= count())
        return;
    // The base does not report whether it took the text, so the same rule is asked again. An empty
    // ID is refused in both places, while an empty description is written through.
    const bool accepted = isValidValue(index, QVariant(text));
    if (const int key = recordKeyOf(index); key >= 0) {
        if (accepted)
            data->setValueAt(key, text);
    } else if (index == e_Device_FirmwareName) {
        // Device empties the model when the device goes down; skipping that keeps the last known
        // name in the record.
        if (!text.isEmpty())
            data->setValue(DeviceData::e_device_type,
                           DeviceValues::modelDisplayName(DevDef::deviceTypeFromModelName(text), text));
    } else if (index == e_Device_EntryID && accepted) {
        // The extension text is parsed, changed in its ID alone and written back, so its other
        // values are carried along.
        KeyValueText extension(data->value(DeviceData::e_extension1), true);
        DeviceExtension::setValue(extension, DeviceExtension::e_ID, text);
        data->setValue(DeviceData::e_extension1, extension.toString(true));
    }
}

// A negative index asks about the whole record and goes through this override for each entry, so
// that the model's own rule counts.
bool _DataObjDeviceInfo::isModified(int index) const
{
    if (index < 0) {
        for (int i = 0; i < count(); ++i) {
            if (isModified(i))
                return true;
        }
        return false;
    }
    // Compares the stored display names rather than the codes, so emptying the model on a
    // disconnect does not count as an edit.
    if (index == e_Device_FirmwareName) {
        const DeviceData *data = _deviceRecord();
        return data
               && data->value(DeviceData::e_device_type) != data->baselineValue(DeviceData::e_device_type);
    }
    return DefaultDeviceInfo::isModified(index);
}

void _DataObjDeviceInfo::commit()
{
    DefaultDeviceInfo::commit();
    if (DeviceData *data = _deviceRecord())
        data->commit();
}

void _DataObjDeviceInfo::rollback()
{
    DefaultDeviceInfo::rollback();
    if (DeviceData *data = _deviceRecord())
        data->rollback();
}

void _DataObjDeviceInfo::dump() const
{
    DefaultDeviceInfo::dump();
    if (const DeviceData *data = _deviceRecord())
        data->dump();
}

// The base table leaves these three untracked. Here they must wait for commit like the other
// stored entries.
bool _DataObjDeviceInfo::isTrackedIndex(int index) const
{
    switch (index) {
    case e_Device_WifiMac:
    case e_Device_EthernetMac:
    case e_Device_FirmwareName:
        return true;
    default:
        return DefaultDeviceInfo::isTrackedIndex(index);
    }
}
