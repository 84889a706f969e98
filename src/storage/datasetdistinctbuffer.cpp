/*
 * Queues pending changes in three lists, for groups, devices and ownerships, and folds a new
 * change into an earlier one for the same record. append looks for a matching entry that is not in
 * flight and lets appendMatchCallback update, remove or keep it; the result says whether the new
 * change still has to be queued. lookup and removeMatching search the same lists under a stricter
 * rule on the operation. An in-use value of 1 on a record marks its entry as being sent and keeps
 * it from being merged.
 */
#include "storage/datasetdistinctbuffer.h"

#include "storage/datasettype.h"
#include "storage/devicedata.h"
#include "storage/groupdata.h"
#include "storage/ownership.h"

#include <QDebug>

namespace {

// The key text that matches a group or device record; a record of another class has an empty
// key.
QString recordKey(const QSharedPointer<DataObj> &record, int type)
{
    if (type == e_dataSetGroup) {
        const GroupData *group = GroupData::cast(record);
        return group ? group->value(GroupData::e_group_name) : QString();
    }
    // Any type but group is read as a device here; matches() hands ownerships to sameOwnershipLink
    // before this is reached.
    const DeviceData *device = DeviceData::cast(record);
    return device ? device->value(DeviceData::e_ip) : QString();
}

bool sameOwnershipLink(const DataSet &p, const DataSet &n)
{
    // With a record absent on either side, the two match only if both are absent.
    if (!p.data || !n.data)
        return p.data == n.data;
    // These three values identify a link. The operation is not compared, so a write and a delete
    // of one link match under both rules.
    for (int key : {OwnershipKey::e_owner_tag, OwnershipKey::e_member_tag, OwnershipKey::e_mapping_type}) {
        if (p.data->value(key) != n.data->value(key))
            return false;
    }
    return true;
}

bool isWriteDeletePair(int a, int b)
{
    return (a == DataSet::e_write && b == DataSet::e_delete) || (a == DataSet::e_delete && b == DataSet::e_write);
}

// lookupRule: opts must be equal for groups and devices; otherwise a write and a delete of the
// same record match too.
bool matches(const DataSet &p, const DataSet &n, int type, bool lookupRule)
{
    if (type == e_dataSetOwnership)
        return sameOwnershipLink(p, n);
    if (recordKey(p.data, type) != recordKey(n.data, type))
        return false;
    // A pending write and a new delete of the same group match for append, so that they can be
    // merged, but lookup finds that write only with a write probe.
    return p.opt == n.opt || (!lookupRule && isWriteDeletePair(p.opt, n.opt));
}

QString recordDN(const QSharedPointer<DataObj> &record, int type)
{
    switch (type) {
    case e_dataSetGroup:
        if (const GroupData *group = GroupData::cast(record))
            return group->value(GroupData::e_DN);
        break;
    case e_dataSetDevice:
        if (const DeviceData *device = DeviceData::cast(record))
            return device->value(DeviceData::e_DN);
        break;
    case e_dataSetOwnership:
        if (const Ownership *link = Ownership::cast(record))
            return link->value(Ownership::e_DN);
        break;
    default:
        break;
    }
    return QString();
}

void dumpRecord(const QSharedPointer<DataObj> &record)
{
    if (record)
        record->dump();
}

} // namespace

DataSetDistinctBuffer &DataSetDistinctBuffer::instance()
{
    static DataSetDistinctBuffer buffer;
    return buffer;
}

QList<DataSet> *DataSetDistinctBuffer::_list(int type)
{
    switch (type) {
    case e_dataSetGroup:
        return &groups;
    case e_dataSetDevice:
        return &devices;
    case e_dataSetOwnership:
        return &ownerships;
    default:
        return nullptr;
    }
}

const QList<DataSet> *DataSetDistinctBuffer::_list(int type) const
{
    return const_cast<DataSetDistinctBuffer *>(this)->_list(type);
}

QList<DataSet> DataSetDistinctBuffer::entries(int type) const
{
    const QList<DataSet> *list = _list(type);
    return list ? *list : QList<DataSet>();
}

bool DataSetDistinctBuffer::append(const DataSet &ds, int type)
{
    QList<DataSet> *list = _list(type);
    if (!list)
        return false;
    // The callback may change the list, so the walk runs over a copy.
    const QList<DataSet> pending = *list;
    for (qsizetype i = 0; i < pending.size(); ++i) {
        if (!matches(pending.at(i), ds, type, false))
            continue;
        // An entry being sent takes no merge; the change is merged with a later pending entry of
        // the same record or waits behind the one in flight.
        if (pending.at(i).data && pending.at(i).data->inUse() == 1) {
            qDebug().noquote() << "DataSetDistinctBuffer::append data" << type << "inUse, look further";
            continue;
        }
        // The index from the copy fits the live list, as nothing has changed it before this call,
        // and the loop ends right after.
        if (!appendMatchCallback(*list, int(i), type, ds))
            return false;
        list->append(ds);
        return true;
    }
    // Reached when no entry matches or each match is in flight.
    list->append(ds);
    return true;
}

