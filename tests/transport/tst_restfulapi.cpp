/*
 * Drives the RESTfulAPI engine with real transfers to HttpsPeer servers on the loopback interface
 * and compares what the peer received with what the caller was told. A test typically builds a
 * request, attaches a RESTfulRecorder, hands it to sendOne() and lets the event loop run until the
 * recorder holds a status. Status 0 stands for a transfer that failed, 499 for a cancelled one and
 * 599 for the request's own time-out, while an aborted request reports nothing. Most tests share
 * one peer, whose request list and per-path replies carry over from test to test.
 */
#include "core/mysetting.h"
#include "core/simplegzipcompressor.h"
#include "peers/httpspeer.h"
#include "support/restfulrecorder.h"
#include "transport/rest/curlreq.h"
#include "transport/rest/gzipcompressor.h"
#include "transport/rest/restfulapi.h"
#include "transport/rest/restfultracker.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include "support/testpaths.h"

using Reply = HttpsPeer::Reply;
// Lets a Reply be a column type, so that replyBodiesAreBounded_data() can put whole replies into
// its rows.
Q_DECLARE_METATYPE(HttpsPeer::Reply)

namespace {

// Upper bound in milliseconds. The QTRY macros return as soon as their condition holds, so a
// generous value costs time only when a test fails.
constexpr int Wait = 10000;

// "[404, 0]": what a failure message shows of a list of statuses.
QString listText(const QList<int> &statuses)
{
    // Collecting the texts first lets join() place the separators, so an aborted request's empty
    // list shows as "[]".
    QStringList texts;
    for (int status : statuses)
        texts.append(QString::number(status));
    return u'[' + texts.join(QStringLiteral(", ")) + u']';
}

// Leaves the behaviour field at its default. A caller that wants both content and a special
// behaviour sets that field afterwards, as outcomes() does for /reset.
Reply answer(int status, QList<QByteArray> chunks = {}, int delayMs = 0, bool chunked = false)
{
    Reply reply;
    reply.status = status;
    reply.chunks = chunks;
    reply.pieceDelayMs = delayMs;
    reply.chunked = chunked;
    return reply;
}

// The reverse of answer(): only the behaviour is chosen, and status, chunks and delay keep the
// defaults of Reply.
Reply behaviour(Reply::Behaviour kind)
{
    Reply reply;
    reply.behaviour = kind;
    return reply;
}

// Sends requests from a thread of its own, so that the test can tell the sender's thread from
// the peer's and from the engine's.
class SenderThread final : public QThread
{
public:
    // The inherited QThread::run() enters an event loop, which both run() and callbacks queued to
    // this thread depend on.
    SenderThread() { start(); }
    ~SenderThread() override
    {
        // Destroying a QThread that still runs is fatal, so the loop is told to end and the thread
        // is joined first.
        quit();
        wait();
    }

    // Runs work in the sender thread and waits for it.
    template <typename Work>
    void run(Work work)
    {
        // The context object only decides where work runs: once moved, calls invoked on it execute
        // in this thread. The blocking connection keeps the context and everything work captures
        // by reference alive until work is done. Calling run() from the sender thread itself would
        // deadlock.
        QObject context;
        context.moveToThread(this);
        QMetaObject::invokeMethod(&context, work, Qt::BlockingQueuedConnection);
    }
};

// A part held in memory rather than in a file. Its name and data are the fragments that the row
// for code 183 looks for in the body.
class DataPart final : public RESTfulData::MultipartData
{
public:
    QString name() const override { return QStringLiteral("duration"); }
    int kind() const override { return 5; }
    QByteArray data() const override { return "PARTDATA"; }
};

} // namespace

// Qt Test runs the slots in order of declaration, with initTestCase() first, and calls a slot once
// per row of the _data slot that shares its name. A failed check ends only the current row or
// test, so the later ones still run against the same peer and engine.
class tst_RESTfulAPI : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fixedHeaderLinesComeFirst();
    void headersAtThePeer_data();
    void headersAtThePeer();
    void multipartBodiesFollowTheirCode_data();
    void multipartBodiesFollowTheirCode();
    void refusedRequestsSendNothing_data();
    void refusedRequestsSendNothing();
    void failedBatchSendsNone();
    void outcomes_data();
    void outcomes();
    void replyBodiesAreBounded_data();
    void replyBodiesAreBounded();
    void abortDuringUploadCallsNothingBack();
    void eventCallbackSeesRawStatus();
    void backendCertificateIsVerified_data();
    void backendCertificateIsVerified();
    void manyConcurrentRequestsEachEndOnce();
    void exitDuringAVerifiedTransferIsClean();

private:
    // Created in initTestCase(). Its requests() list grows over the whole run, so a test that
    // counts requests compares with the size it noted before sending.
    std::unique_ptr<HttpsPeer> _peer;
};

