/*
 * Marks which queued data sets belong with one starting record. relationMask feeds the entries to
 * check() in list order; the group and device checks keep a DN or member tag from one entry to
 * judge later ones, so an answer can depend on the entries before it. That learned state stays in
 * the check object, so each run needs a fresh one.
 */
#include "storage/datasetrelationcheck.h"

#include "storage/batchdescriptordata.h"
#include "storage/devicedata.h"
#include "storage/groupdata.h"
#include "storage/ownership.h"

bool DataSetRelationCheck::isStoredDN(const QString &dn)
{
    return !dn.isEmpty() && dn != QLatin1String("NULL");
}

QVector<bool> DataSetRelationCheck::relationMask(DataSetRelationCheck &check, const QList<DataSet> &list)
{
    QVector<bool> mask(list.size(), false);
    const int passes = check.kind() == 1 ? 2 : 1;
    const QList<DataSet> sets = list;
    for (int pass = 0; pass < passes; ++pass) {
        for (qsizetype i = 0; i < sets.size(); ++i) {
            // A mark is set and never cleared, so a hit from the first pass survives a miss in the
            // second.
            if (check.check(sets.at(i)))
                mask[i] = true;
        }
    }
    return mask;
}

bool BatchRelationCheck::check(const DataSet &candidate)
{
    const BatchDescriptorData *batch = BatchDescriptorData::cast(record);
    if (!batch || !candidate.data || candidate.opt != opt)
        return false;
    return batch->value(BatchDescriptorData::e_type) == candidate.data->typeName();
}

bool GroupDataRelationCheck::check(const DataSet &candidate)
{
    if (const GroupData *group = GroupData::cast(candidate.data)) {
        const QString dn = group->value(GroupData::e_DN);
        if (group->value(GroupData::e_group_name) == groupName) {
            // An empty or "NULL" DN must not overwrite one already learned.
            if (isStoredDN(dn))
                groupDN = dn;
            return true;
        }
        // Without the guard, groupDN's initial "NULL" would match every group that was never
        // stored.
        return isStoredDN(groupDN) && dn == groupDN;
    }
    if (const Ownership *link = Ownership::cast(candidate.data)) {
        const bool owned = link->value(Ownership::e_owner_tag) == groupName
                           || (isStoredDN(groupDN) && link->value(Ownership::e_owner_DN) == groupDN);
        if (owned) {
            memberTag = link->value(Ownership::e_member_tag);
            return true;
        }
        return link->value(Ownership::e_member_tag) == memberTag;
    }
    return false;
}

bool DeviceDataRelationCheck::check(const DataSet &candidate)
{
    if (const DeviceData *device = DeviceData::cast(candidate.data)) {
        if (device->value(DeviceData::e_ip) != deviceIp)
            return false;
        const QString dn = device->value(DeviceData::e_DN);
        if (isStoredDN(dn))
            deviceDN = dn;
        return true;
    }
    // The IP links without any learning; the DN helps only once the device record has gone by.
    if (const Ownership *link = Ownership::cast(candidate.data)) {
        return link->value(Ownership::e_member_tag) == deviceIp
               || (isStoredDN(deviceDN) && link->value(Ownership::e_member_DN) == deviceDN);
    }
    return false;
}
