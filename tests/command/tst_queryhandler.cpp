/*
 * Checks what QueryHandler sends and reports when the device gives scripted answers or none.
 * init() creates the device and then a handler on its link, with a validator that logs each
 * question into _asked and a callback that fills _reports. A test scripts an answer, starts an
 * operation, waits for a number of reports or for the handler to become idle, and compares short
 * report texts and the request ids seen by the device. One test builds its own handler on a worker
 * thread and collects the reports under a mutex.
 */
#include "command/legacy/queryhandler.h"
#include "devopt/firmwarerequirementtable.h"
#include "devopt/operation.h"
#include "support/legacydevicefixture.h"
#include "support/reportrecorder.h"
#include "support/testvalidator.h"

#include <QMutex>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

constexpr int Interval = 150;
using Fixture = LegacyDeviceFixture;

// Reports as a routine thread sees them, with the thread each one arrived on.
struct ThreadReports
{
    // Guards both lists: the worker thread appends while the test thread polls.
    QMutex mutex;
    QList<int> statuses;
    QList<QThread *> threads;

    // A plain function with a context pointer, as the callback type wants; the ThreadReports
    // object must outlive the handler that reports to it.
    static void onReport(void *context, const QString &, bool, int status, int, int, const QByteArray *)
    {
        auto *self = static_cast<ThreadReports *>(context);
        QMutexLocker locker(&self->mutex);
        // Both appends happen under one lock, so once statusList() shows a report, its thread is
        // in the other list too.
        self->statuses.append(status);
        self->threads.append(QThread::currentThread());
    }
    // Returns a copy made under the lock, so the caller can compare it while further reports
    // arrive.
    QList<int> statusList()
    {
        QMutexLocker locker(&mutex);
        return statuses;
    }
};

} // namespace

