/*
 * Sends the five task requests through one reused REST request object and passes each answer on as
 * a request code, a status and sometimes a body. Every request goes through _send, which makes a
 * reply buffer and attaches its address to the request as user data. Reply bytes are collected
 * under that address, and the final callback takes the buffer out of the list, decodes it where
 * needed and calls the registered reply callback. A buffer in the list therefore stands for a
 * request still unanswered. A request that cannot go out is answered through a zero timer instead.
 */
#include "upgrade/localupgradedaemonrequester.h"

#include "core/mysetting.h"
#include "transport/rest/gzipcompressor.h"
#include "transport/rest/restfulapi.h"
#include "transport/rest/restfulopt.h"
#include "transport/rest/restfultracker.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>

namespace {

// _reply compares these with the operation number the REST request reports, so the two have to
// agree; a mismatch would end in its default branch as an error.
constexpr int StartRequestCode = 195;
constexpr int StopRequestCode = 196;
constexpr int ClearRequestCode = 197;
constexpr int StatusRequestCode = 198;
constexpr int TaskListRequestCode = 199;

// Kept apart from the host part because setDaemonAddress builds the whole name anew; appending to
// the current name would pile up hosts.
const QString TrackerName = QStringLiteral("_LocalUpgradeDaemonRequester::_tracker");

// Without the pin the REST client would take any certificate on the port.
bool serverIsPinned()
{
    return !MySetting::getInstance()->get(QLatin1String(RESTfulAPI::LocalUpgradeServerPinKey), {}).isEmpty();
}

} // namespace

namespace __LocalUpgradeHandler {

void LocalUpgradeDaemonRequester::setDaemonAddress(const QString &, int) {}
void LocalUpgradeDaemonRequester::requestStart(const QByteArray &) {}
void LocalUpgradeDaemonRequester::requestStop(const QString &, const QString &) {}
void LocalUpgradeDaemonRequester::requestClear(const QString &, const QString &) {}
void LocalUpgradeDaemonRequester::requestStatus(const QString &, const QString &) {}
void LocalUpgradeDaemonRequester::requestTaskList() {}

GzipCompressor::GzipCompressor()
    : DataEncodingHandler(RESTfulData::e_Gzip)
{
}

GzipCompressor *GzipCompressor::instance()
{
    // A function-local static is built once, on the first call. It has no destructor run at exit,
    // so a registry that still holds the pointer keeps a valid object.
    static GzipCompressor *const compressor = new GzipCompressor;
    return compressor;
}

QByteArray GzipCompressor::encode(const QByteArray &data)
{
    // The leading :: selects the REST client's class; without it the name would mean this class,
    // which has no sharedInstance.
    return ::GzipCompressor::sharedInstance()->encode(data);
}

QByteArray GzipCompressor::decode(const QByteArray &data)
{
    return ::GzipCompressor::sharedInstance()->decode(data);
}

} // namespace __LocalUpgradeHandler

_LocalUpgradeDaemonRequester::_LocalUpgradeDaemonRequester(std::optional<LocalUpgradeAccess> access)
    : _request(QString(), QString(), QString(), QString(), RESTfulAPI::instance(), nullptr, nullptr)
    , _fixedAccess(std::move(access))
    , _tracker(new RESTfulTracker)
{
    _request.handlerContext = static_cast<RESTfulObjTracker *>(_tracker);
    // One gzip handler per process: when another client registered one first, that one serves.
    RESTfulData::registerDataEncodingHandler(__LocalUpgradeHandler::GzipCompressor::instance());
    _request.progressCallback = {&CallbackAdapters::empty<const RESTfulParam *, qint64, qint64>, this};
    // The static callbacks cast this context back to the requester, so the object must stay at its
    // address as long as the tracker can deliver replies.
    _request.replyCallback = {&_LocalUpgradeDaemonRequester::restfulReplyCallback, this};
    _request.dataCallback = {&_LocalUpgradeDaemonRequester::restfulReplyDataCallback, this};
    _request.timeout = DefaultTimeoutMs;
    _request.maxReplyBytes = MaxReplySize;
    _tracker->name = TrackerName;
    // Passed along with start, status and task-list requests, and used again in _reply to choose
    // the codec, so both directions agree.
    _contentEncoding = _contentEncodingFromName(QStringLiteral("gzip"));
}

