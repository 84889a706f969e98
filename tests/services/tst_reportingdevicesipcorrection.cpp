/*
 * Drives a ReportingDevices registry with hand-built reports and checks which ones enter the
 * address correction schedule, in what order they leave it, and what change is then asked of the
 * device manager. Most tests use a Bench, which joins the registry to a fake Manager through two
 * function-and-context hooks: one lists the devices, the other logs each change request. A test
 * adds devices, enables correction, usually pauses it so that the schedule can be inspected, feeds
 * in reports and then resumes. Outcomes that depend on the correction period are awaited with the
 * QTRY macros, since these run the event loop. The last test replaces the fake with a
 * DataStorageDeviceManager whose storage hooks are stubbed.
 */
#include <QSignalSpy>
#include <QTest>

#include "devicemanager/datastoragedevicemanager.h"
#include "services/reportingdevices.h"
#include "support/reportfixtures.h"

using Info = Device::DeviceInfo;
using pDeviceInfo = ReportingDevices::pDeviceInfo;

namespace {

// Upper limit in milliseconds for each QTRY wait. A wait ends as soon as its condition holds, so a
// generous value only costs time when a test fails.
constexpr int Timeout = 5000;
// Kept far below Timeout: even twelve reports worked off at one per period would need only about
// 120 ms.
constexpr int PeriodMs = 10;

ReportingDevices::Options correctionOptions()
{
    ReportingDevices::Options options = loopbackOptions();
    options.ipCorrectionPeriodMs = PeriodMs;
    return options;
}

// Builds a report through the registry's own parser, so tests feed in what a received message
// would give. Reports differ only in sender address, id and MAC; the name is always Room. Without
// a mac the MAC field is present but empty.
pDeviceInfo report(const QString &from, const QString &id, const QString &mac = QString())
{
    pDeviceInfo info;
    // The two-argument arg() fills both places in one pass, so a percent sign inside the id is not
    // taken for a placeholder.
    ReportingDevices::parseMessage(from, 4000,
        QStringLiteral("ID^%1|NAME^Room|MAC^%2|X^1|X^2|X^3|X^4|X^5").arg(id, mac), info);
    return info;
}

// A request the test finishes by hand.
class TestResult final : public DeviceManager::Result
{
public:
    void cancel() override {}
};

// The device manager as correction sees it: its devices and the change requests handed out.
struct Manager
{
    // Owned here and deleted in the destructor; the pointers in asked and in the requests' targets
    // are only borrowed.
    QList<Device *> devices;
    // Holding a reference keeps a request open after change() has returned. A test ends it with
    // setCode() or lets it go by clearing the list.
    QList<QSharedPointer<TestResult>> requests;
    // Every call of change() in order, refused ones included, so its size tells how many attempts
    // were made.
    QList<QPair<Device *, DeviceManager::pDeviceChanges>> asked;
    // When set, change() still logs the call but returns a null result.
    bool refuse = false;

    ~Manager()
    {
        // Requests go before the devices, because each one's target points at a device.
        requests.clear();
        qDeleteAll(devices);
    }

    // Adds a device that is offline and has no MAC unless told otherwise. Group and description
    // are fixed texts, so a test can recognise them in a change set. Ids may repeat, and the list
    // keeps the order of adding, which decides what counts as the first target.
    Device *add(const QString &id, const QString &ip, bool online = false, const QString &mac = QString())
    {
        auto *info = new Device::DefaultDeviceInfo;
        info->setValue(Info::e_Device_IP, ip);
        info->setValue(Info::e_Device_ID, id);
        info->setValue(Info::e_Device_WifiMac, mac);
        info->setValue(Info::e_Device_Group, QStringLiteral("Floor 2"));
        info->setValue(Info::e_Device_Description, QStringLiteral("By the window"));
        info->setFlag(Info::e_Device_Online, online);
        devices.append(new Device(nullptr, info));
        return devices.last();
    }

