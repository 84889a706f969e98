/*
 * Keeps the device manager's groups, hubs, devices and memberships in step with a storage server,
 * and leaves the work to the XML base class when no backend is in use. A load signs in, resets the
 * server's difference list, reads the records and installs them; later the poll client reports a
 * count, and the next load fetches only the differences. Additions, removals and memberships wait
 * in a change buffer, while field edits stay on their modified records; processSaveData sends both
 * and storageWriteCallback applies or undoes them by the answers. _syncState and _diffState decide
 * what an answer means, and a record's in-use mark keeps it from being sent twice.
 */
#include "devicemanager/datastoragedevicemanager.h"

#include <QCoreApplication>
#include <QDebug>

#include "core/keyvaluetext.h"
#include "core/mysetting.h"
#include "device/dataobjdeviceinfo.h"
#include "devicemanager/datastoragesession.h"
#include "devicemanager/internalresult.h"
#include "storage/accessrights.h"
#include "storage/dataobjgroupinfo.h"
#include "storage/datasetdistinctbuffer.h"
#include "storage/datasettype.h"
#include "storage/devicedata.h"
#include "storage/groupdata.h"
#include "storage/internalzplivehub.h"
#include "storage/ownership.h"
#include "storage/parametersets.h"
#include "storage/remote/internalstorageclient.h"
#include "storage/remote/remotestorageaccess.h"
#include "storage/remote/userdatahandler.h"
#include "storage/systeminfo.h"
#include "storage/userdata.h"
#include "storage/zplivehub.h"

namespace {

using Info = Device::DeviceInfo;

// Events are processed after the 1st, 51st, 101st record of a kind and so on.
constexpr int LoadYieldEvery = 50;
// A write of 512 data sets or more gets the timeout of 60 seconds, a smaller one that of 10
// seconds.
constexpr int LargeWriteEntries = 512;
constexpr int LargeWriteTimeoutMs = 60000;
constexpr int WriteTimeoutMs = 10000;
// Up to this many field edits wait for the save timer; the eleventh makes processSaveData send
// them at once.
constexpr int MaxEditsBeforeSending = 10;
constexpr int UserDataUpdated = 1;
// Written into the ownerships made here and demanded of those that arrive: _updateOwnership
// ignores a record with another mapping type.
const QString OwnershipMapping = QStringLiteral("2");

// Once per process: one sign-in serves the whole run, so the first user's rights hold for it.
struct RightsCache
{
    // A known flag is set only when a user record was at hand. A question asked before the sign-in
    // therefore gets "no right" as its answer without fixing that for the rest of the run.
    bool deviceKnown = false;
    bool deviceRead = false;
    bool deviceWrite = false;
    bool dataKnown = false;
    bool dataRead = false;
    bool dataWrite = false;
};

// A function-local static, so managers made one after the other in the same process share the
// rights found first.
RightsCache &rightsCache()
{
    static RightsCache cache;
    return cache;
}

// One counter for each of groups, devices and ownerships, at the place kind - 1. Nothing sets them
// back, so they add up over the loads of the whole process.
int loadCounters[3] = {0, 0, 0};

DataSetDistinctBuffer &changeBuffer()
{
    return DataSetDistinctBuffer::instance();
}

// A buffer that is not empty makes processSaveData send at once, makes processChange wait for the
// write, and makes a finished read send the local changes.
bool changeBufferIsEmpty()
{
    return changeBuffer().entries(e_dataSetGroup).isEmpty() && changeBuffer().entries(e_dataSetDevice).isEmpty()
        && changeBuffer().entries(e_dataSetOwnership).isEmpty();
}

int changeBufferSize()
{
    return int(changeBuffer().entries(e_dataSetGroup).size() + changeBuffer().entries(e_dataSetDevice).size()
               + changeBuffer().entries(e_dataSetOwnership).size());
}

// The record hangs on the info as user data under one key. The result is null for a null group and
// for an info that carries no record, so callers test it before use.
QSharedPointer<DataObj> recordOf(const Group *group)
{
    return group ? group->info()->userData(_DataObjGroupInfo::recordKey()).value<QSharedPointer<DataObj>>()
                 : QSharedPointer<DataObj>();
}

// Device infos keep their record under the same key as group infos.
QSharedPointer<DataObj> recordOf(const Device *device)
{
    return device ? device->info()->userData(_DataObjGroupInfo::recordKey()).value<QSharedPointer<DataObj>>()
                  : QSharedPointer<DataObj>();
}

// The number of a stored DN; false for "NULL", an empty text or anything else.
bool dnNumber(const QString &dn, int &number)
{
    // On a text that is no number toInt leaves 0 in number, so callers must go by the return value
    // and not by the number.
    bool ok = false;
    number = dn.toInt(&ok);
    return ok;
}

// A record without a server number shows it in two ways, an empty DN or the text "NULL"; both
// count as unstored.
bool isUnstoredDN(const QString &dn)
{
    return dn.isEmpty() || dn == QLatin1String("NULL");
}

// A DN as ownerships carry it: empty for a record the server has not stored.
QString ownershipDN(const QString &dn)
{
    return isUnstoredDN(dn) ? QString() : dn;
}

// A group record has no field of its own for its kind: the type inside its extension text tells a
// hub from a plain group.
bool isHubExtension(const QString &extension)
{
    return GroupKind::value(KeyValueText(extension, true), GroupKind::e_Type) == GroupKind::hubType();
}

void yieldIfDue(DataStorageDeviceManager *manager, int kind, void (DataStorageDeviceManager::*yield)(int, int))
{
    // The counter is raised before the test, so the very first record already yields: 1 % 50 is 1,
    // 50 % 50 is 0 and 51 % 50 is 1 again.
    const int counter = ++loadCounters[kind - 1];
    if (counter % LoadYieldEvery == 1)
        (manager->*yield)(kind, counter);
}

// The user's rights of the class maps that the sign-in delivered; empty without them.
AccessRights rightsOfUser(const QSharedPointer<DataObj> &user)
{
    // The user's class number picks the entry of the class maps; a class text that is no number
    // reads as class 0. Without a provider, a service record or class maps a default AccessRights
    // is returned.
    const DataStorageSessionProvider *provider = dataStorageSessionProvider();
    const auto service = provider ? provider->systemInfo() : QSharedPointer<const DataStorageSessionProvider::ServiceRecord>();
    if (!service || service->classMaps.isEmpty())
        return AccessRights();
    const KeyValueText roles(service->classMaps, true);
    return AccessRights(_classMapOf(roles, user->value(UserData::e_user_class).toInt()));
}

} // namespace

// Reads the settings and the session first, then sets up the three server clients: the storage
// access, the user data handler and the shared poll client. They get the same host and port, and
// each reports back through a static entry with this manager as its context. Nothing is sent yet;
// processLoadData signs in.
DataStorageDeviceManager::DataStorageDeviceManager()
{
    // Only the exact text "True" switches the backend on; "true" or "1" leaves it off.
    _backendEnabled = MySetting::getInstance()->get(QStringLiteral("EnableBackendServer"), QStringLiteral("False"))
        == QLatin1String("True");
    // Without a storage access processLoadData and processSaveData use the XML file.
    if (!_backendEnabled)
        return;
    const QString host = MySetting::getInstance()->get(QStringLiteral("BackendServerIp"), QString());
    // A port text that is not a number becomes 0.
    const int port = MySetting::getInstance()->get(QStringLiteral("BackendServerPort"), QStringLiteral("8080")).toInt();

    const DataStorageSessionProvider *provider = dataStorageSessionProvider();
    // Without a provider or a session the login name, user name and password keep their initial
    // values, and the clients below are set up with those.
    if (provider) {
        if (const auto session = provider->sessionInfo()) {
            _loginName = session->loginName;
            _userName = session->userName;
            _password = session->password;
            _loginInfo = session->loginInfo;
        }
    }

    _storage = new RemoteStorageAccess(QString());
    QString encoding;
    const auto service = provider ? provider->systemInfo() : QSharedPointer<const DataStorageSessionProvider::ServiceRecord>();
    if (service && !service->serviceSettings.isEmpty()) {
        qInfo() << "sys_info_data" << service->serviceSettings;
        const SystemInfo info(service->serviceSettings);
        // Runs over consecutive enum values that also index the key table, so the order of the
        // enum and that of the table must stay the same.
        for (int key = SystemInfo::e_Version; key <= SystemInfo::e_DataEncoding; ++key)
            qInfo() << SystemInfo::keys[key].name << info.value(key);
        _storage->setMaxRequestSize(info.value(SystemInfo::e_MaxReqSize).toInt());
        // Kept for the poll client below, so both connections use the encoding the server
        // announced. It stays empty when there are no service settings.
        encoding = info.value(SystemInfo::e_DataEncoding);
        _storage->setContentEncoding(encoding);
    } else {
        qInfo() << "DataStorageDeviceManager::DataStorageDeviceManager SystemInfo not found!!!";
    }
    _storage->setHost(host, port);

    bool userBased = false;
    if (!_loginInfo.isEmpty()) {
        const KeyValueText loginInfo(_loginInfo, false);
        // Only the policy value "Priv" turns on access by user; empty login information leaves it
        // off.
        userBased = UserPolicy::value(loginInfo, UserPolicy::e_DataAccessPolicy) == QLatin1String("Priv");
    }
    qInfo() << "DataStorageDeviceManager::DataStorageDeviceManager user based access" << (userBased ? "true" : "false");
    _storage->context()->setUserBasedAccess(userBased);
    // The context passes back a plain pointer, and _writeEntry and _readEntry cast it to this
    // class. The storage access must therefore not call after the manager is gone; the destructor
    // deletes it.
    _storage->context()->setChangeResultCallback({&DataStorageDeviceManager::_writeEntry, this});
    _storage->context()->setReadResultCallback({&DataStorageDeviceManager::_readEntry, this});

    _userDataHandler = new UserDataHandler;
    _userDataHandler->setHost(host, port);
    _userDataHandler->setAuthorization(_userName, _password);
    _userDataHandler->setCallback(&DataStorageDeviceManager::_userDataEntry, this);

    // The poll client is one shared instance and not owned here, so it is configured rather than
    // created, and the destructor takes the callback back.
    if (_InternalStorageClient *client = _InternalStorageClient::instance()) {
        client->setHost(host, port);
        client->setContentEncoding(encoding);
        client->setAuthorization(_userName, _password);
        client->setDiffCallback(&DataStorageDeviceManager::_diffEntry, this);
        client->setPollInterval(DefaultPollIntervalMs);
    }
}

