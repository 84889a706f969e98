/*
 * Judges a request by its code and by what its tracker still has pending. A busy refusal is
 * reported to the fail delegate, while a code outside the range is refused without any report.
 */
#include "transport/rest/restfulaccessvalidatedelegate.h"

#include "transport/rest/restfulobjtracker.h"
#include "transport/rest/restfulreq.h"
#include "transport/rest/restfultracker.h"

_RESTfulAccessValidateDelegate::_RESTfulAccessValidateDelegate(const RESTfulReq *owner,
                                                               ValidateFailDelegate *failDelegate)
    : _owner(owner)
    , _failDelegate(failDelegate)
{
}

bool _RESTfulAccessValidateDelegate::handles(const RESTfulReq &request)
{
    // Compares ids, not addresses, because sendOne passes on a copy of the owner.
    return _owner && request.requestId == _owner->requestId;
}

CmdValidator::Verdict _RESTfulAccessValidateDelegate::validate(const RESTfulReq &request)
{
    if (!handlesRequestCode(request.opt))
        return {QString(), false};
    // A request's handler context is its sender's tracker.
    auto *tracker = dynamic_cast<RESTfulTracker *>(static_cast<RESTfulObjTracker *>(request.handlerContext));
    // Code and sub-code both count; without a tracker nothing can be pending, so the request
    // passes.
    if (tracker && tracker->isPending(request.opt, request.subOpt)) {
        if (_failDelegate)
            _failDelegate->validateFailed(request, BusyStatus);
        return {QString(), false};
    }
    return {QString(), true};
}
