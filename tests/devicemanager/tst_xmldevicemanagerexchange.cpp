/*
 * Checks importing device lists into a manager, the report that follows an import, and exporting
 * the lists to a file. A manager subclass logs its hooks as strings and a scripted message box
 * keeps what would have been shown, so the tests compare logs and texts. Requests are queued: an
 * import or export does its work once the event loop runs, which is why the tests first check that
 * nothing has happened and then wait for a log entry. An import that adds something is followed by
 * a save, and a waiter object turns the outcome of that save into the report. The report rules are
 * also tested on the waiter alone, without a manager.
 */
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <utility>

#include "core/simpleenc.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/support/socketthreadsettle.h"
#include "devicemanager/devicemanagermessagebox.h"
#include "devicemanager/importxmldatasavefinishedwaiter.h"
#include "devicemanager/internalresult.h"
#include "devicemanager/xmldevicemanager.h"
#include "support/testpaths.h"

namespace {

using Info = Device::DeviceInfo;

// Milliseconds. The waits end as soon as their condition holds, so the full time is spent only
// when a test fails.
constexpr int Timeout = 10000;

// The field order matters: showMessage() fills this struct by position.
struct Shown
{
    int icon = -1;
    QString title;
    QString text;
    QString button;
};

// Records every box instead of showing it.
class ScriptedBox final : public DeviceManagerMessageBox
{
public:
    void showMessage(int icon, const QString &title, const QString &text, const QString &button) override
    {
        shown.append({icon, title, text, button});
    }
    QList<Shown> shown;
};

// A file-backed manager that does with an import's outcome what the device manager page does,
// and logs its hooks ("import:0:3:2", "loadFinished:0", "saveFinished:0", "export:3:1:1").
class ImportManager final : public XmlDeviceManager
{
public:
    // Clears the lists while the members of this class still exist, before the base destructor
    // runs.
    ~ImportManager() override { clearAll(); }

    // The results are copied, so a test can still look at them after the import has dropped its
    // own. A null return from startImportReport() leaves the earlier waiter in place. When a
    // second import starts no waiter, the first one therefore still hears about its save.
    void onImportXmlDataProceedNotify(int code, int devicesRead, int groupsRead, const pPendingResults &deviceResults,
                                      const pPendingResults &groupResults) override
    {
        calls.append(QStringLiteral("import:%1:%2:%3").arg(code).arg(devicesRead).arg(groupsRead));
        devicesAdded = *deviceResults;
        groupsAdded = *groupResults;
        if (auto *made = startImportReport(this, false, code, devicesRead, groupsRead, deviceResults, groupResults))
            waiter = made;
    }
    void onExportXmlDataFinishedNotify(int status, int deviceCount, int groupCount) override
    {
        calls.append(QStringLiteral("export:%1:%2:%3").arg(status).arg(deviceCount).arg(groupCount));
    }
    void onLoadDataBegin(int mode) override { calls.append(QStringLiteral("loadBegin:%1").arg(mode)); }
    void onLoadDataFinished(int result) override { calls.append(QStringLiteral("loadFinished:%1").arg(result)); }
    void onSaveDataBegin(int mode) override { calls.append(QStringLiteral("saveBegin:%1").arg(mode)); }
    // The call is logged before the waiter is told. The waiter is null when no report is pending,
    // for instance after it has reported and deleted itself.
    void onSaveDataFinished(int error) override
    {
        calls.append(QStringLiteral("saveFinished:%1").arg(error));
        if (waiter)
            waiter->slot_onSaveDataFinished(error);
    }
    // Answers from a plain flag, so a test can withdraw and restore the right to write at a chosen
    // moment.
    bool mayWrite() override { return writable; }
    // The guard a paced load holds while it installs its slices.
    void holdGuard() { holdLoadGuard(); }
    void releaseGuard() { releaseLoadGuard(); }

