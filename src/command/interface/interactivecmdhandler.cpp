/*
 * Provides the common base of the device-command handlers: who receives reports, which codes are
 * tracked, and a default for each device operation. An operation that is not carried looks up its
 * ids in the route table by name and ends in a failed report, which goes to the listener and the
 * callback. Statuses may also be deferred: the operation and event are copied into a record,
 * posted, and reported later only if the handler still exists. Listener and callback share one
 * list of tracked codes, so setting or clearing either replaces the list for both.
 */
#include "command/interface/interactivecmdhandler.h"

#include "command/interface/deviceoperationtable.h"
#include "command/restful/restfullegacymap.h"
#include "core/messages.h"
#include "core/singleshotdatacallback.h"
#include "devopt/operation.h"

#include <QDebug>

namespace {

// Both ends are included. The legacy options in the route table stay outside this range, with 127
// and 256 as its nearest neighbours, so a single number tells which path a code belongs to.
bool isRESTfulCode(int code)
{
    return code >= 128 && code <= 255;
}

} // namespace

// The operation and event of a deferred status, copied so that the caller may drop its own.
struct InteractiveCmdHandler::_DeferredStatus
{
    // Weak, so that a waiting record does not keep the token alive; once it has expired, the
    // handler pointer below must not be used.
    std::weak_ptr<int> alive;
    // A plain pointer that keeps nothing alive, valid only while the token above has not expired.
    InteractiveCmdHandler *handler = nullptr;
    Operation operation;
    // Held by value, so an event of a subclass is cut down to its text, code and flag, which is
    // all the later report needs.
    EventType event;
};

InteractiveCmdHandler::InteractiveCmdHandler(int handlerKind, Device *owner)
    : _handlerKind(handlerKind)
    , _owner(owner)
{
}

InteractiveCmdHandler::~InteractiveCmdHandler()
{
    // Parts belonging to a subclass are already destroyed at this point, and a call from here
    // cannot reach a subclass override. A subclass with its own cleanup has to do it in its own
    // destructor.
    dispose();
}

// The base sends nothing and therefore keeps no credentials; this and the following setters drop
// their arguments, so a value set here cannot be read back later.
void InteractiveCmdHandler::setAuth(const QString &, const QString &)
{
}

void InteractiveCmdHandler::setOneTimeAuth(const QString &, const QString &)
{
}

void InteractiveCmdHandler::setToken(const QString &)
{
}

void InteractiveCmdHandler::setPort(int)
{
}

// The observer is neither stored nor called here.
void InteractiveCmdHandler::setRequestObserver(const RequestObserver &)
{
}

// Copies the codes, so the caller's array may go away after the call. The size is checked before
// anything is written: on refusal the earlier count and codes remain as they were.
bool InteractiveCmdHandler::storeCodes(int count, const int *codes)
{
    if (count > MaxTrackedCodes) {
        qWarning() << "InteractiveCmdHandler::storeCodes refused, count" << count << "above" << MaxTrackedCodes;
        return false;
    }
    _codeCount = count;
    // AllCodes comes with a null array when the receivers are cleared, so there is nothing to copy
    // then. Old entries beyond the new count may remain, but the lookup stops at the count.
    if (count > 0 && codes) {
        for (int i = 0; i < count; ++i)
            _codes[i] = codes[i];
    }
    return true;
}

// Takes ownership of the listener in both outcomes, so the caller must not delete it or use it
// after false. When the codes are refused, the earlier listener and its codes stay in force.
bool InteractiveCmdHandler::setReplyListener(ReplyListener *listener, int count, const int *codes)
{
    if (!storeCodes(count, codes)) {
        // Frees the refused listener, since the caller has already given it up; deleting null is
        // harmless.
        delete listener;
        return false;
    }
    // Done only after the codes were accepted, so a new listener is never paired with a refused
    // list. The previous listener is let go here.
    _listener.reset(listener);
    return true;
}

// Unlike the listener, the callback is copied and its context is not taken over, so whoever set it
// must keep the context valid while the callback is in place. A refused list leaves the earlier
// callback in place.
bool InteractiveCmdHandler::setReplyCallback(const ReplyCallback &callback, int count, const int *codes)
{
    if (!storeCodes(count, codes))
        return false;
    _callback = callback;
    return true;
}

