/*
 * Runs one device: it owns the info record, the command handlers, the password binder and the
 * background routines, and turns routine events into state and notices. An up event leads to
 * verification of model and version, whose success sets up the RESTful handler and refreshes the
 * data; a down event stops most routines and forgets what was learned. One wait action at a time,
 * a state with a timer, feeds the progress signals. State is changed before notify is called, so
 * that listeners read the new values. Construction and destruction depend on their order.
 */
#include "device/device.h"

#include <QDebug>

#include "command/legacy/comm.h"
#include "core/textutils.h"
#include "device/authbinder.h"
#include "device/deviceuserdata.h"
#include "device/internalfilter.h"
#include "device/optvalidator.h"
#include "device/placeholdernumbers.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/wraplegacycmdhandler.h"
#include "device/wraprestfulcmdhandler.h"
#include "device/wrapstatushandler.h"
#include "devopt/devicetype.h"
#include "legacy/communication.h"

namespace {

DeviceRoutineHandler *deviceRoutines()
{
    return DeviceRoutineHandler::instance();
}

InstantRoutineHandler *instantRoutines()
{
    return InstantRoutineHandler::instance();
}

// Each device copies this when it is constructed, so a later change reaches only devices created
// afterwards.
int waitTickInterval = Device::WaitTickMs;

} // namespace

// The device takes ownership of info and deletes it in the destructor; null gets a
// DefaultDeviceInfo.
Device::Device(QObject *parent, DeviceInfo *info)
    : QObject(parent), _info(info ? info : new DefaultDeviceInfo), _waitTickMs(waitTickInterval)
{
    _legacyHandler = _createLegacyHandler();
    // Created before the validator, which is given a pointer to it.
    _authBinder = new __Device::_AuthBinder;
    _legacyHandler->setValidatorDelegate(
        new __Device::_OptValidator(this, _authBinder, InteractiveCmdHandler::e_Legacy));
    _info->attach(this);

    // Every entry passes its side effects once (placeholder id, handler addresses, hashes), and
    // the commit afterwards leaves the construction itself unmodified.
    for (int i = 0; i < DeviceInfo::e_Device_InfoCount; ++i)
        _commitInfo(i, _info->value(i));
    _info->commit();

    // The number and hash forms are taken from the entries only now, after the loop has passed
    // each one through _commitInfo.
    _ipNumber = ipToNumber(getInfo(DeviceInfo::e_Device_IP));
    _idNumber = parseDeviceId(getInfo(DeviceInfo::e_Device_ID));
    s_idGeneration.fetch_add(1, std::memory_order_relaxed);
    _wifiMacHash = macHash(getInfo(DeviceInfo::e_Device_WifiMac));
    _ethernetMacHash = macHash(getInfo(DeviceInfo::e_Device_EthernetMac));
    _idText = getInfo(DeviceInfo::e_Device_ID);

    // Must exist before _createRoutines, which hands the filter's event path to the check-alive
    // routine.
    _internalFilter = new __Device::_InternalFilter(this, RoutineCallback{&Device::_icrEventCallback, this});
    _createRoutines();
    _waitAction = std::make_unique<_WaitAction>();
    InteractiveCmdRoutineHandler::setUserPointer(_waitTimer, _waitAction.get());
    // Until this point handleTypeVersionVerified returns at once, so a record that already names
    // model and version starts no refresh and sends no notice from inside the constructor.
    _constructing = false;
}

void Device::_createRoutines()
{
    // Every routine works over the legacy handler's channel: the routines speak the legacy
    // protocol whichever handler the pages use.
    InteractiveCmdHandler *const legacy = commandHandler(e_LegacyHandler).data();
    const RoutineCallback events{&Device::_icrEventCallback, this};

    _checkAliveRoutine = deviceRoutines()->createHandle(legacy);
    // Alive events go to the filter first, which was given _icrEventCallback to pass them on; the
    // other routines report to the device directly.
    deviceRoutines()->installCheckAlive(_checkAliveRoutine, _internalFilter->eventPath());
    _userNumberRoutine = deviceRoutines()->createHandle(legacy);
    deviceRoutines()->installUserNumber(_userNumberRoutine, events);
    _verifyRoutine = deviceRoutines()->createHandle(legacy);
    deviceRoutines()->installDeviceVerify(_verifyRoutine, events);
    if (_verifyRoutine) {
        _verifyRoutine->chain(_checkAliveRoutine);
        _verifyRoutine->chain(_userNumberRoutine);
    }
    _refreshRoutine = instantRoutines()->createHandle(legacy);
    instantRoutines()->installRefreshDeviceData(_refreshRoutine, events);
    _waitTimer = instantRoutines()->createTimerRoutine(
        InteractiveCmdRoutineHandler::TimerCallback{&Device::_waitTimerCallback, this}, -1, -1);
    _cryptoSessionState = 0;
    _cryptoSessionRoutine = deviceRoutines()->createHandle(legacy);
    deviceRoutines()->installCryptoSessionState(_cryptoSessionRoutine, events);
    _alertStatusRoutine = deviceRoutines()->createHandle(legacy);
    deviceRoutines()->installZpAlertStatus(_alertStatusRoutine, events);
    _deviceCtlInfoRoutine = deviceRoutines()->createHandle(legacy);
    deviceRoutines()->installDeviceCtlInfo(_deviceCtlInfoRoutine, events);
}