void tst_RESTfulAPI::initTestCase()
{
    // libcurl takes proxies from these variables. With one set, requests for the loopback address
    // could go to a proxy instead of the peer, so they are removed before the first transfer.
    for (const char *name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    // Gives content encoding 1 a handler. Encoding 2 gets none here, which the last row of
    // headersAtThePeer_data() relies on.
    RESTfulData::registerDataEncodingHandler(GzipCompressor::sharedInstance());
    _peer = std::make_unique<HttpsPeer>();
    QVERIFY(_peer->listen());
    // Applies to paths without a setReply() of their own, such as /multipart, /batch and /events.
    _peer->setDefaultReply(answer(200, {"ok"}));
    RESTfulAPI::instance();
}

void tst_RESTfulAPI::fixedHeaderLinesComeFirst()
{
    // This request is never sent; only the header list it starts out with is examined.
    CurlReq request(QUrl(QStringLiteral("https://127.0.0.1:1/")), 0);
    // A header line without a value makes libcurl leave out its own header of that name. The first
    // row of headersAtThePeer_data() confirms that neither Expect nor Accept reaches the peer.
    QCOMPARE(request.headerLines(), (QList<QByteArray>{"Expect: ", "Accept: ", "Connection: close"}));
    // A line break inside a value would start another header line on the wire, so the whole line
    // is turned down.
    QCOMPARE(request.appendHeader("token: a\r\nX-Injected: 1"), -1);
    // The explicit length of 10 covers the NUL and the b after it. Without it the array would end
    // at the NUL and hold the acceptable line "token: a".
    QCOMPARE(request.appendHeader(QByteArray("token: a\0b", 10)), -1);
    // Refused lines leave no trace: the three fixed ones are still all there is.
    QCOMPARE(request.headerLines().size(), 3);
}

void tst_RESTfulAPI::headersAtThePeer_data()
{
    QTest::addColumn<int>("opt");
    // As the row names show, 0 is PUT, 1 is GET, 2 is POST and 3 is DELETE.
    QTest::addColumn<int>("method");
    // Index of the content type: 0 gives JSON, 1 a URL-encoded form, 3 an octet stream and 4 XML.
    // Codes 129 and 130 override it: the first asks for 1 and sends JSON, the second asks for 0
    // and sends the form type.
    QTest::addColumn<int>("contentType");
    QTest::addColumn<QString>("authorization");
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("contentEncoding");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<QByteArray>>("present"); // "Name: value"
    QTest::addColumn<QList<QByteArray>>("absent");  // names
    // The body after any gzip encoding has been undone, so it can be written in plain text for
    // encoded rows too.
    QTest::addColumn<QByteArray>("sentBody");

    const QByteArray basic = "Authorization: Basic " + QByteArray("user:secret").toBase64();
    // The body is filled in on purpose: a GET must drop it and send no Content-Length either.
    QTest::newRow("GET: content type, token, basic auth, no body")
        << 150 << 1 << 0 << "user:secret" << "tok" << 0 << QByteArray("ignored")
        << QList<QByteArray>{"Content-Type: application/json", "token: tok", basic, "Connection: close"}
        << QList<QByteArray>{"Expect", "Accept", "Content-Length", "Content-Encoding", "Accept-Encoding", "auth"}
        << QByteArray();
    // An empty token produces no token header at all, rather than an empty one.
    QTest::newRow("DELETE sends no body") << 150 << 3 << 4 << "user:secret" << "" << 0 << QByteArray("ignored")
                                          << QList<QByteArray>{"Content-Type: application/xml"}
                                          << QList<QByteArray>{"Content-Length", "token"} << QByteArray();
    QTest::newRow("POST form body with its length")
        << 150 << 2 << 1 << "user:secret" << "" << 0 << QByteArray("a=1&b=2")
        << QList<QByteArray>{"Content-Type: application/x-www-form-urlencoded; charset=UTF-8", "Content-Length: 7"}
        << QList<QByteArray>{"Transfer-Encoding", "token"} << QByteArray("a=1&b=2");
    QTest::newRow("POST without body has no length")
        << 150 << 2 << 0 << "user:secret" << "" << 0 << QByteArray() << QList<QByteArray>{}
        << QList<QByteArray>{"Content-Length", "Transfer-Encoding"} << QByteArray();
    QTest::newRow("PUT octet stream") << 150 << 0 << 3 << "user:secret" << "" << 0 << QByteArray("\x01\x02\x03", 3)
                                      << QList<QByteArray>{"Content-Type: application/octet-stream", "Content-Length: 3"}
                                      << QList<QByteArray>{} << QByteArray("\x01\x02\x03", 3);
    // Code 129 moves the password into an auth header and the body into a description header.
    // "user:pa:ss" is split at the first colon only, giving "pa:ss". The description stops at the
    // NUL, giving "desk", while the body still goes out with all 9 bytes. The token is not sent,
    // although one is set.
    QTest::newRow("token request: whole password after the first colon, description up to NUL")
        << 129 << 2 << 1 << "user:pa:ss" << "tok" << 0 << QByteArray("desk\0junk", 9)
        << QList<QByteArray>{"Content-Type: application/json", "auth: pa:ss", "description: desk"}
        << QList<QByteArray>{"token"} << QByteArray("desk\0junk", 9);
    // libcurl drops a header whose value is empty unless it is written as "name;".
    QTest::newRow("token request: empty password and description still sent")
        << 129 << 2 << 1 << "user:" << "" << 0 << QByteArray()
        << QList<QByteArray>{"auth:", "description:"} << QList<QByteArray>{"token"} << QByteArray();
    // Without a colon there is no password part, and the auth header is still sent, with an empty
    // value.
    QTest::newRow("token revocation: authorisation without a colon")
        << 130 << 3 << 0 << "nocolon" << "" << 0 << QByteArray()
        << QList<QByteArray>{"auth:"} << QList<QByteArray>{"token"} << QByteArray();
    QTest::newRow("token revocation") << 130 << 3 << 0 << "user:pw" << "tok" << 0 << QByteArray()
                                      << QList<QByteArray>{"Content-Type: application/x-www-form-urlencoded; charset=UTF-8",
                                                           "auth: pw"}
                                      << QList<QByteArray>{"token"} << QByteArray();
    // Encoding 1 has the handler registered in initTestCase(). The peer receives gzip data, which
    // the test unpacks before comparing it with this text.
    QTest::newRow("gzip with a handler: encoded and labelled")
        << 198 << 2 << 4 << "user:secret" << "" << 1 << QByteArray("<a>plain</a>")
        << QList<QByteArray>{"Content-Encoding: gzip", "Accept-Encoding: gzip"} << QList<QByteArray>{}
        << QByteArray("<a>plain</a>");
    // Without a handler the body stays as it is: Content-Length 12 is the length of the plain
    // text, and no Content-Encoding may claim otherwise.
    QTest::newRow("encoding without a handler: plain and unlabelled")
        << 198 << 2 << 4 << "user:secret" << "" << 2 << QByteArray("<a>plain</a>")
        << QList<QByteArray>{"Accept-Encoding: deflat", "Content-Length: 12"} << QList<QByteArray>{"Content-Encoding"}
        << QByteArray("<a>plain</a>");
}

void tst_RESTfulAPI::headersAtThePeer()
{
    QFETCH(int, opt);
    QFETCH(int, method);
    QFETCH(int, contentType);
    QFETCH(QString, authorization);
    QFETCH(QString, token);
    QFETCH(int, contentEncoding);
    QFETCH(QByteArray, body);
    QFETCH(QList<QByteArray>, present);
    QFETCH(QList<QByteArray>, absent);
    QFETCH(QByteArray, sentBody);

    RESTfulReq request = makeRestRequest(_peer->baseUrl() + QStringLiteral("/Zelo/v1/x"), opt, quint8(method), contentType);
    request.authorization = authorization;
    request.token = token;
    request.contentEncoding = contentEncoding;
    request.body = body;
    RESTfulRecorder recorder;
    recorder.attach(request);
    const qsizetype before = _peer->requests().size();
    QCOMPARE(RESTfulAPI::instance()->sendOne(&request, nullptr), 0);
    // The macro keeps the event loop running while it waits. Comparing the whole list also fails
    // the row if a second status is already there.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.statuses, QList<int>{200}, Wait);
    QCOMPARE(_peer->requests().size(), before + 1);

    const HttpsPeer::Request &seen = _peer->requests().last();
    for (const QByteArray &line : present) {
        // Splits at the first colon only, so "auth: pa:ss" yields the value "pa:ss" and "auth:"
        // yields an empty one.
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon);
        // Exactly one: a header sent twice is as wrong as a missing one.
        QCOMPARE(seen.headerCount(name), 1);
        QCOMPARE(seen.header(name), line.mid(colon + 1).trimmed());
    }
    for (const QByteArray &name : absent)
        QVERIFY2(seen.headerCount(name) == 0, name.constData());
    // Unpacked only when the peer saw the gzip label, so a body encoded without its label fails
    // the comparison below.
    QByteArray received = seen.body;
    if (seen.header("Content-Encoding") == "gzip")
        QVERIFY(SimpleGzipCompressor::gzipDecompress(seen.body, received));
    QCOMPARE(received, sentBody);
}

