/*
 * Packs the callback, guard, request copy and status on the heap and posts them, so the refusal
 * arrives from a later callback instead of inside the send call.
 */
#include "transport/rest/faildelegate.h"

#include "core/singleshotdatacallback.h"

#include <memory>

namespace {

struct Pending
{
    RESTfulReq::ReplyCallback reply;
    QPointer<QObject> guard;
    RESTfulParam param;
    int status;
};

} // namespace

_FailDelegate::_FailDelegate(RESTfulReq::ReplyCallback reply, QObject *guard)
    : _reply(reply)
    , _guard(guard)
{
}

void _FailDelegate::validateFailed(const RESTfulReq &request, int status)
{
    if (isDetached())
        return;
    auto *pending = new Pending{_reply, _guard, request, status};
    SingleShotDataCallback::post(&_FailDelegate::deliver, nullptr, pending);
}

void _FailDelegate::deliver(void *, void *data)
{
    std::unique_ptr<Pending> pending(static_cast<Pending *>(data));
    // A refusal already posted carries its own copy of the callback, so a later detach() does not
    // stop it; only the guard's end does.
    if (pending->guard)
        pending->reply(&pending->param, pending->status);
}
