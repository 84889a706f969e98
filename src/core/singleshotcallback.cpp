/*
 * Defers a function call by tying it to an object's destruction: post() allocates the object and
 * queues its deletion, and the destructor makes the call.
 */
#include "core/singleshotcallback.h"

#include <QTimer>

SingleShotCallback::SingleShotCallback(Function function, void *context, int argument)
    : function(function)
    , context(context)
    , argument(argument)
{
}

SingleShotCallback::~SingleShotCallback()
{
    // _guard is also null for a call posted without a guard, so _guarded is needed to tell that
    // from a guard already destroyed.
    if (function && (!_guarded || _guard))
        function(context, argument);
}

SingleShotCallback *SingleShotCallback::create()
{
    return new SingleShotCallback;
}

void SingleShotCallback::post(Function function, void *context, int argument)
{
    auto *call = new SingleShotCallback(function, context, argument);
    QTimer::singleShot(0, call, &QObject::deleteLater);
}

void SingleShotCallback::post(Function function, QObject *guard, void *context, int argument)
{
    auto *call = new SingleShotCallback(function, context, argument);
    call->_guard = guard;
    call->_guarded = true;
    QTimer::singleShot(0, call, &QObject::deleteLater);
}
