/*
 * Follows requests to the device manager from the call to their final code. A request call returns
 * a shared result, or null when it is refused at once; the result stays at code -1 until a later
 * pass on the event loop works on it, calls its completion and records a notice such as
 * "addFinished:0" in manager.calls. Tests can therefore still set completions or change the
 * manager's state between the call and the pass. Fleet gives them a common start, results are
 * awaited with QTRY macros, and spin() lets time pass where nothing more may happen.
 */
#include <QTest>
#include <QTimer>

#include "device/routines/interactivecmdroutinehandler.h"
#include "device/support/socketthreadsettle.h"
#include "devicemanager/internalresult.h"
#include "support/scripteddevicemanager.h"

namespace {

using Info = Device::DeviceInfo;
using pResult = DeviceManager::pResult;

// Upper bound in milliseconds for a wait that would otherwise never end; a condition that holds
// earlier ends the wait earlier.
constexpr int Timeout = 5000;

// Has the signature of a request's completion. The context must point to an int that lives as long
// as the completion can still be called; here these are local counters of the tests.
void countCompletion(void *context, DeviceManager::Result *)
{
    ++*static_cast<int *>(context);
}

// Lets the event loop run for a moment, for checks that something does not happen.
void spin(int msecs = 30)
{
    bool passed = false;
    // The timer can fire only while the event loop runs, so waiting for it makes sure that work
    // already due has had its turn.
    QTimer::singleShot(msecs, [&passed] { passed = true; });
    QTRY_VERIFY_WITH_TIMEOUT(passed, Timeout);
}

// Two groups and two devices already listed.
struct Fleet
{
    Fleet()
    {
        alpha = manager.listGroup(QStringLiteral("Alpha"));
        beta = manager.listGroup(QStringLiteral("Beta"));
        first = manager.listDevice(QStringLiteral("127.0.45.1"), QStringLiteral("ZB-1"));
        second = manager.listDevice(QStringLiteral("127.0.45.2"), QStringLiteral("ZB-2"));
    }

    pResult changeGroupName(Group *group, const QString &name)
    {
        // The changes are a full clone of the group's info with one value altered. The group
        // itself keeps its old name until the request has passed.
        DeviceManager::pGroupChanges changes(group->info()->clone());
        changes->setValue(Group::e_Name, name);
        return manager.requestChangeGroup(group, changes);
    }
    pResult changeDeviceIp(Device *device, const QString &ip)
    {
        // As with groups, the clone carries the new address and the device keeps the old one until
        // the pass accepts the change.
        DeviceManager::pDeviceChanges changes(device->info()->clone());
        changes->setValue(Info::e_Device_IP, ip);
        return manager.requestChangeDevice(device, changes);
    }
    // A pending request parked on the device, as the queue parks one.
    pResult park(Device *device, int operation)
    {
        // Filled in by hand because no request call is involved: target, type and operation are
        // what a later lookup goes by. The pending list and the caller share the same object, so a
        // test can compare pointers to see which request it got back.
        auto request = QSharedPointer<_InternalResult>::create();
        request->target = device;
        request->type = DeviceManager::e_DeviceTarget;
        request->operation = operation;
        request->manager = &manager;
        manager.appendPendingResult(request);
        return request;
    }

    ScriptedDeviceManager manager;
    Group *alpha = nullptr;
    Group *beta = nullptr;
    Device *first = nullptr;
    Device *second = nullptr;
};

} // namespace

// The request queue: refusals at the call, the outcome of each kind of request, the order and
// the one save of a pass, the pending lists with their placeholders, and cancelling.
class tst_DeviceManagerRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Set once on the shared instance, which all tests of this executable use.
    void initTestCase() { DeviceRoutineHandler::instance()->setPeriodOverride(200); }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void refusedAtTheCall_data();
    void refusedAtTheCall();
    void queuedRequestsFailWhenTheStateChanged_data();
    void queuedRequestsFailWhenTheStateChanged();
    void outcome_data();
    void outcome();
    void onePassRunsInOrderWithOneSave_data();
    void onePassRunsInOrderWithOneSave();
    void twoRequestsForOneObject();
    void takePendingResultRotatesAndPlaceholdersMove();
    void parkedAddRunsThroughItsCompletionStep();
    void cancelledRequestsCallNothing();
};

