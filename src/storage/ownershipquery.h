#pragma once

#include "storage/dataobj.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

// A question about a list of ownership links: the links whose mapping type is the one asked and
// whose value at keyIndex equals value; action says what to answer (see the constants).
struct OwnershipQuery
{
    enum Action {
        e_firstIndex = 512,
        e_count = 513,
        e_remove = 514,
        // Any key index of an ownership (0 to 14) answers the first match's value at that key.
    };

    int keyIndex = 0;
    QString value;
    int action = e_firstIndex;
};

struct OwnershipQueryResult
{
    int indexOrCount = -1;
    QString value;
};

// Entries that are not ownership links never match, and a key index outside the record reads as
// an empty text, so an odd query answers "none" instead of reading past the record.
OwnershipQueryResult _queryOwnerships(QList<QSharedPointer<DataObj>> &list, int mappingType, const OwnershipQuery &query);
