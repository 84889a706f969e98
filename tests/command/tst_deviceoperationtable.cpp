/*
 * Calls the RESTful handler once for each row of the operation table and compares what it sends
 * and reports with what the row promises. A row is turned into a key, the key picks a lambda from
 * invokers(), and the lambda calls the handler inside a Recorded, where requests end in a
 * recording layer and reports in a recorder. restfulRoutes() gives each row a handler of its own,
 * while restfulCarriesWhatItSends() runs many rows through one handler and sets the result against
 * carries(). Both need the map and the table to hold the same keys, which everyRowHasOneInvoker()
 * checks. initTestCase() has to lay out the slideshow files before any row runs.
 */
#include "support/recordingrestlayer.h"
#include "support/reportrecorder.h"

#include "command/interface/deviceoperationtable.h"
#include "command/restful/restfulcmdhandler.h"
#include "devopt/operation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using Operate = std::function<void(RESTfulCmdHandler &, const QString &dir)>;

// Gives a file argument a real file behind it. The open truncates, so a second call with the same
// name leaves only the newer content.
QFileInfo fileIn(const QString &dir, const char *name, const QByteArray &content)
{
    QFile file(dir + u'/' + QLatin1String(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    // The path is returned whether or not the open succeeded. The local QFile closes as the
    // function returns, which flushes the content before the caller can read it.
    return QFileInfo(file.fileName());
}

// One call per row of the table, with plausible arguments.
const QMap<QString, Operate> &invokers()
{
    using H = RESTfulCmdHandler;
    // Built on the first call and then shared by the tests. A key is the operation name, followed
    // by a slash and the variant where the table has one, exactly as keyOf() spells it; a
    // differing spelling fails everyRowHasOneInvoker(). The second lambda argument is the test
    // directory, used just by the calls that need a file path. A new table row needs an entry
    // here, and a row with variants needs one entry for each.
    static const QMap<QString, Operate> map = {
        {"startSlideshowUpload", [](H &h, const QString &) { h.startSlideshowUpload(); }},
        {"stopSlideshowUpload", [](H &h, const QString &) { h.stopSlideshowUpload(); }},
        {"isSlideshowUploadRunning", [](H &h, const QString &) { h.isSlideshowUploadRunning(); }},
        {"uploadHomeScreenBackground", [](H &h, const QString &) { h.uploadHomeScreenBackground({}); }},
        {"resetHomeScreenBackground", [](H &h, const QString &) { h.resetHomeScreenBackground(); }},
        {"cancelHomeScreenBackground", [](H &h, const QString &) { h.cancelHomeScreenBackground(); }},
        {"isHomeScreenBackgroundRunning", [](H &h, const QString &) { h.isHomeScreenBackgroundRunning(); }},
        {"downloadModeratorCredentials", [](H &h, const QString &) { h.downloadModeratorCredentials(); }},
        {"uploadModeratorCredentialsFile",
         [](H &h, const QString &d) { h.uploadModeratorCredentialsFile(fileIn(d, "m.zbmc", "m")); }},
        {"uploadModeratorCredentials", [](H &h, const QString &) { h.uploadModeratorCredentials("list"); }},
        {"removeModeratorCredentials", [](H &h, const QString &) { h.removeModeratorCredentials(); }},
        {"uploadRfidLoginList", [](H &h, const QString &) { h.uploadRfidLoginList("r"); }},
        {"downloadRfidLoginList", [](H &h, const QString &) { h.downloadRfidLoginList(); }},
        {"clearRfidLoginList", [](H &h, const QString &) { h.clearRfidLoginList(); }},
        {"uploadRoutingTableFile", [](H &h, const QString &d) { h.uploadRoutingTableFile(fileIn(d, "r.zbrc", "r")); }},
        {"uploadRoutingTable", [](H &h, const QString &) { h.uploadRoutingTable("r"); }},
        {"downloadRoutingTable", [](H &h, const QString &) { h.downloadRoutingTable(); }},
        {"queryRoutingTableStatus", [](H &h, const QString &) { h.queryRoutingTableStatus(); }},
        {"setNtpSetting", [](H &h, const QString &) { h.setNtpSetting(QStringLiteral("pool")); }},
        {"startFirmwareUpgrade", [](H &h, const QString &) { h.startFirmwareUpgrade(); }},
        {"queryFirmwareUpgradeStatus", [](H &h, const QString &) { h.queryFirmwareUpgradeStatus(); }},
        {"setSettingsPassword",
         [](H &h, const QString &) { h.setSettingsPassword(QStringLiteral("n"), QStringLiteral("o"), QString()); }},
        {"setSettingsPassword/key text",
         [](H &h, const QString &) { h.setSettingsPassword(QStringLiteral("n"), QStringLiteral("o"), QStringLiteral("k")); }},
        {"removeSettingsPassword", [](H &h, const QString &) { h.removeSettingsPassword(); }},
        {"resetPasswordFromFile", [](H &h, const QString &d) { h.resetPasswordFromFile(fileIn(d, "p.bin", "p")); }},
        {"resetPassword", [](H &h, const QString &) { h.resetPassword("p"); }},
        {"setWifiEnabled/on", [](H &h, const QString &) { h.setWifiEnabled(true); }},
        {"setWifiEnabled/off", [](H &h, const QString &) { h.setWifiEnabled(false); }},
        {"setWiFiAsHotspot", [](H &h, const QString &) { h.setWiFiAsHotspot(); }},
        {"configWifiHotspot", [](H &h, const QString &) { h.configWifiHotspot(6, true); }},
        {"setWiFiAsClient",
         [](H &h, const QString &) {
             h.setWiFiAsClient(QStringLiteral("s"), QStringLiteral("p"), true, QString(), 1);
         }},
        {"setWiFiAsHotspotOff", [](H &h, const QString &) { h.setWiFiAsHotspotOff(); }},
        {"setWiFiAsWifiOff", [](H &h, const QString &) { h.setWiFiAsWifiOff(); }},
        {"setDisplaySetting", [](H &h, const QString &) { h.setDisplaySetting(1); }},
        {"setDisplayLanguage", [](H &h, const QString &) { h.setDisplayLanguage(1); }},
        {"setHdmiCec", [](H &h, const QString &) { h.setHdmiCec(true); }},
        {"setBlueLightFilter", [](H &h, const QString &) { h.setBlueLightFilter(2); }},
        {"setMirroringTrafficIndicatorEnabled", [](H &h, const QString &) { h.setMirroringTrafficIndicatorEnabled(true); }},
        {"setHomeScreenSetting", [](H &h, const QString &) { h.setHomeScreenSetting(true); }},
        {"setScreenLockPassword", [](H &h, const QString &) { h.setScreenLockPassword(QStringLiteral("1234")); }},
        {"setScreenLockEnabled", [](H &h, const QString &) { h.setScreenLockEnabled(true); }},
        {"setAudioOutput", [](H &h, const QString &) { h.setAudioOutput({}); }},
        {"setAudioSamplingRate", [](H &h, const QString &) { h.setAudioSamplingRate(48000); }},
        {"setDeviceName", [](H &h, const QString &) { h.setDeviceName(QStringLiteral("n")); }},
        {"setEdition", [](H &h, const QString &) { h.setEdition(0); }},
        {"resetDevice/app only", [](H &h, const QString &) { h.resetDevice(true, 0xFF, 0xFF); }},
        {"resetDevice/no schedule", [](H &h, const QString &) { h.resetDevice(false, 0xFF, 0xFF); }},
        {"resetDevice/schedule", [](H &h, const QString &) { h.resetDevice(false, 3, 30); }},
        {"uploadConfigurationFile", [](H &h, const QString &d) { h.uploadConfigurationFile(fileIn(d, "c.xml", "c")); }},
        {"setHomeScreenConfig", [](H &h, const QString &) { h.setHomeScreenConfig({}); }},
        {"queryHomeScreenConfig", [](H &h, const QString &) { h.queryHomeScreenConfig(); }},
        {"queryTimezoneList", [](H &h, const QString &) { h.queryTimezoneList(1); }},
        {"setTimezone", [](H &h, const QString &) { h.setTimezone(QStringLiteral("Asia/Taipei")); }},
        {"setAirPlayEnabled", [](H &h, const QString &) { h.setAirPlayEnabled(true); }},
        {"setGoogleCastEnabled", [](H &h, const QString &) { h.setGoogleCastEnabled(true); }},
        {"setMiracastEnabled/on", [](H &h, const QString &) { h.setMiracastEnabled(true); }},
        {"setMiracastEnabled/off", [](H &h, const QString &) { h.setMiracastEnabled(false); }},
        {"setMiracastPasswordEnabled/on", [](H &h, const QString &) { h.setMiracastPasswordEnabled(true); }},
        {"setMiracastPasswordEnabled/off", [](H &h, const QString &) { h.setMiracastPasswordEnabled(false); }},
        {"setSignageEnabled", [](H &h, const QString &) { h.setSignageEnabled(true); }},
        {"setPresentationSetting", [](H &h, const QString &) { h.setPresentationSetting(true); }},
        {"setPresentAgreement", [](H &h, const QString &) { h.setPresentAgreement(true); }},
        {"setMiracastGoogleCast", [](H &h, const QString &) { h.setMiracastGoogleCast(true); }},
        {"setPinCodeEnabled", [](H &h, const QString &) { h.setPinCodeEnabled(true); }},
        {"setAirPlayPasswordEnabled", [](H &h, const QString &) { h.setAirPlayPasswordEnabled(true); }},
        {"setSleepState/sleep", [](H &h, const QString &) { h.setSleepState(true); }},
        {"setSleepState/wake", [](H &h, const QString &) { h.setSleepState(false); }},
        {"setSlideshowFullScreen", [](H &h, const QString &) { h.setSlideshowFullScreen(true); }},
        {"setLogDownload", [](H &h, const QString &) { h.setLogDownload(true); }},
        {"disableSleepTimer", [](H &h, const QString &) { h.disableSleepTimer(); }},
        {"setSleepTimerDelay", [](H &h, const QString &) { h.setSleepTimerDelay(15); }},
        {"setLoginSetting", [](H &h, const QString &) { h.setLoginSetting(true); }},
        {"createSleepClock", [](H &h, const QString &) { h.createSleepClock(); }},
        {"setDeviceSleepTimerClock",
         [](H &h, const QString &) {
             // The setter takes pointers to the base type, so the clock comes from the same
             // handler's own factory instead of a concrete type named here. Start 8:00 and end
             // 9:00 give it a window of one hour.
             const QSharedPointer<InteractiveCmd::SleepClockBase> clock = h.createSleepClock();
             clock->setStartTime(QTime(8, 0));
             clock->setEndTime(QTime(9, 0));
             h.setDeviceSleepTimerClock({clock});
         }},
        {"setSleepTimerClocks", [](H &h, const QString &) { h.setSleepTimerClocks({CommunicationCmd::SleepClockItem()}); }},
        {"endSession", [](H &h, const QString &) { h.endSession(); }},
        {"queryAppStatus", [](H &h, const QString &) { h.queryAppStatus(); }},
        {"setAppStatus", [](H &h, const QString &) { h.setAppStatus({DevDef::APP_STATUS_INFO{{}, {}, QStringLiteral("p"), 1, 0}}); }},
        {"setZpLiveGroup", [](H &h, const QString &) { h.setZpLiveGroup("g"); }},
        {"queryZpLiveGroups", [](H &h, const QString &) { h.queryZpLiveGroups(); }},
        {"deleteZpLiveGroup", [](H &h, const QString &) { h.deleteZpLiveGroup("g"); }},
        {"startZpLiveBroadcasting", [](H &h, const QString &) { h.startZpLiveBroadcasting("g"); }},
        {"stopZpLiveBroadcasting", [](H &h, const QString &) { h.stopZpLiveBroadcasting("g"); }},
        {"queryZpLiveAppState", [](H &h, const QString &) { h.queryZpLiveAppState(); }},
        {"queryDsPlaylists", [](H &h, const QString &) { h.queryDsPlaylists(); }},
        {"queryDsAutoPlaySetting", [](H &h, const QString &) { h.queryDsAutoPlaySetting(); }},
        {"setDsAutoPlaySetting", [](H &h, const QString &) { h.setDsAutoPlaySetting({}); }},
        {"resetUpgradeDatabase", [](H &h, const QString &) { h.resetUpgradeDatabase(); }},
        {"downloadAlertMessages", [](H &h, const QString &) { h.downloadAlertMessages(); }},
        {"uploadAlertMessages", [](H &h, const QString &) { h.uploadAlertMessages({}); }},
        {"setAlertActivation", [](H &h, const QString &) { h.setAlertActivation(true); }},
        {"queryNetworkInfo", [](H &h, const QString &) { h.queryNetworkInfo(); }},
        {"queryFeatureList", [](H &h, const QString &) { h.queryFeatureList(); }},
        {"query", [](H &h, const QString &) { h.query(Operation::find(58, -1)); }},
        {"canQuery", [](H &h, const QString &) { h.canQuery(Operation::find(58, -1)); }},
        {"setWifiBtDisabled", [](H &h, const QString &) { h.setWifiBtDisabled(); }},
        {"setWifiBtEnabled", [](H &h, const QString &) { h.setWifiBtEnabled(); }},
        {"getToken", [](H &h, const QString &) { h.getToken(QStringLiteral("desk")); }},
        {"revokeToken", [](H &h, const QString &) { h.revokeToken(QStringLiteral("t")); }},
        {"queryConnectedUsers", [](H &h, const QString &) { h.queryConnectedUsers(); }},
        {"queryDate", [](H &h, const QString &) { h.queryDate(); }},
        {"setDate", [](H &h, const QString &) { h.setDate(1); }},
        {"retrieveSlideshowConfig", [](H &h, const QString &) { h.retrieveSlideshowConfig(); }},
        {"deleteSlideshowConfig", [](H &h, const QString &) { h.deleteSlideshowConfig(); }},
        {"queryDeviceLogList", [](H &h, const QString &) { h.queryDeviceLogList(); }},
        {"downloadDeviceLog",
         [](H &h, const QString &d) { h.downloadDeviceLog(QStringLiteral("a b.log"), QFileInfo(d + "/a.log")); }},
        {"setupReportServer", [](H &h, const QString &) { h.setupReportServer(QStringLiteral("127.0.0.1"), 20142, 5); }},
        {"queryLanMacAddress", [](H &h, const QString &) { h.queryLanMacAddress(); }},
        {"queryLanAddressing", [](H &h, const QString &) { h.queryLanAddressing(); }},
        {"setLanAddressing", [](H &h, const QString &) { h.setLanAddressing(true); }},
        {"queryLanHostname", [](H &h, const QString &) { h.queryLanHostname(); }},
        {"setLanHostname", [](H &h, const QString &) { h.setLanHostname(QStringLiteral("h")); }},
        {"queryLanIpAddress", [](H &h, const QString &) { h.queryLanIpAddress(); }},
        {"setLanIpAddress", [](H &h, const QString &) { h.setLanIpAddress(QStringLiteral("10.0.0.9")); }},
        {"queryLanSubnetMask", [](H &h, const QString &) { h.queryLanSubnetMask(); }},
        {"setLanSubnetMask", [](H &h, const QString &) { h.setLanSubnetMask(QStringLiteral("255.0.0.0")); }},
    };
    return map;
}

// Makes the text that links a table row to its invoker and names the test row. Operation
// setSleepState with variant wake becomes "setSleepState/wake"; a row with an empty variant keeps
// the bare operation name, without a slash.
QString keyOf(const DeviceOperationRoute &route)
{
    const QString variant = QLatin1String(route.variant);
    return QLatin1String(route.operation) + (variant.isEmpty() ? QString() : u'/' + variant);
}

// Its verdict carries no refusal text and a true flag, whatever the four arguments are. With it in
// place, a call that sends nothing does so because of the handler and not because a rule held it
// back.
struct AcceptAll final : CmdValidator::ValidatorDelegate
{
    CmdValidator::Verdict validate(bool, bool, int, int) override { return {QString(), true}; }
};

// A RESTful handler that accepts everything, over a layer that records what it would send.
struct Recorded
{
    // Declared before the handler, which takes its address. Members are built in this order and
    // destroyed in reverse, so the layer is there for the handler's whole life; swapping the two
    // would break that.
    RecordingRestLayer layer;
    RESTfulCmdHandler handler{nullptr, &layer};
    ReportRecorder recorder;

    // The recorder is attached after the address and the rules are set, so the report list begins
    // with what the test's own call causes.
    Recorded()
    {
        handler.setIp(QStringLiteral("127.0.0.1"));
        handler.setValidatorDelegate(new AcceptAll);
        recorder.attach(handler);
    }
};

} // namespace

// Every row of the operation table against what the RESTful handler does for it.
class tst_DeviceOperationTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs this once ahead of the test functions. If a check in it fails, none of them is
    // run.
    void initTestCase();
    // QTest pairs this with restfulRoutes() by the _data ending, so the two names have to change
    // together.
    void restfulRoutes_data();
    void restfulRoutes();
    void everyRowHasOneInvoker();
    void restfulCarriesWhatItSends();

private:
    // Shared by the rows of the whole run, so a row that writes a file under a name used before
    // replaces the earlier one. The directory is removed when the test object is destroyed.
    QTemporaryDir _dir;
};