// Each row has a single cause: the first forbids writing without asking for a sync, the second
// allows writing but asks for one.
void tst_DeviceManagerRequests::refusedAtTheCall_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("syncRequired");

    QTest::newRow("writing not allowed") << false << false;
    QTest::newRow("sync required") << true << true;
}

void tst_DeviceManagerRequests::refusedAtTheCall()
{
    QFETCH(bool, writable);
    QFETCH(bool, syncRequired);
    Fleet fleet;
    ScriptedDeviceManager &manager = fleet.manager;
    // Made but not listed, so that the add requests would succeed if the state allowed them.
    Group *group = manager.makeGroup(QStringLiteral("Gamma"));
    Device *device = manager.makeDevice(QStringLiteral("127.0.45.9"));
    // Set only after the fleet has been listed, so the state affects the requests alone.
    manager.writable = writable;
    manager.syncRequired = syncRequired;

    // A refusal at the call is a null result, not a result with an error code, so there is nothing
    // to wait for or to attach a completion to.
    QVERIFY(!manager.requestAddGroup(group));
    QVERIFY(!manager.requestRemoveGroup(fleet.alpha));
    QVERIFY(!manager.requestAddDevice(device));
    QVERIFY(!manager.requestRemoveDevice(fleet.first));
    QVERIFY(!fleet.changeGroupName(fleet.alpha, QStringLiteral("Delta")));
    QVERIFY(!fleet.changeDeviceIp(fleet.first, QStringLiteral("127.0.45.7")));
    // A request that was queued in spite of the null result would leave a notice or a save by now.
    spin();
    QVERIFY(manager.calls.isEmpty());

    // Nothing to work on is refused in any state.
    manager.writable = true;
    manager.syncRequired = false;
    // Both obstacles are lifted first, so the null object alone must cause the refusal.
    QVERIFY(!manager.requestAddDevice(nullptr));
    QVERIFY(!manager.requestRemoveGroup(nullptr));
}

// Unlike a refusal at the call, these requests were accepted and the state changed afterwards, so
// they end with a code. In the last row both obstacles apply and the code for writing wins, so
// that one is checked first.
void tst_DeviceManagerRequests::queuedRequestsFailWhenTheStateChanged_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("syncRequired");
    QTest::addColumn<int>("code");

    QTest::newRow("writing no longer allowed") << false << false << int(DeviceManager::e_NoPermission);
    QTest::newRow("sync now required") << true << true << int(DeviceManager::e_SyncRequired);
    QTest::newRow("both: writing decides") << false << true << int(DeviceManager::e_NoPermission);
}

