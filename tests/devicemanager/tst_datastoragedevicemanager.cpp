/*
 * Runs a BackendManager through sign-in, load, poll, save and removal and compares three views of
 * the same event: the callbacks it noted in calls, the requests the simulated server received, and
 * the objects in its lists. A typical test stores records on the server, constructs the manager,
 * loads, clears calls, acts, and then waits for a named call or result code. Session changes have
 * to come before the manager is constructed, because the constructor reads the session. The change
 * buffer and the polling client are reached through instance(), so tests share them as global
 * state, while the server and session come from a fixture rebuilt by init().
 */
#include <QTest>

#include <algorithm>
#include <memory>
#include <numeric>

#include "device/dataobjdeviceinfo.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/support/socketthreadsettle.h"
#include "storage/dataobjgroupinfo.h"
#include "storage/devicedata.h"
#include "storage/groupdata.h"
#include "storage/ownership.h"
#include "storage/remote/internalstorageclient.h"
#include "storage/remote/remotestorageaccess.h"
#include "storage/remote/restfulaccessctx.h"
#include "storage/remote/userdatahandler.h"
#include "storage/userdata.h"
#include "storage/zplivehub.h"
#include "support/backendmanagerfixture.h"

namespace {

using Info = Device::DeviceInfo;

// Both the read and the write rights are switched on, and init() hands this string to the fixture.
// Even so, mayRead() and mayWrite() stay false until a load has reached the server, as
// constructionReadsTheSession() checks.
const QString AllRights = QStringLiteral("DevCtrlR:1,DevCtrlW:1,DataCtrlR:1,DataCtrlW:1");

// Turns the request log into lines such as "POST /DataStorage/Login". The base path is cut off by
// its length, so the expected strings stay independent of where the simulated server is mounted.
QStringList paths(const SimulatedBackend &server)
{
    QStringList list;
    for (const SimulatedBackend::Request &request : server.requests())
        list.append(QString::fromLatin1(request.method + ' ' + request.path.mid(SimulatedBackend::basePath().size())));
    return list;
}

QString hubExtension(const QString &id)
{
    return TestSession::base64Pairs({{"Type", "ZpLiveHub"}, {"ID", id.toUtf8()}, {"Moderator", "127.0.47.1"},
                                     {"RootMember", "127.0.47.1"}});
}

// The record hangs on the info object as a QVariant under recordKey(). If nothing of that type is
// stored there, value() yields a null pointer, and the callers dereference the result directly, so
// pass only objects whose info carries a record.
QSharedPointer<DataObj> recordOf(const Device *device)
{
    return device->info()->userData(_DataObjGroupInfo::recordKey()).value<QSharedPointer<DataObj>>();
}

QSharedPointer<DataObj> recordOf(const Group *group)
{
    return group->info()->userData(_DataObjGroupInfo::recordKey()).value<QSharedPointer<DataObj>>();
}

// What the buffer holds, as "opt:type:first value" per entry.
QStringList bufferEntries()
{
    QStringList entries;
    // The kinds are read in the order 1, 2, 3, so group entries come before devices, and devices
    // before ownerships. Kind 3 shows the value at index 2 instead of index 0, which is the group
    // name: a write that puts a device into B reads "1:Ownership:B", and a delete of the group
    // Busy reads "2:Group:Busy".
    for (int kind = 1; kind <= 3; ++kind) {
        for (const DataSet &entry : DataSetDistinctBuffer::instance().entries(kind))
            entries.append(QStringLiteral("%1:%2:%3").arg(entry.opt).arg(entry.data->typeName(), entry.data->value(kind == 3 ? 2 : 0)));
    }
    return entries;
}

// The record counts of the POST requests to the data path, past its first skip requests.
QList<qsizetype> writesAfter(const SimulatedBackend &server, qsizetype skip)
{
    // skip counts every kind of request to the path, GETs included, so a caller takes
    // requestsTo(path).size() beforehand and passes that number. With one GET logged and skip 1, a
    // later POST of three records gives {3}; two separate POSTs would give two numbers.
    QList<qsizetype> writes;
    const QList<SimulatedBackend::Request> requests = server.requestsTo("/DataStorage/AccessData");
    for (qsizetype i = skip; i < requests.size(); ++i) {
        if (requests.at(i).method == "POST")
            writes.append(requests.at(i).records.size());
    }
    return writes;
}

} // namespace

// The backend level of the device manager against the simulated backend storage server over
// TLS on loopback: construction from the session, the load with its steps, errors and yields,
// the add and remove paths that go to the server first, and the file level when the backend is
// off. No test may leave the password or the session token in the log.
class tst_DataStorageDeviceManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Set once on the shared handler instance before the first test, so the setting holds for the
    // tests that follow without being repeated in init().
    void initTestCase() { DeviceRoutineHandler::instance()->setPeriodOverride(200); }
    void init();
    void cleanup();
    // Runs after the last test; sockets that do not settle make the run fail here instead of
    // passing unnoticed.
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void constructionReadsTheSession_data();
    void constructionReadsTheSession();
    void accessPolicyPicksTheServerPath_data();
    void accessPolicyPicksTheServerPath();
    void loadInstallsGroupsDevicesAndOwnerships();
    void failedLoadsLeaveTheManagerAsItWas_data();
    void failedLoadsLeaveTheManagerAsItWas();
    void loadSendsBufferedChangesInsteadOfFinishing();
    void loadYieldsEveryFiftyRecordsUnderTheGuard();
    void addsAndRemovesGoToTheServerFirst();
    void pollCounts_data();
    void pollCounts();
    void differencesAreAppliedOnTheNextLoad();
    void savesBatchFieldEdits();
    void editsWithinTheDelayGoOutAsOneWrite();
    void largeWritesGetTheLongTimeout_data();
    void largeWritesGetTheLongTimeout();
    void localRefusalStartsNoSaveAndClearsTheMarks();
    void saveAnsweredDuringADifferenceFetch();
    void writeResultsReportTheWeightiestError_data();
    void writeResultsReportTheWeightiestError();
    void structuralChangesFollowTheAnswer();
    void refusedEditsAreRolledBack();
    void passwordChangeStatus_data();
    void passwordChangeStatus();
    void backendOffIsTheFileLevel_data();
    void backendOffIsTheFileLevel();
    void lookups();

private:
    // Created by init() and dropped by cleanup(). The managers are locals of the test functions,
    // so they are destroyed before the fixture and the server they talk to.
    std::unique_ptr<BackendManagerFixture> _fixture;
};

// Qt Test calls this before each test function and again for each data row, so stored records,
// error codes and the request log do not carry over from one row to the next. If the check fails,
// the test function is skipped.
void tst_DataStorageDeviceManager::init()
{
    _fixture = std::make_unique<BackendManagerFixture>(AllRights);
    QVERIFY(_fixture->isReady());
}

void tst_DataStorageDeviceManager::cleanup()
{
    // The order matters: the fixture has to be asked for leaks while it still exists, and it is
    // released before the check because QVERIFY2 returns from the function on failure. A leak
    // therefore fails the test without leaving the old server running.
    const QStringList leaked = _fixture->leaks();
    _fixture.reset();
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(u'\n')));
}

void tst_DataStorageDeviceManager::constructionReadsTheSession_data()
{
    QTest::addColumn<bool>("provider");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("contentEncoding");

    // The second row names an encoding the manager does not know and expects it to fall back to
    // none. The third keeps gzip in the settings but takes the session provider away, so the
    // settings are not read and the result is again no encoding.
    QTest::newRow("session and service settings") << true << "gzip" << int(RESTfulData::e_Gzip);
    QTest::newRow("unknown encoding") << true << "br" << int(RESTfulData::e_NoEncoding);
    QTest::newRow("no login handler") << false << "gzip" << int(RESTfulData::e_NoEncoding);
}

