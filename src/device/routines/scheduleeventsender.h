#pragma once

#include <QByteArray>
#include <QList>
#include <QSharedPointer>

#include <map>
#include <memory>

#include "transport/socket/managedsocketinterface.h"

class QObject;

namespace SocketManagerUV {
class UVthreadTimer;
}

namespace __InteractiveCmdRoutineHandler {

// Paces the results of one routine class on one worker loop: queued events leave one per 10 ms
// tick, in the order they were posted, so a fleet that changes at once cannot flood the owner's
// thread. Used only on the worker loop's thread.
class _ScheduleEventSender
{
    Q_DISABLE_COPY_MOVE(_ScheduleEventSender)

public:
    static constexpr int TickMs = 10;

    // One queued result: fire emits its routine delegate's signal with the stored values.
    class Delegate
    {
    public:
        explicit Delegate(const QObject *o) : owner(o) {}
        virtual ~Delegate() = default;
        virtual void fire() {}
        const QObject *const owner;
    };

    // The senders of one worker loop, one per routine class; the loop's data points to it.
    struct Registry
    {
        std::map<QByteArray, QSharedPointer<_ScheduleEventSender>> senders;
        bool closed = false;
        // Drops every queued event and every loop timer; the loop is about to close.
        void shutdown();
    };

    explicit _ScheduleEventSender(const SocketManagerUV::LoopContext &loop);
    ~_ScheduleEventSender();

    // Takes ownership of event.
    void post(Delegate *event);
    void removeEventsOf(const QObject *owner);
    qsizetype pendingCount() const { return _queue.size(); }

    // The sender of className on loop, made on first use; null when loop runs no routines.
    static QSharedPointer<_ScheduleEventSender> forClass(const SocketManagerUV::LoopContext &loop,
                                                         const char *className);

private:
    static void onTick(void *context);
    void shutdown();

    SocketManagerUV::LoopContext _loop;
    std::unique_ptr<SocketManagerUV::UVthreadTimer> _timer;
    QList<Delegate *> _queue;
};

} // namespace __InteractiveCmdRoutineHandler