    // Lists a group directly, without an import. The name is committed before the group is handed
    // over, and no hook is logged, which import() relies on when it expects an empty log.
    void listGroup(const QString &name)
    {
        auto *group = new Group;
        group->info()->setValue(Group::e_Name, name);
        group->info()->commit();
        addGroup(group);
    }
    void listDevice(const QString &ip)
    {
        // The device takes its address from the record it is made with.
        auto *info = new Device::DefaultDeviceInfo;
        info->setValue(Info::e_Device_IP, ip);
        info->setValue(Info::e_Device_ID, QStringLiteral("ZB-") + ip);
        info->commit();
        addDevice(new Device(nullptr, info));
    }
    // Succeeds at once if the call is already in the log. Nothing clears the log, so a call
    // expected twice has to be counted instead, as importYieldsEvery50Items() does. A timeout
    // prints the whole log to show how far the manager got.
    bool waitFor(const QString &call)
    {
        if (QTest::qWaitFor([&] { return calls.contains(call); }, Timeout))
            return true;
        qWarning() << "no" << call << "in" << calls;
        return false;
    }

    QStringList calls;
    bool writable = true;
    // Both lists hold the outcome of the latest import only; each import notification overwrites
    // them.
    PendingResults devicesAdded;
    PendingResults groupsAdded;
    // Becomes null when the waiter is deleted, which the tests take as the sign that its report is
    // done.
    QPointer<__ImportXmlDataSaveFinishedWaiter> waiter;
};

// Aborts the whole run when the file can't be opened. Returning an empty array would be misread,
// because import() takes an empty document as a request to build one from the manager.
QByteArray fixture(const QString &name)
{
    QFile file(ZeloTest::dataPath(u"/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", qPrintable(name));
    return file.readAll();
}

// A file that can't be opened reads as empty, so callers compare the content with something that
// isn't.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives the name for a group result and the address for a device result, in list order. A result
// without a group must carry a device.
QStringList namesOf(const DeviceManager::PendingResults &results)
{
    QStringList names;
    for (const DeviceManager::pResult &result : results)
        names.append(result->group() ? result->group()->info()->value(Group::e_Name)
                                     : result->device()->getInfo(Info::e_Device_IP));
    return names;
}

// A document of count devices on 127.0.39.1 and up.
QByteArray manyDevices(int count)
{
    QByteArray document = "<?xml version='1.0' encoding='UTF-8'?>\n<ZeloDesk_DB Version=\"1.0\">\n <Groups/>\n <Devices>\n";
    for (int i = 0; i < count; ++i)
        document += QStringLiteral("  <Device ID=\"ZB-%1\" IP=\"127.0.%2.%3\"/>\n").arg(i).arg(39 + i / 250).arg(1 + i % 250).toUtf8();
    return document + " </Devices>\n</ZeloDesk_DB>\n";
}

// State shared with recordListSize() through its untyped argument, so it has to live as long as
// the import can yield.
struct YieldRecord
{
    XmlDeviceManager *manager = nullptr;
    QByteArray again;
    QList<int> listSizes;
};

// Records the size of the device list and runs the event loop, as the default yield does; on
// its first call it asks for the same import once more, as a user's second click would.
void recordListSize(void *argument)
{
    auto *record = static_cast<YieldRecord *>(argument);
    // The size is taken before the event loop runs, so it shows the list as the import left it at
    // this yield.
    record->listSizes.append(int(record->manager->deviceList().size()));
    // The exchange empties the field before the request is made, so later yields, including those
    // of the second import, don't ask again.
    if (!record->again.isEmpty())
        record->manager->requestImportXmlData(std::exchange(record->again, {}), true);
    QCoreApplication::processEvents();
}

// Builds results that carry nothing but a code, which is enough for the report: it depends on the
// codes and on how many results there are.
DeviceManager::pPendingResults resultsWithCodes(const QList<int> &codes)
{
    auto results = DeviceManager::pPendingResults::create();
    for (const int code : codes) {
        auto result = QSharedPointer<_InternalResult>::create();
        result->code = code;
        results->append(result);
    }
    return results;
}

const QString Imported = QStringLiteral("%1 device(s) are imported successfully.");
const QString Skipped = QStringLiteral("%1 device(s) are skipped due to duplications.");

} // namespace

// Importing device lists into the manager, its report, and exporting the lists.
class tst_XmlDeviceManagerExchange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    // Runs after every test and data row, so no box installed by init() stays in use between
    // tests. A report still pending at this point would miss the scripted box, which is why tests
    // wait for their waiter.
    void cleanup() { DeviceManagerMessageBox::install(nullptr); }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void import_data();
    void import();
    void importJoinsGroupsAsTheLoadDoes();
    void importNeedsWriteRights();
    void importYieldsEvery50Items();
    void exchangesWaitForARunningLoad();
    void importReport_data();
    void importReport();
    void reportWithoutASave();
    void exportWritesThePlainDocument();
    void exportFailure_data();
    void exportFailure();

private:
    // One box serves all tests. init() empties it, so each test or data row counts its messages
    // from zero.
    ScriptedBox _box;
};

