/*
 * Checks, byte for byte, what the legacy request builders send. One channel, one socket manager
 * and one simulated device are created before the first test and shared by all of them. Each test
 * attaches a signal spy to the device, calls a builder on the channel, checks the channel's last
 * error, its captured datagram or both, and reads the datagram through a common helper that runs
 * the event loop until it arrives. A table of expected datagrams drives most of the checks;
 * separate tests cover the password sent with a key and the calls that must be refused. The last
 * error stays on the shared channel between tests, so the refusal test first puts it into a known
 * state.
 */
#include "legacy/communication.h"
#include "peers/device/simulateddevice.h"
#include "transport/socket/socketmanager.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using SocketManagerUV::SocketManager;

namespace {

// Upper limit in milliseconds for one wait. A passing test goes on as soon as the datagram
// arrives, so the full time is spent only when nothing comes.
constexpr int Timeout = 5000;

// One row of the table: a call and the bytes it must produce. Flags have no common encoding, so
// the rows pin each one down. Many switches send 00 for true and 01 for false, as in signage,
// while HDMI CEC sends 01 for true. Others, such as the idle mode and the Miracast password, leave
// the fourth byte at 00 and pick a different third byte, 01 for true and 02 for false.
struct Golden {
    // Becomes the name of the data row, so it identifies the failing builder in the test output.
    const char *what;
    // A plain function pointer, which a lambda converts to only if it captures nothing. Arguments
    // for the builder therefore have to be written inside the lambda.
    void (*send)(Communication &);
    // The first byte counts the whole datagram including itself, then come the command, a function
    // and a value byte, then an optional payload. Text items carry a one-byte length before their
    // UTF-8 bytes: "Room" gives 04 526f6f6d, and with the closing 00 the total is 4 + 5 + 1 = 10,
    // or 0a. Some payloads are bare, without an item length, such as the time zone: 4 + 3 = 7. In
    // the wifi client rows the security value 3 is an item of its own, 01 03.
    const char *datagram; // hex, blanks ignored
};

// Every request builder once, some twice to show both values of a flag or choice, with the
// datagram the device must receive.
const Golden Goldens[] = {
    {"device name set: one text item", [](Communication &c) { c.sendDeviceNameSet(QStringLiteral("Room")); }, "0a3a0100 04526f6f6d 00"},
    {"wifi channel: two text items", [](Communication &c) { c.sendWifiSettingSetChannel(11, true); }, "0d3b0300 023131 0474727565 00"},
    {"wifi channel without bridge", [](Communication &c) { c.sendWifiSettingSetChannel(6, false); }, "0d3b0300 0136 0566616c7365 00"},
    {"keep-alive", [](Communication &c) { c.sendKeepAliveQuery(); }, "04000000"},
    {"all data", [](Communication &c) { c.sendAllDataQuery(false); }, "04010000"},
    {"all data extended", [](Communication &c) { c.sendAllDataQuery(true); }, "04010100"},
    {"user number", [](Communication &c) { c.sendUserNumberQuery(); }, "040a0000"},
    {"host name", [](Communication &c) { c.sendHostNameQuery(); }, "040b0000"},
    {"wifi mac", [](Communication &c) { c.sendWifiMacAddressQuery(); }, "040c0000"},
    {"ethernet mac", [](Communication &c) { c.sendEthernetMacAddressQuery(); }, "040d0000"},
    {"network interface", [](Communication &c) { c.sendNetworkInterfaceQuery(); }, "04320000"},
    {"network interface 1", [](Communication &c) { c.sendNetworkInterface1Query(); }, "04460000"},
    {"settings password query", [](Communication &c) { c.sendSettingsPasswordQuery(false); }, "04330000"},
    {"settings password query extended", [](Communication &c) { c.sendSettingsPasswordQuery(true); }, "04330300"},
    {"settings password set in the clear", [](Communication &c) { c.sendSettingsPasswordSet(QStringLiteral("pw"), QString()); }, "08330100 027077 00"},
    {"settings password remove", [](Communication &c) { c.sendSettingsPasswordRemove(); }, "04330200"},
    {"moderator query", [](Communication &c) { c.sendModeratorCredentialQuery(); }, "04670000"},
    {"moderator remove", [](Communication &c) { c.sendModeratorCredentialRemove(); }, "04670100"},
    {"login query", [](Communication &c) { c.sendLoginSettingQuery(); }, "04680000"},
    {"login set passes the value", [](Communication &c) { c.sendLoginSettingSet(2); }, "04680102"},
    {"display query", [](Communication &c) { c.sendDisplaySettingQuery(); }, "04340000"},
    {"display supported list", [](Communication &c) { c.sendDisplaySettingQuerySupportedList(); }, "04340200"},
    {"display set", [](Communication &c) { c.sendDisplaySettingSet(5); }, "04340105"},
    {"language query", [](Communication &c) { c.sendDisplayLanguageQuery(); }, "04350000"},
    {"language set", [](Communication &c) { c.sendDisplayLanguageSet(3); }, "04350103"},
    {"edition", [](Communication &c) { c.sendQdvEditionQuery(); }, "04360000"},
    {"app version", [](Communication &c) { c.sendQdvVersionQuery(); }, "04370000"},
    {"bsp version", [](Communication &c) { c.sendBspVersionQuery(); }, "04380000"},
    {"model", [](Communication &c) { c.sendZlbModelQuery(); }, "04390000"},
    {"device name query", [](Communication &c) { c.sendDeviceNameQuery(); }, "043a0000"},
    {"device id", [](Communication &c) { c.sendDeviceIdQuery(); }, "04400000"},
    {"device id advanced", [](Communication &c) { c.sendDeviceIdQueryAdvanced(); }, "04400100"},
    {"wifi client without identity ends with the security byte",
     [](Communication &c) { c.sendWifiSettingSetClient(QStringLiteral("net"), QStringLiteral("pw"), 3, QString()); },
     "0d3b0000 036e6574 027077 0103"},
    {"wifi client counts UTF-8 bytes and appends the identity",
     [](Communication &c) { c.sendWifiSettingSetClient(QStringLiteral("café"), QStringLiteral("pw"), 3, QStringLiteral("me")); },
     "123b0000 05636166c3a9 027077 0103 026d65"},
    {"wifi hotspot", [](Communication &c) { c.sendWifiSettingSetHotspot(); }, "043b0100"},
    {"wifi off", [](Communication &c) { c.sendWifiSettingSetOff(); }, "043b0200"},
    {"wifi on via lan", [](Communication &c) { c.sendWifiSettingSetOnViaLan(); }, "043b0400"},
    {"hotspot off", [](Communication &c) { c.sendWifiSettingSetHotspotOff(); }, "043b0500"},
    {"wifi radio off", [](Communication &c) { c.sendWifiSettingSetWifiOff(); }, "043b0600"},
    {"app upgrade start", [](Communication &c) { c.sendQdvUpgradeSetStart(); }, "043c0000"},
    {"app upgrade response", [](Communication &c) { c.sendQdvUpgradeResponse(); }, "043c0100"},
    {"app reset", [](Communication &c) { c.sendResetQdvSet(); }, "043d0000"},
    {"reboot schedule 23:59", [](Communication &c) { c.sendResetDeviceSetSchedule(23, 59); }, "063e0100 173b"},
    {"reboot schedule off", [](Communication &c) { c.sendResetDeviceSetSchedule(127, 127); }, "063e0100 7f7f"},
    {"reboot now", [](Communication &c) { c.sendResetDeviceSetSchedule(255, 255); }, "043e0000"},
    {"reboot schedule query", [](Communication &c) { c.sendResetDeviceQuerySchedule(); }, "043e0200"},
    {"signage query", [](Communication &c) { c.sendSignageSettingQuery(); }, "045a0000"},
    {"signage on travels as 0", [](Communication &c) { c.sendSignageSettingSet(true); }, "045a0100"},
    {"signage off travels as 1", [](Communication &c) { c.sendSignageSettingSet(false); }, "045a0101"},
    {"presentation query", [](Communication &c) { c.sendPresentationSettingQuery(); }, "045b0000"},
    {"presentation set", [](Communication &c) { c.sendPresentationSettingSet(false); }, "045b0101"},
    {"present agreement query", [](Communication &c) { c.sendPresentationSettingQueryPresentAgreement(); }, "045b0200"},
    {"present agreement set", [](Communication &c) { c.sendPresentationSettingSetPresentAgreement(true); }, "045b0300"},
    {"slideshow query", [](Communication &c) { c.sendSlideshowQuery(); }, "043f0000"},
    {"slideshow start", [](Communication &c) { c.sendSlideshowSetStart(); }, "043f0100"},
    {"slideshow stop", [](Communication &c) { c.sendSlideshowSetStop(); }, "043f0200"},
    {"hdmi cec query", [](Communication &c) { c.sendHdmiCecQuery(); }, "04470000"},
    {"hdmi cec on is not inverted", [](Communication &c) { c.sendHdmiCecSet(true); }, "04470101"},
    {"hdmi cec off", [](Communication &c) { c.sendHdmiCecSet(false); }, "04470100"},
    {"blue light query", [](Communication &c) { c.sendDisplaySetting2QueryBlueLightFilterVal(); }, "04430000"},
    {"blue light set, signed", [](Communication &c) { c.sendDisplaySetting2SetBlueLightFilterVal(-10); }, "044301f6"},
    {"mirroring indicator query", [](Communication &c) { c.sendDisplaySetting2QueryMirroringTrafficIndicatorEnable(); }, "04430200"},
    {"mirroring indicator set", [](Communication &c) { c.sendDisplaySetting2SetMirroringTrafficIndicatorEnable(false); }, "04430301"},
    {"home screen set", [](Communication &c) { c.sendDisplaySetting2SetHomeScreenSetting(true); }, "04430800"},
    {"home screen query", [](Communication &c) { c.sendDisplaySetting2QueryHomeScreenSetting(); }, "04430700"},
    {"screen lock state", [](Communication &c) { c.sendDisplaySetting2QueryScreenLockState(); }, "04430400"},
    {"screen lock password: bare UTF-8", [](Communication &c) { c.sendDisplaySetting2SetScreenLockPassword(QStringLiteral("1234")); }, "08430500 31323334"},
    {"screen lock enable", [](Communication &c) { c.sendDisplaySetting2SetScreenLockEnable(false); }, "04430601"},
    {"audio output query", [](Communication &c) { c.sendAudioSettingQueryOutput(); }, "04440000"},
    {"audio output set passes the bytes", [](Communication &c) { c.sendAudioSettingSetOutput(QByteArray::fromHex("0105")); }, "06440100 0105"},
    {"sampling rate query", [](Communication &c) { c.sendAudioSettingQuerySamplingRate(); }, "04440200"},
    {"sampling rate set", [](Communication &c) { c.sendAudioSettingSetSamplingRate(2); }, "04440302"},
    {"wifi/bt state", [](Communication &c) { c.sendDeviceHardwareSettingsQueryDisableWifiBtState(); }, "04450000"},
    {"wifi/bt disable on", [](Communication &c) { c.sendDeviceHardwareSettingsSetDisableWifiBtOn(); }, "04450100"},
    {"wifi/bt disable off", [](Communication &c) { c.sendDeviceHardwareSettingsSetDisableWifiBtOff(); }, "04450200"},
    {"software edition", [](Communication &c) { c.sendSwEditionQuery(); }, "04480000"},
    {"miracast/googlecast query", [](Communication &c) { c.sendMiracastGooglecastQuery(); }, "04510000"},
    {"miracast/googlecast set passes the value", [](Communication &c) { c.sendMiracastGooglecastSet(1); }, "04510101"},
    {"pin code query", [](Communication &c) { c.sendPinCodeSettingQuery(); }, "04520000"},
    {"pin code set", [](Communication &c) { c.sendPinCodeSettingSet(false); }, "04520101"},
    {"airplay password query", [](Communication &c) { c.sendAirplayPasswordSettingQuery(); }, "04530000"},
    {"airplay password set", [](Communication &c) { c.sendAirplayPasswordSettingSet(true); }, "04530100"},
    {"idle mode query", [](Communication &c) { c.sendDeviceIdleModeQuery(); }, "04270000"},
    {"idle mode sleep", [](Communication &c) { c.sendDeviceIdleModeSet(true); }, "04270100"},
    {"idle mode wake", [](Communication &c) { c.sendDeviceIdleModeSet(false); }, "04270200"},
    {"full-screen control query", [](Communication &c) { c.sendSlideshowFullScrCtlQuery(); }, "04410000"},
    {"full-screen control set", [](Communication &c) { c.sendSlideshowFullScrCtlSet(false); }, "04410101"},
    {"log download query", [](Communication &c) { c.sendLogDownloadQuery(); }, "04490000"},
    {"log download set", [](Communication &c) { c.sendLogDownloadSet(true); }, "04490100"},
    {"sleep timer query", [](Communication &c) { c.sendDeviceSleepTimerQuery(); }, "04420000"},
    {"sleep timer idle time-out: mode 2", [](Communication &c) { c.sendDeviceSleepTimerSetIdleTimeout(30); }, "06420102 011e"},
    {"sleep timer off: mode 0", [](Communication &c) { c.sendDeviceSleepTimerSetIdleTimeoutOff(); }, "04420100"},
    {"sleep timer clock list: mode 1",
     [](Communication &c) { c.sendDeviceSleepTimerSetClockList(QByteArray::fromHex("07010800121e017f")); }, "0c420101 07010800121e017f"},
    {"time zone query", [](Communication &c) { c.sendTimeZoneQuery(); }, "044a0000"},
    {"time zone set", [](Communication &c) { c.sendTimeZoneSet(QStringLiteral("UTC")); }, "074a0100 555443"},
    {"airplay query", [](Communication &c) { c.sendAirplaySettingQuery(); }, "04540000"},
    {"airplay set", [](Communication &c) { c.sendAirplaySettingSet(false); }, "04540101"},
    {"googlecast query", [](Communication &c) { c.sendGooglecastSettingQuery(); }, "04550000"},
    {"googlecast set", [](Communication &c) { c.sendGooglecastSettingSet(true); }, "04550100"},
    {"session end", [](Communication &c) { c.sendRequestSessionEndSet(); }, "04210000"},
    {"ntp query", [](Communication &c) { c.sendNtpSettingQuery(); }, "044b0000"},
    {"ntp set", [](Communication &c) { c.sendNtpSettingSet(QStringLiteral("pool")); }, "084b0100 706f6f6c"},
    {"ntp fetch time", [](Communication &c) { c.sendNtpSettingFetchSystime(); }, "044b0200"},
    {"miracast password query", [](Communication &c) { c.sendMiracastSettingQueryPwEnabled(); }, "04560000"},
    {"miracast password enable", [](Communication &c) { c.sendMiracastSettingSetPwEnabled(true); }, "04560100"},
    {"miracast password disable", [](Communication &c) { c.sendMiracastSettingSetPwEnabled(false); }, "04560200"},
    {"miracast query", [](Communication &c) { c.sendMiracastSettingQueryEnabled(); }, "04560300"},
    {"miracast enable", [](Communication &c) { c.sendMiracastSettingSetEnabled(true); }, "04560400"},
    {"miracast disable", [](Communication &c) { c.sendMiracastSettingSetEnabled(false); }, "04560500"},
    {"alert status", [](Communication &c) { c.sendZpAlertQueryStatus(); }, "04570300"},
    {"alert activation", [](Communication &c) { c.sendZpAlertSetActivation(false); }, "04570201"},
};

} // namespace

