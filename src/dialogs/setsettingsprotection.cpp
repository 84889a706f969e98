/*
 * Offers an off and an on choice and, where the kind has a password, two fields to type it in.
 * initMode comes first: it stores the kind and device type that later checks read, words the
 * choices and sets the first state through the same handlers a click runs. OK accepts at once or
 * asks _refusal, whose text goes into the error label while the dialog stays open. A change of
 * what is visible queues a height adjustment, which works from the hidden state of the widgets.
 */
#include "dialogs/setsettingsprotection.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "core/messages.h"
#include "dialogs/dialoghelpers.h"
#include "devopt/devicetype.h"
#include "ui_setsettingsprotection.h"

namespace {

enum Kind { SettingsProtection = 0, ScreenLockPassword = 1, ScreenLock = 2 };

constexpr int MsgSetPassword = 7;
constexpr int MsgRemove = 37;
constexpr int MsgPasswordRule = 73;
constexpr int MsgPasswordEmpty = 74;
constexpr int MsgMinimumLength = 124;
constexpr int MsgDisableProtection = 130;
constexpr int MsgEnableProtection = 131;
constexpr int MsgSet = 133;
constexpr int MsgShortPasswordRule = 230;
constexpr int MsgUnlock = 284;
constexpr int MsgLock = 326;
constexpr int MsgScreenLock = 327;
constexpr int MsgConfigureScreenLock = 331;

constexpr int SettingsPasswordLength = 12;
// Serves twice: as the most the two fields take for a screen-lock password and as the number put
// into the minimum-length message.
constexpr int ScreenLockPasswordLength = 4;

// Fixed heights in pixels for the three states adjustHeight tells apart: the password fields add
// 55 and the error text another 50.
constexpr int HeightChoiceOnly = 100;
constexpr int HeightWithFields = 155;
constexpr int HeightWithError = 205;

QString screenLockTitle(int second)
{
    const Messages *messages = Messages::getInstance();
    return messages->get(MsgScreenLock) + QStringLiteral(" - ") + messages->get(second);
}

} // namespace

SetSettingsProtection::SetSettingsProtection(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SetSettingsProtection>())
{
    ui->setupUi(this);
    removeContextHelpButton(this);
    ui->lbErrMsg->hide();
}

SetSettingsProtection::~SetSettingsProtection() = default;

void SetSettingsProtection::initMode(bool enabled, int deviceType, int kind)
{
    // Stored before anything else because the choice handlers called at the end read kind to
    // decide whether the fields appear.
    this->deviceType = deviceType;
    this->kind = kind;
    const Messages *messages = Messages::getInstance();
    switch (kind) {
    case SettingsProtection:
        setWindowTitle(tr("Settings Protection"));
        ui->rbSettingsProtectionDisable->setText(messages->get(MsgDisableProtection));
        ui->rbSettingsProtectionEnable->setText(messages->get(MsgEnableProtection));
        ui->leNewPassword->setMaxLength(SettingsPasswordLength);
        ui->leConfirmPassword->setMaxLength(SettingsPasswordLength);
        break;
    case ScreenLockPassword:
        setWindowTitle(screenLockTitle(MsgSetPassword));
        ui->rbSettingsProtectionDisable->setText(messages->get(MsgRemove));
        ui->rbSettingsProtectionEnable->setText(messages->get(MsgSet));
        for (MyLineEdit *edit : {ui->leNewPassword, ui->leConfirmPassword}) {
            // The star lets an empty field pass, so emptiness is left for _refusal to report on
            // OK. The edit is the validator's parent and deletes it with itself.
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]*$")), edit));
            edit->setMaxLength(ScreenLockPasswordLength);
        }
        break;
    case ScreenLock:
        setWindowTitle(screenLockTitle(MsgConfigureScreenLock));
        ui->rbSettingsProtectionDisable->setText(messages->get(MsgUnlock));
        ui->rbSettingsProtectionEnable->setText(messages->get(MsgLock));
        break;
    default:
        break;
    }
    // setChecked emits no clicked signal, so the matching handler is called by hand; without that
    // the fields and the height would not follow the selected choice.
    if (enabled) {
        ui->rbSettingsProtectionEnable->setChecked(true);
        on_rbSettingsProtectionEnable_clicked();
    } else {
        ui->rbSettingsProtectionDisable->setChecked(true);
        on_rbSettingsProtectionDisable_clicked();
    }
}