void tst_DataStorageDeviceManager::constructionReadsTheSession()
{
    QFETCH(bool, provider);
    QFETCH(QString, encoding);
    QFETCH(int, contentEncoding);

    // The settings and the provider have to be in place before the manager is constructed, because
    // the assertions that follow look at what the constructor took from them.
    _fixture->session.service->serviceSettings = TestSession::base64Pairs(
        {{"Version", "1.1"}, {"MaxReqSize", "200000"}, {"DataEncoding", encoding.toUtf8()}});
    if (!provider)
        setDataStorageSessionProvider(nullptr);
    // Clearing here limits the two log checks below to what this one construction writes. The "not
    // found" line has to appear exactly when there is no provider, and the settings line exactly
    // when there is one.
    BackendFixture::clearLog();
    BackendManager manager;
    QVERIFY(manager.backendEnabled());
    QVERIFY(manager.backendInUse());
    QVERIFY(!manager.backendAttached());
    QVERIFY(manager.storageAccess());
    QVERIFY(manager.userDataHandler());
    const RESTfulAccessCtx *context = manager.storageAccess()->restfulContext();
    QCOMPARE(context->contentEncoding(), contentEncoding);
    QCOMPARE(manager.userName(), provider ? QStringLiteral("alice") : QString());
    QCOMPARE(manager.loginName(), provider ? QStringLiteral("Alice") : QString());
    // Without a provider the request size limit stays at -1, which here means that no limit was
    // read, not a size.
    QCOMPARE(context->maxRequestSize(), provider ? 200000 : -1);
    QCOMPARE(BackendFixture::logged(QStringLiteral("SystemInfo not found!!!")), !provider);
    QCOMPARE(BackendFixture::logged(QStringLiteral("sys_info_data")), provider);
    // Nothing is sent before the first load; both rights wait for the first reset.
    QVERIFY(_fixture->server().requests().isEmpty());
    QVERIFY(!manager.mayRead());
    QVERIFY(!manager.mayWrite());
    QVERIFY(!manager.isSyncRequired());
    // The request is refused with a null result before the first load, so the group stays with the
    // test and the unique_ptr deletes it.
    const std::unique_ptr<Group> group(manager.createGroup());
    QVERIFY(!manager.requestAddGroup(group.get()));
}

void tst_DataStorageDeviceManager::accessPolicyPicksTheServerPath_data()
{
    QTest::addColumn<QString>("loginInfo");
    QTest::addColumn<QString>("readPath");

    // The policy is one pair in a list joined by "&"; the extra Description pair shows that it is
    // found among others. A missing policy and an empty string both lead to the shared path, so
    // user-based access needs an explicit Priv.
    QTest::newRow("Priv reads the user's own data") << "DataAccessPolicy=Priv&Description=x" << "/DataStorage/AccessData/UserBased";
    QTest::newRow("Pub reads the shared data") << "DataAccessPolicy=Pub" << "/DataStorage/AccessData";
    QTest::newRow("no policy") << "Description=x" << "/DataStorage/AccessData";
    QTest::newRow("no login info") << "" << "/DataStorage/AccessData";
}

void tst_DataStorageDeviceManager::accessPolicyPicksTheServerPath()
{
    QFETCH(QString, loginInfo);
    QFETCH(QString, readPath);

    _fixture->session.session->loginInfo = loginInfo;
    BackendManager manager;
    QCOMPARE(manager.storageAccess()->context()->userBasedAccess(), readPath.endsWith(QLatin1String("UserBased")));
    QVERIFY(manager.loadAndWait());
    // The difference poll's first count may come before or after the read.
    const QStringList sent = paths(_fixture->server());
    // The first two requests have a fixed order: sign-in, then the reset of the differences. The
    // read is picked out by filter instead of by position, and the comparison with a one-element
    // list also proves that it was sent once.
    QCOMPARE(sent.mid(0, 2), (QStringList{"POST /DataStorage/Login", "POST /DataStorage/DiffData"}));
    QCOMPARE(sent.filter(QStringLiteral("/AccessData")), QStringList{"GET " + readPath});
}

// Covers one full load: duplicate DNs, the ways an ownership finds its group and device, the split
// between plain groups and hubs, and the state afterwards, in which server data must not look like
// unsaved edits.
void tst_DataStorageDeviceManager::loadInstallsGroupsDevicesAndOwnerships()
{
    SimulatedBackend &server = _fixture->server();
    server.storeRecord(BackendManagerFixture::group("Hall", "11"));
    server.storeRecord(BackendManagerFixture::group("Stage", "12", hubExtension("hub-7")));
    // A second record under a DN already seen is logged and skipped, for groups and devices.
    server.storeRecord(BackendManagerFixture::group("Hall copy", "11"));
    server.storeRecord(BackendManagerFixture::device("127.0.47.1", "21"));
    server.storeRecord(BackendManagerFixture::device("127.0.47.2", "22"));
    server.storeRecord(BackendManagerFixture::device("127.0.47.3", "21"));
    // Matched by address, by DN when the address differs, and by group name without an owner DN.
    server.storeRecord(BackendManagerFixture::ownership("11", "Hall", "99", "127.0.47.1"));
    server.storeRecord(BackendManagerFixture::ownership("11", "Hall", "22", "10.9.9.9"));
    server.storeRecord(BackendManagerFixture::ownership("", "Stage", "21", "127.0.47.1"));
    server.storeRecord(BackendManagerFixture::ownership("", "Stage", "22", "127.0.47.2"));
    // Not a membership: another mapping type, and a member nobody has.
    server.storeRecord(BackendManagerFixture::ownership("11", "Lobby", "22", "127.0.47.2", QStringLiteral("1")));
    server.storeRecord(BackendManagerFixture::ownership("11", "Hall", "77", "127.0.47.77"));

    BackendManager manager;
    // What the manager listed before is replaced by the server's data.
    manager.addGroup(new Group);
    manager.addGroup(manager.createGroup());
    QVERIFY(manager.loadAndWait());
    QCOMPARE(manager.calls, (QStringList{"loadBegin:1", "loadFinished:0"}));
    QCOMPARE(manager.syncState(), int(DataStorageDeviceManager::e_SyncInStep));
    QVERIFY(manager.mayRead());
    QVERIFY(manager.mayWrite());
    QVERIFY(BackendFixture::logged(QStringLiteral("duplicate group detected")));
    QVERIFY(BackendFixture::logged(QStringLiteral("duplicate device detected")));

    QCOMPARE(manager.groupNames(), (QStringList{"Hall", "Stage"}));
    Group *hall = manager.groupByDN(11);
    auto *stage = dynamic_cast<ZpLiveHub *>(manager.groupByDN(12));
    // The cast has to succeed for Stage and fail for Hall: the extension of the stored record
    // alone decides which class the load creates.
    QVERIFY(hall && stage && !dynamic_cast<ZpLiveHub *>(hall));
    QCOMPARE(stage->info()->value(ZpLiveHub::e_HubId), QStringLiteral("hub-7"));
    QCOMPARE(stage->info()->value(ZpLiveHub::e_Moderator), QStringLiteral("127.0.47.1"));

    const QList<Device *> devices = manager.deviceList();
    QCOMPARE(devices.size(), 2);
    Device *first = manager.deviceByDN(21);
    Device *second = manager.deviceByDN(22);
    QVERIFY(first && second);
    QCOMPARE(first->getInfo(Info::e_Device_IP), QStringLiteral("127.0.47.1"));
    QCOMPARE(first->getInfo(Info::e_Device_Name), QStringLiteral("Panel 21"));
    QVERIFY(dynamic_cast<_DataObjDeviceInfo *>(first->info()));
    // The object reaches its record through the info, and the record points back to the object.
    // The casts to void pointer match the untyped owner pointer, so the comparison is one of plain
    // addresses.
    QCOMPARE(recordOf(first)->owner(), static_cast<void *>(first));
    QCOMPARE(recordOf(hall)->owner(), static_cast<void *>(hall));
    // Memberships are rebuilt from the ownerships, on the device and in the group.
    QCOMPARE(first->getInfo(Info::e_Device_Group), QStringLiteral("Hall"));
    QCOMPARE(second->getInfo(Info::e_Device_Group), QStringLiteral("Hall"));
    QCOMPARE(first->getInfo(Info::e_Device_ZpLiveHub), QStringLiteral("Stage"));
    QCOMPARE(second->getInfo(Info::e_Device_ZpLiveHub), QStringLiteral("Stage"));
    // The members stand in the order of the ownership records: device 21 comes from the first Hall
    // record and device 22 from the second.
    QCOMPARE(hall->members(), (QList<QObject *>{first, second}));
    QCOMPARE(stage->members(), (QList<QObject *>{first, second}));
    // Applied as server data: nothing waits to be saved.
    QVERIFY(!manager.isDataModified());
    QVERIFY(!first->storageUpdate);
    QVERIFY(!hall->updatesSuppressed());

    // A stored-field edit of a loaded device is what a save collects.
    first->setInfo(Info::e_Device_Description, QStringLiteral("edited"));
    QVERIFY(manager.isDataModified());
    // A record marked in use is already on its way, so its edit no longer counts as waiting to be
    // saved. Without that rule the same edit could be collected a second time while the first
    // write is still unanswered.
    recordOf(first)->setInUse(1);
    QVERIFY(!manager.isDataModified());
    recordOf(first)->setInUse(0);
}