bool DataSetDistinctBuffer::appendMatchCallback(QList<DataSet> &list, int index, int type, const DataSet &ds)
{
    if (index < 0 || index >= list.size())
        return true;
    DataSet &p = list[index];
    // Copied before any branch, because p no longer refers to this entry once removeAt has run.
    const int pOpt = p.opt;
    const int nOpt = ds.opt;

    if (p.data && p.data->inUse() == 1) {
        // The pending entry is being sent: merging into it would change or cancel a request in
        // flight and lose this change, so the new one waits behind it as an entry of its own.
        qDebug().noquote() << "DataSetDistinctBuffer::appendMatchCallback data" << type << "inUse, keep as a new entry";
        dumpRecord(p.data);
        return true;
    }

    if (pOpt == DataSet::e_delete && nOpt == DataSet::e_write) {
        // The link's delete has not been sent yet, so the two changes cancel out and neither stays
        // queued.
        if (type == e_dataSetOwnership) {
            qDebug().noquote() << "DataSetDistinctBuffer::appendMatchCallback redundant pre-delete ownership data found, "
                                  "do remove by new write-data"
                               << index;
            dumpRecord(p.data);
            list.removeAt(index);
        } else {
            qDebug().noquote() << "DataSetDistinctBuffer::appendMatchCallback redundant pre-delete" << type
                               << "data found, do replace by new write-data and change the opt to DataSet::e_write"
                               << index;
            // assign copies the values into the record already queued, so the entry keeps its
            // place and its record object.
            if (p.data && ds.data)
                p.data->assign(*ds.data);
            p.opt = DataSet::e_write;
        }
        return false;
    }

    if (pOpt == DataSet::e_delete && nOpt == DataSet::e_delete) {
        qDebug().noquote() << "DataSetDistinctBuffer::appendMatchCallback redundant pre-delete" << type
                           << "data found, do nothing against new delete-data";
        return false;
    }

    // With a DN of "NULL" both changes vanish; with any other DN the write is removed and the
    // delete is queued at the end of the list.
    if (pOpt == DataSet::e_write && nOpt == DataSet::e_delete) {
        qDebug().noquote() << "DataSetDistinctBuffer::appendMatchCallback redundant pre-write" << type
                           << "data found, do remove by new delete-data" << index;
        dumpRecord(p.data);
        list.removeAt(index);
        // A record that never reached the server needs no delete.
        return recordDN(ds.data, type) != QLatin1String("NULL");
    }

    if (pOpt == DataSet::e_write && nOpt == DataSet::e_write && (type == e_dataSetGroup || type == e_dataSetDevice)) {
        qDebug().noquote() << "DataSetDistinctBuffer::appendMatchCallback redundant pre-write" << type
                           << "data found, do replace by new write-data" << index;
        if (p.data && ds.data)
            p.data->assign(*ds.data);
        return false;
    }

    // Remaining pairs end here, such as a second write of the same ownership link: the pending
    // entry stays as it is and the new change is dropped.
    return false;
}

bool DataSetDistinctBuffer::lookup(const DataSet &probe, int type, DataSet &out) const
{
    const QList<DataSet> *list = _list(type);
    if (!list)
        return false;
    // The first match in queue order wins; out is left as it was when nothing matches.
    for (const DataSet &entry : *list) {
        if (matches(entry, probe, type, true)) {
            out.opt = entry.opt;
            out.data = entry.data;
            return true;
        }
    }
    return false;
}

bool DataSetDistinctBuffer::removeMatching(const DataSet &probe, int type)
{
    QList<DataSet> *list = _list(type);
    if (!list)
        return false;
    for (qsizetype i = 0; i < list->size(); ++i) {
        if (!matches(list->at(i), probe, type, true))
            continue;
        // An ownership match may carry another opt: a write probe that meets a pending delete
        // leaves it in the list, yet the result is true.
        if (list->at(i).opt == probe.opt)
            list->removeAt(i);
        return true;
    }
    return false;
}

void DataSetDistinctBuffer::reset(const QList<DataSet> &sets)
{
    groups.clear();
    devices.clear();
    ownerships.clear();
    for (const DataSet &ds : sets) {
        // Sets go in as they come, without the merging that append does; a set whose type has no
        // list is left out.
        if (QList<DataSet> *list = _list(_dataSetType(ds.data)))
            list->append(ds);
    }
}
