/*
 * Ties a transfer object to its record until destruction.
 */
#include "transport/rest/curlwrap.h"

#include "transport/rest/curlreqmanager.h"
#include "transport/rest/curlwrappriv.h"

CurlWrap::CurlWrap(CurlWrapPriv *record)
    : _record(record)
{
    _record->owner = this;
}

CurlWrap::~CurlWrap()
{
    {
        // The loop thread emits under this lock, so no signal reaches a destroyed owner.
        const std::lock_guard lock(_record->ownerLock);
        _record->owner = nullptr;
    }
    CurlReqManager::instance()->release(_record);
}
