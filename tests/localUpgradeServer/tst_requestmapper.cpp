/*
 * Sends HTTPS requests to a real listener and checks what the router answers and what the upgrade
 * handler holds afterwards. initTestCase writes the access settings and then builds settings,
 * handler, router and listener in that order, each on top of the one before; the tests share this
 * one set. Uploads are played by scripted workers that a test can drive itself. The task "known"
 * is started once and must survive the table tests, while other tests start tasks of their own. Qt
 * Test runs the slots in the order they are declared, so later ones meet the tasks earlier ones
 * left behind.
 */
#include "core/mysetting.h"
#include "core/simplegzipcompressor.h"
#include "localUpgradeServer/communication/httpcode.h"
#include "localUpgradeServer/communication/httplistener.h"
#include "localUpgradeServer/communication/requestmapper.h"
#include "localUpgradeServer/main/cupgradehandler.h"
#include "localUpgradeServer/main/mysetting.h"
#include "localupgrade/localupgradecertificate.h"
#include "localupgrade/localupgradefolder.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "support/logcapture.h"
#include "support/scriptedworker.h"
#include "support/taskapiclient.h"
#include "support/taskfixtures.h"
#include "transport/rest/restfulapi.h"
#include "upgrade/localupgradedaemonrequester.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using ServerSetting = LocalUpgradeServer::MySetting;

namespace {

// Upper limit in milliseconds for the waits; they end as soon as their condition holds.
constexpr int WaitMs = 10000;

// Access values unlike the built-in ones, with a colon in the password.
const QString Token = QStringLiteral("qwerty");
const QString User = QStringLiteral("admin");
const QString Password = QStringLiteral("pa:ss");

// Joins the captured lines so that one search covers the whole log since the capture began, not
// just the last request.
QString capturedText()
{
    return LogCapture::lines().join(u'\n');
}

QByteArray gzip(const QByteArray &data)
{
    QByteArray out;
    SimpleGzipCompressor::gzipCompress(data, out);
    return out;
}

QByteArray gunzip(const QByteArray &data)
{
    QByteArray out;
    SimpleGzipCompressor::gzipDecompress(data, out);
    return out;
}

// Gives the full first line of a reply, so the tests check the reason phrase along with the
// number. For 404 it is "HTTP/1.1 404 " followed by the text HttpCode has for it; for 200 the
// phrase is spelled out here as "OK".
QByteArray expectedStatusLine(int status)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' '
        + (status == 200 ? QByteArrayLiteral("OK") : HttpCode::toAsciiString(status));
}

// One answer of the requester. The status starts at -1, which is no HTTP status, so an answer that
// never came cannot pass for a real one.
struct RequesterAnswer
{
    int status = -1;
    QByteArray body;
};

// Plain function with a context pointer, as the requester's callback takes it; the context is the
// list to append to. The body is copied because the list is read after the callback has returned,
// and a null body becomes an empty one.
void recordAnswer(void *context, int, int status, QByteArray *body)
{
    static_cast<QList<RequesterAnswer> *>(context)->append({status, body ? *body : QByteArray()});
}

} // namespace

// Members are declared so that what is pointed to comes before what points to it: the factory and
// settings before the handler, the handler before the router, the router before the listener.
// Destruction in reverse order then never leaves a raw pointer dangling.
class tst_RequestMapper : public QObject
{
    Q_OBJECT

private:
    // The data folder with its access settings and one unpacked package, a handler with scripted
    // workers, the router and a listener on a free port.
    QString _folder;
    // Held by value and handed to the handler by address, so it must outlive the handler. Tests
    // reach the workers of running tasks through its controls().
    ScriptedWorkerFactory _factory;
    std::unique_ptr<ServerSetting> _setting;
    std::unique_ptr<CUpgradeHandler> _handler;
    std::unique_ptr<RequestMapper> _mapper;
    std::unique_ptr<HttpListener> _listener;

    QString packageFolder() const { return _folder + QStringLiteral("/tmp/pkg-1"); }
    QString certPath() const { return LocalUpgradeFolder::sslCertFilePath(_folder); }

    // Builds the body of a Start request for a task with count devices. The tests address these
    // devices as e1, e2 and so on.
    QByteArray taskXml(const QString &taskId, int count) const
    {
        return LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(makeTask(taskId, packageFolder(), count));
    }

