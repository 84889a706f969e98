#pragma once

#include "transport/rest/curldatareader.h"

#include <QByteArray>
#include <QtGlobal>

#include <curl/curl.h>
#include <uv.h>

#include <memory>
#include <mutex>

class CurlWrap;

// The engine's record of one transfer. Built in the sending thread, then used only by the loop
// thread, except for the owner pointer (guarded by ownerLock, cleared when the CurlWrap goes away)
// and the queued flag (sending thread only). The loop thread frees it once its owner has let it go
// and every handle naming it has closed, so no late callback or queue item can reach freed memory.
struct CurlWrapPriv
{
    std::mutex ownerLock;
    CurlWrap *owner = nullptr;

    uv_loop_t *loop = nullptr;
    uv_timer_t timer{}; // inactivity time-out; data points at the record
    CURLM *multi = nullptr;
    CURL *easy = nullptr;
    curl_slist *headers = nullptr;
    std::unique_ptr<CurlDataReader> reader;
    QByteArray caFile;
    int timeout = -1;
    quint8 method = 0;
    int status = 0;
    qint64 maxReplyBytes = 0;  // set from the request; always above 0
    qint64 replyBytes = 0;     // body bytes passed on so far
    bool replyTooLarge = false; // the body passed maxReplyBytes and the transfer was ended

    int watchedSockets = 0; // poll handles still open for this transfer
    bool queued = false;    // a queue item names the record (sending thread)
    bool started = false;   // its start item ran
    bool done = false;      // libcurl reported it done
    bool removed = false;   // taken off the multi handle (or never to be added)
    bool finished = false;  // finished() raised
    bool timerOpen = false; // the timer handle is initialised and not yet closed
    bool released = false;  // the owner let it go
};
