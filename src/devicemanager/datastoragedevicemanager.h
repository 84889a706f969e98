#pragma once

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

#include "devicemanager/xmldevicemanager.h"
#include "storage/dataset.h"

class DataObj;
struct ReadRequest;
class RemoteStorageAccess;
class UserDataHandler;
class _InternalStorageClient;

// The level of the manager chain that keeps the device database on the backend storage server
// when the setting "EnableBackendServer" is "True"; otherwise every operation is the file
// level's and no server is contacted. With the backend, a load signs in, resets the server's
// difference log, reads the user's rights and all data sets, and replaces the lists by them;
// groups and devices enter and leave the manager only when the server accepts the change, which
// is buffered and sent by the save. Every group and device made here keeps its backend record
// in its info. Rights and the change buffer are computed once per process, as one sign-in
// serves the whole run. GUI thread only.
class DataStorageDeviceManager : public XmlDeviceManager
{
public:
    static constexpr int DefaultSaveDelayMs = 10000;
    static constexpr int DefaultPollIntervalMs = 10000;

    enum SyncState {
        e_SyncNothingDone = 0,
        e_SyncSignedIn = 1,
        e_SyncReadRequested = 2,
        e_SyncSendingBuffered = 3,
        e_SyncInStep = 4,
    };

    enum DiffState {
        e_DiffFetching = 1,
        e_DiffIdle = 2,
    };

    // What applying one data set of the server did.
    enum UpdateOutcome {
        e_NothingApplied = -1,
        e_GroupAdded = 0,
        e_GroupUpdated = 1,
        e_GroupRemoved = 2,
        e_AllGroupsRemoved = 3,
        e_DeviceAdded = 4,
        e_DeviceUpdated = 5,
        e_DeviceRemoved = 6,
        e_AllDevicesRemoved = 7,
        e_DeviceJoined = 8,
        e_DeviceLeft = 9,
    };

    struct UpdateResult
    {
        int outcome = e_NothingApplied;
        Group *group = nullptr;
        Device *device = nullptr;
        int error = 0;
    };

    using DuplicateRecords = QMap<quint32, pDuplicateList>;

    DataStorageDeviceManager();
    ~DataStorageDeviceManager() override;

    bool addGroup(Group *group) override;
    bool removeGroup(Group *group) override;
    bool addDevice(Device *device) override;
    bool removeDevice(Device *device) override;
    bool mayRead() override;
    bool mayWrite() override;
    bool isSyncRequired() override;
    bool isDataModified() override;
    Group *createGroup() override;
    Device *createDevice() override;
    void processAddRequest(const pResult &request) override;
    void processRemoveRequest(const pResult &request) override;
    void processChange(const pResult &request) override;
    bool processLoadData() override;
    bool processSaveData(bool immediate) override;

    virtual void onDatabaseSessionExpired();
    virtual void onDatabaseConnectionDown();
    virtual void onUserDataUpdateFinished(int request, int status);
    virtual bool backendAttached();
    virtual bool backendEnabled();
    virtual bool backendInUse();

    // Structural changes for the server, kept in the process-wide change buffer until the write
    // result names them. The last three do nothing without the backend in use.
    void bufferGroupAdd(Group *group);
    void bufferGroupRemove(Group *group);
    void bufferDeviceAdd(Device *device);
    void bufferDeviceRemove(Device *device);
    void bufferGroupNameCheck(Group *group, const QString &oldName, const QString &newName);
    void bufferDeviceIpChange(Device *device, const QString &oldIp, const QString &newIp);
    void bufferMembershipChange(Device *device, const QString &oldList, const QString &newList, bool hub);

    // Applies one data set of the server: from a load only writes count and a DN already
    // listed is a duplicate that is skipped.
    UpdateResult updateDMDataByDataSet(const DataSet &dataSet, int kind, bool fromLoad);

