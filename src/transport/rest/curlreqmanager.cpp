#include "transport/rest/curlreqmanager.h"

#include "transport/rest/curldatareader.h"
#include "transport/rest/curlwrap.h"
#include "transport/rest/curlwrappriv.h"
#include "transport/rest/restfulparam.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <openssl/crypto.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>

namespace {

enum Action : int {
    e_Start = 0,
    e_Abort = 1,
    e_RestartTimeout = 3,
    e_Release = 4, // the owner let the record go
    e_Shutdown = 5, // the application is going away
};

// Longest wait at exit for the loop thread to end its transfers.
constexpr unsigned long ShutdownTimeoutMs = 5000;

struct QueueItem
{
    QList<CurlWrapPriv *> records;
    int action = e_Start;
};

// One socket that libcurl asked to watch.
struct PollContext
{
    uv_poll_t poll{};
    curl_socket_t socket = CURL_SOCKET_BAD;
    CurlWrapPriv *record = nullptr;
    int events = 0;       // what libcurl last asked to watch
    bool removed = false; // libcurl let the socket go; the handle is closing
};

// The engine's thread. Its loop runs while the async handle is open: until the application object
// goes away, when the thread ends every transfer still going, closes its handles and returns, so
// that nothing of it runs into the process's exit (OpenSSL's clean-up at exit, the destruction of
// statics the transfers use).
class LibUV final : public QThread
{
public:
    uv_loop_t *loop = nullptr;
    uv_async_t async{};
    uv_timer_t curlTimer{}; // libcurl's own time-outs
    CURLM *multi = nullptr;
    QMutex queueLock;
    QList<QueueItem> queue;
    bool stopped = false; // under queueLock: the shutdown item is queued, nothing more is taken
    // Loop thread only: the records it has seen and not freed, and whether it is shutting down.
    QSet<CurlWrapPriv *> records;
    bool stopping = false;

protected:
    void run() override
    {
        qDebug() << "LibUV::run start";
        uv_run(loop, UV_RUN_DEFAULT);
        // Every handle is closed. The multi handle and what libcurl keeps in it stay, reachable
        // from here, for the process's own clean-up.
        // OpenSSL frees its per-thread state (error queue, random generators) when a thread ends,
        // but not when its own clean-up at exit ran first; the thread's work is done here.
        OPENSSL_thread_stop();
        qDebug() << "LibUV::run end";
    }
};

LibUV *engine = nullptr;

QByteArray loggableUrl(const QUrl &url)
{
    // Queries may carry tokens.
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toEncoded();
}

} // namespace

// Everything that runs in the loop thread.
class _CurlLoop
{
public:
    static void processQueue(uv_async_t *handle);
    static int handleSocket(CURL *easy, curl_socket_t socket, int what, void *, void *socketContext);
    static int startTimeout(CURLM *, long timeoutMs, void *);
    static void onTimeout(uv_timer_t *handle);
    static void onPoll(uv_poll_t *handle, int status, int events);
    static void onPollClosed(uv_handle_t *handle);
    static void onRequestTimeout(uv_timer_t *handle);
    static void onRequestTimerClosed(uv_handle_t *handle);
    static size_t readBody(char *buffer, size_t size, size_t count, void *record);
    static size_t writeData(char *data, size_t size, size_t count, void *record);
    static CURLcode prepareSslContext(CURL *, void *sslContext, void *record);

    static void freeRecord(CurlWrapPriv *record);
    static void stopEngine();

private:
    static void shutdown();
    static void start(CurlWrapPriv *record);
    static void abort(CurlWrapPriv *record);
    static void restartTimeout(CurlWrapPriv *record);
    static void release(CurlWrapPriv *record);
    static void checkMultiInfo();
    static void stopTimer(CurlWrapPriv *record);
    static void maybeFinish(CurlWrapPriv *record);
    static void finish(CurlWrapPriv *record);
    static void maybeFree(CurlWrapPriv *record);
};