QString SetSettingsProtection::getConfirmedPassword() const
{
    if (kind == ScreenLock || !ui->rbSettingsProtectionEnable->isChecked())
        return QString();
    return ui->leConfirmPassword->text().trimmed();
}

bool SetSettingsProtection::isProtectionEnabled() const
{
    return ui->rbSettingsProtectionEnable->isChecked();
}

void SetSettingsProtection::slot_forceQuit(int kind)
{
    if (kind == this->kind)
        reject();
}

void SetSettingsProtection::on_btnOK_clicked()
{
    // Neither case uses a password, so whatever is still typed in the fields is not checked.
    if (ui->rbSettingsProtectionDisable->isChecked() || kind == ScreenLock) {
        accept();
        return;
    }
    QWidget *focus = nullptr;
    const QString refusal = _refusal(&focus);
    if (refusal.isNull()) {
        accept();
        return;
    }
    if (focus)
        focus->setFocus();
    ui->lbErrMsg->setText(refusal);
    _errorShown = true;
    ui->lbErrMsg->show();
    _postAdjustHeight();
}

void SetSettingsProtection::on_btnCancel_clicked()
{
    reject();
}

void SetSettingsProtection::on_rbSettingsProtectionDisable_clicked()
{
    ui->wgSettingsProtectionVal->hide();
    // _errorShown keeps its value, so going back to the second choice brings the refusal into view
    // again.
    ui->lbErrMsg->hide();
    _postAdjustHeight();
}

void SetSettingsProtection::on_rbSettingsProtectionEnable_clicked()
{
    const bool fields = kind != ScreenLock;
    ui->wgSettingsProtectionVal->setVisible(fields);
    // A refusal stays in view as long as the fields it is about.
    ui->lbErrMsg->setVisible(fields && _errorShown);
    _postAdjustHeight();
}

// Looks at the widgets when it runs, not when it was queued, so several calls queued in one pass
// all arrive at the same height.
void SetSettingsProtection::adjustHeight()
{
    // isHidden, not isVisible: the dialog itself may not be shown yet.
    if (ui->wgSettingsProtectionVal->isHidden())
        setFixedHeight(HeightChoiceOnly);
    else if (ui->lbErrMsg->isHidden())
        setFixedHeight(HeightWithFields);
    else
        setFixedHeight(HeightWithError);
}

void SetSettingsProtection::_postAdjustHeight()
{
    // After the layout has taken the change in; the timer dies with the dialog, so a caller that
    // destroys it at once is safe.
    QTimer::singleShot(0, this, &SetSettingsProtection::adjustHeight);
}

// Goes from missing input over a mismatch to the device's own rule, and the first failure wins.
// Both entries are trimmed before they are compared, so white space typed around one of them
// causes no mismatch. focus must not be null; it is set on a pass too, so the caller has to judge
// by the returned text alone.
QString SetSettingsProtection::_refusal(QWidget **focus) const
{
    const Messages *messages = Messages::getInstance();
    const QString password = ui->leNewPassword->text().trimmed();
    const QString confirmed = ui->leConfirmPassword->text().trimmed();
    if (password.isEmpty()) {
        *focus = ui->leNewPassword;
        return messages->get(MsgPasswordEmpty);
    }
    if (confirmed.isEmpty()) {
        *focus = ui->leConfirmPassword;
        return messages->get(MsgPasswordEmpty);
    }
    if (password != confirmed) {
        *focus = ui->leConfirmPassword;
        return passwordMismatchText();
    }
    *focus = ui->leNewPassword;
    if (kind == SettingsProtection && !DevDef::isPasswordValid(password, deviceType))
        return messages->get(DevDef::usesShortPasswordRule(deviceType) ? MsgShortPasswordRule : MsgPasswordRule);
    // The digit rule refuses only on device types that use numeric passwords; on others two equal,
    // non-empty entries are enough.
    if (kind == ScreenLockPassword && !DevDef::isNumericPasswordValid(password, deviceType)
        && DevDef::usesNumericPassword(deviceType))
        return messages->get(MsgMinimumLength).arg(ScreenLockPasswordLength);
    return QString();
}
