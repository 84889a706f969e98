#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "core/mysetting.h"
#include "devopt/devicecipher.h"
#include "dialogs/setsettingsprotection.h"
#include "devicemanager/deviceauthdelegate.h"
#include "legacy/operationstatusmsg.h"
#include "pages/devicesettings/devicesetting.h"
#include "peers/httpspeer.h"
#include "support/scriptedprompts.h"
#include "support/settingspage.h"
#include "support/socketthreadsettle.h"
#include "ui_devicesetting.h"

namespace {

using namespace SettingsPeer;

const QByteArray ScreenLock = R"({"screen_lock_support": true})";
// Firmware of the test model without the enciphered password form.
const QString ClearFirmware = QStringLiteral("2.6.1");

QStringList g_log;

void captureLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_log.append(text);
}

// The protection dialog's answer: a new password typed twice, or the first choice (off, remove,
// unlocked) with an empty password.
ModalScript::Step protect(const QString &password)
{
    return [password](QDialog *dialog) {
        if (password.isEmpty()) {
            dialog->findChild<QRadioButton *>(QStringLiteral("rbSettingsProtectionDisable"))->click();
        } else {
            dialog->findChild<QRadioButton *>(QStringLiteral("rbSettingsProtectionEnable"))->click();
            dialog->findChild<QLineEdit *>(QStringLiteral("leNewPassword"))->setText(password);
            dialog->findChild<QLineEdit *>(QStringLiteral("leConfirmPassword"))->setText(password);
        }
        clickAndClose(dialog, "btnOK");
    };
}

void queryPassword(LoadedPage &loaded)
{
    loaded.peer.dev()->commandHandler(Device::e_PreferredHandler)->query(DevOptDef::SETTINGS_PASSWORD_OPT(false));
}

} // namespace

// The security topic of the settings page against a simulated device: the settings password as
// the device reports it, set and removed through the protection dialog, the forgotten-password
// reset file, and the screen lock with its password. No password reaches the log.
class tst_DeviceSettingLocks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        PeerDevice::setUpRoutineTiming();
        MySetting::getInstance()->set(QStringLiteral("LanguageID"), QStringLiteral("5"));
    }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void reportedPassword_data();
    void reportedPassword();
    void setOrRemovePassword_data();
    void setOrRemovePassword();
    void dialogClosedWhenThePasswordChanges();
    void noPasswordInTheLog();
    void screenLockStates_data();
    void screenLockStates();
    void screenLockDialogs();
    void resetFile_data();
    void resetFile();
    void passwordOnARestfulPreferredDevice();
    void renameAsksForTheDevicePassword_data();
    void renameAsksForTheDevicePassword();
    void cancelledLoginIsNotAskedForByThePoll();
    void loginAskedAgainOnRefresh_data();
    void loginAskedAgainOnRefresh();
    void passwordForThisTimeLogsInThePage();
    void firstRenameAfterTheLoginKeepsTheName();
    void passwordRefusalClearedOnEveryPath_data();
    void passwordRefusalClearedOnEveryPath();
};

void tst_DeviceSettingLocks::reportedPassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("a password") << "abc" << true;
    QTest::newRow("bytes after a zero byte do not count") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd") << true;
    QTest::newRow("a zero byte first: none") << QString(QChar(0)) + QStringLiteral("cd") << false;
    QTest::newRow("empty") << "" << false;
}

void tst_DeviceSettingLocks::reportedPassword()
{
    QFETCH(QString, password);
    QFETCH(bool, enabled);
    LoadedPage loaded;
    // Firmware that answers the password in the clear: the bytes below are the reply's own.
    QVERIFY(loaded.start(ClearFirmware));
    Ui_DeviceSetting *form = loaded.form();
    // From a known opposite state, so that the reply is what changes the row.
    loaded.page.s_PASSWORD(enabled ? QString() : QStringLiteral("x"));
    loaded.peer.state().settingsPassword = password;
    queryPassword(loaded);
    QTRY_COMPARE_WITH_TIMEOUT(form->le_password->text(), message(enabled ? 152 : 153), Wait);
    QCOMPARE(loaded.page.hasSettingsPassword(), enabled);
    QCOMPARE(form->btnResetPassword->isHidden(), !enabled);
    // The Remove button stays hidden: removal goes through the dialog.
    QVERIFY(form->btnRemovePassword->isHidden());
}

