#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <array>
#include <atomic>
#include <memory>

#include "command/interface/interactivecmdhandler.h"
#include "device/defaultdeviceinfo.h"
#include "device/deviceeventfilter.h"
#include "device/deviceinfo.h"
#include "device/deviceoptctrl.h"
#include "device/deviceuserdata.h"
#include "device/devicetype.h"
#include "device/routines/interactivecmdroutineevent.h"
#include "device/routines/interactivecmdroutinehandle.h"
#include "device/routines/routineexecdelegate.h"

class Operation;

namespace __Device {
class _AuthBinder;
class _InternalFilter;
class _OptValidator;
class _WrapLegacyCmdHandler;
class _WrapRESTfulCmdHandler;
class _WrapStatusHandler;
} // namespace __Device

// The one object through which the program sees one managed device: its information record,
// its liveness, its routines on the two routine threads and the command handlers it hands out.
// The device manager creates and destroys every device; before startMonitoring it is inert (the
// record can be read and edited, nothing runs). The legacy handler exists for the device's whole
// life, the RESTful one from the first verification that allows it. GUI thread only.
class Device final : public QObject, public DeviceOptCtrl, public DeviceType
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Device)

public:
    using DeviceInfo = ::DeviceInfo;
    using DefaultDeviceInfo = ::DefaultDeviceInfo;
    using DeviceEventFilter = ::DeviceEventFilter;
    using RoutineCallback = __InteractiveCmdRoutineHandler::RoutineExecResultReceiver::Callback;

    // Notification kinds, each with its signal.
    enum Notification {
        Connected = 0,
        Disconnected = 1,
        IdleModeStateChanged = 2,
        TypeVersionVerified = 3,
        PasswordStateChanged = 4,
        UserNumberChanged = 5,
        IdChanged = 6,
        CryptoSessionStateChanged = 7,
        ZpAlertStatusChanged = 8,
        FeatureListUpdated = 9,
    };

    // Answers of the change approval, asked before a caller changes an information entry.
    enum ChangeApproval {
        ApproveChange = 0,
        RefuseChange = 1,
        RefuseNoPermission = 2, // refused with "No permission."
        RefuseChangeQuietly = 3,
    };

    // What the device is busy with; while a state is set, setting operations are refused.
    enum WaitActionState {
        e_NoWait = 0,
        e_ConfigurationApplying = 1,
        e_PasswordResetting = 2,
        e_SignageSettingApplying = 3,
        e_PresentationSettingApplying = 4,
        e_TypeVersionVerifying = 5,
        e_CryptoSessionNegotiating = 6,
        e_FeatureListRequested = 7,
    };

    // The handler kinds of commandHandler.
    enum HandlerChoice {
        e_LegacyHandler = 0,
        e_PreferredHandler = 1,
    };

    static constexpr int RestfulPort = 9443;
    static constexpr int AlternateRestfulPort = 9440;
    static constexpr int WaitTickMs = 1000;
    // Wait ticks a secure session the device asked for may take to complete: more than three of
    // the channel's establish requests (one every 2765 ms). The wait then ends, the channel goes
    // on negotiating, and a page can say why nothing loads.
    static constexpr int CryptoSessionWaitTicks = 10;
    // The period of the wait ticks of devices made from now on; tests shorten it.
    static void setWaitTickInterval(int msecs);

    struct ChangeApprovalCallback
    {
        // phase 1 before the change (the answer counts), 0 after it.
        int (*function)(void *context, Device *device, int index, const QString &oldText, const QString &newText, int phase) = nullptr;
        void *context = nullptr;
    };
    struct InfoModifiedCallback
    {
        void (*function)(void *context) = nullptr;
        void *context = nullptr;
    };
    struct NotifierCallback
    {
        int (*function)(void *context, Device *device, int kind, int argument) = nullptr;
        void *context = nullptr;
    };
    // What a page showing the device listens to; kind is one of the event kinds above.
    struct UiEventCallback
    {
        void (*function)(void *context, Device *device, int kind, int argument) = nullptr;
        void *context = nullptr;
    };

    // Told about every committed text change, to repaint one cell of a list page.
    class InfoRefreshDelegate
    {
    public:
        virtual ~InfoRefreshDelegate() = default;
        virtual void refreshed(const QString &text, int index) = 0;
    };

    // The user's answer to a password prompt. status 0: the user answered; anything else: no
    // answer (the prompt was cancelled). accepted: keep settings access until the password is
    // cleared.
    struct AuthResult
    {
        QString password;
        int status = 1;
        bool accepted = false;
    };

    // What a settings-access request returns: status 0 go ahead, 1 no. With status 0 it carries
    // a binder shell through which the caller may bind the password to one later operation.
    struct AuthResultEx
    {
        class Binder
        {
        public:
            virtual ~Binder() = default;
            // The key the result was stored under, or -1 when nothing was bound.
            virtual int bind(const Operation &operation, const AuthResultEx &result) = 0;
            virtual int bindDefault(const AuthResultEx &result) = 0;
            virtual void clear() {}
            virtual bool isEmpty() const { return true; }
        };

        QString password;
        int status = 1;
        bool accepted = false;
        QSharedPointer<Binder> binder;
    };

    // Asks the user for the device's settings password; the device manager installs one.
    class AuthDelegate
    {
    public:
        virtual ~AuthDelegate() = default;
        virtual AuthResult requestPassword(Device *device) = 0;
        virtual bool isPrompting() const = 0;
        virtual void cancelPrompt() {}
    };

    // Told why an operation was refused before it was sent (reason codes 0 to 5).
    class OperationErrorDelegate
    {
    public:
        virtual ~OperationErrorDelegate() = default;
        virtual void operationRefused(int reason, int cmd, int subopt) = 0;
    };

    // info may be null: the device then makes a default record. It owns the record either way.
    explicit Device(QObject *parent = nullptr, DeviceInfo *info = nullptr);
    ~Device() override;

    // Effective once: starts the check-alive routine with the RESTfulCommEnable setting given.
    void startMonitoring(bool restfulCommEnable);
    bool isMonitoringStarted() const { return _monitoringStarted; }
    // Whether the device's command channel got its socket. A device past the descriptor budget
    // has none: it is listed and saved like any other, but nothing watches or reaches it.
    bool isWatched() const;

    void setEventFilter(const QSharedPointer<DeviceEventFilter> &filter);
    // Where the check-alive routine delivers: through the alive-event filter to icrEventCallback.
    RoutineCallback aliveEventReceiver() const;
    // Deletes the previous delegate; null allowed.
    void setInfoRefreshDelegate(InfoRefreshDelegate *delegate);
    // Drops everything a page attached to show the device: its event pair (uiEventCallback), its
    // info refresh delegate, and the reply callback and reply listener. The manager's own hooks
    // stay. The device manager page calls it for each device it gives back, so that a page
    // listener is never called for a device the page let go.
    void detachFromPage();

    // Information. The record stays owned by the device.
    DeviceInfo *info() const { return _info; }
    QString getInfo(int index) const;
    bool isOnline() const;
    bool isAwake() const;
    bool isTypeKnown() const;
    bool isTypeVersionKnown() const;
    int modelType() const;
    // Whether the device's QDV version is at least version ("2.4.0").
    bool isFirmwareVersionAtLeast(const QString &version) const;
    bool isTypeVersionVerified() const { return _typeVersionVerified; }
    quint32 ipNumber() const { return _ipNumber; }
    quint32 idNumber() const { return _idNumber; }
    // Moves on whenever any device's numeric id changes: a structure keyed on numeric ids stays
    // valid while this reads what it read when the structure was built.
    static quint64 idGeneration() { return s_idGeneration.load(std::memory_order_relaxed); }
    quint32 wifiMacHash() const { return _wifiMacHash; }
    quint32 ethernetMacHash() const { return _ethernetMacHash; }
    QString idText() const { return _idText; }
    QString lastKnownModel() const { return _lastKnownModel; }
    QString lastKnownVersion() const { return _lastKnownVersion; }
    int placeholderNumber() const { return _placeholderNumber; }
    int cryptoSessionState() const { return _cryptoSessionState; }
    // Waits for the secure session again (a bounded wait) when the channel still negotiates one
    // and nothing else is waited for; false otherwise. A page's Refresh after the wait ran out.
    bool retryCryptoSessionWait();
    int deviceCtlFlags() const { return _deviceCtlFlags; }

    // A caller's change of one entry, which the change approval may veto; true when applied.
    bool setInfo(int index, const QString &text);
    // The device's own write of what it learnt, with the entry's side effects; always true.
    bool _commitInfo(int index, const QString &text);
    // Flags 24 online, 25 awake, 26 alert; always true.
    bool setInfoFlag(int index, bool value);
    void applyIpChange(const QString &oldIp, const QString &newIp);
    void rollbackAllChanges();
    void applyDeviceInfoEvent(const DeviceInfoEvent &event);

    // Membership by the group-list text of entry 19 (case matters).
    bool isInGroup(const QString &name) const;
    // Keeps the held placeholder number in line with id, which it may turn into a placeholder id.
    void updatePlaceholderNumber(QString &id);

    // Routines and state.
    void icrEventCallback(const pInteractiveCmdRoutineEvent &event);
    void handleAliveState(int state);
    void handleTypeVersionVerified();
    void refreshInfo();
    // refreshInfo for each device of a list, logged once.
    static void refreshInfo(const QList<Device *> &devices);
    void refreshDeviceFeatureList();
    void setMonitorZpAlertStatusEnable(bool enable);
    void onWaitActionStateTimer(int period, int count, int tick);
    void stopWaitAction();
    int waitActionState() const;
    int waitActionCount() const;
    void clearDeviceLists();
    int notify(int kind, int argument);

    // Command handlers: 0 the legacy one, 1 the preferred one (RESTful while its path is active
    // and it exists); null for any other kind.
    QSharedPointer<InteractiveCmdHandler> commandHandler(int kind) const;
    // The handler that carries operation option.subopt: the legacy one when the preferred one
    // cannot carry it and the legacy one can (as the two handlers' own tables say), else the
    // preferred one. subopt -1 asks for the option as a whole: its query and every operation the
    // route table gives it, so that a page that asks once by option gets a handler for all of it.
    // Pages pick the handler of an operation here and nowhere else.
    QSharedPointer<InteractiveCmdHandler> commandHandlerFor(int option, int subopt = -1) const;
    QSharedPointer<SequenceHandler::StatusHandler> statusHandler();
    void restfulErrorCallback(int code);
    bool isRESTfulCommAllowed() const;
    void setupRESTfulHandler();
    bool isRESTfulActive() const { return _restfulActive; }
    bool hasRESTfulHandler() const { return bool(_restfulHandler); }

    // Feature tests: pure reads of what this device can do (devicefeatures.cpp). Pages show, hide
    // or disable a function by them. Each asks, in its own fixed order, the feature list the
    // device sent, the firmware table (by type and QDV version), the preferred handler's support
    // table and fixed rules by type; none of them contacts the device.
    DeviceUserData::DeviceFeatureList getDeviceFeatureList() const;
    // Whether the feature list names the feature (found) and what it says; a feature it does not
    // name reads false, except the USB dongle status, which older firmware has without saying so.
    bool deviceFeature(int index, bool *found = nullptr) const;
    bool isVersionCompatible() const;
    bool isAesPasswordSupported() const;
    bool isPresentAgreementSupported() const;
    bool isCapability671Supported() const;
    bool isCapability663Supported() const;
    bool isLogDownloadSupported() const;
    bool isLoginSettingSupported() const;
    bool isSleepTimerSupported() const;
    bool isDeviceFeatureListSupported() const;
    bool isLiveReceiverSupported() const;
    bool isSignageSettingSupported() const;
    bool isScheduledRebootSupported() const;
    bool isHomeScreenConfigSupported() const;
    bool isHomeScreenCustomBackgroundSupported() const;
    bool isRfidLoginSupported() const;
    bool isCmdProtoEncryptSupported() const;
    bool isDynamicTimezoneListSupported() const;
    bool isMirroringTrafficMonitorSupported() const;
    bool isHomeScreenSettingSupported() const;
    bool isScreenLockStateSupported() const;
    bool isZpAlertSupported() const;
    bool isDsServiceSupported() const;
    bool isMiracastSettingSupported() const;
    bool isMiracastPasswordSupported() const;
    bool isScreenLockSupported() const;
    bool isAudioSettingSupported() const;
    bool isAudioSampleRateSupported() const;
    bool isAppStatusSupported() const;
    bool isZpLiveHubSupported() const;
    bool isZpLiveScreenSupported() const;
    bool isBlueLightFilterSupported() const;
    bool isKickstickStatusSupported() const;
    bool isDisableWifiBluetoothDriverSupported() const;
    bool isIndependentWirelessNetworkConfigureSupported() const;

    // Settings access and the checks made before every operation (settingsaccess.cpp). A page
    // asks for settings access before it changes a setting; the device asks the user through the
    // auth delegate, keeps an accepted password until clearPassword, hands it to the preferred
    // handler, or binds it to the next operation only. The flags of requestSettingsAccess and
    // checkPassword:
    enum SettingsAccessFlag {
        e_GrantOnMatch = 1,         // a matching password grants access until it is cleared
        e_BindToNextOperation = 2,  // an answer that grants nothing serves the next operation
    };
    // The prompt is an event-loop pass: a device that leaves meanwhile answers status 1 and is
    // not touched afterwards; the caller checks its own pointer too (helddevices.h).
    static AuthResultEx requestSettingsAccess(Device *device, int flags);
    static AuthResultEx checkPassword(Device *device, const QString &password, int flags);
    bool isPasswordMatched(const QString &password) const;
    // Granted, or the device has no password.
    bool isPasswordAccessGranted() const;
    // Each setter deletes the previous delegate and keeps the new one (null allowed).
    void setAuthDelegate(AuthDelegate *delegate);
    void setOperationErrorDelegate(OperationErrorDelegate *delegate);
    void clearPassword();
    // The settings password granted for the session; empty when none is kept.
    const QString &sessionPassword() const { return _settingsPassword; }
    // A page that loads the device anew (opened, Refresh) lets the next RESTful request that the
    // device refuses for want of a login ask for the password once more, after a Cancel or a
    // refused password.
    void allowRESTfulLoginPrompt();
    // The page the password was typed for without "Keep" lets the device go: the RESTful login
    // that password made ends with it. A kept password's login stays.
    void endUnkeptRESTfulLogin();

