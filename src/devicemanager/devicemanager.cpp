/*
 * Keeps the lists of groups and devices and changes them through queued requests. A request waits
 * for a zero timer; _defferCallback then checks permission and name or address conflicts and
 * passes it to the process methods, which change the lists, set the result code and call the
 * finish hooks. An added device without a usable ID is parked in its own record until the event
 * filter runs or refuses it. A loading depth holds back timer work while data loads, and
 * _resumePutOffWork restarts it afterwards. Removed objects leave the lists at once but are freed
 * later, since their own code may still be running.
 */
#include "devicemanager/devicemanager.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMetaType>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "core/mysetting.h"
#include "devicemanager/deviceeventfilter.h"
#include "devicemanager/deviceeventwrapper.h"
#include "devicemanager/devicemanageruserdata.h"
#include "devicemanager/duphandler.h"
#include "devicemanager/internalresult.h"
#include "storage/zplivehub.h"
#include "transport/socket/socketdestroyedwaiter.h"

namespace {

using Info = Device::DeviceInfo;

void registerMetaTypes()
{
    // The initialiser of a local static runs on the first call only, so further managers do not
    // repeat the registration.
    static const bool registered = [] {
        qRegisterMetaType<DeviceManager::pPendingResults>("pPendingResults");
        qRegisterMetaType<DeviceManager::pDuplicateList>("pDuplicateList");
        return true;
    }();
    Q_UNUSED(registered);
}

void startOneShot(TimerCallback &timer, int msecs)
{
    timer.remaining = 1;
    // A negative delay counts as 0, so -5 starts the timer just as 0 does.
    timer.timer.start(qMax(0, msecs));
}

bool isUsableDeviceId(const QString &id)
{
    // An ID counts as usable when it is not empty and does not begin with a capital D: "1234"
    // passes, "D1234" does not. The test is case sensitive.
    return !id.isEmpty() && !id.startsWith(QLatin1Char('D'));
}

// The code a request gets when its object was deleted before the queue reached it.
int goneTargetCode(int operation, int type)
{
    switch (operation) {
    case DeviceManager::e_AddRequest: return DeviceManager::e_AddRefused;
    case DeviceManager::e_RemoveRequest: return DeviceManager::e_RemoveRefused;
    // A change whose object is gone reuses the conflict codes: a group answers e_GroupNameExists,
    // a device e_IpAddressInUse.
    default: return type == DeviceManager::e_GroupTarget ? DeviceManager::e_GroupNameExists : DeviceManager::e_IpAddressInUse;
    }
}

} // namespace

// Answers 0 for online and awake, 1 for online but asleep, 2 for offline or null.
// countDeviceStates depends on these numbers.
int deviceConnectStatus(const Device *device)
{
    if (!device || !device->isOnline())
        return 2;
    return device->isAwake() ? 0 : 1;
}

DeviceManager::Result::~Result()
{
    // The hook gets an object under destruction whose derived part is already gone, so it may use
    // the pointer value and the base fields but must not cast to _InternalResult.
    if (releaseHook.function)
        releaseHook.function(releaseHook.context, this);
}

void DeviceManager::Result::setCode(int value)
{
    // The code is stored before the callback runs, so the callback reads the new value. It runs
    // inside this call, each time a code is set, and may delete the request's target.
    code = value;
    if (completion.function)
        completion.function(completion.context, this);
}

DeviceManager::DeviceManager()
    : _d(new _DeviceEventWrapper)
{
    _DeviceManagerUserData::keys();
    // The callbacks are plain function pointers, so the manager travels beside them as context and
    // the static entry functions cast it back.
    _d->eventCallback = {&DeviceManager::_dispatchEntry, this};
    _d->defferTimer.function = &DeviceManager::_defferEntry;
    _d->loadTimer.function = &DeviceManager::_loadEntry;
    _d->saveTimer.function = &DeviceManager::_saveEntry;
    for (TimerCallback *timer : {&_d->defferTimer, &_d->loadTimer, &_d->saveTimer}) {
        timer->context = this;
        timer->remaining = -1;
    }
    // Only the exact text "True" switches this on; a missing setting reads as an empty string and
    // leaves it off, as does "true".
    _d->restfulCommEnable = MySetting::getInstance()->get(QStringLiteral("RESTfulCommEnable"), QString()) == QLatin1String("True");
    // The filter casts this context back to a DeviceManager, so it has to be this object and
    // nothing else.
    _d->eventFilter = QSharedPointer<_DeviceEventFilter>::create(DeviceLookup{&DeviceManager::findDevicesByIdEntry, this});
    registerMetaTypes();
}