void tst_DeviceOperationTable::initTestCase()
{
    QVERIFY(_dir.isValid());
    // A slideshow ready to go.
    const QString slideshow = QDir::homePath() + QStringLiteral("/ZeloDesk.Slideshow");
    // The slideshow upload is invoked without a path, so its files cannot be placed in _dir like
    // those of the other uploads. mkpath() also succeeds when the directory exists, so a folder
    // left by an earlier run does not fail the test.
    QVERIFY(QDir().mkpath(slideshow));
    // The fileSize of 1 has to agree with the picture written next, whose content is the single
    // byte "P". Change the two together.
    fileIn(slideshow, "index.xml",
           R"(<S enable_full="false"><Preload/><User_Defined><item src="p.png" fileSize="1"/></User_Defined></S>)");
    fileIn(slideshow, "p.png", "P");
}

// Turns the table itself into test data, so a row added there is tested without any change here
// beyond its invoker. The values streamed into a row must follow the order of the columns.
void tst_DeviceOperationTable::restfulRoutes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("request");

    for (const DeviceOperationRoute &route : deviceOperationTable()) {
        // Has to match the text RecordingRestLayer::describe() gives for a sent request: code,
        // dot, sub-code, method and path. A route with code 7, sub-code 1, method GET and path /x
        // would read "7.1 GET /x". Method and path go in through one arg() call, so a percent sign
        // with a digit inside the method is not taken for a place marker.
        const QString request = QStringLiteral("%1.%2 %3 %4")
                                    .arg(route.requestCode)
                                    .arg(route.requestSub)
                                    .arg(QLatin1String(route.method), QLatin1String(route.path));
        // The key doubles as the row name, so a failure shows the operation and variant at once.
        QTest::newRow(qPrintable(keyOf(route))) << keyOf(route) << route.restfulKind << request;
    }
}

