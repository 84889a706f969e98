/*
 * Maps a record's type name to its position in a name table, whose order must therefore follow the
 * DataSetType values.
 */
#include "storage/datasettype.h"

namespace {

const char *const typeNames[] = {"User", "Group", "Device", "Ownership"};

} // namespace

int _dataSetType(const QSharedPointer<DataObj> &record)
{
    if (!record)
        return e_dataSetNone;
    for (int i = 0; i < int(std::size(typeNames)); ++i) {
        if (record->typeName() == QLatin1String(typeNames[i]))
            return i;
    }
    return e_dataSetNone;
}
