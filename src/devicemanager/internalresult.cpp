#include "devicemanager/internalresult.h"

_InternalResult::~_InternalResult()
{
    // The change sets go before the release hook runs in the base destructor.
    groupChanges.reset();
    deviceChanges.reset();
}

void _InternalResult::cancel()
{
    if (manager)
        manager->_forget(this);
    target = nullptr;
    type = 0;
    completion = {};
    manager = nullptr;
    run = nullptr;
}
