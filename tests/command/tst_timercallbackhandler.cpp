#include "command/legacy/timercallbackhandler.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

using __LegacyCmdHandler::_SenderTimers;
using __LegacyCmdHandler::_TimerCallbackHandler;

namespace {

// A sender's timer with what its callback should do and what it saw.
struct Probe
{
    Probe() { timer.setCallback({&Probe::onTick, this}); }

    static void onTick(void *context)
    {
        auto *probe = static_cast<Probe *>(context);
        probe->ticks.append(probe->clock.elapsed());
        if (probe->action)
            probe->action();
    }

    void start(int msecs, int count)
    {
        clock.start();
        timer.start(msecs, count);
    }

    _TimerCallbackHandler timer;
    QElapsedTimer clock;
    QList<qint64> ticks;
    std::function<void()> action;
};

constexpr int Wait = 3000;

} // namespace

// The senders' timers share one Qt timer per thread: each must still keep its own period and
// count, and one timer's callback may stop, restart or destroy any timer of the thread.
class tst_TimerCallbackHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countsAndPeriods_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("calls");
        QTest::newRow("count 0: one call") << 0 << 1;
        QTest::newRow("count 2: three calls") << 2 << 3;
        QTest::newRow("endless until stopped") << -1 << 5;
    }

    void countsAndPeriods()
    {
        QFETCH(int, count);
        QFETCH(int, calls);
        constexpr int Period = 40;
        Probe probe;
        probe.action = [&] {
            if (count < 0 && probe.ticks.size() == calls)
                probe.timer.stop();
        };
        probe.start(Period, count);
        QVERIFY(probe.timer.isActive());
        QTRY_COMPARE_WITH_TIMEOUT(probe.ticks.size(), calls, Wait);
        QVERIFY(!probe.timer.isActive());
        QVERIFY(!QTest::qWaitFor([&] { return probe.ticks.size() > calls; }, 3 * Period));
        // Each call comes one period after the one before, never early.
        for (int i = 0; i < calls; ++i)
            QVERIFY2(probe.ticks.at(i) >= (i + 1) * Period - 2, qPrintable(QString::number(probe.ticks.at(i))));
        QCOMPARE(_SenderTimers::forCurrentThread()->bookedCount(), 0);
    }

    // Timers of different periods started in any order run in the order they are due.
    void manyTimersRunInDueOrder()
    {
        const int periods[] = {90, 30, 60, 10, 50, 20};
        std::vector<std::unique_ptr<Probe>> probes;
        QList<int> order;
        for (int period : periods) {
            probes.push_back(std::make_unique<Probe>());
            Probe *probe = probes.back().get();
            probe->action = [&order, period] { order.append(period); };
            probe->start(period, 0);
        }
        QCOMPARE(_SenderTimers::forCurrentThread()->bookedCount(), 6);
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 6, Wait);
        QCOMPARE(order, QList<int>({10, 20, 30, 50, 60, 90}));
        QCOMPARE(_SenderTimers::forCurrentThread()->bookedCount(), 0);
    }

    // Two timers due together: the first one's callback stops, restarts or destroys the second
    // one before it is called (AddressSanitizer reports a call into a destroyed timer).
    void callbackChangesAnotherDueTimer_data()
    {
        QTest::addColumn<int>("change"); // 0 stop, 1 restart, 2 destroy
        QTest::addColumn<int>("secondCalls");
        QTest::newRow("stopped") << 0 << 0;
        QTest::newRow("restarted: called a period later") << 1 << 1;
        QTest::newRow("destroyed") << 2 << 0;
    }

    void callbackChangesAnotherDueTimer()
    {
        QFETCH(int, change);
        QFETCH(int, secondCalls);
        Probe first;
        auto second = std::make_unique<Probe>();
        int secondSeen = 0;
        second->action = [&] { ++secondSeen; };
        first.action = [&] {
            if (change == 0)
                second->timer.stop();
            else if (change == 1)
                second->timer.start(30, 0);
            else
                second.reset();
        };
        first.start(30, 0);
        second->start(30, 0);
        // Busy past both due times, so one pass finds both due.
        QThread::msleep(50);
        QTRY_COMPARE_WITH_TIMEOUT(first.ticks.size(), 1, Wait);
        QTRY_COMPARE_WITH_TIMEOUT(secondSeen, secondCalls, Wait);
        QVERIFY(!QTest::qWaitFor([&] { return secondSeen > secondCalls; }, 100));
        QCOMPARE(_SenderTimers::forCurrentThread()->bookedCount(), 0);
    }

    // A callback may restart its own timer with another period and count.
    void callbackRestartsItsOwnTimer()
    {
        Probe probe;
        probe.action = [&] {
            if (probe.ticks.size() == 1)
                probe.timer.start(20, 1);
        };
        probe.start(20, 0);
        QTRY_COMPARE_WITH_TIMEOUT(probe.ticks.size(), 3, Wait);
        QVERIFY(!probe.timer.isActive());
    }

    // A thread that ends with timers still booked takes its timer service with it; the timers
    // count as stopped and can be destroyed later, elsewhere.
    void threadEndStopsItsTimers()
    {
        auto probe = std::make_unique<Probe>();
        std::unique_ptr<QThread> thread(QThread::create([&] { probe->start(60000, -1); }));
        thread->start();
        QVERIFY(thread->wait(Wait));
        QVERIFY(!probe->timer.isActive());
        probe.reset();
    }
};

QTEST_GUILESS_MAIN(tst_TimerCallbackHandler)
#include "tst_timercallbackhandler.moc"