    // Reads the ids from the devices at the time of the call, in the order of the requests.
    QStringList askedIds() const
    {
        QStringList ids;
        for (const auto &request : asked)
            ids.append(request.first->getInfo(Info::e_Device_ID));
        return ids;
    }

    // Static, with the Manager passed as context, to fit the registry's hook. The list is returned
    // by value, so a later add() does not alter what the caller holds.
    static QList<Device *> list(void *context) { return static_cast<Manager *>(context)->devices; }
    static DeviceManager::pResult change(void *context, Device *device, const DeviceManager::pDeviceChanges &changes)
    {
        auto *self = static_cast<Manager *>(context);
        // Logged before the refusal check; otherwise a test could not wait for a refused attempt.
        self->asked.append({device, changes});
        if (self->refuse)
            return {};
        auto request = QSharedPointer<TestResult>::create();
        request->target = device;
        request->type = DeviceManager::e_DeviceTarget;
        self->requests.append(request);
        return request;
    }
};

struct Bench
{
    Bench()
    {
        // Both hooks carry the address of the manager member, so a Bench must stay where it was
        // built.
        registry.setDeviceSource({&Manager::list, &manager});
        registry.setChangeRequester({&Manager::change, &manager});
    }

    // Declared before registry, so it is built first and destroyed last; the context pointer stays
    // valid for the registry's whole life.
    Manager manager;
    ReportingDevices registry{correctionOptions()};
};

} // namespace

