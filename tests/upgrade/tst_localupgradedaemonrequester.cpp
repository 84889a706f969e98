/*
 * Runs the daemon requester against a TLS server in the same process and compares what the server
 * received with what came back through the callback. A fresh server and requester are made for
 * each test row, and the answers land in a shared recorder. A test sends one of five operations,
 * then runs the event loop until an answer is recorded and no request is left. The pin is a
 * setting that outlives a single test, so it is set again before each one, because some tests
 * clear it. Tables cover the request's form and the outcomes; separate tests cover certificates,
 * address changes, size and deletion.
 */
#include "upgrade/localupgradedaemonrequester.h"

#include "core/mysetting.h"
#include "localupgrade/localupgradecertificate.h"
#include "localupgrade/localupgradefolder.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "peers/localupgrade/simulatedlocalupgradeserver.h"
#include "peers/peergzip.h"
#include "transport/rest/restfulapi.h"
#include "transport/rest/restfultracker.h"

#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

using Server = SimulatedLocalUpgradeServer;
using Status = LocalUpgradeHandler::StatusCode;
using Reply = HttpsPeer::Reply;

// Lets a Reply be a column of a test table, as addColumn and QFETCH pass values through QVariant.
Q_DECLARE_METATYPE(HttpsPeer::Reply)

namespace {

// Milliseconds. It has to stay well above the 1500 set for the stall row, or the wait would give
// up before the requester does.
constexpr int Wait = 15000;

// One call of the callback, copied. The status starts at -1, which no row expects, so a missing
// answer cannot pass for a real one. hasBody is kept apart from body because a null pointer and an
// empty document would otherwise look the same.
struct Answer
{
    int requestCode = 0;
    int status = -1;
    bool hasBody = false;
    QByteArray body;
};

struct Recorder
{
    QList<Answer> answers;

    // A static function, since the callback is a function with a context pointer; that context
    // must be a Recorder that is still alive when an answer arrives. The body is copied here, so
    // nothing depends on how long the caller keeps it.
    static void record(void *context, int requestCode, int status, QByteArray *body)
    {
        static_cast<Recorder *>(context)->answers.append({requestCode, status, body != nullptr, body ? *body : QByteArray()});
    }
};

// The order matters: the expected request code is 195 plus this value, so Start is 195, StatusOf
// is 198 and TaskList is 199. A new operation in the middle would shift the codes after it.
enum Operation { Start, Stop, Clear, StatusOf, TaskList };

// Lets the system pick a free port, then gives it up: the server closes when it goes out of scope,
// after the number has been read, so a connection to that port is refused.
quint16 closedLoopbackPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

LocalUpgradeTaskEntry makeTask(const QString &taskId, int entries)
{
    LocalUpgradeTaskEntry task;
    task.task_id = taskId;
    task.task_name = QStringLiteral("Firmware 3.3.7 for the east wing");
    task.source_url = LocalUpgradeFolder::dataFolder() + QStringLiteral("/tmp/ZB-3.3.7.481-20261201");
    for (int i = 0; i < entries; ++i) {
        LocalUpgradeEntry entry;
        entry.entry_id = QUuid::createUuid().toString(QUuid::WithBraces);
        entry.device_ip = QStringLiteral("10.%1.%2.%3").arg(20 + i / 65025).arg((i / 255) % 255).arg(i % 255 + 1);
        // Twelve hexadecimal digits, padded with zeros and in capitals; entry 1 gets
        // ZB3C6A2D001EEF, since 7919 is 1EEF.
        entry.device_id = QStringLiteral("ZB%1").arg(0x3C6A2D000000LL + i * 7919, 12, 16, QLatin1Char('0')).toUpper();
        // Entries 0, 3, 6 and so on are the Room model. The board name below uses the same test,
        // so model and board stay paired.
        entry.device_model_name = i % 3 ? QStringLiteral("ZeloBeam Pro 4K") : QStringLiteral("ZeloBeam Room");
        entry.devcie_board_name = i % 3 ? QStringLiteral("zb-rk3588-v2") : QStringLiteral("zb-imx8mp-v1");
        // Ten random hexadecimal digits. With the random entry ids they keep a large document from
        // compressing to almost nothing, which would make the size test meaningless.
        entry.device_password = QStringLiteral("Pw-%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(10));
        entry.source_url = task.source_url;
        task.entry_list.append(entry);
    }
    return task;
}

// The two entries of the default are what the status row later expects to find in the reported
// entry list.
QByteArray taskXml(const QString &taskId, int entries = 2)
{
    return LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(makeTask(taskId, entries));
}

} // namespace

// The requester against a simulated ZeloDepot over TLS with the data folder's own certificate,
// pinned as ZeloDesk pins it.
class tst_LocalUpgradeDaemonRequester : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void requestArrivesAsTheServerReadsIt_data();
    void requestArrivesAsTheServerReadsIt();
    void outcomeReachesTheCallbackOnce_data();
    void outcomeReachesTheCallbackOnce();
    void unverifiedServerGetsNoRequest_data();
    void unverifiedServerGetsNoRequest();
    void newAddressMovesTheNextRequest();
    void thousandEntryTaskFitsTheRequestLimit();
    void deletingTheRequesterDropsItsAnswers();

private:
    void send(Operation operation, const QString &taskId = QString());
    const Answer &waitForAnswer();