    // The devices of the list by their ID key (0 skipped), in list order, ordered by the key;
    // *anyDuplicate tells whether a key is borne by two or more.
    static DuplicateRecords groupDuplicateRecords(const QList<Device *> &devices, bool *anyDuplicate = nullptr);
    // The devices whose group list (hub entry) names exactly name; an empty name picks those with
    // none.
    static QList<Device *> _devicesOfGroup(const QList<Device *> &devices, const QString &name);
    static QList<Device *> _devicesOfHub(const QList<Device *> &devices, const QString &name);
    // Clears the control rights the signed-in user lacks on a device.
    static void _applyDeviceRights(Device *device, const QSharedPointer<DataObj> &user);
    static bool _dataRightOfUser(const QSharedPointer<DataObj> &user, bool write);
    // The result code of a storage error: the write result table, 3 outside it.
    static int storageResultCode(int error);
    // The device-control rights (bit 0 read, bit 1 write) that devices added now are given: both
    // without the backend in use, else what the signed-in user holds.
    int userDeviceControlRights();
    // The stored-change hook that addDevice installs; none without the backend in use.
    Device::InfoModifiedCallback storedChangeHook();

    // Callbacks of the storage clients, all on the GUI thread.
    void storageReadCallback(const ReadRequest *request, int error);
    void storageWriteCallback(QList<DataSet> *dataSets, QList<int> *errors);
    void diffDataCallback(_InternalStorageClient *client, int event, int error);
    void userDataUpdateCallback(int request, int status);

    int syncState() const { return _syncState; }
    int diffState() const { return _diffState; }
    Group *groupByDN(int dn) const { return _groupsByDN.value(dn); }
    // The DN of the group's backend record; empty when it has none or the server has not stored it.
    QString groupDN(const Group *group) const { return _groupDN(group); }
    Device *deviceByDN(int dn) const { return _devicesByDN.value(dn); }
    QString loginName() const { return _loginName; }
    QString userName() const { return _userName; }
    RemoteStorageAccess *storageAccess() const { return _storage; }
    UserDataHandler *userDataHandler() const { return _userDataHandler; }
    // Records of a kind (1 groups, 2 devices, 3 ownerships) installed by loads since the start.
    static int loadCount(int kind);

    // The delay of a save put off for more edits and of the stored-change hook, and the period of
    // the difference poll; tests shorten them.
    void setSaveDelay(int msecs) { _saveDelayMs = msecs; }
    void setPollInterval(int msecs);

protected:
    // A full load runs the event loop once per 50 records of a kind, so the window stays
    // responsive; counter is the kind's load counter after the record.
    virtual void yieldDuringLoad(int kind, int counter);
    Group::GroupInfo *newGroupInfo(bool hub) override;
    Device::DeviceInfo *newDeviceInfo() override;

private:
    static void _readEntry(void *context, const ReadRequest *request, int error);
    static void _writeEntry(void *context, QList<DataSet> *sent, QList<int> *codes);
    static void _diffEntry(void *context, _InternalStorageClient *client, int event, int error);
    static void _userDataEntry(void *context, QSharedPointer<DataObj> *record, int result);
    void _adoptStoredPassword(const QSharedPointer<DataObj> &written);
    static void _storedChangeEntry(void *context);

    void _installReadResult();
    void _applyDifferences(_InternalStorageClient *client, int error);
    void _finishLoad(int result);
    // Sets the request's code, which runs its completion, and gives the operation's finished notice.
    void _finishRequest(const pResult &request, int code, int operation);
    // A local object whose add or delete the server has just accepted enters or leaves.
    template<class T>
    int _applyAccepted(T *bound, int operation, int added, int removed);
    UpdateResult _updateGroup(const DataSet &dataSet, bool fromLoad);
    UpdateResult _updateDevice(const DataSet &dataSet, bool fromLoad);
    UpdateResult _updateOwnership(const DataSet &dataSet);
    QSharedPointer<DataObj> _currentUser() const;
    // The DN of a group's record, empty when it has none.
    QString _groupDN(const Group *group) const;
    DataSet _ownership(int operation, const QString &ownerDN, const QString &memberDN, const QString &ownerTag,
                       const QString &memberTag, const QString &extension) const;

    bool _backendAttached = false;
    bool _backendEnabled = false;
    bool _dataReadRight = false;
    bool _dataWriteRight = false;
    bool _syncRequired = false;
    RemoteStorageAccess *_storage = nullptr;
    UserDataHandler *_userDataHandler = nullptr;
    QString _loginName;
    QString _userName;
    QString _password;
    QString _loginInfo;
    // Kept with the manager rather than per process: they index this manager's lists.
    int _syncState = e_SyncNothingDone;
    int _diffState = e_DiffIdle;
    QMap<int, Group *> _groupsByDN;
    QMap<int, Device *> _devicesByDN;
    int _saveDelayMs = DefaultSaveDelayMs;
};
