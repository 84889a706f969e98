/*
 * Turns the option and sub-operation held by a query body into one request on the device's
 * Communication. send() looks the pair up in a static table and calls the member function its row
 * points to. Some requests have two forms, and for these the choice is made at send time from the
 * device type and version cached on the channel. When there is no Communication or no matching
 * row, nothing is sent and no error is raised here.
 */
#include "command/legacy/comm.h"
#include "command/legacy/queryhandler.h"
#include "devopt/firmwarerequirementtable.h"
#include "legacy/communication.h"

#include <algorithm>
#include <iterator>

namespace __LegacyCmdHandler {

namespace {

// Free to serve as the wildcard because QueryHandler::startOperation turns sub-operation -1 into 0
// before it starts a run.
constexpr int AnySub = -1;
// Firmware that understands the second query form of ALL_DATA and SETTINGS_PASSWORD.
constexpr int Query2Capability = 640;

// A row sets exactly one of the two pointers. send() relies on this: when plain is null it calls
// twoForms without another check.
struct QueryRow
{
    int option;
    int sub; // AnySub: every sub-operation not matched by an earlier row of the option
    void (Communication::*plain)() = nullptr;
    // The two-form queries: the second form when the firmware has it.
    void (Communication::*twoForms)(bool) = nullptr;
};

// The request each queried pair sends; the first row of an option that matches decides.
constexpr QueryRow QueryRows[] = {
    {0, AnySub, &Communication::sendKeepAliveQuery},
    {1, AnySub, nullptr, &Communication::sendAllDataQuery},
    {10, AnySub, &Communication::sendUserNumberQuery},
    {11, AnySub, &Communication::sendHostNameQuery},
    {12, AnySub, &Communication::sendWifiMacAddressQuery},
    {13, AnySub, &Communication::sendEthernetMacAddressQuery},
    {39, AnySub, &Communication::sendDeviceIdleModeQuery},
    {50, AnySub, &Communication::sendNetworkInterfaceQuery},
    {51, AnySub, nullptr, &Communication::sendSettingsPasswordQuery},
    {52, 2, &Communication::sendDisplaySettingQuerySupportedList},
    {52, AnySub, &Communication::sendDisplaySettingQuery},
    {53, AnySub, &Communication::sendDisplayLanguageQuery},
    {54, AnySub, &Communication::sendQdvEditionQuery},
    {55, AnySub, &Communication::sendQdvVersionQuery},
    {56, AnySub, &Communication::sendBspVersionQuery},
    {57, AnySub, &Communication::sendZlbModelQuery},
    {58, AnySub, &Communication::sendDeviceNameQuery},
    {62, 2, &Communication::sendResetDeviceQuerySchedule},
    {64, 1, &Communication::sendDeviceIdQueryAdvanced},
    {64, AnySub, &Communication::sendDeviceIdQuery},
    {65, AnySub, &Communication::sendSlideshowFullScrCtlQuery},
    {66, AnySub, &Communication::sendDeviceSleepTimerQuery},
    {67, 0, &Communication::sendDisplaySetting2QueryBlueLightFilterVal},
    {67, 2, &Communication::sendDisplaySetting2QueryMirroringTrafficIndicatorEnable},
    {67, 4, &Communication::sendDisplaySetting2QueryScreenLockState},
    {67, 7, &Communication::sendDisplaySetting2QueryHomeScreenSetting},
    {68, 0, &Communication::sendAudioSettingQueryOutput},
    {68, 2, &Communication::sendAudioSettingQuerySamplingRate},
    {69, 0, &Communication::sendDeviceHardwareSettingsQueryDisableWifiBtState},
    {70, AnySub, &Communication::sendNetworkInterface1Query},
    {71, AnySub, &Communication::sendHdmiCecQuery},
    {72, AnySub, &Communication::sendSwEditionQuery},
    {73, AnySub, &Communication::sendLogDownloadQuery},
    {74, AnySub, &Communication::sendTimeZoneQuery},
    {75, 2, &Communication::sendNtpSettingFetchSystime},
    {75, AnySub, &Communication::sendNtpSettingQuery},
    {81, AnySub, &Communication::sendMiracastGooglecastQuery},
    {82, AnySub, &Communication::sendPinCodeSettingQuery},
    {83, AnySub, &Communication::sendAirplayPasswordSettingQuery},
    {84, AnySub, &Communication::sendAirplaySettingQuery},
    {85, AnySub, &Communication::sendGooglecastSettingQuery},
    {86, 0, &Communication::sendMiracastSettingQueryPwEnabled},
    {86, 3, &Communication::sendMiracastSettingQueryEnabled},
    {87, 3, &Communication::sendZpAlertQueryStatus},
    {90, AnySub, &Communication::sendSignageSettingQuery},
    {91, 0, &Communication::sendPresentationSettingQuery},
    {91, 2, &Communication::sendPresentationSettingQueryPresentAgreement},
    {103, AnySub, &Communication::sendModeratorCredentialQuery},
    {104, AnySub, &Communication::sendLoginSettingQuery},
};

// Tells whether the device understands the second query form. With no control information the
// answer is false, so the first form is sent.
bool supportsQuery2(Comm &channel)
{
    // The shared pointer is held for the whole check, so type and version come from the same cache
    // object and it cannot go away between the two reads.
    const QSharedPointer<Comm::DeviceCtlInfoCache> info = channel.deviceCtlInfoCache();
    return info && DevOptDef::isSupportedByFirmware(info->deviceType(), info->deviceVersion(), Query2Capability);
}

} // namespace

void _QueryCmdLet::send()
{
    Communication *c = communication();
    if (!c)
        return;
    // The scan runs in table order, so an exact row must stand before the AnySub row of its
    // option. For example, 52/2 stops at the supported-list row while 52/0 passes it and takes the
    // general one. Option 67 has no AnySub row, so 67/1 matches nothing.
    const auto row = std::find_if(std::begin(QueryRows), std::end(QueryRows), [this](const QueryRow &r) {
        return r.option == optionId && (r.sub == AnySub || r.sub == subOperationId);
    });
    if (row == std::end(QueryRows))
        return;
    // The firmware check is made only for a two-form row; a plain row never touches the control
    // information.
    if (row->plain)
        (c->*row->plain)();
    else
        (c->*row->twoForms)(supportsQuery2(*channel));
}

} // namespace __LegacyCmdHandler
