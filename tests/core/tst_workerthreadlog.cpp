#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <memory>

// Every test program's main(): other threads' messages never reach QtTest's logger, which is not
// safe against them; the GUI thread's still do, for QTest::ignoreMessage and a failure's log.
class tst_WorkerThreadLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workerMessagesGoAroundTheLogger();
};

void tst_WorkerThreadLog::workerMessagesGoAroundTheLogger()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^from a worker thread")));
    const std::unique_ptr<QThread> worker(QThread::create([] {
        qWarning("from a worker thread");
        qDebug("from a worker thread, a debug message");
    }));
    worker->start();
    QVERIFY(worker->wait(10000));

    QTest::ignoreMessage(QtWarningMsg, "from the GUI thread");
    qWarning("from the GUI thread");
}

QTEST_GUILESS_MAIN(tst_WorkerThreadLog)
#include "tst_workerthreadlog.moc"
