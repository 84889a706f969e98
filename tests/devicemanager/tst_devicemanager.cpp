/*
 * Checks a device manager by comparing the text entries that its scripted test version records. A
 * test builds its own ScriptedDeviceManager, sets something off and compares the record: events
 * holds what device signals led to, calls holds loads, saves and finished notices. Whole lists are
 * compared, so an extra entry, a missing one or a wrong order fails. Saves, loads and requests run
 * from timers, so the event loop has to run before their results can be checked, and entries left
 * by the setup are cleared where they would get in the way.
 */
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "core/mysetting.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/support/socketthreadsettle.h"
#include "devicemanager/duphandler.h"
#include "devicemanager/internalresult.h"
#include "storage/zplivehub.h"
#include "support/scripteddevicemanager.h"

namespace {

using Info = Device::DeviceInfo;

// Milliseconds, as an upper bound: a wait ends as soon as its condition holds, so the large value
// costs time only when a test fails.
constexpr int Timeout = 5000;

// Rows carry these as int, so the data column needs no enum type and fire() takes a plain int.
enum Trigger {
    ProtocolEnd,
    Connected,
    Disconnected,
    IdleMode,
    TypeVersion,
    FeatureList,
};

// ProtocolEnd is emitted as a signal of its own; the other five go through notify() with 0 as
// second argument. A number outside the enum does nothing, so a wrong row shows up as an empty
// event list.
void fire(Device *device, int trigger)
{
    switch (trigger) {
    case ProtocolEnd: Q_EMIT device->s_PROTOCOL_END(); break;
    case Connected: device->notify(Device::Connected, 0); break;
    case Disconnected: device->notify(Device::Disconnected, 0); break;
    case IdleMode: device->notify(Device::IdleModeStateChanged, 0); break;
    case TypeVersion: device->notify(Device::TypeVersionVerified, 0); break;
    case FeatureList: device->notify(Device::FeatureListUpdated, 0); break;
    default: break;
    }
}

} // namespace

// The store of devices and groups: how it wires and unwires a device, its lookups, clearing,
// and its one-shot timers with the loading guard.
class tst_DeviceManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The override is set on the shared instance, so one call covers all tests of this run.
    void initTestCase() { DeviceRoutineHandler::instance()->setPeriodOverride(200); }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void restfulSettingIsReadOnceAtConstruction_data();
    void restfulSettingIsReadOnceAtConstruction();
    void deviceSignalsReachTheirHooks_data();
    void deviceSignalsReachTheirHooks();
    void addDeviceWiresItAndRemoveDeviceUnwiresIt();
    void removeDeviceLeavesTheGroupsOfItsGroupList();
    void findDeviceByIp_data();
    void findDeviceByIp();
    void findDevicesByIdAndStateCounts();
    void clearAllDeletesEverythingAndAnswersPendingRemovals();
    void saveTriggersWithinOneIntervalGiveOneSave();
    void workDueDuringALoadRunsOnceAfterIt_data();
    void workDueDuringALoadRunsOnceAfterIt();
};

// Only the exact spelling counts: "true" in lower case leaves the feature off.
void tst_DeviceManager::restfulSettingIsReadOnceAtConstruction_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("True") << "True" << true;
    QTest::newRow("lower case is not true") << "true" << false;
    QTest::newRow("unset") << "" << false;
}

void tst_DeviceManager::restfulSettingIsReadOnceAtConstruction()
{
    QFETCH(QString, value);
    QFETCH(bool, enabled);
    MySetting::getInstance()->set(QStringLiteral("RESTfulCommEnable"), value);
    // Must be built between the two writes: it sees the row's value, and the second write then
    // stores the opposite. For "True" the setting is emptied afterwards and the manager must still
    // answer true; one that read the setting at each call would answer false.
    ScriptedDeviceManager manager;
    MySetting::getInstance()->set(QStringLiteral("RESTfulCommEnable"), enabled ? QString() : QStringLiteral("True"));
    QCOMPARE(manager.isRESTfulCommEnabled(), enabled);
}

