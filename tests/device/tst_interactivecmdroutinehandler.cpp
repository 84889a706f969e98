/*
 * Tests the machinery that schedules routines, using probes that merely log what is asked of them.
 * A test queues add, reset and remove actions on its own thread; the handler collects them for a
 * delay given in milliseconds and carries them out on a worker thread, where the probe's doExec,
 * reset and stop are called. The Log is the meeting point of both threads and takes a lock for
 * each access. Positive results are therefore polled for with a timeout, while a fixed wait
 * afterwards shows that nothing more happens.
 */
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/routines/scheduleeventsender.h"
#include "support/fakecomm.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QStringList>
#include <QTest>

using namespace __InteractiveCmdRoutineHandler;

namespace {

// What the probe routines did, in order, across both threads.
class Log
{
public:
    void add(const QString &entry)
    {
        QMutexLocker locker(&_mutex);
        _entries.append(entry);
    }
    // Returns a copy made under the lock, so a test can compare it while the worker goes on
    // adding.
    QStringList entries() const
    {
        QMutexLocker locker(&_mutex);
        return _entries;
    }
    // Leaves the locking to entries(). Taking the mutex here as well would deadlock, since QMutex
    // is not recursive.
    int count(const QString &entry) const { return int(entries().count(entry)); }

private:
    mutable QMutex _mutex;
    QStringList _entries;
};

// A routine that only writes down what the machinery asks of it.
class ProbeDelegate final : public RoutineExecDelegate
{
public:
    ProbeDelegate(const SocketManagerUV::LoopContext &l, Log *log, const QString &tag, int periodMs, bool finishes)
        : RoutineExecDelegate(l), _log(log), _tag(tag), _period(periodMs), _finishes(finishes)
    {
    }

    // Logs first, because callExecuted() can set chained routines going and their entries must
    // come later. A one-shot probe then reports itself finished, which makes the handler take it
    // down.
    void doExec() override
    {
        _log->add(_tag + QStringLiteral(":exec"));
        callExecuted();
        if (_finishes)
            callFinished();
    }
    void reset() override { _log->add(_tag + QStringLiteral(":reset")); }
    void stop() override { _log->add(_tag + QStringLiteral(":stop")); }
    int period() const override { return _period; }
    QString description() const override { return _tag; }

    // Posts n paced events; each writes down when it fired.
    void postEvents(int n, QList<qint64> *fired, QElapsedTimer *clock)
    {
        // All posted events share this one class, and the pacing under test works per class.
        class Event final : public _ScheduleEventSender::Delegate
        {
        public:
            Event(const QObject *o, QList<qint64> *f, QElapsedTimer *c) : Delegate(o), _fired(f), _clock(c) {}
            // Appends without a lock on the thread that fires the event, so the list has to be
            // read on that thread too.
            void fire() override { _fired->append(_clock->elapsed()); }

        private:
            QList<qint64> *_fired;
            QElapsedTimer *_clock;
        };
        // The events keep the list and clock pointers, so both must live until the last one has
        // fired.
        for (int i = 0; i < n; ++i)
            eventSender()->post(new Event(this, fired, clock));
    }

private:
    Log *_log;
    QString _tag;
    int _period;
    bool _finishes;
};

class ProbeReceiver final : public RoutineExecResultReceiver
{
public:
    // The probes deliver no results, so emptying the callback is all the receiver has to do.
    void clearCallback() override { callback = {}; }
};

} // namespace

class tst_InteractiveCmdRoutineHandler : public QObject
{
    Q_OBJECT

    QSharedPointer<FakeComm> comm = QSharedPointer<FakeComm>::create();