private:
    void _grantSettingsAccess(const QString &password);
    // Logs in on the preferred handler with the password and asks for a token; unkept: the user
    // typed it without "Keep", so the login ends with the page it was typed for.
    void _restfulLogin(const QString &password, bool unkept = false);
    // The key text of the password cipher: the device id after its fixed five-character prefix.
    QString _passwordKeyText() const;

public:
    // The hook that reads every command report of both handlers (devicereporthook.cpp): the
    // device first learns from the result, then passes the report on to the job queues and to
    // the caller's listener and callback, which the device keeps so that they survive a switch
    // of the preferred handler. The listener and the callback share one table of codes.
    bool setReplyListener(InteractiveCmdHandler::ReplyListener *listener, int count, const int *codes);
    bool setReplyCallback(const InteractiveCmdHandler::ReplyCallback &callback, int count, const int *codes);
    bool isReplyWanted(int code) const;
    // A report the device itself makes (a refused change); it goes out under the preferred
    // handler's face.
    void _wrapCallback(const QString &message, bool error, int status, int cmd, int subopt, const QByteArray *data);
    // The result hooks of the legacy and of the RESTful handler.
    static void _wrapCallbackEntry(void *context, const QString &message, bool error, int status, int cmd,
                                   int subopt, const QByteArray *data);
    static void _wrapRESTfulCallbackEntry(void *context, const QString &message, bool error, int status, int cmd,
                                          int subopt, const QByteArray *data);

