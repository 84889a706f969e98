#pragma once

#include <QObject>

class QEventLoop;

namespace SocketManagerUV {

// Waits, while the calling thread keeps processing its events, until exit() is called or the time
// is up. The wait sleeps in an event loop; it never spins.
class WaitEventBlocker final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WaitEventBlocker)

public:
    explicit WaitEventBlocker(QObject *parent = nullptr);

    // True when exit() came within msecs.
    bool wait(int msecs);

public Q_SLOTS:
    void exit();

private:
    bool _done = false;
    QEventLoop *_loop = nullptr;
};

} // namespace SocketManagerUV
