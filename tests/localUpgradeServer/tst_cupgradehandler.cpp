/*
 * Tests the CUpgradeHandler, which takes upgrade tasks as XML, runs a limited number of upload
 * workers at once and records the outcome in a store on disk. The Fixture builds a temporary data
 * folder, the settings, a worker factory whose workers do what the test tells them, and a handler
 * on top of these. A typical test starts a task, waits for the handler to settle, makes a worker
 * report a state through its control object, then compares the handler's status answer, the count
 * of workers made and the stored states. Reports arrive asynchronously, so most checks after one
 * poll with a timeout instead of comparing at once. Later tests hold the handler thread at a
 * chosen step, through a hook or a worker that may not exit, to force interleavings that would
 * otherwise depend on luck.
 */
#include "localUpgradeServer/main/cupgradehandler.h"
#include "localUpgradeServer/main/mysetting.h"
#include "localUpgradeServer/main/upgradetaskstore.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "support/joinedthread.h"
#include "support/logcapture.h"
#include "support/scriptedworker.h"
#include "support/taskfixtures.h"
#include "support/testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <semaphore>
#include <vector>

using Entry = LocalUpgradeStatusEntry;
using LocalUpgradeServer::MySetting;

namespace {

// Upper bound in milliseconds for a single wait. The polls return as soon as their condition
// holds, so a large value costs time only when a test fails.
constexpr int WaitMs = 10000;

QByteArray taskXml(const LocalUpgradeTaskEntry &task)
{
    return LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(task);
}

// A data folder with one unpacked package, its settings, a scripted factory and the handler.
class Fixture final
{
public:
    // maxUpload null: the key is left out of the settings file.
    explicit Fixture(const QString &maxUpload = QStringLiteral("5"), bool autoRun = false)
        : factory(autoRun)
    {
        // The package folder must exist before a task names it: the handler ends an entry with a
        // missing folder in a package file error and makes no worker for it.
        QDir().mkpath(packageFolder());
        // The file is written before MySetting is built on the folder, with an unrelated key in
        // it, so the settings file exists and just the upload limit is absent. An empty but
        // non-null string takes the other branch and would be stored as a value.
        if (maxUpload.isNull())
            writeFile(dir.filePath(QStringLiteral("public.ini")), "[listener]\nport=8081\n");
        setting = std::make_unique<MySetting>(dir.path());
        if (!maxUpload.isNull())
            setting->set(MySetting::maxUpload, maxUpload);
        // The limit is in the settings before the handler is built, so the first handler already
        // sees it.
        restart();
    }

    QString packageFolder() const { return dir.filePath(QStringLiteral("tmp/pkg-1")); }
    QString storePath() const { return dir.filePath(QStringLiteral("upgradeInfo")); }

    // A new handler on the same settings and store, as after a restart of the server.
    void restart(ScriptedWorkerFactory *with = nullptr)
    {
        // The old handler is destroyed first. With the assignment below alone, the new handler
        // would be constructed while the old one was still alive, and two handlers would share one
        // store file.
        handler.reset();
        // The handler gets plain pointers to the settings and the factory, so both must outlive
        // it. A test that passes its own local factory has to reset the handler before that
        // factory goes out of scope.
        handler = std::make_unique<CUpgradeHandler>(setting.get(), storePath(), with ? with : &factory);
    }

    // The entries are named e1 to eN, and the position of an entry in the list, counted from 0, is
    // its device index: e5 has index 4.
    LocalUpgradeTaskEntry task(const QString &taskId, int count) const { return makeTask(taskId, packageFolder(), count); }

    // True means the task was taken. Whether it also reached the disk is a separate answer, which
    // this shortcut does not ask for.
    bool start(const LocalUpgradeTaskEntry &task) { return handler->clientSetLocalUpgradeTaskStart(taskXml(task)); }

    // Idle means that the handler has no work of its own left, not that the workers are done:
    // uploads may still be running when this returns true. The wait processes events, so reports
    // queued to this thread are delivered meanwhile. It gives false after WaitMs.
    bool settled() { return QTest::qWaitFor([this] { return handler->isIdle(); }, WaitMs); }

    // The status records of the task (or of one entry); empty when the handler answers false.
    LocalUpgradeTaskStatusEntry status(const QString &taskId, const QString &entryId = QString())
    {
        QByteArray xml;
        LocalUpgradeTaskStatusEntry task;
        if (handler->clientSetLocalUpgradeTaskGetStatus(taskId, entryId, xml))
            LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(xml, task);
        return task;
    }

    // The map is keyed by entry id, whatever id the query used. Asking with a device id therefore
    // finds the record but yields an empty string here.
    QString stateOf(const QString &taskId, const QString &entryId)
    {
        return statesOf(status(taskId, entryId)).value(entryId);
    }

    // The handler answers false when it has no tasks, which becomes an empty list here.
    QStringList taskList()
    {
        QByteArray xml;
        QList<QString> ids;
        if (handler->clientSetLocalUpgradeTaskGetTaskList(xml))
            LocalUpgradeHelperFunc::xmlDataToTastIdList(xml, ids);
        return ids;
    }

    // Entry id -> "state/error" as the store on disk holds it.
    QMap<QString, QString> storedStates(const QString &taskId) const
    {
        // A second store object reads the file afresh, so the result shows what was really written
        // and not what the handler holds in memory. A task that is not in the file gives an empty
        // map.
        UpgradeTaskStore store(storePath());
        LocalUpgradeTaskStatusEntryList tasks;
        store.load(tasks);
        for (const LocalUpgradeTaskStatusEntry &task : tasks) {
            if (task.task_id == taskId)
                return statesOf(task);
        }
        return {};
    }

    // Members are destroyed in reverse order: the handler goes first, then the settings and the
    // factory it points to, and the folder with the store last. Reordering them would leave the
    // handler with dangling pointers during its destruction.
    QTemporaryDir dir;
    ScriptedWorkerFactory factory;
    std::unique_ptr<MySetting> setting;
    std::unique_ptr<CUpgradeHandler> handler;
};

// Builds the same text that statesOf gives for an entry, so states and errors compare as one value
// and a failure prints both. State 5 without an error becomes "5/0".
QString state(int state, int error = 0)
{
    return QStringLiteral("%1/%2").arg(state).arg(error);
}

} // namespace

