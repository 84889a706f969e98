#pragma once

#include "transport/rest/restfulreq.h"
#include "transport/rest/restfulreqhandler.h"

#include <QFileInfo>
#include <QList>

// What a request looked like when it was handed over, parts included: the parts belong to the
// caller's request and are gone once its builder returns.
struct CapturedPart
{
    QString name;
    int kind = 0;
    QByteArray data;
    RESTfulAttributeList attributes;
};

struct CapturedRequest
{
    int opt = 0;
    int subOpt = 0;
    int method = 0;
    QString url;
    QByteArray body;
    int contentType = 0;
    int contentEncoding = 0;
    QList<QFileInfo> files;
    QList<CapturedPart> parts;
};

// A request handler that records every request it is given and answers with result.
class CapturingHandler final : public RESTfulReqHandler
{
public:
    int sendOne(RESTfulReq *request, void *) override
    {
        CapturedRequest captured{request->opt, request->subOpt, request->method, request->url, request->body,
                                 request->contentType, request->contentEncoding, request->files, {}};
        for (const RESTfulData::MultipartData *part : std::as_const(request->parts))
            captured.parts.append({part->name(), part->kind(), part->data(), part->attributes()});
        sent.append(captured);
        return result;
    }
    int sendRequest(QList<RESTfulReq> &, RESTfulObjTracker *) override { return result; }

    int result = 0;
    QList<CapturedRequest> sent;
};
