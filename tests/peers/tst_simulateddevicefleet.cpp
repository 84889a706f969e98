/*
 * Starts fleets of simulated devices on loopback addresses and talks to them as a console would,
 * over UDP, TCP and TLS. The fleet tests fill an Options, check that start() returns the number
 * asked for, and compare what arrives over the network with the state read inside the device
 * through forEachDevice() or withDevice(). UDP queries share one client socket, bound in
 * initTestCase(), and askAll() files the replies by sender, so that an answer from the wrong
 * device shows up. The address arithmetic is tested last, without a fleet.
 */
#include "peers/device/simulateddevicefleet.h"
#include "peers/device/simulateddatachannel.h"
#include "peers/device/simulateddevicerestapi.h"
#include "peers/device/simulatedupgradechannel.h"
#include "peers/device/simulatedupgradeservice.h"

#include <QHash>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QSet>
#include <QSslSocket>
#include <QTcpSocket>
#include <QtEndian>
#include <QTest>
#include <QUdpSocket>

namespace {

// In milliseconds. For askAll() it limits the whole round, not the wait for each device.
constexpr int Timeout = 5000;
constexpr int Count = 40;

// Builds a legacy datagram: total length, option, sub, a zero status byte, then the payload.
// request(1, 0) is 04 01 00 00, and six bytes of payload make the first byte 0A. The length has a
// single byte, so the payload may have at most 251 bytes. The QByteArray in the middle makes each
// + join bytes; plain chars would be added as integers.
QByteArray request(int option, int sub, const QByteArray &payload = {})
{
    return char(4 + payload.size()) + QByteArray(1, char(option)) + char(sub) + '\0' + payload;
}

// An app-service frame of the hub service (16) as the console sends it without a session.
QByteArray hubFrame(int sub, const QByteArray &payload)
{
    QByteArray frame(8, '\0');
    // The first two bytes hold the length of the whole frame, header included: the 17-byte payload
    // {"groupId":"{g}"} gives 25, sent as 00 19. The header bytes not set here stay zero.
    qToBigEndian<quint16>(quint16(frame.size() + payload.size()), frame.data());
    frame[2] = char(16);
    frame[5] = char(sub);
    return frame + payload;
}

} // namespace

// A fleet of simulated devices in one process: consecutive addresses across a block boundary,
// each device answering on its own address with its own state.
class tst_SimulatedDeviceFleet : public QObject
{
    Q_OBJECT

private:
    QUdpSocket _client;

    // The replies to one request sent to every address, by sender.
    QHash<QString, QByteArray> askAll(const QList<QHostAddress> &addresses, const QByteArray &datagram,
                                      quint16 port = SimulatedDevice::CommandPort)
    {
        // A device that does not answer is no failure here, it is just absent from the result, so
        // callers check the size before they look at the replies. A second reply from one sender
        // replaces the first and does not count twice.
        QHash<QString, QByteArray> replies;
        for (const QHostAddress &address : addresses)
            _client.writeDatagram(datagram, address, port);
        QDeadlineTimer deadline(Timeout);
        while (replies.size() < addresses.size() && !deadline.hasExpired()) {
            // Pending datagrams are looked for before waiting, because the wait is for new
            // arrivals and could use up the deadline while replies already lie in the socket.
            if (!_client.hasPendingDatagrams() && !_client.waitForReadyRead(int(deadline.remainingTime())))
                break;
            while (_client.hasPendingDatagrams()) {
                const QNetworkDatagram reply = _client.receiveDatagram();
                replies.insert(QHostAddress(reply.senderAddress().toIPv4Address()).toString(), reply.data());
            }
        }
        return replies;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Port 0 lets the system choose a free port, to which the devices then reply.
        QVERIFY(_client.bind(QHostAddress::LocalHost, 0));
    }