void tst_DeviceSettingLocks::setOrRemovePassword_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("sub");
    QTest::newRow("set in the clear") << ClearFirmware << "" << "Newpass12" << 1;
    QTest::newRow("set sealed with the device's key") << PageFirmware << "" << "Newpass12" << 4;
    QTest::newRow("empty confirmed password: REMOVE") << ClearFirmware << "oldpass1" << "" << 2;
}

void tst_DeviceSettingLocks::setOrRemovePassword()
{
    QFETCH(QString, firmware);
    QFETCH(QString, current);
    QFETCH(QString, typed);
    QFETCH(int, sub);
    PageDialogs dialogs;
    LoadedPage loaded;
    QVERIFY(loaded.start(firmware, {}, PageModel, current));
    // The password is given once and not kept: the set must carry it.
    Device::AuthResult &answer = loaded.peer.device.manager().authAnswer;
    answer.password = current;
    answer.accepted = current.isEmpty();
    const int from = int(loaded.peer.heard.size());
    bool enabledAtStart = false;
    ModalScript script;
    script.then([&](QDialog *dialog) {
        enabledAtStart = dialog->findChild<QRadioButton *>(QStringLiteral("rbSettingsProtectionEnable"))->isChecked();
        protect(typed)(dialog);
    });
    loaded.form()->btnSetPassword->click();
    QCOMPARE(script.seen, QStringList{QStringLiteral("SetSettingsProtection")});
    QCOMPARE(enabledAtStart, !current.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(loaded.peer.count(51, sub, from), 1, Wait);
    QCOMPARE(loaded.peer.count(51, 1, from) + loaded.peer.count(51, 2, from) + loaded.peer.count(51, 4, from), 1);
    QVERIFY(loaded.peer.device.manager().refusals.isEmpty());

    SimulatedDeviceState &state = loaded.peer.state();
    if (sub == 4) {
        const QString keyText = loaded.peer.dev()->getInfo(Device::DeviceInfo::e_Device_ID).mid(5);
        QVERIFY(DevDef::compareAesDevicePassword(keyText, state.sealedSettingsPassword, typed));
        QVERIFY(state.settingsPassword.isEmpty());
    } else {
        QCOMPARE(state.settingsPassword, typed);
    }
    // The page asks again and shows what the device now has.
    QTRY_COMPARE_WITH_TIMEOUT(loaded.form()->le_password->text(), message(typed.isEmpty() ? 153 : 152), Wait);
}

void tst_DeviceSettingLocks::dialogClosedWhenThePasswordChanges()
{
    PageDialogs dialogs;
    LoadedPage loaded;
    QVERIFY(loaded.start(ClearFirmware));
    loaded.page.s_PASSWORD(QStringLiteral("first"));
    const int from = int(loaded.peer.heard.size());
    bool openAfterSame = false;
    bool openAfterChange = true;
    ModalScript script;
    script.then([&](QDialog *dialog) {
        loaded.page.s_PASSWORD(QStringLiteral("first"));
        openAfterSame = dialog->isVisible();
        loaded.page.s_PASSWORD(QStringLiteral("second"));
        openAfterChange = dialog->isVisible();
        if (openAfterChange)
            protect(QStringLiteral("Newpass12"))(dialog);
    });
    loaded.form()->btnSetPassword->click();
    QVERIFY(openAfterSame);
    QVERIFY(!openAfterChange);
    QVERIFY(loaded.settled());
    QCOMPARE(loaded.peer.count(51, 1, from) + loaded.peer.count(51, 4, from), 0);
}

void tst_DeviceSettingLocks::noPasswordInTheLog()
{
    const QString secret = QStringLiteral("Zq9secretpw");
    PageDialogs dialogs;
    LoadedPage loaded;
    QVERIFY(loaded.start(ClearFirmware));
    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    ModalScript script;
    script.then(protect(secret));
    loaded.form()->btnSetPassword->click();
    const bool reached = QTest::qWaitFor([&] { return loaded.peer.state().settingsPassword == secret; }, Wait);
    // The page's own re-query and the poll's bring the password back through the page.
    const bool shown = QTest::qWaitFor([&] { return loaded.form()->le_password->text() == message(152); }, Wait);
    queryPassword(loaded);
    QVERIFY(loaded.settled());
    qInstallMessageHandler(previous);
    QVERIFY(reached);
    QVERIFY(shown);
    QVERIFY(!g_log.isEmpty());
    for (const QString &line : std::as_const(g_log))
        QVERIFY2(!line.contains(secret), qPrintable(line));
}

void tst_DeviceSettingLocks::screenLockStates_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("enable");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("masked");
    QTest::addColumn<int>("lockState");
    // The device's enable byte: 0 locked, 1 unlocked.
    QTest::newRow("unlocked, no password") << PageModel << 1 << "" << message(325) << false << 1;
    QTest::newRow("locked, numeric password: the placeholder") << "ZP-J74" << 0 << "1234" << "7351" << true << 2;
    QTest::newRow("a password on a type without numeric ones: unchanged") << PageModel << 1 << "1234" << "" << false << 1;
}

