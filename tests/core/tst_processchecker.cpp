#include "core/processchecker.h"

#include "platform/processlister.h"

#include <QFile>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

// Running programs as the test sets them; called on the checker's worker thread.
class FakeLister final : public Platform::ProcessLister
{
public:
    bool imageNames(QStringList *names) override
    {
        QMutexLocker locker(&_mutex);
        ++_calls;
        _thread = QThread::currentThread();
        while (_held)
            _release.wait(&_mutex);
        *names = _names;
        return _readable;
    }

    // While held, a check never ends: the lister stands for a system that does not answer.
    void hold(bool held)
    {
        QMutexLocker locker(&_mutex);
        _held = held;
        _release.wakeAll();
    }

    QThread *thread()
    {
        QMutexLocker locker(&_mutex);
        return _thread;
    }

    void set(const QStringList &names, bool readable = true)
    {
        QMutexLocker locker(&_mutex);
        _names = names;
        _readable = readable;
    }

    int calls()
    {
        QMutexLocker locker(&_mutex);
        return _calls;
    }

private:
    QMutex _mutex;
    QStringList _names;
    bool _readable = true;
    int _calls = 0;
    bool _held = false;
    QThread *_thread = nullptr;
    QWaitCondition _release;
};

// Returns once everything queued on thread so far has run there.
void drain(QThread *thread)
{
    QObject marker;
    marker.moveToThread(thread);
    QMetaObject::invokeMethod(&marker, [] {}, Qt::BlockingQueuedConnection);
    marker.moveToThread(nullptr);
}

QList<bool> states(const QSignalSpy &spy)
{
    QList<bool> result;
    for (const QList<QVariant> &args : spy)
        result.append(args.at(0).toBool());
    return result;
}

constexpr int kLong = 100000; // seconds: the timer never fires during a test

} // namespace