void tst_XmlDeviceManagerExchange::initTestCase()
{
    DeviceRoutineHandler::instance()->setPeriodOverride(200);
}

void tst_XmlDeviceManagerExchange::init()
{
    _box.shown.clear();
    DeviceManagerMessageBox::install(&_box);
    // PUBLIC must name a folder whose contents may be lost: every file matching the pattern is
    // deleted, including names that go on after .xml, such as list.xml.bak. Without this, a list
    // saved by one test would still be there for the next.
    QDir dir(qEnvironmentVariable("PUBLIC"));
    for (const QString &name : dir.entryList({QStringLiteral("*.xml*")}, QDir::Files))
        QVERIFY(dir.remove(name));
}

void tst_XmlDeviceManagerExchange::import_data()
{
    QTest::addColumn<QByteArray>("document");
    // The code reaches both the import and the loadFinished hook: 0 for a document that could be
    // read, even if it adds nothing, and 9 for one that could not.
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("report");

    // The manager lists the group "Lab" and the device 127.0.0.3 before each import.
    const int information = DeviceManagerMessageBox::e_Information;
    const int warning = DeviceManagerMessageBox::e_Warning;
    const QByteArray three = fixture(QStringLiteral("import-three-devices.xml"));
    const QString twoOfThree = Imported.arg(2) + QLatin1Char('\n') + Skipped.arg(1);
    // The group "lab" is expected as new although "Lab" is listed, so group names that differ only
    // in letter case are different groups.
    QTest::newRow("three devices, one address listed, a group in other letter case")
        << three << 0 << QStringList{"lab"} << QStringList{"127.0.0.2", "127.0.0.4"} << information << twoOfThree;
    // The same document in encrypted form must give exactly the same result as the plain one.
    QTest::newRow("scrambled database file") << SimpleEnc::Encrypt(three) << 0 << QStringList{"lab"}
                                             << QStringList{"127.0.0.2", "127.0.0.4"} << information << twoOfThree;
    // The repeated group is added once and doesn't appear in the text; the skipped line counts
    // devices only.
    QTest::newRow("name and address twice in one document")
        << fixture(QStringLiteral("import-duplicates.xml")) << 0 << QStringList{"Hall"} << QStringList{"127.0.0.5"}
        << information << Imported.arg(1) + QLatin1Char('\n') + Skipped.arg(1);
    // The empty document is a placeholder that import() replaces with the manager's own lists.
    // Reading succeeds with code 0, yet the report is a warning because nothing was added.
    QTest::newRow("nothing new") << QByteArray() << 0 << QStringList() << QStringList() << warning
                                 << QStringLiteral("Failed to import existing devices.");
    QTest::newRow("unreadable document") << fixture(QStringLiteral("truncated-plain.xml")) << 9 << QStringList()
                                         << QStringList() << warning
                                         << QStringLiteral("Failed to import due to errors in the device file.");
}