    // Gives a handle with a probe installed but not started, or a null handle if the install is
    // refused. The optional last argument hands out the delegate itself, for tests that call it
    // directly.
    pInteractiveCmdRoutineHandle probe(InteractiveCmdRoutineHandler &handler, Log *log, const QString &tag,
                                       int periodMs, bool finishes = false, ProbeDelegate **delegate = nullptr)
    {
        pInteractiveCmdRoutineHandle handle = handler.createHandle(comm);
        // The delegate is built with the loop of the handler that will run it, so the two must not
        // be mixed between handlers.
        auto *d = new ProbeDelegate(handler.loopContext(), log, tag, periodMs, finishes);
        if (delegate)
            *delegate = d;
        if (!handler.install(handle, d, new ProbeReceiver))
            return {};
        return handle;
    }

private Q_SLOTS:
    void actionsWithinTheDelayAreOneOrderedBatch()
    {
        // Delivered one by one, the add would start the routine before the remove came.
        InteractiveCmdRoutineHandler handler(100);
        Log log;
        const pInteractiveCmdRoutineHandle h = probe(handler, &log, QStringLiteral("a"), 60000);
        // The three actions fall within the 100 ms delay and are carried out together in this
        // order. The remove cancels the add before the first run, so the log holds the reset and
        // the stop but no exec.
        handler.queueAction(InteractiveCmdRoutineHandleAction::Add, h);
        handler.queueAction(InteractiveCmdRoutineHandleAction::Reset, h);
        handler.queueAction(InteractiveCmdRoutineHandleAction::Remove, h);
        QTRY_COMPARE_WITH_TIMEOUT(log.entries(), QStringList({"a:reset", "a:stop"}), 10000);
        QTest::qWait(50);
        QCOMPARE(log.count("a:exec"), 0);
    }

    void steadyActionsDoNotHoldBackTheBatch()
    {
        InteractiveCmdRoutineHandler handler(100);
        Log log;
        const pInteractiveCmdRoutineHandle h = probe(handler, &log, QStringLiteral("a"), 60000);
        QElapsedTimer clock;
        clock.start();
        handler.queueAction(InteractiveCmdRoutineHandleAction::Add, h);
        // Resets every 20 ms: a delay restarted by each action would never dispatch.
        while (log.count("a:exec") == 0 && clock.elapsed() < 3000) {
            handler.queueAction(InteractiveCmdRoutineHandleAction::Reset, h);
            QTest::qWait(20);
        }
        // The period is a minute, so the one run comes from the add. The many resets must not
        // cause further ones.
        QCOMPARE(log.count("a:exec"), 1);
        // The bound lies far above the 100 ms delay, to allow for a slow machine, and below the
        // 3000 ms at which the loop gives up.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        // The log is declared after the handler and so is destroyed first. The routine has to be
        // down before the test returns, or it would write to a log that is gone.
        handler.stop(h);
        QTRY_COMPARE_WITH_TIMEOUT(log.count("a:stop"), 1, 10000);
    }

    void routineRunsAtOnceThenEveryPeriodUntilRemoved()
    {
        InteractiveCmdRoutineHandler handler(0);
        Log log;
        const pInteractiveCmdRoutineHandle h = probe(handler, &log, QStringLiteral("a"), 20);
        // A second add before the first is carried out only updates the waiting routine.
        handler.start(h);
        handler.start(h);
        // Three runs show both the immediate start and the repetition every 20 ms.
        QTRY_VERIFY_WITH_TIMEOUT(log.count("a:exec") >= 3, 10000);
        handler.stop(h);
        QTRY_COMPARE_WITH_TIMEOUT(log.count("a:stop"), 1, 10000);
        // Read only after the stop is logged, when no run can follow. The 60 ms wait would
        // otherwise hold about three more.
        const int runs = log.count("a:exec");
        QTest::qWait(60);
        QCOMPARE(log.count("a:exec"), runs);

        Log once;
        // With a minute between runs, a second exec could only come from the second start, so the
        // log must hold exactly one.
        const pInteractiveCmdRoutineHandle slow = probe(handler, &once, QStringLiteral("s"), 60000);
        handler.start(slow);
        handler.start(slow);
        QTRY_COMPARE_WITH_TIMEOUT(once.count("s:exec"), 1, 10000);
        QTest::qWait(50);
        QCOMPARE(once.entries(), QStringList({"s:exec"}));
        handler.stop(slow);
        QTRY_COMPARE_WITH_TIMEOUT(once.count("s:stop"), 1, 10000);
    }