DataStorageDeviceManager::~DataStorageDeviceManager()
{
    // Both objects hold this manager as their callback context, so they go before its members do.
    delete _userDataHandler;
    delete _storage;
    // The poll client outlives the manager; nothing of it may reach a manager that is gone.
    if (_backendEnabled) {
        if (_InternalStorageClient *client = _InternalStorageClient::instance()) {
            client->stopPolling();
            client->setDiffCallback(nullptr, nullptr);
        }
    }
    _password.clear();
}

// The lists and the maps by DN.

bool DataStorageDeviceManager::addGroup(Group *group)
{
    // The DN map lets differences from the server find their group. A group whose DN is no number,
    // such as one the server has not stored, gets no entry and is found by name or through its
    // record's owner.
    const bool added = XmlDeviceManager::addGroup(group);
    if (backendInUse()) {
        int dn = 0;
        if (const GroupData *record = GroupData::cast(recordOf(group)); record && dnNumber(record->value(GroupData::e_DN), dn))
            _groupsByDN.insert(dn, group);
    }
    return added;
}

bool DataStorageDeviceManager::removeGroup(Group *group)
{
    const bool removed = XmlDeviceManager::removeGroup(group);
    if (removed && backendInUse()) {
        int dn = 0;
        const GroupData *record = GroupData::cast(recordOf(group));
        // The entry goes only when it points to this very group. If another group holds the same
        // number by now, its entry must survive.
        if (record && dnNumber(record->value(GroupData::e_DN), dn) && _groupsByDN.value(dn) == group)
            _groupsByDN.remove(dn);
    }
    return removed;
}

// A device the base class refuses gets neither a map entry nor the change hook.
bool DataStorageDeviceManager::addDevice(Device *device)
{
    if (!XmlDeviceManager::addDevice(device))
        return false;
    if (backendInUse()) {
        int dn = 0;
        if (const DeviceData *record = DeviceData::cast(recordOf(device)); record && dnNumber(record->value(DeviceData::e_DN), dn))
            _devicesByDN.insert(dn, device);
        // From here on a change of the device's info calls _storedChangeEntry, which starts the
        // save timer.
        device->infoModified = storedChangeHook();
    }
    return true;
}

// Without a backend the hook is empty.
Device::InfoModifiedCallback DataStorageDeviceManager::storedChangeHook()
{
    if (!backendInUse())
        return {};
    return {&DataStorageDeviceManager::_storedChangeEntry, this};
}

bool DataStorageDeviceManager::removeDevice(Device *device)
{
    if (!XmlDeviceManager::removeDevice(device))
        return false;
    if (backendInUse()) {
        int dn = 0;
        const DeviceData *record = DeviceData::cast(recordOf(device));
        // As with groups, an entry that belongs to another device of the same number is kept.
        if (record && dnNumber(record->value(DeviceData::e_DN), dn) && _devicesByDN.value(dn) == device)
            _devicesByDN.remove(dn);
        // The device may outlive its removal for a turn of the event loop.
        device->infoModified = {};
        // The server may have renamed a group since the device's list named it; a member list
        // must never keep a device that is about to be deleted. Hubs are the hub level's.
        const QList<Group *> groups = groupList();
        for (Group *group : groups) {
            if (!ZpLiveHub::isHub(group))
                group->removeMember(device);
        }
    }
    return true;
}

// The context is the manager that storedChangeHook put into the callback; removeDevice empties the
// hook again, so a removed device starts no save.
void DataStorageDeviceManager::_storedChangeEntry(void *context)
{
    auto *self = static_cast<DataStorageDeviceManager *>(context);
    // Edits that follow each other within the delay go out as one write.
    self->setImmediateSave(true);
    self->startSaveTimer(self->_saveDelayMs);
}

// Rights and state.

bool DataStorageDeviceManager::mayRead()
{
    // The file database knows no rights. With a backend that is attached but not enabled nobody
    // signs in through this class, so reading is allowed there too; otherwise the right found
    // after the sign-in decides.
    if (!backendInUse())
        return true;
    return backendEnabled() ? _dataReadRight : true;
}

bool DataStorageDeviceManager::mayWrite()
{
    if (!backendInUse())
        return true;
    return backendEnabled() ? _dataWriteRight : true;
}

// The flag is raised by a poll that counts differences or by a write refused with e_SyncRequired,
// and lowered when processLoadData goes to fetch the differences. While it is up processSaveData
// refuses to send, so old values do not go out over newer ones.
bool DataStorageDeviceManager::isSyncRequired()
{
    return backendEnabled() && _syncRequired;
}

bool DataStorageDeviceManager::isDataModified()
{
    if (!backendInUse())
        return XmlDeviceManager::isDataModified();
    // A modified record that is in use is already on its way to the server, so it does not count
    // as waiting.
    const auto waiting = [](const QSharedPointer<DataObj> &record) {
        return record && record->isModified() && record->inUse() == 0;
    };
    const QList<Group *> groups = groupList();
    for (const Group *group : groups) {
        if (waiting(recordOf(group)))
            return true;
    }
    const QList<Device *> devices = deviceList();
    for (const Device *device : devices) {
        if (waiting(recordOf(device)))
            return true;
    }
    return false;
}

// These three do nothing at this level. The first is called for a refused authentication and for a
// negative difference count, the second when a poll cannot reach the server, the third with the
// result of a user data update.
void DataStorageDeviceManager::onDatabaseSessionExpired() {}
void DataStorageDeviceManager::onDatabaseConnectionDown() {}
void DataStorageDeviceManager::onUserDataUpdateFinished(int, int) {}

bool DataStorageDeviceManager::backendAttached()
{
    return _backendAttached;
}

bool DataStorageDeviceManager::backendEnabled()
{
    return _backendEnabled;
}

// Attached is enough for objects to keep server records and for requests to be buffered; only
// enabled brings a storage access, the sign-in and the rights.
bool DataStorageDeviceManager::backendInUse()
{
    return backendAttached() || backendEnabled();
}

void DataStorageDeviceManager::setPollInterval(int msecs)
{
    if (_backendEnabled)
        _InternalStorageClient::instance()->setPollInterval(msecs);
}

// Kinds count from 1 as in yieldIfDue; a kind outside 1 to 3 gives 0 instead of reading past the
// array.
int DataStorageDeviceManager::loadCount(int kind)
{
    return kind >= 1 && kind <= 3 ? loadCounters[kind - 1] : 0;
}

// Null without a storage access. The rights code then leaves its cache unfilled and asks again
// next time.
QSharedPointer<DataObj> DataStorageDeviceManager::_currentUser() const
{
    return _storage ? QSharedPointer<DataObj>(_storage->context()->currentUser()) : QSharedPointer<DataObj>();
}

// Objects made while the backend is in use keep their record.

Device *DataStorageDeviceManager::createDevice()
{
    if (!backendInUse())
        return XmlDeviceManager::createDevice();
    // The new device carries a fresh record through its info, and its control rights are cut down
    // at once, as for devices that come from the server.
    auto *device = new Device(nullptr, newDeviceInfo());
    _applyDeviceRights(device, _currentUser());
    return device;
}

Group *DataStorageDeviceManager::createGroup()
{
    if (!backendInUse())
        return XmlDeviceManager::createGroup();
    return new Group(newGroupInfo(false));
}

// Makes an empty record owned by the signed-in user and binds it to the info. Hubs and plain
// groups share the record type and differ here only in the kind given to the info.
Group::GroupInfo *DataStorageDeviceManager::newGroupInfo(bool hub)
{
    if (!backendInUse())
        return XmlDeviceManager::newGroupInfo(hub);
    auto record = QSharedPointer<GroupData>::create();
    record->setValue(GroupData::e_owner, _userName);
    return new _DataObjGroupInfo(record, hub ? TextGroupInfo::e_hub : TextGroupInfo::e_group);
}

Device::DeviceInfo *DataStorageDeviceManager::newDeviceInfo()
{
    if (!backendInUse())
        return XmlDeviceManager::newDeviceInfo();
    auto record = QSharedPointer<DeviceData>::create();
    record->setValue(DeviceData::e_owner, _userName);
    return new _DataObjDeviceInfo(record);
}

// Requests.