// Cuts the ways back into the manager before its private part goes: device signals, the filter's
// lookup, the timers and the queued requests. Objects still listed are dropped from the lists
// without being deleted; only those that have already left are freed here.
DeviceManager::~DeviceManager()
{
    qInfo() << "DeviceManager::~DeviceManager";
    for (Device *device : std::as_const(_devices))
        _d->disconnectDevice(device);
    _devices.clear();
    _groups.clear();
    // Devices still holding the filter must not reach this manager through its lookup.
    if (auto *filter = dynamic_cast<_DeviceEventFilter *>(_d->eventFilter.data()))
        filter->detach();
    _d->eventFilter.reset();
    for (TimerCallback *timer : {&_d->defferTimer, &_d->loadTimer, &_d->saveTimer}) {
        timer->timer.stop();
        timer->function = nullptr;
    }
    // A queued request may be held elsewhere; it must not reach this manager any more.
    for (const pResult &request : std::as_const(_d->requestQueue)) {
        if (auto *internal = _InternalResult::cast(request.data())) {
            internal->manager = nullptr;
            internal->run = nullptr;
        }
    }
    _d->requestQueue.clear();
    // What has left but not been freed yet goes with the manager.
    freeLeftObjects();
    // Last, because the steps above still use it. Zero timers that have it as their context are
    // dropped with it.
    delete _d;
}

// Deletes what _deleteTarget has set aside. With pace, it is called after each deletion so that a
// long teardown can let the event loop run; without it, everything goes in one stretch.
void DeviceManager::freeLeftObjects(const std::function<void()> &pace)
{
    // A device whose own event handling is on the stack keeps its deferred deletion.
    if (_d->parkedRunDepth == 0) {
        // The list is taken out of the member first, because pace may run the event loop and more
        // devices may leave meanwhile. Those go into the fresh list and do not disturb this walk.
        for (const QPointer<Device> &device : std::exchange(_d->leavingDevices, {})) {
            // Null when its deferred deletion already ran during an earlier pace.
            delete device.data();
            if (pace)
                pace();
        }
    }
    if (!pace) {
        _d->freeLeavingGroups();
        return;
    }
    // These are raw pointers, so taking them out of the member also keeps a group timer that fires
    // during pace from deleting the same groups again.
    for (Group *group : std::exchange(_d->leavingGroups, {})) {
        delete group;
        pace();
    }
}

// Empties both lists before a reload, groups first, then devices, then the objects set aside.
// Without yield it runs straight through; with it, yield is called whenever a slice of sliceMs has
// been used up.
void DeviceManager::clearForReload(const std::function<void()> &yield, int sliceMs)
{
    QElapsedTimer slice;
    slice.start();
    const std::function<void()> pace = [&] {
        // The time is checked between objects, never inside one. With sliceMs 20 and 8 ms per
        // object, the checks at 8 and 16 ms pass on and the one at 24 ms yields.
        if (!yield || slice.elapsed() < sliceMs)
            return;
        yield();
        // The clock restarts after the yield, so time spent in the event loop does not count
        // against the next slice.
        slice.restart();
    };
    _SocketDestroyedWaiter waiter;
    // Armed before the first object goes and waited on after the last deletion, so it spans the
    // whole teardown.
    waiter.arm();
    // Groups one by one too: a group that leaves walks its members.
    qInfo() << "DeviceManager::clearAllGroups";
    // Walks a copy, since each removal takes the group out of _groups.
    for (Group *group : QList<Group *>(_groups)) {
        // With no parked removal, takePendingResult answers the placeholder aimed at this group,
        // so the ordinary removal path runs without a queued request.
        DeviceManager::processRemoveRequest(takePendingResult(group, e_RemoveRequest, true));
        pace();
    }
    // Freed right after, below, unless a device's own event handling is on the stack.
    _d->freeingLeftDirectly = _d->parkedRunDepth == 0;
    clearAllDevices(pace);
    // Lowered before the freeing starts: a device that leaves during one of the paces below is no
    // longer covered by this teardown and needs its deferred deletion again.
    _d->freeingLeftDirectly = false;
    freeLeftObjects(pace);
    waiter.wait();
}

// Device events.

void DeviceManager::onDeviceDataCompletion(Device *) {}
// The event hooks do nothing here. dispatchDeviceEvent picks one by the event code.
void DeviceManager::onDeviceOnline(Device *) {}
void DeviceManager::onDeviceOffline(Device *) {}
void DeviceManager::onDeviceIdleModeChanged(Device *) {}
void DeviceManager::onDeviceTypeVersionVerified(Device *) {}
void DeviceManager::onDeviceIdChanged(Device *) {}
void DeviceManager::onDeviceFeatureListUpdated(Device *) {}
void DeviceManager::onSaveDataBegin(int) {}
void DeviceManager::onSaveDataPartiallyFinished(int) {}
void DeviceManager::onSaveDataFinished(int) {}

// While this answers false, clearAllDevices skips onDevicesReloaded.
bool DeviceManager::shouldNotifyDevicesReloaded()
{
    return false;
}

void DeviceManager::onDevicesReloaded() {}

// Appends without looking for a duplicate; _defferCallback compares the name before a queued add
// gets this far.
bool DeviceManager::addGroup(Group *group)
{
    _groups.append(group);
    return true;
}

bool DeviceManager::removeGroup(Group *group)
{
    // False for a group that is not listed, which processRemoveRequest turns into e_RemoveRefused.
    return _groups.removeOne(group);
}

