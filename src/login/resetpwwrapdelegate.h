#pragma once

#include "mainwindow/toolbarresetpassworddeletgate.h"

#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class DataObj;
class UserDataHandler;

// The signed-in user's password reset behind the tool bar's user menu: asks for the new password
// and posts a copy of the user's record with it to the backend's user store. The held record is
// never changed, so every reset starts from the values as they were handed over. The outcome
// comes back through the user-data client's own callback (the device manager shows it).
// GUI thread only.
class ResetPwWrapDelegate final : public ToolBarResetPasswordDeletgate
{
public:
    // Either may be null; then a reset asks and posts nothing. dialogParent: the widget the
    // password dialog opens over, watched.
    ResetPwWrapDelegate(QSharedPointer<DataObj> user, UserDataHandler *client, QWidget *dialogParent = nullptr);
    ~ResetPwWrapDelegate() override;

    void onReset() override;

    QSharedPointer<DataObj> user;
    UserDataHandler *client = nullptr; // not owned

private:
    Q_DISABLE_COPY_MOVE(ResetPwWrapDelegate)

    QPointer<QWidget> _dialogParent;
};
