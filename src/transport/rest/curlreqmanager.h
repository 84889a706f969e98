#pragma once

#include "transport/rest/curlreq.h"

#include <QList>

#include <memory>

class CurlDataReader;
class CurlWrap;
struct CurlWrapPriv;

// The process-wide HTTP engine: one loop thread running libuv's default loop with one libcurl
// multi handle, created by the first instance() call. Other threads never call libcurl or libuv on
// it; they queue start, abort and restart items under one mutex and wake the loop with an async
// handle. Items are carried out in the order they were queued. When the application object goes
// away, the loop ends the transfers still going (without their callbacks) and its thread ends;
// items queued after that are dropped, and a transfer let go after that is freed at once.
class CurlReqManager final
{
public:
    enum Method : int {
        e_PUT = 0,
        e_GET = 1,
        e_POST = 2,
        e_DELETE = 3,
    };

    static CurlReqManager *instance();

    // A transfer of method for request, sending reader's body (none for GET and DELETE). Null, with
    // a log line, for a URL that is not an absolute http or https URL with an acceptable host, a
    // method outside 0 to 3 or a handle libcurl refuses. Nothing is sent before start().
    CurlWrap *createReply(int method, CurlReq request, std::unique_ptr<CurlDataReader> reader);

    // One queue item each.
    void start(const QList<CurlWrap *> &transfers);
    void abort(CurlWrap *transfer);
    void restartTimeout(CurlWrap *transfer);

    // Called by a CurlWrap that goes away.
    void release(CurlWrapPriv *record);

    // Longest wait for a connection, so that no transfer without a time-out of its own can hang.
    static constexpr int ConnectTimeoutMs = 15000;
    // Upload pieces pulled from a reader at a time.
    static constexpr qint64 UploadPieceSize = 1024;

private:
    CurlReqManager();

    void enqueue(const QList<CurlWrapPriv *> &records, int action);
};
