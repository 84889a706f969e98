/*
 * Tests XmlDeviceManager from the document text down to the file. One part builds and parses
 * documents in memory, plain and scrambled; another loads and saves through the real paths, where
 * PUBLIC names the public folder; a third drives _AsyncFileAgent and its worker thread directly.
 * FileManager logs the load and save hooks, and since completions arrive through the event loop,
 * tests start an operation and then wait for its logged text. init() empties both folders before
 * each test, so tests that redirect PUBLIC must put it back.
 */
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "core/simpleenc.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/support/socketthreadsettle.h"
#include "devicemanager/asyncfileagent.h"
#include "devicemanager/xmldevicemanager.h"
#include "storage/zplivehub.h"
#include "support/testpaths.h"

namespace {

using Info = Device::DeviceInfo;

constexpr int Timeout = 10000;

// A file-backed manager that logs its load and save hooks ("loadFinished:3", "saveBegin:0") and
// can switch the hub section on as the hub level does. It deletes what it still lists when it
// goes.
class FileManager final : public XmlDeviceManager
{
public:
    // With hubs off the manager keeps hubs among the plain groups, which
    // hubsTravelInTheirOwnSection() compares with the default.
    explicit FileManager(bool hubs = true) { setHubsInDocument(hubs); }
    ~FileManager() override { clearAll(); }

    // The number is part of the text that tests wait for: 0 is a load that went through, 3 one
    // whose file was refused.
    void onLoadDataFinished(int result) override { calls.append(QStringLiteral("loadFinished:%1").arg(result)); }
    void onSaveDataBegin(int mode) override { calls.append(QStringLiteral("saveBegin:%1").arg(mode)); }
    void onSaveDataFinished(int error) override { calls.append(QStringLiteral("saveFinished:%1").arg(error)); }
    // Asked when a save is due. A false answer stops even a forced save before its begin hook
    // runs.
    bool mayWrite() override { return writable; }

    // Lists a plain group or a hub. A hub also gets an ID made from its name, so "h1" has "h1-id",
    // which the round trip looks for after parsing.
    Group *listGroup(const QString &name, bool hub = false, const QString &description = QString())
    {
        Group *group = hub ? static_cast<Group *>(new ZpLiveHub) : new Group;
        group->info()->setValue(Group::e_Name, name);
        group->info()->setValue(Group::e_Description, description);
        if (hub)
            group->info()->setValue(ZpLiveHub::e_HubId, name + QStringLiteral("-id"));
        // Committed before it is listed, so the group's values start without a pending change and
        // a test can tell its own later change apart.
        group->info()->commit();
        addGroup(group);
        return group;
    }
    Device *listDevice(const QString &ip, const QString &name = QString(), const QString &description = QString())
    {
        auto *device = new Device(nullptr, new Device::DefaultDeviceInfo);
        Info *info = device->info();
        info->setValue(Info::e_Device_IP, ip);
        info->setValue(Info::e_Device_ID, QStringLiteral("ZB-") + ip);
        info->setValue(Info::e_Device_Name, name);
        info->setValue(Info::e_Device_Description, description);
        info->commit();
        addDevice(device);
        return device;
    }
    // Runs the event loop until the log holds exactly this text. An entry from an earlier
    // operation satisfies it at once, so calls must be cleared before waiting for the same text a
    // second time.
    bool waitFor(const QString &call)
    {
        if (QTest::qWaitFor([&] { return calls.contains(call); }, Timeout))
            return true;
        qWarning() << "no" << call << "in" << calls;
        return false;
    }
    // Only starts the load. The lists are replaced later, from the event loop, so a test has to
    // wait for the loadFinished entry before it looks at them.
    void load() { startLoadTimer(0); }

    QStringList calls;
    bool writable = true;
};

// Ends the whole run when the file cannot be opened. Returning empty bytes instead would let the
// rejection tests pass without their fixture, because an empty document is refused as well.
QByteArray fixture(const QString &name)
{
    QFile file(ZeloTest::dataPath(u"/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", qPrintable(name));
    return file.readAll();
}

// A missing file and an empty one both come back as an empty array. databasePath() relies on this
// to compare the home file before and after, even where there is none.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the content of an existing file but makes no folders. A short write counts as failure,
// and the file is closed by the time the caller goes on.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Marks hub records with "*" by their dynamic type, so comparing one string list checks names,
// order and kind together: {"g1", "h1*"} is a plain group followed by a hub.
QStringList groupNames(const QList<Group::GroupInfo *> &infos)
{
    QStringList names;
    for (const Group::GroupInfo *info : infos)
        names.append(info->value(Group::e_Name) + (dynamic_cast<const ZpLiveHub::DefaultZpLiveHubInfo *>(info) ? "*" : ""));
    return names;
}

// Owns the records that parseXmlData() hands out and deletes them even when a failed check leaves
// the test early. It must not be copied, since both copies would delete the same records.
struct ParsedDocument
{
    QList<Info *> devices;
    QList<Group::GroupInfo *> groups;
    ~ParsedDocument()
    {
        qDeleteAll(devices);
        qDeleteAll(groups);
    }
};

// The threads that logged the start of a document's read, caught while a test watches for them.
struct ReaderThreads
{
    // A message handler is a plain function without a context argument, so its state has to be
    // static. The lock is needed because the handler runs on whichever thread logs while the test
    // reads the list from its own.
    static inline QMutex lock;
    static inline QList<QThread *> seen;
    static inline QtMessageHandler previous = nullptr;

    // Notes the logging thread for the one message that marks the start of a read, then passes
    // every message on, so the test framework's own handling of messages stays in force.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains(QLatin1String("start to load ZeloDesk_DB"))) {
            QMutexLocker locked(&lock);
            seen.append(QThread::currentThread());
        }
        if (previous)
            previous(type, context, message);
    }
    // The list is not emptied here, so it covers all instances of the process. A count taken from
    // it is that of a single load only while one test uses this class.
    ReaderThreads() { previous = qInstallMessageHandler(handle); }
    ~ReaderThreads() { qInstallMessageHandler(previous); }
    // Returns a copy made under the lock, which the caller can go through while other threads
    // still log.
    QList<QThread *> threads() const
    {
        QMutexLocker locked(&lock);
        return seen;
    }
};

