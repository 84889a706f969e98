#include "localUpgradeServer/main/upgradeworker.h"

#include <QMutexLocker>

UpgradeWorker::UpgradeWorker()
{
    // Emitted on the worker's own thread once run() has returned.
    connect(this, &QThread::finished, this, [this] { const QMutexLocker ended(&m_endedMutex); }, Qt::DirectConnection);
}

// Out of line, so that each class's virtual table is emitted once, here.
UpgradeWorker::~UpgradeWorker() = default;

bool UpgradeWorker::waitEnded(QDeadlineTimer deadline)
{
    if (!wait(deadline))
        return false;
    const QMutexLocker ended(&m_endedMutex);
    return true;
}

UpgradeWorkerFactory::~UpgradeWorkerFactory() = default;
