#pragma once

#include <QMutex>
#include <QObject>

#include "device/routines/interactivecmdroutinehandle.h"
#include "transport/socket/managedsocketinterface.h"

class QThread;
class QTimer;

namespace __InteractiveCmdRoutineHandler {

struct RoutineAgentPriv;

// The routine handler's object on its worker thread: it owns the thread's libuv loop, runs it
// together with the thread's queued Qt calls as the thread's whole life (the thread sleeps until
// a timer is due or a call arrives), and carries out the batches of actions the holder sends.
class RoutineAgent final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RoutineAgent)

public:
    enum Command { Add = 0, Remove = 1, Update = 2, Reset = 3, Exit = 4 };

    RoutineAgent();
    ~RoutineAgent() override;

    uv_loop_s *loop() const;

public Q_SLOTS:
    void slot_onCmd(int cmd, const pInteractiveCmdRoutineHandleList &handles);
    void slot_onAction(const InteractiveCmdRoutineHandleActionList &actions);
    void slot_onExit();
    // The worker thread's body; returns once slot_onExit has stopped the loop.
    void routine();

private:
    RoutineAgentPriv *_d;
};

// The routine handler's object on the thread that created it: it owns the worker thread and its
// agent and collects queued actions into one batch, handed to the agent at most dispatchDelayMs
// after the first action of the batch was queued (a steady stream of actions cannot hold the
// batch back). Actions may be queued from any thread.
class RoutineHolder final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RoutineHolder)

public:
    static constexpr int DefaultDispatchDelayMs = 100;

    explicit RoutineHolder(int dispatchDelayMs = DefaultDispatchDelayMs);
    ~RoutineHolder() override;

    // Ignored once the holder is shut down.
    void queue(int kind, const pInteractiveCmdRoutineHandle &handle);
    // Takes every routine down and ends the worker thread; later actions are dropped. Called by
    // the destructor, or earlier for a holder that lives until the process ends.
    void shutdown();
    SocketManagerUV::LoopContext loopContext() const;
    QThread *workerThread() const { return _thread; }
    RoutineAgent *agent() const { return _agent; }

public Q_SLOTS:
    void timerCallback();

private:
    QThread *_thread = nullptr;
    RoutineAgent *_agent = nullptr;
    QTimer *_timer = nullptr;
    const int _dispatchDelayMs;
    QMutex _mutex;
    InteractiveCmdRoutineHandleActionList _pending;
    bool _scheduled = false;
    bool _stopped = false;
};

} // namespace __InteractiveCmdRoutineHandler
