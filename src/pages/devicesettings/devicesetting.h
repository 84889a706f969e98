#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

#include "device/device.h"
#include "device/helddevices.h"
#include "devopt/layoutoptions.h"
#include "dialogs/audioconfig.h"
#include "pages/devicesettings/devicesettinglists.h"

class DM;
class QCheckBox;
class QDialog;
class QProgressBar;
class QPushButton;
class QSpacerItem;
class QTimer;
class QUrl;
class SetSettingsProtection;
class Ui_DeviceSetting;

// The page on which the administrator sees and changes the settings of one device, or one
// setting (sleep timer, blue-light filter) of a list of devices. The device manager page makes
// one and reuses it: init for a device, initBulk for a list, on_btn_ok_clicked to close. The page
// talks to the device only through the device's preferred command handler: it sends and returns,
// and every outcome comes back through statusCallback, which hands each report to the topic that
// owns its option (reportOwners). A set that never gets a final report is shown as failed after
// a bounded wait. GUI thread only.
class DeviceSetting final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceSetting)

public:
    // One report of the device's handler as the topics see it.
    struct Report
    {
        QString message;
        bool failed = false;
        int status = 0;
        int option = 0;
        int subopt = 0;
        const QByteArray *data = nullptr;
        // A set operation (it changes the device) rather than a query.
        bool isSet = false;
        // Timed out, failed or refused, by the failed flag or the status.
        bool isFailure() const { return failed || status == 0 || status == 3 || status == 4; }
    };

    // The default for a set that gets no final report; far above the handler's own retries.
    static constexpr int DefaultSetReplyTimeoutMs = 15000;
    static constexpr int PollIntervalMs = 1000;
    static constexpr int StatusTicks = 7;
    static constexpr int SetButtonCount = 26;

    explicit DeviceSetting(QWidget *parent = nullptr);
    ~DeviceSetting() override;

    void init(Device *device);
    // caption: the name of the selection the list comes from, shown after the tab's title.
    void initBulk(const QList<Device *> &devices, int mode, const QString &caption = QString());
    void rebuildTab();
    void setTabBarVisible(bool visible);
    void rebuildSleepSuspendList();
    void expandDisplayGroup(int which);
    void expandSecurityGroup(int which);
    static int maximumPageWidth();

    void showStatusMessage(const QString &text, bool isError);
    void statusCallback(const QString &message, bool ok, int status, int option, int subopt, const QByteArray *data);
    void initDevicePropertiesUIandVal();
    void setControlsEnabled(bool enabled);
    void setDeviceSignalsConnected(bool on);
    void resetSettingsAccessResult();
    void authRequiredCallback();

    // Topics call it right after they send a set: when no final report for (option, subopt)
    // arrives within the set-reply timeout, the set is shown as failed and its topic restores its
    // row. A report with status 1 restarts the wait.
    void trackSet(int option, int subopt);
    // Tests shorten the waits.
    void setSetReplyTimeout(int msecs) { _setReplyTimeoutMs = msecs; }
    void setPollInterval(int msecs);
    void setLoadTimeout(int msecs) { _loadTimeoutMs = msecs; }

    Device *currentDevice() const { return _device; }
    int bulkMode() const { return _bulkMode; }
    // The bulk devices still managed; the page is open for minutes and devices leave meanwhile.
    QList<Device *> bulkDevices() const { return _bulkDevices.present(); }
    QTimer *pollTimer() const { return _pollTimer; }
    QProgressBar *loadProgress() const { return _loadProgress; }
    Ui_DeviceSetting *form() const { return _form; }
    const Device::AuthResultEx &settingsAccessResult() const { return _settingsAccess; }
    // The resource path of the connection indicator shown now.
    QString connectionIcon() const { return _connectionIcon; }

    // The device's hotspot as its last NETWORK_INTERFACE_1 answer gave it, for the Wi-Fi dialogs.
    struct HotspotInfo
    {
        int channel = 6;
        bool routingEnabled = false;
        bool fallbackEnabled = false;
        QList<uint> channels;
    };
    const HotspotInfo &hotspotInfo() const { return _hotspot; }
    int wifiMode() const { return _wifiMode; }
    QString softwareEdition() const { return _softwareEdition; }
    // While the page's Wi-Fi dialog runs: a change of the device's Wi-Fi state then closes it.
    void setWifiDialogOpen(bool open) { _wifiDialogOpen = open; }
    bool isWifiBtDisabled() const { return _wifiBtDisabled; }

    // What the device last reported of its locks: whether it has a settings password (its text
    // is never kept), the screen lock (2 locked) and the screen-lock password (1 none, 2 set).
    bool hasSettingsPassword() const { return _hasSettingsPassword; }
    int screenLockState() const { return _screenLockState; }
    int screenLockPasswordState() const { return _screenLockPasswordState; }
    // A password-reset file larger than this is refused unread.
    static constexpr qint64 MaxResetFileSize = 64 * 1024 * 1024;
    // Asks for the password-reset file (parent, caption, folder, filter); an empty path cancels.
    // Tests replace the file dialog.
    using FileChooser = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    void setFileChooser(FileChooser chooser) { _chooseFile = std::move(chooser); }

    void fillDisplayFormats();
    // The row of a zone identifier in the time-zone box, -1 when it has none.
    int timeZoneIndex(const QString &zone) const;
    // Without entries, the device's stored list, else the built-in one.
    void rebuildTimeZoneList(const QList<DevDef::DEVICE_TIMEZONE> &entries = {});

    // Sleep timer and reboot schedule.
    using pSleepClock = QSharedPointer<InteractiveCmd::SleepClockBase>;
    // The clock every settings page shows until a device reports one; null before the first page.
    static pSleepClock &storedSleepClock();
    // "08:00 - 17:30 | Mon. Tue", or the word for every day.
    static QString sleepClockText(const pSleepClock &clock);
    // The period button's change callback: keeps a valid edit, puts the stored clock back
    // otherwise and posts the reason.
    void onSleepClockChanged(const pSleepClock &edited);
    // 0 no day chosen, 1 turn-on not before turn-off; other kinds show nothing.
    void showSleepTimerError(int kind);
    int sleepMode() const { return _sleepMode; }

    // Maintenance.
    // The device's log page for its address text: only a plain IPv4 address gives one.
    static QUrl logPageUrl(const QString &address);
    // Opens a page in the browser; tests replace it.
    using UrlOpener = std::function<bool(const QUrl &)>;
    void setUrlOpener(UrlOpener opener) { _openUrl = std::move(opener); }
    // A configuration file larger than this is refused unread.
    static constexpr qint64 MaxConfigurationFileSize = 64 * 1024 * 1024;
    enum ConfigurationFileCheck { ConfigurationOk = 0, ConfigurationUnreadable = 1, ConfigurationBadFormat = 2 };
    static int checkConfigurationFile(const QString &path);

    // Home screen and audio: what the device last reported or took.
    const homescreenconfig::LayoutOptions &layoutOptions() const { return _layoutOptions; }
    const audioconfig::OutputSetting &audioOutput() const { return _audioOutput; }
    int audioSamplingRate() const { return _audioSamplingRate; }
    bool isHomeScreenSettingEnabled() const { return _homeScreenEnabled; }
    // Puts the audio editor back to the stored output and rate, in its current mode.
    void reapplyAudioConfig();

