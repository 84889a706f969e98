#pragma once

#include "transport/rest/restfulaccessvalidatedelegate.h"
#include "transport/rest/restfulreq.h"

#include <QPointer>

class QObject;

// Answers a refused data-storage request later, from the event loop, as if it had been sent:
// the owner's reply callback gets a copy of the request's identity (user data included) and the
// status. The guard is an object of the owner's; once it is gone, or once the delegate is
// detached, nothing is delivered.
class _FailDelegate final : public _RESTfulAccessValidateDelegate::ValidateFailDelegate
{
public:
    _FailDelegate(RESTfulReq::ReplyCallback reply, QObject *guard);

    void validateFailed(const RESTfulReq &request, int status) override;

    bool isDetached() const { return !_reply.isSet(); }
    void detach() { _reply = {}; }

private:
    static void deliver(void *, void *data);

    RESTfulReq::ReplyCallback _reply;
    QPointer<QObject> _guard;
};