void DataStorageDeviceManager::processAddRequest(const pResult &request)
{
    // In file mode no server answer will bring the memberships, so the device joins its group and
    // its hub here before the base class finishes the request.
    if (!backendInUse()) {
        if (Device *device = request->device()) {
            const QString group = device->getInfo(Info::e_Device_Group);
            if (!group.isEmpty()) {
                if (Group *owner = findGroupByName(group))
                    owner->addMember(device);
            }
            const QString hub = device->getInfo(Info::e_Device_ZpLiveHub);
            if (!hub.isEmpty()) {
                // The name must belong to a hub; a plain group of the same name gets no member
                // this way.
                if (Group *owner = findGroupByName(hub); ZpLiveHub::isHub(owner))
                    owner->addMember(device);
            }
        }
        XmlDeviceManager::processAddRequest(request);
        return;
    }
    if (Group *group = request->group()) {
        // The request waits under its object until storageWriteCallback takes it by group and
        // operation. The object enters the lists with the server's consent, not here.
        appendPendingResult(request);
        // The name check is buffered ahead of the add. A free name is answered with "data not
        // found", which storageWriteCallback counts as success.
        bufferGroupNameCheck(group, QString(), group->info()->value(Group::e_Name));
        bufferGroupAdd(group);
    } else if (Device *device = request->device()) {
        appendPendingResult(request);
        // The memberships travel as ownerships; the record itself keeps none.
        const QString groups = device->getInfo(Info::e_Device_Group);
        if (!groups.isEmpty()) {
            // The text must be empty before bufferDeviceIpChange runs. That method walks the
            // device's current groups, and with the names still in place it would buffer a delete
            // and a write for each of them on top of the IP check.
            device->setInfo(Info::e_Device_Group, QString());
            bufferDeviceIpChange(device, QString(), device->getInfo(Info::e_Device_IP));
            // An empty old list makes each named group one that was joined, so only writes are
            // buffered.
            bufferMembershipChange(device, QString(), groups, false);
        }
        const QString hubs = device->getInfo(Info::e_Device_ZpLiveHub);
        if (!hubs.isEmpty()) {
            device->setInfo(Info::e_Device_ZpLiveHub, QString());
            bufferDeviceIpChange(device, QString(), device->getInfo(Info::e_Device_IP));
            bufferMembershipChange(device, QString(), hubs, true);
        }
        // Buffered last yet sent ahead of the memberships: processSaveData collects groups, then
        // devices, then ownerships.
        bufferDeviceAdd(device);
    }
}

void DataStorageDeviceManager::processRemoveRequest(const pResult &request)
{
    // A record whose write has not been answered cannot be removed. The request finishes at once
    // with e_RecordBeingWritten and is not kept as pending, so the user may try again after the
    // answer.
    if (backendInUse() && backendEnabled()) {
        const QSharedPointer<DataObj> record = request->group() ? recordOf(request->group()) : recordOf(request->device());
        if (record && record->inUse() != 0) {
            request->setCode(e_RecordBeingWritten);
            onRemoveRequestFinished(request);
            return;
        }
    }
    if (Group *group = request->group()) {
        // Hubs and groups are named in different fields of a device, so the kind of the removed
        // group decides which list is cleaned.
        const int index = ZpLiveHub::isHub(group) ? Info::e_Device_ZpLiveHub : Info::e_Device_Group;
        const QString name = group->info()->value(Group::e_Name);
        const QList<Device *> devices = deviceList();
        for (Device *device : devices) {
            QStringList names = Device::splitGroupList(device->getInfo(index));
            // Written back only when the name was in the list, so devices outside the group are
            // not touched and get no change of their own to save.
            if (names.removeAll(name) > 0)
                device->setInfo(index, Device::joinGroupList(names));
        }
    }
    if (!backendInUse()) {
        XmlDeviceManager::processRemoveRequest(request);
        return;
    }
    if (Group *group = request->group()) {
        // The group stays in the lists until the server accepts the delete. If it refuses,
        // storageWriteCallback finishes the request with the error and the object remains.
        appendPendingResult(request);
        bufferGroupRemove(group);
    } else if (Device *device = request->device()) {
        device->setInfo(Info::e_Device_Group, QString());
        appendPendingResult(request);
        bufferDeviceRemove(device);
    }
}

void DataStorageDeviceManager::processChange(const pResult &request)
{
    if (!backendInUse()) {
        XmlDeviceManager::processChange(request);
        return;
    }
    const _InternalResult *internal = _InternalResult::cast(request.data());
    if (!internal)
        return;
    const char *what = "device";
    bool changed = false;
    if (Group *group = request->group()) {
        const pGroupChanges changes = internal->groupChanges;
        const bool hub = ZpLiveHub::isHub(group);
        what = hub ? "zp live hub" : "group";
        // A plain group offers its first two fields, name and description; a hub offers the whole
        // range of hub fields.
        const int count = hub ? int(ZpLiveHub::e_FieldCount) : 2;
        for (int i = 0; changes && i < count; ++i) {
            // Fields the info does not let be edited are passed over, even if the request carries
            // a value for them.
            if (group->info()->isEditable(i))
                group->setInfoValue(i, changes->value(i));
        }
        // An index of -1 asks about the info as a whole, a field index about that field alone.
        changed = group->info()->isModified(-1);
    } else if (Device *device = request->device()) {
        const pDeviceChanges changes = internal->deviceChanges;
        for (int i = 0; changes && i < Info::e_Device_InfoCount; ++i) {
            if (device->info()->isEditable(i))
                device->setInfo(i, changes->value(i));
        }
        changed = device->info()->isModified(-1);
    } else {
        return;
    }
    // A change may leave the fields alone and sit only in the buffer, as a membership does. Such a
    // request must wait for the write too, so a filled buffer counts as a change.
    if (changed || !changeBufferIsEmpty()) {
        // It finishes with the write of the change.
        appendPendingResult(request);
        return;
    }
    qInfo().noquote() << QStringLiteral("DataStorageDeviceManager::processChange %1 info nothing is changed").arg(QLatin1String(what));
    // No write will follow that could finish the request, so it is finished here; otherwise its
    // requester would go on waiting.
    request->setCode(e_Done);
    onChangeRequestFinished(request);
}

// Loading.

bool DataStorageDeviceManager::processLoadData()
{
    // Without a storage access (the backend attached but not enabled) the file is the database.
    if (!backendInUse() || !_storage)
        return XmlDeviceManager::processLoadData();
    // With differences known to wait, only these are fetched. The sync flag falls and
    // e_DiffFetching takes over its task of holding back saves until _applyDifferences has run.
    // Polling rests meanwhile and starts again there.
    if (isSyncRequired()) {
        _syncRequired = false;
        _diffState = e_DiffFetching;
        _InternalStorageClient::instance()->stopPolling();
        onLoadDataBegin(1);
        _InternalStorageClient::instance()->getDiffData();
        // The result arrives through callbacks, so false does not mean a failed load;
        // onLoadDataFinished reports the outcome.
        return false;
    }
    // First step of a full load. The answer reaches storageReadCallback, which resets the
    // differences; the answer to that reset reaches diffDataCallback, which asks for the records.
    _storage->login(_userName, _password, QStringList());
    _storage->context()->sendRequest();
    return false;
}

void DataStorageDeviceManager::_readEntry(void *context, const ReadRequest *request, int error)
{
    static_cast<DataStorageDeviceManager *>(context)->storageReadCallback(request, error);
}

void DataStorageDeviceManager::_writeEntry(void *context, QList<DataSet> *sent, QList<int> *codes)
{
    static_cast<DataStorageDeviceManager *>(context)->storageWriteCallback(sent, codes);
}

void DataStorageDeviceManager::_diffEntry(void *context, _InternalStorageClient *client, int event, int error)
{
    static_cast<DataStorageDeviceManager *>(context)->diffDataCallback(client, event, error);
}

void DataStorageDeviceManager::_userDataEntry(void *context, QSharedPointer<DataObj> *, int result)
{
    auto *self = static_cast<DataStorageDeviceManager *>(context);
    // Only an accepted update may change the session's password. With a refused one the clients
    // must go on signing with the old password.
    if (result >= 0 && self->_userDataHandler)
        self->_adoptStoredPassword(self->_userDataHandler->answeredRecord());
    // The page reads 1 and 2 as a changed password and anything else as a failure, while the
    // storage reports 0 for success: an error stays negative, so it can never read as success.
    self->userDataUpdateCallback(0, result >= 0 ? UserDataUpdated : result);
}

void DataStorageDeviceManager::_adoptStoredPassword(const QSharedPointer<DataObj> &written)
{
    // The store checks the password on every request: once it took a new one for the signed-in
    // user, every client of the session signs with it, or the next poll and save are refused.
    const UserData *user = UserData::cast(written);
    // An administrator may change another user's record through the same handler; that leaves the
    // session's own credentials alone.
    if (!user || user->value(UserData::e_user_name) != _userName)
        return;
    const QString password = user->value(UserData::e_credential);
    // An update without a password, or with the one in use, needs no new authorization.
    if (password.isEmpty() || password == _password)
        return;
    _password = password;
    qInfo() << "DataStorageDeviceManager the signed-in user's password changed; the session signs with the new one";
    _userDataHandler->setAuthorization(_userName, _password);
    if (_storage)
        _storage->setAuthorization(_userName, _password);
    if (_InternalStorageClient *client = _InternalStorageClient::instance())
        client->setAuthorization(_userName, _password);
}

// Takes the answers to the sign-in and to the full read; other kinds are ignored, as is a null
// request, whose kind becomes -1. Any error ends the load, while a successful sign-in only leads
// to the next step.
void DataStorageDeviceManager::storageReadCallback(const ReadRequest *request, int error)
{
    const int operation = request ? request->kind : -1;
    if (operation != DataStorageAccess::LoginKind && operation != ReadRequest::e_readAll)
        return;
    if (error != 0) {
        switch (error) {
        case DataStorageErr::e_DataNotFound:
            qInfo() << "DataStorageDeviceManager::storageReadCallback DataStorageErr::e_DataNotFound";
            break;
        case DataStorageErr::e_AutenticateFail:
            qInfo() << "DataStorageDeviceManager::storageReadCallback DataStorageErr::e_AutenticateFail";
            break;
        case DataStorageErr::e_RemoteAccessFail:
            qInfo() << "DataStorageDeviceManager::storageReadCallback DataStorageErr::e_RemoteAccessFail";
            break;
        default:
            // Reported too, so the page never waits for a load that has ended.
            qInfo() << "DataStorageDeviceManager::storageReadCallback error" << error;
            break;
        }
        onLoadDataFinished(storageResultCode(error));
        return;
    }
    if (operation == DataStorageAccess::LoginKind) {
        qInfo() << "DataStorageDeviceManager::storageReadCallback auth success";
        // diffDataCallback starts the read only in this state, so a reset answered at another time
        // does not load the lists again.
        _syncState = e_SyncSignedIn;
        const QSharedPointer<DataObj> user = _currentUser();
        const QString token = user ? user->value(UserData::e_extension1) : QString();
        _InternalStorageClient *client = _InternalStorageClient::instance();
        // The token comes with the signed-in user's record. It must reach the poll client before
        // resetDiffData, which is the first request made with it.
        client->setToken(token);
        _userDataHandler->setToken(token);
        client->resetDiffData();
        return;
    }
    // From e_SyncInStep on storageWriteCallback reports the results of ordinary saves; in the
    // states before it a write's answer ends without such a report.
    if (_syncState == e_SyncReadRequested)
        _syncState = e_SyncInStep;
    // An answer without a result leaves the present lists as they are; they are cleared only when
    // there is something to install.
    if (!_storage->context()->hasResult()) {
        onLoadDataFinished(e_Done);
        return;
    }
    _installReadResult();
    if (changeBufferIsEmpty()) {
        onLoadDataFinished(e_Done);
        return;
    }
    qInfo() << "DataStorageDeviceManager::diffDataCallback tmp local data found, send it!";
    // Set before the save so that storageWriteCallback treats the answers as the end of this load
    // and not as those of an ordinary save.
    _syncState = e_SyncSendingBuffered;
    // The false has no effect here: the buffer is not empty, and processSaveData then sends at
    // once.
    processSaveData(false);
    // Without a write on its way no write result will end the load, so it ends here.
    if (!_storage->context()->hasPendingChanges()) {
        qInfo() << "DataStorageDeviceManager::storageReadCallback local data not sent";
        _syncState = e_SyncInStep;
        onLoadDataFinished(e_Done);
    }
}