    void playsManyDevices()
    {
        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.count = Count;
        // Near the end of a block, so the addresses cross into the next one.
        options.first = QHostAddress(QStringLiteral("127.0.%1.250").arg(QRandomGenerator::global()->bounded(64, 250)));
        options.model = QStringLiteral("ZP-J73");
        options.firmware = QStringLiteral("2.4.0");
        // With 16 devices to a thread, 40 devices do not fit on one or two, so the test also
        // covers a fleet spread over several threads.
        options.devicesPerThread = 16;
        QCOMPARE(fleet.start(options), Count);

        const QList<QHostAddress> addresses = fleet.addresses();
        QSet<quint32> distinct;
        for (const QHostAddress &address : addresses) {
            const quint32 ip = address.toIPv4Address();
            QVERIFY2((ip & 0xFF) != 0 && (ip & 0xFF) != 0xFF, qPrintable(address.toString()));
            distinct << ip;
        }
        QCOMPARE(distinct.size(), Count);

        // Option 0 is answered with the bare four-byte header, 04 00 00 00, so a reply shows only
        // that the device is there.
        const QHash<QString, QByteArray> alive = askAll(addresses, request(0, 0));
        QCOMPARE(alive.size(), Count);
        for (const QByteArray &reply : alive)
            QCOMPARE(reply.toHex(), QByteArray("04000000"));

        const QHash<QString, QByteArray> all = askAll(addresses, request(1, 0));
        QCOMPARE(all.size(), Count);
        // The model is looked for in the first device's reply and the firmware in the last one's,
        // so the options must have reached both ends of the fleet.
        QVERIFY(all.value(addresses.first().toString()).contains("ZP-J73"));
        QVERIFY(all.value(addresses.last().toString()).contains("2.4.0"));

        // A name set on one device stays on that device.
        const QList<QHostAddress> firstOnly {addresses.first()};
        // The payload is the length byte 4, the four letters and a closing zero; the explicit size
        // 5 covers the length byte and the letters. Only the arrival of an answer is checked here,
        // the effect by the query that follows.
        QCOMPARE(askAll(firstOnly, request(58, 1, QByteArray("\x04" "Hall", 5) + '\0')).size(), 1);
        const QHash<QString, QByteArray> names = askAll({addresses.at(0), addresses.at(1)}, request(58, 0));
        // mid(4) skips the header. In the reply to a query the name follows it directly, without
        // the length byte and closing zero of the set request.
        QCOMPARE(names.value(addresses.at(0).toString()).mid(4), QByteArray("Hall"));
        QVERIFY(names.value(addresses.at(1).toString()).mid(4) != "Hall");

        int seen = 0;
        // The counter is a local read right after the call, so forEachDevice() has to finish with
        // every device before it returns.
        fleet.forEachDevice([&seen](SimulatedDevice &) { ++seen; });
        QCOMPARE(seen, Count);
        fleet.stop();
        QCOMPARE(fleet.size(), 0);
    }

    void upgradeServiceOnEveryDevice()
    {
        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.count = 3;
        options.first = QHostAddress(QStringLiteral("127.0.%1.10").arg(QRandomGenerator::global()->bounded(64, 250)));
        options.upgradeServicePort = SimulatedDevice::UpgradeServicePort;
        QCOMPARE(fleet.start(options), 3);
        QHash<QString, QString> ids;
        fleet.forEachDevice([&ids](SimulatedDevice &device) {
            // A device enters the table only if it has an upgrade service on the port asked for,
            // so the size of 3 below proves this for each device. The id is copied out here, under
            // the fleet's control, since devices may live on other threads.
            if (device.upgradeService() && device.upgradeService()->peer().port() == SimulatedDevice::UpgradeServicePort)
                ids.insert(device.address().toString(), device.state().deviceId);
        });
        QCOMPARE(ids.size(), 3);
        // Each device answers the upgrade channel's info query with its own facts.
        const QHash<QString, QByteArray> infos
            = askAll(fleet.addresses(), SimulatedUpgradeChannel::datagram(1, {}), SimulatedDevice::UpgradePort);
        QCOMPARE(infos.size(), 3);
        // The expected id is looked up by the sender's address, so two devices that swapped their
        // ids would fail. The match is on raw JSON text and allows no space after the colon.
        for (auto it = infos.cbegin(); it != infos.cend(); ++it)
            QVERIFY2(it.value().contains(QByteArray("\"DeviceId\":\"" + ids.value(it.key()).toLatin1() + "\"")),
                     it.value().constData());
    }

