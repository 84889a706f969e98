#pragma once

#include <functional>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

#include "device/device.h"
#include "devicemanager/devicemanagerbase.h"
#include "storage/group.h"

class _DeviceEventWrapper;
class _InternalResult;

// What countDeviceStates answers for a list of devices.
struct DeviceStateCounts
{
    int awake = 0;
    int asleep = 0;
    int offline = 0;
};

// 0 online and awake, 1 online and asleep, 2 offline.
int deviceConnectStatus(const Device *device);

// The in-memory store of every managed device and group (hubs are groups too), in insertion
// order. It wires each device it adds into itself (signals, delegates, the one shared event
// filter, duplicate records, monitoring), answers lookups, and works off the add, remove and
// change requests on a later pass of the event loop. Loading and saving run from its one-shot
// timers; the database layers below it supply the work through the virtual operations. While a
// load or an import runs (beginLoadData to endLoadData) the timers, and the event filter's release
// of requests parked on devices, put their work off and run it once afterwards, so nothing saves,
// reloads, adds or refuses against half-cleared lists. Devices and groups leave the
// lists only through the remove paths: removeDevice and removeGroup announce the leave, and the
// object is freed on a later pass of the event loop (a device with deleteLater), never inside a
// call made on it; those still waiting go with the manager, which deletes no listed one. A
// prompt's event loop is such a later pass: whoever holds a device across a prompt holds it in a
// HeldDevices (device/helddevices.h) and takes it from there afterwards. Not a QObject: its
// private part carries the slots. GUI thread only.
class DeviceManager : public DeviceManagerBase
{
public:
    class Result;
    using pResult = QSharedPointer<Result>;
    using PendingResults = QList<pResult>;
    using pPendingResults = QSharedPointer<PendingResults>;
    using pDuplicateList = QSharedPointer<QList<Device *>>;
    using pGroupChanges = QSharedPointer<Group::GroupInfo>;
    using pDeviceChanges = QSharedPointer<Device::DeviceInfo>;

    enum TargetType {
        e_GroupTarget = 1,
        e_DeviceTarget = 2,
    };

    enum RequestOperation {
        e_AddRequest = 0,
        e_RemoveRequest = 1,
        e_ChangeRequest = 2,
    };

    // The outcome of a request, a load or a save.
    enum ResultCode {
        e_Pending = -1,
        e_Done = 0,
        e_NoPermission = 1,
        e_SyncRequired = 2,
        e_OtherFailure = 3,
        e_ServerBusy = 4,
        e_RecordBeingWritten = 5,
        e_ServerNotReached = 6,
        e_AddRefused = 7,
        e_RemoveRefused = 8,
        e_GroupNameExists = 9,
        e_IpAddressInUse = 10,
        e_DeviceIdExists = 11,
    };

    // The codes the private part hands to dispatchDeviceEvent, one per device signal.
    enum DeviceEvent {
        e_DataCompletion = 0,
        e_Online = 1,
        e_Offline = 2,
        e_IdleModeChanged = 3,
        e_TypeVersionVerified = 4,
        e_IdChanged = 5,
        e_FeatureListUpdated = 6,
    };

    struct EventCallback
    {
        void (*function)(void *context, Device *device, int code) = nullptr;
        void *context = nullptr;
    };

    // The lookup the event filter asks for the devices bearing an ID.
    struct DeviceLookup
    {
        QList<Device *> (*function)(void *context, const QString &id) = nullptr;
        void *context = nullptr;
    };

    DeviceManager();

