#pragma once

#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>

#include "devicemanager/devicemanager.h"

// A group that knows whether it still exists, so tests can see which groups the manager deleted.
class TrackedGroup final : public Group
{
public:
    explicit TrackedGroup(const QString &name);
    ~TrackedGroup() override;

    static bool isAlive(const Group *group);
    static void deleteAll();
};

// A device manager whose access state the test scripts and which writes every hook it is given
// into a call log ("save:1", "addFinished:9", ...), and the device events into their own log
// ("online:127.0.45.1"): the devices monitor their addresses and may report on their own. The devices and groups
// it makes sit on loopback addresses where nothing answers; whatever is left of them when the
// manager goes is deleted with it.
class ScriptedDeviceManager final : public DeviceManager
{
public:
    ScriptedDeviceManager() = default;
    ~ScriptedDeviceManager() override;

    Device *makeDevice(const QString &ip, const QString &id = QStringLiteral("ZB-1000"),
                       const QString &groupList = QString());
    Group *makeGroup(const QString &name);
    // Made and added straight away, without the request queue.
    Device *listDevice(const QString &ip, const QString &id = QStringLiteral("ZB-1000"),
                       const QString &groupList = QString());
    Group *listGroup(const QString &name);

    bool mayWrite() override { return writable; }
    bool isSyncRequired() override { return syncRequired; }
    // Refuses while refuseAdds is set, as a database layer that cannot take the device would.
    bool addDevice(Device *device) override { return !refuseAdds && DeviceManager::addDevice(device); }
    bool processSaveData(bool immediate) override;
    bool processLoadData() override;
    bool shouldNotifyDevicesReloaded() override;
    void onDevicesReloaded() override { calls.append(QStringLiteral("reloaded")); }
    void onLoadDataBegin(int mode) override { calls.append(QStringLiteral("loadBegin:%1").arg(mode)); }
    void onLoadDataFinished(int result) override { calls.append(QStringLiteral("loadFinished:%1").arg(result)); }
    void onAddRequestFinished(const pResult &request) override;
    void onRemoveRequestFinished(const pResult &request) override;
    void onChangeRequestFinished(const pResult &request) override;
    Device::OperationErrorDelegate *createOperationErrorDelegate() override;
    Device::AuthDelegate *createAuthDelegate() override;

    void onDeviceDataCompletion(Device *device) override { _event(QStringLiteral("dataCompletion"), device); }
    void onDeviceOnline(Device *device) override { _event(QStringLiteral("online"), device); }
    void onDeviceOffline(Device *device) override { _event(QStringLiteral("offline"), device); }
    void onDeviceIdleModeChanged(Device *device) override { _event(QStringLiteral("idleMode"), device); }
    void onDeviceTypeVersionVerified(Device *device) override { _event(QStringLiteral("verified"), device); }
    void onDeviceIdChanged(Device *device) override;
    void onDeviceFeatureListUpdated(Device *device) override { _event(QStringLiteral("featureList"), device); }

    // The run step the queue gives an add, for requests a test parks itself.
    using DeviceManager::_runAddRequest;
    using DeviceManager::beginLoadData;
    using DeviceManager::endLoadData;

    // The calls of one kind ("save:", "addFinished:"), in order.
    QStringList callsOf(const QString &prefix) const;

    bool writable = true;
    bool syncRequired = false;
    bool refuseAdds = false;
    // What a load does between its log entry and its return.
    std::function<void()> loadWork;
    // Called from onDeviceIdChanged, to look at the records the change left.
    std::function<void(Device *)> idChangedProbe;
    QStringList calls;
    QStringList events;
    // Delegates handed out and deleted so far.
    int delegatesMade = 0;
    int delegatesDeleted = 0;

private:
    void _event(const QString &name, Device *device);

    QList<QPointer<Device>> _made;
};