    void finishedRoutineIsTakenDownAndCanStartAgain()
    {
        InteractiveCmdRoutineHandler handler(0);
        Log log;
        const pInteractiveCmdRoutineHandle h = probe(handler, &log, QStringLiteral("f"), 20, true);
        handler.start(h);
        // Nobody calls stop here: the handler takes the routine down by itself once the probe
        // reports that it has finished.
        QTRY_COMPARE_WITH_TIMEOUT(log.entries(), QStringList({"f:exec", "f:stop"}), 10000);
        QTest::qWait(60);
        QCOMPARE(log.count("f:exec"), 1);
        // Finishing ends the run, not the handle: the same handle starts again and goes through
        // the same sequence.
        handler.start(h);
        QTRY_COMPARE_WITH_TIMEOUT(log.entries(), QStringList({"f:exec", "f:stop", "f:exec", "f:stop"}), 10000);
    }

    void chainedRoutinesStartAfterARun()
    {
        InteractiveCmdRoutineHandler handler(0);
        InteractiveCmdRoutineHandler other(0);
        Log log;
        const pInteractiveCmdRoutineHandle first = probe(handler, &log, QStringLiteral("first"), 60000, true);
        const pInteractiveCmdRoutineHandle next = probe(handler, &log, QStringLiteral("next"), 60000);
        const pInteractiveCmdRoutineHandle elsewhere = probe(other, &log, QStringLiteral("x"), 60000);
        // A handle can be chained once. The same handle again, one from another handler and one
        // without a routine are all refused and leave the list unchanged.
        QVERIFY(first->chain(next));
        QVERIFY(!first->chain(next));
        QVERIFY(!first->chain(elsewhere));
        QVERIFY(!first->chain(handler.createHandle(comm)));
        QCOMPARE(first->chainedHandles(), pInteractiveCmdRoutineHandleList({next}));

        // Only the first routine is started. The next one can run only through the chain, after
        // the first has run.
        handler.start(first);
        QTRY_COMPARE_WITH_TIMEOUT(log.count("next:exec"), 1, 10000);
        QCOMPARE(log.entries().first(), QStringLiteral("first:exec"));
        handler.stop(next);
        QTRY_COMPARE_WITH_TIMEOUT(log.count("next:stop"), 1, 10000);
    }

    void handlesWithoutRoutineDoNothing()
    {
        InteractiveCmdRoutineHandler handler(0);
        InteractiveCmdRoutineHandler other(0);
        Log log;
        QVERIFY(handler.createHandle(QSharedPointer<Comm>()).isNull());
        // Without a handle there is nothing to attach the routine to, so the install returns
        // false.
        QVERIFY(!handler.install({}, nullptr, new ProbeReceiver));

        const pInteractiveCmdRoutineHandle h = probe(handler, &log, QStringLiteral("a"), 60000);
        QVERIFY(h);
        // A handle carries one routine, and only its own handler's.
        QVERIFY(!handler.install(h, new ProbeDelegate(handler.loopContext(), &log, "b", 1, false), new ProbeReceiver));
        const pInteractiveCmdRoutineHandle foreign = other.createHandle(comm);
        QVERIFY(!handler.install(foreign, new ProbeDelegate(handler.loopContext(), &log, "c", 1, false),
                                 new ProbeReceiver));

        const pInteractiveCmdRoutineHandle bare = handler.createHandle(comm);
        // Starting or stopping a handle without a routine, or a null handle, is ignored.
        handler.start(bare);
        handler.start({});
        handler.stop(bare);
        // This handle has a routine that was never added, so removing it must not log a stop
        // either.
        handler.queueAction(InteractiveCmdRoutineHandleAction::Remove, h);
        QTest::qWait(50);
        QVERIFY(log.entries().isEmpty());
    }

