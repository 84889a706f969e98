#include "platform/singleinstanceguard.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

// Two guards on one path stand for two processes: the lock file refuses a second holder whether it
// is another process or not. The sending side blocks, so it runs on a thread of its own while the
// running side serves its event loop here.
class tst_SingleInstanceGuard : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    QString path() const { return _dir.filePath(QString::fromLatin1(QTest::currentTestFunction())); }

private Q_SLOTS:
    void secondInstanceDeliversItsMessage()
    {
        SingleInstanceGuard running(path());
        QVERIFY(!running.isRunning());
        QSignalSpy received(&running, &SingleInstanceGuard::messageReceived);

        std::atomic<int> delivered{-1};
        std::thread starting([&] {
            SingleInstanceGuard second(path());
            delivered = second.isRunning() && second.sendMessage(QStringLiteral("activateWindow"), 5000) ? 1 : 0;
        });
        QTRY_COMPARE_WITH_TIMEOUT(delivered.load(), 1, 6000);
        starting.join();
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 2000);
        QCOMPARE(received.first().first().toString(), QStringLiteral("activateWindow"));
    }

    void hangingInstanceTimesOut()
    {
        SingleInstanceGuard running(path());
        QVERIFY(!running.isRunning());

        // The running side serves no events while the message waits for its acknowledgement.
        bool delivered = true;
        QElapsedTimer elapsed;
        elapsed.start();
        std::thread starting([&] {
            SingleInstanceGuard second(path());
            delivered = second.isRunning() && second.sendMessage(QStringLiteral("activateWindow"), 400);
        });
        starting.join();
        QVERIFY(!delivered);
        QVERIFY(elapsed.elapsed() >= 400);
    }

    void closedGuardLetsANewInstanceRun()
    {
        auto old = std::make_unique<SingleInstanceGuard>(path());
        QVERIFY(!old->isRunning());
        old->close();

        SingleInstanceGuard fresh(path());
        QVERIFY(!fresh.isRunning());
        SingleInstanceGuard third(path());
        QVERIFY(third.isRunning());
    }
};

QTEST_GUILESS_MAIN(tst_SingleInstanceGuard)

#include "tst_singleinstanceguard.moc"
