/*
 * Drives a Communication channel against a SimulatedDevice in the same process and compares the
 * answers as short texts: option/sub/argument, a space, then the payload in hex. Every test gets a
 * fresh device and channel from init, while the socket manager is shared by the whole run. The
 * exchange helper is the usual path: it sends one request, waits for the end of the protocol and
 * returns the reply items. The upgrade test counts the replies itself, since it also waits for the
 * progress items that follow the first answer.
 */
#include "legacy/communication.h"
#include "legacy/qurtcpserver.h"
#include "peers/device/simulateddevice.h"
#include "support/replyitems.h"
#include "transport/socket/socketmanager.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using SocketManagerUV::SocketManager;

namespace {

// Milliseconds, and an upper bound rather than a delay: each wait ends as soon as its condition is
// met.
constexpr int Timeout = 5000;
// Both ends need the same text: init gives it to the device, and the encrypted rows start the
// channel's session with it.
const QString Base = QStringLiteral("SESSIONBASE-Kx93hQ");

// The steps are plain function pointers, so the lambdas in the table cannot capture anything. In
// the item texts the space after the argument stays even when the payload is empty, as in "58/1/1
// ".
struct RoundTrip {
    const char *what;
    void (*set)(Communication &);
    void (*query)(Communication &);
    const char *setItem;   // the device's answer to the set
    const char *queryItem; // and what the query reads back
};

// Add new entries at the end, because the encrypted rows pick theirs by index. The query texts
// show the set values in hex: "Hall" reads back as 48616c6c, and the schedule 6, 30 as 061e.
const RoundTrip RoundTrips[] = {
    {"device name", [](Communication &c) { c.sendDeviceNameSet(QStringLiteral("Hall")); },
     [](Communication &c) { c.sendDeviceNameQuery(); }, "58/1/1 ", "58/0/0 48616c6c"},
    {"signage off", [](Communication &c) { c.sendSignageSettingSet(false); },
     [](Communication &c) { c.sendSignageSettingQuery(); }, "90/1/1 ", "90/0/1 01"},
    {"hdmi cec off", [](Communication &c) { c.sendHdmiCecSet(false); },
     [](Communication &c) { c.sendHdmiCecQuery(); }, "71/1/1 ", "71/0/0 00"},
    {"display language, reboot needed", [](Communication &c) { c.sendDisplayLanguageSet(3); },
     [](Communication &c) { c.sendDisplayLanguageQuery(); }, "53/1/18 ", "53/0/3 03"},
    {"reboot schedule", [](Communication &c) { c.sendResetDeviceSetSchedule(6, 30); },
     [](Communication &c) { c.sendResetDeviceQuerySchedule(); }, "62/1/127 ", "62/2/0 061e"},
    {"sleep after idling", [](Communication &c) { c.sendDeviceSleepTimerSetIdleTimeout(30); },
     [](Communication &c) { c.sendDeviceSleepTimerQuery(); }, "66/1/1 ", "66/0/2 02001e"},
    {"time zone", [](Communication &c) { c.sendTimeZoneSet(QStringLiteral("UTC")); },
     [](Communication &c) { c.sendTimeZoneQuery(); }, "74/1/1 ", "74/0/0 555443"},
    {"miracast off", [](Communication &c) { c.sendMiracastSettingSetEnabled(false); },
     [](Communication &c) { c.sendMiracastSettingQueryEnabled(); }, "86/5/1 ", "86/3/0 00"},
    {"asleep", [](Communication &c) { c.sendDeviceIdleModeSet(true); },
     [](Communication &c) { c.sendDeviceIdleModeQuery(); }, "39/1/1 ", "39/31/0 00"},
    {"hotspot channel", [](Communication &c) { c.sendWifiSettingSetChannel(11, true); },
     [](Communication &c) { c.sendNetworkInterface1Query(); }, "59/3/1 ", "70/11/1 0b0101312c362c3131"},
    {"wifi client", [](Communication &c) { c.sendWifiSettingSetClient(QStringLiteral("lab"), QStringLiteral("pw"), 2, QString()); },
     [](Communication &c) { c.sendNetworkInterfaceQuery(); }, "59/0/1 ", "50/0/0 0100036c6162093132372e302e302e32093132372e302e302e32"},
    {"audio output", [](Communication &c) { c.sendAudioSettingSetOutput(QByteArray::fromHex("0105")); },
     [](Communication &c) { c.sendAudioSettingQueryOutput(); }, "68/1/1 ", "68/0/0 0105"},
    {"screen lock password", [](Communication &c) { c.sendDisplaySetting2SetScreenLockPassword(QStringLiteral("1234")); },
     [](Communication &c) { c.sendDisplaySetting2QueryScreenLockState(); }, "67/5/1 ", "67/4/9 09"},
    {"settings password removed", [](Communication &c) { c.sendSettingsPasswordRemove(); },
     [](Communication &c) { c.sendSettingsPasswordQuery(false); }, "51/1/15 ", "51/0/0 "},
};

} // namespace

// The channel driving an answering simulated device: what a set changes can be queried back, in
// the clear and inside a crypto session, the device's identity is learned from its answers, and
// an app upgrade reports its progress through the shared listener.
class tst_CommunicationDevice : public QObject
{
    Q_OBJECT

private:
    // The channel gets a raw pointer to this manager, so the manager has to outlive it: cleanup
    // drops the channel after each test, and cleanupTestCase drops the manager after the last one.
    std::unique_ptr<SocketManager> _manager;
    std::unique_ptr<SimulatedDevice> _device;
    std::unique_ptr<Communication> _channel;