// Sorts a call into one of four outcomes by the row's kind and key: refused with an error, one
// request sent, "Not Supported" reported, or complete silence. The checks run straight after the
// call with no event loop in between, so the handler must send or refuse before it returns.
void tst_DeviceOperationTable::restfulRoutes()
{
    QFETCH(QString, key);
    QFETCH(int, kind);
    QFETCH(QString, request);

    // A new handler for each row, so the counts of 0 and 1 below speak of this call alone and no
    // state carries over from the row before.
    Recorded recorded;
    RecordingRestLayer &layer = recorded.layer;
    RESTfulCmdHandler &handler = recorded.handler;
    ReportRecorder &recorder = recorded.recorder;

    // value() gives an empty function for a key that is not in the map. The check after it stops
    // the row there, since calling an empty std::function throws.
    const Operate invoke = invokers().value(key);
    QVERIFY2(invoke, qPrintable(key));
    invoke(handler, _dir.path());

    // Calls that steer or ask have no final report to give.
    static const QStringList controls = {QStringLiteral("cancelHomeScreenBackground"),
                                         QStringLiteral("isHomeScreenBackgroundRunning"), QStringLiteral("endSession")};
    const bool unknownForm = key == QLatin1String("setDate") || key == QLatin1String("resetPasswordFromFile");
    // Must come before the plain request branch: these two rows have the same kind in the table,
    // and the next condition would accept them too and then expect a sent request.
    if (kind == DeviceOperationRoute::e_RESTfulRequest && unknownForm) {
        // The device's form of a date or a reset file is not known: refused, never sent.
        QVERIFY(layer.sent.isEmpty());
        QCOMPARE(recorder.reports.size(), 1);
        QVERIFY(recorder.reports.first().error);
    } else if (kind == DeviceOperationRoute::e_RESTfulRequest) {
        // Exactly one request, so a call that needs two steps or sends twice fails here. No report
        // may exist yet, because nothing has answered the request.
        QCOMPARE(layer.sent.size(), 1);
        QCOMPARE(layer.describe(0), request);
        QVERIFY(recorder.reports.isEmpty());
    } else if ((kind == DeviceOperationRoute::e_RESTfulNone && !controls.contains(key.section(u'/', 0, 0)))
               || key == QLatin1String("query")) {
        // (The query row reads the device name, which has no request of its own here.)
        // Nothing this path can carry fails at once, so no caller waits for ever.
        QVERIFY(layer.sent.isEmpty());
        // One report and not several: a caller that counts a report as the end of its operation
        // would otherwise see it end twice.
        QCOMPARE(recorder.reports.size(), 1);
        QVERIFY(recorder.reports.first().error);
        QCOMPARE(recorder.reports.first().message, QStringLiteral("[RESTful] Not Supported"));
    } else {
        // What is left are the control calls without a RESTful route and the rows of the remaining
        // kinds, the query row excepted. They neither send nor report. The condition above
        // compares the part before the slash, so a control with variants would be recognised by
        // its operation name alone.
        QVERIFY(layer.sent.isEmpty());
        QVERIFY(recorder.reports.isEmpty());
    }
}

