/*
 * Checks that UpgradeTaskStore writes a list of upgrade tasks to one file and reads it back by its
 * own rules. Each test works in its own temporary directory: it saves or plants a file, loads it,
 * and compares the result field by field or through the map that statesOf() gives. The failure
 * tests damage the file, cap the file size during a save, or kill a process while it saves, and
 * then check what a later load finds. For the kill test this same executable is started a second
 * time with a special argument, and main() then runs an endless save loop instead of the tests.
 */
#include "localUpgradeServer/main/localupgradefunc.h"
#include "localUpgradeServer/main/upgradetaskstore.h"
#include "support/taskfixtures.h"
#include "support/testfiles.h"

#include "core/simpleenc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include "support/testpaths.h"

using Entry = LocalUpgradeStatusEntry;

// QTest::addColumn and QFETCH carry values through QVariant, so both enums must be declared as
// metatypes before the data tables below can use them.
Q_DECLARE_METATYPE(Entry::UpgradeState)
Q_DECLARE_METATYPE(Entry::UpgradeError)

namespace {

// Shared by the parent that starts the child and by main(), which recognises it, so the two cannot
// drift apart.
const char *const SaveLoopArgument = "--save-loop";

// Two stores of different sizes, so that a torn write could not pass for either.
LocalUpgradeTaskStatusEntryList variant(int n)
{
    // Variant 0 has 3 entries and any other number gives 40. The id carries the number, as in
    // "{variant-0}", so a loaded list shows which variant it came from.
    return {makeStatusTask(QStringLiteral("{variant-%1}").arg(n), QStringLiteral("/pkg"), n == 0 ? 3 : 40)};
}

// Saves the two variants in turn until killed, telling the parent after each save.
int saveLoop(const QString &path)
{
    UpgradeTaskStore store(path);
    for (int round = 0;; ++round) {
        // round % 2 gives 0, 1, 0, 1 and so on, so each save replaces a file of the other size. A
        // failed save ends the process, and the parent then sees no more output.
        if (!store.save(variant(round % 2)))
            return 1;
        fputs("saved\n", stdout);
        // Output to a pipe is buffered in blocks. Without the flush the parent would see nothing
        // until the buffer filled, and could not count the saves as they happen.
        fflush(stdout);
    }
}

} // namespace