Device::~Device()
{
    // Copied now because the closing log line still needs both after the record is deleted.
    const QString id = _idText;
    const QString address = getInfo(DeviceInfo::e_Device_IP);
    qInfo() << "Device::~Device" << id << address;

    delete _info;
    // From here on getInfo returns an empty text instead of reading a deleted record.
    _info = nullptr;
    // The filter goes first among the rest so that an up event a filter still holds can no
    // longer reach us.
    delete _internalFilter;
    _internalFilter = nullptr;

    for (const pInteractiveCmdRoutineHandle &handle : {_userNumberRoutine, _checkAliveRoutine, _verifyRoutine}) {
        if (handle) {
            handle->detach();
            deviceRoutines()->stop(handle);
        }
    }
    for (const pInteractiveCmdRoutineHandle &handle : {_refreshRoutine, _waitTimer}) {
        if (handle) {
            handle->detach();
            instantRoutines()->stop(handle);
        }
    }
    // The timer routine must let go of the wait action before the next line frees it.
    InteractiveCmdRoutineHandler::setUserPointer(_waitTimer, nullptr);
    _waitAction.reset();
    for (const pInteractiveCmdRoutineHandle &handle : {_alertStatusRoutine, _cryptoSessionRoutine, _deviceCtlInfoRoutine}) {
        if (handle) {
            handle->detach();
            deviceRoutines()->stop(handle);
        }
    }

    // Callers may still hold a handler; detached, it reaches neither this device nor its
    // validator, and its reports go nowhere.
    _legacyHandler->detach();
    if (_restfulHandler)
        _restfulHandler->detach();
    // Comes after the handlers are detached, since the validator was given this pointer. Deleting
    // the binder also cuts loose the shells that callers still hold.
    delete _authBinder;
    _authBinder = nullptr;
    delete _replyListener;
    _replyListener = nullptr;
    _replyCallback = {};
    delete _operationErrorDelegate;
    delete _authDelegate;
    delete _infoRefreshDelegate;
    _operationErrorDelegate = nullptr;
    _authDelegate = nullptr;
    _infoRefreshDelegate = nullptr;
    PlaceholderNumbers::release(_placeholderNumber);
    qInfo() << "Device::~Device end" << id << address;
}

// Takes effect once per device; a later call returns early and its argument is ignored.
void Device::startMonitoring(bool restfulCommEnable)
{
    if (_monitoringStarted)
        return;
    _restfulCommEnable = restfulCommEnable;
    deviceRoutines()->start(_checkAliveRoutine);
    clearDeviceLists();
    _monitoringStarted = true;
}

bool Device::isWatched() const
{
    const QSharedPointer<Comm> &channel = _legacyHandler->comm();
    const Communication *communication = channel ? channel->communication() : nullptr;
    return communication && communication->hasSocket();
}

void Device::setEventFilter(const QSharedPointer<DeviceEventFilter> &filter)
{
    _internalFilter->setExternalFilter(filter);
}

Device::RoutineCallback Device::aliveEventReceiver() const
{
    return _internalFilter->eventPath();
}

void Device::setInfoRefreshDelegate(InfoRefreshDelegate *delegate)
{
    // Without this test, passing the current delegate again would delete the one that is about to
    // be kept.
    if (delegate == _infoRefreshDelegate)
        return;
    delete _infoRefreshDelegate;
    _infoRefreshDelegate = delegate;
}