void tst_RESTfulAPI::multipartBodiesFollowTheirCode_data()
{
    QTest::addColumn<int>("opt");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("withPart");
    // The fragments have to appear in this order, though other bytes may lie between them.
    QTest::addColumn<QList<QByteArray>>("fragments"); // in body order; none: no body at all
    // Whether the text CFG, which the test sets as request body, should show up among the parts.
    QTest::addColumn<bool>("bodySent");

    QTest::newRow("config body becomes one config part")
        << 141 << false << false << QList<QByteArray>{"name=\"config\"; filename=\"config_data\"", "CFG"} << true;
    // Same code as the row above, but with a file: the files take over the config part and CFG
    // must not be sent.
    QTest::newRow("config files replace the body")
        << 141 << true << false << QList<QByteArray>{"name=\"config\"; filename=\"a.cfg\"", "FILEDATA"} << false;
    QTest::newRow("config file upload code")
        << 178 << true << false << QList<QByteArray>{"name=\"config\"; filename=\"a.cfg\"", "FILEDATA"} << false;
    // Code 137 keeps both: the body becomes a part under its own name, and the file follows under
    // another.
    QTest::newRow("slideshow: body first, then the files")
        << 137 << true << false
        << QList<QByteArray>{"name=\"slide_show_config\"; filename=\"slide_show_config_data\"", "CFG",
                             "name=\"filedata\"; filename=\"a.cfg\"", "FILEDATA"}
        << true;
    QTest::newRow("parts of their own code") << 183 << false << true
                                             << QList<QByteArray>{"name=\"duration\"", "PARTDATA"} << false;
    // Parts belong to code 183. On code 150 they are ignored, and the request still succeeds with
    // an empty body.
    QTest::newRow("parts on another code send no body") << 150 << false << true << QList<QByteArray>{} << false;
}