private:
    // source: the handler that produced the report, null for the device's own.
    void _handleReport(InteractiveCmdHandler *source, const QString &message, bool error, int status, int cmd,
                       int subopt, const QByteArray *data);
    void _passReportOn(InteractiveCmdHandler *source, const QString &message, bool error, int status, int cmd,
                       int subopt, const QByteArray *data);
    void _storeReplyCodes(int count, const int *codes);
    bool _decodeReply(int cmd, int subopt, const QByteArray &data, DevOptDef::REPLY_DATA *record) const;
    // The form in which entry 22 keeps a password: encrypted and hexadecimal where the firmware
    // compares it so, else the plain text.
    QString _storedPasswordData(const QString &password) const;
    void _applyQueryResult(int cmd, int subopt, const QByteArray &data);
    void _applySetResult(int cmd, int subopt, const QByteArray *data);
    // False when the report must go no further.
    bool _applyDataReply(int cmd, int subopt, const QByteArray *data);
    void _receiveFeatureList(const QByteArray &data);
    void _endFeatureListWaitOn(int cmd, int subopt);

public Q_SLOTS:
    // True when type and version are known already; else starts the verification.
    bool triggerTypeVersionVerify();

Q_SIGNALS:
    void s_PROTOCOL_END();
    void g_connected();
    void g_disconnected();
    void s_idleModeStateChanged();
    void s_typeVersionVerified();
    void s_passwordStateChanged();
    void s_userNumberChanged();
    void s_idChanged();
    void s_cryptoSessionStateChanged();
    void s_zpAlertStatusChanged();
    void s_featureListUpdated();
    void onWaitActionStateChanged(int state, bool active);
    void onWaitActionStateCountChanged(int state, int count);

