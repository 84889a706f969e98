/*
 * Runs the legacy command handler against a simulated device on the local machine and checks what
 * leaves it and what it reports back. Commands go out as datagrams, the upgrade reset goes to a
 * port of its own, and data-channel requests are caught in CapturingHandler before anything is
 * sent. The device stays silent, so an accepted run reports its start with status 1 and its
 * time-out with status 0, while a refused call reports status 4. newHandler() empties the shared
 * recorder and lists, so each test starts by calling it and then reads them. Further tests cover
 * ownership and lifetime of delegates and calls, sleep clock bytes, JSON payloads and what reaches
 * the log.
 */
#include "support/reportrecorder.h"
#include "support/workerthreadlog.h"

#include "command/interface/deviceoperationtable.h"
#include "command/legacy/homescreenbackgroundupload.h"
#include "command/legacy/legacycmdhandler.h"
#include "command/legacy/legacysleepclock.h"
#include "devopt/devicejsondata.h"
#include "devopt/devicexmldata.h"
#include "devopt/operation.h"
#include "peers/device/simulateddevice.h"
#include "transport/socket/socketmanager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>
#include "support/testpaths.h"

namespace {

using Call = std::function<void(LegacyCmdHandler &)>;

// Upper limit in milliseconds for anything that needs the event loop. The waits end as soon as
// their condition holds, so a generous value costs time only on failure.
constexpr int Wait = 3000;

// Says yes to everything, or no; counts its questions and its death.
struct TestDelegate final : CmdValidator::ValidatorDelegate
{
    // The counter is optional; when given it must outlive the delegate, which writes to it while
    // being destroyed.
    explicit TestDelegate(bool accept, int *deleted = nullptr)
        : accept(accept)
        , deleted(deleted)
    {
    }
    ~TestDelegate() override
    {
        if (deleted)
            ++*deleted;
    }
    CmdValidator::Verdict validate(bool, bool, int, int) override
    {
        ++questions;
        // The refusal carries the text "no" on purpose: callLifeCycle shows that this text does
        // not turn up in the report.
        return {accept ? QString() : QStringLiteral("no"), accept};
    }
    bool accept;
    int *deleted;
    int questions = 0;
};

struct DataRequest
{
    // The defaults of -1 differ from port 0, which the handler passes when it has no port to use,
    // so an unset record can be told from a real one.
    QString ip;
    int port = -1;
    int action = -1;
    QByteArray payload;
};

// The real handler whose data-channel requests are kept instead of sent.
class CapturingHandler final : public LegacyCmdHandler
{
public:
    // The manager is borrowed and shared by all tests, so a handler has to be gone before
    // cleanupTestCase() destroys it.
    explicit CapturingHandler(SocketManagerUV::SocketManager *manager)
        : LegacyCmdHandler(nullptr, manager)
    {
    }
    QList<DataRequest> requests;

protected:
    void requestDataExchange(const QString &ip, int port, int action, const QByteArray &payload) override
    {
        // Recording happens inside the call, so a test can look at requests straight away without
        // running the event loop.
        requests.append({ip, port, action, payload});
    }
};

// Stands in for the background uploader and writes down the calls it gets, so the test can see
// that the handler passes them on in order.
struct FakeUploader final : HomeScreenBackgroundUpload
{
    void uploadHomeScreenBackground(const homescreenconfig::BackgroundSetting &setting) override
    {
        // Only the number of images is kept, for example "upload 1" for a setting with one image.
        calls.append(QStringLiteral("upload %1").arg(setting.images.size()));
    }
    void resetHomeScreenBackground() override { calls.append(QStringLiteral("reset")); }
    void cancelHomeScreenBackground() override { calls.append(QStringLiteral("cancel")); }
    bool isHomeScreenBackgroundRunning() const override { return running; }
    // Takes ownership, replacing and deleting an earlier delegate; a non-null wrapper tells the
    // test that the handler has supplied one.
    void setValidatorDelegate(CmdValidator::ValidatorDelegate *delegate) override { wrapper.reset(delegate); }