void DataStorageDeviceManager::_installReadResult()
{
    qInfo() << "DataStorageDeviceManager::storageReadCallback Load ZeloDesk_DB from Database";
    // Saves, reloads and queued requests wait while the lists are half cleared or half filled.
    holdLoadGuard();
    // Clearing lets events run in between, so timers and user input can arrive while it works;
    // that is why the guard is taken first.
    clearForReload([] { QCoreApplication::processEvents(); }, LoadSliceMs);
    QList<DataSet> result;
    _storage->context()->takeResult(result);
    QList<DataSet> groups;
    QList<DataSet> devices;
    QList<DataSet> ownerships;
    // Sorted by kind because an ownership finds its device and its group in the lists, so both
    // must be installed before it. The operation is set to write, the only one that makes
    // _updateGroup and _updateDevice create an object during a load.
    for (const DataSet &item : std::as_const(result)) {
        switch (_dataSetType(item.data)) {
        case e_dataSetGroup: groups.append(DataSet{DataSet::e_write, item.data}); break;
        case e_dataSetDevice: devices.append(DataSet{DataSet::e_write, item.data}); break;
        case e_dataSetOwnership: ownerships.append(DataSet{DataSet::e_write, item.data}); break;
        default: break;
        }
    }

    qInfo() << "DataStorageDeviceManager::storageReadCallback Group count" << groups.size();
    for (const DataSet &item : std::as_const(groups)) {
        updateDMDataByDataSet(item, e_dataSetGroup, true);
        yieldIfDue(this, e_dataSetGroup, &DataStorageDeviceManager::yieldDuringLoad);
    }
    qInfo() << "DataStorageDeviceManager::storageReadCallback Device count" << devices.size();
    // The sockets are made in one go before the devices that need them. The count is held to 16
    // bits: 70000 devices ask for 65535 sockets, where a plain cast would ask for 4464.
    const quint16 sockets = createBulkSockets(quint16(qMin<qsizetype>(devices.size(), 0xFFFF)));
    qInfo() << "DataStorageDeviceManager::storageReadCallback _createBulkDeviceSockets" << sockets;
    for (const DataSet &item : std::as_const(devices)) {
        updateDMDataByDataSet(item, e_dataSetDevice, true);
        yieldIfDue(this, e_dataSetDevice, &DataStorageDeviceManager::yieldDuringLoad);
    }
    qInfo() << "DataStorageDeviceManager::storageReadCallback Ownership count" << ownerships.size();
    for (const DataSet &item : std::as_const(ownerships)) {
        updateDMDataByDataSet(item, e_dataSetOwnership, true);
        yieldIfDue(this, e_dataSetOwnership, &DataStorageDeviceManager::yieldDuringLoad);
    }
    qInfo() << "DataStorageDeviceManager::storageReadCallback data installation finished";
    // Released only after the last ownership, when names, members and maps agree again.
    releaseLoadGuard();
}

// Kind and counter are not needed here; the method just lets waiting events run between two
// records.
void DataStorageDeviceManager::yieldDuringLoad(int, int)
{
    QCoreApplication::processEvents();
}

// Handles three events of the poll client: fetched differences, the count found by a poll, and the
// answer to the reset that follows a sign-in.
void DataStorageDeviceManager::diffDataCallback(_InternalStorageClient *client, int event, int error)
{
    qInfo() << "DataStorageDeviceManager::diffDataCallback event:" << event << "error:" << error;
    if (event == _InternalStorageClient::e_Changes) {
        _applyDifferences(client, error);
        return;
    }
    if (event == _InternalStorageClient::e_Count) {
        if (error == DataStorageErr::e_RemoteAccessFail) {
            onDatabaseConnectionDown();
        } else if (error == DataStorageErr::e_AutenticateFail) {
            onDatabaseSessionExpired();
        } else if (error == 0 && client) {
            // A positive count only raises the flag and tells the next level; the differences are
            // fetched by the load that follows. A negative count means an expired session, and 0
            // means there is nothing to do.
            if (client->diffCount() > 0) {
                _syncRequired = true;
                onDatabaseSyncRequired();
            } else if (client->diffCount() < 0) {
                onDatabaseSessionExpired();
            }
        }
        return;
    }
    if (event != _InternalStorageClient::e_Reset)
        return;
    // A refused reset stops the chain from sign-in to read, so the load is ended here.
    if (error < 0) {
        onLoadDataFinished(storageResultCode(error));
        return;
    }
    // Only the reset that belongs to a fresh sign-in goes on to read the records.
    if (error != 0 || _syncState != e_SyncSignedIn)
        return;
    const QSharedPointer<DataObj> user = _currentUser();
    // Found before the read is queued, so mayRead and mayWrite give the right answers by the time
    // the lists fill.
    _dataReadRight = _dataRightOfUser(user, false);
    _dataWriteRight = _dataRightOfUser(user, true);
    _syncState = e_SyncReadRequested;
    const int queued = _storage->readAccessData();
    // If the read was not queued no answer will come, so the load must be ended here.
    if (queued != 0) {
        qInfo() << "DataStorageDeviceManager::diffDataCallback read not queued" << queued;
        onLoadDataFinished(storageResultCode(queued));
        return;
    }
    _storage->context()->sendRequest();
    onLoadDataBegin(1);
}

// Installs fetched differences in the same order as a full load: groups, devices, ownerships.
// Unlike a full load it keeps the lists and changes only the objects named.
void DataStorageDeviceManager::_applyDifferences(_InternalStorageClient *client, int error)
{
    // Set back before anything is reported, so a save started from onLoadDataFinished is no longer
    // put off.
    _diffState = e_DiffIdle;
    if (error < 0) {
        onLoadDataFinished(storageResultCode(error));
    } else {
        QList<DataSet> differences;
        if (client && client->hasDiffData())
            client->takeDiffData(differences);
        QList<DataSet> byKind[3];
        for (const DataSet &item : std::as_const(differences)) {
            const int kind = _dataSetType(item.data);
            // The kinds run from 1 to 3 and become the places 0 to 2; anything else is dropped.
            if (kind >= e_dataSetGroup && kind <= e_dataSetOwnership)
                byKind[kind - 1].append(item);
        }
        for (const DataSet &item : std::as_const(byKind[0]))
            updateDMDataByDataSet(item, e_dataSetGroup, false);
        int newDevices = 0;
        for (const DataSet &item : std::as_const(byKind[1])) {
            int dn = 0;
            const DeviceData *record = DeviceData::cast(item.data);
            // Counts only written devices whose DN is not in the map, since known ones are updated
            // and have their socket. Of five writes with three known devices, two sockets are
            // asked for. A record without a number counts as new.
            if (item.opt == DataSet::e_write && record
                && !(dnNumber(record->value(DeviceData::e_DN), dn) && _devicesByDN.contains(dn)))
                ++newDevices;
        }
        if (newDevices > 0) {
            const quint16 sockets = createBulkSockets(quint16(qMin(newDevices, 0xFFFF)));
            qInfo() << "DM::diffDataCallback _createBulkDeviceSockets" << sockets;
        }
        for (const DataSet &item : std::as_const(byKind[1]))
            updateDMDataByDataSet(item, e_dataSetDevice, false);
        for (const DataSet &item : std::as_const(byKind[2]))
            updateDMDataByDataSet(item, e_dataSetOwnership, false);
        onLoadDataFinished(e_Done);
    }
    // Done after a failure as well: processLoadData stopped the polling, and without this no
    // further change of the server would be noticed.
    if (client)
        client->startPolling();
}