void tst_XmlDeviceManagerExchange::import()
{
    QFETCH(QByteArray, document);
    QFETCH(int, code);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, devices);
    QFETCH(int, icon);
    QFETCH(QString, report);

    ImportManager manager;
    manager.listGroup(QStringLiteral("Lab"));
    manager.listDevice(QStringLiteral("127.0.0.3"));
    // The manager isn't available when the data rows are built, so the document holding just its
    // own entries is made here.
    if (document.isEmpty())
        document = manager.buildXmlData();
    // Taken after the set-up entries are listed, so the later differences count only what the
    // import added.
    const qsizetype groupsBefore = manager.groupList().size();
    const qsizetype devicesBefore = manager.deviceList().size();

    manager.requestImportXmlData(document, true);
    // Nothing runs before the event loop does.
    QVERIFY(manager.calls.isEmpty());
    QVERIFY(manager.waitFor(QStringLiteral("loadFinished:%1").arg(code)));
    // The log must start with loadBegin, then import, then loadFinished. Waiting for the last of
    // them makes the first two safe to index.
    QCOMPARE(manager.calls.first(), QStringLiteral("loadBegin:1"));
    QVERIFY(manager.calls.at(1).startsWith(QStringLiteral("import:%1:").arg(code)));
    QCOMPARE(namesOf(manager.groupsAdded), groups);
    QCOMPARE(namesOf(manager.devicesAdded), devices);
    QCOMPARE(manager.groupList().size(), groupsBefore + groups.size());
    QCOMPARE(manager.deviceList().size(), devicesBefore + devices.size());
    for (const DeviceManager::pResult &result : std::as_const(manager.devicesAdded)) {
        QCOMPARE(result->code, int(DeviceManager::e_Done));
        // A device joins the group its record names.
        Device *device = result->device();
        // A device whose group isn't listed gives null here and has no membership to check.
        if (Group *group = manager.findGroupByName(device->getInfo(Info::e_Device_Group)))
            QVERIFY(group->members().contains(device));
    }

    if (!devices.isEmpty() || !groups.isEmpty()) {
        // The import is saved at once and reported once the save has finished.
        QVERIFY(manager.waitFor(QStringLiteral("saveFinished:0")));
        QTRY_COMPARE_WITH_TIMEOUT(_box.shown.size(), 1, Timeout);
        // The waiter goes away after its box has been shown. Waiting for that keeps it from
        // outliving the test.
        QTRY_VERIFY_WITH_TIMEOUT(manager.waiter.isNull(), Timeout);
        XmlDeviceManager::DeviceInfoList saved;
        XmlDeviceManager::GroupInfoList savedGroups;
        // Reads back the file the save wrote and compares it with the full lists, so entries
        // listed before the import must be in it as well.
        QVERIFY(manager.parseXmlData(readAll(XmlDeviceManager::publicPath()), &saved, &savedGroups));
        QCOMPARE(saved.size(), manager.deviceList().size());
        QCOMPARE(savedGroups.size(), manager.groupList().size());
        // The parsed records belong to the caller, not to the manager.
        qDeleteAll(saved);
        qDeleteAll(savedGroups);
    } else {
        // With nothing added there is no save to wait for, so the box must already have been shown
        // when the load finished.
        QCOMPARE(_box.shown.size(), 1);
        QVERIFY(!manager.isImmediateSave());
        QVERIFY(!manager.calls.contains(QStringLiteral("saveBegin:0")));
    }
    const Shown shown = _box.shown.first();
    QCOMPARE(shown.title, QStringLiteral("Import Device List"));
    QCOMPARE(shown.button, QStringLiteral("Close"));
    QCOMPARE(shown.icon, icon);
    QCOMPARE(shown.text, report);
}

// The same document gives the same members whether it is imported or loaded at start-up: a
// device joins the group named by its whole group text, and one whose text lists several groups
// joins none of them.
void tst_XmlDeviceManagerExchange::importJoinsGroupsAsTheLoadDoes()
{
    // Group "A | B" is the case that matters. Both A and B exist, but no group bears the whole
    // text, so ZB-2 stays without a group.
    const QByteArray document = "<?xml version='1.0' encoding='UTF-8'?>\n<ZeloDesk_DB Version=\"1.0\">\n"
                                " <Groups>\n  <Group Name=\"A\"/>\n  <Group Name=\"B\"/>\n </Groups>\n"
                                " <Devices>\n"
                                "  <Device ID=\"ZB-1\" IP=\"127.0.0.1\" Group=\"A\"/>\n"
                                "  <Device ID=\"ZB-2\" IP=\"127.0.0.2\" Group=\"A | B\"/>\n"
                                "  <Device ID=\"ZB-3\" IP=\"127.0.0.3\" Group=\"B\"/>\n"
                                " </Devices>\n</ZeloDesk_DB>\n";
    const auto members = [](const XmlDeviceManager &manager) {
        QStringList listed;
        for (Group *group : manager.groupList()) {
            QStringList addresses;
            for (QObject *member : group->members()) {
                if (auto *device = qobject_cast<Device *>(member))
                    addresses.append(device->getInfo(Info::e_Device_IP));
            }
            addresses.sort();
            listed.append(group->info()->value(Group::e_Name) + QLatin1Char('=') + addresses.join(QLatin1Char(',')));
        }
        return listed;
    };

    ImportManager loaded;
    // Loading works directly and can be checked at once, unlike the import below, which needs the
    // event loop.
    QVERIFY(loaded.loadFromXmlData(document));
    const QStringList expected{"A=127.0.0.1", "B=127.0.0.3"};
    QCOMPARE(members(loaded), expected);

    ImportManager imported;
    imported.requestImportXmlData(document, true);
    QVERIFY(imported.waitFor(QStringLiteral("loadFinished:0")));
    QCOMPARE(members(imported), expected);
    QVERIFY(imported.waitFor(QStringLiteral("saveFinished:0")));
    // Lets the report finish while the scripted box is still installed.
    QTRY_VERIFY_WITH_TIMEOUT(imported.waiter.isNull(), Timeout);
}

