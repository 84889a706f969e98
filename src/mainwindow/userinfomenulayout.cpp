#include "mainwindow/userinfomenulayout.h"

#include "mainwindow/toolbarresetpassworddeletgate.h"
#include "mainwindow/userinfobutton.h"

#include <QMenu>

namespace _login {

UserInfoMenuLayout::UserInfoMenuLayout(const UserRecord &record, ToolBarResetPasswordDeletgate *delegate)
    : record(record)
    , delegate(delegate)
{
}

UserInfoMenuLayout::~UserInfoMenuLayout()
{
    delete delegate;
}

void UserInfoMenuLayout::setupMenu(QMenu *menu)
{
    // Parented to the menu, so that the panel goes with the menu when the popup ends.
    auto *action = new UserInfoAction(&record, delegate, menu);
    action->setIconVisibleInMenu(false);
    menu->addAction(action);
}

} // namespace _login
