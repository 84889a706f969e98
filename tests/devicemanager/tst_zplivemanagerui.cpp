/*
 * Checks the queue, mode, lookup and edit rules of ZpLiveManagerUI without a network, by driving a
 * subclass that logs the hooks it overrides. A step such as startZpLiveHub puts an action into the
 * queue, the action timer later takes it out, and the matching hook leaves a text in the call log.
 * Tests therefore look either at the queue before the event loop runs or at the log after waiting
 * for it. Backend rules are tried by setting flags on the subclass, and those flags also decide
 * which kind of info object new devices and groups get. The distinct buffer and the settings are
 * shared by the whole process, so init and cleanup put the buffer back between tests.
 */
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <memory>

#include "core/mysetting.h"
#include "device/dataobjdeviceinfo.h"
#include "devicemanager/zplivemanagerui.h"
#include "storage/dataobjgroupinfo.h"
#include "storage/datasetdistinctbuffer.h"
#include "storage/datasettype.h"
#include "storage/devicedata.h"
#include "storage/groupdata.h"
#include "storage/internalzplivehub.h"

namespace {

using Info = Device::DeviceInfo;
using M = ZpLiveManagerUI;

// Upper bound in milliseconds for the waits. A QTRY check returns as soon as its condition holds,
// so only a failing test spends the full time.
constexpr int Timeout = 5000;

// A hub manager whose hooks and page steps only write into a call log ("update:H",
// "refresh:100", "status:<text>:1"), whose backend state the test scripts, and whose saves are
// recorded instead of run.
class RecordingManager final : public ZpLiveManagerUI
{
public:
    // Teardown has two stages, because devices that a test took out of the manager are no longer
    // reached through its lists but still have to be freed.
    ~RecordingManager() override
    {
        // Has to run in this destructor: once the base destructor is running, virtual calls no
        // longer reach these overrides, and the call log is already gone.
        clearAll();
        // A QPointer turns null when its device is deleted elsewhere, and deleting null does
        // nothing, so no device is freed twice.
        for (const QPointer<Device> &device : std::as_const(_made))
            delete device.data();
    }

    // The blocked flag refuses an action before the base class is asked. With the flag off, the
    // base class decision stands.
    bool mayRunAction(int type, const QString &hub) override { return !blocked && ZpLiveManagerUI::mayRunAction(type, hub); }
    // The type number comes before the hub name, so a finished start of hub A reads "done:5:A".
    void actionDone(int type, const QString &hub) override { calls.append(QStringLiteral("done:%1:%2").arg(type).arg(hub)); }
    void onUpdateZpLiveHubImpl(const QString &hub) override { calls.append("update:" + hub); }
    void onUpdateZpLiveHubModeratorImpl(const QString &hub, const QString &id) override { calls.append("moderator:" + hub + ":" + id); }
    void onUpdateZpLiveHubSourceImpl(const QString &hub, const QString &id) override { calls.append("source:" + hub + ":" + id); }
    void onRetrieveZpLiveHubImpl(const QString &hub) override { calls.append("retrieve:" + hub); }
    void onDeleteZpLiveHubImpl(const QString &hub, const QString &id, const QString &ip) override
    {
        calls.append("delete:" + hub + ":" + id + ":" + ip);
    }
    void onStartZpLiveHubImpl(const QString &hub) override { calls.append("start:" + hub); }
    void onStopZpLiveHubImpl(const QString &hub) override { calls.append("stop:" + hub); }
    void onRetrieveZpLiveHubStatusImpl(const QString &hub) override { calls.append("appState:" + hub); }
    // The error flag is written as a digit, so an error text ends in ":1".
    void ui_showStatusMessage(const QString &text, bool isError) override { calls.append(QStringLiteral("status:%1:%2").arg(text).arg(isError)); }
    void startDeviceListRefresh(int msecs) override { calls.append(QStringLiteral("refresh:%1").arg(msecs)); }
    void startGroupListReset(int msecs) override { calls.append(QStringLiteral("reset:%1").arg(msecs)); }
    void markGroupListForRebuild() override { calls.append(QStringLiteral("rebuild")); }
    void onDeviceInstalled(Device *) override { calls.append(QStringLiteral("installed")); }
    void onDeviceUninstalled(Device *) override { calls.append(QStringLiteral("uninstalled")); }