    QString _pin;
    std::unique_ptr<Server> _server;
    std::unique_ptr<_LocalUpgradeDaemonRequester> _requester;
    Recorder _recorder;
};

void tst_LocalUpgradeDaemonRequester::initTestCase()
{
    // Proxy settings inherited from the shell could send the loopback requests elsewhere, so they
    // go before the first requester is made.
    for (const char *name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    const QString folder = LocalUpgradeFolder::dataFolder();
    // An existing certificate is as good as a new one here; only failure stops the suite. The pin
    // is read afterwards, because it belongs to the certificate this call provides.
    QVERIFY(LocalUpgradeCertificate::ensure(folder) != LocalUpgradeCertificate::ResultFailed);
    _pin = QString::fromLatin1(LocalUpgradeCertificate::publicKeyPin());
    QVERIFY(!_pin.isEmpty());
    // Access values of their own, with the characters a Basic pair and a header must carry whole:
    // both sides read them from the shared settings file.
    QSettings settings(LocalUpgradeFolder::settingsFilePath(folder), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("access"));
    settings.setValue(QStringLiteral("user"), QStringLiteral("depot-admin"));
    // A Basic pair is split at its first colon, so the second colon belongs to the password:
    // depot-admin:p:ss w%rd& still gives the user depot-admin.
    settings.setValue(QStringLiteral("password"), QStringLiteral("p:ss w%rd&"));
    settings.setValue(QStringLiteral("token"), QStringLiteral("qzkvbn"));
    settings.endGroup();
    // Writes the file now, before init() starts the first server. A write error shows in the
    // status only after this.
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

// Runs before each row of each table, so no task, forced reply, access value or time-out carries
// over. The server must listen before its port can be handed to the requester.
void tst_LocalUpgradeDaemonRequester::init()
{
    MySetting::getInstance()->set(QLatin1String(RESTfulAPI::LocalUpgradeServerPinKey), _pin);
    _server = std::make_unique<Server>(LocalUpgradeFolder::dataFolder());
    QVERIFY(_server->listen());
    _requester = std::make_unique<_LocalUpgradeDaemonRequester>();
    _requester->setReplyCallback({&Recorder::record, &_recorder});
    _requester->setDaemonAddress(QStringLiteral("127.0.0.1"), _server->port());
    _recorder.answers.clear();
}

// The requester goes first, so that its open requests are dropped while the server they talk to
// still exists.
void tst_LocalUpgradeDaemonRequester::cleanup()
{
    _requester.reset();
    _server.reset();
}

// Start carries the task id inside its document, and TaskList ignores it. The empty second
// argument of the others must leave no EntryID parameter in the query, which the arrival test
// checks.
void tst_LocalUpgradeDaemonRequester::send(Operation operation, const QString &taskId)
{
    switch (operation) {
    case Start:
        _requester->requestStart(taskXml(taskId));
        break;
    case Stop:
        _requester->requestStop(taskId, QString());
        break;
    case Clear:
        _requester->requestClear(taskId, QString());
        break;
    case StatusOf:
        _requester->requestStatus(taskId, QString());
        break;
    case TaskList:
        _requester->requestTaskList();
        break;
    }
}

// Waits in two steps: for the first answer, then for the tracker to run empty. The second step
// gives a repeated answer time to show up, so that a later check for exactly one answer means
// something. The reference points into the recorder's list, so copy the answer before clearing the
// list or sending again.
const Answer &tst_LocalUpgradeDaemonRequester::waitForAnswer()
{
    // The macro leaves with a plain return when it fails, which a function returning a reference
    // cannot do, hence the lambda. A time-out marks the test as failed but does not leave this
    // function.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!_recorder.answers.isEmpty(), Wait); }();
    // Ended means deleted by the REST client: nothing more can call back for it.
    [&] { QTRY_COMPARE_WITH_TIMEOUT(_requester->tracker()->count(), 0, Wait); }();
    // Stands in after a time-out, when there is no first element to refer to. Being static, it
    // outlives the call.
    static const Answer none;
    return _recorder.answers.isEmpty() ? none : _recorder.answers.constFirst();
}

void tst_LocalUpgradeDaemonRequester::requestArrivesAsTheServerReadsIt_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("taskId");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<bool>("acceptsGzip");

    const QString task = QStringLiteral("{5f0c2a1e-9b7d-4c3e-8a21-0d6f4b9e7c11}");
    const QByteArray taskQuery = "TaskID=%7B5f0c2a1e-9b7d-4c3e-8a21-0d6f4b9e7c11%7D";
    const QByteArray form = "application/x-www-form-urlencoded; charset=UTF-8";
    // The query is empty because the task id travels in the document.
    QTest::newRow("start: gzip task document") << int(Start) << task << QByteArray("POST")
                                               << QByteArray("/LocalUpgrade/Task/Start") << QByteArray()
                                               << QByteArray("application/xml") << true;
    QTest::newRow("stop: task id only") << int(Stop) << task << QByteArray("POST") << QByteArray("/LocalUpgrade/Task/Stop")
                                        << taskQuery << form << false;
    QTest::newRow("clear: task id only") << int(Clear) << task << QByteArray("POST")
                                         << QByteArray("/LocalUpgrade/Task/Clear") << taskQuery << form << false;
    QTest::newRow("status: task id only, gzip accepted") << int(StatusOf) << task << QByteArray("GET")
                                                         << QByteArray("/LocalUpgrade/Task/Status") << taskQuery
                                                         << form << true;
    // Unescaped, the ampersand would start a second parameter named EntryID and the hash would cut
    // off the rest as a fragment. Escaped, they arrive as %26 and %23, and the equals sign as %3D.
    QTest::newRow("stop: & and # in the task id stay inside it")
        << int(Stop) << QStringLiteral("a&EntryID=x#frag") << QByteArray("POST") << QByteArray("/LocalUpgrade/Task/Stop")
        << QByteArray("TaskID=a%26EntryID%3Dx%23frag") << form << false;
    QTest::newRow("task list: no parameters, gzip accepted") << int(TaskList) << QString() << QByteArray("GET")
                                                             << QByteArray("/LocalUpgrade/Task/TaskList") << QByteArray()
                                                             << form << true;
}

void tst_LocalUpgradeDaemonRequester::requestArrivesAsTheServerReadsIt()
{
    QFETCH(int, operation);
    QFETCH(QString, taskId);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, contentType);
    QFETCH(bool, acceptsGzip);

    send(Operation(operation), taskId);
    waitForAnswer();
    // The answer is not compared here: the new server holds no task, so a status or list request
    // ends in 404 although it arrived correctly.
    QCOMPARE(_server->requests().size(), 1);
    const Server::Request &request = _server->requests().constFirst();
    QCOMPARE(request.method, method);
    QCOMPARE(request.path, path);
    QCOMPARE(request.query, query);
    // The comparison above checks the raw bytes; this one checks that the server decodes them back
    // to the id that was passed in.
    if (!query.isEmpty()) {
        QCOMPARE(request.parameter(QStringLiteral("TaskID")), taskId);
        QVERIFY(!request.hasParameter(QStringLiteral("EntryID")));
    }
    QCOMPARE(request.header("Content-Type"), contentType);
    QCOMPARE(request.header("token"), QByteArray("qzkvbn"));
    QCOMPARE(request.header("Authorization"), QByteArray("Basic " + QByteArray("depot-admin:p:ss w%rd&").toBase64()));
    // An empty value here means the header was not sent.
    QCOMPARE(request.header("Accept-Encoding"), acceptsGzip ? QByteArray("gzip") : QByteArray());
    // Admitted: the access check came first.
    QVERIFY(request.status != 401);
    // Follows the document all the way: the body inflates to what the server kept, and that parses
    // back to the same task id. The parser returns 0 on success.
    if (operation == Start) {
        QCOMPARE(request.header("Content-Encoding"), QByteArray("gzip"));
        QCOMPARE(PeerGzip::gunzip(request.body), request.document);
        LocalUpgradeTaskEntry sent;
        QCOMPARE(LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskEntry(request.document, sent), 0);
        QCOMPARE(sent.task_id, taskId);
        QCOMPARE(request.status, 200);
    } else {
        QVERIFY(request.body.isEmpty());
        QVERIFY(request.header("Content-Encoding").isEmpty());
    }
}

