/*
 * Drives a command channel over real loopback sockets against a simulated device and compares wire
 * bytes, emitted items, error codes and session states. A request goes from the channel through
 * the shared socket manager to the device, whose signals show what arrived; a reply takes the way
 * back and ends as signals of the channel. Before a test injects a reply it has to learn the
 * channel's port from a keep-alive. Manager and log capture last for the whole run, while device
 * and channel are made anew for each data row. Delivery is asynchronous, so several tests send a
 * keep-alive afterwards as a marker.
 */
#include "legacy/communication.h"
#include "legacy/qurtcpserver.h"
#include "peers/device/simulateddevice.h"
#include "support/logcapture.h"
#include "support/replyitems.h"
#include "transport/socket/socketmanager.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include <memory>

using SocketManagerUV::SocketManager;

namespace {

constexpr int Timeout = 5000;
// Given to both sides, as the device's session key text and as the channel's base, so that a
// session can be agreed.
const QString Base = QStringLiteral("SESSIONBASE-Kx93hQ");

} // namespace

// The legacy command channel against a simulated device on its own 127.0.0.N: what goes on the
// wire for both send forms, when nothing may go, how reply datagrams become items, and how
// progress texts reach only their device's channel.
class tst_Communication : public QObject
{
    Q_OBJECT

private:
    // Destroyed in reverse order, so the channel goes before the manager it points to, and the log
    // capture last.
    std::unique_ptr<LogCapture> _log;
    std::unique_ptr<SocketManager> _manager;
    std::unique_ptr<SimulatedDevice> _device;
    std::unique_ptr<Communication> _channel;
    QHostAddress _channelHost;
    // Filled by learnChannelAddress(), which has to run before a test sends a reply.
    quint16 _channelPort = 0;

    QString ip() const { return _device->address().toString(); }

    // What the device heard next, or a null array when nothing came in time.
    QByteArray nextDatagram(QSignalSpy &received)
    {
        // QSignalSpy::wait() returns true only for a new emission, so a datagram already recorded
        // has to be noticed first. Taking it off the list makes the next call give the following
        // one.
        if (received.isEmpty() && !received.wait(Timeout))
            return {};
        return received.takeFirst().at(0).toByteArray();
    }

    // Learns where the channel listens, from a keep-alive it sends.
    bool learnChannelAddress()
    {
        QSignalSpy received(_device.get(), &SimulatedDevice::datagramReceived);
        _channel->sendKeepAliveQuery();
        if (!received.wait(Timeout))
            return false;
        // The source address and port of the datagram, arguments 3 and 4 of the signal, are where
        // the channel takes its replies.
        _channelHost = received.first().at(3).value<QHostAddress>();
        _channelPort = received.first().at(4).value<quint16>();
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        _log = std::make_unique<LogCapture>();
        _manager = std::make_unique<SocketManager>();
        // Port 0 lets the system pick a free one, so parallel runs do not collide; the progress
        // test reads the real one from the server. Set before init() makes the first channel.
        Communication::setUpgradeProgressPort(0);
    }

    void cleanupTestCase()
    {
        _channel.reset();
        _manager.reset();
        _log.reset();
    }

    void init()
    {
        _device = std::make_unique<SimulatedDevice>();
        // The tests play the device's answers themselves.
        _device->setAnswersLegacyRequests(false);
        QVERIFY(_device->start());
        _channel = std::make_unique<Communication>(nullptr, _manager.get());
        _channel->setDeviceIp(ip());
        // Cleared last, so that log checks see only what the test itself caused.
        _log->clear();
    }

    void cleanup()
    {
        _channel.reset();
        _device.reset();
    }