// QTest runs each private slot as a test, except that a slot ending in _data fills the table of
// rows for the test of the same name.
class tst_UpgradeTaskStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the state and error that are saved, then the state, error and worker step
    // expected after loading. Work that was waiting or under way comes back as pending with the
    // WAIT step; an ended entry keeps its state and gets the NONE step.
    void entriesComeBackInTheirStoredState_data()
    {
        QTest::addColumn<Entry::UpgradeState>("state");
        QTest::addColumn<Entry::UpgradeError>("error");
        QTest::addColumn<Entry::UpgradeState>("loadedState");
        QTest::addColumn<Entry::UpgradeError>("loadedError");
        QTest::addColumn<int>("loadedStep");
        QTest::newRow("waiting") << Entry::UpgradeStatePending << Entry::UpgradeErrorNone
                                 << Entry::UpgradeStatePending << Entry::UpgradeErrorNone << int(LOCAL_UPGRADE_FUNC_WAIT);
        QTest::newRow("uploading is uploaded again")
            << Entry::UpgradeStateUploading << Entry::UpgradeErrorNone << Entry::UpgradeStatePending
            << Entry::UpgradeErrorNone << int(LOCAL_UPGRADE_FUNC_WAIT);
        QTest::newRow("upgrading is uploaded again")
            << Entry::UpgradeStateUpgrading << Entry::UpgradeErrorNone << Entry::UpgradeStatePending
            << Entry::UpgradeErrorNone << int(LOCAL_UPGRADE_FUNC_WAIT);
        QTest::newRow("finished") << Entry::UpgradeStateFinished << Entry::UpgradeErrorNone
                                  << Entry::UpgradeStateFinished << Entry::UpgradeErrorNone << int(LOCAL_UPGRADE_FUNC_NONE);
        // The error is kept only together with the error state, so a finished entry saved with a
        // password mismatch loads with no error.
        QTest::newRow("an error outside the error state is not kept")
            << Entry::UpgradeStateFinished << Entry::UpgradeErrorPasswordMismatch << Entry::UpgradeStateFinished
            << Entry::UpgradeErrorNone << int(LOCAL_UPGRADE_FUNC_NONE);
        QTest::newRow("cancelled") << Entry::UpgradeStateCancelled << Entry::UpgradeErrorNone
                                   << Entry::UpgradeStateCancelled << Entry::UpgradeErrorNone << int(LOCAL_UPGRADE_FUNC_NONE);
        QTest::newRow("network error") << Entry::UpgradeStateError << Entry::UpgradeErrorNetworkErr
                                       << Entry::UpgradeStateError << Entry::UpgradeErrorNetworkErr
                                       << int(LOCAL_UPGRADE_FUNC_NONE);
        QTest::newRow("package file error") << Entry::UpgradeStateError << Entry::UpgradeErrorPackageFileError
                                            << Entry::UpgradeStateError << Entry::UpgradeErrorPackageFileError
                                            << int(LOCAL_UPGRADE_FUNC_NONE);
        // The entry still loads as failed, but the particular reason is lost and becomes the
        // unknown error.
        QTest::newRow("no space has no text of its own")
            << Entry::UpgradeStateError << Entry::UpgradeErrorDeviceNoSpace << Entry::UpgradeStateError
            << Entry::UpgradeErrorUnknown << int(LOCAL_UPGRADE_FUNC_NONE);
    }

    void entriesComeBackInTheirStoredState()
    {
        QFETCH(Entry::UpgradeState, state);
        QFETCH(Entry::UpgradeError, error);
        QFETCH(Entry::UpgradeState, loadedState);
        QFETCH(Entry::UpgradeError, loadedError);
        QFETCH(int, loadedStep);

        QTemporaryDir dir;
        UpgradeTaskStore store(dir.filePath(QStringLiteral("upgradeInfo")));
        LocalUpgradeTaskStatusEntryList tasks = {makeStatusTask(QStringLiteral("{t}"), QStringLiteral("/pkg"), 1)};
        tasks[0].schedule_descriptor = QStringLiteral("later");
        Entry &saved = tasks[0].entry_list[0];
        saved.upgrade_state = state;
        saved.upgrade_error = error;
        // Every row saves the uploading step, which no row expects back. The loaded step must
        // therefore follow from the loaded state, not from the saved step.
        saved.workerStep = LOCAL_UPGRADE_FUNC_UPLOADING;
        // Progress is set to non-zero values here so that the zeros checked at the end show it is
        // not restored.
        saved.total_packages = 3;
        saved.current_package_transfered_size = 5'000'000'000;
        QVERIFY(store.save(tasks));

        LocalUpgradeTaskStatusEntryList loaded;
        QCOMPARE(store.load(loaded), UpgradeTaskStore::LoadOk);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded[0].task_id, tasks[0].task_id);
        QCOMPARE(loaded[0].task_name, tasks[0].task_name);
        QCOMPARE(loaded[0].schedule_descriptor, QStringLiteral("later"));
        QCOMPARE(loaded[0].source_url, tasks[0].source_url);
        QCOMPARE(loaded[0].entry_list.size(), 1);
        const Entry &entry = loaded[0].entry_list[0];
        QCOMPARE(entry.task_id, saved.task_id);
        QCOMPARE(entry.entry_id, saved.entry_id);
        QCOMPARE(entry.device_id, saved.device_id);
        QCOMPARE(entry.device_ip, saved.device_ip);
        QCOMPARE(entry.device_model_name, saved.device_model_name);
        QCOMPARE(entry.devcie_board_name, saved.devcie_board_name);
        QCOMPARE(entry.source_url, saved.source_url);
        // The password must survive the round trip in full, although the file itself must not show
        // it in readable form.
        QCOMPARE(entry.device_password, FixturePassword);
        QCOMPARE(entry.upgrade_state, loadedState);
        QCOMPARE(entry.upgrade_error, loadedError);
        QCOMPARE(entry.workerStep, loadedStep);
        QCOMPARE(entry.total_packages, 0);
        QCOMPARE(entry.current_package_transfered_size, 0);
    }

    void storesOnlyWhatIsNotClearedScrambledAndPrivate()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("upgradeInfo"));
        UpgradeTaskStore store(path);
        LocalUpgradeTaskStatusEntryList tasks = {makeStatusTask(QStringLiteral("{kept}"), QStringLiteral("/pkg"), 2),
                                                 makeStatusTask(QStringLiteral("{cleared}"), QStringLiteral("/pkg"), 1)};
        // The first task loses one of its two entries and the second loses its only one. The load
        // must then give one task with just e1, because a task whose entries are all cleared is
        // not stored at all.
        tasks[0].entry_list[1].bIsClearRecord = true;
        tasks[1].entry_list[0].bIsClearRecord = true;
        QVERIFY(store.save(tasks));

        const QByteArray stored = readFile(path);
        // The raw bytes must show neither the XML element name nor the password, while the
        // unscrambled text must hold the versioned root element.
        QVERIFY(!stored.contains("Tasks"));
        QVERIFY(!stored.contains(FixturePassword.toUtf8()));
        QVERIFY(SimpleEnc::Decrypt(stored).contains("<Tasks Version=\"1.0\">"));
        // Read and write for the owner only, with no access for group or others.
        QCOMPARE(fileMode(path), 0600);

        LocalUpgradeTaskStatusEntryList loaded;
        QCOMPARE(store.load(loaded), UpgradeTaskStore::LoadOk);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded[0].task_id, QStringLiteral("{kept}"));
        QCOMPARE(statesOf(loaded[0]).keys(), QStringList{QStringLiteral("e1")});
    }

    // A save renders again only what changed since the last one, and what changed is what is read
    // back, whichever way the change was made; the untouched task comes back as it was.
    void aSaveCarriesWhatChangedSinceTheLast_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("an entry's state") << 0;
        QTest::newRow("an entry cleared") << 1;
        QTest::newRow("the task renamed, its entries the same list") << 2;
        QTest::newRow("an entry added") << 3;
    }

    // The same store object makes both saves, so the second one can reuse what it kept from the
    // first. A change it failed to notice would leave the old text in the file.
    void aSaveCarriesWhatChangedSinceTheLast()
    {
        QFETCH(int, change);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("upgradeInfo"));
        UpgradeTaskStore store(path);
        LocalUpgradeTaskStatusEntryList tasks = {makeStatusTask(QStringLiteral("{same}"), QStringLiteral("/pkg"), 2),
                                                 makeStatusTask(QStringLiteral("{changed}"), QStringLiteral("/pkg"), 2)};
        QVERIFY(store.save(tasks));
        // Taken before the change, so it stays a fixed reference for the task that must not be
        // affected.
        const QMap<QString, QString> untouched = statesOf(tasks[0]);

        LocalUpgradeTaskStatusEntry &changed = tasks[1];
        switch (change) {
        case 0:
            changed.entry_list[1].upgrade_state = LocalUpgradeStatusEntry::UpgradeStateFinished;
            break;
        case 1:
            changed.entry_list[0].bIsClearRecord = true;
            break;
        // Nothing in the entry list differs here, so a store that looked only at the entries for
        // changes would write the old name.
        case 2:
            changed.task_name = QStringLiteral("renamed");
            break;
        default:
            // The copy needs an id of its own, since statesOf() is keyed by entry id and two
            // entries with one id would fall together.
            changed.entry_list.append(changed.entry_list.first());
            changed.entry_list.last().entry_id = QStringLiteral("e3");
            break;
        }
        QVERIFY(store.save(tasks));

        LocalUpgradeTaskStatusEntryList loaded;
        // A new store object does the reading, so the result can come only from the file and not
        // from anything the saving object remembers.
        QCOMPARE(UpgradeTaskStore(path).load(loaded), UpgradeTaskStore::LoadOk);
        QCOMPARE(loaded.size(), 2);
        QCOMPARE(statesOf(loaded[0]), untouched);
        LocalUpgradeTaskStatusEntry expected = changed;
        // Cleared entries are not written, so they are taken out of the expected copy too. In the
        // cleared case e1 goes and one entry is left to compare.
        expected.entry_list.removeIf([](const LocalUpgradeStatusEntry &entry) { return entry.bIsClearRecord; });
        QCOMPARE(statesOf(loaded[1]), statesOf(expected));
        QCOMPARE(loaded[1].task_name, changed.task_name);
    }

    // A file that is not scrambled is accepted as well, and its contents go through the loading
    // rules.
    void aPlainDocumentIsReadByTheStoreRules()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("upgradeInfo"));
        QVERIFY(QFile::copy(ZeloTest::dataPath(u"/plain_store.xml"), path));
        UpgradeTaskStore store(path);
        LocalUpgradeTaskStatusEntryList loaded;
        QCOMPARE(store.load(loaded), UpgradeTaskStore::LoadOk);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded[0].task_id, QStringLiteral("{t1}"));
        const QMap<QString, QString> expected = {{QStringLiteral("e1"), QStringLiteral("4/0")},
                                                 {QStringLiteral("e3"), QStringLiteral("6/7")},
                                                 {QStringLiteral("e4"), QStringLiteral("1/0")},
                                                 {QStringLiteral("e5"), QStringLiteral("6/4")}};
        // The whole map is compared, so a fifth entry, or one with another state, fails the test
        // as surely as a missing one.
        QCOMPARE(statesOf(loaded[0]), expected);
        QCOMPARE(loaded[0].entry_list[0].device_password, QStringLiteral("pw"));
    }

    void aDamagedStoreIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("too short to unscramble") << QByteArray("garbage");
        QTest::newRow("random bytes") << QByteArray(600, '\x5a');
        QTest::newRow("scrambled text that is not XML") << SimpleEnc::Encrypt("not xml at all");
        // Saved files carry version 1.0, so a document that unscrambles and parses well is still
        // refused if its version differs.
        QTest::newRow("another version") << SimpleEnc::Encrypt("<Tasks Version=\"2.0\"/>");
        QTest::newRow("another root") << SimpleEnc::Encrypt("<ZELO_LOCAL_UPGRADE_DB Version=\"1.0\"/>");
        QTest::newRow("plain but cut off") << QByteArray("<?xml version='1.0' encoding='UTF-8'?>\n<Tasks Version=\"1.0\">"
                                                         "<Task uuid=\"{t}\"");
        // One sound task, then elements nested deeper than a store has them.
        const QByteArray task = "<Tasks Version=\"1.0\"><Task uuid=\"{t}\" name=\"n\" url=\"/p\">"
                                "<Device uuid=\"e1\" id=\"d1\" ip=\"127.0.0.1\" folder=\"/p\"";
        // The shared text stops inside the open Device tag so that each row can end it in its own
        // way: this one with a child element, the next by closing it at once.
        QTest::newRow("an element inside a device")
            << SimpleEnc::Encrypt(task + "><Extra/></Device></Task></Tasks>");
        // About 1.4 MB of well-formed XML: 200,000 times three bytes for the opening tags and four
        // for the closing ones. A reader that recursed once per level would need 200,000 nested
        // calls. The sound task before it must not be returned either.
        QTest::newRow("200 000 nested elements after the task")
            << "<?xml version='1.0' encoding='UTF-8'?>\n" + task + "/></Task>" + QByteArray("<x>").repeated(200000)
                   + QByteArray("</x>").repeated(200000) + "</Tasks>";
    }

    void aDamagedStoreIsKeptAside()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("upgradeInfo"));
        QVERIFY(writeFile(path, content));
        // The first choice of name is taken, so the damaged file must go to ".damaged.1" and the
        // older copy must stay as it was.
        QVERIFY(writeFile(path + QStringLiteral(".damaged"), "an older one"));

        UpgradeTaskStore store(path);
        // Starting with a filled list shows that a failed load empties it instead of leaving the
        // old tasks behind.
        LocalUpgradeTaskStatusEntryList loaded = variant(0);
        QCOMPARE(store.load(loaded), UpgradeTaskStore::LoadDamaged);
        QVERIFY(loaded.isEmpty());
        QCOMPARE(store.damagedFilePath(), path + QStringLiteral(".damaged.1"));
        QCOMPARE(readFile(store.damagedFilePath()), content);
        QCOMPARE(readFile(path + QStringLiteral(".damaged")), QByteArray("an older one"));

        // A new save writes to the normal path and must leave the copy set aside untouched.
        QVERIFY(store.save(variant(1)));
        QCOMPARE(readFile(store.damagedFilePath()), content);
    }

    void aMissingOrEmptyStoreHasNoTasks()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("upgradeInfo"));
        UpgradeTaskStore store(path);
        LocalUpgradeTaskStatusEntryList loaded = variant(0);
        QCOMPARE(store.load(loaded), UpgradeTaskStore::LoadEmpty);
        QVERIFY(loaded.isEmpty());
        // A file of zero bytes counts as empty, not damaged, so nothing is set aside and the
        // damaged path stays empty.
        QVERIFY(writeFile(path, QByteArray()));
        QCOMPARE(store.load(loaded), UpgradeTaskStore::LoadEmpty);
        QVERIFY(store.damagedFilePath().isEmpty());
    }

    void aFullDiskKeepsThePreviousStore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("upgradeInfo"));
        UpgradeTaskStore store(path);
        QVERIFY(store.save(variant(0)));
        const QByteArray before = readFile(path);
        // The limit below is the old size plus 100 bytes, so the new content must be well above it
        // for the write to fail. With an old file of 1,000 bytes, say, the new one exceeds 2,000
        // and the limit is 1,100.
        QVERIFY(SimpleEnc::Encrypt(UpgradeTaskStore::toXmlData(variant(1), true)).size() > 2 * before.size());

        // A file size limit makes the write fail part-way, as a full disk would; root is bound too.
        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write that
        // crosses the limit returns an error instead, which the store can report.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = saved;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again afterwards without special rights.
        limited.rlim_cur = rlim_t(before.size() + 100);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        // The result is kept and checked only after the limit and the handler are restored,
        // because a failing QVERIFY returns at once and would leave both in force for the tests
        // that follow.
        const bool saved1 = store.save(variant(1));
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!saved1);
        QCOMPARE(readFile(path), before);
        // The failed save must not leave a partly written file beside the store.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("upgradeInfo")});
        LocalUpgradeTaskStatusEntryList loaded;
        QCOMPARE(store.load(loaded), UpgradeTaskStore::LoadOk);
        QCOMPARE(loaded[0].task_id, variant(0)[0].task_id);
    }

    void aSaverKilledMidWriteLeavesALoadableStore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("upgradeInfo"));
        // The kill may come before or after a new file takes effect, so either variant is a
        // correct result; a mixture or a damaged file is not.
        const QStringList variants = {variant(0)[0].task_id, variant(1)[0].task_id};
        // The child is killed after at least 20, 57 and 94 saves. The directory is shared by the
        // rounds, so the later children start from the file that the previous one left.
        for (int round = 0; round < 3; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(SaveLoopArgument), path});
            QVERIFY(child.waitForStarted(10000));
            // Kill it after a different number of saves each round, somewhere inside a write.
            int saves = 0;
            // The wait returns false on a timeout or when the child has ended, so the loop cannot
            // hang. One wake-up may bring several lines, so the inner loop takes them all and the
            // count can pass its target.
            while (saves < 20 + 37 * round && child.waitForReadyRead(10000)) {
                while (child.canReadLine()) {
                    child.readLine();
                    ++saves;
                }
            }
            child.kill();
            // The child must be gone before the load, otherwise it could still be replacing the
            // file while it is read.
            QVERIFY(child.waitForFinished(10000));
            QVERIFY2(saves >= 20, "the child did not save");

            UpgradeTaskStore store(path);
            LocalUpgradeTaskStatusEntryList loaded;
            // At least one save was complete before the kill, so an empty result would be as wrong
            // as a damaged one.
            QCOMPARE(store.load(loaded), UpgradeTaskStore::LoadOk);
            QCOMPARE(loaded.size(), 1);
            QVERIFY(variants.contains(loaded[0].task_id));
        }
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Checked before the test runner sees the arguments, since it would not know this option. The
    // path must be the third and last argument, and the loop returns only when a save fails.
    if (argc == 3 && qstrcmp(argv[1], SaveLoopArgument) == 0)
        return saveLoop(QString::fromLocal8Bit(argv[2]));
    tst_UpgradeTaskStore test;
    return execTestsRoutingWorkerThreadMessages(&test, argc, argv);
}

#include "tst_upgradetaskstore.moc"