void tst_DataStorageDeviceManager::failedLoadsLeaveTheManagerAsItWas_data()
{
    // An empty path leaves the server's answers alone, and status then has no effect. The calls
    // show how far the load got: a refused sign-in or reset ends it before loadBegin, while a
    // failed read comes after it.
    QTest::addColumn<bool>("wrongPassword");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("sign-in refused (-8)") << true << QByteArray() << 0 << QStringList{"loadFinished:1"};
    QTest::newRow("data not found (-11)") << false << QByteArray("/DataStorage/AccessData") << 404
                                          << QStringList{"loadBegin:1", "loadFinished:8"};
    QTest::newRow("server not reached (-7)") << false << QByteArray("/DataStorage/AccessData") << 502
                                             << QStringList{"loadBegin:1", "loadFinished:6"};
    QTest::newRow("reset refused (-8)") << false << QByteArray("/DataStorage/DiffData") << 401
                                        << QStringList{"loadFinished:1"};
    // The server holds no records here. The load ends with 0, yet the group and the device listed
    // before are still expected, so an empty read does not clear the lists.
    QTest::newRow("read without data") << false << QByteArray() << 0 << QStringList{"loadBegin:1", "loadFinished:0"};
}

void tst_DataStorageDeviceManager::failedLoadsLeaveTheManagerAsItWas()
{
    QFETCH(bool, wrongPassword);
    QFETCH(QByteArray, path);
    QFETCH(int, status);
    QFETCH(QStringList, calls);

    if (wrongPassword)
        _fixture->session.session->password = QStringLiteral("not-the-password");
    // The fault is set before the manager exists, because the sign-in, the reset and the read all
    // take place within the single load below.
    if (!path.isEmpty())
        _fixture->server().setStatus(path, status);
    BackendManager manager;
    Group *kept = manager.createGroup();
    kept->info()->setValue(Group::e_Name, QStringLiteral("Kept"));
    manager.addGroup(kept);
    Device *device = manager.createDevice();
    device->info()->setValue(Info::e_Device_IP, QStringLiteral("127.0.47.9"));
    manager.addDevice(device);

    // Waits for the final call of the row, since most rows end with a code other than 0 and
    // waiting for a success would run into the timeout.
    QVERIFY(manager.loadAndWait(calls.last()));
    QCOMPARE(manager.calls, calls);
    // The comparison is by pointer: the very same objects have to survive the failed load, not
    // copies with equal values.
    QCOMPARE(manager.groupList(), QList<Group *>{kept});
    QCOMPARE(manager.deviceList(), QList<Device *>{device});
}

// Entries that are already buffered when a load starts turn the end of that load into a save. The
// answer to the write then closes the load, so there is a saveBegin but no saveFinished.
void tst_DataStorageDeviceManager::loadSendsBufferedChangesInsteadOfFinishing()
{
    _fixture->server().storeRecord(BackendManagerFixture::device(QStringLiteral("127.0.47.1"), QStringLiteral("21")));
    BackendManager manager;
    // Changes made before the load reached the server, as the page's hooks buffer them.
    // A device's record alone: a device would hold its sockets through the load's socket wait.
    auto record = QSharedPointer<DeviceData>::create();
    record->setValue(DeviceData::e_ip, QStringLiteral("127.0.47.5"));
    DataSetDistinctBuffer::instance().append(DataSet{DataSet::e_write, record}, 2);
    // The manager owns the group once the server has accepted it.
    Group *group = manager.createGroup();
    group->info()->setValue(Group::e_Name, QStringLiteral("Atrium"));
    // The old name is empty because the group is new. This buffers the name check, and the next
    // call buffers the write; they have to go out in this order, as the expected CHK before W
    // shows.
    manager.bufferGroupNameCheck(group, QString(), QStringLiteral("Atrium"));
    manager.bufferGroupAdd(group);

    manager.load();
    QStringList opts;
    QStringList items;
    // The lambda runs again on each poll of QTRY_COMPARE, so it empties both lists first;
    // otherwise the same requests would be counted repeatedly. For an item either the address or
    // the group name is filled, so joining the two gives one readable name.
    const auto collect = [&] {
        opts.clear();
        items.clear();
        for (const SimulatedBackend::Request &request : _fixture->server().requestsTo("/DataStorage/AccessData")) {
            if (request.method != "POST")
                continue;
            opts += request.opts;
            for (const SimulatedBackend::Record &record : request.records)
                items.append(record.element + u':' + record.value("ip") + record.value("group_name"));
        }
        return opts.size();
    };
    QTRY_COMPARE_WITH_TIMEOUT(collect(), 3, 20000);
    QCOMPARE(opts, (QStringList{"CHK", "W", "W"}));
    // The device record was buffered first but leaves last: the groups go ahead of the devices
    // regardless of the order in which they were added.
    QCOMPARE(items, (QStringList{"Group:Atrium", "Group:Atrium", "Device:127.0.47.5"}));
    // The answer ends the load instead of reporting a save; the objects enter with it.
    QVERIFY(manager.waitFor(QStringLiteral("loadFinished:0")));
    QCOMPARE(manager.calls.join(u','), QStringLiteral("loadBegin:1,saveBegin:1,loadFinished:0"));
    QCOMPARE(manager.syncState(), int(DataStorageDeviceManager::e_SyncInStep));
    QCOMPARE(manager.groupNames(), QStringList{"Atrium"});
    // The group made by the test is itself in the list, so the accepted add takes over the
    // existing object instead of creating a second one from the server's record.
    QCOMPARE(manager.groupList(), QList<Group *>{group});
    QCOMPARE(bufferEntries(), QStringList());
}

