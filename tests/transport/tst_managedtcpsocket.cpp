/*
 * Drives one managed TCP socket through connecting, talking, peer close, refusal, timeout and
 * disconnect, and checks what its proxy object reports. One SocketManager serves the whole run,
 * while every test gets a fresh server on a free port and a fresh socket. Four of the proxy's
 * signals are appended as text to one shared list, so a test can compare their order and number in
 * one step. Results arrive asynchronously, so the tests poll that list or the peer with a time
 * limit instead of reading it once.
 */
#include "transport/socket/managedsocketinterface.h"
#include "transport/socket/managedtcpsocket.h"
#include "transport/socket/socketmanager.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <uv.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

using namespace SocketManagerUV;

namespace {

// A listener on 127.0.0.1 whose accept queue is full, so a further connect stays pending: the
// stand-in for a host that does not answer, without leaving the machine.
class StalledListener {
public:
    StalledListener()
    {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The address carries port 0, so the kernel picks a free one. On failure the constructor
        // returns with _port still 0, which the test checks before it connects.
        if (::bind(_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::listen(_listener, 0) != 0)
            return;
        // getsockname writes the chosen port back into address, which the fillers below then
        // connect to.
        socklen_t length = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr *>(&address), &length);
        _port = ntohs(address.sin_port);
        // Linux admits a connection even with a backlog of 0, so several fillers are needed to use
        // up the queue. They are non-blocking because a connect to a full queue would otherwise
        // hang the constructor; its result is ignored, as "in progress" is a normal answer here.
        for (int i = 0; i < 3; ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
            ::fcntl(filler, F_SETFL, O_NONBLOCK);
            ::connect(filler, reinterpret_cast<sockaddr *>(&address), sizeof address);
            _fillers.push_back(filler);
        }
    }
    ~StalledListener()
    {
        for (int fd : _fillers)
            ::close(fd);
        if (_listener >= 0)
            ::close(_listener);
    }
    quint16 port() const { return _port; }

private:
    int _listener = -1;
    quint16 _port = 0;
    std::vector<int> _fillers;
};

} // namespace

// Managed TCP sockets against a plain TCP server on 127.0.0.1.
class tst_ManagedTcpSocket : public QObject {
    Q_OBJECT

private:
    // Declared before _socket, so it is destroyed after it even if the cleanup slots do not run.
    std::unique_ptr<SocketManager> _manager;
    std::unique_ptr<QTcpServer> _server;
    std::unique_ptr<ManagedTcpSocket> _socket;
    QStringList _events; // the proxy's signals in the order they came

    ManagedSocketInterface *socket() const { return _socket->socketInterface(); }

