/*
 * Maps each operation name, with an optional variant, to its numbers on the legacy path and its
 * request on the RESTful path. The rows live in a constant array that is copied once into a shared
 * list, and both lookups scan that list and hand out pointers into it. One lookup goes from a name
 * to its row, the other from a legacy option back to its rows. The list is never changed after it
 * is built, so those pointers stay valid for as long as the program runs normally. Row order
 * matters, because lookups return the first match or keep table order.
 */
#include "command/interface/deviceoperationtable.h"

namespace {

using R = DeviceOperationRoute;

// Rows of this kind have zero for option, sub-operation and action, and each of them has a RESTful
// request instead. The zeros are fillers, so check the kind before using the option: getToken has
// option 0 but belongs to no legacy option.
constexpr int LNone = R::e_LegacyNone;
// These rows keep action at 0, since option and sub-operation say everything. Different operations
// may share one pair: disableSleepTimer, setSleepTimerDelay and setDeviceSleepTimerClock are all
// 66.1, so the pair alone does not identify the operation.
constexpr int LOpt = R::e_LegacyOption;
// These rows have a nonzero action, and an action number stands for the same option and
// sub-operation wherever it repeats. For example, uploadRfidLoginList and clearRfidLoginList both
// use action 7 with 103.102.
constexpr int LAct = R::e_LegacyAction;
// Kept apart from the plain option kind because the same kind of pair travels on another channel;
// resetUpgradeDatabase, 454.0, is the row that uses it.
constexpr int LUpg = R::e_LegacyUpgradeChannel;
// The numbers in these rows may be only a label for reports. A sub-operation of -1, as in
// cancelHomeScreenBackground, marks a row with no sub-operation of its own, and query and canQuery
// have -1 for the option too because their numbers come from the argument.
constexpr int LSpec = R::e_LegacySpecial;
// Rows of this kind hold code 0, sub 0 and empty method and path, and each has a legacy route, so
// no row is without a route on both paths.
constexpr int RNone = R::e_RESTfulNone;
// Request codes in these rows run from 129 to 182, inside the range 128 to 255 that the command
// handler takes as RESTful; a new code must stay in that range. Code and sub belong together:
// 143.0 is GET and 143.1 is POST on /Time/Date. The sub does not give the method, though, since
// 138.0 is a DELETE and 151.0 a POST.
constexpr int RReq = R::e_RESTfulRequest;
// A nonzero code here does not mean that a request exists: stopSlideshowUpload carries 137.1, the
// numbers of the upload it steers, with an empty method and path. Test the kind before using the
// path.
constexpr int RSpec = R::e_RESTfulSpecial;

// operation, variant | legacy kind, option, sub, action | RESTful kind, code, sub, method, path
constexpr R Rows[] = {
    {"startSlideshowUpload", "", LSpec, 63, 1, 0, RReq, 137, 1, "POST", "/SlideshowConfig/Upload"},
    {"stopSlideshowUpload", "", LSpec, 63, 1, 0, RSpec, 137, 1, "", ""},
    {"isSlideshowUploadRunning", "", LSpec, 63, 1, 0, RSpec, 137, 1, "", ""},
    {"uploadHomeScreenBackground", "", LSpec, 455, 0, 0, RNone, 0, 0, "", ""},
    {"resetHomeScreenBackground", "", LSpec, 455, 1, 0, RNone, 0, 0, "", ""},
    {"cancelHomeScreenBackground", "", LSpec, 455, -1, 0, RNone, 0, 0, "", ""},
    {"isHomeScreenBackgroundRunning", "", LSpec, 455, -1, 0, RNone, 0, 0, "", ""},
    {"downloadModeratorCredentials", "", LAct, 103, 101, 6, RReq, 140, 0, "GET", "/ModeratorConfig/Retrieve"},
    {"uploadModeratorCredentialsFile", "", LAct, 103, 100, 5, RReq, 141, 1, "POST", "/ModeratorConfig/Upload"},
    {"uploadModeratorCredentials", "", LAct, 103, 100, 5, RReq, 141, 1, "POST", "/ModeratorConfig/Upload"},
    {"removeModeratorCredentials", "", LOpt, 103, 1, 0, RReq, 142, 1, "DELETE", "/ModeratorConfig/Delete"},
    {"uploadRfidLoginList", "", LAct, 103, 102, 7, RNone, 0, 0, "", ""},
    {"downloadRfidLoginList", "", LAct, 103, 103, 8, RNone, 0, 0, "", ""},
    {"clearRfidLoginList", "", LAct, 103, 102, 7, RNone, 0, 0, "", ""},
    {"uploadRoutingTableFile", "", LAct, 76, 100, 9, RNone, 0, 0, "", ""},
    {"uploadRoutingTable", "", LAct, 76, 100, 9, RNone, 0, 0, "", ""},
    {"downloadRoutingTable", "", LAct, 76, 101, 10, RNone, 0, 0, "", ""},
    {"queryRoutingTableStatus", "", LAct, 76, 102, 11, RNone, 0, 0, "", ""},
    {"setNtpSetting", "", LOpt, 75, 1, 0, RNone, 0, 0, "", ""},
    {"startFirmwareUpgrade", "", LOpt, 60, 0, 0, RReq, 134, 1, "POST", "/Firmware/StartUpgrade"},
    {"queryFirmwareUpgradeStatus", "", LNone, 0, 0, 0, RReq, 135, 0, "GET", "/Firmware/QueryStatus"},
    {"setSettingsPassword", "", LOpt, 51, 1, 0, RReq, 148, 1, "POST", "/Password/Set"},
    {"setSettingsPassword", "key text", LOpt, 51, 4, 0, RReq, 148, 1, "POST", "/Password/Set"},
    {"removeSettingsPassword", "", LOpt, 51, 2, 0, RReq, 149, 1, "DELETE", "/Password/Remove"},
    {"resetPasswordFromFile", "", LAct, 79, 0, 1, RReq, 150, 1, "POST", "/Password"},
    {"resetPassword", "", LAct, 79, 0, 1, RNone, 0, 0, "", ""},
    {"setWifiEnabled", "on", LOpt, 59, 4, 0, RReq, 173, 1, "POST", "/Network/Wireless/WiFi/Enable"},
    {"setWifiEnabled", "off", LOpt, 59, 2, 0, RReq, 172, 1, "POST", "/Network/Wireless/TurnOff"},
    {"setWiFiAsHotspot", "", LOpt, 59, 1, 0, RReq, 175, 1, "POST", "/Network/Wireless/Hotspot/Enable"},
    {"configWifiHotspot", "", LOpt, 59, 3, 0, RReq, 176, 1, "POST", "/Network/Wireless/Hotspot/Config"},
    {"setWiFiAsClient", "", LOpt, 59, 0, 0, RReq, 174, 1, "POST", "/Network/Wireless/WiFi/Config"},
    {"setWiFiAsHotspotOff", "", LOpt, 59, 5, 0, RNone, 0, 0, "", ""},
    {"setWiFiAsWifiOff", "", LOpt, 59, 6, 0, RNone, 0, 0, "", ""},
    {"setDisplaySetting", "", LOpt, 52, 1, 0, RReq, 160, 1, "POST", "/Deviceinfo/Display"},
    {"setDisplayLanguage", "", LOpt, 53, 1, 0, RReq, 158, 1, "POST", "/Deviceinfo/Language"},
    {"setHdmiCec", "", LOpt, 71, 1, 0, RReq, 159, 1, "POST", "/Deviceinfo/Hdmi"},
    {"setBlueLightFilter", "", LOpt, 67, 1, 0, RNone, 0, 0, "", ""},
    {"setMirroringTrafficIndicatorEnabled", "", LOpt, 67, 3, 0, RNone, 0, 0, "", ""},
    {"setHomeScreenSetting", "", LOpt, 67, 8, 0, RNone, 0, 0, "", ""},
    {"setScreenLockPassword", "", LOpt, 67, 5, 0, RNone, 0, 0, "", ""},
    {"setScreenLockEnabled", "", LOpt, 67, 6, 0, RNone, 0, 0, "", ""},
    {"setAudioOutput", "", LOpt, 68, 1, 0, RNone, 0, 0, "", ""},
    {"setAudioSamplingRate", "", LOpt, 68, 3, 0, RNone, 0, 0, "", ""},
    {"setDeviceName", "", LOpt, 58, 1, 0, RReq, 153, 1, "POST", "/Deviceinfo/DeviceName"},
    {"setEdition", "", LOpt, 127, 1, 0, RReq, 154, 1, "POST", "/Deviceinfo/Edition"},
    {"resetDevice", "app only", LOpt, 61, 0, 0, RNone, 0, 0, "", ""},
    {"resetDevice", "no schedule", LOpt, 62, 0, 0, RNone, 0, 0, "", ""},
    {"resetDevice", "schedule", LOpt, 62, 1, 0, RNone, 0, 0, "", ""},
    {"uploadConfigurationFile", "", LAct, 80, 0, 2, RReq, 178, 1, "POST", "/ReportServer/Setup"},
    {"setHomeScreenConfig", "", LAct, 80, 4, 3, RNone, 0, 0, "", ""},
    {"queryHomeScreenConfig", "", LAct, 80, 3, 4, RNone, 0, 0, "", ""},
    {"queryTimezoneList", "", LAct, 74, 2, 12, RNone, 0, 0, "", ""},
    {"setTimezone", "", LOpt, 74, 1, 0, RReq, 165, 1, "POST", "/Deviceinfo/Timezone"},
    {"setAirPlayEnabled", "", LOpt, 84, 1, 0, RNone, 0, 0, "", ""},
    {"setGoogleCastEnabled", "", LOpt, 85, 1, 0, RNone, 0, 0, "", ""},
    {"setMiracastEnabled", "on", LOpt, 86, 4, 0, RNone, 0, 0, "", ""},
    {"setMiracastEnabled", "off", LOpt, 86, 5, 0, RNone, 0, 0, "", ""},
    {"setMiracastPasswordEnabled", "on", LOpt, 86, 1, 0, RNone, 0, 0, "", ""},
    {"setMiracastPasswordEnabled", "off", LOpt, 86, 2, 0, RNone, 0, 0, "", ""},
    {"setSignageEnabled", "", LOpt, 90, 1, 0, RNone, 0, 0, "", ""},
    {"setPresentationSetting", "", LOpt, 91, 1, 0, RNone, 0, 0, "", ""},
    {"setPresentAgreement", "", LOpt, 91, 3, 0, RNone, 0, 0, "", ""},
    {"setMiracastGoogleCast", "", LOpt, 81, 1, 0, RNone, 0, 0, "", ""},
    {"setPinCodeEnabled", "", LOpt, 82, 1, 0, RReq, 163, 1, "POST", "/Deviceinfo/Pincode"},
    {"setAirPlayPasswordEnabled", "", LOpt, 83, 1, 0, RReq, 164, 1, "POST", "/Deviceinfo/AirplayPassword"},
    {"setSleepState", "sleep", LOpt, 39, 1, 0, RReq, 180, 1, "POST", "/IdleMode/SetSleepState"},
    {"setSleepState", "wake", LOpt, 39, 2, 0, RReq, 180, 2, "POST", "/IdleMode/SetSleepState"},
    {"setSlideshowFullScreen", "", LOpt, 65, 1, 0, RNone, 0, 0, "", ""},
    {"setLogDownload", "", LOpt, 73, 1, 0, RNone, 0, 0, "", ""},
    {"disableSleepTimer", "", LOpt, 66, 1, 0, RReq, 182, 1, "POST", "/IdleMode/SetSleepTimer"},
    {"setSleepTimerDelay", "", LOpt, 66, 1, 0, RReq, 182, 1, "POST", "/IdleMode/SetSleepTimer"},
    {"setLoginSetting", "", LOpt, 104, 1, 0, RNone, 0, 0, "", ""},
    {"createSleepClock", "", LSpec, 66, -1, 0, RSpec, 0, 0, "", ""},
    {"setDeviceSleepTimerClock", "", LOpt, 66, 1, 0, RReq, 182, 1, "POST", "/IdleMode/SetSleepTimer"},
    {"setSleepTimerClocks", "", LOpt, 66, 1, 0, RNone, 0, 0, "", ""},
    {"endSession", "", LOpt, 33, 0, 0, RNone, 0, 0, "", ""},
    {"queryAppStatus", "", LAct, 102, 10, 17, RNone, 0, 0, "", ""},
    {"setAppStatus", "", LAct, 102, 11, 18, RNone, 0, 0, "", ""},
    {"setZpLiveGroup", "", LAct, 256, 1, 19, RNone, 0, 0, "", ""},
    {"queryZpLiveGroups", "", LAct, 256, 2, 20, RNone, 0, 0, "", ""},
    {"deleteZpLiveGroup", "", LAct, 256, 3, 21, RNone, 0, 0, "", ""},
    {"startZpLiveBroadcasting", "", LAct, 257, 1, 22, RNone, 0, 0, "", ""},
    {"stopZpLiveBroadcasting", "", LAct, 257, 2, 23, RNone, 0, 0, "", ""},
    {"queryZpLiveAppState", "", LAct, 258, 1, 24, RNone, 0, 0, "", ""},
    {"queryDsPlaylists", "", LAct, 400, 0, 25, RNone, 0, 0, "", ""},
    {"queryDsAutoPlaySetting", "", LAct, 401, 0, 26, RNone, 0, 0, "", ""},
    {"setDsAutoPlaySetting", "", LAct, 401, 1, 27, RNone, 0, 0, "", ""},
    {"resetUpgradeDatabase", "", LUpg, 454, 0, 0, RNone, 0, 0, "", ""},
    {"downloadAlertMessages", "", LAct, 87, 0, 13, RNone, 0, 0, "", ""},
    {"uploadAlertMessages", "", LAct, 87, 1, 14, RNone, 0, 0, "", ""},
    {"setAlertActivation", "", LOpt, 87, 2, 0, RNone, 0, 0, "", ""},
    {"queryNetworkInfo", "", LAct, 50, 5, 15, RNone, 0, 0, "", ""},
    {"queryFeatureList", "", LAct, 105, 0, 16, RNone, 0, 0, "", ""},
    {"query", "", LSpec, -1, -1, 0, RSpec, 0, 0, "", ""},
    {"canQuery", "", LSpec, -1, -1, 0, RSpec, 0, 0, "", ""},
    {"setWifiBtDisabled", "", LOpt, 69, 1, 0, RNone, 0, 0, "", ""},
    {"setWifiBtEnabled", "", LOpt, 69, 2, 0, RNone, 0, 0, "", ""},
    {"getToken", "", LNone, 0, 0, 0, RReq, 129, 0, "GET", "/getToken"},
    {"revokeToken", "", LNone, 0, 0, 0, RReq, 130, 1, "POST", "/revoketoken"},
    {"queryConnectedUsers", "", LNone, 0, 0, 0, RReq, 131, 0, "GET", "/Operations/ConnectedUsers"},
    {"queryDate", "", LNone, 0, 0, 0, RReq, 143, 0, "GET", "/Time/Date"},
    {"setDate", "", LNone, 0, 0, 0, RReq, 143, 1, "POST", "/Time/Date"},
    {"retrieveSlideshowConfig", "", LNone, 0, 0, 0, RReq, 136, 0, "GET", "/SlideshowConfig/Retrieve"},
    {"deleteSlideshowConfig", "", LNone, 0, 0, 0, RReq, 138, 0, "DELETE", "/SlideshowConfig/Delete"},
    {"queryDeviceLogList", "", LNone, 0, 0, 0, RReq, 145, 0, "GET", "/Device/Logs/List"},
    {"downloadDeviceLog", "", LNone, 0, 0, 0, RReq, 146, 0, "GET", "/Device/Logs/Download/"},
    {"setupReportServer", "", LNone, 0, 0, 0, RReq, 151, 0, "POST", "/ReportServer/Setup"},
    {"queryLanMacAddress", "", LNone, 0, 0, 0, RReq, 167, 0, "GET", "/Network/LAN/MacAddress"},
    {"queryLanAddressing", "", LNone, 0, 0, 0, RReq, 168, 0, "GET", "/Network/LAN/Addressing"},
    {"setLanAddressing", "", LNone, 0, 0, 0, RReq, 168, 1, "POST", "/Network/LAN/Addressing"},
    {"queryLanHostname", "", LNone, 0, 0, 0, RReq, 169, 0, "GET", "/Network/LAN/Hostname"},
    {"setLanHostname", "", LNone, 0, 0, 0, RReq, 169, 1, "POST", "/Network/LAN/Hostname"},
    {"queryLanIpAddress", "", LNone, 0, 0, 0, RReq, 170, 0, "GET", "/Network/LAN/IpAddress"},
    {"setLanIpAddress", "", LNone, 0, 0, 0, RReq, 170, 1, "POST", "/Network/LAN/IpAddress"},
    {"queryLanSubnetMask", "", LNone, 0, 0, 0, RReq, 171, 0, "GET", "/Network/LAN/SubnetMask"},
    {"setLanSubnetMask", "", LNone, 0, 0, 0, RReq, 171, 1, "POST", "/Network/LAN/SubnetMask"},
};

} // namespace

