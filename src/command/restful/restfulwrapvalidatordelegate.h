#pragma once

#include "transport/rest/restfulcmdvalidator.h"

#include <QMap>

class RESTfulObjTracker;

namespace __RESTfulCmdHandler {

// The rules of one RESTful handler: one request of a code at a time, then the device's validator
// delegate. A refusal goes to the handler through its refusal callback, so the caller always
// hears of it.
class _RESTfulWrapValidatorDelegate final : public RESTfulCmdValidator::RESTfulValidatorDelegate
{
public:
    using FailFunction = void (*)(void *handler, const RESTfulReq &request, const CmdValidator::Verdict &verdict);

    _RESTfulWrapValidatorDelegate(const RESTfulObjTracker *tracker, FailFunction fail, void *handler)
        : _tracker(tracker)
        , _fail(fail)
        , _handler(handler)
    {
    }

    using RESTfulValidatorDelegate::validate;
    bool handles(const RESTfulReq &request) override;
    CmdValidator::Verdict validate(const RESTfulReq &request) override;

    // Not owned; null refuses every request.
    void setWrappedDelegate(CmdValidator::ValidatorDelegate *delegate) { _wrapped = delegate; }
    CmdValidator::ValidatorDelegate *wrappedDelegate() const { return _wrapped; }

private:
    CmdValidator::ValidatorDelegate *_wrapped = nullptr;
    const RESTfulObjTracker *const _tracker;
    const FailFunction _fail;
    void *const _handler;
};

// The process-wide map of the handlers' rules, keyed by each handler's tracker, which is the
// context of every request the handler sends. Registered once with each request sink the
// handlers use; owns its entries. GUI thread only.
class _RESTfulWrapValidatorDelegateMap final : public RESTfulCmdValidator::RESTfulValidatorDelegate
{
public:
    static _RESTfulWrapValidatorDelegateMap *instance();

    using RESTfulValidatorDelegate::validate;
    // Device API requests 129 to 182.
    bool handles(const RESTfulReq &request) override;
    // Refuses a request whose tracker has no entry (with a log line only: nobody can be told).
    CmdValidator::Verdict validate(const RESTfulReq &request) override;

    // Replaces and deletes an earlier entry of the tracker.
    void insert(const void *tracker, _RESTfulWrapValidatorDelegate *entry);
    _RESTfulWrapValidatorDelegate *entry(const void *tracker) const { return _entries.value(tracker); }
    // Deletes the entry of tracker; the number of entries removed.
    int remove(const void *tracker);

private:
    _RESTfulWrapValidatorDelegateMap() = default;

    QMap<const void *, _RESTfulWrapValidatorDelegate *> _entries;
};

} // namespace __RESTfulCmdHandler