void Device::detachFromPage()
{
    uiEventCallback = {};
    // Also deletes the delegate, which the device owns.
    setInfoRefreshDelegate(nullptr);
    // The device keeps the listener and the callback for both handlers, so clearing them here
    // clears them for whichever handler is preferred now or later.
    setReplyCallback({}, InteractiveCmdHandler::AllCodes, nullptr);
    setReplyListener(nullptr, InteractiveCmdHandler::AllCodes, nullptr);
}

QString Device::getInfo(int index) const
{
    return _info ? _info->value(index) : QString();
}

bool Device::isOnline() const
{
    return _info->flag(DeviceInfo::e_Device_Online);
}

bool Device::isAwake() const
{
    return _info->flag(DeviceInfo::e_Device_Awake);
}

bool Device::isTypeKnown() const
{
    return modelType() != 0;
}

// Stricter than isTypeKnown: a negative type counts as known there but not here, and the version
// text must be present as well.
bool Device::isTypeVersionKnown() const
{
    return modelType() > 0 && !getInfo(DeviceInfo::e_Device_QdvVersion).isEmpty();
}

int Device::modelType() const
{
    return DevDef::deviceTypeFromModelName(getInfo(DeviceInfo::e_Device_FirmwareName));
}

bool Device::isFirmwareVersionAtLeast(const QString &version) const
{
    return checkIfVerStrEqualGreater(version.trimmed(), DevDef::normalizeVersion(getInfo(DeviceInfo::e_Device_QdvVersion), -1));
}

bool Device::isInGroup(const QString &name) const
{
    const QString groups = getInfo(DeviceInfo::e_Device_Group);
    // The comparison of the whole text also lets an empty name match a device without a group.
    return groups == name || isInGroupList(groups, name);
}

void Device::updatePlaceholderNumber(QString &id)
{
    PlaceholderNumbers::update(id, _placeholderNumber);
}

void Device::_icrEventCallback(void *context, pInteractiveCmdRoutineEvent *event)
{
    if (context && event && *event)
        static_cast<Device *>(context)->icrEventCallback(*event);
}

void Device::icrEventCallback(const pInteractiveCmdRoutineEvent &event)
{
    const QString address = getInfo(DeviceInfo::e_Device_IP);
    // The type tag alone decides the casts below, so an event must carry the tag of its real
    // class.
    switch (event->type) {
    case InteractiveCmdRoutineEvent::DeviceCtlInfo: {
        const auto &e = static_cast<const DeviceCtlInfoEvent &>(*event);
        if (e.ctlFlags != 0)
            qInfo() << "Device::icrEventCallback InteractiveCmdRoutineEvent::DeviceCtlInfoEvent" << e.ctlFlags
                    << address << e.deviceId << getInfo(DeviceInfo::e_Device_ID);
        qInfo() << "e->device_id : " << e.deviceId << address;
        _deviceCtlFlags = e.ctlFlags;
        break;
    }
    case InteractiveCmdRoutineEvent::CryptoSession: {
        const int state = static_cast<const CryptoSessionEvent &>(*event).state;
        qInfo() << "Device::icrEventCallback InteractiveCmdRoutineEvent::CryptoSessionEvent" << state << address
                << getInfo(DeviceInfo::e_Device_ID);
        _cryptoSessionState = state;
        if (state == 1) {
            // Every packet of a negotiation says so again; the wait starts once per negotiation.
            if (waitActionState() != e_CryptoSessionNegotiating && !_cryptoSessionWaitExpired)
                _startWaitAction(e_CryptoSessionNegotiating, CryptoSessionWaitTicks);
        } else {
            // Leaving the negotiation clears the expired mark, so the next negotiation gets a wait
            // of its own.
            _cryptoSessionWaitExpired = false;
            if (waitActionState() == e_CryptoSessionNegotiating) {
                // Stopped before the signal, so a slot that asks for the wait state already sees
                // e_NoWait.
                stopWaitAction();
                Q_EMIT onWaitActionStateChanged(e_CryptoSessionNegotiating, false);
            }
            if (state == 2)
                refreshInfo();
        }
        notify(CryptoSessionStateChanged, 0);
        break;
    }
    case InteractiveCmdRoutineEvent::AliveState: {
        const auto &e = static_cast<const AliveStateEvent &>(*event);
        qInfo() << "e->device_id : " << e.text << address;
        // A report without an ID must not blank the known one. The ID is stored before the state
        // is handled, so listeners to the connection notice see the reported ID.
        if (!e.text.isEmpty())
            _commitInfo(DeviceInfo::e_Device_ID, e.text);
        handleAliveState(e.state);
        break;
    }
    case InteractiveCmdRoutineEvent::UserNumber:
        _commitInfo(DeviceInfo::e_Device_UserNumber, QString::number(static_cast<const UserNumberEvent &>(*event).userNumber));
        notify(UserNumberChanged, 0);
        break;
    case InteractiveCmdRoutineEvent::DeviceVerify: {
        const auto &e = static_cast<const DeviceVerifyEvent &>(*event);
        _commitInfo(DeviceInfo::e_Device_FirmwareName, e.model);
        _commitInfo(DeviceInfo::e_Device_QdvVersion, e.qdvVersion);
        break;
    }
    case InteractiveCmdRoutineEvent::DeviceInfo:
        applyDeviceInfoEvent(static_cast<const DeviceInfoEvent &>(*event));
        break;
    case InteractiveCmdRoutineEvent::ZpAlertStatus:
        setInfoFlag(DeviceInfo::e_Device_Alert, static_cast<const ZpAlertStatusEvent &>(*event).alertActive);
        notify(ZpAlertStatusChanged, 0);
        break;
    default:
        break;
    }
}