    QStringList calls;
    // Set by the test, since no real upload runs that could change it.
    bool running = false;
    std::unique_ptr<CmdValidator::ValidatorDelegate> wrapper;
};

// Real file on disk. Its content has to match uploadFileBytes() byte for byte, including the plain
// line feeds, so change both together.
QFileInfo uploadFile()
{
    return QFileInfo(ZeloTest::dataPath(u"/legacy-upload.txt"));
}

QByteArray uploadFileBytes()
{
    return QByteArrayLiteral("first line\nsecond line\n");
}

// Takes ints so that values above 127, such as 0x81, can be written in braces without a narrowing
// error; char(v) then keeps the low eight bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Start is at quarter past the given hour and the end an hour and a half later, so startHour may
// be at most 22; 23 would give an invalid end time of 24:45.
QSharedPointer<InteractiveCmd::SleepClockBase> legacyClock(int id, int startHour)
{
    auto clock = QSharedPointer<__LegacyCmdHandler::LegacySleepClock>::create();
    clock->setId(id);
    // With startHour 8 the clock runs from 8:15 to 9:45, four different numbers, so swapped bytes
    // would show.
    clock->setStartTime(QTime(startHour, 15));
    clock->setEndTime(QTime(startHour + 1, 45));
    clock->setEnabled(true);
    clock->setWeekdayEnabled(1, true);
    return clock;
}

// The packed counterpart of legacyClock(), for the call that takes items instead of clock objects.
// The id has to fit a signed byte.
CommunicationCmd::SleepClockItem clockItem(int id)
{
    CommunicationCmd::SleepClockItem item;
    item.id = std::int8_t(id);
    item.startHour = 8;
    item.enabled = 1;
    return item;
}

// One row per route of the operation table: how to call it, and what must reach the carrier.
// payload null: not checked; argument -1: not checked.
struct RouteRow
{
    // Together with variant this is the key into the operation table, so both must be spelled
    // exactly as there.
    const char *operation;
    const char *variant;
    Call call;
    QByteArray payload;
    // Compared with the fourth byte of the datagram, the one in front of the payload.
    int argument = -1;
};

// Builds the expectation table used by everyLegacyRouteHasARow() and routes_data(). Option,
// sub-operation and action are deliberately left out, because routes() takes them from the
// operation table.
QList<RouteRow> routeRows()
{
    homescreenconfig::LayoutOptions layout;
    layout.deviceName = true;
    layout.qrcode = true;
    DevDef::APP_STATUS_INFO app;
    app.name = QStringLiteral("Notes");
    app.packageName = QStringLiteral("org.notes");
    app.enableStatus = 1;
    // Output 2 and value 40 must reach the device as the two payload bytes {2, 40}.
    DevOptDef::AUDIO_SETTING_OUTPUT_DATA audio;
    audio.output = 2;
    audio.value = 40;
    InteractiveCmd::DsAutoPlay autoPlay;
    autoPlay.startTarget = QStringLiteral("[Last Played]");
    autoPlay.startTime = 5;
    autoPlay.showConnInfo = true;

    // The list is captured by value in its row, which keeps the shared clock alive after this
    // function has returned.
    const auto clocks = QList<QSharedPointer<InteractiveCmd::SleepClockBase>>{legacyClock(3, 8)};
    // Taken from the clock itself, so the row checks the framing: a leading 7, the number of bytes
    // that follow, and then the clock. The byte layout is covered by legacySleepClockBytes().
    const QByteArray clockBytes = clocks.first()->toByteArray();

    using H = LegacyCmdHandler;
    // {} and QByteArray("") are not the same here: the first is null and skips the check, the
    // second is empty but not null and demands that no payload is sent. An example with all parts
    // is setSleepTimerDelay(15): argument 2 and payload {1, 15}. Where the expected value comes
    // from a DevDef converter, the row shows that the handler sends that converter's output, not
    // that the format is right.
    return {
        {"downloadModeratorCredentials", "", [](H &h) { h.downloadModeratorCredentials(); }, QByteArray("")},
        {"uploadModeratorCredentialsFile", "", [](H &h) { h.uploadModeratorCredentialsFile(uploadFile()); }, uploadFileBytes()},
        {"uploadModeratorCredentials", "", [](H &h) { h.uploadModeratorCredentials("moderators"); }, "moderators"},
        {"removeModeratorCredentials", "", [](H &h) { h.removeModeratorCredentials(); }, {}},
        {"uploadRfidLoginList", "", [](H &h) { h.uploadRfidLoginList("cards"); }, "cards"},
        {"downloadRfidLoginList", "", [](H &h) { h.downloadRfidLoginList(); }, QByteArray("")},
        {"clearRfidLoginList", "", [](H &h) { h.clearRfidLoginList(); }, QByteArray("")},
        {"uploadRoutingTableFile", "", [](H &h) { h.uploadRoutingTableFile(uploadFile()); }, uploadFileBytes()},
        {"uploadRoutingTable", "", [](H &h) { h.uploadRoutingTable("routes"); }, "routes"},
        {"downloadRoutingTable", "", [](H &h) { h.downloadRoutingTable(); }, QByteArray("")},
        {"queryRoutingTableStatus", "", [](H &h) { h.queryRoutingTableStatus(); }, QByteArray("")},
        {"setNtpSetting", "", [](H &h) { h.setNtpSetting(QStringLiteral("pool.example")); }, {}},
        {"startFirmwareUpgrade", "", [](H &h) { h.startFirmwareUpgrade(); }, {}},
        {"setSettingsPassword", "", [](H &h) { h.setSettingsPassword("new", "old", QString()); }, {}},
        {"setSettingsPassword", "key text", [](H &h) { h.setSettingsPassword("new", "old", "0123456789abcdef"); }, {}},
        {"removeSettingsPassword", "", [](H &h) { h.removeSettingsPassword(); }, {}},
        {"resetPasswordFromFile", "", [](H &h) { h.resetPasswordFromFile(uploadFile()); }, uploadFileBytes()},
        {"resetPassword", "", [](H &h) { h.resetPassword("reset"); }, "reset"},
        {"setWifiEnabled", "on", [](H &h) { h.setWifiEnabled(true); }, {}},
        {"setWifiEnabled", "off", [](H &h) { h.setWifiEnabled(false); }, {}},
        {"setWiFiAsHotspot", "", [](H &h) { h.setWiFiAsHotspot(); }, {}},
        {"configWifiHotspot", "", [](H &h) { h.configWifiHotspot(6, true); }, {}},
        {"setWiFiAsClient", "", [](H &h) { h.setWiFiAsClient("net", "pw", true, "id", 1); }, {}},
        {"setWiFiAsHotspotOff", "", [](H &h) { h.setWiFiAsHotspotOff(); }, {}},
        {"setWiFiAsWifiOff", "", [](H &h) { h.setWiFiAsWifiOff(); }, {}},
        {"setDisplaySetting", "", [](H &h) { h.setDisplaySetting(3); }, {}, 3},
        {"setDisplayLanguage", "", [](H &h) { h.setDisplayLanguage(2); }, {}},
        {"setHdmiCec", "", [](H &h) { h.setHdmiCec(true); }, {}},
        {"setBlueLightFilter", "", [](H &h) { h.setBlueLightFilter(7); }, {}},
        {"setMirroringTrafficIndicatorEnabled", "", [](H &h) { h.setMirroringTrafficIndicatorEnabled(true); }, {}},
        {"setHomeScreenSetting", "", [](H &h) { h.setHomeScreenSetting(true); }, {}},
        {"setScreenLockPassword", "", [](H &h) { h.setScreenLockPassword("1234"); }, {}},
        {"setScreenLockEnabled", "", [](H &h) { h.setScreenLockEnabled(true); }, {}},
        {"setAudioOutput", "", [audio](H &h) { h.setAudioOutput(audio); }, bytes({2, 40})},
        {"setAudioSamplingRate", "", [](H &h) { h.setAudioSamplingRate(1); }, {}},
        {"setDeviceName", "", [](H &h) { h.setDeviceName("Room 1"); }, {}},
        {"setEdition", "", [](H &h) { h.setEdition(2); }, {}},
        {"resetDevice", "app only", [](H &h) { h.resetDevice(true, 3, 30); }, {}},
        {"resetDevice", "no schedule", [](H &h) { h.resetDevice(false, 0xFF, 0xFF); }, {}},
        {"resetDevice", "schedule", [](H &h) { h.resetDevice(false, 3, 30); }, bytes({3, 30})},
        {"uploadConfigurationFile", "", [](H &h) { h.uploadConfigurationFile(uploadFile()); }, uploadFileBytes()},
        {"setHomeScreenConfig", "", [layout](H &h) { h.setHomeScreenConfig(layout); },
         DevDef::toDeviceHomeScreenConfigXmlData(layout)},
        {"queryHomeScreenConfig", "", [](H &h) { h.queryHomeScreenConfig(); }, QByteArray("")},
        {"queryTimezoneList", "", [](H &h) { h.queryTimezoneList(2); }, bytes({2})},
        {"setTimezone", "", [](H &h) { h.setTimezone("Europe/Paris"); }, {}},
        {"setAirPlayEnabled", "", [](H &h) { h.setAirPlayEnabled(true); }, {}},
        {"setGoogleCastEnabled", "", [](H &h) { h.setGoogleCastEnabled(true); }, {}},
        {"setMiracastEnabled", "on", [](H &h) { h.setMiracastEnabled(true); }, {}},
        {"setMiracastEnabled", "off", [](H &h) { h.setMiracastEnabled(false); }, {}},
        {"setMiracastPasswordEnabled", "on", [](H &h) { h.setMiracastPasswordEnabled(true); }, {}},
        {"setMiracastPasswordEnabled", "off", [](H &h) { h.setMiracastPasswordEnabled(false); }, {}},
        {"setSignageEnabled", "", [](H &h) { h.setSignageEnabled(true); }, {}},
        {"setPresentationSetting", "", [](H &h) { h.setPresentationSetting(true); }, {}},
        {"setPresentAgreement", "", [](H &h) { h.setPresentAgreement(true); }, {}},
        {"setMiracastGoogleCast", "", [](H &h) { h.setMiracastGoogleCast(true); }, {}, 1},
        {"setPinCodeEnabled", "", [](H &h) { h.setPinCodeEnabled(true); }, {}},
        {"setAirPlayPasswordEnabled", "", [](H &h) { h.setAirPlayPasswordEnabled(true); }, {}},
        {"setSleepState", "sleep", [](H &h) { h.setSleepState(true); }, {}},
        {"setSleepState", "wake", [](H &h) { h.setSleepState(false); }, {}},
        {"setSlideshowFullScreen", "", [](H &h) { h.setSlideshowFullScreen(true); }, {}},
        {"setLogDownload", "", [](H &h) { h.setLogDownload(true); }, {}},
        {"disableSleepTimer", "", [](H &h) { h.disableSleepTimer(); }, QByteArray(""), 0},
        {"setSleepTimerDelay", "", [](H &h) { h.setSleepTimerDelay(15); }, bytes({1, 15}), 2},
        {"setLoginSetting", "", [](H &h) { h.setLoginSetting(true); }, {}, 0},
        {"setDeviceSleepTimerClock", "", [clocks](H &h) { h.setDeviceSleepTimerClock(clocks); },
         bytes({7}) + clockBytes, 1},
        {"setSleepTimerClocks", "", [](H &h) { h.setSleepTimerClocks({clockItem(4)}); },
         bytes({7}) + clockItem(4).toByteArray(), 1},
        {"endSession", "", [](H &h) { h.endSession(); }, {}},
        {"queryAppStatus", "", [](H &h) { h.queryAppStatus(); }, QByteArray("")},
        {"setAppStatus", "", [app](H &h) { h.setAppStatus({app}); }, DevDef::toDeviceAppStatusJsonData({app})},
        {"setZpLiveGroup", "", [](H &h) { h.setZpLiveGroup("{\"g\":1}"); }, "{\"g\":1}"},
        {"queryZpLiveGroups", "", [](H &h) { h.queryZpLiveGroups(); }, QByteArray("")},
        {"deleteZpLiveGroup", "", [](H &h) { h.deleteZpLiveGroup("{\"groupId\":\"7\"}"); }, "{\"groupId\":\"7\"}"},
        {"startZpLiveBroadcasting", "", [](H &h) { h.startZpLiveBroadcasting("start"); }, "start"},
        {"stopZpLiveBroadcasting", "", [](H &h) { h.stopZpLiveBroadcasting("stop"); }, "stop"},
        {"queryZpLiveAppState", "", [](H &h) { h.queryZpLiveAppState(); }, QByteArray("")},
        {"queryDsPlaylists", "", [](H &h) { h.queryDsPlaylists(); }, QByteArray("")},
        {"queryDsAutoPlaySetting", "", [](H &h) { h.queryDsAutoPlaySetting(); }, QByteArray("")},
        {"setDsAutoPlaySetting", "", [autoPlay](H &h) { h.setDsAutoPlaySetting(autoPlay); },
         "true:5:[Last Played]:false"},
        {"downloadAlertMessages", "", [](H &h) { h.downloadAlertMessages(); }, QByteArray("")},
        {"uploadAlertMessages", "", [](H &h) { h.uploadAlertMessages({}); }, DevDef::toDeviceAlertMsgXmlData({})},
        {"setAlertActivation", "", [](H &h) { h.setAlertActivation(true); }, {}},
        {"queryNetworkInfo", "", [](H &h) { h.queryNetworkInfo(); }, QByteArray("")},
        {"queryFeatureList", "", [](H &h) { h.queryFeatureList(); }, QByteArray("")},
        {"setWifiBtDisabled", "", [](H &h) { h.setWifiBtDisabled(); }, {}},
        {"setWifiBtEnabled", "", [](H &h) { h.setWifiBtEnabled(); }, {}},
        {"resetUpgradeDatabase", "", [](H &h) { h.resetUpgradeDatabase(); }, {}},
    };
}

// True for the three kinds of route that this handler carries; table entries of another kind need
// no row here.
bool hasRoute(const DeviceOperationRoute &route)
{
    return route.legacyKind == DeviceOperationRoute::e_LegacyOption
        || route.legacyKind == DeviceOperationRoute::e_LegacyAction
        || route.legacyKind == DeviceOperationRoute::e_LegacyUpgradeChannel;
}

} // namespace

