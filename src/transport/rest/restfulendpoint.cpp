/*
 * Holds the constant table of REST endpoints and hands out its rows by id. A lookup is a plain
 * array index, which works only while row order and enum order agree, so a compile-time check
 * compares the two and stops the build when they drift apart. The table is constexpr: it needs no
 * set-up at start and no lock, and nothing can change a row at run time. To add an endpoint, put
 * its enumerator and its row at the same position in both lists.
 */
#include "transport/rest/restfulendpoint.h"

#include "transport/rest/restfulreq.h"

#include <array>

namespace {

using E = RESTfulEndpoint;
using P = RESTfulParam;
using D = RESTfulData;
using R = RESTfulReq;

// Values of the method column. The sub-operation beside it cannot be derived from the method: the
// GET rows all have 0 and most POST rows have 1, but ReportServerSetup and DataStorageLogin are
// POST with 0, and of the DELETE rows SlideshowConfigDelete has 0 while ModeratorConfigDelete and
// PasswordRemove have 1. Set both columns deliberately in a new row.
constexpr quint8 GET = P::e_GET;
constexpr quint8 POST = P::e_POST;
constexpr quint8 DEL = P::e_DELETE;

// Values of the base type column, which picks the service that a path is resolved against. The
// rows are grouped by it: codes 129 to 182 use Dev, 183 and 184 use Dl, 185 to 194 use Arc, and
// 195 to 199 use Upg. The same path under another base type would address another service.
constexpr int Dev = R::e_DeviceApi;
constexpr int Upg = R::e_LocalUpgradeServer;
constexpr int Dl = R::e_DownloadServer;
constexpr int Arc = R::e_DataStorage;

// Values of the content type column; they are the indexes that _contentTypeHeader takes, so Form
// (1) gives the urlencoded line. Multi (2) is the one whose line is incomplete without a boundary,
// and it appears on POST rows only. GET rows carry a type as well, mostly Form, but Json for
// ModeratorConfigRetrieve and Xml for DataStorageManage, so a type here does not mean that the
// request has a body.
constexpr int Json = D::e_ApplicationJson;
constexpr int Form = D::e_FormUrlEncoded;
constexpr int Multi = D::e_MultipartFormData;
constexpr int Octet = D::e_OctetStream;
constexpr int Xml = D::e_ApplicationXml;

// The whole catalogue, in the order of RESTfulEndpoint::Id; queries and bodies are added by the
// builders.
constexpr std::array<RESTfulEndpoint, E::Count> Endpoints = {{
    {E::GetToken, 129, 0, GET, Dev, Form, "/getToken"},
    {E::RevokeToken, 130, 1, POST, Dev, Form, "/revoketoken"},
    {E::OperationsConnectedUsers, 131, 0, GET, Dev, Form, "/Operations/ConnectedUsers"},
    {E::OperationsReboot, 132, 1, POST, Dev, Form, "/Operations/Reboot"},
    {E::OperationsRestart, 133, 1, POST, Dev, Form, "/Operations/Restart"},
    {E::FirmwareStartUpgrade, 134, 1, POST, Dev, Form, "/Firmware/StartUpgrade"},
    {E::FirmwareQueryStatus, 135, 0, GET, Dev, Form, "/Firmware/QueryStatus"},
    {E::SlideshowConfigRetrieve, 136, 0, GET, Dev, Form, "/SlideshowConfig/Retrieve"},
    {E::SlideshowConfigUpload, 137, 1, POST, Dev, Multi, "/SlideshowConfig/Upload"},
    {E::SlideshowConfigDelete, 138, 0, DEL, Dev, Form, "/SlideshowConfig/Delete"},
    {E::ModeratorConfigRetrieve, 139, 0, GET, Dev, Json, "/ModeratorConfig/Retrieve"},
    {E::ModeratorConfigDownload, 140, 0, GET, Dev, Json, "/ModeratorConfig/Retrieve"},
    {E::ModeratorConfigUpload, 141, 1, POST, Dev, Multi, "/ModeratorConfig/Upload"},
    {E::ModeratorConfigDelete, 142, 1, DEL, Dev, Form, "/ModeratorConfig/Delete"},
    {E::TimeDate, 143, 0, GET, Dev, Form, "/Time/Date"},
    {E::TimeDateSet, 143, 1, POST, Dev, Form, "/Time/Date"},
    {E::TimeTimeZone, 144, 0, GET, Dev, Form, "/Time/TimeZone"},
    {E::TimeTimeZoneSet, 144, 1, POST, Dev, Form, "/Time/TimeZone"},
    {E::DeviceLogsList, 145, 0, GET, Dev, Form, "/Device/Logs/List"},
    {E::DeviceLogsDownload, 146, 0, GET, Dev, Form, "/Device/Logs/Download/"},
    {E::Password, 147, 0, GET, Dev, Form, "/Password"},
    {E::PasswordSet, 148, 1, POST, Dev, Form, "/Password/Set"},
    {E::PasswordRemove, 149, 1, DEL, Dev, Form, "/Password/Remove"},
    {E::PasswordUploadFile, 150, 1, POST, Dev, Multi, "/Password"},
    {E::ReportServerSetup, 151, 0, POST, Dev, Form, "/ReportServer/Setup"},
    {E::DeviceinfoDeviceId, 152, 0, GET, Dev, Form, "/Deviceinfo/DeviceId"},
    {E::DeviceinfoDeviceName, 153, 0, GET, Dev, Form, "/Deviceinfo/DeviceName"},
    {E::DeviceinfoDeviceNameSet, 153, 1, POST, Dev, Form, "/Deviceinfo/DeviceName"},
    {E::DeviceinfoEdition, 154, 0, GET, Dev, Form, "/Deviceinfo/Edition"},
    {E::DeviceinfoEditionSet, 154, 1, POST, Dev, Form, "/Deviceinfo/Edition"},
    {E::DeviceinfoModel, 155, 0, GET, Dev, Form, "/Deviceinfo/Model"},
    {E::DeviceinfoAppVersion, 156, 0, GET, Dev, Form, "/Deviceinfo/AppVersion"},
    {E::DeviceinfoBuildNumber, 157, 0, GET, Dev, Form, "/Deviceinfo/BuildNumber"},
    {E::DeviceinfoLanguage, 158, 0, GET, Dev, Form, "/Deviceinfo/Language"},
    {E::DeviceinfoLanguageSet, 158, 1, POST, Dev, Form, "/Deviceinfo/Language"},
    {E::DeviceinfoHdmi, 159, 0, GET, Dev, Form, "/Deviceinfo/Hdmi"},
    {E::DeviceinfoHdmiSet, 159, 1, POST, Dev, Form, "/Deviceinfo/Hdmi"},
    {E::DeviceinfoDisplay, 160, 0, GET, Dev, Form, "/Deviceinfo/Display"},
    {E::DeviceinfoDisplaySet, 160, 1, POST, Dev, Form, "/Deviceinfo/Display"},
    {E::DeviceinfoSupportDisplay, 161, 0, GET, Dev, Form, "/Deviceinfo/SupportDisplay"},
    {E::DeviceinfoAll, 162, 0, GET, Dev, Form, "/Deviceinfo/All"},
    {E::DeviceinfoPincode, 163, 0, GET, Dev, Form, "/Deviceinfo/Pincode"},
    {E::DeviceinfoPincodeSet, 163, 1, POST, Dev, Form, "/Deviceinfo/Pincode"},
    {E::DeviceinfoAirplayPassword, 164, 0, GET, Dev, Form, "/Deviceinfo/AirplayPassword"},
    {E::DeviceinfoAirplayPasswordSet, 164, 1, POST, Dev, Form, "/Deviceinfo/AirplayPassword"},
    {E::DeviceinfoTimezone, 165, 0, GET, Dev, Form, "/Deviceinfo/Timezone"},
    {E::DeviceinfoTimezoneSet, 165, 1, POST, Dev, Form, "/Deviceinfo/Timezone"},
    {E::NetworkInformation, 166, 0, GET, Dev, Form, "/Network/Information"},
    {E::NetworkLANMacAddress, 167, 0, GET, Dev, Form, "/Network/LAN/MacAddress"},
    {E::NetworkLANAddressing, 168, 0, GET, Dev, Form, "/Network/LAN/Addressing"},
    {E::NetworkLANAddressingSet, 168, 1, POST, Dev, Form, "/Network/LAN/Addressing"},
    {E::NetworkLANHostname, 169, 0, GET, Dev, Form, "/Network/LAN/Hostname"},
    {E::NetworkLANHostnameSet, 169, 1, POST, Dev, Form, "/Network/LAN/Hostname"},
    {E::NetworkLANIpAddress, 170, 0, GET, Dev, Form, "/Network/LAN/IpAddress"},
    {E::NetworkLANIpAddressSet, 170, 1, POST, Dev, Form, "/Network/LAN/IpAddress"},
    {E::NetworkLANSubnetMask, 171, 0, GET, Dev, Form, "/Network/LAN/SubnetMask"},
    {E::NetworkLANSubnetMaskSet, 171, 1, POST, Dev, Form, "/Network/LAN/SubnetMask"},
    {E::NetworkWirelessTurnOff, 172, 1, POST, Dev, Form, "/Network/Wireless/TurnOff"},
    {E::NetworkWirelessWiFiEnable, 173, 1, POST, Dev, Form, "/Network/Wireless/WiFi/Enable"},
    {E::NetworkWirelessWiFiConfig, 174, 1, POST, Dev, Form, "/Network/Wireless/WiFi/Config"},
    {E::NetworkWirelessHotspotEnable, 175, 1, POST, Dev, Form, "/Network/Wireless/Hotspot/Enable"},
    {E::NetworkWirelessHotspotConfig, 176, 1, POST, Dev, Form, "/Network/Wireless/Hotspot/Config"},
    {E::NetworkWirelessHotspotSettings, 177, 0, GET, Dev, Form, "/Network/Wireless/Hotspot/Settings"},
    {E::ReportServerSetupFile, 178, 1, POST, Dev, Multi, "/ReportServer/Setup"},
    {E::IdleModeGetSleepState, 179, 0, GET, Dev, Json, "/IdleMode/GetSleepState"},
    {E::IdleModeSetSleepState, 180, 1, POST, Dev, Form, "/IdleMode/SetSleepState"},
    {E::IdleModeGetSleepTimer, 181, 0, GET, Dev, Json, "/IdleMode/GetSleepTimer"},
    {E::IdleModeSetSleepTimer, 182, 1, POST, Dev, Json, "/IdleMode/SetSleepTimer"},
    {E::CustomizedbackgroundUploadfile, 183, 1, POST, Dl, Multi, "/customizedbackground/uploadfile"},
    {E::CustomizedbackgroundReset, 184, 1, POST, Dl, Form, "/customizedbackground/reset"},
    {E::DataStorageLoginInfo, 185, 0, GET, Arc, Form, "/DataStorage/LoginInfo"},
    {E::DataStorageLogin, 186, 0, POST, Arc, Octet, "/DataStorage/Login"},
    {E::DataStorageManage, 187, 0, GET, Arc, Xml, "/DataStorage/Manage"},
    {E::DataStorageManagePost, 187, 1, POST, Arc, Octet, "/DataStorage/Manage"},
    {E::DataStorageUserData, 188, 0, GET, Arc, Form, "/DataStorage/UserData"},
    {E::DataStorageUserDataPost, 188, 1, POST, Arc, Octet, "/DataStorage/UserData"},
    {E::DataStorageAccessData, 189, 0, GET, Arc, Form, "/DataStorage/AccessData"},
    {E::DataStorageAccessDataPost, 189, 1, POST, Arc, Octet, "/DataStorage/AccessData"},
    {E::DataStorageAccessDataUserBased, 190, 0, GET, Arc, Form, "/DataStorage/AccessData/UserBased"},
    {E::DataStorageAccessDataUserBasedPost, 190, 1, POST, Arc, Octet, "/DataStorage/AccessData/UserBased"},
    {E::DataStorageDiffDataReset, 191, 1, POST, Arc, Form, "/DataStorage/DiffData"},
    {E::DataStorageDiffData, 192, 0, GET, Arc, Xml, "/DataStorage/DiffData"},
    {E::DataStorageDiffDataGetCountAndKeep, 193, 1, POST, Arc, Form, "/DataStorage/DiffData"},
    {E::DataStorageDiffDataGetStatusAndKeep, 194, 1, POST, Arc, Form, "/DataStorage/DiffData"},
    {E::LocalUpgradeTaskStart, 195, 1, POST, Upg, Xml, "/LocalUpgrade/Task/Start"},
    {E::LocalUpgradeTaskStop, 196, 1, POST, Upg, Form, "/LocalUpgrade/Task/Stop"},
    {E::LocalUpgradeTaskClear, 197, 1, POST, Upg, Form, "/LocalUpgrade/Task/Clear"},
    {E::LocalUpgradeTaskStatus, 198, 0, GET, Upg, Form, "/LocalUpgrade/Task/Status"},
    {E::LocalUpgradeTaskTaskList, 199, 0, GET, Upg, Form, "/LocalUpgrade/Task/TaskList"},
}};

// Runs in the compiler and proves that indexing by id finds the right row. If the TimeDateSet row
// were left out, index 15 would hold TimeTimeZone, whose id is 16, and the result would be false.
// Codes, methods, types and the path texts are not compared, so a mistake in those columns still
// builds.
constexpr bool rowsFollowIds()
{
    // The array has Count elements whatever the number of rows written: surplus rows do not
    // compile, and absent ones are filled with zeros at the end, where this loop reaches them.
    for (int i = 0; i < E::Count; ++i) {
        // A zero-filled element has id 0 and a null path. The id test catches it at every index
        // but 0, where 0 is the right id and only the path test can tell. The path test also
        // catches a row whose last field was left out.
        if (Endpoints[i].id != i || Endpoints[i].path == nullptr)
            return false;
    }
    return true;
}
// Must stay below the table, since the check reads its values. When it fires, look for the first
// row whose id differs from its position; the rows behind it are usually just shifted.
static_assert(rowsFollowIds(), "every endpoint row must sit at the index of its id");

} // namespace

// The reference points into the static table, so it stays valid for the whole run and callers may
// keep it without copying.
const RESTfulEndpoint &RESTfulEndpoint::of(Id id)
{
    // The index is not tested: id must be a real enumerator below Count. Count itself is one past
    // the last row, and a number cast to Id needs a range check by the caller first.
    return Endpoints[id];
}