void tst_LocalUpgradeDaemonRequester::outcomeReachesTheCallbackOnce_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("forcedPath");
    QTest::addColumn<Reply>("forced");
    QTest::addColumn<bool>("knownTask");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("hasBody");

    // The path column does two jobs. Empty means the server answers by itself, a path makes it
    // give the forced reply there, and the words "refused" and "wrong token" select a different
    // set-up in the test.
    const QString none;
    const QString status = QStringLiteral("/LocalUpgrade/Task/Status");
    const QString list = QStringLiteral("/LocalUpgrade/Task/TaskList");
    const QString stop = QStringLiteral("/LocalUpgrade/Task/Stop");
    const Reply plain;
    // A reply with the given status whose body is sent as the given chunks; without chunks there
    // is no body.
    const auto answer = [](int code, const QList<QByteArray> &chunks = {}) {
        Reply reply = Server::statusReply(code);
        reply.chunks = chunks;
        return reply;
    };
    // No known task is needed, as the request itself creates it.
    QTest::newRow("start accepted: OK without body") << int(Start) << none << plain << false << int(Status::StatusCodeOK) << false;
    QTest::newRow("stop done: OK without body") << int(Stop) << none << plain << true << int(Status::StatusCodeOK) << false;
    QTest::newRow("clear done: OK without body") << int(Clear) << none << plain << true << int(Status::StatusCodeOK) << false;
    QTest::newRow("status: OK with the decoded document") << int(StatusOf) << none << plain << true
                                                          << int(Status::StatusCodeOK) << true;
    QTest::newRow("task list: OK with the decoded document") << int(TaskList) << none << plain << true
                                                             << int(Status::StatusCodeOK) << true;
    QTest::newRow("stop with a body in the answer: still none") << int(Stop) << stop << answer(200, {"ignored"}) << true
                                                                << int(Status::StatusCodeOK) << false;
    QTest::newRow("status of an unknown task: 404") << int(StatusOf) << none << plain << false
                                                    << int(Status::StatusCodeNotFound) << false;
    QTest::newRow("empty task list: 404") << int(TaskList) << none << plain << false << int(Status::StatusCodeNotFound)
                                          << false;
    QTest::newRow("wrong token: 401") << int(StatusOf) << QStringLiteral("wrong token") << plain << true
                                      << int(Status::StatusCodeUnauthorized) << false;
    // The body of an error answer is not passed on: the callback gets the status and a null
    // pointer.
    QTest::newRow("500 with a body") << int(StatusOf) << status << answer(500, {"<oops/>"}) << true
                                     << int(Status::StatusCodeServerError) << false;
    // A redirect is not reported under its own code but as an internal error.
    QTest::newRow("302") << int(TaskList) << list << answer(302) << true << int(Status::StatusCodeInternalErorr) << false;
    QTest::newRow("closed after the request") << int(TaskList) << list << Server::behaviourReply(Reply::e_CloseEarly)
                                              << true << int(Status::StatusCodeInternalErorr) << false;
    QTest::newRow("stall past the time-out: 599") << int(StatusOf) << status << Server::behaviourReply(Reply::e_Stall)
                                                  << true << int(Status::StatusCodeTimeout) << false;
    QTest::newRow("gzip answer that does not inflate") << int(TaskList) << list << answer(200, {"<not gzip/>"}) << true
                                                       << int(Status::StatusCodeInternalErorr) << false;
    // One byte over the limit, 67108865 against 67108864. Spaces compress to a small body, so it
    // is the inflated size that counts here, not the length on the wire.
    QTest::newRow("gzip answer inflating past 64 MiB")
        << int(TaskList) << list << answer(200, {PeerGzip::gzip(QByteArray(64 * 1024 * 1024 + 1, ' '))}) << true
        << int(Status::StatusCodeInternalErorr) << false;
    // Here the length on the wire is too large: 65 chunks of 1 MiB make 68157440 bytes.
    QTest::newRow("answer longer than 64 MiB")
        << int(TaskList) << list << answer(200, QList<QByteArray>(65, QByteArray(1024 * 1024, 'x'))) << true
        << int(Status::StatusCodeInternalErorr) << false;
    QTest::newRow("refused connection") << int(TaskList) << QStringLiteral("refused") << plain << true
                                        << int(Status::StatusCodeInternalErorr) << false;
}

