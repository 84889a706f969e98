#include "core/threadcallqueue.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <optional>

// Calls carried into a worker thread: where and in which order they run, which are dropped, and
// that a deferred wake-up still arrives.
class tst_ThreadCallQueue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        _worker = std::make_unique<QThread>();
        _worker->start();
        _queue = ThreadCallQueue::of(_worker.get());
        QVERIFY(_queue);
    }

    void cleanup()
    {
        _queue.reset();
        _worker->quit();
        QVERIFY(_worker->wait(5000));
        _worker.reset();
    }

    void callsRunInTheWorkerInOrder_data()
    {
        QTest::addColumn<bool>("deferred");
        QTest::newRow("each call wakes the worker") << false;
        QTest::newRow("the wake-up waits for the end of the poster's pass") << true;
    }

    void callsRunInTheWorkerInOrder()
    {
        QFETCH(bool, deferred);
        constexpr int Calls = 500;
        QMutex mutex;
        QList<int> order;
        std::atomic<int> elsewhere {0};
        QThread *worker = _worker.get();
        const auto liveness = ThreadCallQueue::makeLiveness();
        {
            std::optional<ThreadCallQueue::DeferWakes> scope;
            if (deferred)
                scope.emplace();
            for (int i = 0; i < Calls; ++i)
                _queue->post(liveness, [&, i, worker] {
                    if (QThread::currentThread() != worker)
                        ++elsewhere;
                    QMutexLocker locker(&mutex);
                    order.append(i);
                });
        }
        QTRY_COMPARE_WITH_TIMEOUT([&] { QMutexLocker locker(&mutex); return order.size(); }(), Calls, 5000);
        QCOMPARE(elsewhere.load(), 0);
        for (int i = 0; i < Calls; ++i)
            QCOMPARE(order.at(i), i);
    }

    void aCallOfAGoneTargetIsDropped()
    {
        // The worker is held in a call until both are queued behind it, so the clearing call runs
        // first in the worker, as a target's own destruction would.
        QSemaphore release;
        QSemaphore ran;
        std::atomic<int> calledGone {0};
        const auto live = ThreadCallQueue::makeLiveness();
        const auto gone = ThreadCallQueue::makeLiveness();
        _queue->post(live, [&] { release.acquire(); });
        _queue->post(live, [gone] { gone->clear(); });
        _queue->post(gone, [&] { ++calledGone; });
        _queue->post(live, [&] { ran.release(); });
        release.release();
        QVERIFY(ran.tryAcquire(1, 5000));
        QCOMPARE(calledGone.load(), 0);
    }

    void aCallPostedFromACallRunsAfterIt()
    {
        QMutex mutex;
        QStringList steps;
        const auto liveness = ThreadCallQueue::makeLiveness();
        std::shared_ptr<ThreadCallQueue> queue = _queue;
        _queue->post(liveness, [&, queue, liveness] {
            queue->post(liveness, [&] { QMutexLocker locker(&mutex); steps.append(QStringLiteral("inner")); });
            QMutexLocker locker(&mutex);
            steps.append(QStringLiteral("outer"));
        });
        QTRY_COMPARE_WITH_TIMEOUT([&] { QMutexLocker locker(&mutex); return steps.size(); }(), 2, 5000);
        QCOMPARE(steps, (QStringList {QStringLiteral("outer"), QStringLiteral("inner")}));
    }

    // Run in the queue's thread, runPending() takes at once what waits, while its wake-up is still
    // held back, and what those calls queue in turn, in order; a call that queues itself again
    // and again does not keep it there.
    void runPendingRunsWhatWaitsAtOnce()
    {
        QAbstractEventDispatcher *workerEvents = nullptr;
        QSemaphore found;
        _queue->post(nullptr, [&] {
            workerEvents = QAbstractEventDispatcher::instance();
            found.release();
        });
        QVERIFY(found.tryAcquire(1, 5000));
        QVERIFY(workerEvents);
        QStringList steps; // the worker's alone until the blocking call returns
        std::atomic<int> spins {0};
        const ThreadCallQueue::pLiveness spinning = ThreadCallQueue::makeLiveness();
        std::function<void()> again = [&] {
            ++spins;
            _queue->post(spinning, again);
        };
        {
            const ThreadCallQueue::DeferWakes deferred;
            _queue->post(nullptr, [&] { steps.append(QStringLiteral("a")); });
            _queue->post(nullptr, [&] {
                steps.append(QStringLiteral("b"));
                _queue->post(nullptr, [&] { steps.append(QStringLiteral("c")); });
            });
            _queue->post(spinning, again);
            QVERIFY(QMetaObject::invokeMethod(
                workerEvents, [&] { _queue->runPending(); }, Qt::BlockingQueuedConnection));
            QCOMPARE(steps, (QStringList {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
            QVERIFY(spins.load() > 0);
            QVERIFY(QMetaObject::invokeMethod(
                workerEvents, [&] { spinning->clear(); }, Qt::BlockingQueuedConnection));
        }
    }

    void anEndedThreadHasNoQueueAndDropsCalls()
    {
        std::atomic<int> called {0};
        _worker->quit();
        QVERIFY(_worker->wait(5000));
        QVERIFY(!ThreadCallQueue::of(_worker.get()));
        // A queue taken while the thread ran takes calls no more; they are freed, never run.
        _queue->post(ThreadCallQueue::makeLiveness(), [&] { ++called; });
        QCoreApplication::processEvents();
        QCOMPARE(called.load(), 0);
    }

private:
    std::unique_ptr<QThread> _worker;
    std::shared_ptr<ThreadCallQueue> _queue;
};

QTEST_GUILESS_MAIN(tst_ThreadCallQueue)
#include "tst_threadcallqueue.moc"
