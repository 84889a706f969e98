/*
 * Exchanges datagrams between one managed UDP socket and a plain peer on the loopback, and checks
 * delivery, sizes, sender data and buffer use. Before each test the socket sends a greeting from
 * which the peer learns where to reply, and the test starts only after that send has been
 * reported. Incoming data is either queued, announced by readyRead and fetched with readDatagram,
 * or handed over directly in a signal once stream mode is set. Signal spies are created before the
 * traffic they count.
 */
#include "transport/socket/bufferpool.h"
#include "transport/socket/managedsocketinterface.h"
#include "transport/socket/managedudpsocket.h"
#include "transport/socket/socketmanager.h"

#include "support/sockettestsupport.h"

#include <QLoggingCategory>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <algorithm>
#include <memory>

using namespace SocketManagerUV;

// Managed UDP sockets against a plain UDP peer on 127.0.0.1.
class tst_ManagedUdpSocket : public QObject {
    Q_OBJECT

private:
    // Shared by all tests; each test's socket is destroyed in cleanup(), before cleanupTestCase()
    // destroys the manager.
    std::unique_ptr<SocketManager> _manager;
    std::unique_ptr<SocketTestSupport::LoopbackUdpPeer> _peer;
    std::unique_ptr<ManagedUdpSocket> _socket;

    QNetworkDatagram peerReceive() { return _peer->receive(); }

