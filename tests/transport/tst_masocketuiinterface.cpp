#include "platform/resourcelimits.h"
#include "transport/socket/managedsocketinterface.h"
#include "transport/socket/managedtcpsocket.h"
#include "transport/socket/managedudpsocket.h"
#include "transport/socket/socketmanager.h"

#include "support/sockettestsupport.h"

#include <QLoggingCategory>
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
