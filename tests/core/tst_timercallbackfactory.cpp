/*
 * Checks how the handlers from TimerCallbackFactory call back: how often, what they report during
 * a call, and what follows when a callback stops, restarts or replaces itself. A Probe is the
 * callback's context; it counts calls and acts on the handler in the first one. The table test
 * runs both kinds in real time, with the built-in service installed for kind 1. The last two tests
 * install a fake service and send single ticks, so no interval has to pass. Service and Probe are
 * declared before the handler, so both still exist when it is destroyed.
 */
#include "core/defaultroutinetimerservice.h"
#include "core/routinetimerservice.h"
#include "core/timercallback.h"
#include "core/timercallbackfactory.h"

#include <QPointer>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

constexpr int kInterval = 20;

// What one test timer saw, and what its callback does on the first call.
struct Probe
{
    enum Action { None, StopSelf, RestartSelf, SwapCallback };

    TimerCallbackFactory::TimerCallbackHandler *handler = nullptr;
    Action action = None;
    int calls = 0;
    int swappedCalls = 0;
    // This and the next field start at values the one-shot check rejects (it wants false and 0),
    // so a callback that never ran cannot pass it.
    bool activeInFirstCall = true;
    int repeatCountInFirstCall = -2;

    static void onTick(void *context)
    {
        auto *p = static_cast<Probe *>(context);
        // Only the first call records and acts. After RestartSelf the two further calls end here,
        // so the timer is not restarted without end: 1 + 2 gives 3 calls.
        if (++p->calls != 1)
            return;
        p->activeInFirstCall = p->handler->isActive();
        p->repeatCountInFirstCall = p->handler->repeatCount();
        switch (p->action) {
        case None:
            break;
        case StopSelf:
            p->handler->stop();
            break;
        case RestartSelf:
            p->handler->start(kInterval, 2);
            break;
        case SwapCallback:
            // From the next tick on, calls must go to onSwapped(): with a count of 3, one call
            // lands here and two there.
            p->handler->setCallback({&Probe::onSwapped, p});
            break;
        }
    }

    static void onSwapped(void *context) { ++static_cast<Probe *>(context)->swappedCalls; }
};

// A routine timer service whose ticks the test sends, one by one, from another thread, so the
// handler's own filtering can be watched tick by tick.
class FakeTimerService final : public RoutineTimerService
{
public:
    struct FakeHandle final : Handle
    {
        TickFunction function = nullptr;
        void *context = nullptr;
        int interval = -1;
        int count = -1;
        int tick = 0;
        bool active = false;
        // Cuts the link to the handler: a tick that is still queued then finds no function and
        // calls nothing.
        void detach() override
        {
            function = nullptr;
            context = nullptr;
        }
    };

    HandlePtr createTimerRoutine(TickFunction function, void *context, int interval, int count) override
    {
        // The routine starts inactive; setTimer() arms it. Since last shares ownership, the test
        // can look at the handle even after the handler is gone.
        auto h = QSharedPointer<FakeHandle>::create();
        h->function = function;
        h->context = context;
        h->interval = interval;
        h->count = count;
        last = h;
        return h;
    }

    void setTimer(const HandlePtr &handle, int msec, int count) override
    {
        auto *h = static_cast<FakeHandle *>(handle.data());
        h->interval = msec;
        h->count = count;
        h->tick = 0;
        h->active = true;
        ++starts;
    }

    void stopTimer(const HandlePtr &handle) override
    {
        auto *h = static_cast<FakeHandle *>(handle.data());
        h->tick = 0;
        h->active = false;
        ++stops;
    }

    bool isTimerActive(const HandlePtr &handle) const override
    {
        return static_cast<FakeHandle *>(handle.data())->active;
    }

    TimerInfo timerInfo(const HandlePtr &handle) const override
    {
        auto *h = static_cast<FakeHandle *>(handle.data());
        return {h->interval, h->count, h->tick, 1};
    }

