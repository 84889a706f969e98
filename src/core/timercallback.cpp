/*
 * Turns the timeouts of an embedded QTimer into counted calls of a plain function pointer.
 */
#include "core/timercallback.h"

TimerCallback::TimerCallback(QObject *timerParent)
    : timer(timerParent ? timerParent : this)
{
    connect(&timer, &QTimer::timeout, this, &TimerCallback::slot_timeout);
}

TimerCallback::~TimerCallback()
{
    disconnect(&timer, &QTimer::timeout, this, &TimerCallback::slot_timeout);
}

void TimerCallback::slot_timeout()
{
    if (remaining > 0)
        --remaining;
    // A count that was already 0 also stops here, yet this tick still calls.
    if (remaining == 0)
        timer.stop();
    if (function)
        function(context);
}
