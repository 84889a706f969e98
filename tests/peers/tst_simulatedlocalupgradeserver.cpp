/*
 * Sends HTTP requests to a SimulatedLocalUpgradeServer and compares its status codes, XML answers
 * and stored settings with expected values. init() makes a new server before each test function
 * and each data row, all on one temporary folder. Requests go through call(), which takes the
 * credentials from the settings file in that folder, and statusOf() builds on it to parse a task's
 * status. Device states move by an explicit advance() or, when switched on, by a status request,
 * so the tests step through an upgrade without timers.
 */
#include "localupgrade/localupgradefolder.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "peers/localupgrade/simulatedlocalupgradeserver.h"
#include "peers/peergzip.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Server = SimulatedLocalUpgradeServer;
using Entry = LocalUpgradeStatusEntry;

namespace {

// The content type sent with the GET requests and the POSTs that carry no body. It matters even
// without a body: a task list request that leaves it out is expected to get 500.
const QByteArray Form = "application/x-www-form-urlencoded; charset=UTF-8";

struct Answer
{
    // Stays 0 when no reply came in time, which equals none of the statuses the tests expect.
    int status = 0;
    QByteArray encoding;
    QByteArray body;
};

// Builds a task with one entry per device id, in the order given, so entry_list[2] in a status
// belongs to the third id. For D1 the entry_id is {e-D1} while the device_id is D1; the two differ
// on purpose of telling them apart in requests.
LocalUpgradeTaskEntry taskOf(const QString &taskId, const QStringList &deviceIds)
{
    LocalUpgradeTaskEntry task;
    task.task_id = taskId;
    task.task_name = QStringLiteral("t");
    for (const QString &deviceId : deviceIds) {
        LocalUpgradeEntry entry;
        entry.entry_id = QStringLiteral("{e-") + deviceId + u'}';
        entry.device_id = deviceId;
        entry.device_ip = QStringLiteral("10.0.0.1");
        entry.device_password = QStringLiteral("secret");
        task.entry_list.append(entry);
    }
    return task;
}

} // namespace

// The simulated ZeloDepot checked with Qt's HTTP client over plain HTTP (Qt's TLS backend leaves
// allocations behind that the leak checker reports; the requester's tests cover TLS), so that the
// client tests can trust what it answers.
class tst_SimulatedLocalUpgradeServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test function, whereas init() runs again for each data row.
    void initTestCase();
    void init();
    void answersAsZeloDepot_data();
    void answersAsZeloDepot();
    void entriesWalkTheirScripts();
    void comesBackOnAnotherPort();

private:
    Answer call(const QByteArray &method, const QString &pathAndQuery, const QByteArray &contentType,
                const QByteArray &body = {}, const QList<QPair<QByteArray, QByteArray>> &extra = {},
                bool credentials = true);
    // Gives a default-made entry on any status but 200. Callers therefore compare the number of
    // entries, or the whole list of states, before they index into it.
    LocalUpgradeTaskStatusEntry statusOf(const QString &taskId);

    // Declared before the server so that it is destroyed after it: the folder with the settings
    // file exists for as long as the server does.
    QTemporaryDir _folder;
    std::unique_ptr<Server> _server;
    QNetworkAccessManager _manager;
};