// What every request builder puts on the wire, captured at a simulated device, and the requests
// that must not go out at all.
class tst_CommunicationBuilders : public QObject
{
    Q_OBJECT

private:
    // The channel is built with a raw pointer to this manager, so it has to outlive the channel.
    // Members are destroyed in reverse order of declaration, which keeps that true even without
    // the explicit clean-up.
    std::unique_ptr<SocketManager> _manager;
    // The receiving end. Its datagramReceived signal is the only way the tests see what was sent.
    std::unique_ptr<SimulatedDevice> _device;
    // Shared by all tests, so its last error carries over from one data row to the next.
    std::unique_ptr<Communication> _channel;

    // Takes the oldest captured datagram out of the spy, so a second call would return the one
    // after it. A time-out gives an empty array, which matches no expected datagram and so fails
    // the caller's comparison.
    QByteArray nextDatagram(QSignalSpy &received)
    {
        // The spy is checked first because wait() returns only on a further emission. If the
        // datagram were already recorded, waiting would run into the time-out.
        if (received.isEmpty() && !received.wait(Timeout))
            return {};
        // The first argument of the recorded signal holds the datagram's bytes.
        return received.takeFirst().at(0).toByteArray();
    }

private Q_SLOTS:
    // Runs once before all tests. The manager must exist before the channel that takes its
    // pointer, and the device must have started before its address is handed to the channel.
    void initTestCase()
    {
        _manager = std::make_unique<SocketManager>();
        Communication::setUpgradeProgressPort(0);
        _device = std::make_unique<SimulatedDevice>();
        // The tests look only at what arrives at the device; none of them depends on a reply.
        _device->setAnswersLegacyRequests(false);
        // A failure here returns before the channel is created, and Qt Test then skips the test
        // functions, so none of them meets a null channel.
        QVERIFY(_device->start());
        _channel = std::make_unique<Communication>(nullptr, _manager.get());
        _channel->setDeviceIp(_device->address().toString());
    }

