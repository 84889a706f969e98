#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include "platform/processlister.h"

// The process list a process checker sees: ZeloDepot runs exactly while the test says so. The
// checker reads it from its own thread.
class FakeLister final : public Platform::ProcessLister
{
public:
    bool imageNames(QStringList *names) override
    {
        QMutexLocker lock(&_mutex);
        if (_running)
            names->append(QStringLiteral("ZeloDepot"));
        return true;
    }
    void setRunning(bool running)
    {
        QMutexLocker lock(&_mutex);
        _running = running;
    }

private:
    QMutex _mutex;
    bool _running = false;
};
