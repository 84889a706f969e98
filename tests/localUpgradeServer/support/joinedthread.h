#pragma once

#include <QTest>

#include <atomic>
#include <functional>
#include <thread>

// A test's client thread, started at once, that ends with a join. ThreadSanitizer sees a join,
// but not a QThread's end reaching QThread::wait() inside Qt, after which everything the thread
// touched would look unordered with what the test does next. Waiting for it is bounded.
class JoinedThread final
{
public:
    explicit JoinedThread(std::function<void()> work)
        : _thread([this, work = std::move(work)] {
            work();
            _finished.store(true, std::memory_order_release);
        })
    {
    }
    ~JoinedThread()
    {
        if (_thread.joinable())
            _thread.join();
    }
    JoinedThread(const JoinedThread &) = delete;
    JoinedThread &operator=(const JoinedThread &) = delete;

    bool isFinished() const { return _finished.load(std::memory_order_acquire); }
    // True once the work ended within timeoutMs (events are processed meanwhile); joined then.
    bool wait(int timeoutMs)
    {
        if (!QTest::qWaitFor([this] { return isFinished(); }, timeoutMs))
            return false;
        _thread.join();
        return true;
    }

private:
    std::atomic<bool> _finished{false};
    std::thread _thread;
};