void tst_DeviceSettingLocks::screenLockStates()
{
    QFETCH(QString, model);
    QFETCH(int, enable);
    QFETCH(QString, password);
    QFETCH(bool, masked);
    QFETCH(int, lockState);
    LoadedPage loaded;
    loaded.peer.state().screenLockEnable = enable;
    loaded.peer.state().screenLockPassword = password;
    QVERIFY(loaded.start(PageFirmware, ScreenLock, model));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.page.screenLockState(), lockState, Wait);
    QCOMPARE(loaded.page.screenLockPasswordState(), password.isEmpty() ? 1 : 2);
    QLineEdit *field = loaded.form()->leScreenLockState;
    QTEST(field->text(), "text");
    QCOMPARE(field->echoMode() == QLineEdit::Password, masked);
}

void tst_DeviceSettingLocks::screenLockDialogs()
{
    PageDialogs dialogs;
    LoadedPage loaded;
    QVERIFY(loaded.start(PageFirmware, ScreenLock));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.page.screenLockPasswordState(), 1, Wait);
    Ui_DeviceSetting *form = loaded.form();
    // Its group opens on a click, as the settings password's is open.
    form->gbScreenLock->setChecked(true);
    loaded.page.on_gbScreenLock_clicked(true);

    // A new screen-lock password reaches the device, and the page reads the state back.
    ModalScript script;
    script.then(protect(QStringLiteral("4321")));
    form->btnSetScreenLockPw->click();
    QCOMPARE(script.seen, QStringList{QStringLiteral("SetSettingsProtection")});
    QVERIFY2(loaded.peer.device.manager().refusals.isEmpty(),
             qPrintable(QString::number(loaded.peer.device.manager().refusals.value(0).first)));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.peer.state().screenLockPassword, QStringLiteral("4321"), Wait);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.page.screenLockPasswordState(), 2, Wait);
    // Not a numeric type: the field keeps its text, and the password never shows.
    QCOMPARE(form->leScreenLockState->text(), message(325));

    // The lock: a change of the lock state closes the lock dialog, not the password one.
    QSignalSpy closes(&loaded.page, &DeviceSetting::forceSettingsProtectionDlgClose);
    bool lockDialogOpen = true;
    script.then([&](QDialog *dialog) {
        loaded.peer.state().screenLockEnable = 0;
        loaded.page.timer_timeout();
        lockDialogOpen = !QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, Wait);
        if (dialog->isVisible())
            dialog->reject();
    });
    form->btnSetScreenLock->click();
    QVERIFY(!lockDialogOpen);
    QCOMPARE(closes.size(), 1);
    QCOMPARE(closes.first().first().toInt(), 2);
    QCOMPARE(loaded.page.screenLockState(), 2);

    // Unlocking through the dialog, now preset to locked.
    bool presetLocked = false;
    script.then([&](QDialog *dialog) {
        presetLocked = dialog->findChild<QRadioButton *>(QStringLiteral("rbSettingsProtectionEnable"))->isChecked();
        dialog->findChild<QRadioButton *>(QStringLiteral("rbSettingsProtectionDisable"))->click();
        clickAndClose(dialog, "btnOK");
    });
    form->btnSetScreenLock->click();
    QVERIFY(presetLocked);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.peer.state().screenLockEnable, 1, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.page.screenLockState(), 1, Wait);
}

