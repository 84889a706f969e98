#pragma once

#include "command/interface/interactivecmdhandler.h"
#include "transport/rest/restfulreq.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <functional>
#include <memory>
#include <vector>

class RESTfulReqHandler;
class RESTfulTracker;

namespace __RESTfulCmdHandler {
class _RESTfulWrapValidatorDelegate;
struct _ReplySink;
} // namespace __RESTfulCmdHandler

// Drives a device over its HTTPS API. Every operation refills the handler's one request through
// an endpoint builder and hands it to the request sink (the process-wide REST client unless a
// test gives another); replies come back on the GUI thread and are reported under the legacy
// option and sub-operation they correspond to, with JSON values converted to legacy payloads.
// Device error texts become codes 1 to 7 for the owner, delivered one event-loop pass later:
//   1 RESTful interface disabled, 2 wrong auth password, 3 token error, 4 token expired,
//   5 token required, 6 wrong password, 7 function not implemented.
// A request is refused (status 4) while one of its code is still open, when the validator
// delegate says no, when no delegate is installed, and when its builder cannot send it.
class RESTfulCmdHandler : public InteractiveCmdHandler
{
public:
    // The device's own default password of the Basic credentials, as a setting.
    static constexpr const char *DefaultPasswordKey = "DefaultDevicePassword";
    static constexpr const char *DefaultPassword = "tamarind";
    static constexpr const char *DefaultUser = "user";
    static constexpr int TimeoutMs = 10000;
    // Progress of a slideshow upload is reported in steps of at least this many percent.
    static constexpr double ProgressStep = 2.5;

    // sink null: the process-wide REST client. The handler registers its rules with the sink.
    explicit RESTfulCmdHandler(Device *owner, RESTfulReqHandler *sink = nullptr);
    ~RESTfulCmdHandler() override;
    Q_DISABLE_COPY_MOVE(RESTfulCmdHandler)

    // The legacy option of a request code, 0 when it has none.
    static unsigned legacyCmdFor(int code);

    // Decoders.
    // "<prefix> <word> done/total": done / total * 100; ok false when no numbers could be read or
    // the total is 0.
    double slideshowProgressPercent(const QString &text, bool *ok) override;
    SleepTimer sleepClockList(const QByteArray &reply, bool *ok) override;
    bool parseReply(int cmd, int subopt, const QByteArray &payload, DevOptDef::REPLY_DATA *target) override;

    QString authInfo() const override { return _request.authorization; }
    void setAuth(const QString &user, const QString &password) override;
    QString token() const override { return _request.token; }
    void setToken(const QString &token) override;
    // Back to the default Basic credentials and no token, as before any login.
    void forgetLogin();
    void setIp(const QString &ip) override;
    void setPort(int port) override;
    void setRequestObserver(const RequestObserver &observer) override;
    bool isSupported(int cmd, int subopt) override;
    // The legacy operations its requests stand for (those it really sends), and the queries its
    // query table answers.
    bool carries(int option, int subopt) const override;
    void cancelAll() override;
    QString ip() const override { return _request.host; }
    bool isRESTful() const override { return true; }
    void setValidatorDelegate(CmdValidator::ValidatorDelegate *delegate) override;
    void setErrorCallback(const ErrorCallback &callback) override;
    // Both receivers get the message with the prefix "[RESTful] ".
    void report(const QString &message, bool error, int status, int cmd, int subopt, const QByteArray *data) override;

