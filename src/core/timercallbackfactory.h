#pragma once

// Timer handles behind one small interface, so a caller can pick where time is kept:
// kind 0 keeps time with a QTimer on the creating thread; kind 1 keeps time on the worker thread
// of the routine timer service and delivers each tick to the creating thread. Both call the
// function first one interval after start, and repeatCount times (negative: until stopped).
// A handle is used only on the thread that created it.
class TimerCallbackFactory
{
public:
    using Function = void (*)(void *context);

    // The registration handed to a handle; a null function means nothing is called.
    struct Callback
    {
        Function function = nullptr;
        void *context = nullptr;
    };

    class TimerCallbackHandler
    {
    public:
        virtual ~TimerCallbackHandler() = default;
        // Starts (or restarts) the timer with msec and repeatCount calls; negative is endless.
        virtual void start(int msec, int repeatCount) = 0;
        virtual void stop() = 0;
        virtual bool isActive() const = 0;
        // Kind 0: the calls still to come. Kind 1: the index of the latest tick that arrived,
        // 0 after a stop, after the end of a run and for an endless timer.
        virtual int repeatCount() const = 0;
        virtual void setCallback(const Callback &callback) = 0;
    };

    // A new handle the caller owns: kind 0 or 1, null for any other type.
    static TimerCallbackHandler *create(int type);

    class _QtTimerCallbackHandler;
    class _InteractiveCmdRoutineTimerCallbackHandler;
};