    void ownerMayDropAHandleThatStillRuns()
    {
        auto *handler = new InteractiveCmdRoutineHandler(0);
        Log log;
        pInteractiveCmdRoutineHandle h = probe(*handler, &log, QStringLiteral("a"), 10);
        // The weak pointer shows when the handler lets go of its own reference, without keeping
        // the handle alive itself.
        QWeakPointer<InteractiveCmdRoutineHandle> watch = h;
        handler->start(h);
        QTRY_VERIFY_WITH_TIMEOUT(log.count("a:exec") >= 2, 10000);
        handler->stop(h);
        // Stop is only queued at this point, so the handler's reference must carry the handle
        // until the remove is done. By the time the handle is gone, the stop has been logged.
        h.reset();
        QTRY_VERIFY_WITH_TIMEOUT(watch.isNull(), 10000);
        QCOMPARE(log.count("a:stop"), 1);

        // A handler that goes with a routine still running takes it down.
        pInteractiveCmdRoutineHandle running = probe(*handler, &log, QStringLiteral("r"), 10);
        handler->start(running);
        QTRY_VERIFY_WITH_TIMEOUT(log.count("r:exec") >= 1, 10000);
        running.reset();
        delete handler;
        // Read without waiting: the destructor returns only after the running routine has been
        // stopped.
        QCOMPARE(log.count("r:stop"), 1);
    }

    void shutdownEndsTheWorkerButKeepsTheHandler()
    {
        InteractiveCmdRoutineHandler handler(0);
        Log log;
        const pInteractiveCmdRoutineHandle running = probe(handler, &log, QStringLiteral("r"), 10);
        handler.start(running);
        QTRY_VERIFY_WITH_TIMEOUT(log.count("r:exec") >= 1, 10000);
        handler.shutdown();
        // Like the destructor, shutdown() returns only after the stop, so no polling is needed.
        QCOMPARE(log.count("r:stop"), 1);
        const int runs = log.count("r:exec");

        // Late callers at the end of the program find a handler that does nothing.
        const pInteractiveCmdRoutineHandle late = probe(handler, &log, QStringLiteral("late"), 10);
        handler.start(late);
        handler.start(running);
        // A second shutdown must be harmless, as the worker has already ended.
        handler.shutdown();
        QTest::qWait(50);
        QCOMPARE(log.count("r:exec"), runs);
        QCOMPARE(log.count("late:exec"), 0);
    }

    void eventsOfOneClassLeaveOnePerTick()
    {
        InteractiveCmdRoutineHandler handler(0);
        Log log;
        ProbeDelegate *delegate = nullptr;
        // The handle is never started. The test needs only the delegate, through which it posts
        // events on the worker.
        const pInteractiveCmdRoutineHandle h = probe(handler, &log, QStringLiteral("e"), 60000, false, &delegate);
        QList<qint64> fired;
        QElapsedTimer clock;
        clock.start();
        // Runs the lambda on the delegate's thread and waits for it, which is why capturing locals
        // by reference works. Called from that same thread, it would deadlock.
        QMetaObject::invokeMethod(delegate, [&] { delegate->postEvents(5, &fired, &clock); }, Qt::BlockingQueuedConnection);
        int n = 0;
        // Each poll fetches the size on the worker and then compares it. The outer parentheses
        // keep the commas from splitting the macro's arguments.
        QTRY_VERIFY_WITH_TIMEOUT(
            (QMetaObject::invokeMethod(delegate, [&] { n = int(fired.size()); }, Qt::BlockingQueuedConnection), n == 5),
            10000);
        QList<qint64> times;
        QMetaObject::invokeMethod(delegate, [&] { times = fired; }, Qt::BlockingQueuedConnection);
        // Five events give four gaps. Each must last a tick, less 2 ms because the clock counts
        // whole milliseconds and timers vary slightly.
        for (int i = 1; i < times.size(); ++i)
            QVERIFY2(times[i] - times[i - 1] >= _ScheduleEventSender::TickMs - 2,
                     qPrintable(QStringLiteral("gap %1").arg(times[i] - times[i - 1])));
    }
};

QTEST_GUILESS_MAIN(tst_InteractiveCmdRoutineHandler)
#include "tst_interactivecmdroutinehandler.moc"