namespace {

// The log name of a storage error; empty for the codes that have none.
const char *storageErrorName(int error)
{
    // The codes -2 and -9 have no name here; the caller logs nothing when it gets a null pointer.
    switch (error) {
    case -1: return "DataStorageErr::e_InternalError";
    case -3: return "DataStorageErr::e_DataDropped";
    case -4: return "DataStorageErr::e_SyncRequired";
    case -5: return "DataStorageErr::e_DataConflict";
    case -6: return "DataStorageErr::e_NoPrivileges";
    case -7: return "DataStorageErr::e_RemoteAccessFail";
    case -8: return "DataStorageErr::e_AutenticateFail";
    case -10: return "DataStorageErr::e_DataAlreadyExists";
    case -11: return "DataStorageErr::e_DataNotFound";
    case -12: return "DataStorageErr::e_NotImplemented";
    case -13: return "DataStorageErr::e_TransferOverloaded";
    case -14: return "DataStorageErr::e_SystemBusy";
    default: return nullptr;
    }
}

// Errors about the session or the server, which outrank what one record met.
bool isGlobalStorageError(int error)
{
    return error == -14 || error == -13 || error == -12 || error == -9 || error == -8 || error == -7 || error == -4;
}

// The code a request gets for an error of its record; a dropped record says what was dropped.
int requestCode(int error, int kind)
{
    if (error >= 0)
        return DeviceManager::e_Done;
    // A record is dropped when its name or address is taken: a group gives e_GroupNameExists, a
    // device e_IpAddressInUse. The general table would give only e_OtherFailure.
    if (error == DataStorageErr::e_DataDropped)
        return kind == e_dataSetGroup ? DeviceManager::e_GroupNameExists : DeviceManager::e_IpAddressInUse;
    return DataStorageDeviceManager::storageResultCode(error);
}

// takePendingResult, called with true, hands out a placeholder when no request waits. This test
// ends the loop that finishes a device's remaining requests.
bool isPlaceholder(const DeviceManager::pResult &request)
{
    const _InternalResult *internal = _InternalResult::cast(request.data());
    return !internal || internal->placeholder;
}

// Must run before the rollback, which takes away the modified marks that choose the lines. The
// lines stand in the order of the field indexes: two for a group, five for a hub.
void logGroupRestore(const Group *group)
{
    static const char *const fields[] = {"_dataStorageRollbackGroupData restore old group_name of group",
                                         "_dataStorageRollbackGroupData restore old group description of group",
                                         "_dataStorageRollbackGroupData restore old id of ZpLiveHub",
                                         "_dataStorageRollbackGroupData restore old moderator of ZpLiveHub",
                                         "_dataStorageRollbackGroupData restore old source of ZpLiveHub"};
    const int count = ZpLiveHub::isHub(group) ? 5 : 2;
    for (int i = 0; i < count; ++i) {
        if (group->info()->isModified(i))
            qInfo() << fields[i];
    }
}

void logDeviceRestore(const Device *device)
{
    // Index and text are paired because the device fields listed here need not follow each other.
    static const QPair<int, const char *> fields[] = {
        {Info::e_Device_IP, "_dataStorageRollbackDeviceData restore old ip of device"},
        {Info::e_Device_Name, "_dataStorageRollbackDeviceData restore old device name of device"},
        {Info::e_Device_Description, "_dataStorageRollbackDeviceData restore old description of device"},
        {Info::e_Device_WifiMac, "_dataStorageRollbackDeviceData restore old wifi mac device"},
        {Info::e_Device_EthernetMac, "_dataStorageRollbackDeviceData restore old lan mac of device"},
        {Info::e_Device_EntryID, "_dataStorageRollbackDeviceData restore old EntryID of device"},
    };
    for (const auto &[index, line] : fields) {
        if (device->info()->isModified(index))
            qInfo() << line;
    }
}

} // namespace

void DataStorageDeviceManager::_finishRequest(const pResult &request, int code, int operation)
{
    // The code must be in the request before a finish method hands it on. An operation other than
    // add or remove is finished as a change.
    request->setCode(code);
    switch (operation) {
    case e_AddRequest: onAddRequestFinished(request); break;
    case e_RemoveRequest: onRemoveRequestFinished(request); break;
    default: onChangeRequestFinished(request); break;
    }
}

// Matches each answer with the data set that was sent. Buffered additions and removals are
// installed or refused, and field edits are committed or rolled back. Ownerships come after that
// loop, then the device requests, and last the result of the save as a whole.
void DataStorageDeviceManager::storageWriteCallback(QList<DataSet> *dataSets, QList<int> *errors)
{
    qInfo() << "DataStorageDeviceManager::storageWriteCallback start to compare and remove DataSet from _immediate_change_buffer"
            << changeBufferSize();
    const QList<DataSet> sent = dataSets ? *dataSets : QList<DataSet>();
    QList<int> codes = errors ? *errors : QList<int>();
    // When there are fewer codes than data sets, the rest count as dropped: with three sets and
    // two codes the third gets e_DataDropped. A set without an answer is thus not taken as stored.
    codes.resize(sent.size(), DataStorageErr::e_DataDropped);
    // Kept for after the loop: an ownership may name a group or device whose addition is accepted
    // later in this same answer.
    QList<qsizetype> ownerships;
    QList<UpdateResult> deviceResults;

    for (qsizetype i = 0; i < sent.size(); ++i) {
        const DataSet &dataSet = sent.at(i);
        if (!dataSet.data)
            continue;
        const int kind = _dataSetType(dataSet.data);
        // Positive codes carry no error and are treated as 0.
        int error = codes.at(i) > 0 ? 0 : codes.at(i);
        if (error < 0) {
            if (const char *name = storageErrorName(error))
                qInfo() << name;
            if (error == DataStorageErr::e_DataNotFound
                && (dataSet.opt == DataSet::e_delete || dataSet.opt == DataSet::e_check)) {
                // The record is gone, or the checked values are free: what was asked for holds.
                qInfo() << (dataSet.opt == DataSet::e_delete
                                ? "DataStorageDeviceManager::storageWriteCallback treat delete opration error to none-error"
                                : "DataStorageDeviceManager::storageWriteCallback treat check opration error to none-error");
                error = 0;
            }
        }
        codes[i] = error;
        // On an error the mark stays for now, because the rollback further down depends on it.
        if (error >= 0)
            dataSet.data->setModified(false);
        // Answered either way: a record left marked after a refusal would never be sent again,
        // and a removal of its object would be refused until the next load.
        dataSet.data->setInUse(0);

        // The buffer tells the two origins apart. A matching entry was an addition, removal, check
        // or membership and leaves the buffer here, whatever the answer; without a match it was an
        // edit collected from a modified record.
        const bool buffered = changeBuffer().removeMatching(dataSet, kind);
        if (buffered) {
            if (kind == e_dataSetOwnership) {
                ownerships.append(i);
                continue;
            }
            if (kind != e_dataSetGroup && kind != e_dataSetDevice)
                continue;
            if (error >= 0) {
                // An accepted change of our own takes the same way as data from the server. A
                // check is neither a write nor a delete, so it changes nothing there.
                updateDMDataByDataSet(dataSet, kind, false);
                continue;
            }
            // For a refusal the waiting request must be found through the object; without an owner
            // there is nobody to tell.
            void *owner = dataSet.data->owner();
            if (!owner)
                continue;
            // A refused write on a record without a server number was an addition; one with a
            // number has no add request waiting.
            const QString dn = dataSet.data->value(kind == e_dataSetGroup ? int(GroupData::e_DN) : int(DeviceData::e_DN));
            int operation = -1;
            if (dataSet.opt == DataSet::e_write && isUnstoredDN(dn))
                operation = e_AddRequest;
            else if (dataSet.opt == DataSet::e_delete)
                operation = e_RemoveRequest; // the object stays; its requester hears why
            if (operation < 0)
                continue;
            // The owner is an untyped pointer, so only the kind says whether it is a group or a
            // device. Both casts rest on the record type having been checked by _dataSetType.
            const pResult request = kind == e_dataSetGroup ? takePendingResult(static_cast<Group *>(owner), operation, true)
                                                           : takePendingResult(static_cast<Device *>(owner), operation, true);
            _finishRequest(request, requestCode(error, kind), operation);
            continue;
        }

        // A field edit collected from a modified record.
        if (kind == e_dataSetGroup) {
            auto *group = static_cast<Group *>(dataSet.data->owner());
            if (!group)
                continue;
            if (error >= 0) {
                // A commit makes the new values the stored ones; a refusal brings back the values
                // from before the edit, so the lists show what the server holds.
                group->info()->commit();
            } else if (group->info()->isModified(-1)) {
                logGroupRestore(group);
                group->info()->rollback();
            }
            _finishRequest(takePendingResult(group, e_ChangeRequest, true), requestCode(error, kind), e_ChangeRequest);
        } else if (kind == e_dataSetDevice) {
            auto *device = static_cast<Device *>(dataSet.data->owner());
            if (!device)
                continue;
            if (error >= 0) {
                device->info()->commit();
                // Device requests are not finished yet: one change can consist of field edits and
                // memberships, and the latter are applied only after this loop.
                deviceResults.append({e_DeviceUpdated, nullptr, device, 0});
            } else {
                if (device->info()->isModified(-1)) {
                    logDeviceRestore(device);
                    device->rollbackAllChanges();
                }
                deviceResults.append({e_NothingApplied, nullptr, device, error});
            }
        }
    }
    qInfo() << "DataStorageDeviceManager::storageWriteCallback end to compare and remove DataSet from _immediate_change_buffer"
            << changeBufferSize();

    for (const qsizetype i : std::as_const(ownerships)) {
        // A refused membership is left out, so the device's lists stay as they were.
        if (codes.at(i) < 0)
            continue;
        const UpdateResult applied = updateDMDataByDataSet(sent.at(i), e_dataSetOwnership, false);
        // A membership that found its device also finishes that device's change request, so a
        // change made only of memberships does not wait without end.
        if (applied.outcome == e_DeviceJoined || applied.outcome == e_DeviceLeft)
            deviceResults.append(applied);
    }

    for (const UpdateResult &result : std::as_const(deviceResults)) {
        // A device the server just removed is gone with its requests.
        if (!result.device || !deviceList().contains(result.device))
            continue;
        const int code = requestCode(result.error, e_dataSetDevice);
        _finishRequest(takePendingResult(result.device, e_ChangeRequest, true), code, e_ChangeRequest);
        // Several change requests may wait for one device, and a single write carried them all.
        // The first is finished above even when it is a placeholder; the loop finishes the others
        // with the same code.
        for (pResult next = takePendingResult(result.device, e_ChangeRequest, true); !isPlaceholder(next);
             next = takePendingResult(result.device, e_ChangeRequest, true))
            _finishRequest(next, code, e_ChangeRequest);
    }

    if (_syncState == e_SyncSendingBuffered) {
        // A large write is answered batch by batch; the load ends with its last answer, and the
        // page, which waits for the load, hears of nothing before.
        if (_storage && _storage->context()->hasPendingChanges())
            return;
        qInfo() << "DataStorageDeviceManager::storageWriteCallback tmp local data sync finished!";
        _syncState = e_SyncInStep;
        setSaving(false);
        setSaveMode(0);
        onLoadDataFinished(e_Done);
        return;
    }
    // Before the first read is complete there is no save to report to the page.
    if (_syncState != e_SyncInStep)
        return;
    if (_diffState == e_DiffFetching) {
        // The differences that a load asked for decide what the lists hold; fetch them again.
        if (_InternalStorageClient *client = _InternalStorageClient::instance())
            client->getDiffData();
        return;
    }
    int lastGlobal = 0;
    int lastRecord = 0;
    for (const int error : std::as_const(codes)) {
        // Dropped records have been reported to their own requests and do not make the whole save
        // a failure.
        if (error >= 0 || error == DataStorageErr::e_DataDropped)
            continue;
        (isGlobalStorageError(error) ? lastGlobal : lastRecord) = error;
    }
    // An error of the session or server wins over that of a single record, whatever the order. The
    // codes 0, -7, -10 report -7, which storageResultCode turns into e_ServerNotReached.
    const int reported = lastGlobal ? lastGlobal : lastRecord;
    const int code = storageResultCode(reported);
    // While further batches are on their way the manager stays in its saving state; only the last
    // answer ends the save.
    if (_storage && _storage->context()->hasPendingChanges()) {
        onSaveDataPartiallyFinished(code);
    } else {
        setSaving(false);
        setSaveMode(0);
        onSaveDataFinished(code);
    }
    // Told after the save has ended, so whoever handles the expired session or the needed sync
    // finds the saving state already cleared.
    if (reported == DataStorageErr::e_AutenticateFail) {
        onDatabaseSessionExpired();
    } else if (reported == DataStorageErr::e_SyncRequired) {
        _syncRequired = true;
        onDatabaseSyncRequired();
    }
}