void tst_LocalUpgradeDaemonRequester::outcomeReachesTheCallbackOnce()
{
    QFETCH(int, operation);
    QFETCH(QString, forcedPath);
    QFETCH(Reply, forced);
    QFETCH(bool, knownTask);
    QFETCH(int, status);
    QFETCH(bool, hasBody);

    const QString taskId = QUuid::createUuid().toString(QUuid::WithBraces);
    // The task is created through the requester itself, before the address, the access values or
    // the replies are changed, or this step would run into the failure meant for the next one. The
    // list is emptied so that only the request under test is counted.
    if (knownTask) {
        _requester->requestStart(taskXml(taskId));
        QCOMPARE(waitForAnswer().status, int(Status::StatusCodeOK));
        _recorder.answers.clear();
    }
    if (forcedPath == QLatin1String("refused")) {
        _requester->setDaemonAddress(QStringLiteral("127.0.0.1"), closedLoopbackPort());
    } else if (forcedPath == QLatin1String("wrong token")) {
        // Only the server's idea of the token changes; the requester goes on sending the one from
        // the settings file and gets 401.
        LocalUpgradeAccess expected = LocalUpgradeAccess::read();
        expected.token = QStringLiteral("other");
        _server->setAccess(expected);
    } else if (!forcedPath.isEmpty())
        _server->setForcedReply(forcedPath.toLatin1(), forced);
    // Only the stall waits for the time-out, so only it gets a short one.
    if (forced.behaviour == Reply::e_Stall)
        _requester->setTimeout(1500);

    send(Operation(operation), taskId);
    const Answer answer = waitForAnswer();
    QCOMPARE(_recorder.answers.size(), 1);
    // For example 198 for a status request, whose operation is 3.
    QCOMPARE(answer.requestCode, 195 + operation);
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.hasBody, hasBody);
    if (!hasBody)
        return;
    if (operation == StatusOf) {
        LocalUpgradeTaskStatusEntry reported;
        QCOMPARE(LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(answer.body, reported), 0);
        QCOMPARE(reported.task_id, taskId);
        QCOMPARE(reported.entry_list.size(), 2);
    } else {
        QList<QString> ids;
        // The server is new for this row, so the task started above is the only one it can list.
        QCOMPARE(LocalUpgradeHelperFunc::xmlDataToTastIdList(answer.body, ids), 0);
        QCOMPARE(ids, QList<QString>{taskId});
    }
    // It came compressed: the document was inflated on the way in.
    QCOMPARE(_server->requests().constLast().header("Accept-Encoding"), QByteArray("gzip"));
}