class tst_ProcessChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void judgesOnlyChanges()
    {
        auto lister = std::make_shared<FakeLister>();
        ProcessChecker checker(lister);
        QSignalSpy spy(&checker, &ProcessChecker::stateChanged);

        // No name yet: not running, and nothing is listed.
        lister->set({"ZeloDepot"});
        QCOMPARE(checker.checkNow(), 0);
        QCOMPARE(lister->calls(), 0);
        QVERIFY(!checker.isProcessRunning());

        QCOMPARE(checker.start("ZeloDepot", kLong), 0);
        QVERIFY(checker.isActive());
        QVERIFY(spy.wait(5000));

        struct Step
        {
            QStringList names;
            bool readable;
            bool expectRunning;
        };
        const Step steps[] = {
            {{"bash", "ZeloDepot"}, true, true},  // no change, no signal
            {{"zelodepot"}, true, false},         // letter case counts
            {{"ZeloDepot"}, true, true},
            {{}, false, true},                    // an unreadable list keeps the judgement
            {{"ZeloDepotX"}, true, false},        // the whole name, not a prefix
        };
        for (const Step &step : steps) {
            lister->set(step.names, step.readable);
            QCOMPARE(checker.checkNow(), 0);
            QCOMPARE(checker.isProcessRunning(), step.expectRunning);
        }
        QCOMPARE(states(spy), QList<bool>({true, false, true, false}));

        QCOMPARE(checker.stop(), 0);
        QVERIFY(!checker.isActive());
    }

    void absentFromTheStartIsSilent()
    {
        auto lister = std::make_shared<FakeLister>();
        ProcessChecker checker(lister);
        QSignalSpy spy(&checker, &ProcessChecker::stateChanged);
        lister->set({"Other"});
        checker.start("ZeloDepot", kLong);
        // A later check for a present program reports after the first, which said nothing.
        checker.start("Other", kLong);
        QVERIFY(spy.wait(5000));
        QCOMPARE(states(spy), QList<bool>({true}));
        QCOMPARE(lister->calls(), 2);
    }

    void pendingChecksAreNotRepeated()
    {
        auto lister = std::make_shared<FakeLister>();
        ProcessChecker checker(lister);
        QSignalSpy spy(&checker, &ProcessChecker::stateChanged);
        lister->set({"ZeloDepot"});

        QCOMPARE(checker.start("ZeloDepot", 0), -1);
        QVERIFY(!checker.isActive());

        // Without returning to the event loop no check can have reported: the second tick is
        // dropped, a start queues its check anyway.
        checker.start("ZeloDepot", kLong); // check 1
        checker.timeout();                 // check 2
        checker.timeout();                 // dropped
        checker.start("Other", kLong);     // check 3, judged not running
        QVERIFY(spy.wait(5000));
        QTRY_COMPARE(states(spy), QList<bool>({true, false}));
        QCOMPARE(lister->calls(), 3);
    }

    // Only a positive interval starts the timer; a negative one would spin the caller's thread.
    void intervals_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("repeats"); // several checks within a test's patience

        QTest::newRow("zero") << 0 << -1 << false << false;
        QTest::newRow("negative") << -5 << -1 << false << false;
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << -1 << false << false;
        QTest::newRow("one second") << 1 << 0 << true << true;
        QTest::newRow("long intervals saturate") << std::numeric_limits<int>::max() << 0 << true << false;
    }
    void intervals()
    {
        QFETCH(int, seconds);
        QFETCH(int, result);
        QFETCH(bool, active);
        QFETCH(bool, repeats);

        auto lister = std::make_shared<FakeLister>();
        ProcessChecker checker(lister, 10); // a "second" of 10 ms
        QCOMPARE(checker.start(QStringLiteral("ZeloDepot"), seconds), result);
        QCOMPARE(checker.isActive(), active);
        if (repeats)
            QTRY_VERIFY_WITH_TIMEOUT(lister->calls() >= 3, 5000);
        else if (active)
            QTRY_VERIFY_WITH_TIMEOUT(lister->calls() >= 1, 5000);
        else
            QCOMPARE(lister->calls(), 0);
        checker.stop();
    }

    // checkNow ends on the next report, also that of a check pending before it was called, and
    // gives up when the system never answers.
    void checkNowIsBounded_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("result");

        QTest::newRow("nothing pending") << "" << 0;
        QTest::newRow("the pending check's report already waits") << "pending" << 0;
        QTest::newRow("a check that never ends") << "hung" << -1;
    }
    void checkNowIsBounded()
    {
        QFETCH(QString, before);
        QFETCH(int, result);

        auto lister = std::make_shared<FakeLister>();
        lister->set({"ZeloDepot"});
        ProcessChecker checker(lister);
        checker.setCheckNowTimeout(300);
        QCOMPARE(checker.start(QStringLiteral("ZeloDepot"), kLong), 0);
        QTRY_VERIFY_WITH_TIMEOUT(checker.isProcessRunning(), 5000);
        lister->set({});
        if (before == QLatin1String("pending")) {
            // A tick's check runs and reports before checkNow is called: its report waits in
            // this thread's queue.
            checker.timeout();
            drain(lister->thread());
            QCOMPARE(lister->calls(), 2);
        }
        if (before == QLatin1String("hung"))
            lister->hold(true);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(checker.checkNow(), result);
        QVERIFY2(clock.elapsed() < 5000, QByteArray::number(clock.elapsed()));
        if (result == 0)
            QVERIFY(!checker.isProcessRunning());
        lister->hold(false);
        checker.stop();
    }

    void findsARealProcess()
    {
        const QString sleepPath = QStandardPaths::findExecutable("sleep");
        QVERIFY(!sleepPath.isEmpty());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A name of our own, longer than the kernel's 15-character short name.
        const QString name = QStringLiteral("zeloprobe-%1").arg(QRandomGenerator::system()->generate(), 8, 16,
                                                                QLatin1Char('0'));
        const QString program = dir.filePath(name);
        QVERIFY(QFile::copy(sleepPath, program));

        ProcessChecker checker;
        QSignalSpy spy(&checker, &ProcessChecker::stateChanged);
        QProcess process;
        process.start(program, {"30"});
        QVERIFY(process.waitForStarted(5000));
        checker.start(name, kLong);
        QVERIFY(spy.wait(5000));
        QVERIFY(checker.isProcessRunning());

        process.kill();
        QVERIFY(process.waitForFinished(5000));
        checker.checkNow();
        QVERIFY(!checker.isProcessRunning());
        QCOMPARE(states(spy), QList<bool>({true, false}));
    }
};

QTEST_GUILESS_MAIN(tst_ProcessChecker)
#include "tst_processchecker.moc"