bool DeviceManager::addDevice(Device *device)
{
    // Signals, delegates, list entry and filter are all in place before monitoring starts, so the
    // first event of the device finds it listed and wired. A device that waited for its ID has
    // already had startMonitoring called once while parked.
    _d->connectDevice(device);
    device->setOperationErrorDelegate(createOperationErrorDelegate());
    device->setAuthDelegate(createAuthDelegate());
    _devices.append(device);
    device->setEventFilter(_d->eventFilter);
    // Runs after the append, so the list handed over already contains the device itself.
    _DupHandler::makeDupRecords(device, _devices);
    // Past the descriptor budget the device has no socket: it stays listed and saved, and no
    // routine runs for it.
    if (device->isWatched())
        device->startMonitoring(_d->restfulCommEnable);
    return true;
}

bool DeviceManager::removeDevice(Device *device)
{
    // Checked first, so that an unlisted device is refused with its connections, duplicate records
    // and groups untouched.
    if (!_devices.removeOne(device))
        return false;
    _d->disconnectDevice(device);
    _DupHandler::clearDupRecords(device);
    // Hub membership (entry 20) is the hub level's business.
    const QStringList names = Device::splitGroupList(device->getInfo(Info::e_Device_Group));
    // The device's group field holds names, not pointers. A name without a listed group is
    // skipped, and the field itself is left as it is.
    for (const QString &name : names) {
        if (Group *group = findGroupByName(name))
            group->removeMember(device);
    }
    return true;
}

// addDevice passes the answer on as it stands, so here each device is given a null delegate. The
// same goes for createAuthDelegate.
Device::OperationErrorDelegate *DeviceManager::createOperationErrorDelegate()
{
    return nullptr;
}

Device::AuthDelegate *DeviceManager::createAuthDelegate()
{
    return nullptr;
}

QList<Group *> DeviceManager::groups()
{
    // Returned by value, so a caller can walk the list while requests change the member. The
    // pointers still refer to the manager's own objects.
    return _groups;
}

QList<Device *> DeviceManager::devices()
{
    return _devices;
}

void DeviceManager::clearAll()
{
    // Groups go first, so removeDevice then finds no group to take each device out of.
    clearAllGroups();
    clearAllDevices();
}

void DeviceManager::onLoadDataBegin(int) {}
void DeviceManager::onLoadDataFinished(int) {}
void DeviceManager::onDatabaseSyncRequired() {}

QStringList DeviceManager::groupNames()
{
    QStringList names;
    names.reserve(_groups.size());
    for (const Group *group : std::as_const(_groups))
        names.append(group->info()->value(Group::e_Name));
    return names;
}

bool DeviceManager::mayRead()
{
    return false;
}

// While this answers false, _queueRequest queues nothing and returns an empty result, and
// _defferCallback ends whatever is already queued with e_NoPermission.
bool DeviceManager::mayWrite()
{
    return false;
}

// True blocks new requests just as a missing write permission does, and ends the queued ones with
// e_SyncRequired. The permission is tested first and wins when both apply.
bool DeviceManager::isSyncRequired()
{
    return false;
}

bool DeviceManager::isDataModified()
{
    return false;
}

// The new group is in no list until an add request for it succeeds. An add that fails through
// _finish deletes it.
Group *DeviceManager::createGroup()
{
    return new Group(new Group::DefaultGroupInfo);
}

Device *DeviceManager::createDevice()
{
    return new Device(nullptr, new Device::DefaultDeviceInfo);
}

// Lookups.

QList<Device *> DeviceManager::deviceList() const
{
    return _devices;
}

int DeviceManager::unwatchedDeviceCount() const
{
    return int(std::count_if(_devices.cbegin(), _devices.cend(), [](const Device *device) { return !device->isWatched(); }));
}

QList<Group *> DeviceManager::groupList() const
{
    return _groups;
}

Device *DeviceManager::findDeviceByIp(const QList<Device *> &devices, const QString &ip)
{
    // The address is converted once and compared as a number, so spelling differences that convert
    // to the same number still match. The first match in list order is returned.
    const quint32 number = Device::ipToNumber(ip);
    for (Device *device : devices) {
        if (device->ipNumber() == number)
            return device;
    }
    return nullptr;
}

QList<Device *> DeviceManager::findDevicesById(const QString &id) const
{
    QList<Device *> found;
    const quint32 key = Device::parseDeviceId(id);
    // An ID that parses to 0 matches nothing. Without this test it would match each listed device
    // whose own number is 0.
    if (key == 0)
        return found;
    for (Device *device : _devices) {
        if (device->idNumber() == key)
            found.append(device);
    }
    return found;
}

QList<Device *> DeviceManager::findDevicesByIdEntry(void *context, const QString &id)
{
    // Static entry for the event filter's lookup; a null context answers an empty list.
    return context ? static_cast<DeviceManager *>(context)->findDevicesById(id) : QList<Device *>();
}

DeviceStateCounts DeviceManager::countDeviceStates(const QList<Device *> &devices)
{
    DeviceStateCounts counts;
    for (const Device *device : devices) {
        switch (deviceConnectStatus(device)) {
        case 0: ++counts.awake; break;
        case 1: ++counts.asleep; break;
        default: break;
        }
    }
    // Offline is what remains: of 10 devices with 4 awake and 3 asleep, 3 are offline. A null
    // entry lands here too, because deviceConnectStatus answers 2 for it.
    counts.offline = int(devices.size()) - counts.awake - counts.asleep;
    return counts;
}