void _CurlLoop::processQueue(uv_async_t *)
{
    // One wake-up may stand for several sends, so the queue is always drained.
    for (;;) {
        QueueItem item;
        {
            const QMutexLocker lock(&engine->queueLock);
            if (engine->queue.isEmpty())
                return;
            item = engine->queue.takeFirst();
        }
        for (CurlWrapPriv *record : std::as_const(item.records)) {
            switch (item.action) {
            case e_Start: start(record); break;
            case e_Abort:
                abort(record);
                maybeFree(record);
                break;
            case e_RestartTimeout: restartTimeout(record); break;
            case e_Release: release(record); break;
            default: break;
            }
        }
        if (item.action == e_Shutdown)
            shutdown();
    }
}

void _CurlLoop::shutdown()
{
    qDebug() << "LibUV::shutdown" << engine->records.size() << "transfers";
    engine->stopping = true;
    // Like an abort, without the callback: nobody is left to hear it.
    const QSet<CurlWrapPriv *> records = engine->records;
    for (CurlWrapPriv *record : records) {
        if (record->started && !record->finished && !record->removed) {
            record->removed = true;
            stopTimer(record);
            curl_multi_remove_handle(record->multi, record->easy);
        }
        maybeFinish(record);
        maybeFree(record);
    }
    // uv_run returns once the transfers' poll and timer handles have closed as well.
    uv_timer_stop(&engine->curlTimer);
    uv_close(reinterpret_cast<uv_handle_t *>(&engine->curlTimer), nullptr);
    uv_close(reinterpret_cast<uv_handle_t *>(&engine->async), nullptr);
}

void _CurlLoop::stopEngine()
{
    {
        const QMutexLocker lock(&engine->queueLock);
        engine->stopped = true;
        engine->queue.append({{}, e_Shutdown});
    }
    uv_async_send(&engine->async);
    if (!engine->wait(ShutdownTimeoutMs))
        qWarning() << "LibUV thread did not end its transfers in time";
}

void _CurlLoop::start(CurlWrapPriv *record)
{
    record->started = true;
    engine->records.insert(record);
    if (record->removed) { // aborted before it could start
        finish(record);
        return;
    }
    if (record->timeout >= 0) {
        const int rc = uv_timer_init(record->loop, &record->timer);
        if (rc != 0) {
            qWarning() << "CurlWrapPriv::start uv_timer_init failed" << rc;
            record->timeout = -1;
        } else {
            record->timer.data = record;
            record->timerOpen = true;
            uv_timer_start(&record->timer, onRequestTimeout, quint64(record->timeout), 0);
        }
    }
    const CURLMcode rc = curl_multi_add_handle(record->multi, record->easy);
    if (rc != CURLM_OK) {
        qWarning() << "CurlWrapPriv::start curl_multi_add_handle failed" << curl_multi_strerror(rc);
        record->removed = true;
        finish(record);
    }
}

void _CurlLoop::abort(CurlWrapPriv *record)
{
    qDebug() << "CurlWrapPriv::abort";
    if (record->done || record->removed || record->finished)
        return;
    record->removed = true;
    if (!record->started)
        return; // its start item finishes it
    stopTimer(record);
    // libcurl closes the connection and stops watching its sockets; the transfer finishes once
    // their poll handles have closed.
    curl_multi_remove_handle(record->multi, record->easy);
    qDebug() << "CurlWrapPriv::aborted";
    maybeFinish(record);
}

void _CurlLoop::restartTimeout(CurlWrapPriv *record)
{
    if (record->timerOpen && !record->finished && !record->done && !record->removed)
        uv_timer_start(&record->timer, onRequestTimeout, quint64(record->timeout), 0);
}

void _CurlLoop::release(CurlWrapPriv *record)
{
    record->released = true;
    if (record->started && !record->finished)
        abort(record); // nobody waits for it any more
    maybeFree(record);
}

