/*
 * Presents a GroupData record as editable group fields. The constructor loads the fields from the
 * record and stores it in _userData; setValue, commit, rollback and dump fetch it from there
 * through _groupRecord and act on both sides. Hub fields share the single text of e_extension1,
 * where each one is a parameter. attach and group use the record's owner pointer as the link to
 * the Group.
 */
#include "storage/dataobjgroupinfo.h"

#include "storage/groupdata.h"
#include "storage/parametersets.h"
#include "storage/zplivehub.h"

namespace {

// The extension parameter of each hub field.
int extensionKeyOf(int index)
{
    switch (index) {
    case ZpLiveHub::e_HubId:
        return GroupExtension::e_ID;
    case ZpLiveHub::e_Moderator:
        return GroupExtension::e_Moderator;
    case ZpLiveHub::e_Source:
        return GroupExtension::e_RootMember;
    default:
        return -1;
    }
}

KeyValueText extensionOf(const GroupData &record)
{
    return KeyValueText(record.value(GroupData::e_extension1), true);
}

void writeExtension(GroupData &record, int key, const QString &text)
{
    // One text holds all parameters, so it is parsed, changed in one place and written back as a
    // whole.
    KeyValueText extension = extensionOf(record);
    GroupExtension::setValue(extension, key, text);
    record.setValue(GroupData::e_extension1, extension.toString(true));
}

} // namespace

int _DataObjGroupInfo::recordKey()
{
    static const int id = qRegisterMetaType<QSharedPointer<DataObj>>("pDataObj");
    return id;
}

// record must not be null. The hub type is written before the closing commit, so it belongs to the
// record's baseline together with the loaded texts, and the record starts unmodified.
_DataObjGroupInfo::_DataObjGroupInfo(const QSharedPointer<GroupData> &record, int kind)
    : TextGroupInfo(kind)
{
    GroupData &data = *record;
    if (kind == e_hub)
        writeExtension(data, GroupExtension::e_Type, GroupKind::hubType());
    // The qualified call passes by this class's own setValue, which would write the text just read
    // back into the record.
    ObjectValue<QString>::setValue(Group::e_Name, data.value(GroupData::e_group_name));
    ObjectValue<QString>::setValue(Group::e_Description, data.value(GroupData::e_description));
    if (kind == e_hub) {
        const KeyValueText extension = extensionOf(data);
        // Each index in this range needs a case in extensionKeyOf, otherwise -1 is looked up.
        for (int index = ZpLiveHub::e_HubId; index < ZpLiveHub::e_FieldCount; ++index)
            ObjectValue<QString>::setValue(index, GroupExtension::value(extension, extensionKeyOf(index)));
    }
    _userData.insert(recordKey(), QVariant::fromValue(QSharedPointer<DataObj>(record)));
    ObjectValue<QString>::commit();
    data.commit();
}

_DataObjGroupInfo::~_DataObjGroupInfo()
{
    // The record is shared and may outlive this view; without this its owner would still point to
    // the group.
    if (GroupData *data = _groupRecord())
        data->setOwner(nullptr);
}

QSharedPointer<DataObj> _DataObjGroupInfo::record() const
{
    return _userData.value(recordKey()).value<QSharedPointer<DataObj>>();
}

GroupData *_DataObjGroupInfo::_groupRecord() const
{
    return GroupData::cast(record());
}

void _DataObjGroupInfo::attach(Group *group)
{
    if (GroupData *data = _groupRecord())
        data->setOwner(group);
}

Group *_DataObjGroupInfo::group() const
{
    const GroupData *data = _groupRecord();
    // owner() is an untyped pointer, so this cast relies on attach having stored a Group there.
    return data ? static_cast<Group *>(data->owner()) : nullptr;
}

void _DataObjGroupInfo::setValue(int index, const QString &text)
{
    // A refused text returns before either side changes, which keeps fields and record in step.
    if (index < 0 || index >= count() || !accepts(index, text))
        return;
    ObjectValue<QString>::setValue(index, text);
    GroupData *data = _groupRecord();
    if (!data)
        return;
    if (index == Group::e_Name)
        data->setValue(GroupData::e_group_name, text);
    else if (index == Group::e_Description)
        data->setValue(GroupData::e_description, text);
    else if (kind() == e_hub && extensionKeyOf(index) >= 0)
        writeExtension(*data, extensionKeyOf(index), text);
}

void _DataObjGroupInfo::commit()
{
    TextGroupInfo::commit();
    if (GroupData *data = _groupRecord())
        data->commit();
}

void _DataObjGroupInfo::rollback()
{
    TextGroupInfo::rollback();
    if (GroupData *data = _groupRecord())
        data->rollback();
}

void _DataObjGroupInfo::dump() const
{
    TextGroupInfo::dump();
    if (const GroupData *data = _groupRecord())
        data->dump();
}
