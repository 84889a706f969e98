// The whole device stack against a fleet of simulated devices on 127.0.x.y.
//
// BM_FleetStack/N: N simulated devices (one process, their own threads) and, for each, a legacy
// command handler with its channel and every routine a device runs: check-alive, user number,
// verification, alert status, device-control information and crypto-session state on one
// routine handler, data refresh and device id on the other, at their own periods. Each fleet
// size runs in a process of its own (the program starts itself once per size), so no size
// reuses memory another one freed. Reports:
//   online_ms       from the first start action until every device has been reported up;
//   create_ms       making the handlers and installing the routines, before that;
//   rss_KiB_per_device, heap_KiB_per_device, fds_per_device   what the program side added, per
//                   device at the end of the steady window: resident memory, heap in use
//                   (malloc's own count), descriptors;
//   cpu_*_ms        CPU over a steady window after every device is up and every one-shot
//                   routine has ended: the routine threads, the socket threads, the GUI thread;
//   baseline_cpu_ms a plain libuv thread with one UDP socket per device sending the same number
//                   of keep-alive datagrams per second to the same devices over the same window;
//   cpu_ratio       our three groups together over the baseline;
//   online, encrypted  devices reported up, and those whose channel established its crypto
//                   session (the simulated devices, with the options `./zelo fleet` gives them,
//                   ask for one and complete it with their own id, so every channel should);
//   downs           offline transitions from the start to the end of the steady window: a
//                   healthy fleet has none (ZELO_BENCH_FLEET_WINDOW_MS=120000 watches it for two
//                   minutes);
//   lost            datagrams the devices heard that did not end a query (retries after a lost
//                   request or reply), timeouts queries that ended without an answer, and
//                   baseline_lost keep-alives of the baseline that got no answer;
//   load_avg        the machine's one-minute load average when the steady window began.
// BM_FleetOutage/N/keeps (below): the same fleet through an outage longer than the miss limit,
// once for each way a device may treat its session meanwhile.
// Environment: ZELO_BENCH_FLEET_SIZES (default "1000,3000"), ZELO_BENCH_FLEET_WINDOW_MS (the
// steady window, default 21000: three routine periods, long enough for a stable CPU ratio).

#include "benchmemory.h"
#include "command/legacy/legacycmdhandler.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/routines/legacyroutinequeryhandler.h"
#include "legacy/communication.h"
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

#include <malloc.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

using namespace __InteractiveCmdRoutineHandler;

namespace {

constexpr int DefaultSteadyWindowMs = 21000;
constexpr const char *SizeVariable = "ZELO_BENCH_FLEET_SIZE";
// After the one-shot routines (verification, data refresh, device id) have reported.
constexpr int SettleMs = 2000;
constexpr int OnlineTimeoutMs = 90000;
constexpr int DrainMs = 4000;
constexpr quint16 CommandPort = 20141;
// The check-alive routine's own period, and how long the outage benchmark waits at most for the
// fleet to go down and to come back.
constexpr int CheckAlivePeriodMs = 7000;
constexpr int OutageTimeoutMs = 90000;
constexpr int BackTimeoutMs = 30000;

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

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toDouble() : 0.0;
}