    // Device events, in the order of their codes.
    virtual void onDeviceDataCompletion(Device *device);
    virtual void onDeviceOnline(Device *device);
    virtual void onDeviceOffline(Device *device);
    virtual void onDeviceIdleModeChanged(Device *device);
    virtual void onDeviceTypeVersionVerified(Device *device);
    virtual void onDeviceIdChanged(Device *device);
    virtual void onDeviceFeatureListUpdated(Device *device);
    virtual void onSaveDataBegin(int mode);
    virtual void onSaveDataPartiallyFinished(int error);
    virtual void onSaveDataFinished(int error);
    virtual bool shouldNotifyDevicesReloaded();
    virtual void onDevicesReloaded();
    // Appends; no duplicate test (the request queue refuses taken names first).
    virtual bool addGroup(Group *group);
    // False for a group that is not in the list.
    virtual bool removeGroup(Group *group);
    // Wires the device into the manager and appends it.
    virtual bool addDevice(Device *device);
    // Unwires the device and takes it out of its groups; false for a device not in the list.
    // The device is not deleted here.
    virtual bool removeDevice(Device *device);
    // Each device added is given new ones; the device owns them. Null by default.
    virtual Device::OperationErrorDelegate *createOperationErrorDelegate();
    virtual Device::AuthDelegate *createAuthDelegate();
    virtual QList<Group *> groups();
    virtual QList<Device *> devices();
    virtual void clearAll();
    virtual void onLoadDataBegin(int mode);
    virtual void onLoadDataFinished(int result);
    virtual void onDatabaseSyncRequired();
    ~DeviceManager() override;
    virtual QStringList groupNames();
    virtual bool mayRead();
    virtual bool mayWrite();
    virtual bool isSyncRequired();
    virtual bool isDataModified();
    virtual Group *createGroup();
    virtual Device *createDevice();
    virtual void processAddRequest(const pResult &request);
    virtual void processRemoveRequest(const pResult &request);
    virtual void processChange(const pResult &request);
    // Deletes the object of a failed add.
    virtual void onAddRequestFinished(const pResult &request);
    virtual void onRemoveRequestFinished(const pResult &request);
    virtual void onChangeRequestFinished(const pResult &request);
    virtual bool processLoadData();
    virtual bool processSaveData(bool immediate);

    QList<Device *> deviceList() const;
    // Listed devices that got no socket (past the descriptor budget): nothing watches them.
    int unwatchedDeviceCount() const;
    QList<Group *> groupList() const;
    // The first device of devices whose address is ip; an address that does not parse matches
    // devices whose own address does not parse.
    static Device *findDeviceByIp(const QList<Device *> &devices, const QString &ip);
    // The listed devices bearing the ID, in list order; none for a placeholder ID or an empty one.
    QList<Device *> findDevicesById(const QString &id) const;
    static DeviceStateCounts countDeviceStates(const QList<Device *> &devices);
    // The first listed group of that name, or null.
    Group *findGroupByName(const QString &name) const;

    void clearAllGroups();
    // pace, when given, runs after each device has left.
    void clearAllDevices(const std::function<void()> &pace = {});
    void dispatchDeviceEvent(Device *device, int code);

    // Requests: each answers a pending result at once, or null when writing is not allowed or a
    // sync is required; the queue runs on a later pass of the event loop, so a completion callback
    // set right after the call is in place when the code is set. A null target is refused too.
    pResult requestAddGroup(Group *group);
    pResult requestRemoveGroup(Group *group);
    pResult requestAddDevice(Device *device);
    pResult requestRemoveDevice(Device *device);
    // changes is a copy of the target's info in which the caller changed values.
    pResult requestChangeGroup(Group *group, const pGroupChanges &changes);
    pResult requestChangeDevice(Device *device, const pDeviceChanges &changes);

    // The requests parked on a device or a group until it can be worked off.
    void appendPendingResult(const pResult &request);
    // With take the first pending request of the operation leaves the list, and the requests
    // before it move to the back. When none is pending the kind's placeholder answers, aimed at
    // target and operation: use it at once, the next lookup of that kind re-aims it.
    pResult takePendingResult(Group *group, int operation, bool take);
    pResult takePendingResult(Device *device, int operation, bool take);
    // Runs the completion step of a parked request. It is called from inside the device's own
    // event handling; a device the step refuses is freed on a later pass of the event loop.
    void invokeResultCallback(const pResult &request);

    // Timers: every start is one shot and restarts a running timer, so triggers that fall within
    // one interval give one run.
    void startDefferTimer(int msecs);
    void startLoadTimer(int msecs);
    void startSaveTimer(int msecs);
    void stopSaveTimer();
    // Makes the next save an immediate one; the save timer consumes it.
    void setImmediateSave(bool immediate);
    bool isImmediateSave() const;
    int saveMode() const;
    void setSaveMode(int mode);
    bool isSaving() const;
    void setSaving(bool saving);
    bool isRESTfulCommEnabled() const;
    bool isLoadingData() const;
    // Whether add, remove or change requests wait for the deferred-work timer.
    bool hasQueuedRequests() const;
    QSharedPointer<Device::DeviceEventFilter> eventFilter() const;

