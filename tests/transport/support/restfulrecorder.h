/*
 * Records the callbacks of a REST request so that a test can compare them afterwards. attach()
 * points the request's three callbacks at static functions, which get the recorder back from the
 * context pointer, check the thread and store what they were given. The context is a plain
 * pointer, so the recorder must stay at its address until the last callback has run.
 */
#pragma once

#include "transport/rest/restfulobjpriv.h"
#include "transport/rest/restfulreq.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QThread>

// Collects what one request's callbacks report and whether each ran in the expected thread.
struct RESTfulRecorder
{
    // Set when the recorder is constructed, so build it in the thread that should receive the
    // callbacks.
    QThread *expectedThread = QThread::currentThread();
    QList<QPair<qint64, qint64>> progress;
    QList<QByteArray> chunks;
    QList<int> statuses;
    int wrongThreadCalls = 0;
    // Turns null by itself once the object is destroyed, so a test can hold it past the end of the
    // transfer.
    QPointer<RESTfulObjPriv> inFlight; // from the first progress call
    bool cancelOnFirstProgress = false;

    void attach(RESTfulReq &request)
    {
        request.progressCallback = {&RESTfulRecorder::onProgress, this};
        request.dataCallback = {&RESTfulRecorder::onData, this};
        request.replyCallback = {&RESTfulRecorder::onReply, this};
    }

    QByteArray body() const { return chunks.join(); }

    void checkThread()
    {
        if (QThread::currentThread() != expectedThread)
            ++wrongThreadCalls;
    }

    static void onProgress(void *context, const RESTfulParam *param, qint64 total, qint64 sent)
    {
        auto *self = static_cast<RESTfulRecorder *>(context);
        self->checkThread();
        // progress is still empty only on the first call, as the append comes last. If the cast
        // gives null then, inFlight stays null and nothing is cancelled.
        if (self->progress.isEmpty()) {
            self->inFlight = const_cast<RESTfulObjPriv *>(dynamic_cast<const RESTfulObjPriv *>(param));
            if (self->cancelOnFirstProgress && self->inFlight)
                self->inFlight->cancel();
        }
        self->progress.append({total, sent});
    }
    static void onData(void *context, const RESTfulParam *, const QByteArray &chunk)
    {
        auto *self = static_cast<RESTfulRecorder *>(context);
        self->checkThread();
        self->chunks.append(chunk);
    }
    static void onReply(void *context, const RESTfulParam *, int status)
    {
        auto *self = static_cast<RESTfulRecorder *>(context);
        self->checkThread();
        self->statuses.append(status);
    }
};

// A request for url through the dispatcher, sent as the endpoint builders send theirs.
inline RESTfulReq makeRestRequest(const QString &url, int opt, quint8 method, int contentType = 0)
{
    RESTfulReq request(QStringLiteral("127.0.0.1"), QStringLiteral("user"), QStringLiteral("secret"), QString(),
                       nullptr, nullptr, nullptr);
    request.url = url;
    request.opt = opt;
    request.method = method;
    request.contentType = contentType;
    return request;
}

// A TCP port on 127.0.0.1 that nothing listens on.
quint16 closedLoopbackPort();
