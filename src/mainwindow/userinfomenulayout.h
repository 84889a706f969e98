#pragma once

#include "mainwindow/userrecord.h"

#include "widgets/listmenubutton.h"

class ToolBarResetPasswordDeletgate;

namespace _login {

// The user menu's content: one entry, the user panel, built afresh from a copy of the record on
// every opening. The layout owns the password delegate; the panels only point to it.
class UserInfoMenuLayout final : public ListMenuButton::CustomLayout
{
public:
    // delegate: taken over; may be null.
    UserInfoMenuLayout(const UserRecord &record, ToolBarResetPasswordDeletgate *delegate);
    ~UserInfoMenuLayout() override;

    void setupMenu(QMenu *menu) override;

    UserRecord record;
    ToolBarResetPasswordDeletgate *delegate = nullptr;

private:
    Q_DISABLE_COPY_MOVE(UserInfoMenuLayout)
};

} // namespace _login
