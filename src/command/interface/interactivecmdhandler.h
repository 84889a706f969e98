#pragma once

#include "command/interface/interactivecmd.h"
#include "command/interface/sequencehandler.h"
#include "core/callbackadapters.h"
#include "devopt/backgroundsetting.h"
#include "devopt/cmdvalidator.h"
#include "devopt/devicejsondata.h"
#include "devopt/devicexmldata.h"
#include "devopt/layoutoptions.h"
#include "devopt/legacyreplyrecords.h"
#include "legacy/sleepclockitem.h"
#include "transport/rest/restfulcallback.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include <array>
#include <memory>

class Device;
class Operation;
struct RESTfulEvent;

// The one interface through which pages, dialogs and routines drive a device: one operation per
// device function, the decoders of the results, credentials, and the report hooks. The legacy
// implementation speaks the binary UDP protocol and the data channel, the RESTful one the
// device's HTTPS API; an operation an implementation does not support does nothing and reports
// nothing.
//
// Every result arrives later as report(message, error, status, cmd, subopt, data): first to the
// reply listener, then to the reply callback, with identical arguments. status is 0 timed out,
// 1 started or in progress, 2 finished, 3 failed, 4 refused before sending; error is true when the
// operation failed, timed out or was refused; cmd and subopt are legacy option and sub-operation
// ids, also for RESTful requests (0, 0 for handler-wide notices); data is the reply payload in the
// legacy layout, or null. Report data may carry a new password: receivers never log it.
//
// Command codes: legacy option ids 0 to 127 and 256 to 639, RESTful request codes 128 to 255;
// 512 to 639 pass both implementations' support checks. GUI thread only.
class InteractiveCmdHandler : public InteractiveCmd, public CmdValidator, public SequenceHandler
{
public:
    // Receives reports; the handler owns the listener it is given.
    class ReplyListener
    {
    public:
        ReplyListener() = default;
        virtual ~ReplyListener() = default;
        Q_DISABLE_COPY_MOVE(ReplyListener)

        virtual void onReport(const QString &message, bool error, int status, int cmd, int subopt,
                              const QByteArray *data) = 0;
    };

    // The command-report family of plain callbacks: (context, message, error, status, cmd, subopt,
    // data), e.g. {&CallbackAdapters::forward<&Page::onReport>, page}.
    using ReplyCallback = CallbackAdapters::Registration<void, const QString &, bool, int, int, int, const QByteArray *>;
    // RESTful device error codes 1 to 7 (see RESTfulCmdHandler).
    using ErrorCallback = CallbackAdapters::Registration<void, int>;
    using RequestObserver = RESTfulCallback<const RESTfulEvent &>;

    enum HandlerKind : int {
        e_Legacy = 0,
        e_RESTful = 1,
    };

    // The reply-code table holds this many codes; a longer list is refused.
    static constexpr int MaxTrackedCodes = 256;
    // A count of -1 tracks every code.
    static constexpr int AllCodes = -1;

    InteractiveCmdHandler(int handlerKind, Device *owner);
    // Disposes, then the validator deletes its delegate. Implementations dispose in their own
    // destructor first, while ip() still answers, so that job queues can match the handler.
    ~InteractiveCmdHandler() override;

    int handlerKind() const { return _handlerKind; }

    // Credentials.
    virtual QString authInfo() const { return {}; }
    virtual void setAuth(const QString &user, const QString &password);
    virtual void setOneTimeAuth(const QString &user, const QString &password);
    virtual QString token() const { return {}; }
    virtual void setToken(const QString &token);
    virtual void setIp(const QString &ip) = 0;
    virtual void setPort(int port);
    virtual void setRequestObserver(const RequestObserver &observer);

    // Report receivers and the codes they follow: the listener and the callback share one table,
    // which the last of these four calls decides. count -1 follows every code, 0 none; count
    // codes are copied when count > 0 and codes is not null. A count above MaxTrackedCodes is
    // refused: nothing changes, false is returned, and a refused listener is deleted.
    virtual bool setReplyListener(ReplyListener *listener, int count, const int *codes);
    virtual bool setReplyCallback(const ReplyCallback &callback, int count, const int *codes);
    virtual void clearReplyListener();
    virtual void clearReplyCallback();
    bool hasReplyListener() const { return _listener != nullptr; }
    const ReplyCallback &replyCallback() const { return _callback; }

