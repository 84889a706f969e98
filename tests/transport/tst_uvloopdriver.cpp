#include "transport/socket/uvloopdriver.h"
#include "transport/socket/uvthreadtimer.h"

#include "support/sockettestsupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <uv.h>

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace SocketManagerUV;
using SocketTestSupport::runInThread;

namespace {

// A worker thread whose whole life is one driver over its own libuv loop, as the routine and
// socket workers run theirs.
class LoopThread final : public QThread {
public:
    explicit LoopThread(int pauseAfterWorkMs) : _pauseAfterWorkMs(pauseAfterWorkMs) {}

    uv_loop_t loop {};
    UVloopDriver *driver = nullptr; // touched in the worker only
    std::vector<std::unique_ptr<UVthreadTimer>> timers; // touched in the worker only
    std::atomic<pid_t> tid { 0 };
    std::atomic<bool> running { false };

protected:
    void run() override
    {
        tid = pid_t(::syscall(SYS_gettid));
        {
            UVloopDriver own(&loop, _pauseAfterWorkMs);
            driver = &own;
            running = true;
            own.run();
            running = false;
            driver = nullptr;
        }
        // Whatever a test left open is closed with the loop.
        timers.clear();
        uv_walk(&loop, [](uv_handle_t *handle, void *) {
            if (!uv_is_closing(handle))
                uv_close(handle, nullptr);
        }, nullptr);
        uv_run(&loop, UV_RUN_NOWAIT);
        uv_loop_close(&loop);
    }

private:
    const int _pauseAfterWorkMs;
};

// What a thread has spent: times it gave up the CPU of its own accord, and CPU time.
long voluntarySwitches(pid_t tid)
{
    QFile file(QStringLiteral("/proc/self/task/%1/status").arg(tid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(24).trimmed().toLong();
    return -1;
}

double cpuMs(pid_t tid)
{
    const clockid_t clock = clockid_t((~unsigned(tid)) << 3) | 6;
    timespec ts {};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

// Sleeping in the kernel, i.e. waiting rather than running.
bool isAsleep(pid_t tid)
{
    QFile file(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = file.readAll();
    const qsizetype close = stat.lastIndexOf(')');
    return close > 0 && stat.mid(close + 2, 1) == "S";
}

// When a timer of the worker loop fired, and what it does then.
struct Fired {
    QElapsedTimer since;
    std::atomic<qint64> afterMs { -1 };
    std::function<void()> then;
};

void onFired(void *context)
{
    auto *fired = static_cast<Fired *>(context);
    fired->afterMs = fired->since.elapsed();
    if (fired->then)
        fired->then();
}

} // namespace

class tst_UVloopDriver : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<LoopThread> _thread;
    // What the worker's timers and handles record lives here, so it outlives the worker.
    std::vector<std::unique_ptr<Fired>> _timers;
    struct Async {
        uv_async_t handle {};
        std::atomic<bool> ran { false };
    };
    std::vector<std::unique_ptr<Async>> _async;

    Fired &newTimer()
    {
        _timers.push_back(std::make_unique<Fired>());
        return *_timers.back();
    }

    void startThread(int pauseAfterWorkMs)
    {
        _thread = std::make_unique<LoopThread>(pauseAfterWorkMs);
        QVERIFY(uv_loop_init(&_thread->loop) == 0);
        _thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(_thread->running.load(), 5000);
    }

    // Starts a timer of the worker loop from a queued call, the way routines start theirs.
    void startTimer(Fired &fired, int msecs)
    {
        runInThread(_thread.get(), [&] {
            auto timer = std::make_unique<UVthreadTimer>(LoopContext { &_thread->loop, _thread.get() });
            timer->setCallback({ &onFired, &fired });
            fired.since.start();
            timer->start(msecs, 0);
            _thread->timers.push_back(std::move(timer));
        });
    }

    void stopThread()
    {
        if (!_thread)
            return;
        if (_thread->isRunning()) {
            QObject context;
            context.moveToThread(_thread.get());
            QMetaObject::invokeMethod(
                &context, [this] { _thread->driver->quit(); }, Qt::QueuedConnection);
            QVERIFY(_thread->wait(5000));
        }
        _thread.reset();
    }

private Q_SLOTS:
    void cleanup()
    {
        stopThread();
        _timers.clear();
        _async.clear();
    }

    void timerDueWhileAsleep_data()
    {
        QTest::addColumn<int>("pauseAfterWorkMs");
        QTest::addColumn<int>("msecs");
        QTest::newRow("no pause, short timer") << 0 << 30;
        QTest::newRow("no pause, long timer") << 0 << 400;
        QTest::newRow("pause after work, short timer") << 10 << 30;
        QTest::newRow("pause after work, long timer") << 10 << 400;
    }

    // A timer started by a queued call fires on time, and the worker sleeps until then: a worker
    // that looked around every 10 ms would give up its CPU some forty times over 400 ms.
    void timerDueWhileAsleep()
    {
        QFETCH(int, pauseAfterWorkMs);
        QFETCH(int, msecs);
        startThread(pauseAfterWorkMs);
        Fired &fired = newTimer();
        const long before = voluntarySwitches(_thread->tid);
        startTimer(fired, msecs);
        QTRY_VERIFY_WITH_TIMEOUT(fired.afterMs.load() >= 0, msecs + 5000);
        const long switches = voluntarySwitches(_thread->tid) - before;
        // libuv counts whole milliseconds, so the timer may come up to one early by a finer clock.
        QVERIFY2(fired.afterMs.load() >= msecs - 1, qPrintable(QString::number(fired.afterMs.load())));
        QVERIFY2(switches <= 6, qPrintable(QStringLiteral("%1 wake-ups").arg(switches)));
    }

    void postedCallsFromOtherThreads_data()
    {
        QTest::addColumn<int>("pauseAfterWorkMs");
        QTest::newRow("no pause") << 0;
        QTest::newRow("pause after work") << 10;
    }

    // Calls posted from several threads at once, and one posted once the worker is asleep, are
    // all delivered: no wake-up is lost between the last delivery and the sleep.
    void postedCallsFromOtherThreads()
    {
        QFETCH(int, pauseAfterWorkMs);
        startThread(pauseAfterWorkMs);
        QObject receiver;
        receiver.moveToThread(_thread.get());
        std::atomic<int> delivered { 0 };
        constexpr int Posters = 4, CallsEach = 500;
        std::vector<std::thread> posters;
        for (int p = 0; p < Posters; ++p)
            posters.emplace_back([&] {
                for (int i = 0; i < CallsEach; ++i)
                    QMetaObject::invokeMethod(&receiver, [&] { ++delivered; }, Qt::QueuedConnection);
            });
        for (std::thread &poster : posters)
            poster.join();
        QTRY_COMPARE_WITH_TIMEOUT(delivered.load(), Posters * CallsEach, 10000);

        QTRY_VERIFY_WITH_TIMEOUT(isAsleep(_thread->tid), 5000);
        QMetaObject::invokeMethod(&receiver, [&] { ++delivered; }, Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(delivered.load(), Posters * CallsEach + 1, 5000);
        runInThread(_thread.get(), [&] { receiver.moveToThread(QCoreApplication::instance()->thread()); });
    }

    // Qt's own machinery keeps working in the worker: a Qt timer fires and deleteLater deletes.
    void qtTimersAndDeferredDeletes()
    {
        startThread(10);
        std::atomic<bool> timedOut { false };
        QPointer<QObject> doomed;
        std::unique_ptr<QTimer> timer;
        runInThread(_thread.get(), [&] {
            timer = std::make_unique<QTimer>();
            timer->setSingleShot(true);
            QObject::connect(timer.get(), &QTimer::timeout, [&] { timedOut = true; });
            timer->start(50);
            doomed = new QObject;
            doomed->deleteLater();
        });
        QTRY_VERIFY_WITH_TIMEOUT(timedOut.load(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(doomed.isNull(), 5000);
        runInThread(_thread.get(), [&] { timer.reset(); });
    }

    void quitWhileAsleep_data()
    {
        QTest::addColumn<bool>("fromLoopCallback");
        QTest::newRow("from a posted call") << false;
        QTest::newRow("from a libuv callback") << true;
    }

    // quit() ends run() whether it comes as a posted call to a sleeping worker or from one of the
    // loop's own callbacks, while the loop still has a timer pending.
    void quitWhileAsleep()
    {
        QFETCH(bool, fromLoopCallback);
        startThread(0);
        Fired &pending = newTimer();
        startTimer(pending, 60000);
        Fired &quitter = newTimer();
        if (fromLoopCallback) {
            quitter.then = [this] { _thread->driver->quit(); };
            startTimer(quitter, 50);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(isAsleep(_thread->tid), 5000);
            QObject context;
            context.moveToThread(_thread.get());
            QMetaObject::invokeMethod(&context, [this] { _thread->driver->quit(); }, Qt::QueuedConnection);
            QVERIFY(_thread->wait(5000));
        }
        QVERIFY(_thread->wait(5000));
        QCOMPARE(pending.afterMs.load(), -1);
    }

    // A loop callback that runs a nested Qt event loop gets its Qt events, the loop's descriptor
    // turning ready meanwhile does not make the nested loop spin, and what became ready is served
    // once the callback has returned.
    void nestedEventLoopInCallback()
    {
        startThread(0);
        Async &async = *_async.emplace_back(std::make_unique<Async>());
        runInThread(_thread.get(), [&] {
            uv_async_init(&_thread->loop, &async.handle, [](uv_async_t *handle) {
                static_cast<Async *>(handle->data)->ran = true;
            });
            async.handle.data = &async;
        });

        QObject receiver;
        receiver.moveToThread(_thread.get());
        std::atomic<bool> nested { false }, delivered { false }, returned { false };
        std::atomic<double> nestedCpuMs { -1 };
        Fired &outer = newTimer();
        outer.then = [&] {
            QEventLoop loop;
            QTimer::singleShot(300, &loop, &QEventLoop::quit);
            const double cpu0 = cpuMs(_thread->tid);
            nested = true;
            loop.exec();
            nestedCpuMs = cpuMs(_thread->tid) - cpu0;
            returned = true;
        };
        startTimer(outer, 10);
        QTRY_VERIFY_WITH_TIMEOUT(nested.load(), 5000);
        uv_async_send(&async.handle);
        QMetaObject::invokeMethod(&receiver, [&] { delivered = true; }, Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(delivered.load(), 5000);
        QVERIFY(!returned.load());
        QVERIFY(!async.ran.load());
        QTRY_VERIFY_WITH_TIMEOUT(returned.load(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(async.ran.load(), 5000);
        QVERIFY2(nestedCpuMs.load() < 100, qPrintable(QStringLiteral("%1 ms").arg(nestedCpuMs.load())));
        runInThread(_thread.get(), [&] { receiver.moveToThread(QCoreApplication::instance()->thread()); });
    }
};

QTEST_GUILESS_MAIN(tst_UVloopDriver)
#include "tst_uvloopdriver.moc"