    // Both backend queries answer from one flag, so a backend that is enabled but not in use
    // cannot be set up here.
    bool backendEnabled() override { return backend; }
    bool backendInUse() override { return backend; }
    bool mayWrite() override { return writable; }
    bool isSyncRequired() override { return syncRequired; }
    // Nothing here calls onSaveDataFinished afterwards, so the steps that follow a finished save
    // do not run by themselves.
    bool processSaveData(bool immediate) override
    {
        calls.append(QStringLiteral("save:%1").arg(immediate));
        return true;
    }

    using ZpLiveManagerUI::holdLoadGuard;
    using ZpLiveManagerUI::releaseLoadGuard;
    using ZpLiveManagerUI::startActionTimer;

    // Made and listed at once; a record-backed info when the backend is on.
    Device *device(const QString &ip, const QString &id, const QString &group = QString(), const QString &hub = QString())
    {
        // The flag is read when the device is made. Set backend before calling this if the test
        // later casts the info to _DataObjDeviceInfo, as that static_cast is not checked.
        Info *info = backend ? new _DataObjDeviceInfo(QSharedPointer<DeviceData>::create()) : new Device::DefaultDeviceInfo;
        info->setValue(Info::e_Device_IP, ip);
        info->setValue(Info::e_Device_ID, id);
        info->setValue(Info::e_Device_Name, "Room " + id);
        info->setValue(Info::e_Device_Group, group);
        info->setValue(Info::e_Device_ZpLiveHub, hub);
        // The values are committed before a Device exists and before addDevice installs the change
        // hooks, so the setup does not count as an edit that could be refused or logged.
        info->commit();
        auto *made = new Device(nullptr, info);
        _made.append(made);
        addDevice(made);
        // Membership is made here by hand, so the group and the hub must exist already. For a name
        // that finds no group the device keeps the name but joins nothing. Joining a hub queues an
        // update of it, which is why later tests start with "0 Hall" in the queue.
        for (const QString &name : {group, hub}) {
            if (Group *owner = findGroup(name))
                owner->addMember(made);
        }
        return made;
    }
    // Makes a plain group or a hub and lists it at once. The hub id is used for hubs only.
    Group *group(const QString &name, bool hub = false, const QString &hubId = QStringLiteral("{1}"))
    {
        Group *made = nullptr;
        if (backend) {
            auto record = QSharedPointer<GroupData>::create();
            // The info type has to agree with the class built on the next line: a hub record for a
            // hub, a group record for a group.
            auto *info = new _DataObjGroupInfo(record, hub ? TextGroupInfo::e_hub : TextGroupInfo::e_group);
            made = hub ? static_cast<Group *>(new _InternalZpLiveHub(this, info)) : new Group(info);
        } else {
            made = hub ? static_cast<Group *>(new _InternalZpLiveHub(this)) : new Group;
        }
        // Name and id are set before addGroup, so making a hub queues no update. The removal test
        // relies on this when it expects an empty queue after adding and removing a hub without
        // members.
        made->setInfoValue(Group::e_Name, name);
        if (hub)
            made->setInfoValue(ZpLiveHub::e_HubId, hubId);
        made->info()->commit();
        addGroup(made);
        return made;
    }
    // The queue as "<type> <args...>" texts.
    QStringList queue() const
    {
        QStringList texts;
        for (const HubAction &action : queuedActions())
            texts.append((QStringList{QString::number(action.type)} + action.args).join(QLatin1Char(' ')));
        return texts;
    }
    // The prefix is used as a regular expression anchored at the start, so characters such as
    // braces or dots in it are not taken literally.
    QStringList callsOf(const QString &prefix) const { return calls.filter(QRegularExpression("^" + prefix)); }