    // A failed QCOMPARE here marks the test as failed but returns only from this helper, so the
    // calling test runs on.
    void peerSend(const QByteArray &data) { QCOMPARE(_peer->send(data), qint64(data.size())); }

private Q_SLOTS:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("zelo.transport.socket.debug=false"));
        _manager = std::make_unique<SocketManager>();
    }

    void cleanupTestCase() { _manager.reset(); }

    void init()
    {
        _peer = std::make_unique<SocketTestSupport::LoopbackUdpPeer>();
        QVERIFY(_peer->bind());
        // Queue mode is the starting point for every test; the one for stream mode switches over
        // itself.
        _socket.reset(_manager->createUdpSocket(MASocketUiInterface::DatagramQueue));
        QVERIFY(_socket);
        // The socket is bound before anyone takes it; the peer learns its port from a first datagram.
        QSignalSpy written(_socket.get(), &MASocketUiInterface::bytesWritten);
        _socket->socketInterface()->write("hello", QHostAddress::LocalHost, _peer->port());
        const QNetworkDatagram hello = peerReceive();
        QCOMPARE(hello.data(), QByteArray("hello"));
        // Its report lands before the test starts counting the reports of its own sends.
        QTRY_COMPARE_WITH_TIMEOUT(written.size(), 1, 5000);
    }

    void cleanup()
    {
        _socket.reset();
        _peer.reset();
    }

    void repliesCarrySenderAddressAndPort()
    {
        QSignalSpy written(_socket.get(), &MASocketUiInterface::bytesWritten);
        QSignalSpy ready(_socket.get(), &MASocketUiInterface::readyRead);
        QCOMPARE(_socket->socketInterface()->write(
                     "ping", QHostAddress(QStringLiteral("127.0.0.1")), _peer->port()),
            qint64(4));
        QCOMPARE(peerReceive().data(), QByteArray("ping"));
        // The report may already have come while peerReceive() was waiting, in which case wait()
        // would time out; the size check covers that order.
        QVERIFY(written.wait(5000) || written.size() > 0);
        QCOMPARE(written.last().at(0).toLongLong(), qint64(4));

        peerSend("pong");
        QVERIFY(ready.wait(5000));
        QCOMPARE(_socket->pendingDatagramSize(), 4);
        // Zeroed and longer than the reply, so the four bytes read are followed by a NUL and can
        // be compared as a C string.
        char buffer[16] = {};
        QHostAddress sender;
        quint16 port = 0;
        QCOMPARE(_socket->readDatagram(buffer, sizeof buffer, &sender, &port), qint64(4));
        QCOMPARE(QByteArray(buffer), QByteArray("pong"));
        QCOMPARE(sender, QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(port, _peer->port());
    }

    void datagramSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("an empty datagram is dropped") << 0 << false;
        QTest::newRow("one byte") << 1 << true;
        QTest::newRow("as long as the receive buffer") << 16384 << true;
        QTest::newRow("one byte longer than the receive buffer is dropped, not cut") << 16385 << false;
    }

    void datagramSizes()
    {
        QFETCH(int, size);
        QFETCH(bool, delivered);
        QSignalSpy ready(_socket.get(), &MASocketUiInterface::readyRead);
        const QByteArray payload(size, 'p');
        peerSend(payload);
        peerSend("end"); // loopback keeps the order, so this one comes last
        // A dropped datagram emits nothing, so its absence is shown by the marker behind it. For
        // 16385 bytes one readyRead is expected, for 16384 bytes two.
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), delivered ? 2 : 1, 5000);

        QList<QByteArray> received;
        // Longer than the largest UDP payload, so readDatagram never has to cut here and a wrong
        // length would show in the comparison.
        QByteArray buffer(70000, '\0');
        while (_socket->hasPendingDatagrams())
            received.append(buffer.left(_socket->readDatagram(buffer.data(), buffer.size())));
        QCOMPARE(received, delivered ? (QList<QByteArray> { payload, "end" }) : QList<QByteArray> { "end" });
    }

    void readDatagramCutsAndMovesOn()
    {
        QSignalSpy ready(_socket.get(), &MASocketUiInterface::readyRead);
        peerSend("abcdef");
        peerSend("xyz");
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 2, 5000);

        char buffer[8] = {};
        // Reading 3 bytes of "abcdef" gives "abc" and discards "def"; the next read starts at the
        // following datagram, not at the rest of this one.
        QCOMPARE(_socket->readDatagram(buffer, 3), qint64(3));
        QCOMPARE(QByteArray(buffer, 3), QByteArray("abc"));
        QCOMPARE(_socket->readDatagram(buffer, sizeof buffer), qint64(3));
        QCOMPARE(QByteArray(buffer, 3), QByteArray("xyz"));

        // Marker values that no real sender here has: a read from an empty queue returns 0 and
        // must leave both output arguments untouched.
        QHostAddress sender(QStringLiteral("127.0.0.99"));
        quint16 port = 4242;
        QVERIFY(!_socket->hasPendingDatagrams());
        QCOMPARE(_socket->readDatagram(buffer, sizeof buffer, &sender, &port), qint64(0));
        QCOMPARE(sender, QHostAddress(QStringLiteral("127.0.0.99")));
        QCOMPARE(port, quint16(4242));
    }

    void streamModeRelaysDataOnly()
    {
        _socket->setIncomingDataMode(MASocketUiInterface::StreamRelay);
        QSignalSpy data(_socket.get(), &MASocketUiInterface::incommingData);
        QSignalSpy ready(_socket.get(), &MASocketUiInterface::readyRead);
        peerSend("chunk");
        QVERIFY(data.wait(5000));
        QCOMPARE(data.first().at(0).toByteArray(), QByteArray("chunk"));
        // In stream mode the bytes travel in the signal itself, so nothing is announced as
        // readable and nothing is left in the queue.
        QCOMPARE(ready.size(), 0);
        QVERIFY(!_socket->hasPendingDatagrams());
    }

    void pooledSocketIsBoundAlready()
    {
        // Binding again neither fails nor moves the socket.
        QVERIFY(_socket->socketInterface()->bind(0));
        // Asks for a different port, yet success is expected while the port stays the same, which
        // the sender port of the next datagram proves.
        QVERIFY(_socket->socketInterface()->bind(QHostAddress::LocalHost, 1));
        // The port the peer learned from the greeting in init().
        const quint16 boundPort = _peer->socketPort();
        _socket->socketInterface()->write("again", QHostAddress::LocalHost, _peer->port());
        const QNetworkDatagram again = peerReceive();
        QCOMPARE(again.data(), QByteArray("again"));
        QCOMPARE(again.senderPort(), int(boundPort));
    }

    // Sends queued at once are all in flight together; every one must arrive whole.
    void sendsInFlightArriveWhole_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("size");
        QTest::newRow("eleven sends of 9000 bytes") << 11 << 9000;
        QTest::newRow("a send longer than a receive buffer") << 1 << 40000;
    }

    void sendsInFlightArriveWhole()
    {
        QFETCH(int, count);
        QFETCH(int, size);
        QSignalSpy written(_socket.get(), &MASocketUiInterface::bytesWritten);
        QList<QByteArray> sent;
        for (int i = 0; i < count; ++i) {
            // Each send has its own letter, 'a' to 'k' for eleven sends, so swapped, mixed or
            // overwritten buffers show up in the comparison. Keeping a copy in sent also gives the
            // expected order.
            sent.append(QByteArray(size, char('a' + i)));
            _socket->socketInterface()->write(sent.last(), QHostAddress::LocalHost, _peer->port());
        }
        QList<QByteArray> received;
        for (int i = 0; i < count; ++i)
            received.append(peerReceive().data());
        QCOMPARE(received, sent);
        // Counts only the reports that give the full size, so a send reported with another length
        // leaves the count short and the wait below times out.
        const auto sendsWritten = [&] {
            return std::count_if(written.cbegin(), written.cend(),
                [size](const QList<QVariant> &args) { return args.at(0).toLongLong() == size; });
        };
        QTRY_COMPARE_WITH_TIMEOUT(sendsWritten(), count, 5000);
    }

    // A fleet socket sends a burst now and then and is idle in between: once the burst is out,
    // the socket layer holds no more buffer memory than before it (at most one receive buffer
    // more, kept by the worker thread for all of its sockets).
    void burstOfSendsLeavesNoBuffersBehind()
    {
        constexpr int Count = 50;
        QSignalSpy written(_socket.get(), &MASocketUiInterface::bytesWritten);
        // Taken after init() has seen its own send reported, so the greeting is not pending when
        // the baseline is read.
        const qint64 before = BufferPool::heldBytes();
        for (int i = 0; i < Count; ++i)
            _socket->socketInterface()->write(QByteArray(48, char('a' + i % 26)), QHostAddress::LocalHost, _peer->port());
        for (int i = 0; i < Count; ++i)
            QCOMPARE(peerReceive().data().size(), 48);
        // Arrival at the peer does not mean that the sender has handled the completion, so all 50
        // reports are awaited before memory is measured again.
        QTRY_COMPARE_WITH_TIMEOUT(written.size(), Count, 5000);
        // The allowance is one receive buffer together with its PoolBuffer header; it does not
        // grow with the number of sends.
        QVERIFY2(BufferPool::heldBytes() - before <= qint64(sizeof(PoolBuffer) + BufferPool::ReceiveBufferSize),
            qPrintable(QString::number(BufferPool::heldBytes() - before)));
    }

    // An IPv6 destination does not suit this socket. That write goes first, so receiving "v4" as
    // the next datagram shows that nothing was sent ahead of it, and that the socket still works
    // afterwards.
    void unusableDestinationSendsNothing()
    {
        QSignalSpy written(_socket.get(), &MASocketUiInterface::bytesWritten);
        _socket->socketInterface()->write(
            "v6", QHostAddress(QHostAddress::LocalHostIPv6), _peer->port());
        _socket->socketInterface()->write("v4", QHostAddress::LocalHost, _peer->port());
        QCOMPARE(peerReceive().data(), QByteArray("v4"));
        QTRY_VERIFY_WITH_TIMEOUT(!written.isEmpty() && written.last().at(0).toLongLong() == 2, 5000);
    }
};

QTEST_GUILESS_MAIN(tst_ManagedUdpSocket)
#include "tst_managedudpsocket.moc"