void Device::handleAliveState(int state)
{
    const QString address = getInfo(DeviceInfo::e_Device_IP);
    switch (state) {
    case AliveStateEvent::Down:
        qInfo().noquote() << address + " is down";
        if (_authDelegate && _authDelegate->isPrompting())
            _authDelegate->cancelPrompt();
        // The check-alive routine is not among those stopped: it has to report when the device
        // comes up again.
        deviceRoutines()->stop(_userNumberRoutine);
        deviceRoutines()->stop(_verifyRoutine);
        instantRoutines()->stop(_refreshRoutine);
        deviceRoutines()->stop(_alertStatusRoutine);
        // Cleared together with the model and version below, so the next up event starts a new
        // verification and its success is announced again.
        _typeVersionVerified = false;
        _deviceCtlFlags = 0;
        // Ends the wait without a signal; pages learn of it through the Disconnected notice.
        stopWaitAction();
        _commitInfo(DeviceInfo::e_Device_QdvVersion, QString());
        _commitInfo(DeviceInfo::e_Device_FirmwareName, QString());
        setInfoFlag(DeviceInfo::e_Device_Awake, true);
        setInfoFlag(DeviceInfo::e_Device_Alert, false);
        commandHandler(e_PreferredHandler)->cancelAll();
        _commitInfo(DeviceInfo::e_Device_UserNumber, QStringLiteral("0"));
        setInfoFlag(DeviceInfo::e_Device_Online, false);
        clearDeviceLists();
        notify(Disconnected, 0);
        break;
    case AliveStateEvent::Up: {
        qInfo().noquote() << address + " is up";
        setInfoFlag(DeviceInfo::e_Device_Online, true);
        // When the version is unknown, this call already announces the verification wait, so that
        // signal goes out before Connected.
        const bool known = triggerTypeVersionVerify();
        notify(Connected, 0);
        // A record that already names model and version needs no verification round trip; the
        // pages still hear of it, after they heard of the connection.
        if (known)
            handleTypeVersionVerified();
        break;
    }
    case AliveStateEvent::Sleep:
    case AliveStateEvent::Awake:
        qInfo().noquote() << address + (state == AliveStateEvent::Sleep ? " is sleep" : " is awake");
        setInfoFlag(DeviceInfo::e_Device_Awake, state == AliveStateEvent::Awake);
        // A sleep or awake report shows that the device is reachable, so it is marked online too,
        // though no Connected notice follows.
        setInfoFlag(DeviceInfo::e_Device_Online, true);
        notify(IdleModeStateChanged, 0);
        break;
    default:
        break;
    }
}

// Returns true when nothing has to be asked. Otherwise it starts a wait without a limit, which
// ends when the verification succeeds, the device goes down or another wait takes its place.
bool Device::triggerTypeVersionVerify()
{
    if (isTypeVersionKnown())
        return true;
    _startWaitAction(e_TypeVersionVerifying, -1);
    deviceRoutines()->start(_verifyRoutine);
    return false;
}