// Returns the one shared list by reference, so callers may keep pointers to its elements; copying
// the list first and pointing into the copy would tie them to the copy's lifetime.
const QList<DeviceOperationRoute> &deviceOperationTable()
{
    // Built on the first call and reused afterwards; C++ makes this initialisation happen once
    // even when several threads arrive together. The rows are copied, but their texts are string
    // literals, so the copied pointers remain valid.
    static const QList<DeviceOperationRoute> table(std::begin(Rows), std::end(Rows));
    return table;
}

// Both texts must match exactly, including case, and there is no fallback from an unknown variant
// to the row without one. setSettingsPassword with the default variant gives 51.1 and with "key
// text" 51.4, while setWifiEnabled without "on" or "off" gives null, because it has no plain row.
const DeviceOperationRoute *deviceOperationRoute(const QString &operation, const QString &variant)
{
    for (const DeviceOperationRoute &route : deviceOperationTable()) {
        // A null QString equals an empty Latin-1 text in Qt, so the default argument finds the
        // rows whose variant is "".
        if (operation == QLatin1String(route.operation) && variant == QLatin1String(route.variant))
            return &route;
    }
    // Callers must test for null before reading the row; a misspelt name or variant ends here as
    // well.
    return nullptr;
}

// The result holds pointers into the shared table, not copies, so the caller must not delete them.
// Option 62 gives two rows, the "no schedule" and "schedule" variants of resetDevice, and an
// option that no row uses gives an empty list.
QList<const DeviceOperationRoute *> deviceOperationRoutesOf(int option)
{
    QList<const DeviceOperationRoute *> routes;
    for (const DeviceOperationRoute &route : deviceOperationTable()) {
        // Without the kind test, option 0 would return the RESTful-only rows, whose option is just
        // a filler. Special rows do count, so option 66 also returns createSleepClock with
        // sub-operation -1.
        if (route.legacyKind != DeviceOperationRoute::e_LegacyNone && route.option == option)
            routes.append(&route);
    }
    return routes;
}