    // The defaults describe a manager without a backend whose edits and actions are not held back.
    // A test changes only the flags it is about.
    bool blocked = false;
    bool backend = false;
    bool writable = true;
    bool syncRequired = false;
    QStringList calls;

private:
    // Weak pointers, as a device may be deleted before this list is.
    QList<QPointer<Device>> _made;
};

// Reads a process-wide buffer, so the answer is about the current test only because init empties
// it first.
bool ownershipsBuffered()
{
    return !DataSetDistinctBuffer::instance().entries(e_dataSetOwnership).isEmpty();
}

} // namespace

// The hub level of the manager: the hub action queue and its status poll, the two modes and the
// look-ups, the removals that queue hub work, and the change hooks it puts on every device and
// group, with and without the backend.
class tst_ZpLiveManagerUI : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RecordingManager> _m;

    // Runs one step written as a verb and its arguments, parted by single spaces, so names in
    // steps cannot contain spaces. The argument count must fit the verb, since at() does not allow
    // an index past the end. QFAIL marks the test as failed but returns only from this function,
    // so the caller goes on with its next step.
    static void apply(RecordingManager &m, const QString &op)
    {
        const QStringList w = op.split(QLatin1Char(' '));
        const QString &verb = w.at(0);
        if (verb == "update") m.updateZpLiveHub(w.at(1));
        else if (verb == "moderator") m.updateZpLiveHubModerator(w.at(1), w.at(2));
        else if (verb == "source") m.updateZpLiveHubSource(w.at(1), w.at(2));
        else if (verb == "retrieve") m.retrieveZpLiveHub(w.at(1));
        else if (verb == "delete") m.deleteZpLiveHub(w.at(1), w.at(2), w.at(3));
        else if (verb == "start") m.startZpLiveHub(w.at(1));
        else if (verb == "stop") m.stopZpLiveHub(w.at(1));
        else if (verb == "status") m.retrieveMonitoredHubStatus();
        else if (verb == "monitor") m.startHubStatusMonitor(w.at(1));
        else QFAIL(qPrintable("unknown step " + op));
    }

