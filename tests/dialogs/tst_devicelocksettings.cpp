/*
 * Checks that what a user picks in the protection, screen-lock and reboot dialogs ends up in a
 * simulated device. Each table row names a setting, its value before, the user's input and the
 * value expected after. The test fills the peer's state, starts the device, gets password access
 * where a password is set, runs the dialog and hands its result to the preferred command handler.
 * The outcome is read from the peer itself, not from the program's copy of the device data.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>

#include "command/interface/interactivecmdhandler.h"
#include "devopt/devicetype.h"
#include "dialogs/resetdevicescheculesetting.h"
#include "dialogs/setsettingsprotection.h"
#include "support/peerdevice.h"
#include "support/socketthreadsettle.h"
#include "widgets/mylineedit.h"

namespace {

using Info = Device::DeviceInfo;

// The first three values are passed to the protection dialog as its kind, so their numbers must
// match what initMode() expects. The daily reboot has a dialog of its own.
enum Setting { SettingsPassword = 0, ScreenLockPassword = 1, ScreenLock = 2, DailyReboot = 3 };

// Firmware that keeps the settings password in the clear, and firmware with the screen lock.
const QString PlainPasswordFirmware = QStringLiteral("2.6.1");
const QString ScreenLockFirmware = QStringLiteral("2.7.5");

// What the simulated device holds for the setting, as text.
QString peerValue(const SimulatedDeviceState &state, int setting)
{
    switch (setting) {
    case SettingsPassword:
        return state.settingsPassword;
    case ScreenLockPassword:
        return state.screenLockPassword;
    case ScreenLock:
        // The argument byte as it travels: 0 locked, 1 unlocked.
        return QString::number(state.screenLockEnable);
    default:
        // The numbers are not padded, so a reboot at 03:30 reads "3:30". A peer without a schedule
        // holds 127 in both fields and reads "127:127".
        return QStringLiteral("%1:%2").arg(state.resetHour).arg(state.resetMinute);
    }
}

// Runs the protection dialog of that kind as the settings page does and sends its result the
// way the page does; false when the dialog was not accepted.
bool applyLockDialog(Device *device, int kind, bool enable, const QString &typed)
{
    SetSettingsProtection dialog;
    const int deviceType = DevDef::deviceTypeFromModelName(device->getInfo(Info::e_Device_FirmwareName));
    // Typed first, then the choice: what is left in the fields must not count after "off".
    dialog.initMode(true, deviceType, kind);
    dialog.show();
    QTest::keyClicks(dialog.findChild<MyLineEdit *>(QStringLiteral("leNewPassword")), typed);
    QTest::keyClicks(dialog.findChild<MyLineEdit *>(QStringLiteral("leConfirmPassword")), typed);
    const char *choice = enable ? "rbSettingsProtectionEnable" : "rbSettingsProtectionDisable";
    dialog.findChild<QRadioButton *>(QString::fromLatin1(choice))->click();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
    // A refused input leaves the dialog unaccepted. Nothing is sent then, and the false return
    // fails the row.
    if (dialog.result() != QDialog::Accepted)
        return false;

    const QSharedPointer<InteractiveCmdHandler> handler = device->commandHandler(Device::e_PreferredHandler);
    // Empty after "off", even if the fields still hold text. For the settings password an empty
    // result selects the separate remove command.
    const QString password = dialog.getConfirmedPassword();
    if (kind == SettingsPassword) {
        if (password.isEmpty())
            handler->removeSettingsPassword();
        else
            handler->setSettingsPassword(password, QString(), QString());
    } else if (kind == ScreenLockPassword) {
        // Removal takes the same call as setting: an empty password clears the one on the device.
        handler->setScreenLockPassword(password);
    } else {
        // The dialog's sense is the reverse of the peer's byte: protection enabled locks the
        // screen, which the peer stores as 0.
        handler->setScreenLockEnabled(dialog.isProtectionEnabled());
    }
    // True means that the command was handed to the handler, not that the device has carried it
    // out. The caller has to wait for the peer's value.
    return true;
}

// Opens the reboot dialog with the stored time and sends the schedule it returns. It returns false
// and sends nothing if the dialog was not accepted or the schedule is unchanged. From 127:127,
// enabling with "03:30" gives the pair (3, 30); disabling 4:15 gives (127, 127).
bool applyRebootDialog(Device *device, int hour, int minute, bool enable, const QString &time)
{
    ResetDeviceScheculeSetting dialog;
    const QPair<int, int> stored(hour, minute);
    dialog.setSchedule(stored);
    dialog.show();
    const char *choice = enable ? "rbEnable" : "rbDisable";
    dialog.findChild<QRadioButton *>(QString::fromLatin1(choice))->click();
    if (enable)
        dialog.findChild<QTimeEdit *>(QStringLiteral("teSchedule"))->setTime(QTime::fromString(time, QStringLiteral("hh:mm")));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnApply")), Qt::LeftButton);
    const QPair<int, int> schedule = dialog.getSchedule();
    if (dialog.result() != QDialog::Accepted || schedule == stored)
        return false;
    device->commandHandler(Device::e_PreferredHandler)->resetDevice(false, quint8(schedule.first), quint8(schedule.second));
    return true;
}

} // namespace

// The protection, screen-lock and reboot dialogs' results, sent as the settings page sends them,
// change what a simulated device holds.
class tst_DeviceLockSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Has to run before the first device starts, since the routines of all rows use the shortened
    // periods.
    void initTestCase() { PeerDevice::setUpRoutineTiming(); }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void dialogResultReachesTheDevice_data();
    void dialogResultReachesTheDevice();
};

void tst_DeviceLockSettings::dialogResultReachesTheDevice_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("firmware");
    // The peer's value before: the settings password, or for the others a state set on the peer.
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");

    // The enum values are cast because the column was added as int, and Qt Test requires the exact
    // column type in each row.
    QTest::newRow("settings password set, without the spaces around it")
        << int(SettingsPassword) << PlainPasswordFirmware << "" << true << " Abcdefg1 " << "Abcdefg1";
    // Typing a valid new password and then choosing "off" must remove the old one, not store
    // "Newpass1".
    QTest::newRow("settings protection off removes the password")
        << int(SettingsPassword) << PlainPasswordFirmware << "Oldpass1" << false << "Newpass1" << "";
    QTest::newRow("screen-lock password set") << int(ScreenLockPassword) << ScreenLockFirmware << "" << true << "4711" << "4711";
    QTest::newRow("screen-lock password removed, whatever was typed")
        << int(ScreenLockPassword) << ScreenLockFirmware << "1234" << false << "99" << "";
    // Before is "1", unlocked, and after is "0", locked. No password is typed for this kind.
    QTest::newRow("screen locked") << int(ScreenLock) << ScreenLockFirmware << "1" << true << "" << "0";
    QTest::newRow("screen unlocked") << int(ScreenLock) << ScreenLockFirmware << "0" << false << "" << "1";
    QTest::newRow("daily reboot at 03:30") << int(DailyReboot) << ScreenLockFirmware << "127:127" << true << "03:30" << "3:30";
    QTest::newRow("daily reboot off") << int(DailyReboot) << ScreenLockFirmware << "4:15" << false << "" << "127:127";
}

void tst_DeviceLockSettings::dialogResultReachesTheDevice()
{
    QFETCH(int, setting);
    QFETCH(QString, firmware);
    QFETCH(QString, before);
    QFETCH(bool, enable);
    QFETCH(QString, typed);
    QFETCH(QString, after);

    PeerDevice fixture;
    // start() writes this password to the peer and waits until the device knows it. For the other
    // settings it is empty, so the device needs no password.
    const QString settingsPassword = setting == SettingsPassword ? before : QString();
    SimulatedDeviceState &state = fixture.peer.state();
    // These values are set before start(), which leaves them alone, so the device already finds
    // them when it first reads the peer.
    if (setting == ScreenLockPassword)
        state.screenLockPassword = before;
    else if (setting == ScreenLock)
        state.screenLockEnable = before.toInt();
    // Splits "4:15" into 4 and 15. For the other settings the two numbers have no meaning and are
    // not used.
    const int hour = before.section(QLatin1Char(':'), 0, 0).toInt();
    const int minute = before.section(QLatin1Char(':'), 1, 1).toInt();
    if (setting == DailyReboot) {
        state.resetHour = quint8(hour);
        state.resetMinute = quint8(minute);
    }
    QVERIFY(fixture.start(firmware, settingsPassword));
    Device *device = fixture.device;
    // A device with a settings password refuses access until a matching one is given; one without
    // a password grants it from the start. The check below holds for both cases.
    if (!settingsPassword.isEmpty())
        QCOMPARE(Device::checkPassword(device, settingsPassword, Device::e_GrantOnMatch).status, 0);
    QVERIFY(device->isPasswordAccessGranted());

    if (setting == DailyReboot)
        QVERIFY(applyRebootDialog(device, hour, minute, enable, typed));
    else
        QVERIFY(applyLockDialog(device, setting, enable, typed));

    // The command travels to the peer over a socket, so the value changes some time after the
    // dialog helper returns. Polling keeps the event loop running meanwhile.
    QTRY_COMPARE_WITH_TIMEOUT(peerValue(state, setting), after, PeerDevice::Timeout);
}

QTEST_MAIN(tst_DeviceLockSettings)
#include "tst_devicelocksettings.moc"
