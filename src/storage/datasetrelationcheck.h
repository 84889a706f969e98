#pragma once

#include "storage/dataset.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

// Decides which queued data sets belong with one starting record, so that a record is sent
// together with everything that refers to it. The group and device checks learn the DN and the
// member tag from the records they see, for one run only. An empty DN counts as "NULL": a record
// without a DN was never stored, so it links nothing.
class DataSetRelationCheck
{
public:
    virtual ~DataSetRelationCheck() = default;
    virtual bool check(const DataSet &candidate) = 0;
    virtual int kind() const = 0;

    // Entry i is true when the check accepted list[i]; a group check walks the list twice, so
    // records before the one it learned the group's DN from are found too.
    static QVector<bool> relationMask(DataSetRelationCheck &check, const QList<DataSet> &list);

    int opt = -1;
    QSharedPointer<DataObj> record;

protected:
    DataSetRelationCheck() = default;
    DataSetRelationCheck(int opt, const QSharedPointer<DataObj> &record)
        : opt(opt)
        , record(record)
    {
    }

    // True for a DN that names a stored record.
    static bool isStoredDN(const QString &dn);
};

// All records of the batch descriptor's type with the check's operation.
class BatchRelationCheck final : public DataSetRelationCheck
{
public:
    BatchRelationCheck() = default;
    BatchRelationCheck(int opt, const QSharedPointer<DataObj> &record)
        : DataSetRelationCheck(opt, record)
    {
    }

    bool check(const DataSet &candidate) override;
    int kind() const override { return 0; }
};

// A group, the ownership links it owns and the links of their members.
class GroupDataRelationCheck final : public DataSetRelationCheck
{
public:
    GroupDataRelationCheck() = default;
    GroupDataRelationCheck(int opt, const QSharedPointer<DataObj> &record, const QString &groupName)
        : DataSetRelationCheck(opt, record)
        , groupName(groupName)
    {
    }

    bool check(const DataSet &candidate) override;
    int kind() const override { return 1; }

    QString groupName;
    QString groupDN = QStringLiteral("NULL");
    QString memberTag;
};

// A device and the ownership links that name it.
class DeviceDataRelationCheck final : public DataSetRelationCheck
{
public:
    DeviceDataRelationCheck() = default;
    DeviceDataRelationCheck(int opt, const QSharedPointer<DataObj> &record, const QString &deviceIp)
        : DataSetRelationCheck(opt, record)
        , deviceIp(deviceIp)
    {
    }

    bool check(const DataSet &candidate) override;
    int kind() const override { return 2; }

    QString deviceIp;
    QString deviceDN = QStringLiteral("NULL");
};
