#pragma once

#include "transport/rest/restfulcmdvalidator.h"
#include "transport/rest/restfulopt.h"

#include <memory>

class RESTfulReq;

// Keeps one data-storage request of a kind in flight per request object: it judges only the
// requests sent from its owner (same requestId) and refuses a data-storage request while one with
// the same code is pending on the request's tracker, telling its fail delegate with status 503.
class _RESTfulAccessValidateDelegate final : public RESTfulCmdValidator::RESTfulValidatorDelegate
{
public:
    class ValidateFailDelegate
    {
    public:
        virtual ~ValidateFailDelegate() = default;
        virtual void validateFailed(const RESTfulReq &request, int status) = 0;
    };

    static constexpr bool handlesRequestCode(int requestCode)
    {
        return requestCode >= FirstDataStorageCode && requestCode <= LastDataStorageCode;
    }

    static constexpr int FirstDataStorageCode = 185;
    static constexpr int LastDataStorageCode = 194;
    static constexpr int BusyStatus = 503;

    // owner must outlive the delegate; failDelegate is owned (may be null).
    _RESTfulAccessValidateDelegate(const RESTfulReq *owner, ValidateFailDelegate *failDelegate);

    using RESTfulValidatorDelegate::validate;
    bool handles(const RESTfulReq &request) override;
    CmdValidator::Verdict validate(const RESTfulReq &request) override;

    ValidateFailDelegate *failDelegate() const { return _failDelegate.get(); }

private:
    const RESTfulReq *_owner = nullptr;
    std::unique_ptr<ValidateFailDelegate> _failDelegate;
};