void InteractiveCmdHandler::clearReplyListener()
{
    // Going through the setter also returns the tracked codes to AllCodes, which widens what a
    // remaining callback is matched against.
    setReplyListener(nullptr, AllCodes, nullptr);
}

void InteractiveCmdHandler::clearReplyCallback()
{
    // Resets the shared code list as well, so a listener that is still set loses its narrower
    // selection.
    setReplyCallback({}, AllCodes, nullptr);
}

// Only the two ids of the operation decide; anything else it carries has no influence.
bool InteractiveCmdHandler::isOperationSupported(const Operation &operation)
{
    return isSupported(operation.optionId(), operation.subOperationId());
}

// The base carries no pair of option and sub-operation.
bool InteractiveCmdHandler::carries(int, int) const
{
    return false;
}

void InteractiveCmdHandler::cancelAll()
{
}

// A code matches by its own number or, if it is a RESTful code, by the legacy option it maps to,
// so a listener that registered legacy options also hears RESTful replies. This works in one
// direction only: if 160 maps to 52, a list with 52 accepts 160, but a list with 160 does not
// accept 52.
bool InteractiveCmdHandler::isTrackedCode(int code) const
{
    if (_codeCount == AllCodes)
        return true;
    // A legacy code gets -1, which switches off the mapped comparison below and leaves only the
    // exact one.
    const int legacy = isRESTfulCode(code) ? int(RESTfulLegacyMap::legacyCmdFor(code)) : -1;
    // The second bound keeps the index inside the array whatever the count holds.
    for (int i = 0; i < _codeCount && i < MaxTrackedCodes; ++i) {
        const int entry = _codes[i];
        if (entry == code)
            return true;
        // The mapped value must be positive to count as a mapping, and entries that are RESTful
        // codes themselves are left to the exact comparison above.
        if (legacy > 0 && !isRESTfulCode(entry) && entry == legacy)
            return true;
    }
    return false;
}

// Hands one report to both receivers, without checking the tracked codes itself. The data may be
// null, which is logged as length -1 to tell it from an empty payload with length 0.
void InteractiveCmdHandler::deliverReport(const QString &message, bool error, int status, int cmd, int subopt,
                                          const QByteArray *data)
{
    // The payload may hold a password: only its length is ever logged.
    qDebug() << "InteractiveCmdHandler::report" << cmd << subopt << "status" << status << "error" << error
             << "data length" << (data ? data->size() : -1);
    // The listener comes before the callback, and having one does not keep the report from the
    // other.
    if (_listener)
        _listener->onReport(message, error, status, cmd, subopt, data);
    if (_callback.function)
        _callback.function(_callback.context, message, error, status, cmd, subopt, data);
}

// Returns before the status is reported, so the caller can finish its own work first. The
// operation and event are copied and need not outlive the call.
void InteractiveCmdHandler::notifyStatus(const Operation &operation, const EventType &event)
{
    // The record travels as an untyped pointer, so nothing owns it until finishOperation takes it
    // over and frees it.
    auto *record = new _DeferredStatus{_alive, this, operation, event};
    SingleShotDataCallback::post(&InteractiveCmdHandler::finishOperation, nullptr, record);
}

// Must match the plain function signature of the posted callback; the first argument is the null
// context given when posting.
void InteractiveCmdHandler::finishOperation(void *, void *data)
{
    // Ownership is taken before the check below, so the record is freed on both ways out.
    std::unique_ptr<_DeferredStatus> record(static_cast<_DeferredStatus *>(data));
    // The token is tested before the handler pointer is touched, because that pointer dangles once
    // the handler is destroyed.
    if (record->alive.expired())
        return;
    // The event's flag becomes the error mark and its code the status: an event with code 4 and
    // flag true for operation 66.1 is reported as an error with status 4 under 66.1, without data.
    record->handler->report(record->event.text, record->event.flag, record->event.code,
                            record->operation.optionId(), record->operation.subOperationId(), nullptr);
}

void InteractiveCmdHandler::setValidatorDelegate(CmdValidator::ValidatorDelegate *delegate)
{
    setDelegate(delegate);
}

// The callback is dropped here; failures of the base reach the caller as reports.
void InteractiveCmdHandler::setErrorCallback(const ErrorCallback &)
{
}