void tst_DeviceManagerRequests::queuedRequestsFailWhenTheStateChanged()
{
    QFETCH(bool, writable);
    QFETCH(bool, syncRequired);
    QFETCH(int, code);
    Fleet fleet;
    ScriptedDeviceManager &manager = fleet.manager;
    Group *group = manager.makeGroup(QStringLiteral("Gamma"));
    // The QPointer shows later whether the manager deleted the device; the group is checked by
    // address through TrackedGroup.
    QPointer<Device> device = manager.makeDevice(QStringLiteral("127.0.45.9"), QStringLiteral("ZB-9"));
    // Queued while the state still allows it. Their order is also the order of the notices
    // expected below.
    const QList<pResult> requests = {
        manager.requestAddGroup(group),
        manager.requestAddDevice(device),
        manager.requestRemoveDevice(fleet.first),
        fleet.changeDeviceIp(fleet.second, QStringLiteral("127.0.45.7")),
    };
    int completions = 0;
    for (const pResult &request : requests) {
        QVERIFY(request);
        // Early enough, as the queue does not run before the event loop does.
        request->completion = {&countCompletion, &completions};
    }
    // From here on the queued requests meet a state that forbids them.
    manager.writable = writable;
    manager.syncRequired = syncRequired;

    QTRY_COMPARE_WITH_TIMEOUT(completions, 4, Timeout);
    for (const pResult &request : requests)
        QCOMPARE(request->code, code);
    // All four fail with the same code; with code 5, for example, the first notice would read
    // "addFinished:5".
    const QString c = QString::number(code);
    QCOMPARE(manager.calls, QStringList({"addFinished:" + c, "addFinished:" + c, "removeFinished:" + c, "changeFinished:" + c}));
    // The objects that were to be added are gone; the listed ones are untouched.
    QTRY_VERIFY_WITH_TIMEOUT(!TrackedGroup::isAlive(group), Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(device.isNull(), Timeout);
    QCOMPARE(manager.deviceList(), QList<Device *>({fleet.first, fleet.second}));
    // The change was turned away, so its new address never reached the device.
    QCOMPARE(fleet.second->getInfo(Info::e_Device_IP), QStringLiteral("127.0.45.2"));
    spin();
    // A pass that turns everything away because of the state saves nothing, whereas a pass that
    // works on its requests ends with a save.
    QVERIFY(manager.callsOf(QStringLiteral("save")).isEmpty());
}

// A code of -1 with an empty notice means the request is still unanswered when the pass has ended.
// The deleted column covers removed objects and also new ones whose add failed. The last digit of
// the save entry is 1 after a successful add and after a removal request, even one for an unlisted
// device, and 0 after changes, failed adds and adds that wait.
void tst_DeviceManagerRequests::outcome_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("save");

    QTest::newRow("add a group with a new name") << "addGroup" << "Gamma" << 0 << "addFinished:0" << false << "save:1";
    QTest::newRow("add a group with a taken name") << "addGroup" << "Beta" << 9 << "addFinished:9" << true << "save:0";
    QTest::newRow("add a device on a free address") << "addDevice" << "127.0.45.9" << 0 << "addFinished:0" << false << "save:1";
    QTest::newRow("add a device on a taken address") << "addDevice" << "127.0.45.2" << 10 << "addFinished:10" << true << "save:0";
    QTest::newRow("add a device whose ID is empty waits") << "addUnidentified" << "" << -1 << "" << false << "save:0";
    QTest::newRow("add a device whose ID is a placeholder waits") << "addUnidentified" << "Device 9" << -1 << "" << false << "save:0";
    QTest::newRow("rename a group to its own name") << "renameGroup" << "Alpha" << 0 << "changeFinished:0" << false << "save:0";
    QTest::newRow("rename a group to a free name") << "renameGroup" << "Delta" << 0 << "changeFinished:0" << false << "save:0";
    QTest::newRow("rename a group to another group's name") << "renameGroup" << "Beta" << 9 << "changeFinished:9" << false << "save:0";
    QTest::newRow("move a device to its own address") << "moveDevice" << "127.0.45.1" << 0 << "changeFinished:0" << false << "save:0";
    QTest::newRow("move a device to a free address") << "moveDevice" << "127.0.45.7" << 0 << "changeFinished:0" << false << "save:0";
    QTest::newRow("move a device to another device's address") << "moveDevice" << "127.0.45.2" << 10 << "changeFinished:10" << false << "save:0";
    QTest::newRow("a change without changes is dropped") << "changeNothing" << "" << -1 << "" << false << "save:0";
    QTest::newRow("remove a listed device") << "removeDevice" << "" << 0 << "removeFinished:0" << true << "save:1";
    QTest::newRow("remove a listed group") << "removeGroup" << "" << 0 << "removeFinished:0" << true << "save:1";
    QTest::newRow("remove a device that is not listed") << "removeUnlisted" << "" << 8 << "removeFinished:8" << false << "save:1";
}