void tst_SimulatedLocalUpgradeServer::initTestCase()
{
    for (const char *name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    _manager.setProxy(QNetworkProxy::NoProxy);
    QVERIFY(_folder.isValid());
}

void tst_SimulatedLocalUpgradeServer::init()
{
    // The new server is constructed while the one from the previous row still exists; the
    // assignment then destroys the old one, before listen() is called on the new one.
    _server = std::make_unique<Server>(_folder.path(), false);
    QVERIFY(_server->listen());
}

Answer tst_SimulatedLocalUpgradeServer::call(const QByteArray &method, const QString &pathAndQuery,
                                              const QByteArray &contentType, const QByteArray &body,
                                              const QList<QPair<QByteArray, QByteArray>> &extra, bool credentials)
{
    // The path goes in with the last arg(), so percent escapes in it, such as %7B, are not scanned
    // as place markers by a further call. The port is read for each request because it changes
    // when the server comes back.
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(_server->port()).arg(pathAndQuery)));
    if (!contentType.isEmpty())
        request.setRawHeader("Content-Type", contentType);
    // Read from the settings file anew for each request, as a client would find them. Both are
    // sent, the token header and Basic authorization; without credentials neither is.
    if (credentials) {
        const LocalUpgradeAccess access = LocalUpgradeAccess::read(LocalUpgradeFolder::settingsFilePath(_folder.path()));
        request.setRawHeader("token", access.token.toUtf8());
        request.setRawHeader("Authorization", "Basic " + (access.user + u':' + access.password).toUtf8().toBase64());
    }
    // Set after the standard headers, so an extra header of the same name replaces the earlier
    // value.
    for (const auto &[name, value] : extra)
        request.setRawHeader(name, value);
    // Qt would inflate a gzip answer itself: the test wants to see what came.
    request.setRawHeader("Accept-Encoding", request.rawHeader("Accept-Encoding").isEmpty()
                                                ? QByteArray("identity") : request.rawHeader("Accept-Encoding"));
    request.setTransferTimeout(10000);
    // The request reads its body from this buffer while it is being sent, so the buffer must
    // outlive this statement. Making the reply its parent ties the two lifetimes together, and
    // deleteLater() on the reply frees both.
    QBuffer *data = new QBuffer;
    data->setData(body);
    QNetworkReply *reply = _manager.sendCustomRequest(request, method, data);
    data->setParent(reply);
    // The reply finishes from the event loop, which first runs inside wait(), so a spy attached
    // after sending still sees the signal.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait(10000))
        return {};
    // Read before deleteLater(), in the order written. The body is kept as it came over the wire,
    // so a gzip answer is still compressed here.
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->rawHeader("Content-Encoding"),
                  reply->readAll()};
    reply->deleteLater();
    return answer;
}

LocalUpgradeTaskStatusEntry tst_SimulatedLocalUpgradeServer::statusOf(const QString &taskId)
{
    const Answer answer = call("GET", QStringLiteral("/LocalUpgrade/Task/Status?TaskID=") + taskId, Form);
    LocalUpgradeTaskStatusEntry status;
    if (answer.status == 200)
        LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(answer.body, status);
    return status;
}

// Each row changes one thing about a request and names the status it must bring. The same valid
// task XML serves several rows, so that a refusal comes from the path or the content type and not
// from the body.
void tst_SimulatedLocalUpgradeServer::answersAsZeloDepot_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("gzipBody");
    QTest::addColumn<bool>("credentials");
    QTest::addColumn<int>("status");

    const QByteArray xml = LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(taskOf(QStringLiteral("{t}"), {"D1"}));
    const QByteArray none;
    // Credentials are checked before the path: the same request with credentials gets 500 in the
    // next row.
    QTest::newRow("no credentials, unknown path: 401") << QByteArray("GET") << QStringLiteral("/nothing") << Form << none
                                                       << false << false << 401;
    QTest::newRow("unknown path: 500") << QByteArray("GET") << QStringLiteral("/nothing") << Form << none << false << true
                                       << 500;
    QTest::newRow("start with a trailing slash: 500") << QByteArray("POST") << QStringLiteral("/LocalUpgrade/Task/Start/")
                                                      << QByteArray("application/xml") << xml << false << true << 500;
    // The one row that succeeds, and so the one that leaves a task behind. It covers two things at
    // once: parameters after the media type are ignored, and a compressed body is unpacked.
    QTest::newRow("gzip start, charset after the type: 200")
        << QByteArray("POST") << QStringLiteral("/LocalUpgrade/Task/Start") << QByteArray("application/xml; charset=UTF-8")
        << xml << true << true << 200;
    // Well-formed XML with the wrong content, so the refusal comes from reading the task and not
    // from parsing the markup.
    QTest::newRow("start that is not a task: 500") << QByteArray("POST") << QStringLiteral("/LocalUpgrade/Task/Start")
                                                   << QByteArray("application/xml") << QByteArray("<x/>") << false << true
                                                   << 500;
    QTest::newRow("start as a form: 500") << QByteArray("POST") << QStringLiteral("/LocalUpgrade/Task/Start") << Form
                                          << xml << false << true << 500;
    // An empty content type makes call() leave the header out altogether.
    QTest::newRow("task list without content type: 500") << QByteArray("GET") << QStringLiteral("/LocalUpgrade/Task/TaskList")
                                                         << none << none << false << true << 500;
    // The verb is in lower case and still reaches the task list: 404 here means no tasks, while an
    // unknown path would give 500.
    QTest::newRow("task list, no task: 404") << QByteArray("get") << QStringLiteral("/LocalUpgrade/Task/TaskList") << Form
                                             << none << false << true << 404;
    // A known path with the wrong verb is answered like an unknown path, with 500 and not 405.
    QTest::newRow("stop by GET: 500") << QByteArray("GET") << QStringLiteral("/LocalUpgrade/Task/Stop?TaskID=x") << Form
                                      << none << false << true << 500;
    QTest::newRow("stop of an unknown task: 404") << QByteArray("POST") << QStringLiteral("/LocalUpgrade/Task/Stop?TaskID=x")
                                                  << Form << none << false << true << 404;
    // One byte over the limit. The body of spaces is no task either, so 413 instead of 500 shows
    // that the size is judged first.
    QTest::newRow("start over the request limit: 413")
        << QByteArray("POST") << QStringLiteral("/LocalUpgrade/Task/Start") << QByteArray("application/xml")
        << QByteArray(Server::MaxRequestSize + 1, ' ') << false << true << 413;
}

