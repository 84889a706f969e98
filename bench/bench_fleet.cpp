// The whole device stack against a fleet of simulated devices on 127.0.x.y.
//
// BM_FleetStack/N: N simulated devices (one process, their own threads) and, for each, a legacy
// command handler with its channel and every routine a device runs: check-alive, user number,
// verification, alert status, device-control information and crypto-session state on one
// routine handler, data refresh and device id on the other, at their own periods. Reports:
//   online_ms       from the first start action until every device has been reported up;
//   create_ms       making the handlers and installing the routines, before that;
//   rss_KiB_per_device, fds_per_device   what the program side added, per device;
//   cpu_*_ms        CPU over a steady window after every device is up and every one-shot
//                   routine has ended: the routine threads, the socket threads, the GUI thread;
//   baseline_cpu_ms a plain libuv thread with one UDP socket per device sending the same number
//                   of keep-alive datagrams per second to the same devices over the same window;
//   cpu_ratio       our three groups together over the baseline;
//   online, encrypted  devices reported up, and those whose channel established its crypto
//                   session (the simulated devices ask for one, so every channel should);
//   lost            datagrams the devices heard that did not end a query (retries after a lost
//                   request or reply), timeouts queries that ended without an answer, and
//                   baseline_lost keep-alives of the baseline that got no answer.

#include "command/legacy/legacycmdhandler.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/routines/legacyroutinequeryhandler.h"
#include "peers/device/simulateddevicefleet.h"
#include "platform/resourcelimits.h"
#include "transport/socket/socketmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <uv.h>

#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

using namespace __InteractiveCmdRoutineHandler;