_LocalUpgradeDaemonRequester::~_LocalUpgradeDaemonRequester()
{
    // Aborts what is in flight, so no callback reaches the buffers freed with the requester.
    delete _tracker;
}

void _LocalUpgradeDaemonRequester::setDaemonAddress(const QString &host, int port)
{
    _request.setHost(host);
    _request.setPort(port);
    _tracker->name = TrackerName + QStringLiteral(", daemon ip:") + host;
}

// Runs build, which must use _request and return 0 when the request went out. Access values and
// user data are set first because build sends with whatever _request holds at that moment.
template <typename Build>
void _LocalUpgradeDaemonRequester::_send(int requestCode, Build build)
{
    if (!serverIsPinned()) {
        qWarning() << "_LocalUpgradeDaemonRequester: no pin of the server's certificate is set, request"
                   << requestCode << "not sent";
        _refuse(requestCode);
        return;
    }
    const LocalUpgradeAccess access = _fixedAccess ? *_fixedAccess : LocalUpgradeAccess::read();
    _request.setAuthorization(access.user, access.password);
    _request.setToken(access.token);
    // The vector owns the buffers through pointers, so growing or erasing moves the pointers and
    // not the buffers. The address stays valid as the key for finding the reply.
    _buffers.push_back(std::make_unique<ReplyBuffer>());
    void *buffer = _buffers.back().get();
    _request.setUserData(buffer);
    const int sent = build();
    // The request object is reused, while the buffer is freed once its reply is handled; left in
    // place, the pointer would dangle.
    _request.setUserData(nullptr);
    if (sent != 0) {
        // Nothing went out, so nothing will call back.
        qWarning() << "_LocalUpgradeDaemonRequester: request" << requestCode << "could not be sent";
        _takeBuffer(buffer);
        _refuse(requestCode);
    }
}

// The lambda reads _replyCallback when it runs, so the callback registered by then gets the
// answer.
void _LocalUpgradeDaemonRequester::_refuse(int requestCode)
{
    // The tracker goes with the requester, and with it a refusal still on its way.
    QTimer::singleShot(0, _tracker, [this, requestCode] {
        _replyCallback.call(requestCode, LocalUpgradeHandler::StatusCodeInternalErorr, nullptr);
    });
}

void _LocalUpgradeDaemonRequester::requestStart(const QByteArray &xml)
{
    _send(StartRequestCode, [&] { return _request.localUpgradeTaskStart(xml, _contentEncoding); });
}

void _LocalUpgradeDaemonRequester::requestStop(const QString &taskId, const QString &entryId)
{
    _send(StopRequestCode, [&] { return _request.localUpgradeTaskStop(taskId, entryId); });
}

void _LocalUpgradeDaemonRequester::requestClear(const QString &taskId, const QString &entryId)
{
    _send(ClearRequestCode, [&] { return _request.localUpgradeTaskClear(taskId, entryId); });
}

void _LocalUpgradeDaemonRequester::requestStatus(const QString &taskId, const QString &entryId)
{
    _send(StatusRequestCode, [&] { return _request.localUpgradeTaskStatus(taskId, entryId, _contentEncoding); });
}

void _LocalUpgradeDaemonRequester::requestTaskList()
{
    _send(TaskListRequestCode, [&] { return _request.localUpgradeTaskTaskList(_contentEncoding); });
}

// Nothing but 200 counts as success: a 204, for example, falls to the default and becomes
// StatusCodeInternalErorr.
LocalUpgradeHandler::StatusCode _LocalUpgradeDaemonRequester::httpCodeToStatusCode(int httpCode)
{
    switch (httpCode) {
    case 200:
        return LocalUpgradeHandler::StatusCodeOK;
    case 401:
        return LocalUpgradeHandler::StatusCodeUnauthorized;
    case 404:
        return LocalUpgradeHandler::StatusCodeNotFound;
    case 500:
        return LocalUpgradeHandler::StatusCodeServerError;
    case 599:
        return LocalUpgradeHandler::StatusCodeTimeout;
    default:
        // No response (0), an aborted request (499) and everything the server never sends.
        return LocalUpgradeHandler::StatusCodeInternalErorr;
    }
}

_LocalUpgradeDaemonRequester::ReplyBuffer *_LocalUpgradeDaemonRequester::_findBuffer(const void *userData) const
{
    if (!userData)
        return nullptr;
    for (const std::unique_ptr<ReplyBuffer> &buffer : _buffers) {
        if (buffer.get() == userData)
            return buffer.get();
    }
    return nullptr;
}

