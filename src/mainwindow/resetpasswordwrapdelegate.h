#pragma once

#include "mainwindow/userinfo.h"

class ToolBarResetPasswordDeletgate;

// Joins a user panel to the tool bar's password delegate. A panel lives for one opening of the
// user menu while the tool-bar delegate lives on, so the wrapper never deletes its target.
class ResetPasswordWrapDelegate final : public UserInfo::ResetPasswordDeletgate
{
public:
    explicit ResetPasswordWrapDelegate(ToolBarResetPasswordDeletgate *target)
        : target(target)
    {
    }

    // Forwards to the target; does nothing without one.
    void onReset() override;

    ToolBarResetPasswordDeletgate *target = nullptr; // not owned
};