    void sendsBothForms_data()
    {
        QTest::addColumn<QByteArray>("payload"); // payload form unless texts are given
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QByteArray>("expected");

        // The wire form is a length byte that counts the whole datagram, then option,
        // sub-operation, argument and payload. A payload of 251 plus the 4 header bytes gives 255,
        // the most one length byte can say.
        const QByteArray max(Communication::MaxPayloadLength, 'p');
        QTest::newRow("empty payload is the bare header") << QByteArray() << QStringList() << QByteArray::fromHex("04070102");
        QTest::newRow("payload follows the header") << QByteArray("xy") << QStringList()
                                                    << QByteArray::fromHex("060701027879");
        // 4 + 124 is 128, hex 80, the first length that would turn negative in a signed byte.
        QTest::newRow("124 bytes: the length byte is unsigned") << QByteArray(124, 'q') << QStringList()
                                                                << char(128) + QByteArray::fromHex("070102") + QByteArray(124, 'q');
        QTest::newRow("251 bytes fill the datagram") << max << QStringList() << char(255) + QByteArray::fromHex("070102") + max;
        // Each text that is not empty goes as its length and its bytes, and one zero closes the
        // list: 4 + (1 + 3) + (1 + 2) + 1 is 12, hex 0c.
        QTest::newRow("texts: an empty one leaves no item")
            << QByteArray() << QStringList {QStringLiteral("abc"), QString(), QStringLiteral("de")}
            << QByteArray::fromHex("0c0701020361626302646500");
        QTest::newRow("three empty texts: only the closing zero")
            << QByteArray() << QStringList {QString(), QString(), QString()} << QByteArray::fromHex("0507010200");
        // The one character is two bytes, c3 a9, so its length byte says 2 and the datagram has 4
        // + 1 + 2 + 1 = 8 bytes.
        QTest::newRow("texts count UTF-8 bytes")
            << QByteArray() << QStringList {QStringLiteral("é"), QString(), QString()} << QByteArray::fromHex("0807010202c3a900");
        // Besides the header, the text's own length byte and the closing zero need room, which
        // leaves 255 - 4 - 2 = 249 characters.
        const QString longest(Communication::MaxDatagramLength - 4 - 2, QLatin1Char('t'));
        QTest::newRow("texts up to 255 bytes with the zero")
            << QByteArray() << QStringList {longest, QString(), QString()}
            << char(255) + QByteArray::fromHex("070102") + char(longest.size()) + longest.toLatin1() + '\0';
    }