// The hook is the part of an event entry before the colon; the address of the device follows it.
void tst_DeviceManager::deviceSignalsReachTheirHooks_data()
{
    QTest::addColumn<int>("trigger");
    QTest::addColumn<QString>("hook");

    QTest::newRow("protocol end") << int(ProtocolEnd) << "dataCompletion";
    QTest::newRow("connected") << int(Connected) << "online";
    QTest::newRow("disconnected") << int(Disconnected) << "offline";
    QTest::newRow("idle mode") << int(IdleMode) << "idleMode";
    QTest::newRow("type and version verified") << int(TypeVersion) << "verified";
    QTest::newRow("feature list") << int(FeatureList) << "featureList";
}

void tst_DeviceManager::deviceSignalsReachTheirHooks()
{
    QFETCH(int, trigger);
    QFETCH(QString, hook);
    ScriptedDeviceManager manager;
    Device *device = manager.listDevice(QStringLiteral("127.0.45.1"));
    // A second device shows that an entry carries the address of its own sender, and that one
    // signal is not reported for both.
    Device *other = manager.listDevice(QStringLiteral("127.0.45.2"), QStringLiteral("ZB-2000"));
    // Listing starts the monitoring, which already leaves an entry; without this the comparison
    // below would see it too.
    manager.events.clear();

    fire(device, trigger);
    fire(other, trigger);
    QCOMPARE(manager.events, QStringList({hook + ":127.0.45.1", hook + ":127.0.45.2"}));

    // A removed device reports to nobody.
    manager.events.clear();
    // Removing does not delete the device, so it can still emit, can be listed again, and is
    // deleted by the test at the end.
    QVERIFY(manager.removeDevice(device));
    fire(device, trigger);
    QVERIFY(manager.events.isEmpty());

    // Listed again, it reports again, once.
    QVERIFY(manager.addDevice(device));
    manager.events.clear();
    // Exactly one entry is expected: a connection left over from the first listing would add a
    // second.
    fire(device, trigger);
    QCOMPARE(manager.events, QStringList({hook + ":127.0.45.1"}));
    QVERIFY(manager.removeDevice(device));
    delete device;
}

void tst_DeviceManager::addDeviceWiresItAndRemoveDeviceUnwiresIt()
{
    ScriptedDeviceManager manager;
    Device *first = manager.listDevice(QStringLiteral("127.0.45.1"), QStringLiteral("ZB-7"));
    // Made but not listed, with the same ID as the first device, so that addDevice() has a
    // duplicate to record.
    Device *second = manager.makeDevice(QStringLiteral("127.0.45.2"), QStringLiteral("ZB-7"));
    QVERIFY(!second->isMonitoringStarted());

    manager.events.clear();
    QVERIFY(manager.addDevice(second));
    QCOMPARE(manager.deviceList(), QList<Device *>({first, second}));
    QVERIFY(second->isMonitoringStarted());
    // Wired before its monitoring starts: the emptied feature list of the start is seen.
    QCOMPARE(manager.events, QStringList({"featureList:127.0.45.2"}));
    manager.events.clear();
    // Two delegates for each of the two listed devices.
    QCOMPARE(manager.delegatesMade, 4);
    // The device listed later holds the earlier one in its forward list, and the earlier one holds
    // the later in its reverse list.
    QCOMPARE(*_DupHandler::duplicateListOf(second), QList<Device *>({first}));
    QCOMPARE(*_DupHandler::reverseDuplicateListOf(first), QList<Device *>({second}));

    // The ID change is seen with the records already rebuilt.
    int forwardSeen = -1;
    // Runs inside the ID hook. The variable starts at -1, which no list size can give, so a 0
    // proves both that the probe ran and that the old duplicate had already left the list.
    manager.idChangedProbe = [&](Device *device) { forwardSeen = int(_DupHandler::duplicateListOf(device)->size()); };
    second->_commitInfo(Info::e_Device_ID, QStringLiteral("ZB-8"));
    QCOMPARE(manager.events, QStringList({"idChanged:127.0.45.2"}));
    QCOMPARE(forwardSeen, 0);
    QVERIFY(_DupHandler::reverseDuplicateListOf(first)->isEmpty());

    QVERIFY(manager.removeDevice(first));
    // A second removal finds nothing and returns false. The device must still exist for this call,
    // so it is deleted only afterwards.
    QVERIFY(!manager.removeDevice(first));
    QCOMPARE(manager.deviceList(), QList<Device *>({second}));
    delete first;
    // Two of the four delegates are gone with the first device; the second one stays listed and
    // keeps its pair.
    QCOMPARE(manager.delegatesDeleted, 2);
}

