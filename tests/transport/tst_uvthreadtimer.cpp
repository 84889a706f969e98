#include "transport/socket/socketholder.h"
#include "transport/socket/socketmanager.h"
#include "transport/socket/uvthreadtimer.h"

#include "support/sockettestsupport.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QTest>

#include <memory>

using namespace SocketManagerUV;
using SocketTestSupport::runInThread;

namespace {

// What a timer's callback saw, written in the loop thread and read in the test thread.
struct Recorder {
    mutable QMutex mutex;
    UVthreadTimer *timer = nullptr;
    QList<int> repeatCounts; // the timer's count at each call
    bool stopOnFirstCall = false;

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

} // namespace

class tst_UVthreadTimer : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SocketManager> _manager;
    LoopContext _context;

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
            timer.reset();
            calls = recorder.calls();
        });
        letLoopRun();
        QCOMPARE(recorder.calls(), calls);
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