void tst_LocalUpgradeDaemonRequester::unverifiedServerGetsNoRequest_data()
{
    QTest::addColumn<bool>("otherCertificate");
    QTest::newRow("a server with another certificate on the port") << true;
    QTest::newRow("no pin set") << false;
}

void tst_LocalUpgradeDaemonRequester::unverifiedServerGetsNoRequest()
{
    QFETCH(bool, otherCertificate);

    // Declared before the server that uses it, so the server is destroyed first and the folder is
    // removed after it.
    QTemporaryDir otherFolder;
    QVERIFY(otherFolder.isValid());
    std::unique_ptr<Server> impostor;
    Server *listening = _server.get();
    if (otherCertificate) {
        // Must be newly generated: a new key cannot match the pin of the data folder's
        // certificate.
        QVERIFY(LocalUpgradeCertificate::ensure(otherFolder.path()) == LocalUpgradeCertificate::ResultGenerated);
        impostor = std::make_unique<Server>(otherFolder.path());
        // The same user, password and token as the real server, so that the certificate is the
        // only difference left to cause a refusal.
        impostor->setAccess(LocalUpgradeAccess::read());
        QVERIFY(impostor->listen());
        _requester->setDaemonAddress(QStringLiteral("127.0.0.1"), impostor->port());
        listening = impostor.get();
    } else {
        MySetting::getInstance()->set(QLatin1String(RESTfulAPI::LocalUpgradeServerPinKey), QString());
    }

    // Covers a POST with a document, a POST with only a query and a GET. The list is emptied each
    // time, or waitForAnswer() would return the previous answer.
    for (Operation operation : {Start, Stop, StatusOf}) {
        _recorder.answers.clear();
        send(operation, QStringLiteral("{x}"));
        QCOMPARE(waitForAnswer().status, int(Status::StatusCodeInternalErorr));
        QCOMPARE(_recorder.answers.size(), 1);
    }
    // The callback's error alone would not show how far things went. An empty list means the
    // refusal came before any request, with its token and password, reached the server.
    QVERIFY(listening->requests().isEmpty());
}