Q_SIGNALS:
    void myClose(QString name, bool isOK);
    void forceWifiConfigDlgClose();
    void forceSettingsProtectionDlgClose(int kind);

public Q_SLOTS:
    void timer_timeout();
    void g_disconnected();
    void g_connected();
    void slot_typeVersionVerified();
    void slot_onIdleModeStateChanged();
    void slot_onCryptoSessionStateChanged();
    void slot_onDeviceFeatureListUpdated();
    void activating();
    void onWaitActionStateChanged(int id, bool running);
    void onWaitActionStateCountChanged(int id, int count);
    void slot_onAudioConfigSettingsChanged();
    void slot_onHomeScreenConfigSettingsChanged();
    void on_tbMain_currentChanged(int index);
    void on_btn_ok_clicked();
    void on_btnRefresh_clicked();
    void on_gbSleepTimer_clicked(bool checked);
    void on_gbBlueLightFilter_clicked(bool checked);
    void on_gbSettingsLock_clicked(bool checked);
    void on_gbScreenLock_clicked(bool checked);
    void on_gbCastAndPincode_clicked(bool checked);
    void on_gbCastScreenMethod_clicked(bool checked);

    // Identity and network information.
    void s_DEVICE_NAME(const QString &name);
    void s_ZLB_MODEL(const QString &text);
    void s_BSP_VERSION(const QString &text);
    void s_QDV_VERSION(const QString &text);
    void s_QDV_EDITION(int edition);
    void s_SW_EDITION(const QString &text);
    void s_HOST_NAME(const QString &text);
    void s_NETWORK_INTERFACE(int mode, const QString &ssid, const QString &wifiIp, const QString &lanIp);
    void s_NETWORK_INTERFACE_QUERY_NETWORK_INFO(bool wifiOn, bool hotspotOn, const QString &wifiSsid,
                                                const QString &wifiIp, const QString &hotspotSsid,
                                                const QString &hotspotIp, const QString &lanIp);
    void s_NETWORK_INTERFACE_1(int channel, bool routingEnabled, bool fallbackEnabled, const QList<uint> &channels);
    void on_le_Device_Name_textChanged(const QString &text);
    void on_btnSetDeviceName_clicked();

    // Display, language and picture.
    void s_DISPLAY_SETTING(int value);
    void s_DISPLAY_LANGUAGE(int code);
    void s_HDMI_CEC(bool on);
    void rebuildLangCBox();
    void on_cb_Display_Setting_currentIndexChanged(int index);
    void on_btnSetDisplay_clicked();
    void on_cb_Display_Language_currentIndexChanged(int index);
    void on_btnSetLanguage_clicked();
    void on_cb_hdmi_cec_toggled(bool checked);
    void on_btnHDMI_CEC_clicked();
    void on_rbBlueFilterDisable_clicked(bool checked);
    void on_rbBlueFilterEnable_clicked(bool checked);
    void on_hsBlueFilterVal_valueChanged(int value);
    void on_btnBlueFilter_clicked(bool checked);
    void on_cbMirroringTrafficIndicator_clicked(bool checked);
    void on_btnMirroringTrafficIndicator_clicked(bool checked);

    // Time zone and NTP.
    void on_cbTimeZone_currentIndexChanged(int index);
    void on_btnSetTimeZone_clicked();
    void on_leNtpSource_textChanged(const QString &text);
    void on_btnSetNtpSource_clicked();
    void on_btnSetNtpSourceDefault_clicked();

    // Wi-Fi and wireless connection.
    void on_cbEnableWifiBt_clicked();
    void on_btnSetEnableWifiBt_clicked();
    void on_btnConnectTo_clicked();
    void on_btnIndependentConnectTo_clicked();

    // Settings password, password reset and screen lock.
    void s_PASSWORD(const QString &password);
    void on_btnSetPassword_clicked();
    void on_btnRemovePassword_clicked();
    void on_btnResetPassword_clicked();
    void on_btnSetScreenLockPw_clicked(bool checked);
    void on_btnSetScreenLock_clicked(bool checked);

    // The cast switches: PIN, AirPlay and its code, Google Cast, Miracast and its PIN, and the
    // presentation agreement.
    void on_cbPincodeSetting_clicked(bool checked);
    void on_cbEnableAirplayPw_clicked(bool checked);
    void on_cbEnableAirplay_clicked(bool checked);
    void on_cbEnableGoogleCast_clicked(bool checked);
    void on_cbMiracastSetting_clicked(bool checked);
    void on_cbMiracastSettingPw_clicked(bool checked);
    void on_cbPresentAgreement_clicked(bool checked);
    void on_btnPincodeSetting_clicked();
    void on_btnEnableAirplayPw_clicked();
    void on_btnEnableAirplay_clicked();
    void on_btnEnableGoogleCast_clicked();
    void on_btnMiracastSetting_clicked(bool checked);
    void on_btnMiracastSettingPw_clicked();
    void on_btnPresentAgreement_clicked(bool checked);

    // Sleep timer and reboot schedule.
    void on_rbSleepTimerOff_clicked();
    void on_rbSleepTimerSuspend_clicked();
    void on_rbSleepTimerOn_clicked();
    void on_cbSleepTimerSuspend_currentIndexChanged(int index);
    void on_btnSleepTimer_clicked();
    void on_btnResetSchedule_clicked(bool checked);

    // Maintenance.
    void on_btnQDV_Upgrade_clicked();
    void on_btnResetQDV_clicked();
    void on_btnResetDevice_clicked();
    void on_btnZeloUpgradeReset_clicked(bool checked);
    void on_btnTerminateSession_clicked();
    void on_cbEnableLogDownload_2_clicked(bool checked);
    void on_btnEnableLogDownload_2_clicked();
    void on_btnEnableLogDownloadExplore_2_clicked();
    void on_cbEnableLogDownload_clicked(bool checked);
    void on_btnEnableLogDownload_clicked();
    void on_btnEnableLogDownloadExplore_clicked();
    void on_btnUploadConfigurationFile_clicked();
    void on_btnSetModerator_clicked(bool checked);
    void on_btnRoutineTable_clicked(bool checked);
    void on_btnIndependentRoutineTable_clicked(bool checked);
    void on_btnSlideshow_clicked(bool checked);
    void on_btnRfidLogin_clicked(bool checked);

    // Home screen and audio.
    void on_cbHomeScreenSettings_clicked(bool checked);
    void on_btnHomeScreenSettings_clicked(bool checked);

    // Presentation, casting method and login role.
    void on_rbEnablePresentation_clicked(bool checked);
    void on_rbDisablePresentation_clicked(bool checked);
    void on_btnSetPresentation_clicked(bool checked);
    void on_cbSetCasting_currentIndexChanged(int index);
    void on_btnSetCasting_clicked();
    void on_rbLoginAsModerator_clicked();
    void on_rbLoginAsUser_clicked();
    void on_btnSetLoginSetting_clicked();

    // Signage, auto-play and the app store.
    void on_rbEnableSignage_clicked(bool checked);
    void on_rbDisableSignage_clicked(bool checked);
    void on_btnSetSignage_clicked(bool checked);
    void on_cbAutoPlayStartTime_currentIndexChanged(int index);
    void on_cbAutoPlayStartTarget_currentIndexChanged(int index);
    void on_cbAutoPlayShowConnInfo_clicked(bool checked);
    void on_cbAutoPlayFromExtStorage_clicked(bool checked);
    void on_btnSetAutoPlay_clicked(bool checked);
    void on_cbEnableAppStore_clicked(bool checked);
    void on_btnEnableAppStore_clicked(bool checked);