void tst_RESTfulAPI::multipartBodiesFollowTheirCode()
{
    QFETCH(int, opt);
    QFETCH(bool, withFile);
    QFETCH(bool, withPart);
    QFETCH(QList<QByteArray>, fragments);
    QFETCH(bool, bodySent);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.cfg"));
    {
        // The inner scope closes the file, so its content is on disk before the engine reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("FILEDATA");
    }
    RESTfulReq request = makeRestRequest(_peer->baseUrl() + QStringLiteral("/multipart"), opt, RESTfulParam::e_POST,
                                         RESTfulData::e_MultipartFormData);
    request.body = "CFG";
    if (withFile)
        request.files = {QFileInfo(path)};
    if (withPart) {
        // With parts, CFG is taken away, so whatever body arrives can only come from the part.
        request.body.clear();
        request.parts = {new DataPart};
    }
    RESTfulRecorder recorder;
    recorder.attach(request);
    QCOMPARE(RESTfulAPI::instance()->sendOne(&request, nullptr), 0);
    // Clears the caller's copy while the transfer may still be running; the body that arrives must
    // not depend on it.
    request.clearBody();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.statuses, QList<int>{200}, Wait);

    const HttpsPeer::Request &seen = _peer->requests().last();
    const QByteArray contentType = seen.header("Content-Type");
    // The 9 is the length of "boundary=". If the parameter were missing, the text cut out here
    // would fail the two checks that follow.
    const QByteArray boundary = contentType.mid(contentType.indexOf("boundary=") + 9);
    QCOMPARE(boundary.size(), 32);
    QVERIFY(boundary.startsWith("----------------"));
    // A request without parts still names a boundary in its Content-Type, but carries neither body
    // bytes nor a length.
    if (fragments.isEmpty()) {
        QVERIFY(seen.body.isEmpty());
        QCOMPARE(seen.headerCount("Content-Length"), 0);
        return;
    }
    // Each delimiter puts two more dashes before the boundary, and the closing one two behind it
    // as well.
    QVERIFY(seen.body.contains(QByteArray("--" + boundary + "\r\n")));
    QVERIFY(seen.body.endsWith(QByteArray("\r\n--" + boundary + "--\r\n")));
    // The search is case-sensitive, so the file name a.cfg does not count as CFG.
    QCOMPARE(seen.body.contains("CFG"), bodySent);
    // Searching on from the end of the previous match is what enforces the order: a fragment that
    // occurs only before its predecessor is not found.
    qsizetype at = 0;
    for (const QByteArray &fragment : fragments) {
        const qsizetype found = seen.body.indexOf(fragment, at);
        QVERIFY2(found >= 0, fragment.constData());
        at = found + fragment.size();
    }
}

void tst_RESTfulAPI::refusedRequestsSendNothing_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("opt");
    QTest::addColumn<int>("contentType");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("file");

    // A path starting with a slash is completed with the peer's base URL by the test; other values
    // are used as they stand.
    const QString url = QStringLiteral("/Zelo/v1/x");
    QTest::newRow("content type outside the table") << url << 150 << 6 << "" << "";
    QTest::newRow("token with CR LF") << url << 150 << 0 << "t\r\nX-Injected: 1" << "";
    // Code 178 does accept files, as the multipart rows show, so here it is the failed opening
    // that refuses the request.
    QTest::newRow("file that cannot be opened") << url << 178 << 2 << "" << "/nonexistent/zelo.cfg";
    // Here the code is the reason: 150 has no layout for files, so a request with one is refused
    // rather than sent without it.
    QTest::newRow("files on a code without file layout") << url << 150 << 2 << "" << ZeloTest::dataPath(u"/../CMakeLists.txt");
    QTest::newRow("empty URL") << "" << 150 << 0 << "" << "";
    QTest::newRow("not http or https") << "ftp://127.0.0.1:21/x" << 150 << 0 << "" << "";
    QTest::newRow("host refused by validation") << "https://bad_host!:9443/x" << 150 << 0 << "" << "";
}

void tst_RESTfulAPI::refusedRequestsSendNothing()
{
    QFETCH(QString, url);
    QFETCH(int, opt);
    QFETCH(int, contentType);
    QFETCH(QString, token);
    QFETCH(QString, file);

    const QString fullUrl = url.startsWith(u'/') ? _peer->baseUrl() + url : url;
    RESTfulReq request = makeRestRequest(fullUrl, opt, RESTfulParam::e_POST, contentType);
    request.token = token;
    request.body = "payload";
    if (!file.isEmpty())
        request.files = {QFileInfo(file)};
    RESTfulRecorder recorder;
    recorder.attach(request);
    RESTfulTracker tracker;
    // The refusal is the return value itself. No event loop runs between this call and the checks
    // below, so they cover what sendOne() does before it returns.
    QCOMPARE(RESTfulAPI::instance()->sendOne(&request, static_cast<RESTfulObjTracker *>(&tracker)), -1);
    QCOMPARE(tracker.count(), 0);
    // An accepted request makes its first progress call while it is being prepared; a refused one
    // does not get that far.
    QVERIFY(recorder.progress.isEmpty());
    QVERIFY(recorder.statuses.isEmpty());
}

void tst_RESTfulAPI::failedBatchSendsNone()
{
    RESTfulReq good = makeRestRequest(_peer->baseUrl() + QStringLiteral("/batch"), 150, RESTfulParam::e_GET);
    RESTfulReq bad = makeRestRequest(QStringLiteral("ftp://127.0.0.1/x"), 150, RESTfulParam::e_GET);
    RESTfulRecorder recorder;
    recorder.attach(good);
    RESTfulTracker tracker;
    // The list holds copies, so the recorder has to be attached to the good request beforehand.
    // The good one comes first and is already prepared when the bad one fails the batch.
    QList<RESTfulReq> batch{good, bad};
    const qsizetype before = _peer->requests().size();
    QCOMPARE(RESTfulAPI::instance()->sendRequest(batch, &tracker), -1);
    QCOMPARE(tracker.count(), 0);

    // A request sent afterwards arrives alone: the good one of the batch never went out.
    RESTfulRecorder probe;
    probe.attach(good);
    QCOMPARE(RESTfulAPI::instance()->sendOne(&good, nullptr), 0);
    QTRY_COMPARE_WITH_TIMEOUT(probe.statuses, QList<int>{200}, Wait);
    // Had the batch's good request gone out as well, the peer would have counted two.
    QCOMPARE(_peer->requests().size(), before + 1);
    QCOMPARE(recorder.progress.size(), 1); // the first progress call comes while preparing
    QVERIFY(recorder.statuses.isEmpty());
}

