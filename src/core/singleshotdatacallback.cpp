/*
 * Defers a call that passes a data pointer: post() queues the object's deletion, and the
 * destructor calls the function unless it is null.
 */
#include "core/singleshotdatacallback.h"

#include <QTimer>

SingleShotDataCallback::SingleShotDataCallback(Function function, void *context, void *data)
    : function(function)
    , context(context)
    , data(data)
{
}

SingleShotDataCallback::~SingleShotDataCallback()
{
    if (function)
        function(context, data);
}

void SingleShotDataCallback::post(Function function, void *context, void *data)
{
    auto *call = new SingleShotDataCallback(function, context, data);
    QTimer::singleShot(0, call, &QObject::deleteLater);
}
