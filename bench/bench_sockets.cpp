// The socket layer under fleet-sized loads.
//
// BM_PreallocateFleet: sockets for 5000 devices (one UDP command socket and one TCP data socket
// each), preallocated the way the device managers do it: TCP first, then UDP, each repeated with
// the remainder. Reports the time and what the fleet costs the process in descriptors, threads
// and resident memory.
//
// BM_UdpEchoRound: one datagram from each of 2000 managed UDP sockets to a loopback responder
// and back, against a plain libuv program doing the same round on one loop in the same run. The
// time shown is ours; the counter "ratio" is our total time over the baseline's.

#include "platform/resourcelimits.h"
#include "transport/socket/managedsocketinterface.h"
#include "transport/socket/managedudpsocket.h"
#include "transport/socket/socketmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <uv.h>

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using namespace SocketManagerUV;

namespace {

// Measures socket set-up by comparing process figures from /proc before and after a SocketManager
// is filled, and a datagram round trip by timing two clients against one responder. EchoResponder
// answers on its own thread, while ManagedRound and PlainUvRound both run in the benchmark's
// thread. Each client sends one datagram per socket to the responder's port, then runs its event
// loop until its reply count equals its socket count or the time limit ends the round. The
// responder has to exist first, because both clients need its port.
constexpr int FleetDevices = 5000;
constexpr int EchoSockets = 2000;
constexpr int RoundTimeoutMs = 2000;
// Must not be empty, since both clients take a read of zero bytes as no reply, and must fit the
// 64-byte buffer in ManagedRound.
const QByteArray EchoPayload(32, 'e');

// Used only for differences, so a descriptor that the listing itself holds open is in both counts
// and cancels out.
int entriesIn(const char *folder)
{
    return static_cast<int>(
        QDir(QString::fromLatin1(folder)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

// Returns 0 when the status file cannot be opened or has no VmRSS line.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The tag is six characters long: "VmRSS:   20480 kB" becomes "20480 kB" after the cut and
        // trim, and its first word gives 20480.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// A call may make fewer sockets than asked: if 3000 of 5000 are made, the next call asks for 2000.
// A call that makes none ends the whole function, so a TCP failure also leaves out the UDP
// sockets; the "sockets" counter shows the shortfall. The cast to quint16 limits FleetDevices to
// 65535.
void preallocateFleet(SocketManager &manager)
{
    for (int left = FleetDevices; left > 0;) {
        const int made = manager.preallocateTcpSockets(quint16(left));
        if (made == 0)
            return;
        left -= made;
    }
    for (int left = FleetDevices; left > 0;) {
        const int made = manager.preallocateUdpSockets(quint16(left));
        if (made == 0)
            return;
        left -= made;
    }
}

// Only building the manager and preallocating are timed; reading /proc and tearing down happen
// while timing is paused. The socket and descriptor figures come from the last iteration, the
// thread and memory figures are the largest of all iterations.
void BM_PreallocateFleet(benchmark::State &state)
{
    int descriptors = 0;
    int threads = 0;
    long memory = 0;
    int sockets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int descriptorsBefore = entriesIn("/proc/self/fd");
        const int threadsBefore = entriesIn("/proc/self/task");
        const long memoryBefore = residentKiB();
        state.ResumeTiming();

        auto manager = std::make_unique<SocketManager>();
        preallocateFleet(*manager);

        state.PauseTiming();
        sockets = manager->socketCount();
        descriptors = entriesIn("/proc/self/fd") - descriptorsBefore;
        threads = std::max(threads, entriesIn("/proc/self/task") - threadsBefore);
        memory = std::max(memory, residentKiB() - memoryBefore); // later rounds reuse freed pages
        // Destroyed before the next iteration takes its "before" figures, so that two fleets never
        // overlap.
        manager.reset();
        state.ResumeTiming();
    }
    state.counters["sockets"] = sockets;
    state.counters["descriptors"] = descriptors;
    state.counters["threads"] = threads;
    state.counters["rss_MiB"] = double(memory) / 1024.0;
}

// A plain libuv echo responder on 127.0.0.1 in a thread of its own.
class EchoResponder {
public:
    // Everything is set up before the thread starts, because a libuv loop may not be touched from
    // other threads while it runs; uv_async_send is the exception.
    EchoResponder()
    {
        uv_loop_init(&_loop);
        uv_udp_init(&_loop, &_socket);
        _socket.data = this;
        struct sockaddr_in address { };
        uv_ip4_addr("127.0.0.1", 0, &address);
        uv_udp_bind(&_socket, reinterpret_cast<const struct sockaddr *>(&address), 0);
        // Has to follow the bind: uv_udp_init alone creates no descriptor, so uv_fileno would
        // fail.
        enlargeReceiveBuffer(&_socket);
        struct sockaddr_in bound { };
        int length = sizeof bound;
        // Binding to port 0 lets the system pick a free port, which is read back here in network
        // byte order.
        uv_udp_getsockname(&_socket, reinterpret_cast<struct sockaddr *>(&bound), &length);
        _port = ntohs(bound.sin_port);
        uv_udp_recv_start(&_socket, allocate, onRead);
        // Runs on the loop thread. Once both handles are closed nothing keeps the loop alive, so
        // uv_run returns and the thread ends.
        uv_async_init(&_loop, &_stop, [](uv_async_t *handle) {
            auto *self = static_cast<EchoResponder *>(handle->data);
            uv_close(reinterpret_cast<uv_handle_t *>(&self->_socket), nullptr);
            uv_close(reinterpret_cast<uv_handle_t *>(&self->_stop), nullptr);
        });
        _stop.data = this;
        _thread = std::thread([this] { uv_run(&_loop, UV_RUN_DEFAULT); });
    }
    // The join must come between the other two steps, as uv_loop_close refuses a loop that still
    // has open handles.
    ~EchoResponder()
    {
        uv_async_send(&_stop);
        _thread.join();
        uv_loop_close(&_loop);
    }
    quint16 port() const { return _port; }

    // Bursts of thousands of datagrams must not overflow a socket's queue.
    static void enlargeReceiveBuffer(uv_udp_t *socket)
    {
        uv_os_fd_t fd = -1;
        if (uv_fileno(reinterpret_cast<uv_handle_t *>(socket), &fd) != 0)
            return;
        int size = 8 * 1024 * 1024;
        // The forced option may exceed the system's maximum but needs privileges. The ordinary one
        // is capped at that maximum, so the full 8 MiB is not guaranteed.
        if (setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size) != 0)
            setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }

private:
    static void allocate(uv_handle_t *handle, size_t, uv_buf_t *buf)
    {
        auto *self = static_cast<EchoResponder *>(handle->data);
        *buf = uv_buf_init(self->_buffer, sizeof self->_buffer);
    }
    static void onRead(
        uv_udp_t *socket, ssize_t nread, const uv_buf_t *buf, const struct sockaddr *from, unsigned)
    {
        if (nread <= 0 || !from)
            return;
        // The reply points into the shared receive buffer without a copy. That works because
        // uv_udp_try_send sends at once or fails, and never queues; a queued send would see the
        // buffer overwritten by the next read.
        uv_buf_t reply = uv_buf_init(buf->base, static_cast<unsigned int>(nread));
        uv_udp_try_send(socket, &reply, 1, from);
    }

    uv_loop_t _loop {};
    uv_udp_t _socket {};
    uv_async_t _stop {};
    char _buffer[2048] {};
    quint16 _port = 0;
    std::thread _thread;
};

// The same round written directly on libuv: all sockets on one loop in the calling thread.
class PlainUvRound {
public:
    explicit PlainUvRound(int count)
        : _sockets(static_cast<size_t>(count))
    {
        uv_loop_init(&_loop);
        struct sockaddr_in any { };
        uv_ip4_addr("0.0.0.0", 0, &any);
        for (uv_udp_t &socket : _sockets) {
            uv_udp_init(&_loop, &socket);
            socket.data = this;
            uv_udp_bind(&socket, reinterpret_cast<const struct sockaddr *>(&any), 0);
            uv_udp_recv_start(&socket, allocate, onRead);
        }
        uv_timer_init(&_loop, &_timeout);
        _timeout.data = this;
    }
    // uv_close only finishes during a loop run, so the loop runs once more before it is closed and
    // the handles' memory goes away.
    ~PlainUvRound()
    {
        for (uv_udp_t &socket : _sockets)
            uv_close(reinterpret_cast<uv_handle_t *>(&socket), nullptr);
        uv_close(reinterpret_cast<uv_handle_t *>(&_timeout), nullptr);
        uv_run(&_loop, UV_RUN_DEFAULT);
        uv_loop_close(&_loop);
    }

    // Replies received before the time-out.
    int round(quint16 port)
    {
        struct sockaddr_in target { };
        uv_ip4_addr("127.0.0.1", port, &target);
        _received = 0;
        uv_buf_t buf = uv_buf_init(
            const_cast<char *>(EchoPayload.constData()), static_cast<unsigned int>(EchoPayload.size()));
        // The loop is not running yet, so replies wait in each socket's receive queue until uv_run
        // below.
        for (uv_udp_t &socket : _sockets)
            uv_udp_try_send(&socket, &buf, 1, reinterpret_cast<const struct sockaddr *>(&target));
        uv_timer_start(
            &_timeout, [](uv_timer_t *timer) { uv_stop(timer->loop); }, RoundTimeoutMs, 0);
        // The receiving sockets keep the loop alive, so it returns only through uv_stop, called by
        // the last reply or by the timer.
        uv_run(&_loop, UV_RUN_DEFAULT);
        uv_timer_stop(&_timeout);
        return _received;
    }

private:
    static void allocate(uv_handle_t *handle, size_t, uv_buf_t *buf)
    {
        auto *self = static_cast<PlainUvRound *>(handle->data);
        *buf = uv_buf_init(self->_buffer, sizeof self->_buffer);
    }
    static void onRead(
        uv_udp_t *socket, ssize_t nread, const uv_buf_t *, const struct sockaddr *from, unsigned)
    {
        if (nread <= 0 || !from)
            return;
        auto *self = static_cast<PlainUvRound *>(socket->data);
        if (++self->_received == static_cast<int>(self->_sockets.size()))
            uv_stop(socket->loop);
    }

    uv_loop_t _loop {};
    // Sized once and never resized, because libuv keeps pointers to the handles.
    std::vector<uv_udp_t> _sockets;
    uv_timer_t _timeout {};
    char _buffer[2048] {};
    int _received = 0;
};

// The round through managed sockets, driven from this (the GUI) thread.
class ManagedRound {
public:
    // If sockets run out, the object holds fewer than count. A round then waits only for those it
    // has, but the benchmark still counts the missing ones as lost.
    explicit ManagedRound(int count)
    {
        for (int left = count; left > 0;) {
            const int made = _manager.preallocateUdpSockets(quint16(left));
            if (made == 0)
                break;
            left -= made;
        }
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<ManagedUdpSocket> socket(
                _manager.createUdpSocket(MASocketUiInterface::DatagramQueue));
            if (!socket)
                break;
            ManagedUdpSocket *proxy = socket.get();
            // The lambda keeps this, so the object must stay at its address. With proxy as
            // context, the connection ends with the socket.
            QObject::connect(proxy, &MASocketUiInterface::readyRead, proxy, [this, proxy] {
                char reply[64];
                // Reads until nothing is left, so several datagrams behind one signal are all
                // counted.
                while (proxy->readDatagram(reply, sizeof reply) > 0)
                    ++_received;
                if (_received == static_cast<int>(_sockets.size()) && _loop)
                    _loop->quit();
            });
            _sockets.push_back(std::move(socket));
        }
    }
    // The sockets go before the manager that created them.
    ~ManagedRound() { _sockets.clear(); }

    int round(quint16 port)
    {
        _received = 0;
        for (const auto &socket : _sockets)
            socket->socketInterface()->write(EchoPayload, QHostAddress::LocalHost, port);
        QEventLoop loop;
        QTimer::singleShot(RoundTimeoutMs, &loop, &QEventLoop::quit);
        _loop = &loop;
        // If all replies were counted before _loop was set, nothing would call quit, and the loop
        // would sit until the time-out.
        if (_received < static_cast<int>(_sockets.size()))
            loop.exec();
        // The loop is a local object, so the pointer must not outlive this call.
        _loop = nullptr;
        return _received;
    }

private:
    SocketManager _manager;
    std::vector<std::unique_ptr<ManagedUdpSocket>> _sockets;
    QEventLoop *_loop = nullptr;
    int _received = 0;
};

// Both rounds run in every iteration, so changes in machine load touch both. Each is summed with
// its own clock: 300 ms of ours over 200 ms of baseline gives a ratio of 1.5. "lost" adds up the
// missing replies of both clients.
void BM_UdpEchoRound(benchmark::State &state)
{
    EchoResponder responder;
    ManagedRound managed(EchoSockets);
    PlainUvRound plain(EchoSockets);
    using Clock = std::chrono::steady_clock;
    Clock::duration ours {};
    Clock::duration baseline {};
    long lost = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto plainStart = Clock::now();
        lost += EchoSockets - plain.round(responder.port());
        baseline += Clock::now() - plainStart;
        state.ResumeTiming();

        const auto start = Clock::now();
        lost += EchoSockets - managed.round(responder.port());
        ours += Clock::now() - start;
    }
    state.counters["ratio"] = baseline.count() ? double(ours.count()) / double(baseline.count()) : 0.0;
    state.counters["baseline_ms"]
        = std::chrono::duration<double, std::milli>(baseline).count() / double(state.iterations());
    state.counters["lost"] = double(lost);
}

} // namespace

BENCHMARK(BM_PreallocateFleet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// Wall time is used because much of a round is spent waiting or on other threads. If every round
// timed out, 100 iterations of two 2000 ms rounds would take 400 s.
BENCHMARK(BM_UdpEchoRound)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zelo.transport.socket.debug=false"));
    // Comes before the benchmarks because the fleet asks for 10000 sockets, and each open socket
    // uses up a descriptor.
    Platform::raiseOpenFileLimit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