// Lets Qt Test hold the std::function in a data column. The macro specialises a Qt template and so
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Call)

class tst_LegacyCmdHandler : public QObject
{
    Q_OBJECT

private:
    // The default argument is evaluated on every call, so each handler gets a delegate of its own
    // to own and delete. Passing nullptr gives a handler without one.
    std::unique_ptr<CapturingHandler> newHandler(CmdValidator::ValidatorDelegate *delegate = new TestDelegate(true))
    {
        auto handler = std::make_unique<CapturingHandler>(_manager.get());
        handler->setValidatorDelegate(delegate);
        handler->setIp(_device->address().toString());
        // Short interval and a count of 1, so a run against the silent device times out quickly.
        // Tests that need a call to stay alive longer set their own timing afterwards.
        handler->setSenderTiming(10, 1);
        // Recorder and lists are members shared by all tests; without clearing them, a report or
        // datagram of an earlier row could satisfy a check of this one.
        _recorder.reports.clear();
        _recorder.attach(*handler);
        _datagrams.clear();
        _upgradeRequests.clear();
        return handler;
    }

    // subopt -1: any.
    bool reported(int cmd, int subopt, int status) const
    {
        // One matching report anywhere is enough, so the start report that precedes the time-out
        // does not get in the way.
        for (const RecordedReport &report : _recorder.reports) {
            if (report.cmd == cmd && (subopt < 0 || report.subopt == subopt) && report.status == status)
                return true;
        }
        return false;
    }

