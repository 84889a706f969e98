/*
 * Asks for a new password twice and, when showOld is set, for the old one too. OK runs _refusal
 * over the fields and either accepts the dialog or shows the reason through showErrorMsg, which
 * also fits the height. Focus in one of the fields withdraws the error. The dialog changes no
 * password itself; the caller reads the texts through the getters.
 */
#include "dialogs/setpassword.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "core/messages.h"
#include "dialogs/dialoghelpers.h"
#include "devopt/devicetype.h"
#include "ui_setpassword.h"

namespace {

constexpr int MsgPasswordRule = 73;
constexpr int MsgPasswordEmpty = 74;
// The device type whose rule these passwords follow: the long one.
constexpr int RuleDeviceType = 1;
constexpr int DialogWidth = 300;
// The height of the form with the old field and no error; one field less is 30 px, the error
// line 20 px.
constexpr int BaseHeight = 150;
constexpr int OldFieldHeight = 30;
constexpr int ErrorHeight = 20;

const QString RestrictedPattern = QStringLiteral("^[A-Za-z0-9.\\-_]*$");

} // namespace

SetPassword::SetPassword(QWidget *parent, bool showOld)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SetPassword>())
    , showOld(showOld)
{
    ui->setupUi(this);
    for (MyLineEdit *edit : {ui->pinCode_line0, ui->pinCode_line1, ui->pinCode_line2})
        connect(edit, &MyLineEdit::focussed, this, &SetPassword::focussed);
    ui->errMsg->setStyleSheet(QStringLiteral("QLabel{color: red;}"));
    removeContextHelpButton(this);
    if (!showOld)
        ui->pinCode_line0->hide();
    showErrorMsg(false);
    setFocus();
}

SetPassword::~SetPassword()
{
    // The fields report their focus loss while the widgets under this dialog are destroyed,
    // after this object is gone.
    for (MyLineEdit *edit : {ui->pinCode_line0, ui->pinCode_line1, ui->pinCode_line2})
        disconnect(edit, nullptr, this, nullptr);
}

// Mode 0 lifts the restriction and 1 limits typing to the pattern; other values change nothing. A
// line edit does not own its validator, so the dialog is the parent.
void SetPassword::setValidatorMode(int mode)
{
    const QList<MyLineEdit *> edits = {ui->pinCode_line0, ui->pinCode_line1, ui->pinCode_line2};
    if (mode == 0) {
        for (MyLineEdit *edit : edits)
            edit->setValidator(nullptr);
    } else if (mode == 1) {
        for (MyLineEdit *edit : edits)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(RestrictedPattern), this));
    }
}

QString SetPassword::getNewPassword() const
{
    return ui->pinCode_line1->text();
}

QString SetPassword::getOldPassword() const
{
    return ui->pinCode_line0->text();
}

void SetPassword::showErrorMsg(bool show, const QString &message)
{
    ui->errMsg->setText(message);
    ui->errMsg->setVisible(show);
    ui->errMsg->adjustSize();
    ui->errMsg->setWordWrap(true);
    // Without the old field and with an error this gives 150 - 30 + 20 = 140; with the old field
    // and no error it stays 150.
    const int height = BaseHeight - (showOld ? 0 : OldFieldHeight) + (show ? ErrorHeight : 0);
    setFixedSize(DialogWidth, height);
    // Both new entries have to be typed again after a refusal, while the old password is kept.
    if (show) {
        ui->pinCode_line1->clear();
        ui->pinCode_line2->clear();
    }
}

void SetPassword::focussed(bool hasFocus)
{
    if (hasFocus)
        showErrorMsg(false);
}

void SetPassword::on_btnCancel_clicked()
{
    reject();
}

void SetPassword::on_btnOK_clicked()
{
    const QString refusal = _refusal();
    // A null string means accepted. An empty but non-null text would still refuse.
    if (refusal.isNull()) {
        accept();
        return;
    }
    showErrorMsg(true, refusal);
}

QString SetPassword::_refusal() const
{
    const Messages *messages = Messages::getInstance();
    const QString oldPassword = ui->pinCode_line0->text();
    const QString newPassword = ui->pinCode_line1->text();
    const QString confirmed = ui->pinCode_line2->text();
    // The old field counts only when it is shown; hidden, it stays empty and would block each
    // attempt.
    if ((showOld && oldPassword.isEmpty()) || newPassword.isEmpty() || confirmed.isEmpty())
        return messages->get(MsgPasswordEmpty);
    if (showOld && !DevDef::isPasswordValid(oldPassword, RuleDeviceType))
        return messages->get(MsgPasswordRule);
    if (newPassword != confirmed)
        return passwordMismatchText();
    // The two entries are equal by now, so checking one of them covers both.
    if (!DevDef::isPasswordValid(newPassword, RuleDeviceType))
        return messages->get(MsgPasswordRule);
    return QString();
}