    // Posts tick index from a thread of its own toward the test thread, as the real worker does,
    // and returns once it is queued; the tick arrives when the test thread handles its events.
    void postTickFromThread(int index)
    {
        // The queued call holds its own reference, so the handle lives until the tick has been
        // handled.
        QSharedPointer<FakeHandle> h = last;
        QObject *target = &receiver;
        std::unique_ptr<QThread> thread(QThread::create([h, target, index] {
            QMetaObject::invokeMethod(
                target,
                [h, index] {
                    if (!h->active)
                        return;
                    h->tick = index;
                    // The last tick ends the timer before the callback runs, so the callback
                    // already sees it inactive. With a count of 5 that is index 5; a negative
                    // count never ends here.
                    if (h->count >= 0 && index >= h->count) {
                        h->active = false;
                        h->tick = 0;
                    }
                    if (h->function)
                        h->function(h->context, h->interval, h->count, index);
                },
                Qt::QueuedConnection);
        }));
        thread->start();
        thread->wait();
    }

    QSharedPointer<FakeHandle> last;
    QObject receiver;
    int starts = 0;
    int stops = 0;
};

} // namespace

class tst_TimerCallbackFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test, failed ones too, because the installed service is a local of the test
    // and is gone by then.
    void cleanup() { RoutineTimerService::install(nullptr); }

    void unknownTypeIsNull()
    {
        // The other tests create kinds 0 and 1; a number just outside gives null rather than some
        // default handler.
        QVERIFY(!TimerCallbackFactory::create(2));
        QVERIFY(!TimerCallbackFactory::create(-1));
    }

    void embeddedTimerCallback()
    {
        // An owner drives the fields itself; remaining 1 gives a single delayed call.
        struct Owner
        {
            TimerCallback tc;
            int calls = 0;
            static void onTimeout(void *c) { ++static_cast<Owner *>(c)->calls; }
        } owner;
        owner.tc.function = &Owner::onTimeout;
        owner.tc.context = &owner;
        owner.tc.timer.start(kInterval);
        owner.tc.remaining = 1;
        QTRY_COMPARE_WITH_TIMEOUT(owner.calls, 1, 2000);
        QVERIFY(!owner.tc.timer.isActive());
        QCOMPARE(owner.tc.remaining, 0);
    }

    // Kind 0 on the test thread and kind 1 through the built-in timer service behave alike,
    // apart from a count of 0.
    void repeatTable_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("expectedCalls");
        QTest::addColumn<int>("expectedSwapped");
        // Expected calls are those of onTick(), expected swapped those of onSwapped(). A restart
        // with 2 in the only call gives 1 + 2 = 3; a swap in the first of 3 leaves 2 for the new
        // callback. The enum is cast to int to match the column type, which QtTest checks.
        for (int kind : {0, 1}) {
            const QByteArray k = "kind " + QByteArray::number(kind) + ": ";
            QTest::newRow(QByteArray(k + "count 1 calls once").constData()) << kind << 1 << int(Probe::None) << 1 << 0;
            QTest::newRow(QByteArray(k + "count 3 calls three times").constData()) << kind << 3 << int(Probe::None) << 3 << 0;
            // A count of 0 still gives one call with kind 0 but none with kind 1, although both
            // must be active right after start().
            QTest::newRow(QByteArray(k + "count 0").constData()) << kind << 0 << int(Probe::None) << (kind == 0 ? 1 : 0) << 0;
            QTest::newRow(QByteArray(k + "endless stopped from its callback").constData()) << kind << -1 << int(Probe::StopSelf) << 1 << 0;
            QTest::newRow(QByteArray(k + "restarted from its callback").constData()) << kind << 1 << int(Probe::RestartSelf) << 3 << 0;
            QTest::newRow(QByteArray(k + "callback replaced from its callback").constData())
                << kind << 3 << int(Probe::SwapCallback) << 1 << 2;
        }
    }

    void repeatTable()
    {
        QFETCH(int, kind);
        QFETCH(int, repeat);
        QFETCH(int, action);
        QFETCH(int, expectedCalls);
        QFETCH(int, expectedSwapped);

        DefaultRoutineTimerService service(0);
        RoutineTimerService::install(&service);
        Probe probe;
        probe.action = Probe::Action(action);
        std::unique_ptr<TimerCallbackFactory::TimerCallbackHandler> handler(TimerCallbackFactory::create(kind));
        QVERIFY(handler);
        probe.handler = handler.get();
        handler->setCallback({&Probe::onTick, &probe});
        handler->start(kInterval, repeat);
        QVERIFY(handler->isActive());

        // The wait runs the event loop that brings the ticks. Each row either runs out or is
        // stopped by its callback, so inactive means done.
        QTRY_VERIFY_WITH_TIMEOUT(!handler->isActive(), 3000);
        QCOMPARE(probe.calls, expectedCalls);
        QCOMPARE(probe.swappedCalls, expectedSwapped);
        // A stopped timer stays quiet: a few more intervals bring nothing.
        QTest::qWait(4 * kInterval);
        QCOMPARE(probe.calls, expectedCalls);
        QCOMPARE(probe.swappedCalls, expectedSwapped);
        // In its only call a one-shot timer already counts as finished: inactive, with no repeats
        // left.
        if (repeat == 1 && action == Probe::None) {
            QVERIFY(!probe.activeInFirstCall);
            QCOMPARE(probe.repeatCountInFirstCall, 0);
        }
    }

    void kindOneDropsFirstTickAfterEachStart()
    {
        FakeTimerService service;
        RoutineTimerService::install(&service);
        Probe probe;
        std::unique_ptr<TimerCallbackFactory::TimerCallbackHandler> handler(TimerCallbackFactory::create(1));
        probe.handler = handler.get();
        handler->setCallback({&Probe::onTick, &probe});
        // The routine already exists before start(), made with -1 for both interval and count.
        QCOMPARE(service.last->interval, -1);
        QCOMPARE(service.last->count, -1);

        handler->start(1000, -1);
        QCOMPARE(service.starts, 1);
        service.postTickFromThread(0);
        QCoreApplication::processEvents();
        // Tick 0 belongs to the start itself, not to an interval that has passed, so it must not
        // count as a call.
        QCOMPARE(probe.calls, 0);
        service.postTickFromThread(1);
        QTRY_COMPARE(probe.calls, 1);
        QCOMPARE(handler->repeatCount(), 0); // endless

        // After stop and start the tick delivered on re-arming is dropped again.
        handler->stop();
        handler->start(1000, 5);
        service.postTickFromThread(0);
        QCoreApplication::processEvents();
        QCOMPARE(probe.calls, 1);
        service.postTickFromThread(1);
        service.postTickFromThread(2);
        QTRY_COMPARE(probe.calls, 3);
        QCOMPARE(handler->repeatCount(), 2);
        QVERIFY(handler->isActive());
    }

    void kindOneDestroyedWithTickQueued()
    {
        FakeTimerService service;
        RoutineTimerService::install(&service);
        Probe probe;
        auto *handler = TimerCallbackFactory::create(1);
        probe.handler = handler;
        handler->setCallback({&Probe::onTick, &probe});
        handler->start(1000, -1);
        // Tick 0 is used up first, since it would be dropped anyway; only tick 1 can reveal a call
        // into the deleted handler.
        service.postTickFromThread(0);
        QCoreApplication::processEvents();
        service.postTickFromThread(1);
        delete handler;
        QCOMPARE(service.stops, 1);
        // The fake keeps the handle alive, as queued work of a real service would.
        service.last->active = true;
        // With active forced back on, only the function cleared by detach() can keep the queued
        // tick silent.
        QCoreApplication::processEvents();
        QCOMPARE(probe.calls, 0);
    }
};

QTEST_GUILESS_MAIN(tst_TimerCallbackFactory)
#include "tst_timercallbackfactory.moc"
