/*
 * Drives RESTfulCmdHandler without a network. The recording layer keeps each request in a list,
 * and the test plays the device by feeding an HTTP code and body, or single chunks, back into the
 * request's callbacks. The handler turns these into reports that mostly carry the ids of the
 * legacy protocol, and the recorder collects them for comparison. Replies and refusals are
 * reported within the call that causes them, so these tests need no waiting; the numeric error
 * codes come on a later pass of the event loop.
 */
#include "support/recordingrestlayer.h"
#include "support/reportrecorder.h"

#include "command/restful/restfulcmdhandler.h"
#include "devopt/operation.h"

#include <QDir>
#include <QFunctionPointer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using Operate = std::function<void(RESTfulCmdHandler &)>;

// The operations the reply table drives, by name.
const QMap<QString, Operate> &operations()
{
    // Data rows hold only the name of an operation. A name that is not in this map yields an empty
    // std::function, and calling that throws std::bad_function_call, so a new row needs its entry
    // here. Sub-operation -1 asks for the option as a whole.
    static const QMap<QString, Operate> map = {
        {QStringLiteral("setDeviceName"), [](RESTfulCmdHandler &h) { h.setDeviceName(QStringLiteral("Room 2")); }},
        {QStringLiteral("queryAll"), [](RESTfulCmdHandler &h) { h.query(Operation::find(1, -1)); }},
        {QStringLiteral("queryBuildNumber"), [](RESTfulCmdHandler &h) { h.query(Operation::find(56, -1)); }},
        {QStringLiteral("queryNetwork"), [](RESTfulCmdHandler &h) { h.query(Operation::find(50, -1)); }},
        {QStringLiteral("queryHotspot"), [](RESTfulCmdHandler &h) { h.query(Operation::find(70, -1)); }},
        {QStringLiteral("queryHdmi"), [](RESTfulCmdHandler &h) { h.query(Operation::find(71, -1)); }},
        {QStringLiteral("queryTimezone"), [](RESTfulCmdHandler &h) { h.query(Operation::find(74, -1)); }},
        {QStringLiteral("downloadModerators"), [](RESTfulCmdHandler &h) { h.downloadModeratorCredentials(); }},
        {QStringLiteral("uploadModerators"), [](RESTfulCmdHandler &h) { h.uploadModeratorCredentials("list"); }},
        {QStringLiteral("getToken"), [](RESTfulCmdHandler &h) { h.getToken(QStringLiteral("desk")); }},
        {QStringLiteral("queryLanHostname"), [](RESTfulCmdHandler &h) { h.queryLanHostname(); }},
        {QStringLiteral("setSleepState"), [](RESTfulCmdHandler &h) { h.setSleepState(false); }},
    };
    return map;
}

// Accepts everything and remembers what it was asked.
struct AcceptingDelegate final : CmdValidator::ValidatorDelegate
{
    // The list is written through a bare pointer, so it must not be null and must outlive the
    // delegate.
    explicit AcceptingDelegate(QStringList *asked, bool accept = true, const QString &reason = {})
        : asked(asked)
        , accept(accept)
        , reason(reason)
    {
    }
    CmdValidator::Verdict validate(bool query, bool restful, int optionId, int subOperationId) override
    {
        // Logged before the verdict is given, so refused requests appear as well. A query with
        // code 159 and sub 0 reads "1 1 159.0", the matching set "0 1 159.1".
        asked->append(QStringLiteral("%1 %2 %3.%4").arg(query).arg(restful).arg(optionId).arg(subOperationId));
        // The reason comes first in the verdict, the decision second.
        return {reason, accept};
    }
    QStringList *asked;
    bool accept;
    QString reason;
};

// Gives the payload form used in briefs: "x" becomes "78".
QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// Drops the reports with status 1, which announce a start, a chunk or progress, and keeps the
// order of the rest. What remains is the outcome: 2 for success, 0, 3 or 4 for the kinds of
// failure.
QStringList finalBriefs(const ReportRecorder &recorder)
{
    QStringList out;
    for (const RecordedReport &report : recorder.reports) {
        if (report.status != 1)
            out.append(report.brief());
    }
    return out;
}

// A Qt message handler is a plain function without a context argument, so it finds its list
// through this global. It is null except while a test is capturing.
QStringList *g_logLines = nullptr;

