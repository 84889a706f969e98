#pragma once

#include <QByteArray>

// The result codes of every storage operation, 0 meaning success, and their correspondence with
// the HTTP statuses of the storage service. Storage access classes derive from it to use the
// names unqualified.
class DataStorageErr
{
public:
    enum Code {
        e_Success = 0,
        e_InternalError = -1,
        // -2 has no name: no operation produces it.
        e_DataDropped = -3,
        e_SyncRequired = -4,
        e_DataConflict = -5,
        e_NoPrivileges = -6,
        e_RemoteAccessFail = -7,
        e_AutenticateFail = -8,
        e_NotLoggedIn = -9,
        e_DataAlreadyExists = -10,
        e_DataNotFound = -11,
        e_NotImplemented = -12,
        e_TransferOverloaded = -13,
        e_SystemBusy = -14,
    };
};

// The code of a reply status of the storage service; -7 for a status it does not name.
int _storageErrorFromHttp(int status);
// The status that stands for a code; 500 for a code with no status of its own.
int _httpStatusFromStorageError(int code);
// The reason phrase of a status; "Unknown Error" for one not in the table.
QByteArray _httpStatusText(int status);