    // Asks the handler directly instead of over HTTP, so a test can compare the answer a client
    // got with what the server really holds. The empty entry id stands for the whole task, and the
    // XML is thrown away.
    bool hasTask(const QString &taskId)
    {
        QByteArray xml;
        return _handler->clientSetLocalUpgradeTaskGetStatus(taskId, QString(), xml);
    }

    // A call with the right access headers unless the call names its own.
    TaskApiReply call(TaskApiCall request)
    {
        // Only the first header is looked at, so a call that brings its own access headers must
        // put the token first. A request from form() starts with Content-Type and therefore gets
        // the valid pair put in front.
        if (request.headers.isEmpty() || !request.headers.first().startsWith("token"))
            request.headers = accessHeaders(Token, User, Password) + request.headers;
        return callTaskApi(_listener->serverPort(), certPath(), request);
    }

    // Sets the form content type even for a GET, because the router refuses a GET without it with
    // 500, as the routes table shows.
    static TaskApiCall form(const QByteArray &method, const QByteArray &path, const QByteArray &query = {})
    {
        TaskApiCall request;
        request.method = method;
        request.path = path;
        request.query = query;
        request.headers = {"Content-Type: application/x-www-form-urlencoded"};
        return request;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // libcurl's global setup has to be done before several threads use it, as the callers in
        // concurrentStatus do.
        QCOMPARE(curl_global_init(CURL_GLOBAL_DEFAULT), CURLE_OK);
        // Starts before the server parts are built, so the access test's search of the log also
        // covers what they log while starting.
        LogCapture::install();
        _folder = LocalUpgradeFolder::dataFolder();
        QVERIFY(QDir().mkpath(packageFolder()));
        {
            // The access values are written before the server's settings object exists. The inner
            // scope matters: QSettings writes to disk when it is destroyed, so the file is
            // complete before anything else opens it.
            QSettings ini(LocalUpgradeFolder::settingsFilePath(_folder), QSettings::IniFormat);
            ini.beginGroup(QStringLiteral("access"));
            ini.setValue(QStringLiteral("token"), Token);
            ini.setValue(QStringLiteral("user"), User);
            ini.setValue(QStringLiteral("password"), Password);
        }
        _setting = std::make_unique<ServerSetting>(_folder);
        // The second argument is the path of the file the handler stores its tasks in.
        // aChangeNotStoredIsAnsweredAsAFailure later puts a folder in this place.
        _handler = std::make_unique<CUpgradeHandler>(_setting.get(), _folder + QStringLiteral("/upgradeInfo"), &_factory);
        _mapper = std::make_unique<RequestMapper>(_handler.get());
        HttpListener::Settings settings;
        settings.sslKeyFile = QStringLiteral("ssl/my.key");
        settings.sslCertFile = QStringLiteral("ssl/my.cert");
        _listener = std::make_unique<HttpListener>(settings, _folder, _mapper.get());
        QVERIFY(_listener->isListening());
        // The table tests rely on this task and its two devices, e1 and e2.
        QVERIFY(_handler->clientSetLocalUpgradeTaskStart(taskXml(QStringLiteral("known"), 2)));
    }

    void cleanupTestCase()
    {
        // Torn down against the order of building: first the listener, so no request can reach a
        // router that is gone, then the router, which points to the handler. The log capture stays
        // until the handler has ended, and libcurl is released last.
        _listener.reset();
        _mapper.reset();
        _handler.reset();
        LogCapture::uninstall();
        curl_global_cleanup();
    }

