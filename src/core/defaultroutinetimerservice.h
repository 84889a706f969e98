#pragma once

#include "core/routinetimerservice.h"

#include <memory>

// The built-in timer service: one worker thread with its own event loop keeps time for every
// booked timer and posts each tick to the booking thread. Start and stop requests are collected
// and handed to the worker together, at most dispatchDelayMs after the first of them was made
// (a steady stream of requests cannot hold the batch back). Each setting gets a fresh identity, so
// that ticks of a replaced or stopped setting still on their way are dropped on arrival.
class DefaultRoutineTimerService final : public RoutineTimerService
{
public:
    static constexpr int DefaultDispatchDelayMs = 100;

    explicit DefaultRoutineTimerService(int dispatchDelayMs = DefaultDispatchDelayMs);
    // Ends the worker thread; every handle of this service must be gone by then.
    ~DefaultRoutineTimerService() override;
    Q_DISABLE_COPY_MOVE(DefaultRoutineTimerService)

    HandlePtr createTimerRoutine(TickFunction function, void *context, int interval, int count) override;
    void setTimer(const HandlePtr &handle, int msec, int count) override;
    void stopTimer(const HandlePtr &handle) override;
    bool isTimerActive(const HandlePtr &handle) const override;
    TimerInfo timerInfo(const HandlePtr &handle) const override;

    struct Private;

private:
    std::unique_ptr<Private> d;
};
