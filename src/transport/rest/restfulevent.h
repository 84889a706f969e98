#pragma once

#include "transport/rest/restfulparam.h"

#include <QByteArray>

// What the dispatcher's event callback is told about every request it handles.
struct RESTfulEvent
{
    enum Kind : int {
        e_Prepared = 1, // data: the RESTfulReq
        e_Progress = 2, // data: _RESTfulProgressEvent
        e_Data = 3,     // data: _RESTfulDataEvent
        e_Finished = 4, // data: _RESTfulFinishedEvent
    };

    int kind = e_Prepared;
    const void *data = nullptr;
};

struct _RESTfulProgressEvent
{
    RESTfulParam param;
    qint64 total = 0;
    qint64 sent = 0;
};

struct _RESTfulDataEvent
{
    RESTfulParam param;
    QByteArray chunk;
};

// The transfer's status as received: a cancel does not turn it into 499 here.
struct _RESTfulFinishedEvent
{
    RESTfulParam param;
    int status = 0;
};
