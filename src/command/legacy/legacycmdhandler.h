#pragma once

#include "command/interface/interactivecmdhandler.h"
#include "command/legacy/comm.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

#include <memory>

class AutoCmdHandler;
class DataExchangeHandler;
class DeviceUpgradeHandler;
class HomeScreenBackgroundUpload;
class SetDisplayAudioHandler;
class SetGeneralConfigHandler;
class SetPasswordHandler;
class SetWifiHandler;
class SyncHandler;

namespace SocketManagerUV {
class SocketManager;
}

namespace __LegacyCmdHandler {
class _DeviceFeatureListProvider;
struct _Extras;
} // namespace __LegacyCmdHandler

// Drives a device of the legacy protocol. The handler holds no protocol code of its own: it owns
// the device's command channel and a fixed set of carriers, and routes each operation to one of
// them: an automatic command handler on the UDP channel (persistent, or a per-call one that
// deletes itself after its one operation; the upgrade-database reset runs on a per-call one over
// the device's upgrade channel), the TCP data channel, the slideshow sync or the home-screen
// background uploader. Every carrier reports through replyCallback into report.
//
// It also keeps the device's feature list from feature-list replies, gives the data channel its
// credentials, and hands the command channel's crypto key text to the data channel whenever it
// changes. The validator delegate is shared by every carrier through wrappers, so a per-call
// handler still running when the delegate is replaced keeps the one it was created with.
// GUI thread only.
class LegacyCmdHandler : public InteractiveCmdHandler
{
public:
    // The data-channel ports.
    static constexpr int DataPort = 20131;
    static constexpr int SecureDataPort = 20132;
    static constexpr int SecureDataPortCapability = 642;

    // socketManager null: the process-wide one, for the command, upgrade and data channels.
    explicit LegacyCmdHandler(Device *owner, SocketManagerUV::SocketManager *socketManager = nullptr);
    ~LegacyCmdHandler() override;
    Q_DISABLE_COPY_MOVE(LegacyCmdHandler)

    // The minimum-firmware check alone, without any feature list.
    static bool isCommandSupported(const QString &version, int deviceType, int cmd, int subopt);
    // The port a data-channel action goes to on a device; 0 when the device lacks the service.
    static int dataChannelPort(int action, int deviceType, const QString &version,
                               const DevDef::DEVICE_FEATURE_LIST &featureList);

    // Decoders.
    double slideshowProgressPercent(const QString &text, bool *ok) override;
    SleepTimer sleepClockList(const QByteArray &reply, bool *ok) override;
    QList<QPair<QString, QString>> dsPlaylists(const QByteArray &reply, bool *ok) override;
    DsAutoPlay dsAutoPlaySetting(const QByteArray &reply, bool *ok) override;
    bool isSuccessReply(const QByteArray &reply, bool *ok) override;
    QPair<int, ZpLiveCommander> zpLiveRecordA(const QByteArray &reply, bool *ok) override;
    ZpLiveGroupInfo zpLiveRecordB(const QByteArray &reply, bool *ok) override;
    QPair<int, QList<ZpLiveGroupInfo>> zpLiveRecordC(const QByteArray &reply, bool *ok) override;
    int resetScheduleFromReply(const QByteArray &reply, bool *ok) override;
    QPair<int, int> stateFlagPairFromReply(const QByteArray &reply, bool *ok) override;
    bool parseReply(int cmd, int subopt, const QByteArray &payload, DevOptDef::REPLY_DATA *target) override;

    // The data channel's signage password, for the session or for the next exchange only. The
    // user name is not kept.
    void setAuth(const QString &user, const QString &password) override;
    void setOneTimeAuth(const QString &user, const QString &password) override;
    void setIp(const QString &ip) override;
    QString ip() const override;
    bool isSupported(int cmd, int subopt) override;
    // Every route of the operation table's legacy column, and the query of anything the option
    // catalogue lets be read.
    bool carries(int option, int subopt) const override;
    bool isRESTful() const override { return false; }
    void setValidatorDelegate(CmdValidator::ValidatorDelegate *delegate) override;
    void report(const QString &message, bool error, int status, int cmd, int subopt, const QByteArray *data) override;