// Legacy queries against a simulated device that answers what each test scripts: the reports a
// query gives, the request form chosen by the firmware, and the ALL_DATA split.
class tst_QueryHandler : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Fixture> _device;
    std::unique_ptr<QueryHandler> _handler;
    ReportRecorder _reports;
    // Filled by the validator through a pointer, with entries such as "query 58/0".
    QStringList _asked;

    void start(int option, int sub) { _handler->startOperation(Operation::find(option, sub)); }
    // Waits for at least this many reports; more may follow, so exact lists are compared
    // afterwards.
    bool waitForReports(int count)
    {
        return QTest::qWaitFor([&] { return _reports.reports.size() >= count; }, Fixture::Timeout);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The firmware table is built by its first reader; build it before timing anything.
        DevOptDef::isSupportedByFirmware(1, QStringLiteral("1.0.0"), 640);
    }

    void init()
    {
        _device = std::make_unique<Fixture>();
        QVERIFY(_device->start());
        _handler = std::make_unique<QueryHandler>(_device->comm);
        _handler->setDelegate(new TestValidator(true, {}, &_asked));
        _handler->setReplyCallback(_reports.callback());
        QVERIFY(_handler->setSenderInterval(Interval));
        _reports.reports.clear();
        _asked.clear();
    }

    void cleanup()
    {
        // The handler goes first because it was built on the device's comm.
        _handler.reset();
        _device.reset();
    }

    void answeredQueryReportsItsPayload()
    {
        _device->answer(58, 0, Fixture::datagram(58, 0, 0, "Room 1"));
        start(58, 0);
        QVERIFY(waitForReports(2));
        // A brief reads option, sub-operation, status, ok or error, then the payload in hex or a
        // dash: first the start with status 1, then the answer with status 2.
        QCOMPARE(_reports.briefs(), (QStringList {"58.0 1 ok -", "58.0 2 ok " + QString::fromLatin1(QByteArray("Room 1").toHex())}));
        QCOMPARE(_asked, QStringList {"query 58/0"});
        // Polled, because the handler may still be busy for a moment after its final report.
        QTRY_VERIFY_WITH_TIMEOUT(!_handler->isBusy(), Fixture::Timeout);
    }

    void refusalsSendNothing()
    {
        start(58, 0);
        start(11, 0); // busy: the first run has the sender
        _handler->startOperation(Operation::find(58, 1)); // a set: not a query handler's
        QVERIFY(waitForReports(1));
        // The refusal of 11/0 comes ahead of the reports of the running 58/0 query, so it is the
        // first entry.
        QCOMPARE(_reports.reports.first().brief(), QStringLiteral("11.0 4 error -"));
        QVERIFY(_reports.reports.first().message.isEmpty());

        QueryHandler refusing(_device->comm);
        refusing.setDelegate(new TestValidator(false, QStringLiteral("No permission.")));
        ReportRecorder refused;
        refusing.setReplyCallback(refused.callback());
        refusing.startOperation(Operation::find(12, 0));
        // Compared without waiting: a refusal is reported inside startOperation(). The validator's
        // text is not passed on, so the message stays empty.
        QCOMPARE(refused.briefs(), QStringList {"12.0 4 error -"});
        QVERIFY(refused.reports.first().message.isEmpty());

        QueryHandler undelegated(_device->comm);
        undelegated.setReplyCallback(refused.callback());
        undelegated.startOperation(Operation::find(12, 0));
        // Still 1: without a delegate the query is dropped with no report.
        QCOMPARE(refused.reports.size(), 1);

        QTRY_VERIFY_WITH_TIMEOUT(!_handler->isBusy(), Fixture::Timeout);
        // The unanswered 58/0 is sent three times before the handler gives up; the refused
        // operations leave no trace here.
        QCOMPARE(_device->requestIds(), (QStringList {"58/0", "58/0", "58/0"}));
    }

    void queryWithoutRequestTimesOut()
    {
        start(62, -1); // the option as a whole: sub-operation 0, which has no query
        QVERIFY(waitForReports(4));
        // Three attempts are reported with status 1 and then the timeout with status 0, although
        // nothing reaches the device.
        QCOMPARE(_reports.briefs(), (QStringList {"62.0 1 ok -", "62.0 1 ok -", "62.0 1 ok -", "62.0 0 error -"}));
        QVERIFY(_device->requests.isEmpty());
    }

    void secondQueryFormFollowsFirmware_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QByteArray>("reply");

        const QByteArray allData = Fixture::datagram(1, 1, 0, QByteArray::fromHex("0437020a"));
        QTest::newRow("ALL_DATA, older firmware") << "v2.6.1" << 1 << "1/0" << allData;
        QTest::newRow("ALL_DATA, capable firmware: answered as the first form") << "v2.6.2" << 1 << "1/1" << allData;
        const QByteArray password = Fixture::datagram(51, 0, 0, QByteArray::fromHex("0102"));
        QTest::newRow("password, older firmware") << "v2.6.1" << 51 << "51/0" << password;
        QTest::newRow("password, capable firmware: answered as the first form") << "v2.6.2" << 51 << "51/3" << password;
    }

    void secondQueryFormFollowsFirmware()
    {
        QFETCH(QString, version);
        QFETCH(int, option);
        QFETCH(QString, request);
        QFETCH(QByteArray, reply);

        _device->setDeviceIdentity(version, 1);
        _device->answer(option, 0, reply);
        // Both request forms get an answer, so the recorded id shows which form the handler chose,
        // not which one happened to be answered.
        _device->answer(option, option == 1 ? 1 : 3, reply);
        start(option, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!_handler->isBusy(), Fixture::Timeout);
        QCOMPARE(_device->requestIds().join(","), request);
        QCOMPARE(_reports.reports.last().status, 2);
        // The ALL_DATA reply holds one item with option byte 0x37, which is 55, and its report
        // comes after that of the whole reply.
        QCOMPARE(_reports.reports.last().cmd, option == 1 ? 55 : option);
    }

    void allDataIsSplitIntoItems()
    {
        // Items: device name (skipped), QDV edition and password as bare headers, a QDV version.
        const QByteArray items = QByteArray::fromHex("083a0000526f6f6d") + QByteArray::fromHex("04360300")
            + QByteArray::fromHex("04330009") + QByteArray::fromHex("0937000076312e322e")
            + QByteArray::fromHex("0a"); // a cut item ends the walk
        _device->answer(1, 0, Fixture::datagram(1, 0, 0, items));
        start(1, 0);
        // One start, one report of the whole payload and three items; the device name adds none.
        QVERIFY(waitForReports(5));
        QCOMPARE(_reports.briefs(),
                 (QStringList {"1.0 1 ok -", "1.0 2 ok " + QString::fromLatin1(items.toHex()), "54.0 2 ok 03", "51.0 2 ok ",
                               "55.0 2 ok " + QString::fromLatin1(QByteArray("v1.2.").toHex())}));
    }

    void handlerOnAnotherThreadHearsItsRunThere()
    {
        _device->answer(58, 0, Fixture::datagram(58, 0, 0, "Room"));
        QThread worker;
        worker.start();
        QObject inWorker;
        inWorker.moveToThread(&worker);
        ThreadReports seen;
        std::unique_ptr<QueryHandler> handler;
        // The handler is created on the worker so that it belongs to that thread. The blocking
        // call keeps the captured locals valid and makes sure the run has started before the test
        // goes on.
        QMetaObject::invokeMethod(
            &inWorker,
            [&] {
                handler = std::make_unique<QueryHandler>(_device->comm);
                handler->setDelegate(new TestValidator());
                handler->setReplyCallback({&ThreadReports::onReport, &seen});
                handler->startOperation(Operation::find(58, 0));
            },
            Qt::BlockingQueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(seen.statusList(), (QList<int> {1, 2}), Fixture::Timeout);
        QCOMPARE(seen.threads, (QList<QThread *> {&worker, &worker}));
        // Destroyed on its own thread, and before quit(), as the blocking call needs the worker's
        // event loop.
        QMetaObject::invokeMethod(&inWorker, [&] { handler.reset(); }, Qt::BlockingQueuedConnection);
        worker.quit();
        worker.wait();
    }

    void deviceIdIsReportedUnderItsAnswer()
    {
        // The request is 64/0 but the reply says 64/1, and the report follows the reply. The
        // explicit length 6 keeps the trailing NUL in the payload.
        _device->answer(64, 0, Fixture::datagram(64, 1, 2, QByteArray("ZB-77\0", 6)));
        start(64, 0);
        QVERIFY(waitForReports(2));
        QCOMPARE(_reports.reports.at(1).cmd, 64);
        QCOMPARE(_reports.reports.at(1).subopt, 1);
        QCOMPARE(_reports.reports.at(1).status, 2);
    }
};

QTEST_GUILESS_MAIN(tst_QueryHandler)
#include "tst_queryhandler.moc"