// Stores the bare text and prints nothing; lines that arrive while no list is set are dropped.
void captureLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (g_logLines)
        g_logLines->append(text);
}

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name. Qt Test runs init() and
// cleanup() around each row, so rows share no handler, requests or reports.
class tst_RESTfulCmdHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void replies_data();
    void replies();
    void replyDataIsReportedAndCollected();
    void logDownloadGoesToItsFile_data();
    void logDownloadGoesToItsFile();
    void missingCredentialFileIsANotice();
    void errorTextsBecomeCodesOnALaterPass_data();
    void errorTextsBecomeCodesOnALaterPass();
    void refusalsAreReported();
    void setDateIsNotSupported();
    void readsWithoutARequestFailAtOnce();
    void slideshowWithoutFolderIsRefused();
    void progressThrottle_data();
    void progressThrottle();
    void queryTable();
    void sleepClocks();
    void passwordSetKeepsThePasswordOutOfTheLog();
    void untrackedCodesAreNotReported();

private:
    // The handler gets this as a raw pointer, so the layer has to live longer than the handler.
    std::unique_ptr<RecordingRestLayer> _layer;
    std::unique_ptr<RESTfulCmdHandler> _handler;
    ReportRecorder _recorder;
    // What the validator was asked, in order. Delegates keep its address, so it is cleared in
    // place and not replaced by another list.
    QStringList _asked;
};

void tst_RESTfulCmdHandler::init()
{
    _layer = std::make_unique<RecordingRestLayer>();
    _handler = std::make_unique<RESTfulCmdHandler>(nullptr, _layer.get());
    _handler->setIp(QStringLiteral("127.0.0.1"));
    _handler->setValidatorDelegate(new AcceptingDelegate(&_asked));
    // The recorder is emptied before it is attached below, so a test starts with no reports from
    // the row before it.
    _recorder = {};
    _asked.clear();
    _recorder.attach(*_handler);
}

void tst_RESTfulCmdHandler::cleanup()
{
    // The handler goes before the layer it points to.
    _handler.reset();
    _layer.reset();
}

