#pragma once

#include "storage/dataobjval.h"

class BatchDescriptorDataKey
{
public:
    enum Key {
        e_type = 0,
        e_size,
        e_data,
    };
};

// Stands for a whole batch of records of one type in a request, type name "BatchDesc".
class BatchDescriptorData final : public DataObjVal<BatchDescriptorDataKey::Key>, public BatchDescriptorDataKey
{
public:
    BatchDescriptorData();

    static BatchDescriptorData *cast(const QSharedPointer<DataObj> &record);
};
