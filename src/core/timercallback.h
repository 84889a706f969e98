#pragma once

#include <QObject>
#include <QTimer>

// A timer for owners that are not QObjects themselves: the owner embeds one, sets function and
// context once, starts timer with an interval and sets remaining in the same step (1 for a single
// delayed call, negative for endless), and stops timer when it wants no more calls. Everything
// runs on the thread of the timer, which needs an event loop.
class TimerCallback final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimerCallback)

public:
    using Function = void (*)(void *context);

    // The timer's parent is timerParent when given (it must outlive this object: an owner that
    // embeds the TimerCallback passes itself), otherwise this object.
    explicit TimerCallback(QObject *timerParent = nullptr);
    ~TimerCallback() override;

    QTimer timer;
    // Ticks still to deliver; negative means endless.
    int remaining = -1;
    Function function = nullptr;
    void *context = nullptr;

public Q_SLOTS:
    // Counts the tick down, stops the timer when none remain, then calls function(context). Nothing
    // of this object is touched after the call, so the function may restart, stop or re-target
    // its own timer.
    void slot_timeout();
};
