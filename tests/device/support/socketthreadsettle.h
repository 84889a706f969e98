#pragma once

#include <QObject>
#include <QTest>

#include <atomic>
#include <memory>

#include "transport/socket/socketholder.h"
#include "transport/socket/socketmanager.h"

// Devices destroyed by a test leave their sockets' deletion queued on the socket threads. The
// test logger is gone once the last test function returns, so a socket that logs its own end
// after that crashes the process; tests that make devices let those threads catch up first.
inline bool settleSocketThreads(int timeoutMs = 10000)
{
    for (SocketManagerUV::SocketHolder *holder : SocketManagerUV::SocketManager::instance()->holders()) {
        // Twice: a deletion queued by the first turn is handled before the second answers.
        for (int turn = 0; turn < 2; ++turn) {
            auto *probe = new QObject;
            probe->moveToThread(holder->workerThread());
            const auto reached = std::make_shared<std::atomic_bool>(false);
            QMetaObject::invokeMethod(
                probe,
                [probe, reached] {
                    reached->store(true);
                    probe->deleteLater();
                },
                Qt::QueuedConnection);
            if (!QTest::qWaitFor([&reached] { return reached->load(); }, timeoutMs))
                return false;
        }
    }
    return true;
}
