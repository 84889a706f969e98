/*
 * Answers a question about a record list in one pass: isMatch tests each record, and the action
 * decides whether matches are counted, removed in place or searched for the first one. Only
 * e_remove changes the list.
 */
#include "storage/ownershipquery.h"

#include "storage/ownership.h"

namespace {

bool isMatch(const QSharedPointer<DataObj> &record, int mappingType, const OwnershipQuery &query)
{
    const Ownership *link = Ownership::cast(record);
    if (!link || query.keyIndex < 0 || query.keyIndex >= link->count())
        return false;
    // A mapping type that is no decimal number, such as the empty default, counts as type 0.
    bool ok = false;
    int type = link->value(Ownership::e_mapping_type).toInt(&ok, 10);
    if (!ok)
        type = 0;
    return type == mappingType && link->value(query.keyIndex) == query.value;
}

} // namespace

OwnershipQueryResult _queryOwnerships(QList<QSharedPointer<DataObj>> &list, int mappingType, const OwnershipQuery &query)
{
    OwnershipQueryResult result;
    switch (query.action) {
    case OwnershipQuery::e_count:
        result.indexOrCount = 0;
        for (const QSharedPointer<DataObj> &record : std::as_const(list)) {
            if (isMatch(record, mappingType, query))
                ++result.indexOrCount;
        }
        return result;
    case OwnershipQuery::e_remove:
        result.indexOrCount = int(list.removeIf([&](const QSharedPointer<DataObj> &record) {
            return isMatch(record, mappingType, query);
        }));
        return result;
    default:
        break;
    }
    // With action 5 the result holds both the first match's position and its owner text. Without a
    // match the index stays -1, while e_count and e_remove answer 0.
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!isMatch(list.at(i), mappingType, query))
            continue;
        result.indexOrCount = int(i);
        // For an action that is no key of the record, value() gives the empty text.
        if (query.action != OwnershipQuery::e_firstIndex)
            result.value = list.at(i)->value(query.action);
        return result;
    }
    return result;
}