// Keeps the table and the invoker map in step. The table's keys are gathered in a list, where a
// duplicate stays visible, while the map holds a key once; so a repeated row fails here just as a
// row without an invoker or an invoker without a row does.
void tst_DeviceOperationTable::everyRowHasOneInvoker()
{
    QStringList keys;
    for (const DeviceOperationRoute &route : deviceOperationTable())
        keys.append(keyOf(route));
    QStringList expected = invokers().keys();
    keys.sort();
    expected.sort();
    QCOMPARE(keys, expected);
    // Checked before the next line follows the pointer: a failed QVERIFY leaves the function, so a
    // missing route ends in a test failure and not in a null access.
    QVERIFY(deviceOperationRoute(QStringLiteral("setSleepState"), QStringLiteral("wake")));
    QCOMPARE(deviceOperationRoute(QStringLiteral("setSleepState"), QStringLiteral("wake"))->subOperation, 2);
    // setSleepState has rows for sleep and wake but none without a variant. Leaving the variant
    // out must therefore find nothing, and not fall back to one of the two.
    QVERIFY(!deviceOperationRoute(QStringLiteral("setSleepState")));
}

// What the RESTful handler says it carries is what it really sends: an operation of a legacy
// option is carried exactly when one of its rows sends a request, and an option's query exactly
// when querying it sends one.
void tst_DeviceOperationTable::restfulCarriesWhatItSends()
{
    // One handler serves all the calls of this test, so the layer's list keeps growing. Whether a
    // call sent something is read from the size before and after it, not from the size itself.
    Recorded recorded;
    RecordingRestLayer &layer = recorded.layer;
    RESTfulCmdHandler &handler = recorded.handler;

    // Keyed by option and sub-operation. The value tells whether at least one of the rows with
    // that pair sent a request.
    QMap<QPair<int, int>, bool> sends;
    for (const DeviceOperationRoute &route : deviceOperationTable()) {
        // Rows without a legacy side or with a negative option have no pair that carries() could
        // be asked about.
        if (route.legacyKind == DeviceOperationRoute::e_LegacyNone || route.option < 0)
            continue;
        const qsizetype before = layer.sent.size();
        invokers().value(keyOf(route))(handler, _dir.path());
        // The [] operator inserts false for a pair seen for the first time, so a pair whose rows
        // send nothing still gets an entry and is checked below.
        bool &sent = sends[{route.option, route.subOperation}];
        // Several rows can share a pair. If the first sends and the second does not, true || false
        // keeps the pair at true; a plain assignment would let the last row decide.
        sent = sent || layer.sent.size() > before;
    }
    // Guards the loop below against passing for the wrong reason: with only one of the two values
    // present, a carries() that gave a constant answer could satisfy it.
    QVERIFY(sends.values().contains(true) && sends.values().contains(false));
    for (auto it = sends.cbegin(); it != sends.cend(); ++it) {
        const QByteArray where = QByteArray::number(it.key().first) + '.' + QByteArray::number(it.key().second);
        // A pair with a negative sub-operation passes here whatever carries() says, because -1
        // stands for the option's query, which the next loop checks. On failure the message names
        // the pair, for example "60.0" for option 60 and sub-operation 0.
        QVERIFY2(handler.carries(it.key().first, it.key().second) == it.value() || it.key().second < 0, where);
    }

    // Goes through the registered options instead of the table, so options that no row mentions
    // are covered as well.
    for (int option : DevOptDef::operationRegistry()->options.keys()) {
        const qsizetype before = layer.sent.size();
        handler.query(Operation::find(option, -1));
        // Only sending counts here. A query the handler turns down may add a report, but that list
        // is not looked at in this test.
        const bool sent = layer.sent.size() > before;
        QVERIFY2(handler.carries(option, -1) == sent, QByteArray::number(option));
    }
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_DeviceOperationTable)
#include "tst_deviceoperationtable.moc"
