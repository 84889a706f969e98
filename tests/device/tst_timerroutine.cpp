/*
 * Runs timer routines on real handlers and checks which ticks reach the test's thread after a
 * start, stop, update or restart. A Recorder books a routine and notes each callback; the tests
 * set its timer, let the event loop run, and compare the noted ticks with the handler's own view
 * of the timer. The last test goes through the timer factory instead, where counts mean something
 * different.
 */
#include "core/timercallbackfactory.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/routines/timerroutine.h"
#include "support/fakecomm.h"

#include <QList>
#include <QSet>
#include <QTest>

#include <memory>

using namespace __InteractiveCmdRoutineHandler;

namespace {

// The arguments of one callback. Here count is the number of the last tick, or -1 for an endless
// run, and tick starts at 0.
struct Tick
{
    int interval;
    int count;
    int tick;
};

// Books one timer routine and records the ticks that reach this thread.
struct Recorder
{
    // The routine keeps this object's address as its context, so a Recorder must not be copied or
    // moved while ticks can arrive. Booking does not start the timer, so no tick can come before
    // the lists below are constructed.
    explicit Recorder(InteractiveCmdRoutineHandler &h)
        : handler(&h)
        , handle(h.createTimerRoutine({&Recorder::onTick, this}, -1, -1))
    {
    }

    static void onTick(void *context, int interval, int count, int tick)
    {
        auto *r = static_cast<Recorder *>(context);
        r->ticks.append({interval, count, tick});
        // Asked before onTickDo runs, so a restart made there does not change what is recorded for
        // this tick.
        r->activeInTick.append(r->handler->isTimerActive(r->handle));
        if (r->onTickDo)
            r->onTickDo(*r);
    }

    QList<int> tickNumbers() const
    {
        QList<int> result;
        for (const Tick &t : ticks)
            result.append(t.tick);
        return result;
    }

    InteractiveCmdRoutineHandler *handler;
    pInteractiveCmdRoutineHandle handle;
    QList<Tick> ticks;
    QList<bool> activeInTick;
    std::function<void(Recorder &)> onTickDo;
};

} // namespace

