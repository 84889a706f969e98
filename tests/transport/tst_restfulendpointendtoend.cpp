/*
 * Sends built requests through the shared RESTfulAPI instance to servers on loopback and compares
 * what arrives with what was asked for. A builder call returns a result code, the recorder
 * collects the final status, and only then is the request seen by the server examined. The form,
 * multipart and slideshow tests share one HttpsPeer made in initTestCase. The last test starts a
 * simulated device of its own and also takes the replies apart with the reply readers.
 */
#include "peers/device/simulateddevicerestapi.h"
#include "peers/httpspeer.h"
#include "support/restfulrecorder.h"

#include "devopt/backgroundsetting.h"
#include "transport/rest/restfulapi.h"
#include "transport/rest/restfulreplyreaders.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Upper limit in milliseconds. The waits run the event loop and end as soon as their condition
// holds.
constexpr int Wait = 10000;

} // namespace

// One request of each body family from its builder through the dispatcher to an HTTPS peer on
// loopback: what the peer receives is what the builder meant.
class tst_RESTfulEndpointEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void formBodyWithBasicCredentials();
    void multipartParts();
    void slideshowIndexAndFile();
    void simulatedDeviceAnswersFromItsState();

private:
    RESTfulReq deviceRequest(RESTfulRecorder &recorder);
    const HttpsPeer::Request &sendAndWait(RESTfulRecorder &recorder, int result);

    std::unique_ptr<HttpsPeer> _peer;
};

void tst_RESTfulEndpointEndToEnd::initTestCase()
{
    _peer = std::make_unique<HttpsPeer>();
    // When this fails, Qt Test skips the test functions, so they can use _peer without checking
    // it.
    QVERIFY(_peer->listen());
}

RESTfulReq tst_RESTfulEndpointEndToEnd::deviceRequest(RESTfulRecorder &recorder)
{
    // The password contains a colon, so the credentials read user:pa:ss and only the first colon
    // separates name from password.
    RESTfulReq request(QStringLiteral("127.0.0.1"), QStringLiteral("user"), QStringLiteral("pa:ss"), QString(),
                       RESTfulAPI::instance(), nullptr, nullptr);
    // Has to come before the builder call, because that call puts the port into the URL.
    request.setPort(_peer->port());
    recorder.attach(request);
    return request;
}

// The result argument is evaluated before the call, so the request is already handed over when the
// waiting starts. On failure the caller gets an empty request and must check currentTestFailed
// itself.
const HttpsPeer::Request &tst_RESTfulEndpointEndToEnd::sendAndWait(RESTfulRecorder &recorder, int result)
{
    // On failure these macros execute a bare return, which a function returning a reference cannot
    // contain. The lambda gives them a void function to leave.
    [&] {
        QCOMPARE(result, 0);
        // Compares the whole list, so a second status or a status other than 200 fails the test
        // too.
        QTRY_COMPARE_WITH_TIMEOUT(recorder.statuses, QList<int>{200}, Wait);
    }();
    // Static, so that the returned reference outlives the call.
    static const HttpsPeer::Request none;
    return QTest::currentTestFailed() || _peer->requests().isEmpty() ? none : _peer->requests().last();
}

void tst_RESTfulEndpointEndToEnd::formBodyWithBasicCredentials()
{
    RESTfulRecorder recorder;
    RESTfulReq request = deviceRequest(recorder);
    const HttpsPeer::Request &seen = sendAndWait(recorder, request.deviceinfoDeviceNameSet(QStringLiteral("Room 1+2=50%")));
    // A failed check in sendAndWait leaves only its lambda, so the test has to stop itself here.
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(seen.method, "POST");
    QCOMPARE(seen.target, "/Zelo/v1/Deviceinfo/DeviceName");
    // The value travels literally. Percent-encoding it would give Room%201%2B2%3D50%25 and break
    // this comparison.
    QCOMPARE(seen.body, "device_name=Room 1+2=50%");
    QCOMPARE(seen.header("Content-Type"), "application/x-www-form-urlencoded; charset=UTF-8");
    QCOMPARE(seen.header("Authorization"), "Basic " + QByteArray("user:pa:ss").toBase64());
    QCOMPARE(recorder.wrongThreadCalls, 0);
}

void tst_RESTfulEndpointEndToEnd::multipartParts()
{
    homescreenconfig::BackgroundSetting setting;
    setting.duration = 3;
    setting.images = {{QStringLiteral("y.jpg"), "JPG2"}};

    RESTfulRecorder recorder;
    RESTfulReq request = deviceRequest(recorder);
    const HttpsPeer::Request &seen = sendAndWait(recorder, request.customizedbackgroundUploadfile(setting));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(seen.target, "/download-server/v1/customizedbackground/uploadfile");
    const QByteArray contentType = seen.header("Content-Type");
    const QByteArray marker = "multipart/form-data; boundary=";
    QVERIFY(contentType.startsWith(marker));
    // The boundary is not known beforehand, so it is taken from the header. Building the expected
    // body with it proves that header and body agree.
    const QByteArray boundary = contentType.mid(marker.size());
    // The duration comes first, then the image. The single image y.jpg goes out as part 1.jpg_
    // with an underscore added to its file name, and the last boundary ends in two hyphens.
    QCOMPARE(seen.body, "--" + boundary + "\r\nContent-Disposition: form-data; name=\"duration\"\r\n\r\n3\r\n--" + boundary
                 + "\r\nContent-Disposition: form-data; name=\"1.jpg_\"; filename=\"y.jpg_\"\r\n"
                   "Content-Type: image/png\r\n\r\nJPG2\r\n--"
                 + boundary + "--\r\n");
}