    // Declared before the device and handed to the handlers as a plain pointer, so it has to
    // outlast them all.
    std::unique_ptr<SocketManagerUV::SocketManager> _manager;
    std::unique_ptr<SimulatedDevice> _device;
    // Requests heard on the command port. Byte 1 is the option, byte 2 the sub-operation, byte 3
    // the argument, and the payload starts at byte 4.
    QList<QByteArray> _datagrams;
    // What the device's upgrade port heard.
    QList<QByteArray> _upgradeRequests;
    // Attached anew to each handler. It stays alive when the handler goes, which lets a test check
    // that a dead handler reports nothing more.
    ReportRecorder _recorder;

private Q_SLOTS:
    // Runs once before all tests; manager and device are shared because only the handler needs to
    // be fresh each time.
    void initTestCase()
    {
        quietWorkerThreads();
        _manager = std::make_unique<SocketManagerUV::SocketManager>();
        _device = std::make_unique<SimulatedDevice>();
        // A silent device: every run ends in its own time-out report, whatever the operation.
        _device->setAnswersLegacyRequests(false);
        // If the device cannot start, this fails the set-up and Qt Test does not run the tests,
        // which would otherwise all wait for datagrams in vain.
        QVERIFY(_device->start());
        // With this as context the connection ends when the test object goes, so the lambda cannot
        // append to a destroyed list.
        connect(_device.get(), &SimulatedDevice::datagramReceived, this,
                [this](const QByteArray &datagram) { _datagrams.append(datagram); });
        connect(_device.get(), &SimulatedDevice::upgradeRequestReceived, this,
                [this](const QByteArray &request) { _upgradeRequests.append(request); });
    }

    // Takes things down in the reverse order of their creation. The handlers are local to the
    // tests and already gone.
    void cleanupTestCase()
    {
        _device.reset();
        _manager.reset();
    }

    void everyLegacyRouteHasARow()
    {
        // Keys are joined as operation/variant, for example "setWifiEnabled/on", so the variants
        // of one operation count separately.
        QSet<QString> rows;
        for (const RouteRow &row : routeRows())
            rows.insert(QLatin1String(row.operation) + u'/' + QLatin1String(row.variant));
        QStringList missing;
        for (const DeviceOperationRoute &route : deviceOperationTable()) {
            const QString key = QLatin1String(route.operation) + u'/' + QLatin1String(route.variant);
            // Looks in one direction only: a table entry without a row. A row without a table
            // entry fails in routes(), where the lookup has to find a route.
            if (hasRoute(route) && !rows.contains(key))
                missing.append(key);
        }
        // Comparing with an empty list instead of checking a flag makes the failure message name
        // the first key that has no row.
        QCOMPARE(missing, QStringList());
    }