int _CurlLoop::handleSocket(CURL *easy, curl_socket_t socket, int what, void *, void *socketContext)
{
    auto *context = static_cast<PollContext *>(socketContext);
    switch (what) {
    case CURL_POLL_IN:
    case CURL_POLL_OUT:
    case CURL_POLL_INOUT: {
        if (!context) {
            CurlWrapPriv *record = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &record);
            context = new PollContext;
            context->socket = socket;
            context->record = record;
            const int rc = uv_poll_init_socket(engine->loop, &context->poll, socket);
            if (rc != 0) {
                // libcurl's connect time-out ends the transfer.
                qWarning() << "_curl_handle_socket uv_poll_init_socket failed" << uv_strerror(rc);
                delete context;
                return 0;
            }
            context->poll.data = context;
            curl_multi_assign(engine->multi, socket, context);
            ++record->watchedSockets;
        }
        context->events = ((what & CURL_POLL_IN) ? UV_READABLE : 0) | ((what & CURL_POLL_OUT) ? UV_WRITABLE : 0);
        uv_poll_start(&context->poll, context->events, onPoll);
        break;
    }
    case CURL_POLL_REMOVE:
        if (context) {
            context->removed = true;
            uv_poll_stop(&context->poll);
            curl_multi_assign(engine->multi, socket, nullptr);
            uv_close(reinterpret_cast<uv_handle_t *>(&context->poll), onPollClosed);
        }
        break;
    case CURL_POLL_NONE:
        break;
    default:
        qWarning() << "_curl_handle_socket unknown action" << what;
        break;
    }
    return 0;
}

int _CurlLoop::startTimeout(CURLM *, long timeoutMs, void *)
{
    if (timeoutMs < 0)
        uv_timer_stop(&engine->curlTimer);
    else
        uv_timer_start(&engine->curlTimer, onTimeout, quint64(timeoutMs), 0);
    return 0;
}

void _CurlLoop::onTimeout(uv_timer_t *)
{
    int running = 0;
    curl_multi_socket_action(engine->multi, CURL_SOCKET_TIMEOUT, 0, &running);
    checkMultiInfo();
}

void _CurlLoop::onPoll(uv_poll_t *handle, int status, int events)
{
    auto *context = static_cast<PollContext *>(handle->data);
    // libuv reports a socket error (a reset, say) as a failed poll, stops the handle and names
    // no events, even when the answer the peer sent before it is still waiting to be read. No
    // bits let libcurl look at the socket itself: it reads what came, then meets the error.
    int flags = 0;
    if (status >= 0) {
        if (events & UV_READABLE)
            flags |= CURL_CSELECT_IN;
        if (events & UV_WRITABLE)
            flags |= CURL_CSELECT_OUT;
    }
    int running = 0;
    curl_multi_socket_action(engine->multi, context->socket, flags, &running);
    // A transfer that still wants the socket must keep hearing of it, or it would wait forever.
    if (status < 0 && !context->removed)
        uv_poll_start(&context->poll, context->events, onPoll);
    checkMultiInfo();
}

void _CurlLoop::onPollClosed(uv_handle_t *handle)
{
    auto *context = static_cast<PollContext *>(handle->data);
    CurlWrapPriv *record = context->record;
    delete context;
    --record->watchedSockets;
    maybeFinish(record);
    maybeFree(record);
}

