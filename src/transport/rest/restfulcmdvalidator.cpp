/*
 * Gives REST validators their defaults: adding a delegate makes it the owned one, and removal acts
 * only on that same delegate, so null or a stranger changes nothing.
 */
#include "transport/rest/restfulcmdvalidator.h"

CmdValidator::Verdict RESTfulCmdValidator::RESTfulValidatorDelegate::validate(bool, bool, int, int)
{
    return {};
}

void RESTfulCmdValidator::addValidatorDelegate(RESTfulValidatorDelegate *delegate)
{
    setDelegate(delegate);
}

void RESTfulCmdValidator::removeValidatorDelegate(RESTfulValidatorDelegate *delegate)
{
    if (delegate && delegate == this->delegate())
        takeDelegate();
}