void tst_RESTfulAPI::outcomes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<bool>("cancel");
    // The status the owner is told: the peer's own if an answer came, otherwise 0, 499 or 599.
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<QByteArray>>("chunks");

    // The time-out of 5000 lies far above the pauses of 80 between the chunks, so a slow but
    // steady reply is not cut off.
    QTest::newRow("200 with delayed chunks, each delivered in order")
        << "/chunks" << false << 5000 << false << 200 << QList<QByteArray>{"first", "second", "third"};
    QTest::newRow("HTTP error status passed on") << "/missing" << false << -1 << false << 404 << QList<QByteArray>{"gone"};
    // Nothing listens on the port, so the transfer ends without any HTTP status and reports 0.
    QTest::newRow("refused connection: no HTTP response") << "/x" << true << -1 << false << 0 << QList<QByteArray>{};
    QTest::newRow("peer closes after the request head") << "/close" << false << -1 << false << 0 << QList<QByteArray>{};
    // The reset must not discard an answer that has already arrived; status and body count as
    // usual.
    QTest::newRow("answer with a reset right behind it still passed on")
        << "/reset" << false << -1 << false << 404 << QList<QByteArray>{"gone"};
    QTest::newRow("stalled peer: own time-out") << "/stall" << false << 300 << false << 599 << QList<QByteArray>{};
    // Zero is a real time-out and does not mean "none": the request ends with 599 as well.
    QTest::newRow("time-out 0 fires at once") << "/stall" << false << 0 << false << 599 << QList<QByteArray>{};
    // The recorder cancels on the first progress call, which comes while the request is being
    // prepared.
    QTest::newRow("cancel before connect") << "/stall" << false << -1 << true << 499 << QList<QByteArray>{};
}

void tst_RESTfulAPI::outcomes()
{
    QFETCH(QString, path);
    QFETCH(bool, closedPort);
    QFETCH(int, timeout);
    QFETCH(bool, cancel);
    QFETCH(int, status);
    QFETCH(QList<QByteArray>, chunks);

    // The replies are set again for every row, and they stay on the shared peer for the tests that
    // follow.
    _peer->setReply("/chunks", answer(200, {"first", "second", "third"}, 80, true));
    _peer->setReply("/missing", answer(404, {"gone"}));
    _peer->setReply("/close", behaviour(Reply::e_CloseEarly));
    _peer->setReply("/stall", behaviour(Reply::e_Stall));
    Reply reset = answer(404, {"gone"});
    reset.behaviour = Reply::e_AnswerThenReset;
    _peer->setReply("/reset", reset);

    const QString base = closedPort ? QStringLiteral("https://127.0.0.1:%1").arg(closedLoopbackPort()) : _peer->baseUrl();
    SenderThread sender;
    RESTfulRecorder recorder;
    // Replies have to come back in the thread that sent the request, although the engine works in
    // another one. The recorder counts calls that arrive elsewhere in wrongThreadCalls.
    recorder.expectedThread = &sender;
    recorder.cancelOnFirstProgress = cancel;
    sender.run([&] {
        // The request is a local of this block and is gone once run() returns, so the transfer
        // cannot lean on it.
        RESTfulReq request = makeRestRequest(base + path, 150, RESTfulParam::e_GET);
        request.timeout = timeout;
        recorder.attach(request);
        // A failure here leaves only the lambda. The test then stops at the wait below, because no
        // status arrives.
        QCOMPARE(RESTfulAPI::instance()->sendOne(&request, nullptr), 0);
    });
    QTRY_COMPARE_WITH_TIMEOUT(recorder.statuses.size(), 1, Wait);
    QCOMPARE(recorder.statuses.first(), status);
    QCOMPARE(recorder.chunks, chunks);
    QCOMPARE(recorder.wrongThreadCalls, 0);
    // The request in flight deletes itself in its thread right after the reply.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.inFlight.isNull(), Wait);
    // Looked at again after the request has gone: a second status delivered late would show up
    // now.
    QCOMPARE(recorder.statuses.size(), 1);
}

void tst_RESTfulAPI::replyBodiesAreBounded_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<qint64>("limit"); // 0: the request keeps the default
    QTest::addColumn<int>("status");
    // Body bytes the caller must end up with; -1 in the failing rows, where only the upper bound
    // is checked.
    QTest::addColumn<qint64>("kept");

    Reply endless = behaviour(Reply::e_Endless);
    Reply endlessChunked = endless;
    endlessChunked.chunked = true;
    const QByteArray quarter(64 * 1024, 'q');

    QTest::newRow("endless body over TLS ends failed at its limit") << true << endless << qint64(300000) << 0 << qint64(-1);
    QTest::newRow("endless chunked body likewise") << true << endlessChunked << qint64(300000) << 0 << qint64(-1);
    QTest::newRow("endless body without a limit of its own stops at the default")
        << false << endless << qint64(0) << 0 << qint64(-1);
    // The limit is inclusive: two blocks of 65536 bytes against a limit of 131072 still succeed.
    QTest::newRow("a body exactly at the limit is whole")
        << true << answer(200, {quarter, quarter}) << qint64(2 * quarter.size()) << 200 << qint64(2 * quarter.size());
    // With 131073 bytes the same limit is exceeded, and the status becomes 0 although the peer
    // answered 200.
    QTest::newRow("one byte more fails") << true << answer(200, {quarter, quarter, "!"}) << qint64(2 * quarter.size())
                                         << 0 << qint64(-1);
}

