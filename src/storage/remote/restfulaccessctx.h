#pragma once

#include "storage/remote/internalaccessctx.h"
#include "transport/rest/restfulreq.h"

#include <memory>
#include <vector>

class RESTfulTracker;
class _RESTfulAccessValidateDelegate;
class _FailDelegate;

// What one request of the access context carries to its reply: the collected reply body, the
// changes it sent (empty for logins and reads) and the answered request (kind 4 for a login,
// -1 for a change request). The context owns it from the send until the reply is handled.
struct StorageExchange
{
    QByteArray reply;
    QList<DataSet> sent;
    ReadRequest request;
    // The batch descriptor the context put in front of a user batch; the caller never sees it.
    QSharedPointer<DataObj> descriptor;
};

// The access context of the backend storage service over HTTPS. Logins and reads go out when
// sendRequest is called; change batches go out one request at a time from a deferred call, cut to
// the item limit that the service's maximum request size allows, with related records kept
// together (a part of a relation batch that does not fit is held over for the next request). Replies
// become result codes, updated records and the callbacks of the context. GUI thread only;
// destroying the context aborts its requests and drops deferred calls and refusals still on their way.
class RESTfulAccessCtx final : public InternalAccessCtx, private DataStorageErr
{
public:
    static constexpr int DefaultTimeoutMs = 10000;

    explicit RESTfulAccessCtx(const QString &host);
    ~RESTfulAccessCtx() override;
    RESTfulAccessCtx(const RESTfulAccessCtx &) = delete;
    RESTfulAccessCtx &operator=(const RESTfulAccessCtx &) = delete;

    void setFilter(const UserFilter &filter) override;
    void sendRequest() override;
    // Change batches still queued; a held-over part of a relation batch does not count.
    bool hasPendingChanges() const override;
    // A negative value restores the default.
    void setTimeout(int ms) override;
    void cancelAccessDataRead() override;

    // The request object every request of the context is sent from.
    RESTfulReq &request() { return _request; }
    const RESTfulReq &request() const { return _request; }
    RESTfulTracker *tracker() const { return _tracker; }

    int contentEncoding() const { return _contentEncoding; }
    void setContentEncoding(int type) { _contentEncoding = type; }
    int maxRequestSize() const { return _maxRequestSize; }
    void setMaxRequestSize(int size) { _maxRequestSize = size; }

    // The most items one change request carries for a maximum request size.
    static int itemLimit(int maxRequestSize);

    // The query of a read: empty for kind -1.
    QByteArray encodeRequestBody(const ReadRequest &request) const;

    static void restfulReplyCallback(void *context, const RESTfulParam *request, int status);
    static void restfulReplyDataCallback(void *context, const RESTfulParam *request, const QByteArray &chunk);

private:
    void _defferSend();
    void _postDeferredSend();
    static void _deferredSendEntry(void *, void *data);
    // True while a change or read request that a change request would wait for is on its way.
    bool _changeRequestBusy();
    // Attaches exchange, runs build on the request object and reports a request that could not be
    // sent as a reply without a response.
    template<typename Build>
    void _send(std::unique_ptr<StorageExchange> exchange, Build build);
    std::unique_ptr<StorageExchange> _takeExchange(void *userData);
    StorageExchange *_findExchange(void *userData) const;
    void _handleReply(const RESTfulParam &request, int status);
    void _applyReturned(const StorageExchange &exchange, const QList<DataSet> &returned, const QList<int> &codes,
                        bool &dropHeldOver);
    void _dropHeldOver(StorageExchange &exchange, QList<int> &codes);

    RESTfulReq _request;
    RESTfulTracker *_tracker = nullptr;
    _RESTfulAccessValidateDelegate *_validateDelegate = nullptr;
    _FailDelegate *_failDelegate = nullptr; // owned by the validator delegate
    int _contentEncoding = RESTfulData::e_NoEncoding;
    int _maxRequestSize = -1;
    QList<DataSet> _heldOver;
    // The held-over part belongs to a user batch and goes where its first part went.
    bool _heldOverUserBatch = false;
    std::vector<std::unique_ptr<StorageExchange>> _exchanges;
};