// The load lets the event loop run after records 1, 51, 101 and so on of a running count, and it
// has to be marked as loading while it does. Otherwise something handled during the yield could
// work on half-filled lists.
void tst_DataStorageDeviceManager::loadYieldsEveryFiftyRecordsUnderTheGuard()
{
    for (int i = 0; i < 120; ++i)
        _fixture->server().storeRecord(
            BackendManagerFixture::device(QStringLiteral("127.0.48.%1").arg(i + 1), QString::number(100 + i)));
    BackendManager manager;
    for (int round = 0; round < 2; ++round) {
        // The count is static and goes on from one load to the next, so it is read here instead of
        // being assumed to be 0. Had it begun at 0, the first round would yield at 1, 51 and 101,
        // and the second, which counts 121 to 240, at 151 and 201.
        const int start = DataStorageDeviceManager::loadCount(2);
        manager.yields.clear();
        manager.guardedYields.clear();
        QVERIFY(manager.loadAndWait());
        QCOMPARE(manager.deviceList().size(), 120);
        QCOMPARE(DataStorageDeviceManager::loadCount(2), start + 120);
        QList<QPair<int, int>> expected;
        for (int counter = start + 1; counter <= start + 120; ++counter) {
            if (counter % 50 == 1)
                expected.append({2, counter});
        }
        QCOMPARE(manager.yields, expected);
        // The fixture's manager notes for each yield whether the guard was set; a single false
        // would mean one yield outside it.
        QVERIFY(!manager.guardedYields.contains(false));
        QVERIFY(!manager.isLoadingData());
    }
}

// Follows additions and removals from the request to the server's answer. The objects enter or
// leave the lists with the answer, so the test watches the request log, the buffer and the result
// code, not just the lists.
void tst_DataStorageDeviceManager::addsAndRemovesGoToTheServerFirst()
{
    BackendManager manager;
    QVERIFY(manager.loadAndWait());
    SimulatedBackend &server = _fixture->server();
    // Taken after the load, so that sentOpts() leaves out the sign-in, reset and read requests and
    // looks at what the two additions caused.
    const qsizetype before = server.requests().size();

    Group *group = manager.createGroup();
    group->info()->setValue(Group::e_Name, QStringLiteral("Atrium"));
    QVERIFY(manager.requestAddGroup(group));
    Device *device = manager.createDevice();
    device->info()->setValue(Info::e_Device_IP, QStringLiteral("127.0.47.6"));
    device->info()->setValue(Info::e_Device_ID, QStringLiteral("ZB-77"));
    // The device names two groups. Atrium is on its way to the server, while no group called Hall
    // exists, yet both names are expected back on the device at the end.
    device->info()->setValue(Info::e_Device_Group, QStringLiteral("Atrium | Hall"));
    // The manager enters the signed-in user as owner when it creates an object; the test has not
    // set this value itself.
    QCOMPARE(recordOf(device)->value(DeviceData::e_owner), QStringLiteral("alice"));
    QCOMPARE(recordOf(group)->value(GroupData::e_owner), QStringLiteral("alice"));
    DeviceManager::pResult add = manager.requestAddDevice(device);
    QVERIFY(add);

    // Buffered and sent at once; the group list of the device travels as ownerships.
    const auto sentOpts = [&] {
        QStringList opts;
        for (const SimulatedBackend::Request &request : server.requests().mid(before)) {
            if (request.method == "POST" && request.path.endsWith("/DataStorage/AccessData"))
                opts += request.opts;
        }
        return opts;
    };
    QTRY_COMPARE_WITH_TIMEOUT(sentOpts().size(), 6, 10000);
    // The group accounts for CHK and W, the device for a second CHK and W, and its two group names
    // for one ownership write each: 2 + 2 + 2 = 6.
    QCOMPARE(sentOpts(), (QStringList{"CHK", "W", "CHK", "W", "W", "W"}));
    // The answer brings both in; the device's groups come back from the accepted ownerships.
    QTRY_COMPARE_WITH_TIMEOUT(add->code, int(DeviceManager::e_Done), 10000);
    QCOMPARE(bufferEntries(), QStringList());
    QCOMPARE(manager.groupList(), QList<Group *>{group});
    QCOMPARE(manager.deviceList(), QList<Device *>{device});
    QCOMPARE(device->getInfo(Info::e_Device_Group), QStringLiteral("Atrium | Hall"));
    QCOMPARE(group->members(), QList<QObject *>{device});

    // A listed group whose record is on its way cannot be removed meanwhile.
    Group *listed = manager.createGroup();
    listed->info()->setValue(Group::e_Name, QStringLiteral("Busy"));
    // Listed directly, without a request to the server, so that the test can set the in-use mark
    // by hand and play a write that is still unanswered.
    manager.addGroup(listed);
    recordOf(listed)->setInUse(1);
    DeviceManager::pResult remove = manager.requestRemoveGroup(listed);
    QVERIFY(remove);
    QTRY_COMPARE_WITH_TIMEOUT(remove->code, int(DeviceManager::e_RecordBeingWritten), 10000);
    QCOMPARE(manager.groupList(), (QList<Group *>{group, listed}));

    // Once free, its removal is a buffered delete; the group stays until the server agrees.
    recordOf(listed)->setInUse(0);
    remove = manager.requestRemoveGroup(listed);
    QTRY_VERIFY_WITH_TIMEOUT(bufferEntries().contains(QStringLiteral("2:Group:Busy")), 10000);
    QCOMPARE(manager.groupList(), (QList<Group *>{group, listed}));
    // The request has been accepted but not decided: the result stays pending while the delete
    // waits in the buffer, and it changes when the answer arrives.
    QCOMPARE(remove->code, int(DeviceManager::e_Pending));
}

void tst_DataStorageDeviceManager::pollCounts_data()
{
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("syncRequired");

    // Status 0 and an empty body leave the server to answer with its own count of foreign changes.
    // A negative count is treated like a refused session, whereas a server that cannot be reached
    // is reported as a lost connection; neither asks for a resynchronisation.
    QTest::newRow("no changes") << 0 << 0 << QByteArray() << QStringList() << false;
    QTest::newRow("two changes") << 2 << 0 << QByteArray() << QStringList{"syncRequired"} << true;
    QTest::newRow("negative count") << 0 << 0 << QByteArray("Count=-1") << QStringList{"sessionExpired"} << false;
    QTest::newRow("session refused (-8)") << 0 << 401 << QByteArray() << QStringList{"sessionExpired"} << false;
    QTest::newRow("server not reached (-7)") << 0 << 502 << QByteArray() << QStringList{"connectionDown"} << false;
}

void tst_DataStorageDeviceManager::pollCounts()
{
    QFETCH(int, changes);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, calls);
    QFETCH(bool, syncRequired);

    BackendManager manager;
    QVERIFY(manager.loadAndWait());
    SimulatedBackend &server = _fixture->server();
    for (int i = 0; i < changes; ++i)
        server.addForeignChange(BackendManagerFixture::device(QStringLiteral("127.0.49.%1").arg(i + 1), QString::number(50 + i)),
                                QStringLiteral("W"));
    // The faults are installed after the load because the load sends a request to the same path
    // for its reset; set earlier, they would make the load fail instead of the poll.
    if (status)
        server.setStatus("/DataStorage/DiffData", status);
    if (!body.isEmpty())
        server.setReplyBody("/DataStorage/DiffData", body);
    manager.calls.clear();
    // The log is emptied before polling starts, so the wait below cannot be satisfied by an
    // earlier poll. The log line is used as the signal because the row without changes produces no
    // call to wait for.
    BackendFixture::clearLog();
    _InternalStorageClient::instance()->startPolling();
    QTRY_VERIFY_WITH_TIMEOUT(BackendFixture::logged(QStringLiteral("diffDataCallback event: 2")), 10000);
    QCOMPARE(manager.calls, calls);
    QCOMPARE(manager.isSyncRequired(), syncRequired);
    // A pending resynchronisation blocks changes, not the right to make them.
    QVERIFY(manager.mayWrite());
    if (syncRequired) {
        const std::unique_ptr<Group> group(manager.createGroup());
        // The same request succeeds right after a clean load in other tests; here the pending
        // changes alone make it return null.
        QVERIFY(!manager.requestAddGroup(group.get()));
    }
}

