#include "command/interface/interactivecmdhandler.h"

#include "command/restful/restfullegacymap.h"
#include "core/singleshotdatacallback.h"
#include "devopt/operation.h"

#include <QDebug>

namespace {

bool isRESTfulCode(int code)
{
    return code >= 128 && code <= 255;
}

} // namespace

// The operation and event of a deferred status, copied so that the caller may drop its own.
struct InteractiveCmdHandler::_DeferredStatus
{
    std::weak_ptr<int> alive;
    InteractiveCmdHandler *handler = nullptr;
    Operation operation;
    EventType event;
};

InteractiveCmdHandler::InteractiveCmdHandler(int handlerKind, Device *owner)
    : _handlerKind(handlerKind)
    , _owner(owner)
{
}

InteractiveCmdHandler::~InteractiveCmdHandler()
{
    dispose();
}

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

void InteractiveCmdHandler::setRequestObserver(const RequestObserver &)
{
}

bool InteractiveCmdHandler::storeCodes(int count, const int *codes)
{
    if (count > MaxTrackedCodes) {
        qWarning() << "InteractiveCmdHandler::storeCodes refused, count" << count << "above" << MaxTrackedCodes;
        return false;
    }
    _codeCount = count;
    if (count > 0 && codes) {
        for (int i = 0; i < count; ++i)
            _codes[i] = codes[i];
    }
    return true;
}

bool InteractiveCmdHandler::setReplyListener(ReplyListener *listener, int count, const int *codes)
{
    if (!storeCodes(count, codes)) {
        delete listener;
        return false;
    }
    _listener.reset(listener);
    return true;
}

bool InteractiveCmdHandler::setReplyCallback(const ReplyCallback &callback, int count, const int *codes)
{
    if (!storeCodes(count, codes))
        return false;
    _callback = callback;
    return true;
}

void InteractiveCmdHandler::clearReplyListener()
{
    setReplyListener(nullptr, AllCodes, nullptr);
}

void InteractiveCmdHandler::clearReplyCallback()
{
    setReplyCallback({}, AllCodes, nullptr);
}

bool InteractiveCmdHandler::isOperationSupported(const Operation &operation)
{
    return isSupported(operation.optionId(), operation.subOperationId());
}

void InteractiveCmdHandler::cancelAll()
{
}

bool InteractiveCmdHandler::isTrackedCode(int code) const
{
    if (_codeCount == AllCodes)
        return true;
    const int legacy = isRESTfulCode(code) ? int(RESTfulLegacyMap::legacyCmdFor(code)) : -1;
    for (int i = 0; i < _codeCount && i < MaxTrackedCodes; ++i) {
        const int entry = _codes[i];
        if (entry == code)
            return true;
        if (legacy > 0 && !isRESTfulCode(entry) && entry == legacy)
            return true;
    }
    return false;
}

void InteractiveCmdHandler::deliverReport(const QString &message, bool error, int status, int cmd, int subopt,
                                          const QByteArray *data)
{
    // The payload may hold a password: only its length is ever logged.
    qDebug() << "InteractiveCmdHandler::report" << cmd << subopt << "status" << status << "error" << error
             << "data length" << (data ? data->size() : -1);
    if (_listener)
        _listener->onReport(message, error, status, cmd, subopt, data);
    if (_callback.function)
        _callback.function(_callback.context, message, error, status, cmd, subopt, data);
}

void InteractiveCmdHandler::notifyStatus(const Operation &operation, const EventType &event)
{
    auto *record = new _DeferredStatus{_alive, this, operation, event};
    SingleShotDataCallback::post(&InteractiveCmdHandler::finishOperation, nullptr, record);
}

void InteractiveCmdHandler::finishOperation(void *, void *data)
{
    std::unique_ptr<_DeferredStatus> record(static_cast<_DeferredStatus *>(data));
    if (record->alive.expired())
        return;
    record->handler->report(record->event.text, record->event.flag, record->event.code,
                            record->operation.optionId(), record->operation.subOperationId(), nullptr);
}

void InteractiveCmdHandler::setValidatorDelegate(CmdValidator::ValidatorDelegate *delegate)
{
    setDelegate(delegate);
}

void InteractiveCmdHandler::setErrorCallback(const ErrorCallback &)
{
}