    void sendsBothForms()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, texts);
        QFETCH(QByteArray, expected);

        QSignalSpy received(_device.get(), &SimulatedDevice::datagramReceived);
        QSignalSpy failed(_channel.get(), &Communication::s_send_fail);
        // An empty list chooses the payload form, so a row for the text form has to give three
        // entries, even when all are empty.
        if (texts.isEmpty())
            _channel->sendRequest(ip(), 7, 1, 2, payload);
        else
            _channel->sendRequest(ip(), 7, 1, 2, texts.at(0), texts.at(1), texts.at(2));
        QCOMPARE(_channel->lastError(), int(Communication::NoError));
        QCOMPARE(nextDatagram(received).toHex(), expected.toHex());
        QCOMPARE(failed.size(), 0);
    }

    void refusesWithoutSending_data()
    {
        QTest::addColumn<QString>("address"); // empty: the device's
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("failSignal");

        // 250 characters: with header, length byte and closing zero the datagram would be 256
        // bytes, one more than fits.
        const QString tooLongText(Communication::MaxDatagramLength - 4 - 1, QLatin1Char('t'));
        QTest::newRow("not an address") << QStringLiteral("10.0.0.256") << QByteArray() << QStringList()
                                        << int(Communication::InvalidIp) << false;
        // An empty column already means the device's address, so a dash stands for an empty
        // target.
        QTest::newRow("no address yet") << QStringLiteral("-") << QByteArray() << QStringList()
                                        << int(Communication::InvalidIp) << false;
        QTest::newRow("text form, not an address") << QStringLiteral("host") << QByteArray() << QStringList {QStringLiteral("a"), QString(), QString()}
                                                   << int(Communication::InvalidIp) << false;
        // A request that is too long also raises s_send_fail, once; a bad address only sets the
        // error code.
        QTest::newRow("252-byte payload") << QString() << QByteArray(Communication::MaxPayloadLength + 1, 'p') << QStringList()
                                          << int(Communication::RequestTooLong) << true;
        QTest::newRow("texts one byte over 255") << QString() << QByteArray() << QStringList {tooLongText, QString(), QString()}
                                                 << int(Communication::RequestTooLong) << true;
        QTest::newRow("a text longer than its length byte")
            << QString() << QByteArray() << QStringList {QString(300, QLatin1Char('t')), QString(), QString()}
            << int(Communication::RequestTooLong) << true;
    }

    void refusesWithoutSending()
    {
        QFETCH(QString, address);
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, texts);
        QFETCH(int, error);
        QFETCH(bool, failSignal);

        const QString target = address.isEmpty() ? ip() : address == QLatin1String("-") ? QString() : address;
        QSignalSpy raw(_device.get(), &SimulatedDevice::rawReceived);
        QSignalSpy failed(_channel.get(), &Communication::s_send_fail);
        if (texts.isEmpty())
            _channel->sendRequest(target, 7, 1, 2, payload);
        else
            _channel->sendRequest(target, 7, 1, 2, texts.at(0), texts.at(1), texts.at(2));
        QCOMPARE(_channel->lastError(), error);
        QCOMPARE(failed.size(), failSignal ? 1 : 0);

        // The next good request is the first thing the device hears, and clears the error.
        _channel->sendKeepAliveQuery();
        QCOMPARE(_channel->lastError(), int(Communication::NoError));
        QVERIFY(raw.wait(Timeout));
        QCOMPARE(raw.first().at(0).toByteArray().toHex(), QByteArray("04000000"));
    }

    // Settings and their queries wait for the session; the presence queries go out plain and
    // their plain answers come through, so a negotiation the device never completes does not
    // silence the check of whether it is there.
    void sendsOnlyPresenceQueriesWhileNegotiating()
    {
        _device->setSessionKeyText(Base);
        // Losing this many requests keeps the handshake open for the whole test; the short resend
        // interval below makes new ones come quickly.
        _device->dropEstablishRequests(1000);
        QSignalSpy requests(_device.get(), &SimulatedDevice::establishRequestReceived);
        QSignalSpy received(_device.get(), &SimulatedDevice::datagramReceived);
        QSignalSpy states(_channel.get(), &Communication::sig_dataCryptoSessionStateChanged);
        _channel->setCryptoSessionResendInterval(60);
        _channel->startDataCryptoSession(Base);
        // States used in these tests: 0 without a session, 1 while negotiating, 2 once it is
        // agreed.
        QTRY_COMPARE_WITH_TIMEOUT(_channel->cryptoState(), 1, Timeout);
        QVERIFY(_channel->hasDataCryptoSession());
        QVERIFY(states.size() >= 1);

        _channel->sendDeviceNameQuery();
        QCOMPARE(_channel->lastError(), int(Communication::CryptoSessionNegotiating));
        _channel->sendDeviceNameSet(QStringLiteral("x"));
        QCOMPARE(_channel->lastError(), int(Communication::CryptoSessionNegotiating));
        // Waits for two more establish requests. They show that the worker has been busy since the
        // refused calls, so an empty list afterwards means nothing was sent, not that it was still
        // on its way.
        const int seen = requests.size();
        QTRY_VERIFY_WITH_TIMEOUT(requests.size() > seen + 1, Timeout);
        QCOMPARE(received.size(), 0);
        QVERIFY(_log->text().contains(QLatin1String("blocked due to CryptoSessionStateNegotiating")));

        QSignalSpy replies(_channel.get(), &Communication::s_REPLY);
        // Only now does the device answer by itself, so the replies that follow belong to the two
        // presence queries.
        _device->setAnswersLegacyRequests(true);
        _channel->sendKeepAliveQuery();
        QCOMPARE(_channel->lastError(), int(Communication::NoError));
        _channel->sendDeviceIdQueryAdvanced();
        QCOMPARE(_channel->lastError(), int(Communication::NoError));
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 2, Timeout);
        QCOMPARE(received.at(0).at(0).toByteArray().toHex(), QByteArray("04000000"));
        // Argument 1 is false for a plain datagram; the test with an agreed session sees true.
        QCOMPARE(received.at(0).at(1).toBool(), false);
        QCOMPARE(received.at(1).at(0).toByteArray().toHex(), QByteArray("04400100"));
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 2, Timeout);
        QCOMPARE(replies.at(0).at(0).toInt(), 0);
        QCOMPARE(replies.at(1).at(0).toInt(), 64);
        QCOMPARE(_channel->cryptoState(), 1);
    }

    void addressChangeEndsTheSession_data()
    {
        QTest::addColumn<bool>("change");

        QTest::newRow("same address keeps it") << false;
        QTest::newRow("another address ends it") << true;
    }

    void addressChangeEndsTheSession()
    {
        QFETCH(bool, change);

        _device->setSessionKeyText(Base);
        _channel->startDataCryptoSession(Base);
        QTRY_COMPARE_WITH_TIMEOUT(_channel->cryptoState(), 2, Timeout);
        // Made after the session stands, so that the steps towards it are not counted.
        QSignalSpy states(_channel.get(), &Communication::sig_dataCryptoSessionStateChanged);
        _channel->setDeviceIp(change ? QStringLiteral("127.0.0.1") : ip());
        if (change) {
            // The stop is carried out later by the worker, so the state is read after the signal.
            QVERIFY(states.wait(Timeout));
            QCOMPARE(states.last().at(0).toInt(), 0);
            QCOMPARE(_channel->cryptoState(), 0);
        } else {
            // A round trip through the worker shows that no stop was queued.
            QSignalSpy received(_device.get(), &SimulatedDevice::datagramReceived);
            _channel->sendKeepAliveQuery();
            QVERIFY(received.wait(Timeout));
            QCOMPARE(received.first().at(1).toBool(), true);
            QCOMPARE(_channel->cryptoState(), 2);
            QCOMPARE(states.size(), 0);
        }
    }

    void firstAddressLeavesTheSocketAlone()
    {
        Communication fresh(nullptr, _manager.get());
        QSignalSpy states(&fresh, &Communication::sig_dataCryptoSessionStateChanged);
        fresh.setDeviceIp(ip());
        fresh.sendKeepAliveQuery();
        QSignalSpy raw(_device.get(), &SimulatedDevice::rawReceived);
        QVERIFY(raw.wait(Timeout));
        QCOMPARE(states.size(), 0);
    }

    void walksReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("items"); // "option/sub/arg payload-hex"
        QTest::addColumn<int>("ends");          // s_PROTOCOL_END count

        // An item without payload keeps the space before it, hence the trailing blank. Hex 04 is
        // the length of the bare header.
        QTest::newRow("keep-alive") << QByteArray::fromHex("04000000") << QStringList {"0/0/0 "} << 1;
        // Skipping an item still finishes the walk, so the end signal comes once without any item.
        QTest::newRow("keep-alive of 5 bytes is skipped") << QByteArray::fromHex("0500000000") << QStringList() << 1;
        // The sub byte 07 stays in its place and is also handed on as a one-byte payload.
        QTest::newRow("user number travels in the sub byte") << QByteArray::fromHex("040a0700") << QStringList {"10/7/0 07"} << 1;
        // Hex 27 is 39. Sub-operations 32 and 31 are turned into the payloads 01 and 00; the set
        // form below hands on none.
        QTest::newRow("idle mode awake") << QByteArray::fromHex("04272000") << QStringList {"39/32/0 01"} << 1;
        QTest::newRow("idle mode asleep") << QByteArray::fromHex("04271f00") << QStringList {"39/31/0 00"} << 1;
        QTest::newRow("idle mode set") << QByteArray::fromHex("04270203") << QStringList {"39/2/3 "} << 1;
        // The sub byte goes in front as a field of its own, length 01 and value 01, and the
        // received payload follows unchanged.
        QTest::newRow("network interface: mode becomes the first field")
            << QByteArray::fromHex("093201000373736964") << QStringList {"50/1/0 01010373736964"} << 1;
        QTest::newRow("display query copies the argument") << QByteArray::fromHex("04340005") << QStringList {"52/0/5 05"} << 1;
        QTest::newRow("display set answered only for reboot-needed") << QByteArray::fromHex("04340105") << QStringList() << 1;
        QTest::newRow("display set reboot-needed") << QByteArray::fromHex("04340112") << QStringList {"52/1/18 "} << 1;
        QTest::newRow("edition in the sub byte") << QByteArray::fromHex("04360200") << QStringList {"54/2/0 02"} << 1;
        QTest::newRow("reset schedule set: 0 becomes 127") << QByteArray::fromHex("043e0100") << QStringList {"62/1/127 "} << 1;
        QTest::newRow("reset schedule query") << QByteArray::fromHex("063e02001705") << QStringList {"62/2/0 1705"} << 1;
        QTest::newRow("slideshow started") << QByteArray::fromHex("043f0000") << QStringList {"63/0/0 53544152545f5355434345535323"} << 1;
        QTest::newRow("sleep timer one-byte list is skipped") << QByteArray::fromHex("054200020a") << QStringList() << 1;
        // The argument 02 is put before the three bytes of the list; the row above has one byte
        // and yields nothing.
        QTest::newRow("sleep timer list") << QByteArray::fromHex("074200020a0b0c") << QStringList {"66/0/2 020a0b0c"} << 1;
        // The argument is read as signed, 246 - 256 = -10, while the payload keeps the raw byte
        // f6.
        QTest::newRow("blue light query") << QByteArray::fromHex("044300f6") << QStringList {"67/0/-10 f6"} << 1;
        QTest::newRow("blue light set") << QByteArray::fromHex("04430101") << QStringList {"67/1/1 "} << 1;
        QTest::newRow("audio output list") << QByteArray::fromHex("064400000105") << QStringList {"68/0/0 0105"} << 1;
        QTest::newRow("audio sampling rate") << QByteArray::fromHex("04440203") << QStringList {"68/2/3 03"} << 1;
        QTest::newRow("hardware query") << QByteArray::fromHex("04450001") << QStringList {"69/0/1 01"} << 1;
        QTest::newRow("channels without list") << QByteArray::fromHex("0546060101") << QStringList {"70/6/1 060101"} << 1;
        // The byte 09 announces nine characters but only one follows, so the item is dropped while
        // the walk still ends.
        QTest::newRow("channels with a wrong count") << QByteArray::fromHex("07460601010931") << QStringList() << 1;
        QTest::newRow("miracast enabled query") << QByteArray::fromHex("04560301") << QStringList {"86/3/1 01"} << 1;
        QTest::newRow("miracast set") << QByteArray::fromHex("04560401") << QStringList {"86/4/1 "} << 1;
        QTest::newRow("moderator query answer") << QByteArray::fromHex("04670113") << QStringList {"103/1/19 13"} << 1;
        QTest::newRow("moderator removed") << QByteArray::fromHex("04670100") << QStringList {"103/1/0 "} << 1;
        // Hex 69 is 105, the first option past the highest one taken.
        QTest::newRow("option above 104 is skipped") << QByteArray::fromHex("04690001") << QStringList() << 1;
        QTest::newRow("option without a row is skipped") << QByteArray::fromHex("04070001") << QStringList() << 1;
        // Shorter than the 4-byte header, so no walk starts and no end signal comes.
        QTest::newRow("3 bytes: dropped before the walk") << QByteArray::fromHex("030000") << QStringList() << 0;
        QTest::newRow("length byte 10 in 12 bytes") << QByteArray::fromHex("0a0000000000000000000000") << QStringList() << 0;
        QByteArray over(300, 'x');
        // The length byte is 300 - 256 = 44, what 300 leaves in a single byte. After the cut 256
        // bytes remain, which 44 does not match either.
        over[0] = char(300 - 256);
        QTest::newRow("a datagram over 256 bytes is cut, then refused") << over << QStringList() << 0;
    }

    void walksReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, items);
        QFETCH(int, ends);

        QVERIFY(learnChannelAddress());
        QSignalSpy replies(_channel.get(), &Communication::s_REPLY);
        QSignalSpy protocolEnd(_channel.get(), &Communication::s_PROTOCOL_END);
        _device->sendRaw(reply, QHostAddress::LocalHost, _channelPort);
        // A keep-alive after it shows when the datagram has been handled.
        _device->sendRaw(QByteArray::fromHex("04000000"), QHostAddress::LocalHost, _channelPort);
        // The marker keep-alive adds one end signal and one item of its own, which takeLast()
        // removes before the comparison.
        QTRY_COMPARE_WITH_TIMEOUT(protocolEnd.size(), ends + 1, Timeout);
        QStringList seen = replyItemTexts(replies);
        QCOMPARE(seen.takeLast(), QStringLiteral("0/0/0 "));
        QCOMPARE(seen, items);
        // A missing end signal alone could also mean a lost datagram; the log line shows that it
        // arrived and was refused.
        if (ends == 0)
            QVERIFY(_log->text().contains(QLatin1String("Communication::processPendingDatagrams drop packet because the")));
    }

    void walksRepliesWithPayloads_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("item");

        // The literal is split after the last escape because the letter a would be read as a
        // further hex digit. The explicit 8 is needed since the zero bytes would otherwise end the
        // text.
        QTest::newRow("display supported list, sub 0 only") << QByteArray("\x08\x34\x00\x00" "a,1;", 8) << "52/0/0 612c313b";
        QTest::newRow("slideshow progress") << QByteArray("\x06\x3f\x03\x04" "AB", 6) << "63/0/0 4142";
        // Hex 0b is 11: 4 header bytes, 01, the count 05 and five characters. The count matches
        // and is left out of the item, whose payload starts with sub-operation and argument.
        QTest::newRow("channel list without its count byte")
            << QByteArray("\x0b\x46\x06\x01\x01\x05" "1,6,1", 11) << "70/6/1 060101312c362c31";
        QTest::newRow("settings password payload") << QByteArray("\x07\x33\x00\x00" "pwd", 7) << "51/0/0 707764";
        QTest::newRow("time zone") << QByteArray("\x07\x4a\x00\x00" "UTC", 7) << "74/0/0 555443";
        QTest::newRow("ntp set drops its payload") << QByteArray("\x05\x4b\x01\x01" "x", 5) << "75/1/1 ";
        QTest::newRow("200 bytes make one item")
            << QByteArray("\xc8\x0b\x00\x00", 4) + QByteArray(196, 'h') << "11/0/0 " + QString(QByteArray(196, 'h').toHex());
    }

    void walksRepliesWithPayloads()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, item);

        QVERIFY(learnChannelAddress());
        QSignalSpy replies(_channel.get(), &Communication::s_REPLY);
        QSignalSpy protocolEnd(_channel.get(), &Communication::s_PROTOCOL_END);
        _device->sendRaw(reply, QHostAddress::LocalHost, _channelPort);
        // The end signal follows the items of a datagram, so they are complete here.
        QVERIFY(protocolEnd.wait(Timeout));
        QCOMPARE(replyItemTexts(replies), QStringList {item});
        // The password row sends pwd, and that payload must not show up in the log as text.
        QVERIFY2(!_log->text().contains(QLatin1String("pwd")), qPrintable(_log->text()));
    }

    void identityRepliesAnnounceTheDevice_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("identity"); // "id flag", "version", "type"

        QTest::newRow("device id") << QByteArray("\x07\x40\x00\x00" "ABC", 7) << "64/0/0 414243" << "id ABC 0";
        // Hex 45 is the letter E, 69. A flag is appended to the id after a comma, both in the item
        // and in the announced id; zero adds nothing.
        QTest::newRow("advanced id with flag E") << QByteArray("\x07\x40\x01\x45" "ABC", 7) << "64/1/69 4142432c45" << "id ABC,E 69";
        QTest::newRow("advanced id without flag") << QByteArray("\x07\x40\x01\x00" "ABC", 7) << "64/1/0 414243" << "id ABC 0";
        QTest::newRow("version") << QByteArray("\x09\x37\x00\x00" "3.1.0", 9) << "55/0/0 332e312e30" << "version 3.1.0";
        QTest::newRow("model") << QByteArray("\x12\x39\x00\x00" "ZeloBeam-ZB-B8", 18)
                               << "57/0/0 " + QString(QByteArray("ZeloBeam-ZB-B8").toHex()) << "type 1";
        // Two complete replies, each with its own header, 9 + 10 bytes; the outer length is 4 + 19
        // = 23. Version and type are picked out of them while the item hands on the block as it
        // came.
        const QByteArray nested = QByteArray("\x09\x37\x00\x00" "2.4.0", 9) + QByteArray("\x0a\x39\x00\x00" "ZP-J73", 10);
        QTest::newRow("all data carries version and model")
            << char(4 + nested.size()) + QByteArray("\x01\x00\x00", 3) + nested << "1/0/0 " + QString(nested.toHex())
            << "version 2.4.0, type 11";
        // Both signals come even without the parts, with an empty version and type 0.
        QTest::newRow("all data without them still announces")
            << QByteArray::fromHex("04010000") << "1/0/0 " << "version , type 0";
    }

    void identityRepliesAnnounceTheDevice()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, item);
        QFETCH(QString, identity);

        QVERIFY(learnChannelAddress());
        QSignalSpy replies(_channel.get(), &Communication::s_REPLY);
        QSignalSpy ids(_channel.get(), &Communication::s_DeviceID);
        QSignalSpy versions(_channel.get(), &Communication::s_DeviceVersion);
        QSignalSpy types(_channel.get(), &Communication::s_DeviceType);
        QSignalSpy protocolEnd(_channel.get(), &Communication::s_PROTOCOL_END);
        _device->sendRaw(reply, QHostAddress::LocalHost, _channelPort);
        QVERIFY(protocolEnd.wait(Timeout));
        QCOMPARE(replyItemTexts(replies), QStringList {item});
        QStringList seen;
        for (const QList<QVariant> &id : ids)
            seen << QStringLiteral("id %1 %2").arg(id.at(0).toString()).arg(int(id.at(1).value<char>()));
        QStringList announced;
        for (const QList<QVariant> &version : versions)
            announced << QStringLiteral("version %1").arg(version.at(0).toString());
        for (const QList<QVariant> &type : types)
            announced << QStringLiteral("type %1").arg(type.at(0).toInt());
        // Version and type join into one entry, so a list of exactly one also proves that no other
        // kind of identity was announced.
        if (!announced.isEmpty())
            seen << announced.join(QStringLiteral(", "));
        QCOMPARE(seen, QStringList {identity});
    }

    void takesRepliesFromTheDeviceAddressOnly_data()
    {
        QTest::addColumn<bool>("sameAddress");
        QTest::addColumn<QStringList>("items");

        // A dropped datagram gives no end signal either, so the number of items expected is also
        // the number of end signals to wait for.
        QTest::newRow("another address, the command port") << false << QStringList {QStringLiteral("0/0/0 ")};
        // A device may answer from an ephemeral port; its address is what counts.
        QTest::newRow("the device's address, another port")
            << true << QStringList {QStringLiteral("58/0/0 626164"), QStringLiteral("0/0/0 ")};
    }

    void takesRepliesFromTheDeviceAddressOnly()
    {
        QFETCH(bool, sameAddress);
        QFETCH(QStringList, items);

        QVERIFY(learnChannelAddress());
        QUdpSocket stranger;
        SimulatedDevice other;
        // Port 0 gives the stranger an ephemeral port on the device's address; the other device
        // has an address of its own.
        if (sameAddress)
            QVERIFY(stranger.bind(_device->address(), 0));
        else
            QVERIFY(other.start());
        QSignalSpy replies(_channel.get(), &Communication::s_REPLY);
        QSignalSpy protocolEnd(_channel.get(), &Communication::s_PROTOCOL_END);
        const QByteArray name("\x07\x3a\x00\x00" "bad", 7);
        if (sameAddress)
            stranger.writeDatagram(name, QHostAddress::LocalHost, _channelPort);
        else
            other.sendRaw(name, QHostAddress::LocalHost, _channelPort);
        _device->sendRaw(QByteArray::fromHex("04000000"), QHostAddress::LocalHost, _channelPort);
        QTRY_COMPARE_WITH_TIMEOUT(protocolEnd.size(), items.size(), Timeout);
        QCOMPARE(replyItemTexts(replies), items);
    }

    void progressTextsReachTheirDeviceOnly_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("items");

        // Exactly one mark is accepted: the number before it becomes the argument of item 60/1 and
        // the rest its payload. A missing number counts as 0, and texts with no mark or two give
        // no item.
        QTest::newRow("state and message") << QByteArray("5#Downloading") << QStringList {"60/1/5 " + QString(QByteArray("Downloading").toHex())};
        QTest::newRow("state alone") << QByteArray("5#") << QStringList {QStringLiteral("60/1/5 ")};
        QTest::newRow("no state") << QByteArray("#x") << QStringList {QStringLiteral("60/1/0 78")};
        QTest::newRow("two marks") << QByteArray("a#b#c") << QStringList();
        QTest::newRow("no mark") << QByteArray("x") << QStringList();
    }

    void progressTextsReachTheirDeviceOnly()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, items);

        qurTcpServer *server = Communication::upgradeProgressServer();
        QVERIFY(server && server->isListening());
        Communication mine(nullptr, _manager.get());
        mine.setDeviceIp(QStringLiteral("127.0.0.2"));
        Communication longer(nullptr, _manager.get());
        longer.setDeviceIp(QStringLiteral("127.0.0.12"));
        QSignalSpy mineReplies(&mine, &Communication::s_REPLY);
        QSignalSpy longerReplies(&longer, &Communication::s_REPLY);
        QSignalSpy in(server, &qurTcpServer::In);

        QTcpSocket client;
        QVERIFY(client.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
        client.connectToHost(QHostAddress::LocalHost, server->serverPort());
        QVERIFY(client.waitForConnected(Timeout));
        client.write(text);
        QVERIFY(in.wait(Timeout));
        QCOMPARE(replyItemTexts(mineReplies), items);
        QCOMPARE(longerReplies.size(), 0);
    }
    // What the progress listener counts as devices follows the channels' addresses.
    void channelsNameTheirDevicesToTheProgressListener()
    {
        qurTcpServer *server = Communication::upgradeProgressServer();
        QVERIFY(server);
        const QHostAddress first(QStringLiteral("127.0.0.21"));
        const QHostAddress second(QStringLiteral("127.0.0.22"));
        auto one = std::make_unique<Communication>(nullptr, _manager.get());
        auto two = std::make_unique<Communication>(nullptr, _manager.get());
        one->setDeviceIp(first.toString());
        two->setDeviceIp(first.toString());
        QVERIFY(server->isDevice(first));
        // Moved to another address: the first stays while the other channel still talks to it.
        one->setDeviceIp(second.toString());
        QVERIFY(server->isDevice(first));
        QVERIFY(server->isDevice(second));
        // Destroying a channel withdraws its address as well, and this was the last one naming the
        // first.
        two.reset();
        QVERIFY(!server->isDevice(first));
        QVERIFY(server->isDevice(second));
        one.reset();
        QVERIFY(!server->isDevice(second));
    }
};

// Runs with a core application only: sockets and spies need an event loop, but no display.
QTEST_GUILESS_MAIN(tst_Communication)
#include "tst_communication.moc"
