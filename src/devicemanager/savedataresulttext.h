#pragma once

#include <QString>

// What a save's result code (DeviceManager::ResultCode) tells the user: "Synchronization
// finished." for 0, otherwise the failure to sync with the backend, with the reason for the codes
// that have one.
QString saveDataResultText(int code);
