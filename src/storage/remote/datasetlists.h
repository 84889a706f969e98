#pragma once

#include "storage/dataobj.h"

#include <QList>
#include <QSharedPointer>

// The records of one read, sorted by data-set type; each list keeps the input order and records
// of no known type are dropped.
struct DataSetLists
{
    QList<QSharedPointer<DataObj>> users;
    QList<QSharedPointer<DataObj>> groups;
    QList<QSharedPointer<DataObj>> devices;
    QList<QSharedPointer<DataObj>> ownerships;

    static DataSetLists split(const QList<QSharedPointer<DataObj>> &records);
};