class tst_TimerRoutine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The count names the last tick, not how many there are: 3 gives four ticks, 0 to 3, and 0
    // still gives one.
    void countedRunTicksFromZeroToCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("ticks");
        QTest::newRow("count 3: ticks 0 to 3") << 3 << QList<int>({0, 1, 2, 3});
        QTest::newRow("count 0: one tick") << 0 << QList<int>({0});
    }

    void countedRunTicksFromZeroToCount()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, ticks);
        InteractiveCmdRoutineHandler handler(0);
        Recorder r(handler);
        QVERIFY(!handler.isTimerActive(r.handle));
        handler.setTimer(r.handle, 15, count);
        QVERIFY(handler.isTimerActive(r.handle));
        QTRY_COMPARE_WITH_TIMEOUT(r.tickNumbers(), ticks, 10000);
        // Four more intervals of 15 ms, in which a surplus tick would show up.
        QTest::qWait(60);
        QCOMPARE(r.tickNumbers(), ticks);
        // The last tick already sees the run over.
        QCOMPARE(r.activeInTick.last(), false);
        QVERIFY(!handler.isTimerActive(r.handle));
        // A finished run keeps its interval and count, while tick and identity fall back to 0. An
        // identity of 0 thus means that no run is active.
        const RoutineTimerService::TimerInfo info = handler.timerInfo(r.handle);
        QCOMPARE(info.interval, 15);
        QCOMPARE(info.count, count);
        QCOMPARE(info.tick, 0);
        QCOMPARE(info.identity, 0u);
    }

    void endlessTimerCountsTicksUntilStopped()
    {
        InteractiveCmdRoutineHandler handler(0);
        Recorder r(handler);
        handler.setTimer(r.handle, 10, -1);
        QTRY_VERIFY_WITH_TIMEOUT(r.ticks.size() >= 4, 10000);
        QCOMPARE(r.tickNumbers().mid(0, 4), QList<int>({0, 1, 2, 3}));
        QVERIFY(handler.timerInfo(r.handle).tick >= 3);
        // The stop shows in the handler at once, before the event loop runs again.
        handler.stopTimer(r.handle);
        QVERIFY(!handler.isTimerActive(r.handle));
        QCOMPARE(handler.timerInfo(r.handle).tick, 0);
        QCOMPARE(handler.timerInfo(r.handle).identity, 0u);
        // Ticks already queued toward this thread are dropped too.
        const qsizetype seen = r.ticks.size();
        QTest::qWait(80);
        QCOMPARE(r.ticks.size(), seen);
        // Stopping an inactive timer queues nothing that could disturb a later start.
        handler.stopTimer(r.handle);
    }

    void onlyTheNewestSettingReachesTheCallback()
    {
        InteractiveCmdRoutineHandler handler(50);
        Recorder r(handler);
        handler.setTimer(r.handle, 5, -1);
        const quint32 first = handler.timerInfo(r.handle).identity;
        // Replaces the first setting before the event loop has run. Only tick 0 of the new run can
        // arrive during the test, since the next is a minute away; a surviving 5 ms run would add
        // many more within the 80 ms wait.
        handler.setTimer(r.handle, 60000, 2);
        QVERIFY(handler.timerInfo(r.handle).identity != first);
        QTRY_COMPARE_WITH_TIMEOUT(r.ticks.size(), 1, 10000);
        QTest::qWait(80);
        QCOMPARE(r.ticks.size(), 1);
        QCOMPARE(r.ticks.first().interval, 60000);
        QCOMPARE(r.ticks.first().count, 2);
        handler.stopTimer(r.handle);
    }

    void updateOfAStoppedTimerDoesNotSpoilTheNextStart()
    {
        // The update's setting is never taken by a running routine; the next start must still
        // run with its own setting, not the stale one.
        InteractiveCmdRoutineHandler handler(0);
        Recorder r(handler);
        // An update alone does not start a timer that is not running.
        handler.updateTimer(r.handle, 10, 5);
        QVERIFY(!handler.isTimerActive(r.handle));
        QTest::qWait(30);
        QVERIFY(r.ticks.isEmpty());
        handler.setTimer(r.handle, 10, 1);
        QTRY_COMPARE_WITH_TIMEOUT(r.tickNumbers(), QList<int>({0, 1}), 10000);
    }

    void stopAndStartInOneBatchRunTheNewSetting()
    {
        // The stop tears the first run down; the start queued after it must still bring its own
        // setting, or the new run ticks under an identity nobody waits for.
        InteractiveCmdRoutineHandler handler(50);
        Recorder r(handler);
        handler.setTimer(r.handle, 10, 3);
        handler.stopTimer(r.handle);
        handler.setTimer(r.handle, 10, 1);
        QTRY_COMPARE_WITH_TIMEOUT(r.tickNumbers(), QList<int>({0, 1}), 10000);
        // Both runs share the interval, so the count tells them apart: 1 belongs to the second
        // start, 3 to the stopped one.
        QCOMPARE(r.ticks.last().count, 1);
        QVERIFY(!handler.isTimerActive(r.handle));
    }

    void updateChangesARunningTimer()
    {
        InteractiveCmdRoutineHandler handler(0);
        Recorder r(handler);
        handler.setTimer(r.handle, 60000, -1);
        // Tick 0 comes without waiting for the interval. The next would be due after 60 s, far
        // beyond the timeout, so the further ticks below prove that the update cuts a running wait
        // short.
        QTRY_COMPARE_WITH_TIMEOUT(r.ticks.size(), 1, 10000);
        handler.updateTimer(r.handle, 10, -1);
        QTRY_VERIFY_WITH_TIMEOUT(r.ticks.size() >= 3, 10000);
        QCOMPARE(r.ticks.last().interval, 10);
        handler.stopTimer(r.handle);
    }

    void callbackMayRestartItsTimerOnTheLastTick()
    {
        InteractiveCmdRoutineHandler handler(0);
        Recorder r(handler);
        int restarts = 1;
        // The counter is touched only on a last tick, because && stops before it otherwise. Tick 1
        // of the first run takes it from 1 to 0 and restarts; tick 1 of the second run finds 0 and
        // lets the timer end.
        r.onTickDo = [&](Recorder &rec) {
            if (rec.ticks.last().tick == rec.ticks.last().count && restarts-- > 0)
                rec.handler->setTimer(rec.handle, 10, 1);
        };
        handler.setTimer(r.handle, 10, 1);
        QTRY_COMPARE_WITH_TIMEOUT(r.tickNumbers(), QList<int>({0, 1, 0, 1}), 10000);
        QVERIFY(!handler.isTimerActive(r.handle));
    }

    void otherHandlesHaveNoTimer()
    {
        InteractiveCmdRoutineHandler handler(0);
        InteractiveCmdRoutineHandler other(0);
        Recorder foreign(other);
        const pInteractiveCmdRoutineHandle device = handler.createHandle(QSharedPointer<FakeComm>::create());
        // A null handle, a device's handle and another handler's timer are all ignored by
        // setTimer, and timerInfo answers with its defaults, where count is -1 rather than 0.
        for (const pInteractiveCmdRoutineHandle &h : {pInteractiveCmdRoutineHandle(), device, foreign.handle}) {
            handler.setTimer(h, 10, 1);
            QVERIFY(!handler.isTimerActive(h));
            const RoutineTimerService::TimerInfo info = handler.timerInfo(h);
            QCOMPARE(info.interval, 0);
            QCOMPARE(info.count, -1);
            QCOMPARE(info.tick, 0);
            QCOMPARE(info.identity, 0u);
        }
        QTest::qWait(30);
        QVERIFY(foreign.ticks.isEmpty());
    }

    void settingsGetFreshIds()
    {
        // Equal ids would collapse in the set and leave fewer than 100. An id of 0 is excluded
        // because it stands for no active run.
        QSet<quint32> ids;
        for (int i = 0; i < 100; ++i)
            ids.insert(_TimerDelegate::TimerInfoProvider::create(10, 1)->id());
        QCOMPARE(ids.size(), 100);
        QVERIFY(!ids.contains(0));
        const auto p = _TimerDelegate::TimerInfoProvider::create(250, 4);
        QCOMPARE(p->description(), QStringLiteral("_TimerDelegate id:%1 period:250 count:4").arg(p->id()));
    }

    void instantHandlerKeepsTheFactoryTimers()
    {
        InstantRoutineHandler *instant = InstantRoutineHandler::instance();
        QCOMPARE(RoutineTimerService::instance(), static_cast<RoutineTimerService *>(instant));

        std::unique_ptr<TimerCallbackFactory::TimerCallbackHandler> timer(TimerCallbackFactory::create(1));
        int calls = 0;
        timer->setCallback({[](void *c) { ++*static_cast<int *>(c); }, &calls});
        // A factory timer counts calls: 3 gives three calls, whereas a routine set to 3 ticks four
        // times.
        timer->start(20, 3);
        QVERIFY(timer->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(calls, 3, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 10000);
        QCOMPARE(timer->repeatCount(), 0);

        // An endless factory timer reports 0, whatever the routine counts.
        timer->start(10, -1);
        // The counter goes on from 3, so this waits for three calls of the endless run.
        QTRY_VERIFY_WITH_TIMEOUT(calls >= 6, 10000);
        QCOMPARE(timer->repeatCount(), 0);
        timer->stop();
        const int seen = calls;
        QTest::qWait(60);
        QCOMPARE(calls, seen);
    }
};

QTEST_GUILESS_MAIN(tst_TimerRoutine)
#include "tst_timerroutine.moc"