    // The items of one answer, after the request was sent by send.
    QStringList exchange(void (*send)(Communication &))
    {
        // Both spies are connected before the request goes out, so that no signal of the answer is
        // missed.
        QSignalSpy replies(_channel.get(), &Communication::s_REPLY);
        QSignalSpy end(_channel.get(), &Communication::s_PROTOCOL_END);
        send(*_channel);
        // The error is read first, so a request that fails at once does not cost the full timeout.
        // Either failure returns a readable text, which then shows up where a caller compares item
        // texts.
        if (_channel->lastError() != Communication::NoError || !end.wait(Timeout))
            return {QStringLiteral("no answer")};
        return replyItemTexts(replies);
    }

private Q_SLOTS:
    void initTestCase()
    {
        _manager = std::make_unique<SocketManager>();
        // Port 0 lets the system pick a free port, so runs side by side do not collide;
        // reportsUpgradeProgress reads the real number from the server.
        Communication::setUpgradeProgressPort(0);
    }

    void cleanupTestCase()
    {
        _manager.reset();
    }

    void init()
    {
        _device = std::make_unique<SimulatedDevice>();
        // A failure in init makes Qt Test skip the test function, so nothing runs against a device
        // that did not start.
        QVERIFY(_device->start());
        _device->setSessionKeyText(Base);
        _channel = std::make_unique<Communication>(nullptr, _manager.get());
        _channel->setDeviceIp(_device->address().toString());
    }

    void cleanup()
    {
        // The channel goes first, so it is never left with a device that has already been
        // destroyed.
        _channel.reset();
        _device.reset();
    }

    void readsBackWhatItSet_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("encrypted");
        for (int row = 0; row < int(std::size(RoundTrips)); ++row)
            QTest::newRow(RoundTrips[row].what) << row << false;
        // Indices 0 and 4 are the "device name" and "reboot schedule" entries of RoundTrips;
        // reordering that table would change what these rows test.
        QTest::newRow("device name, in a crypto session") << 0 << true;
        QTest::newRow("reboot schedule, in a crypto session") << 4 << true;
    }

    void readsBackWhatItSet()
    {
        QFETCH(int, row);
        QFETCH(bool, encrypted);

        if (encrypted) {
            _channel->startDataCryptoSession(Base);
            // Polls while events are processed, and holds back the set until the session has
            // reached state 2.
            QTRY_COMPARE_WITH_TIMEOUT(_channel->cryptoState(), 2, Timeout);
        }
        const RoundTrip &trip = RoundTrips[row];
        // exchange returns only after the set was answered or has failed, so the query below
        // cannot overtake it.
        QCOMPARE(exchange(trip.set), QStringList {QString::fromLatin1(trip.setItem)});
        QCOMPARE(exchange(trip.query), QStringList {QString::fromLatin1(trip.queryItem)});
    }

    void learnsTheIdentity()
    {
        // Planted before the query, because the answers are expected to carry these values.
        _device->state().model = QStringLiteral("ZeloBeam-ZB-B8");
        _device->state().appVersion = QStringLiteral("2.4.0");
        QSignalSpy versions(_channel.get(), &Communication::s_DeviceVersion);
        QSignalSpy types(_channel.get(), &Communication::s_DeviceType);
        QSignalSpy ids(_channel.get(), &Communication::s_DeviceID);
        QCOMPARE(exchange([](Communication &c) { c.sendAllDataQuery(true); }).size(), 1);
        // takeFirst needs a non-empty spy, so the identity signals must have been emitted by the
        // time exchange returns.
        QCOMPARE(versions.takeFirst().at(0).toString(), QStringLiteral("2.4.0"));
        QCOMPARE(types.takeFirst().at(0).toInt(), 1);
        QCOMPARE(exchange([](Communication &c) { c.sendDeviceIdQueryAdvanced(); }),
                 QStringList {QStringLiteral("64/1/69 53494d303030312c45")});
        QCOMPARE(ids.takeFirst().at(0).toString(), QStringLiteral("SIM0001,E"));
    }

    void reportsUpgradeProgress()
    {
        // The server is shared and returned as a pointer, so it is checked before its port is
        // passed to the device.
        qurTcpServer *server = Communication::upgradeProgressServer();
        QVERIFY(server && server->isListening());
        _device->setProgressPort(server->serverPort());
        QSignalSpy finished(_device.get(), &SimulatedDevice::progressFinished);
        QSignalSpy replies(_channel.get(), &Communication::s_REPLY);
        _channel->sendQdvUpgradeSetStart();
        const QStringList texts = _device->state().progressTexts;
        // One answer to the start plus one item for each progress text.
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 1 + texts.size(), Timeout);
        QCOMPARE(replyItemText(replies.takeFirst()), QStringLiteral("60/0/1 "));
        for (const QString &text : texts) {
            const QStringList parts = text.split(QLatin1Char('#'));
            // A progress text has the form argument#text. For example, "5#abc" is expected as
            // "60/1/5 616263": the part before the # becomes the argument, and the rest is the
            // payload in hex.
            QCOMPARE(replyItemText(replies.takeFirst()), QStringLiteral("60/1/%1 %2").arg(parts.at(0), QString::fromLatin1(parts.at(1).toUtf8().toHex())));
        }
        // Polled because the device's own signal may come later than the last reply on the
        // channel.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, Timeout);
        QCOMPARE(_device->state().appUpgradeStarts, 1);
    }
};

QTEST_GUILESS_MAIN(tst_CommunicationDevice)
#include "tst_communicationdevice.moc"