// Qt Test runs the private slots in order and calls a slot once per row of its _data function. The
// tests build their own Fixture and so share no tasks; what they do share is the log capture,
// emptied after each run, and the program-wide handler that one test uses.
class tst_CUpgradeHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so the capture is in place before any handler exists.
    void initTestCase() { LogCapture::install(); }

    // Every test drives devices with a password; none may reach the log.
    void cleanup()
    {
        // The lines are copied and the capture is emptied before the check, because a failing
        // QVERIFY2 returns at once and would leave this test's lines to be blamed on the next one.
        const QStringList leaked = LogCapture::lines().filter(FixturePassword);
        LogCapture::clear();
        // value(0) gives an empty string for an empty list, where indexing would be out of range.
        QVERIFY2(leaked.isEmpty(), qPrintable(leaked.value(0)));
    }

    // Eight entries against a limit of 5. The worker count climbs 5, 6, 7, 8 as one device after
    // another stops counting as uploading: by being triggered, by finishing and by failing.
    void startsAtMostMaxUploadAndReapsIntoTheStore()
    {
        Fixture f;
        QVERIFY(f.start(f.task(QStringLiteral("{a}"), 8)));
        // Settling first makes the exact count meaningful: a handler that wanted to start a sixth
        // worker would have done so by now.
        QVERIFY(f.settled());
        QCOMPARE(f.factory.createdCount(), 5);
        QCOMPARE(f.stateOf(QStringLiteral("{a}"), QStringLiteral("e5")), state(Entry::UpgradeStateUploading));
        QCOMPARE(f.stateOf(QStringLiteral("{a}"), QStringLiteral("e6")), state(Entry::UpgradeStatePending));
        const auto workers = f.factory.controls();
        QCOMPARE(workers[0]->params.device_password, FixturePassword);
        // The device index counts from 0, so the fifth worker carries 4.
        QCOMPARE(workers[4]->params.device_index, 4u);

        // Byte counts beyond 32 bits reach the status whole.
        workers[0]->progress(2, 3, 3'000'000'000, 4'500'000'000);
        // 3'000'000'000 exceeds the signed 32-bit maximum of 2'147'483'647, and 4'500'000'000 the
        // unsigned one of 4'294'967'295, so a narrowing to either type anywhere on the way would
        // show.
        QTRY_COMPARE_WITH_TIMEOUT(f.status(QStringLiteral("{a}"), QStringLiteral("e1")).entry_list.value(0).current_package_transfered_size,
                                  3'000'000'000, WaitMs);
        const Entry progressed = f.status(QStringLiteral("{a}"), QStringLiteral("e1")).entry_list.value(0);
        QCOMPARE(progressed.current_package_size, 4'500'000'000);
        QCOMPARE(progressed.current_package_idx, 2);
        QCOMPARE(progressed.total_packages, 3);

        // A device being watched after its trigger no longer counts as uploading.
        workers[0]->report(Entry::UpgradeStateUpgrading);
        QTRY_COMPARE_WITH_TIMEOUT(f.factory.createdCount(), 6, WaitMs);
        // Reaching 6 is not enough. Settling and counting again proves that the one freed place
        // let in one worker and no more.
        QVERIFY(f.settled());
        QCOMPARE(f.factory.createdCount(), 6);
        // The sizes belong to the upload, so they are back at 0 once the device has moved on to
        // Upgrading.
        QCOMPARE(f.status(QStringLiteral("{a}"), QStringLiteral("e1")).entry_list.value(0).current_package_size, 0);

        // Nor does one that ended; it is reaped and the store records its end.
        workers[1]->report(Entry::UpgradeStateFinished);
        QTRY_COMPARE_WITH_TIMEOUT(f.factory.createdCount(), 7, WaitMs);
        // The control outlives its worker, which is how the test can still ask whether the worker
        // has been destroyed.
        QTRY_VERIFY_WITH_TIMEOUT(workers[1]->destroyed(), WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(f.storedStates(QStringLiteral("{a}")).value(QStringLiteral("e2")),
                                  state(Entry::UpgradeStateFinished), WaitMs);
        // An error frees the place just as a success does, and the error code has to reach the
        // status along with the state.
        workers[2]->report(Entry::UpgradeStateError, Entry::UpgradeErrorPasswordMismatch);
        QTRY_COMPARE_WITH_TIMEOUT(f.factory.createdCount(), 8, WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(f.stateOf(QStringLiteral("{a}"), QStringLiteral("e3")),
                                  state(Entry::UpgradeStateError, Entry::UpgradeErrorPasswordMismatch), WaitMs);
        QVERIFY(f.settled());
        QCOMPARE(f.factory.createdCount(), 8);
    }

    // The last column is what the settings file must hold afterwards: an unusable value is not
    // merely ignored but replaced by the default of 5.
    void maxUploadSetting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("used");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("a number is used") << QStringLiteral("3") << 3 << QStringLiteral("3");
        QTest::newRow("zero") << QStringLiteral("0") << 5 << QStringLiteral("5");
        QTest::newRow("negative") << QStringLiteral("-3") << 5 << QStringLiteral("5");
        QTest::newRow("not a number") << QStringLiteral("abc") << 5 << QStringLiteral("5");
        // A null QString, unlike an empty one, makes the Fixture write a settings file without the
        // key.
        QTest::newRow("missing") << QString() << 5 << QStringLiteral("5");
    }

    void maxUploadSetting()
    {
        QFETCH(QString, stored);
        QFETCH(int, used);
        QFETCH(QString, storedAfter);
        Fixture f(stored);
        QCOMPARE(f.handler->maxUpload(), used);
        // A separate QSettings on the same path looks at the file itself. For a stored "abc" it
        // has to read "5".
        QSettings ini(f.setting->settingsFilePath(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("upgrade/maxUpload")).toString(), storedAfter);

        // Seven entries are more than either limit in the table, so the number of workers equals
        // the limit in use: 3 for the first row, 5 for the others.
        QVERIFY(f.start(f.task(QStringLiteral("{a}"), 7)));
        QVERIFY(f.settled());
        QCOMPARE(f.factory.createdCount(), used);
    }

    // Starts the same task id twice. With a limit of 1, e1 is uploading, e2 is waiting and e3 is
    // stopped when the second Start arrives, which also brings a new e4, so one merge meets four
    // different cases.
    void startMergesIntoAKnownTask()
    {
        Fixture f(QStringLiteral("1"));
        QVERIFY(f.start(f.task(QStringLiteral("{a}"), 3)));
        LocalUpgradeTaskEntry scheduled = f.task(QStringLiteral("{s}"), 2);
        // A task with a schedule descriptor is taken and listed, but its entries stay pending and
        // no worker is made for them.
        scheduled.schedule_descriptor = QStringLiteral("tomorrow");
        QVERIFY(f.start(scheduled));
        QVERIFY(f.settled());
        // Puts e3 into the cancelled state, so that the merge can show an ended entry going back
        // to pending.
        QVERIFY(f.handler->clientSetLocalUpgradeTaskStop(QStringLiteral("{a}"), QStringLiteral("e3")));

        LocalUpgradeTaskEntry again = f.task(QStringLiteral("{a}"), 4);
        again.task_name = QStringLiteral("Renamed");
        // mid(1) drops the leading letter of the id, so e2 gets 127.0.41.2. The new addresses
        // differ from the old ones, which shows entry by entry whether the merge took them.
        for (LocalUpgradeEntry &entry : again.entry_list)
            entry.device_ip = QStringLiteral("127.0.41.%1").arg(entry.entry_id.mid(1));
        QVERIFY(f.start(again));
        QVERIFY(f.settled());

        const LocalUpgradeTaskStatusEntry merged = f.status(QStringLiteral("{a}"));
        // The name from the second Start is not taken over; the task keeps the one it was first
        // given.
        QCOMPARE(merged.task_name, QStringLiteral("Push {a}"));
        // e1 goes on uploading, e2 still waits, the cancelled e3 waits again and e4 has been
        // added.
        const QMap<QString, QString> expected = {{QStringLiteral("e1"), state(Entry::UpgradeStateUploading)},
                                                 {QStringLiteral("e2"), state(Entry::UpgradeStatePending)},
                                                 {QStringLiteral("e3"), state(Entry::UpgradeStatePending)},
                                                 {QStringLiteral("e4"), state(Entry::UpgradeStatePending)}};
        QCOMPARE(statesOf(merged), expected);
        // The running entry belongs to its worker; the idle ones take the new fields.
        QCOMPARE(merged.entry_list[0].device_ip, QStringLiteral("127.0.0.1"));
        QCOMPARE(merged.entry_list[1].device_ip, QStringLiteral("127.0.41.2"));
        QCOMPARE(merged.entry_list[3].device_ip, QStringLiteral("127.0.41.4"));
        // e1 still holds the only place, so the merge may not have started anything.
        QCOMPARE(f.factory.createdCount(), 1);

        // Work goes on in entry order and never reaches the scheduled task.
        f.factory.controls()[0]->report(Entry::UpgradeStateFinished);
        QTRY_COMPARE_WITH_TIMEOUT(f.factory.createdCount(), 2, WaitMs);
        // The next worker is e2 and not the scheduled task's entry, and it runs with the merged
        // address, not the one from the first Start.
        QCOMPARE(f.factory.controls()[1]->params.entry_id, QStringLiteral("e2"));
        QCOMPARE(f.factory.controls()[1]->params.device_ip, QStringLiteral("127.0.41.2"));
        QCOMPARE(statesOf(f.status(QStringLiteral("{s}"))).values(),
                 QStringList(2, state(Entry::UpgradeStatePending)));
    }

    // The states column lists pairs such as "e2=5/0", entry id and then state and error. An entry
    // left out of it is not compared: stopping or clearing the uploading e1 frees its place, so
    // whether e2 is still waiting then depends on timing.
    void stopAndClear_data()
    {
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QString>("taskId");
        QTest::addColumn<QString>("entryId");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QString>("states");
        QTest::addColumn<bool>("workerCancelled");
        const QString a = QStringLiteral("{a}");
        const QStringList all = {QStringLiteral("e1"), QStringLiteral("e2"), QStringLiteral("e3")};
        // The situation before the operation: 2/0 is uploading and 1/0 is waiting. An operation
        // that answers false must leave exactly this behind. In the rows below, 5/0 is cancelled.
        const QString untouched = QStringLiteral("e1=2/0,e2=1/0,e3=1/0");

        QTest::newRow("stop a waiting entry") << false << a << QStringLiteral("e2") << true << all
                                              << QStringLiteral("e1=2/0,e2=5/0,e3=1/0") << false;
        // An entry can be addressed by its device id as well as by its entry id; both name e2
        // here.
        QTest::newRow("stop a waiting entry by device id") << false << a << QStringLiteral("Zelo-000000002") << true
                                                           << all << QStringLiteral("e1=2/0,e2=5/0,e3=1/0") << false;
        QTest::newRow("stop the uploading entry") << false << a << QStringLiteral("e1") << true << all
                                                  << QStringLiteral("e1=5/0") << true;
        // An empty entry id addresses the whole task, both for a stop and for a clear.
        QTest::newRow("stop the whole task") << false << a << QString() << true << all
                                             << QStringLiteral("e1=5/0,e2=5/0,e3=5/0") << true;
        QTest::newRow("stop an unknown entry") << false << a << QStringLiteral("e9") << false << all << untouched << false;
        QTest::newRow("stop an unknown task") << false << QStringLiteral("{b}") << QString() << false << all << untouched
                                              << false;
        QTest::newRow("stop without a task id") << false << QString() << QStringLiteral("e1") << false << all
                                                << untouched << false;
        QTest::newRow("clear a waiting entry") << true << a << QStringLiteral("e2") << true
                                               << QStringList{QStringLiteral("e1"), QStringLiteral("e3")}
                                               << QStringLiteral("e1=2/0,e3=1/0") << false;
        QTest::newRow("clear an entry by device id")
            << true << a << QStringLiteral("Zelo-000000003") << true
            << QStringList{QStringLiteral("e1"), QStringLiteral("e2")} << QStringLiteral("e1=2/0,e2=1/0") << false;
        // The cleared entry vanishes from the status at once, although its worker has yet to be
        // cancelled and destroyed.
        QTest::newRow("clear the uploading entry") << true << a << QStringLiteral("e1") << true
                                                   << QStringList{QStringLiteral("e2"), QStringLiteral("e3")}
                                                   << QString() << true;
        QTest::newRow("clear the whole task") << true << a << QString() << true << QStringList() << QString() << true;
        QTest::newRow("clear an unknown entry") << true << a << QStringLiteral("e9") << false << all << untouched << false;
        QTest::newRow("clear an unknown task") << true << QStringLiteral("{b}") << QString() << false << all << untouched
                                               << false;
    }

    void stopAndClear()
    {
        QFETCH(bool, clear);
        QFETCH(QString, taskId);
        QFETCH(QString, entryId);
        QFETCH(bool, result);
        QFETCH(QStringList, visible);
        QFETCH(QString, states);
        QFETCH(bool, workerCancelled);

        // One device uploads, two wait.
        Fixture f(QStringLiteral("1"));
        QVERIFY(f.start(f.task(QStringLiteral("{a}"), 3)));
        QVERIFY(f.settled());
        // Exactly one worker exists, so the control taken further down is the one for e1.
        QCOMPARE(f.factory.createdCount(), 1);

        const bool answered = clear ? f.handler->clientSetLocalUpgradeTaskClear(taskId, entryId)
                                    : f.handler->clientSetLocalUpgradeTaskStop(taskId, entryId);
        QCOMPARE(answered, result);
        // What the operation itself decided, before any worker has reported.
        const QMap<QString, QString> now = statesOf(f.status(QStringLiteral("{a}")));
        // A QMap returns its keys sorted, so the expected lists in the rows have to be in
        // ascending order too.
        QCOMPARE(now.keys(), visible);
        // An empty column must give no pairs at all. Without SkipEmptyParts it would split into
        // one empty string and compare a nameless entry. For "e2=5/0" the first section is the id
        // and the rest is the expected text.
        for (const QString &pair : states.split(QLatin1Char(','), Qt::SkipEmptyParts))
            QCOMPARE(now.value(pair.section(QLatin1Char('='), 0, 0)), pair.section(QLatin1Char('='), 1));
        // The row's own id, which may be a device id, must no longer find the entry either.
        if (clear && result && !entryId.isEmpty())
            QVERIFY(f.status(QStringLiteral("{a}"), entryId).entry_list.isEmpty());

        // Holding the shared control keeps it usable after the worker itself is gone.
        const std::shared_ptr<WorkerControl> uploading = f.factory.controls()[0];
        // The stop or clear returns before the worker has been told, so both steps are polled for.
        // In the other case the handler settles first, to give a wrong cancel time to happen
        // before its absence is checked.
        if (workerCancelled) {
            QTRY_VERIFY_WITH_TIMEOUT(uploading->cancelled(), WaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(uploading->destroyed(), WaitMs);
        } else {
            QVERIFY(f.settled());
            QVERIFY(!uploading->cancelled());
        }
        // What a stop ended is stored as ended, whether or not it had a worker.
        if (!clear && result) {
            QVERIFY(f.settled());
            const QMap<QString, QString> stored = f.storedStates(QStringLiteral("{a}"));
            for (const QString &pair : states.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                // Just the pairs that expect a cancelled entry are looked up in the store; the
                // others were not ended by the stop.
                if (pair.section(QLatin1Char('='), 1) == state(Entry::UpgradeStateCancelled))
                    QCOMPARE(stored.value(pair.section(QLatin1Char('='), 0, 0)), state(Entry::UpgradeStateCancelled));
            }
        }
        // A task goes once every entry is cleared and idle.
        const bool allCleared = clear && result && entryId.isEmpty();
        // Polled because a cleared task with a running worker stays in the list until that worker
        // has been reaped. In the rows that clear less, or nothing, the task must still be listed.
        QTRY_COMPARE_WITH_TIMEOUT(f.taskList().contains(QStringLiteral("{a}")), !allCleared, WaitMs);
        if (allCleared) {
            QVERIFY(f.settled());
            QVERIFY(f.storedStates(QStringLiteral("{a}")).isEmpty());
        }
    }

    void queriesAndTheTaskList()
    {
        Fixture f(QStringLiteral("1"));
        QVERIFY(f.taskList().isEmpty());
        // The buffer starts with old content to prove that a false answer also empties it, so a
        // caller cannot mistake leftovers for a list.
        QByteArray out = "stale";
        QVERIFY(!f.handler->clientSetLocalUpgradeTaskGetTaskList(out));
        QVERIFY(out.isEmpty());

        LocalUpgradeTaskEntry idle = f.task(QStringLiteral("{idle}"), 2);
        idle.schedule_descriptor = QStringLiteral("later");
        QVERIFY(f.start(idle));
        QVERIFY(f.start(f.task(QStringLiteral("{a}"), 2)));
        // The list follows the order in which the tasks were started. Sorted by id, {a} would come
        // first.
        QCOMPARE(f.taskList(), (QStringList{QStringLiteral("{idle}"), QStringLiteral("{a}")}));

        // The state lookup goes by entry id and so finds nothing under a device id, while the
        // query itself does return the record, as the next check shows.
        QCOMPARE(f.stateOf(QStringLiteral("{a}"), QStringLiteral("Zelo-000000002")), QString());
        QCOMPARE(f.status(QStringLiteral("{a}"), QStringLiteral("Zelo-000000002")).entry_list.value(0).entry_id,
                 QStringLiteral("e2"));
        QVERIFY(f.status(QStringLiteral("{a}"), QStringLiteral("e9")).entry_list.isEmpty());
        QVERIFY(f.status(QStringLiteral("{b}")).entry_list.isEmpty());
        // Without a task id there is nothing to look up, so the query is refused.
        QVERIFY(!f.handler->clientSetLocalUpgradeTaskGetStatus(QString(), QString(), out));

        // A task whose entries are all idle goes at once.
        QVERIFY(f.handler->clientSetLocalUpgradeTaskClear(QStringLiteral("{idle}"), QString()));
        // Compared without polling: the task is scheduled and has no worker that would have to be
        // reaped first.
        QCOMPARE(f.taskList(), QStringList{QStringLiteral("{a}")});
    }

    void statusNeverCarriesAPassword()
    {
        Fixture f;
        LocalUpgradeTaskEntry task = f.task(QStringLiteral("{a}"), 2);
        // One entry has a password and one has none, because the status must keep that difference
        // without showing the password itself.
        task.entry_list[1].device_password.clear();
        QVERIFY(f.start(task));
        QByteArray xml;
        QVERIFY(f.handler->clientSetLocalUpgradeTaskGetStatus(QStringLiteral("{a}"), QString(), xml));
        // The raw document is searched, not the parsed fields, so a password in any part of the
        // XML would be found.
        QVERIFY(!xml.contains(FixturePassword.toUtf8()));
        const LocalUpgradeTaskStatusEntry status = f.status(QStringLiteral("{a}"));
        // A set password is answered as the placeholder and an empty one stays empty.
        QCOMPARE(status.entry_list[0].device_password, QString::fromLatin1(CUpgradeHandler::PasswordPlaceholder));
        QCOMPARE(status.entry_list[1].device_password, QString());
        QTRY_COMPARE_WITH_TIMEOUT(f.factory.createdCount(), 2, WaitMs);
        // The masking concerns the answer alone: the worker still has to receive the real password
        // to log in to the device.
        QCOMPARE(f.factory.control(QStringLiteral("e1"))->params.device_password, FixturePassword);
    }

    // Such a task is taken, but nothing outside the unpacked packages is read and nothing but an
    // address is sent to: the entry ends as a worker would end it, without a worker.
    void startEndsWhatIsNoPackageOrDevice_data()
    {
        QTest::addColumn<QString>("taskFolder");
        QTest::addColumn<QString>("entryFolder");
        QTest::addColumn<QString>("ip");
        // -1: the Start is refused and nothing is kept.
        QTest::addColumn<int>("error");
        const QString package = QStringLiteral("tmp/pkg-1");
        const QString ip = QStringLiteral("127.0.0.1");
        const int fileError = Entry::UpgradeErrorPackageFileError;
        const int netError = Entry::UpgradeErrorNetworkErr;
        QTest::newRow("task folder outside the packages") << QStringLiteral("elsewhere") << package << ip << fileError;
        QTest::newRow("entry folder outside the packages") << package << QStringLiteral("elsewhere") << ip << fileError;
        // The text of this path begins with the package folder, but it resolves to "elsewhere"
        // next to tmp, so comparing prefixes without resolving the path would accept it.
        QTest::newRow("entry folder climbing out")
            << package << QStringLiteral("tmp/pkg-1/../../elsewhere") << ip << fileError;
        // The link itself lies inside tmp and its target outside, so the target has to decide.
        QTest::newRow("entry folder linked out") << package << QStringLiteral("tmp/link") << ip << fileError;
        QTest::newRow("folder that does not exist") << package << QStringLiteral("tmp/missing") << ip << fileError;
        // This folder exists and is not outside, yet it holds the packages and is not one of them.
        QTest::newRow("the packages folder itself") << package << QStringLiteral("tmp") << ip << fileError;
        // The store would not keep these, so they are refused rather than taken and lost.
        QTest::newRow("no folder") << package << QString() << ip << -1;
        QTest::newRow("host name") << package << package << QStringLiteral("localhost") << netError;
        // Common address parsers read 127.1 as 127.0.0.1. The handler takes only the full dotted
        // form with four numbers.
        QTest::newRow("short address form") << package << package << QStringLiteral("127.1") << netError;
        QTest::newRow("IPv6 address") << package << package << QStringLiteral("::1") << netError;
        QTest::newRow("no address") << package << package << QString() << -1;
    }

    void startEndsWhatIsNoPackageOrDevice()
    {
        QFETCH(QString, taskFolder);
        QFETCH(QString, entryFolder);
        QFETCH(QString, ip);
        QFETCH(int, error);
        Fixture f;
        // An empty path has to stay empty. QTemporaryDir would turn it into the data folder itself
        // and the row would test something else.
        const auto inData = [&f](const QString &relative) {
            return relative.isEmpty() ? QString() : f.dir.filePath(relative);
        };
        // The folder outside really exists, so it is refused for where it lies and not for being
        // missing.
        QVERIFY(QDir().mkpath(inData(QStringLiteral("elsewhere"))));
        QVERIFY(QFile::link(inData(QStringLiteral("elsewhere")), inData(QStringLiteral("tmp/link"))));

        LocalUpgradeTaskEntry task = f.task(QStringLiteral("{a}"), 2);
        // The task's folder and the second entry are changed, while e1 keeps its good values and
        // shows whether the rest of the task still runs.
        task.source_url = inData(taskFolder);
        task.entry_list[1].source_url = inData(entryFolder);
        task.entry_list[1].device_ip = ip;
        if (error < 0) {
            // One entry that cannot be stored refuses the whole task: e1 is valid, yet nothing is
            // listed and no worker is made.
            QVERIFY(!f.start(task));
            QVERIFY(f.settled());
            QVERIFY(f.taskList().isEmpty());
            QCOMPARE(f.factory.createdCount(), 0);
            return;
        }
        QVERIFY(f.start(task));
        QVERIFY(f.settled());
        QCOMPARE(f.taskList(), QStringList{QStringLiteral("{a}")});
        QCOMPARE(f.stateOf(QStringLiteral("{a}"), QStringLiteral("e2")), state(Entry::UpgradeStateError, error));
        QCOMPARE(f.storedStates(QStringLiteral("{a}")).value(QStringLiteral("e2")), state(Entry::UpgradeStateError, error));
        // The factory has no control for an entry that never got a worker.
        QVERIFY(!f.factory.control(QStringLiteral("e2")));
        // A task whose own folder is no package runs none of its entries.
        const bool wholeTask = taskFolder != QLatin1String("tmp/pkg-1");
        // With a good task folder e1 runs, which makes one worker. With a bad one the count stays
        // 0 and e1 ends with the same error as e2.
        QCOMPARE(f.factory.createdCount(), wholeTask ? 0 : 1);
        if (wholeTask)
            QCOMPARE(f.stateOf(QStringLiteral("{a}"), QStringLiteral("e1")), state(Entry::UpgradeStateError, error));

        // A document that cannot be read is refused.
        QVERIFY(!f.handler->clientSetLocalUpgradeTaskStart("<ZELO_LOCAL_UPGRADE_DB Version=\"1.0\"><Task/>"));
    }

    void restartResumesUnfinishedWork()
    {
        Fixture f;
        QVERIFY(f.start(f.task(QStringLiteral("{a}"), 3)));
        // Three entries are below the limit of 5, so all of them start without waiting for a
        // place.
        QTRY_COMPARE_WITH_TIMEOUT(f.factory.createdCount(), 3, WaitMs);
        f.factory.control(QStringLiteral("e1"))->report(Entry::UpgradeStateFinished);
        f.factory.control(QStringLiteral("e3"))->report(Entry::UpgradeStateError, Entry::UpgradeErrorNetworkErr);
        QTRY_VERIFY_WITH_TIMEOUT(f.factory.control(QStringLiteral("e3"))->destroyed()
                                     && f.factory.control(QStringLiteral("e1"))->destroyed(), WaitMs);
        // The ended states have to be settled before the restart, because the next handler learns
        // about them from the store.
        QVERIFY(f.settled());

        // The server stops while e2 uploads.
        ScriptedWorkerFactory afterRestart;
        f.restart(&afterRestart);
        // One new worker, for e2. The finished and the failed entry are left alone.
        QTRY_COMPARE_WITH_TIMEOUT(afterRestart.createdCount(), 1, WaitMs);
        QCOMPARE(afterRestart.controls()[0]->params.entry_id, QStringLiteral("e2"));
        // The password came through the store, and the index is still 1: entries keep their place
        // in the task and are not renumbered among those left to run.
        QCOMPARE(afterRestart.controls()[0]->params.device_password, FixturePassword);
        QCOMPARE(afterRestart.controls()[0]->params.device_index, 1u);
        const QMap<QString, QString> expected = {{QStringLiteral("e1"), state(Entry::UpgradeStateFinished)},
                                                 {QStringLiteral("e2"), state(Entry::UpgradeStateUploading)},
                                                 {QStringLiteral("e3"), state(Entry::UpgradeStateError,
                                                                              Entry::UpgradeErrorNetworkErr)}};
        QCOMPARE(statesOf(f.status(QStringLiteral("{a}"))), expected);
        // The local factory is destroyed before the Fixture, so the handler that points to it has
        // to go first.
        f.handler.reset();
    }

    // The entry's check runs without the lock; a client that changes the entry meanwhile must
    // not get values past it. The first check is held open while the entry changes.
    void aRunGetsOnlyWhatWasChecked_data()
    {
        // An error of none means that the changed values are good and must be the ones used.
        // Otherwise the changed values must be refused, although the values checked first were
        // good.
        QTest::addColumn<bool>("clearFirst");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("error");
        const QString package = QStringLiteral("tmp/pkg-2");
        const QString outside = QStringLiteral("elsewhere");
        QTest::newRow("merged: another package and address") << false << package << QStringLiteral("127.0.0.9")
                                                             << int(Entry::UpgradeErrorNone);
        QTest::newRow("merged: a folder outside the packages") << false << outside << QStringLiteral("127.0.0.9")
                                                               << int(Entry::UpgradeErrorPackageFileError);
        QTest::newRow("merged: a host name") << false << package << QStringLiteral("localhost")
                                             << int(Entry::UpgradeErrorNetworkErr);
        // The ids are the same but the task is a new one, so the result of the check begun for the
        // old task may not be applied to it.
        QTest::newRow("cleared, then a new task of the same ids") << true << outside << QStringLiteral("127.0.0.9")
                                                                  << int(Entry::UpgradeErrorPackageFileError);
    }

    void aRunGetsOnlyWhatWasChecked()
    {
        QFETCH(bool, clearFirst);
        QFETCH(QString, folder);
        QFETCH(QString, address);
        QFETCH(int, error);

        Fixture f(QStringLiteral("1"));
        const QString changedFolder = f.dir.filePath(folder);
        // The folder is created so that its location alone decides, not its absence.
        QVERIFY(QDir().mkpath(changedFolder));
        // The first semaphore tells the test that the check has begun, the second lets the check
        // go on.
        std::binary_semaphore checking{0};
        std::binary_semaphore release{0};
        std::atomic<int> checks = 0;
        f.handler->setUnlockedStepHook([&](CUpgradeHandler::UnlockedStep step, const QString &) {
            // Only the first check is held. A later one, made because the entry has changed,
            // passes straight through. The timed acquire lets the handler thread continue even if
            // the test fails before releasing it.
            if (step == CUpgradeHandler::UnlockedStep::Check && checks++ == 0) {
                checking.release();
                release.try_acquire_for(std::chrono::milliseconds(WaitMs));
            }
        });
        QVERIFY(f.start(f.task(QStringLiteral("{a}"), 1)));
        // From here on the handler has taken the old values for its check, so whatever changes
        // below happens behind its back.
        QVERIFY(checking.try_acquire_for(std::chrono::milliseconds(WaitMs)));

        LocalUpgradeTaskEntry changed = f.task(QStringLiteral("{a}"), 1);
        changed.source_url = changedFolder;
        changed.entry_list[0].source_url = changedFolder;
        changed.entry_list[0].device_ip = address;
        // The password changes along with folder and address, so a worker given a mixture of old
        // and new values would be noticed.
        changed.entry_list[0].device_password = QStringLiteral("other-%1").arg(FixturePassword);
        // Each client waits for the store, which the held handler thread writes only later.
        // The rows' values are copied in: the next row reuses their place.
        JoinedThread clearing([&f, clearFirst] {
            if (clearFirst)
                f.handler->clientSetLocalUpgradeTaskClear(QStringLiteral("{a}"), QString());
        });
        // The clear has to be visible before the second Start, or that Start would merge into the
        // old task instead of making a new one.
        if (clearFirst)
            QTRY_VERIFY_WITH_TIMEOUT(f.taskList().isEmpty(), WaitMs);
        JoinedThread starting([&f, xml = taskXml(changed)] { f.handler->clientSetLocalUpgradeTaskStart(xml); });
        // The new address shows in the status while the check is still held, which proves that the
        // change came in before the check ended. Only then is it released.
        QTRY_COMPARE_WITH_TIMEOUT(f.status(QStringLiteral("{a}")).entry_list.value(0).device_ip, address, WaitMs);
        release.release();
        QVERIFY(clearing.wait(WaitMs));
        QVERIFY(starting.wait(WaitMs));
        QVERIFY(f.settled());

        const Entry entry = f.status(QStringLiteral("{a}")).entry_list.value(0);
        if (error != Entry::UpgradeErrorNone) {
            // No worker at all: neither the old values, which passed their check, nor the refused
            // new ones may be run.
            QCOMPARE(f.factory.createdCount(), 0);
            QCOMPARE(statesOf(f.status(QStringLiteral("{a}"))).value(QStringLiteral("e1")),
                     state(Entry::UpgradeStateError, error));
            return;
        }
        QCOMPARE(f.factory.createdCount(), 1);
        const UpgradeWorkerParams &params = f.factory.controls()[0]->params;
        // Folder, address and password must all come from the changed entry.
        QCOMPARE(params.source_url, changedFolder);
        QCOMPARE(params.device_ip, address);
        QCOMPARE(params.device_password, changed.entry_list[0].device_password);
        QCOMPARE(entry.upgrade_state, Entry::UpgradeStateUploading);
    }

    // A Start that merges new entries into a task while the handler reaps one of its workers
    // without the lock: the task's entries grow (and move their index) meanwhile. The reap is held
    // open until the merge is in, and the hook learns that through a relaxed flag, which orders
    // nothing, so that ThreadSanitizer sees any read of the entries that the lock does not order.
    void startMergesIntoARunningTaskWhileItsWorkersFinish()
    {
        // With autoRun the workers finish without being told, so reaping begins by itself.
        Fixture f(QStringLiteral("4"), true);
        constexpr int Entries = 120;
        std::atomic<bool> merged = false;
        std::atomic<int> held = 0;
        f.handler->setUnlockedStepHook([&](CUpgradeHandler::UnlockedStep step, const QString &entryId) {
            if (step != CUpgradeHandler::UnlockedStep::Reap || entryId != QStringLiteral("e1"))
                return;
            held.fetch_add(1, std::memory_order_relaxed);
            // The wait has a time limit, so a merge that never arrives fails the test instead of
            // blocking the handler thread for good.
            QElapsedTimer waited;
            waited.start();
            while (!merged.load(std::memory_order_relaxed) && waited.elapsed() < WaitMs)
                QThread::yieldCurrentThread();
        });
        QVERIFY(f.start(f.task(QStringLiteral("{m}"), 1)));
        // Once the counter is 1 the handler is inside the reap of e1, and the merge below is
        // certain to overlap with it.
        QTRY_COMPARE_WITH_TIMEOUT(held.load(std::memory_order_relaxed), 1, WaitMs);
        // The merge waits for the store, which the held handler thread writes once let go.
        JoinedThread client([&f] { f.handler->clientSetLocalUpgradeTaskStart(taskXml(f.task(QStringLiteral("{m}"), Entries))); });
        // The status shows the merged entries before they are on disk, so the test can see the
        // merge while the reap is still held.
        QTRY_COMPARE_WITH_TIMEOUT(f.status(QStringLiteral("{m}")).entry_list.size(), Entries, WaitMs);
        merged.store(true, std::memory_order_relaxed);
        QVERIFY(client.wait(WaitMs));

        // Then more merges while the workers of the new entries finish on their own.
        JoinedThread more([&f] {
            // Sends entries 121 to 160 one at a time: each document is cut down to its last entry,
            // so it adds one and leaves the others unmentioned.
            for (int n = Entries + 1; n <= Entries + 40; ++n) {
                LocalUpgradeTaskEntry one = f.task(QStringLiteral("{m}"), n);
                one.entry_list = {one.entry_list.constLast()};
                // The last number of the address stays between 1 and 250 for any n; 121 gives 122
                // and 160 gives 161.
                one.entry_list[0].device_ip = QStringLiteral("127.0.1.%1").arg(n % 250 + 1);
                f.handler->clientSetLocalUpgradeTaskStart(taskXml(one));
            }
        });
        QVERIFY(more.wait(60000));
        // Both conditions are needed, because the handler can be idle while workers still run.
        const auto allReaped = [&f] {
            const auto controls = f.factory.controls();
            return f.handler->isIdle() && std::all_of(controls.cbegin(), controls.cend(), [](const auto &control) {
                       return control->destroyed();
                   });
        };
        QTRY_VERIFY_WITH_TIMEOUT(allReaped(), 60000);
        // 120 and 40 make 160 workers, one per entry: no merge made a finished entry run a second
        // time, and none was lost.
        QCOMPARE(f.factory.createdCount(), Entries + 40);
        const QMap<QString, QString> states = statesOf(f.status(QStringLiteral("{m}")));
        QCOMPARE(states.size(), Entries + 40);
        // As a set the values collapse to one, so a single entry in another state would make the
        // comparison fail.
        QCOMPARE(QSet<QString>(states.cbegin(), states.cend()), QSet<QString>{state(Entry::UpgradeStateFinished)});
        QCOMPARE(f.storedStates(QStringLiteral("{m}")), states);
    }

    // A Start or a Clear is answered as stored only once its change is on disk. While the store
    // cannot be written (here a folder stands in its place) the answer says so, the log says why,
    // and the store is tried again until a write carries the change.
    void aFailedWriteIsAnsweredAndRetried()
    {
        Fixture f;
        // There is no store file yet, so a folder can be created under its name, and no file can
        // then be written there.
        QVERIFY(QDir().mkpath(f.storePath()));
        LogCapture::clear();
        // Preset to true, so the false checked below must have been set by the call. The call
        // itself returns true, since the task was taken.
        bool stored = true;
        QVERIFY(f.handler->clientSetLocalUpgradeTaskStart(taskXml(f.task(QStringLiteral("{a}"), 2)), &stored));
        QVERIFY(!stored);
        const QStringList why = LogCapture::lines().filter(QStringLiteral("cannot write"));
        QVERIFY2(!why.isEmpty(), qPrintable(LogCapture::lines().join(QLatin1Char('\n'))));
        QVERIFY(!LogCapture::lines().filter(QStringLiteral("is not on disk")).isEmpty());
        stored = true;
        QVERIFY(f.handler->clientSetLocalUpgradeTaskClear(QStringLiteral("{a}"), QStringLiteral("e2"), &stored));
        QVERIFY(!stored);
        // Taken all the same: the tasks here stay as they were told.
        QCOMPARE(statesOf(f.status(QStringLiteral("{a}"))).keys(), QStringList{QStringLiteral("e1")});
        // A change that is not yet on disk counts as outstanding work, so the handler may not call
        // itself idle.
        QVERIFY(!f.handler->isIdle());

        // Once the disk takes it again, the next write carries both changes, unasked.
        QVERIFY(QDir(f.storePath()).removeRecursively());
        // A single entry e1 in the file proves both changes: the Start that brought the task and
        // the Clear that removed e2.
        QTRY_COMPARE_WITH_TIMEOUT(f.storedStates(QStringLiteral("{a}")).keys(), QStringList{QStringLiteral("e1")}, WaitMs);
        QVERIFY(f.settled());
        // The flag was false before this call, so the call has to set it to true as well.
        QVERIFY(f.handler->clientSetLocalUpgradeTaskStart(taskXml(f.task(QStringLiteral("{b}"), 1)), &stored));
        QVERIFY(stored);
    }

    // A quit right after workers ended, inside the store's write gap: what ended is written
    // before the handler goes, and only the unfinished entry runs after the restart.
    void aQuitWritesWhatEndedSinceTheLastWrite()
    {
        Fixture f;
        QVERIFY(f.start(f.task(QStringLiteral("{a}"), 3)));
        QTRY_COMPARE_WITH_TIMEOUT(f.factory.createdCount(), 3, WaitMs);
        QVERIFY(f.settled());
        f.factory.control(QStringLiteral("e1"))->report(Entry::UpgradeStateFinished);
        f.factory.control(QStringLiteral("e2"))->report(Entry::UpgradeStateError, Entry::UpgradeErrorPasswordMismatch);
        // Waits for the workers to be gone but deliberately not for the handler to settle, since
        // that would give it time to write and leave nothing for the shutdown to do.
        QTRY_VERIFY_WITH_TIMEOUT(f.factory.control(QStringLiteral("e1"))->destroyed()
                                     && f.factory.control(QStringLiteral("e2"))->destroyed(), WaitMs);
        // The write has to be done when this returns. After it a Start is refused, as the next
        // check shows.
        f.handler->shutDown();
        QVERIFY(!f.start(f.task(QStringLiteral("{b}"), 1)));

        ScriptedWorkerFactory afterRestart;
        f.restart(&afterRestart);
        QTRY_COMPARE_WITH_TIMEOUT(afterRestart.createdCount(), 1, WaitMs);
        QVERIFY(f.settled());
        // Counted again after settling, so a late second run of e1 or e2 would be caught too.
        QCOMPARE(afterRestart.createdCount(), 1);
        QCOMPARE(afterRestart.controls()[0]->params.entry_id, QStringLiteral("e3"));
        const QMap<QString, QString> expected = {{QStringLiteral("e1"), state(Entry::UpgradeStateFinished)},
                                                 {QStringLiteral("e2"), state(Entry::UpgradeStateError,
                                                                              Entry::UpgradeErrorPasswordMismatch)},
                                                 {QStringLiteral("e3"), state(Entry::UpgradeStateUploading)}};
        QCOMPARE(statesOf(f.status(QStringLiteral("{a}"))), expected);
        // As the local factory goes out of scope before the Fixture, the handler using it is
        // destroyed here.
        f.handler.reset();
    }

    void aDamagedStoreIsReportedAndKept()
    {
        Fixture f;
        // The handler is gone before the file is overwritten, so it cannot write over the damaged
        // content.
        f.handler.reset();
        QVERIFY(writeFile(f.storePath(), QByteArray(700, '\x17')));
        f.restart();
        // The unreadable file is kept under a new name, which leaves the store's own path free.
        // The handler then starts with no tasks.
        QCOMPARE(f.handler->damagedStorePath(), f.storePath() + QStringLiteral(".damaged"));
        QVERIFY(f.taskList().isEmpty());
        QVERIFY(f.start(f.task(QStringLiteral("{a}"), 1)));
        QVERIFY(f.settled());
        // Compared after a new task has been stored, to show that the later write went to the
        // store and left the kept copy as it was.
        QCOMPARE(readFile(f.handler->damagedStorePath()), QByteArray(700, '\x17'));
        QCOMPARE(f.storedStates(QStringLiteral("{a}")).size(), 1);
    }

    // The stop reaches the handler, then the worker's Upgrading report, both before the handler
    // thread has passed the stop on: it is busy reaping another worker.
    void aStopCrossingAnUpgradingReportStillCancels()
    {
        Fixture f;
        QVERIFY(f.start(f.task(QStringLiteral("{a}"), 2)));
        QTRY_COMPARE_WITH_TIMEOUT(f.factory.createdCount(), 2, WaitMs);
        QVERIFY(f.settled());
        const std::shared_ptr<WorkerControl> first = f.factory.control(QStringLiteral("e1"));
        const std::shared_ptr<WorkerControl> second = f.factory.control(QStringLiteral("e2"));

        // The first worker reports its end but may not exit, so the handler thread stays in its
        // reap and cannot pass the stop of e2 on.
        first->holdExit();
        first->report(Entry::UpgradeStateFinished);
        QTRY_COMPARE_WITH_TIMEOUT(f.stateOf(QStringLiteral("{a}"), QStringLiteral("e1")),
                                  state(Entry::UpgradeStateFinished), WaitMs);
        QVERIFY(f.handler->clientSetLocalUpgradeTaskStop(QStringLiteral("{a}"), QStringLiteral("e2")));
        // The slot is called directly with index 1, which is e2, as if the worker's report had
        // arrived right after the stop.
        f.handler->slot_UpgradeState(QStringLiteral("{a}"), 1, Entry::UpgradeStateUpgrading, 0);
        // The cancelled state wins over the late report. If Upgrading replaced it, the stop would
        // be lost and the worker would run on.
        QCOMPARE(f.stateOf(QStringLiteral("{a}"), QStringLiteral("e2")), state(Entry::UpgradeStateCancelled));
        first->releaseExit();

        // Once the reap is over, the stop has to reach the second worker after all.
        QTRY_VERIFY_WITH_TIMEOUT(second->cancelled(), WaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(second->destroyed(), WaitMs);
        QCOMPARE(f.stateOf(QStringLiteral("{a}"), QStringLiteral("e2")), state(Entry::UpgradeStateCancelled));
        QTRY_COMPARE_WITH_TIMEOUT(f.storedStates(QStringLiteral("{a}")).value(QStringLiteral("e2")),
                                  state(Entry::UpgradeStateCancelled), WaitMs);
    }

    void reportsForUnknownEntriesChangeNothing()
    {
        Fixture f(QStringLiteral("1"));
        QVERIFY(f.start(f.task(QStringLiteral("{a}"), 2)));
        QVERIFY(f.settled());
        f.handler->slot_UpgradeState(QStringLiteral("{b}"), 0, Entry::UpgradeStateFinished, 0);
        // The task has the indexes 0 and 1, so 7 must be rejected by a range check before any
        // entry is touched.
        f.handler->slot_UpgradeState(QStringLiteral("{a}"), 7, Entry::UpgradeStateFinished, 0);
        // e2 waits and has no worker whose report this could be.
        f.handler->slot_UpgradeState(QStringLiteral("{a}"), 1, Entry::UpgradeStateFinished, 0);
        f.handler->slot_UploadFileProgress(QStringLiteral("{a}"), 1, 1, 1, 10, 10);
        QVERIFY(f.settled());
        const QMap<QString, QString> expected = {{QStringLiteral("e1"), state(Entry::UpgradeStateUploading)},
                                                 {QStringLiteral("e2"), state(Entry::UpgradeStatePending)}};
        QCOMPARE(statesOf(f.status(QStringLiteral("{a}"))), expected);
        // If the false Finished had been taken for e1 or had freed a place, a second worker would
        // have been made.
        QCOMPARE(f.factory.createdCount(), 1);
    }

    // The task API's threads may ask before anyone else; the reports still need the
    // application's thread. The program installs no worker factory here, so entries fail.
    void theProgramHandlerIsMadeOnceForEveryThread()
    {
        std::vector<std::unique_ptr<JoinedThread>> askers;
        QMutex mutex;
        QSet<CUpgradeHandler *> seen;
        for (int n = 0; n < 4; ++n) {
            // The asking threads share the set under a mutex and are all waited for before it is
            // read, so the references captured here stay valid.
            askers.push_back(std::make_unique<JoinedThread>([&] {
                CUpgradeHandler *handler = CUpgradeHandler::getInstance();
                QMutexLocker lock(&mutex);
                seen.insert(handler);
            }));
        }
        for (const auto &asker : askers)
            QVERIFY(asker->wait(WaitMs));
        QCOMPARE(seen.size(), 1);
        CUpgradeHandler *handler = *seen.cbegin();
        QCOMPARE(handler, CUpgradeHandler::getInstance());
        // The handler may have been made by one of the four threads, but it must belong to this
        // one, where the event loop that delivers its queued reports keeps running.
        QCOMPARE(handler->thread(), QThread::currentThread());
        const QString dataFolder = LocalUpgradeServer::MySetting::getInstance()->getZeloUpgradeServiceFolder();
        QCOMPARE(handler->upgradeInfoFilePath(), dataFolder + QStringLiteral("/upgradeInfo"));

        const QString package = dataFolder + QStringLiteral("/tmp/pkg-1");
        QVERIFY(QDir().mkpath(package));
        QVERIFY(handler->clientSetLocalUpgradeTaskStart(taskXml(makeTask(QStringLiteral("{p}"), package, 1))));
        QByteArray xml;
        LocalUpgradeTaskStatusEntry status;
        // The answer, its parsing and the state are checked together in each poll, because the
        // entry fails on the handler's own thread some time after the Start was answered.
        QTRY_VERIFY_WITH_TIMEOUT(handler->clientSetLocalUpgradeTaskGetStatus(QStringLiteral("{p}"), QString(), xml)
                                     && LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(xml, status) == 0
                                     && statesOf(status).value(QStringLiteral("e1"))
                                         == state(Entry::UpgradeStateError, Entry::UpgradeErrorUnknown),
                                 WaitMs);
        // Octal 0600: only the owner may read or write the store, which also holds the device
        // passwords.
        QTRY_COMPARE_WITH_TIMEOUT(fileMode(handler->upgradeInfoFilePath()), 0600, WaitMs);
    }

    void concurrentClientsReportsAndReapsEndCleanly()
    {
        Fixture f(QStringLiteral("3"), true);
        std::vector<std::unique_ptr<JoinedThread>> clients;
        for (int client = 0; client < 4; ++client) {
            // The client number is captured by value, since the loop variable changes while the
            // thread runs. Each client works on its own task, {c0} to {c3}.
            clients.push_back(std::make_unique<JoinedThread>([&f, client] {
                const QString taskId = QStringLiteral("{c%1}").arg(client);
                QByteArray out;
                // Of the 25 rounds, 1, 4, 7 and so on stop e2, and 2, 5, 8 and so on clear the
                // task. The last, round 24, does neither, so the clients end on a plain Start. The
                // answers are ignored because they depend on how the threads interleave.
                for (int round = 0; round < 25; ++round) {
                    f.handler->clientSetLocalUpgradeTaskStart(taskXml(f.task(taskId, 4)));
                    f.handler->clientSetLocalUpgradeTaskGetStatus(taskId, QString(), out);
                    if (round % 3 == 1)
                        f.handler->clientSetLocalUpgradeTaskStop(taskId, QStringLiteral("e2"));
                    if (round % 3 == 2)
                        f.handler->clientSetLocalUpgradeTaskClear(taskId, QString());
                    f.handler->clientSetLocalUpgradeTaskGetTaskList(out);
                }
            }));
        }
        // The reports reach the handler on this thread meanwhile.
        const auto allDone = [&clients] {
            return std::all_of(clients.cbegin(), clients.cend(), [](const auto &thread) { return thread->isFinished(); });
        };
        // Polled rather than joined straight away, so that this thread goes on processing events
        // and the workers' reports get through while the clients run.
        QTRY_VERIFY_WITH_TIMEOUT(allDone(), 60000);
        for (const auto &client : clients)
            QVERIFY(client->wait(WaitMs));
        const auto allReaped = [&f] {
            const auto controls = f.factory.controls();
            return f.handler->isIdle()
                && std::all_of(controls.cbegin(), controls.cend(), [](const auto &control) { return control->destroyed(); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(allReaped(), 60000);
        QVERIFY(f.factory.createdCount() > 0);
        for (int client = 0; client < 4; ++client) {
            // Whatever the interleaving was, no entry may be left uploading without a worker or
            // waiting with nobody to start it.
            for (const QString &value : statesOf(f.status(QStringLiteral("{c%1}").arg(client))))
                QVERIFY2(value != state(Entry::UpgradeStateUploading) && value != state(Entry::UpgradeStatePending),
                         qPrintable(value));
        }
    }
};

// Runs the tests with a QCoreApplication and no GUI; the waits above need its event loop. The moc
// file is included because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_CUpgradeHandler)
#include "tst_cupgradehandler.moc"