// Acts once per connection: the flag set here is cleared only when the device goes down.
void Device::handleTypeVersionVerified()
{
    if (_constructing || _typeVersionVerified || !isTypeVersionKnown())
        return;
    qInfo() << "Device::handleTypeVersionVerified success" << getInfo(DeviceInfo::e_Device_IP)
            << getInfo(DeviceInfo::e_Device_ID);
    // Set before the signals and the refresh, so a nested call returns at the top.
    _typeVersionVerified = true;
    if (waitActionState() == e_TypeVersionVerifying) {
        stopWaitAction();
        Q_EMIT onWaitActionStateChanged(e_TypeVersionVerifying, false);
    }
    // Set up before the notice, so a page that reacts to TypeVersionVerified comes after this
    // step.
    setupRESTfulHandler();
    // Another wait, such as a crypto session negotiation, holds the refresh back. When that
    // session reaches state 2, the event handler calls refreshInfo itself.
    if (waitActionState() == e_NoWait)
        refreshInfo();
    notify(TypeVersionVerified, 0);
}

void Device::refreshInfo()
{
    if (!isTypeVersionKnown())
        return;
    qInfo().noquote() << "Device::refreshInfo" << getInfo(DeviceInfo::e_Device_IP);
    _startRefresh();
}

void Device::refreshInfo(const QList<Device *> &devices)
{
    // A table starts the refreshes of a few hundred rows per pass: one log line for them all.
    int started = 0;
    for (Device *device : devices) {
        if (!device || !device->isTypeVersionKnown())
            continue;
        device->_startRefresh();
        ++started;
    }
    if (started > 0)
        qInfo().noquote() << "Device::refreshInfo" << started << "devices";
}

void Device::_startRefresh()
{
    instantRoutines()->start(_refreshRoutine);
    refreshDeviceFeatureList();
}

// An empty list counts as not yet known. Going down empties it, so the first refresh after a
// reconnect asks again. While a request is already waiting, a further refresh sends another query
// but does not restart the wait.
void Device::refreshDeviceFeatureList()
{
    // Only a request is logged: every refresh comes here, and most find the list known already.
    if (isDeviceFeatureListSupported() && getDeviceFeatureList().isEmpty()) {
        const QString address = getInfo(DeviceInfo::e_Device_IP);
        qInfo().noquote() << "refreshDeviceFeatureList" << "deviceFeatureListRequest" << address;
        // The wait first: a refusal may be reported before the query call returns, and the
        // final report is what ends the wait.
        if (waitActionState() != e_FeatureListRequested)
            _startWaitAction(e_FeatureListRequested, -1);
        // The HTTPS API has no feature-list request: the RESTful handler would send nothing and
        // no final report would ever end the wait. The legacy channel answers it on every device.
        commandHandler(e_LegacyHandler)->queryFeatureList();
    }
}

void Device::setMonitorZpAlertStatusEnable(bool enable)
{
    qInfo() << "Device::setMonitorZpAlertStatusEnable" << getInfo(DeviceInfo::e_Device_IP) << (enable ? "true" : "false");
    // Switching off comes before the support test, so it works on every device and also drops an
    // alert that is still shown.
    if (!enable) {
        deviceRoutines()->stop(_alertStatusRoutine);
        setInfoFlag(DeviceInfo::e_Device_Alert, false);
        return;
    }
    if (!isZpAlertSupported())
        return;
    // Old messages go before the routine starts, so the list holds only what arrives from now on.
    DeviceUserData::setDeviceAlertMsgList(*_info, {});
    deviceRoutines()->start(_alertStatusRoutine);
}

void Device::clearDeviceLists()
{
    DeviceUserData::setDeviceTimezoneList(*_info, {});
    DeviceUserData::setDeviceAlertMsgList(*_info, {});
    DeviceUserData::setDeviceFeatureList(*_info, {});
    // Sent after all three lists are emptied, and also when they were empty before.
    notify(FeatureListUpdated, 0);
}

// Replaces a running wait without reporting its end. The new record also starts with its tick
// counter and announced mark reset. A negative count means no limit.
void Device::_startWaitAction(int state, int count)
{
    *_waitAction = {state, count};
    instantRoutines()->setTimer(_waitTimer, _waitTickMs, count);
    // These states are announced at once instead of at the first timer tick. The made-up tick 0
    // with count -1 reaches the announcing branch, and the timer's own tick 0 then finds the wait
    // announced and does nothing.
    if (state >= e_TypeVersionVerifying)
        onWaitActionStateTimer(_waitTickMs, -1, 0);
}