void tst_DeviceManagerRequests::outcome()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, notice);
    QFETCH(bool, deleted);
    QFETCH(QString, save);
    Fleet fleet;
    ScriptedDeviceManager &manager = fleet.manager;
    // Stays null for the device actions, which is how the checks at the end tell the two kinds
    // apart.
    Group *group = nullptr;
    QPointer<Device> device;
    pResult request;
    if (action == "addGroup") {
        group = manager.makeGroup(text);
        request = manager.requestAddGroup(group);
    } else if (action == "addDevice") {
        device = manager.makeDevice(text, QStringLiteral("ZB-9"));
        request = manager.requestAddDevice(device);
    } else if (action == "addUnidentified") {
        // The address is a free one, so the ID alone makes this add wait.
        device = manager.makeDevice(QStringLiteral("127.0.45.9"), text);
        request = manager.requestAddDevice(device);
    } else if (action == "renameGroup") {
        group = fleet.alpha;
        request = fleet.changeGroupName(group, text);
    } else if (action == "moveDevice") {
        device = fleet.first;
        request = fleet.changeDeviceIp(device, text);
    } else if (action == "changeNothing") {
        device = fleet.first;
        // An empty set of changes is still accepted at the call; the pass then drops it without a
        // code or a completion.
        request = manager.requestChangeDevice(device, {});
    } else if (action == "removeDevice") {
        device = fleet.first;
        request = manager.requestRemoveDevice(device);
    } else if (action == "removeGroup") {
        group = fleet.beta;
        request = manager.requestRemoveGroup(group);
    } else if (action == "removeUnlisted") {
        // Never listed, so the removal fails and the device must not be deleted.
        device = manager.makeDevice(QStringLiteral("127.0.45.9"));
        request = manager.requestRemoveDevice(device);
    }
    QVERIFY(request);
    QCOMPARE(request->code, -1);
    int completions = 0;
    request->completion = {&countCompletion, &completions};

    // Every pass of the queue ends with one save.
    QTRY_COMPARE_WITH_TIMEOUT(manager.callsOf(QStringLiteral("save")), QStringList({save}), Timeout);
    // The save is the last step of a pass, so once it is recorded the codes, completions and
    // notices are settled.
    QCOMPARE(request->code, code);
    // A request that waits or was dropped must not call its completion.
    QCOMPARE(completions, code < 0 ? 0 : 1);
    // The three kinds are joined, so a notice of the wrong kind fails as well as a missing one.
    QCOMPARE(manager.callsOf(QStringLiteral("addFinished")) + manager.callsOf(QStringLiteral("removeFinished"))
                 + manager.callsOf(QStringLiteral("changeFinished")),
             notice.isEmpty() ? QStringList() : QStringList({notice}));
    if (group) {
        // An object that left is freed on a later pass of the event loop.
        if (deleted)
            QTRY_VERIFY_WITH_TIMEOUT(!TrackedGroup::isAlive(group), Timeout);
        // Checked for rows without deletion too, where it fails if the manager freed a group it
        // should have kept.
        QCOMPARE(!TrackedGroup::isAlive(group), deleted);
        // Alpha was listed from the start and stays so whether or not its change passed; a new
        // group is listed only with code 0.
        if (!deleted)
            QCOMPARE(manager.groupList().contains(group), action != "addGroup" || code == 0);
    } else {
        if (deleted)
            QTRY_VERIFY_WITH_TIMEOUT(device.isNull(), Timeout);
        // Also holds the opposite case: a device that waits, was moved or was never listed must
        // still exist.
        QCOMPARE(device.isNull(), deleted);
        // Objects that were not listed before are listed only after a successful add.
        const bool wasListed = !action.startsWith("add") && action != "removeUnlisted";
        if (!deleted)
            QCOMPARE(manager.deviceList().contains(device), wasListed || code == 0);
    }
    // A change reaches the target only when it passed.
    if (action == "renameGroup")
        QCOMPARE(group->info()->value(Group::e_Name), code == 0 ? text : QStringLiteral("Alpha"));
    if (action == "moveDevice")
        QCOMPARE(device->getInfo(Info::e_Device_IP), code == 0 ? text : QStringLiteral("127.0.45.1"));
}

