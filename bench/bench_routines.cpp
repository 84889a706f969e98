// The routine machinery under fleet-sized loads, without a network.
//
// BM_RoutineDispatch/N: N device routines on one routine handler, each run every PeriodMs and
// answered by a query that comes back one event-loop pass later on the worker thread, as a
// device's reply would. Reports the time until every routine has run once after one batch of
// N start actions (the pacing of 10 starts per 10 ms makes about N ms the floor), then the CPU
// of the routine thread over a steady window against a plain libuv program with N timers of the
// same period doing the same counting, in the same run: "cpu_ratio" is ours over the baseline's,
// "runs_ratio" the routines' runs over the baseline's ticks (near 1 when no run is lost).

#include "command/legacy/comm.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/routines/routineexecdelegate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QThread>

#include <benchmark/benchmark.h>
#include <uv.h>

#include <pthread.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace __InteractiveCmdRoutineHandler;

namespace {

constexpr int PeriodMs = 100;
constexpr int SteadyWindowMs = 1000;
constexpr int StartTimeoutMs = 30000;

class NoChannel final : public Comm
{
public:
    QString deviceIp() const override { return QStringLiteral("127.0.0.1"); }
    void setDeviceIp(const QString &) override {}
    QSharedPointer<DeviceCtlInfoCache> deviceCtlInfoCache() override { return {}; }
    void setDataCryptoKey(const QString &) override {}
    bool startDataCryptoSession() override { return false; }
    void stopDataCryptoSession() override {}
    QSharedPointer<DataCryptoSessionStateListener> createDataCryptoSessionStateListener(const StateCallback &) override
    {
        return {};
    }
};

struct Counters
{
    std::atomic<int> started{0};
    std::atomic<long> runs{0};
    std::atomic<long> replies{0};
};

// Runs once per period and gets its "reply" one pass later, as a query would.
class CountingDelegate final : public RoutineExecDelegate
{
public:
    CountingDelegate(const SocketManagerUV::LoopContext &l, Counters *c) : RoutineExecDelegate(l), _counters(c) {}

    void doExec() override
    {
        if (_runs++ == 0)
            _counters->started.fetch_add(1);
        _counters->runs.fetch_add(1, std::memory_order_relaxed);
        QMetaObject::invokeMethod(
            this, [this] { _counters->replies.fetch_add(1, std::memory_order_relaxed); callExecuted(); },
            Qt::QueuedConnection);
    }
    int period() const override { return PeriodMs; }

private:
    Counters *_counters;
    long _runs = 0;
};

class NullReceiver final : public RoutineExecResultReceiver
{
public:
    void clearCallback() override { callback = {}; }
};

double threadCpuMs(pthread_t thread)
{
    clockid_t clock;
    timespec ts{};
    if (pthread_getcpuclockid(thread, &clock) != 0 || clock_gettime(clock, &ts) != 0)
        return 0.0;
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

// N timers of the same period on one plain libuv loop in its own thread.
struct PlainLoop
{
    explicit PlainLoop(int n) : timers(size_t(n))
    {
        uv_loop_init(&loop);
        uv_async_init(&loop, &quit, [](uv_async_t *a) {
            auto *self = static_cast<PlainLoop *>(a->data);
            for (uv_timer_t &t : self->timers)
                uv_close(reinterpret_cast<uv_handle_t *>(&t), nullptr);
            uv_close(reinterpret_cast<uv_handle_t *>(a), nullptr);
        });
        quit.data = this;
        for (uv_timer_t &t : timers) {
            uv_timer_init(&loop, &t);
            t.data = this;
            uv_timer_start(&t, [](uv_timer_t *h) { static_cast<PlainLoop *>(h->data)->ticks.fetch_add(1); }, 0,
                           PeriodMs);
        }
        thread = std::thread([this] { uv_run(&loop, UV_RUN_DEFAULT); });
    }
    ~PlainLoop()
    {
        uv_async_send(&quit);
        thread.join();
        uv_loop_close(&loop);
    }

    uv_loop_t loop{};
    uv_async_t quit{};
    std::vector<uv_timer_t> timers;
    std::atomic<long> ticks{0};
    std::thread thread;
};

void BM_RoutineDispatch(benchmark::State &state)
{
    const int n = int(state.range(0));
    double startMs = 0, oursCpu = 0, baseCpu = 0, oursRuns = 0, baseTicks = 0;
    for (auto _ : state) {
        Counters counters;
        InteractiveCmdRoutineHandler handler;
        const QSharedPointer<Comm> comm = QSharedPointer<NoChannel>::create();
        std::vector<pInteractiveCmdRoutineHandle> handles;
        CountingDelegate *any = nullptr;
        for (int i = 0; i < n; ++i) {
            pInteractiveCmdRoutineHandle h = handler.createHandle(comm);
            any = new CountingDelegate(handler.loopContext(), &counters);
            handler.install(h, any, new NullReceiver);
            handles.push_back(h);
        }
        pthread_t worker{};
        QMetaObject::invokeMethod(any, [&] { worker = pthread_self(); }, Qt::BlockingQueuedConnection);

        QElapsedTimer clock;
        clock.start();
        for (const pInteractiveCmdRoutineHandle &h : handles)
            handler.start(h);
        while (counters.started.load() < n && clock.elapsed() < StartTimeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        startMs += double(clock.elapsed());

        const long runsBefore = counters.runs.load();
        const double cpuBefore = threadCpuMs(worker);
        QThread::msleep(SteadyWindowMs);
        oursCpu += threadCpuMs(worker) - cpuBefore;
        oursRuns += double(counters.runs.load() - runsBefore);

        {
            PlainLoop plain(n);
            QThread::msleep(PeriodMs);
            const long ticksBefore = plain.ticks.load();
            const double before = threadCpuMs(plain.thread.native_handle());
            QThread::msleep(SteadyWindowMs);
            baseCpu += threadCpuMs(plain.thread.native_handle()) - before;
            baseTicks += double(plain.ticks.load() - ticksBefore);
        }
        for (const pInteractiveCmdRoutineHandle &h : handles)
            handler.stop(h);
        handles.clear();
    }
    const double iterations = double(state.iterations());
    state.counters["all_started_ms"] = startMs / iterations;
    state.counters["cpu_ms"] = oursCpu / iterations;
    state.counters["baseline_cpu_ms"] = baseCpu / iterations;
    state.counters["cpu_ratio"] = baseCpu > 0 ? oursCpu / baseCpu : 0.0;
    state.counters["runs_ratio"] = baseTicks > 0 ? oursRuns / baseTicks : 0.0;
}

} // namespace

BENCHMARK(BM_RoutineDispatch)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zelo.device.routine.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