    // Device operations with a RESTful route.
    void startSlideshowUpload() override;
    void stopSlideshowUpload() override;
    bool isSlideshowUploadRunning() override;
    void downloadModeratorCredentials() override;
    void uploadModeratorCredentialsFile(const QFileInfo &file) override;
    void uploadModeratorCredentials(const QByteArray &data) override;
    void removeModeratorCredentials() override;
    void startFirmwareUpgrade() override;
    void queryFirmwareUpgradeStatus() override;
    void setSettingsPassword(const QString &newPassword, const QString &currentPassword,
                             const QString &keyText) override;
    void removeSettingsPassword() override;
    void resetPasswordFromFile(const QFileInfo &file) override;
    void setWifiEnabled(bool on) override;
    void setWiFiAsHotspot() override;
    void configWifiHotspot(int channel, bool lanBridge) override;
    void setWiFiAsClient(const QString &ssid, const QString &password, bool hotspotFallBack,
                         const QString &identity, int security) override;
    void setDisplaySetting(int format) override;
    void setDisplayLanguage(int language) override;
    void setHdmiCec(bool on) override;
    void setDeviceName(const QString &name) override;
    void setEdition(quint8 edition) override;
    void uploadConfigurationFile(const QFileInfo &file) override;
    void setTimezone(const QString &timezone) override;
    void setPinCodeEnabled(bool enabled) override;
    void setAirPlayPasswordEnabled(bool enabled) override;
    void setSleepState(bool sleep) override;
    void disableSleepTimer() override;
    void setSleepTimerDelay(int minutes) override;
    QSharedPointer<SleepClockBase> createSleepClock() override;
    void setDeviceSleepTimerClock(const QList<QSharedPointer<SleepClockBase>> &clocks) override;
    void query(const Operation &operation) override;
    bool canQuery(const Operation &operation) override;
    void getToken(const QString &description) override;
    void revokeToken(const QString &token) override;
    void queryConnectedUsers() override;
    void queryDate() override;
    void setDate(int date) override;
    void retrieveSlideshowConfig() override;
    void deleteSlideshowConfig() override;
    void queryDeviceLogList() override;
    void downloadDeviceLog(const QString &fileName, const QFileInfo &target) override;
    void setupReportServer(const QString &address, int port, int period) override;
    void queryLanMacAddress() override;
    void queryLanAddressing() override;
    void setLanAddressing(bool dhcp) override;
    void queryLanHostname() override;
    void setLanHostname(const QString &hostName) override;
    void queryLanIpAddress() override;
    void setLanIpAddress(const QString &address) override;
    void queryLanSubnetMask() override;
    void setLanSubnetMask(const QString &mask) override;

    // The request every operation refills; tests read its credentials and peer.
    const RESTfulReq &request() const { return _request; }
    RESTfulTracker *tracker() const { return _tracker.get(); }

    // Entry points of the request callbacks.
    static void progressCallback(void *context, const RESTfulParam *request, qint64 total, qint64 done);
    static void replyDataCallback(void *context, const RESTfulParam *request, const QByteArray &data);
    static void restfulReplyCallback(void *context, const RESTfulParam *request, int httpCode);

private:
    struct _PendingError;

    struct _HeldRequest;

    // Sends one request with a fresh reply sink; when the builder cannot send it, reports status 4
    // with the message of messageId under (code, sub). While a token request is out, the request
    // is held (the builder with it, so it captures values, never references) and sent when that
    // request has been answered, with the token it brought.
    void _send(int code, int sub, std::function<int(RESTfulReq &)> build, int messageId = 45,
               std::unique_ptr<QSaveFile> file = {});
    void _sendHeld();
    void _refuse(int code, int sub, const QString &message);
    __RESTfulCmdHandler::_ReplySink *_sinkOf(const RESTfulParam *request) const;
    void _releaseSink(__RESTfulCmdHandler::_ReplySink *sink);

    void _onProgress(const RESTfulParam &request, qint64 total, qint64 done);
    void _onReplyData(const RESTfulParam &request, const QByteArray &data);
    void _onReply(const RESTfulParam &request, int httpCode);
    void _reportQuery(int code, int option, int sub, int status, const QString &message, const QByteArray &body);
    void _reportBuildNumber(int status, const QString &message, const QString &buildNumber);
    // sentAfterLogin: how many logins had begun when the failed request went out.
    void handleRESTfulErr(const QString &text, quint64 sentAfterLogin);
    void forwardRESTfulErr(int code, quint64 sentAfterLogin);
    static void _deliverError(void *context, void *data);
    static void failCallback(void *handler, const RESTfulReq &request, const CmdValidator::Verdict &verdict);

    std::unique_ptr<RESTfulTracker> _tracker;
    RESTfulReqHandler *const _sink;
    RESTfulReq _request;
    QSet<__RESTfulCmdHandler::_ReplySink *> _sinks;
    QString _pendingPassword;
    QString _pendingName;
    bool _hotspotFallBack = false;
    ErrorCallback _errorCallback;
    double _lastProgressPercent = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    // Logins begun so far.
    quint64 _logins = 0;
    std::vector<std::unique_ptr<_HeldRequest>> _held;
};