// The agent's completions, in the order they arrive: "write:<status>" and
// "database:<status>:<ok>:<devices>".
void recordDone(void *context, const QByteArray &, int status, int operation, int)
{
    // Operation 1 is a write, anything else counts as a read. A finished write with status 0 is
    // logged as "write:0".
    static_cast<QStringList *>(context)->append(QStringLiteral("%1:%2").arg(operation == 1 ? "write" : "read").arg(status));
}

// Status tells whether the file could be read, ok whether its content was accepted.
// "database:0:1:2" is a good document with two devices, "database:0:0:0" a file that opened but
// was refused.
void recordDatabase(void *context, const _DatabaseDocument &document, int status)
{
    static_cast<QStringList *>(context)->append(
        QStringLiteral("database:%1:%2:%3").arg(status).arg(int(document.ok)).arg(document.devices.size()));
}

// Stands in for a socket pool that follows a script: each call takes the next budget entry, capped
// at the number asked for, and an empty budget grants nothing. The entries used up tell the test
// how many calls were made.
int fromPool(void *context, int, quint16 count)
{
    auto *budget = static_cast<QList<int> *>(context);
    if (budget->isEmpty())
        return 0;
    return qMin<int>(budget->takeFirst(), count);
}

} // namespace

// The database document, the scrambled file store behind it and its worker thread.
class tst_XmlDeviceManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DeviceRoutineHandler::instance()->setPeriodOverride(200); }
    void init();
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void emptyManagerWritesTheEmptyDocument();
    void documentRoundTrip_data();
    void documentRoundTrip();
    void hubsTravelInTheirOwnSection_data();
    void hubsTravelInTheirOwnSection();
    void handEditedDocumentIsReadWhole();
    void rejectedDocuments_data();
    void rejectedDocuments();
    void unreadableDatabaseIsKeptAndSetAside_data();
    void unreadableDatabaseIsKeptAndSetAside();
    void databasePath_data();
    void databasePath();
    void loadReplacesTheListsAndAttachesMembers();
    void failedWriteKeepsTheChanges_data();
    void failedWriteKeepsTheChanges();
    void saveWritesOnlyWhatIsAskedFor();
    void changeDuringAWriteGoesWithTheNext_data();
    void changeDuringAWriteGoesWithTheNext();
    void readQueuedAfterAWriteSeesIt();
    void databaseIsReadOffTheGuiThread();
    void databaseReadsKeepTheRequestOrder();
    void createBulkSockets_data();
    void createBulkSockets();

private:
    // The public folder as init() finds it at the start of each test. It keeps that value while a
    // test points PUBLIC elsewhere.
    QString _public;
};

void tst_XmlDeviceManager::init()
{
    // Every test starts with an empty public folder and home folder of its own.
    _public = qEnvironmentVariable("PUBLIC");
    // QDir takes an empty path as the working directory, and the loop below would then delete
    // matching files there.
    QVERIFY(!_public.isEmpty());
    // The pattern ends in a wildcard, so it also catches files set aside as
    // "ZeloDesk_DB.xml.unreadable-..." and the ".order" files of the agent tests.
    for (const QString &folder : {_public, QStandardPaths::writableLocation(QStandardPaths::HomeLocation)}) {
        QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("ZeloDesk_DB.xml*")}, QDir::Files))
            QVERIFY(dir.remove(name));
    }
}

