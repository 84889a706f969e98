/*
 * These tests run UVthreadTimer on the real libuv loop of a SocketManager's first holder and check
 * how often it calls back, how it stops and how coarse timers line up. Timers are created,
 * started, stopped and destroyed inside runInThread, because they belong to the loop thread. Their
 * callbacks append to a recorder there, and the test thread polls that recorder under its mutex.
 * To show that a timer stays silent, a test lets a second timer on the same loop expire several
 * times and then compares the call counts.
 */
#include "transport/socket/socketholder.h"
#include "transport/socket/socketmanager.h"
#include "transport/socket/uvthreadtimer.h"

#include "support/sockettestsupport.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMutex>
#include <QTest>

#include <uv.h>

#include <memory>

using namespace SocketManagerUV;
using SocketTestSupport::runInThread;

namespace {

// What a timer's callback saw, written in the loop thread and read in the test thread.
struct Recorder {
    mutable QMutex mutex;
    // Borrowed; makeTimer sets it before the timer can be started, since the callback reads the
    // count through it.
    UVthreadTimer *timer = nullptr;
    QList<int> repeatCounts; // the timer's count at each call
    bool stopOnFirstCall = false;

    // Runs in the loop thread with the mutex held even across stop(). QMutex is not recursive, so
    // nothing called here may take the same lock again.
    static void callback(void *context)
    {
        auto *self = static_cast<Recorder *>(context);
        QMutexLocker lock(&self->mutex);
        self->repeatCounts.append(self->timer->repeatCount());
        if (self->stopOnFirstCall)
            self->timer->stop();
    }
    int calls() const
    {
        QMutexLocker lock(&mutex);
        return static_cast<int>(repeatCounts.size());
    }
    QList<int> counts() const
    {
        QMutexLocker lock(&mutex);
        return repeatCounts;
    }
};

// The loop time at each call of a timer's callback.
struct TimeRecorder {
    mutable QMutex mutex;
    uv_loop_t *loop = nullptr;
    QList<quint64> times;

    static void callback(void *context)
    {
        auto *self = static_cast<TimeRecorder *>(context);
        QMutexLocker lock(&self->mutex);
        // uv_now() is the time the loop cached for its current turn, so two timers expiring in one
        // turn record the same number.
        self->times.append(uv_now(self->loop));
    }
    QList<quint64> seen() const
    {
        QMutexLocker lock(&mutex);
        return times;
    }
};

} // namespace

class tst_UVthreadTimer : public QObject {
    Q_OBJECT

private:
    // Owns the loop and thread that _context points to, so no timer may outlive it.
    std::unique_ptr<SocketManager> _manager;
    LoopContext _context;

    // Returns a timer that is not yet started. The recorder is passed by address as the callback's
    // context and must outlive the timer.
    std::unique_ptr<UVthreadTimer> makeTimer(Recorder &recorder)
    {
        std::unique_ptr<UVthreadTimer> timer;
        runInThread(_context.thread, [&] {
            timer = std::make_unique<UVthreadTimer>(_context);
            recorder.timer = timer.get();
            timer->setCallback({ &Recorder::callback, &recorder });
        });
        return timer;
    }

    void destroyTimer(std::unique_ptr<UVthreadTimer> &timer)
    {
        runInThread(_context.thread, [&] { timer.reset(); });
    }