void DataStorageDeviceManager::userDataUpdateCallback(int request, int status)
{
    qInfo() << "DataStorageDeviceManager::userDataUpdateCallback" << status;
    onUserDataUpdateFinished(request, status);
}

// Maps the storage's negative error codes to the codes that requests and pages understand; several
// errors share one result code.
int DataStorageDeviceManager::storageResultCode(int error)
{
    // Indexed by error + 14, for the errors -14 to 0.
    static constexpr int table[] = {
        e_ServerBusy,       // -14 system busy
        e_OtherFailure,     // -13 transfer overloaded
        e_OtherFailure,     // -12 not implemented
        e_RemoveRefused,    // -11 data not found
        e_AddRefused,       // -10 data already exists
        e_NoPermission,     // -9 nobody signed in
        e_NoPermission,     // -8 authentication failed
        e_ServerNotReached, // -7 remote access failed
        e_NoPermission,     // -6 no privileges
        e_OtherFailure,     // -5 data conflict
        e_SyncRequired,     // -4 sync required
        e_OtherFailure,     // -3 data dropped
        e_OtherFailure,     // -2
        e_OtherFailure,     // -1 internal error
        e_Done,             // 0
    };
    // Together with the next test this keeps the index within 0 to 14: -14 reads the first entry,
    // 0 the last, and -8 gives entry 6, e_NoPermission.
    if (error > 0)
        return e_Done;
    if (error < -14)
        return e_OtherFailure;
    return table[error + 14];
}

// Saving.

bool DataStorageDeviceManager::processSaveData(bool immediate)
{
    // Without the write right, or with unread differences on the server, nothing is sent or
    // scheduled; edits and buffer stay as they are.
    if (!mayWrite() || isSyncRequired())
        return false;
    if (!backendInUse() || !_storage)
        return XmlDeviceManager::processSaveData(immediate);
    // While differences are being fetched the save is put off by the timer. An immediate save is
    // remembered as such, so it keeps its urgency when the timer runs out.
    if (_diffState != e_DiffIdle) {
        qInfo() << "DataStorageDeviceManager::saveFile delayed";
        if (immediate)
            setImmediateSave(true);
        startSaveTimer(_saveDelayMs);
        return false;
    }

    QList<DataSet> outgoing;
    const QList<Group *> groups = groupList();
    for (const Group *group : groups) {
        const QSharedPointer<DataObj> record = recordOf(group);
        // An edited record whose last write is still unanswered is left out and is found again by
        // a later save.
        if (record && record->isModified() && record->inUse() == 0) {
            qInfo().noquote() << QStringLiteral("Group %1 has been updated, ready to save...").arg(group->info()->value(Group::e_Name));
            outgoing.append(DataSet{DataSet::e_write, record});
        }
    }
    const QList<Device *> devices = deviceList();
    for (const Device *device : devices) {
        const QSharedPointer<DataObj> record = recordOf(device);
        if (record && record->isModified() && record->inUse() == 0) {
            qInfo().noquote() << QStringLiteral("Device %1(%2) has been updated, ready to save...")
                                     .arg(device->getInfo(Info::e_Device_ID), device->getInfo(Info::e_Device_IP));
            outgoing.append(DataSet{DataSet::e_write, record});
        }
    }

    const bool buffered = !changeBufferIsEmpty();
    // Holds just the records marked in this call, so a failed submit frees these and not ones that
    // an earlier write still holds.
    QList<QSharedPointer<DataObj>> marked;
    if (buffered) {
        qInfo() << "DataStorageDeviceManager::saveFile _immediate_change_buffer count" << changeBufferSize();
        for (const int kind : {int(e_dataSetGroup), int(e_dataSetDevice), int(e_dataSetOwnership)}) {
            const QList<DataSet> entries = changeBuffer().entries(kind);
            for (const DataSet &entry : entries) {
                // An entry stays in the buffer until its answer arrives, so a second save meets it
                // again; the mark keeps it from going out twice.
                if (!entry.data || entry.data->inUse() != 0)
                    continue;
                entry.data->setInUse(1);
                marked.append(entry.data);
                outgoing.append(entry);
            }
        }
        // Requests wait for the answer to buffered changes, so these do not wait for the timer.
        immediate = true;
    }

    // Ten plain edits still wait, eleven go now. A buffered change or an immediate save goes
    // whatever the number.
    if (outgoing.size() > MaxEditsBeforeSending || immediate) {
        // This save takes what the timer was waiting to send.
        stopSaveTimer();
        qInfo() << "========DataStorageDeviceManager::saveData Data Change Transmitting=========" << outgoing.size();
        if (outgoing.isEmpty())
            return false;
        const int queued = _storage->submit(outgoing);
        if (queued != 0) {
            qInfo() << "========DataStorageDeviceManager::saveData Data Change Transmitting Failed=========" << queued;
            // Nothing went out: a record left marked would never be sent again.
            for (const QSharedPointer<DataObj> &record : std::as_const(marked))
                record->setInUse(0);
            return false;
        }
        _storage->context()->setTimeout(outgoing.size() >= LargeWriteEntries ? LargeWriteTimeoutMs : WriteTimeoutMs);
        _storage->context()->sendRequest();
        // The save is announced only when changes are really pending. storageWriteCallback ends
        // the saving state, so without an answer to come it must not be entered.
        if (_storage->context()->hasPendingChanges()) {
            setSaving(true);
            // Mode 1 tells the page that buffered additions, removals or memberships are part of
            // the save, 0 that it carries field edits alone.
            setSaveMode(buffered ? 1 : 0);
            onSaveDataBegin(saveMode());
        }
    } else if (!outgoing.isEmpty()) {
        qInfo() << "DataStorageDeviceManager::saveFile delayed";
        // Few edits are gathered until the timer runs out and then go out together in one write.
        setImmediateSave(true);
        startSaveTimer(_saveDelayMs);
    }
    // Also returned after a successful send: the outcome is reported later by onSaveDataFinished
    // or onSaveDataPartiallyFinished.
    return false;
}

// Change buffering.

void DataStorageDeviceManager::bufferGroupAdd(Group *group)
{
    // Sends the group's own record and not a copy, so the answer leads back to the group through
    // the record's owner.
    changeBuffer().append(DataSet{DataSet::e_write, recordOf(group)}, e_dataSetGroup);
}

void DataStorageDeviceManager::bufferGroupRemove(Group *group)
{
    changeBuffer().append(DataSet{DataSet::e_delete, recordOf(group)}, e_dataSetGroup);
}

void DataStorageDeviceManager::bufferDeviceAdd(Device *device)
{
    changeBuffer().append(DataSet{DataSet::e_write, recordOf(device)}, e_dataSetDevice);
}

void DataStorageDeviceManager::bufferDeviceRemove(Device *device)
{
    changeBuffer().append(DataSet{DataSet::e_delete, recordOf(device)}, e_dataSetDevice);
}

void DataStorageDeviceManager::bufferGroupNameCheck(Group *, const QString &, const QString &newName)
{
    if (!backendInUse())
        return;
    // The check travels in a record of its own, holding just the name and the owner, so the
    // group's record is not marked as in use by it.
    auto record = QSharedPointer<GroupData>::create();
    record->setValue(GroupData::e_group_name, newName);
    record->setValue(GroupData::e_owner, _userName);
    changeBuffer().append(DataSet{DataSet::e_check, record}, e_dataSetGroup);
}

// Empty for a null group, for one without a record and for one the server has not stored. The
// ownership then names its owner by the tag alone.
QString DataStorageDeviceManager::_groupDN(const Group *group) const
{
    const GroupData *record = GroupData::cast(recordOf(group));
    return record ? ownershipDN(record->value(GroupData::e_DN)) : QString();
}