// Automatic address correction: which reports are scheduled, and how the schedule is worked off
// against the device manager.
class tst_ReportingDevicesIpCorrection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scheduling_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("deviceIp");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("deviceMac");
        QTest::addColumn<QString>("reportMac");
        QTest::addColumn<bool>("scheduled");

        QTest::newRow("offline at another address") << true << false << "127.0.46.1" << "AB12" << "" << "" << true;
        QTest::newRow("correction off") << false << false << "127.0.46.1" << "AB12" << "" << "" << false;
        QTest::newRow("device online") << true << true << "127.0.46.1" << "AB12" << "" << "" << false;
        QTest::newRow("already at the address") << true << false << "127.0.0.5" << "AB12" << "" << "" << false;
        // The device carries the same id as the report, so it is the form of the id that rules it
        // out, not a failed lookup.
        QTest::newRow("no real id") << true << false << "127.0.46.1" << "Device 1" << "" << "" << false;
        // A MAC known for the device must be matched by the report. The next row shows that an
        // empty one is no match, while the first row shows that a device without a MAC does not
        // block scheduling.
        QTest::newRow("other MAC") << true << false << "127.0.46.1" << "AB12" << "00:11:22:33:44:55"
                                   << "66:77:88:99:AA:BB" << false;
        QTest::newRow("report without the known MAC") << true << false << "127.0.46.1" << "AB12"
                                                      << "00:11:22:33:44:55" << "" << false;
        QTest::newRow("same MAC in other case") << true << false << "127.0.46.1" << "AB12" << "00:11:22:aa:bb:cc"
                                                << "00:11:22:AA:BB:CC" << true;
    }

    void scheduling()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, online);
        QFETCH(QString, deviceIp);
        QFETCH(QString, id);
        QFETCH(QString, deviceMac);
        QFETCH(QString, reportMac);
        QFETCH(bool, scheduled);

        Bench bench;
        bench.manager.add(id, deviceIp, online, deviceMac);
        bench.registry.setIpCorrectionEnabled(enabled);
        // While paused the schedule is not worked off, so its size shows the scheduling decision
        // alone.
        bench.registry.pauseIpCorrection();
        // The pointer is kept because the registry sets its mark on this same record, which is
        // read below.
        const pDeviceInfo info = report(QStringLiteral("127.0.0.5"), id, reportMac);
        bench.registry.slot_incomingDeviceInfo(info);
        QCOMPARE(bench.registry.ipCorrectionSchedule().size(), scheduled ? 1 : 0);
        // Mark and schedule have to agree, also for a report that was turned down.
        QCOMPARE(info->_ipCorrectionScheduled, scheduled);
        // The same report is never in the schedule twice.
        bench.registry.deviceInstalled(bench.manager.devices.first());
        // In the rows that expect nothing, this also shows that an install notice does not get
        // round the conditions.
        QCOMPARE(bench.registry.ipCorrectionSchedule().size(), scheduled ? 1 : 0);
    }

    // The first offline device of the id at another address gets the report's address; the
    // change set carries the device's own group, description and hub, so nothing else changes.
    void correctsTheFirstTargetWithTheReport()
    {
        Bench bench;
        Device *first = bench.manager.add(QStringLiteral("AB12"), QStringLiteral("127.0.46.1"));
        bench.manager.add(QStringLiteral("AB12"), QStringLiteral("127.0.46.2"));
        bench.registry.setIpCorrectionEnabled(true);
        bench.registry.slot_incomingDeviceInfo(report(QStringLiteral("127.0.0.5"), QStringLiteral("AB12")));
        QTRY_COMPARE_WITH_TIMEOUT(bench.manager.asked.size(), 1, Timeout);
        QCOMPARE(bench.manager.asked.first().first, first);
        const DeviceManager::pDeviceChanges changes = bench.manager.asked.first().second;
        QCOMPARE(changes->value(Info::e_Device_IP), QStringLiteral("127.0.0.5"));
        QCOMPARE(changes->value(Info::e_Device_Group), QStringLiteral("Floor 2"));
        QCOMPARE(changes->value(Info::e_Device_Description), QStringLiteral("By the window"));
        // add() sets no hub, so the expected value is whatever the device itself returns.
        QCOMPARE(changes->value(Info::e_Device_ZpLiveHub), first->getInfo(Info::e_Device_ZpLiveHub));
        // The request is still open in manager.requests, so a report leaves the schedule when its
        // request is handed out, not when it finishes.
        QVERIFY(bench.registry.ipCorrectionSchedule().isEmpty());
    }

    // A device that came online while its report waited is left alone at the tick.
    void targetIsLookedUpAgainAtTheTick()
    {
        Bench bench;
        Device *device = bench.manager.add(QStringLiteral("AB12"), QStringLiteral("127.0.46.1"));
        bench.registry.setIpCorrectionEnabled(true);
        bench.registry.pauseIpCorrection();
        bench.registry.slot_incomingDeviceInfo(report(QStringLiteral("127.0.0.5"), QStringLiteral("AB12")));
        // Makes sure a report is waiting; otherwise the empty schedule below would prove nothing.
        QCOMPARE(bench.registry.ipCorrectionSchedule().size(), 1);
        // Set directly on the device without telling the registry, so only a fresh look at the
        // tick can notice it.
        device->info()->setFlag(Info::e_Device_Online, true);
        bench.registry.resumeIpCorrection();
        // The schedule running empty shows that the report was dealt with, which gives the check
        // for no requests its meaning.
        QTRY_VERIFY_WITH_TIMEOUT(bench.registry.ipCorrectionSchedule().isEmpty(), Timeout);
        QVERIFY(bench.manager.asked.isEmpty());
    }

    void pausedKeepsSchedulingAndResumesOldestFirst()
    {
        Bench bench;
        bench.manager.add(QStringLiteral("AB12"), QStringLiteral("127.0.46.1"));
        bench.manager.add(QStringLiteral("CD34"), QStringLiteral("127.0.46.2"));
        bench.registry.setIpCorrectionEnabled(true);
        bench.registry.pauseIpCorrection();
        QVERIFY(!bench.registry.isIpCorrectionRunning());
        bench.registry.slot_incomingDeviceInfo(report(QStringLiteral("127.0.0.5"), QStringLiteral("AB12")));
        bench.registry.slot_incomingDeviceInfo(report(QStringLiteral("127.0.0.6"), QStringLiteral("CD34")));
        QCOMPARE(bench.registry.ipCorrectionSchedule().size(), 2);
        QVERIFY(bench.manager.asked.isEmpty());
        bench.registry.resumeIpCorrection();
        QTRY_COMPARE_WITH_TIMEOUT(bench.manager.asked.size(), 2, Timeout);
        // Each report has its own sender here, so the order of arrival alone decides.
        QCOMPARE(bench.manager.askedIds(), (QStringList{"AB12", "CD34"}));
    }

    // Reports that one sender sent of many database ids (forged ones, say) do not hold back
    // another sender's: the senders take turns, the oldest report of each first.
    void sendersTakeTurns()
    {
        Bench bench;
        bench.registry.setIpCorrectionEnabled(true);
        bench.registry.pauseIpCorrection();
        for (int i = 0; i < 10; ++i) {
            bench.manager.add(QStringLiteral("F%1").arg(i), QStringLiteral("127.0.46.%1").arg(i + 1));
            bench.registry.slot_incomingDeviceInfo(report(QStringLiteral("127.0.2.1"), QStringLiteral("F%1").arg(i)));
        }
        bench.manager.add(QStringLiteral("AB12"), QStringLiteral("127.0.46.100"));
        bench.manager.add(QStringLiteral("CD34"), QStringLiteral("127.0.46.101"));
        bench.registry.slot_incomingDeviceInfo(report(QStringLiteral("127.0.0.5"), QStringLiteral("AB12")));
        bench.registry.slot_incomingDeviceInfo(report(QStringLiteral("127.0.0.6"), QStringLiteral("CD34")));
        QCOMPARE(bench.registry.ipCorrectionSchedule().size(), 12);
        bench.registry.resumeIpCorrection();
        QTRY_COMPARE_WITH_TIMEOUT(bench.manager.asked.size(), 12, Timeout);
        // First round: F0 from the busy sender, then AB12 and CD34 from the other two. The second
        // round starts with F1, although F1 to F9 arrived before AB12.
        QCOMPARE(bench.manager.askedIds().mid(0, 4), (QStringList{"F0", "AB12", "CD34", "F1"}));
        // With the other senders done, F2 to F9 follow in order. The wait for all twelve is needed
        // before the last one can be checked.
        QCOMPARE(bench.manager.askedIds().constLast(), QStringLiteral("F9"));
    }

    // Off empties the schedule and clears the marks, so the report can come back once on again.
    void offEmptiesTheSchedule()
    {
        Bench bench;
        bench.manager.add(QStringLiteral("AB12"), QStringLiteral("127.0.46.1"));
        bench.registry.setIpCorrectionEnabled(true);
        bench.registry.pauseIpCorrection();
        const pDeviceInfo info = report(QStringLiteral("127.0.0.5"), QStringLiteral("AB12"));
        bench.registry.slot_incomingDeviceInfo(info);
        bench.registry.setIpCorrectionEnabled(false);
        QVERIFY(bench.registry.ipCorrectionSchedule().isEmpty());
        QVERIFY(!info->_ipCorrectionScheduled);

        bench.registry.setIpCorrectionEnabled(true);
        // Switching on again does not bring back what was dropped; a new event has to do that.
        QVERIFY(bench.registry.ipCorrectionSchedule().isEmpty());
        bench.registry.pauseIpCorrection();
        // The install notice makes the registry look at its known reports again. A mark left over
        // from before would keep this one out.
        bench.registry.deviceInstalled(bench.manager.add(QStringLiteral("AB12"), QStringLiteral("127.0.46.3")));
        QCOMPARE(bench.registry.ipCorrectionSchedule(), QList<pDeviceInfo>{info});
    }

    // The code is what the request for AB12 finishes with, and schedule lists the ids expected to
    // remain, in order.
    void results_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("switchOff");
        QTest::addColumn<QStringList>("schedule");

        QTest::newRow("success ends it") << 0 << false << QStringList{"CD34"};
        // CD34 was scheduled while AB12's request was open, so AB12 comes back behind it.
        QTest::newRow("busy queues it at the end") << 4 << false << QStringList{"CD34", "AB12"};
        QTest::newRow("busy while off drops it") << 4 << true << QStringList{};
    }

    void results()
    {
        QFETCH(int, code);
        QFETCH(bool, switchOff);
        QFETCH(QStringList, schedule);

        Bench bench;
        bench.manager.add(QStringLiteral("AB12"), QStringLiteral("127.0.46.1"));
        bench.manager.add(QStringLiteral("CD34"), QStringLiteral("127.0.46.2"));
        bench.registry.setIpCorrectionEnabled(true);
        bench.registry.slot_incomingDeviceInfo(report(QStringLiteral("127.0.0.5"), QStringLiteral("AB12")));
        // Waits on requests rather than asked, because the request itself is finished further
        // down.
        QTRY_COMPARE_WITH_TIMEOUT(bench.manager.requests.size(), 1, Timeout);
        // Paused only once AB12's request is out, so that CD34 stays in the schedule to show where
        // AB12 ends up.
        bench.registry.pauseIpCorrection();
        bench.registry.slot_incomingDeviceInfo(report(QStringLiteral("127.0.0.6"), QStringLiteral("CD34")));
        // Drops CD34 at once, while AB12's request is still open; its busy result must then not
        // put AB12 back.
        if (switchOff)
            bench.registry.setIpCorrectionEnabled(false);
        // The event loop does not run between here and the comparison, so the result has to reach
        // the schedule within these calls.
        bench.manager.requests.first()->setCode(code);
        // The report stays alive while the manager holds the request, and the holder goes with it.
        bench.manager.requests.clear();
        QStringList ids;
        for (const pDeviceInfo &info : bench.registry.ipCorrectionSchedule())
            ids.append(info->value(Info::e_Device_ID));
        QCOMPARE(ids, schedule);
    }

    // A manager that takes no request (no write right, a sync pending) ends the attempt.
    void refusedRequestEndsTheAttempt()
    {
        Bench bench;
        bench.manager.refuse = true;
        bench.manager.add(QStringLiteral("AB12"), QStringLiteral("127.0.46.1"));
        bench.registry.setIpCorrectionEnabled(true);
        bench.registry.slot_incomingDeviceInfo(report(QStringLiteral("127.0.0.5"), QStringLiteral("AB12")));
        QTRY_COMPARE_WITH_TIMEOUT(bench.manager.asked.size(), 1, Timeout);
        // Unlike a busy result, a null one does not queue the report again.
        QVERIFY(bench.registry.ipCorrectionSchedule().isEmpty());
    }

    // A device whose reports now come from another address is corrected without waiting for a
    // refresh of the registry.
    void movedReportIsScheduled()
    {
        Bench bench;
        bench.manager.add(QStringLiteral("AB12"), QStringLiteral("127.0.0.5"));
        bench.registry.setIpCorrectionEnabled(true);
        bench.registry.pauseIpCorrection();
        bench.registry.slot_incomingDeviceInfo(report(QStringLiteral("127.0.0.5"), QStringLiteral("AB12")));
        QVERIFY(bench.registry.ipCorrectionSchedule().isEmpty());
        bench.registry.slot_incomingDeviceInfo(report(QStringLiteral("127.0.0.9"), QStringLiteral("AB12")));
        QCOMPARE(bench.registry.ipCorrectionSchedule().size(), 1);
        // The address as a number with the first part highest: 7f is 127 and the last byte is 9,
        // giving 127.0.0.9.
        QCOMPARE(bench.registry.ipCorrectionSchedule().first()->_ipNumber, quint32(0x7f000009));
    }

    // Against the real device manager only the address of the device changes, even when its queue
    // is held by a load and a changed report of the device arrives before the change is applied.
    void realManagerChangesOnlyTheAddress_data()
    {
        QTest::addColumn<bool>("heldByLoad");
        QTest::newRow("queue runs at once") << false;
        QTest::newRow("queue held, a changed report meanwhile") << true;
    }

    void realManagerChangesOnlyTheAddress()
    {
        QFETCH(bool, heldByLoad);
        // Storage hooks answer with success without touching a file, and the load guard functions
        // are made public so the test can hold the queue itself.
        struct FileLessManager final : DataStorageDeviceManager
        {
            using DeviceManager::holdLoadGuard;
            using DeviceManager::releaseLoadGuard;
            // Cleared here rather than left to the base destructor, since by then virtual calls
            // would no longer reach these overrides.
            ~FileLessManager() override { clearAll(); }
            bool backendInUse() override { return false; }
            bool mayWrite() override { return true; }
            bool processSaveData(bool) override { return true; }
            bool processLoadData() override { return true; }
        } manager;
        auto *info = new Device::DefaultDeviceInfo;
        info->setValue(Info::e_Device_IP, QStringLiteral("127.0.46.1"));
        info->setValue(Info::e_Device_ID, QStringLiteral("AB12"));
        info->setValue(Info::e_Device_Group, QStringLiteral("Floor 2"));
        info->setValue(Info::e_Device_Description, QStringLiteral("By the window"));
        // Differs from the name Room in the report, so a name copied over by mistake would show.
        info->setValue(Info::e_Device_Name, QStringLiteral("Kept"));
        auto *device = new Device(nullptr, info);
        QVERIFY(manager.addDevice(device));

        // Declared after manager and so destroyed before it, as in Bench.
        ReportingDevices registry(correctionOptions());
        // The lambdas capture nothing and reach the manager through the context.
        registry.setDeviceSource({[](void *context) { return static_cast<FileLessManager *>(context)->deviceList(); },
            &manager});
        registry.setChangeRequester({[](void *context, Device *target, const DeviceManager::pDeviceChanges &changes) {
            return static_cast<FileLessManager *>(context)->requestChangeDevice(target, changes);
        }, &manager});
        registry.setIpCorrectionEnabled(true);
        // The guard is taken before the report comes in, so the change can only be queued.
        if (heldByLoad)
            manager.holdLoadGuard();
        registry.slot_incomingDeviceInfo(report(QStringLiteral("127.0.0.5"), QStringLiteral("AB12")));
        if (heldByLoad) {
            // Once a request is queued, its change set has been handed over; the second report
            // then alters the registry's record behind it.
            QTRY_VERIFY_WITH_TIMEOUT(manager.hasQueuedRequests(), Timeout);
            // The same device reports again with another MAC: the registry's record changes.
            registry.slot_incomingDeviceInfo(
                report(QStringLiteral("127.0.0.5"), QStringLiteral("AB12"), QStringLiteral("00:11:22:33:44:55")));
            // The old address proves that the change was still waiting when the record changed.
            // Releasing the guard then lets it be applied.
            QCOMPARE(device->getInfo(Info::e_Device_IP), QStringLiteral("127.0.46.1"));
            manager.releaseLoadGuard();
        }
        QTRY_COMPARE_WITH_TIMEOUT(device->getInfo(Info::e_Device_IP), QStringLiteral("127.0.0.5"), Timeout);
        QCOMPARE(device->getInfo(Info::e_Device_Group), QStringLiteral("Floor 2"));
        QCOMPARE(device->getInfo(Info::e_Device_Description), QStringLiteral("By the window"));
        QCOMPARE(device->getInfo(Info::e_Device_Name), QStringLiteral("Kept"));
        // Ends correction while the manager behind the hooks still exists.
        registry.setIpCorrectionEnabled(false);
    }
};

// Runs on QCoreApplication: the waits need an event loop but no display. The moc include after it
// is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_ReportingDevicesIpCorrection)
#include "tst_reportingdevicesipcorrection.moc"
