#pragma once

#include "storage/dataobj.h"

#include <QSharedPointer>

// The data-set type of a record by its type name: 0 "User", 1 "Group", 2 "Device",
// 3 "Ownership"; -1 for any other record and for a null pointer.
enum DataSetType {
    e_dataSetNone = -1,
    e_dataSetUser = 0,
    e_dataSetGroup = 1,
    e_dataSetDevice = 2,
    e_dataSetOwnership = 3,
};

int _dataSetType(const QSharedPointer<DataObj> &record);
