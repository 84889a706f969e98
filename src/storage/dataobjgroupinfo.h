#pragma once

#include "storage/group.h"

#include <QSharedPointer>

class DataObj;
class GroupData;

// The fields of a group or hub kept in step with its group record: every accepted edit is
// written into the record that the storage layer sends, and commit and rollback act on both. A
// hub keeps hub id, moderator and source as parameters of the record's "extension1". The record
// sits in the user-data map under the id of the meta type "pDataObj"; the owning group sits in
// the record's owner link.
class _DataObjGroupInfo final : public TextGroupInfo
{
public:
    _DataObjGroupInfo(const QSharedPointer<GroupData> &record, int kind);
    ~_DataObjGroupInfo() override;

    void attach(Group *group) override;
    Group *group() const override;
    void setValue(int index, const QString &text) override;
    void commit() override;
    void rollback() override;
    void dump() const override;

    // The group record behind the view.
    QSharedPointer<DataObj> record() const;

    // The meta type id under which the record is kept, registered on first use.
    static int recordKey();

private:
    GroupData *_groupRecord() const;
};