void tst_DeviceSettingLocks::resetFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("sent");
    QTest::newRow("readable: its bytes unchanged") << "good" << true;
    QTest::newRow("missing: the warning, nothing sent") << "missing" << false;
    QTest::newRow("above 64 MiB: the warning, nothing sent") << "large" << false;
    QTest::newRow("notice closed: no file asked") << "closed" << false;
}

void tst_DeviceSettingLocks::resetFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, sent);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("reset.bin"));
    const QByteArray bytes = QByteArray::fromHex("00ff10") + QByteArray("reset-file");
    if (kind == QLatin1String("good") || kind == QLatin1String("closed")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    } else if (kind == QLatin1String("large")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(DeviceSetting::MaxResetFileSize + 1));
    }
    PageDialogs dialogs;
    LoadedPage loaded;
    // The device has a password nobody here knows: the reset needs none.
    QVERIFY(loaded.start(ClearFirmware, {}, PageModel, QStringLiteral("forgotten1")));
    loaded.grantAccess(false);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.form()->btnResetPassword->isHidden(), Wait);
    const int requests = loaded.peer.device.manager().passwordRequests;
    QStringList asked;
    loaded.page.setFileChooser([&](QWidget *, const QString &caption, const QString &, const QString &filter) {
        asked << caption << filter;
        return path;
    });
    ModalScript script;
    script.then([&](QDialog *dialog) {
        clickAndClose(dialog, kind == QLatin1String("closed") ? "pushButton_2" : "pushButton");
    });
    if (!sent && kind != QLatin1String("closed"))
        script.then([](QDialog *dialog) { dialog->accept(); });
    loaded.form()->btnResetPassword->click();
    QStringList expected = {QStringLiteral("UploadConfigConfirm")};
    if (!sent && kind != QLatin1String("closed"))
        expected << QStringLiteral("QMessageBox");
    QCOMPARE(script.seen, expected);
    QCOMPARE(asked, kind == QLatin1String("closed") ? QStringList{} : (QStringList{message(59), message(67)}));
    if (sent) {
        QTRY_COMPARE_WITH_TIMEOUT(loaded.peer.channel.content(79, 0), bytes, Wait);
    } else {
        QVERIFY(loaded.settled());
        QVERIFY(loaded.peer.channel.content(79, 0).isEmpty());
    }
    QCOMPARE(loaded.peer.device.manager().passwordRequests, requests);
}

// A device that prefers its RESTful handler still has its settings password set and removed from
// the page: the password travels on the legacy path, whose own support decides.
void tst_DeviceSettingLocks::passwordOnARestfulPreferredDevice()
{
    const QString current = QStringLiteral("oldpass1");
    const QString typed = QStringLiteral("Newpass12");
    PageDialogs dialogs;
    PeerDevice peer;
    QVERIFY(peer.startRestfulPreferred(current));
    QVERIFY(Device::checkPassword(peer.device, current, Device::e_GrantOnMatch).status == 0);
    DeviceSetting page;
    page.setSetReplyTimeout(3000);
    page.init(peer.device);
    page.pollTimer()->stop();
    QTRY_VERIFY_WITH_TIMEOUT(page.loadProgress()->isHidden(), Wait);
    QVERIFY(!page.form()->gbSettingsLock->isHidden());
    QVERIFY(!page.form()->btnSetPassword->isHidden());

    ModalScript script;
    script.then(protect(typed));
    page.form()->btnSetPassword->click();
    SimulatedDeviceState &state = peer.peer.state();
    const QString keyText = peer.device->getInfo(Device::DeviceInfo::e_Device_ID).mid(5);
    QTRY_VERIFY_WITH_TIMEOUT(state.settingsPassword == typed
                                 || DevDef::compareAesDevicePassword(keyText, state.sealedSettingsPassword, typed),
                             Wait);
    QTRY_VERIFY_WITH_TIMEOUT(peer.device->isPasswordMatched(typed), Wait);

    script.then(protect(QString()));
    page.form()->btnSetPassword->click();
    QTRY_VERIFY_WITH_TIMEOUT(state.settingsPassword.isEmpty() && state.sealedSettingsPassword.isEmpty(), Wait);
    QVERIFY(peer.manager().refusals.isEmpty());
    page.on_btn_ok_clicked();
}

