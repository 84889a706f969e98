#include "core/processchecker.h"

#include "platform/processlister.h"

#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Running programs as the test sets them; called on the checker's worker thread.
class FakeLister final : public Platform::ProcessLister
{
public:
    bool imageNames(QStringList *names) override
    {
        QMutexLocker locker(&_mutex);
        ++_calls;
        *names = _names;
        return _readable;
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
};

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