namespace {

constexpr int SteadyWindowMs = 7000;
// One-shot routines (verification, data refresh, device id) end within a few periods of pacing.
constexpr int SettleMs = 2000;
constexpr int OnlineTimeoutMs = 90000;
constexpr int DrainMs = 4000;
constexpr quint16 CommandPort = 20141;

// ---- what the process uses -------------------------------------------------------------------

QList<pid_t> threadIds()
{
    QList<pid_t> ids;
    for (const QString &entry : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ids.append(pid_t(entry.toInt()));
    return ids;
}

QByteArray threadName(pid_t tid)
{
    QFile file(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// The CPU clock of one thread of this process, by its kernel id.
double threadCpuMs(pid_t tid)
{
    const clockid_t clock = clockid_t((~unsigned(tid)) << 3) | 6;
    timespec ts {};
    if (clock_gettime(clock, &ts) != 0)
        return 0.0;
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

long residentKiB()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

int descriptorCount()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// ---- the program side ------------------------------------------------------------------------

struct QueryCounters
{
    std::atomic<long> started {0};
    std::atomic<long> answered {0};
    std::atomic<long> timedOut {0};
    std::atomic<long> refused {0};

    long settled() const { return answered + timedOut + refused; }
};

// A routine query handler that counts how each query ended before passing the report on.
class CountingQueryHandler final : public RoutineQueryHandler
{
public:
    CountingQueryHandler(QueryCounters *counters, const ReplyCallback &outer) : _counters(counters), _outer(outer) {}

    void setInner(pRoutineQueryHandler inner) { _inner = std::move(inner); }
    void startOperation(const Operation &operation) override
    {
        _open = true;
        _counters->started.fetch_add(1, std::memory_order_relaxed);
        if (_inner)
            _inner->startOperation(operation);
    }

    static void onReport(void *context, const QString &message, bool error, int status, int cmd, int sub,
                         const QByteArray &data)
    {
        auto *self = static_cast<CountingQueryHandler *>(context);
        if (self->_open && status != 1) {
            self->_open = false;
            std::atomic<long> &counter = status == 2 ? self->_counters->answered
                                       : status == 0 ? self->_counters->timedOut
                                                     : self->_counters->refused;
            counter.fetch_add(1, std::memory_order_relaxed);
        }
        if (self->_outer.function)
            self->_outer.function(self->_outer.context, message, error, status, cmd, sub, data);
    }

private:
    QueryCounters *_counters;
    const ReplyCallback _outer;
    pRoutineQueryHandler _inner;
    bool _open = false;
};

class CountingFactory final : public RoutineQueryHandlerFactory
{
public:
    pRoutineQueryHandler createQueryHandler(const QSharedPointer<Comm> &comm, CmdValidator::ValidatorDelegate *validator,
                                            const RoutineQueryHandler::ReplyCallback &callback) override
    {
        auto counting = QSharedPointer<CountingQueryHandler>::create(&counters, callback);
        counting->setInner(legacy.createQueryHandler(comm, validator, {&CountingQueryHandler::onReport, counting.data()}));
        return counting;
    }

    LegacyRoutineQueryHandlerFactory legacy;
    QueryCounters counters;
};

struct Stack;

// One managed device as the device object sets it up: its legacy handler and its routines.
struct Member
{
    static void onEvent(void *context, pInteractiveCmdRoutineEvent *event);

    Stack *stack = nullptr;
    std::unique_ptr<LegacyCmdHandler> handler;
    std::vector<std::pair<InteractiveCmdRoutineHandler *, pInteractiveCmdRoutineHandle>> routines;
    bool online = false;
    bool encrypted = false;
};

struct Stack
{
    using Install = bool (InteractiveCmdRoutineHandler::*)(const pInteractiveCmdRoutineHandle &,
                                                           const InteractiveCmdRoutineHandler::Callback &);

    explicit Stack(const QList<QHostAddress> &addresses) : members(size_t(addresses.size()))
    {
        const std::pair<InteractiveCmdRoutineHandler *, Install> plan[] = {
            {&deviceRoutines, &InteractiveCmdRoutineHandler::installCheckAlive},
            {&deviceRoutines, &InteractiveCmdRoutineHandler::installUserNumber},
            {&deviceRoutines, &InteractiveCmdRoutineHandler::installDeviceVerify},
            {&deviceRoutines, &InteractiveCmdRoutineHandler::installZpAlertStatus},
            {&deviceRoutines, &InteractiveCmdRoutineHandler::installDeviceCtlInfo},
            {&deviceRoutines, &InteractiveCmdRoutineHandler::installCryptoSessionState},
            {&instantRoutines, &InteractiveCmdRoutineHandler::installRefreshDeviceData},
            {&instantRoutines, &InteractiveCmdRoutineHandler::installDeviceId},
        };
        // As the device manager does: the command channels' sockets are made in bulk first, so
        // no channel waits for its holder thread to make one.
        for (int left = int(addresses.size()); left > 0;) {
            const int made = sockets.preallocateUdpSockets(quint16(left));
            if (made <= 0)
                break;
            left -= made;
        }
        for (qsizetype i = 0; i < addresses.size(); ++i) {
            Member &m = members[size_t(i)];
            m.stack = this;
            m.handler = std::make_unique<LegacyCmdHandler>(nullptr, &sockets);
            m.handler->setIp(addresses[i].toString());
            for (const auto &[routines, install] : plan) {
                pInteractiveCmdRoutineHandle handle = routines->createHandle(m.handler.get());
                if ((routines->*install)(handle, {&Member::onEvent, &m}))
                    m.routines.emplace_back(routines, handle);
            }
        }
    }

    ~Stack()
    {
        for (Member &m : members)
            m.routines.clear();
        deviceRoutines.shutdown();
        instantRoutines.shutdown();
        members.clear();
    }

    void start()
    {
        for (Member &m : members)
            for (const auto &[routines, handle] : m.routines)
                routines->start(handle);
    }

    void stop()
    {
        for (Member &m : members)
            for (const auto &[routines, handle] : m.routines)
                routines->stop(handle);
    }

    SocketManagerUV::SocketManager sockets;
    InteractiveCmdRoutineHandler deviceRoutines;
    InteractiveCmdRoutineHandler instantRoutines;
    std::vector<Member> members;
    int online = 0;
    int downs = 0;
    int sessions = 0;
};

void Member::onEvent(void *context, pInteractiveCmdRoutineEvent *event)
{
    auto *m = static_cast<Member *>(context);
    if ((*event)->type == InteractiveCmdRoutineEvent::CryptoSession
        && static_cast<const CryptoSessionEvent *>(event->data())->state == 2 && !m->encrypted) {
        m->encrypted = true;
        ++m->stack->sessions;
    }
    if ((*event)->type != InteractiveCmdRoutineEvent::AliveState)
        return;
    const int state = static_cast<const AliveStateEvent *>(event->data())->state;
    if (state == AliveStateEvent::Up && !m->online) {
        m->online = true;
        ++m->stack->online;
    } else if (state == AliveStateEvent::Down) {
        ++m->stack->downs;
    }
}

// Progress on stderr, so a long run shows where it is.
void phase(const char *what, int n, double ms)
{
    std::fprintf(stderr, "bench_fleet %d devices: %s (%.0f ms)\n", n, what, ms);
}

// Runs the event loop until done() holds or msecs have passed; the loop sleeps between events,
// so the waiting costs the GUI thread nothing.
template<typename Done>
void runEventsUntil(int msecs, Done done)
{
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() >= msecs)
            loop.quit();
    });
    poll.start(20);
    loop.exec();
}

void spin(int msecs)
{
    runEventsUntil(msecs, [] { return false; });
}

// ---- the baseline ----------------------------------------------------------------------------

// One libuv loop in one thread: a UDP socket per device on 127.0.0.1, each sending a 4-byte
// keep-alive to its device once per period (spread over the period) and reading the answers.
struct PlainKeepAlive
{
    struct Peer
    {
        uv_udp_t socket {};
        uv_timer_t timer {};
        sockaddr_in device {};
        PlainKeepAlive *owner = nullptr;
    };

    PlainKeepAlive(const QList<QHostAddress> &addresses, int periodMs) : peers(size_t(addresses.size()))
    {
        uv_loop_init(&loop);
        uv_async_init(&loop, &quit, [](uv_async_t *a) {
            auto *self = static_cast<PlainKeepAlive *>(a->data);
            for (Peer &p : self->peers) {
                uv_close(reinterpret_cast<uv_handle_t *>(&p.timer), nullptr);
                uv_close(reinterpret_cast<uv_handle_t *>(&p.socket), nullptr);
            }
            uv_close(reinterpret_cast<uv_handle_t *>(a), nullptr);
        });
        quit.data = this;
        sockaddr_in any {};
        uv_ip4_addr("127.0.0.1", 0, &any);
        for (qsizetype i = 0; i < addresses.size(); ++i) {
            Peer &p = peers[size_t(i)];
            p.owner = this;
            uv_ip4_addr(addresses[i].toString().toLatin1().constData(), CommandPort, &p.device);
            uv_udp_init(&loop, &p.socket);
            p.socket.data = &p;
            uv_udp_bind(&p.socket, reinterpret_cast<const sockaddr *>(&any), 0);
            uv_udp_recv_start(
                &p.socket,
                [](uv_handle_t *h, size_t, uv_buf_t *buf) {
                    auto *peer = static_cast<Peer *>(h->data);
                    *buf = uv_buf_init(peer->owner->buffer, sizeof(peer->owner->buffer));
                },
                [](uv_udp_t *h, ssize_t n, const uv_buf_t *, const sockaddr *, unsigned) {
                    if (n > 0)
                        static_cast<Peer *>(h->data)->owner->received.fetch_add(1, std::memory_order_relaxed);
                });
            uv_timer_init(&loop, &p.timer);
            p.timer.data = &p;
            const auto phase = uint64_t(periodMs) * uint64_t(i) / uint64_t(addresses.size());
            uv_timer_start(
                &p.timer,
                [](uv_timer_t *t) {
                    auto *peer = static_cast<Peer *>(t->data);
                    static char keepAlive[4] = {4, 0, 0, 0};
                    const uv_buf_t buf = uv_buf_init(keepAlive, sizeof(keepAlive));
                    if (uv_udp_try_send(&peer->socket, &buf, 1, reinterpret_cast<const sockaddr *>(&peer->device)) > 0)
                        peer->owner->sent.fetch_add(1, std::memory_order_relaxed);
                },
                phase, uint64_t(periodMs));
        }
        thread = std::thread([this] {
            tid = gettid();
            uv_run(&loop, UV_RUN_DEFAULT);
        });
        while (tid.load() == 0)
            std::this_thread::yield();
    }

    ~PlainKeepAlive()
    {
        uv_async_send(&quit);
        thread.join();
        uv_loop_close(&loop);
    }

    uv_loop_t loop {};
    uv_async_t quit {};
    std::vector<Peer> peers;
    char buffer[512] {};
    std::atomic<long> sent {0};
    std::atomic<long> received {0};
    std::atomic<pid_t> tid {0};
    std::thread thread;
};

// ---- the benchmark ---------------------------------------------------------------------------

void BM_FleetStack(benchmark::State &state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.count = n;
        options.first = QHostAddress(QStringLiteral("127.0.1.1"));
        QElapsedTimer fleetClock;
        fleetClock.start();
        if (fleet.start(options) != n) {
            state.SkipWithError("the fleet could not start every device");
            return;
        }
        phase("fleet started", n, double(fleetClock.elapsed()));
        std::atomic<long> heard {0};
        fleet.forEachDevice([&heard](SimulatedDevice &device) {
            QObject::connect(&device, &SimulatedDevice::datagramReceived, &device,
                             [&heard] { heard.fetch_add(1, std::memory_order_relaxed); }, Qt::DirectConnection);
        });
        // Each device negotiates its crypto session with its own id as the base key, as the
        // program does once it knows the id.
        fleet.forEachDevice([](SimulatedDevice &device) { device.setSessionKeyText(device.state().deviceId); });
        const QList<QHostAddress> addresses = fleet.addresses();

        CountingFactory factory;
        InteractiveCmdRoutineHandler::setQueryHandlerFactory(&factory);
        const QList<pid_t> threadsBefore = threadIds();
        const QSet<pid_t> before(threadsBefore.cbegin(), threadsBefore.cend());
        const long rssBefore = residentKiB();
        const int fdsBefore = descriptorCount();

        QElapsedTimer clock;
        clock.start();
        auto stack = std::make_unique<Stack>(addresses);
        const double createMs = double(clock.elapsed());
        phase("program side made", n, createMs);
        clock.restart();
        stack->start();
        runEventsUntil(OnlineTimeoutMs, [&] { return stack->online == n; });
        const double onlineMs = double(clock.elapsed());
        phase(stack->online == n ? "every device online" : "not every device came online", n, onlineMs);
        spin(SettleMs);
        const long rssAfter = residentKiB();
        const int fdsAfter = descriptorCount();

        // Our threads by group: the two routine threads, the socket threads, the GUI thread.
        QList<pid_t> routineThreads, socketThreads;
        for (pid_t tid : threadIds()) {
            if (before.contains(tid))
                continue;
            (threadName(tid) == "RoutineThread" ? routineThreads : socketThreads).append(tid);
        }
        const pid_t gui = getpid();
        auto groupCpu = [](const QList<pid_t> &tids) {
            double sum = 0;
            for (pid_t tid : tids)
                sum += threadCpuMs(tid);
            return sum;
        };
        const double routine0 = groupCpu(routineThreads), socket0 = groupCpu(socketThreads), gui0 = threadCpuMs(gui);
        const long heard0 = heard.load();
        spin(SteadyWindowMs);
        const double routineCpu = groupCpu(routineThreads) - routine0;
        const double socketCpu = groupCpu(socketThreads) - socket0;
        const double guiCpu = threadCpuMs(gui) - gui0;
        const long steadyDatagrams = heard.load() - heard0;
        const int downs = stack->downs;
        const int onlineCount = stack->online;
        const int sessions = stack->sessions;

        stack->stop();
        spin(DrainMs);
        QueryCounters &c = factory.counters;
        // Queries still out when their routines stopped were heard but can no longer end.
        const long unsettled = c.started.load() - c.settled();
        const long lost = heard.load() - c.answered.load() - unsettled;
        const long timeouts = c.timedOut.load();
        stack.reset();
        InteractiveCmdRoutineHandler::setQueryHandlerFactory(nullptr);

        // The same datagram rate from a plain program.
        const int periodMs = steadyDatagrams > 0 ? int(double(n) * SteadyWindowMs / double(steadyDatagrams)) : 7000;
        double baselineCpu = 0;
        long baselineLost = 0;
        {
            PlainKeepAlive plain(addresses, periodMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(periodMs));
            const double cpu0 = threadCpuMs(plain.tid);
            std::this_thread::sleep_for(std::chrono::milliseconds(SteadyWindowMs));
            baselineCpu = threadCpuMs(plain.tid) - cpu0;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            baselineLost = plain.sent.load() - plain.received.load();
        }

        const double ours = routineCpu + socketCpu + guiCpu;
        state.counters["online_ms"] = onlineMs;
        state.counters["create_ms"] = createMs;
        state.counters["online"] = double(onlineCount);
        state.counters["encrypted"] = double(sessions);
        state.counters["rss_KiB_per_device"] = double(rssAfter - rssBefore) / n;
        state.counters["fds_per_device"] = double(fdsAfter - fdsBefore) / n;
        state.counters["cpu_routine_ms"] = routineCpu;
        state.counters["cpu_socket_ms"] = socketCpu;
        state.counters["cpu_gui_ms"] = guiCpu;
        state.counters["baseline_cpu_ms"] = baselineCpu;
        state.counters["cpu_ratio"] = baselineCpu > 0 ? ours / baselineCpu : 0.0;
        state.counters["datagrams_per_s"] = double(steadyDatagrams) * 1000.0 / SteadyWindowMs;
        state.counters["lost"] = double(lost);
        state.counters["timeouts"] = double(timeouts);
        state.counters["unsettled"] = double(unsettled);
        state.counters["downs"] = double(downs);
        state.counters["baseline_lost"] = double(baselineLost);
        state.counters["threads"] = double(routineThreads.size() + socketThreads.size());
    }
}

} // namespace

BENCHMARK(BM_FleetStack)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Platform::raiseOpenFileLimit();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