Group *DeviceManager::findGroupByName(const QString &name) const
{
    for (Group *group : _groups) {
        // An exact, case-sensitive comparison; the first group with the name wins.
        if (group->info()->value(Group::e_Name) == name)
            return group;
    }
    return nullptr;
}

void DeviceManager::clearAllGroups()
{
    qInfo() << "DeviceManager::clearAllGroups";
    // The copy keeps the walk stable while the removals shrink _groups.
    const QList<Group *> groups = _groups;
    for (Group *group : groups)
        DeviceManager::processRemoveRequest(takePendingResult(group, e_RemoveRequest, true));
}

// Removes each device that was listed at the start, calling pace after each one if it is given.
// The devices are set aside by _deleteTarget, not deleted inside this loop.
void DeviceManager::clearAllDevices(const std::function<void()> &pace)
{
    qInfo() << "DeviceManager::clearAllDevices";
    const QList<Device *> devices = _devices;
    for (Device *device : devices) {
        DeviceManager::processRemoveRequest(takePendingResult(device, e_RemoveRequest, true));
        if (pace)
            pace();
    }
    // Asked once after the whole walk, not for each device.
    if (shouldNotifyDevicesReloaded())
        onDevicesReloaded();
}

void DeviceManager::_dispatchEntry(void *context, Device *device, int code)
{
    static_cast<DeviceManager *>(context)->dispatchDeviceEvent(device, code);
}

void DeviceManager::dispatchDeviceEvent(Device *device, int code)
{
    switch (code) {
    case e_DataCompletion: onDeviceDataCompletion(device); break;
    case e_Online: onDeviceOnline(device); break;
    case e_Offline: onDeviceOffline(device); break;
    case e_IdleModeChanged: onDeviceIdleModeChanged(device); break;
    case e_TypeVersionVerified: onDeviceTypeVersionVerified(device); break;
    case e_IdChanged:
        // Links made for the old ID go before those for the new one are built, and both steps come
        // before the hook, so onDeviceIdChanged sees the records of the new ID.
        _DupHandler::clearDupRecords(device);
        _DupHandler::makeDupRecords(device, _devices);
        onDeviceIdChanged(device);
        break;
    case e_FeatureListUpdated: onDeviceFeatureListUpdated(device); break;
    default: break;
    }
}

// Requests.

DeviceManager::pResult DeviceManager::_queueRequest(void *target, int type, int operation)
{
    // An empty result means nothing was queued: the callers have to test for it, and the object
    // stays with the requester.
    if (!target || !mayWrite() || isSyncRequired())
        return {};
    auto request = QSharedPointer<_InternalResult>::create();
    request->target = target;
    request->type = type;
    request->operation = operation;
    // With the manager and a run method stored, a parked request can be run later by
    // invokeResultCallback without passing through the queue again.
    request->manager = this;
    switch (operation) {
    case e_AddRequest: request->run = &DeviceManager::_runAddRequest; break;
    case e_RemoveRequest: request->run = &DeviceManager::_runRemoveRequest; break;
    default: request->run = &DeviceManager::_runChangeRequest; break;
    }
    _d->requestQueue.append(request);
    // The queue is worked off from the event loop, not inside this call. That leaves the caller
    // time to set a completion callback or fill in the changes on the returned request.
    startDefferTimer(0);
    return request;
}

DeviceManager::pResult DeviceManager::requestAddGroup(Group *group)
{
    return _queueRequest(group, e_GroupTarget, e_AddRequest);
}

DeviceManager::pResult DeviceManager::requestRemoveGroup(Group *group)
{
    return _queueRequest(group, e_GroupTarget, e_RemoveRequest);
}

DeviceManager::pResult DeviceManager::requestAddDevice(Device *device)
{
    return _queueRequest(device, e_DeviceTarget, e_AddRequest);
}

DeviceManager::pResult DeviceManager::requestRemoveDevice(Device *device)
{
    return _queueRequest(device, e_DeviceTarget, e_RemoveRequest);
}

DeviceManager::pResult DeviceManager::requestChangeGroup(Group *group, const pGroupChanges &changes)
{
    const pResult request = _queueRequest(group, e_GroupTarget, e_ChangeRequest);
    // Filling in the changes after queueing is in time, because the queue is not run before
    // control returns to the event loop.
    if (request)
        _InternalResult::cast(request.data())->groupChanges = changes;
    return request;
}

DeviceManager::pResult DeviceManager::requestChangeDevice(Device *device, const pDeviceChanges &changes)
{
    const pResult request = _queueRequest(device, e_DeviceTarget, e_ChangeRequest);
    if (request)
        _InternalResult::cast(request.data())->deviceChanges = changes;
    return request;
}