void Device::setWaitTickInterval(int msecs)
{
    // Zero or a negative value restores the default interval.
    waitTickInterval = msecs > 0 ? msecs : WaitTickMs;
}

void Device::_waitTimerCallback(void *context, int period, int count, int tick)
{
    auto *device = static_cast<Device *>(context);
    if (!device || !device->_waitAction)
        return;
    // A wait without a limit counts its own ticks 0, 1, 2 and so on. They never equal the negative
    // count, so such a wait cannot run out.
    if (count < 0)
        tick = device->_waitAction->unboundedTicks++;
    device->onWaitActionStateTimer(period, count, tick);
}

// Handles one tick of the current wait. With a count of 5, tick 0 announces the start, ticks 1 to
// 4 report progress and tick 5 ends the wait.
void Device::onWaitActionStateTimer(int period, int count, int tick)
{
    Q_UNUSED(period);
    if (!_waitAction)
        return;
    const int state = _waitAction->state;
    if (count == tick) {
        // Remembers that the time ran out, so further packets of the same negotiation do not start
        // the wait again. retryCryptoSessionWait or a change of session state lifts this.
        if (state == e_CryptoSessionNegotiating)
            _cryptoSessionWaitExpired = true;
        *_waitAction = {};
        // A wait that ran out is reported under e_NoWait, while one that finished normally is
        // reported under its own state; listeners can tell the two apart by that.
        Q_EMIT onWaitActionStateCountChanged(e_NoWait, 0);
        Q_EMIT onWaitActionStateChanged(e_NoWait, false);
    } else if (tick != 0) {
        const bool elapsed = state == e_CryptoSessionNegotiating || state == e_FeatureListRequested;
        // Negotiation and feature list report the ticks gone by, bounded waits of other states the
        // ticks left: tick 2 of 5 gives 2 or 3.
        Q_EMIT onWaitActionStateCountChanged(state, elapsed ? tick : count - tick);
    } else if (!_waitAction->announced) {
        _waitAction->announced = true;
        Q_EMIT onWaitActionStateChanged(state, true);
    }
}

// Gives a negotiation that is still running another wait after the first ran out. It returns false
// when the session is not in state 1 or another wait is active, but the expired mark is cleared
// either way.
bool Device::retryCryptoSessionWait()
{
    _cryptoSessionWaitExpired = false;
    if (_cryptoSessionState != 1 || waitActionState() != e_NoWait)
        return false;
    _startWaitAction(e_CryptoSessionNegotiating, CryptoSessionWaitTicks);
    return true;
}

// Emits nothing, so a caller that wants the end reported must send the signal itself, as the
// verification and negotiation code does.
void Device::stopWaitAction()
{
    if (!_waitAction || _waitAction->state == e_NoWait)
        return;
    *_waitAction = {};
    instantRoutines()->stop(_waitTimer);
}

int Device::waitActionState() const
{
    return _waitAction ? _waitAction->state : e_NoWait;
}

int Device::waitActionCount() const
{
    return _waitAction ? _waitAction->count : 0;
}

// Tells the Qt signal's listeners first, then the page, then the notifier. The signals do not
// carry the argument. Only the notifier's answer is returned; the page's is dropped. An unknown
// kind returns 0 and reaches nobody.
int Device::notify(int kind, int argument)
{
    switch (kind) {
    case Connected: Q_EMIT g_connected(); break;
    case Disconnected: Q_EMIT g_disconnected(); break;
    case IdleModeStateChanged: Q_EMIT s_idleModeStateChanged(); break;
    case TypeVersionVerified: Q_EMIT s_typeVersionVerified(); break;
    case PasswordStateChanged: Q_EMIT s_passwordStateChanged(); break;
    case UserNumberChanged: Q_EMIT s_userNumberChanged(); break;
    case IdChanged: Q_EMIT s_idChanged(); break;
    case CryptoSessionStateChanged: Q_EMIT s_cryptoSessionStateChanged(); break;
    case ZpAlertStatusChanged: Q_EMIT s_zpAlertStatusChanged(); break;
    case FeatureListUpdated: Q_EMIT s_featureListUpdated(); break;
    default: return 0;
    }
    // A copy: the page may replace or clear its pair from inside the call.
    if (const UiEventCallback page = uiEventCallback; page.function)
        page.function(page.context, this, kind, argument);
    if (notifier.function)
        return notifier.function(notifier.context, this, kind, argument);
    return 0;
}
