#include "transport/rest/restfultracker.h"

#include "transport/rest/restfulobjpriv.h"

#include <algorithm>

RESTfulTracker::~RESTfulTracker()
{
    // Aborting never deletes a request at once, so the list stays as it is during the walk.
    const QList<RESTfulObjPriv *> requests = _requests;
    for (RESTfulObjPriv *request : requests) {
        disconnect(request, nullptr, this, nullptr);
        request->abort();
    }
}

void RESTfulTracker::track(RESTfulObj *request)
{
    auto *inFlight = dynamic_cast<RESTfulObjPriv *>(request);
    if (!inFlight || _requests.contains(inFlight))
        return;
    connect(inFlight, &QObject::destroyed, this, &RESTfulTracker::slot_destroyed);
    _requests.append(inFlight);
}

void RESTfulTracker::slot_destroyed(QObject *object)
{
    // The object is past its own destructor: compare addresses only.
    _requests.removeIf([object](RESTfulObjPriv *request) { return static_cast<QObject *>(request) == object; });
}

RESTfulObjPriv *RESTfulTracker::firstWithOpt(int opt) const
{
    for (RESTfulObjPriv *request : _requests) {
        if (request->opt() == opt)
            return request;
    }
    return nullptr;
}

bool RESTfulTracker::restartTimeout(int opt, int subOpt)
{
    for (RESTfulObjPriv *request : std::as_const(_requests)) {
        if (request->opt() == opt && (subOpt == -1 || request->subOpt() == subOpt)) {
            request->restartTimeout();
            return true;
        }
    }
    return false;
}

bool RESTfulTracker::isPending(int opt, int) const
{
    // A finished request stays listed until its deferred deletion; from inside its own reply
    // callback it no longer blocks a new request of the same code.
    return std::any_of(_requests.cbegin(), _requests.cend(),
        [opt](const RESTfulObjPriv *request) { return request->opt() == opt && !request->isFinished(); });
}

bool RESTfulTracker::isFinished(int opt, int) const
{
    const RESTfulObjPriv *request = firstWithOpt(opt);
    return request && request->isFinished();
}

void RESTfulTracker::cancelAll()
{
    const QList<RESTfulObjPriv *> requests = _requests;
    for (RESTfulObjPriv *request : requests)
        request->cancel();
}

bool RESTfulTracker::cancel(int opt, int subOpt)
{
    for (RESTfulObjPriv *request : std::as_const(_requests)) {
        if (request->opt() == opt && request->subOpt() == subOpt) {
            request->cancel();
            return true;
        }
    }
    return false;
}