// Finds the list of parked requests kept in the target's own info record under a shared key.
// Without create, a target that has none answers null, as do a null target and an unknown type.
// The target is dereferenced, so it must still be alive.
DeviceManager::PendingResults *DeviceManager::_pendingList(void *target, int type, bool create) const
{
    if (!target)
        return nullptr;
    const int key = _DeviceManagerUserData::keys().pendingResults.key();
    QVariant stored;
    if (type == e_GroupTarget)
        stored = static_cast<Group *>(target)->info()->userData(key);
    else if (type == e_DeviceTarget)
        stored = static_cast<Device *>(target)->info()->userData(key);
    else
        return nullptr;
    auto list = stored.value<pPendingResults>();
    if (!list && create) {
        list = pPendingResults::create();
        // The variant holds a shared pointer, so the record and the caller work on the same list
        // and not on a copy.
        const QVariant value = QVariant::fromValue(list);
        if (type == e_GroupTarget)
            static_cast<Group *>(target)->info()->setUserData(key, value);
        else
            static_cast<Device *>(target)->info()->setUserData(key, value);
    }
    // The record keeps the list alive as long as the target lives.
    return list.data();
}

void DeviceManager::appendPendingResult(const pResult &request)
{
    if (!request)
        return;
    // The list holds a strong reference: a parked request lives until it is taken, forgotten or
    // its target's record goes.
    if (PendingResults *list = _pendingList(request->target, request->type, true))
        list->append(request);
}

// Finds the first parked request of the given operation, leaving it in place or removing it as
// take says. The answer is never empty: when nothing matches, it is a shared placeholder aimed at
// the target.
DeviceManager::pResult DeviceManager::_takePending(void *target, int type, int operation, bool take)
{
    if (PendingResults *list = _pendingList(target, type, false)) {
        const auto matches = [operation](const pResult &r) {
            const _InternalResult *internal = _InternalResult::cast(r.data());
            return internal && internal->operation == operation;
        };
        if (!take) {
            for (const pResult &r : std::as_const(*list)) {
                if (matches(r))
                    return r;
            }
        } else {
            // The requests passed over move to the back, so they are looked at last next time.
            for (qsizetype left = list->size(); left > 0; --left) {
                // Taking the add from change, add, remove moves change to the back and leaves
                // remove, change. When nothing matches, the count ends the loop after one full
                // turn and the order is as before.
                const pResult r = list->takeFirst();
                if (matches(r))
                    return r;
                list->append(r);
            }
        }
    }
    // One placeholder serves all targets of a kind and is aimed anew by each call that finds
    // nothing, even one that only looks. Finish with it before the next call, or it will point to
    // another object.
    pResult &placeholder = type == e_GroupTarget ? _d->groupPlaceholder : _d->devicePlaceholder;
    if (!placeholder) {
        auto made = QSharedPointer<_InternalResult>::create();
        made->placeholder = true;
        made->type = type;
        placeholder = made;
    }
    auto *internal = _InternalResult::cast(placeholder.data());
    internal->target = target;
    internal->operation = operation;
    return placeholder;
}

DeviceManager::pResult DeviceManager::takePendingResult(Group *group, int operation, bool take)
{
    return _takePending(group, e_GroupTarget, operation, take);
}

DeviceManager::pResult DeviceManager::takePendingResult(Device *device, int operation, bool take)
{
    return _takePending(device, e_DeviceTarget, operation, take);
}

void DeviceManager::invokeResultCallback(const pResult &request)
{
    // Placeholders and requests cut off by the manager's destructor have no run method or manager,
    // so they end here.
    auto *internal = request ? _InternalResult::cast(request.data()) : nullptr;
    if (!internal || !internal->run || !internal->manager)
        return;
    // The request runs on the manager stored in it, not on the one this was called on. The private
    // part is fetched beforehand, so the same counter is raised and lowered.
    _DeviceEventWrapper *d = internal->manager->_d;
    // While this is above 0, freeLeftObjects leaves devices to their deferred deletion, because
    // the device whose event started the run is still on the stack.
    ++d->parkedRunDepth;
    (internal->manager->*internal->run)(request);
    --d->parkedRunDepth;
}

void DeviceManager::_forget(Result *request)
{
    // Compares addresses, not contents. A request can sit in the queue or in its target's parked
    // list, so both are searched; no code is set and no callback runs.
    _d->requestQueue.removeIf([request](const pResult &r) { return r.data() == request; });
    if (PendingResults *list = _pendingList(request->target, request->type, false))
        list->removeIf([request](const pResult &r) { return r.data() == request; });
}

void DeviceManager::_notifyFinished(const pResult &request)
{
    const _InternalResult *internal = _InternalResult::cast(request.data());
    switch (internal ? internal->operation : -1) {
    case e_AddRequest: onAddRequestFinished(request); break;
    case e_RemoveRequest: onRemoveRequestFinished(request); break;
    case e_ChangeRequest: onChangeRequestFinished(request); break;
    default: break;
    }
}

void DeviceManager::_finish(const pResult &request, int code)
{
    // The completion callback comes before the manager's hook. For a failed add the hook gives the
    // object up for deletion, so the requester hears of the failure while the target is still set.
    request->setCode(code);
    _notifyFinished(request);
}

