/*
 * Drives the progress server over real loopback sockets, with clients bound to different source
 * addresses so that one machine can play several devices and strangers. Server and clients share
 * the test's thread, so the server accepts, reads and drops connections only while a wait or a
 * QTRY macro runs the event loop. Each test creates its own server on a free port, sets up signal
 * spies before the first connection and then checks the signals, the client count and the socket
 * states. The later tests fill the server with slow or unlisted clients and check that a listed
 * device still gets its progress text through.
 */
#include "legacy/qurtcpserver.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Binds the source address before connecting, since the server tells its peers apart by it; port 0
// lets the system choose one. A non-null result only means that the TCP handshake is done. The
// server may not have accepted the connection yet, or may still close it, so callers wait for a
// server signal or a state change before they rely on it. Returns null when no connection is made
// within 3 seconds.
std::unique_ptr<QTcpSocket> connectFrom(const QString &source, quint16 port)
{
    auto client = std::make_unique<QTcpSocket>();
    client->bind(QHostAddress(source), 0);
    client->connectToHost(QHostAddress::LocalHost, port);
    if (!client->waitForConnected(3000))
        return nullptr;
    return client;
}

} // namespace

class tst_QurTcpServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void relaysEachTextWithItsSender_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("received");

        QTest::newRow("state and message") << QByteArray("5#Downloading") << QStringLiteral("5#Downloading");
        // The explicit length is needed, as the constructor would otherwise stop at the zero: 6
        // bytes of text, the zero and 4 more bytes make 11.
        QTest::newRow("bytes after a zero are ignored") << QByteArray("6#Done\0junk", 11) << QStringLiteral("6#Done");
        // The two bytes c3 a4 must arrive as the one character ä, which fails if the bytes are
        // read as Latin-1.
        QTest::newRow("utf-8 text") << QByteArray("7#Fehlgeschlagen \xc3\xa4") << QStringLiteral("7#Fehlgeschlagen ä");
    }

    void relaysEachTextWithItsSender()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QString, received);

        qurTcpServer server;
        QVERIFY(server.start(0));
        // A spy records only what is emitted after its creation, so it has to exist before the
        // client connects.
        QSignalSpy in(&server, &qurTcpServer::In);
        auto client = connectFrom(QStringLiteral("127.0.0.2"), server.serverPort());
        QVERIFY(client);
        client->write(sent);
        QVERIFY(in.wait(3000));
        QCOMPARE(in.first().at(0).toString(), QStringLiteral("127.0.0.2"));
        QCOMPARE(in.first().at(1).toString(), received);
    }

    void forgetsClosedClients()
    {
        qurTcpServer server;
        QVERIFY(server.start(0));
        QSignalSpy exits(&server, &qurTcpServer::ClientExit);
        auto client = connectFrom(QStringLiteral("127.0.0.3"), server.serverPort());
        QVERIFY(client);
        // Waits until the server has listed the client; without this the final count of 0 could
        // also hold for a client that was never accepted.
        QTRY_COMPARE_WITH_TIMEOUT(server.clientCount(), 1, 3000);
        client->disconnectFromHost();
        QTRY_COMPARE_WITH_TIMEOUT(exits.size(), 1, 3000);
        // Compared without another wait: the client must be off the list by the time ClientExit
        // has been seen.
        QCOMPARE(server.clientCount(), 0);
        QCOMPARE(exits.first().at(1).toString(), QStringLiteral("127.0.0.3"));
    }

    void capsConnectionsAndDropsIdleOnes()
    {
        // Room for one client, and 300 ms of silence before a client is dropped.
        qurTcpServer server(nullptr, 1, 300);
        server.addDevice(QStringLiteral("127.0.0.4"));
        QVERIFY(server.start(0));
        QSignalSpy exits(&server, &qurTcpServer::ClientExit);
        QSignalSpy in(&server, &qurTcpServer::In);
        auto first = connectFrom(QStringLiteral("127.0.0.4"), server.serverPort());
        QVERIFY(first);
        QTRY_COMPARE_WITH_TIMEOUT(server.clientCount(), 1, 3000);
        // A device is not pushed out by a newcomer.
        first->write("5#Downloading");
        QVERIFY(in.wait(3000));

        auto second = connectFrom(QStringLiteral("127.0.0.5"), server.serverPort());
        QVERIFY(second);
        // The system completes the handshake before the server decides, so a refused client does
        // connect at first. The refusal shows only when its socket falls back to the unconnected
        // state.
        QTRY_COMPARE_WITH_TIMEOUT(int(second->state()), int(QAbstractSocket::UnconnectedState), 3000);
        QCOMPARE(server.clientCount(), 1);

        // The silent first client is dropped after the idle period.
        QTRY_COMPARE_WITH_TIMEOUT(exits.size(), 1, 3000);
        // One exit in total: the refused second client was never listed, so it must not be
        // reported as leaving.
        QCOMPARE(server.clientCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(int(first->state()), int(QAbstractSocket::UnconnectedState), 3000);
    }

    void slowConnectionsLeaveRoomForProgress_data()
    {
        QTest::addColumn<int>("senders");

        QTest::newRow("one address") << 1;
        QTest::newRow("twenty addresses fill every slot") << 20;
    }

    // Eighty connections that send a digit now and then, never a whole progress text, and a
    // device whose text still arrives at once.
    void slowConnectionsLeaveRoomForProgress()
    {
        QFETCH(int, senders);

        qurTcpServer server;
        QVERIFY(server.start(0));
        QSignalSpy connects(&server, &qurTcpServer::ClientConnect);
        std::vector<std::unique_ptr<QTcpSocket>> slow;
        for (int i = 0; i < 80; ++i) {
            // With one sender all eighty connections come from the same address; with twenty, the
            // last number runs from 1 to 20 and each address opens four.
            slow.push_back(connectFrom(QStringLiteral("127.0.1.%1").arg(1 + i % senders), server.serverPort()));
            QVERIFY(slow.back());
            // Counts every accepted connection, including those pushed out again later, so it
            // reaches 80 although far fewer may stay listed. Waiting in each round keeps the order
            // of acceptance fixed.
            QTRY_COMPARE_WITH_TIMEOUT(connects.size(), i + 1, 3000);
        }
        // Declared after the sockets, so it is destroyed before them and can't fire into a vector
        // that is already gone.
        QTimer trickle;
        connect(&trickle, &QTimer::timeout, [&] {
            for (const auto &client : slow) {
                // The server closes some of these connections to make room, so a socket is written
                // to only while it is still connected.
                if (client->state() == QAbstractSocket::ConnectedState)
                    client->write("5");
            }
        });
        trickle.start(100);
        // Two limits apply, the total and the share of each address. One address is held to its
        // share, while twenty addresses together reach the total.
        QCOMPARE(server.clientCount(), qMin(qurTcpServer::DefaultMaxClients, senders * qurTcpServer::DefaultMaxClientsPerAddress));

        QSignalSpy in(&server, &qurTcpServer::In);
        auto device = connectFrom(QStringLiteral("127.0.0.9"), server.serverPort());
        QVERIFY(device);
        device->write("5#Downloading");
        // Searches all recorded signals, as the test does not fix the position of the device's
        // text among them. The limit is 1 second and not the usual 3, because the text must get
        // through without a long wait for a slot.
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(in.cbegin(), in.cend(), [](const QList<QVariant> &signal) {
            return signal.at(0).toString() == QLatin1String("127.0.0.9") && signal.at(1).toString() == QLatin1String("5#Downloading");
        }), 1000);
    }

    void connectionWithoutProgressHasADeadline()
    {
        qurTcpServer server;
        // At 50 ms a byte, about six bytes arrive before these 300 ms are over. The slow client is
        // therefore never silent for long and can only be cut by the deadline.
        server.setRequestDeadline(300);
        server.addDevice(QStringLiteral("127.0.0.6"));
        QVERIFY(server.start(0));
        QSignalSpy in(&server, &qurTcpServer::In);
        QSignalSpy exits(&server, &qurTcpServer::ClientExit);
        auto device = connectFrom(QStringLiteral("127.0.0.6"), server.serverPort());
        auto slow = connectFrom(QStringLiteral("127.0.0.7"), server.serverPort());
        QVERIFY(device);
        QVERIFY(slow);
        device->write("3#Installing");
        QVERIFY(in.wait(3000));
        // A byte every 50 ms would keep an idle timer from ever running out.
        QTimer trickle;
        connect(&trickle, &QTimer::timeout, [&] { slow->write("7"); });
        trickle.start(50);
        QTRY_COMPARE_WITH_TIMEOUT(int(slow->state()), int(QAbstractSocket::UnconnectedState), 3000);
        // Exactly one exit, from the stranger's address, also shows that the listed device was not
        // dropped along with it.
        QTRY_COMPARE_WITH_TIMEOUT(exits.size(), 1, 3000);
        QCOMPARE(exits.first().at(1).toString(), QStringLiteral("127.0.0.7"));
        // The device keeps its connection past the deadline and goes on reporting.
        QCOMPARE(int(device->state()), int(QAbstractSocket::ConnectedState));
        in.clear();
        device->write("6#Done");
        QVERIFY(in.wait(3000));
        QCOMPARE(in.last().at(1).toString(), QStringLiteral("6#Done"));
    }
    void strangersLeaveRoomForADevice_data()
    {
        QTest::addColumn<bool>("deviceFirst");

        QTest::newRow("device connects after the strangers") << false;
        QTest::newRow("device connected before the strangers") << true;
    }

    // Sixteen addresses fill every slot, each connection with a progress text of its own that no
    // channel takes; a device of the list still gets its text through at once.
    void strangersLeaveRoomForADevice()
    {
        QFETCH(bool, deviceFirst);

        qurTcpServer server;
        server.addDevice(QStringLiteral("127.0.0.9"));
        QVERIFY(server.start(0));
        QSignalSpy connects(&server, &qurTcpServer::ClientConnect);
        QSignalSpy in(&server, &qurTcpServer::In);
        std::unique_ptr<QTcpSocket> device;
        // A device that connects first stays silent while the strangers talk, which makes it the
        // client idle for longest when room is needed. Being on the list has to protect it.
        if (deviceFirst) {
            device = connectFrom(QStringLiteral("127.0.0.9"), server.serverPort());
            QVERIFY(device);
            QTRY_COMPARE_WITH_TIMEOUT(connects.size(), 1, 3000);
        }
        std::vector<std::unique_ptr<QTcpSocket>> strangers;
        // Opens as many strangers as there are slots. In the row where the device is already
        // connected that is one connection too many, so a stranger has to give way.
        for (int i = 0; i < qurTcpServer::DefaultMaxClients; ++i) {
            strangers.push_back(connectFrom(QStringLiteral("127.0.2.%1").arg(1 + i % 16), server.serverPort()));
            QVERIFY(strangers.back());
            strangers.back()->write("1#x");
            // The device's own connection, if it came first, is already in the count, hence the
            // added 0 or 1.
            QTRY_COMPARE_WITH_TIMEOUT(connects.size(), int(deviceFirst) + i + 1, 3000);
        }
        // Every stranger still listed has been heard.
        QTRY_VERIFY_WITH_TIMEOUT(in.size() >= qurTcpServer::DefaultMaxClients - 1, 3000);
        QCOMPARE(server.clientCount(), qurTcpServer::DefaultMaxClients);

        if (!deviceFirst)
            device = connectFrom(QStringLiteral("127.0.0.9"), server.serverPort());
        QVERIFY(device);
        // Drops the strangers' texts, so that the search below looks at new signals only.
        in.clear();
        device->write("5#Downloading 10%");
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(in.cbegin(), in.cend(), [](const QList<QVariant> &signal) {
            return signal.at(0).toString() == QLatin1String("127.0.0.9") && signal.at(1).toString() == QLatin1String("5#Downloading 10%");
        }), 1000);
        QCOMPARE(int(device->state()), int(QAbstractSocket::ConnectedState));
        // Still exactly full: a device that came last took the place of a stranger and did not
        // raise the total.
        QCOMPARE(server.clientCount(), qurTcpServer::DefaultMaxClients);
    }

    void deviceSlowToStartKeepsItsConnection_data()
    {
        QTest::addColumn<bool>("listedBeforeConnecting");

        QTest::newRow("listed before it connects") << true;
        QTest::newRow("listed while it waits") << false;
    }

    // Its first text comes long after the time a stranger has: the connection stays.
    void deviceSlowToStartKeepsItsConnection()
    {
        QFETCH(bool, listedBeforeConnecting);

        qurTcpServer server;
        server.setRequestDeadline(300);
        if (listedBeforeConnecting)
            server.addDevice(QStringLiteral("127.0.0.6"));
        QVERIFY(server.start(0));
        QSignalSpy connects(&server, &qurTcpServer::ClientConnect);
        QSignalSpy in(&server, &qurTcpServer::In);
        auto device = connectFrom(QStringLiteral("127.0.0.6"), server.serverPort());
        QVERIFY(device);
        QTRY_COMPARE_WITH_TIMEOUT(connects.size(), 1, 3000);
        // Adding the address now must also cover a connection that was accepted earlier as a
        // stranger's and whose deadline is already running.
        if (!listedBeforeConnecting)
            server.addDevice(QStringLiteral("127.0.0.6"));
        // Accepted after the device: once it is cut, the device's time has run out too.
        auto stranger = connectFrom(QStringLiteral("127.0.0.7"), server.serverPort());
        QVERIFY(stranger);
        // Makes sure that the stranger was really accepted, so that its later disconnection comes
        // from the deadline and not from a refusal.
        QTRY_COMPARE_WITH_TIMEOUT(connects.size(), 2, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(int(stranger->state()), int(QAbstractSocket::UnconnectedState), 3000);
        QCOMPARE(int(device->state()), int(QAbstractSocket::ConnectedState));
        QCOMPARE(server.clientCount(), 1);

        device->write("5#Downloading 10%");
        QVERIFY(in.wait(3000));
        QCOMPARE(in.last().at(0).toString(), QStringLiteral("127.0.0.6"));
        QCOMPARE(in.last().at(1).toString(), QStringLiteral("5#Downloading 10%"));
        QCOMPARE(int(device->state()), int(QAbstractSocket::ConnectedState));
    }
    // Devices of the list are not bounded by the strangers' room, only by their own share.
    void devicesPassTheCapWithinTheirShare()
    {
        // A cap of one, which the first device uses up. What gets in afterwards does so only
        // because its address is on the list.
        qurTcpServer server(nullptr, 1);
        server.addDevice(QStringLiteral("127.0.0.4"));
        server.addDevice(QStringLiteral("127.0.0.5"));
        QVERIFY(server.start(0));
        QSignalSpy connects(&server, &qurTcpServer::ClientConnect);
        QSignalSpy in(&server, &qurTcpServer::In);
        auto first = connectFrom(QStringLiteral("127.0.0.4"), server.serverPort());
        QVERIFY(first);
        QTRY_COMPARE_WITH_TIMEOUT(connects.size(), 1, 3000);
        auto stranger = connectFrom(QStringLiteral("127.0.0.6"), server.serverPort());
        QVERIFY(stranger);
        QTRY_COMPARE_WITH_TIMEOUT(int(stranger->state()), int(QAbstractSocket::UnconnectedState), 3000);
        // A refused connection emits no ClientConnect, so the count stays at the first device's
        // one.
        QCOMPARE(connects.size(), 1);

        // Another device's connections come in past the cap, up to its share; beyond it, its own
        // idlest one makes room.
        std::vector<std::unique_ptr<QTcpSocket>> second;
        // The loop includes the upper bound and so opens one connection more than an address may
        // hold.
        for (int i = 0; i <= qurTcpServer::DefaultMaxClientsPerAddress; ++i) {
            second.push_back(connectFrom(QStringLiteral("127.0.0.5"), server.serverPort()));
            QVERIFY(second.back());
            // Round i adds connection i + 1 of this device to the one of the first device, hence 2
            // + i.
            QTRY_COMPARE_WITH_TIMEOUT(connects.size(), 2 + i, 3000);
            // Connection 0 stays silent and is thereby the idlest. Each later one sends a single
            // text, so i texts have arrived after round i; waiting for them settles who is idlest
            // before the next connection comes.
            if (i > 0)
                second.back()->write("5#Downloading");
            QTRY_COMPARE_WITH_TIMEOUT(in.size(), i, 3000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(int(second.front()->state()), int(QAbstractSocket::UnconnectedState), 3000);
        // The first device's connection plus a full share: the last newcomer replaced the silent
        // one and took nothing from the other device.
        QCOMPARE(server.clientCount(), 1 + qurTcpServer::DefaultMaxClientsPerAddress);
        QCOMPARE(int(first->state()), int(QAbstractSocket::ConnectedState));
    }
};

QTEST_GUILESS_MAIN(tst_QurTcpServer)
#include "tst_qurtcpserver.moc"