void tst_RESTfulCmdHandler::replies_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("httpCode");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("reports");

    const QString name = hex("Room 2");
    // The reply carries no name, so the reported data is the name that was sent.
    QTest::newRow("device name set reports the pending name")
        << "setDeviceName" << "153.1 POST /Deviceinfo/DeviceName" << 200 << QByteArray(R"({"message":"OK"})")
        << QStringList{"58.1 2 ok " + name};
    // Code 499 counts as success with status 2, but unlike a real success it brings no data: the
    // pending name is not reported.
    QTest::newRow("a cancelled request is not an error")
        << "setDeviceName" << "153.1 POST /Deviceinfo/DeviceName" << 499 << QByteArray()
        << QStringList{"58.1 2 ok -"};
    // Code 599 gives status 0, which is distinct from the status 3 of a device that answered with
    // a refusal.
    QTest::newRow("a request that timed out") << "setDeviceName" << "153.1 POST /Deviceinfo/DeviceName" << 599
                                              << QByteArray() << QStringList{"58.1 0 error -"};
    QTest::newRow("a set the device refused") << "setDeviceName" << "153.1 POST /Deviceinfo/DeviceName" << 400
                                              << QByteArray(R"({"message":"bad name"})")
                                              << QStringList{"58.1 3 error -"};
    // The reports follow the order of the fields in this body. "1024 77" is split at the blank
    // into options 56 and 72, while ethHotspotBridge yields no report, so ten fields still give
    // ten reports.
    QTest::newRow("all information, ten reports in order")
        << "queryAll" << "162.0 GET /Deviceinfo/All" << 200
        << QByteArray(R"({"edition":"EDU","buildNumber":"1024 77","model":"ZB-100","device_name":"R1",)"
                      R"("ethHotspotBridge":"false","display_format":"FORMAT_1080p","appVersion":"3.1",)"
                      R"("hdmi_cec":"On","device_id":"ID9","language":"ENGLISH"})")
        << QStringList{"54.0 2 ok 00",
                       "56.0 2 ok " + hex("1024"),
                       "72.0 2 ok " + hex("77"),
                       "57.0 2 ok " + hex("ZB-100"),
                       "58.0 2 ok " + hex("R1"),
                       "52.0 2 ok 04",
                       "55.0 2 ok " + hex("3.1"),
                       "71.0 2 ok 01",
                       "64.0 2 ok " + hex("ID9"),
                       "53.0 2 ok 00"};
    // Option 72 is reported even so, with empty data, so its listener hears an answer either way.
    QTest::newRow("build number without a blank has an empty second part")
        << "queryBuildNumber" << "157.0 GET /Deviceinfo/BuildNumber" << 200 << QByteArray(R"({"buildNumber":"1024"})")
        << QStringList{"56.0 2 ok " + hex("1024"), "72.0 2 ok "};
    QTest::newRow("network information in the legacy layout")
        << "queryNetwork" << "166.0 GET /Network/Information" << 200
        << QByteArray(R"({"Wifi-Mode":"HotSpot","Lan-Mac":"LM","Lan-IP":"10.0.0.2","Wifi-IP":"W",)"
                      R"("SSID":"net","Wifi-Mac":"WM","enable_hotspot_fall_back":"true"})")
        << QStringList{"50.0 2 ok 0101" + hex("\x03net\x01W\x08" "10.0.0.2"), "12.0 2 ok " + hex("WM"),
                       "13.0 2 ok " + hex("LM")};
    QTest::newRow("hotspot settings") << "queryHotspot" << "177.0 GET /Network/Wireless/Hotspot/Settings" << 200
                                      << QByteArray(R"({"channel":"6","enable_lan_bridge":"On"})")
                                      << QStringList{"70.0 2 ok 060100"};
    // The doubled backslash is one backslash once the JSON is parsed. The text is cut at the blank
    // and the backslash removed, leaving "AsiaTaipei". The raw string needs its own delimiter j
    // because the body contains a parenthesis followed by a quote, which would end a plain one.
    QTest::newRow("time zone, first word without its backslash")
        << "queryTimezone" << "165.0 GET /Deviceinfo/Timezone" << 200
        << QByteArray(R"j({"timezone":"Asia\\Taipei (GMT+8)"})j") << QStringList{"74.0 2 ok " + hex("AsiaTaipei")};
    // A set that fails with an HTTP error reports status 3; a query like this one gives no final
    // report.
    QTest::newRow("a failed query reports nothing") << "queryHdmi" << "159.0 GET /Deviceinfo/Hdmi" << 500
                                                    << QByteArray(R"({"message":"oops"})") << QStringList{};
    // The body is passed on byte by byte without parsing: "abc" arrives as 616263.
    QTest::newRow("moderator list under 103.101") << "downloadModerators" << "140.0 GET /ModeratorConfig/Retrieve"
                                                  << 200 << QByteArray("abc") << QStringList{"103.101 2 ok 616263"};
    QTest::newRow("moderator upload under 103.100") << "uploadModerators" << "141.1 POST /ModeratorConfig/Upload"
                                                    << 200 << QByteArray() << QStringList{"103.100 2 ok -"};
    QTest::newRow("token under its own code") << "getToken" << "129.0 GET /getToken" << 200
                                              << QByteArray(R"({"token":"t-1"})") << QStringList{"129.0 2 ok " + hex("t-1")};
    QTest::newRow("a token reply without a token reports nothing")
        << "getToken" << "129.0 GET /getToken" << 200 << QByteArray(R"({"other":"x"})") << QStringList{};
    // An empty body still gives data, of length zero, so the brief ends after the blank. The dash
    // in the rows for sets means that no data was given.
    QTest::newRow("a code without legacy pair keeps its own")
        << "queryLanHostname" << "169.0 GET /Network/LAN/Hostname" << 200 << QByteArray() << QStringList{"169.0 2 ok "};
    // Waking and sleeping are told apart by the sub-operation: setSleepState(false) is sent with
    // sub 2 and reported with sub 2.
    QTest::newRow("wake under 39.2") << "setSleepState" << "180.2 POST /IdleMode/SetSleepState" << 200 << QByteArray()
                                     << QStringList{"39.2 2 ok -"};
}

