/*
 * Sends requests to the storage service and turns each answer into a result code. A request
 * carries the address of a fresh buffer as its user data, and interpretReply finds the request
 * again by that address. It then maps the HTTP status, reads the body according to the request
 * code, leaves change-feed results in the public fields and calls clientCallback last. Unless a
 * subclass replaces that callback, it is the holder's own entry point, which passes results on to
 * the owner.
 */
#include "storage/remote/storagerequestholder.h"

#include "core/keyvaluetext.h"
#include "storage/datastorageerr.h"
#include "storage/parametersets.h"
#include "storage/remote/dataobjxml.h"
#include "storage/remote/storagerequestcode.h"
#include "transport/rest/faildelegate.h"
#include "transport/rest/restfulaccessvalidatedelegate.h"
#include "transport/rest/restfultracker.h"

#include <QDebug>

#include <algorithm>

StorageRequestHolder::StorageRequestHolder()
    : clientCallback{&StorageRequestHolder::restfulReplyCallback, this}
    , _helper(std::make_unique<InternalRequestHelper>())
{
    _helper->setPort(DefaultPort);
    _helper->setReplyInterpreter(this);
}

StorageRequestHolder::~StorageRequestHolder() = default;

void StorageRequestHolder::setHost(const QString &host, int port)
{
    // After destroy there is no helper, so the setters drop their values instead of keeping them.
    if (!_helper)
        return;
    _helper->setHost(host);
    _helper->setPort(port);
    _helper->tracker()->name = QStringLiteral("InternalRequestHelper::_tracker, device ip:") + host;
}

void StorageRequestHolder::setCallback(ResultFunction function, void *context)
{
    _owner = {function, context};
}

void StorageRequestHolder::setAuthorization(const QString &user, const QString &password)
{
    if (_helper)
        _helper->setAuthorization(user, password);
}

void StorageRequestHolder::setToken(const QString &token)
{
    if (_helper)
        _helper->setToken(token);
}

QByteArray StorageRequestHolder::upToZero(const QByteArray &bytes)
{
    // For example, "Count=3" followed by a zero byte and more bytes gives "Count=3"; without a
    // zero byte the whole text is returned.
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

void StorageRequestHolder::destroy()
{
    // The helper goes first because its requests hold raw pointers to the buffers as user data.
    _helper.reset();
    _buffers.clear();
}

QByteArray *StorageRequestHolder::_newBuffer()
{
    // Each buffer is its own heap object, so the address given to a request stays valid when the
    // vector grows.
    _buffers.push_back(std::make_unique<QByteArray>());
    return _buffers.back().get();
}

void StorageRequestHolder::_reportUnsent()
{
    // Status 0 means no response. This runs inside send, so the client callback can be called
    // before send returns.
    _helper->validateDelegate()->failDelegate()->validateFailed(*_helper, 0);
}

void StorageRequestHolder::restfulReplyCallback(void *context, int requestCode, int, int, int result,
                                                const QByteArray *)
{
    auto *self = static_cast<StorageRequestHolder *>(context);
    if (requestCode == e_StorageManage && self->_owner.function)
        self->_owner.function(self->_owner.context, result);
}

void StorageRequestHolder::interpretReply(InternalRequestHelper &, const RESTfulParam &request, int status,
                                          const QByteArray *reply)
{
    // The user data is only compared, never dereferenced, so a reply whose buffer is no longer
    // listed is ignored.
    const auto found = std::find_if(_buffers.begin(), _buffers.end(),
                                    [&request](const std::unique_ptr<QByteArray> &b) { return b.get() == request.userData; });
    if (found == _buffers.end() || !reply)
        return;
    // Freed when this reply has been handled, whatever the callback does to the holder.
    const std::unique_ptr<QByteArray> buffer = std::move(*found);
    _buffers.erase(found);

    int result = _storageErrorFromHttp(status);
    bool failed = result != DataStorageErr::e_Success;
    const QByteArray *handed = nullptr;
    switch (request.opt) {
    case e_StorageLoginInfo:
    case e_StorageManage:
    case e_StorageUserData:
        handed = reply;
        break;
    case e_StorageDiffData:
        if (!failed) {
            QList<DataSet> read;
            if (dataObjXMLtoDataObjList(*reply, read) != 0) {
                qDebug() << "InternalRequestHelper::restfulReplyCallback  dataObjXMLtoDataObjList error";
                result = DataStorageErr::e_InternalError;
                failed = true;
            } else {
                // Appended, not replaced: records of several replies add up until someone clears
                // the list.
                changeFeedResults.append(read);
            }
        }
        break;
    case e_StorageDiffCount:
        if (!failed) {
            const QList<QByteArray> parts = upToZero(*reply).split('=');
            bool number = false;
            // "Count=12" gives 12. A different key, a second "=" or text that is not a number
            // leaves number false and becomes an internal error, with the earlier changeCount
            // kept.
            const int count = parts.size() == 2 && parts.first() == "Count" ? parts.last().trimmed().toInt(&number) : 0;
            if (number) {
                changeCount = count;
            } else {
                result = DataStorageErr::e_InternalError;
                failed = true;
            }
        } else {
            changeCount = 0;
        }
        break;
    case e_StorageDiffStatus:
        if (!failed) {
            const KeyValueText params(upToZero(*reply), false);
            // Only the exact text "True" sets the flag, and a count that is not a number reads as
            // 0.
            dirty = DiffCountParams::value(params, DiffCountParams::e_Dirty) == QLatin1String("True");
            changeCount = DiffCountParams::value(params, DiffCountParams::e_Count).toInt();
        } else {
            // Only the flag is reset on failure; changeCount keeps its last value.
            dirty = false;
        }
        break;
    default:
        break;
    }
    if (failed) {
        qDebug() << "InternalRequestHelper::restfulReplyCallback error, status_code" << status;
        // A failed request hands over no body, so callbacks must accept null and rely on the
        // result code.
        handed = nullptr;
    }
    if (clientCallback.function)
        clientCallback.function(clientCallback.context, request.opt, request.subOpt, request.method, result, handed);
}

void _ManageClient::requestManage()
{
    send([](InternalRequestHelper &helper) { return helper.dataStorageManage(RESTfulData::e_NoEncoding); });
}
