#pragma once

#include "transport/rest/restfulcmdvalidator.h"

#include <QList>

class RESTfulReq;
class RESTfulObjTracker;

// Where request builders hand a filled request. The dispatcher is the implementation; it copies
// what it accepts, so the caller may change or reuse its request at once.
class RESTfulReqHandler : public RESTfulCmdValidator
{
public:
    RESTfulReqHandler() = default;

    // 0 when the request was queued or dropped by a validator, -1 when it could not be prepared.
    // handlerContext is the caller's RESTfulObjTracker (or null).
    virtual int sendOne(RESTfulReq *request, void *handlerContext) = 0;
    virtual int sendRequest(QList<RESTfulReq> &requests, RESTfulObjTracker *tracker) = 0;
};