    // Each device serves its HTTPS API on its own address, from its own state, with the device
    // password as the credentials; the password protects the API, so a request needs the token
    // of a login.
    void restApiOnEveryDevice()
    {
        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.count = 2;
        options.first = QHostAddress(QStringLiteral("127.0.%1.10").arg(QRandomGenerator::global()->bounded(64, 250)));
        options.devicePassword = QStringLiteral("fleet-pw");
        options.restApiPort = SimulatedDeviceRestApi::DefaultPort;
        QCOMPARE(fleet.start(options), 2);
        for (const QHostAddress &address : fleet.addresses()) {
            QString name;
            QString token;
            // Putting the address into the name makes it different on each device, so a reply
            // served from another device's state cannot pass. Name and token are copied to locals
            // because the requests run outside this callback.
            QVERIFY(fleet.withDevice(address, [&](SimulatedDevice &device) {
                device.state().deviceName = "Panel " + device.address().toString();
                name = device.state().deviceName;
                token = device.state().token;
            }));
            // Makes one connection for each request and returns what has arrived once the text
            // "until" is in it, the device closes, or the time is up. A failed handshake gives an
            // empty array, which then fails the caller's startsWith() check.
            const auto ask = [&address](const QByteArray &target, const QByteArray &headers, const QByteArray &until) {
                QSslSocket socket;
                // The device's certificate is its own.
                socket.setPeerVerifyMode(QSslSocket::VerifyNone);
                socket.connectToHostEncrypted(address.toString(), SimulatedDeviceRestApi::DefaultPort);
                if (!socket.waitForEncrypted(Timeout))
                    return QByteArray();
                // The Basic credentials go out with every request, the first one included, so its
                // 401 shows that the right password alone does not open the API without a token.
                socket.write("GET " + target + " HTTP/1.1\r\nHost: " + address.toString().toLatin1()
                             + "\r\nAuthorization: Basic " + QByteArray("user:fleet-pw").toBase64() + "\r\n" + headers
                             + "Connection: close\r\n\r\n");
                QByteArray reply;
                QDeadlineTimer deadline(Timeout);
                while (!reply.contains(until) && !deadline.hasExpired()
                       && socket.waitForReadyRead(int(deadline.remainingTime())))
                    reply += socket.readAll();
                return reply;
            };
            const QByteArray withoutToken = ask("/Zelo/v1/Deviceinfo/DeviceName", {}, "token require");
            QVERIFY2(withoutToken.startsWith("HTTP/1.1 401") && withoutToken.contains("token require"),
                     withoutToken.constData());
            // The login carries the password in its own "auth" header, and the token it returns
            // must be the one read from the device's state.
            const QByteArray login = ask("/Zelo/v1/getToken", "auth: fleet-pw\r\n", token.toLatin1());
            QVERIFY2(login.startsWith("HTTP/1.1 200") && login.contains(token.toLatin1()), login.constData());
            const QByteArray reply = ask("/Zelo/v1/Deviceinfo/DeviceName", "token: " + token.toLatin1() + "\r\n",
                                         name.toLatin1());
            QVERIFY2(reply.startsWith("HTTP/1.1 200") && reply.contains(name.toLatin1()), reply.constData());
        }
    }

    void defaultsAreAHealthyDevice_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QString>("password");
        QTest::addColumn<char>("idFlag");

