/*
 * Runs a password prompt in which OK on an empty field shows a red message and keeps the dialog
 * open, while other text accepts. The message goes away when the field gains the focus again.
 */
#include "dialogs/inputpassword.h"

#include "dialogs/dialoghelpers.h"
#include "ui_inputpassword.h"

InputPassword::InputPassword(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::InputPassword>())
{
    ui->setupUi(this);
    connect(ui->pinInput, &MyLineEdit::focussed, this, &InputPassword::focussed);
    ui->errMsg->hide();
    ui->errMsg->setStyleSheet(QStringLiteral("QLabel{color: red;}"));
    removeContextHelpButton(this);
}

InputPassword::~InputPassword()
{
    // The field reports its focus loss while the widgets under this dialog are destroyed, after
    // this object is gone.
    disconnect(ui->pinInput, nullptr, this, nullptr);
}

QString InputPassword::getPassword() const
{
    return ui->pinInput->text();
}

bool InputPassword::isKeepChecked() const
{
    return ui->cbCache->isChecked();
}

void InputPassword::slot_forceQuit()
{
    // Ends the prompt just as Cancel does, so the caller of exec() sees a rejection and cannot
    // tell the two apart.
    reject();
}

void InputPassword::focussed(bool hasFocus)
{
    if (hasFocus)
        ui->errMsg->hide();
}

void InputPassword::on_btnOK_clicked()
{
    if (ui->pinInput->text().isEmpty()) {
        ui->errMsg->setText(tr("Passwords can't be empty. Try again?"));
        ui->errMsg->show();
        return;
    }
    accept();
}

void InputPassword::on_btnCancel_clicked()
{
    reject();
}
