// The settings page's security topic: the device's settings password (set, removed, or reset
// with a file from the maker when it is forgotten) and the screen lock with its password. The
// page never keeps or shows a password's text: it knows whether the device has one, and a digest
// to notice that it changed while a dialog asks about it.

#include "pages/devicesettings/devicesetting.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

#include <memory>

#include "core/messages.h"
#include "devopt/devicetype.h"
#include "devopt/legacyreplyrecords.h"
#include "devopt/optioncatalogue.h"
#include "dialogs/setsettingsprotection.h"
#include "dialogs/uploadconfigconfirm.h"
#include "pages/devicesettings/devicesettingdialogprovider.h"
#include "ui_devicesetting.h"

namespace {

using Info = Device::DeviceInfo;
namespace Opt = DevOptDef;

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// Sub-option numbers are meaningful only together with their option. The password ones belong to
// option 51 and the screen-lock ones to option 67, which is why 4 can stand for both
// SubPasswordSet2 and SubScreenLockState.
constexpr int SubPasswordQuery = 0;
constexpr int SubPasswordSet = 1;
constexpr int SubPasswordRemove = 2;
constexpr int SubPasswordQuery2 = 3;
constexpr int SubPasswordSet2 = 4;
constexpr int SubScreenLockState = 4;
constexpr int SubScreenLockPassword = 5;
constexpr int SubScreenLockEnable = 6;
// The password cipher's key text is the device id after its fixed five-character prefix.
constexpr int KeyTextOffset = 5;
// The kind is given to the dialog by initMode and is also the argument of
// forceSettingsProtectionDlgClose, so that a change in one setting can be aimed at the dialog that
// deals with it.
constexpr int KindSettingsPassword = 0;
constexpr int KindScreenLockPassword = 1;
constexpr int KindScreenLock = 2;
constexpr int Locked = 2;
// These two are the password states the page understands; onScreenLockReport logs any other value
// as abnormal and leaves the text field alone.
constexpr int NoScreenLockPassword = 1;
constexpr int ScreenLockPasswordSet = 2;
// Shown for a numeric screen-lock password that is set; never a password, never sent.
const QString MaskedPlaceholder = QStringLiteral("7351");

constexpr int SettingsPasswordOption = 51;
constexpr int PasswordResetOption = 79;

// The settings password travels on the legacy path whichever handler the device prefers.
QSharedPointer<InteractiveCmdHandler> passwordHandler(const Device *device)
{
    return device ? device->commandHandlerFor(SettingsPasswordOption)
                  : QSharedPointer<InteractiveCmdHandler>();
}

// No password maps to an empty digest rather than to the hash of an empty string, so "none" can be
// compared like any other value and differs from the digest of a real password.
QByteArray digestOf(const QString &password)
{
    return password.isEmpty() ? QByteArray()
                              : QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
}

} // namespace

// Takes in the password the device has now and derives all the page shows about it: the status
// text, the reset button and the stored digest. An empty string means that the device has none.
void DeviceSetting::s_PASSWORD(const QString &password)
{
    const QByteArray digest = digestOf(password);
    // The comparison must come before the stored digest is replaced at the end, or a change would
    // not be noticed. An open dialog was set up for the old password, so it is told to close.
    if (digest != _settingsPasswordDigest && _settingsDialogOpen)
        emit forceSettingsProtectionDlgClose(KindSettingsPassword);
    _hasSettingsPassword = !password.isEmpty();
    _form->le_password->setText(message(_hasSettingsPassword ? 152 : 153));
    _form->btnResetPassword->setVisible(_hasSettingsPassword);
    _settingsPasswordDigest = digest;
}

// Runs the dialog and returns true if it was accepted and the page still has a device. The enabled
// argument tells the dialog whether the protection in question is currently set.
bool DeviceSetting::runProtectionDialog(SetSettingsProtection *dialog, bool enabled, int kind)
{
    dialog->setModal(false);
    dialog->initMode(enabled, deviceType(), kind);
    // Connected before exec, because device reports keep arriving in the dialog's event loop and
    // one of them may have to close it. The flag set around exec lets s_PASSWORD know that such a
    // dialog is up.
    connect(this, &DeviceSetting::forceSettingsProtectionDlgClose, dialog, &SetSettingsProtection::slot_forceQuit);
    _settingsDialogOpen = true;
    const int answer = dialog->exec();
    _settingsDialogOpen = false;
    return answer == QDialog::Accepted && _device;
}