        // The last column is the byte the device puts in the status position of its id reply: 'D'
        // for a plain device, 'E' for one that asks for a session. The password row keeps 'E', so
        // a password does not alter that choice.
        QTest::newRow("out of the box: a session, no password") << false << QString() << 'E';
        QTest::newRow("plain") << true << QString() << 'D';
        QTest::newRow("a password") << false << QStringLiteral("s3cret") << 'E';
    }

    // A device asks for a crypto session only when it completes one with its own id, the key the
    // console uses, and has one password on every channel or none on any: the settings lock the
    // console reads decides whether it asks, the upgrade service checks what it was given.
    void defaultsAreAHealthyDevice()
    {
        QFETCH(bool, plain);
        QFETCH(QString, password);
        QFETCH(char, idFlag);
        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.count = 2;
        options.first = QHostAddress(QStringLiteral("127.0.%1.30").arg(QRandomGenerator::global()->bounded(64, 250)));
        options.plain = plain;
        options.devicePassword = password;
        QCOMPARE(fleet.start(options), 2);
        const QList<QHostAddress> addresses = fleet.addresses();

        const QHash<QString, QByteArray> ids = askAll(addresses, request(64, 1));
        QCOMPARE(ids.size(), 2);
        QHash<QString, QString> keys;
        fleet.forEachDevice([&keys](SimulatedDevice &device) {
            keys.insert(device.address().toString(), device.sessionKeyText());
        });
        for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
            QCOMPARE(it.value().at(3), idFlag);
            // The id text starts after the four header bytes and must be the session key itself; a
            // plain device has no key, so an empty string is expected there.
            QCOMPARE(keys.value(it.key()), plain ? QString() : QString::fromLatin1(it.value().mid(4)));
        }

        // Option 51 returns the password as its payload. Without one the reply is just the header,
        // and mid(4) is empty like the password.
        const QHash<QString, QByteArray> locks = askAll(addresses, request(51, 0));
        QCOMPARE(locks.size(), 2);
        for (const QByteArray &reply : locks)
            QCOMPARE(reply.mid(4), password.toUtf8());
        // The upgrade channel has to tell the same story as option 51: "PublicKey" is empty
        // exactly when the device has no password.
        const QHash<QString, QByteArray> states
            = askAll(addresses, SimulatedUpgradeChannel::datagram(2, {}), SimulatedDevice::UpgradePort);
        QCOMPARE(states.size(), 2);
        for (const QByteArray &reply : states)
            QCOMPARE(reply.contains("\"PublicKey\":\"\""), password.isEmpty());
    }

    // Each device's data channel runs on the device's own address beside the legacy channel, and
    // misbehaves alone when its fault is set.
    void dataChannelFaultsPerDevice()
    {
        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.count = 3;
        options.first = QHostAddress(QStringLiteral("127.0.%1.20").arg(QRandomGenerator::global()->bounded(64, 250)));
        options.dataChannels = true;
        QCOMPARE(fleet.start(options), 3);
        const QList<QHostAddress> addresses = fleet.addresses();
        using Fault = SimulatedDeviceFleet::DataChannelFault;
        // One fleet carries three different faults at once, so a fault that spread to a neighbour
        // would break that neighbour's check below.
        QVERIFY(fleet.setDataChannelFault(addresses.at(0), Fault::Silent));
        QVERIFY(fleet.setDataChannelFault(addresses.at(1), Fault::AppServiceError));
        QVERIFY(fleet.setDataChannelFault(addresses.at(2), Fault::Refused));

        // Connects and sends one hub frame but reads nothing. The socket belongs to the caller, so
        // it stays open for the answer, or for the lack of one.
        const auto storeHub = [](const QHostAddress &address, QTcpSocket &socket) {
            socket.connectToHost(address, SimulatedDataChannel::AppServicePort);
            if (!socket.waitForConnected(Timeout))
                return false;
            socket.write(hubFrame(1, R"({"groupId":"{g}"})"));
            return socket.waitForBytesWritten(Timeout);
        };
        const auto requestsOf = [&fleet](const QHostAddress &address) {
            // Starts at -1 so that an address the fleet does not know cannot pass for a device
            // with no requests.
            int count = -1;
            fleet.withDevice(address, [&count](SimulatedDevice &device) { count = int(device.dataChannel()->requests().size()); });
            return count;
        };

        QTcpSocket silent;
        QVERIFY(storeHub(addresses.at(0), silent));
        // The device may handle the frame on another thread, so the count is polled. Waiting for
        // it to reach 1 shows that the frame was received, which makes the missing answer below a
        // real silence and not a lost request.
        QTRY_COMPARE_WITH_TIMEOUT(requestsOf(addresses.at(0)), 1, Timeout);
        QCOMPARE(silent.bytesAvailable(), 0);

        QTcpSocket failing;
        QVERIFY(storeHub(addresses.at(1), failing));
        // Eight bytes are a full frame header, enough for the two bytes read below. The short wait
        // inside the condition lets the socket take in data on each try.
        QTRY_VERIFY_WITH_TIMEOUT(failing.bytesAvailable() >= 8 || failing.waitForReadyRead(100), Timeout);
        const QByteArray reply = failing.readAll();
        // Byte 5 is the result, 1 here and 0 in the healed device's reply further down; byte 6
        // carries the error code.
        QCOMPARE(int(reply.at(5)), 1);
        QCOMPARE(int(reply.at(6)), SimulatedDeviceFleet::FaultAppServiceErrorCode);

        QTcpSocket refused;
        refused.connectToHost(addresses.at(2), SimulatedDataChannel::AppServicePort);
        QVERIFY(!refused.waitForConnected(Timeout));
        // The error is checked as well, since a connection that merely timed out would also make
        // waitForConnected() return false.
        QCOMPARE(refused.error(), QAbstractSocket::ConnectionRefusedError);

        // Cleared, the refusing device listens again and stores the hub.
        QVERIFY(fleet.setDataChannelFault(addresses.at(2), Fault::None));
        QTcpSocket healed;
        QVERIFY(storeHub(addresses.at(2), healed));
        QTRY_VERIFY_WITH_TIMEOUT(healed.bytesAvailable() >= 8 || healed.waitForReadyRead(100), Timeout);
        QCOMPARE(int(healed.readAll().at(5)), 0);
        // No device can have an address that ends in 0, because the fleet skips it, so this call
        // must report an unknown device.
        QVERIFY(!fleet.setDataChannelFault(QHostAddress(QStringLiteral("127.0.0.0")), Fault::None));
    }

    void nextAddressSkipsNetworkAndBroadcastBytes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("next");

        QTest::newRow("within a block") << "127.0.3.7" << "127.0.3.8";
        // Adding one to 254 would give the broadcast byte 255 and then the network byte 0, so both
        // are passed over and the next block starts at 1.
        QTest::newRow("past 254") << "127.0.3.254" << "127.0.4.1";
        QTest::newRow("out of loopback") << "127.255.255.254" << QString();
    }

    void nextAddressSkipsNetworkAndBroadcastBytes()
    {
        QFETCH(QString, address);
        QFETCH(QString, next);

        const QHostAddress result = SimulatedDeviceFleet::nextAddress(QHostAddress(address));
        QCOMPARE(result.isNull() ? QString() : result.toString(), next);
    }
};

QTEST_GUILESS_MAIN(tst_SimulatedDeviceFleet)
#include "tst_simulateddevicefleet.moc"
