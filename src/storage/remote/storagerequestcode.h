#pragma once

// The request codes of the storage service's endpoints under "/DataStorage/".
enum StorageRequestCode : int {
    e_StorageLoginInfo = 185,
    e_StorageLogin = 186,
    e_StorageManage = 187,
    e_StorageUserData = 188,
    e_StorageAccessData = 189,
    e_StorageAccessDataUserBased = 190,
    e_StorageDiffReset = 191,
    e_StorageDiffData = 192,
    e_StorageDiffCount = 193,
    e_StorageDiffStatus = 194,
};