// Finds the ids by name alone, and the first row of that name wins. A name spelt differently from
// the table is still reported, but under -1.-1, where a listener waiting for a certain option will
// miss it.
void InteractiveCmdHandler::reportUnsupported(const char *operation)
{
    // Reported under the id its callers listen for: the legacy option, or for operations that
    // exist only as requests, the pair their request code maps to.
    const DeviceOperationRoute *route = nullptr;
    // Scans by itself instead of calling deviceOperationRoute, because the variant is not known
    // here: a lookup of setWifiEnabled without a variant would find nothing, while this loop finds
    // its "on" row, 59.4.
    for (const DeviceOperationRoute &row : deviceOperationTable()) {
        // Compares the characters, as equal literals in two source files need not share an
        // address.
        if (qstrcmp(row.operation, operation) == 0) {
            route = &row;
            break;
        }
    }
    if (!route) {
        reportUnsupported(-1, -1);
        return;
    }
    // Special rows take this way too, so startSlideshowUpload is reported under 63.1.
    if (route->legacyKind != DeviceOperationRoute::e_LegacyNone) {
        reportUnsupported(route->option, route->subOperation);
        return;
    }
    // RESTful-only rows hold 0.0 as legacy numbers, which nobody could match to an operation.
    // getToken is therefore translated from its request, 129.0.
    const RESTfulLegacyMap::LegacyPair pair = RESTfulLegacyMap::remap(route->requestCode, route->requestSub);
    reportUnsupported(pair.option, pair.subOperation);
}

// Calls report directly rather than posting a record, so there is no deferral here as there is in
// notifyStatus. The error mark is set, and the data is null because no device has replied.
void InteractiveCmdHandler::reportUnsupported(int cmd, int subopt)
{
    qDebug() << "InteractiveCmdHandler: not supported on this path" << cmd << subopt;
    report(Messages::getInstance()->get(NotSupportedMessage), true, UnsupportedStatus, cmd, subopt, nullptr);
}