void tst_XmlDeviceManagerExchange::importNeedsWriteRights()
{
    ImportManager manager;
    // The right is withdrawn only while the request is made and is back before the event loop
    // runs. The import must therefore be refused when it is asked for; a check made later would
    // find writing allowed and let it through.
    manager.writable = false;
    manager.requestImportXmlData(fixture(QStringLiteral("import-three-devices.xml")), true);

    // An export asked for afterwards runs after anything the import could have queued.
    manager.writable = true;
    QTemporaryDir scratch;
    manager.requestExportXmlData(scratch.filePath(QStringLiteral("list.xml")));
    QVERIFY(manager.waitFor(QStringLiteral("export:0:0:0")));
    // The log must hold the export and nothing else, so the refused import didn't even begin a
    // load.
    QCOMPARE(manager.calls, QStringList{QStringLiteral("export:0:0:0")});
    QVERIFY(manager.deviceList().isEmpty());
    QVERIFY(_box.shown.isEmpty());
}

// Of the eleven recorded sizes, the first seven belong to the first import: one after reading,
// three from the address loop and three from the device loop. The last four belong to the second
// import, which finds all 120 addresses listed and so has no devices left to loop over.
void tst_XmlDeviceManagerExchange::importYieldsEvery50Items()
{
    ImportManager manager;
    YieldRecord record{&manager, manyDevices(120), {}};
    manager.setImportYield(recordListSize, &record);
    manager.requestImportXmlData(manyDevices(120), true);
    // Counts the entries, because waitFor() would already be satisfied by the first import.
    QTRY_COMPARE_WITH_TIMEOUT(manager.calls.count(QStringLiteral("loadFinished:0")), 2, Timeout);

    // Once after reading; the address loop after its 2nd, 52nd and 102nd item, when nothing is
    // listed yet; the device loop after the same items, each listed by then. The import asked for
    // meanwhile runs after the first has finished and finds every address listed.
    QCOMPARE(record.listSizes, QList<int>({0, 0, 0, 0, 2, 52, 102, 120, 120, 120, 120}));
    // The logged numbers are what was read, not what was added, so both imports log 120 devices
    // although the second adds none.
    QCOMPARE(manager.calls.filter(QStringLiteral("import:")),
             QStringList({QStringLiteral("import:0:120:0"), QStringLiteral("import:0:120:0")}));
    QVERIFY(manager.devicesAdded.isEmpty());
    QCOMPARE(manager.deviceList().size(), 120);
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:0")));
    QTRY_COMPARE_WITH_TIMEOUT(_box.shown.size(), 2, Timeout);
    QStringList texts;
    for (const Shown &shown : std::as_const(_box.shown))
        texts.append(shown.text);
    // The second import needs no save for its report, so it may be shown before the first one's.
    // Sorting makes the comparison independent of that order.
    texts.sort();
    QCOMPARE(texts, QStringList({Imported.arg(120), QStringLiteral("Failed to import existing devices.")}));
}

// A load lets the event loop run between its slices: an import or an export asked for meanwhile
// waits until the load is over, instead of opening a load inside the load or writing the
// half-built lists, and they run in the order they were asked for.
void tst_XmlDeviceManagerExchange::exchangesWaitForARunningLoad()
{
    ImportManager manager;
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("list.xml"));
    manager.holdGuard();
    manager.requestImportXmlData(fixture(QStringLiteral("import-three-devices.xml")), true);
    manager.requestExportXmlData(path);
    // Gives the event loop a fair chance to run the queued requests. The checks below would prove
    // nothing without it, since requests never run at once.
    QTest::qWait(100);
    QVERIFY(manager.calls.isEmpty());
    QVERIFY(manager.deviceList().isEmpty());
    QVERIFY(!QFile::exists(path));

    manager.releaseGuard();
    QTRY_COMPARE_WITH_TIMEOUT(manager.calls.filter(QStringLiteral("export:")).size(), 1, Timeout);
    const QStringList calls = manager.calls;
    // The number of groups is left open, as only the order of the two calls and the three devices
    // matter here. An export that ran first would have logged 0 devices.
    const qsizetype imported = calls.indexOf(QRegularExpression(QStringLiteral("import:0:3:\\d+")));
    const qsizetype exported = calls.indexOf(QRegularExpression(QStringLiteral("export:0:3:\\d+")));
    QVERIFY2(imported >= 0 && imported < exported, qPrintable(calls.join(QLatin1Char(' '))));
    QCOMPARE(manager.deviceList().size(), 3);
    // The import's report follows its save.
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:0")));
    QTRY_COMPARE_WITH_TIMEOUT(_box.shown.size(), 1, Timeout);
}

