/*
 * Runs the timer service against the real event loop and checks which ticks arrive, in what order,
 * and what the service reports meanwhile. A Recorder creates a handle with itself as callback
 * context and notes every tick; the tests arm that handle with setTimer and then wait with the
 * QTRY macros or qWait, because ticks arrive only while events are processed. Service objects are
 * declared before their recorders, so the handles are destroyed while the service still exists.
 */
#include "core/defaultroutinetimerservice.h"

#include <QElapsedTimer>
#include <QList>
#include <QTest>
#include <QTimer>

namespace {

struct Tick
{
    int interval;
    int count;
    int index;
};

// Books a timer on service and records every tick it delivers.
struct Recorder
{
    // The address of this object is registered as the callback context, so a Recorder has to stay
    // where it was built. Creating the handle does not arm it; ticks start only after setTimer.
    explicit Recorder(RoutineTimerService &s)
        : service(&s)
        , handle(s.createTimerRoutine(&Recorder::onTick, this, -1, -1))
    {
    }

    RoutineTimerService *service;
    RoutineTimerService::HandlePtr handle;
    QList<Tick> ticks;
    QList<bool> activeInTick;

    static void onTick(void *context, int interval, int count, int index)
    {
        auto *r = static_cast<Recorder *>(context);
        r->ticks.append({interval, count, index});
        // Asked from inside the callback, so the list holds the state a client would see while
        // handling that very tick.
        r->activeInTick.append(r->service->isTimerActive(r->handle));
    }

    QList<int> indexes() const
    {
        QList<int> result;
        for (const Tick &t : ticks)
            result.append(t.index);
        return result;
    }
};

} // namespace

