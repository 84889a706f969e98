#include <QTest>

#include <memory>

#include "device/routines/interactivecmdroutinehandler.h"
#include "device/support/socketthreadsettle.h"
#include "storage/remote/remotestorageaccess.h"
#include "support/backendmanagerfixture.h"

namespace {

using Info = Device::DeviceInfo;

} // namespace

// The rights of the signed-in user on the backend level. They are read once per process from
// the first user, so this process signs in as a user whose class may read but not change, and
// may read device settings but not set them.
class tst_DataStorageRights : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DeviceRoutineHandler::instance()->setPeriodOverride(200); }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }
    void rightsOfTheUserClass();
};

void tst_DataStorageRights::rightsOfTheUserClass()
{
    BackendManagerFixture fixture(QStringLiteral("DevCtrlR:1,DevCtrlW:0,DataCtrlR:1,DataCtrlW:0"));
    QVERIFY(fixture.isReady());
    fixture.server().storeRecord(BackendManagerFixture::device(QStringLiteral("127.0.49.1"), QStringLiteral("31")));
    {
        BackendManager manager;
        // Nobody has signed in yet: neither right is known.
        QVERIFY(!manager.mayRead());
        QVERIFY(!manager.mayWrite());
        QVERIFY(manager.loadAndWait());
        QVERIFY(manager.mayRead());
        QVERIFY(!manager.mayWrite());
        // Without the write right the request queue refuses at once and a save sends nothing.
        const std::unique_ptr<Group> group(manager.createGroup());
        group->info()->setValue(Group::e_Name, QStringLiteral("Hall"));
        QVERIFY(!manager.requestAddGroup(group.get()));
        manager.bufferGroupAdd(group.get());
        manager.processSaveData(true);
        QVERIFY(!manager.storageAccess()->context()->hasPendingChanges());
        QCOMPARE(DataSetDistinctBuffer::instance().entries(1).first().data->inUse(), 0);

        // Loaded and new devices alike keep the read right and lose the write right.
        QCOMPARE(manager.deviceList().size(), 1);
        QCOMPARE(manager.deviceList().first()->deviceOptCtrl(), int(DeviceOptCtrl::ReadRight));
        const std::unique_ptr<Device> made(manager.createDevice());
        QCOMPARE(made->deviceOptCtrl(), int(DeviceOptCtrl::ReadRight));
    }

    // A later user with every right does not change what the first one set for this run. The
    // group still buffered cannot be sent without the write right, and the load ends all the same.
    fixture.session.service->classMaps =
        TestSession::base64Pairs({{"Class3Map", "DevCtrlR:1,DevCtrlW:1,DataCtrlR:1,DataCtrlW:1"}});
    BackendManager again;
    QVERIFY(again.loadAndWait());
    QVERIFY(!again.mayWrite());
    QCOMPARE(again.deviceList().first()->deviceOptCtrl(), int(DeviceOptCtrl::ReadRight));
    const QStringList leaked = fixture.leaks();
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(u'\n')));
}

QTEST_GUILESS_MAIN(tst_DataStorageRights)
#include "tst_datastoragerights.moc"