void tst_RESTfulCmdHandler::replies()
{
    QFETCH(QString, operation);
    QFETCH(QString, request);
    QFETCH(int, httpCode);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, reports);

    operations().value(operation)(*_handler);
    // One operation must produce one request; the answer below goes to that entry.
    QCOMPARE(_layer->sent.size(), 1);
    QCOMPARE(_layer->describe(0), request);
    _layer->answer(0, httpCode, body);
    QCOMPARE(finalBriefs(_recorder), reports);
    // Goes over the reports with status 1 too, as the prefix tells listeners which path a message
    // came from.
    for (const RecordedReport &report : std::as_const(_recorder.reports))
        QVERIFY2(report.message.startsWith(QLatin1String("[RESTful] ")), qPrintable(report.message));
    if (httpCode == 499)
        QCOMPARE(_recorder.reports.last().message, QStringLiteral("[RESTful] Action canceled."));
    // The token is kept in the handler as well as reported. The row without a token expects no
    // report and is left out here.
    if (operation == QLatin1String("getToken") && !reports.isEmpty())
        QCOMPARE(_handler->token(), QStringLiteral("t-1"));
}

void tst_RESTfulCmdHandler::replyDataIsReportedAndCollected()
{
    _handler->query(Operation::find(66, -1));
    QCOMPARE(_layer->describe(0), QStringLiteral("181.0 GET /IdleMode/GetSleepTimer"));
    // The callbacks are called by hand, not through answer(), so that the body can arrive in two
    // chunks.
    const RESTfulReq request = _layer->sent.first();
    request.dataCallback(&request, QByteArray(R"({"mode":)"));
    request.dataCallback(&request, QByteArray(R"(1})"));
    request.replyCallback(&request, 200);
    // Each chunk is reported with status 1 as it comes, and the final report carries the chunks
    // joined, so a listener that waits for status 2 gets the full text.
    QCOMPARE(_recorder.briefs(), (QStringList{"66.0 1 ok " + hex(R"({"mode":)"), "66.0 1 ok " + hex("1}"),
                                              "66.0 2 ok " + hex(R"({"mode":1})")}));
}

void tst_RESTfulCmdHandler::readsWithoutARequestFailAtOnce()
{
    // A caller waiting for the final report of a read or of the reset-file upload gets one.
    _handler->query(Operation::find(84, -1));
    _handler->resetPasswordFromFile(QFileInfo(QStringLiteral("reset.key")));
    // Neither call leaves a request, so no reply could ever end the wait; the report has to come
    // from the call itself.
    QVERIFY(_layer->sent.isEmpty());
    QCOMPARE(_recorder.reports.size(), 2);
    // The sub-operation stays -1 as it was asked for, whereas a query that has a request is
    // reported with sub 0.
    QCOMPARE(_recorder.reports.first().brief(), QStringLiteral("84.-1 4 error -"));
    QCOMPARE(_recorder.reports.first().message, QStringLiteral("[RESTful] Not Supported"));
    QVERIFY(_recorder.reports.last().error);
}

void tst_RESTfulCmdHandler::logDownloadGoesToItsFile_data()
{
    // The kept column is what the target file must hold afterwards. Where nothing is sent, the
    // HTTP code 0 is not used.
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("httpCode");
    QTest::addColumn<QString>("brief");
    QTest::addColumn<QByteArray>("kept");

    const QByteArray old("an older and longer log");
    QTest::newRow("sent: replaces the file") << true << 200 << "146.0 2 ok -" << QByteArray("line 1\nline 2\n");
    QTest::newRow("refused before sending: file kept") << false << 0 << "146.0 4 error -" << old;
    QTest::newRow("device refuses: file kept") << true << 403 << "146.0 3 error -" << old;
    // Cancelling is reported as success, yet the file must not be replaced: the decision to keep
    // the download depends on the HTTP code, not on the reported status.
    QTest::newRow("cancelled: file kept") << true << 499 << "146.0 2 ok -" << old;
}