void tst_XmlDeviceManagerExchange::importReport_data()
{
    QTest::addColumn<bool>("backend");
    // Zero is a successful save; any other value stands for a failed one in these rows.
    QTest::addColumn<int>("saveStatus");
    QTest::addColumn<QList<int>>("deviceCodes");
    QTest::addColumn<QList<int>>("groupCodes");
    QTest::addColumn<int>("devicesRead");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");

    const int information = DeviceManagerMessageBox::e_Information;
    const int warning = DeviceManagerMessageBox::e_Warning;
    const QString syncFailed = QStringLiteral("Failed to sync data with the Backend Server");
    QTest::newRow("file, every device new") << false << 0 << QList<int>{0, 0} << QList<int>{} << 2 << information
                                           << Imported.arg(2);
    // The skipped number is the devices read minus the device results: 3 - 1 = 2. The group result
    // doesn't enter into it.
    QTest::newRow("file, some skipped") << false << 0 << QList<int>{0} << QList<int>{0} << 3 << information
                                        << Imported.arg(1) + QLatin1Char('\n') + Skipped.arg(2);
    QTest::newRow("file, save failed") << false << 3 << QList<int>{0} << QList<int>{} << 1 << warning
                                       << QStringLiteral("Failed to save file.");
    // Five devices were read and one was added, yet no numbers appear: with the backend, the text
    // tells only whether the synchronization worked.
    QTest::newRow("backend took every add") << true << 0 << QList<int>{0} << QList<int>{0} << 5 << information
                                            << QStringLiteral("Synchronization finished.");
    // One code other than 0 is enough for a warning, even though the other device was accepted.
    // The code picks the ending of the text, here 7 for "Data Conflict".
    QTest::newRow("backend refused some") << true << 0 << QList<int>{0, 7} << QList<int>{} << 2 << warning
                                          << syncFailed + QStringLiteral(": Data Conflict");
    QTest::newRow("backend refused all, save failed") << true << 1 << QList<int>{1} << QList<int>{1} << 1 << warning
                                                      << syncFailed + QStringLiteral(": No permission.");
    // A refusal must not read as "Synchronization finished." because the write itself went through.
    QTest::newRow("backend refused all, save done") << true << 0 << QList<int>{4} << QList<int>{} << 1 << warning
                                                    << syncFailed + QStringLiteral(": System is busy..");
    // A code of -1 stands for a result that was never filled in and gets the general text.
    QTest::newRow("backend never answered") << true << 0 << QList<int>{-1} << QList<int>{} << 1 << warning
                                            << syncFailed + QStringLiteral(": Sorry, something went wrong.");
}