// An ownership names both sides twice, by DN and by tag: the group's name and the device's IP
// address. The tags let the two sides be found when one of them has no server number yet.
DataSet DataStorageDeviceManager::_ownership(int operation, const QString &ownerDN, const QString &memberDN,
                                             const QString &ownerTag, const QString &memberTag,
                                             const QString &extension) const
{
    auto record = QSharedPointer<Ownership>::create();
    record->setValue(Ownership::e_owner_DN, ownerDN);
    record->setValue(Ownership::e_member_DN, memberDN);
    record->setValue(Ownership::e_owner_tag, ownerTag);
    record->setValue(Ownership::e_member_tag, memberTag);
    record->setValue(Ownership::e_mapping_type, OwnershipMapping);
    record->setValue(Ownership::e_owner, _userName);
    record->setValue(Ownership::e_extension1, extension);
    return DataSet{operation, record};
}

// The member tag of an ownership is the IP address, so a new address means a delete under the old
// one and a write under the new one for each group. A device in two groups buffers one address
// check and four ownerships.
void DataStorageDeviceManager::bufferDeviceIpChange(Device *device, const QString &oldIp, const QString &newIp)
{
    if (!backendInUse())
        return;
    const DeviceData *own = DeviceData::cast(recordOf(device));
    const QString memberDN = own ? ownershipDN(own->value(DeviceData::e_DN)) : QString();
    auto check = QSharedPointer<DeviceData>::create();
    check->setValue(DeviceData::e_ip, newIp);
    check->setValue(DeviceData::e_owner, _userName);
    changeBuffer().append(DataSet{DataSet::e_check, check}, e_dataSetDevice);
    const QStringList names = Device::splitGroupList(device->getInfo(Info::e_Device_Group));
    for (const QString &name : names) {
        const QString ownerDN = _groupDN(findGroupByName(name));
        changeBuffer().append(_ownership(DataSet::e_delete, ownerDN, memberDN, name, oldIp, QString()), e_dataSetOwnership);
        changeBuffer().append(_ownership(DataSet::e_write, ownerDN, memberDN, name, newIp, QString()), e_dataSetOwnership);
    }
}

// Turns the difference between two membership lists into ownerships, without touching the device
// or the groups. _updateOwnership changes those once the server has accepted.
void DataStorageDeviceManager::bufferMembershipChange(Device *device, const QString &oldList, const QString &newList,
                                                      bool hub)
{
    if (!backendInUse())
        return;
    const DeviceData *own = DeviceData::cast(recordOf(device));
    const QString memberDN = own ? ownershipDN(own->value(DeviceData::e_DN)) : QString();
    QString extension;
    // The type travels along because _updateOwnership may not know the owner when the record
    // arrives, and must still tell the hub list from the group list.
    if (hub) {
        KeyValueText text;
        GroupKind::setValue(text, GroupKind::e_Type, GroupKind::hubType());
        extension = text.toString(true);
    }
    const QString memberTag = device->getInfo(Info::e_Device_IP);
    // Names in both lists cause no traffic. With A and B before and B and C after, A is left and C
    // is joined, so one delete and one write are buffered.
    const auto [left, joined] = Device::diffGroupLists(Device::splitGroupList(oldList), Device::splitGroupList(newList));
    for (const QString &name : left) {
        const Group *owner = findGroupByName(name);
        // A name that findGroupByName does not know may still be the one in a group's record. The
        // search there finds the DN for the delete; without a hit the DN stays empty and only the
        // tag names the group.
        if (!owner) {
            const QList<Group *> groups = groupList();
            for (const Group *group : groups) {
                const GroupData *record = GroupData::cast(recordOf(group));
                if (record && record->value(GroupData::e_group_name) == name) {
                    owner = group;
                    break;
                }
            }
        }
        changeBuffer().append(_ownership(DataSet::e_delete, _groupDN(owner), memberDN, name, memberTag, extension),
                              e_dataSetOwnership);
    }
    for (const QString &name : joined) {
        changeBuffer().append(
            _ownership(DataSet::e_write, _groupDN(findGroupByName(name)), memberDN, name, memberTag, extension),
            e_dataSetOwnership);
    }
}

// Server data sets.

DataStorageDeviceManager::UpdateResult DataStorageDeviceManager::updateDMDataByDataSet(const DataSet &dataSet, int kind,
                                                                                       bool fromLoad)
{
    // The common way into the lists for loaded records, differences and accepted local changes.
    // The result tells what happened to which object; without data it is the default, nothing
    // applied.
    if (!dataSet.data)
        return {};
    switch (kind) {
    case e_dataSetGroup: return _updateGroup(dataSet, fromLoad);
    case e_dataSetDevice: return _updateDevice(dataSet, fromLoad);
    // Memberships need no load flag: applying one twice does not add the name to the device's list
    // again.
    case e_dataSetOwnership: return _updateOwnership(dataSet);
    default: return {};
    }
}

// Finishes an addition or removal the server has accepted. It calls the DeviceManager versions by
// name, because this class's own versions would put the change into the buffer and send it once
// more.
template<class T>
int DataStorageDeviceManager::_applyAccepted(T *bound, int operation, int added, int removed)
{
    if (operation == DataSet::e_write) {
        DeviceManager::processAddRequest(takePendingResult(bound, e_AddRequest, true));
        return added;
    }
    if (operation == DataSet::e_delete) {
        // The object is deleted with its removal.
        DeviceManager::processRemoveRequest(takePendingResult(bound, e_RemoveRequest, true));
        return removed;
    }
    return e_NothingApplied;
}

DataStorageDeviceManager::UpdateResult DataStorageDeviceManager::_updateGroup(const DataSet &dataSet, bool fromLoad)
{
    UpdateResult result;
    const QSharedPointer<GroupData> record = dataSet.data.dynamicCast<GroupData>();
    if (!record)
        return result;
    // A local group whose add or delete the server has just accepted.
    if (auto *bound = static_cast<Group *>(record->owner())) {
        result.outcome = _applyAccepted(bound, dataSet.opt, e_GroupAdded, e_GroupRemoved);
        // After a removal the object is gone, so the result must not carry a pointer to it.
        result.group = result.outcome == e_GroupRemoved ? nullptr : bound;
        return result;
    }
    const QString dnText = record->value(GroupData::e_DN);
    // A record numbered "NULL" names no single group. Together with e_deleteAll it empties the
    // whole list; with any other operation it is ignored.
    if (dnText == QLatin1String("NULL")) {
        if (dataSet.opt == DataSet::e_deleteAll) {
            clearAllGroups();
            result.outcome = e_AllGroupsRemoved;
        }
        return result;
    }
    int dn = 0;
    const bool numbered = dnNumber(dnText, dn);
    const bool hubRecord = isHubExtension(record->value(GroupData::e_extension1));
    if (fromLoad) {
        if (dataSet.opt != DataSet::e_write)
            return result;
        // The first record of a number wins. A second one would take over the map entry, and later
        // differences would no longer reach the first group.
        if (numbered && _groupsByDN.contains(dn)) {
            qInfo() << "DM::updateDMDataByDataSet, duplicate group detected!!!";
            return result;
        }
    } else if (numbered && _groupsByDN.contains(dn)) {
        Group *group = _groupsByDN.value(dn);
        result.group = group;
        if (dataSet.opt == DataSet::e_write) {
            // Held back so that listeners do not see the group between two fields, with a new name
            // and an old description for example.
            group->setUpdatesSuppressed(true);
            group->setInfoValue(Group::e_Name, record->value(GroupData::e_group_name));
            group->setInfoValue(Group::e_Description, record->value(GroupData::e_description));
            // The hub fields are set only when both the local object and the record are hubs; a
            // plain group has no such fields.
            if (ZpLiveHub::isHub(group) && hubRecord) {
                const KeyValueText extension(record->value(GroupData::e_extension1), true);
                group->setInfoValue(ZpLiveHub::e_HubId, GroupExtension::value(extension, GroupExtension::e_ID));
                group->setInfoValue(ZpLiveHub::e_Moderator, GroupExtension::value(extension, GroupExtension::e_Moderator));
                group->setInfoValue(ZpLiveHub::e_Source, GroupExtension::value(extension, GroupExtension::e_RootMember));
            }
            // Without the commit the server's own values would look like local edits and be sent
            // back with the next save.
            group->info()->commit();
            group->setUpdatesSuppressed(false);
            result.outcome = e_GroupUpdated;
        } else if (dataSet.opt == DataSet::e_delete) {
            // Goes straight to the base class, since the server has already removed the record and
            // must not be asked again.
            DeviceManager::processRemoveRequest(takePendingResult(group, e_RemoveRequest, true));
            result.group = nullptr;
            result.outcome = e_GroupRemoved;
        }
        return result;
    }
    // A delete of a group that is not in the lists has nothing to do.
    if (dataSet.opt != DataSet::e_write)
        return result;
    Group *group = nullptr;
    // The record decides the class of the new object; the info takes over the record, so later
    // edits land in the data that is sent.
    if (hubRecord)
        group = new _InternalZpLiveHub(zpLiveHubActions(), new _DataObjGroupInfo(record, TextGroupInfo::e_hub));
    else
        group = new Group(new _DataObjGroupInfo(record, TextGroupInfo::e_group));
    // Usually no request waits for an object that came from the server; takePendingResult then
    // gives a placeholder, so the addition takes the normal way.
    DeviceManager::processAddRequest(takePendingResult(group, e_AddRequest, true));
    result.group = group;
    result.outcome = e_GroupAdded;
    return result;
}

