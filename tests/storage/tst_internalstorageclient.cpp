/*
 * Each test runs a real client against the backend held by the fixture, plants changes there and
 * waits for the client's callback. The callback appends pairs of event and result to an Events
 * object, which the tests watch with a time limit because replies arrive through the event loop.
 * newClient sets host, credentials, token and callback before the first request. A fixture lasts
 * for one test, and cleanup also asks it whether the password or the token leaked.
 */
#include "support/backendfixture.h"

#include "storage/devicedata.h"
#include "storage/remote/internalstorageclient.h"
#include "transport/rest/restfultracker.h"

#include <QTest>

#include <memory>

namespace {

// Limit in milliseconds for one wait. The QTRY macros go on as soon as the condition holds, so the
// high value costs time only when a test fails.
constexpr int Wait = 15000;
// One constant, because cleanup has to look for the same text that newClient gives to the client.
const QString password = QStringLiteral("pw-Sorb-77");

struct Events
{
    QList<QPair<int, int>> seen; // event, result

    // The context is the Events object passed to setDiffCallback, which must outlive the client.
    // The tests declare events before client, so the client is destroyed first.
    static void onDiff(void *context, _InternalStorageClient *, int event, int result)
    {
        static_cast<Events *>(context)->seen.append({event, result});
    }
};

} // namespace

// The change feed against a simulated storage service on loopback: counts and status while
// polling, the changed records and the reset that restarts polling.
class tst_InternalStorageClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void countsReachTheCallerOnlyWhilePolling();
    void countReplies_data();
    void countReplies();
    void statusMode();
    void changedRecords();
    void resetRestartsPolling();
    void pollTimerRepeats();

private:
    std::unique_ptr<_InternalStorageClient> newClient(Events &events);

    std::unique_ptr<BackendFixture> _fixture;
};

// QTest calls this before each test function, so planted changes, fixed replies and error statuses
// do not carry over to the next one.
void tst_InternalStorageClient::init()
{
    _fixture = std::make_unique<BackendFixture>();
    // When this fails, QTest does not run the test function itself.
    QVERIFY(_fixture->isReady());
    _fixture->backend->addUser(QStringLiteral("alice"), password);
}

void tst_InternalStorageClient::cleanup()
{
    // The token has to be read before the reset destroys the backend. The verdict comes last
    // because QVERIFY2 returns at once on failure and would otherwise leave the old fixture in
    // place.
    const QStringList leaked =
        BackendFixture::takeLeaks({password, _fixture->backend->tokenOf(QStringLiteral("alice"))});
    _fixture.reset();
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(u'\n')));
}

// The returned client is set up but not yet polling; startPolling or a successful resetDiffData
// begins that.
std::unique_ptr<_InternalStorageClient> tst_InternalStorageClient::newClient(Events &events)
{
    auto client = std::make_unique<_InternalStorageClient>();
    client->setHost(_fixture->host(), _fixture->port());
    client->setAuthorization(QStringLiteral("alice"), password);
    client->setToken(_fixture->backend->issueToken(QStringLiteral("alice")));
    client->setDiffCallback(&Events::onDiff, &events);
    // Long enough that no tick comes during a test unless it asks for one.
    client->setPollInterval(60000);
    return client;
}

SimulatedBackend::Record deviceRecord(const QString &ip)
{
    return SimulatedBackend::Record{QStringLiteral("Device"), {{"ip", ip}, {"DN", "CN=" + ip}}};
}

void tst_InternalStorageClient::countsReachTheCallerOnlyWhilePolling()
{
    Events events;
    auto client = newClient(events);
    QCOMPARE(client->pollInterval(), 60000);
    for (int i = 0; i < 7; ++i)
        _fixture->backend->addForeignChange(deviceRecord(QStringLiteral("10.3.0.%1").arg(i)), QStringLiteral("CU"));
    // The interval is 60 seconds and the wait below only 15, so the event must come from a poll
    // that startPolling makes at once.
    client->startPolling();
    QVERIFY(client->isPolling());
    QTRY_COMPARE_WITH_TIMEOUT(events.seen, (QList<QPair<int, int>>{{_InternalStorageClient::e_Count, 0}}), Wait);
    QCOMPARE(client->diffCount(), 7);
    // Asking for the count leaves the changes on the server: the seven are still counted below,
    // where one more makes 8.
    QCOMPARE(_fixture->backend->requestsTo("/DataStorage/DiffData").first().body, "Action=GetCountAndKeep");

    // Stopped, the same answer updates the count but raises no event.
    client->stopPolling();
    _fixture->backend->addForeignChange(deviceRecord(QStringLiteral("10.3.1.1")), QStringLiteral("D"));
    // A request made by hand works without polling. No event announces its reply, so the next line
    // waits for the count itself.
    client->requestDiffData();
    QTRY_COMPARE_WITH_TIMEOUT(client->diffCount(), 8, Wait);
    client->getDiffData();
    // Fetching the records raises its event even with polling stopped. A total of 2 also proves
    // that the count of 8 raised none.
    QTRY_COMPARE_WITH_TIMEOUT(events.seen.size(), 2, Wait);
    QCOMPARE(events.seen.last(), qMakePair(int(_InternalStorageClient::e_Changes), 0));
}