// Gives up the object of a finished request. It clears the pointers to it in this request and in
// the queue, then sets it aside to be freed later. Callers run their callbacks and hooks first,
// since these may still need the target.
void DeviceManager::_deleteTarget(const pResult &request)
{
    void *const target = request->target;
    if (!target)
        return;
    const int type = request->type;
    // Requests still queued for the object finish as refused instead of touching freed memory.
    for (const pResult &queued : std::as_const(_d->requestQueue)) {
        if (queued->target == target)
            queued->target = nullptr;
    }
    request->target = nullptr;
    // The object has left the lists (the removal was its announcement). It is freed on a later
    // pass of the event loop: the device's own event handling, or a page's call on it, may still
    // be on the stack.
    if (type == e_GroupTarget) {
        // An empty list means no timer is under way, so one timer serves a whole batch: the first
        // of 50 groups starts it and the other 49 just join the list.
        if (_d->leavingGroups.isEmpty())
            QTimer::singleShot(0, _d, [d = _d] { d->freeLeavingGroups(); });
        _d->leavingGroups.append(static_cast<Group *>(target));
    } else if (type == e_DeviceTarget) {
        auto *device = static_cast<Device *>(target);
        if (_d->leavingDevices.size() >= _d->leavingPruneAt) {
            _d->leavingDevices.removeAll(nullptr);
            // The limit follows the survivors: if 40 of 64 entries are still alive, the next
            // clean-up comes at 80; if 10 are, it stays at 64.
            _d->leavingPruneAt = qMax<qsizetype>(64, 2 * _d->leavingDevices.size());
        }
        _d->leavingDevices.append(device);
        // A deletion posted for every device of a teardown would make each direct deletion after
        // it scan the thread's queue of them all.
        if (!_d->freeingLeftDirectly)
            device->deleteLater();
    }
}

void DeviceManager::_defferEntry(void *context)
{
    static_cast<DeviceManager *>(context)->_defferCallback();
}

// Works off the whole queue in one pass, oldest request first, and saves once at the end. Each
// request is refused, parked or handed to its process method; the name and address checks happen
// here and not in those methods.
void DeviceManager::_defferCallback()
{
    if (_d->loadingDepth > 0) {
        // Only noted; _resumePutOffWork starts the timer again when the load is over, and the
        // requests stay queued until then.
        _d->defferPutOff = true;
        return;
    }

    int failure = e_Done;
    // Asked again although _queueRequest has already done so, since the answer may have changed
    // while the request waited.
    if (!mayWrite())
        failure = e_NoPermission;
    else if (isSyncRequired())
        failure = e_SyncRequired;
    if (failure != e_Done) {
        // Each request leaves the queue before its callbacks run, so they may alter the queue
        // without upsetting this loop. Nothing is saved on this path.
        while (!_d->requestQueue.isEmpty())
            _finish(_d->requestQueue.takeFirst(), failure);
        return;
    }

    bool changed = false;
    while (!_d->requestQueue.isEmpty()) {
        // Holding the request here keeps it alive through its callbacks even when nobody else
        // refers to it.
        const pResult request = _d->requestQueue.takeFirst();
        auto *internal = _InternalResult::cast(request.data());
        if (!internal)
            continue;
        qInfo() << "DeviceManager::_defferCallback" << internal->operation << request->type;
        // _deleteTarget clears the target of requests queued behind the one that gave the object
        // up. A second removal of the same device ends here with e_RemoveRefused.
        if (!request->target && request->type != 0) {
            _finish(request, goneTargetCode(internal->operation, request->type));
            continue;
        }
        switch (internal->operation) {
        case e_RemoveRequest:
            processRemoveRequest(request);
            changed = true;
            break;
        case e_ChangeRequest:
            if (request->type == e_GroupTarget) {
                if (!internal->groupChanges)
                    break;
                const QString name = internal->groupChanges->value(Group::e_Name);
                Group *group = request->group();
                const Group *holder = findGroupByName(name);
                // With groups A and B listed, renaming A to B is refused. An empty or unchanged
                // name passes, and so does a name whose holder is the group itself.
                if (!name.isEmpty() && name != group->info()->value(Group::e_Name) && holder && holder != group) {
                    _finish(request, e_GroupNameExists);
                    break;
                }
            } else if (request->type == e_DeviceTarget) {
                if (!internal->deviceChanges)
                    break;
                const QString ip = internal->deviceChanges->value(Info::e_Device_IP);
                Device *device = request->device();
                // The text is compared first and the number after it. An address written
                // differently but converting to the same number finds the device itself as holder,
                // and the change goes through.
                if (!ip.isEmpty() && ip != device->getInfo(Info::e_Device_IP)) {
                    const Device *holder = findDeviceByIp(_devices, ip);
                    if (holder && holder != device) {
                        _finish(request, e_IpAddressInUse);
                        break;
                    }
                }
            }
            processChange(request);
            break;
        case e_AddRequest:
            if (request->type == e_GroupTarget) {
                // Compares with listed groups only; the one being added is not in the list yet, so
                // a hit means another group or a repeated add.
                if (findGroupByName(request->group()->info()->value(Group::e_Name))) {
                    _finish(request, e_GroupNameExists);
                    break;
                }
            } else if (request->type == e_DeviceTarget) {
                Device *device = request->device();
                if (findDeviceByIp(_devices, device->getInfo(Info::e_Device_IP))) {
                    _finish(request, e_IpAddressInUse);
                    break;
                }
                if (!isUsableDeviceId(device->getInfo(Info::e_Device_ID))) {
                    // Parked until the device tells its ID.
                    device->setEventFilter(_d->eventFilter);
                    // Parked before monitoring starts, so the event filter finds the request when
                    // the device comes up. No code is set yet, and the requester hears nothing
                    // until the filter releases it. The later run starts its own save, so changed
                    // stays as it is.
                    appendPendingResult(request);
                    device->startMonitoring(_d->restfulCommEnable);
                    break;
                }
            }
            processAddRequest(request);
            changed = true;
            break;
        default:
            break;
        }
    }
    // One save covers the pass: five adds lead to a single call with true. A pass with nothing but
    // changes or parked adds passes false.
    processSaveData(changed);
}