void tst_DeviceManagerRequests::onePassRunsInOrderWithOneSave_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QString>("save");

    // Changes alone end in the save with 0, however many there are.
    QTest::newRow("changes only")
        << QStringList({"moveDevice", "renameGroup"}) << QStringList({"changeFinished:0", "changeFinished:0"}) << "save:0";
    // One add or removal is enough to make the shared save "save:1", and the add refused at the
    // end neither turns it back to 0 nor stops the pass.
    QTest::newRow("a change, an add, a remove and a refused add")
        << QStringList({"moveDevice", "addGroup", "removeDevice", "addTakenGroup"})
        << QStringList({"changeFinished:0", "addFinished:0", "removeFinished:0", "addFinished:9"}) << "save:1";
}

void tst_DeviceManagerRequests::onePassRunsInOrderWithOneSave()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, notices);
    QFETCH(QString, save);
    Fleet fleet;
    ScriptedDeviceManager &manager = fleet.manager;
    // All requests are made before the event loop runs, so a single pass finds them together.
    for (const QString &action : actions) {
        pResult request;
        if (action == "moveDevice")
            request = fleet.changeDeviceIp(fleet.first, QStringLiteral("127.0.45.7"));
        else if (action == "renameGroup")
            request = fleet.changeGroupName(fleet.alpha, QStringLiteral("Delta"));
        else if (action == "addGroup")
            request = manager.requestAddGroup(manager.makeGroup(QStringLiteral("Gamma")));
        else if (action == "removeDevice")
            request = manager.requestRemoveDevice(fleet.second);
        else if (action == "addTakenGroup")
            request = manager.requestAddGroup(manager.makeGroup(QStringLiteral("Beta")));
        // None may be refused at the call; conflicts such as the taken name "Beta" are found only
        // during the pass.
        QVERIFY(request);
    }

    QTRY_VERIFY_WITH_TIMEOUT(!manager.callsOf(QStringLiteral("save")).isEmpty(), Timeout);
    // Compares the complete record: notices in the order of the requests, then the save.
    QCOMPARE(manager.calls, notices + QStringList({save}));
    // Leaves time for a second save, which a save per request would produce.
    spin();
    QCOMPARE(manager.callsOf(QStringLiteral("save")).size(), 1);
}

void tst_DeviceManagerRequests::twoRequestsForOneObject()
{
    Fleet fleet;
    ScriptedDeviceManager &manager = fleet.manager;
    QPointer<Device> added = manager.makeDevice(QStringLiteral("127.0.45.9"), QStringLiteral("ZB-9"));
    // All five are accepted, since the conflicts between them arise only while the pass works
    // through the list. The last three share one group, which the first removal takes away from
    // the other two.
    const QList<pResult> requests = {
        manager.requestAddDevice(added),
        manager.requestAddDevice(added),
        manager.requestRemoveGroup(fleet.beta),
        manager.requestRemoveGroup(fleet.beta),
        fleet.changeGroupName(fleet.beta, QStringLiteral("Delta")),
    };

    QTRY_VERIFY_WITH_TIMEOUT(!manager.callsOf(QStringLiteral("save")).isEmpty(), Timeout);
    // The second add fails on the first one's address and must not delete the listed device;
    // requests for a group deleted in the same pass fail without touching it.
    QCOMPARE(requests.at(0)->code, 0);
    QCOMPARE(requests.at(1)->code, int(DeviceManager::e_IpAddressInUse));
    // A failed add normally deletes its object. Here that would free a device the manager has
    // listed.
    QVERIFY(!added.isNull());
    QVERIFY(manager.deviceList().contains(added));
    QCOMPARE(requests.at(2)->code, 0);
    QCOMPARE(requests.at(3)->code, int(DeviceManager::e_RemoveRefused));
    // "Delta" is free; the code is the one a rename gets when its group is already gone.
    QCOMPARE(requests.at(4)->code, int(DeviceManager::e_GroupNameExists));
    // The request's own target reads as null after the removal, which is what keeps later requests
    // from touching the group.
    QVERIFY(!requests.at(3)->target);
    QCOMPARE(manager.groupList(), QList<Group *>({fleet.alpha}));
}