class tst_DefaultRoutineTimerService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countedRun()
    {
        DefaultRoutineTimerService service(0);
        Recorder r(service);
        QVERIFY(!service.isTimerActive(r.handle));

        service.setTimer(r.handle, 20, 3);
        QVERIFY(service.isTimerActive(r.handle));
        const quint32 identity = service.timerInfo(r.handle).identity;
        QVERIFY(identity != 0);

        // A count of 3 gives four ticks, numbered 0 to 3. At 20 ms apart they need about 60 ms, so
        // the 3000 ms limit only matters on failure.
        QTRY_COMPARE_WITH_TIMEOUT(r.ticks.size(), 4, 3000);
        // Tick 0 comes on arming; the run ends after tick 3, seen as over inside that tick.
        QCOMPARE(r.indexes(), QList<int>({0, 1, 2, 3}));
        QCOMPARE(r.activeInTick, QList<bool>({true, true, true, false}));
        QVERIFY(!service.isTimerActive(r.handle));
        const RoutineTimerService::TimerInfo info = service.timerInfo(r.handle);
        QCOMPARE(info.interval, 20);
        QCOMPARE(info.count, 3);
        // The end of a run puts the tick back to 0 but keeps interval, count and identity, so a
        // nonzero identity does not mean that the timer is active.
        QCOMPARE(info.tick, 0);
        QCOMPARE(info.identity, identity);

        // A new setting gets a new identity.
        service.setTimer(r.handle, 20, 0);
        QVERIFY(service.timerInfo(r.handle).identity != identity);
        // Count 0 delivers tick 0 alone: the total goes from 4 to 5 and the timer is idle again.
        QTRY_COMPARE_WITH_TIMEOUT(r.ticks.size(), 5, 3000);
        QVERIFY(!service.isTimerActive(r.handle));
    }

    void replacedSettingIsIgnored()
    {
        // Both settings reach the worker in one batch; the first one's tick 0 is already on its
        // way when the second is armed, and must not arrive as a tick of the second.
        DefaultRoutineTimerService service(50);
        Recorder r(service);
        service.setTimer(r.handle, 5, -1);
        service.setTimer(r.handle, 60000, 2);
        QTRY_COMPARE_WITH_TIMEOUT(r.ticks.size(), 1, 3000);
        // Leaves time for about twenty periods of the replaced 5 ms setting, while the next tick
        // of the 60000 ms setting is far away; one more entry could only come from the old
        // setting.
        QTest::qWait(100);
        QCOMPARE(r.ticks.size(), 1);
        QCOMPARE(r.ticks.first().interval, 60000);
        QCOMPARE(r.ticks.first().count, 2);
    }

    void stopSilencesTheTimer()
    {
        DefaultRoutineTimerService service(0);
        Recorder r(service);
        service.setTimer(r.handle, 10, -1);
        QTRY_VERIFY_WITH_TIMEOUT(r.ticks.size() >= 3, 3000);
        // Three recorded ticks mean that ticks 0, 1 and 2 have been delivered.
        QVERIFY(service.timerInfo(r.handle).tick >= 2);
        service.stopTimer(r.handle);
        QVERIFY(!service.isTimerActive(r.handle));
        QCOMPARE(service.timerInfo(r.handle).tick, 0);
        // An explicit stop clears the identity, unlike a run that ends by itself.
        QCOMPARE(service.timerInfo(r.handle).identity, 0u);
        const qsizetype seen = r.ticks.size();
        // Six periods of the 10 ms timer, enough for a tick that was not silenced to show up.
        QTest::qWait(60);
        QCOMPARE(r.ticks.size(), seen);
    }

    void detachedAndDestroyedHandlesCallNothing()
    {
        DefaultRoutineTimerService service(0);
        Recorder r(service);
        service.setTimer(r.handle, 5, -1);
        QTRY_VERIFY_WITH_TIMEOUT(!r.ticks.isEmpty(), 3000);
        r.handle->detach();
        const qsizetype seen = r.ticks.size();
        QTest::qWait(40);
        QCOMPARE(r.ticks.size(), seen);
        // The endless timer was never stopped, so the handle goes away in the middle of a run. The
        // wait lets events that are still queued arrive while the service exists.
        r.handle.reset();
        QTest::qWait(20);
    }

    void foreignAndEmptyHandles()
    {
        DefaultRoutineTimerService service(0);
        DefaultRoutineTimerService other(0);
        Recorder r(other);
        // The handle was created by other, so arming it through service must have no effect in
        // either of them.
        service.setTimer(r.handle, 5, 1);
        QVERIFY(!service.isTimerActive(r.handle));
        QVERIFY(!other.isTimerActive(r.handle));
        // An empty handle and a foreign one get the same neutral answer: count -1 and zero for the
        // rest.
        for (const RoutineTimerService::HandlePtr &h : {RoutineTimerService::HandlePtr(), r.handle}) {
            const RoutineTimerService::TimerInfo info = service.timerInfo(h);
            QCOMPARE(info.interval, 0);
            QCOMPARE(info.count, -1);
            QCOMPARE(info.tick, 0);
            QCOMPARE(info.identity, 0u);
        }
    }

    void steadyRequestsDoNotHoldBackDispatch()
    {
        // Another timer is re-armed every 20 ms, more often than the dispatch delay; the first
        // timer must still start within about one delay of its request.
        DefaultRoutineTimerService service(100);
        Recorder first(service);
        Recorder busy(service);
        // Declared after the recorders and therefore destroyed before them. If a check fails and
        // returns early, the lambda cannot fire on a busy that is already gone.
        QTimer stream;
        connect(&stream, &QTimer::timeout, this, [&] { service.setTimer(busy.handle, 60000, -1); });
        stream.start(20);
        QElapsedTimer clock;
        clock.start();
        service.setTimer(first.handle, 60000, -1);
        // If every request restarted the 100 ms delay, the requests coming each 20 ms would
        // postpone the dispatch for ever and this wait would run out.
        QTRY_COMPARE_WITH_TIMEOUT(first.ticks.size(), 1, 1500);
        QVERIFY(stream.isActive());
        QVERIFY2(clock.elapsed() < 1000, QByteArray::number(clock.elapsed()));
        stream.stop();
    }
};

QTEST_GUILESS_MAIN(tst_DefaultRoutineTimerService)
#include "tst_defaultroutinetimerservice.moc"