private Q_SLOTS:
    // Runs before each test function and again before each data row, so rows do not see each
    // other's queue or buffer.
    void init()
    {
        MySetting::getInstance()->set(QStringLiteral("EnableBackendServer"), QStringLiteral("False"));
        DataSetDistinctBuffer::instance().reset({});
        // The delays set below are, in order, the action timer, the status poll period and the
        // longest wait for a final report. Ten minutes for the last two is far beyond any wait in
        // these tests.
        _m = std::make_unique<RecordingManager>();
        // The poll stays out of the way unless a test wants it.
        _m->setActionDelays(ZpLiveManagerUI::ActionDelayMs, 600000, 600000);
    }

    // The manager goes first, so whatever its teardown may still write to the buffer is cleared as
    // well.
    void cleanup()
    {
        _m.reset();
        DataSetDistinctBuffer::instance().reset({});
    }

    void queueCollapsesAndOrders_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("queue");
        QTest::newRow("the same update twice is one")
            << QStringList{"update A", "update A"} << QStringList{"0 A"};
        QTest::newRow("updates of two hubs are two")
            << QStringList{"update A", "update B"} << QStringList{"0 A", "0 B"};
        // The status is queued first and still ends last, and the stop passes the deletion queued
        // before it. Starting the monitor queues a first status at once, without waiting for a
        // poll period.
        QTest::newRow("updates and starts before deletions, status last")
            << QStringList{"monitor H", "delete A {1} 127.0.0.2", "update A", "stop B"}
            << QStringList{"0 A", "6 B", "4 A {1} 127.0.0.2", "7 H"};
        QTest::newRow("a second deletion of the hub and id only moves the address")
            << QStringList{"delete A {1} 127.0.0.2", "update B", "delete A {1} 127.0.0.3"}
            << QStringList{"0 B", "4 A {1} 127.0.0.3"};
        QTest::newRow("a deletion of another id is its own")
            << QStringList{"delete A {1} 127.0.0.2", "delete A {2} 127.0.0.2"}
            << QStringList{"4 A {1} 127.0.0.2", "4 A {2} 127.0.0.2"};
        QTest::newRow("a status poll while one is queued adds nothing")
            << QStringList{"monitor H", "status", "status"} << QStringList{"7 H"};
        // Six steps leave five entries: the third step equals the first and collapses into it,
        // keeping the earlier place.
        QTest::newRow("arguments tell actions apart")
            << QStringList{"moderator A 1", "moderator A 2", "moderator A 1", "source A 1", "retrieve A", "start A"}
            << QStringList{"1 A 1", "1 A 2", "2 A 1", "3 A", "5 A"};
    }

    void queueCollapsesAndOrders()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, queue);
        for (const QString &step : steps)
            apply(*_m, step);
        // The event loop has not run since the first step, so the timer cannot have fired and the
        // queue is still complete.
        QCOMPARE(_m->queue(), queue);
        QVERIFY(_m->isActionTimerRunning());
    }

    // One expiry runs the queue front first, each hook followed by actionDone; a refused front
    // action holds everything behind it until the timer is started again.
    void timerRunsTheQueueAndABlockedFrontHoldsIt()
    {
        _m->blocked = true;
        // The deletion is queued first, but the start moves ahead of it. The refused front action
        // is therefore type 5, the number in the expected message.
        apply(*_m, "delete A {1} 127.0.0.2");
        apply(*_m, "start A");
        // Also a check: QTest fails the test when an announced message never arrives.
        QTest::ignoreMessage(QtDebugMsg, "ZpLiveManagerUI::_timerCallback blocked act 5");
        // A stopped timer shows that the expiry happened and was refused, so the empty log below
        // means more than that nothing has run yet.
        QTRY_VERIFY_WITH_TIMEOUT(!_m->isActionTimerRunning(), Timeout);
        QVERIFY(_m->calls.isEmpty());
        QCOMPARE(_m->queue().size(), 2);

        _m->blocked = false;
        // The refusal left the timer stopped, so lifting the block alone would run nothing.
        _m->startActionTimer(0);
        // Two actions with two log entries each, the hook and its actionDone, make four.
        QTRY_COMPARE_WITH_TIMEOUT(_m->calls.size(), 4, Timeout);
        QCOMPARE(_m->calls, QStringList({"start:A", "done:5:A", "delete:A:{1}:127.0.0.2", "done:4:A"}));
        QVERIFY(_m->queue().isEmpty());
    }

    // A load lets the event loop run between its slices, and the hub actions it queued (or any
    // queued meanwhile) wait for its end: they act on lists still being built.
    void actionsWaitForARunningLoad()
    {
        _m->holdLoadGuard();
        apply(*_m, "retrieve A");
        apply(*_m, "start A");
        // The timer still expires during a load but takes nothing from the queue.
        QTRY_VERIFY_WITH_TIMEOUT(!_m->isActionTimerRunning(), Timeout);
        QVERIFY(_m->calls.isEmpty());
        QCOMPARE(_m->queue(), QStringList({"3 A", "5 A"}));

        // Releasing the guard restarts the timer itself; unlike in the blocked case, the test does
        // not call startActionTimer.
        _m->releaseLoadGuard();
        QTRY_COMPARE_WITH_TIMEOUT(_m->calls, QStringList({"retrieve:A", "done:3:A", "start:A", "done:5:A"}), Timeout);
        QVERIFY(_m->queue().isEmpty());
    }

    // The poll queues a status retrieval of the monitored hub every period until it is stopped;
    // the hub it monitors stays named. A hub that leaves the manager, as a reload or a backend
    // load removes it, stops the poll at its next tick.
    void statusPollRunsUntilStopped()
    {
        Group *hub = _m->group("H", true);
        // Only the poll period is shortened, to 20 ms. The action delay keeps its normal value.
        _m->setActionDelays(ZpLiveManagerUI::ActionDelayMs, 20, 600000);
        _m->startHubStatusMonitor(QStringLiteral("H"));
        QVERIFY(_m->isStatusMonitorRunning());
        // A poll that comes while another is still queued adds nothing, so there can be fewer
        // retrievals than ticks. Three of them show that the poll repeats beyond the one queued at
        // the start.
        QTRY_VERIFY_WITH_TIMEOUT(_m->callsOf("appState:H").size() >= 3, Timeout);
        _m->stopHubStatusMonitor();
        QVERIFY(!_m->isStatusMonitorRunning());
        QCOMPARE(_m->monitoredHub(), QStringLiteral("H"));

        _m->startHubStatusMonitor(QStringLiteral("H"));
        // The qualified name calls the base class version directly, past any override at the hub
        // level, so the hub disappears without stopHubStatusMonitor being called.
        _m->DeviceManager::processRemoveRequest(_m->takePendingResult(hub, DeviceManager::e_RemoveRequest, true));
        QTRY_VERIFY_WITH_TIMEOUT(!_m->isStatusMonitorRunning(), Timeout);
    }

    // Starts in group mode, where hubs are left out of the group list but all devices are shown.
    void modesSwitchTheListsAndLookups()
    {
        Group *group = _m->group("Lobby");
        Group *hub = _m->group("Hall", true);
        Device *lobbyMember = _m->device("127.0.0.21", "ZB-1", "Lobby");
        Device *member = _m->device("127.0.0.22", "ZB-2", QString(), "Hall");

        QCOMPARE(_m->groups(), QList<Group *>{group});
        QCOMPARE(_m->groupNames(), QStringList{"Lobby"});
        QCOMPARE(_m->devices().size(), 2);
        // createGroup hands the new object to the caller without listing it, so the test has to
        // free it.
        std::unique_ptr<Group> made(_m->createGroup());
        QVERIFY(!dynamic_cast<ZpLiveHub *>(made.get()));

        // Neither device was given a firmware name, so the second one is listed in hub mode
        // because it names a hub, and the first one drops out.
        _m->enterHubMode();
        QCOMPARE(_m->groups(), QList<Group *>{hub});
        QCOMPARE(_m->groupNames(), QStringList{"Hall"});
        // Only devices that can join a hub or name one.
        QCOMPARE(_m->devices(), QList<Device *>{member});
        made.reset(_m->createGroup());
        QVERIFY(dynamic_cast<_InternalZpLiveHub *>(made.get()));
        _m->leaveHubMode();

        // Back in group mode, findGroup still finds a hub by name although groups() does not list
        // it, while findZpLiveHub does not return a plain group.
        QCOMPARE(_m->findGroup("Hall"), hub);
        QVERIFY(!_m->findZpLiveHub("Lobby"));
        QCOMPARE(_m->findZpLiveHub("Hall"), hub);
        // Names compare with case, as do the device ids below.
        QVERIFY(!_m->findGroup("hall"));
        QVERIFY(_m->containsGroup("Lobby"));
        QVERIFY(_m->containsDeviceIp("127.0.0.22"));
        // Addresses compare as numbers: a text that writes the same address otherwise is found.
        QVERIFY(_m->containsDeviceIp("127.000.0.022"));
        QVERIFY(!_m->containsDeviceIp("127.0.0.23"));
        QVERIFY(_m->containsDeviceId("ZB-2"));
        QVERIFY(!_m->containsDeviceId("zb-2"));
        QVERIFY(!_m->containsDeviceId("ZB-3"));
        QCOMPARE(_m->hubMembers("Hall"), QList<Device *>{member});
        // Groups answer in either mode; the empty name gives the devices of no group.
        QCOMPARE(_m->devicesOfGroup("Lobby"), QList<Device *>{lobbyMember});
        QCOMPARE(_m->devicesOfGroup("lobby"), QList<Device *>{});
        QCOMPARE(_m->devicesOfGroup(QString()), QList<Device *>{member});
    }

    // Removing a hub deletes it on its last member; a hub without members, or one that a reload
    // clears to re-create it, asks no device.
    void removalsQueueHubWork()
    {
        Group *empty = _m->group("Empty", true);
        QVERIFY(_m->removeGroup(empty));
        // removeGroup only takes the group off the list; freeing it stays with the caller.
        delete empty;
        QVERIFY(_m->queue().isEmpty());

        _m->group("Hall", true, "{7}");
        Device *first = _m->device("127.0.0.31", "ZB-1", QString(), "Hall");
        Device *second = _m->device("127.0.0.32", "ZB-2", QString(), "Hall");
        // Each of the two joins asks for an update, and the equal actions collapse into one.
        QCOMPARE(_m->queue(), QStringList{"0 Hall"});
        // One member remains, so the hub lives on and only an update is due, which is already
        // queued.
        QVERIFY(_m->removeDevice(first));
        QCOMPARE(_m->callsOf("uninstalled").size(), 1);
        // The removed device outlives its place in the manager, so its approval hook has to be
        // cleared.
        QVERIFY(!first->changeApproval.function);
        QCOMPARE(_m->queue(), QStringList{"0 Hall"});
        // With the last member gone the hub has to be deleted on a device, and the address used is
        // that of the device just removed.
        QVERIFY(_m->removeDevice(second));
        QCOMPARE(_m->queue(), QStringList({"0 Hall", "4 Hall {7} 127.0.0.32"}));
    }

    void reloadSendsNoDeletion()
    {
        _m->group("Hall", true, "{7}");
        _m->device("127.0.0.41", "ZB-1", QString(), "Hall");
        // Stands for a deletion that was already waiting when the load began.
        _m->deleteZpLiveHub("Hall", "{7}", "127.0.0.41");
        // The guard must be held before clearAll. It marks the clearing as part of a load, so
        // losing the last member queues no further deletion.
        _m->holdLoadGuard();
        _m->clearAll();
        QCOMPARE(_m->queue(), QStringList({"0 Hall", "4 Hall {7} 127.0.0.41"}));
        // The load brings the hub back: the deletion queued for it is void.
        _m->group("Hall", true, "{7}");
        // The release drops the deletion, as a hub with the same name and id is listed again, but
        // keeps the update.
        _m->releaseLoadGuard();
        QCOMPARE(_m->queue(), QStringList{"0 Hall"});
    }

    // Without the backend every edit applies; the notices move members between groups and hubs.
    void editsWithoutBackendMoveMembers()
    {
        Group *a = _m->group("A");
        Group *b = _m->group("B");
        Group *hub = _m->group("Hall", true, "{7}");
        Device *device = _m->device("127.0.0.51", "ZB-1", "A", "Hall");
        // Drops the entries logged during setup, so the comparisons below see only what the edits
        // cause.
        _m->calls.clear();

        // The edit passes the approval hook first. The notice after it then moves the device from
        // the member list of A to that of B.
        QVERIFY(device->setInfo(Info::e_Device_Group, "B"));
        QVERIFY(!a->members().contains(device));
        QVERIFY(b->members().contains(device));
        QCOMPARE(_m->calls, QStringList({"rebuild", "refresh:100"}));

        // Clearing the hub name of its only member has the same effect as removing that member: a
        // deletion is queued for its address.
        QVERIFY(device->setInfo(Info::e_Device_ZpLiveHub, QString()));
        QVERIFY(hub->members().isEmpty());
        QCOMPARE(_m->queue(), QStringList({"0 Hall", "4 Hall {7} 127.0.0.51"}));

        _m->calls.clear();
        // An address change moves no member, so the device list is refreshed but the group list is
        // not marked for rebuilding.
        QVERIFY(device->setInfo(Info::e_Device_IP, "127.0.0.52"));
        QCOMPARE(_m->calls, QStringList{"refresh:100"});
    }

    void hubAndGroupNotices()
    {
        Group *group = _m->group("A");
        Group *hub = _m->group("Hall", true, "{7}");
        // The update is queued under the new name, since the hub is looked up by name when the
        // action runs.
        QVERIFY(hub->setInfoValue(Group::e_Name, "Main hall"));
        QCOMPARE(_m->queue(), QStringList{"0 Main hall"});
        QVERIFY(hub->setInfoValue(ZpLiveHub::e_Source, "ZB-1"));
        QVERIFY(hub->setInfoValue(ZpLiveHub::e_HubId, "{8}"));
        // Values the server sends while they are applied pass untouched: no update is queued,
        // which would renew the hub id and write it back.
        hub->setUpdatesSuppressed(true);
        QVERIFY(hub->setInfoValue(Group::e_Description, "Side"));
        hub->setUpdatesSuppressed(false);
        QCOMPARE(_m->queue(), QStringList{"0 Main hall"});
        QVERIFY(_m->isImmediateSave());

        // The hub edits above have set the flag already. Clearing it shows that an edit of a plain
        // group sets it too.
        _m->setImmediateSave(false);
        QVERIFY(group->setInfoValue(Group::e_Description, "Front"));
        QVERIFY(_m->isImmediateSave());
        // Waiting lets the event loop run, so a save that the edits merely scheduled is counted
        // too.
        QTRY_COMPARE_WITH_TIMEOUT(_m->callsOf("save:").size(), 1, Timeout);
    }

    void deviceEditsWithBackend_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("syncRequired");
        QTest::addColumn<bool>("inTransmission");
        QTest::addColumn<int>("index");
        // The rows show the codes: 0 lets the edit apply, 1 keeps it from applying without a
        // message, 2 is a missing write right and 3 a pending sync.
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("calls");
        const QString noRight = "status:Failed to sync data with the Backend Server: No permission.:1";
        const QString syncFailed = "status:Failed to sync data with the Backend Server:1";
        QTest::newRow("no write right") << false << false << false << int(Info::e_Device_Name) << 2 << QStringList{noRight, "refresh:50"};
        // The firmware version passes even without the write right, so the right is not asked for
        // every entry.
        QTest::newRow("unvetted entry without write right") << false << false << false << int(Info::e_Device_FirmwareVersion) << 0 << QStringList();
        QTest::newRow("sync pending") << true << true << false << int(Info::e_Device_Description) << 3 << QStringList{syncFailed, "refresh:50"};
        QTest::newRow("in transmission") << true << false << true << int(Info::e_Device_Name) << 1 << QStringList();
        QTest::newRow("name applies") << true << false << false << int(Info::e_Device_Name) << 0 << QStringList();
        QTest::newRow("group buffered, not applied") << true << false << false << int(Info::e_Device_Group) << 1 << QStringList();
    }

    void deviceEditsWithBackend()
    {
        QFETCH(bool, writable);
        QFETCH(bool, syncRequired);
        QFETCH(bool, inTransmission);
        QFETCH(int, index);
        QFETCH(int, result);
        QFETCH(QStringList, calls);
        // Has to come before the objects are made, as the cast to _DataObjDeviceInfo below needs a
        // record-backed info.
        _m->backend = true;
        _m->group("A");
        _m->group("B");
        Device *device = _m->device("127.0.0.61", "ZB-1", "A");
        auto *info = static_cast<_DataObjDeviceInfo *>(device->info());
        info->record()->setInUse(inTransmission ? 1 : 0);
        // Rights and sync state are changed only after the setup, so they affect nothing but the
        // edit under test.
        _m->writable = writable;
        _m->syncRequired = syncRequired;
        _m->calls.clear();

        const QString old = device->getInfo(index);
        // Calls the hook directly, because its number tells apart the refusals that setInfo would
        // report only as a bool. "B" is an existing group, so it also serves as the new value in
        // the group row.
        QCOMPARE(_m->onDeviceInfoChange(device, index, old, "B", 1), result);
        QCOMPARE(_m->calls, calls);
        // Code 1 has two causes, a record in transmission and a buffered group change. Only the
        // second leaves an ownership entry and asks for an immediate save.
        const bool buffered = index == Info::e_Device_Group && result == 1 && !inTransmission;
        QCOMPARE(ownershipsBuffered(), buffered);
        QCOMPARE(_m->isImmediateSave(), buffered);
    }

    void groupEditsWithBackend_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("syncRequired");
        QTest::addColumn<bool>("inTransmission");
        QTest::addColumn<bool>("recordBacked");
        // Index 0 is the name and 1 the description, as the last two rows use them.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("no write right") << false << false << false << true << 0 << false
                                        << QStringList{"status:Failed to sync data with the Backend Server: No permission.:1", "reset:50"};
        QTest::newRow("sync pending") << true << true << false << true << 1 << false
                                      << QStringList{"status:Failed to sync data with the Backend Server:1", "reset:50"};
        QTest::newRow("in transmission") << true << false << true << true << 0 << false << QStringList();
        // A group made while the backend was off has no record to write to, so its edit is refused
        // without a message.
        QTest::newRow("no group record") << true << false << false << false << 0 << false << QStringList();
        QTest::newRow("rename checked") << true << false << false << true << 0 << true << QStringList();
        QTest::newRow("description") << true << false << false << true << 1 << true << QStringList();
    }

    void groupEditsWithBackend()
    {
        QFETCH(bool, writable);
        QFETCH(bool, syncRequired);
        QFETCH(bool, inTransmission);
        QFETCH(bool, recordBacked);
        QFETCH(int, index);
        QFETCH(bool, accepted);
        QFETCH(QStringList, calls);
        // The group is made with or without a record first and the backend is switched on
        // afterwards. This is how a group without a record comes to be edited under a running
        // backend.
        _m->backend = recordBacked;
        Group *group = _m->group("A");
        _m->backend = true;
        if (recordBacked)
            static_cast<_DataObjGroupInfo *>(group->info())->record()->setInUse(inTransmission ? 1 : 0);
        _m->writable = writable;
        _m->syncRequired = syncRequired;
        _m->calls.clear();

        QCOMPARE(group->setInfoValue(index, "New"), accepted);
        // After a refusal the group must still hold its old value, so the returned bool and the
        // stored value have to agree.
        QCOMPARE(group->info()->value(index) == "New", accepted);
        QCOMPARE(_m->calls, calls);
        // Only an accepted rename leaves an entry in the group buffer. A description change is
        // accepted without one.
        const bool checked = accepted && index == Group::e_Name;
        QCOMPARE(DataSetDistinctBuffer::instance().entries(e_dataSetGroup).size(), checked ? 1 : 0);
    }

    // The manager installs itself for the device library, and a device it adds carries its
    // hooks; both go with the manager.
    void managerAccessOfTheDeviceLibrary()
    {
        QCOMPARE(DeviceManagerAccess::instance(), _m.get());
        QCOMPARE(_m->zpLiveManagerUI(), _m.get());
        Device *device = _m->device("127.0.0.71", "ZB-1");
        QCOMPARE(_m->callsOf("installed").size(), 1);
        QVERIFY(device->changeApproval.function == _m->deviceInfoChangeCallback().function);
        // The hook holds a plain pointer to the manager, so it must not stay on a device longer
        // than the manager lives.
        QCOMPARE(device->changeApproval.context, static_cast<void *>(_m.get()));
        QVERIFY(!device->infoModified.function);
        QCOMPARE(device->deviceOptCtrl(), _m->deviceControlRights());
        QCOMPARE(_m->createDeviceEventFilter(device), _m->eventFilter());
        // The create methods pass ownership to the caller, here to unique pointers that free the
        // delegates.
        std::unique_ptr<Device::AuthDelegate> auth(_m->createDeviceAuthDelegate(device));
        QVERIFY(auth);
        std::unique_ptr<Device::OperationErrorDelegate> errors(_m->createOperationErrorDelegate(device));
        QVERIFY(errors);
        // Destroys the manager early, and the device with it, so neither may be used below. The
        // reset in cleanup then finds a null pointer and does nothing.
        _m.reset();
        QVERIFY(!DeviceManagerAccess::instance());
    }

    void detachClearsThePageHooks()
    {
        Device *device = _m->device("127.0.0.81", "ZB-1");
        // A lambda without captures converts to a plain function pointer, so the fixture travels
        // as the separate context.
        device->uiEventCallback = {[](void *, Device *, int, int) {}, this};
        device->info()->setUserData(ZpLiveManagerUI::localUpgradeLinkKey(), 5);
        // Detaching removes what a page put on the device but keeps the approval hook, as the
        // device still belongs to the manager.
        _m->detachHubDevices();
        QVERIFY(!device->uiEventCallback.function);
        QVERIFY(!device->info()->userData(ZpLiveManagerUI::localUpgradeLinkKey()).isValid());
        QVERIFY(device->changeApproval.function);
    }
};

// Runs the tests with an event loop, which the timers need, but without a GUI platform.
QTEST_GUILESS_MAIN(tst_ZpLiveManagerUI)
#include "tst_zplivemanagerui.moc"