void tst_XmlDeviceManager::emptyManagerWritesTheEmptyDocument()
{
    FileManager manager;
    // Compared byte by byte, including the single quotes of the declaration, the one-space indent
    // and the last line feed. Empty sections are written as closed elements, not left out.
    QCOMPARE(manager.buildXmlData(),
             QByteArray("<?xml version='1.0' encoding='UTF-8'?>\n"
                        "<ZeloDesk_DB Version=\"1.0\">\n"
                        " <Groups/>\n"
                        " <Devices/>\n"
                        " <ZpLiveHubs/>\n"
                        "</ZeloDesk_DB>\n"));
    ParsedDocument parsed;
    QVERIFY(manager.parseXmlData(manager.buildXmlData(), &parsed.devices, &parsed.groups));
    QVERIFY(parsed.devices.isEmpty());
    QVERIFY(parsed.groups.isEmpty());
}

void tst_XmlDeviceManager::documentRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("devices");
    QTest::addColumn<bool>("scrambled");

    const QString markup = QStringLiteral("a & b < c \" d > e '");
    const QString chinese = QStringLiteral("会议室投影仪 ünïcødé");
    QTest::newRow("markup characters, plain") << markup << 2 << false;
    QTest::newRow("markup characters, scrambled") << markup << 2 << true;
    QTest::newRow("non-ASCII, plain") << chinese << 2 << false;
    QTest::newRow("non-ASCII, scrambled") << chinese << 2 << true;
    // Long enough that the scrambled length field holds its 65535 marker.
    QTest::newRow("above 65535 bytes, scrambled") << QString(300, QLatin1Char('x')) << 250 << true;
}

void tst_XmlDeviceManager::documentRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(int, devices);
    QFETCH(bool, scrambled);

    FileManager manager;
    manager.listGroup(text, false, text + QStringLiteral(" description"));
    manager.listGroup(QStringLiteral("hub ") + text, true, text);
    for (int i = 0; i < devices; ++i) {
        Device *device = manager.listDevice(QStringLiteral("127.0.%1.%2").arg(34 + i / 250).arg(1 + i % 250), text, text);
        device->info()->setValue(Info::e_Device_Group, text);
        device->info()->setValue(Info::e_Device_ZpLiveHub, QStringLiteral("hub ") + text);
        device->info()->setValue(Info::e_Device_EntryID, QString::number(i));
    }
    // The group, hub and entry ID were set after the commit in listDevice(). They must still be in
    // the document, which is built from the current values and not from the committed ones.
    QByteArray document = manager.buildXmlData();
    // Only the row of 250 devices gets here. Its 300-character text stands in four fields of each
    // device, which alone makes 250 * 4 * 300 = 300000 bytes.
    if (devices > 200)
        QVERIFY(document.size() > 65535);
    // The parser gets either form through the same call and has to tell by itself whether the
    // bytes are scrambled.
    if (scrambled)
        document = SimpleEnc::Encrypt(document);

    ParsedDocument parsed;
    QVERIFY(manager.parseXmlData(document, &parsed.devices, &parsed.groups));
    QCOMPARE(groupNames(parsed.groups), QStringList({text, QStringLiteral("hub ") + text + "*"}));
    QCOMPARE(parsed.groups.at(0)->value(Group::e_Description), text + QStringLiteral(" description"));
    QCOMPARE(parsed.groups.at(1)->value(ZpLiveHub::e_HubId), QStringLiteral("hub ") + text + QStringLiteral("-id"));
    QCOMPARE(parsed.devices.size(), devices);
    const QList<Device *> listed = manager.deviceList();
    for (int i = 0; i < devices; ++i) {
        // Read and listed devices are paired by index, so a document that changed the device order
        // would fail here too.
        const Info *read = parsed.devices.at(i);
        for (const int field : {Info::e_Device_IP, Info::e_Device_ID, Info::e_Device_Name, Info::e_Device_Description,
                                Info::e_Device_Group, Info::e_Device_ZpLiveHub, Info::e_Device_EntryID})
            QCOMPARE(read->value(field), listed.at(i)->info()->value(field));
        // A freshly read record carries no pending change.
        QVERIFY(!read->isModified(-1));
    }
}

void tst_XmlDeviceManager::hubsTravelInTheirOwnSection_data()
{
    QTest::addColumn<bool>("hubs");
    QTest::addColumn<QStringList>("readBack");

    // The hub level writes hubs in their own section, so they come back after the plain groups;
    // the base level keeps every group, hubs too, in one section as plain groups.
    QTest::newRow("hub section") << true << QStringList({"g1", "g2", "h1*", "h2*"});
    QTest::newRow("groups only") << false << QStringList({"g1", "h1", "g2", "h2"});
}

void tst_XmlDeviceManager::hubsTravelInTheirOwnSection()
{
    QFETCH(bool, hubs);
    QFETCH(QStringList, readBack);

    // Plain groups and hubs are listed in turn, so gathering the hubs in a section of their own
    // visibly changes the order on reading back.
    FileManager manager(hubs);
    manager.listGroup(QStringLiteral("g1"));
    manager.listGroup(QStringLiteral("h1"), true);
    manager.listGroup(QStringLiteral("g2"));
    manager.listGroup(QStringLiteral("h2"), true);
    const QByteArray document = manager.buildXmlData();
    // Looks for the opening tag. With two hubs listed the section is not empty, so it cannot take
    // the closed form <ZpLiveHubs/>, which this search would miss.
    QCOMPARE(document.contains("<ZpLiveHubs>"), hubs);

    ParsedDocument parsed;
    QVERIFY(manager.parseXmlData(document, &parsed.devices, &parsed.groups));
    QCOMPARE(groupNames(parsed.groups), readBack);
}