    // The lookup function the event filter is given, with the manager as its context.
    static QList<Device *> findDevicesByIdEntry(void *context, const QString &id);

protected:
    // The database layers call these around a load or an import instead of the hooks: they run
    // onLoadDataBegin and onLoadDataFinished and hold the loading guard between them. Nested
    // pairs are allowed; the work put off runs when the outermost pair ends.
    void beginLoadData(int mode);
    void endLoadData(int result);
    // The guard alone, for a layer that installs data in steps and reports the load itself.
    void holdLoadGuard();
    void releaseLoadGuard();
    // A load lets the event loop run between its slices; work that must not see half-built lists
    // (an import, an export, the hub actions) asks here. While the guard is up the work is kept
    // and runs, in the order it came, on a later pass once the outermost guard is released;
    // true then. Otherwise false, and the caller goes on at once.
    bool putOffWhileLoading(std::function<void()> work);
    // Frees at once the devices and groups that have left and wait for a later pass of the event
    // loop. For a reload, whose wait for the old devices' sockets would otherwise never end, and
    // for a manager's end while its derived parts still stand; never inside a call made on one.
    // pace, when given, runs after each device is freed.
    void freeLeftObjects(const std::function<void()> &pace = {});
    // A reload's teardown: every group and device leaves and is freed, and the old devices'
    // sockets are back, before the new ones are made. Thousands of devices take long to take
    // down, so yield runs (when given) each time a slice of sliceMs of the work has passed, and
    // the window keeps going; the caller holds the load guard. Only from a reload (the load timer
    // or a storage reply), so that no call on the old objects surrounds it.
    void clearForReload(const std::function<void()> &yield, int sliceMs);

    void _defferCallback();
    void _loadDataTimeout();
    void _saveDataTimeout();
    void _runAddRequest(const pResult &request);
    void _runRemoveRequest(const pResult &request);
    void _runChangeRequest(const pResult &request);

private:
    friend class _InternalResult;

    static void _dispatchEntry(void *context, Device *device, int code);
    static void _defferEntry(void *context);
    static void _loadEntry(void *context);
    static void _saveEntry(void *context);

    pResult _queueRequest(void *target, int type, int operation);
    // Completes a request with code and gives the finished notice of its operation.
    void _finish(const pResult &request, int code);
    void _notifyFinished(const pResult &request);
    // Frees the request's object on a later pass of the event loop and makes every queued
    // request forget it.
    void _deleteTarget(const pResult &request);
    // Takes a cancelled request out of the queue and out of its target's pending list.
    void _forget(Result *request);
    void _resumePutOffWork();
    PendingResults *_pendingList(void *target, int type, bool create) const;
    pResult _takePending(void *target, int type, int operation, bool take);

    _DeviceEventWrapper *_d = nullptr;
    QList<Group *> _groups;
    QList<Device *> _devices;
};

// The shared result of one request: it names its target and its type, starts pending (-1) and
// gets its code once; every setting of the code calls the completion callback. The release hook
// runs when the last reference goes.
class DeviceManager::Result
{
public:
    struct CompletionCallback
    {
        void (*function)(void *context, Result *result) = nullptr;
        void *context = nullptr;
    };
    struct ReleaseHook
    {
        void (*function)(void *context, Result *result) = nullptr;
        void *context = nullptr;
    };

    Result(const Result &) = delete;
    Result &operator=(const Result &) = delete;
    virtual ~Result();
    // Nothing is called for the request any more, and it leaves the queue and the pending lists.
    virtual void cancel() = 0;

    void setCode(int value);
    // The target by its type; null for the other type and once the target was deleted.
    Group *group() const { return type == e_GroupTarget ? static_cast<Group *>(target) : nullptr; }
    Device *device() const { return type == e_DeviceTarget ? static_cast<Device *>(target) : nullptr; }

    void *target = nullptr;
    CompletionCallback completion;
    int type = 0;
    int code = e_Pending;
    ReleaseHook releaseHook;

protected:
    Result() = default;
};

Q_DECLARE_METATYPE(DeviceManager::pPendingResults)
Q_DECLARE_METATYPE(DeviceManager::pDuplicateList)