void DeviceManager::processAddRequest(const pResult &request)
{
    bool added = false;
    if (request->type == e_GroupTarget && request->target)
        added = addGroup(request->group());
    else if (request->type == e_DeviceTarget && request->target)
        added = addDevice(request->device());
    else
        return;
    // A refusal also reaches onAddRequestFinished, which gives up the object unless it is listed.
    _finish(request, added ? e_Done : e_AddRefused);
}

void DeviceManager::processRemoveRequest(const pResult &request)
{
    bool removed = false;
    if (request->type == e_GroupTarget && request->target)
        removed = removeGroup(request->group());
    else if (request->type == e_DeviceTarget && request->target)
        removed = removeDevice(request->device());
    // Does not use _finish, because the object may be given up only after both the callback and
    // the hook have seen it. A refused removal leaves it alone.
    request->setCode(removed ? e_Done : e_RemoveRefused);
    onRemoveRequestFinished(request);
    if (request->code == e_Done)
        _deleteTarget(request);
}

void DeviceManager::processChange(const pResult &request)
{
    const _InternalResult *internal = _InternalResult::cast(request.data());
    if (request->type == e_GroupTarget) {
        Group *group = request->group();
        if (group && internal && internal->groupChanges) {
            // A hub has five fields, a group two; the info tells which of them a change copies.
            Group::GroupInfo *info = group->info();
            const int count = dynamic_cast<ZpLiveHub *>(group) ? int(ZpLiveHub::e_FieldCount) : 2;
            for (int i = 0; i < count; ++i) {
                // Each editable field is written, so the changes must carry the wanted value for
                // all of them and not just for those that differ. Other fields keep what they
                // have.
                if (info->isEditable(i))
                    group->setInfoValue(i, internal->groupChanges->value(i));
            }
        }
    } else if (request->type == e_DeviceTarget) {
        Device *device = request->device();
        if (device && internal && internal->deviceChanges) {
            for (int i = 0; i < Info::e_Device_InfoCount; ++i) {
                // As with groups, all editable fields are overwritten and the rest are skipped.
                if (device->info()->isEditable(i))
                    device->setInfo(i, internal->deviceChanges->value(i));
            }
        }
    } else {
        return;
    }
    request->setCode(e_Done);
    // The hook follows the code, so it can read the result from the request.
    onChangeRequestFinished(request);
}

// Disposes of the object of a failed add, so a requester must not keep using it once the failure
// is reported. Refusals given by setCode alone do not come through here.
void DeviceManager::onAddRequestFinished(const pResult &request)
{
    if (request->code == e_Done)
        return;
    // A second add of a listed object fails on its own name or address; the listed object stays.
    if (_groups.contains(request->group()) || _devices.contains(request->device()))
        return;
    _deleteTarget(request);
}

void DeviceManager::onRemoveRequestFinished(const pResult &) {}
void DeviceManager::onChangeRequestFinished(const pResult &) {}

bool DeviceManager::processLoadData()
{
    return false;
}

bool DeviceManager::processSaveData(bool)
{
    return false;
}

void DeviceManager::_runAddRequest(const pResult &request)
{
    processAddRequest(request);
    // A parked add runs outside _defferCallback and misses the save at its end, so it asks for its
    // own. The flag makes _saveDataTimeout pass true to processSaveData.
    _d->immediateSave = true;
    startSaveTimer(0);
}

void DeviceManager::_runRemoveRequest(const pResult &request)
{
    processRemoveRequest(request);
    _d->immediateSave = true;
    startSaveTimer(0);
}

void DeviceManager::_runChangeRequest(const pResult &request)
{
    processChange(request);
    // Unlike an add or removal, a change does not raise the immediate flag; the save passes true
    // only if something else has raised it.
    startSaveTimer(0);
}

// Timers and the loading guard.

void DeviceManager::startDefferTimer(int msecs)
{
    startOneShot(_d->defferTimer, msecs);
}

void DeviceManager::startLoadTimer(int msecs)
{
    startOneShot(_d->loadTimer, msecs);
}

void DeviceManager::startSaveTimer(int msecs)
{
    startOneShot(_d->saveTimer, msecs);
}

void DeviceManager::stopSaveTimer()
{
    // Stops just the timer. A raised immediate flag stays for the next save, and a save put off by
    // a load still starts after it.
    _d->saveTimer.timer.stop();
}

void DeviceManager::setImmediateSave(bool immediate)
{
    _d->immediateSave = immediate;
}

bool DeviceManager::isImmediateSave() const
{
    return _d->immediateSave;
}