// The last argument decides whether the request found is taken off the list or only looked at.
// Looking is not without effect: requests of another kind that are passed over move to the back.
void tst_DeviceManagerRequests::takePendingResultRotatesAndPlaceholdersMove()
{
    Fleet fleet;
    ScriptedDeviceManager &manager = fleet.manager;
    const pResult a = fleet.park(fleet.first, DeviceManager::e_ChangeRequest);
    const pResult b = fleet.park(fleet.first, DeviceManager::e_AddRequest);
    const pResult c = fleet.park(fleet.first, DeviceManager::e_ChangeRequest);

    // The list starts as (A, B, C). The search for an add passes over A, which makes it (B, C, A),
    // and B stays because it is only looked at. The next call takes it.
    QCOMPARE(manager.takePendingResult(fleet.first, DeviceManager::e_AddRequest, false), b);
    QCOMPARE(manager.takePendingResult(fleet.first, DeviceManager::e_AddRequest, true), b);
    // What was passed over went to the back: (C, A).
    QCOMPARE(manager.takePendingResult(fleet.first, DeviceManager::e_ChangeRequest, false), c);
    QCOMPARE(manager.takePendingResult(fleet.first, DeviceManager::e_ChangeRequest, true), c);
    // A is the last one left, so the list is empty after this.
    QCOMPARE(manager.takePendingResult(fleet.first, DeviceManager::e_ChangeRequest, true), a);

    // With nothing parked the lookup returns a placeholder instead of null, already aimed at the
    // device and operation asked for.
    const pResult placeholder = manager.takePendingResult(fleet.first, DeviceManager::e_ChangeRequest, true);
    QVERIFY(placeholder && placeholder != a);
    QCOMPARE(placeholder->device(), fleet.first);
    QCOMPARE(placeholder->code, -1);
    QCOMPARE(_InternalResult::cast(placeholder.data())->operation, int(DeviceManager::e_ChangeRequest));
    // Gives the placeholder a mark that shows whether the next lookup resets it.
    placeholder->setCode(3);
    // The next lookup of the kind re-aims the same one and leaves its code; groups have their own.
    QCOMPARE(manager.takePendingResult(fleet.second, DeviceManager::e_RemoveRequest, false), placeholder);
    QCOMPARE(placeholder->device(), fleet.second);
    QCOMPARE(placeholder->code, 3);
    QCOMPARE(_InternalResult::cast(placeholder.data())->operation, int(DeviceManager::e_RemoveRequest));
    // Asking for a group must not re-aim the placeholder of the devices, as the last check
    // confirms.
    const pResult groupPlaceholder = manager.takePendingResult(fleet.alpha, DeviceManager::e_RemoveRequest, true);
    QVERIFY(groupPlaceholder != placeholder);
    QCOMPARE(groupPlaceholder->group(), fleet.alpha);
    QCOMPARE(placeholder->device(), fleet.second);
}

