#include "platform/resourcelimits.h"
#include "core/threadcallqueue.h"
#include "transport/socket/managedsocketinterface.h"
#include "transport/socket/managedtcpsocket.h"
#include "transport/socket/managedudpsocket.h"
#include "transport/socket/socketdestroyedwaiter.h"
#include "transport/socket/socketholder.h"
#include "transport/socket/socketmanager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

#include <sys/resource.h>

#include <atomic>
#include <memory>
#include <vector>

using namespace SocketManagerUV;
using Delegate = SocketManager::SocketEventDelegate;

namespace {

struct RecordingDelegate final : SocketManager::SocketEventDelegate {
    QList<int> events;
    void onEvent(int event) override { events.append(event); }
};

} // namespace

class tst_SocketManager : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SocketManager> _manager;
    RecordingDelegate _delegate;

private Q_SLOTS:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("zelo.transport.socket.debug=false"));
        QVERIFY(Platform::raiseOpenFileLimit() > 2 * SocketManager::HolderCapacity + 100);
    }

    void init()
    {
        _manager = std::make_unique<SocketManager>();
        _delegate.events.clear();
        _manager->setSocketEventDelegate(&_delegate);
    }

    void cleanup() { _manager.reset(); }

    void preallocationFillsHoldersInTurn_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("requests");
        QTest::addColumn<QList<int>>("obtained");
        QTest::addColumn<int>("holders");
        QTest::newRow("1500 TCP: 1024 from the first holder, the remaining 476 from a second")
            << int(SocketManager::Tcp) << QList<int> { 1500, 476 } << QList<int> { 1024, 476 } << 2;
        QTest::newRow("a TCP holder with 1000 sockets makes only 24 more")
            << int(SocketManager::Tcp) << QList<int> { 1000, 100 } << QList<int> { 1000, 24 } << 1;
        QTest::newRow("UDP holders fill the same way")
            << int(SocketManager::Udp) << QList<int> { 1000, 100, 10 } << QList<int> { 1000, 24, 10 } << 2;
    }

    void preallocationFillsHoldersInTurn()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, requests);
        QFETCH(QList<int>, obtained);
        QFETCH(int, holders);

        QList<int> got;
        for (int count : requests)
            got.append(type == SocketManager::Tcp ? _manager->preallocateTcpSockets(quint16(count))
                                                  : _manager->preallocateUdpSockets(quint16(count)));
        QCOMPARE(got, obtained);
        QCOMPARE(_manager->holders().size(), holders);
        QCOMPARE(_manager->holders().first()->socketCount(), SocketManager::HolderCapacity);
        int total = 0;
        for (int n : obtained)
            total += n;
        QCOMPARE(_manager->socketCount(), total);
        QCOMPARE(_manager->inUseSocketCount(), 0);
        const int pooledEvent = type == SocketManager::Tcp ? Delegate::TcpPooled : Delegate::UdpPooled;
        QCOMPARE(_delegate.events.count(pooledEvent), total);
        QCOMPARE(_delegate.events.size(), total);
    }

    void fullHolderServesItsFreeSocketsThenANewHolderStarts()
    {
        QCOMPARE(_manager->preallocateTcpSockets(1024), 1024);
        SocketHolder *first = _manager->holders().first();

        // Full, but it still has free TCP sockets: no new holder for a TCP socket.
        std::unique_ptr<ManagedTcpSocket> tcp(_manager->createTcpSocket(MASocketUiInterface::StreamRelay));
        QVERIFY(tcp);
        QCOMPARE(_manager->holders().size(), 1);
        QCOMPARE(tcp->incomingDataMode(), int(MASocketUiInterface::StreamRelay));
        QCOMPARE(tcp->socketInterface()->loopContext().thread, first->workerThread());

        // The 1025th socket of the process goes to a second holder with a thread of its own.
        std::unique_ptr<ManagedUdpSocket> udp(_manager->createUdpSocket(MASocketUiInterface::DatagramQueue));
        QVERIFY(udp);
        QCOMPARE(_manager->holders().size(), 2);
        SocketHolder *second = _manager->holders().at(1);
        QCOMPARE(udp->socketInterface()->loopContext().thread, second->workerThread());
        QVERIFY(second->workerThread() != first->workerThread());
        QVERIFY(udp->socketInterface()->loopContext().loop != tcp->socketInterface()->loopContext().loop);
        QCOMPARE(first->socketCount(), 1024);
        QCOMPARE(second->socketCount(), 1);
    }

    void takingAndDestroyingReportsEvents()
    {
        auto *udp = _manager->createUdpSocket(MASocketUiInterface::DatagramQueue);
        auto *tcp = _manager->createTcpSocket(MASocketUiInterface::StreamRelay);
        QVERIFY(udp && tcp);
        // Each came from an empty pool: exactly one made on demand.
        QCOMPARE(_delegate.events, (QList<int> { Delegate::UdpPooled, Delegate::TcpPooled }));
        QCOMPARE(_manager->socketCount(), 2);
        QCOMPARE(_manager->inUseSocketCount(), 2);

        delete udp;
        delete tcp;
        QCOMPARE(_delegate.events.mid(2), (QList<int> { Delegate::UdpDestroyed, Delegate::TcpDestroyed }));
        QCOMPARE(_manager->socketCount(), 0);

        // An object the holder never handed out produces nothing.
        QObject stranger;
        _manager->holders().first()->slot_onDestroyed(&stranger);
        QCOMPARE(_delegate.events.size(), 4);
    }

    // A slot that asks for sockets while another request waits gets its own answer, and the
    // outer request still returns only with its own sockets.
    void nestedRequestsEachWaitForTheirOwnSockets()
    {
        int inner = -1;
        QTimer::singleShot(0, [&] { inner = _manager->preallocateUdpSockets(7); });
        const int outer = _manager->preallocateTcpSockets(500);
        QTRY_COMPARE_WITH_TIMEOUT(inner, 7, 5000);
        QCOMPARE(outer, 500);
        QCOMPARE(_manager->holders().first()->freeSocketCount(SocketManager::Tcp), 500);
        QCOMPARE(_manager->holders().first()->freeSocketCount(SocketManager::Udp), 7);
    }

    // The process-wide manager lives until the application object goes, and then shuts its
    // threads down (a crash or leak at exit fails the test under the sanitizers).
    void processWideManager()
    {
        SocketManager *manager = SocketManager::instance();
        QCOMPARE(SocketManager::instance(), manager);
        QCOMPARE(manager->holders().size(), 1);
        std::unique_ptr<ManagedUdpSocket> socket(
            manager->createUdpSocket(MASocketUiInterface::DatagramQueue));
        QVERIFY(socket);
        QVERIFY(manager->preallocateTcpSockets(3) == 3);
    }

    void unsupportedTypesMakeNothing()
    {
        SocketHolder *holder = _manager->holders().first();
        QCOMPARE(holder->newSocketToPool(7, 5), 0);
        QCOMPARE(holder->newSocketToPool(SocketManager::Udp, 0), 0);
        QCOMPARE(holder->takeSocket(7), nullptr);
        QCOMPARE(holder->freeSocketCount(7), 0);
        QCOMPARE(holder->socketCount(), 0);
    }

    void waiterReturnsAtOnceWithoutSocketsInUse()
    {
        QCOMPARE(_manager->preallocateUdpSockets(3), 3); // pooled sockets do not count
        _SocketDestroyedWaiter waiter(_manager.get(), 5000);
        QVERIFY(!waiter.arm());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(waiter.wait());
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(_manager->socketEventDelegate(), &_delegate);
    }

    void waiterReturnsAfterTheLastHandedOutSocket()
    {
        QCOMPARE(_manager->preallocateUdpSockets(5), 5);
        auto *a = _manager->createUdpSocket(MASocketUiInterface::DatagramQueue);
        auto *b = _manager->createTcpSocket(MASocketUiInterface::StreamRelay);
        _SocketDestroyedWaiter waiter(_manager.get(), 5000);
        QVERIFY(waiter.arm());
        QCOMPARE(_manager->socketEventDelegate(), &waiter);
        QTimer::singleShot(10, a, [a] { delete a; });
        QTimer::singleShot(30, b, [b] { delete b; });
        QVERIFY(waiter.wait());
        QCOMPARE(_manager->inUseSocketCount(), 0);
        QCOMPARE(_manager->socketCount(), 4); // the pooled ones stay
        QCOMPARE(_manager->socketEventDelegate(), nullptr);
    }

    void waiterGivesUpOnASocketNeverReturned()
    {
        std::unique_ptr<ManagedUdpSocket> kept(_manager->createUdpSocket(MASocketUiInterface::DatagramQueue));
        _SocketDestroyedWaiter waiter(_manager.get(), 200);
        QVERIFY(waiter.arm());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!waiter.wait());
        QVERIFY(clock.elapsed() >= 190);
        QCOMPARE(_manager->socketEventDelegate(), nullptr);
    }

    // At the descriptor limit the pools say how few sockets they made instead of pretending.
    void descriptorLimitIsReported()
    {
        struct rlimit saved { };
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &saved), 0);
        struct rlimit low = saved;
        low.rlim_cur = static_cast<rlim_t>(limitLeavingFortyFree());
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &low), 0);
        const int first = _manager->preallocateUdpSockets(200);
        const int second = _manager->preallocateUdpSockets(200);
        std::vector<std::unique_ptr<ManagedUdpSocket>> taken;
        for (int i = 0; i < first; ++i)
            taken.emplace_back(_manager->createUdpSocket(MASocketUiInterface::DatagramQueue));
        std::unique_ptr<ManagedUdpSocket> beyond(
            _manager->createUdpSocket(MASocketUiInterface::DatagramQueue));
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &saved), 0);

        QVERIFY2(first < 200, qPrintable(QString::number(first)));
        QCOMPARE(second, 0);
        for (const auto &socket : taken)
            QVERIFY(socket);
        QCOMPARE(beyond.get(), nullptr); // the pool is used up and no new socket can be made
        QCOMPARE(_manager->socketCount(), first);
    }

    // Under a limit the sockets stop where the reserve begins: the descriptors the program's own
    // threads, pipes and files need stay free (a thread still starts), preallocation and handing
    // out both stop there, and a socket comes again once one of ours has gone.
    void socketsStopAtTheReserve()
    {
        constexpr long Room = 30;
        struct rlimit saved { };
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &saved), 0);
        const long open = Platform::openDescriptorCount();
        QVERIFY(open > 0);
        long limit = open + Room;
        while (limit - Platform::reservedDescriptors(limit) - open < Room)
            ++limit;
        struct rlimit low = saved;
        low.rlim_cur = static_cast<rlim_t>(limit);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &low), 0);
        struct Restore {
            const rlimit &saved;
            ~Restore() { setrlimit(RLIMIT_NOFILE, &saved); }
        } restore { saved };

        const int pooled = _manager->preallocateUdpSockets(200);
        QVERIFY2(pooled > 0 && pooled <= Room, qPrintable(QString::number(pooled)));
        std::vector<std::unique_ptr<ManagedUdpSocket>> taken;
        while (taken.size() < 200) {
            std::unique_ptr<ManagedUdpSocket> socket(_manager->createUdpSocket(MASocketUiInterface::DatagramQueue));
            if (!socket)
                break;
            taken.push_back(std::move(socket));
        }
        QVERIFY2(taken.size() >= size_t(pooled) && taken.size() <= size_t(Room), qPrintable(QString::number(taken.size())));
        QCOMPARE(_manager->preallocateUdpSockets(10), 0);
        QVERIFY(!std::unique_ptr<ManagedTcpSocket>(_manager->createTcpSocket(MASocketUiInterface::StreamRelay)));
        QVERIFY(_manager->refusedSocketCount() >= 2);
        QVERIFY2(Platform::openDescriptorCount() <= limit - Platform::reservedDescriptors(limit),
                 qPrintable(QString::number(Platform::openDescriptorCount())));
        QThread thread;
        thread.start();
        QVERIFY(thread.isRunning());
        thread.quit();
        QVERIFY(thread.wait(5000));

        // Its descriptor closes on the socket's thread after the proxy has gone.
        const long before = Platform::openDescriptorCount();
        taken.pop_back();
        QTRY_VERIFY_WITH_TIMEOUT(Platform::openDescriptorCount() < before, 5000);
        QVERIFY(std::unique_ptr<ManagedUdpSocket>(_manager->createUdpSocket(MASocketUiInterface::DatagramQueue)));
    }

    // The manager torn down inside a reply callback (a call of the GUI thread's queue, which holds
    // its wake-ups back until it ends), right behind the last writes of its sockets and, for some,
    // their deletion: every write still goes out, in order, and every worker half goes once,
    // the pooled ones' too (a second destruction or one after its loop fails under the sanitizers).
    void teardownInAReplyRunsWhatTheSocketsWereAskedFirst_data()
    {
        QTest::addColumn<bool>("deleteFirst");
        QTest::newRow("sockets deleted just before") << true;
        QTest::newRow("sockets held past the teardown") << false;
    }
    void teardownInAReplyRunsWhatTheSocketsWereAskedFirst()
    {
        QFETCH(bool, deleteFirst);
        constexpr int Sockets = 8;
        QUdpSocket sink;
        QVERIFY(sink.bind(QHostAddress::LocalHost, 0));
        QCOMPARE(_manager->preallocateTcpSockets(SocketManager::HolderCapacity - Sockets),
            SocketManager::HolderCapacity - Sockets);
        std::atomic<int> workersGone {0};
        std::vector<std::unique_ptr<ManagedUdpSocket>> sockets;
        for (int i = 0; i < Sockets; ++i) {
            sockets.emplace_back(_manager->createUdpSocket(MASocketUiInterface::DatagramQueue));
            QVERIFY(sockets.back());
            auto *worker = dynamic_cast<QObject *>(sockets.back()->socketInterface());
            QVERIFY(worker);
            connect(worker, &QObject::destroyed, [&workersGone] { ++workersGone; });
        }
        const QList<QByteArray> words {"first", "second", "last"};
        bool ran = false;
        ThreadCallQueue::forCurrentThread()->post(nullptr, [&] {
            for (const auto &socket : sockets) {
                for (const QByteArray &word : words)
                    socket->socketInterface()->write(word, QHostAddress::LocalHost, sink.localPort());
            }
            if (deleteFirst)
                sockets.clear();
            _manager.reset();
            ran = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(ran, 5000);
        QCOMPARE(workersGone.load(), Sockets);
        sockets.clear(); // proxies whose worker half went with the manager

        QHash<quint16, QList<QByteArray>> heard; // by sending socket
        qsizetype count = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                while (sink.hasPendingDatagrams()) {
                    QByteArray datagram(int(sink.pendingDatagramSize()), Qt::Uninitialized);
                    quint16 port = 0;
                    sink.readDatagram(datagram.data(), datagram.size(), nullptr, &port);
                    heard[port].append(datagram);
                    ++count;
                }
                return count >= Sockets * words.size();
            }(),
            5000);
        QCOMPARE(heard.size(), Sockets);
        for (const QList<QByteArray> &fromOne : std::as_const(heard))
            QCOMPARE(fromOne, words);
    }

private:
    // A descriptor limit that leaves 40 descriptor numbers free.
    static int limitLeavingFortyFree()
    {
        QSet<int> used;
        for (const QString &name :
            QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries))
            used.insert(name.toInt());
        int free = 0;
        int number = 0;
        for (; free < 40; ++number) {
            if (!used.contains(number))
                ++free;
        }
        return number;
    }
};

QTEST_GUILESS_MAIN(tst_SocketManager)
#include "tst_socketmanager.moc"