void tst_DataStorageDeviceManager::differencesAreAppliedOnTheNextLoad()
{
    SimulatedBackend &server = _fixture->server();
    server.storeRecord(BackendManagerFixture::group("Hall", "11"));
    server.storeRecord(BackendManagerFixture::device("127.0.47.1", "21"));
    // The device starts out in Hall, so its removal below also has to take it out of the members
    // of the group.
    server.storeRecord(BackendManagerFixture::ownership("11", "Hall", "21", "127.0.47.1"));
    BackendManager manager;
    QVERIFY(manager.loadAndWait());
    QCOMPARE(manager.deviceList().size(), 1);

    // Someone else renamed the group, replaced the device and put the new one in the group; the
    // ownership names the device by its address only.
    server.addForeignChange(BackendManagerFixture::group("Hall 2", "11"), QStringLiteral("W"));
    server.addForeignChange(BackendManagerFixture::device("127.0.47.1", "21"), QStringLiteral("D"));
    server.addForeignChange(BackendManagerFixture::device("127.0.47.2", "22"), QStringLiteral("W"));
    server.addForeignChange(BackendManagerFixture::ownership("11", "Hall 2", "", "127.0.47.2"), QStringLiteral("W"));
    _InternalStorageClient::instance()->startPolling();
    QTRY_VERIFY_WITH_TIMEOUT(manager.isSyncRequired(), 10000);
    // Remembered so that the second load can be shown to fetch the differences within the existing
    // session, without another sign-in.
    const qsizetype signIns = server.requestsTo("/DataStorage/Login").size();

    QVERIFY(manager.loadAndWait());
    QCOMPARE(manager.calls, (QStringList{"loadBegin:1", "loadFinished:0"}));
    QCOMPARE(server.requestsTo("/DataStorage/Login").size(), signIns);
    QVERIFY(!manager.isSyncRequired());
    QCOMPARE(manager.diffState(), int(DataStorageDeviceManager::e_DiffIdle));
    QVERIFY(_InternalStorageClient::instance()->isPolling());
    QCOMPARE(manager.groupNames(), QStringList{"Hall 2"});
    // Still one device, but a different one: 21 left and 22 arrived, so 1 - 1 + 1 = 1. The group
    // is matched by DN 11 and keeps its place under the new name.
    QCOMPARE(manager.deviceList().size(), 1);
    Device *device = manager.deviceByDN(22);
    QVERIFY(device);
    QCOMPARE(device->getInfo(Info::e_Device_Group), QStringLiteral("Hall 2"));
    QCOMPARE(manager.groupByDN(11)->members(), QList<QObject *>{device});
    // Applied differences are the server's own data. If they counted as edits, the next save would
    // send them straight back.
    QVERIFY(!manager.isDataModified());

    // A remove-all record for devices empties the device list and leaves the groups.
    server.addForeignChange({QStringLiteral("Device"), {{"DN", "NULL"}}}, QStringLiteral("DALL"));
    _InternalStorageClient::instance()->startPolling();
    QTRY_VERIFY_WITH_TIMEOUT(manager.isSyncRequired(), 10000);
    QVERIFY(manager.loadAndWait());
    QVERIFY(manager.deviceList().isEmpty());
    QCOMPARE(manager.groupNames(), QStringList{"Hall 2"});
}

void tst_DataStorageDeviceManager::savesBatchFieldEdits()
{
    SimulatedBackend &server = _fixture->server();
    server.storeRecord(BackendManagerFixture::group("A", "11"));
    server.storeRecord(BackendManagerFixture::group("B", "12"));
    for (int i = 0; i < 21; ++i)
        server.storeRecord(BackendManagerFixture::device(QStringLiteral("127.0.47.%1").arg(i + 1), QString::number(100 + i)));
    server.storeRecord(BackendManagerFixture::ownership("11", "A", "100", "127.0.47.1"));
    BackendManager manager;
    // The delay is far longer than the test, so the timer cannot send anything on its own and each
    // save below comes from an explicit processSaveData() call.
    manager.setSaveDelay(600000);
    QVERIFY(manager.loadAndWait());
    const QList<Device *> devices = manager.deviceList();
    QCOMPARE(devices.size(), 21);

    // Ten edited records wait for more; an eleventh sends them at once.
    for (int i = 0; i < 10; ++i)
        devices.at(i)->setInfo(Info::e_Device_Description, QStringLiteral("edit %1").arg(i));
    manager.calls.clear();
    // With false, field edits are sent once more than ten records have changed, so ten are kept
    // back and eleven go out. Passing true, as other tests do, sends even a single edit.
    QVERIFY(!manager.processSaveData(false));
    QCOMPARE(manager.calls, QStringList());
    devices.at(10)->setInfo(Info::e_Device_Description, QStringLiteral("edit 10"));
    QVERIFY(!manager.processSaveData(false));
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:0")));
    QCOMPARE(manager.calls.first(), QStringLiteral("saveBegin:0"));
    const QList<qsizetype> writes = writesAfter(server, 0);
    // The sizes are added up instead of compared one by one, so the check holds no matter how the
    // eleven records are divided among requests.
    QCOMPARE(std::accumulate(writes.cbegin(), writes.cend(), qsizetype(0)), qsizetype(11));
    QVERIFY(!manager.isDataModified());

    // Moving a device from A to "A | B" writes one ownership, for B, and deletes none.
    BackendFixture::clearLog();
    // The old and the new group list are compared name by name: A is in both and needs nothing, B
    // is new and needs a write. Owner DN 12 is group B and member DN 100 is the first device, both
    // taken from the loaded records.
    manager.bufferMembershipChange(devices.at(0), QStringLiteral("A"), Device::joinGroupList({"A", "B"}), false);
    QCOMPARE(bufferEntries(), QStringList{"1:Ownership:B"});
    const DataSet entry = DataSetDistinctBuffer::instance().entries(3).first();
    QCOMPARE(entry.data->value(Ownership::e_owner_DN), QStringLiteral("12"));
    QCOMPARE(entry.data->value(Ownership::e_member_DN), QStringLiteral("100"));
    QCOMPARE(entry.data->value(Ownership::e_mapping_type), QStringLiteral("2"));
    manager.calls.clear();
    // One buffered entry is enough for a save even with false; the limit of more than ten applies
    // to field edits. Such a save reports saveBegin:1, where the field edits above reported
    // saveBegin:0.
    QVERIFY(!manager.processSaveData(false));
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:0")));
    QCOMPARE(manager.calls.first(), QStringLiteral("saveBegin:1"));
    QCOMPARE(devices.at(0)->getInfo(Info::e_Device_Group), QStringLiteral("A | B"));
    QCOMPARE(manager.groupByDN(12)->members(), QList<QObject *>{devices.at(0)});
}

// The stored-change hook restarts the save delay on every edit, so edits made within it leave
// together as one write.
void tst_DataStorageDeviceManager::editsWithinTheDelayGoOutAsOneWrite()
{
    SimulatedBackend &server = _fixture->server();
    for (int i = 0; i < 3; ++i)
        server.storeRecord(BackendManagerFixture::device(QStringLiteral("127.0.47.%1").arg(i + 1), QString::number(100 + i)));
    BackendManager manager;
    manager.setSaveDelay(400);
    QVERIFY(manager.loadAndWait());
    const QList<Device *> devices = manager.deviceList();
    QCOMPARE(devices.size(), 3);
    const qsizetype before = server.requestsTo("/DataStorage/AccessData").size();
    manager.calls.clear();
    for (int i = 0; i < 3; ++i) {
        devices.at(i)->setInfo(Info::e_Device_Description, QStringLiteral("edit %1").arg(i));
        // qWait keeps the event loop running, so a save timer that ended early could fire. The
        // three waits take about 300, less than the delay of 400, so no write may have been sent
        // when the loop ends.
        QTest::qWait(100);
    }
    QVERIFY(writesAfter(server, before).isEmpty());
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:0")));
    // One number in the list means one request, and its value 3 means that all three edits
    // travelled in it; separate saves would give {1, 1, 1}.
    QCOMPARE(writesAfter(server, before), QList<qsizetype>{3});
    QVERIFY(!manager.isDataModified());
}

