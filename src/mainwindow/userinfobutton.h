#pragma once

#include "widgets/listmenubutton.h"

#include <QWidgetAction>

class ToolBarResetPasswordDeletgate;
class UserInfo;
struct UserRecord;

// The tool bar's arrow button beside the login line; its menu shows the signed-in user's panel.
class UserInfoButton final : public ListMenuButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserInfoButton)

public:
    explicit UserInfoButton(QWidget *parent = nullptr);

    // Installs a menu for a copy of the record and takes over the delegate; the previous menu
    // layout goes, and the delegate it held with it. Without a record the button has no menu
    // content and the delegate is deleted at once.
    void setUserInfo(const UserRecord *record, ToolBarResetPasswordDeletgate *delegate);

public Q_SLOTS:
    void onMenuHide() {}
};

// The user menu's one entry: a user panel filled from the record, whose password button reaches
// the tool-bar delegate through a wrapper that does not own it.
class UserInfoAction final : public QWidgetAction
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserInfoAction)

public:
    UserInfoAction(const UserRecord *record, ToolBarResetPasswordDeletgate *delegate,
                   QObject *parent = nullptr);

    UserInfo *userInfo = nullptr; // the default widget, owned by the action
};
