/*
 * Runs the crypto session end to end over real UDP sockets on the loopback network. Each test gets
 * a new SimulatedDevice and a managed socket that share one key text; start() begins the
 * negotiation, and cryptoState() is 1 while it runs and 2 once the approval is taken. Signal spies
 * are attached before the action they watch, so that no signal is missed while the test waits. The
 * tests then compare what the device received with the socket's state.
 */
#include "legacy/datacryptosessionhandler.h"
#include "peers/device/envelopecipher.h"
#include "peers/device/simulateddevice.h"
#include "support/logcapture.h"
#include "transport/socket/managedsocketinterface.h"
#include "transport/socket/managedudpsocket.h"
#include "transport/socket/socketmanager.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <memory>

using namespace SocketManagerUV;

namespace {

const QString Base = QStringLiteral("SESSIONBASE-Kx93hQ");
const QString Token = QStringLiteral("Tq8vRz");
// Long enough that no resend crosses the device's answers, unless a test shortens it.
constexpr int ResendMsecs = 1500;
constexpr int ShortResendMsecs = 60;
constexpr int Timeout = 5000;

// The first byte counts itself, the three fixed bytes and the payload: "ab" gives 06 01 02 03 61
// 62. The payload may have at most 251 bytes for the count to fit.
QByteArray datagramOf(const QByteArray &payload)
{
    return char(4 + payload.size()) + QByteArray::fromHex("010203") + payload;
}

} // namespace

