#pragma once

#include "storage/dataset.h"
#include "storage/remote/datastorageaccess.h"
#include "transport/rest/internalrequesthelper.h"

#include <QByteArray>
#include <QList>

#include <memory>
#include <vector>

// A client of the storage service's own endpoints (login information, connection test, user
// data, change feed): it owns one InternalRequestHelper and turns each reply into a result code
// by request code, and hands it to the client callback. Each request carries a fresh reply buffer
// that the holder owns until the reply; destroying the holder aborts its requests and frees them.
// The holder's own reply entry point passes on only connection-test replies (code 187), to the
// owner's callback. GUI thread only.
class StorageRequestHolder : private InternalRequestHelper::ReplyInterpreter
{
public:
    // (context, request code, sub-operation, method, result code, reply body or null)
    using ClientFunction = void (*)(void *context, int requestCode, int subOpt, int method, int result,
                                    const QByteArray *body);
    // (context, result code)
    using ResultFunction = void (*)(void *context, int result);

    static constexpr int DefaultPort = 8080;

    StorageRequestHolder();
    ~StorageRequestHolder() override;
    StorageRequestHolder(const StorageRequestHolder &) = delete;
    StorageRequestHolder &operator=(const StorageRequestHolder &) = delete;

    void setHost(const QString &host, int port);
    void setCallback(ResultFunction function, void *context);
    // Basic credentials and token of every later request.
    void setAuthorization(const QString &user, const QString &password);
    void setToken(const QString &token);
    // Unregisters and frees the request helper: nothing more is sent or received.
    void destroy();

    // Null after destroy.
    InternalRequestHelper *helper() const { return _helper.get(); }

    // What the replies left: change-feed records, the change count and the dirty flag.
    QList<DataSet> changeFeedResults;
    int changeCount = 0;
    bool dirty = false;
    StorageCallback<ClientFunction> clientCallback;

protected:
    // Attaches a fresh reply buffer and runs build on the helper; a request that could not be
    // sent is answered like one without a response.
    template<typename Build>
    void send(Build build)
    {
        if (!_helper)
            return;
        QByteArray *buffer = _newBuffer();
        _helper->setUserData(buffer);
        const int result = build(*_helper);
        if (result != 0)
            _reportUnsent();
        _helper->setUserData(nullptr);
    }

    // The text of a reply up to its first zero byte.
    static QByteArray upToZero(const QByteArray &bytes);

    static void restfulReplyCallback(void *context, int requestCode, int subOpt, int method, int result,
                                     const QByteArray *body);

    StorageCallback<ResultFunction> _owner;

private:
    void interpretReply(InternalRequestHelper &helper, const RESTfulParam &request, int status,
                        const QByteArray *reply) override;
    QByteArray *_newBuffer();
    void _reportUnsent();

    std::unique_ptr<InternalRequestHelper> _helper;
    std::vector<std::unique_ptr<QByteArray>> _buffers;
};

// The connection test of a storage service: one request to "/DataStorage/Manage", whose result
// code reaches the owner's callback.
class _ManageClient final : public StorageRequestHolder
{
public:
    void requestManage();
};
