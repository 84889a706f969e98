#pragma once

// The requests of the legacy command channel whose datagram is fixed but for one value, as
// (builder, option id, sub-operation id) rows. Communication declares and defines one builder per
// row from these lists, so a row is the only place an id is written.

// No argument: argument byte 0, no payload.
#define ZELO_LEGACY_PLAIN_REQUESTS(X) \
    X(sendKeepAliveQuery, 0, 0) \
    X(sendUserNumberQuery, 10, 0) \
    X(sendHostNameQuery, 11, 0) \
    X(sendWifiMacAddressQuery, 12, 0) \
    X(sendEthernetMacAddressQuery, 13, 0) \
    X(sendNetworkInterfaceQuery, 50, 0) \
    X(sendNetworkInterface1Query, 70, 0) \
    X(sendSettingsPasswordRemove, 51, 2) \
    X(sendModeratorCredentialRemove, 103, 1) \
    X(sendLoginSettingQuery, 104, 0) \
    X(sendDisplaySettingQuery, 52, 0) \
    X(sendDisplaySettingQuerySupportedList, 52, 2) \
    X(sendDisplayLanguageQuery, 53, 0) \
    X(sendQdvEditionQuery, 54, 0) \
    X(sendQdvVersionQuery, 55, 0) \
    X(sendBspVersionQuery, 56, 0) \
    X(sendZlbModelQuery, 57, 0) \
    X(sendDeviceNameQuery, 58, 0) \
    X(sendDeviceIdQuery, 64, 0) \
    X(sendDeviceIdQueryAdvanced, 64, 1) \
    X(sendWifiSettingSetHotspot, 59, 1) \
    X(sendWifiSettingSetOff, 59, 2) \
    X(sendWifiSettingSetOnViaLan, 59, 4) \
    X(sendWifiSettingSetHotspotOff, 59, 5) \
    X(sendWifiSettingSetWifiOff, 59, 6) \
    X(sendQdvUpgradeSetStart, 60, 0) \
    X(sendQdvUpgradeResponse, 60, 1) \
    X(sendResetQdvSet, 61, 0) \
    X(sendResetDeviceQuerySchedule, 62, 2) \
    X(sendSignageSettingQuery, 90, 0) \
    X(sendPresentationSettingQuery, 91, 0) \
    X(sendPresentationSettingQueryPresentAgreement, 91, 2) \
    X(sendSlideshowQuery, 63, 0) \
    X(sendSlideshowSetStart, 63, 1) \
    X(sendSlideshowSetStop, 63, 2) \
    X(sendHdmiCecQuery, 71, 0) \
    X(sendDisplaySetting2QueryBlueLightFilterVal, 67, 0) \
    X(sendDisplaySetting2QueryMirroringTrafficIndicatorEnable, 67, 2) \
    X(sendDisplaySetting2QueryHomeScreenSetting, 67, 7) \
    X(sendDisplaySetting2QueryScreenLockState, 67, 4) \
    X(sendAudioSettingQueryOutput, 68, 0) \
    X(sendAudioSettingQuerySamplingRate, 68, 2) \
    X(sendDeviceHardwareSettingsQueryDisableWifiBtState, 69, 0) \
    X(sendDeviceHardwareSettingsSetDisableWifiBtOn, 69, 1) \
    X(sendDeviceHardwareSettingsSetDisableWifiBtOff, 69, 2) \
    X(sendSwEditionQuery, 72, 0) \
    X(sendMiracastGooglecastQuery, 81, 0) \
    X(sendPinCodeSettingQuery, 82, 0) \
    X(sendAirplayPasswordSettingQuery, 83, 0) \
    X(sendDeviceIdleModeQuery, 39, 0) \
    X(sendSlideshowFullScrCtlQuery, 65, 0) \
    X(sendLogDownloadQuery, 73, 0) \
    X(sendDeviceSleepTimerQuery, 66, 0) \
    X(sendDeviceSleepTimerSetIdleTimeoutOff, 66, 1) \
    X(sendTimeZoneQuery, 74, 0) \
    X(sendAirplaySettingQuery, 84, 0) \
    X(sendGooglecastSettingQuery, 85, 0) \
    X(sendRequestSessionEndSet, 33, 0) \
    X(sendNtpSettingQuery, 75, 0) \
    X(sendNtpSettingFetchSystime, 75, 2) \
    X(sendMiracastSettingQueryPwEnabled, 86, 0) \
    X(sendMiracastSettingQueryEnabled, 86, 3) \
    X(sendZpAlertQueryStatus, 87, 3)

// A value whose low 8 bits are the argument byte.
#define ZELO_LEGACY_VALUE_REQUESTS(X) \
    X(sendLoginSettingSet, 104, 1) \
    X(sendDisplaySettingSet, 52, 1) \
    X(sendDisplayLanguageSet, 53, 1) \
    X(sendDisplaySetting2SetBlueLightFilterVal, 67, 1) \
    X(sendAudioSettingSetSamplingRate, 68, 3) \
    X(sendMiracastGooglecastSet, 81, 1)

// A setting switched on or off, which travels inverted: argument byte 0 for on, 1 for off.
#define ZELO_LEGACY_FLAG_REQUESTS(X) \
    X(sendSignageSettingSet, 90, 1) \
    X(sendPresentationSettingSet, 91, 1) \
    X(sendPresentationSettingSetPresentAgreement, 91, 3) \
    X(sendDisplaySetting2SetMirroringTrafficIndicatorEnable, 67, 3) \
    X(sendDisplaySetting2SetHomeScreenSetting, 67, 8) \
    X(sendDisplaySetting2SetScreenLockEnable, 67, 6) \
    X(sendPinCodeSettingSet, 82, 1) \
    X(sendAirplayPasswordSettingSet, 83, 1) \
    X(sendSlideshowFullScrCtlSet, 65, 1) \
    X(sendLogDownloadSet, 73, 1) \
    X(sendAirplaySettingSet, 84, 1) \
    X(sendGooglecastSettingSet, 85, 1) \
    X(sendZpAlertSetActivation, 87, 2)

// A choice between two sub-operations: (builder, option, sub-operation when true, when false).
#define ZELO_LEGACY_CHOICE_REQUESTS(X) \
    X(sendAllDataQuery, 1, 1, 0) \
    X(sendSettingsPasswordQuery, 51, 3, 0) \
    X(sendDeviceIdleModeSet, 39, 1, 2) \
    X(sendMiracastSettingSetPwEnabled, 86, 1, 2) \
    X(sendMiracastSettingSetEnabled, 86, 4, 5)

// A UTF-8 text as the whole payload, without length byte or terminator.
#define ZELO_LEGACY_UTF8_REQUESTS(X) \
    X(sendDisplaySetting2SetScreenLockPassword, 67, 5) \
    X(sendTimeZoneSet, 74, 1) \
    X(sendNtpSettingSet, 75, 1)
