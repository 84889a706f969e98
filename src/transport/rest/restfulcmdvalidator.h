#pragma once

#include "devopt/cmdvalidator.h"

class RESTfulReq;

// A validator for REST requests. Besides the one owned delegate of the base, a REST sink may keep
// further delegates that it consults but does not own; the defaults here treat an added delegate
// as the owned one.
class RESTfulCmdValidator : public CmdValidator
{
public:
    // Judges REST requests. The operation check of the legacy path is never consulted for them,
    // so it refuses by default.
    class RESTfulValidatorDelegate : public CmdValidator::ValidatorDelegate
    {
    public:
        Verdict validate(bool query, bool restful, int optionId, int subOperationId) override;

        // Whether this delegate has a say on request.
        virtual bool handles(const RESTfulReq &request) = 0;
        virtual Verdict validate(const RESTfulReq &request) = 0;
    };

    RESTfulCmdValidator() = default;

    // Default: the delegate becomes the owned one.
    virtual void addValidatorDelegate(RESTfulValidatorDelegate *delegate);
    // Default: when delegate is the owned one, it is given up without being deleted.
    virtual void removeValidatorDelegate(RESTfulValidatorDelegate *delegate);
};