void DeviceSetting::on_btnSetPassword_clicked()
{
    const Device::AuthResultEx access = requestAccess(0);
    if (access.status != 0 || !_device)
        return;
    // The smart pointer owns the dialog and the cast pointer merely looks at it. It has to live to
    // the end of the method, as the confirmed password is read from the dialog after it has
    // closed.
    const std::unique_ptr<QDialog> made(createDialog(DeviceSettingDialogProvider::e_SettingsProtection));
    auto *dialog = qobject_cast<SetSettingsProtection *>(made.get());
    if (!dialog)
        return;
    // Decides how the dialog starts: with existing password data it opens in its enabled mode,
    // otherwise in the mode for a device without a password.
    const bool hasPassword = !_device->getInfo(Info::e_Device_PasswordData).isEmpty();
    if (!runProtectionDialog(dialog, hasPassword, KindSettingsPassword))
        return;
    const QSharedPointer<InteractiveCmdHandler> carrier = passwordHandler(_device);
    if (!carrier)
        return;
    QString newPassword = dialog->getConfirmedPassword();
    // An accepted dialog with an empty password is a request to remove the protection, so it is
    // sent as a removal and tracked under that sub-option.
    if (newPassword.isEmpty()) {
        bindAccess(access, Opt::SETTINGS_PASSWORD_OPT::REMOVE_OPT(false));
        carrier->removeSettingsPassword();
        trackSet(51, SubPasswordRemove);
        return;
    }
    // An id of "ABCDE1234" gives the key text "1234". A device without AES support gets an empty
    // key text, which also selects the older set sub-option below: empty goes with SubPasswordSet,
    // non-empty with SubPasswordSet2.
    const QString keyText = _device->isAesPasswordSupported()
                                ? _device->getInfo(Info::e_Device_ID).mid(KeyTextOffset)
                                : QString();
    // Bound before the handler is called, so the access obtained at the top is in place when the
    // operation goes out.
    bindAccess(access, Opt::SETTINGS_PASSWORD_OPT::SET_OPT(false));
    carrier->setSettingsPassword(newPassword, _device->sessionPassword(), keyText);
    trackSet(51, keyText.isEmpty() ? SubPasswordSet : SubPasswordSet2);
    // The page's own copy goes at once; the handler keeps what it sends.
    newPassword.fill(QLatin1Char('\0'));
}

// Removes the password directly, without the protection dialog. Unlike the removal in
// on_btnSetPassword_clicked it asks for access of kind 2 and binds nothing itself.
void DeviceSetting::on_btnRemovePassword_clicked()
{
    const QSharedPointer<InteractiveCmdHandler> carrier = passwordHandler(_device);
    if (!carrier || requestAccess(2).status != 0)
        return;
    carrier->removeSettingsPassword();
    trackSet(51, SubPasswordRemove);
}