    // Runs even when the set-up failed; resetting a pointer that is still null does nothing.
    void cleanupTestCase()
    {
        // The channel goes first, while the manager it points to is still alive.
        _channel.reset();
        _device.reset();
        _manager.reset();
    }

    // Makes one data row per table entry, so a new entry in the table is tested without further
    // code here.
    void sendsItsDatagram_data()
    {
        // The column holds only the index into the table. A function pointer type would first have
        // to be declared as a Qt metatype.
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(Goldens)); ++row)
            QTest::newRow(Goldens[row].what) << row;
    }

    // Runs once per table row and passes only if the builder reports no error and the first
    // datagram received equals the expected one in full, length byte included.
    void sendsItsDatagram()
    {
        QFETCH(int, row);

        // Must be attached before the send, since a spy records only what is emitted after its
        // construction.
        QSignalSpy received(_device.get(), &SimulatedDevice::datagramReceived);
        Goldens[row].send(*_channel);
        // Read straight after the call, before the event loop runs, so a refused request fails
        // here at once instead of after the time-out.
        QCOMPARE(_channel->lastError(), int(Communication::NoError));
        // fromHex() skips the blanks that group the table's text, and toHex() on both sides makes
        // a mismatch print as readable hex.
        QCOMPARE(nextDatagram(received).toHex(), QByteArray::fromHex(Goldens[row].datagram).toHex());
    }

    // With a non-empty key the function byte is 04, where the table's row with an empty key has
    // 01. The exact sealed bytes are not compared, only the framing around them and the absence of
    // the clear text.
    void sealsTheSettingsPassword()
    {
        const QByteArray password("correct horse battery");
        QSignalSpy received(_device.get(), &SimulatedDevice::datagramReceived);
        _channel->sendSettingsPasswordSet(QString::fromLatin1(password), QStringLiteral("0123456789abcdef-key"));
        const QByteArray datagram = nextDatagram(received);
        // This comes first so that an empty datagram after a time-out ends the test before at()
        // would read past its end.
        QCOMPARE(datagram.mid(1, 3).toHex(), QByteArray("330400"));
        QCOMPARE(quint8(datagram.at(0)), quint8(datagram.size()));
        // The sealed text is a single item filling the rest of the datagram: four header bytes and
        // its own length byte come before it, hence size minus 5. Unlike the clear form, no
        // closing 00 follows.
        QCOMPARE(quint8(datagram.at(4)), quint8(datagram.size() - 5));
        // At least one sealed byte must be present; otherwise the next check would pass simply
        // because nothing was sent as text.
        QVERIFY(datagram.size() > 5);
        // Looking for one word as well catches a password that is only partly left readable.
        QVERIFY(!datagram.contains(password) && !datagram.contains("horse"));
    }

    // Each row pairs a call number, resolved by the switch in the test, with the error expected
    // afterwards. The two lists have to be kept in step.
    void sendsNothing_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("error"); // -1: the error before the call stays

        QTest::newRow("empty clock list") << 0 << -1;
        QTest::newRow("reboot at 24:00") << 1 << int(Communication::InvalidArgument);
        QTest::newRow("reboot at 0:60") << 2 << int(Communication::InvalidArgument);
        QTest::newRow("half of the no-schedule pair") << 3 << int(Communication::InvalidArgument);
        QTest::newRow("an SSID longer than its length byte") << 4 << int(Communication::RequestTooLong);
        QTest::newRow("a payload past the datagram") << 5 << int(Communication::RequestTooLong);
    }

    // Proves that a refused call sends nothing without waiting for a time-out: a valid request
    // follows it, and that one must be the first to reach the device.
    void sendsNothing()
    {
        QFETCH(int, call);
        QFETCH(int, error);

        // Leaves InvalidIp as a known last error, different from every error a row expects
        // explicitly. The bad address applies to this one request; the keep-alive below still has
        // to reach the device.
        _channel->sendRequest(QStringLiteral("not an address"), 0, 0, 0, QByteArray());
        QCOMPARE(_channel->lastError(), int(Communication::InvalidIp));
        QSignalSpy received(_device.get(), &SimulatedDevice::datagramReceived);
        switch (call) {
        case 0: _channel->sendDeviceSleepTimerSetClockList(QByteArray()); break;
        case 1: _channel->sendResetDeviceSetSchedule(24, 0); break;
        case 2: _channel->sendResetDeviceSetSchedule(0, 60); break;
        // 127 is accepted only when hour and minute both have it, as in the table's "reboot
        // schedule off" row; with a minute of 0 it is just an hour out of range.
        case 3: _channel->sendResetDeviceSetSchedule(127, 0); break;
        // 256 ASCII characters are 256 UTF-8 bytes, one more than the 255 an item's length byte
        // can express.
        case 4: _channel->sendWifiSettingSetClient(QString(256, QLatin1Char('s')), QString(), 0, QString()); break;
        // 252 payload bytes and the 4 header bytes make 256, one more than the length byte at the
        // front can hold.
        case 5: _channel->sendAudioSettingSetOutput(QByteArray(252, 'a')); break;
        }
        // For the empty clock list, -1 means InvalidIp must still be there, so that call has to
        // return without touching the last error. The other rows must have replaced it with their
        // own.
        QCOMPARE(_channel->lastError(), error < 0 ? int(Communication::InvalidIp) : error);

        // Acts as a marker: had the call above sent anything, that datagram would be taken from
        // the spy first and would differ from the keep-alive's 04000000.
        _channel->sendKeepAliveQuery();
        QCOMPARE(nextDatagram(received).toHex(), QByteArray("04000000"));
    }
};

// Supplies a main() with a QCoreApplication, enough for the event loop that the spies wait in,
// without any GUI. The .moc include below is needed because a class with Q_OBJECT is defined in a
// source file.
QTEST_GUILESS_MAIN(tst_CommunicationBuilders)
#include "tst_communicationbuilders.moc"