    // Every request must carry the token and the Basic pair, whatever its path, and a refusal
    // logs neither.
    void access_data()
    {
        QTest::addColumn<QList<QByteArray>>("headers");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");

        const QByteArray list = "/LocalUpgrade/Task/TaskList";
        // Basic credentials are "user:password" in Base64. Only the first colon separates the two,
        // so this pair reads as user "admin" and password "pa:ss".
        const QByteArray basic = "Authorization: Basic " + QByteArray("admin:pa:ss").toBase64();
        QTest::newRow("all right") << accessHeaders(Token, User, Password) << list << 200;
        // With valid access an unknown path gives 404, while the last row gives 401 for a wrong
        // token on an unknown path. Together they pin the order: access is checked first, so a
        // stranger does not learn which paths exist.
        QTest::newRow("all right, unknown path") << accessHeaders(Token, User, Password)
                                                 << QByteArray("/LocalUpgrade/Task/Nothing") << 404;
        QTest::newRow("no token") << QList<QByteArray>{"token:", basic} << list << 401;
        QTest::newRow("wrong token") << accessHeaders(QStringLiteral("qwertz"), User, Password) << list << 401;
        QTest::newRow("token of another case") << accessHeaders(QStringLiteral("QWERTY"), User, Password) << list
                                               << 401;
        QTest::newRow("no credentials") << QList<QByteArray>{"token: qwerty"} << list << 401;
        QTest::newRow("wrong user") << accessHeaders(Token, QStringLiteral("user"), Password) << list << 401;
        // This password would be accepted if the credentials were split at each colon and only the
        // second part kept.
        QTest::newRow("password cut at its colon") << accessHeaders(Token, User, QStringLiteral("pa")) << list << 401;
        // Access values in the settings file replace the built-in ones; they do not merely add a
        // second accepted set.
        QTest::newRow("built-in values") << accessHeaders(QStringLiteral("mulbex"), QStringLiteral("user"),
                                                          QStringLiteral("tamarind"))
                                         << list << 401;
        // The scheme word is matched with its case, so "basic" is refused although the credentials
        // behind it are right.
        QTest::newRow("lower-case basic") << QList<QByteArray>{"token: qwerty",
                                                               "Authorization: basic " + QByteArray("admin:pa:ss").toBase64()}
                                          << list << 401;
        QTest::newRow("wrong token, unknown path") << accessHeaders(QStringLiteral("x"), User, Password)
                                                   << QByteArray("/nowhere") << 401;
    }

    void access()
    {
        QFETCH(QList<QByteArray>, headers);
        QFETCH(QByteArray, path);
        QFETCH(int, status);

        TaskApiCall request = form("GET", path);
        // The row's headers are sent as they stand, through callTaskApi rather than call(), which
        // could add the valid pair.
        request.headers = headers + request.headers;
        const TaskApiReply reply = callTaskApi(_listener->serverPort(), certPath(), request);
        // A refusal is a complete HTTP answer, not a dropped connection or a failed TLS handshake.
        QCOMPARE(reply.code, CURLE_OK);
        QCOMPARE(reply.status, long(status));
        QCOMPARE(reply.statusLine, expectedStatusLine(status));
        const QString log = capturedText();
        // Checked for accepted requests too, and against the whole log so far. The Base64 form is
        // searched as well, since logging the raw header would give the password away just as
        // much.
        QVERIFY(!log.contains(Token));
        QVERIFY(!log.contains(Password));
        QVERIFY(!log.contains(QString::fromLatin1(QByteArray("admin:pa:ss").toBase64())));
    }