// The legacy channel's crypto session run by a managed UDP socket against a simulated device on
// its own 127.0.0.N: negotiation, resending, wrapping of traffic and who may steer it.
class tst_DataCryptoSessionNegotiation : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<LogCapture> _log;
    std::unique_ptr<SocketManager> _manager;
    std::unique_ptr<SimulatedDevice> _device;
    std::unique_ptr<ManagedUdpSocket> _socket;

    // Call this only after init() has given both sides the key text and the socket its handler
    // creator; a test that wants another resend interval sets it first.
    bool start() { return _socket->startDataCryptoSession(_device->address(), SimulatedDevice::CommandPort, Base); }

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
        _device->setSessionKeyText(Base);
        _device->setSessionToken(Token);
        _socket.reset(_manager->createUdpSocket(MASocketUiInterface::DatagramQueue));
        QVERIFY(_socket);
        _socket->setCryptoSessionHandlerCreator(__Communication::createDataCryptoSessionHandler);
        _socket->setCryptoSessionResendInterval(ResendMsecs);
        _log->clear();
    }

    void cleanup()
    {
        _socket.reset();
        _device.reset();
    }

    void establishesAndWrapsTraffic()
    {
        QSignalSpy approved(_device.get(), &SimulatedDevice::sessionApproved);
        QSignalSpy received(_device.get(), &SimulatedDevice::datagramReceived);
        QVERIFY(start());
        QTRY_COMPARE_WITH_TIMEOUT(_socket->cryptoState(), 2, Timeout);
        QCOMPARE(approved.size(), 1);
        // One request suffices because the resend interval of 1500 ms is far longer than a local
        // answer should take; a shorter one could add a second.
        QCOMPARE(_device->establishRequestCount(), 1);

        const QByteArray request = datagramOf("ab");
        _socket->socketInterface()->write(request, _device->address(), SimulatedDevice::CommandPort);
        QVERIFY(received.wait(Timeout));
        // The device hands over the datagram with token and encryption removed, so it equals what
        // was written. The token comes separately, and the last two arguments are the address and
        // port to reply to.
        QCOMPARE(received.last().at(0).toByteArray(), request);
        QCOMPARE(received.last().at(1).toBool(), true);
        QCOMPARE(received.last().at(2).toString(), Token);

        const QByteArray reply = datagramOf("reply");
        QSignalSpy ready(_socket.get(), &MASocketUiInterface::readyRead);
        _device->sendDatagram(reply, received.last().at(3).value<QHostAddress>(), received.last().at(4).value<quint16>());
        QVERIFY(ready.wait(Timeout));
        QByteArray plain(64, '\0');
        QHostAddress sender;
        plain.resize(_socket->readDatagram(plain.data(), plain.size(), &sender));
        QCOMPARE(plain, reply);
        QCOMPARE(sender, _device->address());

        const QString log = _log->text();
        QVERIFY(log.contains(QLatin1String("EstablishReq")));
        // The log may show the first five characters of the key text, since the search is for the
        // rest of it. The token may not appear at all.
        QVERIFY2(!log.contains(Base.mid(5)) && !log.contains(Token), qPrintable(log));
    }

    void resendsTheRequestUntilAnswered()
    {
        // The first two requests go unanswered, so the third is the earliest that can succeed. The
        // count is checked as a lower bound because another resend may leave before the answer
        // arrives.
        _device->dropEstablishRequests(2);
        _socket->setCryptoSessionResendInterval(ShortResendMsecs);
        QSignalSpy states(_socket.get(), &MASocketUiInterface::dataCryptoSessionStateChanged);
        QVERIFY(start());
        QTRY_COMPARE_WITH_TIMEOUT(_socket->cryptoState(), 2, Timeout);
        QVERIFY(_device->establishRequestCount() >= 3);
        // State 1 for each packet sent (at least three requests and the answer), then 2.
        QList<int> seen;
        for (const QList<QVariant> &state : states)
            seen << state.at(0).toInt();
        // Three requests and one answer give at least four times 1, and the final 2 makes five.
        // All entries but the last must be 1, so state 2 is reported once.
        QVERIFY2(seen.size() >= 5 && seen.last() == 2 && seen.count(1) == seen.size() - 1,
            qPrintable(QString::number(seen.size())));
    }

    void writesWhileNegotiatingAreDropped()
    {
        // At 60 ms apart, 1000 dropped requests last about 60 seconds, well past the 5-second
        // timeouts, so the session stays in negotiation.
        _device->dropEstablishRequests(1000);
        _socket->setCryptoSessionResendInterval(ShortResendMsecs);
        QSignalSpy requests(_device.get(), &SimulatedDevice::establishRequestReceived);
        QSignalSpy received(_device.get(), &SimulatedDevice::datagramReceived);
        QVERIFY(start());
        QVERIFY(requests.wait(Timeout));
        _socket->socketInterface()->write(datagramOf("lost"), _device->address(), SimulatedDevice::CommandPort);
        // The resend that follows the write shows it has been handled.
        const int seen = requests.size();
        QTRY_VERIFY_WITH_TIMEOUT(requests.size() > seen, Timeout);
        QCOMPARE(received.size(), 0);
        QCOMPARE(_socket->cryptoState(), 1);
    }

    void negotiationIsTakenFromTheDeviceOnly_data()
    {
        QTest::addColumn<bool>("sameAddress"); // else another 127.0.0.M on the command port

        QTest::newRow("another address") << false;
        // A device may answer from another source port than the one it listens on.
        QTest::newRow("the device's address, another port") << true;
    }

    void negotiationIsTakenFromTheDeviceOnly()
    {
        QFETCH(bool, sameAddress);

        _device->dropEstablishRequests(1000);
        QSignalSpy requests(_device.get(), &SimulatedDevice::establishRequestReceived);
        QVERIFY(start());
        QVERIFY(requests.wait(Timeout));
        const auto socketPort = requests.first().at(1).value<quint16>();

        QUdpSocket stranger;
        if (sameAddress) {
            QVERIFY(stranger.bind(_device->address(), 0));
        } else {
            const quint8 last = quint8(_device->address().toIPv4Address() & 0xFF);
            const QHostAddress other(QStringLiteral("127.0.0.%1").arg(last == 254 ? 253 : last + 1));
            // The command port makes the stranger look most like the device. If it is taken on
            // that address, any port will do, since the address is what must differ.
            if (!stranger.bind(other, SimulatedDevice::CommandPort))
                QVERIFY(stranger.bind(other, 0));
        }
        const QByteArray approval = EnvelopeCipher::packet(EnvelopeCipher::Approval, Base, 0x0101, Token.toUtf8());
        const QByteArray probe = datagramOf("probe");
        QSignalSpy ready(_socket.get(), &MASocketUiInterface::readyRead);
        stranger.writeDatagram(approval, QHostAddress::LocalHost, socketPort);
        if (sameAddress) {
            QTRY_COMPARE_WITH_TIMEOUT(_socket->cryptoState(), 2, Timeout);
            return;
        }
        // A plain datagram is delivered while negotiating; once it is in, the approval before it
        // has been handled.
        stranger.writeDatagram(probe, QHostAddress::LocalHost, socketPort);
        QVERIFY(ready.wait(Timeout));
        // The size is that of the probe, 9 bytes, so the refused approval was not queued as data
        // in front of it.
        QCOMPARE(_socket->pendingDatagramSize(), probe.size());
        QCOMPARE(_socket->cryptoState(), 1);

        _device->sendRaw(approval, QHostAddress::LocalHost, socketPort);
        QTRY_COMPARE_WITH_TIMEOUT(_socket->cryptoState(), 2, Timeout);
    }
};

QTEST_GUILESS_MAIN(tst_DataCryptoSessionNegotiation)
#include "tst_datacryptosessionnegotiation.moc"