void tst_SimulatedLocalUpgradeServer::answersAsZeloDepot()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(bool, gzipBody);
    QFETCH(bool, credentials);
    QFETCH(int, status);

    QList<QPair<QByteArray, QByteArray>> extra;
    if (gzipBody) {
        // Compressed here and not in the data function, so the row keeps the readable XML and the
        // header is added together with the compression.
        body = PeerGzip::gzip(body);
        extra.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
    }
    QCOMPARE(call(method, path, contentType, body, extra, credentials).status, status);
    // Exactly one request, since init() made a new server for this row. The server must also have
    // logged the same status the client received.
    QCOMPARE(_server->requests().size(), 1);
    QCOMPARE(_server->requests().constFirst().status, status);
    // Only an accepted start may create a task; a refused one must leave nothing behind.
    QCOMPARE(_server->taskIds().size(), status == 200 ? 1 : 0);
}

void tst_SimulatedLocalUpgradeServer::entriesWalkTheirScripts()
{
    // Set before the start request, so D3 follows the error script from its first step while D1
    // and D2 keep the default one.
    _server->setScript(QStringLiteral("D3"), Server::errorScript(Entry::UpgradeErrorPasswordMismatch));
    const QByteArray xml =
        LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(taskOf(QStringLiteral("{t}"), {"D1", "D2", "D3"}));
    QCOMPARE(call("POST", QStringLiteral("/LocalUpgrade/Task/Start"), "application/xml", xml).status, 200);

    // Fetches the status over HTTP at each call and reduces it to one state per device, in entry
    // order. With advance-on-status off, calling it changes nothing.
    const auto states = [this] {
        QList<int> out;
        for (const Entry &entry : statusOf(QStringLiteral("{t}")).entry_list)
            out.append(entry.upgrade_state);
        return out;
    };
    // Before the first advance() all three wait, the failing device included.
    QCOMPARE(states(), (QList<int>{Entry::UpgradeStatePending, Entry::UpgradeStatePending, Entry::UpgradeStatePending}));
    // One step moves all devices at once: D1 is now part-way through its package and D3 has
    // already failed.
    _server->advance();
    const LocalUpgradeTaskStatusEntry uploading = statusOf(QStringLiteral("{t}"));
    QCOMPARE(uploading.entry_list.size(), 3);
    QCOMPARE(uploading.entry_list[0].upgrade_state, Entry::UpgradeStateUploading);
    QVERIFY(uploading.entry_list[0].current_package_transfered_size > 0);
    QVERIFY(uploading.entry_list[0].current_package_transfered_size < uploading.entry_list[0].current_package_size);
    // The task was started with the password "secret"; a status must give back the mask instead.
    QCOMPARE(uploading.entry_list[0].device_password, QStringLiteral("********"));
    QCOMPARE(uploading.entry_list[2].upgrade_state, Entry::UpgradeStateError);
    QCOMPARE(uploading.entry_list[2].upgrade_error, Entry::UpgradeErrorPasswordMismatch);

    // Status moves on by itself when asked to, and comes gzip when gzip is accepted.
    _server->setAdvanceOnStatus(true);
    // No advance() is called here. The explicit Accept-Encoding also keeps Qt from unpacking the
    // answer, so the header and the compressed body can both be checked.
    const Answer gzipped = call("GET", QStringLiteral("/LocalUpgrade/Task/Status?TaskID=%7Bt%7D"), Form, {},
                                {{"Accept-Encoding", "deflate, gzip"}});
    QCOMPARE(gzipped.status, 200);
    QCOMPARE(gzipped.encoding, QByteArray("gzip"));
    LocalUpgradeTaskStatusEntry second;
    QCOMPARE(LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(PeerGzip::gunzip(gzipped.body), second), 0);
    // The transfer was partial a moment ago and is complete in this very answer, so the server
    // takes the step before it writes the status.
    QCOMPARE(second.entry_list[0].current_package_transfered_size, second.entry_list[0].current_package_size);
    // Switched off again, or each states() call below would move the devices on.
    _server->setAdvanceOnStatus(false);

    // Stop cancels what has not come to an end; the error stays an error.
    QCOMPARE(call("POST", QStringLiteral("/LocalUpgrade/Task/Stop?TaskID=%7Bt%7D&EntryID="), Form).status, 200);
    QCOMPARE(states(), (QList<int>{Entry::UpgradeStateCancelled, Entry::UpgradeStateCancelled, Entry::UpgradeStateError}));
    // A cancelled entry is at its end: another step must not revive it.
    _server->advance();
    QCOMPARE(states(), (QList<int>{Entry::UpgradeStateCancelled, Entry::UpgradeStateCancelled, Entry::UpgradeStateError}));

    const QByteArray list = call("GET", QStringLiteral("/LocalUpgrade/Task/TaskList"), Form).body;
    QList<QString> ids;
    // The helper returns 0 on success, as the status parser above does.
    QCOMPARE(LocalUpgradeHelperFunc::xmlDataToTastIdList(list, ids), 0);
    QCOMPARE(ids, QList<QString>{QStringLiteral("{t}")});

    // Clearing one device leaves the others; clearing the rest removes the task.
    QCOMPARE(call("POST", QStringLiteral("/LocalUpgrade/Task/Clear?TaskID=%7Bt%7D&EntryID=D3"), Form).status, 200);
    QCOMPARE(states().size(), 2);
    QCOMPARE(call("POST", QStringLiteral("/LocalUpgrade/Task/Clear?TaskID=%7Bt%7D"), Form).status, 200);
    // With its last entry gone the task is unknown, and since it was the only one the list request
    // answers 404 too.
    QCOMPARE(call("GET", QStringLiteral("/LocalUpgrade/Task/Status?TaskID=%7Bt%7D"), Form).status, 404);
    QCOMPARE(call("GET", QStringLiteral("/LocalUpgrade/Task/TaskList"), Form).status, 404);
}