void tst_RESTfulCmdHandler::logDownloadGoesToItsFile()
{
    QFETCH(bool, accepted);
    QFETCH(int, httpCode);
    QFETCH(QString, brief);
    QFETCH(QByteArray, kept);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("device.log"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // At 23 bytes this is longer than the 14 bytes of the new log, so writing over it without
    // truncation would leave a tail that the comparison below catches.
    old.write("an older and longer log");
    old.close();

    // Replaces the accepting delegate from init() for this row.
    if (!accepted)
        _handler->setValidatorDelegate(new AcceptingDelegate(&_asked, false, QStringLiteral("No permission.")));
    _handler->downloadDeviceLog(QStringLiteral("sys.log"), QFileInfo(target));
    if (accepted) {
        // describe() shows the path without its query part, so the file name is checked on the
        // URL.
        QCOMPARE(_layer->describe(0), QStringLiteral("146.0 GET /Device/Logs/Download/"));
        QVERIFY(_layer->sent.first().url.endsWith(QLatin1String("?filename=sys.log")));
        const RESTfulReq request = _layer->sent.first();
        // The chunks arrive before the HTTP code is known. In the rows with 403 and 499 the data
        // has therefore already been delivered when the request fails, and the target must still
        // hold its old text.
        request.dataCallback(&request, QByteArray("line 1\n"));
        request.dataCallback(&request, QByteArray("line 2\n"));
        request.replyCallback(&request, httpCode);
    } else {
        QVERIFY(_layer->sent.isEmpty());
    }
    QCOMPARE(finalBriefs(_recorder), QStringList{brief});

    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), kept);
    // The new log must not be readable by the group or by others. The other rows keep the file
    // made by the test, whose permissions say nothing about the handler.
    if (accepted && httpCode == 200)
        QCOMPARE(written.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // Nothing of a dropped download is left beside the file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"device.log"});
}

void tst_RESTfulCmdHandler::missingCredentialFileIsANotice()
{
    _handler->query(Operation::find(103, -1));
    QCOMPARE(_layer->describe(0), QStringLiteral("139.0 GET /ModeratorConfig/Retrieve"));
    // This 404 is an exception to failed queries staying silent: for this text the handler reports
    // success with status 2 under 0.0 and the single data byte 14, and hands on the device's
    // message behind the prefix.
    _layer->answerLast(404, R"({"message":"teacher credential file not exist"})");
    QCOMPARE(finalBriefs(_recorder), QStringList{"0.0 2 ok 14"});
    QCOMPARE(_recorder.reports.last().message, QStringLiteral("[RESTful] teacher credential file not exist"));
}

// The code 0 is this table's own mark for a text that must not reach the error callback.
void tst_RESTfulCmdHandler::errorTextsBecomeCodesOnALaterPass_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("code");

    QTest::newRow("RESTful disabled") << QByteArray("Restful disable") << 1;
    QTest::newRow("auth password") << QByteArray("auth password error") << 2;
    QTest::newRow("token error") << QByteArray("token error") << 3;
    QTest::newRow("token overdue") << QByteArray("token overdue") << 4;
    QTest::newRow("token require") << QByteArray("token require") << 5;
    QTest::newRow("password") << QByteArray("password error") << 6;
    QTest::newRow("unimplemented") << QByteArray("Unimplemented function") << 7;
    QTest::newRow("auth require passes nothing on") << QByteArray("auth require") << 0;
    // One extra character is enough to miss, so texts are compared as a whole and not by their
    // beginning.
    QTest::newRow("whole texts only") << QByteArray("token overdue!") << 0;
    QTest::newRow("other texts") << QByteArray("busy") << 0;
}

