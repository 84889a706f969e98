/*
 * Answers whether a device offers a feature, and on which port, from its type, firmware version
 * and feature list. Most questions go straight to DevOptDef with a capability number; the signage
 * port first consults the feature list itself and falls back to the firmware version.
 */
#include "command/interface/capabilityhelpers.h"

#include "devopt/firmwarerequirementtable.h"

namespace {

constexpr int CustomHomeScreenBackground = 673;
constexpr int SecureDownloadServer = 679;
constexpr int AppService = 659;
constexpr int SignageFirmware = 661;
// The signage feature has a key of its own, separate from the firmware capability's.
constexpr int SignageFeatureIndex = DevDef::FEATURE_ZELO_DS;
constexpr int AppServicePort = 20194;
constexpr int SignagePort = 20110;

} // namespace

bool featureListFlag(int index, const DevDef::DEVICE_FEATURE_LIST &featureList, bool *found)
{
    const QString key = index == -1 ? QString() : DevDef::featureListKey(index);
    const bool present = !key.isEmpty() && !featureList.isEmpty() && featureList.map().contains(key);
    // The return value alone cannot tell a listed false from a missing entry; found makes that
    // difference. It may be null when the caller does not need it.
    if (found)
        *found = present;
    return present && featureList.map().value(key).toBool();
}

bool supportsCustomHomeScreenBackground(int deviceType, const QString &version,
                                        const DevDef::DEVICE_FEATURE_LIST &featureList)
{
    return DevOptDef::isCapabilitySupported(featureList, deviceType, version, CustomHomeScreenBackground);
}

bool supportsSecureDownloadServer(int deviceType, const QString &version, const DevDef::DEVICE_FEATURE_LIST &featureList)
{
    return DevOptDef::isCapabilitySupported(featureList, deviceType, version, SecureDownloadServer);
}

int appServicePort(int deviceType, const QString &version, const DevDef::DEVICE_FEATURE_LIST &featureList)
{
    return DevOptDef::isCapabilitySupported(featureList, deviceType, version, AppService) ? AppServicePort : 0;
}

int signagePort(int deviceType, const QString &version, const DevDef::DEVICE_FEATURE_LIST &featureList)
{
    bool found = false;
    const bool flag = featureListFlag(SignageFeatureIndex, featureList, &found);
    // A listed feature is final: an entry of false gives port 0 even if the firmware version would
    // qualify.
    if (found)
        return flag ? SignagePort : 0;
    return DevOptDef::isSupportedByFirmware(deviceType, version, SignageFirmware) ? SignagePort : 0;
}