// count is what diffCount must give after the second reply. It stands at 3 before that, so 3 means
// kept, 7 replaced and 0 cleared.
void tst_InternalStorageClient::countReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("count");
    QTest::newRow("count") << QByteArray("Count=7") << 200 << 0 << 7;
    // This row and the next two each break one part of the form, the single equals sign, the name
    // or the number. The result is -1 although the HTTP status is 200.
    QTest::newRow("two equals signs") << QByteArray("Count=7=1") << 200 << -1 << 3;
    QTest::newRow("another name") << QByteArray("Number=7") << 200 << -1 << 3;
    QTest::newRow("not a number") << QByteArray("Count=seven") << 200 << -1 << 3;
    QTest::newRow("error status clears the count") << QByteArray() << 500 << -1 << 0;
}

void tst_InternalStorageClient::countReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(int, result);
    QFETCH(int, count);
    Events events;
    auto client = newClient(events);
    // An earlier count the failures must leave alone.
    for (int i = 0; i < 3; ++i)
        _fixture->backend->addForeignChange(deviceRecord(QStringLiteral("10.4.0.%1").arg(i)), QStringLiteral("CU"));
    client->startPolling();
    QTRY_COMPARE_WITH_TIMEOUT(events.seen.size(), 1, Wait);
    QCOMPARE(client->diffCount(), 3);

    // The reply is replaced only after the first count has arrived, or there would be no earlier
    // value to keep.
    if (status == 200)
        _fixture->backend->setReplyBody("/DataStorage/DiffData", body);
    else
        _fixture->backend->setStatus("/DataStorage/DiffData", status);
    client->requestDiffData();
    QTRY_COMPARE_WITH_TIMEOUT(events.seen.size(), 2, Wait);
    QCOMPARE(events.seen.last(), qMakePair(int(_InternalStorageClient::e_Count), result));
    QCOMPARE(client->diffCount(), count);
    // A failure must also be logged with its HTTP status, which is 200 for an unreadable body.
    if (result != 0)
        QVERIFY(BackendFixture::logged(QStringLiteral("InternalRequestHelper::restfulReplyCallback error, status_code ")
                                       + QString::number(status)));
}

// In status mode the same poll sends another action and reports e_Status. One reply sets both the
// dirty flag and the count, here true and 3.
void tst_InternalStorageClient::statusMode()
{
    Events events;
    auto client = newClient(events);
    client->setStatusMode(true);
    for (int i = 0; i < 3; ++i)
        _fixture->backend->addForeignChange(deviceRecord(QStringLiteral("10.5.0.%1").arg(i)), QStringLiteral("W"));
    client->startPolling();
    QTRY_COMPARE_WITH_TIMEOUT(events.seen, (QList<QPair<int, int>>{{_InternalStorageClient::e_Status, 0}}), Wait);
    QVERIFY(client->isDirty());
    QCOMPARE(client->diffCount(), 3);
    QCOMPARE(_fixture->backend->requestsTo("/DataStorage/DiffData").first().body, "Action=GetStatusAndKeep");

    // An error status clears the dirty flag.
    _fixture->backend->setStatus("/DataStorage/DiffData", 503);
    client->requestDiffData();
    QTRY_COMPARE_WITH_TIMEOUT(events.seen.size(), 2, Wait);
    // Status 503 is reported as its own busy code, not as the general -1 that status 500 gives in
    // countReplies.
    QCOMPARE(events.seen.last(), qMakePair(int(_InternalStorageClient::e_Status), int(DataStorageErr::e_SystemBusy)));
    QVERIFY(!client->isDirty());
}

