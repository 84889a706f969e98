#pragma once

#include "transport/rest/restfulreq.h"
#include "transport/rest/restfulreqhandler.h"

#include <QByteArray>
#include <QList>

// A request sink that keeps what it is given instead of sending it: it asks its validator
// delegates as the REST client does, records each accepted request and lets the test answer it
// through the request's own callbacks.
class RecordingRestLayer final : public RESTfulReqHandler
{
public:
    void addValidatorDelegate(RESTfulValidatorDelegate *delegate) override;
    void removeValidatorDelegate(RESTfulValidatorDelegate *delegate) override;
    int sendOne(RESTfulReq *request, void *handlerContext) override;
    int sendRequest(QList<RESTfulReq> &requests, RESTfulObjTracker *tracker) override;

    // "code.sub METHOD path" of a recorded request; the path without the API's base.
    QString describe(int index) const;
    // The body as data chunks (when not empty), then the status.
    void answer(int index, int status, const QByteArray &body);
    void answerLast(int status, const QByteArray &body) { answer(int(sent.size()) - 1, status, body); }

    QList<RESTfulReq> sent;
    QList<RESTfulValidatorDelegate *> delegates;
};
