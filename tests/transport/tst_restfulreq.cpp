/*
 * Checks how a RESTfulReq is set up, how it forms its URL and body, and how it hands itself to a
 * handler. A build runs in a fixed order: beginBuild sets the codes, the caller fills in body,
 * files or parts, and finishBuild makes the URL, calls the handler and clears the contents.
 * RecordingHandler therefore keeps a copy of what it was given. The encoder registry is shared by
 * the whole process, so the order of the tests matters there. The remaining tests cover small
 * lookup functions.
 */
#include "transport/rest/gzipcompressor.h"
#include "transport/rest/restfulaccessvalidatedelegate.h"
#include "transport/rest/restfulreq.h"
#include "transport/rest/restfulreqhandler.h"

#include <QSet>
#include <QTest>
#include <QUuid>

namespace {

// Records what each send saw, answering with a preset result.
class RecordingHandler final : public RESTfulReqHandler
{
public:
    // Copies the request at the moment of sending, because the builder clears the original right
    // afterwards. The part's name is read here too: the parts are deleted with the original, and
    // the copied list would then refer to dead objects.
    int sendOne(RESTfulReq *request, void *handlerContext) override
    {
        sent.append(*request);
        contexts.append(handlerContext);
        partNamesAtSend.append(request->parts.isEmpty() ? QString() : request->parts.first()->name());
        return result;
    }
    // Records nothing, so a request sent this way would not show up in sent.
    int sendRequest(QList<RESTfulReq> &, RESTfulObjTracker *) override { return result; }

    // Set by a test before building, to see how the builder passes on the handler's answer.
    int result = 0;
    // This list and the two below grow together, so equal indexes belong to the same send.
    QList<RESTfulReq> sent;
    QList<void *> contexts;
    QStringList partNamesAtSend;
};

// Counts its deletions, so clearBody's ownership of parts shows.
class CountedPart final : public RESTfulData::MultipartData
{
public:
    // The counter belongs to the test and has to outlive the part, as the destructor writes to it.
    explicit CountedPart(int *deleted) : _deleted(deleted) {}
    ~CountedPart() override { ++*_deleted; }
    QString name() const override { return QStringLiteral("duration"); }
    int kind() const override { return 5; }

private:
    int *_deleted;
};

// Claims the same encoding as the real gzip handler, to show that a second registration is
// refused. It returns data unchanged.
class OtherGzip final : public RESTfulData::DataEncodingHandler
{
public:
    OtherGzip() : DataEncodingHandler(RESTfulData::e_Gzip) {}
    QByteArray encode(const QByteArray &data) override { return data; }
    QByteArray decode(const QByteArray &data) override { return data; }
};

// Without a handler, the request can be built but goes nowhere.
RESTfulReq makeRequest(const QString &host, RESTfulReqHandler *handler = nullptr, void *context = nullptr)
{
    return RESTfulReq(host, QStringLiteral("user"), QStringLiteral("secret"), QStringLiteral("tok"), handler, context,
                      nullptr);
}

} // namespace

