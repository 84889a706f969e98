#pragma once

// Lets the signed-in user set a new password. The device manager hands one to the tool bar with
// the user record; from then on the user menu's layout owns it.
class ToolBarResetPasswordDeletgate
{
public:
    virtual ~ToolBarResetPasswordDeletgate() = default;
    virtual void onReset() = 0;
};