    void startSlideshowUpload() override;
    void stopSlideshowUpload() override;
    bool isSlideshowUploadRunning() override;
    void uploadHomeScreenBackground(const homescreenconfig::BackgroundSetting &setting) override;
    void resetHomeScreenBackground() override;
    void cancelHomeScreenBackground() override;
    bool isHomeScreenBackgroundRunning() override;
    void downloadModeratorCredentials() override;
    void uploadModeratorCredentialsFile(const QFileInfo &file) override;
    void uploadModeratorCredentials(const QByteArray &data) override;
    void removeModeratorCredentials() override;
    void uploadRfidLoginList(const QByteArray &data) override;
    void downloadRfidLoginList() override;
    void clearRfidLoginList() override;
    void uploadRoutingTableFile(const QFileInfo &file) override;
    void uploadRoutingTable(const QByteArray &data) override;
    void downloadRoutingTable() override;
    void queryRoutingTableStatus() override;
    void setNtpSetting(const QString &setting) override;
    void startFirmwareUpgrade() override;
    void setSettingsPassword(const QString &newPassword, const QString &currentPassword,
                             const QString &keyText) override;
    void removeSettingsPassword() override;
    void resetPasswordFromFile(const QFileInfo &file) override;
    void resetPassword(const QByteArray &data) override;
    void setWifiEnabled(bool on) override;
    void setWiFiAsHotspot() override;
    void configWifiHotspot(int channel, bool lanBridge) override;
    void setWiFiAsClient(const QString &ssid, const QString &password, bool hotspotFallBack,
                         const QString &identity, int security) override;
    void setWiFiAsHotspotOff() override;
    void setWiFiAsWifiOff() override;
    void setDisplaySetting(int format) override;
    void setDisplayLanguage(int language) override;
    void setHdmiCec(bool on) override;
    void setBlueLightFilter(quint8 value) override;
    void setMirroringTrafficIndicatorEnabled(bool enabled) override;
    void setHomeScreenSetting(bool enabled) override;
    void setScreenLockPassword(const QString &password) override;
    void setScreenLockEnabled(bool enabled) override;
    void setAudioOutput(const DevOptDef::AUDIO_SETTING_OUTPUT_DATA &output) override;
    void setAudioSamplingRate(int rate) override;
    void setDeviceName(const QString &name) override;
    void setEdition(quint8 edition) override;
    void resetDevice(bool appOnly, quint8 hour, quint8 minute) override;
    void uploadConfigurationFile(const QFileInfo &file) override;
    void setHomeScreenConfig(const homescreenconfig::LayoutOptions &options) override;
    void queryHomeScreenConfig() override;
    void queryTimezoneList(quint8 listKind) override;
    void setTimezone(const QString &timezone) override;
    void setAirPlayEnabled(bool enabled) override;
    void setGoogleCastEnabled(bool enabled) override;
    void setMiracastEnabled(bool enabled) override;
    void setMiracastPasswordEnabled(bool enabled) override;
    void setSignageEnabled(bool enabled) override;
    void setPresentationSetting(bool enabled) override;
    void setPresentAgreement(bool enabled) override;
    void setMiracastGoogleCast(bool enabled) override;
    void setPinCodeEnabled(bool enabled) override;
    void setAirPlayPasswordEnabled(bool enabled) override;
    void setSleepState(bool sleep) override;
    void setSlideshowFullScreen(bool enabled) override;
    void setLogDownload(bool enabled) override;
    void disableSleepTimer() override;
    void setSleepTimerDelay(int minutes) override;
    void setLoginSetting(bool enabled) override;
    QSharedPointer<SleepClockBase> createSleepClock() override;
    // Only legacy clocks are sent; a list longer than one count byte holds is refused (status 4).
    void setDeviceSleepTimerClock(const QList<QSharedPointer<SleepClockBase>> &clocks) override;
    void setSleepTimerClocks(const QList<CommunicationCmd::SleepClockItem> &clocks) override;
    void endSession() override;
    void queryAppStatus() override;
    void setAppStatus(const QList<DevDef::APP_STATUS_INFO> &apps) override;
    void setZpLiveGroup(const QByteArray &data) override;
    void queryZpLiveGroups() override;
    void deleteZpLiveGroup(const QByteArray &data) override;
    void startZpLiveBroadcasting(const QByteArray &data) override;
    void stopZpLiveBroadcasting(const QByteArray &data) override;
    void queryZpLiveAppState() override;
    void queryDsPlaylists() override;
    void queryDsAutoPlaySetting() override;
    void setDsAutoPlaySetting(const DsAutoPlay &setting) override;
    void resetUpgradeDatabase() override;
    void downloadAlertMessages() override;
    void uploadAlertMessages(const QList<DevDef::DEVICE_ALERT_MSG> &messages) override;
    void setAlertActivation(bool active) override;
    void queryNetworkInfo() override;
    void queryFeatureList() override;
    void query(const Operation &operation) override;
    bool canQuery(const Operation &operation) override;
    void setWifiBtDisabled() override;
    void setWifiBtEnabled() override;

