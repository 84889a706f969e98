/*
 * Drives the polling of the change feed and reports the replies as events. A timer tick or
 * startPolling asks for the count or the status; the reply comes back to _diffReply, which the
 * constructor registers as client callback and which maps the request code to an event for the
 * diff callback. Changed records are collected from changeFeedResults with takeDiffData.
 */
#include "storage/remote/internalstorageclient.h"

#include "storage/remote/storagerequestcode.h"

_InternalStorageClient::_InternalStorageClient()
{
    clientCallback = {&_InternalStorageClient::_diffReply, this};
    _pollTimer.function = &_InternalStorageClient::_pollTick;
    _pollTimer.context = this;
}

_InternalStorageClient *_InternalStorageClient::instance()
{
    static _InternalStorageClient *const client = new _InternalStorageClient;
    return client;
}

bool _InternalStorageClient::setContentEncoding(const QString &name)
{
    if (!helper())
        return false;
    const int type = _contentEncodingFromName(name);
    helper()->replyContentEncoding = type;
    // A name that maps to no encoding still overwrites the earlier choice, so it turns encoding
    // off and returns false.
    return !name.isEmpty() && type != RESTfulData::e_NoEncoding;
}

void _InternalStorageClient::resetDiffData()
{
    send([](InternalRequestHelper &helper) { return helper.dataStorageDiffDataReset(); });
}

void _InternalStorageClient::requestDiffData()
{
    if (_statusMode)
        send([](InternalRequestHelper &helper) { return helper.dataStorageDiffDataGetStatusAndKeep(); });
    else
        send([](InternalRequestHelper &helper) { return helper.dataStorageDiffDataGetCountAndKeep(); });
}

void _InternalStorageClient::getDiffData()
{
    send([](InternalRequestHelper &helper) { return helper.dataStorageDiffData(helper.replyContentEncoding); });
}

void _InternalStorageClient::_startPollTimer()
{
    _pollTimer.remaining = -1;
    _pollTimer.timer.start(_pollInterval);
}

void _InternalStorageClient::startPolling()
{
    if (_pollInterval == 0)
        return;
    _startPollTimer();
    // Asks at once, because the timer first fires after a full interval, 10000 ms by default.
    requestDiffData();
}

void _InternalStorageClient::stopPolling()
{
    _pollTimer.timer.stop();
}

void _InternalStorageClient::takeDiffData(QList<DataSet> &list)
{
    list = std::move(changeFeedResults);
    // A moved-from list has no promised content; clearing it makes hasDiffData false.
    changeFeedResults.clear();
}

void _InternalStorageClient::_pollTick(void *context)
{
    static_cast<_InternalStorageClient *>(context)->requestDiffData();
}

void _InternalStorageClient::_diffReply(void *context, int requestCode, int, int, int result, const QByteArray *)
{
    auto *self = static_cast<_InternalStorageClient *>(context);
    int event = -1;
    switch (requestCode) {
    case e_StorageDiffReset:
        if (result == 0 && self->_pollInterval > 0) {
            self->_startPollTimer();
            self->requestDiffData();
        }
        event = e_Reset;
        break;
    case e_StorageDiffData:
        event = e_Changes;
        break;
    case e_StorageDiffCount:
        // A count that arrives after stopPolling is dropped, so a stopped poll reports nothing
        // more.
        if (self->isPolling())
            event = e_Count;
        break;
    case e_StorageDiffStatus:
        if (self->isPolling())
            event = e_Status;
        break;
    default:
        break;
    }
    if (event >= 0 && self->_diffCallback.function)
        self->_diffCallback.function(self->_diffCallback.context, self, event, result);
}