void tst_DataStorageDeviceManager::largeWritesGetTheLongTimeout_data()
{
    QTest::addColumn<int>("edits");
    QTest::addColumn<int>("timeout");

    // The two rows sit on either side of the limit, so a comparison that is off by one fails in
    // one of them.
    QTest::newRow("511 records") << 511 << 10000;
    QTest::newRow("512 records") << 512 << 60000;
}

// A write of 512 records or more may take the server a while; it gets 60 s instead of 10 s.
void tst_DataStorageDeviceManager::largeWritesGetTheLongTimeout()
{
    QFETCH(int, edits);
    QFETCH(int, timeout);

    SimulatedBackend &server = _fixture->server();
    for (int i = 0; i < edits; ++i)
        server.storeRecord(BackendManagerFixture::group(QStringLiteral("G%1").arg(i), QString::number(1000 + i)));
    BackendManager manager;
    manager.setSaveDelay(600000);
    QVERIFY(manager.loadAndWait());
    const QList<Group *> groups = manager.groupList();
    QCOMPARE(groups.size(), edits);
    // The edits go through setInfoValue(), the way a loaded group is changed so that a save
    // collects it. Each group becomes one changed record, so the number of edits is also the
    // number of records in the write.
    for (Group *group : groups)
        group->setInfoValue(Group::e_Name, group->info()->value(Group::e_Name) + QStringLiteral(" 2"));
    manager.calls.clear();
    QVERIFY(!manager.processSaveData(true));
    // Read straight after the save has started, while the request context still describes this
    // write.
    QCOMPARE(manager.storageAccess()->restfulContext()->request().timeout, timeout);
    // The save ends by the request's own timeout at the latest; waiting longer than that lets a
    // slow loaded machine show how the save ended, success or the timeout.
    const auto finished = [&] {
        // The position is looked up again at each use, because an append to calls may move its
        // elements and leave a stored iterator pointing at freed memory.
        return std::find_if(manager.calls.cbegin(), manager.calls.cend(),
                            [](const QString &call) { return call.startsWith(QLatin1String("saveFinished:")); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(finished() != manager.calls.cend(), timeout + 30000);
    QCOMPARE(*finished(), QStringLiteral("saveFinished:0"));
}

// A write the storage refuses before sending (nobody signed in, -9) starts no save and leaves the
// buffered entries unmarked, so a later save can send them.
void tst_DataStorageDeviceManager::localRefusalStartsNoSaveAndClearsTheMarks()
{
    SimulatedBackend &server = _fixture->server();
    server.storeRecord(BackendManagerFixture::group("A", "11"));
    server.storeRecord(BackendManagerFixture::group("B", "12"));
    server.storeRecord(BackendManagerFixture::device("127.0.47.1", "21"));
    server.storeRecord(BackendManagerFixture::ownership("11", "A", "21", "127.0.47.1"));
    BackendManager manager;
    manager.setSaveDelay(600000);
    QVERIFY(manager.loadAndWait());
    Device *device = manager.deviceByDN(21);
    QVERIFY(device);

    // A new sign-in that has not been sent yet leaves the access without a user.
    manager.storageAccess()->login(QStringLiteral("alice"), QLatin1String(BackendManagerFixture::Password), QStringList());
    QVERIFY(!manager.storageAccess()->context()->currentUser());
    manager.bufferMembershipChange(device, QStringLiteral("A"), Device::joinGroupList({"A", "B"}), false);
    const qsizetype before = server.requestsTo("/DataStorage/AccessData").size();
    manager.calls.clear();
    QVERIFY(!manager.processSaveData(false));
    const QList<DataSet> entries = DataSetDistinctBuffer::instance().entries(3);
    QCOMPARE(entries.size(), 1);
    // The refusal has to take back the in-use mark that sending sets. A mark left behind would
    // keep the entry out of later saves, although nothing is on its way.
    QCOMPARE(entries.first().data->inUse(), 0);
    QVERIFY(!manager.isSaving());
    QCOMPARE(manager.calls, QStringList());
    // A short run of the event loop gives a request that was queued by mistake the time to reach
    // the server; without it the check could pass too early.
    QTest::qWait(50);
    QVERIFY(writesAfter(server, before).isEmpty());
}

// A write answered while a load waits for the differences reports nothing (the differences decide
// what the lists hold) and fetches them again; the load then ends as usual.
void tst_DataStorageDeviceManager::saveAnsweredDuringADifferenceFetch()
{
    SimulatedBackend &server = _fixture->server();
    server.storeRecord(BackendManagerFixture::device("127.0.47.1", "21"));
    BackendManager manager;
    manager.setSaveDelay(600000);
    QVERIFY(manager.loadAndWait());
    Device *device = manager.deviceByDN(21);
    QVERIFY(device);

    server.setHeld("/DataStorage/AccessData", true);
    device->setInfo(Info::e_Device_Description, QStringLiteral("edited"));
    const qsizetype before = server.requestsTo("/DataStorage/AccessData").size();
    QVERIFY(!manager.processSaveData(true));
    QTRY_COMPARE_WITH_TIMEOUT(writesAfter(server, before).size(), 1, 10000);

    server.addForeignChange(BackendManagerFixture::device("127.0.47.2", "22"), QStringLiteral("W"));
    _InternalStorageClient::instance()->startPolling();
    QTRY_VERIFY_WITH_TIMEOUT(manager.isSyncRequired(), 10000);
    // Held only now, because the poll above needs its answer from the same path to raise the need
    // for a resynchronisation.
    server.setHeld("/DataStorage/DiffData", true);
    const qsizetype fetches = server.requestsTo("/DataStorage/DiffData").size();
    // Removes the saveBegin of the write that is still held, so the later filters for "save" see
    // just what happens during the load.
    manager.calls.clear();
    // Started without waiting, since the test has to act while the load is stuck on the held
    // answer; loadAndWait() would not return before its end.
    manager.load();
    QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo("/DataStorage/DiffData").size(), fetches + 1, 10000);
    QCOMPARE(manager.diffState(), int(DataStorageDeviceManager::e_DiffFetching));

    // Only the write is answered now; the fetch is asked again.
    server.setHeld("/DataStorage/AccessData", false);
    server.releaseHeld("/DataStorage/AccessData");
    QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo("/DataStorage/DiffData").size(), fetches + 2, 10000);
    QVERIFY(manager.calls.filter(QStringLiteral("save")).isEmpty());
    server.setHeld("/DataStorage/DiffData", false);
    server.releaseHeld();
    QVERIFY(manager.waitFor(QStringLiteral("loadFinished:0")));
    QVERIFY(manager.calls.filter(QStringLiteral("save")).isEmpty());
    // Device 22 came in through the differences, which shows that the repeated fetch was applied
    // and the load did not just end.
    QVERIFY(manager.deviceByDN(22));
}

void tst_DataStorageDeviceManager::writeResultsReportTheWeightiestError_data()
{
    QTest::addColumn<QList<int>>("opts");
    QTest::addColumn<QList<int>>("errors");
    QTest::addColumn<QStringList>("calls");

    // In each row the two lists run in parallel, the n-th error answering the n-th operation. The
    // expected number is a result code of the manager and not the storage error itself: -5 gives
    // 3, -14 gives 4 and -11 for a write gives 8.
    const int w = DataSet::e_write;
    const int d = DataSet::e_delete;
    const int chk = DataSet::e_check;
    QTest::newRow("conflict after a delete not found") << QList<int>{w, d, w} << QList<int>{0, -11, -5}
                                                       << QStringList{"saveFinished:3"};
    QTest::newRow("check not found is free") << QList<int>{chk} << QList<int>{-11} << QStringList{"saveFinished:0"};
    QTest::newRow("write not found") << QList<int>{w} << QList<int>{-11} << QStringList{"saveFinished:8"};
    QTest::newRow("dropped alone") << QList<int>{w} << QList<int>{-3} << QStringList{"saveFinished:0"};
    QTest::newRow("positive is success") << QList<int>{w} << QList<int>{4} << QStringList{"saveFinished:0"};
    // A refused record (-6) gives code 1 as well, so the number alone would not tell the two
    // apart; the sessionExpired call proves that -8 decided.
    QTest::newRow("session refused outranks a later record error")
        << QList<int>{w, w} << QList<int>{-8, -6} << QStringList{"saveFinished:1", "sessionExpired"};
    QTest::newRow("sync required outranks an earlier record error")
        << QList<int>{w, w} << QList<int>{-6, -4} << QStringList{"saveFinished:2", "syncRequired"};
    // Of the two session-wide errors -8 and -14 the later one counts, giving 4, and the record
    // error -5 after them does not replace it. No sessionExpired follows, since -8 has been
    // overtaken.
    QTest::newRow("the last global error wins") << QList<int>{w, w, w} << QList<int>{-8, -14, -5}
                                                << QStringList{"saveFinished:4"};
    QTest::newRow("below the table") << QList<int>{w} << QList<int>{-40} << QStringList{"saveFinished:3"};
}

void tst_DataStorageDeviceManager::writeResultsReportTheWeightiestError()
{
    QFETCH(QList<int>, opts);
    QFETCH(QList<int>, errors);
    QFETCH(QStringList, calls);

    BackendManager manager;
    QVERIFY(manager.loadAndWait());
    QList<DataSet> sent;
    for (const int opt : opts) {
        auto record = QSharedPointer<GroupData>::create();
        // The mark imitates a record that is under way, because this test calls the callback
        // directly instead of sending anything. The callback has to clear it for failed records
        // too.
        record->setInUse(1);
        sent.append(DataSet{opt, record});
    }
    manager.calls.clear();
    // Both lists are passed by address and live on the stack of the test, so they are valid just
    // for the duration of this call.
    manager.storageWriteCallback(&sent, &errors);
    QCOMPARE(manager.calls, calls);
    QCOMPARE(manager.isSyncRequired(), calls.contains(QStringLiteral("syncRequired")));
    QVERIFY(!manager.isSaving());
    // Every answered record may go out again.
    for (const DataSet &item : std::as_const(sent))
        QCOMPARE(item.data->inUse(), 0);
}

// Compares what the requester learns with what the save reports, which can differ: a dropped add
// gives the requester an error while the save still ends with 0.
void tst_DataStorageDeviceManager::structuralChangesFollowTheAnswer()
{
    SimulatedBackend &server = _fixture->server();
    server.storeRecord(BackendManagerFixture::group("Hall", "11"));
    server.storeRecord(BackendManagerFixture::device("127.0.47.1", "21"));
    BackendManager manager;
    QVERIFY(manager.loadAndWait());
    Group *hall = manager.groupByDN(11);
    QVERIFY(hall);

    // An accepted add brings the group in under the DN the server gave it.
    Group *atrium = manager.createGroup();
    atrium->info()->setValue(Group::e_Name, QStringLiteral("Atrium"));
    manager.calls.clear();
    const DeviceManager::pResult added = manager.requestAddGroup(atrium);
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:0")));
    QCOMPARE(added->code, int(DeviceManager::e_Done));
    QCOMPARE(manager.groupNames(), (QStringList{"Hall", "Atrium"}));
    // The server chooses the DN, so the test reads it from the record instead of expecting a fixed
    // number, and then checks that the lookup by DN finds the same object.
    const int dn = recordOf(atrium)->value(GroupData::e_DN).toInt();
    QVERIFY(dn > 0);
    QCOMPARE(manager.groupByDN(dn), atrium);
    QVERIFY(bufferEntries().isEmpty());

    // A dropped add finishes with the group code and reports success; the group never enters.
    server.setRecordCode(QStringLiteral("Dropped"), -3);
    Group *dropped = manager.createGroup();
    dropped->info()->setValue(Group::e_Name, QStringLiteral("Dropped"));
    manager.calls.clear();
    const DeviceManager::pResult refused = manager.requestAddGroup(dropped);
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:0")));
    QCOMPARE(refused->code, int(DeviceManager::e_GroupNameExists));
    QCOMPARE(manager.groupNames(), (QStringList{"Hall", "Atrium"}));

    // A refused delete keeps the group, tells its requester, and leaves it free to be removed.
    server.setRecordCode(QStringLiteral("Hall"), -6);
    manager.calls.clear();
    const DeviceManager::pResult remove = manager.requestRemoveGroup(hall);
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:1")));
    QCOMPARE(remove->code, int(DeviceManager::e_NoPermission));
    QCOMPARE(manager.groupByDN(11), hall);
    // A mark still set here would make the second removal below end with e_RecordBeingWritten, as
    // in addsAndRemovesGoToTheServerFirst().
    QCOMPARE(recordOf(hall)->inUse(), 0);
    // Code 0 lifts the refusal, so the same removal, asked for again, now succeeds.
    server.setRecordCode(QStringLiteral("Hall"), 0);
    manager.calls.clear();
    const DeviceManager::pResult again = manager.requestRemoveGroup(hall);
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:0")));
    QCOMPARE(again->code, int(DeviceManager::e_Done));
    QCOMPARE(manager.groupNames(), QStringList{"Atrium"});
    QVERIFY(!manager.groupByDN(11));
}

// Field edits show in the objects at once, before the server has agreed. A refusal therefore has
// to bring back the old values, field by field, without marking them as new edits.
void tst_DataStorageDeviceManager::refusedEditsAreRolledBack()
{
    SimulatedBackend &server = _fixture->server();
    server.storeRecord(BackendManagerFixture::group("Stage", "12", hubExtension("hub-7")));
    server.storeRecord(BackendManagerFixture::device("127.0.47.1", "21"));
    BackendManager manager;
    manager.setSaveDelay(50);
    QVERIFY(manager.loadAndWait());
    Group *stage = manager.groupByDN(12);
    Device *device = manager.deviceByDN(21);
    QVERIFY(stage && device);

    // The server refuses the renamed hub and the edited device.
    server.setRecordCode(QStringLiteral("Stage 2"), -5);
    server.setRecordCode(QStringLiteral("127.0.47.1"), -6);
    stage->setInfoValue(Group::e_Name, QStringLiteral("Stage 2"));
    device->setInfo(Info::e_Device_Description, QStringLiteral("edited"));
    BackendFixture::clearLog();
    manager.calls.clear();
    QVERIFY(!manager.processSaveData(true));
    // The two refusals would give different codes on their own, 3 for -5 and 1 for -6; the save
    // reports the 1 of the device.
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:1")));
    QCOMPARE(stage->info()->value(Group::e_Name), QStringLiteral("Stage"));
    QCOMPARE(stage->info()->value(ZpLiveHub::e_HubId), QStringLiteral("hub-7"));
    QCOMPARE(device->getInfo(Info::e_Device_Description), QString());
    QVERIFY(BackendFixture::logged(QStringLiteral("restore old group_name of group")));
    // Only fields that changed may be put back. Description and hub ID of the group and the
    // address of the device were not edited, so their restore lines must be absent.
    QVERIFY(!BackendFixture::logged(QStringLiteral("restore old group description")));
    QVERIFY(!BackendFixture::logged(QStringLiteral("restore old id of ZpLiveHub")));
    QVERIFY(BackendFixture::logged(QStringLiteral("restore old description of device")));
    QVERIFY(!BackendFixture::logged(QStringLiteral("restore old ip of device")));
    // The restored values must not count as edits, or the next save would send them to the server.
    QVERIFY(!manager.isDataModified());

    // An accepted edit stays and leaves nothing to save.
    server.setRecordCode(QStringLiteral("127.0.47.1"), 0);
    device->setInfo(Info::e_Device_Name, QStringLiteral("Front panel"));
    manager.calls.clear();
    QVERIFY(!manager.processSaveData(true));
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:0")));
    QCOMPARE(device->getInfo(Info::e_Device_Name), QStringLiteral("Front panel"));
    QVERIFY(!manager.isDataModified());
}

void tst_DataStorageDeviceManager::passwordChangeStatus_data()
{
    QTest::addColumn<int>("recordCode");
    QTest::addColumn<QString>("call");

    // The page takes 1 and 2 for a changed password, so no failure may arrive as either.
    QTest::newRow("stored") << 0 << "userData:1";
    QTest::newRow("no privileges") << -6 << "userData:-6";
    QTest::newRow("sync required") << -4 << "userData:-4";
}

void tst_DataStorageDeviceManager::passwordChangeStatus()
{
    QFETCH(int, recordCode);
    QFETCH(QString, call);

    BackendManager manager;
    QVERIFY(manager.loadAndWait());
    // The simulated server finds the record by the user name, so the code hits the user record
    // written below.
    if (recordCode)
        _fixture->server().setRecordCode(QStringLiteral("alice"), recordCode);
    auto record = QSharedPointer<UserData>::create();
    record->setValue(UserData::e_user_name, QStringLiteral("alice"));
    record->setValue(UserData::e_user_class, QStringLiteral("3"));
    record->setValue(UserData::e_credential, QStringLiteral("pw-Quince-8812"));
    manager.calls.clear();
    // Cleared before the write, so the last check covers what the change of password itself logs;
    // the credential must not appear there even when the server refuses it.
    BackendFixture::clearLog();
    manager.userDataHandler()->writeUser(record);
    QVERIFY(manager.waitFor(call));
    QVERIFY(!BackendFixture::logged(QStringLiteral("pw-Quince-8812")));
}

void tst_DataStorageDeviceManager::backendOffIsTheFileLevel_data()
{
    QTest::addColumn<QString>("setting");
    // None of these values turns the backend on. The last row shows that the setting is compared
    // with regard to case.
    QTest::newRow("False") << "False";
    QTest::newRow("absent") << "";
    QTest::newRow("true in lower case") << "true";
}

void tst_DataStorageDeviceManager::backendOffIsTheFileLevel()
{
    QFETCH(QString, setting);
    // Set before the constructor runs, because the manager decides there whether it has a storage
    // access at all.
    MySetting::getInstance()->set(QStringLiteral("EnableBackendServer"), setting);

    BackendManager manager;
    QVERIFY(!manager.backendInUse());
    QVERIFY(!manager.storageAccess());
    QVERIFY(manager.mayRead());
    QVERIFY(manager.mayWrite());
    QVERIFY(!manager.isSyncRequired());
    {
        const std::unique_ptr<Device> device(manager.createDevice());
        QVERIFY(!dynamic_cast<_DataObjDeviceInfo *>(device->info()));
        QCOMPARE(device->deviceOptCtrl(), int(DeviceOptCtrl::ReadRight | DeviceOptCtrl::WriteRight));
    }

    // Requests and loads are the file's: a group added through the queue is listed at once.
    Group *group = manager.createGroup();
    group->info()->setValue(Group::e_Name, QStringLiteral("Hall"));
    const DeviceManager::pResult added = manager.requestAddGroup(group);
    QVERIFY(added);
    QTRY_COMPARE_WITH_TIMEOUT(added->code, int(DeviceManager::e_Done), 10000);
    // The save concerns the file, and it begins with 0, the value that field edits give with the
    // backend on.
    QVERIFY(manager.waitFor(QStringLiteral("saveBegin:0")));
    manager.calls.clear();
    manager.load();
    QVERIFY(manager.waitFor(QStringLiteral("loadFinished:0")));
    QCOMPARE(manager.groupNames(), QStringList{"Hall"});
    QVERIFY(_fixture->server().requests().isEmpty());
}

// Checks the static lookups on hand-made devices. The group names go in by index and the hub names
// in reverse, so a lookup that reads the wrong field returns the wrong devices.
void tst_DataStorageDeviceManager::lookups()
{
    BackendManager manager;
    QList<Device *> devices;
    const QStringList ids{"ZB-1", "ZB-2", "ZB-1", "D-000001", "ZB-3", "ZB-2"};
    const QStringList groups{"A", "A | B", "", "B", "AB", ""};
    for (int i = 0; i < ids.size(); ++i) {
        auto *device = new Device(nullptr, new Device::DefaultDeviceInfo);
        device->setInfo(Info::e_Device_ID, ids.at(i));
        device->setInfo(Info::e_Device_Group, groups.at(i));
        device->setInfo(Info::e_Device_ZpLiveHub, groups.at(5 - i));
        devices.append(device);
    }
    bool any = false;
    const auto records = DataStorageDeviceManager::groupDuplicateRecords(devices, &any);
    QVERIFY(any);
    // Keys in unsigned order, devices in list order, the placeholder ID left out.
    QCOMPARE(records.size(), 3);
    QVERIFY(std::is_sorted(records.keyBegin(), records.keyEnd()));
    QCOMPARE(*records.value(devices.at(0)->idNumber()), (QList<Device *>{devices.at(0), devices.at(2)}));
    QCOMPARE(*records.value(devices.at(1)->idNumber()), (QList<Device *>{devices.at(1), devices.at(5)}));
    // The flag is still true from the call above, so this also proves that the function resets it
    // when the IDs differ.
    DataStorageDeviceManager::groupDuplicateRecords({devices.at(0), devices.at(1)}, &any);
    QVERIFY(!any);

    // Names are compared whole within the list: "A | B" counts for both A and B, while "AB" counts
    // for neither. An empty name finds the devices without a group, here 2 and 5.
    QCOMPARE(DataStorageDeviceManager::_devicesOfGroup(devices, "A"), (QList<Device *>{devices.at(0), devices.at(1)}));
    QCOMPARE(DataStorageDeviceManager::_devicesOfGroup(devices, "B"), (QList<Device *>{devices.at(1), devices.at(3)}));
    QCOMPARE(DataStorageDeviceManager::_devicesOfGroup(devices, ""), (QList<Device *>{devices.at(2), devices.at(5)}));
    // The hub of device i is entry 5 - i, so device 4 has "A | B" and device 5 has "A".
    QCOMPARE(DataStorageDeviceManager::_devicesOfHub(devices, "A"), (QList<Device *>{devices.at(4), devices.at(5)}));
    // The devices were not handed to the manager, so the test has to delete them itself.
    qDeleteAll(devices);
}

// Sets up a QCoreApplication, which gives timers and sockets their event loop without needing a
// display. The test class with Q_OBJECT is declared in a .cpp, so its moc file has to be included
// after it.
QTEST_GUILESS_MAIN(tst_DataStorageDeviceManager)
#include "tst_datastoragedevicemanager.moc"
