#pragma once

#include "transport/socket/socketmanager.h"

#include <QObject>

// Waits until every handed-out socket is destroyed, as the device managers do before they reload
// their devices. Arm it while sockets are in use, delete the sockets' owners, then wait(). The
// wait is bounded: a socket that is never given back ends it with a warning instead of freezing
// the caller. While armed it is the manager's event delegate; it removes itself when it is done
// or destroyed.
class _SocketDestroyedWaiter final : public QObject,
                                     public SocketManagerUV::SocketManager::SocketEventDelegate {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_SocketDestroyedWaiter)

public:
    static constexpr int DefaultTimeoutMs = 10000;

    explicit _SocketDestroyedWaiter(SocketManagerUV::SocketManager *manager = nullptr,
        int timeoutMs = DefaultTimeoutMs, QObject *parent = nullptr);
    ~_SocketDestroyedWaiter() override;

    // Arms and installs the waiter when sockets are in use; returns whether it is armed.
    bool arm();
    bool isArmed() const { return _armed; }
    // True once no handed-out socket is left, false when the time ran out first.
    bool wait();

    void onEvent(int event) override;

Q_SIGNALS:
    void onAllDestroyed();

private:
    void uninstall();

    SocketManagerUV::SocketManager *_manager = nullptr;
    int _timeoutMs = DefaultTimeoutMs;
    bool _armed = false;
};