void tst_LocalUpgradeDaemonRequester::newAddressMovesTheNextRequest()
{
    const quint16 first = _server->port();
    // The server returns on a different port and records it in the settings file, but the
    // requester does not follow by itself: the next request still goes to the old port and fails.
    _server->goAway();
    QVERIFY(_server->comeBack());
    QVERIFY(_server->port() != first);
    QCOMPARE(QSettings(LocalUpgradeFolder::settingsFilePath(), QSettings::IniFormat).value("listener/port").toInt(),
             int(_server->port()));

    _requester->requestTaskList();
    QCOMPARE(waitForAnswer().status, int(Status::StatusCodeInternalErorr));
    QVERIFY(_server->requests().isEmpty());

    _recorder.answers.clear();
    _requester->setDaemonAddress(QStringLiteral("127.0.0.1"), _server->port());
    // The tracker's name follows the address but leaves out the port.
    QCOMPARE(_requester->tracker()->name, QStringLiteral("_LocalUpgradeDaemonRequester::_tracker, daemon ip:127.0.0.1"));
    _requester->requestTaskList();
    // A 404 is the good outcome here: it is the server's own answer for an empty list, so the
    // request did arrive.
    QCOMPARE(waitForAnswer().status, int(Status::StatusCodeNotFound));
    QCOMPARE(_server->requests().size(), 1);
}

void tst_LocalUpgradeDaemonRequester::thousandEntryTaskFitsTheRequestLimit()
{
    const QString taskId = QUuid::createUuid().toString(QUuid::WithBraces);
    const QByteArray xml = LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(makeTask(taskId, 1000));
    // Plain, it would be refused: the compression is what carries a full task.
    QVERIFY(xml.size() > Server::MaxRequestSize);

    _requester->requestStart(xml);
    QCOMPARE(waitForAnswer().status, int(Status::StatusCodeOK));
    const Server::Request &request = _server->requests().constFirst();
    qInfo() << "task document" << xml.size() << "bytes, sent as" << request.body.size();
    // The path is added to the body so that the sum, not just the compressed document, stays below
    // the limit.
    QVERIFY(request.body.size() + request.path.size() < Server::MaxRequestSize);
    QCOMPARE(request.document, xml);
    QCOMPARE(_server->task(taskId).entry_list.size(), 1000);
}

void tst_LocalUpgradeDaemonRequester::deletingTheRequesterDropsItsAnswers()
{
    // A stalled reply keeps the request open, so it is still unanswered when its requester is
    // deleted.
    _server->setForcedReply("/LocalUpgrade/Task/Status", Server::behaviourReply(Reply::e_Stall));
    _requester->requestStatus(QStringLiteral("{x}"), QString());
    // Without this wait the requester could be deleted before the request had left, and the case
    // of an open request would go untested.
    QTRY_COMPARE_WITH_TIMEOUT(_server->requests().size(), 1, Wait);
    // And one refused before it went out, whose answer is still on its way.
    MySetting::getInstance()->set(QLatin1String(RESTfulAPI::LocalUpgradeServerPinKey), QString());
    _requester->requestTaskList();
    _requester.reset();

    // A request sent afterwards by a new requester ends: the old ones called nobody meanwhile.
    MySetting::getInstance()->set(QLatin1String(RESTfulAPI::LocalUpgradeServerPinKey), _pin);
    _requester = std::make_unique<_LocalUpgradeDaemonRequester>();
    // A recorder of its own keeps the two apart: a late answer to an old request would land in
    // _recorder, which must stay empty.
    Recorder later;
    _requester->setReplyCallback({&Recorder::record, &later});
    _requester->setDaemonAddress(QStringLiteral("127.0.0.1"), _server->port());
    _requester->requestTaskList();
    // Waiting for this answer also runs the event loop, which gives the old requests their chance
    // to call back before the last check.
    QTRY_COMPARE_WITH_TIMEOUT(later.answers.size(), 1, Wait);
    QVERIFY(_recorder.answers.isEmpty());
}

// No widgets are used, so an event loop without a GUI is enough.
QTEST_GUILESS_MAIN(tst_LocalUpgradeDaemonRequester)
#include "tst_localupgradedaemonrequester.moc"