    // Path, method and content type must be exactly those of the operation.
    void routes_data()
    {
        // The expected codes follow one scheme: 405 for a method no operation has, 404 for a path,
        // task or entry that does not exist, and 500 for an existing path with the wrong method or
        // content type.
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<int>("status");

        const QByteArray formType = "application/x-www-form-urlencoded";
        const QByteArray status = "/LocalUpgrade/Task/Status";
        const QByteArray known = "TaskID=known";
        QTest::newRow("TaskList") << QByteArray("GET") << QByteArray("/LocalUpgrade/Task/TaskList") << QByteArray()
                                  << formType << 200;
        QTest::newRow("GET without content type") << QByteArray("GET") << QByteArray("/LocalUpgrade/Task/TaskList")
                                                  << QByteArray() << QByteArray() << 500;
        QTest::newRow("TaskList by POST") << QByteArray("POST") << QByteArray("/LocalUpgrade/Task/TaskList")
                                          << QByteArray() << formType << 500;
        // Method names are compared without regard to case, unlike paths, where
        // "/localupgrade/task/status" gives 404 further down.
        QTest::newRow("lower-case get") << QByteArray("get") << status << known << formType << 200;
        // A method no operation has is refused as such, never served as a GET.
        for (const char *unknown : {"PATCH", "TRACE", "OPTIONS", "FOO"})
            QTest::newRow(unknown) << QByteArray(unknown) << status << known << formType << 405;
        // The method is judged before the path; otherwise this request would be answered 404.
        QTest::newRow("FOO on an unknown path") << QByteArray("FOO") << QByteArray("/nowhere") << known << formType
                                                << 405;
        // Parameters after the media type are ignored, so a charset does not turn a form into an
        // unsupported type.
        QTest::newRow("Status with a charset") << QByteArray("GET") << status << known
                                               << QByteArray("application/x-www-form-urlencoded; charset=UTF-8")
                                               << 200;
        QTest::newRow("Status of one entry") << QByteArray("GET") << status << QByteArray("TaskID=known&EntryID=e2")
                                             << formType << 200;
        QTest::newRow("Status of an unknown task") << QByteArray("GET") << status << QByteArray("TaskID=none")
                                                   << formType << 404;
        QTest::newRow("Status of an unknown entry") << QByteArray("GET") << status
                                                    << QByteArray("TaskID=known&EntryID=e9") << formType << 404;
        QTest::newRow("Status with a trailing slash") << QByteArray("GET") << status + '/' << known << formType << 404;
        QTest::newRow("Status in lower case") << QByteArray("GET") << QByteArray("/localupgrade/task/status") << known
                                              << formType << 404;
        QTest::newRow("Start with a lower-case s") << QByteArray("POST") << QByteArray("/LocalUpgrade/Task/start")
                                                   << QByteArray() << QByteArray("application/xml") << 404;
        QTest::newRow("Start by GET") << QByteArray("GET") << QByteArray("/LocalUpgrade/Task/Start") << QByteArray()
                                      << QByteArray("application/xml") << 500;
        QTest::newRow("Start as a form") << QByteArray("POST") << QByteArray("/LocalUpgrade/Task/Start")
                                         << QByteArray() << formType << 500;
        QTest::newRow("Stop of an unknown task") << QByteArray("POST") << QByteArray("/LocalUpgrade/Task/Stop")
                                                 << QByteArray("TaskID=none") << formType << 404;
        QTest::newRow("Clear of an unknown entry") << QByteArray("POST") << QByteArray("/LocalUpgrade/Task/Clear")
                                                   << QByteArray("TaskID=known&EntryID=e9") << formType << 404;
        // Refused for its content type before anything is stopped. No row with a valid operation
        // changes "known": the Stop and Clear rows that reach the handler name a task or an entry
        // that does not exist.
        QTest::newRow("Stop as XML") << QByteArray("POST") << QByteArray("/LocalUpgrade/Task/Stop") << known
                                     << QByteArray("application/xml") << 500;
    }