    virtual bool isOperationSupported(const Operation &operation);
    virtual bool isSupported(int cmd, int subopt) = 0;
    // Whether this handler has a way to carry operation option.subopt of the option catalogue at
    // all (subopt -1: the option's query), read from its own route and query tables; whether a
    // given device takes it is isSupported's answer. The base carries nothing.
    virtual bool carries(int option, int subopt) const;
    virtual void cancelAll();

    // Device operations. Arguments: a bool is sent as one byte, a file is read whole.
    virtual void startSlideshowUpload();
    virtual void stopSlideshowUpload();
    virtual bool isSlideshowUploadRunning();
    virtual void uploadHomeScreenBackground(const homescreenconfig::BackgroundSetting &setting);
    virtual void resetHomeScreenBackground();
    virtual void cancelHomeScreenBackground();
    virtual bool isHomeScreenBackgroundRunning();
    virtual void downloadModeratorCredentials();
    virtual void uploadModeratorCredentialsFile(const QFileInfo &file);
    virtual void uploadModeratorCredentials(const QByteArray &data);
    virtual void removeModeratorCredentials();
    virtual void uploadRfidLoginList(const QByteArray &data);
    virtual void downloadRfidLoginList();
    virtual void clearRfidLoginList();
    virtual void uploadRoutingTableFile(const QFileInfo &file);
    virtual void uploadRoutingTable(const QByteArray &data);
    virtual void downloadRoutingTable();
    virtual void queryRoutingTableStatus();
    virtual void setNtpSetting(const QString &setting);
    virtual void startFirmwareUpgrade();
    virtual void queryFirmwareUpgradeStatus();
    virtual void setSettingsPassword(const QString &newPassword, const QString &currentPassword,
                                     const QString &keyText);
    virtual void removeSettingsPassword();
    virtual void resetPasswordFromFile(const QFileInfo &file);
    virtual void resetPassword(const QByteArray &data);
    virtual void setWifiEnabled(bool on);
    virtual void setWiFiAsHotspot();
    virtual void configWifiHotspot(int channel, bool lanBridge);
    // security: 0 none, 1 WEP/WPA/WPA2, 2 802.1x, as the Wi-Fi dialogs number their choices.
    virtual void setWiFiAsClient(const QString &ssid, const QString &password, bool hotspotFallBack,
                                 const QString &identity, int security);
    virtual void setWiFiAsHotspotOff();
    virtual void setWiFiAsWifiOff();
    virtual void setDisplaySetting(int format);
    virtual void setDisplayLanguage(int language);
    virtual void setHdmiCec(bool on);
    virtual void setBlueLightFilter(quint8 value);
    virtual void setMirroringTrafficIndicatorEnabled(bool enabled);
    virtual void setHomeScreenSetting(bool enabled);
    virtual void setScreenLockPassword(const QString &password);
    virtual void setScreenLockEnabled(bool enabled);
    virtual void setAudioOutput(const DevOptDef::AUDIO_SETTING_OUTPUT_DATA &output);
    virtual void setAudioSamplingRate(int rate);
    virtual void setDeviceName(const QString &name);
    virtual void setEdition(quint8 edition);
    // hour and minute 0xFF: no schedule.
    virtual void resetDevice(bool appOnly, quint8 hour, quint8 minute);
    virtual void uploadConfigurationFile(const QFileInfo &file);
    virtual void setHomeScreenConfig(const homescreenconfig::LayoutOptions &options);
    virtual void queryHomeScreenConfig();
    virtual void queryTimezoneList(quint8 listKind);
    virtual void setTimezone(const QString &timezone);
    virtual void setAirPlayEnabled(bool enabled);
    virtual void setGoogleCastEnabled(bool enabled);
    virtual void setMiracastEnabled(bool enabled);
    virtual void setMiracastPasswordEnabled(bool enabled);
    virtual void setSignageEnabled(bool enabled);
    virtual void setPresentationSetting(bool enabled);
    virtual void setPresentAgreement(bool enabled);
    virtual void setMiracastGoogleCast(bool enabled);
    virtual void setPinCodeEnabled(bool enabled);
    virtual void setAirPlayPasswordEnabled(bool enabled);
    virtual void setSleepState(bool sleep);
    virtual void setSlideshowFullScreen(bool enabled);
    virtual void setLogDownload(bool enabled);
    virtual void disableSleepTimer();
    virtual void setSleepTimerDelay(int minutes);
    virtual void setLoginSetting(bool enabled);
    // A clock of this handler's kind; the base gives a default clock.
    virtual QSharedPointer<SleepClockBase> createSleepClock();
    virtual void setDeviceSleepTimerClock(const QList<QSharedPointer<SleepClockBase>> &clocks);
    virtual void setSleepTimerClocks(const QList<CommunicationCmd::SleepClockItem> &clocks);
    virtual void endSession();
    virtual void queryAppStatus();
    virtual void setAppStatus(const QList<DevDef::APP_STATUS_INFO> &apps);
    virtual void setZpLiveGroup(const QByteArray &data);
    virtual void queryZpLiveGroups();
    virtual void deleteZpLiveGroup(const QByteArray &data);
    virtual void startZpLiveBroadcasting(const QByteArray &data);
    virtual void stopZpLiveBroadcasting(const QByteArray &data);
    virtual void queryZpLiveAppState();
    virtual void queryDsPlaylists();
    virtual void queryDsAutoPlaySetting();
    virtual void setDsAutoPlaySetting(const DsAutoPlay &setting);
    virtual void resetUpgradeDatabase();
    virtual void downloadAlertMessages();
    virtual void uploadAlertMessages(const QList<DevDef::DEVICE_ALERT_MSG> &messages);
    virtual void setAlertActivation(bool active);
    virtual void queryNetworkInfo();
    virtual void queryFeatureList();
    virtual void query(const Operation &operation);
    virtual bool canQuery(const Operation &operation);
    virtual void setWifiBtDisabled();
    virtual void setWifiBtEnabled();
    virtual void getToken(const QString &description);
    virtual void revokeToken(const QString &token);
    virtual void queryConnectedUsers();
    virtual void queryDate();
    virtual void setDate(int date);
    virtual void retrieveSlideshowConfig();
    virtual void deleteSlideshowConfig();
    virtual void queryDeviceLogList();
    virtual void downloadDeviceLog(const QString &fileName, const QFileInfo &target);
    virtual void setupReportServer(const QString &address, int port, int period);
    virtual void queryLanMacAddress();
    virtual void queryLanAddressing();
    virtual void setLanAddressing(bool dhcp);
    virtual void queryLanHostname();
    virtual void setLanHostname(const QString &hostName);
    virtual void queryLanIpAddress();
    virtual void setLanIpAddress(const QString &address);
    virtual void queryLanSubnetMask();
    virtual void setLanSubnetMask(const QString &mask);

