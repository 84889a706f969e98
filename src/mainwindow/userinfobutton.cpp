#include "mainwindow/userinfobutton.h"

#include "mainwindow/resetpasswordwrapdelegate.h"
#include "mainwindow/toolbarresetpassworddeletgate.h"
#include "mainwindow/userinfo.h"
#include "mainwindow/userinfomenulayout.h"
#include "mainwindow/userrecord.h"

UserInfoButton::UserInfoButton(QWidget *parent)
    : ListMenuButton(parent)
{
}

void UserInfoButton::setUserInfo(const UserRecord *record, ToolBarResetPasswordDeletgate *delegate)
{
    // An open menu still shows a panel wired to the delegate about to be deleted: take the panel
    // out of reach and let the menu close.
    clearItems();
    delete layout;
    layout = nullptr;
    if (!record) {
        delete delegate;
        return;
    }
    layout = new _login::UserInfoMenuLayout(*record, delegate);
}

UserInfoAction::UserInfoAction(const UserRecord *record, ToolBarResetPasswordDeletgate *delegate,
                               QObject *parent)
    : QWidgetAction(parent)
    , userInfo(new UserInfo)
{
    if (record)
        userInfo->setUserRecord(*record);
    userInfo->setResetDelegate(new ResetPasswordWrapDelegate(delegate));
    setDefaultWidget(userInfo);
}