// Hands ownership to the caller and removes the buffer from the list, so a second call with the
// same address finds nothing. That is how _reply drops a repeated answer.
std::unique_ptr<_LocalUpgradeDaemonRequester::ReplyBuffer> _LocalUpgradeDaemonRequester::_takeBuffer(const void *userData)
{
    const auto found = std::find_if(_buffers.begin(), _buffers.end(),
                                    [userData](const std::unique_ptr<ReplyBuffer> &b) { return b.get() == userData; });
    if (!userData || found == _buffers.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the buffer along with its list
    // element.
    std::unique_ptr<ReplyBuffer> taken = std::move(*found);
    _buffers.erase(found);
    return taken;
}

void _LocalUpgradeDaemonRequester::restfulReplyDataCallback(void *context, const RESTfulParam *request,
                                                            const QByteArray &data)
{
    auto *self = static_cast<_LocalUpgradeDaemonRequester *>(context);
    ReplyBuffer *buffer = self->_findBuffer(request->userData);
    // The engine ends a reply longer than MaxReplySize (status 0), so the buffer stays bounded.
    if (buffer)
        buffer->data.append(data);
}

void _LocalUpgradeDaemonRequester::restfulReplyCallback(void *context, const RESTfulParam *request, int httpCode)
{
    static_cast<_LocalUpgradeDaemonRequester *>(context)->_reply(*request, httpCode);
}

// The local buffer lives until this method returns, and the body given to the callback points into
// it; a receiver that needs the data later has to copy it.
void _LocalUpgradeDaemonRequester::_reply(const RESTfulParam &request, int httpCode)
{
    qDebug() << "_LocalUpgradeDaemonRequester::restfulReplyCallback" << request.opt << request.url << httpCode;
    const std::unique_ptr<ReplyBuffer> buffer = _takeBuffer(request.userData);
    if (!buffer)
        return;

    qDebug() << "httpCodeToStatusCode" << httpCode;
    LocalUpgradeHandler::StatusCode status = httpCodeToStatusCode(httpCode);
    qDebug() << "LocalUpgradeHandler::StatusCode wrap_error : " << status;

    QByteArray *body = nullptr;
    switch (request.opt) {
    case StartRequestCode:
        qDebug() << "RESTfulOpt::e_LocalUpgradeStart";
        break;
    case StopRequestCode:
    case ClearRequestCode:
        break;
    case StatusRequestCode:
    case TaskListRequestCode:
        if (status != LocalUpgradeHandler::StatusCodeOK)
            break;
        if (RESTfulReq::allowsEncodedBody(request.opt, _contentEncoding)) {
            RESTfulData::DataEncodingHandler *codec = RESTfulData::findDataEncodingHandler(_contentEncoding);
            // A missing codec is treated like a failed decode. With 500 raw bytes and an empty
            // result the status becomes an error; with 0 raw bytes the empty result is accepted
            // and the body is passed on empty.
            const QByteArray decoded = codec ? codec->decode(buffer->data) : QByteArray();
            // An answer that does not inflate (or inflates past the limit) is no answer; an empty
            // OK body would read as a server that holds nothing.
            if (decoded.isEmpty() && !buffer->data.isEmpty()) {
                qWarning() << "_LocalUpgradeDaemonRequester: reply of request" << request.opt << "could not be decoded,"
                           << buffer->data.size() << "bytes";
                status = LocalUpgradeHandler::StatusCodeInternalErorr;
                break;
            }
            // Stored in the buffer because body must point to something that outlives this block,
            // which the local decoded does not.
            buffer->data = decoded;
        }
        body = &buffer->data;
        break;
    default:
        qDebug() << "LocalUpgradeHandler::StatusCodeInternalErorr";
        status = LocalUpgradeHandler::StatusCodeInternalErorr;
        break;
    }

    if (status != LocalUpgradeHandler::StatusCodeOK) {
        qDebug() << "_LocalUpgradeDaemonRequester::restfulReplyCallback error, status_code" << httpCode
                 << " wrap_error : " << status;
        body = nullptr;
    }
    // The buffer has already left _buffers, so a callback that sends a new request can change the
    // list without touching the body it is reading.
    _replyCallback.call(request.opt, status, body);
}