void tst_XmlDeviceManagerExchange::importReport()
{
    QFETCH(bool, backend);
    QFETCH(int, saveStatus);
    QFETCH(QList<int>, deviceCodes);
    QFETCH(QList<int>, groupCodes);
    QFETCH(int, devicesRead);
    QFETCH(int, icon);
    QFETCH(QString, text);

    // The waiter is driven by hand through the two slots a manager's save would reach. It deletes
    // itself after reporting, so it is watched through a guarded pointer and never deleted here.
    QPointer<__ImportXmlDataSaveFinishedWaiter> waiter = new __ImportXmlDataSaveFinishedWaiter(
        devicesRead, int(groupCodes.size()), resultsWithCodes(deviceCodes), resultsWithCodes(groupCodes), backend);
    waiter->slot_onSaveDataBegin();
    waiter->slot_onSaveDataFinished(saveStatus);
    // Only the first finished save counts.
    waiter->slot_onSaveDataFinished(saveStatus == 0 ? 3 : 0);
    // The report isn't shown from within the slot; it has to wait for the event loop.
    QVERIFY(_box.shown.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(waiter.isNull(), Timeout);
    QCOMPARE(_box.shown.size(), 1);
    QCOMPARE(_box.shown.first().icon, icon);
    QCOMPARE(_box.shown.first().text, text);
}

void tst_XmlDeviceManagerExchange::reportWithoutASave()
{
    // A save that never comes (skipped because writing is no longer allowed) still reports.
    QPointer<__ImportXmlDataSaveFinishedWaiter> waiter =
        new __ImportXmlDataSaveFinishedWaiter(1, 0, resultsWithCodes({0}), resultsWithCodes({}), false);
    // Neither slot is called, so only this limit of 50 ms can end the wait. Running out of time is
    // reported like a failed save.
    waiter->setTimeLimit(50);
    QTRY_VERIFY_WITH_TIMEOUT(waiter.isNull(), Timeout);
    QCOMPARE(_box.shown.size(), 1);
    QCOMPARE(_box.shown.first().text, QStringLiteral("Failed to save file."));
}

void tst_XmlDeviceManagerExchange::exportWritesThePlainDocument()
{
    ImportManager manager;
    manager.listGroup(QStringLiteral("Lab"));
    manager.listDevice(QStringLiteral("127.0.0.3"));
    manager.listDevice(QStringLiteral("127.0.0.4"));
    QTemporaryDir scratch;
    // The folder doesn't exist yet, so the export has to create it.
    const QString path = scratch.path() + QStringLiteral("/new folder/list.xml");
    manager.requestExportXmlData(path);
    QVERIFY(manager.calls.isEmpty());
    QVERIFY(manager.waitFor(QStringLiteral("export:0:2:1")));

    const QByteArray written = readAll(path);
    QVERIFY(written.startsWith("<?xml version='1.0' encoding='UTF-8'?>\n<ZeloDesk_DB Version=\"1.0\">\n"));
    // The file must match the manager's document byte for byte, with no encryption applied.
    QCOMPARE(written, manager.buildXmlData());

    // Read back, it adds nothing.
    manager.requestImportXmlData(written, true);
    // The result lists are empty from the start, so the checks below mean something only after
    // this import has been logged.
    QVERIFY(manager.waitFor(QStringLiteral("import:0:2:1")));
    QVERIFY(manager.devicesAdded.isEmpty());
    QVERIFY(manager.groupsAdded.isEmpty());
}

void tst_XmlDeviceManagerExchange::exportFailure_data()
{
    QTest::addColumn<bool>("readOnlyFolder");

    // The target lies below a regular file, so its folder can't be created.
    QTest::newRow("folder below a file") << false;
    QTest::newRow("read-only folder keeps the old file") << true;
}

void tst_XmlDeviceManagerExchange::exportFailure()
{
    QFETCH(bool, readOnlyFolder);

    // The superuser isn't bound by permission bits, so the export would succeed and the row would
    // test nothing.
    if (readOnlyFolder && geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    QTemporaryDir scratch;
    QFile blocker(scratch.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly) && blocker.write("old") == 3);
    blocker.close();
    QString path = scratch.filePath(QStringLiteral("file/list.xml"));
    if (readOnlyFolder) {
        // The target is now the existing file itself. It stays writable, only its folder doesn't,
        // so an export that overwrote it in place would succeed and lose the old content. The
        // expected failure means the new document must first need a place in the folder.
        path = blocker.fileName();
        QVERIFY(QFile::setPermissions(scratch.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    // Restores the folder on every way out, including a failed check. It is declared after the
    // temporary folder, so it runs before that folder is removed, which needs write permission.
    auto restore = qScopeGuard([&] {
        QFile::setPermissions(scratch.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    ImportManager manager;
    manager.listDevice(QStringLiteral("127.0.0.3"));
    manager.requestExportXmlData(path);
    // Status 3 reports the failed write, while the counts still tell what was to be exported: one
    // device and no groups.
    QVERIFY(manager.waitFor(QStringLiteral("export:3:1:0")));
    // In both rows the file that was in the way must keep its content.
    QCOMPARE(readAll(blocker.fileName()), QByteArray("old"));
}

// Provides an event loop without a GUI, which suffices because the boxes are recorded, not shown.
// The moc include below is needed because the test class is defined in a source file.
QTEST_GUILESS_MAIN(tst_XmlDeviceManagerExchange)
#include "tst_xmldevicemanagerexchange.moc"
