/*
 * Puts a local QTimer and a timer of RoutineTimerService behind one interface, picked by number in
 * create(). The first handler copies interval, count and callback into a TimerCallback, which does
 * the counting. The second registers itself with the service as context and receives its ticks in
 * tickFilter, where _primed tells whether the immediate first tick has already been dropped.
 */
#include "core/timercallbackfactory.h"

#include "core/routinetimerservice.h"
#include "core/timercallback.h"

class TimerCallbackFactory::_QtTimerCallbackHandler final : public TimerCallbackFactory::TimerCallbackHandler
{
public:
    void start(int msec, int repeatCount) override
    {
        _timer.timer.start(msec);
        // No tick can come between these two lines, since the timeout is delivered by this
        // thread's event loop.
        _timer.remaining = repeatCount;
    }

    void stop() override { _timer.timer.stop(); }
    bool isActive() const override { return _timer.timer.isActive(); }
    int repeatCount() const override { return _timer.remaining; }

    void setCallback(const Callback &callback) override
    {
        _timer.function = callback.function;
        _timer.context = callback.context;
    }

private:
    TimerCallback _timer;
};

// The service delivers tick 0 at once on every (re-)arming; dropping the first tick after each
// start or stop makes the first call come one interval after start, as with kind 0.
class TimerCallbackFactory::_InteractiveCmdRoutineTimerCallbackHandler final
    : public TimerCallbackFactory::TimerCallbackHandler
{
public:
    _InteractiveCmdRoutineTimerCallbackHandler()
    {
        // The service gets a raw pointer to this object, which is why the destructor detaches the
        // handle before anything else.
        _handle = _service->createTimerRoutine(&_InteractiveCmdRoutineTimerCallbackHandler::tickFilter, this, -1, -1);
    }

    ~_InteractiveCmdRoutineTimerCallbackHandler() override
    {
        // A tick already queued toward this thread must find no callback.
        if (_handle)
            _handle->detach();
        _primed = false;
        _service->stopTimer(_handle);
        _handle.reset();
    }

    void start(int msec, int repeatCount) override
    {
        // Cleared before arming, because tick 0 is sent at once; with true left over from an
        // earlier run, that tick would reach the callback without any interval having passed.
        _primed = false;
        _service->setTimer(_handle, msec, repeatCount);
    }

    void stop() override
    {
        _primed = false;
        _service->stopTimer(_handle);
    }

    bool isActive() const override { return _service->isTimerActive(_handle); }

    int repeatCount() const override
    {
        const RoutineTimerService::TimerInfo info = _service->timerInfo(_handle);
        return info.count < 0 ? 0 : info.tick;
    }

    void setCallback(const Callback &callback) override { _callback = callback; }

private:
    // After start(100, -1), tick 0 only sets _primed, and the next one, about 100 ms after the
    // start, is the first to reach the callback.
    static void tickFilter(void *context, int, int, int)
    {
        auto *self = static_cast<_InteractiveCmdRoutineTimerCallbackHandler *>(context);
        if (!self->_primed) {
            self->_primed = true;
            return;
        }
        if (self->_callback.function)
            self->_callback.function(self->_callback.context);
    }

    RoutineTimerService *const _service = RoutineTimerService::instance();
    RoutineTimerService::HandlePtr _handle;
    Callback _callback;
    bool _primed = false;
};

TimerCallbackFactory::TimerCallbackHandler *TimerCallbackFactory::create(int type)
{
    switch (type) {
    case 0:
        return new _QtTimerCallbackHandler;
    case 1:
        return new _InteractiveCmdRoutineTimerCallbackHandler;
    default:
        return nullptr;
    }
}