void _CurlLoop::checkMultiInfo()
{
    int pending = 0;
    while (CURLMsg *message = curl_multi_info_read(engine->multi, &pending)) {
        if (message->msg != CURLMSG_DONE) {
            qDebug() << "CURLMSG default";
            continue;
        }
        CURL *easy = message->easy_handle;
        const CURLcode result = message->data.result;
        CurlWrapPriv *record = nullptr;
        char *effectiveUrl = nullptr;
        long code = 0;
        long osError = 0;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &record);
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effectiveUrl);
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osError);
        qDebug().noquote() << QStringLiteral("_uv_check_curl_multi_info CURLMSG_DONE, url %1 DONE, http_code %2, err %3, "
                                             "poll_handled %4 (%5)")
                                  .arg(QString::fromLatin1(loggableUrl(QUrl(QString::fromLatin1(effectiveUrl)))))
                                  .arg(code)
                                  .arg(osError)
                                  .arg(record->watchedSockets)
                                  .arg(QString::fromLatin1(curl_easy_strerror(result)));
        // A body cut off at its limit is no answer the caller can use.
        record->status = record->replyTooLarge ? 0 : int(code);
        record->done = true;
        stopTimer(record);
        maybeFinish(record);
        maybeFree(record);
    }
}

void _CurlLoop::stopTimer(CurlWrapPriv *record)
{
    if (record->timerOpen)
        uv_timer_stop(&record->timer);
}

void _CurlLoop::maybeFinish(CurlWrapPriv *record)
{
    // A transfer may have several sockets (one per address tried); it is over only when libcurl
    // is done with it and has released all of them.
    if (record->started && !record->finished && (record->done || record->removed) && record->watchedSockets == 0)
        finish(record);
}

void _CurlLoop::finish(CurlWrapPriv *record)
{
    if (record->finished)
        return;
    record->finished = true;
    if (!record->removed) {
        curl_multi_remove_handle(record->multi, record->easy);
        record->removed = true;
    }
    curl_easy_cleanup(record->easy);
    record->easy = nullptr;
    curl_slist_free_all(record->headers);
    record->headers = nullptr;
    record->reader.reset();
    if (record->timerOpen) {
        uv_timer_stop(&record->timer);
        uv_close(reinterpret_cast<uv_handle_t *>(&record->timer), onRequestTimerClosed);
    }
    if (engine->stopping)
        return;
    {
        const std::lock_guard lock(record->ownerLock);
        if (CurlWrap *owner = record->owner) {
            owner->_status = record->status;
            Q_EMIT owner->finished();
        }
    }
}

void _CurlLoop::maybeFree(CurlWrapPriv *record)
{
    if (!record->released || record->timerOpen || record->watchedSockets > 0)
        return;
    if (record->started && !record->finished)
        return;
    engine->records.remove(record);
    freeRecord(record);
}

void _CurlLoop::freeRecord(CurlWrapPriv *record)
{
    if (record->easy)
        curl_easy_cleanup(record->easy);
    curl_slist_free_all(record->headers);
    delete record;
}

void _CurlLoop::onRequestTimeout(uv_timer_t *handle)
{
    auto *record = static_cast<CurlWrapPriv *>(handle->data);
    qDebug() << "_uv_on_request_timeout";
    if (record->finished || record->done || record->removed)
        return;
    record->status = 599;
    if (record->watchedSockets > 0) {
        qDebug() << "CurlWrapPriv::abort";
        record->removed = true;
        curl_multi_remove_handle(record->multi, record->easy);
        qDebug() << "CurlWrapPriv::aborted";
        maybeFinish(record);
    } else {
        finish(record);
    }
    maybeFree(record);
}

void _CurlLoop::onRequestTimerClosed(uv_handle_t *handle)
{
    auto *record = static_cast<CurlWrapPriv *>(handle->data);
    record->timerOpen = false;
    maybeFree(record);
}

size_t _CurlLoop::readBody(char *buffer, size_t size, size_t count, void *userData)
{
    auto *record = static_cast<CurlWrapPriv *>(userData);
    CurlDataReader *reader = record->reader.get();
    if (!reader)
        return 0;
    const qint64 wanted = std::min<qint64>(qint64(size * count), CurlReqManager::UploadPieceSize);
    const qint64 copied = reader->read(wanted, buffer);
    if (copied < 0)
        return CURL_READFUNC_ABORT;
    {
        const std::lock_guard lock(record->ownerLock);
        if (CurlWrap *owner = record->owner)
            Q_EMIT owner->uploadProgress(reader->size(), reader->size() - reader->remaining());
    }
    if (copied > 0)
        restartTimeout(record);
    return size_t(copied);
}