void tst_DeviceManager::removeDeviceLeavesTheGroupsOfItsGroupList()
{
    ScriptedDeviceManager manager;
    Group *alpha = manager.listGroup(QStringLiteral("Alpha"));
    Group *beta = manager.listGroup(QStringLiteral("Beta Room"));
    Group *gamma = manager.listGroup(QStringLiteral("Gamma"));
    auto *hub = new ZpLiveHub;
    hub->info()->setValue(Group::e_Name, QStringLiteral("Hub"));
    hub->info()->setValue(ZpLiveHub::e_HubId, QStringLiteral("H1"));
    manager.addGroup(hub);
    // The list is split at the bar into "Alpha" and "Beta Room"; the space inside a name has to
    // survive.
    Device *device = manager.listDevice(QStringLiteral("127.0.45.1"), QStringLiteral("ZB-1"), QStringLiteral("Alpha | Beta Room"));
    // Ties the device to the hub by the hub's name, separately from the group list.
    device->_commitInfo(Info::e_Device_ZpLiveHub, QStringLiteral("Hub"));
    // Memberships are set by hand, which gives Gamma a member whose group list does not name it.
    for (Group *group : {alpha, beta, gamma, static_cast<Group *>(hub)})
        group->addMember(device);

    QVERIFY(manager.removeDevice(device));
    QVERIFY(alpha->members().isEmpty());
    QVERIFY(beta->members().isEmpty());
    // Only the groups its list names: a stray membership and the hub's stay.
    QCOMPARE(gamma->members(), QList<QObject *>({device}));
    QCOMPARE(hub->members(), QList<QObject *>({device}));
    // Both still list the device, so they are emptied before it is deleted.
    gamma->clearMembers();
    hub->clearMembers();
    delete device;
    QVERIFY(manager.removeGroup(hub));
    delete hub;
}

// The found column is an index into the device list of the test; -1 stands for no match.
void tst_DeviceManager::findDeviceByIp_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("found");

    QTest::newRow("exact address") << "127.0.45.2" << 1;
    QTest::newRow("first of two with one address") << "127.0.45.1" << 0;
    QTest::newRow("address nobody has") << "127.0.45.9" << -1;
    QTest::newRow("unparsable text matches the unparsable address") << "not an address" << 3;
    QTest::newRow("empty text matches the unparsable address") << "" << 3;
}

void tst_DeviceManager::findDeviceByIp()
{
    QFETCH(QString, ip);
    QFETCH(int, found);
    ScriptedDeviceManager manager;
    const QList<Device *> devices = {
        manager.makeDevice(QStringLiteral("127.0.45.1")),
        manager.makeDevice(QStringLiteral("127.0.45.2")),
        manager.makeDevice(QStringLiteral("127.0.45.1")),
        manager.makeDevice(QStringLiteral("127.0.45.300")),
    };
    // The search works on the list it is given, so the devices need not be listed in the manager.
    QCOMPARE(DeviceManager::findDeviceByIp(devices, ip), found < 0 ? nullptr : devices.at(found));
}