void tst_RESTfulAPI::replyBodiesAreBounded()
{
    QFETCH(bool, tls);
    QFETCH(Reply, reply);
    QFETCH(qint64, limit);
    QFETCH(int, status);
    QFETCH(qint64, kept);

    // A peer for each row, so that its byte and connection counters reflect this one request.
    HttpsPeer peer(QHostAddress::LocalHost, tls);
    QVERIFY(peer.listen());
    peer.setDefaultReply(reply);
    RESTfulRecorder recorder;
    // Goes first: a request still in flight when a row fails calls nothing back.
    RESTfulTracker tracker;
    RESTfulReq request = makeRestRequest(peer.baseUrl() + QStringLiteral("/stream"), 150, RESTfulParam::e_GET);
    // A limit of 0 in the row leaves the field untouched, so the default that makeRestRequest()
    // leaves in place applies.
    if (limit > 0)
        request.maxReplyBytes = limit;
    recorder.attach(request);
    QCOMPARE(RESTfulAPI::instance()->sendOne(&request, &tracker), 0);
    // The row with the default limit has to move more than DefaultMaxReplyBytes before it can
    // fail, hence the longer wait.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.statuses.size(), 1, 4 * Wait);
    QCOMPARE(recorder.statuses.first(), status);
    // What the caller was handed is all the engine kept of the body.
    const qint64 bound = limit > 0 ? limit : DefaultMaxReplyBytes;
    QVERIFY2(recorder.body().size() <= bound, QByteArray::number(recorder.body().size()));
    // For an endless reply the peer must have sent more than the bound, which shows that the limit
    // ended the transfer and not an earlier error. The row with one byte too many is finite, so
    // this check does not apply to it.
    if (kept >= 0)
        QCOMPARE(qint64(recorder.body().size()), kept);
    else
        QVERIFY(peer.endlessBytesSent() > bound || reply.behaviour != Reply::e_Endless);
    // The engine let the connection go instead of reading on.
    QTRY_COMPARE_WITH_TIMEOUT(peer.openConnections(), 0, Wait);
}

void tst_RESTfulAPI::abortDuringUploadCallsNothingBack()
{
    // A peer that stops reading holds the upload back whatever the speed of the machine: more
    // than the socket buffers on both ends can take.
    _peer->setReply("/upload", behaviour(Reply::e_StopReading));
    RESTfulReq request = makeRestRequest(_peer->baseUrl() + QStringLiteral("/upload"), 150, RESTfulParam::e_POST, 3);
    request.body = QByteArray(32 * 1024 * 1024, 'u');
    RESTfulRecorder recorder;
    recorder.attach(request);
    // On the heap, so that it can be destroyed in the middle of the transfer.
    auto *tracker = new RESTfulTracker;
    QCOMPARE(RESTfulAPI::instance()->sendOne(&request, static_cast<RESTfulObjTracker *>(tracker)), 0);
    QCOMPARE(tracker->count(), 1);
    // The first progress call comes before any upload. Waiting for a second one and for more than
    // 64 KiB makes sure that the abort hits a running upload.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.progress.size() > 1 && recorder.progress.last().second > 64 * 1024, Wait);
    // If all 32 MiB had gone out, there would be no upload left to abort.
    QVERIFY(recorder.progress.last().second < request.body.size());

    delete tracker; // aborts what it tracks
    // Taken directly after the abort with no event loop in between, so any call counted beyond it
    // came too late.
    const qsizetype progressCalls = recorder.progress.size();
    // Deleting the tracker does not end the transfer on the spot: the request object still exists
    // and goes away later.
    QVERIFY(recorder.inFlight);
    // Deleted once its transfer has ended; every signal queued before that has been handled.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.inFlight.isNull(), Wait);
    QCoreApplication::processEvents();
    QCOMPARE(recorder.progress.size(), progressCalls);
    QVERIFY(recorder.chunks.isEmpty());
    QVERIFY(recorder.statuses.isEmpty());
    // The peer has to read again to work off what it holds and notice that the connection is
    // closed. The count covers the whole shared peer, so connections of earlier tests must be gone
    // too.
    _peer->resumeReading();
    QTRY_COMPARE_WITH_TIMEOUT(_peer->openConnections(), 0, Wait);
}