    // Delivers one result; see the class comment.
    virtual void report(const QString &message, bool error, int status, int cmd, int subopt,
                        const QByteArray *data) = 0;
    // Reports (event text, event flag, event code, operation cmd, operation subopt, no data) on a
    // later pass of the event loop; the caller may drop its operation and event at once. Nothing
    // is reported when the handler is gone by then.
    void notifyStatus(const Operation &operation, const EventType &event) override;
    // The rules that may refuse an operation before it is sent; owned (null removes them).
    virtual void setValidatorDelegate(CmdValidator::ValidatorDelegate *delegate);
    // The device's address; implementations answer from their channel or request.
    QString ip() const override { return {}; }
    virtual bool isRESTful() const { return _handlerKind == e_RESTful; }
    Device *owner() const override { return _owner; }
    int handlerType() const override { return _handlerKind; }
    QSharedPointer<StatusHandler> statusHandler() const override { return _statusHandler; }
    // Where status events of this handler's jobs go; the owning device installs it.
    void setStatusHandler(const QSharedPointer<StatusHandler> &handler) { _statusHandler = handler; }

    // The RESTful implementation hands its device error codes 1 to 7 here; the others ignore it.
    virtual void setErrorCallback(const ErrorCallback &callback);

    // Whether the reply paths report a result of code: every code with count -1; else a code in
    // the table, or a RESTful request code whose legacy option is in the table.
    bool isTrackedCode(int code) const;

protected:
    // The listener, then the callback, with the same arguments.
    void deliverReport(const QString &message, bool error, int status, int cmd, int subopt, const QByteArray *data);
    // A failed report, at once, for an operation this path cannot carry: by the operation's name
    // in the device operation table, or by its report id.
    void reportUnsupported(const char *operation);
    void reportUnsupported(int cmd, int subopt);

    static constexpr int NotSupportedMessage = 178;
    static constexpr int UnsupportedStatus = 4; // the status of every refusal

private:
    struct _DeferredStatus;
    static void finishOperation(void *context, void *data);
    bool storeCodes(int count, const int *codes);

    const int _handlerKind;
    std::array<qint32, MaxTrackedCodes> _codes{};
    int _codeCount = AllCodes;
    std::unique_ptr<ReplyListener> _listener;
    ReplyCallback _callback;
    Device *const _owner;
    QSharedPointer<StatusHandler> _statusHandler;
    // Deferred calls hold a weak reference, so none reaches a handler that is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