void tst_RESTfulCmdHandler::errorTextsBecomeCodesOnALaterPass()
{
    QFETCH(QByteArray, text);
    QFETCH(int, code);

    QList<int> codes;
    // The callback is a function with a context pointer; the local list stays alive until the row
    // ends.
    _handler->setErrorCallback({&CallbackAdapters::collect<int>, &codes});
    _handler->query(Operation::find(71, -1));
    _layer->answerLast(401, R"({"message":")" + text + R"("})");
    // Nothing may have arrived yet. The code is delivered from the event loop, so a listener is
    // not called from inside the handler's reply processing.
    QVERIFY(codes.isEmpty());
    if (code == 0) {
        // Absence can't be waited for, so the event loop gets 20 ms in which a wrong delivery
        // would show.
        QTest::qWait(20);
        QVERIFY(codes.isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(codes, QList<int>{code}, 5000);
    }
    // The error code does not replace a report, and the failed query adds no final one.
    QVERIFY(finalBriefs(_recorder).isEmpty());
}

void tst_RESTfulCmdHandler::refusalsAreReported()
{
    // No delegate: every request is refused, with a report.
    _handler->setValidatorDelegate(nullptr);
    _handler->setHdmiCec(true);
    QVERIFY(_layer->sent.isEmpty());
    QCOMPARE(_recorder.briefs(), QStringList{"71.1 4 error -"});
    QCOMPARE(_recorder.reports.last().message, QStringLiteral("[RESTful] Sorry, something went wrong."));

    // The delegate's verdict and message, asked with (query, restful, code, sub).
    _asked.clear();
    _handler->setValidatorDelegate(new AcceptingDelegate(&_asked, false, QStringLiteral("No permission.")));
    _handler->query(Operation::find(71, -1));
    // The delegate is asked with the RESTful code 159, while the refusal is reported under the
    // legacy option 71.
    QCOMPARE(_asked, QStringList{"1 1 159.0"});
    QCOMPARE(_recorder.reports.last().brief(), QStringLiteral("71.0 4 error -"));
    QCOMPARE(_recorder.reports.last().message, QStringLiteral("[RESTful] No permission."));

    _handler->setValidatorDelegate(new AcceptingDelegate(&_asked));
    _handler->setHdmiCec(false);
    QCOMPARE(_asked.last(), QStringLiteral("0 1 159.1"));
    // This is the first request to leave in this test; the two refused ones before it sent
    // nothing.
    QCOMPARE(_layer->sent.size(), 1);

    // A log target that cannot be written is refused before anything is sent.
    _handler->downloadDeviceLog(QStringLiteral("a.log"), QFileInfo(QStringLiteral("/nonexistent-dir/a.log")));
    // Still the one HDMI request: the target is checked before the download is sent, although the
    // delegate accepts it.
    QCOMPARE(_layer->sent.size(), 1);
    QCOMPARE(_recorder.reports.last().brief(), QStringLiteral("146.0 4 error -"));
}

void tst_RESTfulCmdHandler::setDateIsNotSupported()
{
    _handler->setDate(20260101);
    QVERIFY(_layer->sent.isEmpty());
    // No legacy pair replaces the code here, so the refusal is reported under 143.1 itself.
    QCOMPARE(_recorder.briefs(), QStringList{"143.1 4 error -"});
    QCOMPARE(_recorder.reports.last().message, QStringLiteral("[RESTful] Not Supported"));
}

void tst_RESTfulCmdHandler::slideshowWithoutFolderIsRefused()
{
    // This is the folder in the home directory of the user running the test, not a temporary one,
    // and its contents are deleted first so that the upload finds nothing to send.
    const QString folder = QDir::homePath() + QStringLiteral("/ZeloDesk.Slideshow");
    QDir(folder).removeRecursively();
    _handler->startSlideshowUpload();
    // The folder is created even though the upload is refused.
    QVERIFY(QDir(folder).exists());
    QVERIFY(_layer->sent.isEmpty());
    QCOMPARE(_recorder.briefs(), QStringList{"63.1 4 error -"});
    // A refused start must leave the running state off.
    QVERIFY(!_handler->isSlideshowUploadRunning());
}

// The done column lists successive amounts passed for one request, and messages lists what the
// recorder must have seen.
void tst_RESTfulCmdHandler::progressThrottle_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<qint64>>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QStringList>("messages");

    // 1 and 2 percent lie below the first step of 2.5, 3 is the first value past it, and 4 has not
    // reached the next step at 5.
    QTest::newRow("1 to 4 percent report once, at the first 2.5 step")
        << 137 << QList<qint64>{1, 2, 3, 4} << qint64(100) << QStringList{"[RESTful] Uploading 3/100"};
    // From 99 to 100 is less than a step, so without the exception a listener would never see the
    // end.
    QTest::newRow("100 percent is always reported")
        << 137 << QList<qint64>{99, 100} << qint64(100)
        << QStringList{"[RESTful] Uploading 99/100", "[RESTful] Uploading 100/100"};
    // A drop from 50 to 10 is taken as a new upload; otherwise reports would stay away until the
    // old value was passed again.
    QTest::newRow("a smaller value starts the steps again")
        << 137 << QList<qint64>{50, 10} << qint64(100)
        << QStringList{"[RESTful] Uploading 50/100", "[RESTful] Uploading 10/100"};
    // No percentage can be formed from a total of 0, so the handler stays silent.
    QTest::newRow("a total of 0 makes no report") << 137 << QList<qint64>{0, 5} << qint64(0) << QStringList{};
    // Code 153 is not throttled, and its message is the bare prefix without amounts.
    QTest::newRow("other requests report every step")
        << 153 << QList<qint64>{1, 2} << qint64(100) << QStringList{"[RESTful] ", "[RESTful] "};
}