private:
    friend class __Device::_OptValidator;
    friend class __Device::_AuthBinder;

    struct _WaitAction
    {
        int state = e_NoWait;
        int count = 0;
        // An unbounded timer numbers every tick 0; the device counts them itself so that the
        // counter of an unbounded wait moves and its start is announced once.
        int unboundedTicks = 0;
        bool announced = false;
    };

    static void _icrEventCallback(void *context, pInteractiveCmdRoutineEvent *event);
    static void _waitTimerCallback(void *context, int period, int count, int tick);
    // Writes the wait record and arms the wait timer; the unbounded states announce themselves
    // at once.
    void _startWaitAction(int state, int count);
    // The refresh routine and the feature list, for a device whose type and version are known.
    void _startRefresh();
    void _createRoutines();
    // Address change side effects common to an edit and its rollback.
    void _resetAfterAddressChange();
    QSharedPointer<__Device::_WrapLegacyCmdHandler> _createLegacyHandler();
    // Entry 22 from the password bytes the device reported.
    QString _passwordDataText(const QByteArray &bytes) const;

    bool _restfulCommEnable = false;
    bool _monitoringStarted = false;
    bool _typeVersionVerified = false;
    bool _idleModeKnown = false;
    bool _settingsAccessGranted = false;
    QString _settingsPassword;
    QString _restfulAuthPassword;
    // Whether an HTTPS login with a password the user typed at a prompt went out since the last
    // token, which happens once until the user grants access again.
    bool _restfulLoginAsked = false;
    // The user cancelled the login prompt (or was refused in it): the errors of later operations
    // ask no more until the user asks for settings access again.
    bool _restfulLoginDeclined = false;
    // The RESTful handler is logged in with a password the user did not keep.
    bool _restfulLoginUnkept = false;
    DeviceInfo *_info = nullptr;
    quint32 _ipNumber = 0;
    quint32 _idNumber = 0;
    static inline std::atomic<quint64> s_idGeneration{0};
    quint32 _wifiMacHash = 0;
    quint32 _ethernetMacHash = 0;
    QString _idText;
    int _placeholderNumber = -1;
    InfoRefreshDelegate *_infoRefreshDelegate = nullptr;

