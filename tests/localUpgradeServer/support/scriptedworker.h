#pragma once

#include "localUpgradeServer/main/upgradeworker.h"

#include <QList>
#include <QMutex>

#include <condition_variable>
#include <memory>
#include <queue>

// What a test holds of one scripted worker; it outlives the worker, which the handler deletes.
// The worker emits what the test scripts, from its own thread, as a device worker would.
class WorkerControl final
{
public:
    explicit WorkerControl(const UpgradeWorkerParams &params, bool autoRun)
        : params(params)
        , autoRun(autoRun)
    {
    }

    const UpgradeWorkerParams params;
    // Reports Upgrading and Finished as soon as it runs.
    const bool autoRun;

    void report(int state, int error = 0);
    void progress(uint fileIndex, uint fileCount, qint64 sent, qint64 total);
    // After its final report the worker stays alive until released.
    void holdExit();
    void releaseExit();

    bool cancelled() const;
    bool destroyed() const;

private:
    friend class ScriptedWorker;

    struct Command
    {
        bool isState = true;
        int state = 0;
        int error = 0;
        uint fileIndex = 0;
        uint fileCount = 0;
        qint64 sent = 0;
        qint64 total = 0;
    };

    mutable QMutex mutex;
    // Standard, so that ThreadSanitizer sees the mutex released and taken again while waiting.
    std::condition_variable_any changed;
    std::queue<Command> commands;
    bool cancelRequested = false;
    bool exitHeld = false;
    bool workerDestroyed = false;
};

class ScriptedWorker final : public UpgradeWorker
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScriptedWorker)

public:
    explicit ScriptedWorker(std::shared_ptr<WorkerControl> control);
    ~ScriptedWorker() override;

    void setCancel() override;

protected:
    void run() override;

private:
    std::shared_ptr<WorkerControl> _control;
};

class ScriptedWorkerFactory final : public UpgradeWorkerFactory
{
public:
    explicit ScriptedWorkerFactory(bool autoRun = false)
        : _autoRun(autoRun)
    {
    }

    UpgradeWorker *createWorker(const UpgradeWorkerParams &params) override;

    int createdCount() const;
    // The workers made so far, oldest first.
    QList<std::shared_ptr<WorkerControl>> controls() const;
    // The newest worker of that entry, or null.
    std::shared_ptr<WorkerControl> control(const QString &entryId) const;

private:
    const bool _autoRun;
    mutable QMutex _mutex;
    QList<std::shared_ptr<WorkerControl>> _controls;
};
