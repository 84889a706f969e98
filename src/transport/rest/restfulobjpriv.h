#pragma once

#include "transport/rest/restfulcallback.h"
#include "transport/rest/restfulevent.h"
#include "transport/rest/restfulobj.h"
#include "transport/rest/restfulparam.h"
#include "transport/rest/restfulreq.h"

#include <QObject>

class CurlWrap;

// A request in flight. It lives in the sending thread, receives its transfer's signals there
// through queued connections, calls the request's callbacks with its own copy of the request's
// identity and deletes itself right after the reply callback. Aborting drops every callback
// still to come.
class RESTfulObjPriv final : public QObject, public RESTfulParam, public RESTfulObj
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RESTfulObjPriv)

public:
    enum State : int {
        e_Active = 0,
        e_Cancelled = 1,
        e_Aborted = 2,
    };

    using EventForwarder = RESTfulCallback<const RESTfulEvent &>;

    // Takes transfer.
    RESTfulObjPriv(const RESTfulReq &request, CurlWrap *transfer);
    ~RESTfulObjPriv() override;

    void restartTimeout() override;
    void cancel() override;
    void abort() override;
    int opt() const override { return RESTfulParam::opt; }
    int subOpt() const override { return RESTfulParam::subOpt; }
    bool isFinished() const override { return _finished; }

    void setEventForwarder(const EventForwarder &forwarder) { _eventForwarder = forwarder; }
    CurlWrap *transfer() const { return _transfer; }
    int state() const { return _state; }

    // The identity every callback receives.
    const RESTfulParam *param() const { return this; }

private Q_SLOTS:
    void slot_httpFinished();
    void slot_uploadProgress(qint64 total, qint64 sent);
    void slot_incommingData(const QByteArray &chunk);

private:
    CurlWrap *_transfer = nullptr;
    RESTfulReq::ProgressCallback _progressCallback;
    RESTfulReq::ReplyCallback _replyCallback;
    RESTfulReq::DataCallback _dataCallback;
    EventForwarder _eventForwarder;
    int _state = e_Active;
    bool _finished = false;
};