// Device operations that an implementation does not carry are answered at once with a failed
// report, so that nobody waits for a final report that never comes. Stopping, cancelling and
// ending have nothing to report.
void InteractiveCmdHandler::startSlideshowUpload() { reportUnsupported("startSlideshowUpload"); }
void InteractiveCmdHandler::stopSlideshowUpload() {}
// No upload can be started here, so none is ever running.
bool InteractiveCmdHandler::isSlideshowUploadRunning() { return false; }
void InteractiveCmdHandler::uploadHomeScreenBackground(const homescreenconfig::BackgroundSetting &) { reportUnsupported("uploadHomeScreenBackground"); }
void InteractiveCmdHandler::resetHomeScreenBackground() { reportUnsupported("resetHomeScreenBackground"); }
void InteractiveCmdHandler::cancelHomeScreenBackground() {}
bool InteractiveCmdHandler::isHomeScreenBackgroundRunning() { return false; }
void InteractiveCmdHandler::downloadModeratorCredentials() { reportUnsupported("downloadModeratorCredentials"); }
void InteractiveCmdHandler::uploadModeratorCredentialsFile(const QFileInfo &) { reportUnsupported("uploadModeratorCredentialsFile"); }
// Reported under 103.100, the same pair as the file form above, so a listener sees no difference
// between the two.
void InteractiveCmdHandler::uploadModeratorCredentials(const QByteArray &) { reportUnsupported("uploadModeratorCredentials"); }
void InteractiveCmdHandler::removeModeratorCredentials() { reportUnsupported("removeModeratorCredentials"); }
void InteractiveCmdHandler::uploadRfidLoginList(const QByteArray &) { reportUnsupported("uploadRfidLoginList"); }
void InteractiveCmdHandler::downloadRfidLoginList() { reportUnsupported("downloadRfidLoginList"); }
// Shares 103.102 with uploadRfidLoginList, because clearing has the same route as uploading.
void InteractiveCmdHandler::clearRfidLoginList() { reportUnsupported("clearRfidLoginList"); }
void InteractiveCmdHandler::uploadRoutingTableFile(const QFileInfo &) { reportUnsupported("uploadRoutingTableFile"); }
void InteractiveCmdHandler::uploadRoutingTable(const QByteArray &) { reportUnsupported("uploadRoutingTable"); }
void InteractiveCmdHandler::downloadRoutingTable() { reportUnsupported("downloadRoutingTable"); }
void InteractiveCmdHandler::queryRoutingTableStatus() { reportUnsupported("queryRoutingTableStatus"); }
void InteractiveCmdHandler::setNtpSetting(const QString &) { reportUnsupported("setNtpSetting"); }
void InteractiveCmdHandler::startFirmwareUpgrade() { reportUnsupported("startFirmwareUpgrade"); }
// Has no legacy option, so its ids come from remapping request 135.0.
void InteractiveCmdHandler::queryFirmwareUpgradeStatus() { reportUnsupported("queryFirmwareUpgradeStatus"); }
// Always reported under 51.1, the first row of this name, even when a key text is given, whose own
// row is 51.4.
void InteractiveCmdHandler::setSettingsPassword(const QString &, const QString &, const QString &) { reportUnsupported("setSettingsPassword"); }
void InteractiveCmdHandler::removeSettingsPassword() { reportUnsupported("removeSettingsPassword"); }
void InteractiveCmdHandler::resetPasswordFromFile(const QFileInfo &) { reportUnsupported("resetPasswordFromFile"); }
void InteractiveCmdHandler::resetPassword(const QByteArray &) { reportUnsupported("resetPassword"); }
// Switching off is also reported under 59.4, the pair of the "on" row, since the argument is not
// looked at.
void InteractiveCmdHandler::setWifiEnabled(bool) { reportUnsupported("setWifiEnabled"); }
void InteractiveCmdHandler::setWiFiAsHotspot() { reportUnsupported("setWiFiAsHotspot"); }
void InteractiveCmdHandler::configWifiHotspot(int, bool) { reportUnsupported("configWifiHotspot"); }
void InteractiveCmdHandler::setWiFiAsClient(const QString &, const QString &, bool, const QString &, int) { reportUnsupported("setWiFiAsClient"); }
void InteractiveCmdHandler::setWiFiAsHotspotOff() { reportUnsupported("setWiFiAsHotspotOff"); }
void InteractiveCmdHandler::setWiFiAsWifiOff() { reportUnsupported("setWiFiAsWifiOff"); }
void InteractiveCmdHandler::setDisplaySetting(int) { reportUnsupported("setDisplaySetting"); }
void InteractiveCmdHandler::setDisplayLanguage(int) { reportUnsupported("setDisplayLanguage"); }
void InteractiveCmdHandler::setHdmiCec(bool) { reportUnsupported("setHdmiCec"); }
void InteractiveCmdHandler::setBlueLightFilter(quint8) { reportUnsupported("setBlueLightFilter"); }
void InteractiveCmdHandler::setMirroringTrafficIndicatorEnabled(bool) { reportUnsupported("setMirroringTrafficIndicatorEnabled"); }
void InteractiveCmdHandler::setHomeScreenSetting(bool) { reportUnsupported("setHomeScreenSetting"); }
void InteractiveCmdHandler::setScreenLockPassword(const QString &) { reportUnsupported("setScreenLockPassword"); }
void InteractiveCmdHandler::setScreenLockEnabled(bool) { reportUnsupported("setScreenLockEnabled"); }
void InteractiveCmdHandler::setAudioOutput(const DevOptDef::AUDIO_SETTING_OUTPUT_DATA &) { reportUnsupported("setAudioOutput"); }
void InteractiveCmdHandler::setAudioSamplingRate(int) { reportUnsupported("setAudioSamplingRate"); }
void InteractiveCmdHandler::setDeviceName(const QString &) { reportUnsupported("setDeviceName"); }
void InteractiveCmdHandler::setEdition(quint8) { reportUnsupported("setEdition"); }
// All three variants are reported under 61.0, the "app only" row that comes first, although the
// two other variants belong to option 62.
void InteractiveCmdHandler::resetDevice(bool, quint8, quint8) { reportUnsupported("resetDevice"); }
void InteractiveCmdHandler::uploadConfigurationFile(const QFileInfo &) { reportUnsupported("uploadConfigurationFile"); }
void InteractiveCmdHandler::setHomeScreenConfig(const homescreenconfig::LayoutOptions &) { reportUnsupported("setHomeScreenConfig"); }
void InteractiveCmdHandler::queryHomeScreenConfig() { reportUnsupported("queryHomeScreenConfig"); }
void InteractiveCmdHandler::queryTimezoneList(quint8) { reportUnsupported("queryTimezoneList"); }
void InteractiveCmdHandler::setTimezone(const QString &) { reportUnsupported("setTimezone"); }
void InteractiveCmdHandler::setAirPlayEnabled(bool) { reportUnsupported("setAirPlayEnabled"); }
void InteractiveCmdHandler::setGoogleCastEnabled(bool) { reportUnsupported("setGoogleCastEnabled"); }
// Both values are reported under 86.4, the "on" row; the password switch below uses 86.1 in the
// same way.
void InteractiveCmdHandler::setMiracastEnabled(bool) { reportUnsupported("setMiracastEnabled"); }
void InteractiveCmdHandler::setMiracastPasswordEnabled(bool) { reportUnsupported("setMiracastPasswordEnabled"); }
void InteractiveCmdHandler::setSignageEnabled(bool) { reportUnsupported("setSignageEnabled"); }
void InteractiveCmdHandler::setPresentationSetting(bool) { reportUnsupported("setPresentationSetting"); }
void InteractiveCmdHandler::setPresentAgreement(bool) { reportUnsupported("setPresentAgreement"); }
void InteractiveCmdHandler::setMiracastGoogleCast(bool) { reportUnsupported("setMiracastGoogleCast"); }
void InteractiveCmdHandler::setPinCodeEnabled(bool) { reportUnsupported("setPinCodeEnabled"); }
void InteractiveCmdHandler::setAirPlayPasswordEnabled(bool) { reportUnsupported("setAirPlayPasswordEnabled"); }
// Waking is reported under 39.1 as well, the pair of the "sleep" row.
void InteractiveCmdHandler::setSleepState(bool) { reportUnsupported("setSleepState"); }
void InteractiveCmdHandler::setSlideshowFullScreen(bool) { reportUnsupported("setSlideshowFullScreen"); }
void InteractiveCmdHandler::setLogDownload(bool) { reportUnsupported("setLogDownload"); }
void InteractiveCmdHandler::disableSleepTimer() { reportUnsupported("disableSleepTimer"); }
// The sleep timer setters, for disabling, delay and both clock forms, share 66.1, so their
// failures look alike to a listener.
void InteractiveCmdHandler::setSleepTimerDelay(int) { reportUnsupported("setSleepTimerDelay"); }
void InteractiveCmdHandler::setLoginSetting(bool) { reportUnsupported("setLoginSetting"); }
// Still returns a usable clock rather than null. It carries the default kind tag, and its
// toByteArray gives empty bytes.
QSharedPointer<InteractiveCmd::SleepClockBase> InteractiveCmdHandler::createSleepClock() { return createDefaultSleepClock(); }
void InteractiveCmdHandler::setDeviceSleepTimerClock(const QList<QSharedPointer<SleepClockBase>> &) { reportUnsupported("setDeviceSleepTimerClock"); }
void InteractiveCmdHandler::setSleepTimerClocks(const QList<CommunicationCmd::SleepClockItem> &) { reportUnsupported("setSleepTimerClocks"); }
void InteractiveCmdHandler::endSession() {}
void InteractiveCmdHandler::queryAppStatus() { reportUnsupported("queryAppStatus"); }
void InteractiveCmdHandler::setAppStatus(const QList<DevDef::APP_STATUS_INFO> &) { reportUnsupported("setAppStatus"); }
void InteractiveCmdHandler::setZpLiveGroup(const QByteArray &) { reportUnsupported("setZpLiveGroup"); }
void InteractiveCmdHandler::queryZpLiveGroups() { reportUnsupported("queryZpLiveGroups"); }
void InteractiveCmdHandler::deleteZpLiveGroup(const QByteArray &) { reportUnsupported("deleteZpLiveGroup"); }
void InteractiveCmdHandler::startZpLiveBroadcasting(const QByteArray &) { reportUnsupported("startZpLiveBroadcasting"); }
void InteractiveCmdHandler::stopZpLiveBroadcasting(const QByteArray &) { reportUnsupported("stopZpLiveBroadcasting"); }
void InteractiveCmdHandler::queryZpLiveAppState() { reportUnsupported("queryZpLiveAppState"); }
void InteractiveCmdHandler::queryDsPlaylists() { reportUnsupported("queryDsPlaylists"); }
void InteractiveCmdHandler::queryDsAutoPlaySetting() { reportUnsupported("queryDsAutoPlaySetting"); }
void InteractiveCmdHandler::setDsAutoPlaySetting(const DsAutoPlay &) { reportUnsupported("setDsAutoPlaySetting"); }
void InteractiveCmdHandler::resetUpgradeDatabase() { reportUnsupported("resetUpgradeDatabase"); }
void InteractiveCmdHandler::downloadAlertMessages() { reportUnsupported("downloadAlertMessages"); }
void InteractiveCmdHandler::uploadAlertMessages(const QList<DevDef::DEVICE_ALERT_MSG> &) { reportUnsupported("uploadAlertMessages"); }
void InteractiveCmdHandler::setAlertActivation(bool) { reportUnsupported("setAlertActivation"); }
void InteractiveCmdHandler::queryNetworkInfo() { reportUnsupported("queryNetworkInfo"); }
void InteractiveCmdHandler::queryFeatureList() { reportUnsupported("queryFeatureList"); }
// Uses the ids of the operation itself, because the table row for query holds only -1.-1 and a
// report under that pair would not tell which query failed.
void InteractiveCmdHandler::query(const Operation &operation)
{
    reportUnsupported(operation.optionId(), operation.subOperationId());
}
// Agrees with query above, which can only fail here; callers may ask first to avoid the failed
// report.
bool InteractiveCmdHandler::canQuery(const Operation &) { return false; }
void InteractiveCmdHandler::setWifiBtDisabled() { reportUnsupported("setWifiBtDisabled"); }
void InteractiveCmdHandler::setWifiBtEnabled() { reportUnsupported("setWifiBtEnabled"); }
void InteractiveCmdHandler::getToken(const QString &) { reportUnsupported("getToken"); }
void InteractiveCmdHandler::revokeToken(const QString &) { reportUnsupported("revokeToken"); }
void InteractiveCmdHandler::queryConnectedUsers() { reportUnsupported("queryConnectedUsers"); }
void InteractiveCmdHandler::queryDate() { reportUnsupported("queryDate"); }
// Remapped from request 143.1, while queryDate uses 143.0, so the sub is what separates writing
// from reading.
void InteractiveCmdHandler::setDate(int) { reportUnsupported("setDate"); }
void InteractiveCmdHandler::retrieveSlideshowConfig() { reportUnsupported("retrieveSlideshowConfig"); }
void InteractiveCmdHandler::deleteSlideshowConfig() { reportUnsupported("deleteSlideshowConfig"); }
void InteractiveCmdHandler::queryDeviceLogList() { reportUnsupported("queryDeviceLogList"); }
void InteractiveCmdHandler::downloadDeviceLog(const QString &, const QFileInfo &) { reportUnsupported("downloadDeviceLog"); }
// Remapped from request 151.0. uploadConfigurationFile has the same method and path but is
// reported under its legacy pair, 80.0.
void InteractiveCmdHandler::setupReportServer(const QString &, int, int) { reportUnsupported("setupReportServer"); }
void InteractiveCmdHandler::queryLanMacAddress() { reportUnsupported("queryLanMacAddress"); }
void InteractiveCmdHandler::queryLanAddressing() { reportUnsupported("queryLanAddressing"); }
// The LAN operations have no legacy option, and each setter differs from its query only in the
// sub, here 168.1 against 168.0. Whether a listener can tell them apart depends on the pair that
// remap returns.
void InteractiveCmdHandler::setLanAddressing(bool) { reportUnsupported("setLanAddressing"); }
void InteractiveCmdHandler::queryLanHostname() { reportUnsupported("queryLanHostname"); }
void InteractiveCmdHandler::setLanHostname(const QString &) { reportUnsupported("setLanHostname"); }
void InteractiveCmdHandler::queryLanIpAddress() { reportUnsupported("queryLanIpAddress"); }
void InteractiveCmdHandler::setLanIpAddress(const QString &) { reportUnsupported("setLanIpAddress"); }
void InteractiveCmdHandler::queryLanSubnetMask() { reportUnsupported("queryLanSubnetMask"); }
void InteractiveCmdHandler::setLanSubnetMask(const QString &) { reportUnsupported("setLanSubnetMask"); }
