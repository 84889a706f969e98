#include "platform/resourcelimits.h"
#include "transport/socket/managedsocketinterface.h"
#include "transport/socket/managedtcpsocket.h"
#include "transport/socket/managedudpsocket.h"
#include "transport/socket/socketmanager.h"

#include "support/sockettestsupport.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include <memory>

using namespace SocketManagerUV;

// Destroying proxies has their worker halves closed in their own thread, also while their sends
// are still in flight. Run under AddressSanitizer, a completion that touches freed memory fails.
class tst_MASocketUiInterface : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SocketManager> _manager;

    // libuv opens a few descriptors of its own on first use; they stay for the life of the loop.
    void warmUp(QTcpServer &server)
    {
        std::unique_ptr<ManagedTcpSocket> tcp(_manager->createTcpSocket(MASocketUiInterface::StreamRelay));
        QVERIFY(tcp->socketInterface()->connectToHostAndWait(QHostAddress::LocalHost, server.serverPort(), 5000));
        tcp->socketInterface()->write("x", QHostAddress(), 0);
        QVERIFY(tcp->socketInterface()->disconnectFromHostAndWait(5000));
        // Its server side is closed before the baseline is taken, not counted against it.
        QVERIFY(server.hasPendingConnections() || server.waitForNewConnection(5000));
        delete server.nextPendingConnection();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("zelo.transport.socket.debug=false"));
        QVERIFY(Platform::raiseOpenFileLimit() > 2000);
        _manager = std::make_unique<SocketManager>();
    }

    void cleanupTestCase() { _manager.reset(); }

    // A device deleted inside a reply callback (a call of the GUI thread's queue, which holds its
    // wake-ups back until it ends) takes its socket with it: the writes it made just before still
    // reach the peer, all of them and in order.
    void lastWritesBeforeDeletionInAReplyGoOut_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::newRow("udp") << false;
        QTest::newRow("tcp") << true;
    }
    void lastWritesBeforeDeletionInAReplyGoOut()
    {
        QFETCH(bool, tcp);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QUdpSocket sink;
        QVERIFY(sink.bind(QHostAddress::LocalHost, 0));
        QPointer<MASocketUiInterface> proxy = tcp
            ? static_cast<MASocketUiInterface *>(_manager->createTcpSocket(MASocketUiInterface::StreamRelay))
            : _manager->createUdpSocket(MASocketUiInterface::DatagramQueue);
        QVERIFY(proxy);
        const QList<QByteArray> words {"first", "second", "third", "last"};
        const auto sayLastWordsAndGo = [&] {
            for (const QByteArray &word : words)
                proxy->socketInterface()->write(word, QHostAddress::LocalHost, sink.localPort());
            delete proxy.data();
        };
        if (tcp)
            connect(proxy.data(), &MASocketUiInterface::incommingData, this, sayLastWordsAndGo);
        else
            connect(proxy.data(), &MASocketUiInterface::readyRead, this, sayLastWordsAndGo);

        // The peer answers a first message; its reply is the callback that deletes the socket.
        std::unique_ptr<QTcpSocket> peer;
        if (tcp) {
            QVERIFY(proxy->socketInterface()->connectToHostAndWait(QHostAddress::LocalHost, server.serverPort(), 5000));
            QVERIFY(server.hasPendingConnections() || server.waitForNewConnection(5000));
            peer.reset(server.nextPendingConnection());
            peer->write("reply");
        } else {
            proxy->socketInterface()->write("hello", QHostAddress::LocalHost, sink.localPort());
            QTRY_VERIFY_WITH_TIMEOUT(sink.hasPendingDatagrams(), 5000);
            QHostAddress sender;
            quint16 senderPort = 0;
            QByteArray hello(int(sink.pendingDatagramSize()), Qt::Uninitialized);
            sink.readDatagram(hello.data(), hello.size(), &sender, &senderPort);
            QCOMPARE(hello, QByteArray("hello"));
            sink.writeDatagram("reply", QHostAddress::LocalHost, senderPort);
        }
        QTRY_VERIFY_WITH_TIMEOUT(proxy.isNull(), 5000);

        QByteArray received;
        const QByteArray expected = words.join();
        const auto readAll = [&] {
            if (peer) {
                received += peer->readAll();
                return;
            }
            while (sink.hasPendingDatagrams()) {
                QByteArray datagram(int(sink.pendingDatagramSize()), Qt::Uninitialized);
                sink.readDatagram(datagram.data(), datagram.size());
                received += datagram;
            }
        };
        QTRY_VERIFY_WITH_TIMEOUT((readAll(), received.size() >= expected.size()), 5000);
        QCOMPARE(received, expected);
    }

    void teardownWithWritesInFlightClosesEverything()
    {
        constexpr int PerType = 250;
        QTcpServer server;
        server.setMaxPendingConnections(PerType);
        server.setListenBacklogSize(2 * PerType); // all connect at once
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QUdpSocket sink; // never read: the sends stay queued on our side as long as they can
        QVERIFY(sink.bind(QHostAddress::LocalHost, 0));
        warmUp(server);
        const int baseline = SocketTestSupport::openDescriptorCount();
        const QString before = SocketTestSupport::openDescriptorList();

        QCOMPARE(_manager->preallocateUdpSockets(PerType), PerType);
        QCOMPARE(_manager->preallocateTcpSockets(PerType), PerType);
        QList<MASocketUiInterface *> proxies;
        int connectedCount = 0;
        for (int i = 0; i < PerType; ++i) {
            proxies.append(_manager->createUdpSocket(MASocketUiInterface::DatagramQueue));
            auto *tcp = _manager->createTcpSocket(MASocketUiInterface::StreamRelay);
            connect(tcp, &MASocketUiInterface::connected, this, [&connectedCount] { ++connectedCount; });
            tcp->socketInterface()->connectToHost(QStringLiteral("127.0.0.1"), server.serverPort());
            proxies.append(tcp);
        }
        QCOMPARE(_manager->inUseSocketCount(), 2 * PerType);
        QTRY_COMPARE_WITH_TIMEOUT(connectedCount, PerType, 10000);

        QList<QTcpSocket *> peers;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                while (server.hasPendingConnections())
                    peers.append(server.nextPendingConnection());
                return peers.size() == PerType;
            }(),
            10000);

        // Enough data that many sends are still queued or completing when the sockets go.
        const QByteArray datagram(9000, 'u');
        const QByteArray chunk(64 * 1024, 't');
        for (MASocketUiInterface *proxy : std::as_const(proxies)) {
            ManagedSocketInterface *socket = proxy->socketInterface();
            if (proxy->socketType() == MASocketUiInterface::UdpSocket) {
                for (int i = 0; i < 12; ++i)
                    socket->write(datagram, QHostAddress::LocalHost, sink.localPort());
            } else {
                for (int i = 0; i < 4; ++i)
                    socket->write(chunk, QHostAddress(), 0);
            }
        }
        qDeleteAll(proxies);
        QCOMPARE(_manager->inUseSocketCount(), 0);

        qDeleteAll(peers);
        // Every worker half really closed its descriptor.
        QTRY_VERIFY2_WITH_TIMEOUT(SocketTestSupport::openDescriptorCount() == baseline,
            qPrintable(before + QStringLiteral("\nnow: ") + SocketTestSupport::openDescriptorList()), 10000);
    }
};

QTEST_GUILESS_MAIN(tst_MASocketUiInterface)
#include "tst_masocketuiinterface.moc"