public:
    // Asks the device for its signage state again: the spinner shows until the chain of
    // signage, playlist and auto-play answers ends in the loaded rows or a message.
    void refreshSignageSetup();
    void rebuildAutoPlaySettings();
    // True when at least one app is enabled (status 1); false for an empty list.
    static bool _isAppStoreEnabled(const QList<DevDef::APP_STATUS_INFO> &apps);
    const QList<DevDef::APP_STATUS_INFO> &appStatuses() const { return _appStatuses; }

private:
    // One on/off cast setting: its query, its set (two sub-operations where on and off differ),
    // its row on the form and the value the device last reported.
    struct CastSwitch
    {
        int option;
        int querySub;
        int onSub;
        int offSub;
        QCheckBox *Ui_DeviceSetting::*box;
        QPushButton *Ui_DeviceSetting::*button;
        bool DeviceSetting::*stored;
        void (InteractiveCmdHandler::*set)(bool);
        bool (*decodeOn)(const DeviceSetting &page, const Report &report, bool *on);
    };
    static const CastSwitch *findCastSwitch(int option, int subopt);
    template <typename Value>
    static bool decodeSwitch(const DeviceSetting &page, const Report &report, bool *on);
    void onCastBoxClicked(int option, int querySub);
    void sendCastSwitch(const CastSwitch &row, bool on);
    // Switches a row off once the report being handled is done.
    void sendCastSwitchLater(int option, int querySub);
    void applyCastSet(int option, int querySub, bool askAccess);
    bool onCastReport(const Report &report);
    void showCastSwitch(const CastSwitch &row, bool on);
    // The topic that owns the reports of an option, or of a range of its sub-operations. It
    // returns true when its branch ended the handling, so that no success text follows.
    struct ReportOwner
    {
        int option;
        int firstSub;
        int lastSub;
        bool (DeviceSetting::*handle)(const Report &report);
    };
    static const ReportOwner *findReportOwner(int option, int subopt);

    static void _statusCallbackEntry(void *context, const QString &message, bool failed, int status, int option,
                                     int subopt, const QByteArray *data);
    static void _authRequiredEntry(void *context, int argument);

    // Single-device gating.
    bool supported(int option) const;
    int deviceType() const;
    int deviceRegion() const;
    QSharedPointer<InteractiveCmdHandler> handler() const;
    // The handler the device picks to carry option.subopt (subopt -1: the option as a whole).
    QSharedPointer<InteractiveCmdHandler> handlerFor(int option, int subopt = -1) const;
    bool sleepTimerApplies() const;
    bool blueLightFilterApplies() const;
    void applyDisplayGroups();
    void applySecurityGroups();
    void applyRowVisibility();
    void applyHomeScreenGating();
    void refreshMiracastRows();
    void reloadSignage();
    void setCollapsible(QWidget *groupBox, bool collapsible);
    // Undoes what init wired to the current device: its signals, the reply callback and the
    // delegates of the embedded widgets.
    void unwireDevice();
    QList<QPushButton *> setButtons() const;
    int languageCodeForUi() const;
    void queryBurst();
    void query(const Operation &operation);
    void startLoadProgress(int expected);
    void countLoadReport(const Report &report);
    void finishLoadProgress();
    void settleTrackedSet(const Report &report);
    void onTrackedSetTimeout(int key);
    int tabHeight(const QString &title) const;
    int tabContentsHeight(int index) const;
    void keepFormHeightAcrossTabs();
    void setConnectionIcon(const QString &path);
    QString waitActionText(int id) const;

    // Decodes a report's data into record through the device's handlers; false changes nothing.
    bool decode(const Report &report, DevOptDef::REPLY_DATA *record) const;
    bool isWaitActionRunning() const;
    // Settings access before a change; false when refused or cancelled.
    bool settingsAccessGranted();
    // Clears the status line when it shows that the password was refused or that no login is
    // held; every path that takes the password calls it.
    void clearPasswordRefusal();

    // The topics' report handlers; each row of the owner table names one.
    bool onDeviceNameReport(const Report &report);
    bool onInformationReport(const Report &report);
    bool onNetworkReport(const Report &report);
    bool onDisplayReport(const Report &report);
    bool onLanguageReport(const Report &report);
    bool onHdmiCecReport(const Report &report);
    bool onPictureReport(const Report &report);
    bool onTimeZoneReport(const Report &report);
    bool onNtpReport(const Report &report);
    bool onWifiBtReport(const Report &report);
    bool onWifiSettingReport(const Report &report);
    bool onSettingsPasswordReport(const Report &report);
    bool onScreenLockReport(const Report &report);
    bool onPasswordResetReport(const Report &report);
    bool onTokenReport(const Report &report);

    // Presentation, casting method, login role, signage, auto-play and the app store.
    bool onPresentationReport(const Report &report);
    bool onCastingMethodReport(const Report &report);
    bool onLoginReport(const Report &report);
    bool onSignageReport(const Report &report);
    bool onDsPlaylistReport(const Report &report);
    bool onAutoPlayReport(const Report &report);
    bool onAutoPlaySetReport(const Report &report);
    bool onAppStatusReport(const Report &report);
    void resetSignageValues();
    void refitTab();
    // A set of (option, sub-operation) is out: a query answer then must not overwrite the
    // control the user has changed.
    bool isSetPending(int option, int subopt) const { return _trackedSets.contains(option * 256 + subopt); }
    void showPresentation(bool on);
    void showLoginRole(bool user);
    void showSignageRadios(bool on);
    // Binds the kept settings access to a signage request before it goes out.
    void bindSignageAccess(const Operation &operation);
    void requestDsPlaylists();
    void requestDsAutoPlaySetting();
    // The message page of the signage rows for a failed signage request: the cloud notice,
    // the lock or authentication text with its link, or the general failure.
    void showSignageFailure(int code);
    void resetAutoPlayValues();
    bool autoPlayDiffers() const;
    void restoreAutoPlayControls();

    // Settings access of a kind: 2 lets the device bind a one-time password to the next
    // operation, 0 leaves binding to the page (bindAccess before each operation it sends).
    Device::AuthResultEx requestAccess(int kind);
    static void bindAccess(const Device::AuthResultEx &access, const Operation &operation);
    // The dialog of a provider kind with the page as parent, null without a provider.
    QDialog *createDialog(int kind);
    // Shows the turn-on question when Wi-Fi is off on firmware that cannot configure it so;
    // true when it applied (and the connection dialog must not open).
    bool handleWifiTurnOnPrompt();
    // Runs a Wi-Fi dialog to its end; true when it was accepted and the device is online.
    bool runWifiDialog(__WiFiConnectTo::WifiDialogBase *dialog);
    QList<WifiChannel> dialogChannels() const;
    bool miracastModeAvailable() const;
    bool hotspotModeAvailable() const;
    // The security of the device's current client network when this console set it, else 0.
    int knownClientSecurity() const;
    // Sends the client data of a dialog and keeps them until the device answers.
    void sendWifiClient(InteractiveCmdHandler &carrier, const QString &ssid, const QString &password,
                        bool hotspotFallBack, const QString &identity, int security);
    // The handler that carries operation, with access bound to it; null when there is none.
    QSharedPointer<InteractiveCmdHandler> boundCarrier(const Device::AuthResultEx &access, const Operation &operation);
    // Whether the request that sets the client network can carry the hotspot fall-back.
    bool hotspotFallBackTravels() const;
    void applyWifiBtState();
    // Runs a lock dialog of a kind (0 settings password, 1 screen-lock password, 2 screen lock)
    // to its end; true when it was accepted. The dialog stays the caller's.
    bool runProtectionDialog(SetSettingsProtection *dialog, bool enabled, int kind);
    void restoreBlueLightFilter();
    void showStoredTimeZone();
    void sendBlueLightFilterToList();
    void resetTopicValues();

    // Sleep timer and reboot schedule.
    static void _sleepClockChangedEntry(void *context, const pSleepClock &clock);
    void connectSleepClockEditor();
    void fitTranslatedForm();
    // The margin above a group box's frame in which its title is drawn (the form's style sheet).
    static constexpr int GroupTitleMargin = 6;
    void resetSleepValues();
    void showStoredSleepClock();
    QString sleepTimerTip() const;
    int chosenSleepMode() const;
    bool confirmSleepTimerOverAutoPlay();
    void sendSleepTimer(InteractiveCmdHandler &target, int mode);
    void restoreSleepTimer();
    void showResetSchedule();
    bool onSleepTimerReport(const Report &report);
    bool onResetScheduleReport(const Report &report);
    // 0 never, 1 weekly clock, 2 idle time-out, or what else the device last reported.
    int _sleepMode = 0;

    // Maintenance.
    void resetMaintenanceValues();
    bool maintenanceAccessGranted();
    void openLogPage();
    void showLogExploreButton(QPushButton *explore, bool on);
    void showLogDownload();
    // The edit rule of a log-download row; exploreRow, when given, follows the explore button.
    void editLogDownload(bool checked, QPushButton *apply, QPushButton *explore, QWidget *exploreRow);
    void sendLogDownload(bool on);
    // Closes this page for another page of the same device; this one re-opens when that closes.
    void leaveForPage(bool (DM::*open)(Device *device));
    bool onAppUpgradeReport(const Report &report);
    bool onSessionReport(const Report &report);
    bool onLogDownloadReport(const Report &report);
    bool _logDownloadOn = false;
    UrlOpener _openUrl;

    // Home screen and audio.
    void resetHomeScreenAudioValues();
    // Byte 12 (the Wi-Fi line) follows the device's radios where it can switch them off.
    void applyWifiBtStateToLayoutOptions(homescreenconfig::LayoutOptions &options) const;
    void applyWifiBtStateToHomeScreen();
    void showStoredLayoutOptions();
    void restoreHomeScreenSetting();
    bool onHomeScreenSettingReport(const Report &report);
    bool onHomeScreenConfigReport(const Report &report);
    bool onHomeScreenBackgroundReport(const Report &report);
    bool onAudioReport(const Report &report);
    bool _homeScreenEnabled = false;
    homescreenconfig::LayoutOptions _layoutOptions;
    audioconfig::OutputSetting _audioOutput;
    int _audioSamplingRate = 0;

    Ui_DeviceSetting *_form = nullptr;
    QTimer *_pollTimer = nullptr;
    QPointer<Device> _device;
    // One set (cmd.subopt) to each device of a bulk apply that is still there, each on its own
    // and over the handler that carries it there: when the device manager's grouped table shows
    // the device, its row says pending until the device's last report of cmd, or a failure when
    // none comes in time.
    void sendToEachBulkDevice(const QList<QPointer<Device>> &devices, int cmd, int subopt,
                              const std::function<void(InteractiveCmdHandler &handler)> &send);
    HeldDevices _bulkDevices;
    int _bulkMode = 0;
    int _statusCountdown = -1;
    // What the status line says while the device holds no login, empty when it says nothing.
    QString _loginNotice;
    // The wait for the device's secure session ran out and the page says so.
    bool _secureSessionMissing = false;
    // The wait last announced as running.
    int _runningWait = 0;
    int _networkPollCounter = 0;
    int _userNumberPollCounter = 0;
    bool _signalsConnected = false;
    // The devices whose signals and reply callback the page holds, to undo them when it moves on.
    QPointer<Device> _signalDevice;
    QPointer<Device> _wiredDevice;
    Device::AuthResultEx _settingsAccess;
    QStringList _tabTitles;
    // The audio widget's groups for the current device (audioconfig::SupportedConfig bits).
    int _audioGroups = 0;
    QString _lastTabName;
    QString _autoConfigText;
    std::array<bool, SetButtonCount> _savedSetButtonStates{};
    int _setReplyTimeoutMs = DefaultSetReplyTimeoutMs;
    int _loadTimeoutMs = DefaultSetReplyTimeoutMs;
    // Sets waiting for their final report, by option * 256 + sub-operation.
    QHash<int, QTimer *> _trackedSets;
    QProgressBar *_loadProgress = nullptr;
    QTimer *_loadProgressTimer = nullptr;
    // The load's queries still without a final report: option * 256 + sub-operation, the
    // sub-operation -1 (255) for an option's own query, which any of its reports answers.
    QList<int> _pendingLoadQueries;
    int _loadQueriesSent = 0;

    // Cached device values the engine resets; the topics keep theirs beside these.
    int _sleepSuspendPeriod = 5;
    int _blueFilterLevel = 10;
    quint8 _resetHour = 127;
    quint8 _resetMinute = 127;
    int _autoPlayStartTime = -1;
    QString _autoPlayStartTarget;
    QByteArray _homeScreenConfigBuffer;
    QString _deviceName;
    QString _connectionIcon;
    QString _bulkCaption;

    // Identity and network: what the device last reported.
    QString _softwareEdition;
    int _qdvEdition = -1;
    int _wifiMode = 2;
    bool _wifiOn = false;
    bool _hotspotOn = false;
    QString _clientSsid; // the network the device is a client of, for the Wi-Fi dialogs
    int _clientReportedSecurity = -1; // that network's security as the device reported it; -1 unknown
    bool _wifiDialogOpen = false;
    // The client network last sent, until the device confirms or refuses it.
    QString _pendingClientSsid;
    int _pendingClientSecurity = -1;
    QSpacerItem *_tabRoom = nullptr; // owned by the panel's layout
    HotspotInfo _hotspot;

    // Display, language and picture.
    int _displaySetting = 0;
    QList<DeviceSettingLists::DisplayFormatPair> _supportedFormats;
    int _languageCode = 0;
    int _languageRow = 0;
    bool _hdmiCec = false;
    bool _blueFilterEnabled = false;
    bool _mirroringIndicator = false;

    // Time zone and NTP.
    QString _timeZone;
    QString _ntpServer;

    // Wi-Fi and Bluetooth hardware.
    bool _wifiBtDisabled = false;

    // Locks. The settings password is kept only as a digest, to notice that it changed.
    bool _hasSettingsPassword = false;
    QByteArray _settingsPasswordDigest;
    bool _settingsDialogOpen = false;
    int _screenLockState = 0;
    int _screenLockPasswordState = 0;
    FileChooser _chooseFile;

    // Cast switches as the device last reported them.
    bool _pinRequired = false;
    bool _airplayCode = false;
    bool _airplay = false;
    bool _googleCast = false;
    bool _miracast = false;
    bool _miracastPin = false;
    bool _presentAgreement = false;

    // Presentation, casting method and login role as the device last reported them.
    bool _presentation = false;
    int _castingMethod = 0;
    bool _loginAsUser = false;
    // Signage and auto-play; the start time and playlist are the engine's.
    bool _signage = false;
    bool _autoPlayShowConnInfo = false;
    bool _autoPlayFromExtStorage = false;
    bool _autoPlayValid = false;
    QStringList _dsPlaylists;
    bool _dsPlaylistsValid = false;
    // The lock text was shown once: a second refusal means the password given was wrong.
    bool _signageLockShown = false;
    QList<DevDef::APP_STATUS_INFO> _appStatuses;
};
