#include "devicemanager/devicemanageruserdata.h"

const _DeviceManagerUserData &_DeviceManagerUserData::keys()
{
    static const _DeviceManagerUserData instance;
    return instance;
}

namespace {

// Taken at program start, so the keys exist before any record is made.
[[maybe_unused]] const _DeviceManagerUserData &startupKeys = _DeviceManagerUserData::keys();

} // namespace