size_t _CurlLoop::writeData(char *data, size_t size, size_t count, void *userData)
{
    auto *record = static_cast<CurlWrapPriv *>(userData);
    const size_t total = size * count;
    if (total == 0)
        return 0;
    if (record->replyTooLarge || qint64(total) > record->maxReplyBytes - record->replyBytes) {
        // Nothing of the piece that crosses the limit is passed on; a short count makes libcurl
        // end the transfer with a write error, so its socket closes at once.
        if (!record->replyTooLarge)
            qWarning() << "_curl_write_data reply body exceeds" << record->maxReplyBytes << "bytes, transfer ended";
        record->replyTooLarge = true;
        return 0;
    }
    record->replyBytes += qint64(total);
    {
        const std::lock_guard lock(record->ownerLock);
        if (CurlWrap *owner = record->owner)
            Q_EMIT owner->incommingData(QByteArray(data, qsizetype(total)));
    }
    restartTimeout(record);
    return total;
}

CURLcode _CurlLoop::prepareSslContext(CURL *, void *sslContext, void *userData)
{
    // Adds the configured CA to the system ones rather than replacing them.
    const auto *record = static_cast<CurlWrapPriv *>(userData);
    X509_STORE *store = SSL_CTX_get_cert_store(static_cast<SSL_CTX *>(sslContext));
    if (!store || X509_STORE_load_file(store, record->caFile.constData()) != 1) {
        qWarning() << "CurlWrapPriv CA file cannot be loaded" << record->caFile;
        return CURLE_SSL_CACERT_BADFILE;
    }
    return CURLE_OK;
}

CurlReqManager *CurlReqManager::instance()
{
    static CurlReqManager *const manager = new CurlReqManager;
    return manager;
}

CurlReqManager::CurlReqManager()
{
    qDebug() << "CurlReqManager::CurlReqManager()";
    if (curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK)
        qFatal("CurlWrap::CurlWrap curl_global_init failed");
    CURLM *multi = curl_multi_init();
    if (!multi)
        qFatal("CurlWrap::CurlWrap curl_multi_init failed");
    curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, _CurlLoop::handleSocket);
    curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, _CurlLoop::startTimeout);

    engine = new LibUV;
    engine->multi = multi;
    engine->loop = uv_default_loop();
    if (!engine->loop)
        qFatal("LibUV uv_default_loop failed");
    if (uv_timer_init(engine->loop, &engine->curlTimer) != 0)
        qFatal("LibUV uv_timer_init failed");
    if (uv_async_init(engine->loop, &engine->async, _CurlLoop::processQueue) != 0)
        qFatal("LibUV uv_async_init _uv_async failed");
    engine->async.data = &engine->queue;
    engine->setObjectName(QStringLiteral("LibUV"));
    engine->start();
    // The application object goes away at the end of main(), before the exit handlers run.
    qAddPostRoutine(_CurlLoop::stopEngine);
}