void tst_XmlDeviceManager::handEditedDocumentIsReadWhole()
{
    FileManager manager;
    const QByteArray document = fixture(QStringLiteral("hand-edited.xml"));
    ParsedDocument parsed;
    QVERIFY(manager.parseXmlData(document, &parsed.devices, &parsed.groups));
    // Sections in any order, in document order; a comment does not end its section and
    // elements of another name are passed over.
    QCOMPARE(groupNames(parsed.groups), QStringList({"H1*", "A", "B"}));
    QCOMPARE(parsed.groups.at(2)->value(Group::e_Description), QStringLiteral("after the comment"));
    QCOMPARE(parsed.devices.size(), 2);
    QCOMPARE(parsed.devices.at(0)->value(Info::e_Device_Group), QStringLiteral("A | B"));
    QCOMPARE(parsed.devices.at(0)->value(Info::e_Device_Description), QString());
    // A bare bar is no group-list text.
    QCOMPARE(parsed.devices.at(1)->value(Info::e_Device_Group), QString());
    QCOMPARE(parsed.devices.at(1)->value(Info::e_Device_ZpLiveHub), QStringLiteral("H1"));

    // A null list leaves its sections unread.
    ParsedDocument groupsOnly;
    QVERIFY(manager.parseXmlData(document, nullptr, &groupsOnly.groups));
    // The hub counts here as well: one list takes the records of both the group and the hub
    // section.
    QCOMPARE(groupsOnly.groups.size(), 3);
    ParsedDocument devicesOnly;
    QVERIFY(manager.parseXmlData(document, &devicesOnly.devices, nullptr));
    QCOMPARE(devicesOnly.devices.size(), 2);
}

namespace {

// Feeds two tests, one that parses the bytes directly and one that loads them from the database
// file. A row added here must therefore be refused by the parser and also survive as a file set
// aside.
void addRejectedRows()
{
    QTest::addColumn<QByteArray>("content");

    for (const char *name : {"double-quoted-declaration.xml", "byte-order-mark.xml", "version-1.1.xml",
                             "no-version.xml", "wrong-root.xml", "truncated-plain.xml", "empty.xml"})
        QTest::newRow(name) << fixture(QString::fromLatin1(name));
    // The cut takes 40 bytes off the end and leaves the beginning as it was, so the refusal has to
    // come from the missing tail.
    QByteArray scrambled = SimpleEnc::Encrypt(fixture(QStringLiteral("hand-edited.xml")));
    scrambled.chop(40);
    QTest::newRow("truncated scrambled") << scrambled;
    // This one unscrambles properly and is refused for its content, not for its encoding.
    QTest::newRow("scrambled foreign root") << SimpleEnc::Encrypt(fixture(QStringLiteral("wrong-root.xml")));
}

} // namespace

void tst_XmlDeviceManager::rejectedDocuments_data()
{
    addRejectedRows();
}

void tst_XmlDeviceManager::rejectedDocuments()
{
    QFETCH(QByteArray, content);

    FileManager manager;
    ParsedDocument parsed;
    // A record already in the list before the call. A refused document must neither clear the
    // caller's list nor add to it, so exactly this one has to be there afterwards.
    parsed.groups.append(new Group::DefaultGroupInfo);
    QVERIFY(!manager.parseXmlData(content, &parsed.devices, &parsed.groups));
    QCOMPARE(parsed.groups.size(), 1);
    QVERIFY(parsed.devices.isEmpty());
    QVERIFY(!manager.lastParseError().isEmpty());
}

void tst_XmlDeviceManager::unreadableDatabaseIsKeptAndSetAside_data()
{
    addRejectedRows();
}