    // Lets a fresh timer on the same loop expire a few times: anything due before is due by then.
    void letLoopRun()
    {
        // Count 3 at 20 ms means four calls, about 80 ms, which is longer than the 10 and 20 ms
        // intervals of the timers under test.
        Recorder sentinel;
        auto timer = makeTimer(sentinel);
        runInThread(_context.thread, [&] { timer->start(20, 3); });
        QTRY_COMPARE_WITH_TIMEOUT(sentinel.calls(), 4, 5000);
        destroyTimer(timer);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("zelo.transport.socket.debug=false"));
        _manager = std::make_unique<SocketManager>();
        _context = _manager->holders().first()->loopContext();
        QVERIFY(_context.loop && _context.thread);
    }

    void cleanupTestCase() { _manager.reset(); }

    void repeatCountGivesCountPlusOneCalls_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("seen");
        QTest::newRow("count 0 calls back once, then stops") << 0 << QList<int> { 0 };
        // The count is already lowered when the callback reads it: 2 becomes 1, then 0, and the
        // final call still sees 0.
        QTest::newRow("count 2 calls back three times, counting down") << 2 << QList<int> { 1, 0, 0 };
    }

    void repeatCountGivesCountPlusOneCalls()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, seen);
        Recorder recorder;
        auto timer = makeTimer(recorder);
        runInThread(_context.thread, [&] { timer->start(20, count); });
        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls(), int(seen.size()), 5000);
        // The wait above ends as soon as enough calls have arrived; this extra time lets a surplus
        // one show up before the lists are compared.
        letLoopRun();
        QCOMPARE(recorder.counts(), seen);
        bool active = true;
        runInThread(_context.thread, [&] { active = timer->isActive(); });
        QVERIFY(!active);

        // A stopped timer starts again.
        runInThread(_context.thread, [&] { timer->start(20, 0); });
        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls(), int(seen.size()) + 1, 5000);
        destroyTimer(timer);
    }

    void negativeCountRepeatsUntilStopped()
    {
        Recorder recorder;
        auto timer = makeTimer(recorder);
        runInThread(_context.thread, [&] { timer->start(10, -1); });
        QTRY_VERIFY_WITH_TIMEOUT(recorder.calls() >= 4, 5000);
        int calls = 0;
        runInThread(_context.thread, [&] {
            timer->stop();
            // Read in the loop thread straight after stop(): callbacks run in this same thread, so
            // none can slip in between.
            calls = recorder.calls();
            QVERIFY(!timer->isActive());
            QCOMPARE(timer->repeatCount(), -1);
        });
        letLoopRun();
        QCOMPARE(recorder.calls(), calls);
        for (int count : recorder.counts())
            QCOMPARE(count, -1);
        destroyTimer(timer);
    }

    void destroyedWhileRunningNeverCallsBack()
    {
        Recorder recorder;
        auto timer = makeTimer(recorder);
        runInThread(_context.thread, [&] { timer->start(10, -1); });
        QTRY_VERIFY_WITH_TIMEOUT(recorder.calls() >= 2, 5000);
        int calls = 0;
        runInThread(_context.thread, [&] {
            // Only the timer goes; the recorder stays alive so that later calls would still be
            // counted.
            timer.reset();
            calls = recorder.calls();
        });
        letLoopRun();
        QCOMPARE(recorder.calls(), calls);
    }

    void coarseDueLandsOnTheGrid_data()
    {
        QTest::addColumn<quint64>("lastDue"); // 0: a start at now
        QTest::addColumn<quint64>("now");
        QTest::addColumn<int>("msecs");
        QTest::addColumn<quint64>("due");
        QTest::newRow("start on a grid point") << quint64(0) << quint64(1000) << 7000 << quint64(8000);
        // 1001 + 7000 = 8001, rounded up to the next multiple of 250.
        QTest::newRow("start off the grid waits for the next point") << quint64(0) << quint64(1001) << 7000 << quint64(8250);
        QTest::newRow("short interval stays precise") << quint64(0) << quint64(1001) << 399 << quint64(1400);
        // 1001 + 400 = 1401, rounded up to a multiple of 20; with 399 above, the sum 1400 is taken
        // as it is.
        QTest::newRow("400 ms aligns to 20 ms") << quint64(0) << quint64(1001) << 400 << quint64(1420);
        QTest::newRow("long interval aligns to whole seconds") << quint64(0) << quint64(1001) << 20000 << quint64(22000);
        // Counted from the last due time, not from now: 8250 + 7000 = 15250, so the 12 ms delay
        // does not add up.
        QTest::newRow("a late turn keeps the period") << quint64(8250) << quint64(8262) << 7000 << quint64(15250);
        // 8250 + 7000 is already past, so the count restarts from now: 30010 + 7000 = 37010,
        // rounded up to 37250.
        QTest::newRow("missed intervals are skipped") << quint64(8250) << quint64(30010) << 7000 << quint64(37250);
    }

    void coarseDueLandsOnTheGrid()
    {
        QFETCH(quint64, lastDue);
        QFETCH(quint64, now);
        QFETCH(int, msecs);
        QFETCH(quint64, due);
        QCOMPARE(lastDue == 0 ? UVthreadTimer::coarseDue(now, msecs) : UVthreadTimer::nextCoarseDue(lastDue, now, msecs), due);
    }

    void coarseTimersStartedApartFireInTheSameTurns()
    {
        // Two coarse timers of 1 s (a 50 ms grid) started 20 ms apart within one grid step: both
        // fire at its end and one interval later, in the same turns of the loop, where precise
        // timers would fire 20 ms apart.
        TimeRecorder first, second;
        first.loop = second.loop = _context.loop;
        std::unique_ptr<UVthreadTimer> timers[2];
        bool started = false;
        // The thread may lose the CPU and cross a grid step between the two starts, so the setup
        // is tried up to ten times.
        for (int attempt = 0; attempt < 10 && !started; ++attempt) {
            runInThread(_context.thread, [&] {
                const auto now = [&] {
                    // The lambda keeps the loop from turning, so its cached time would stand still
                    // and the waits below would never see it move.
                    uv_update_time(_context.loop);
                    return uv_now(_context.loop);
                };
                QElapsedTimer waited;
                waited.start();
                // Waits for 5 ms past a grid point. The 200 ms limit ends the wait if that one
                // millisecond keeps being missed.
                while (now() % 50 != 5 && waited.elapsed() < 200) { }
                const quint64 step = now() / 50;
                TimeRecorder *recorders[2] = { &first, &second };
                for (int i = 0; i < 2; ++i) {
                    if (i == 1) {
                        // Starts the second timer 20 ms after the first. With starts at 10005 and
                        // 10025, the sums 11005 and 11025 both round up to 11050.
                        while (now() % 50 < 25 && now() / 50 == step) { }
                    }
                    timers[i] = std::make_unique<UVthreadTimer>(_context);
                    timers[i]->setCallback({ &TimeRecorder::callback, recorders[i] });
                    timers[i]->setCoarse(true);
                    timers[i]->start(1000, 1);
                }
                started = now() / 50 == step;
                // Dropped before the lambda returns, so the loop has had no turn to fire them and
                // both recorders are still empty.
                if (!started)
                    timers[0].reset(), timers[1].reset();
            });
        }
        QVERIFY(started);
        QTRY_COMPARE_WITH_TIMEOUT(second.seen().size(), 2, 10000);
        // A short wait is enough, as the first timer is due in the same turns as the second.
        QTRY_COMPARE_WITH_TIMEOUT(first.seen().size(), 2, 1000);
        QCOMPARE(first.seen(), second.seen());
        runInThread(_context.thread, [&] { timers[0].reset(), timers[1].reset(); });
    }

    void callbackMayStopItsOwnTimer()
    {
        Recorder recorder;
        recorder.stopOnFirstCall = true;
        auto timer = makeTimer(recorder);
        runInThread(_context.thread, [&] {
            timer->stop(); // before any start: nothing happens
            QVERIFY(!timer->isActive());
            QCOMPARE(timer->repeatCount(), -1);
            // Repeats without limit, so only the stop() inside the callback can keep the number of
            // calls at one.
            timer->start(10, -1);
        });
        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls(), 1, 5000);
        letLoopRun();
        QCOMPARE(recorder.calls(), 1);
        destroyTimer(timer);
    }
};

QTEST_GUILESS_MAIN(tst_UVthreadTimer)
#include "tst_uvthreadtimer.moc"
