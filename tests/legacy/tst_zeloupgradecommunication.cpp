/*
 * Exchanges raw messages between the upgrade channel and a simulated device within one process.
 * The log capture and the socket manager live for the whole run, while each test gets a fresh
 * device and channel. Tests that inject replies first let the channel send a reset request, learn
 * its port from what the device heard, and then send handmade bytes to that port. Results are read
 * from the s_REPLY signal, the channel's last error and the captured log.
 */
#include "legacy/zeloupgradecommunication.h"
#include "peers/device/simulateddevice.h"
#include "support/logcapture.h"
#include "support/replyitems.h"
#include "transport/socket/socketmanager.h"

#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <memory>

using SocketManagerUV::SocketManager;

namespace {

constexpr int Timeout = 5000;
// Four bytes of length, high byte first and counting the whole message, then option 4,
// sub-operation 0, argument 7 and a last byte of 0. The argument 7 marks this reply, which the
// tests see as "4/0/7 ".
const QByteArray GoodReply = QByteArray::fromHex("0000000804000700");

} // namespace

// The upgrade channel against a simulated device's upgrade port: the reset request, the replies
// it takes and those it drops.
class tst_ZeloUpgradeCommunication : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LogCapture> _log;
    // The channel is handed a plain pointer to this manager, so the manager must outlive it.
    // Members are destroyed in reverse order, which keeps that true even without the explicit
    // resets.
    std::unique_ptr<SocketManager> _manager;
    std::unique_ptr<SimulatedDevice> _device;
    std::unique_ptr<ZeloUpgradeCommunication> _channel;

    // The channel's own port, from the request the device hears.
    quint16 resetAndLearnPort(QByteArray *request = nullptr)
    {
        // The spy is set up before the request goes out. Callers check the result against 0, which
        // means that no request was heard in time; otherwise it is the sender's port, the third
        // argument of the signal.
        QSignalSpy requests(_device.get(), &SimulatedDevice::upgradeRequestReceived);
        _channel->sendZeloUpgradeResetDbSet();
        if (!requests.wait(Timeout))
            return 0;
        if (request)
            *request = requests.first().at(0).toByteArray();
        return requests.first().at(2).value<quint16>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        _log = std::make_unique<LogCapture>();
        _manager = std::make_unique<SocketManager>();
    }

    void cleanupTestCase()
    {
        _manager.reset();
        _log.reset();
    }

    void init()
    {
        _device = std::make_unique<SimulatedDevice>();
        QVERIFY(_device->start());
        _channel = std::make_unique<ZeloUpgradeCommunication>(nullptr, _manager.get());
        _channel->setTargetIp(_device->address().toString());
        // Cleared last, so that messages from the set-up can't satisfy or spoil a test's check of
        // the log.
        _log->clear();
    }

    void cleanup()
    {
        _channel.reset();
        _device.reset();
    }

    void resetsTheUpgradeDatabase()
    {
        QSignalSpy replies(_channel.get(), &ZeloUpgradeCommunication::s_REPLY);
        QByteArray request;
        QVERIFY(resetAndLearnPort(&request) != 0);
        QCOMPARE(request.toHex(), QByteArray("0000000804000000"));
        QCOMPARE(_channel->lastError(), int(ZeloUpgradeCommunication::NoError));
        QVERIFY(replies.wait(Timeout));
        // The item text is option, sub-operation and argument, then a blank and the payload, which
        // is empty here.
        QCOMPARE(replyItemTexts(replies), QStringList {QStringLiteral("4/0/1 ")});
        QCOMPARE(_device->state().upgradeDbResets, 1);
        // The mapping needs no channel object; option 4 on the wire becomes 454 in the result.
        const auto result = ZeloUpgradeCommunication::mapReplyToOptResult(4, 0, 1, QByteArray());
        QCOMPARE(result.optionId(), 454);
    }

    void refusesAnInvalidTarget()
    {
        QSignalSpy requests(_device.get(), &SimulatedDevice::upgradeRequestReceived);
        QSignalSpy failed(_channel.get(), &ZeloUpgradeCommunication::s_send_fail);
        _channel->setTargetIp(QStringLiteral("device"));
        _channel->sendZeloUpgradeResetDbSet();
        QCOMPARE(_channel->lastError(), int(ZeloUpgradeCommunication::InvalidIp));
        QVERIFY(_log->text().contains(QLatin1String("ZeloUpgradeCommunication::sendRequest with invalid ip")));
        // The header takes 8 bytes, so 248 bytes of payload make 256, one too many. The 247 bytes
        // sent below make 255, the longest request accepted.
        _channel->sendRequest(_device->address().toString(), 4, 0, 0, QByteArray(248, 'p'));
        QCOMPARE(_channel->lastError(), int(ZeloUpgradeCommunication::RequestTooLong));
        // Two calls were refused by now, but s_send_fail has come only once, so the last error is
        // what tells of each refusal.
        QCOMPARE(failed.size(), 1);

        _channel->sendRequest(_device->address().toString(), 4, 0, 0, QByteArray(247, 'p'));
        QCOMPARE(_channel->lastError(), int(ZeloUpgradeCommunication::NoError));
        QVERIFY(requests.wait(Timeout));
        // A single request at the device also proves that neither refused call sent anything.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().at(0).toByteArray().size(), 255);
    }

    void readsReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("protocolError");

        QTest::newRow("status 1") << QByteArray::fromHex("0000000804000100") << QStringList {"4/0/1 "} << false;
        // Nine bytes under a length field of 8: the field must match the size received exactly, in
        // both directions, as the row with length 9 shows.
        QTest::newRow("one byte more than the length field") << QByteArray::fromHex("00000008040000ff00") << QStringList() << true;
        QTest::newRow("argument ff is -1") << QByteArray::fromHex("000000080400ff00") << QStringList {"4/0/-1 "} << false;
        QTest::newRow("length field 9 in 8 bytes") << QByteArray::fromHex("0000000904000000") << QStringList() << true;
        // Well formed but for option 5, so it is dropped without a protocol error; the same holds
        // for a message too short to have a header.
        QTest::newRow("another option") << QByteArray::fromHex("0000000805000100") << QStringList() << false;
        // Length 0x0a is 10: the 8 header bytes and 2 of payload, which don't appear in the item.
        QTest::newRow("payload is ignored") << QByteArray::fromHex("0000000a040101004142") << QStringList {"4/1/1 "} << false;
        QTest::newRow("fewer than 8 bytes") << QByteArray::fromHex("00000008") << QStringList() << false;
        QTest::newRow("longer than the buffer") << QByteArray(4, '\0') + char(4) + QByteArray(295, 'x') << QStringList() << true;
    }

    void readsReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, items);
        QFETCH(bool, protocolError);

        // Turns off the device's own answers, so that only the bytes sent below can reach the spy.
        _device->setAnswersLegacyRequests(false);
        const quint16 port = resetAndLearnPort();
        QVERIFY(port != 0);
        QSignalSpy replies(_channel.get(), &ZeloUpgradeCommunication::s_REPLY);
        // A good reply first, so a short one cannot borrow its bytes.
        _device->sendUpgradeRaw(GoodReply, QHostAddress::LocalHost, port);
        QVERIFY(replies.wait(Timeout));
        _device->sendUpgradeRaw(reply, QHostAddress::LocalHost, port);
        _device->sendUpgradeRaw(GoodReply, QHostAddress::LocalHost, port);
        // The second good reply marks the end. Once it has been seen, the reply before it has been
        // handled, so a dropped one is proved without waiting for a timeout.
        QTRY_VERIFY_WITH_TIMEOUT(replies.size() >= 2 + items.size(), Timeout);
        QStringList seen = replyItemTexts(replies);
        QCOMPARE(seen.takeFirst(), QStringLiteral("4/0/7 "));
        QCOMPARE(seen.takeLast(), QStringLiteral("4/0/7 "));
        // With the two good replies taken off the ends, what remains comes from the tested reply
        // alone.
        QCOMPARE(seen, items);
        QCOMPARE(_log->text().contains(QLatin1String("protocol error!")), protocolError);
    }

    void takesRepliesFromTheTargetOnly()
    {
        _device->setAnswersLegacyRequests(false);
        const quint16 port = resetAndLearnPort();
        QVERIFY(port != 0);
        SimulatedDevice other;
        QVERIFY(other.start());
        QSignalSpy replies(_channel.get(), &ZeloUpgradeCommunication::s_REPLY);
        // The foreign reply goes first and carries argument 1. If it were taken, "4/0/1 " would
        // head the list and the comparison would fail.
        other.sendUpgradeRaw(QByteArray::fromHex("0000000804000100"), QHostAddress::LocalHost, port);
        _device->sendUpgradeRaw(GoodReply, QHostAddress::LocalHost, port);
        QVERIFY(replies.wait(Timeout));
        QCOMPARE(replyItemTexts(replies), QStringList {QStringLiteral("4/0/7 ")});
    }
};

QTEST_GUILESS_MAIN(tst_ZeloUpgradeCommunication)
#include "tst_zeloupgradecommunication.moc"