public:
    // Set directly by the device manager.
    ChangeApprovalCallback changeApproval;
    InfoModifiedCallback infoModified;
    NotifierCallback notifier;
    // Set directly by the page that shows the device, replacing the previous page's pair; the
    // manager's notifier above is its own and no page touches it. Called after each state signal,
    // before the notifier.
    UiEventCallback uiEventCallback;

private:
    OperationErrorDelegate *_operationErrorDelegate = nullptr;
    AuthDelegate *_authDelegate = nullptr;
    __Device::_AuthBinder *_authBinder = nullptr;
    QSharedPointer<__Device::_WrapLegacyCmdHandler> _legacyHandler;
    QSharedPointer<__Device::_WrapRESTfulCmdHandler> _restfulHandler;
    pInteractiveCmdRoutineHandle _checkAliveRoutine;
    pInteractiveCmdRoutineHandle _userNumberRoutine;
    pInteractiveCmdRoutineHandle _verifyRoutine;
    pInteractiveCmdRoutineHandle _refreshRoutine;
    pInteractiveCmdRoutineHandle _waitTimer;
    pInteractiveCmdRoutineHandle _cryptoSessionRoutine;
    int _cryptoSessionState = 0;
    // The wait for the current negotiation ran out; no new one starts until it ends or a page asks.
    bool _cryptoSessionWaitExpired = false;
    pInteractiveCmdRoutineHandle _alertStatusRoutine;
    pInteractiveCmdRoutineHandle _deviceCtlInfoRoutine;
    InteractiveCmdHandler::ReplyListener *_replyListener = nullptr;
    InteractiveCmdHandler::ReplyCallback _replyCallback;
    int _replyCodeCount = InteractiveCmdHandler::AllCodes;
    std::array<qint32, InteractiveCmdHandler::MaxTrackedCodes> _replyCodes{};
    bool _restfulActive = false;

public:
    // Set by the device manager while it applies stored data; suppresses the change callbacks.
    bool storageUpdate = false;

private:
    int _deviceCtlFlags = 0;
    QString _lastKnownModel;
    QString _lastKnownVersion;
    QSharedPointer<__Device::_WrapStatusHandler> _statusHandler;
    __Device::_InternalFilter *_internalFilter = nullptr;
    // Parked in the wait timer's handle as its user pointer.
    std::unique_ptr<_WaitAction> _waitAction;
    // A record that arrives with model and version would complete the verification while the
    // constructor still commits it, before the routines and the wait record exist.
    bool _constructing = true;
    const int _waitTickMs;
};
