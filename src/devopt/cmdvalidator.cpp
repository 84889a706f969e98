/*
 * Installs, replaces and reports the rule delegate that the validator owns.
 */
#include "devopt/cmdvalidator.h"

CmdValidator::~CmdValidator() = default;

void CmdValidator::setDelegate(ValidatorDelegate *delegate)
{
    // Resetting to the pointer already held would delete it and leave it dangling.
    if (delegate != _delegate.get())
        _delegate.reset(delegate);
}

bool CmdValidator::hasNoDelegate() const
{
    return !_delegate;
}