void tst_RESTfulCmdHandler::progressThrottle()
{
    QFETCH(int, code);
    QFETCH(QList<qint64>, done);
    QFETCH(qint64, total);
    QFETCH(QStringList, messages);

    RESTfulParam request(QStringLiteral("127.0.0.1"), 9443, nullptr);
    request.opt = code;
    request.subOpt = 1;
    // The callback is static and gets the handler as its context; the total comes before the
    // amount done.
    for (qint64 step : done)
        RESTfulCmdHandler::progressCallback(_handler.get(), &request, total, step);
    QStringList seen;
    for (const RecordedReport &report : std::as_const(_recorder.reports)) {
        QCOMPARE(report.status, 1);
        QVERIFY(!report.error);
        seen.append(report.message);
    }
    QCOMPARE(seen, messages);

    // The slideshow decoder reads the percentage back from the message.
    if (code == 137 && !messages.isEmpty()) {
        bool ok = false;
        // Since the total is 100, the amount is also the percentage. A single message belongs to
        // the first row, where the third amount, 3, was the one reported; the other rows report
        // their first amount, 99 or 50.
        QCOMPARE(_handler->slideshowProgressPercent(messages.first(), &ok), double(done.at(messages.size() == 1 ? 2 : 0)));
        QVERIFY(ok);
    }
    bool ok = true;
    // A total of 0 in the message gives 0.0 and clears ok, so callers must check the flag to tell
    // this from a real 0 percent. Setting ok to true beforehand shows that the call writes it.
    QCOMPARE(_handler->slideshowProgressPercent(QStringLiteral("[RESTful] Uploading 5/0"), &ok), 0.0);
    QVERIFY(!ok);
}

void tst_RESTfulCmdHandler::queryTable()
{
    // A read without a request fails at once.
    _handler->query(Operation::find(58, -1));
    QVERIFY(_layer->sent.isEmpty());
    QCOMPARE(finalBriefs(_recorder).size(), 1);
    // The sub-operation selects the request: -1 asks for the current display, 2 for the supported
    // ones.
    _handler->query(Operation::find(52, -1));
    _handler->query(Operation::find(52, 2));
    QCOMPARE(_layer->sent.size(), 2);
    QCOMPARE(_layer->describe(0), QStringLiteral("160.0 GET /Deviceinfo/Display"));
    QCOMPARE(_layer->describe(1), QStringLiteral("161.0 GET /Deviceinfo/SupportDisplay"));
    QVERIFY(!_handler->canQuery(Operation::find(52, -1)));
    QVERIFY(_handler->isSupported(130, 0));
    // The numbers are RESTful codes. The device name can be set, but as 153; its legacy pair 58.1
    // is not known here.
    QVERIFY(!_handler->isSupported(58, 1));
    QVERIFY(_handler->isSupported(600, 0));
    // Functions the RESTful path lacks send nothing and fail at once.
    _handler->setBlueLightFilter(3);
    _handler->uploadRfidLoginList("x");
    _handler->resetDevice(false, 1, 2);
    QCOMPARE(_layer->sent.size(), 2);
    const QStringList failed = finalBriefs(_recorder);
    // The query for option 58 at the top and the three calls just above; the two display queries
    // are unanswered and have no final report.
    QCOMPARE(failed.size(), 4);
    for (const QString &brief : failed)
        QVERIFY2(brief.contains(QLatin1String(" 4 error ")), qPrintable(brief));
}

