#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Platform {
class ProcessLister;
}

namespace __ProcessChecker {
class CheckWorker;
struct Private;
} // namespace __ProcessChecker

// Watches on a worker thread whether a program with a given image name runs, and signals each
// change of that judgement. By default only this user's programs that share this process's data
// folder count: another session's copy of the program is none of ours. Lives on the thread that creates it (the GUI thread); checks run on
// its own worker thread and report back as queued signals. An empty image name is never running
// and lists nothing.
class ProcessChecker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProcessChecker)

public:
    // The process-wide checker, created on first use and never destroyed.
    static ProcessChecker *getInstance();

    // lister: where the running programs come from (this user's in /proc, of this data folder, by
    // default);
    // secondMs: the length of one interval unit of start(), 1000 ms except in tests.
    explicit ProcessChecker(std::shared_ptr<Platform::ProcessLister> lister = nullptr, int secondMs = 1000);
    ~ProcessChecker() override;

    // Checks for name now and then every seconds; -1 (and nothing changes) when seconds is 0 or
    // less.
    int start(const QString &name, int seconds);
    // Stops the periodic checks; the worker thread keeps running.
    int stop();
    // Runs one check and returns 0 once it has reported (a check already pending counts), or -1
    // when none reported within the time-out; the caller's thread handles its other events
    // meanwhile, so the caller keeps whatever could call it again disabled.
    int checkNow();
    // Longest wait of checkNow; CheckNowTimeoutMs unless a test shortens it.
    void setCheckNowTimeout(int ms);
    static constexpr int CheckNowTimeoutMs = 35000;
    bool isProcessRunning() const;
    bool isActive() const;

Q_SIGNALS:
    void stateChanged(bool running);

public Q_SLOTS:
    // Timer tick: queues a check unless one requested by the timer has not reported yet.
    void timeout();
    void onExit(bool running, int code);

private:
    std::unique_ptr<__ProcessChecker::Private> _d;
};