void tst_DeviceManager::findDevicesByIdAndStateCounts()
{
    ScriptedDeviceManager manager;
    Device *a = manager.listDevice(QStringLiteral("127.0.45.1"), QStringLiteral("ZB-1"));
    // An ID of this form is not searchable: the lookup below finds nothing for it although the
    // device is listed.
    Device *b = manager.listDevice(QStringLiteral("127.0.45.2"), QStringLiteral("Device 12"));
    Device *c = manager.listDevice(QStringLiteral("127.0.45.3"), QStringLiteral("ZB-1"));
    manager.listDevice(QStringLiteral("127.0.45.4"), QStringLiteral("ZB-4"));

    QCOMPARE(manager.findDevicesById(QStringLiteral("ZB-1")), QList<Device *>({a, c}));
    QVERIFY(manager.findDevicesById(QStringLiteral("Device 12")).isEmpty());
    QVERIFY(manager.findDevicesById(QString()).isEmpty());
    // Case counts, so "zb-1" does not find "ZB-1".
    QVERIFY(manager.findDevicesById(QStringLiteral("zb-1")).isEmpty());

    a->setInfoFlag(Info::e_Device_Online, true);
    b->setInfoFlag(Info::e_Device_Online, true);
    b->setInfoFlag(Info::e_Device_Awake, false);
    // Asleep but offline counts as offline.
    c->setInfoFlag(Info::e_Device_Awake, false);
    // The first device is online and awake, the second online and asleep. The third and fourth
    // were never set online, which makes 2 offline and 4 in all.
    const DeviceStateCounts counts = DeviceManager::countDeviceStates(manager.deviceList());
    QCOMPARE(counts.awake, 1);
    QCOMPARE(counts.asleep, 1);
    QCOMPARE(counts.offline, 2);
}