void tst_RESTfulCmdHandler::sleepClocks()
{
    // Each of these expects one message, and the test fails if one does not come. Two are needed
    // because the list holds two unusable entries, a default clock of another kind and a null
    // pointer.
    QTest::ignoreMessage(QtDebugMsg, "RESTfulCmdHandler::setDeviceSleepTimerClock invalid");
    QTest::ignoreMessage(QtDebugMsg, "RESTfulCmdHandler::setDeviceSleepTimerClock invalid");
    _handler->setDeviceSleepTimerClock({InteractiveCmd::createDefaultSleepClock(), {}});
    QVERIFY(_layer->sent.isEmpty());
    // No clock of this handler's kind: refused at once, under the id the settings page follows.
    QCOMPARE(finalBriefs(_recorder), QStringList{QStringLiteral("66.1 4 error -")});

    const QSharedPointer<InteractiveCmd::SleepClockBase> clock = _handler->createSleepClock();
    // The tag tells the kinds of clock apart, so clocks for this handler must come from its own
    // createSleepClock().
    QCOMPARE(clock->kindTag(), InteractiveCmd::RESTfulSleepClockTag);
    clock->setStartTime(QTime(8, 5));
    clock->setEndTime(QTime(17, 0));
    clock->setWeekdayEnabled(1, true);
    _handler->setDeviceSleepTimerClock({clock});
    QCOMPARE(_layer->sent.size(), 1);
    QCOMPARE(_layer->describe(0), QStringLiteral("182.1 POST /IdleMode/SetSleepTimer"));
    // Times are sent with two digits for the hour and the minute, 8:05 as "08:05".
    QVERIFY(_layer->sent.first().body.contains("\"08:05\""));

    bool ok = false;
    // Parses a reply in the device's format. Weekday 1 is on although the first flag of repeat_day
    // is 0, so the flags are not counted from 1.
    const InteractiveCmd::SleepTimer timer = _handler->sleepClockList(
        R"({"mode":1,"suspend_delay_minutes":10,"clockInfo":[{"id":2,"start_time":"07:00","end_time":"19:30",)"
        R"("repeat_day":"0,1,1,1,1,1,0","is_enable":true}]})",
        &ok);
    QVERIFY(ok);
    QCOMPARE(timer.mode, 1);
    QCOMPARE(timer.delay, 10);
    QCOMPARE(timer.clocks.size(), 1);
    QCOMPARE(timer.clocks.first()->kindTag(), InteractiveCmd::RESTfulSleepClockTag);
    QCOMPARE(timer.clocks.first()->endTime(), QTime(19, 30));
    QVERIFY(timer.clocks.first()->isWeekdayEnabled(1));

    const InteractiveCmd::SleepTimer none = _handler->sleepClockList(R"({"mode":1,"suspend_delay_minutes":10})", &ok);
    // Without clockInfo the whole reply is rejected: mode is -1 and not the 1 that stands in the
    // text. ok was true before, so the call itself must clear it.
    QVERIFY(!ok);
    QCOMPARE(none.mode, -1);
}

void tst_RESTfulCmdHandler::passwordSetKeepsThePasswordOutOfTheLog()
{
    QStringList lines;
    g_logLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    _handler->setSettingsPassword(QStringLiteral("n3wSecret"), QStringLiteral("0ldSecret"), QString());
    const QByteArray reply = R"({"message":"OK"})";
    _layer->answerLast(200, reply);
    // The handler and the global are restored before the first check. A failing check returns from
    // the function at once and would leave the global pointing at a list that no longer exists.
    qInstallMessageHandler(previous);
    g_logLines = nullptr;

    QCOMPARE(_layer->describe(0), QStringLiteral("148.1 POST /Password/Set"));
    // The second argument, the old password, is what goes into the authentication text.
    QCOMPARE(_handler->authInfo(), QStringLiteral("user:0ldSecret"));
    // The new password does travel in the report's data; the rule about keeping it out applies to
    // the log.
    QCOMPARE(finalBriefs(_recorder), QStringList{"51.1 2 ok " + hex("n3wSecret")});
    // Without a captured line the loop below would pass having checked nothing.
    QVERIFY(!lines.isEmpty());
    for (const QString &line : std::as_const(lines)) {
        QVERIFY2(!line.contains(QLatin1String("n3wSecret")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("0ldSecret")), qPrintable(line));
    }
}

void tst_RESTfulCmdHandler::untrackedCodesAreNotReported()
{
    const QList<int> codes{58};
    // This replaces the callback attached in init() and limits it to the listed codes, passed as a
    // count and a pointer.
    _handler->setReplyCallback(_recorder.callback(), int(codes.size()), codes.constData());
    _handler->setHdmiCec(true);
    _layer->answerLast(200, {});
    _handler->setDeviceName(QStringLiteral("x"));
    _layer->answerLast(200, {});
    // The filter works on the legacy option, not on the request code: the HDMI set counts as 71
    // and is dropped, the name set is sent as 153 but counts as 58 and passes.
    QCOMPARE(finalBriefs(_recorder), QStringList{"58.1 2 ok 78"});
}

// Runs the tests with a QCoreApplication, whose event loop delivers the delayed error codes.
QTEST_GUILESS_MAIN(tst_RESTfulCmdHandler)
#include "tst_restfulcmdhandler.moc"