// Device operations that an implementation does not override do nothing and report nothing.
void InteractiveCmdHandler::startSlideshowUpload() {}
void InteractiveCmdHandler::stopSlideshowUpload() {}
bool InteractiveCmdHandler::isSlideshowUploadRunning() { return false; }
void InteractiveCmdHandler::uploadHomeScreenBackground(const homescreenconfig::BackgroundSetting &) {}
void InteractiveCmdHandler::resetHomeScreenBackground() {}
void InteractiveCmdHandler::cancelHomeScreenBackground() {}
bool InteractiveCmdHandler::isHomeScreenBackgroundRunning() { return false; }
void InteractiveCmdHandler::downloadModeratorCredentials() {}
void InteractiveCmdHandler::uploadModeratorCredentialsFile(const QFileInfo &) {}
void InteractiveCmdHandler::uploadModeratorCredentials(const QByteArray &) {}
void InteractiveCmdHandler::removeModeratorCredentials() {}
void InteractiveCmdHandler::uploadRfidLoginList(const QByteArray &) {}
void InteractiveCmdHandler::downloadRfidLoginList() {}
void InteractiveCmdHandler::clearRfidLoginList() {}
void InteractiveCmdHandler::uploadRoutingTableFile(const QFileInfo &) {}
void InteractiveCmdHandler::uploadRoutingTable(const QByteArray &) {}
void InteractiveCmdHandler::downloadRoutingTable() {}
void InteractiveCmdHandler::queryRoutingTableStatus() {}
void InteractiveCmdHandler::setNtpSetting(const QString &) {}
void InteractiveCmdHandler::startFirmwareUpgrade() {}
void InteractiveCmdHandler::queryFirmwareUpgradeStatus() {}
void InteractiveCmdHandler::setSettingsPassword(const QString &, const QString &, const QString &) {}
void InteractiveCmdHandler::removeSettingsPassword() {}
void InteractiveCmdHandler::resetPasswordFromFile(const QFileInfo &) {}
void InteractiveCmdHandler::resetPassword(const QByteArray &) {}
void InteractiveCmdHandler::setWifiEnabled(bool) {}
void InteractiveCmdHandler::setWiFiAsHotspot() {}
void InteractiveCmdHandler::configWifiHotspot(int, bool) {}
void InteractiveCmdHandler::setWiFiAsClient(const QString &, const QString &, bool, const QString &) {}
void InteractiveCmdHandler::setWiFiAsHotspotOff() {}
void InteractiveCmdHandler::setWiFiAsWifiOff() {}
void InteractiveCmdHandler::setDisplaySetting(int) {}
void InteractiveCmdHandler::setDisplayLanguage(int) {}
void InteractiveCmdHandler::setHdmiCec(bool) {}
void InteractiveCmdHandler::setBlueLightFilter(quint8) {}
void InteractiveCmdHandler::setMirroringTrafficIndicatorEnabled(bool) {}
void InteractiveCmdHandler::setHomeScreenSetting(bool) {}
void InteractiveCmdHandler::setScreenLockPassword(const QString &) {}
void InteractiveCmdHandler::setScreenLockEnabled(bool) {}
void InteractiveCmdHandler::setAudioOutput(const DevOptDef::AUDIO_SETTING_OUTPUT_DATA &) {}
void InteractiveCmdHandler::setAudioSamplingRate(int) {}
void InteractiveCmdHandler::setDeviceName(const QString &) {}
void InteractiveCmdHandler::setEdition(quint8) {}
void InteractiveCmdHandler::resetDevice(bool, quint8, quint8) {}
void InteractiveCmdHandler::uploadConfigurationFile(const QFileInfo &) {}
void InteractiveCmdHandler::setHomeScreenConfig(const homescreenconfig::LayoutOptions &) {}
void InteractiveCmdHandler::queryHomeScreenConfig() {}
void InteractiveCmdHandler::queryTimezoneList(quint8) {}
void InteractiveCmdHandler::setTimezone(const QString &) {}
void InteractiveCmdHandler::setAirPlayEnabled(bool) {}
void InteractiveCmdHandler::setGoogleCastEnabled(bool) {}
void InteractiveCmdHandler::setMiracastEnabled(bool) {}
void InteractiveCmdHandler::setMiracastPasswordEnabled(bool) {}
void InteractiveCmdHandler::setSignageEnabled(bool) {}
void InteractiveCmdHandler::setPresentationSetting(bool) {}
void InteractiveCmdHandler::setPresentAgreement(bool) {}
void InteractiveCmdHandler::setMiracastGoogleCast(bool) {}
void InteractiveCmdHandler::setPinCodeEnabled(bool) {}
void InteractiveCmdHandler::setAirPlayPasswordEnabled(bool) {}
void InteractiveCmdHandler::setSleepState(bool) {}
void InteractiveCmdHandler::setSlideshowFullScreen(bool) {}
void InteractiveCmdHandler::setLogDownload(bool) {}
void InteractiveCmdHandler::disableSleepTimer() {}
void InteractiveCmdHandler::setSleepTimerDelay(int) {}
void InteractiveCmdHandler::setLoginSetting(bool) {}
QSharedPointer<InteractiveCmd::SleepClockBase> InteractiveCmdHandler::createSleepClock() { return createDefaultSleepClock(); }
void InteractiveCmdHandler::setDeviceSleepTimerClock(const QList<QSharedPointer<SleepClockBase>> &) {}
void InteractiveCmdHandler::setSleepTimerClocks(const QList<CommunicationCmd::SleepClockItem> &) {}
void InteractiveCmdHandler::endSession() {}
void InteractiveCmdHandler::queryAppStatus() {}
void InteractiveCmdHandler::setAppStatus(const QList<DevDef::APP_STATUS_INFO> &) {}
void InteractiveCmdHandler::setZpLiveGroup(const QByteArray &) {}
void InteractiveCmdHandler::queryZpLiveGroups() {}
void InteractiveCmdHandler::deleteZpLiveGroup(const QByteArray &) {}
void InteractiveCmdHandler::startZpLiveBroadcasting(const QByteArray &) {}
void InteractiveCmdHandler::stopZpLiveBroadcasting(const QByteArray &) {}
void InteractiveCmdHandler::queryZpLiveAppState() {}
void InteractiveCmdHandler::queryDsPlaylists() {}
void InteractiveCmdHandler::queryDsAutoPlaySetting() {}
void InteractiveCmdHandler::setDsAutoPlaySetting(const DsAutoPlay &) {}
void InteractiveCmdHandler::resetUpgradeDatabase() {}
void InteractiveCmdHandler::downloadAlertMessages() {}
void InteractiveCmdHandler::uploadAlertMessages(const QList<DevDef::DEVICE_ALERT_MSG> &) {}
void InteractiveCmdHandler::setAlertActivation(bool) {}
void InteractiveCmdHandler::queryNetworkInfo() {}
void InteractiveCmdHandler::queryFeatureList() {}
void InteractiveCmdHandler::query(const Operation &) {}
bool InteractiveCmdHandler::canQuery(const Operation &) { return false; }
void InteractiveCmdHandler::setWifiBtDisabled() {}
void InteractiveCmdHandler::setWifiBtEnabled() {}
void InteractiveCmdHandler::getToken(const QString &) {}
void InteractiveCmdHandler::revokeToken(const QString &) {}
void InteractiveCmdHandler::queryConnectedUsers() {}
void InteractiveCmdHandler::queryDate() {}
void InteractiveCmdHandler::setDate(int) {}
void InteractiveCmdHandler::retrieveSlideshowConfig() {}
void InteractiveCmdHandler::deleteSlideshowConfig() {}
void InteractiveCmdHandler::queryDeviceLogList() {}
void InteractiveCmdHandler::downloadDeviceLog(const QString &, const QFileInfo &) {}
void InteractiveCmdHandler::setupReportServer(const QString &, int, int) {}
void InteractiveCmdHandler::queryLanMacAddress() {}
void InteractiveCmdHandler::queryLanAddressing() {}
void InteractiveCmdHandler::setLanAddressing(bool) {}
void InteractiveCmdHandler::queryLanHostname() {}
void InteractiveCmdHandler::setLanHostname(const QString &) {}
void InteractiveCmdHandler::queryLanIpAddress() {}
void InteractiveCmdHandler::setLanIpAddress(const QString &) {}
void InteractiveCmdHandler::queryLanSubnetMask() {}
void InteractiveCmdHandler::setLanSubnetMask(const QString &) {}