int DeviceManager::saveMode() const
{
    return _d->saveMode;
}

void DeviceManager::setSaveMode(int mode)
{
    _d->saveMode = mode;
}

bool DeviceManager::isSaving() const
{
    return _d->saving;
}

void DeviceManager::setSaving(bool saving)
{
    _d->saving = saving;
}

bool DeviceManager::isRESTfulCommEnabled() const
{
    return _d->restfulCommEnable;
}

bool DeviceManager::isLoadingData() const
{
    // The event filter asks this before it releases parked requests, so the depth must be back at
    // 0 before the put-off work is run.
    return _d->loadingDepth > 0;
}

bool DeviceManager::hasQueuedRequests() const
{
    return !_d->requestQueue.isEmpty();
}

QSharedPointer<Device::DeviceEventFilter> DeviceManager::eventFilter() const
{
    return _d->eventFilter;
}

void DeviceManager::_loadEntry(void *context)
{
    static_cast<DeviceManager *>(context)->_loadDataTimeout();
}

void DeviceManager::_saveEntry(void *context)
{
    static_cast<DeviceManager *>(context)->_saveDataTimeout();
}

void DeviceManager::_loadDataTimeout()
{
    if (_d->loadingDepth > 0) {
        // A flag and not a count: several timeouts during a load lead to one reload afterwards.
        _d->loadPutOff = true;
        return;
    }
    qInfo() << "DeviceManager::_loadDataTimeout";
    // A load that yields to the event loop before it reports its beginning is guarded as well.
    ++_d->loadingDepth;
    processLoadData();
    // A load that calls beginLoadData and endLoadData takes the depth from 1 to 2 and back to 1,
    // so the put-off work is resumed here, once, after processLoadData has returned.
    if (--_d->loadingDepth == 0)
        _resumePutOffWork();
}

void DeviceManager::_saveDataTimeout()
{
    if (_d->loadingDepth > 0) {
        // The immediate flag stays for the save that runs after the load.
        _d->savePutOff = true;
        return;
    }
    qInfo() << "DeviceManager::_saveDataTimeout";
    const bool immediate = _d->immediateSave;
    // Cleared before the save starts, so an immediate save asked for while it runs is not lost.
    _d->immediateSave = false;
    processSaveData(immediate);
}

void DeviceManager::beginLoadData(int mode)
{
    // Raised before the hook, so whatever the hook starts already finds the guard up. Each call
    // needs its own endLoadData.
    ++_d->loadingDepth;
    onLoadDataBegin(mode);
}

void DeviceManager::endLoadData(int result)
{
    // The hook still runs under the guard; held-back work is scheduled only after it returns.
    onLoadDataFinished(result);
    // The test for above 0 keeps an unmatched end from taking the depth below 0, which would throw
    // off the count for the next load.
    if (_d->loadingDepth > 0 && --_d->loadingDepth == 0)
        _resumePutOffWork();
}

// Raises the same depth as beginLoadData but calls no hook. Pair each call with releaseLoadGuard,
// or requests, saves and reloads stay held back.
void DeviceManager::holdLoadGuard()
{
    ++_d->loadingDepth;
}

void DeviceManager::releaseLoadGuard()
{
    if (_d->loadingDepth > 0 && --_d->loadingDepth == 0)
        _resumePutOffWork();
}

bool DeviceManager::putOffWhileLoading(std::function<void()> work)
{
    // False means the work was not kept, and the caller has to run it itself.
    if (_d->loadingDepth == 0 || !work)
        return false;
    _d->workPutOff.append(std::move(work));
    return true;
}

// Called when the loading depth falls back to 0. It only starts timers, so nothing that was held
// back runs inside the call that ended the load.
void DeviceManager::_resumePutOffWork()
{
    // Requests first, then the event filter's releases, then their save, then a reload asked for
    // meanwhile; each runs once, on a later pass of the event loop.
    if (std::exchange(_d->defferPutOff, false))
        startDefferTimer(0);
    const QSharedPointer<_DeviceEventFilter> filter = _d->eventFilter.dynamicCast<_DeviceEventFilter>();
    if (filter && filter->hasPutOff()) {
        const QWeakPointer<_DeviceEventFilter> weak = filter;
        // The private part as context: the call is dropped with the manager.
        QTimer::singleShot(0, _d, [weak] {
            // The timer holds a weak reference, so a filter that has gone by then is skipped and
            // not kept alive by the wait.
            if (const QSharedPointer<_DeviceEventFilter> pending = weak.toStrongRef())
                pending->runPutOff();
        });
    }
    // Exchanging the flag for false resumes the save once; a timeout under a later guard sets it
    // again.
    if (std::exchange(_d->savePutOff, false))
        startSaveTimer(0);
    if (std::exchange(_d->loadPutOff, false))
        startLoadTimer(0);
    if (!_d->workPutOff.isEmpty()) {
        // The list is taken when the timer fires, not now. Work that puts itself off again is
        // added to the emptied member and not to the list being walked.
        QTimer::singleShot(0, _d, [d = _d] {
            // Work that finds a new guard up (an import started by the first) puts itself off again.
            for (const std::function<void()> &work : std::exchange(d->workPutOff, {}))
                work();
        });
    }
}