    void routes_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("argument");
        for (const RouteRow &row : routeRows()) {
            // The variant is added to the tag, as in "setWifiEnabled on", so rows of the same
            // operation can be told apart and run one by one.
            QByteArray name(row.operation);
            if (*row.variant)
                name += QByteArray(" ") + row.variant;
            QTest::newRow(name.constData()) << QString::fromLatin1(row.operation) << QString::fromLatin1(row.variant)
                                            << row.call << row.payload << row.argument;
        }
    }

    // Each operation reaches its carrier under the table's option and sub-operation (or action),
    // with its payload; a UDP run ends in a report of that operation and leaves no call behind.
    void routes()
    {
        QFETCH(QString, operation);
        QFETCH(QString, variant);
        QFETCH(Call, call);
        QFETCH(QByteArray, payload);
        QFETCH(int, argument);
        // The expected numbers come from this table entry, so the test ties the handler to the
        // table instead of repeating its values.
        const DeviceOperationRoute *route = deviceOperationRoute(operation, variant);
        QVERIFY(route);

        auto handler = newHandler();
        call(*handler);

        // Data-channel requests are captured during the call, so there is nothing to wait for, and
        // with no run started there is no final report either.
        if (route->legacyKind == DeviceOperationRoute::e_LegacyAction) {
            QCOMPARE(handler->requests.size(), 1);
            const DataRequest &request = handler->requests.first();
            QCOMPARE(request.ip, _device->address().toString());
            QCOMPARE(request.action, route->action);
            // isNull() and not isEmpty(), because an empty payload is a real expectation and must
            // be compared.
            if (!payload.isNull())
                QCOMPARE(request.payload, payload);
            QVERIFY(_datagrams.isEmpty());
            return;
        }
        QVERIFY(handler->requests.isEmpty());
        if (route->legacyKind == DeviceOperationRoute::e_LegacyUpgradeChannel) {
            // The device's upgrade port hears the reset; its command port hears nothing.
            QVERIFY(QTest::qWaitFor([this] { return !_upgradeRequests.isEmpty(); }, Wait));
            // The whole request is compared, as the table's option and sub-operation do not appear
            // as the bytes 1 and 2 that a command datagram would have.
            QCOMPARE(_upgradeRequests.first(), QByteArray::fromHex("0000000804000000"));
            // Both conditions have to hold together: the time-out has been reported under the
            // table's numbers and the call has been taken off the handler's list.
            QVERIFY(QTest::qWaitFor(
                [&] { return reported(route->option, route->subOperation, 0) && handler->liveCallHandlerCount() == 0; },
                Wait));
            QVERIFY(_datagrams.isEmpty());
            return;
        }
        // The table gives this operation a carrier like the others, so it has to be picked out by
        // name before the wait below, which would otherwise end in a time-out.
        if (operation == QLatin1String("setEdition")) {
            // No request of the protocol sets the edition: refused, nothing sent.
            QVERIFY(QTest::qWaitFor([&] { return reported(route->option, route->subOperation, 4); }, Wait));
            QVERIFY(_datagrams.isEmpty());
            return;
        }
        QVERIFY(QTest::qWaitFor([this] { return !_datagrams.isEmpty(); }, Wait));
        // The first datagram is enough; any later ones would be repeats of a request the device
        // leaves unanswered.
        const QByteArray datagram = _datagrams.first();
        // Guards the at() calls below, which must not be given an index beyond the end.
        QVERIFY(datagram.size() >= 4);
        // Goes through quint8 because char may be signed: a byte of 0x81 has to compare as 129,
        // not as -127.
        QCOMPARE(int(quint8(datagram.at(1))), route->option);
        QCOMPARE(int(quint8(datagram.at(2))), route->subOperation);
        if (argument >= 0)
            QCOMPARE(int(quint8(datagram.at(3))), argument);
        // For a datagram of exactly four bytes mid(4) is empty, which equals the expected
        // QByteArray("").
        if (!payload.isNull())
            QCOMPARE(datagram.mid(4), payload);
        // The password set reports under 51.1 whichever form went out.
        QVERIFY(QTest::qWaitFor(
            [&] { return reported(route->option, -1, 0) && handler->liveCallHandlerCount() == 0; }, Wait));
    }

    // The client request ends with the security the user chose, whatever the hotspot fall-back
    // says: the legacy request has no place for the fall-back.
    void wifiClientSecurity_data()
    {
        QTest::addColumn<int>("security");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<QString>("identity");
        QTest::addColumn<QByteArray>("payload");
        // Name and password each follow their length: 3 before "net", 8 before "secret12". The
        // rows append the security byte, and 802.1x adds the identity in the same way, 2 before
        // "me".
        const QByteArray head = QByteArray("\x03net\x08secret12\x01");
        // The zero is appended as a single char. Written as a string literal it would end at once
        // and add nothing.
        QTest::newRow("none") << 0 << false << QString() << head + '\x00';
        QTest::newRow("none, fall-back") << 0 << true << QString() << head + '\x00';
        QTest::newRow("WEP/WPA/WPA2") << 1 << false << QString() << head + '\x01';
        QTest::newRow("WEP/WPA/WPA2, fall-back") << 1 << true << QString() << head + '\x01';
        QTest::newRow("802.1x") << 2 << false << "me" << head + QByteArray("\x02\x02me");
        QTest::newRow("802.1x, fall-back") << 2 << true << "me" << head + QByteArray("\x02\x02me");
    }

    void wifiClientSecurity()
    {
        QFETCH(int, security);
        QFETCH(bool, fallback);
        QFETCH(QString, identity);
        auto handler = newHandler();
        // The fall-back flag goes in but must leave no trace, which is why the rows come in pairs
        // with the same payload.
        handler->setWiFiAsClient(QStringLiteral("net"), QStringLiteral("secret12"), fallback, identity, security);
        QTRY_VERIFY_WITH_TIMEOUT(!_datagrams.isEmpty(), Wait);
        const QByteArray datagram = _datagrams.first();
        // 0x3b is option 59, followed by sub-operation 0 and argument 0. The length 3 is given
        // because the constructor would otherwise stop at the first zero byte.
        QCOMPARE(datagram.mid(1, 3), QByteArray("\x3b\x00\x00", 3));
        QTEST(datagram.mid(4), "payload");
        // Lets the run time out first, so the handler is not destroyed with a call still under
        // way.
        QTRY_COMPARE_WITH_TIMEOUT(handler->liveCallHandlerCount(), 0, Wait);
    }

    void helperCarriers()
    {
        auto handler = newHandler();
        // The device's own uploader answers for a device without custom backgrounds at once.
        handler->uploadHomeScreenBackground({});
        handler->resetHomeScreenBackground();
        // Upload and reset share option 455 and differ in the sub-operation, 0 and 1, so each
        // refusal can be matched to its call.
        QTRY_COMPARE_WITH_TIMEOUT(_recorder.briefs(), QStringList({"455.0 4 error -", "455.1 4 error -"}), Wait);
        QVERIFY(!handler->isHomeScreenBackgroundRunning());

        // The test keeps its own reference, so it can read the log and switch the running flag
        // while the handler uses the same object.
        auto uploader = std::make_shared<FakeUploader>();
        handler->setHomeScreenBackgroundUpload(uploader);
        // Checked before any upload: handing over the uploader is enough for the handler to pass
        // it a delegate.
        QVERIFY(uploader->wrapper);
        homescreenconfig::BackgroundSetting setting;
        setting.images.append({QStringLiteral("a.png"), QByteArray("png")});
        handler->uploadHomeScreenBackground(setting);
        handler->resetHomeScreenBackground();
        handler->cancelHomeScreenBackground();
        QVERIFY(!handler->isHomeScreenBackgroundRunning());
        // The handler must ask the uploader each time; a remembered answer from the line above
        // would still be false.
        uploader->running = true;
        QVERIFY(handler->isHomeScreenBackgroundRunning());
        QCOMPARE(uploader->calls, QStringList({"upload 1", "reset", "cancel"}));

        // The slideshow sync goes out under option 63 and counts as running until it ends.
        QVERIFY(!handler->isSlideshowUploadRunning());
        handler->startSlideshowUpload();
        // Already true before the event loop has run, so a caller can check it directly after
        // starting.
        QVERIFY(handler->isSlideshowUploadRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!_datagrams.isEmpty(), Wait);
        QCOMPARE(int(quint8(_datagrams.first().at(1))), 63);
    }

    // A refused call reports once with status 4 and an empty message and leaves at once; an
    // accepted one stays listed until its run has reported its end. The upgrade reset is not the
    // command channel's business, so the delegate's no does not stop it; having none does.
    void callLifeCycle_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<int>("delegate"); // 0 none, 1 accepts, 2 refuses
        QTest::addColumn<QStringList>("briefs");
        // Stored as a Call and not left as a lambda, so the column type matches the one declared
        // above.
        const Call query = [](LegacyCmdHandler &h) { h.query(Operation::find(58, 0)); };
        const Call reset = [](LegacyCmdHandler &h) { h.resetUpgradeDatabase(); };
        // Start and time-out of one run. The second line is an error because the silent device
        // never answers.
        const QStringList ran({"58.0 1 ok -", "58.0 0 error -"});
        const QStringList resetRan({"454.0 1 ok -", "454.0 0 error -"});
        QTest::newRow("query accepted: started, then timed out") << query << 1 << ran;
        QTest::newRow("query refused by the delegate") << query << 2 << QStringList({"58.0 4 error -"});
        QTest::newRow("query without a delegate") << query << 0 << QStringList({"58.0 4 error -"});
        QTest::newRow("upgrade reset accepted") << reset << 1 << resetRan;
        QTest::newRow("upgrade reset despite a refusing delegate") << reset << 2 << resetRan;
        QTest::newRow("upgrade reset without a delegate") << reset << 0 << QStringList({"454.0 4 error -"});
    }

    void callLifeCycle()
    {
        QFETCH(Call, call);
        QFETCH(int, delegate);
        QFETCH(QStringList, briefs);
        // Delegate value 1 makes an accepting delegate and 2 a refusing one, while 0 passes
        // nullptr; the handler deletes whichever it gets.
        auto handler = newHandler(delegate == 0 ? nullptr : new TestDelegate(delegate == 1));
        // A weak pointer, so that watching the channel does not itself keep it alive.
        const QWeakPointer<Comm> comm = handler->comm();
        call(*handler);
        // More than one expected report means the call was accepted. The count has to be read
        // before the event loop runs, because the run can only end there.
        if (briefs.size() > 1) {
            QCOMPARE(handler->liveCallHandlerCount(), 1);
            QTRY_COMPARE_WITH_TIMEOUT(handler->liveCallHandlerCount(), 0, Wait);
        } else {
            QCOMPARE(handler->liveCallHandlerCount(), 0);
        }
        // Compares the whole list, so an extra report or a wrong order fails as well.
        QTRY_COMPARE_WITH_TIMEOUT(_recorder.briefs(), briefs, Wait);
        // For a refusal the message has to be empty, so the delegate's "no" is not passed on; for
        // a run the check does not apply.
        QVERIFY(_recorder.reports.first().message.isEmpty() || briefs.size() > 1);
        handler.reset();
        // Every call handler holds the channel: it is gone only when they all are.
        QTRY_VERIFY_WITH_TIMEOUT(comm.isNull(), Wait);
    }

    void twoQueriesRunApart()
    {
        auto handler = newHandler();
        handler->query(Operation::find(58, 0));
        handler->query(Operation::find(64, 0));
        // Two entries show that the second query neither replaces the first nor waits for it.
        QCOMPARE(handler->liveCallHandlerCount(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(handler->liveCallHandlerCount(), 0, Wait);
        QVERIFY(reported(58, 0, 0));
        QVERIFY(reported(64, 0, 0));
        // A set-only operation and a RESTful code are no queries: refused at once, nothing sent.
        _recorder.reports.clear();
        handler->query(Operation::find(58, 1));
        handler->query(Operation::find(130, 0));
        QCOMPARE(handler->liveCallHandlerCount(), 0);
        // The RESTful code shows up as -1.-1: the lookup finds no legacy operation for it, so its
        // own numbers are not in the report.
        QCOMPARE(_recorder.briefs(), QStringList({"58.1 4 error -", "-1.-1 4 error -"}));
    }

    // Destroying the handler while a call still retries aborts it: the device hears no retry
    // after that, the call reports nothing into the dead handler and is disposed of (a Wi-Fi call
    // holds the handler's channel, which goes with it).
    void destructionAbortsRunningCalls_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<bool>("upgradeChannel");
        QTest::newRow("Wi-Fi change") << Call([](LegacyCmdHandler &h) { h.setWifiEnabled(true); }) << false;
        QTest::newRow("upgrade reset") << Call([](LegacyCmdHandler &h) { h.resetUpgradeDatabase(); }) << true;
    }

    void destructionAbortsRunningCalls()
    {
        QFETCH(Call, call);
        QFETCH(bool, upgradeChannel);
        // Long enough that the handler is destroyed well before the second attempt would go out,
        // and short enough to watch two intervals afterwards.
        constexpr int Interval = 300;
        auto handler = newHandler();
        handler->setSenderTiming(Interval, 3);
        const QWeakPointer<Comm> comm = handler->comm();
        call(*handler);
        QCOMPARE(handler->liveCallHandlerCount(), 1);
        // Bound as a reference, so it keeps showing what the device hears after the handler is
        // gone; a copy would stay at one entry.
        const QList<QByteArray> &heard = upgradeChannel ? _upgradeRequests : _datagrams;
        // Waits for the first request to arrive, so the abort hits a call that has really been
        // sent and is waiting to repeat.
        QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 1, Wait);
        // Taken just before the destruction, because the start of the run may already have been
        // reported; the number must not grow from here.
        const qsizetype before = _recorder.reports.size();
        handler.reset();
        QTRY_VERIFY_WITH_TIMEOUT(comm.isNull(), Wait);
        // The wait is meant to run out: for 600 ms, two full intervals, no second request may
        // arrive.
        QVERIFY(!QTest::qWaitFor([&] { return heard.size() > 1; }, 2 * Interval));
        QCOMPARE(_recorder.reports.size(), before);
    }

    // A replaced delegate lives on while a call that was lent it still runs.
    void replacedDelegateOutlivesRunningCall()
    {
        // Declared before the handler, because the delegate's destructor writes to it, and that
        // may happen as late as the handler's own destruction.
        int firstDeleted = 0;
        auto handler = newHandler(new TestDelegate(true, &firstDeleted));
        // Slower than the usual test timing, so the call is still running when its delegate is
        // replaced two lines on.
        handler->setSenderTiming(30, 2);
        handler->setWifiEnabled(false);
        handler->setValidatorDelegate(new TestDelegate(true));
        // Read without running the event loop in between, so the call cannot have ended yet and
        // must still hold the first delegate.
        QCOMPARE(firstDeleted, 0);
        QTRY_COMPARE_WITH_TIMEOUT(handler->liveCallHandlerCount(), 0, Wait);
        QTRY_COMPARE_WITH_TIMEOUT(firstDeleted, 1, Wait);
    }

    void featureList_data()
    {
        // Only a reply with status 1 and a readable JSON object may change the list. The key
        // column names the one entry that has to be left at the end.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("withData");
        QTest::addColumn<QString>("key");
        QTest::newRow("JSON object replaces the list") << 1 << QByteArray("{\"appss_support\":true}") << true
                                                      << "appss_support";
        QTest::newRow("invalid JSON leaves it") << 1 << QByteArray("{not json") << true << "zelo_ds_support";
        QTest::newRow("finished report leaves it") << 2 << QByteArray("{\"appss_support\":true}") << true
                                                   << "zelo_ds_support";
        QTest::newRow("no data leaves it") << 1 << QByteArray() << false << "zelo_ds_support";
    }

    void featureList()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, data);
        QFETCH(bool, withData);
        QFETCH(QString, key);
        auto handler = newHandler();
        // Every row starts from this list, so "unchanged" can be seen as the zelo_ds_support key
        // still being there.
        const QByteArray first("{\"zelo_ds_support\":true}");
        // The callback is static and gets its handler as the context pointer, so a reply to 105.0
        // can be fed in without a device.
        LegacyCmdHandler::replyCallback(handler.get(), QString(), false, 1, 105, 0, &first);
        // A null pointer and an empty array are different inputs here; the last row needs the null
        // pointer.
        LegacyCmdHandler::replyCallback(handler.get(), QString(), false, status, 105, 0, withData ? &data : nullptr);
        // The keys must match exactly, which shows that a new list replaces the old one and is not
        // merged into it.
        QCOMPARE(handler->featureList().map().keys(), QStringList({key}));
        // The reply is reported either way.
        QCOMPARE(_recorder.reports.size(), 2);
        // The data ports follow the list.
        const bool appss = key == QLatin1String("appss_support");
        // Uses the captured requests to see the effect: with appss_support the group query goes to
        // port 20194 and the playlist query gets 0, and with zelo_ds_support it is 0 and 20110.
        handler->queryZpLiveGroups();
        handler->queryDsPlaylists();
        QCOMPARE(handler->requests.at(0).port, appss ? 20194 : 0);
        QCOMPARE(handler->requests.at(1).port, appss ? 0 : 20110);
    }

    void dataChannelPorts_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("feature");
        QTest::addColumn<int>("port");
        // The version decides between the two data ports: 2.9.9 still gives 20131 and 3.0.0
        // already 20132. The feature rows leave the version empty, so there the flag alone
        // decides.
        QTest::newRow("data action, older firmware") << 1 << 4 << "2.9.9" << "" << 20131;
        QTest::newRow("data action, secure data port firmware") << 18 << 4 << "3.0.0" << "" << 20132;
        QTest::newRow("app service with its feature") << 19 << 0 << "" << "appss_support" << 20194;
        QTest::newRow("app service without it") << 24 << 0 << "" << "" << 0;
        QTest::newRow("signage with its feature") << 25 << 0 << "" << "zelo_ds_support" << 20110;
        QTest::newRow("signage without it") << 27 << 0 << "" << "" << 0;
        // An action outside the known ones gives 0 even with type and version that would otherwise
        // lead to a port.
        QTest::newRow("unknown action") << 99 << 4 << "3.0.0" << "" << 0;
    }

    void dataChannelPorts()
    {
        QFETCH(int, action);
        QFETCH(int, type);
        QFETCH(QString, version);
        QFETCH(QString, feature);
        QFETCH(int, port);
        // An empty feature name leaves the map empty, which stands for a device that has reported
        // no features.
        QVariantMap map;
        if (!feature.isEmpty())
            map.insert(feature, true);
        QCOMPARE(LegacyCmdHandler::dataChannelPort(action, type, version, DevDef::DEVICE_FEATURE_LIST(map)), port);
    }

    // Only clocks of the legacy kind are sent, counted in bytes; a list the signed count byte
    // cannot hold is refused before anything is sent.
    void sleepClockPacking()
    {
        auto handler = newHandler();
        QCOMPARE(handler->createSleepClock()->kindTag(), InteractiveCmd::LegacySleepClockTag);
        const auto a = legacyClock(1, 6);
        const auto b = legacyClock(2, 20);
        // Has to come before the call. The test also fails if this message does not appear, so it
        // proves that the foreign clock was noticed.
        QTest::ignoreMessage(QtDebugMsg, "LegacyCmdHandler::setDeviceSleepTimerClock invalid");
        // The foreign clock sits in the middle, so the result shows that it is skipped and the
        // packing goes on after it.
        handler->setDeviceSleepTimerClock({a, InteractiveCmd::createDefaultSleepClock(), b});
        QTRY_VERIFY_WITH_TIMEOUT(!_datagrams.isEmpty(), Wait);
        // 14 is two clocks of 7 bytes each; the count is in bytes, not in clocks.
        QCOMPARE(_datagrams.first().mid(4), bytes({14}) + a->toByteArray() + b->toByteArray());
        // The run must be over before the lists are cleared, or its remaining reports would mix
        // with those of the refused calls.
        QTRY_VERIFY_WITH_TIMEOUT(reported(66, 1, 0), Wait);

        _datagrams.clear();
        _recorder.reports.clear();
        // No clock of the legacy kind, and a list too long: each refused at once.
        handler->setDeviceSleepTimerClock({InteractiveCmd::createDefaultSleepClock()});
        // 19 clocks need 19 * 7 = 133 bytes, more than the 127 a signed byte can hold. 18 clocks
        // would need 126 and still fit.
        handler->setSleepTimerClocks(QList<CommunicationCmd::SleepClockItem>(19, clockItem(1)));
        QCOMPARE(_recorder.briefs(), QStringList({"66.1 4 error -", "66.1 4 error -"}));
        QVERIFY(_device->address().isLoopback());
        QVERIFY(!QTest::qWaitFor([this] { return !_datagrams.isEmpty(); }, 100));
    }

    void sleepClockList_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("clocks");
        // Seven bytes, so a reply with this one clock carries 7 as its count.
        const QByteArray clock = clockItem(5).toByteArray();
        QTest::newRow("count byte 0, no clocks") << bytes({1, 0, 30, 0}) << true << 1 << 30 << 0;
        // Three bytes are the shortest reply that is accepted: mode in byte 0, delay in byte 2,
        // and no count byte at all.
        QTest::newRow("no list: no clocks") << bytes({2, 0, 6}) << true << 2 << 6 << 0;
        QTest::newRow("one clock") << bytes({2, 0, 10, 7}) + clock << true << 2 << 10 << 1;
        // The count says 14 but only 7 bytes follow. The list is dropped and the flag cleared,
        // while mode and delay have already been read and are kept.
        QTest::newRow("count does not match") << bytes({2, 0, 10, 14}) + clock << false << 2 << 10 << 0;
        // 0x81 is 129 - 256 = -127 and 0xF0 is 240 - 256 = -16.
        QTest::newRow("bytes read signed") << bytes({0x81, 0, 0xF0, 0}) << true << -127 << -16 << 0;
        // Without a delay byte nothing is taken over, so both numbers keep their initial -1.
        QTest::newRow("too short") << bytes({1, 0}) << false << -1 << -1 << 0;
    }

    void sleepClockList()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        QFETCH(int, mode);
        QFETCH(int, delay);
        QFETCH(int, clocks);
        auto handler = newHandler();
        // Preset to the wrong answer, so the decoder has to write the flag in every row.
        bool parsed = !ok;
        const InteractiveCmd::SleepTimer timer = handler->sleepClockList(reply, &parsed);
        QCOMPARE(parsed, ok);
        QCOMPARE(timer.mode, mode);
        QCOMPARE(timer.delay, delay);
        QCOMPARE(timer.clocks.size(), clocks);
        if (clocks) {
            QCOMPARE(timer.clocks.first()->kindTag(), InteractiveCmd::LegacySleepClockTag);
            // Encoding the decoded clock again must give the same seven bytes, which checks all
            // its fields in one comparison.
            QCOMPARE(timer.clocks.first()->toByteArray(), clockItem(5).toByteArray());
        }
    }

    void legacySleepClockBytes()
    {
        __LegacyCmdHandler::LegacySleepClock clock;
        QCOMPARE(clock.toByteArray(), QByteArray(7, '\0'));
        clock.setId(9);
        clock.setStartTime(QTime(7, 30));
        clock.setEndTime(QTime(22, 5));
        clock.setEnabled(true);
        clock.setWeekdayEnabledVal({true, false, false, false, false, false, true});
        // In order: id, start hour and minute, end hour and minute, enabled, and the days as bits.
        // Day 0 is bit 0 and day 6 is bit 6, so 0x01 + 0x40 = 0x41.
        QCOMPARE(clock.toByteArray(), bytes({9, 7, 30, 22, 5, 1, 0x41}));
        clock.setWeekdayEnabled(7, true); // no such day
        // A list that does not have seven flags is ignored as a whole, so the days set above must
        // still be there.
        clock.setWeekdayEnabledVal({true});
        QCOMPARE(clock.weekdayEnabledVal(), QList<bool>({true, false, false, false, false, false, true}));
        // Three bytes are too few for a clock. The id would become 1 if they were read in part, so
        // the 9 shows that nothing was taken over.
        clock.fromByteArray(bytes({1, 2, 3}));
        QCOMPARE(clock.id(), 9);
        // The opposite of the earlier values: start 1:02, disabled, and 0x7F for all seven days.
        clock.fromByteArray(bytes({4, 1, 2, 3, 4, 0, 0x7F}));
        QCOMPARE(clock.startTime(), QTime(1, 2));
        QVERIFY(!clock.isEnabled());
        QVERIFY(clock.isWeekdayEnabled(3));
    }

    // Values from the user cannot change the document, keys come out sorted, and a member with
    // fewer than three addresses is padded.
    void hubPayloads()
    {
        InteractiveCmd::ZpLiveGroupInfo group;
        group.groupId = QStringLiteral("7");
        // Quotes and a backslash in the name would end the string early or change it if the text
        // were pasted into the document without escaping.
        group.groupName = QStringLiteral("Room \"A\", \\east");
        group.members.append({QStringLiteral("d1"), QStringLiteral("Panel"), {QStringLiteral("10.0.0.5")}});
        // The comparison is byte for byte, so key order and the lack of blanks count too. The one
        // address given fills ipAddress1, and the other two become 0.0.0.0.
        QCOMPARE(InteractiveCmd::zpLiveGroupInfoToVariant(group),
                 QByteArray("{\"description\":\"\",\"groupId\":\"7\",\"groupMember\":[{\"deviceId\":\"d1\",\"deviceName\":\"Panel\","
                            "\"ipAddress1\":\"10.0.0.5\",\"ipAddress2\":\"0.0.0.0\",\"ipAddress3\":\"0.0.0.0\"}],"
                            "\"groupName\":\"Room \\\"A\\\", \\\\east\",\"moderatorId\":\"\"}"));
        QCOMPARE(InteractiveCmd::zpLiveGroupIdToVariant(QStringLiteral("7")), QByteArray("{\"groupId\":\"7\"}"));
        // Fields are filled in declaration order: group, commander address, device. The expected
        // text shows each value under its key.
        InteractiveCmd::ZpLiveCommander commander{QStringLiteral("7"), QStringLiteral("10.0.0.9"), QStringLiteral("d2")};
        QCOMPARE(InteractiveCmd::zpLiveCommanderToVariant(commander),
                 QByteArray("{\"commanderIp\":\"10.0.0.9\",\"deviceId\":\"d2\",\"groupId\":\"7\"}"));
    }

    // The data channel's passwords and the session key text never reach the log.
    void secretsStayOutOfTheLog()
    {
        // The socket threads log too, so the captured lines are guarded by a lock.
        static QMutex lock;
        // Static because Qt takes a plain function pointer as message handler, so the lambda below
        // cannot capture anything.
        static QStringList captured;
        // Returns a copy made under the lock, so the checks can search it while other threads go
        // on logging.
        const auto log = [] {
            const QMutexLocker locker(&lock);
            return captured;
        };
        {
            const QMutexLocker locker(&lock);
            captured.clear();
        }
        // Replaces the test's own handler for the duration of the block, so these lines are
        // collected and not printed.
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) {
                const QMutexLocker locker(&lock);
                captured.append(text);
            });
        {
            auto handler = newHandler();
            handler->setAuth(QStringLiteral("admin"), QStringLiteral("s3cret-run"));
            handler->setOneTimeAuth(QStringLiteral("admin"), QStringLiteral("s3cret-once"));
            handler->comm()->setDataCryptoKey(QStringLiteral("k3y-text"));
            // Waits for the log line that setting the key causes. Without it the search for the
            // key text could run before the key had been handled at all.
            QTRY_VERIFY_WITH_TIMEOUT(log().join(u'\n').contains(QLatin1String("set info provider")), Wait);
            // An empty key text clears the key again, and this path has to keep the secret out of
            // the log as well.
            handler->comm()->setDataCryptoKey(QString());
            QTRY_VERIFY_WITH_TIMEOUT(log().join(u'\n').contains(QLatin1String("clear info provider")), Wait);
        }
        // Put back only after the handler's block has closed, so lines logged during its
        // destruction are searched too.
        qInstallMessageHandler(previous);
        const QString all = log().join(u'\n');
        // The user name and the "run time" text must be present. This shows that the credentials
        // were logged at all, so the absence of the secrets below means something.
        QVERIFY(all.contains(QLatin1String("\"admin\"")));
        QVERIFY(all.contains(QLatin1String("run time")));
        // Both passwords share this prefix, so one search covers the run-time and the one-time
        // password, even if cut short.
        QVERIFY(!all.contains(QLatin1String("s3cret")));
        QVERIFY(!all.contains(QLatin1String("k3y-text")));
    }

    // A file that cannot be read and an empty app list send nothing and are answered at once
    // with one failed report each, under the id the caller listens for; the file's reason names
    // the file.
    void nothingToSendFailsAtOnce()
    {
        auto handler = newHandler();
        const QFileInfo missing(ZeloTest::dataPath(u"/no-such-file.txt"));
        handler->uploadModeratorCredentialsFile(missing);
        handler->uploadRoutingTableFile(missing);
        handler->resetPasswordFromFile(missing);
        handler->uploadConfigurationFile(missing);
        handler->setAppStatus({});
        QVERIFY(handler->requests.isEmpty());
        // Compared without waiting, in the order of the calls above. The last entry, 102.11,
        // belongs to the empty app list.
        QCOMPARE(_recorder.briefs(), QStringList({"103.100 4 error -", "76.100 4 error -", "79.0 4 error -",
                                                  "80.0 4 error -", "102.11 4 error -"}));
        // Covers the four file calls only; the fifth report has no file to name and carries a
        // fixed text instead.
        for (int at = 0; at < 4; ++at)
            QVERIFY(_recorder.reports.at(at).message.contains(missing.filePath()));
        QCOMPARE(_recorder.reports.last().message, QStringLiteral("Not Supported"));
    }

    void supportChecks()
    {
        auto handler = newHandler();
        // Code 130 belongs to the RESTful side, so the legacy handler must turn it down and also
        // say that it is not RESTful itself.
        QVERIFY(!handler->isSupported(130, 0));
        QVERIFY(!handler->isRESTful());
        // 58.1 is a set operation and 200.0 no query of this handler, so neither may be offered as
        // a query.
        QVERIFY(!handler->canQuery(Operation::find(58, 1)));
        QVERIFY(!handler->canQuery(Operation::find(200, 0)));
        QCOMPARE(handler->ip(), _device->address().toString());
    }
};

// Supplies a QCoreApplication, whose event loop the timers, sockets and waits in these tests
// depend on, without needing a display.
QTEST_GUILESS_MAIN(tst_LegacyCmdHandler)
#include "tst_legacycmdhandler.moc"
