#pragma once

#include "transport/socket/managedsocketinterface.h"

#include <QObject>
#include <QSet>

namespace SocketManagerUV {

// The socket holder's object inside its worker thread. It owns the thread's libuv loop, runs it
// together with the thread's Qt events (queued socket commands, deferred deletes), sleeping until
// traffic, a timer or a command arrives, and makes the worker halves of sockets on command.
class SocketHolderAgent final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SocketHolderAgent)

public:
    enum Command { CreateSockets = 0 };

    SocketHolderAgent();
    ~SocketHolderAgent() override;

    uv_loop_s *loop() const;
    // True once routine() has returned, i.e. the loop no longer runs.
    bool hasStopped() const { return _stopped; }

Q_SIGNALS:
    // list: a heap-allocated QList<ManagedAbstractSocket *> for the holder to take over, or null.
    void onCreated(void *list, int type, int count);

public Q_SLOTS:
    void slot_onCmd(int command, int type, int count);
    // Runs the loop as the worker thread's body; it returns only after slot_shutdown().
    void routine();
    // Runs the calls still queued for the thread (last writes, queued destructions), destroys the
    // worker sockets still alive and lets routine() return.
    void slot_shutdown();

private:
    struct LoopRecord;
    LoopRecord *_record = nullptr;
    QSet<QObject *> _sockets; // live worker halves made here
    bool _started = false;
    bool _stopped = false;
};

} // namespace SocketManagerUV