void tst_DeviceSettingLocks::renameAsksForTheDevicePassword_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::newRow("sealed password (ZB-B8 3.1.0)") << PageModel << "3.1.0";
    QTest::newRow("password in the clear (ZB-B8 2.6.1)") << PageModel << ClearFirmware;
    QTest::newRow("sealed password (ZB-E21 3.1.2.7)") << "ZeloBeam-ZB-E21" << "3.1.2.7";
}

// A device whose settings password was set in the clear, as `zelo-simdevice --password` sets it:
// renaming it from the page asks for the password through the manager's prompt, once per Apply.
// A wrong one is refused and sends nothing; the right one renames the device, and no refusal
// for the password stays in the status line.
void tst_DeviceSettingLocks::renameAsksForTheDevicePassword()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    const QString password = QStringLiteral("Secret12");
    LoadedPage loaded;
    QVERIFY(loaded.start(firmware, {}, model, password));
    Device *device = loaded.peer.dev();
    device->setAuthDelegate(new _DeviceAuthDelegate);
    SettingsPeer::ScriptedPrompter prompter;
    Ui_DeviceSetting *form = loaded.form();
    const QString before = loaded.peer.state().deviceName;
    const auto apply = [&](const QString &typed, const QString &name) {
        prompter.password = typed;
        form->le_Device_Name->setText(name);
        form->btnSetDeviceName->setEnabled(true);
        form->btnSetDeviceName->click();
    };

    apply(QStringLiteral("secret12"), QStringLiteral("Lab 7"));
    QCOMPARE(prompter.titles.size(), 1);
    QVERIFY(loaded.settled());
    QCOMPARE(loaded.peer.count(58, 1), 0);
    QCOMPARE(loaded.peer.state().deviceName, before);
    QCOMPARE(form->le_Device_Name->text(), before);

    // What an operation refused for the password left in the status line goes as soon as the
    // password is taken.
    loaded.page.showStatusMessage(message(54), true);
    apply(password, QStringLiteral("Lab 7"));
    QCOMPARE(prompter.titles.size(), 2);
    QVERIFY(form->label_status_1->text() != message(54));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.peer.state().deviceName, QStringLiteral("Lab 7"), Wait);
}

// A page polling a device whose HTTPS API wants a token it does not have: every poll fails, and
// the device asks for the password. After the user cancels, the failing polls ask no more, nor
// does anything once the page is closed; the user's next action asks again.
void tst_DeviceSettingLocks::cancelledLoginIsNotAskedForByThePoll()
{
    PeerDevice peer;
    QVERIFY(peer.startRestfulPreferred(QStringLiteral("oldpass1")));
    peer.api->state().tokenRequired = true;
    TestDeviceManager &manager = peer.manager();
    manager.authAnswer = {QString(), 1, false};
    const int before = manager.passwordRequests;
    const auto polled = [&] { return peer.api->peer().requests().size(); };

    auto page = std::make_unique<DeviceSetting>();
    page->setPollInterval(100);
    page->init(peer.device);
    QTRY_VERIFY_WITH_TIMEOUT(manager.passwordRequests > before, Wait);
    const int asked = manager.passwordRequests;
    const qsizetype after = polled();
    QTRY_VERIFY_WITH_TIMEOUT(polled() >= after + 10, Wait);
    QCOMPARE(manager.passwordRequests, asked);

    page->on_btn_ok_clicked();
    page.reset();
    QVERIFY(!QTest::qWaitFor([&] { return manager.passwordRequests != asked; }, 1000));

    QCOMPARE(Device::requestSettingsAccess(peer.device, Device::e_BindToNextOperation).status, 1);
    QCOMPARE(manager.passwordRequests, asked + 1);
}