void tst_XmlDeviceManager::unreadableDatabaseIsKeptAndSetAside()
{
    QFETCH(QByteArray, content);

    const QString path = XmlDeviceManager::publicPath();
    QVERIFY(writeFile(path, content));
    FileManager manager;
    // Listed before the load, to show that a refused file leaves the manager's present lists alone
    // instead of emptying them.
    manager.listGroup(QStringLiteral("kept"));
    manager.load();
    QVERIFY(manager.waitFor(QStringLiteral("loadFinished:3")));
    QCOMPARE(manager.groupNames(), QStringList({"kept"}));
    QVERIFY(manager.lastLoadError().contains(path));
    QCOMPARE(readAll(path), content);

    // The next save moves the file aside before it writes, so nothing replaces it.
    const QString told = manager.lastLoadAsidePath();
    manager.setImmediateSave(true);
    manager.startSaveTimer(0);
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:0")));
    const QStringList aside = QDir(_public).entryList({QStringLiteral("ZeloDesk_DB.xml.unreadable-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    // Where the user was told it would go; the database is sound again, nothing is left to tell.
    QCOMPARE(_public + QLatin1Char('/') + aside.first(), told);
    // The good save clears both the error and the path, which is why the path was fetched before
    // the save was started.
    QVERIFY(manager.lastLoadError().isEmpty());
    QVERIFY(manager.lastLoadAsidePath().isEmpty());
    QCOMPARE(readAll(_public + QLatin1Char('/') + aside.first()), content);
    ParsedDocument saved;
    QVERIFY(manager.parseXmlData(readAll(path), &saved.devices, &saved.groups));
    QCOMPARE(groupNames(saved.groups), QStringList({"kept"}));

    // Set aside once: the following save replaces the new file only.
    manager.setImmediateSave(true);
    manager.startSaveTimer(0);
    // The entry of the first save is still in the log and would end the wait at once. Clearing
    // after the timer start loses nothing, as the completion needs the event loop to run.
    manager.calls.clear();
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:0")));
    QCOMPARE(QDir(_public).entryList({QStringLiteral("ZeloDesk_DB.xml.unreadable-*")}, QDir::Files).size(), 1);
}

void tst_XmlDeviceManager::databasePath_data()
{
    QTest::addColumn<bool>("publicFile");
    QTest::addColumn<bool>("homeFile");
    QTest::addColumn<bool>("copyFails");
    QTest::addColumn<QStringList>("loaded");

    QTest::newRow("both: the public file wins") << true << true << false << QStringList({"public"});
    QTest::newRow("home only: copied and read") << false << true << false << QStringList({"home"});
    QTest::newRow("neither: an empty database is made") << false << false << false << QStringList();
    QTest::newRow("home not copyable: read where it is") << false << true << true << QStringList({"home"});
}

void tst_XmlDeviceManager::databasePath()
{
    QFETCH(bool, publicFile);
    QFETCH(bool, homeFile);
    QFETCH(bool, copyFails);
    QFETCH(QStringList, loaded);

    const QByteArray oldPublic = qgetenv("PUBLIC");
    QTemporaryDir scratch;
    if (copyFails) {
        // A public folder below a plain file can be neither made nor written.
        QVERIFY(writeFile(scratch.filePath(QStringLiteral("file")), "x"));
        qputenv("PUBLIC", scratch.filePath(QStringLiteral("file/public")).toUtf8());
    }
    // Puts PUBLIC back however the test ends. Without it a failed check would leave the changed
    // folder to the init() of the next test.
    auto restore = qScopeGuard([&] { qputenv("PUBLIC", oldPublic); });

    {
        // The writer lives in a block of its own, so it and its groups are gone before the manager
        // under test loads anything.
        FileManager writer;
        if (publicFile) {
            writer.listGroup(QStringLiteral("public"));
            QVERIFY(writeFile(XmlDeviceManager::publicPath(), SimpleEnc::Encrypt(writer.buildXmlData())));
            // Drops the "public" group, so the home file holds "home" alone and the loaded names
            // tell which file was read.
            writer.clearAll();
        }
        if (homeFile) {
            writer.listGroup(QStringLiteral("home"));
            QVERIFY(writeFile(XmlDeviceManager::homePath(), SimpleEnc::Encrypt(writer.buildXmlData())));
        }
    }
    // Empty where the row has no home file; the comparison after the load then checks that none
    // was made.
    const QByteArray homeBytes = readAll(XmlDeviceManager::homePath());

    FileManager manager;
    manager.load();
    QVERIFY(manager.waitFor(QStringLiteral("loadFinished:0")));
    QCOMPARE(manager.groupNames(), loaded);
    // The home file is never changed; the public folder holds a database unless it cannot.
    QCOMPARE(readAll(XmlDeviceManager::homePath()), homeBytes);
    const QByteArray onPublic = readAll(XmlDeviceManager::publicPath());
    // With a usable folder there must be a database afterwards, even where neither file existed.
    // With the folder below a plain file nothing can be there, and readAll() gives empty bytes.
    QCOMPARE(onPublic.isEmpty(), copyFails);
    if (!copyFails) {
        // Whatever the source was, the public database is stored scrambled, not as plain XML.
        QVERIFY(!onPublic.startsWith("<?xml"));
        ParsedDocument parsed;
        QVERIFY(manager.parseXmlData(onPublic, &parsed.devices, &parsed.groups));
        QCOMPARE(groupNames(parsed.groups), loaded);
        // Checked only where the load made the file; one written by the test has the default
        // permissions. Qt reports the rights of the current user beside those of the owner, so the
        // four flags mean read and write for the owner and nothing for group or others.
        if (!publicFile)
            QCOMPARE(QFile::permissions(XmlDeviceManager::publicPath()),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }
}

void tst_XmlDeviceManager::loadReplacesTheListsAndAttachesMembers()
{
    // Declared outside the block because the bytes are still needed after the writer and its
    // devices are gone.
    QByteArray document;
    {
        FileManager writer;
        writer.listGroup(QStringLiteral("A"));
        writer.listGroup(QStringLiteral("H"), true);
        Device *one = writer.listDevice(QStringLiteral("127.0.0.21"));
        one->info()->setValue(Info::e_Device_Group, QStringLiteral("A"));
        one->info()->setValue(Info::e_Device_ZpLiveHub, QStringLiteral("H"));
        Device *two = writer.listDevice(QStringLiteral("127.0.0.22"));
        two->info()->setValue(Info::e_Device_Group, QStringLiteral("A | H"));
        document = writer.buildXmlData();
    }
    QVERIFY(writeFile(XmlDeviceManager::publicPath(), SimpleEnc::Encrypt(document)));

    FileManager manager;
    // This group and the device after it are in the lists but not in the file, so a load that
    // added to the lists instead of replacing them would show up in the names and the count.
    manager.listGroup(QStringLiteral("before"));
    manager.listDevice(QStringLiteral("127.0.0.20"));
    manager.load();
    QVERIFY(manager.waitFor(QStringLiteral("loadFinished:0")));
    QCOMPARE(manager.groupNames(), QStringList({"A", "H"}));
    QCOMPARE(manager.deviceList().size(), 2);
    const Group *a = manager.groupList().at(0);
    const Group *hub = manager.groupList().at(1);
    // The entry must come back as a real hub object, not as a plain group that has the hub's name.
    QVERIFY(dynamic_cast<const ZpLiveHub *>(hub));
    Device *one = manager.deviceList().at(0);
    // Attached by the whole text only: a device of two groups joins neither here.
    QCOMPARE(a->members(), QList<QObject *>({one}));
    QCOMPARE(hub->members(), QList<QObject *>({one}));
    // Filling the lists and attaching the members must not count as a change, or each load would
    // be followed by a save.
    QVERIFY(!manager.isDataModified());
    // Nothing saved meanwhile: the file is the one read.
    QCOMPARE(manager.calls, QStringList({"loadFinished:0"}));
}

void tst_XmlDeviceManager::failedWriteKeepsTheChanges_data()
{
    QTest::addColumn<bool>("readOnlyFolder");

    QTest::newRow("folder below a file") << false;
    QTest::newRow("read-only folder keeps the old file") << true;
}

void tst_XmlDeviceManager::failedWriteKeepsTheChanges()
{
    QFETCH(bool, readOnlyFolder);

    // Folder permissions do not hold back the superuser, so the write would succeed and the
    // expected failure would not come.
    if (readOnlyFolder && geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    const QByteArray oldPublic = qgetenv("PUBLIC");
    auto restore = qScopeGuard([&] { qputenv("PUBLIC", oldPublic); });
    QTemporaryDir scratch;
    QString folder = scratch.filePath(QStringLiteral("public"));
    if (readOnlyFolder) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + QStringLiteral("/ZeloDesk_DB.xml"), "old"));
        // The owner may list and enter the folder but not create or rename files in it. The old
        // file itself stays writable, so finding "old" in it later also shows that the save does
        // not write straight into the existing file.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else {
        // A path that runs through a plain file cannot be created, so here the save fails without
        // any old database being involved.
        QVERIFY(writeFile(scratch.filePath(QStringLiteral("file")), "x"));
        folder = scratch.filePath(QStringLiteral("file/public"));
    }
    qputenv("PUBLIC", folder.toUtf8());

    FileManager manager;
    // listGroup() has committed the group, so this description is the pending change that the
    // failed save must not lose.
    manager.listGroup(QStringLiteral("g"))->info()->setValue(Group::e_Description, QStringLiteral("changed"));
    QVERIFY(manager.isDataModified());
    manager.startSaveTimer(0);
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:3")));
    // A change is committed only after a write that worked. The saving state, though, ends on
    // failure too, or no later save could start.
    QVERIFY(manager.isDataModified());
    QVERIFY(!manager.isSaving());
    if (readOnlyFolder) {
        QCOMPARE(readAll(folder + QStringLiteral("/ZeloDesk_DB.xml")), QByteArray("old"));
        // Gives the write right back so that the temporary folder can be removed with its content
        // at the end of the test.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Once the folder is usable the next save carries the change and commits it.
    qputenv("PUBLIC", oldPublic);
    manager.calls.clear();
    manager.startSaveTimer(0);
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:0")));
    QVERIFY(!manager.isDataModified());
}

void tst_XmlDeviceManager::changeDuringAWriteGoesWithTheNext_data()
{
    QTest::addColumn<bool>("device");

    QTest::newRow("a device's id learnt from the device") << true;
    QTest::newRow("a group's description") << false;
}

// A change made while a write is under way is not in that write: it stays a change, and the next
// timed save, which skips a database without changes, writes it.
void tst_XmlDeviceManager::changeDuringAWriteGoesWithTheNext()
{
    QFETCH(bool, device);

    FileManager manager;
    Group *group = manager.listGroup(QStringLiteral("g"), false, QStringLiteral("before"));
    Device *listed = manager.listDevice(QStringLiteral("127.0.0.1"), QStringLiteral("before"));
    // The call answers false although a write has begun, so isSaving() is what shows that one is
    // under way.
    QVERIFY(!manager.processSaveData(true));
    QVERIFY(manager.isSaving());
    // The write's completion comes through the event loop, so this is made while it runs.
    if (device)
        listed->info()->setValue(Info::e_Device_ID, QStringLiteral("ZB-learnt"));
    else
        group->info()->setValue(Group::e_Description, QStringLiteral("after"));
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:0")));
    // The finished write commits only what it carried. Committing everything at this point would
    // mark the new value as saved while the file still holds the old one.
    QVERIFY(manager.isDataModified());

    manager.calls.clear();
    // Passing false asks for a save only if something has changed, so reaching saveFinished here
    // proves that the late change was still pending.
    QVERIFY(!manager.processSaveData(false));
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:0")));
    QVERIFY(!manager.isDataModified());
    ParsedDocument parsed;
    QVERIFY(manager.parseXmlData(readAll(XmlDeviceManager::publicPath()), &parsed.devices, &parsed.groups));
    QCOMPARE(parsed.devices.size(), 1);
    QCOMPARE(parsed.groups.size(), 1);
    QCOMPARE(parsed.devices.constFirst()->value(Info::e_Device_ID),
             device ? QStringLiteral("ZB-learnt") : QStringLiteral("ZB-127.0.0.1"));
    // Each row changes one of the two records, so the other must still have its first value: the
    // device row expects "before" for the group, the group row expects "after".
    QCOMPARE(parsed.groups.constFirst()->value(Group::e_Description), device ? QStringLiteral("before") : QStringLiteral("after"));
}

void tst_XmlDeviceManager::saveWritesOnlyWhatIsAskedFor()
{
    FileManager manager;
    const QString path = XmlDeviceManager::publicPath();

    // A new, empty manager has no change, so the unforced save does nothing. The forced one after
    // it is stopped by mayWrite() alone.
    QVERIFY(!manager.processSaveData(false));
    manager.writable = false;
    QVERIFY(!manager.processSaveData(true));
    // A later write request would be served after these; nothing reached the worker.
    QVERIFY(manager.calls.isEmpty());
    QVERIFY(!QFile::exists(path));

    manager.writable = true;
    QVERIFY(!manager.processSaveData(true));
    // The begin hook has run before processSaveData() returns, while the finish entry is still
    // missing because no event loop has run since.
    QCOMPARE(manager.calls, QStringList({"saveBegin:0"}));
    QVERIFY(manager.isSaving());
    QVERIFY(manager.waitFor(QStringLiteral("saveFinished:0")));
    QVERIFY(!manager.isSaving());
    QVERIFY(QFile::exists(path));
}

void tst_XmlDeviceManager::readQueuedAfterAWriteSeesIt()
{
    // The name falls under the pattern that init() removes, so the file does not outlast the next
    // test.
    const QString path = _public + QStringLiteral("/ZeloDesk_DB.xml.order");
    _AsyncFileAgent agent;
    QSignalSpy done(agent.worker(), &_AsyncFileWorker::sig_done);
    // The requests are queued one behind the other without waiting. The first read must return
    // "second", the last write before it, and the later one the export text.
    agent.write(path, "first", _AsyncFileWorker::e_DatabaseFile);
    agent.write(path, "second", _AsyncFileWorker::e_DatabaseFile);
    agent.read(path, _AsyncFileWorker::e_DatabaseFile);
    agent.write(path, "plain\0tail", _AsyncFileWorker::e_ExportFile);
    agent.read(path, 5);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 5, Timeout);
    // Here 1 stands for a write and 0 for a read. Completions must come in the order of the
    // requests, each with status 0.
    const QList<int> operations = {1, 1, 0, 1, 0};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(done.at(i).at(1).toInt(), 0);
        QCOMPARE(done.at(i).at(2).toInt(), operations.at(i));
    }
    // A database file is scrambled when written, and the plain read hands back the stored bytes,
    // so the test unscrambles them itself. The export file is stored as given and compared
    // directly.
    QCOMPARE(SimpleEnc::Decrypt(done.at(2).at(0).toByteArray()), QByteArray("second"));
    QCOMPARE(done.at(4).at(0).toByteArray(), QByteArray("plain"));
    // The 5 passed to read() comes back unchanged as the fourth signal argument, which lets a
    // caller recognise its own request.
    QCOMPARE(done.at(4).at(3).toInt(), 5);

    agent.read(_public + QStringLiteral("/missing"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 6, Timeout);
    // A file that cannot be opened still gets a completion, with status 3, so a caller waiting for
    // one is not left hanging.
    QCOMPARE(done.at(5).at(1).toInt(), 3);
}

// A large database is read on the file worker's thread, so the GUI thread spends no time on the
// parse; the load still lists every device with its group and reports once.
void tst_XmlDeviceManager::databaseIsReadOffTheGuiThread()
{
    constexpr int Devices = 1000;
    {
        FileManager writer;
        writer.listGroup(QStringLiteral("floor"));
        for (int i = 0; i < Devices; ++i) {
            Device *device = writer.listDevice(QStringLiteral("127.0.%1.%2").arg(35 + i / 250).arg(1 + i % 250));
            device->info()->setValue(Info::e_Device_Group, QStringLiteral("floor"));
        }
        QVERIFY(writeFile(XmlDeviceManager::publicPath(), SimpleEnc::Encrypt(writer.buildXmlData())));
    }

    FileManager manager;
    // The watch has to be in place before the load starts, or the message that marks the start of
    // the read could be missed.
    ReaderThreads readers;
    manager.load();
    QVERIFY(manager.waitFor(QStringLiteral("loadFinished:0")));
    QCOMPARE(readers.threads().size(), 1);
    // The threads are only compared as pointers. The reading thread may have ended by now, so
    // nothing is called on it.
    QVERIFY(readers.threads().first() != QThread::currentThread());
    QCOMPARE(manager.deviceList().size(), Devices);
    QCOMPARE(manager.groupList().first()->members().size(), Devices);
    QCOMPARE(manager.calls, QStringList({"loadFinished:0"}));
}

// Database reads complete in the order of the requests around them: a read sent after a write
// sees it, and a missing file reads as not opened.
void tst_XmlDeviceManager::databaseReadsKeepTheRequestOrder()
{
    FileManager writer;
    writer.listDevice(QStringLiteral("127.0.0.31"));
    // The two documents hold one and two devices, so the device count in each completion tells
    // which write the read has seen.
    const QByteArray one = writer.buildXmlData();
    writer.listDevice(QStringLiteral("127.0.0.32"));
    const QByteArray two = writer.buildXmlData();

    const QString path = _public + QStringLiteral("/ZeloDesk_DB.xml.order");
    // Declared before the agent, so it is destroyed after it. The agent's callbacks write into
    // this list through the bare pointer they are given.
    QStringList done;
    _AsyncFileAgent agent;
    agent.setCompletionCallback({recordDone, recordDatabase, &done});
    const _DatabaseDocument::Reading reading;
    agent.write(path, one, _AsyncFileWorker::e_DatabaseFile);
    agent.readDatabase(path, reading);
    agent.write(path, two, _AsyncFileWorker::e_DatabaseFile);
    agent.readDatabase(path, reading);
    // These bytes are written like any others, since the write does not check content. The read
    // after them opens the file with status 0 but gives a document that is not ok.
    agent.write(path, "not a database", _AsyncFileWorker::e_DatabaseFile);
    agent.readDatabase(path, reading);
    agent.readDatabase(_public + QStringLiteral("/missing"), reading);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 7, Timeout);
    QCOMPARE(done, QStringList({"write:0", "database:0:1:1", "write:0", "database:0:1:2", "write:0",
                                "database:0:0:0", "database:3:0:0"}));
}

void tst_XmlDeviceManager::createBulkSockets_data()
{
    QTest::addColumn<quint16>("count");
    QTest::addColumn<QList<int>>("budget");
    QTest::addColumn<quint16>("made");
    QTest::addColumn<int>("calls");

    QTest::newRow("nothing asked") << quint16(0) << QList<int>() << quint16(0) << 0;
    // Each kind of socket is asked for in turn until it has its 3000: 1024 + 1024 + 952, once for
    // each of the two kinds, which makes six calls.
    QTest::newRow("one holder at a time") << quint16(3000) << QList<int>({1024, 1024, 952, 1024, 1024, 952})
                                          << quint16(3000) << 6;
    // The first kind stops at 1024 when the pool grants 0. The second is still asked for the full
    // 3000 in three calls, and the smaller total, 1024, is the result.
    QTest::newRow("tcp pool refuses") << quint16(3000) << QList<int>({1024, 0, 1024, 1024, 952})
                                      << quint16(1024) << 5;
    // The first kind gets all 10, the second nothing, so no complete pair exists and the result is
    // 0 after two calls.
    QTest::newRow("udp pool refuses at once") << quint16(10) << QList<int>({10, 0}) << quint16(0) << 2;
}

void tst_XmlDeviceManager::createBulkSockets()
{
    QFETCH(quint16, count);
    QFETCH(QList<int>, budget);
    QFETCH(quint16, made);
    QFETCH(int, calls);

    // Taken before the call because fromPool() removes the entries it uses. The difference in size
    // afterwards is the number of calls.
    const qsizetype offered = budget.size();
    // The leading :: is needed: inside the class the plain name would find the test method itself
    // and not the function under test.
    QCOMPARE(::createBulkSockets(count, BulkSocketPool{fromPool, &budget}), made);
    QCOMPARE(offered - budget.size(), calls);
}

QTEST_GUILESS_MAIN(tst_XmlDeviceManager)
#include "tst_xmldevicemanager.moc"