void tst_RESTfulEndpointEndToEnd::slideshowIndexAndFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile index(dir.filePath(QStringLiteral("index.xml")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write(R"(<S enable_full="false"><Preload/><User_Defined><item src="p.png" fileSize="1"/></User_Defined></S>)");
    // Closing flushes the buffered bytes, so the upload finds the complete file on disk.
    index.close();
    QFile picture(dir.filePath(QStringLiteral("p.png")));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write("P");
    picture.close();

    RESTfulRecorder recorder;
    RESTfulReq request = deviceRequest(recorder);
    // The index file goes first in the list and the picture it mentions follows.
    const HttpsPeer::Request &seen =
        sendAndWait(recorder, request.slideshowConfigUpload({QFileInfo(index.fileName()), QFileInfo(picture.fileName())}));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(seen.target, "/Zelo/v1/SlideshowConfig/Upload");
    QVERIFY(seen.body.contains("name=\"slide_show_config\""));
    // The XML attribute enable_full reaches the peer as the JSON field enableFullMode, still as
    // the text false.
    QVERIFY(seen.body.contains(R"("enableFullMode":"false")"));
    QVERIFY(seen.body.contains(R"("src":"p.png")"));
    QVERIFY(seen.body.contains("name=\"filedata\"; filename=\"p.png\""));
}

void tst_RESTfulEndpointEndToEnd::simulatedDeviceAnswersFromItsState()
{
    auto state = std::make_shared<SimulatedDeviceState>();
    state->password = QStringLiteral("pa:ss");
    SimulatedDeviceRestApi device(state, QHostAddress(QStringLiteral("127.0.0.3")));
    // Port 0 asks for a free port, which is why the request takes its port from the device only
    // after this line.
    QVERIFY(device.listen(0));

    RESTfulReq request(QStringLiteral("127.0.0.3"), QStringLiteral("user"), QStringLiteral("pa:ss"), QString(),
                       RESTfulAPI::instance(), nullptr, nullptr);
    request.setPort(device.port());
    // Sends one request through its builder and waits for the final status; the reply body.
    int status = 0;
    // Takes the builder call as a function, because the recorder must be attached before the
    // request is sent. A refused build or a timeout gives an empty body.
    auto send = [&](auto build) -> QByteArray {
        RESTfulRecorder recorder;
        recorder.attach(request);
        // Reset first, so that a failed send cannot pass with the status of the one before.
        status = -1;
        if (build() != 0 || !QTest::qWaitFor([&] { return !recorder.statuses.isEmpty(); }, Wait))
            return {};
        status = recorder.statuses.first();
        return recorder.body();
    };

    // If either side treated the plus sign as an encoded space, the stored name would differ from
    // the one sent.
    send([&] { return request.deviceinfoDeviceNameSet(QStringLiteral("Lobby + Hall")); });
    QCOMPARE(status, 200);
    QCOMPARE(state->deviceName, QStringLiteral("Lobby + Hall"));

    QByteArray reply = send([&] { return request.deviceinfoDeviceName(); });
    _JsonSlice value;
    QCOMPARE(_jsonSingleValue(_JsonSlice::of(reply), "device_name", &value), 1);
    QCOMPARE(value.text(), QStringLiteral("Lobby + Hall"));

    // Slices refer to the bytes of reply, so those of one answer are checked before the next one
    // is assigned.
    reply = send([&] { return request.deviceinfoAll(); });
    const _DeviceInfoAllSlices info = _parseDeviceInfoAll(_JsonSlice::of(reply));
    QCOMPARE(info.deviceName.text(), QStringLiteral("Lobby + Hall"));
    QCOMPARE(_editionFromText(info.edition), 0);
    QCOMPARE(_displayFormatFromText(info.displayFormat), 4);
    QCOMPARE(info.model.text(), state->model);

    reply = send([&] { return request.networkInformation(); });
    const _NetworkInformationSlices network = _parseNetworkInformation(_JsonSlice::of(reply));
    // 0 is the number for the text "Wifi Client mode".
    QCOMPARE(_wifiModeFromText(network.wifiMode), 0);
    QCOMPARE(network.ssid.text(), state->ssid);

    reply = send([&] { return request.getToken(QStringLiteral("desk")); });
    QCOMPARE(status, 200);
    QCOMPARE(_jsonSingleValue(_JsonSlice::of(reply), "token", &value), 1);
    QCOMPARE(value.text(), state->token);

    // A wrong password is refused with the device's message.
    request.setAuthorization(QStringLiteral("user"), QStringLiteral("wrong"));
    reply = send([&] { return request.deviceinfoDeviceName(); });
    QCOMPARE(status, 401);
    QCOMPARE(_parseMessage(_JsonSlice::of(reply)), QStringLiteral("Unauthorized"));
}

QTEST_GUILESS_MAIN(tst_RESTfulEndpointEndToEnd)
#include "tst_restfulendpointendtoend.moc"