void tst_DeviceManagerRequests::parkedAddRunsThroughItsCompletionStep()
{
    Fleet fleet;
    ScriptedDeviceManager &manager = fleet.manager;
    // Without an ID the add cannot finish in the pass and is parked on the device.
    Device *device = manager.makeDevice(QStringLiteral("127.0.45.9"), QString());
    const pResult request = manager.requestAddDevice(device);
    int completions = 0;
    request->completion = {&countCompletion, &completions};
    // The pass ends with a save although its only request is still waiting.
    QTRY_COMPARE_WITH_TIMEOUT(manager.callsOf(QStringLiteral("save")), QStringList({"save:0"}), Timeout);
    QCOMPARE(request->code, -1);
    // Monitoring runs already while the device is not yet in the list; listing follows only with
    // the completion step.
    QVERIFY(device->isMonitoringStarted());
    QVERIFY(!manager.deviceList().contains(device));
    // The request has moved from the queue to the pending list of the device; false leaves it
    // there for the call below.
    QCOMPARE(manager.takePendingResult(device, DeviceManager::e_AddRequest, false), request);

    // Takes the request off the pending list and runs its completion step, which lists the device,
    // sets the code and calls the completion.
    manager.invokeResultCallback(manager.takePendingResult(device, DeviceManager::e_AddRequest, true));
    QCOMPARE(request->code, 0);
    QCOMPARE(completions, 1);
    QVERIFY(manager.deviceList().contains(device));
    // Released work is saved at once, as an immediate save.
    QTRY_COMPARE_WITH_TIMEOUT(manager.callsOf(QStringLiteral("save")), QStringList({"save:0", "save:1"}), Timeout);
    // A placeholder has nothing to run.
    manager.invokeResultCallback(manager.takePendingResult(device, DeviceManager::e_AddRequest, true));
    // The parked add was taken before, so the call above got a placeholder, and no second notice
    // may appear.
    QCOMPARE(manager.callsOf(QStringLiteral("addFinished")), QStringList({"addFinished:0"}));
}

void tst_DeviceManagerRequests::cancelledRequestsCallNothing()
{
    Fleet fleet;
    ScriptedDeviceManager &manager = fleet.manager;
    Group *group = manager.makeGroup(QStringLiteral("Gamma"));
    int completions = 0;
    int releases = 0;
    {
        // The inner scope drops the test's own reference. What is left after it can only be held
        // by the manager.
        const pResult queued = manager.requestAddGroup(group);
        queued->completion = {&countCompletion, &completions};
        // Counts when the request object is let go, separately from its completion, which a
        // cancelled request must never call.
        queued->releaseHook = {[](void *context, DeviceManager::Result *) { ++*static_cast<int *>(context); }, &releases};
        queued->cancel();
        // Cancelling clears the target at once, before the event loop has run.
        QVERIFY(!queued->target);
    }
    // The queue let go of it too.
    QCOMPARE(releases, 1);
    spin();
    QCOMPARE(completions, 0);
    QVERIFY(manager.callsOf(QStringLiteral("addFinished")).isEmpty());
    QVERIFY(!manager.groupList().contains(group));

    // Cancelling one of two parked changes leaves the other one in place.
    const pResult a = fleet.park(fleet.first, DeviceManager::e_ChangeRequest);
    const pResult b = fleet.park(fleet.first, DeviceManager::e_ChangeRequest);
    b->cancel();
    // The first change is still found after the second was cancelled.
    QCOMPARE(manager.takePendingResult(fleet.first, DeviceManager::e_ChangeRequest, true), a);
    // With that one taken, the next lookup gives a placeholder, which proves that the cancelled
    // change is not on the list any more.
    QVERIFY(_InternalResult::cast(manager.takePendingResult(fleet.first, DeviceManager::e_ChangeRequest, true).data())->placeholder);
}

// As the timers need only an event loop, a main function without a GUI will do.
QTEST_GUILESS_MAIN(tst_DeviceManagerRequests)
#include "tst_devicemanagerrequests.moc"
