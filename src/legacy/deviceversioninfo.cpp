#include "legacy/deviceversioninfo.h"

#include "core/textutils.h"
#include "devopt/devicetype.h"
#include "devopt/firmwarerequirementtable.h"
#include "devopt/operation.h"
#include "legacy/cmdversiontable.h"

namespace {
constexpr int kFirstExtendedId = 512;
constexpr int kCommandIdLimit = 640;
constexpr int kMiracastGooglecast = 81;
constexpr int kPresentationSetting = 91;
constexpr int kModeratorCredential = 103;

// Sub-operations that need a firmware capability on top of the command's own minimum.
int capabilityForSubOperation(int commandId, int subId)
{
    if (commandId == kPresentationSetting && (subId == 2 || subId == 3))
        return DevOptDef::FW_CAP_PRESENT_AGREEMENT;
    if (commandId == kModeratorCredential && (subId == 102 || subId == 103))
        return DevOptDef::FW_CAP_RFID_LOGIN;
    return -1;
}
} // namespace

bool DeviceVersionInfo::supportsCommand(int commandId, int subId) const
{
    if (commandId < 0 || commandId >= kCommandIdLimit)
        return false;
    if (commandId < kFirstExtendedId && Operation::find(commandId, subId).optionId() == -1)
        return false;

    const CmdVersionTable *table = CmdVersionTable::instance();

    // Only one firmware release of the first device type carried the combined cast setting.
    if (commandId == kMiracastGooglecast)
        return deviceType == DevDef::DEVICE_TYPE_ZELO_ZB_B8 && firmwareVersion == QLatin1String("2.4.0");

    const QString minimum = table->minVersion(deviceType, commandId);
    if (minimum.isEmpty()) {
        // The type-0 row marks a listed command: a type without a row of its own is refused it.
        return !table->hasEntry(commandId);
    }
    if (!checkIfVerStrEqualGreater(minimum, firmwareVersion))
        return false;
    if (subId < 0)
        return true;
    const int capability = capabilityForSubOperation(commandId, subId);
    return capability < 0 || DevOptDef::isSupportedByFirmware(deviceType, firmwareVersion, capability);
}
