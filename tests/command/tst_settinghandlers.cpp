/*
 * Calls operations of four setting handlers against a simulated device and checks the bytes that
 * arrive there, the reports that come back and the calls refused without a send. A table pairs
 * calls with the request text they must produce, and one data-driven test runs it row by row.
 * init() builds a new device and new handlers for each row, so answers have to be scripted before
 * the call that needs them. All handlers report into one recorder: a set that was sent has its
 * result at index 1, while a refusal is the first report.
 */
#include "command/legacy/setdisplayaudiohandler.h"
#include "command/legacy/setgeneralconfighandler.h"
#include "command/legacy/setpasswordhandler.h"
#include "command/legacy/setwifihandler.h"
#include "devopt/legacyreplyrecords.h"
#include "legacy/operationstatusmsg.h"
#include "legacy/sleepclockitem.h"
#include "support/legacydevicefixture.h"
#include "support/reportrecorder.h"
#include "support/testvalidator.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

constexpr int Interval = 40;
using Fixture = LegacyDeviceFixture;

// The four setting handlers of one device, sharing its channel.
struct Handlers
{
    explicit Handlers(const QSharedPointer<Comm> &comm)
        : password(comm)
        , wifi(comm)
        , display(comm)
        , general(comm)
    {
        for (AutoCmdHandler *handler : all()) {
            handler->setDelegate(new TestValidator());
            handler->setSenderInterval(Interval);
        }
    }
    // Points into this object, so the list must not outlive it. A handler added to the struct has
    // to be added here too, or it gets no validator, no short interval and no reply callback.
    QList<AutoCmdHandler *> all() { return {&password, &wifi, &display, &general}; }

    SetPasswordHandler password;
    SetWifiHandler wifi;
    SetDisplayAudioHandler display;
    SetGeneralConfigHandler general;
};

// Serves as the argument and as the expected payload of the same row, so that row shows that the
// handler passes the packed list on unchanged; it does not check the packing itself.
QByteArray oneClock()
{
    CommunicationCmd::SleepClockItem clock;
    clock.id = 1;
    clock.startHour = 22;
    clock.endHour = 6;
    clock.enabled = true;
    clock.weekdays = 0x3e;
    return CommunicationCmd::packSleepClockList({clock});
}

struct RequestRow
{
    const char *name;
    // Takes the handlers as a parameter because the table outlives them: each test row gets a new
    // set, so a captured pointer would dangle.
    std::function<void(Handlers &)> run;
    // "option/sub argument payload-hex"; a trailing '*' compares only what comes before it.
    QString request;
};