void tst_SimulatedLocalUpgradeServer::comesBackOnAnotherPort()
{
    // Reads the port a client would find in the settings file. The server has to keep it in step
    // with the port it really listens on.
    const auto storedPort = [this] {
        return QSettings(LocalUpgradeFolder::settingsFilePath(_folder.path()), QSettings::IniFormat)
            .value(QStringLiteral("listener/port"))
            .toInt();
    };
    const quint16 first = _server->port();
    QCOMPARE(storedPort(), int(first));
    const QByteArray xml = LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(taskOf(QStringLiteral("{t}"), {"D1"}));
    QCOMPARE(call("POST", QStringLiteral("/LocalUpgrade/Task/Start"), "application/xml", xml).status, 200);

    _server->goAway();
    // Port 0 means that it is not listening.
    QCOMPARE(_server->port(), quint16(0));
    QVERIFY(_server->comeBack());
    // A client that remembers the old port cannot reach the server any more and has to read the
    // settings again, which call() does for the request below.
    QVERIFY(_server->port() != first);
    QCOMPARE(storedPort(), int(_server->port()));
    // The tasks outlive the restart, as the task store keeps them.
    QCOMPARE(call("GET", QStringLiteral("/LocalUpgrade/Task/TaskList"), Form).status, 200);
}

// The guiless main creates a QCoreApplication, whose event loop the sockets and QSignalSpy::wait()
// need.
QTEST_GUILESS_MAIN(tst_SimulatedLocalUpgradeServer)
#include "tst_simulatedlocalupgradeserver.moc"