class tst_RESTfulReq : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newRequestDefaults()
    {
        // Only its address matters: it shows that the user data pointer is stored as given.
        int marker = 0;
        const RESTfulReq req(QStringLiteral("10.0.0.5"), QStringLiteral("user"), QStringLiteral("pw"),
                             QStringLiteral("tok"), nullptr, nullptr, &marker);
        QCOMPARE(req.host, QStringLiteral("10.0.0.5"));
        QCOMPARE(req.port, 9443);
        QVERIFY(req.https);
        QCOMPARE(req.timeout, -1);
        QCOMPARE(req.opt, 128);
        // 1 stands for the form type and the encoding 0 for none, as the tables at the end of this
        // class show.
        QCOMPARE(req.contentType, 1);
        QCOMPARE(req.contentEncoding, 0);
        QVERIFY(req.url.isEmpty() && req.body.isEmpty() && req.files.isEmpty() && req.parts.isEmpty());
        QCOMPARE(req.authorization, QStringLiteral("user:pw"));
        QCOMPARE(req.token, QStringLiteral("tok"));
        QCOMPARE(req.userData, static_cast<void *>(&marker));
        QVERIFY(!req.progressCallback.isSet() && !req.replyCallback.isSet() && !req.dataCallback.isSet());
        QVERIFY(req.requestId.startsWith(u'{') && req.requestId.endsWith(u'}'));
        // fromString gives a null id for text it cannot parse, so this checks the characters
        // between the braces.
        QVERIFY(!QUuid::fromString(req.requestId).isNull());

        QSet<QString> ids;
        for (int i = 0; i < 100; ++i)
            ids.insert(makeRequest(QStringLiteral("h")).requestId);
        // The set drops duplicates, so a size of 100 means that no two requests share an id.
        QCOMPARE(ids.size(), 100);
    }

    void authorizationKeepsPasswordAfterFirstColon()
    {
        RESTfulReq req = makeRequest(QStringLiteral("h"));
        req.setAuthorization(QStringLiteral("user"), QString());
        // The colon stays even without a password, so splitting at it still works.
        QCOMPARE(req.authorization, QStringLiteral("user:"));
        req.setAuthorization(QStringLiteral("user"), QStringLiteral("a:b"));
        // From user:a:b, section returns everything after the first colon, which is a:b. Splitting
        // at the last colon would cut the password short.
        QCOMPARE(req.authorization.section(u':', 1), QStringLiteral("a:b"));
    }

    // The base type selects the path after the port: 0, 2 and 3 each have their own, other numbers
    // add nothing.
    void urlFor_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("https");
        QTest::addColumn<int>("baseType");
        QTest::addColumn<QString>("url");
        QTest::newRow("device API") << "10.0.0.5" << 9443 << true << 0 << "https://10.0.0.5:9443/Zelo/v1";
        QTest::newRow("device API over http") << "10.0.0.5" << 9440 << false << 0 << "http://10.0.0.5:9440/Zelo/v1";
        QTest::newRow("local upgrade server has no base path") << "127.0.0.1" << 8443 << true << 1
                                                               << "https://127.0.0.1:8443";
        QTest::newRow("download service") << "device-7.lan" << 9443 << true << 2
                                          << "https://device-7.lan:9443/download-server/v1";
        // The scheme follows the https flag and not the port, so port 443 with the flag off still
        // gives http.
        QTest::newRow("data storage") << "storage" << 443 << false << 3 << "http://storage:443/ZeloArc/v1";
        QTest::newRow("unknown base behaves like the upgrade server") << "10.0.0.5" << 9443 << true << 7
                                                                       << "https://10.0.0.5:9443";
        QTest::newRow("negative base likewise") << "10.0.0.5" << 9443 << false << -1 << "http://10.0.0.5:9443";
    }
    void urlFor()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(bool, https);
        QFETCH(int, baseType);
        QFETCH(QString, url);
        RESTfulReq req = makeRequest(QString());
        req.setHost(host);
        req.setPort(port);
        req.https = https;
        QCOMPARE(req.urlFor(baseType), url);
        QCOMPARE(req.defaultUrl(), req.urlFor(0));
        // Called through the base class, baseUrl still gives the request's own URL, so the
        // function has to be virtual.
        const RESTfulParam &param = req;
        QCOMPARE(param.baseUrl(), req.urlFor(0));
        // A plain RESTfulParam is built without the https flag and expects https even in the http
        // rows. Its URL ends in a slash and has no base path.
        QCOMPARE(RESTfulParam(host, port, nullptr).baseUrl(), QStringLiteral("https://%1:%2/").arg(host).arg(port));
    }

    // The host is placed in the URL as it stands, so characters with a meaning there have to be
    // refused beforehand.
    void hostValidation_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("valid");
        QTest::newRow("IPv4 literal") << "192.168.1.20" << true;
        QTest::newRow("host name") << "panel-3.example.com" << true;
        QTest::newRow("single label") << "localhost" << true;
        QTest::newRow("empty") << "" << false;
        // In a URL this would read as user a, host b and path /c.
        QTest::newRow("credentials and path redirect the request") << "a@b/c" << false;
        QTest::newRow("fragment") << "10.0.0.5#x" << false;
        QTest::newRow("port smuggled in") << "10.0.0.5:80" << false;
        QTest::newRow("space") << "10.0.0.5 x" << false;
        QTest::newRow("line break") << "host\r\nX: y" << false;
        // All labels are digits, so it has to be judged as an IPv4 address; as a plain host name
        // it would pass.
        QTest::newRow("octet above 255") << "10.0.0.256" << false;
        QTest::newRow("three octets") << "10.0.5" << false;
        // Some address parsers would take 010 as octal and connect to 8.0.0.5.
        QTest::newRow("leading zero read as octal elsewhere") << "010.0.0.5" << false;
        QTest::newRow("empty label") << "a..b" << false;
        QTest::newRow("trailing hyphen in label") << "a-.b" << false;
        QTest::newRow("unbracketed IPv6") << "::1" << false;
        // 64 letters, one more than DNS allows in a label.
        QTest::newRow("label over 63 characters") << QString(64, u'a') << false;
    }
    // The verdict has to hold at each level: the check itself, both kinds of URL, and a complete
    // build.
    void hostValidation()
    {
        QFETCH(QString, host);
        QFETCH(bool, valid);
        QCOMPARE(RESTfulParam::isValidHost(host), valid);

        RecordingHandler handler;
        RESTfulReq req = makeRequest(host, &handler);
        QCOMPARE(req.urlFor(0).isEmpty(), !valid);
        QCOMPARE(RESTfulParam(host, 9443, nullptr).baseUrl().isEmpty(), !valid);
        req.beginBuild(131, 1);
        req.body = "device_name=x";
        // For an invalid host the build fails with -1 before the handler is called.
        QCOMPARE(req.finishBuild(0, QStringLiteral("/Deviceinfo/DeviceName"), RESTfulParam::e_PUT), valid ? 0 : -1);
        QCOMPARE(handler.sent.size(), valid ? 1 : 0);
        // The body is cleared whether or not the request was sent, so nothing leaks into the next
        // build.
        QVERIFY(req.body.isEmpty());
    }

    void builderProtocol()
    {
        RecordingHandler handler;
        int context = 0;
        RESTfulReq req = makeRequest(QStringLiteral("10.0.0.5"), &handler, &context);
        int deleted = 0;

        req.beginBuild(183, 1);
        // The request takes ownership of the part and deletes it at the end of the build.
        req.parts.append(new CountedPart(&deleted));
        // The file need not exist, as QFileInfo only stores the path.
        req.files.append(QFileInfo(QStringLiteral("/tmp/x.png")));
        req.body = "ignored";
        req.contentType = RESTfulData::e_MultipartFormData;
        req.contentEncoding = RESTfulData::e_Gzip;
        // The failure has to reach the caller, and the clean-up below must happen all the same.
        handler.result = -1;
        QCOMPARE(req.finishBuild(0, QStringLiteral("/customizedbackground/uploadfile"), RESTfulParam::e_POST), -1);

        QCOMPARE(handler.sent.size(), 1);
        const RESTfulReq &sent = handler.sent.first();
        QCOMPARE(sent.opt, 183);
        QCOMPARE(sent.subOpt, quint8(1));
        QCOMPARE(sent.method, quint8(RESTfulParam::e_POST));
        QCOMPARE(sent.url, QStringLiteral("https://10.0.0.5:9443/Zelo/v1/customizedbackground/uploadfile"));
        QCOMPARE(sent.contentType, 2);
        // Building does not create a new id, so the caller can match the sent copy with its own
        // request.
        QCOMPARE(sent.requestId, req.requestId);
        QCOMPARE(handler.contexts.first(), static_cast<void *>(&context));
        QCOMPARE(handler.partNamesAtSend.first(), QStringLiteral("duration"));

        // After any builder the body is back to its defaults and the parts are gone.
        QVERIFY(req.body.isEmpty() && req.files.isEmpty() && req.parts.isEmpty());
        QCOMPARE(req.contentType, 1);
        QCOMPARE(req.contentEncoding, 0);
        // Deleted exactly once, although handler.sent still holds a copy of the request.
        QCOMPARE(deleted, 1);

        // Without a handler nothing is sent, the result is 0 and the body is still cleared.
        req.handler = nullptr;
        req.beginBuild(131, 1);
        req.parts.append(new CountedPart(&deleted));
        QCOMPARE(req.finishBuild(0, QStringLiteral("/Deviceinfo/DeviceName"), RESTfulParam::e_PUT), 0);
        QCOMPARE(handler.sent.size(), 1);
        QCOMPARE(deleted, 2);
        QVERIFY(req.parts.isEmpty());
    }

    // Pairs become name=value joined by an ampersand, in the order given and without any escaping.
    void formBody_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("plain text goes out as it is") << "Room 12 (east)" << QByteArray("name=Room 12 (east)&x=1");
        QTest::newRow("UTF-8") << QString::fromUtf8("Sal\xc3\xb3n") << QByteArray("name=Sal\xc3\xb3n&x=1");
        // Devices read values literally: an encoded password would be stored encoded.
        QTest::newRow("percent, plus and equals as typed") << "a+b%c=d" << QByteArray("name=a+b%c=d&x=1");
        // The key and its equals sign stay, so an empty value can be told from a missing field.
        QTest::newRow("empty value") << "" << QByteArray("name=&x=1");
    }
    void formBody()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, body);
        QCOMPARE(RESTfulReq::formBody({{QStringLiteral("name"), value}, {QStringLiteral("x"), QStringLiteral("1")}}),
                 body);
    }

    // Values are not encoded, so this name would reach the device as two fields, device_name=a and
    // password=b. The builder has to refuse it.
    void formValueWithAmpersandIsRefusedBeforeSending()
    {
        RecordingHandler handler;
        RESTfulReq req = makeRequest(QStringLiteral("h"), &handler);
        QCOMPARE(req.deviceinfoDeviceNameSet(QStringLiteral("a&password=b")), -1);
        QVERIFY(handler.sent.isEmpty());
        QVERIFY(req.body.isEmpty());
        // The reason names both the field and the character, so the caller can tell the user what
        // to change.
        QVERIFY2(req.refusal.contains(QLatin1String("device_name")) && req.refusal.contains(QLatin1String("\"&\"")),
                 qPrintable(req.refusal));

        // The next build starts without the old reason.
        QCOMPARE(req.deviceinfoDeviceNameSet(QStringLiteral("a+b")), 0);
        QVERIFY(req.refusal.isEmpty());
        QCOMPARE(handler.sent.last().body, QByteArray("device_name=a+b"));
    }

    void encoderRegistry()
    {
        // The registry is process-wide: this test runs first against an empty one.
        QVERIFY(!RESTfulReq::allowsEncodedBody(188, RESTfulData::e_Gzip));
        QVERIFY(!RESTfulData::registerDataEncodingHandler(nullptr));
        QVERIFY(RESTfulData::findDataEncodingHandler(RESTfulData::e_Gzip) == nullptr);

        // The handler stays registered after this test, so later tests run with gzip available.
        QVERIFY(RESTfulData::registerDataEncodingHandler(GzipCompressor::sharedInstance()));
        OtherGzip second;
        // The first registration wins. Accepting this one would also leave the registry pointing
        // at a local object that dies with the test.
        QVERIFY(!RESTfulData::registerDataEncodingHandler(&second));
        QCOMPARE(RESTfulData::findDataEncodingHandler(RESTfulData::e_Gzip),
                 static_cast<RESTfulData::DataEncodingHandler *>(GzipCompressor::sharedInstance()));
        QVERIFY(RESTfulData::findDataEncodingHandler(RESTfulData::e_Deflat) == nullptr);

        for (int code = 128; code <= 199; ++code) {
            // Eight codes allow gzip. They are not one range, as 191 is missing between 190 and
            // 192.
            const bool listed = QList<int>{187, 188, 189, 190, 192, 195, 198, 199}.contains(code);
            QCOMPARE(RESTfulReq::allowsEncodedBody(code, RESTfulData::e_Gzip), listed);
            // Deflat is refused for every code here, since no handler for it has been registered.
            QVERIFY(!RESTfulReq::allowsEncodedBody(code, RESTfulData::e_Deflat));
        }

        // The builder applies the caller's encoding only where it is allowed.
        RecordingHandler handler;
        RESTfulReq req = makeRequest(QStringLiteral("storage"), &handler);
        req.beginBuild(188, 1);
        req.finishBuild(3, QStringLiteral("/DataStorage/UserData"), RESTfulParam::e_POST, RESTfulData::e_Gzip);
        // 191 is not in the list. The request is still sent, only with encoding 0 in place of the
        // one asked for.
        req.beginBuild(191, 1);
        req.finishBuild(3, QStringLiteral("/DataStorage/DiffData"), RESTfulParam::e_POST, RESTfulData::e_Gzip);
        QCOMPARE(handler.sent.at(0).contentEncoding, 1);
        QCOMPARE(handler.sent.at(1).contentEncoding, 0);
    }

    void requestCodePredicates()
    {
        // The loop runs past both ends, so 184 and 195 check that the range 185 to 194 is
        // inclusive and goes no further.
        for (int code = 120; code <= 200; ++code)
            QCOMPARE(_RESTfulAccessValidateDelegate::handlesRequestCode(code), code >= 185 && code <= 194);
    }

    // Each row tests two directions independently: type to name, and name to number. The name need
    // not belong to the type.
    void encodingNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("fromName");
        QTest::newRow("gzip") << 1 << "gzip" << 1;
        QTest::newRow("deflat, six letters") << 2 << "deflat" << 2;
        QTest::newRow("none") << 0 << "" << 0;
        // Names are case-sensitive, so GZIP gives 0.
        QTest::newRow("unknown type") << 3 << "GZIP" << 0;
        QTest::newRow("the full word is not a name") << -1 << "deflate" << 0;
    }
    void encodingNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, fromName);
        // Only types 1 and 2 have a name. In the other rows the name column serves just the
        // reverse lookup.
        QCOMPARE(_contentEncodingName(type), type == 1 || type == 2 ? name : QString());
        QCOMPARE(_contentEncodingFromName(name), fromName);
    }

    // The index is the request's contentType. An index without an entry gives an empty line, and
    // that includes 5 in the middle of the table.
    void contentTypeLines_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("json") << 0 << QByteArray("Content-Type: application/json");
        QTest::newRow("form") << 1 << QByteArray("Content-Type: application/x-www-form-urlencoded; charset=UTF-8");
        QTest::newRow("multipart with boundary") << 2 << QByteArray("Content-Type: multipart/form-data; boundary=B1");
        QTest::newRow("octet stream") << 3 << QByteArray("Content-Type: application/octet-stream");
        QTest::newRow("xml") << 4 << QByteArray("Content-Type: application/xml");
        QTest::newRow("5 has none") << 5 << QByteArray();
        QTest::newRow("png") << 6 << QByteArray("Content-Type: image/png");
        QTest::newRow("beyond the table") << 7 << QByteArray();
        QTest::newRow("negative") << -1 << QByteArray();
    }
    void contentTypeLines()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, line);
        // The boundary is passed for each index, but only the multipart line may contain it.
        QCOMPARE(_contentTypeHeader(index, "B1"), line);
    }
};

QTEST_GUILESS_MAIN(tst_RESTfulReq)
#include "tst_restfulreq.moc"