    // Returns the server's side of the connection, or null after five seconds. The pending check
    // comes first because waitForNewConnection would sit out its time if the event loop had
    // already accepted the connection. Callers own the result and must delete it before the server
    // goes, since it is also the server's child.
    QTcpSocket *acceptPeer()
    {
        if (!_server->hasPendingConnections() && !_server->waitForNewConnection(5000))
            return nullptr;
        return _server->nextPendingConnection();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("zelo.transport.socket.debug=false"));
        _manager = std::make_unique<SocketManager>();
    }

    void cleanupTestCase() { _manager.reset(); }

    void init()
    {
        _server = std::make_unique<QTcpServer>();
        QVERIFY(_server->listen(QHostAddress::LocalHost, 0));
        _socket.reset(_manager->createTcpSocket(MASocketUiInterface::StreamRelay));
        QVERIFY(_socket);
        _events.clear();
        auto *proxy = _socket.get();
        // These connections end with the proxy, so the next test's list receives nothing from an
        // earlier socket.
        connect(
            proxy, &MASocketUiInterface::connected, this, [this] { _events << QStringLiteral("connected"); });
        connect(proxy, &MASocketUiInterface::disconnected, this,
            [this] { _events << QStringLiteral("disconnected"); });
        connect(proxy, &MASocketUiInterface::aboutToClose, this,
            [this] { _events << QStringLiteral("aboutToClose"); });
        connect(proxy, &MASocketUiInterface::error, this,
            [this](int code) { _events << QStringLiteral("error %1").arg(code); });
    }

    void cleanup()
    {
        _socket.reset();
        _server.reset();
    }

    void connectTalkPeerCloseReconnectDisconnect()
    {
        QSignalSpy data(_socket.get(), &MASocketUiInterface::incommingData);
        QSignalSpy written(_socket.get(), &MASocketUiInterface::bytesWritten);
        socket()->connectToHost(QStringLiteral("127.0.0.1"), _server->serverPort());
        QTRY_COMPARE_WITH_TIMEOUT(_events, QStringList { QStringLiteral("connected") }, 5000);
        std::unique_ptr<QTcpSocket> peer(acceptPeer());
        QVERIFY(peer);

        // The stream already has its destination, so the address and port arguments are left
        // empty.
        QCOMPARE(socket()->write("hello", QHostAddress(), 0), qint64(5));
        QTRY_COMPARE_WITH_TIMEOUT(peer->bytesAvailable(), qint64(5), 5000);
        QCOMPARE(peer->readAll(), QByteArray("hello"));
        QTRY_COMPARE_WITH_TIMEOUT(written.size(), 1, 5000);
        QCOMPARE(written.first().at(0).toLongLong(), qint64(5));

        peer->write("world");
        // The peer's write is only buffered until the event loop runs, which happens inside this
        // wait; the signal therefore cannot have come before it.
        QVERIFY(data.wait(5000));
        QCOMPARE(data.first().at(0).toByteArray(), QByteArray("world"));

        // The end of the stream is an error, not a disconnect.
        peer->close();
        QTRY_COMPARE_WITH_TIMEOUT(
            _events, (QStringList { QStringLiteral("connected"), QStringLiteral("error -1") }), 5000);

        // The next connect makes a new handle.
        _events.clear();
        QVERIFY(socket()->connectToHostAndWait(QHostAddress::LocalHost, _server->serverPort(), 5000));
        std::unique_ptr<QTcpSocket> second(acceptPeer());
        QVERIFY(second);
        socket()->write("again", QHostAddress(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(second->bytesAvailable(), qint64(5), 5000);

        socket()->disconnectFromHost();
        QTRY_COMPARE_WITH_TIMEOUT(_events,
            (QStringList { QStringLiteral("connected"), QStringLiteral("disconnected"),
                QStringLiteral("aboutToClose") }),
            5000);
        // The peer must see the close too; the local signals alone would not show that the
        // connection ended on the wire.
        QTRY_COMPARE_WITH_TIMEOUT(int(second->state()), int(QAbstractSocket::UnconnectedState), 5000);
    }

    void failuresReportErrors_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<int>("code");
        // The expected codes are libuv's negative error numbers. On Linux UV_EINVAL is -22, so
        // that row waits for the text "error -22".
        QTest::newRow("refused by a closed port")
            << QStringLiteral("127.0.0.1") << false << int(UV_ECONNREFUSED);
        QTest::newRow("a host name is no address")
            << QStringLiteral("device.invalid") << true << int(UV_EINVAL);
        QTest::newRow("an IPv6 address is not served") << QStringLiteral("::1") << true << int(UV_EINVAL);
    }

    void failuresReportErrors()
    {
        QFETCH(QString, host);
        QFETCH(bool, listening);
        QFETCH(int, code);
        // Read before closing, because serverPort() gives 0 once the server no longer listens.
        const quint16 port = _server->serverPort();
        if (!listening)
            _server->close();
        socket()->connectToHost(host, port);
        QTRY_COMPARE_WITH_TIMEOUT(_events, QStringList { QStringLiteral("error %1").arg(code) }, 5000);

        // The socket stays usable.
        if (!listening)
            QVERIFY(_server->listen(QHostAddress::LocalHost, port));
        QVERIFY(socket()->connectToHostAndWait(QStringLiteral("127.0.0.1"), _server->serverPort(), 5000));
    }

    // The code is -1, the same one that the end of a stream gives.
    void disconnectWithoutConnectionIsAnError()
    {
        socket()->disconnectFromHost();
        QTRY_COMPARE_WITH_TIMEOUT(_events, QStringList { QStringLiteral("error -1") }, 5000);
    }

    // A connect that gets no answer: the wait ends on time, and a disconnect while the connect is
    // still pending closes the handle once (a second close would abort the process).
    void connectTimesOutAndCanBeCancelled()
    {
        StalledListener stalled;
        QVERIFY(stalled.port() != 0);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!socket()->connectToHostAndWait(QStringLiteral("127.0.0.1"), stalled.port(), 300));
        // The 10 ms of slack below the 300 ms limit allow for timer rounding; the loose upper
        // bound only catches a wait that ignores its limit.
        QVERIFY2(clock.elapsed() >= 290, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(clock.elapsed() < 3000);
        // Running out of time is told by the return value alone and emits no signal.
        QVERIFY(_events.isEmpty());

        socket()->disconnectFromHost();
        socket()->disconnectFromHost(); // again while closing: must not close twice
        // value(0) gives an empty string while the list is empty, so polling is harmless. Only the
        // first event is checked, not what follows it.
        QTRY_COMPARE_WITH_TIMEOUT(_events.value(0), QStringLiteral("disconnected"), 5000);
        QVERIFY(socket()->connectToHostAndWait(QHostAddress::LocalHost, _server->serverPort(), 5000));
    }
};

QTEST_GUILESS_MAIN(tst_ManagedTcpSocket)
#include "tst_managedtcpsocket.moc"