// A device whose HTTPS API wants a login: the poll's prompt is cancelled, or its password is
// refused by the device. The fields stay empty and the status line says why, through the polls
// that follow; Refresh asks once more, and the right password fills the page and clears the line.
void tst_DeviceSettingLocks::loginAskedAgainOnRefresh_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("notice");

    QTest::newRow("cancelled") << QString() << 1 << QStringLiteral("[RESTful] ") + message(283);
    QTest::newRow("refused by the device") << QStringLiteral("Wrong123") << 0
                                           << QStringLiteral("[RESTful] ") + getGeneralErrorMsg(6);
}

void tst_DeviceSettingLocks::loginAskedAgainOnRefresh()
{
    QFETCH(QString, typed);
    QFETCH(int, status);
    QFETCH(QString, notice);
    PeerDevice peer;
    QVERIFY(peer.startRestfulPreferred(QStringLiteral("oldpass1")));
    SimulatedDeviceState &state = peer.api->state();
    state.tokenRequired = true;
    TestDeviceManager &manager = peer.manager();
    manager.authAnswer = {typed, status, true};
    const int before = manager.passwordRequests;
    const auto polled = [&] { return peer.api->peer().requests().size(); };

    DeviceSetting page;
    page.setPollInterval(100);
    page.init(peer.device);
    Ui_DeviceSetting *form = page.form();
    QTRY_COMPARE_WITH_TIMEOUT(form->label_status_1->text(), notice, Wait);
    const qsizetype after = polled();
    QTRY_VERIFY_WITH_TIMEOUT(polled() >= after + 10, Wait);
    QCOMPARE(manager.passwordRequests, before + 1);
    QCOMPARE(form->label_status_1->text(), notice);
    QVERIFY(form->le_ZLB_Model->text().isEmpty());

    manager.authAnswer = {QStringLiteral("oldpass1"), 0, true};
    form->btnRefresh->click();
    QTRY_COMPARE_WITH_TIMEOUT(form->le_ZLB_Model->text(), state.model, Wait);
    QCOMPARE(manager.passwordRequests, before + 2);
    QVERIFY(form->label_status_1->text() != notice);
    QVERIFY(peer.device->isPasswordAccessGranted());
}

// The right password typed at the poll's prompt without "Keep": the page logs in and fills, and
// its polls ask no more; the device grants no settings access for it.
void tst_DeviceSettingLocks::passwordForThisTimeLogsInThePage()
{
    PeerDevice peer;
    QVERIFY(peer.startRestfulPreferred(QStringLiteral("oldpass1")));
    SimulatedDeviceState &state = peer.api->state();
    state.tokenRequired = true;
    TestDeviceManager &manager = peer.manager();
    manager.authAnswer = {QStringLiteral("oldpass1"), 0, false};
    const int before = manager.passwordRequests;
    const auto polled = [&] { return peer.api->peer().requests().size(); };

    auto page = std::make_unique<DeviceSetting>();
    page->setPollInterval(100);
    page->init(peer.device);
    QTRY_COMPARE_WITH_TIMEOUT(page->form()->le_ZLB_Model->text(), state.model, Wait);
    const qsizetype after = polled();
    QTRY_VERIFY_WITH_TIMEOUT(polled() >= after + 10, Wait);
    QCOMPARE(manager.passwordRequests, before + 1);
    QVERIFY(!peer.device->isPasswordAccessGranted());

    // The login ends with the page, and nothing asks for it meanwhile.
    const QSharedPointer<InteractiveCmdHandler> restful = peer.device->commandHandler(Device::e_PreferredHandler);
    QCOMPARE(restful->token(), state.token);
    page->on_btn_ok_clicked();
    page.reset();
    QVERIFY(restful->token().isEmpty());
    QVERIFY(!restful->authInfo().contains(QStringLiteral("oldpass1")));
    QVERIFY(!QTest::qWaitFor([&] { return manager.passwordRequests != before + 1; }, 1000));
}

