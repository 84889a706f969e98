/*
 * Sorts records through a table of pointers to the result's own lists; the table's order must
 * follow the numbers _dataSetType returns, or records land in the wrong list.
 */
#include "storage/remote/datasetlists.h"

#include "storage/datasettype.h"

DataSetLists DataSetLists::split(const QList<QSharedPointer<DataObj>> &records)
{
    DataSetLists lists;
    // Indexed by data-set type.
    QList<QSharedPointer<DataObj>> *targets[] = {&lists.users, &lists.groups, &lists.devices, &lists.ownerships};
    for (const QSharedPointer<DataObj> &record : records) {
        const int type = _dataSetType(record);
        if (type >= 0 && type < int(std::size(targets)))
            targets[type]->append(record);
    }
    return lists;
}