void tst_RESTfulAPI::eventCallbackSeesRawStatus()
{
    struct Events
    {
        QList<int> kinds;
        // No finish event seen yet. It has to differ from 0, which the cancelled request below
        // really reports.
        int finishedStatus = -1;
        // The hook takes a plain function and a context pointer, so the object arrives as void
        // pointer and is cast back here.
        static void record(void *context, const RESTfulEvent &event)
        {
            auto *self = static_cast<Events *>(context);
            self->kinds.append(event.kind);
            // The type behind event.data depends on the kind, so it is cast only after the kind
            // has been checked.
            if (event.kind == RESTfulEvent::e_Finished)
                self->finishedStatus = static_cast<const _RESTfulFinishedEvent *>(event.data)->status;
        }
    } events;
    RESTfulAPI::instance()->setEventCallback({&Events::record, &events});
    // Set here as well, so that this test does not depend on outcomes() having run.
    _peer->setReply("/stall", behaviour(Reply::e_Stall));

    RESTfulReq request = makeRestRequest(_peer->baseUrl() + QStringLiteral("/events"), 150, RESTfulParam::e_POST, 3);
    request.body = "abc";
    RESTfulRecorder recorder;
    recorder.attach(request);
    QCOMPARE(RESTfulAPI::instance()->sendOne(&request, nullptr), 0);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.statuses, QList<int>{200}, Wait);
    // Read as soon as the owner has its status, so the hook must have seen the finish by then.
    QCOMPARE(events.kinds.first(), int(RESTfulEvent::e_Prepared));
    QVERIFY(events.kinds.contains(RESTfulEvent::e_Progress));
    QVERIFY(events.kinds.contains(RESTfulEvent::e_Data));
    QCOMPARE(events.kinds.last(), int(RESTfulEvent::e_Finished));
    QCOMPARE(events.finishedStatus, 200);

    // A cancelled request reports 499 to its owner, the transfer's own status to the hook.
    events = {};
    RESTfulRecorder cancelled;
    cancelled.cancelOnFirstProgress = true;
    RESTfulReq stalled = makeRestRequest(_peer->baseUrl() + QStringLiteral("/stall"), 150, RESTfulParam::e_GET);
    cancelled.attach(stalled);
    QCOMPARE(RESTfulAPI::instance()->sendOne(&stalled, nullptr), 0);
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.statuses, QList<int>{499}, Wait);
    QCOMPARE(events.finishedStatus, 0);
    // The hook points at the local events object and must be removed before this function returns.
    RESTfulAPI::instance()->setEventCallback({});
}

void tst_RESTfulAPI::backendCertificateIsVerified_data()
{
    QTest::addColumn<bool>("trustPeer");
    QTest::addColumn<int>("status");
    QTest::newRow("self-signed backend without a CA file is refused") << false << 0;
    QTest::newRow("the configured CA file makes it trusted") << true << 200;
}

