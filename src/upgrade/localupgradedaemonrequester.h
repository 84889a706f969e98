#pragma once

#include "core/callbackadapters.h"
#include "localupgrade/localupgradeaccess.h"
#include "transport/rest/restfuldata.h"
#include "transport/rest/restfulreq.h"
#include "upgrade/localupgradehandler.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class RESTfulParam;
class RESTfulTracker;

namespace __LocalUpgradeHandler {

// The transport between the upgrade client and ZeloDepot's task API: five requests whose answers
// come back through the implementation's reply callback. The client's tests put a scripted one in
// its place; these implementations do nothing.
class LocalUpgradeDaemonRequester
{
public:
    LocalUpgradeDaemonRequester() = default;
    virtual ~LocalUpgradeDaemonRequester() = default;
    LocalUpgradeDaemonRequester(const LocalUpgradeDaemonRequester &) = delete;
    LocalUpgradeDaemonRequester &operator=(const LocalUpgradeDaemonRequester &) = delete;

    virtual void setDaemonAddress(const QString &host, int port);
    virtual void requestStart(const QByteArray &xml);
    virtual void requestStop(const QString &taskId, const QString &entryId);
    virtual void requestClear(const QString &taskId, const QString &entryId);
    virtual void requestStatus(const QString &taskId, const QString &entryId);
    virtual void requestTaskList();
};

// The gzip codec the task requests use (content encoding 1). The work is the REST client's own
// gzip codec, so both give the same bytes and the same 64 MiB limit on what they inflate; this
// instance is offered to the registry only so that the requester never depends on another client
// having registered gzip first. Never deleted.
class GzipCompressor final : public RESTfulData::DataEncodingHandler
{
public:
    static GzipCompressor *instance();

    QByteArray encode(const QByteArray &data) override;
    QByteArray decode(const QByteArray &data) override;

private:
    GzipCompressor();
};

} // namespace __LocalUpgradeHandler

// ZeloDepot's task API over HTTPS on one reused REST request. Answers become a
// LocalUpgradeHandler::StatusCode and, for Status and TaskList, the reply body (gzip-decoded);
// each request is answered exactly once, also when it could not be sent. A request is sent only
// while the pin of ZeloDepot's certificate is set (the REST client checks it), so the
// credentials never reach whatever else listens on the port. Bodies never reach the log, and a
// reply over 64 MiB, raw or decoded, is refused. GUI thread only; deleting the requester drops the
// answers still to come.
class _LocalUpgradeDaemonRequester final : public __LocalUpgradeHandler::LocalUpgradeDaemonRequester
{
public:
    // (request code, status, body): the body only with an OK Status or TaskList answer, and only
    // for the time of the call.
    using ReplyCallback = CallbackAdapters::Registration<void, int, int, QByteArray *>;

    static constexpr int DefaultTimeoutMs = 10000;
    static constexpr qsizetype MaxReplySize = qsizetype(64) * 1024 * 1024;

    // Without access values, every request takes them anew from the shared settings file, which
    // ZeloDepot fills at its first start (possibly after this requester was made).
    explicit _LocalUpgradeDaemonRequester(std::optional<LocalUpgradeAccess> access = std::nullopt);
    ~_LocalUpgradeDaemonRequester() override;

    void setReplyCallback(const ReplyCallback &callback) { _replyCallback = callback; }
    // For tests that need a time-out to pass quickly.
    void setTimeout(int ms) { _request.timeout = ms; }
    const RESTfulTracker *tracker() const { return _tracker; }

    void setDaemonAddress(const QString &host, int port) override;
    void requestStart(const QByteArray &xml) override;
    void requestStop(const QString &taskId, const QString &entryId) override;
    void requestClear(const QString &taskId, const QString &entryId) override;
    void requestStatus(const QString &taskId, const QString &entryId) override;
    void requestTaskList() override;

    static LocalUpgradeHandler::StatusCode httpCodeToStatusCode(int httpCode);

    static void restfulReplyCallback(void *context, const RESTfulParam *request, int httpCode);
    static void restfulReplyDataCallback(void *context, const RESTfulParam *request, const QByteArray &data);

private:
    struct ReplyBuffer
    {
        QByteArray data;
    };

    template <typename Build>
    void _send(int requestCode, Build build);
    // Answers requestCode with StatusCodeInternalErorr on a later pass of the event loop, for a
    // request that never went out: the caller must not be re-entered from its own request.
    void _refuse(int requestCode);
    void _reply(const RESTfulParam &request, int httpCode);
    ReplyBuffer *_findBuffer(const void *userData) const;
    std::unique_ptr<ReplyBuffer> _takeBuffer(const void *userData);

    ReplyCallback _replyCallback;
    RESTfulReq _request;
    const std::optional<LocalUpgradeAccess> _fixedAccess;
    RESTfulTracker *_tracker = nullptr;
    int _contentEncoding = RESTfulData::e_NoEncoding;
    std::vector<std::unique_ptr<ReplyBuffer>> _buffers;
};