// The event only announces that records have arrived; takeDiffData hands them over, after which
// hasDiffData is false. They keep the order in which they were added, and their kinds become
// options: CU is create-or-update and D is delete.
void tst_InternalStorageClient::changedRecords()
{
    Events events;
    auto client = newClient(events);
    QVERIFY(client->setContentEncoding(QStringLiteral("gzip")));
    _fixture->backend->addForeignChange(deviceRecord(QStringLiteral("10.6.0.1")), QStringLiteral("CU"));
    _fixture->backend->addForeignChange(deviceRecord(QStringLiteral("10.6.0.2")), QStringLiteral("D"));
    client->getDiffData();
    QTRY_COMPARE_WITH_TIMEOUT(events.seen, (QList<QPair<int, int>>{{_InternalStorageClient::e_Changes, 0}}), Wait);
    // The encoding chosen above must show up in the request as a header.
    QCOMPARE(_fixture->backend->requestsTo("/DataStorage/DiffData").first().header("Accept-Encoding"), "gzip");
    QVERIFY(client->hasDiffData());
    QList<DataSet> changes;
    client->takeDiffData(changes);
    QVERIFY(!client->hasDiffData());
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).opt, int(DataSet::e_createUpdate));
    QCOMPARE(changes.at(1).opt, int(DataSet::e_delete));
    QCOMPARE(changes.at(1).data->value(DeviceData::e_DN), QStringLiteral("CN=10.6.0.2"));

    // Unreadable records are a failure and add nothing.
    _fixture->backend->setReplyBody("/DataStorage/DiffData", "<ZeloDesk_DB Version=\"2\"/>");
    client->setContentEncoding(QString());
    client->getDiffData();
    QTRY_COMPARE_WITH_TIMEOUT(events.seen.size(), 2, Wait);
    QCOMPARE(events.seen.last(), qMakePair(int(_InternalStorageClient::e_Changes), -1));
    QVERIFY(!client->hasDiffData());
}

// A successful reset discards the waiting changes and makes a stopped client poll. The one planted
// change is gone by then, so the count that follows is 0.
void tst_InternalStorageClient::resetRestartsPolling()
{
    Events events;
    auto client = newClient(events);
    _fixture->backend->addForeignChange(deviceRecord(QStringLiteral("10.7.0.1")), QStringLiteral("CU"));
    QVERIFY(!client->isPolling());
    client->resetDiffData();
    // The reset is reported first, then the count that the restarted poll asked for.
    QTRY_COMPARE_WITH_TIMEOUT(events.seen.size(), 2, Wait);
    QCOMPARE(events.seen.first(), qMakePair(int(_InternalStorageClient::e_Reset), 0));
    QCOMPARE(events.seen.last(), qMakePair(int(_InternalStorageClient::e_Count), 0));
    QVERIFY(client->isPolling());
    QCOMPARE(client->diffCount(), 0);
    QCOMPARE(_fixture->backend->requestsTo("/DataStorage/DiffData").first().body, "Action=Reset");

    // A failed reset does not start polling.
    client->stopPolling();
    _fixture->backend->setStatus("/DataStorage/DiffData", 500);
    client->resetDiffData();
    QTRY_COMPARE_WITH_TIMEOUT(events.seen.size(), 3, Wait);
    QCOMPARE(events.seen.last(), qMakePair(int(_InternalStorageClient::e_Reset), -1));
    // Polling was stopped before the failed reset, so false here shows that the failure did not
    // start it again.
    QVERIFY(!client->isPolling());
}

void tst_InternalStorageClient::pollTimerRepeats()
{
    Events events;
    auto client = newClient(events);
    client->setPollInterval(50);
    client->startPolling();
    // startPolling itself accounts for one event, so the third needs the timer to have fired at
    // least twice.
    QTRY_VERIFY_WITH_TIMEOUT(events.seen.size() >= 3, Wait);
    client->stopPolling();
    // The last poll may still be on its way; the program must not end under it.
    QTRY_COMPARE_WITH_TIMEOUT(client->helper()->tracker()->count(), 0, Wait);
    for (const auto &[event, result] : std::as_const(events.seen)) {
        QCOMPARE(event, int(_InternalStorageClient::e_Count));
        // A tick while the previous count is on its way is answered busy.
        QVERIFY(result == 0 || result == DataStorageErr::e_SystemBusy);
    }

    // Interval 0 never polls.
    client->setPollInterval(0);
    client->startPolling();
    QVERIFY(!client->isPolling());
    // instance hands out one shared client. The other checks build their own, so no state passes
    // between them through it.
    QCOMPARE(_InternalStorageClient::instance(), _InternalStorageClient::instance());
}

QTEST_GUILESS_MAIN(tst_InternalStorageClient)
#include "tst_internalstorageclient.moc"