// Built once on the first call and kept until the program ends. The data function hands out
// indexes and the test looks them up again, so both must see the same rows in the same order.
const QList<RequestRow> &requestRows()
{
    // Some payload texts start with a length byte: in the hotspot row, 01 36 is "6" and 04
    // 74727565 is "true". Time zone, NTP server and screen-lock password go without one. Numbers
    // are plain bytes: -3 becomes 256 - 3 = 253, and 3:30 becomes 03 1e. Polarity differs by
    // operation: HDMI-CEC sends 1 for on, the screen lock sends 1 for off.
    static const QList<RequestRow> rows = {
        {"password set in the clear without a key", [](Handlers &h) { h.password.setSettingsPassword("pw12", {}); },
         "51/1 0 047077313200"},
        {"password set enciphered with a key", [](Handlers &h) { h.password.setSettingsPassword("pw12", "k3y"); },
         "51/4 0 *"},
        {"password removed", [](Handlers &h) { h.password.removeSettingsPassword(); }, "51/2 0 "},
        {"Wi-Fi client", [](Handlers &h) { h.wifi.setWiFiAsClient("net", "pw", 2, "id"); },
         "59/0 0 036e65740270770102026964"},
        {"Wi-Fi hotspot", [](Handlers &h) { h.wifi.setWiFiAsHotspot(); }, "59/1 0 "},
        {"Wi-Fi on through the LAN", [](Handlers &h) { h.wifi.setWifiEnabled(true); }, "59/4 0 "},
        {"Wi-Fi off", [](Handlers &h) { h.wifi.setWifiEnabled(false); }, "59/2 0 "},
        {"hotspot channel as two texts", [](Handlers &h) { h.wifi.configWifiHotspot(6, true); },
         "59/3 0 0136047472756500"},
        {"hotspot off", [](Handlers &h) { h.wifi.setWiFiAsHotspotOff(); }, "59/5 0 "},
        {"Wi-Fi radio off", [](Handlers &h) { h.wifi.setWiFiAsWifiOff(); }, "59/6 0 "},
        {"display value in the argument", [](Handlers &h) { h.display.setDisplaySetting(3); }, "52/1 3 "},
        {"display language", [](Handlers &h) { h.display.setDisplayLanguage(2); }, "53/1 2 "},
        {"HDMI-CEC on is 1", [](Handlers &h) { h.display.setHdmiCec(true); }, "71/1 1 "},
        {"blue-light filter as a signed byte", [](Handlers &h) { h.display.setBlueLightFilter(-3); }, "67/1 253 "},
        {"traffic indicator on travels as 0", [](Handlers &h) { h.display.setMirroringTrafficIndicatorEnabled(true); },
         "67/3 0 "},
        {"screen-lock password as UTF-8", [](Handlers &h) { h.display.setScreenLockPassword("1234"); },
         "67/5 0 31323334"},
        {"screen lock off travels as 1", [](Handlers &h) { h.display.setScreenLockEnabled(false); }, "67/6 1 "},
        {"home screen on", [](Handlers &h) { h.display.setHomeScreenSetting(true); }, "67/8 0 "},
        {"audio output record",
         [](Handlers &h) {
             DevOptDef::AUDIO_SETTING_OUTPUT_DATA output;
             output.output = 2;
             output.value = 5;
             h.display.setAudioOutput(output);
         },
         "68/1 0 0205"},
        {"audio sampling rate", [](Handlers &h) { h.display.setAudioSamplingRate(48); }, "68/3 48 "},
        {"device name as one text", [](Handlers &h) { h.general.setDeviceName("Room"); }, "58/1 0 04526f6f6d00"},
        {"app restart", [](Handlers &h) { h.general.resetDevice(true, 3, 30); }, "61/0 0 "},
        {"reboot now", [](Handlers &h) { h.general.resetDevice(false, -1, -1); }, "62/0 0 "},
        {"daily reboot at 03:30", [](Handlers &h) { h.general.resetDevice(false, 3, 30); }, "62/1 0 031e"},
        {"no daily reboot", [](Handlers &h) { h.general.resetDevice(false, 127, 127); }, "62/1 0 7f7f"},
        {"Miracast/Google Cast on is 1", [](Handlers &h) { h.general.setMiracastGoogleCastOn(); }, "81/1 1 "},
        {"Miracast/Google Cast off is 0", [](Handlers &h) { h.general.setMiracastGoogleCastOff(); }, "81/1 0 "},
        {"PIN code on", [](Handlers &h) { h.general.setPinCodeEnabled(true); }, "82/1 0 "},
        {"AirPlay password off", [](Handlers &h) { h.general.setAirPlayPasswordEnabled(false); }, "83/1 1 "},
        {"sleep", [](Handlers &h) { h.general.setSleepState(true); }, "39/1 0 "},
        {"wake", [](Handlers &h) { h.general.setSleepState(false); }, "39/2 0 "},
        {"slideshow full screen", [](Handlers &h) { h.general.setSlideshowFullScreen(true); }, "65/1 0 "},
        {"log download", [](Handlers &h) { h.general.setLogDownload(true); }, "73/1 0 "},
        {"sleep timer off", [](Handlers &h) { h.general.disableSleepTimer(); }, "66/1 0 "},
        {"sleep timer delay", [](Handlers &h) { h.general.setSleepTimerDelay(15); }, "66/1 2 010f"},
        {"sleep clocks", [](Handlers &h) { h.general.setSleepTimerClocks(oneClock()); },
         "66/1 1 " + QString::fromLatin1(oneClock().toHex())},
        {"time zone as UTF-8", [](Handlers &h) { h.general.setTimezone("UTC+1"); }, "74/1 0 5554432b31"},
        {"AirPlay on", [](Handlers &h) { h.general.setAirPlayEnabled(true); }, "84/1 0 "},
        {"Google Cast off", [](Handlers &h) { h.general.setGoogleCastEnabled(false); }, "85/1 1 "},
        {"Miracast on", [](Handlers &h) { h.general.setMiracastEnabled(true); }, "86/4 0 "},
        {"Miracast off", [](Handlers &h) { h.general.setMiracastEnabled(false); }, "86/5 0 "},
        {"Miracast password on", [](Handlers &h) { h.general.setMiracastPasswordEnabled(true); }, "86/1 0 "},
        {"Miracast password off", [](Handlers &h) { h.general.setMiracastPasswordEnabled(false); }, "86/2 0 "},
        {"signage on", [](Handlers &h) { h.general.setSignageEnabled(true); }, "90/1 0 "},
        {"presentation off", [](Handlers &h) { h.general.setPresentationSetting(false); }, "91/1 1 "},
        {"present agreement on", [](Handlers &h) { h.general.setPresentAgreement(true); }, "91/3 0 "},
        {"NTP server as UTF-8", [](Handlers &h) { h.general.setNtpSetting("ntp.lan"); }, "75/1 0 6e74702e6c616e"},
        {"login on travels as 0", [](Handlers &h) { h.general.setLoginSetting(true); }, "104/1 0 "},
        {"login off travels as 1", [](Handlers &h) { h.general.setLoginSetting(false); }, "104/1 1 "},
        {"alert activation", [](Handlers &h) { h.general.setAlertActivation(true); }, "87/2 0 "},
        {"session end", [](Handlers &h) { h.general.endSession(); }, "33/0 0 "},
        {"moderator credentials removed", [](Handlers &h) { h.general.removeModeratorCredentials(); }, "103/1 0 "},
        {"Wi-Fi and Bluetooth drivers off", [](Handlers &h) { h.general.setWifiBtDisabled(); }, "69/1 0 "},
        {"Wi-Fi and Bluetooth drivers on", [](Handlers &h) { h.general.setWifiBtEnabled(); }, "69/2 0 "},
    };
    return rows;
}

