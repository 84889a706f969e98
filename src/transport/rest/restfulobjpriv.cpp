/*
 * Carries a transfer's signals to the callbacks of the request that started it, and the caller's
 * stop and time-out calls to CurlReqManager. Each slot tells the event forwarder first and the
 * request's own callback second. The state and the finished flag steer this: a cancel changes the
 * status the reply reports, and once the transfer has finished the manager is asked nothing more.
 */
#include "transport/rest/restfulobjpriv.h"

#include "transport/rest/curlreqmanager.h"
#include "transport/rest/curlwrap.h"

#include <QDebug>

RESTfulObjPriv::RESTfulObjPriv(const RESTfulReq &request, CurlWrap *transfer)
    : RESTfulParam(request)
    , _transfer(transfer)
    , _progressCallback(request.progressCallback)
    , _replyCallback(request.replyCallback)
    , _dataCallback(request.dataCallback)
{
    connect(_transfer, &CurlWrap::finished, this, &RESTfulObjPriv::slot_httpFinished, Qt::QueuedConnection);
    connect(_transfer, &CurlWrap::uploadProgress, this, &RESTfulObjPriv::slot_uploadProgress, Qt::QueuedConnection);
    connect(_transfer, &CurlWrap::incommingData, this, &RESTfulObjPriv::slot_incommingData, Qt::QueuedConnection);
}

RESTfulObjPriv::~RESTfulObjPriv()
{
    // Disconnect first, so that nothing the transfer emits while it is being deleted reaches this
    // object.
    disconnect(_transfer, nullptr, this, nullptr);
    delete _transfer;
}

void RESTfulObjPriv::restartTimeout()
{
    qDebug() << "RESTfulObjPriv::restartTimeout";
    if (_state == e_Active && !_finished)
        CurlReqManager::instance()->restartTimeout(_transfer);
}

void RESTfulObjPriv::cancel()
{
    qDebug() << "RESTfulObjPriv::cancel";
    if (_state == e_Active)
        _state = e_Cancelled;
    if (!_finished)
        CurlReqManager::instance()->abort(_transfer);
}

void RESTfulObjPriv::abort()
{
    qDebug() << "RESTfulObjPriv::abort";
    if (_state == e_Aborted)
        return;
    _state = e_Aborted;
    _progressCallback = {};
    _replyCallback = {};
    _dataCallback = {};
    // An aborting owner is going away; its event hook must not hear of the request either.
    _eventForwarder = {};
    // The state is already e_Aborted, so cancel() keeps it and only stops an unfinished transfer.
    cancel();
}

void RESTfulObjPriv::slot_httpFinished()
{
    // Set before the callbacks run, so a cancel made from one of them no longer goes to the
    // manager.
    _finished = true;
    const int status = _transfer->status();
    if (_eventForwarder.isSet()) {
        const _RESTfulFinishedEvent event{*param(), status};
        _eventForwarder(RESTfulEvent{RESTfulEvent::e_Finished, &event});
    }
    // After a cancel, a status of 0 or 404 is reported as 499, while 200 stays 200.
    if (_replyCallback.isSet())
        _replyCallback(param(), (_state == e_Cancelled && status != 200) ? 499 : status);
    deleteLater();
}

void RESTfulObjPriv::slot_uploadProgress(qint64 total, qint64 sent)
{
    if (_eventForwarder.isSet()) {
        const _RESTfulProgressEvent event{*param(), total, sent};
        _eventForwarder(RESTfulEvent{RESTfulEvent::e_Progress, &event});
    }
    _progressCallback(param(), total, sent);
}

void RESTfulObjPriv::slot_incommingData(const QByteArray &chunk)
{
    if (_eventForwarder.isSet()) {
        const _RESTfulDataEvent event{*param(), chunk};
        _eventForwarder(RESTfulEvent{RESTfulEvent::e_Data, &event});
    }
    _dataCallback(param(), chunk);
}
