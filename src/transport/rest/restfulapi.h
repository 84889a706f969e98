#pragma once

#include "transport/rest/restfulcallback.h"
#include "transport/rest/restfulevent.h"
#include "transport/rest/restfulreqhandler.h"

#include <QByteArray>
#include <QList>

namespace __RESTfulAPI {

// The delegate the dispatcher owns: it asks every added delegate that handles a request and
// refuses the request at the first refusal. The added delegates are not owned.
class _RESTfulDefaultValidatorDelegate final : public RESTfulCmdValidator::RESTfulValidatorDelegate
{
public:
    using RESTfulValidatorDelegate::validate;

    bool handles(const RESTfulReq &) override { return true; }
    CmdValidator::Verdict validate(const RESTfulReq &request) override;

    QList<RESTfulCmdValidator::RESTfulValidatorDelegate *> _vdelegate;
};

} // namespace __RESTfulAPI

// The one sink of REST requests of the process. It runs in the sending thread: validates each
// request, builds its header lines and body reader, and queues the batch on the HTTP engine in one
// hand-off. Replies come back later as the request's callbacks, in the sending thread, which must
// run a Qt event loop. A request's handlerContext must be a RESTfulObjTracker pointer (as that
// type) or null.
class RESTfulAPI final : public RESTfulReqHandler
{
public:
    using EventCallback = RESTfulCallback<const RESTfulEvent &>;

    // Created on first use together with the HTTP engine; lives until the process ends.
    static RESTfulAPI *instance();

    // Delegates stay their owner's, who removes them before deleting them.
    void addValidatorDelegate(RESTfulValidatorDelegate *delegate) override;
    void removeValidatorDelegate(RESTfulValidatorDelegate *delegate) override;

    int sendOne(RESTfulReq *request, void *handlerContext) override;
    // 0 when every request was queued or dropped by a validator; -1, with a log line, when one
    // could not be prepared: then nothing of the batch is sent and nothing of it calls back.
    int sendRequest(QList<RESTfulReq> &requests, RESTfulObjTracker *tracker) override;

    // One at a time; a later call replaces it.
    void setEventCallback(const EventCallback &callback) { _eventCallback = callback; }

    // "----------------" and 16 random letters and digits.
    static QByteArray newBoundary();

    // Settings of the TLS checks of our own servers.
    static constexpr const char *BackendCaFileKey = "BackendCaFile";
    static constexpr const char *LocalUpgradeServerPinKey = "LocalUpgradeServerPin";

private:
    RESTfulAPI();

    bool passesCheckPoint(const RESTfulReq &request);

    EventCallback _eventCallback;
};