    // The one reply callback of every carrier; context is the handler.
    static void replyCallback(void *context, const QString &message, bool error, int status, int cmd, int subopt,
                              const QByteArray *data);

    const QSharedPointer<Comm> &comm() const { return _comm; }
    // Null until the first data-channel operation makes it.
    DataExchangeHandler *dataExchange() const { return _dataExchange.get(); }
    // The feature list the handler learnt from the device's replies.
    DevDef::DEVICE_FEATURE_LIST featureList() const;
    // Per-call handlers started and not yet finished.
    int liveCallHandlerCount() const { return int(_liveCallHandlers.size()); }
    // The retry period and count of every command sender, the persistent ones now and per-call
    // ones as they are made; the senders' defaults until set. Refused by a sender while it runs.
    void setSenderTiming(int intervalMsecs, int retryCount);
    // Replaces the carrier of the home-screen background operations (the device's uploader by
    // default); it gets a wrapper over the validator delegate now and whenever the delegate
    // changes. Its reports go to replyCallback.
    void setHomeScreenBackgroundUpload(std::shared_ptr<HomeScreenBackgroundUpload> uploader);

protected:
    // The one door to the data channel.
    virtual void requestDataExchange(const QString &ip, int port, int action, const QByteArray &payload);

private:
    static void _cryptoSessionStateCallback(void *context, int state);
    static void removeCallHandler(void *list, AutoCmdHandler *handler);
    void onCryptoSessionState(int state);
    void onReply(const QString &message, bool error, int status, int cmd, int subopt, const QByteArray *data);

    // Runs the data-channel action of an operation on the port the device offers for it.
    void requestAction(const char *operation, const QByteArray &payload = QByteArray());
    // Per-call handlers: wrapped, listed and wired to the reply callback before their one run.
    void adoptCallHandler(AutoCmdHandler *handler);
    SetWifiHandler *newWifiCall();
    void sendSleepClocks(const QList<CommunicationCmd::SleepClockItem> &items);
    // A failed report, at once, for a file operation whose file cannot be read: nothing is sent.
    void reportUnreadable(const char *operation, const QFileInfo &file);
    // Every carrier's validator gets its own wrapper over the shared delegate, or none.
    void wrapValidators();
    CmdValidator::ValidatorDelegate *newWrapper() const;

    // The carriers, each made on its first use with the reply callback, the validator wrap and
    // the sender timing it would have had if made with the handler.
    template<typename Carrier>
    Carrier &carrier(std::unique_ptr<Carrier> &slot);
    SyncHandler &syncHandler();
    SetPasswordHandler &passwordHandler();
    SetDisplayAudioHandler &displayAudioHandler();
    SetGeneralConfigHandler &generalConfigHandler();
    DeviceUpgradeHandler &upgradeHandler();
    DataExchangeHandler &exchange();
    // The device's own uploader unless another carrier was set; null when null was set.
    HomeScreenBackgroundUpload *uploader();

    // The Wi-Fi operations run on per-call handlers, so no persistent Wi-Fi handler is kept.
    std::unique_ptr<SyncHandler> _syncHandler;
    std::unique_ptr<SetPasswordHandler> _passwordHandler;
    std::unique_ptr<SetDisplayAudioHandler> _displayAudioHandler;
    std::unique_ptr<SetGeneralConfigHandler> _generalConfigHandler;
    std::unique_ptr<DeviceUpgradeHandler> _upgradeHandler;
    std::unique_ptr<DataExchangeHandler> _dataExchange;
    QList<AutoCmdHandler *> _liveCallHandlers;
    std::unique_ptr<__LegacyCmdHandler::_Extras> _extras;
    QSharedPointer<Comm> _comm;
    QSharedPointer<Comm::DataCryptoSessionStateListener> _cryptoStateListener;
    std::shared_ptr<CmdValidator::ValidatorDelegate> _sharedDelegate;
    // Where the channels of per-call upgrade resets get their sockets; null: the process-wide one.
    SocketManagerUV::SocketManager *const _socketManager = nullptr;
    int _senderInterval = -1;
    int _senderRetryCount = -1;
    bool _senderTimingSet = false;
};
