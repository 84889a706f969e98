#include "storage/datastorageerr.h"

namespace {

struct StatusEntry
{
    int status;
    int code;
    const char *reason;
};

// One row per status that the storage service and its clients name; both directions and the
// reason phrase read this one table.
constexpr StatusEntry statusTable[] = {
    {200, DataStorageErr::e_Success, ""},
    {401, DataStorageErr::e_AutenticateFail, "Unauthorized"},
    {403, DataStorageErr::e_NoPrivileges, "Forbidden"},
    {404, DataStorageErr::e_DataNotFound, "Not Found"},
    {409, DataStorageErr::e_SyncRequired, "Conflict"},
    {413, DataStorageErr::e_TransferOverloaded, "Entity Too Large"},
    {500, DataStorageErr::e_InternalError, "Internal Server Error"},
    {501, DataStorageErr::e_NotImplemented, "Not Implemented"},
    {503, DataStorageErr::e_SystemBusy, "Service Unavailable"},
};

} // namespace

int _storageErrorFromHttp(int status)
{
    for (const StatusEntry &entry : statusTable) {
        if (entry.status == status)
            return entry.code;
    }
    return DataStorageErr::e_RemoteAccessFail;
}

int _httpStatusFromStorageError(int code)
{
    // -1 shares 500 with the codes that have no status, so the table answers it the same way.
    for (const StatusEntry &entry : statusTable) {
        if (entry.code == code)
            return entry.status;
    }
    return 500;
}

QByteArray _httpStatusText(int status)
{
    for (const StatusEntry &entry : statusTable) {
        if (entry.status == status)
            return QByteArray(entry.reason);
    }
    return QByteArrayLiteral("Unknown Error");
}
