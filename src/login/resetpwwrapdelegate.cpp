#include "login/resetpwwrapdelegate.h"

#include "dialogs/setpassword.h"
#include "storage/remote/userdatahandler.h"
#include "storage/userdata.h"

#include <QDebug>

#include <utility>

ResetPwWrapDelegate::ResetPwWrapDelegate(QSharedPointer<DataObj> user, UserDataHandler *client, QWidget *dialogParent)
    : user(std::move(user))
    , client(client)
    , _dialogParent(dialogParent)
{
}

ResetPwWrapDelegate::~ResetPwWrapDelegate() = default;

void ResetPwWrapDelegate::onReset()
{
    qDebug() << "ResetPwWrapDelegate:onReset";
    // On the heap and watched: the dialog's parent may go while the dialog runs, and takes the
    // dialog with it.
    QPointer<SetPassword> dialog = new SetPassword(_dialogParent, false);
    dialog->setValidatorMode(1);
    const int answer = dialog->exec();
    if (!dialog)
        return;
    const QString password = dialog->getNewPassword();
    delete dialog;
    const UserData *held = UserData::cast(user);
    if (answer != QDialog::Accepted || !client || !held)
        return;

    // A full copy of the record, current and loaded values alike, so the store sees the same
    // user; only the password and the reset hint differ.
    auto changed = QSharedPointer<UserData>::create(*held);
    changed->setValue(UserData::e_credential, password);
    changed->setValue(UserData::e_extension1, QString());
    client->writeUser(changed);
}