DataStorageDeviceManager::UpdateResult DataStorageDeviceManager::_updateDevice(const DataSet &dataSet, bool fromLoad)
{
    UpdateResult result;
    const QSharedPointer<DeviceData> record = dataSet.data.dynamicCast<DeviceData>();
    if (!record)
        return result;
    // A device that already owns the record was created here; the server has just accepted its
    // addition or removal.
    if (auto *bound = static_cast<Device *>(record->owner())) {
        result.outcome = _applyAccepted(bound, dataSet.opt, e_DeviceAdded, e_DeviceRemoved);
        result.device = result.outcome == e_DeviceRemoved ? nullptr : bound;
        return result;
    }
    const QString dnText = record->value(DeviceData::e_DN);
    if (dnText == QLatin1String("NULL")) {
        if (dataSet.opt == DataSet::e_deleteAll) {
            clearAllDevices();
            result.outcome = e_AllDevicesRemoved;
        }
        return result;
    }
    int dn = 0;
    const bool numbered = dnNumber(dnText, dn);
    if (!fromLoad && numbered && _devicesByDN.contains(dn)) {
        Device *device = _devicesByDN.value(dn);
        result.device = device;
        if (dataSet.opt == DataSet::e_write) {
            // Raised around the changes to mark them as coming from storage and not from a user,
            // and lowered again after the commit.
            device->storageUpdate = true;
            device->setInfo(Info::e_Device_IP, record->value(DeviceData::e_ip));
            device->setInfo(Info::e_Device_ID, record->value(DeviceData::e_device_id));
            device->setInfo(Info::e_Device_Name, record->value(DeviceData::e_device_name));
            device->setInfo(Info::e_Device_Description, record->value(DeviceData::e_description));
            device->setInfo(Info::e_Device_WifiMac, record->value(DeviceData::e_wifi_mac));
            // Groups and hubs are not taken from the device record; they arrive as ownerships.
            device->setInfo(Info::e_Device_EthernetMac, record->value(DeviceData::e_lan_mac));
            device->info()->commit();
            device->storageUpdate = false;
            result.outcome = e_DeviceUpdated;
        } else if (dataSet.opt == DataSet::e_delete) {
            DeviceManager::processRemoveRequest(takePendingResult(device, e_RemoveRequest, true));
            result.device = nullptr;
            result.outcome = e_DeviceRemoved;
        }
        return result;
    }
    if (dataSet.opt != DataSet::e_write)
        return result;
    // Tested only after the operation, so the message appears for a real second record of a load
    // and not for a delete.
    if (fromLoad && numbered && _devicesByDN.contains(dn)) {
        qInfo() << "DM::updateDMDataByDataSet, duplicate device detected!!!";
        return result;
    }
    auto *device = new Device(nullptr, new _DataObjDeviceInfo(record));
    // The rights are cut before the device is added, so it does not appear in the lists with
    // controls the user may not use.
    _applyDeviceRights(device, _currentUser());
    DeviceManager::processAddRequest(takePendingResult(device, e_AddRequest, true));
    result.device = device;
    result.outcome = e_DeviceAdded;
    return result;
}

// Applies one membership to both sides: the name list kept in the device and the member list of
// the group.
DataStorageDeviceManager::UpdateResult DataStorageDeviceManager::_updateOwnership(const DataSet &dataSet)
{
    UpdateResult result;
    const Ownership *record = Ownership::cast(dataSet.data);
    if (!record || record->value(Ownership::e_mapping_type) != OwnershipMapping
        || (dataSet.opt != DataSet::e_write && dataSet.opt != DataSet::e_delete))
        return result;
    const QString memberTag = record->value(Ownership::e_member_tag);
    const QString memberDN = record->value(Ownership::e_member_DN);
    Device *device = nullptr;
    const QList<Device *> devices = deviceList();
    for (Device *candidate : devices) {
        // The IP address is tried first, because a device added in the same write may have been
        // sent without a DN in its ownership. The first device that matches by either value is
        // taken.
        if (candidate->getInfo(Info::e_Device_IP) == memberTag) {
            device = candidate;
            break;
        }
        const DeviceData *own = DeviceData::cast(recordOf(candidate));
        const QString dn = own ? own->value(DeviceData::e_DN) : QString();
        // Two unstored devices both have "NULL" or an empty DN; without these tests such a value
        // would match the wrong device.
        if (dn != QLatin1String("NULL") && !dn.isEmpty() && dn == memberDN) {
            device = candidate;
            break;
        }
    }
    if (!device)
        return result;

    device->storageUpdate = true;
    const QString ownerDN = record->value(Ownership::e_owner_DN);
    const QString ownerTag = record->value(Ownership::e_owner_tag);
    Group *owner = nullptr;
    int dn = 0;
    // A given DN decides alone: if it is unknown the owner stays null, even if a group has the
    // name in the tag. The tag serves only when there is no DN.
    if (!ownerDN.isEmpty())
        owner = dnNumber(ownerDN, dn) ? _groupsByDN.value(dn) : nullptr;
    else if (!ownerTag.isEmpty())
        owner = findGroupByName(ownerTag);
    // A known owner says itself whether it is a hub; otherwise the type in the ownership's
    // extension tells which list is meant.
    const bool hub = owner ? ZpLiveHub::isHub(owner) : isHubExtension(record->value(Ownership::e_extension1));
    const int index = hub ? Info::e_Device_ZpLiveHub : Info::e_Device_Group;
    QStringList names = Device::splitGroupList(device->getInfo(index));
    if (dataSet.opt == DataSet::e_write) {
        // The list is written only when the name is new in it. The name goes in even if the group
        // is not known here; only the member list needs the group object.
        if (Device::appendUniqueGroup(names, ownerTag))
            device->setInfo(index, Device::joinGroupList(names));
        // Makes the membership a stored value, so that it is not taken for an edit to be saved.
        device->info()->commit();
        if (owner)
            owner->addMember(device);
        result.outcome = e_DeviceJoined;
    } else {
        // Written back only when the name was really in the list.
        if (names.removeAll(ownerTag) > 0)
            device->setInfo(index, Device::joinGroupList(names));
        device->info()->commit();
        if (owner)
            owner->removeMember(device);
        result.outcome = e_DeviceLeft;
    }
    device->storageUpdate = false;
    result.device = device;
    result.group = owner;
    return result;
}

// Rights.

void DataStorageDeviceManager::_applyDeviceRights(Device *device, const QSharedPointer<DataObj> &user)
{
    RightsCache &cache = rightsCache();
    // Filled once, from the first user record that is at hand; afterwards the user given makes no
    // difference.
    if (!cache.deviceKnown && user) {
        const AccessRights rights = rightsOfUser(user);
        cache.deviceRead = rights.has(AccessRights::e_DevCtrlR);
        cache.deviceWrite = rights.has(AccessRights::e_DevCtrlW);
        cache.deviceKnown = true;
    }
    // userDeviceControlRights passes null to have the cache filled without a device.
    if (!device)
        return;
    // Rights are only taken away here, never given. While the cache is unfilled both flags are
    // false, so a device made before the sign-in loses both.
    if (!cache.deviceRead)
        device->clearDeviceOptCtrl(DeviceOptCtrl::ReadRight);
    if (!cache.deviceWrite)
        device->clearDeviceOptCtrl(DeviceOptCtrl::WriteRight);
}

int DataStorageDeviceManager::userDeviceControlRights()
{
    // The file database has no users, so both rights hold.
    if (!backendInUse())
        return DeviceOptCtrl::ReadRight | DeviceOptCtrl::WriteRight;
    _applyDeviceRights(nullptr, _currentUser());
    const RightsCache &cache = rightsCache();
    // Puts the two cached answers into one value by their flag bits; with neither right the result
    // is 0.
    return (cache.deviceRead ? int(DeviceOptCtrl::ReadRight) : 0) | (cache.deviceWrite ? int(DeviceOptCtrl::WriteRight) : 0);
}

bool DataStorageDeviceManager::_dataRightOfUser(const QSharedPointer<DataObj> &user, bool write)
{
    RightsCache &cache = rightsCache();
    // Works as the device rights do, with flags of its own, so asking for one pair does not settle
    // the other.
    if (!cache.dataKnown && user) {
        const AccessRights rights = rightsOfUser(user);
        cache.dataRead = rights.has(AccessRights::e_DataCtrlR);
        cache.dataWrite = rights.has(AccessRights::e_DataCtrlW);
        cache.dataKnown = true;
    }
    return write ? cache.dataWrite : cache.dataRead;
}

// Lookups for other levels.

DataStorageDeviceManager::DuplicateRecords DataStorageDeviceManager::groupDuplicateRecords(const QList<Device *> &devices,
                                                                                           bool *anyDuplicate)
{
    // Groups the devices by their id number. The result also holds numbers that occur once; the
    // flag tells whether any occurs more than once. Devices numbered 5, 7 and 5 give two lists, of
    // two and one, and the flag is true.
    DuplicateRecords records;
    bool duplicate = false;
    for (Device *device : devices) {
        const quint32 key = device->idNumber();
        // A device with the number 0 is left out, so several of them do not count as duplicates of
        // each other.
        if (key == 0)
            continue;
        // For a number not met before, the map makes a null entry, which the next step replaces
        // with an empty list. The reference lets that list land in the map.
        pDuplicateList &list = records[key];
        if (!list)
            list = pDuplicateList::create();
        list->append(device);
        duplicate = duplicate || list->size() > 1;
    }
    // The flag is optional; a caller who needs only the lists may pass null.
    if (anyDuplicate)
        *anyDuplicate = duplicate;
    return records;
}

namespace {

QList<Device *> devicesNaming(const QList<Device *> &devices, int index, const QString &name)
{
    QList<Device *> found;
    for (Device *device : devices) {
        const QString text = device->getInfo(index);
        // An empty name asks for the devices that are in no group or hub at all. Any other name
        // must equal a whole entry of the list, so "Lab" does not find a device in "Lab 2".
        if (name.isEmpty() ? text.isEmpty() : Device::splitGroupList(text).contains(name))
            found.append(device);
    }
    return found;
}

} // namespace

// Looks at the names stored in the devices and not at the groups' member lists, so a name whose
// group is unknown here is found too.
QList<Device *> DataStorageDeviceManager::_devicesOfGroup(const QList<Device *> &devices, const QString &name)
{
    return devicesNaming(devices, Info::e_Device_Group, name);
}

// The same search over the hub field; an empty name gives the devices without a hub.
QList<Device *> DataStorageDeviceManager::_devicesOfHub(const QList<Device *> &devices, const QString &name)
{
    return devicesNaming(devices, Info::e_Device_ZpLiveHub, name);
}
