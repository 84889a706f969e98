/*
 * Decides whether a device request may go out. The process-wide map finds the sending handler's
 * rules by the request's handlerContext and passes the request on to them. Those rules turn down a
 * request that is already pending, and otherwise leave the answer to the wrapped delegate. A
 * handler's entry has to be in the map before its first request, because without one the request
 * is refused and no callback runs.
 */
#include "command/restful/restfulwrapvalidatordelegate.h"

#include "core/messages.h"
#include "transport/rest/restfulobjtracker.h"
#include "transport/rest/restfulreq.h"

#include <QDebug>

namespace __RESTfulCmdHandler {

namespace {

constexpr int FirstClaimedCode = 129;
constexpr int LastClaimedCode = 182;
constexpr int SystemBusy = 56;
constexpr int SomethingWentWrong = 45;

bool isClaimed(const RESTfulReq &request)
{
    // Both ends count: 129 and 182 are claimed, 128 and 183 are not.
    return request.opt >= FirstClaimedCode && request.opt <= LastClaimedCode;
}

} // namespace

bool _RESTfulWrapValidatorDelegate::handles(const RESTfulReq &request)
{
    return isClaimed(request);
}

CmdValidator::Verdict _RESTfulWrapValidatorDelegate::validate(const RESTfulReq &request)
{
    CmdValidator::Verdict verdict;
    // Tested before the wrapped delegate, which is therefore not consulted about a request that is
    // still pending.
    if (_tracker && _tracker->isPending(request.opt, request.subOpt))
        verdict = {Messages::getInstance()->get(SystemBusy), false};
    else if (_wrapped)
        verdict = _wrapped->validate(request.method == RESTfulParam::e_GET, true, request.opt, request.subOpt);
    else
        verdict = {Messages::getInstance()->get(SomethingWentWrong), false};
    if (!verdict.accepted && _fail)
        _fail(_handler, request, verdict);
    return verdict;
}

_RESTfulWrapValidatorDelegateMap *_RESTfulWrapValidatorDelegateMap::instance()
{
    // Lives until the process ends, like the sinks it is registered with.
    static _RESTfulWrapValidatorDelegateMap *const map = new _RESTfulWrapValidatorDelegateMap;
    return map;
}

bool _RESTfulWrapValidatorDelegateMap::handles(const RESTfulReq &request)
{
    return isClaimed(request);
}

CmdValidator::Verdict _RESTfulWrapValidatorDelegateMap::validate(const RESTfulReq &request)
{
    _RESTfulWrapValidatorDelegate *found = _entries.value(request.handlerContext);
    if (!found) {
        qDebug() << "_RESTfulWrapValidatorDelegateMap::validate NULL";
        return {QString(), false};
    }
    return found->validate(request);
}

void _RESTfulWrapValidatorDelegateMap::insert(const void *tracker, _RESTfulWrapValidatorDelegate *entry)
{
    _RESTfulWrapValidatorDelegate *previous = _entries.value(tracker);
    // Inserting the same pointer again must stop here, or the delete below would leave the map
    // holding a dangling entry.
    if (previous == entry)
        return;
    delete previous;
    _entries.insert(tracker, entry);
}

int _RESTfulWrapValidatorDelegateMap::remove(const void *tracker)
{
    // take() gives null for an unknown tracker, so the delete does nothing and the result is 0.
    _RESTfulWrapValidatorDelegate *entry = _entries.take(tracker);
    delete entry;
    return entry ? 1 : 0;
}

} // namespace __RESTfulCmdHandler