void tst_RESTfulAPI::backendCertificateIsVerified()
{
    QFETCH(bool, trustPeer);
    QFETCH(int, status);

    // A peer of its own: earlier refused handshakes must not weigh on this one.
    HttpsPeer peer;
    QVERIFY(peer.listen());
    peer.setDefaultReply(answer(200, {"ok"}));
    QTemporaryDir dir;
    QString caFile;
    if (trustPeer) {
        caFile = dir.filePath(QStringLiteral("peer.pem"));
        // Closed at the end of this block, so the certificate is complete on disk before any
        // transfer reads it.
        QFile file(caFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(peer.certificatePem());
    }
    // Set before sending, since the backend request below depends on it.
    MySetting::getInstance()->set(QLatin1String(RESTfulAPI::BackendCaFileKey), caFile);

    // A data-storage request code goes to the backend; a device code to the same peer passes.
    RESTfulReq backend = makeRestRequest(peer.baseUrl() + QStringLiteral("/ZeloArc/v1/x"), 187, RESTfulParam::e_GET);
    RESTfulReq device = makeRestRequest(peer.baseUrl() + QStringLiteral("/Zelo/v1/x"), 150, RESTfulParam::e_GET);
    RESTfulRecorder backendRecorder;
    RESTfulRecorder deviceRecorder;
    backendRecorder.attach(backend);
    deviceRecorder.attach(device);
    QCOMPARE(RESTfulAPI::instance()->sendOne(&backend, nullptr), 0);
    QCOMPARE(RESTfulAPI::instance()->sendOne(&device, nullptr), 0);
    QTRY_COMPARE_WITH_TIMEOUT(backendRecorder.statuses, QList<int>{status}, Wait);
    // The device request succeeds in both rows. That proves the peer is reachable, so a backend
    // status of 0 comes from the certificate check.
    QTRY_COMPARE_WITH_TIMEOUT(deviceRecorder.statuses, QList<int>{200}, Wait);
    // The setting is shared by the whole process and names a file that vanishes with dir, so it is
    // reset.
    MySetting::getInstance()->set(QLatin1String(RESTfulAPI::BackendCaFileKey), QString());
}

void tst_RESTfulAPI::manyConcurrentRequestsEachEndOnce()
{
    HttpsPeer plain(QHostAddress::LocalHost, false);
    QVERIFY(plain.listen());
    // Both peers answer the same paths alike, so the expected status depends only on i % 7 and not
    // on the base URL.
    for (HttpsPeer *peer : {_peer.get(), &plain}) {
        peer->setReply("/ok", answer(200, {"a", "b"}, 5));
        peer->setReply("/missing", answer(404));
        peer->setReply("/stall", behaviour(Reply::e_Stall));
        peer->setReply("/close", behaviour(Reply::e_CloseEarly));
    }
    const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(closedLoopbackPort());

    constexpr int Count = 300;
    // Sized once and never grown: the callbacks attached below refer to the recorders, which
    // therefore must not move.
    std::vector<RESTfulRecorder> recorders(Count);
    std::vector<int> expected(Count);
    std::vector<QString> sent(Count);
    auto *abortTracker = new RESTfulTracker;
    RESTfulTracker cancelTracker;
    for (int i = 0; i < Count; ++i) {
        // Some over TLS; most in the clear, to keep the handshakes from dominating the run.
        const QString base = (i % 10 == 0) ? _peer->baseUrl() : plain.baseUrl();
        QString path;
        RESTfulObjTracker *tracker = nullptr;
        int timeout = -1;
        int opt = 150;
        // Expected -1 marks requests that are aborted and must stay silent. For example, i = 20
        // goes over TLS (20 % 10 is 0) to /stall under abortTracker (20 % 7 is 6) and expects no
        // status, while i = 10 falls into case 3 and uses the closed port instead of its TLS base.
        switch (i % 7) {
        case 0: path = base + QStringLiteral("/ok"); expected[i] = 200; break;
        case 1: path = base + QStringLiteral("/missing"); expected[i] = 404; break;
        case 2: path = base + QStringLiteral("/stall"); timeout = 200; expected[i] = 599; break;
        case 3: path = closed + QStringLiteral("/x"); expected[i] = 0; break;
        case 4: path = base + QStringLiteral("/close"); expected[i] = 0; break;
        case 5: path = base + QStringLiteral("/stall"); tracker = &cancelTracker; opt = 151; expected[i] = 499; break;
        default: path = base + QStringLiteral("/stall"); tracker = abortTracker; expected[i] = -1; break;
        }
        RESTfulReq request = makeRestRequest(path, opt, (i % 2) ? RESTfulParam::e_GET : RESTfulParam::e_POST, 3);
        // Sizes vary from 0 to below 5000 bytes: i = 0 gives an empty body, i = 135 gives 4995,
        // and i = 136 wraps round to 32.
        request.body = QByteArray(i * 37 % 5000, 'b');
        sent[i] = QStringLiteral("%1 %2 with %3 bytes").arg((i % 2) ? u"GET" : u"POST", path).arg(request.body.size());
        request.timeout = timeout;
        recorders[i].attach(request);
        QCOMPARE(RESTfulAPI::instance()->sendOne(&request, tracker), 0);
    }
    // Both groups wait on /stall, which never answers, so cancelling and aborting are what end
    // them. The first group reports 499, the second nothing.
    cancelTracker.cancelAll();
    delete abortTracker;

    // Aborted requests are left out, since waiting for a status from them would never end.
    const auto allEnded = [&] {
        for (int i = 0; i < Count; ++i) {
            if (expected[i] >= 0 && recorders[i].statuses.isEmpty())
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(allEnded(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(cancelTracker.count(), 0, Wait);
    for (int i = 0; i < Count; ++i) {
        // Waits until the request object is gone before comparing, so that a duplicate status, or
        // one from an aborted request, has had its chance to appear.
        QTRY_VERIFY_WITH_TIMEOUT(recorders[i].inFlight.isNull(), Wait);
        const QList<int> want = expected[i] >= 0 ? QList<int>{expected[i]} : QList<int>{};
        QVERIFY2(recorders[i].statuses == want,
                 qPrintable(QStringLiteral("request %1 (%2): statuses %3, expected %4")
                                .arg(i)
                                .arg(sent[i], listText(recorders[i].statuses), listText(want))));
        QCOMPARE(recorders[i].wrongThreadCalls, 0);
    }

    // The engine still works.
    RESTfulReq after = makeRestRequest(plain.baseUrl() + QStringLiteral("/ok"), 150, RESTfulParam::e_GET);
    RESTfulRecorder afterRecorder;
    afterRecorder.attach(after);
    QCOMPARE(RESTfulAPI::instance()->sendOne(&after, nullptr), 0);
    QTRY_COMPARE_WITH_TIMEOUT(afterRecorder.statuses, QList<int>{200}, Wait);
    // The reply consists of the two pieces "a" and "b"; both must arrive, in order.
    QCOMPARE(afterRecorder.body(), QByteArray("ab"));
}

void tst_RESTfulAPI::exitDuringAVerifiedTransferIsClean()
{
    HttpsPeer peer;
    QVERIFY(peer.listen());
    // The peer accepts the request and never answers, which keeps the transfer open until the
    // program exits.
    peer.setDefaultReply(behaviour(Reply::e_Stall));
    QTemporaryDir dir;
    const QString caFile = dir.filePath(QStringLiteral("peer.pem"));
    QFile file(caFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(peer.certificatePem());
    // Closed explicitly because the object lives on to the end of the test, while the program
    // needs the whole certificate now.
    file.close();

    QProcess program;
    // Standard output carries only the "sent" line the test waits for; the log and any sanitizer
    // report come through standard error.
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(ZeloTest::binaryPath(u"/transport_exitduringtransfer"),
                  {peer.baseUrl() + QStringLiteral("/ZeloArc/v1/x"), caFile});
    // A program of its own starts, links and sets up its engine slowly on a busy machine.
    constexpr int ProgramWait = 3 * Wait;
    QByteArray errors;
    // Reading empties the process's buffer, so the output is gathered in errors and each call
    // returns the last 6000 bytes of everything so far.
    const auto log = [&] { return (errors += program.readAllStandardError()).right(6000); };
    QVERIFY(program.waitForStarted(ProgramWait));
    QTRY_VERIFY2_WITH_TIMEOUT(program.canReadLine(), log().constData(), ProgramWait);
    QCOMPARE(program.readLine(), QByteArray("sent\n"));
    // The handshake is verified and the request is at the peer, which never answers.
    QTRY_VERIFY2_WITH_TIMEOUT(peer.requests().size() == 1, log().constData(), ProgramWait);
    // Asks the program to leave while its request is still unanswered.
    program.write("quit\n");
    QVERIFY2(program.waitForFinished(ProgramWait), log().constData());
    // Called for its side effect: it collects what the program wrote while shutting down, which
    // the checks below search.
    log();
    // The engine's thread ended the transfer and itself before the exit handlers ran, rather than
    // being cut off by the end of the process.
    const bool clean = program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0
        && !errors.contains("Sanitizer") && errors.contains("LibUV::shutdown 1 transfers")
        && errors.contains("LibUV::run end");
    QVERIFY2(clean, errors.right(6000).constData());
}

QTEST_GUILESS_MAIN(tst_RESTfulAPI)
#include "tst_restfulapi.moc"
