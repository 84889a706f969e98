#pragma once

#include "transport/rest/restfulopt.h"

// Keeps one data-storage request of a kind in flight per request object. The request codes it
// judges are the data-storage ones.
class _RESTfulAccessValidateDelegate
{
public:
    static constexpr bool handlesRequestCode(int requestCode)
    {
        return requestCode >= FirstDataStorageCode && requestCode <= LastDataStorageCode;
    }

    static constexpr int FirstDataStorageCode = 185;
    static constexpr int LastDataStorageCode = 194;
};