CurlWrap *CurlReqManager::createReply(int method, CurlReq request, std::unique_ptr<CurlDataReader> reader)
{
    const QUrl &url = request.url;
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || !RESTfulParam::isValidHost(url.host())) {
        qWarning() << "CurlWrapPriv *init url invalid";
        qWarning() << "CurlReqManager::createReply error";
        return nullptr;
    }
    if (method < e_PUT || method > e_DELETE) {
        qWarning() << "CurlReqManager::createReply error, method" << method;
        return nullptr;
    }
    const bool sendsBody = method == e_PUT || method == e_POST;
    if (!sendsBody)
        reader.reset();
    // Without a body, the line without value keeps libcurl from announcing an empty one.
    const QByteArray lengthLine =
        reader ? QByteArray("Content-Length: ") + QByteArray::number(reader->size()) : QByteArray("Content-Length:");
    if (sendsBody && request.appendHeader(lengthLine) != 0) {
        qWarning() << "CurlReqManager::createReply error";
        return nullptr;
    }

    auto *record = new CurlWrapPriv;
    record->easy = curl_easy_init();
    if (!record->easy) {
        qWarning() << "CurlWrapPriv::init failed";
        qWarning() << "CurlReqManager::createReply error";
        delete record;
        return nullptr;
    }
    const qint64 size = reader ? reader->size() : 0;
    qDebug().noquote() << QStringLiteral("CurlWrapPriv::init, url %1, method %2, data len %3, timeout %4")
                              .arg(QString::fromLatin1(loggableUrl(url)))
                              .arg(method)
                              .arg(size)
                              .arg(request.timeout);

    CURL *easy = record->easy;
    switch (method) {
    case e_POST:
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        if (!reader)
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(size));
        break;
    case e_PUT:
        curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
        break;
    case e_DELETE:
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
        break;
    default:
        break;
    }
    record->reader = std::move(reader);
    record->headers = request.takeHeaders();
    record->caFile = request.caFile.toLocal8Bit();
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, record->headers);
    curl_easy_setopt(easy, CURLOPT_URL, url.toEncoded().constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Every transfer must end with its own connection: finishing waits for libcurl to release
    // the transfer's sockets.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(ConnectTimeoutMs));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, request.verifyPeer ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, request.verifyPeer ? 2L : 0L);
    if (request.verifyPeer && !record->caFile.isEmpty()) {
        curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, _CurlLoop::prepareSslContext);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, record);
    }
    if (!request.pinnedPublicKey.isEmpty())
        curl_easy_setopt(easy, CURLOPT_PINNEDPUBLICKEY, request.pinnedPublicKey.constData());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, _CurlLoop::writeData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, record);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, _CurlLoop::readBody);
    curl_easy_setopt(easy, CURLOPT_READDATA, record);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, record);

    record->loop = engine->loop;
    record->multi = engine->multi;
    record->timeout = request.timeout;
    record->maxReplyBytes = request.maxReplyBytes > 0 ? request.maxReplyBytes : DefaultMaxReplyBytes;
    record->method = quint8(method);
    return new CurlWrap(record);
}

void CurlReqManager::start(const QList<CurlWrap *> &transfers)
{
    QList<CurlWrapPriv *> records;
    records.reserve(transfers.size());
    for (CurlWrap *transfer : transfers) {
        if (transfer)
            records.append(transfer->_record);
    }
    if (!records.isEmpty())
        enqueue(records, e_Start);
}

void CurlReqManager::abort(CurlWrap *transfer)
{
    if (transfer)
        enqueue({transfer->_record}, e_Abort);
}

void CurlReqManager::restartTimeout(CurlWrap *transfer)
{
    if (transfer)
        enqueue({transfer->_record}, e_RestartTimeout);
}

void CurlReqManager::release(CurlWrapPriv *record)
{
    {
        const QMutexLocker lock(&engine->queueLock);
        if (record->queued && !engine->stopped) {
            engine->queue.append({{record}, e_Release});
            uv_async_send(&engine->async);
            return;
        }
    }
    // The loop thread never saw it, or has ended and left it to its owner.
    _CurlLoop::freeRecord(record);
}

void CurlReqManager::enqueue(const QList<CurlWrapPriv *> &records, int action)
{
    const QMutexLocker lock(&engine->queueLock);
    if (engine->stopped) {
        qWarning() << "CurlReqManager: the application is going away, transfer action" << action << "dropped";
        return;
    }
    for (CurlWrapPriv *record : records)
        record->queued = true;
    engine->queue.append({records, action});
    uv_async_send(&engine->async);
}
