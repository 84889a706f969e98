/*
 * Names each REST endpoint by an id and describes it in a row of plain constants. A caller passes
 * an id to of() and reads the fields of the row it gets back; the id is the row's index, so the
 * enum and the table must list the endpoints in the same order. Ids are the only unique key: codes
 * and paths both repeat between rows.
 */
#pragma once

#include <QtGlobal>

// One endpoint of the REST peers: request code, sub-operation, HTTP method, base type (which
// service and base path), the content type its body is declared with, and its path below the
// base. The builders of RESTfulReq read their endpoint from this one table.
struct RESTfulEndpoint
{
    // Numbered from 0 without gaps. Giving an enumerator an explicit value, or moving it without
    // its row, breaks the build through the check beside the table.
    enum Id : int {
        GetToken,
        RevokeToken,
        OperationsConnectedUsers,
        OperationsReboot,
        OperationsRestart,
        FirmwareStartUpgrade,
        FirmwareQueryStatus,
        SlideshowConfigRetrieve,
        SlideshowConfigUpload,
        SlideshowConfigDelete,
        ModeratorConfigRetrieve,
        // Same method and path as ModeratorConfigRetrieve; only the code differs, 140 instead of
        // 139.
        ModeratorConfigDownload,
        ModeratorConfigUpload,
        ModeratorConfigDelete,
        TimeDate,
        TimeDateSet,
        TimeTimeZone,
        TimeTimeZoneSet,
        DeviceLogsList,
        DeviceLogsDownload,
        Password,
        PasswordSet,
        PasswordRemove,
        PasswordUploadFile,
        ReportServerSetup,
        DeviceinfoDeviceId,
        DeviceinfoDeviceName,
        DeviceinfoDeviceNameSet,
        DeviceinfoEdition,
        DeviceinfoEditionSet,
        DeviceinfoModel,
        DeviceinfoAppVersion,
        DeviceinfoBuildNumber,
        DeviceinfoLanguage,
        DeviceinfoLanguageSet,
        DeviceinfoHdmi,
        DeviceinfoHdmiSet,
        DeviceinfoDisplay,
        DeviceinfoDisplaySet,
        DeviceinfoSupportDisplay,
        DeviceinfoAll,
        DeviceinfoPincode,
        DeviceinfoPincodeSet,
        DeviceinfoAirplayPassword,
        DeviceinfoAirplayPasswordSet,
        DeviceinfoTimezone,
        DeviceinfoTimezoneSet,
        NetworkInformation,
        NetworkLANMacAddress,
        NetworkLANAddressing,
        NetworkLANAddressingSet,
        NetworkLANHostname,
        NetworkLANHostnameSet,
        NetworkLANIpAddress,
        NetworkLANIpAddressSet,
        NetworkLANSubnetMask,
        NetworkLANSubnetMaskSet,
        NetworkWirelessTurnOff,
        NetworkWirelessWiFiEnable,
        NetworkWirelessWiFiConfig,
        NetworkWirelessHotspotEnable,
        NetworkWirelessHotspotConfig,
        NetworkWirelessHotspotSettings,
        ReportServerSetupFile,
        IdleModeGetSleepState,
        IdleModeSetSleepState,
        IdleModeGetSleepTimer,
        IdleModeSetSleepTimer,
        CustomizedbackgroundUploadfile,
        CustomizedbackgroundReset,
        DataStorageLoginInfo,
        DataStorageLogin,
        DataStorageManage,
        DataStorageManagePost,
        DataStorageUserData,
        DataStorageUserDataPost,
        DataStorageAccessData,
        DataStorageAccessDataPost,
        DataStorageAccessDataUserBased,
        DataStorageAccessDataUserBasedPost,
        DataStorageDiffDataReset,
        DataStorageDiffData,
        DataStorageDiffDataGetCountAndKeep,
        DataStorageDiffDataGetStatusAndKeep,
        LocalUpgradeTaskStart,
        LocalUpgradeTaskStop,
        LocalUpgradeTaskClear,
        LocalUpgradeTaskStatus,
        LocalUpgradeTaskTaskList,
        // Must stay last: it is the number of endpoints, now 89, and sizes the table. It is not an
        // endpoint.
        Count
    };

    Id id;
    // Not unique: 143 belongs to both TimeDate and TimeDateSet, which subOpt tells apart as 0 and
    // 1.
    int code;
    quint8 subOpt;
    quint8 method;
    int baseType;
    int contentType;
    // Starts with a slash and points to a string literal, so nobody frees it. DataStorageDiffData
    // and three POST rows share one path.
    const char *path;

    static const RESTfulEndpoint &of(Id id);
};
