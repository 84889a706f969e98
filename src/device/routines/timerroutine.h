#pragma once

#include "device/routines/routineexecdelegate.h"

#include <QtGlobal>

namespace __InteractiveCmdRoutineHandler {

// A routine that does no device work: it ticks on the worker thread with a period and an
// optional number of repetitions and reports each tick, numbered from 0, to its receiver.
class _TimerDelegate final : public RoutineExecDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_TimerDelegate)

public:
    // One timer setting. Each new setting carries a fresh id, so ticks of an older setting still
    // on their way are recognised and dropped; 0 means no timer.
    class TimerInfoProvider final : public InfoProvider
    {
    public:
        TimerInfoProvider(int interval = -1, int count = -1, quint32 id = 0) : _interval(interval), _count(count), _id(id) {}

        // A setting with a new id: the CRC-32 of a new UUID's text.
        static QSharedPointer<TimerInfoProvider> create(int interval, int count);

        QString description() const override;
        int interval() const override { return _interval; }
        int count() const override { return _count; }
        quint32 id() const { return _id; }
        void setId(quint32 id) { _id = id; }
        void reset();
        // Takes the other's setting when it is a timer setting.
        bool assign(const InfoProvider *other);

    private:
        int _interval;
        int _count;
        quint32 _id;
    };

    explicit _TimerDelegate(const SocketManagerUV::LoopContext &loop, const QSharedPointer<TimerInfoProvider> &provider);

    void reset() override { _tick = 0; }
    void applyTimerInfo(const pInfoProvider &provider) override;
    void stop() override;
    int period() const override { return _provider->interval(); }

public Q_SLOTS:
    void doExec() override;

Q_SIGNALS:
    void sig_timeout(int interval, int count, int tick, uint id);

private:
    TimerInfoProvider *_provider;
    int _tick = 0;
};

// The owner's half of a timer routine: it drops ticks of a stopped or replaced setting, keeps the
// number of the latest tick and calls the owner's function with (interval, count, tick).
class _TimerReceiver final : public RoutineExecResultReceiver
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_TimerReceiver)

public:
    struct TimerCallback
    {
        void (*function)(void *context, int interval, int count, int tick) = nullptr;
        void *context = nullptr;
    };

    explicit _TimerReceiver(const TimerCallback &callback) : timerCallback(callback) {}

    void clearCallback() override
    {
        QMutexLocker locker(&callbackMutex);
        timerCallback = {};
    }

    TimerCallback timerCallback;
    QSharedPointer<_TimerDelegate::TimerInfoProvider> provider;
    int elapsed = 0;
    bool active = false;

public Q_SLOTS:
    void slot_onTimeout(int interval, int count, int tick, uint id);
};

} // namespace __InteractiveCmdRoutineHandler