// Needs at least four bytes. Byte 0 is left out; an empty payload leaves the space before it,
// which is why expected texts such as "51/2 0 " end in a space.
QString requestText(const QByteArray &datagram)
{
    // The casts make each byte print as a number from 0 to 255; arg() would insert a plain char as
    // a character.
    return QStringLiteral("%1/%2 %3 %4")
        .arg(quint8(datagram.at(1)))
        .arg(quint8(datagram.at(2)))
        .arg(quint8(datagram.at(3)))
        .arg(QString::fromLatin1(datagram.mid(4).toHex()));
}

} // namespace

// The setting handlers against a simulated device that answers what each test scripts: the
// request every operation puts on the wire, the reports of a set, and what is refused before
// anything is sent.
class tst_SettingHandlers : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Fixture> _device;
    std::unique_ptr<Handlers> _handlers;
    ReportRecorder _reports;

    bool waitForReports(int count)
    {
        return QTest::qWaitFor([&] { return _reports.reports.size() >= count; }, Fixture::Timeout);
    }

private Q_SLOTS:
    // QTest calls this before each test function and each data row. The device comes first, since
    // the handlers are built on its channel.
    void init()
    {
        _device = std::make_unique<Fixture>();
        QVERIFY(_device->start());
        _handlers = std::make_unique<Handlers>(_device->comm);
        _reports.reports.clear();
        for (AutoCmdHandler *handler : _handlers->all())
            handler->setReplyCallback(_reports.callback());
    }

    void cleanup()
    {
        // The handlers go before the device whose channel they use.
        _handlers.reset();
        _device.reset();
    }

    void operationSendsItsRequest_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < requestRows().size(); ++i)
            QTest::newRow(requestRows().at(i).name) << i;
    }

    void operationSendsItsRequest()
    {
        QFETCH(int, row);
        const RequestRow &r = requestRows().at(row);
        r.run(*_handlers);
        // No answer is scripted, so the handler may send again; only the first request is
        // compared.
        QVERIFY(_device->waitForRequests(1));
        const QString sent = requestText(_device->requests.first());
        // For "51/4 0 *" the sent text must begin with "51/4 0 ", and the payload can be anything.
        // The message argument prints the sent text on a failure, which QVERIFY alone would not
        // show.
        if (r.request.endsWith(QLatin1Char('*')))
            QVERIFY2(sent.startsWith(r.request.chopped(1)), qPrintable(sent));
        else
            QCOMPARE(sent, r.request);
    }

    void deviceNameSuccessCarriesTheName()
    {
        _device->answer(58, 1, Fixture::datagram(58, 1, 1));
        _handlers->general.setDeviceName(QStringLiteral("Räume"));
        QVERIFY(waitForReports(2));
        const RecordedReport &done = _reports.reports.at(1);
        QCOMPARE(done.status, 2);
        QVERIFY(!done.error);
        // The reported data is UTF-8: the five characters become six bytes, as "ä" takes two.
        QCOMPARE(done.data, QStringLiteral("Räume").toUtf8());
        QCOMPARE(done.message, getOperationStatusMsg(58, 1, 2, 1));
        // The final report can come while the handler still counts as busy, so this waits instead
        // of checking once.
        QTRY_VERIFY_WITH_TIMEOUT(!_handlers->general.isBusy(), Fixture::Timeout);
    }

    void failedSetReportsTheDeviceCode()
    {
        _device->answer(82, 1, Fixture::datagram(82, 2, 7)); // the device's refusal code
        _handlers->general.setPinCodeEnabled(true);
        QVERIFY(waitForReports(2));
        // brief() puts option, sub-option, status, outcome and data in one text. Status 3 marks a
        // set that the device turned down, 2 one that succeeded; "-" means no data.
        QCOMPARE(_reports.reports.at(1).brief(), QStringLiteral("82.1 3 error -"));
    }

    void passwordSetReportsThePassword()
    {
        // Matches the sub-option used without a key. With a key the request would be 51/4 and this
        // answer would not apply.
        _device->answer(51, 1, Fixture::datagram(51, 1, 1));
        _handlers->password.setSettingsPassword(QStringLiteral("s3cret"), QString());
        QVERIFY(waitForReports(2));
        QCOMPARE(_reports.reports.at(1).brief(), "51.1 2 ok " + QString::fromLatin1(QByteArray("s3cret").toHex()));
    }

    void refusedBeforeSending_data()
    {
        QTest::addColumn<int>("which"); // 0 busy, 1 mismatch on a password set, 2..5 bad reboot times
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("brief");

        QTest::newRow("busy") << 0 << getGeneralErrorMsg(4) << "58.1 4 error -";
        QTest::newRow("a mismatch on a password set means it exists") << 1 << getGeneralErrorMsg(7) << "51.1 4 error -";
        QTest::newRow("reboot hour without minute") << 2 << getGeneralErrorMsg(5) << "62.1 4 error -";
        QTest::newRow("reboot at 24:00") << 3 << getGeneralErrorMsg(5) << "62.1 4 error -";
        QTest::newRow("half a no-schedule pair") << 4 << getGeneralErrorMsg(5) << "62.1 4 error -";
        QTest::newRow("edition: no request exists") << 5 << getGeneralErrorMsg(10) << "127.1 4 error -";
    }

    void refusedBeforeSending()
    {
        QFETCH(int, which);
        QFETCH(QString, message);
        QFETCH(QString, brief);

        switch (which) {
        case 0:
            // Nothing runs the event loop between the two calls, so the first set is still open
            // when the second one comes. The refusal is reported under the second one's 58.1.
            _handlers->general.setPinCodeEnabled(true);
            _handlers->general.setDeviceName(QStringLiteral("second"));
            break;
        case 1:
            // The validator refuses with general message 6, but the row expects 7: for a password
            // set the handler replaces the text.
            _handlers->password.setDelegate(new TestValidator(false, getGeneralErrorMsg(6)));
            _handlers->password.setSettingsPassword(QStringLiteral("pw"), QString());
            break;
        case 2:
            // A pair of -1 means reboot now; a single one is refused.
            _handlers->general.resetDevice(false, 3, -1);
            break;
        case 3:
            _handlers->general.resetDevice(false, 24, 0);
            break;
        case 4:
            // 127 clears the schedule only when both values have it.
            _handlers->general.resetDevice(false, 127, 0);
            break;
        case 5:
            _handlers->general.setEdition(2);
            break;
        }
        // Checked without waiting: a refusal is reported before the call returns.
        QVERIFY(!_reports.reports.isEmpty());
        QCOMPARE(_reports.reports.first().message, message);
        QCOMPARE(_reports.reports.first().brief(), brief);
        if (which == 0) {
            // The refused call must not disturb the set already under way, whose request still
            // goes out first.
            QVERIFY(_device->waitForRequests(1));
            QCOMPARE(_device->requestIds().first(), QStringLiteral("82/1"));
        } else {
            QVERIFY(_device->staysSilent(2 * Interval));
            QVERIFY(_device->requests.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(tst_SettingHandlers)
#include "tst_settinghandlers.moc"
