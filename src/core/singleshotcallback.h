#pragma once

#include <QObject>
#include <QPointer>

// A deferred call with an int argument. The function runs from the destructor, so posting the
// object's deletion through the event loop runs the call on the posting thread once the current
// chain of calls has returned to the event loop, and exactly once. post() does the three steps.
class SingleShotCallback final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleShotCallback)

public:
    using Function = void (*)(void *context, int argument);

    SingleShotCallback() = default;
    SingleShotCallback(Function function, void *context, int argument);
    ~SingleShotCallback() override;

    // A new object without parent, function and context null; the argument is not set.
    static SingleShotCallback *create();
    // Creates the object with its fields and posts its deletion with a zero-time single shot.
    static void post(Function function, void *context, int argument);
    // As post(), for a call into guard (usually the context itself): the call is dropped when
    // guard is gone by the time it is due, so an object may go with calls still on their way.
    static void post(Function function, QObject *guard, void *context, int argument);

    Function function = nullptr;
    void *context = nullptr;
    int argument = 0;

private:
    QPointer<QObject> _guard;
    bool _guarded = false;
};