void DeviceSetting::on_btnResetPassword_clicked()
{
    // The reset file authorises the change itself: no settings access is asked.
    if (!_device)
        return;
    {
        // The inner scope destroys the confirmation dialog before the file dialog opens. The
        // device is tested again after exec, since it can go away while the question is on screen.
        const std::unique_ptr<QDialog> confirm(createDialog(DeviceSettingDialogProvider::e_UploadConfigConfirm));
        if (!confirm || confirm->exec() != QDialog::Accepted || !_device)
            return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = _chooseFile ? _chooseFile(this, message(59), folder, message(67))
                                     : QFileDialog::getOpenFileName(this, message(59), folder, message(67));
    if (path.isEmpty() || !_device)
        return;
    QFile file(path);
    // The file is read once; one too large for any reset file is refused unread.
    QByteArray bytes;
    bool read = file.open(QIODevice::ReadOnly) && file.size() <= MaxResetFileSize;
    if (read) {
        // Reading up to one byte past the limit catches a file that grew after its size was
        // checked. The file is opened without text mode, so its bytes reach the handler with no
        // line-end conversion.
        bytes = file.read(MaxResetFileSize + 1);
        read = file.error() == QFileDevice::NoError && bytes.size() <= MaxResetFileSize;
    }
    if (!read) {
        QMessageBox::warning(this, message(60), message(62).arg(path));
        return;
    }
    qDebug() << "DeviceSetting: password reset file of" << bytes.size() << "bytes";
    if (const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(PasswordResetOption, 0))
        carrier->resetPassword(bytes);
}

void DeviceSetting::on_btnSetScreenLockPw_clicked(bool)
{
    if (requestAccess(2).status != 0 || !_device)
        return;
    const std::unique_ptr<QDialog> made(createDialog(DeviceSettingDialogProvider::e_SettingsProtection));
    auto *dialog = qobject_cast<SetSettingsProtection *>(made.get());
    // The current password state picks the dialog's mode. Cancelling, or losing the device during
    // the dialog, ends here with nothing sent.
    if (!dialog || !runProtectionDialog(dialog, _screenLockPasswordState == ScreenLockPasswordSet, KindScreenLockPassword))
        return;
    if (const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(67, SubScreenLockPassword)) {
        carrier->setScreenLockPassword(dialog->getConfirmedPassword());
        trackSet(67, SubScreenLockPassword);
    }
}

void DeviceSetting::on_btnSetScreenLock_clicked(bool)
{
    if (requestAccess(2).status != 0 || !_device)
        return;
    const std::unique_ptr<QDialog> made(createDialog(DeviceSettingDialogProvider::e_SettingsProtection));
    auto *dialog = qobject_cast<SetSettingsProtection *>(made.get());
    if (!dialog || !runProtectionDialog(dialog, _screenLockState == Locked, KindScreenLock))
        return;
    // The handler is fetched after the dialog has closed, so it is the one in force at the time of
    // sending. What is sent is the dialog's final choice, not the opposite of the state known
    // before.
    if (const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(67, SubScreenLockEnable)) {
        carrier->setScreenLockEnabled(dialog->isProtectionEnabled());
        trackSet(67, SubScreenLockEnable);
    }
}

bool DeviceSetting::onSettingsPasswordReport(const Report &report)
{
    if (report.isFailure() || report.status != 2)
        return false;
    // Needed for the set replies below: whether the preferred handler is a REST one decides where
    // the new password is read from.
    const QSharedPointer<InteractiveCmdHandler> preferred = handler();
    switch (report.subopt) {
    case SubPasswordQuery:
    case SubPasswordQuery2: {
        Opt::TYPED_REPLY_DATA<QByteArray> password;
        if (!report.data || !decode(report, &password))
            return false;
        // The reply may be padded: the bytes a, b, c, 0, 0 are cut to "abc". A zero in first place
        // gives an empty string, which s_PASSWORD treats as no password. Without any zero the
        // whole value is used.
        const qsizetype end = password.value.indexOf('\0');
        s_PASSWORD(QString::fromLatin1(end < 0 ? password.value : password.value.left(end)));
        password.value.fill('\0');
        break;
    }
    case SubPasswordSet:
    case SubPasswordSet2:
        // With a REST handler the password data is read from the device object at once. Otherwise
        // the device is queried, and its answer comes back through the query cases above.
        if (preferred && preferred->isRESTful() && _device)
            s_PASSWORD(_device->getInfo(Info::e_Device_PasswordData));
        else
            query(Opt::SETTINGS_PASSWORD_OPT::QUERY_OPT(false));
        // The signage requests carry the settings password, so those rows are loaded again now
        // that it has changed.
        reloadSignage();
        break;
    // The controls show the removal immediately; the query that follows brings the flag and the
    // digest into line through s_PASSWORD.
    case SubPasswordRemove:
        _form->le_password->setText(message(153));
        _form->btnRemovePassword->setEnabled(false);
        _form->btnResetPassword->hide();
        query(Opt::SETTINGS_PASSWORD_OPT::QUERY_OPT(false));
        reloadSignage();
        break;
    default:
        break;
    }
    return false;
}

bool DeviceSetting::onTokenReport(const Report &report)
{
    if (report.isFailure()) {
        // Without a login the fields stay empty: the line says why until a login succeeds or the
        // page loads anew.
        showStatusMessage(report.message, true);
        _statusCountdown = 0;
        _loginNotice = report.message;
        return true;
    }
    // A successful login clears the earlier refusal before the password state is taken from the
    // device object, so the notice kept by the failure branch does not outlast it.
    if (report.status == 2 && _device) {
        clearPasswordRefusal();
        s_PASSWORD(_device->getInfo(Info::e_Device_PasswordData));
    }
    return false;
}

bool DeviceSetting::onPasswordResetReport(const Report &report)
{
    // Whatever the device did, the signage rows ask again under the password it has now.
    if (report.isFailure())
        reloadSignage();
    return false;
}

bool DeviceSetting::onScreenLockReport(const Report &report)
{
    if (report.isFailure() || report.status != 2)
        return false;
    // A confirmed change is not copied into the page's state. The device is asked for its lock
    // state instead, and the answer runs through the rest of this method.
    if (report.subopt == SubScreenLockPassword || report.subopt == SubScreenLockEnable) {
        query(Opt::DISPLAY_SETTING_2_OPT::QUERY_SCREEN_LOCK_STATE_OPT(false));
        return false;
    }
    if (report.subopt != SubScreenLockState)
        return false;
    Opt::DISPLAY_SETTING_2_DEVICE_SCREEN_LOCK_STATE_DATA state;
    if (!decode(report, &state)) {
        qDebug() << "failed to parseScreenLockStateData";
        return false;
    }
    _form->btnSetScreenLock->setIcon(QIcon(state.lockState == Locked ? QStringLiteral(":/icons/icons/lock.png")
                                                                     : QStringLiteral(":/icons/icons/unlock.png")));
    // The echo mode is switched along with the text: the "no password" message must be readable,
    // while the placeholder for a set password has to appear as dots.
    if (state.passwordState == NoScreenLockPassword) {
        _form->leScreenLockState->setEchoMode(QLineEdit::Normal);
        _form->leScreenLockState->setText(message(325));
    } else if (state.passwordState == ScreenLockPasswordSet) {
        if (DevDef::usesNumericPassword(deviceType())) {
            _form->leScreenLockState->setEchoMode(QLineEdit::Password);
            _form->leScreenLockState->setText(MaskedPlaceholder);
        }
    } else {
        qDebug() << "statusCallback" << "abnormal screen password state";
    }
    // Both comparisons need the previous values, so the members are updated after them. The lock
    // and its password are compared separately: a change in one closes only the dialog of that
    // kind.
    if (state.lockState != _screenLockState)
        emit forceSettingsProtectionDlgClose(KindScreenLock);
    if (state.passwordState != _screenLockPasswordState)
        emit forceSettingsProtectionDlgClose(KindScreenLockPassword);
    _screenLockState = state.lockState;
    _screenLockPasswordState = state.passwordState;
    return false;
}