    void routes()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, contentType);
        QFETCH(int, status);

        TaskApiCall request;
        request.method = method;
        request.path = path;
        request.query = query;
        // libcurl sends no header at all for a name with nothing after the colon, which is how the
        // row without a content type is made.
        if (!contentType.isEmpty())
            request.headers = {"Content-Type: " + contentType};
        else
            request.headers = {"Content-Type:"};
        // The body only has to be non-empty. As a form, "x" names neither TaskID nor EntryID, so
        // the query alone decides which task is meant.
        if (method == "POST")
            request.body = "x";
        const TaskApiReply reply = call(request);
        QCOMPARE(reply.code, CURLE_OK);
        QCOMPARE(reply.status, long(status));
        QCOMPARE(reply.statusLine, expectedStatusLine(status));
        if (status != 200)
            QVERIFY(reply.body.isEmpty());
        // Whatever the request was, the shared task must still be there for the rows and tests
        // that follow.
        QVERIFY(hasTask(QStringLiteral("known")));
    }

    // The task body as it comes: plain or gzip, never a bomb.
    void start_data()
    {
        // Must match the id inside the body, because start() looks the task up by it. Each row has
        // an id of its own, so a task found afterwards can only come from that row.
        QTest::addColumn<QByteArray>("taskId");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");

        QTest::newRow("plain") << QByteArray("plain") << QByteArray("application/xml") << QByteArray()
                               << taskXml(QStringLiteral("plain"), 1) << 200;
        QTest::newRow("gzip with a charset") << QByteArray("zipped") << QByteArray("application/xml; charset=UTF-8")
                                             << QByteArray("gzip") << gzip(taskXml(QStringLiteral("zipped"), 2)) << 200;
        // The label alone does not decide: a body that is plain XML is taken although the header
        // says gzip.
        QTest::newRow("plain XML labelled gzip") << QByteArray("labelled") << QByteArray("application/xml")
                                                 << QByteArray("gzip") << taskXml(QStringLiteral("labelled"), 1) << 200;
        // Begins with the two bytes that mark gzip data but cannot be unpacked, so it is refused
        // rather than read as XML.
        QTest::newRow("garbage labelled gzip") << QByteArray("garbage") << QByteArray("application/xml")
                                               << QByteArray("gzip") << QByteArray("\x1f\x8b not gzip at all") << 500;
        QTest::newRow("not a task") << QByteArray("none") << QByteArray("application/xml") << QByteArray()
                                    << QByteArray("<html/>") << 500;
        // The package folder is not a ground for refusing a Start: the task is taken even though
        // its package lies outside the data folder.
        QTest::newRow("package outside the unpacked ones")
            << QByteArray("outside") << QByteArray("application/xml") << QByteArray()
            << LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(
                   makeTask(QStringLiteral("outside"), QDir::tempPath(), 1))
            << 200;
        // What the store would not keep is refused, not answered as taken and lost at a restart.
        const auto damaged = [this](const char *taskId, const std::function<void(LocalUpgradeTaskEntry &)> &change) {
            // Starts from a valid task with two devices and spoils one thing, so a refusal can
            // only be due to that change.
            LocalUpgradeTaskEntry task = makeTask(QString::fromLatin1(taskId), packageFolder(), 2);
            change(task);
            return LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(task);
        };
        // The damage sits in the second device here and in the first one in the next row, so
        // looking at just one device would not catch both.
        QTest::newRow("a device without entry id")
            << QByteArray("noentryid") << QByteArray("application/xml") << QByteArray()
            << damaged("noentryid", [](LocalUpgradeTaskEntry &task) { task.entry_list[1].entry_id.clear(); }) << 500;
        QTest::newRow("a device without device id")
            << QByteArray("nodeviceid") << QByteArray("application/xml") << QByteArray()
            << damaged("nodeviceid", [](LocalUpgradeTaskEntry &task) { task.entry_list[0].device_id.clear(); }) << 500;
        QTest::newRow("a device without address")
            << QByteArray("noaddress") << QByteArray("application/xml") << QByteArray()
            << damaged("noaddress", [](LocalUpgradeTaskEntry &task) { task.entry_list[1].device_ip.clear(); }) << 500;
        QTest::newRow("no device") << QByteArray("nodevice") << QByteArray("application/xml") << QByteArray()
                                   << damaged("nodevice", [](LocalUpgradeTaskEntry &task) { task.entry_list.clear(); })
                                   << 500;
        // The media type must match as a whole. Comparing only the beginning, to let a charset
        // through, would accept this one too.
        QTest::newRow("labelled application/xmlx") << QByteArray("xmlx") << QByteArray("application/xmlx")
                                                   << QByteArray() << taskXml(QStringLiteral("xmlx"), 1) << 500;
        // Blanks shrink to a tiny fraction of their size, so the body sent is small and only its
        // unpacked size is too large. It goes 1024 bytes over the limit, and the answer is 413
        // instead of the 500 for broken data.
        QTest::newRow("gzip bomb") << QByteArray("bomb") << QByteArray("application/xml") << QByteArray("gzip")
                                   << gzip(QByteArray(SimpleGzipCompressor::DefaultMaxOutput + 1024, ' ')) << 413;
    }

    void start()
    {
        QFETCH(QByteArray, taskId);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, body);
        QFETCH(int, status);

        TaskApiCall request;
        request.method = "POST";
        request.path = "/LocalUpgrade/Task/Start";
        request.headers = {"Content-Type: " + contentType};
        if (!encoding.isEmpty())
            request.headers.append("Content-Encoding: " + encoding);
        request.body = body;
        const TaskApiReply reply = call(request);
        QCOMPARE(reply.code, CURLE_OK);
        QCOMPARE(reply.status, long(status));
        QCOMPARE(reply.statusLine, expectedStatusLine(status));
        // Holds in both directions: an accepted task is known to the handler at once, and a
        // refused one leaves nothing behind.
        QCOMPARE(hasTask(QString::fromLatin1(taskId)), status == 200);
    }

    // The status document, gzip only for a caller that accepts it, never with a password.
    void statusReply_data()
    {
        QTest::addColumn<QByteArray>("acceptEncoding");
        QTest::addColumn<bool>("zipped");

        QTest::newRow("deflate and gzip") << QByteArray("deflate, gzip") << true;
        QTest::newRow("gzip alone") << QByteArray("gzip") << true;
        // gzip is the one packing the server offers, so a caller that accepts only deflate gets
        // plain XML.
        QTest::newRow("deflate only") << QByteArray("deflate") << false;
        QTest::newRow("nothing accepted") << QByteArray() << false;
    }

    void statusReply()
    {
        QFETCH(QByteArray, acceptEncoding);
        QFETCH(bool, zipped);

        TaskApiCall request = form("GET", "/LocalUpgrade/Task/Status", "TaskID=known");
        if (!acceptEncoding.isEmpty())
            request.headers.append("Accept-Encoding: " + acceptEncoding);
        const TaskApiReply reply = call(request);
        QCOMPARE(reply.status, 200L);
        QCOMPARE(reply.header("content-type"), QByteArray("application/xml"));
        // An unpacked reply must not carry the header either, or a client would try to unpack
        // plain XML.
        QCOMPARE(reply.header("content-encoding"), zipped ? QByteArray("gzip") : QByteArray());
        const QByteArray xml = zipped ? gunzip(reply.body) : reply.body;
        LocalUpgradeTaskStatusEntry task;
        QCOMPARE(LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(xml, task), 0);
        QCOMPARE(task.task_id, QStringLiteral("known"));
        // Without an EntryID the reply covers the whole task, here both devices.
        QCOMPARE(task.entry_list.size(), 2);
        // Searches the raw XML, so the password would be found in any element, not only in the
        // field checked below. The placeholder shows that the field is still filled.
        QVERIFY(!xml.contains(FixturePassword.toUtf8()));
        for (const LocalUpgradeStatusEntry &entry : task.entry_list)
            QCOMPARE(entry.device_password, QString::fromLatin1(CUpgradeHandler::PasswordPlaceholder));
    }

    // TaskID and EntryID come from the query or a form body, percent-decoded.
    void parameters_data()
    {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");

        // Decodes to "odd id+1&=é": %20 is a blank, %2B a plus, %26 an ampersand, %3D an equals
        // sign, and %C3%A9 the two UTF-8 bytes of é.
        QTest::newRow("query") << QByteArray("TaskID=odd%20id%2B1%26%3D%C3%A9&EntryID=e1") << QByteArray() << 200;
        QTest::newRow("form body, + as a blank")
            << QByteArray() << QByteArray("TaskID=odd+id%2B1%26%3D%C3%A9&EntryID=e1") << 200;
        QTest::newRow("query names the task, body the entry")
            << QByteArray("TaskID=odd%20id%2B1%26%3D%C3%A9") << QByteArray("EntryID=e1") << 200;
        // Here the value decodes to "odd id 1&=é", with a blank where the task id has a plus, so
        // no such task is found.
        QTest::newRow("a raw + is a blank, not a plus") << QByteArray("TaskID=odd+id+1%26%3D%C3%A9") << QByteArray()
                                                        << 404;
        // The ampersand is sent raw this time and ends the value, leaving "odd id+1", which is no
        // task. Only %26 keeps it inside the id.
        QTest::newRow("an encoded & does not split") << QByteArray("TaskID=odd%20id%2B1&%3D%C3%A9") << QByteArray()
                                                     << 404;
    }

    void parameters()
    {
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, body);
        QFETCH(int, status);

        const QString taskId = QStringLiteral("odd id+1&=é");
        // The rows share one task. Stop leaves it in place, so the first row starts it and later
        // rows stop the same device again, which is still answered 200.
        if (!hasTask(taskId))
            QVERIFY(_handler->clientSetLocalUpgradeTaskStart(taskXml(taskId, 1)));
        TaskApiCall request = form("POST", "/LocalUpgrade/Task/Stop", query);
        request.body = body;
        const TaskApiReply reply = call(request);
        QCOMPARE(reply.status, long(status));
    }

    // ZeloDesk's own requester, on the access settings both programs share and the pinned
    // certificate, through a task's whole life.
    void zeloDeskRequester()
    {
        ::MySetting::getInstance()->set(QLatin1String(RESTfulAPI::LocalUpgradeServerPinKey),
                                        QString::fromLatin1(LocalUpgradeCertificate::publicKeyPin(certPath())));
        // Declared before the requester, which keeps its address as callback context, so the list
        // is still there when the requester is destroyed.
        QList<RequesterAnswer> answers;
        // The pin stored above goes into ::MySetting from core/mysetting.h, the desktop program's
        // settings, not into ServerSetting. It has to be there before the first request connects,
        // since the listener's certificate is accepted by that pin.
        _LocalUpgradeDaemonRequester requester;
        requester.setReplyCallback({&recordAnswer, &answers});
        requester.setDaemonAddress(QStringLiteral("127.0.0.1"), _listener->serverPort());
        // Turns the asynchronous requester into a call that returns its answer: empties the list,
        // sends, and runs the event loop until one answer has arrived.
        const auto answer = [&](const std::function<void()> &send) {
            answers.clear();
            send();
            // The macro leaves its function with a plain return when the time is up, which a
            // lambda returning a value does not allow, hence the inner one. After a timeout
            // value(0) yields a default answer with status -1, so the caller's comparison fails as
            // well.
            [&] { QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, WaitMs); }();
            return answers.value(0);
        };
        // The braces have to survive the requester's encoding and the server's decoding for the
        // later calls to find the task.
        const QString taskId = QStringLiteral("{from-zelodesk}");

        QCOMPARE(answer([&] { requester.requestStart(taskXml(taskId, 2)); }).status,
                 int(LocalUpgradeHandler::StatusCodeOK));
        const RequesterAnswer status = answer([&] { requester.requestStatus(taskId, QStringLiteral("e2")); });
        QCOMPARE(status.status, int(LocalUpgradeHandler::StatusCodeOK));
        LocalUpgradeTaskStatusEntry task;
        QCOMPARE(LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(status.body, task), 0);
        // The task has two devices, but the request named e2, so only that one may come back.
        QCOMPARE(task.entry_list.size(), 1);
        QCOMPARE(task.entry_list.value(0).entry_id, QStringLiteral("e2"));
        const RequesterAnswer list = answer([&] { requester.requestTaskList(); });
        QCOMPARE(list.status, int(LocalUpgradeHandler::StatusCodeOK));
        QVERIFY(list.body.contains(taskId.toUtf8()));
        QCOMPARE(answer([&] { requester.requestStop(taskId, QString()); }).status,
                 int(LocalUpgradeHandler::StatusCodeOK));
        QCOMPARE(answer([&] { requester.requestClear(taskId, QString()); }).status,
                 int(LocalUpgradeHandler::StatusCodeOK));
        // Stop kept the task and Clear removed it, so asking again now gives "not found".
        QCOMPARE(answer([&] { requester.requestStatus(taskId, QString()); }).status,
                 int(LocalUpgradeHandler::StatusCodeNotFound));
    }

    // Status polls from many callers at once, while the workers report, all get their answer.
    void concurrentStatus()
    {
        // The earlier tasks' workers would hold every upload slot.
        QByteArray listXml;
        QList<QString> earlier;
        // Lists the tasks through the handler rather than by name, so tests added before this one
        // need no change here.
        QVERIFY(_handler->clientSetLocalUpgradeTaskGetTaskList(listXml));
        LocalUpgradeHelperFunc::xmlDataToTastIdList(listXml, earlier);
        for (const QString &id : std::as_const(earlier))
            QVERIFY(_handler->clientSetLocalUpgradeTaskStop(id, QString()));

        const QString taskId = QStringLiteral("busy");
        QVERIFY(_handler->clientSetLocalUpgradeTaskStart(taskXml(taskId, 3)));
        // The factory also keeps the controls of earlier tasks' workers, so they are filtered by
        // task id.
        const auto busyWorkers = [this, &taskId] {
            QList<std::shared_ptr<WorkerControl>> out;
            for (const std::shared_ptr<WorkerControl> &control : _factory.controls()) {
                if (control->params.task_id == taskId)
                    out.append(control);
            }
            return out;
        };
        // Workers are not there the moment the start returns; the test goes on once all three
        // devices have theirs.
        QTRY_COMPARE_WITH_TIMEOUT(busyWorkers().size(), 3, WaitMs);
        const QList<std::shared_ptr<WorkerControl>> workers = busyWorkers();

        constexpr int Callers = 8;
        constexpr int Polls = 6;
        // Counts finished polls whether they succeeded or not, so the loop below ends even if some
        // fail; ok counts the successes alone.
        std::atomic<int> answered{0};
        std::atomic<int> ok{0};
        // Port and certificate path are read once, before the threads start, so the callers do not
        // touch the listener or the members of this object.
        const quint16 port = _listener->serverPort();
        const QString cert = certPath();
        std::vector<std::thread> callers;
        for (int i = 0; i < Callers; ++i) {
            callers.emplace_back([&, i] {
                // Spreads the callers over the three devices: callers 0, 3 and 6 ask for e1,
                // callers 1, 4 and 7 for e2, callers 2 and 5 for e3.
                TaskApiCall request = form("GET", "/LocalUpgrade/Task/Status",
                                           "TaskID=busy&EntryID=e" + QByteArray::number(i % 3 + 1));
                request.headers = accessHeaders(Token, User, Password) + request.headers;
                for (int n = 0; n < Polls; ++n) {
                    if (callTaskApi(port, cert, request).status == 200)
                        ++ok;
                    ++answered;
                }
            });
        }
        qint64 sent = 0;
        // Reports progress for as long as polls are outstanding, so that reads and updates
        // overlap. The second condition bounds it: steps of 1000 up to 1000000 make at most 1000
        // rounds.
        while (answered.load() < Callers * Polls && sent < 1000000) {
            sent += 1000;
            for (const std::shared_ptr<WorkerControl> &worker : workers)
                worker->progress(1, 1, sent, 1000000);
            // Runs this thread's event loop between reports, so that work queued to it is done
            // while the callers wait for their answers.
            QTest::qWait(5);
        }
        // Waits with the event loop running until the last poll is answered; join() would block
        // this thread and its events.
        QTRY_COMPARE_WITH_TIMEOUT(answered.load(), Callers * Polls, WaitMs * 3);
        for (std::thread &caller : callers)
            caller.join();
        // 8 callers with 6 polls each make 48 answers, and each one must be a 200.
        QCOMPARE(ok.load(), Callers * Polls);
        // Frees the upload slots for the test that follows.
        QVERIFY(_handler->clientSetLocalUpgradeTaskStop(taskId, QString()));
    }

    // A Start or a Clear whose change does not reach the disk is not answered as taken. A folder
    // in the store's place makes every write fail until it goes.
    void aChangeNotStoredIsAnsweredAsAFailure()
    {
        const QString store = _folder + QStringLiteral("/upgradeInfo");
        QVERIFY(_handler->clientSetLocalUpgradeTaskStart(taskXml(QStringLiteral("unstored"), 2)));
        // Succeeds only if the file exists, so this also shows that the Start above had been
        // stored by the time it returned.
        QVERIFY(QFile::remove(store));
        QVERIFY(QDir().mkpath(store));

        TaskApiCall start;
        start.method = "POST";
        start.path = "/LocalUpgrade/Task/Start";
        start.headers = {"Content-Type: application/xml"};
        start.body = taskXml(QStringLiteral("refused"), 1);
        const TaskApiReply started = call(start);
        QCOMPARE(started.status, 500L);
        QCOMPARE(started.statusLine, expectedStatusLine(500));
        const TaskApiReply cleared = call(form("POST", "/LocalUpgrade/Task/Clear", "TaskID=unstored&EntryID=e1"));
        QCOMPARE(cleared.status, 500L);
        // The log has to tell this failure, where the change is held in memory but not on disk,
        // from a request that was refused outright.
        QVERIFY(!LogCapture::lines().filter(QStringLiteral("taken but not stored")).isEmpty());

        // Once the disk takes it again, the next write carries both.
        QVERIFY(QDir(store).removeRecursively());
        // No request is sent in between: the handler tries the write again by itself and puts a
        // regular file where the folder was.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(store).isFile(), WaitMs);
        QCOMPARE(call(form("POST", "/LocalUpgrade/Task/Clear", "TaskID=unstored")).status, 200L);
        // Finding "refused" shows that the task answered with 500 was still held in memory; had it
        // been dropped, this would be a 404. Clearing both also leaves nothing of this test in the
        // store.
        QCOMPARE(call(form("POST", "/LocalUpgrade/Task/Clear", "TaskID=refused")).status, 200L);
    }
};

// Needs no display, but does provide the application object whose event loop the waits in these
// tests run.
QTEST_GUILESS_MAIN(tst_RequestMapper)
#include "tst_requestmapper.moc"