void tst_DeviceManager::clearAllDeletesEverythingAndAnswersPendingRemovals()
{
    ScriptedDeviceManager manager;
    manager.clearAll();
    // Empty lists still ask whether to tell of the reload.
    QCOMPARE(manager.calls, QStringList({"askReloaded", "reloaded"}));

    manager.calls.clear();
    Group *alpha = manager.listGroup(QStringLiteral("Alpha"));
    Group *beta = manager.listGroup(QStringLiteral("Beta"));
    // A QPointer turns null when its device is deleted, so the deletion can be seen without
    // touching freed memory. Groups are looked up by address through TrackedGroup::isAlive() for
    // the same reason.
    QPointer<Device> device = manager.listDevice(QStringLiteral("127.0.45.1"));
    QPointer<Device> other = manager.listDevice(QStringLiteral("127.0.45.2"), QStringLiteral("ZB-2"));
    QCOMPARE(manager.groupNames(), QStringList({"Alpha", "Beta"}));
    // A removal parked on the device gets its answer from the clearing.
    auto parked = QSharedPointer<_InternalResult>::create();
    parked->target = device.data();
    parked->type = DeviceManager::e_DeviceTarget;
    parked->operation = DeviceManager::e_RemoveRequest;
    parked->manager = &manager;
    manager.appendPendingResult(parked);
    int answered = 0;
    // The completion is a plain function pointer with a context, so the lambda captures nothing
    // and reaches the counter through the context.
    parked->completion = {[](void *context, DeviceManager::Result *) { ++*static_cast<int *>(context); }, &answered};

    manager.clearAll();
    QVERIFY(manager.groupList().isEmpty());
    QVERIFY(manager.deviceList().isEmpty());
    // They have left, and are freed on a later pass of the event loop, never inside the call.
    QVERIFY(TrackedGroup::isAlive(alpha));
    QVERIFY(!device.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(!TrackedGroup::isAlive(alpha) && !TrackedGroup::isAlive(beta), Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(device.isNull() && other.isNull(), Timeout);
    QCOMPARE(answered, 1);
    QCOMPARE(parked->code, int(DeviceManager::e_Done));
    // One notice each for two groups and two devices; the parked removal is answered without
    // adding a fifth.
    QCOMPARE(manager.calls, QStringList({"removeFinished:0", "removeFinished:0", "removeFinished:0", "removeFinished:0",
                                         "askReloaded", "reloaded"}));
}

void tst_DeviceManager::saveTriggersWithinOneIntervalGiveOneSave()
{
    ScriptedDeviceManager manager;
    // Measures from the second start: 50 ms less 5 % is 47.5, hence the limit of 47 in whole
    // milliseconds.
    QElapsedTimer sinceSecond;
    manager.setImmediateSave(true);
    manager.startSaveTimer(50);
    // Comes 20 ms into the first interval and begins a new one, so the save is due about 70 ms
    // after the first start, not 50.
    QTimer::singleShot(20, [&] {
        manager.startSaveTimer(50);
        sinceSecond.start();
    });

    QTRY_COMPARE_WITH_TIMEOUT(manager.callsOf(QStringLiteral("save")).size(), 1, Timeout);
    // Coarse timers may fire up to 5 % early.
    QVERIFY2(sinceSecond.elapsed() >= 47, qPrintable(QString::number(sinceSecond.elapsed())));
    // Long enough for a save of the first start to appear if it had been kept as well.
    QVERIFY(!QTest::qWaitFor([&] { return manager.callsOf(QStringLiteral("save")).size() > 1; }, 150));
    QCOMPARE(manager.calls, QStringList({"save:1"}));

    // The flag was taken by that save.
    manager.startSaveTimer(0);
    QTRY_COMPARE_WITH_TIMEOUT(manager.calls, QStringList({"save:1", "save:0"}), Timeout);
}

// In the first row the load goes on after its timer call has returned, between beginLoadData() and
// endLoadData(). In the second the timer call itself runs the event loop before it returns.
void tst_DeviceManager::workDueDuringALoadRunsOnceAfterIt_data()
{
    QTest::addColumn<bool>("asynchronous");

    QTest::newRow("load reported by its layer and finished later") << true;
    QTest::newRow("load yielding to the event loop inside its timer") << false;
}

void tst_DeviceManager::workDueDuringALoadRunsOnceAfterIt()
{
    QFETCH(bool, asynchronous);
    ScriptedDeviceManager manager;
    Group *group = manager.makeGroup(QStringLiteral("Alpha"));
    DeviceManager::pResult request;
    // Everything that comes due while the lists are half rebuilt: saves, a second load, a request.
    const auto triggerEverything = [&] {
        manager.setImmediateSave(true);
        // Two starts that have to merge into a single save once the load is over.
        manager.startSaveTimer(0);
        manager.startSaveTimer(0);
        manager.startLoadTimer(0);
        request = manager.requestAddGroup(group);
    };
    const auto spinTheEventLoop = [] {
        bool passed = false;
        // Everything was started with an interval of 0, so it comes due well within these 30 ms
        // and has to be held back.
        QTimer::singleShot(30, [&passed] { passed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(passed, Timeout);
    };
    int loads = 0;
    manager.loadWork = [&] {
        // The reload at the end runs this again and must return at once, or it would trigger the
        // same work anew.
        if (++loads > 1)
            return;
        if (asynchronous) {
            manager.beginLoadData(1);
            return;
        }
        triggerEverything();
        spinTheEventLoop();
    };

    manager.startLoadTimer(0);
    QTRY_COMPARE_WITH_TIMEOUT(loads, 1, Timeout);
    // In the other row all of this has already happened inside loadWork.
    if (asynchronous) {
        triggerEverything();
        spinTheEventLoop();
        QCOMPARE(manager.calls, QStringList({"load", "loadBegin:1"}));
        QCOMPARE(request->code, int(DeviceManager::e_Pending));
        manager.endLoadData(0);
    }

    // The begin and end calls leave entries of their own, so only the first row expects them.
    const QStringList before = asynchronous ? QStringList({"load", "loadBegin:1", "loadFinished:0"}) : QStringList({"load"});
    // The request's pass saves, the save put off keeps its immediate flag, the reload comes last.
    const QStringList after = {"addFinished:0", "save:1", "save:1", "load"};
    QTRY_COMPARE_WITH_TIMEOUT(manager.calls, before + after, Timeout);
    // Gives an unwanted extra entry, such as a second reload, time to appear.
    QVERIFY(!QTest::qWaitFor([&] { return manager.calls.size() > before.size() + after.size(); }, 100));
    QCOMPARE(manager.groupList(), QList<Group *>({group}));
}

// No GUI is needed: the timers run on the event loop of a QCoreApplication.
QTEST_GUILESS_MAIN(tst_DeviceManager)
#include "tst_devicemanager.moc"
