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
    if (function)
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
