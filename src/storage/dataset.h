#pragma once

#include "storage/dataobj.h"

#include <QSharedPointer>
#include <QString>

// One pending operation on one record, as the change queues and the storage requests hold it.
// The operation texts are those of the storage service's "opt" attribute.
struct DataSet
{
    enum Operation {
        e_createUpdate = 0,
        e_write = 1,
        e_delete = 2,
        e_deleteAll = 3,
        e_check = 4,
    };

    int opt = e_createUpdate;
    QSharedPointer<DataObj> data;

    // The text of an operation code; a null string for any other code.
    static QString optToText(int code);
    // The code whose text is exactly text (case matters); -1 for any other text.
    static int optFromText(const QString &text);
};