// Apply on a device that wants a login: the prompt's password logs in, the rename goes out with the
// token, and the row keeps the new name although the device's information, read on the token,
// may answer first with the old one.
void tst_DeviceSettingLocks::firstRenameAfterTheLoginKeepsTheName()
{
    PeerDevice peer;
    QVERIFY(peer.startRestfulPreferred(QStringLiteral("oldpass1")));
    SimulatedDeviceState &state = peer.api->state();
    state.tokenRequired = true;
    TestDeviceManager &manager = peer.manager();
    manager.authAnswer = {QString(), 1, false};
    DeviceSetting page;
    page.setPollInterval(100);
    page.init(peer.device);
    Ui_DeviceSetting *form = page.form();
    QTRY_VERIFY_WITH_TIMEOUT(!form->label_status_1->text().isEmpty(), Wait);

    // The device renames itself only after it has answered the information read with its old
    // name, as a device that serves its connections in parallel may.
    HttpsPeer &rest = peer.api->peer();
    const QByteArray renameTarget = QByteArrayLiteral("/Zelo/v1/Deviceinfo/DeviceName");
    const QString oldName = state.deviceName;
    QObject::connect(&rest, &HttpsPeer::requestReceived, &rest, [&] {
        const HttpsPeer::Request &last = rest.requests().last();
        if (last.method != "POST" || last.target != renameTarget)
            return;
        state.deviceName = oldName;
        HttpsPeer::Reply held;
        held.chunks = {QByteArrayLiteral(R"({"message":"OK"})")};
        held.headers = {{"Content-Type", "application/json"}};
        held.behaviour = HttpsPeer::Reply::e_Hold;
        rest.setReply(renameTarget, held);
    }, Qt::DirectConnection);

    manager.authAnswer = {QStringLiteral("oldpass1"), 0, true};
    form->le_Device_Name->setText(QStringLiteral("RefRest"));
    form->btnSetDeviceName->setEnabled(true);
    form->btnSetDeviceName->click();
    QTRY_COMPARE_WITH_TIMEOUT(form->le_ZLB_Model->text(), state.model, Wait);
    QCOMPARE(rest.requests().last().target, QByteArrayLiteral("/Zelo/v1/Deviceinfo/All"));
    QVERIFY(rest.requests().at(rest.requests().size() - 2).header("token") == state.token.toUtf8());
    state.deviceName = QStringLiteral("RefRest");
    rest.releaseHeld(renameTarget);
    QTRY_COMPARE_WITH_TIMEOUT(form->label_status_1->text(),
                              QStringLiteral("[RESTful] ") + getOperationStatusMsg(58, 1, 2, 0), Wait);
    QCOMPARE(form->le_Device_Name->text(), QStringLiteral("RefRest"));
    QCOMPARE(peer.device->getInfo(Device::DeviceInfo::e_Device_Name), QStringLiteral("RefRest"));
}

// What an operation refused for the password left in the status line, as the legacy handler or
// the RESTful one words it, goes as soon as a change on any row takes the password.
void tst_DeviceSettingLocks::passwordRefusalClearedOnEveryPath_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("prefix");

    for (const char *button : {"btnSetDeviceName", "btnSleepTimer", "btnResetSchedule"}) {
        QTest::addRow("%s, legacy text", button) << QString::fromLatin1(button) << QString();
        QTest::addRow("%s, RESTful text", button) << QString::fromLatin1(button) << QStringLiteral("[RESTful] ");
    }
}

void tst_DeviceSettingLocks::passwordRefusalClearedOnEveryPath()
{
    QFETCH(QString, button);
    QFETCH(QString, prefix);
    const QString password = QStringLiteral("Secret12");
    LoadedPage loaded;
    QVERIFY(loaded.start(ClearFirmware, {}, PageModel, password));
    loaded.peer.dev()->setAuthDelegate(new _DeviceAuthDelegate);
    SettingsPeer::ScriptedPrompter prompter;
    prompter.password = password;
    // A dialog the row opens after the password is taken is closed unanswered.
    ModalScript dialogs;
    Ui_DeviceSetting *form = loaded.form();
    const QString refusal = prefix + message(54);
    loaded.page.showStatusMessage(refusal, true);

    auto *row = loaded.page.findChild<QPushButton *>(button);
    QVERIFY(row);
    row->setEnabled(true);
    row->click();
    QCOMPARE(prompter.titles.size(), 1);
    QVERIFY(form->label_status_1->text() != refusal);
}

QTEST_MAIN(tst_DeviceSettingLocks)
#include "tst_devicesettinglocks.moc"
