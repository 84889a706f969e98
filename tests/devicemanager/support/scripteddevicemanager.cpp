/*
 * Implements a device manager whose answers are set by the test and whose hooks leave a trace in
 * two string logs. Groups enter themselves in a set of live groups and leave it when deleted, and
 * delegates count their own deletion, so a test can tell what the manager has freed. Devices are
 * watched through guarded pointers. On destruction the manager clears its lists first and then
 * deletes whatever is left.
 */
#include "support/scripteddevicemanager.h"

namespace {

QSet<const Group *> &liveGroups()
{
    static QSet<const Group *> groups;
    return groups;
}

class CountedErrorDelegate final : public Device::OperationErrorDelegate
{
public:
    // The counter belongs to the manager that made the delegate and must still exist when the
    // delegate is deleted.
    explicit CountedErrorDelegate(int *deleted) : _deleted(deleted) {}
    ~CountedErrorDelegate() override { ++*_deleted; }
    void operationRefused(int, int, int) override {}

private:
    int *_deleted;
};

class CountedAuthDelegate final : public Device::AuthDelegate
{
public:
    explicit CountedAuthDelegate(int *deleted) : _deleted(deleted) {}
    ~CountedAuthDelegate() override { ++*_deleted; }
    Device::AuthResult requestPassword(Device *) override { return {}; }
    bool isPrompting() const override { return false; }

private:
    int *_deleted;
};

} // namespace

TrackedGroup::TrackedGroup(const QString &name)
{
    info()->setValue(e_Name, name);
    info()->commit();
    liveGroups().insert(this);
}

TrackedGroup::~TrackedGroup()
{
    liveGroups().remove(this);
}

bool TrackedGroup::isAlive(const Group *group)
{
    // Only the address is compared, so the pointer may belong to a deleted group. A new group at a
    // reused address would count as alive.
    return liveGroups().contains(group);
}

void TrackedGroup::deleteAll()
{
    // Each deletion removes its group from the live set, so the loop walks a copy that does not
    // change under it.
    const QSet<const Group *> groups = liveGroups();
    for (const Group *group : groups)
        delete group;
}

ScriptedDeviceManager::~ScriptedDeviceManager()
{
    clearAll();
    // What left waits for a pass of the event loop that will not come: it goes now.
    freeLeftObjects();
    // A device that is already deleted has turned its guarded pointer into null, and deleting null
    // does nothing, so none is deleted twice.
    for (const QPointer<Device> &device : std::as_const(_made))
        delete device.data();
    // The set is shared by the process: this also deletes groups made outside this manager.
    TrackedGroup::deleteAll();
}

Device *ScriptedDeviceManager::makeDevice(const QString &ip, const QString &id, const QString &groupList)
{
    auto *info = new Device::DefaultDeviceInfo;
    info->setValue(Device::DeviceInfo::e_Device_IP, ip);
    info->setValue(Device::DeviceInfo::e_Device_ID, id);
    info->setValue(Device::DeviceInfo::e_Device_Group, groupList);
    auto *device = new Device(nullptr, info);
    _made.append(device);
    return device;
}

Group *ScriptedDeviceManager::makeGroup(const QString &name)
{
    return new TrackedGroup(name);
}

Device *ScriptedDeviceManager::listDevice(const QString &ip, const QString &id, const QString &groupList)
{
    Device *device = makeDevice(ip, id, groupList);
    addDevice(device);
    return device;
}

Group *ScriptedDeviceManager::listGroup(const QString &name)
{
    Group *group = makeGroup(name);
    addGroup(group);
    return group;
}

bool ScriptedDeviceManager::processSaveData(bool immediate)
{
    calls.append(QStringLiteral("save:%1").arg(int(immediate)));
    return true;
}

bool ScriptedDeviceManager::processLoadData()
{
    // Logged before loadWork runs, so entries the work causes follow "load" in the log.
    calls.append(QStringLiteral("load"));
    if (loadWork)
        loadWork();
    return true;
}

bool ScriptedDeviceManager::shouldNotifyDevicesReloaded()
{
    calls.append(QStringLiteral("askReloaded"));
    return true;
}

void ScriptedDeviceManager::onAddRequestFinished(const pResult &request)
{
    calls.append(QStringLiteral("addFinished:%1").arg(request->code));
    // Adds are passed on to the base class; the remove and change hooks below only log.
    DeviceManager::onAddRequestFinished(request);
}

void ScriptedDeviceManager::onRemoveRequestFinished(const pResult &request)
{
    calls.append(QStringLiteral("removeFinished:%1").arg(request->code));
}

void ScriptedDeviceManager::onChangeRequestFinished(const pResult &request)
{
    calls.append(QStringLiteral("changeFinished:%1").arg(request->code));
}

Device::OperationErrorDelegate *ScriptedDeviceManager::createOperationErrorDelegate()
{
    ++delegatesMade;
    return new CountedErrorDelegate(&delegatesDeleted);
}

Device::AuthDelegate *ScriptedDeviceManager::createAuthDelegate()
{
    ++delegatesMade;
    return new CountedAuthDelegate(&delegatesDeleted);
}

void ScriptedDeviceManager::onDeviceIdChanged(Device *device)
{
    _event(QStringLiteral("idChanged"), device);
    if (idChangedProbe)
        idChangedProbe(device);
}

QStringList ScriptedDeviceManager::callsOf(const QString &prefix) const
{
    QStringList found;
    for (const QString &call : calls) {
        // A plain prefix match: "load" would also find "loadBegin:1", which is why the kinds are
        // asked for with their colon.
        if (call.startsWith(prefix))
            found.append(call);
    }
    return found;
}

void ScriptedDeviceManager::_event(const QString &name, Device *device)
{
    // The address is read when the event arrives, so a later change of it does not alter the
    // entry.
    events.append(name + QLatin1Char(':') + device->getInfo(Device::DeviceInfo::e_Device_IP));
}