int steadyWindowMs()
{
    const int ms = qEnvironmentVariableIntValue("ZELO_BENCH_FLEET_WINDOW_MS");
    return ms > 0 ? ms : DefaultSteadyWindowMs;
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
    // Started as the device object starts them: the verification once the device is up (it
    // starts the crypto session, whose key and control flags the first check-alive answer
    // brings), the instant routines once the device is verified. Their plain device-id query
    // must not overlap the first check-alive: its answer carries no control flags and would
    // clear those the channel learnt, and the verification would then start no session.
    pInteractiveCmdRoutineHandle verify;
    std::vector<pInteractiveCmdRoutineHandle> afterVerify;
    bool online = false;
    // Up now (online is up at least once).
    bool up = false;
    int cryptoState = 0;
    bool verified = false;
    bool refreshed = false;
    bool idKnown = false;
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
        QList<pInteractiveCmdRoutineHandle> chained;
        for (qsizetype i = 0; i < addresses.size(); ++i) {
            Member &m = members[size_t(i)];
            m.stack = this;
            m.handler = std::make_unique<LegacyCmdHandler>(nullptr, &sockets);
            m.handler->setIp(addresses[i].toString());
            for (const auto &[routines, install] : plan) {
                pInteractiveCmdRoutineHandle handle = routines->createHandle(m.handler.get());
                if (!(routines->*install)(handle, {&Member::onEvent, &m}))
                    continue;
                m.routines.emplace_back(routines, handle);
                if (routines == &instantRoutines)
                    m.afterVerify.push_back(handle);
                if (install == &InteractiveCmdRoutineHandler::installDeviceVerify)
                    m.verify = handle;
                else if (install == &InteractiveCmdRoutineHandler::installCheckAlive
                         || install == &InteractiveCmdRoutineHandler::installUserNumber)
                    chained.append(handle);
            }
            // As the device chains them: a verification restarts check-alive and user number.
            if (m.verify)
                for (const pInteractiveCmdRoutineHandle &handle : std::as_const(chained))
                    m.verify->chain(handle);
            chained.clear();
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
        clock.start();
        for (Member &m : members)
            for (const auto &[routines, handle] : m.routines)
                if (handle != m.verify && routines != &instantRoutines)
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
    // Devices whose one-shot routines (data refresh, device id) have both reported.
    int oneShotsDone = 0;
    int downs = 0;
    int sessions = 0;
    // Devices up now, and when the last one came up on the clock.
    int up = 0;
    QElapsedTimer clock;
    qint64 lastUpMs = -1;

    int established() const
    {
        int count = 0;
        for (const Member &m : members)
            count += m.cryptoState == 2 ? 1 : 0;
        return count;
    }
};

void Member::onEvent(void *context, pInteractiveCmdRoutineEvent *event)
{
    auto *m = static_cast<Member *>(context);
    if ((*event)->type == InteractiveCmdRoutineEvent::CryptoSession) {
        m->cryptoState = static_cast<const CryptoSessionEvent *>(event->data())->state;
        if (m->cryptoState == 2 && !m->encrypted) {
            m->encrypted = true;
            ++m->stack->sessions;
        }
    }
    if ((*event)->type == InteractiveCmdRoutineEvent::DeviceVerify && !m->verified) {
        m->verified = true;
        for (const pInteractiveCmdRoutineHandle &handle : m->afterVerify)
            m->stack->instantRoutines.start(handle);
    }
    const int type = (*event)->type;
    if (type == InteractiveCmdRoutineEvent::DeviceInfo || type == InteractiveCmdRoutineEvent::DeviceId) {
        const bool wasDone = m->refreshed && m->idKnown;
        (type == InteractiveCmdRoutineEvent::DeviceInfo ? m->refreshed : m->idKnown) = true;
        if (!wasDone && m->refreshed && m->idKnown)
            ++m->stack->oneShotsDone;
    }
    if (type != InteractiveCmdRoutineEvent::AliveState)
        return;
    const int state = static_cast<const AliveStateEvent *>(event->data())->state;
    if (state == AliveStateEvent::Up && !m->up) {
        m->up = true;
        ++m->stack->up;
        m->stack->lastUpMs = m->stack->clock.elapsed();
        if (!m->online) {
            m->online = true;
            ++m->stack->online;
        }
        // As the device object does: every time it comes up it is verified (again), which
        // starts its crypto session.
        if (m->verify)
            m->stack->deviceRoutines.start(m->verify);
    } else if (state == AliveStateEvent::Down) {
        ++m->stack->downs;
        if (m->up) {
            m->up = false;
            --m->stack->up;
        }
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
    const int SteadyWindowMs = steadyWindowMs();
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
        const QList<QHostAddress> addresses = fleet.addresses();

        CountingFactory factory;
        InteractiveCmdRoutineHandler::setQueryHandlerFactory(&factory);
        const QList<pid_t> threadsBefore = threadIds();
        const QSet<pid_t> before(threadsBefore.cbegin(), threadsBefore.cend());
        const long rssBefore = residentKiB();
        const long heapBefore = heapKiB();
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
        runEventsUntil(OnlineTimeoutMs, [&] { return stack->oneShotsDone == n; });
        spin(SettleMs);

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
        const double load = loadAverage();
        spin(SteadyWindowMs);
        const double routineCpu = groupCpu(routineThreads) - routine0;
        const double socketCpu = groupCpu(socketThreads) - socket0;
        const double guiCpu = threadCpuMs(gui) - gui0;
        const long steadyDatagrams = heard.load() - heard0;
        // Memory once the routines have run at their periods for the whole window.
        const long rssAfter = residentKiB();
        const long heapAfter = heapKiB();
        const int fdsAfter = descriptorCount();
        const int downs = stack->downs;
        const int onlineCount = stack->online;
        const int sessions = stack->sessions;
        // Which devices went without a session, so that a shortfall can be followed up.
        int listed = 0;
        for (const Member &m : stack->members) {
            if (m.encrypted || listed++ >= 5)
                continue;
            const Communication *channel = m.handler->comm()->communication();
            std::fprintf(stderr, "bench_fleet: %s has no crypto session (online %d, channel state %d)\n",
                         qPrintable(m.handler->ip()), int(m.online), channel ? channel->cryptoState() : -1);
        }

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
        state.counters["heap_KiB_per_device"] = double(heapAfter - heapBefore) / n;
        state.counters["load_avg"] = load;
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

// BM_FleetOutage/N/keeps: the same fleet and program side, every session established; then every
// device goes silent until the program has declared all of them down (four missed check-alives,
// which also ends the program's side of each session), and answers again. The devices end their
// session when they hear a plain request (keeps 0) or hold it across the outage (keeps 1).
// Reports back_online, the devices up again, back_ms from the moment they answer until the last
// one is up (goal: within one check-alive period), back_encrypted, the channels whose session is
// established again by the end, and silent_ms, how long the outage took to bring every device
// down.
void BM_FleetOutage(benchmark::State &state)
{
    const int n = int(state.range(0));
    const bool keepsSession = state.range(1) != 0;
    for (auto _ : state) {
        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.count = n;
        options.first = QHostAddress(QStringLiteral("127.0.1.1"));
        if (fleet.start(options) != n) {
            state.SkipWithError("the fleet could not start every device");
            return;
        }
        fleet.forEachDevice([keepsSession](SimulatedDevice &device) { device.setKeepsSessionOnPlainRequest(keepsSession); });
        CountingFactory factory;
        InteractiveCmdRoutineHandler::setQueryHandlerFactory(&factory);
        auto stack = std::make_unique<Stack>(fleet.addresses());
        stack->start();
        runEventsUntil(OnlineTimeoutMs, [&] { return stack->up == n && stack->established() == n; });
        phase(stack->established() == n ? "every session established" : "not every session established", n,
              double(stack->clock.elapsed()));
        const double load = loadAverage();

        QElapsedTimer outage;
        outage.start();
        fleet.forEachDevice([](SimulatedDevice &device) { device.setSilent(true); });
        runEventsUntil(OutageTimeoutMs, [&] { return stack->up == 0; });
        const double silentMs = double(outage.elapsed());
        const int stillUp = stack->up;
        phase(stillUp == 0 ? "every device down" : "not every device went down", n, silentMs);
        // The program's side of a session ends with its device; let the last stops run.
        spin(SettleMs);

        const qint64 answering = stack->clock.elapsed();
        stack->lastUpMs = -1;
        fleet.forEachDevice([](SimulatedDevice &device) { device.setSilent(false); });
        runEventsUntil(BackTimeoutMs, [&] { return stack->up == n; });
        const int back = stack->up;
        const double backMs = stack->lastUpMs >= 0 ? double(stack->lastUpMs - answering) : -1.0;
        phase(back == n ? "every device back online" : "not every device came back", n, backMs);
        runEventsUntil(BackTimeoutMs, [&] { return stack->established() == n; });
        const int encrypted = stack->established();

        stack->stop();
        spin(DrainMs);
        stack.reset();
        InteractiveCmdRoutineHandler::setQueryHandlerFactory(nullptr);

        state.counters["back_online"] = double(back);
        state.counters["back_ms"] = backMs;
        state.counters["check_alive_period_ms"] = double(CheckAlivePeriodMs);
        state.counters["back_within_period"] = back == n && backMs >= 0 && backMs <= CheckAlivePeriodMs ? 1.0 : 0.0;
        state.counters["back_encrypted"] = double(encrypted);
        state.counters["silent_ms"] = silentMs;
        state.counters["still_up_after_outage"] = double(stillUp);
        state.counters["load_avg"] = load;
    }
}

// Runs this program once per fleet size, each with the size in its environment; the arguments go
// along unchanged. Fails when any run fails.
int runEachSizeAlone(char **argv)
{
    const QByteArray sizes = qEnvironmentVariableIsSet("ZELO_BENCH_FLEET_SIZES")
        ? qgetenv("ZELO_BENCH_FLEET_SIZES")
        : QByteArrayLiteral("1000,3000");
    int result = 0;
    for (const QByteArray &size : sizes.split(',')) {
        if (size.trimmed().toInt() <= 0)
            continue;
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t child = fork();
        if (child == 0) {
            setenv(SizeVariable, size.trimmed().constData(), 1);
            execv("/proc/self/exe", argv);
            std::perror("bench_fleet: execv");
            _exit(127);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            result = 1;
    }
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    const int size = qEnvironmentVariableIntValue(SizeVariable);
    if (size <= 0)
        return runEachSizeAlone(argv);
    QCoreApplication app(argc, argv);
    Platform::raiseOpenFileLimit();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::RegisterBenchmark("BM_FleetStack", BM_FleetStack)
        ->Arg(size)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_FleetOutage", BM_FleetOutage)
        ->Args({size, 0})
        ->Args({size, 1})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
