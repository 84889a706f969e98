/*
 * Checks the sleep timer and the daily reboot of the settings page, from the text of a clock up to
 * an apply on three devices at once. Most tests load the page from a simulated device, change
 * controls, press Apply and then compare the device's state with the page. An edit of the weekly
 * clock changes the button's clock in place and then calls onSleepClockChanged, which accepts or
 * reverts it. The last known clock sits in DeviceSetting::storedSleepClock, which belongs to no
 * single page and so outlives each test; tests that depend on it fill it first.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

#include <array>
#include <memory>

#include "core/mysetting.h"
#include "devopt/devicecipher.h"
#include "pages/devicesettings/deviceidlemodebutton.h"
#include "pages/devicesettings/devicesetting.h"
#include "support/scriptedprompts.h"
#include "support/settingspage.h"
#include "support/socketthreadsettle.h"
#include "ui_devicesetting.h"

namespace {

using namespace SettingsPeer;
using Fault = SimulatedDeviceState::Fault;
using pClock = DeviceSetting::pSleepClock;

// Leaves out signage on purpose: with this list an idle time-out is applied without the question
// about auto-play.
const QByteArray Features = R"({"blue_light_filter_support": true, "scheduled_reboot_support": true})";
const QByteArray WithSignage = R"({"zelo_ds_support": true, "scheduled_reboot_support": true})";

// Days Sunday to Saturday.
const QList<bool> Weekdays{false, true, true, true, true, true, false};
// Sunday comes first, so Monday is index 1 and Friday index 5. In the device's mask, where Sunday
// is bit 6, the same days are bits 5 and 1, or 0x22.
const QList<bool> MonFri{false, true, false, false, false, true, false};
// The parentheses make a list of seven equal entries; braces would name the entries themselves.
const QList<bool> NoDay(7, false);
const QList<bool> EveryDay(7, true);

// The id 0 and the enabled flag match the fixed bytes that packedClock() writes, so a clock made
// here and one read from the device can compare as equal.
pClock makeClock(const QList<bool> &days, QTime on, QTime off)
{
    pClock clock = InteractiveCmd::createDefaultSleepClock();
    clock->setId(0);
    clock->setEnabled(true);
    clock->setWeekdayEnabledVal(days);
    clock->setStartTime(on);
    clock->setEndTime(off);
    return clock;
}

// One clock as the device keeps it: id, on hour, on minute, off hour, off minute, enabled and the
// weekday mask with Sunday in bit 6; the list starts with seven times the number of clocks.
QByteArray packedClock(int onHour, int onMinute, int offHour, int offMinute, quint8 mask)
{
    // packedClock(6, 30, 22, 15, 0x22) gives the eight bytes 07 00 06 1e 16 0f 01 22: a count of
    // 7, then the seven bytes of the one clock.
    QByteArray bytes;
    for (int value : {7, 0, onHour, onMinute, offHour, offMinute, 1, int(mask)})
        bytes.append(char(value));
    return bytes;
}

} // namespace

// The sleep timer and the daily reboot of the settings page against simulated devices: what the
// group shows of the device's answers, that each mode reaches the device in its wire form, that a
// refused edit or a failed set puts the device's values back, and the list-wide apply.
class tst_DeviceSettingSleep : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test and before the data functions, which matters because those
    // already call message() for their expected texts.
    void initTestCase()
    {
        PeerDevice::setUpRoutineTiming();
        MySetting::getInstance()->set(QStringLiteral("LanguageID"), QStringLiteral("5"));
    }
    // A false from settleSocketThreads fails the run here, after the last test.
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void clockText_data();
    void clockText();
    void invalidEditPutsTheStoredClockBack_data();
    void invalidEditPutsTheStoredClockBack();
    void loadShowsTheDevicesTimer_data();
    void loadShowsTheDevicesTimer();
    void applyReachesTheDevice();
    void idleTimeoutTheListLacks_data();
    void idleTimeoutTheListLacks();
    void failedSetRestoresTheGroup();
    void idleTimeoutAsksAboutAutoPlay_data();
    void idleTimeoutAsksAboutAutoPlay();
    void bulkApply_data();
    void bulkApply();
    void rebootScheduleText_data();
    void rebootScheduleText();
    void rebootScheduleDialog();
};

// The rows fix the form of the text: two digits for hours and minutes, day names joined by ". "
// with no dot after the last, and a single word when all seven days are set. With no day the
// separator and its trailing space remain.
void tst_DeviceSettingSleep::clockText_data()
{
    QTest::addColumn<QList<bool>>("days");
    QTest::addColumn<QTime>("on");
    QTest::addColumn<QTime>("off");
    QTest::addColumn<QString>("text");
    QTest::newRow("every day: the one word") << EveryDay << QTime(8, 0) << QTime(17, 30) << "08:00 - 17:30 | Everyday";
    QTest::newRow("Monday and Friday") << MonFri << QTime(7, 5) << QTime(9, 0) << "07:05 - 09:00 | Mon. Fri";
    QTest::newRow("Sunday and Saturday, in week order")
        << QList<bool>{true, false, false, false, false, false, true} << QTime(0, 0) << QTime(23, 59)
        << "00:00 - 23:59 | Sun. Sat";
    QTest::newRow("no day") << NoDay << QTime(8, 0) << QTime(9, 0) << "08:00 - 09:00 | ";
}

void tst_DeviceSettingSleep::clockText()
{
    QFETCH(QList<bool>, days);
    QFETCH(QTime, on);
    QFETCH(QTime, off);
    // QTEST compares with the column named "text" of the current row, so it needs no QFETCH of its
    // own.
    QTEST(DeviceSetting::sleepClockText(makeClock(days, on, off)), "text");
    // A null clock gives an empty text instead of being read.
    QCOMPARE(DeviceSetting::sleepClockText(nullptr), QString());
}

// A clock needs at least one day and a turn-off later than its turn-on, here 08:00. The rows try
// the same minute and one minute earlier, so a period that runs past midnight is refused as well.
void tst_DeviceSettingSleep::invalidEditPutsTheStoredClockBack_data()
{
    QTest::addColumn<QList<bool>>("days");
    QTest::addColumn<QTime>("off");
    QTest::addColumn<QString>("error");
    QTest::newRow("no day") << NoDay << QTime(17, 30) << message(114);
    QTest::newRow("turn-off equal to turn-on") << Weekdays << QTime(8, 0) << message(115);
    QTest::newRow("turn-off before turn-on") << Weekdays << QTime(7, 59) << message(115);
}

// Works on the page alone, with a device that is not connected. It makes one valid edit and then
// an invalid one, and checks that the clock returns before the warning appears.
void tst_DeviceSettingSleep::invalidEditPutsTheStoredClockBack()
{
    QFETCH(QList<bool>, days);
    QFETCH(QTime, off);
    // Declared before the page, which only gets a raw pointer to it. Locals are destroyed in
    // reverse order, so the device outlives the page.
    std::unique_ptr<Device> device = offlineDevice(PageModel, QStringLiteral("US"), {});
    DeviceSetting page;
    page.init(device.get());
    Ui_DeviceSetting *form = page.form();
    const pClock stored = makeClock(Weekdays, QTime(8, 0), QTime(17, 30));
    // The values are copied into the shared clock; the object itself stays the same for whoever
    // holds it.
    InteractiveCmd::copySleepClock(*DeviceSetting::storedSleepClock(), *stored);
    // Called directly to bring the stored clock onto the button, as the comparison below shows.
    page.on_rbSleepTimerOff_clicked();
    const QString storedText = QStringLiteral("08:00 - 17:30 | Mon. Tue. Wed. Thu. Fri");
    QCOMPARE(form->btnSleepTimerPeriod->text(), storedText);

    // A valid edit first: kept, and shown.
    DeviceIdleModeButton *button = form->btnSleepTimerPeriod;
    button->clock()->setEndTime(QTime(18, 0));
    page.onSleepClockChanged(button->clock());
    QCOMPARE(button->text(), QStringLiteral("08:00 - 18:00 | Mon. Tue. Wed. Thu. Fri"));

    QString shown;
    // Has to be ready before the invalid edit, since the warning opens from the event loop and
    // waits for an answer.
    ModalScript script;
    script.then([&](QDialog *dialog) {
        shown = static_cast<QMessageBox *>(dialog)->text();
        dialog->accept();
    });
    // The valid edit to 18:00 was never applied, so the page must fall back to the stored 17:30
    // and not to 18:00. In the row without a day the turn-off is 17:30 itself, which leaves the
    // missing days as the only error.
    button->clock()->setWeekdayEnabledVal(days);
    button->clock()->setEndTime(off);
    page.onSleepClockChanged(button->clock());
    // The clock is back at once; the warning follows once the drop-down has gone.
    QCOMPARE(button->text(), storedText);
    QVERIFY(InteractiveCmd::isSameSleepClock(*button->clock(), *stored));
    // The text is filled in by the script's step, so both the step and the text are awaited before
    // the comparison.
    QTRY_VERIFY_WITH_TIMEOUT(script.done() && !shown.isEmpty(), Wait);
    QTEST(shown, "error");
    QCOMPARE(script.seen, QStringList{QStringLiteral("QMessageBox")});
    page.on_btn_ok_clicked();
}

// The clock list is sent in every mode, and the period text follows it even when the clock is not
// the active mode. A single zero byte is a valid list of no clocks, since the leading byte is
// seven times their number.
void tst_DeviceSettingSleep::loadShowsTheDevicesTimer_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("clocks");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("periodText");
    // Monday and Friday: bits 5 and 1.
    QTest::newRow("1: the weekly clock") << 1 << packedClock(6, 30, 22, 15, 0x22) << "rbSleepTimerOn"
                                         << "06:30 - 22:15 | Mon. Fri";
    QTest::newRow("2: the idle time-out") << 2 << packedClock(6, 30, 22, 15, 0x7f) << "rbSleepTimerSuspend"
                                          << "06:30 - 22:15 | Everyday";
    // No clock of the device's own: the last one known stays.
    QTest::newRow("1 without clocks: the clock stays") << 1 << QByteArray(1, '\0') << "rbSleepTimerOn"
                                                       << "08:00 - 17:30 | Mon. Tue. Wed. Thu. Fri";
    // A mode the page does not know leaves the radios as the reset put them.
    QTest::newRow("7: the radios stay") << 7 << packedClock(6, 30, 22, 15, 0x22) << "rbSleepTimerOff"
                                        << "06:30 - 22:15 | Mon. Fri";
}

// Loads the page from a device with the row's mode and clocks, then clicks through the three
// radios to see when Apply is offered.
void tst_DeviceSettingSleep::loadShowsTheDevicesTimer()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, clocks);
    QFETCH(QString, checked);
    QFETCH(QString, periodText);
    // Filled before the load because the clock is shared between tests. The row without clocks
    // expects exactly this one to remain.
    InteractiveCmd::copySleepClock(*DeviceSetting::storedSleepClock(), *makeClock(Weekdays, QTime(8, 0), QTime(17, 30)));
    LoadedPage loaded;
    loaded.peer.state().sleepMode = mode;
    loaded.peer.state().idleTimeout = 30;
    loaded.peer.state().sleepClocks = clocks;
    QVERIFY(loaded.start(PageFirmware, Features));
    Ui_DeviceSetting *form = loaded.form();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.page.sleepMode(), mode, Wait);
    QVERIFY(loaded.page.findChild<QRadioButton *>(checked)->isChecked());
    QCOMPARE(form->btnSleepTimerPeriod->text(), periodText);
    // Loading also moves the device's clock into the stored one, which later edits are compared
    // with.
    QCOMPARE(DeviceSetting::sleepClockText(DeviceSetting::storedSleepClock()), periodText);
    QCOMPARE(form->cbSleepTimerSuspend->currentData().toInt(), 30);
    // Each mode has its own row of controls, and only the row of the active mode is visible; in
    // mode 7 both are hidden.
    QCOMPARE(form->wgSleepTimerSuspend->isHidden(), mode != 2);
    QCOMPARE(form->wgSleepTimerPeriod->isHidden(), mode != 1);
    // No radio shows a mode the page does not know: Apply stays offered.
    QCOMPARE(form->btnSleepTimer->isEnabled(), mode == 7);
    // Any mode differs from one the page does not know; the shown mode never does.
    for (QRadioButton *radio : {form->rbSleepTimerOff, form->rbSleepTimerSuspend, form->rbSleepTimerOn}) {
        // For mode 1 the clicks give enabled, enabled, disabled: off and idle differ from the
        // device, the weekly clock does not. For mode 7 all three give enabled.
        radio->click();
        QCOMPARE(form->btnSleepTimer->isEnabled(), radio->objectName() != checked || mode == 7);
    }
}

// Applies idle time-out, weekly clock and off, one after the other, on the same page. Each step
// starts from what the previous set left as the device's value, so their order matters.
void tst_DeviceSettingSleep::applyReachesTheDevice()
{
    LoadedPage loaded;
    QVERIFY(loaded.start(PageFirmware, Features));
    Ui_DeviceSetting *form = loaded.form();
    SimulatedDeviceState &state = loaded.peer.state();
    QTRY_VERIFY_WITH_TIMEOUT(form->rbSleepTimerOff->isChecked(), Wait);

    // Idle time-out in seconds: the device reads the byte signed.
    form->rbSleepTimerSuspend->click();
    QVERIFY(form->btnSleepTimer->isEnabled());
    // The box holds minutes as positive and seconds as negative numbers, so -5 stands for five
    // seconds.
    form->cbSleepTimerSuspend->setCurrentIndex(form->cbSleepTimerSuspend->findData(-5));
    form->btnSleepTimer->click();
    QTRY_COMPARE_WITH_TIMEOUT(state.sleepMode, 2, Wait);
    // The byte has no sign in the simulated state: -5 becomes 256 - 5 = 251, or 0xFB.
    QCOMPARE(state.idleTimeout, 0xFB);
    QTRY_VERIFY_WITH_TIMEOUT(!form->btnSleepTimer->isEnabled(), Wait);
    QCOMPARE(loaded.page.sleepMode(), 2);
    // The stored time-out is the one applied: choosing it again is no change.
    form->cbSleepTimerSuspend->setCurrentIndex(form->cbSleepTimerSuspend->findData(10));
    // The applied value is -5, so 10 is a difference although the mode has not changed.
    QVERIFY(form->btnSleepTimer->isEnabled());

    // The weekly clock in its packed form, Sunday in bit 6.
    form->rbSleepTimerOn->click();
    DeviceIdleModeButton *button = form->btnSleepTimerPeriod;
    button->clock()->setWeekdayEnabledVal(MonFri);
    button->clock()->setStartTime(QTime(7, 15));
    button->clock()->setEndTime(QTime(19, 45));
    // Setting the fields does not tell the page anything; this call makes it check the clock,
    // renew the text and decide about Apply.
    loaded.page.onSleepClockChanged(button->clock());
    QCOMPARE(button->text(), QStringLiteral("07:15 - 19:45 | Mon. Fri"));
    form->btnSleepTimer->click();
    QTRY_COMPARE_WITH_TIMEOUT(state.sleepMode, 1, Wait);
    // 07:15 to 19:45 on Monday and Friday is 07 00 07 0f 13 2d 01 22. Comparing hex keeps a
    // mismatch readable in the test output.
    QCOMPARE(state.sleepClocks.toHex(), packedClock(7, 15, 19, 45, 0x22).toHex());
    QTRY_VERIFY_WITH_TIMEOUT(!form->btnSleepTimer->isEnabled(), Wait);
    // A confirmed set becomes the stored clock, so the edits below are measured against 19:45 and
    // no longer against the loaded clock.
    QCOMPARE(DeviceSetting::sleepClockText(DeviceSetting::storedSleepClock()), QStringLiteral("07:15 - 19:45 | Mon. Fri"));
    // In clock mode an edit enables Apply only while it differs from the stored clock.
    button->clock()->setEndTime(QTime(20, 0));
    loaded.page.onSleepClockChanged(button->clock());
    QVERIFY(form->btnSleepTimer->isEnabled());
    button->clock()->setEndTime(QTime(19, 45));
    loaded.page.onSleepClockChanged(button->clock());
    QVERIFY(!form->btnSleepTimer->isEnabled());

    form->rbSleepTimerOff->click();
    form->btnSleepTimer->click();
    QTRY_COMPARE_WITH_TIMEOUT(state.sleepMode, 0, Wait);

    // The next load reads the mode back; refused access sends nothing.
    loaded.page.on_btnRefresh_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(loaded.page.loadProgress()->isHidden(), Wait);
    QVERIFY(form->rbSleepTimerOff->isChecked());
    loaded.grantAccess(false);
    form->rbSleepTimerSuspend->click();
    // Taken after the radio click and just before Apply, so only messages caused by Apply are
    // counted.
    const int from = int(loaded.peer.heard.size());
    form->btnSleepTimer->click();
    // A count of zero proves something only after pending traffic has had its time, hence the wait
    // before it.
    QVERIFY(loaded.settled());
    QCOMPARE(loaded.peer.count(66, 1, from), 0);
}

// Neither 0 nor 6 is an entry of the box. The first row reaches the box from mode off, the second
// with idle already active.
void tst_DeviceSettingSleep::idleTimeoutTheListLacks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QString>("checked");
    // Devices report a time-out of 0 until one was set.
    QTest::newRow("off, never set") << 0 << 0 << "rbSleepTimerOff";
    // The device has no clocks and sends no clock list after its time-out.
    QTest::newRow("idle, a time-out the list lacks, no clocks") << 2 << 6 << "rbSleepTimerSuspend";
}

// The box never shows blank for a time-out it lacks, since a blank box went out as 0 and sent the
// display to sleep at once: it offers the default, and Apply sends what it shows.
void tst_DeviceSettingSleep::idleTimeoutTheListLacks()
{
    QFETCH(int, mode);
    QFETCH(int, delay);
    QFETCH(QString, checked);
    LoadedPage loaded;
    SimulatedDeviceState &state = loaded.peer.state();
    state.sleepMode = mode;
    state.idleTimeout = delay;
    // An empty array, not the single zero byte of a list without clocks: the device has no list at
    // all, and the load must still finish.
    state.sleepClocks.clear();
    QVERIFY(loaded.start(PageFirmware, Features));
    Ui_DeviceSetting *form = loaded.form();
    QTRY_VERIFY_WITH_TIMEOUT(loaded.page.findChild<QRadioButton *>(checked)->isChecked(), Wait);
    QCOMPARE(loaded.page.sleepMode(), mode);
    form->rbSleepTimerSuspend->click();
    // The default of 5 replaces both the 0 and the 6 of the rows.
    QCOMPARE(form->cbSleepTimerSuspend->currentData().toInt(), 5);
    QCOMPARE(form->cbSleepTimerSuspend->currentText(), QStringLiteral("5 Minutes"));
    // Holds in the second row too, where the mode is already 2: the box shows 5 while the device
    // has 6, and that difference must be enough to offer Apply.
    QVERIFY(form->btnSleepTimer->isEnabled());
    form->btnSleepTimer->click();
    QTRY_COMPARE_WITH_TIMEOUT(state.idleTimeout, 5, Wait);
    QCOMPARE(state.sleepMode, 2);
    QTRY_VERIFY_WITH_TIMEOUT(!form->btnSleepTimer->isEnabled(), Wait);
}

// Starts from idle mode with 15 minutes, switches to an edited weekly clock and lets the set fail.
// Mode, time-out, text, clock and Apply must all return to the values from before.
void tst_DeviceSettingSleep::failedSetRestoresTheGroup()
{
    LoadedPage loaded;
    loaded.peer.state().sleepMode = 2;
    loaded.peer.state().idleTimeout = 15;
    // 0x3e sets bits 5 to 1, which are Monday to Friday; bit 6 for Sunday and bit 0 for Saturday
    // stay clear.
    loaded.peer.state().sleepClocks = packedClock(6, 0, 18, 0, 0x3e);
    QVERIFY(loaded.start(PageFirmware, Features));
    Ui_DeviceSetting *form = loaded.form();
    QTRY_VERIFY_WITH_TIMEOUT(form->rbSleepTimerSuspend->isChecked(), Wait);
    const QString storedText = form->btnSleepTimerPeriod->text();
    QCOMPARE(storedText, QStringLiteral("06:00 - 18:00 | Mon. Tue. Wed. Thu. Fri"));

    // The fault covers only sub-command 1 of option 66, the set. It is placed after the load, so
    // the values to be restored have arrived normally.
    loaded.peer.state().setFault(66, 1, Fault::Fail);
    form->rbSleepTimerOn->click();
    DeviceIdleModeButton *button = form->btnSleepTimerPeriod;
    button->clock()->setWeekdayEnabledVal(EveryDay);
    loaded.page.onSleepClockChanged(button->clock());
    QCOMPARE(button->text(), QStringLiteral("06:00 - 18:00 | Everyday"));
    form->btnSleepTimer->click();
    QTRY_COMPARE_WITH_TIMEOUT(form->label_status_1->styleSheet(), Red, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(form->rbSleepTimerSuspend->isChecked(), Wait);
    QCOMPARE(form->cbSleepTimerSuspend->currentData().toInt(), 15);
    QCOMPARE(button->text(), storedText);
    // The clock behind the button is checked besides its text, because the next edit starts from
    // that object. The extra parentheses keep the commas of the list from splitting the macro's
    // arguments.
    QCOMPARE(button->clock()->weekdayEnabledVal(), (QList<bool>{false, true, true, true, true, true, false}));
    QVERIFY(!form->btnSleepTimer->isEnabled());
    QCOMPARE(loaded.peer.state().sleepMode, 2);
    QCOMPARE(loaded.page.sleepMode(), 2);
}

// The question needs both conditions, signage support and the idle time-out; the last two rows
// each drop one. A sentMode of 0 means that nothing was sent, as the device starts with its timer
// off.
void tst_DeviceSettingSleep::idleTimeoutAsksAboutAutoPlay_data()
{
    QTest::addColumn<QByteArray>("features");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("sentMode");
    QTest::newRow("signage, idle time-out, yes") << WithSignage << 2 << message(96) << true << 2;
    QTest::newRow("signage, idle time-out, cancel: nothing") << WithSignage << 2 << message(50) << true << 0;
    QTest::newRow("signage, weekly clock: no question") << WithSignage << 1 << QString() << false << 1;
    QTest::newRow("no signage, idle time-out: no question") << Features << 2 << QString() << false << 2;
}

// Compares the number of dialogs, the wording of the question, the device's mode and the number of
// sets, so a set sent in spite of a cancel or sent twice would be noticed.
void tst_DeviceSettingSleep::idleTimeoutAsksAboutAutoPlay()
{
    QFETCH(QByteArray, features);
    QFETCH(int, mode);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(int, sentMode);
    LoadedPage loaded;
    QVERIFY(loaded.start(PageFirmware, features));
    Ui_DeviceSetting *form = loaded.form();
    QTRY_VERIFY_WITH_TIMEOUT(form->rbSleepTimerOff->isChecked(), Wait);
    (mode == 2 ? form->rbSleepTimerSuspend : form->rbSleepTimerOn)->click();
    QString text;
    ModalScript script;
    // The step is added only where a question is expected. The count of dialogs seen, checked
    // after the click, covers the other rows.
    if (asked) {
        script.then([&](QDialog *dialog) {
            text = static_cast<QMessageBox *>(dialog)->text();
            answerBox(dialog, answer);
        });
    }
    const int from = int(loaded.peer.heard.size());
    form->btnSleepTimer->click();
    QCOMPARE(script.seen.size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(text, message(345));
    // Lets the traffic finish first, so that the count of sets below is final.
    QVERIFY(loaded.settled());
    QTRY_COMPARE_WITH_TIMEOUT(loaded.peer.state().sleepMode, sentMode, Wait);
    // Cancel expects no set at all; the other rows expect exactly one.
    QCOMPARE(loaded.peer.count(66, 1, from), sentMode == 0 ? 0 : 1);
}

// Two gates stand before the set, first the password and then the question about conflicts. Each
// of the last two rows closes one of them.
void tst_DeviceSettingSleep::bulkApply_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("sent");
    QTest::newRow("one password for three, yes") << true << message(96) << true;
    QTest::newRow("conflict cancelled: nothing sent, the page stays") << true << message(50) << false;
    QTest::newRow("password refused: no question, nothing sent") << false << QString() << false;
}

// One page serves three devices that share a password. The test checks that the user is asked once
// for the whole list, and that either all the devices get the timer or none does.
void tst_DeviceSettingSleep::bulkApply()
{
    QFETCH(bool, accept);
    QFETCH(QString, answer);
    QFETCH(bool, sent);
    // Supplies the answer to the password prompt, so it has to exist before Apply is clicked.
    ScriptedPrompter prompter;
    prompter.accept = accept;
    prompter.password = QStringLiteral("alpha");
    std::array<PeerFixture, 3> peers;
    QList<Device *> devices;
    for (PeerFixture &peer : peers) {
        QVERIFY(peer.start(PageModel, PageFirmware));
        // The password as this firmware keeps it, enciphered with the device's key.
        Device *device = peer.dev();
        // The key text is the device ID without its first five characters. It is taken from each
        // device separately, so the same password is stored differently where the IDs differ.
        const QString keyText = device->getInfo(Info::e_Device_ID).mid(5);
        device->info()->setValue(Info::e_Device_PasswordData,
                                 QString::fromLatin1(DevDef::devicePasswordAesEncrypt(keyText, QStringLiteral("alpha")).toHex()));
        devices.append(device);
    }
    DeviceSetting page;
    // Set up before anything can close the page, so that no signal is missed.
    QSignalSpy closed(&page, &DeviceSetting::myClose);
    page.initBulk(devices, 1, QStringLiteral("Room A"));
    Ui_DeviceSetting *form = page.form();
    form->rbSleepTimerSuspend->click();
    // -10 means ten seconds and arrives as 256 - 10 = 246, the 0xF6 compared below.
    form->cbSleepTimerSuspend->setCurrentIndex(form->cbSleepTimerSuspend->findData(-10));
    QVERIFY(form->btnSleepTimer->isEnabled());
    ModalScript script;
    if (accept)
        script.then([&](QDialog *dialog) { answerBox(dialog, answer); });
    form->btnSleepTimer->click();

    // One prompt for the three devices, also in the rows where nothing is sent. Its title carries
    // the name given to initBulk.
    QCOMPARE(prompter.titles.size(), 1);
    QVERIFY(prompter.titles.first().contains(QStringLiteral("Room A")));
    // A refused password ends the apply before the question, so no dialog may have appeared.
    QCOMPARE(script.seen.size(), accept ? 1 : 0);
    // The page closes itself once the set goes out; after a cancel or a refusal it stays open for
    // another try.
    QCOMPARE(closed.size(), sent ? 1 : 0);
    for (PeerFixture &peer : peers) {
        if (sent) {
            QTRY_COMPARE_WITH_TIMEOUT(peer.state().sleepMode, 2, Wait);
            QCOMPARE(peer.state().idleTimeout, 0xF6);
        } else {
            QCOMPARE(peer.state().sleepMode, 0);
        }
    }
}

// Hour and minute both at 127 stand for no schedule. The other rows check the zero padding, the
// last minute of the day, and a pair that has 127 in one half only.
void tst_DeviceSettingSleep::rebootScheduleText_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("text");
    QTest::newRow("127/127: disabled") << 127 << 127 << message(153);
    QTest::newRow("3/5: two digits each") << 3 << 5 << "03:05";
    // No time of day and not the pair for none: the reply is refused, the field keeps its text.
    QTest::newRow("127 with a minute: refused") << 127 << 5 << message(153);
    QTest::newRow("23:59") << 23 << 59 << "23:59";
}

// The bytes are placed in the device before the load, so the text comes from the page's own
// reading of the schedule.
void tst_DeviceSettingSleep::rebootScheduleText()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    LoadedPage loaded;
    loaded.peer.state().resetHour = quint8(hour);
    loaded.peer.state().resetMinute = quint8(minute);
    QVERIFY(loaded.start(PageFirmware, Features));
    // Confirms that the feature list took effect; without the support the text below would say
    // nothing about the schedule.
    QVERIFY(loaded.peer.dev()->isScheduledRebootSupported());
    QTEST(loaded.form()->leResetSchedule->text(), "text");
}

// Goes through the dialog four times: a new time, the same time, disable, and a click without
// access. The first three each use one step of the script, added just before its click.
void tst_DeviceSettingSleep::rebootScheduleDialog()
{
    PageDialogs dialogs;
    LoadedPage loaded;
    QVERIFY(loaded.start(PageFirmware, Features));
    Ui_DeviceSetting *form = loaded.form();
    QCOMPARE(form->leResetSchedule->text(), message(153));
    // Builds a script step for a given time. The inner lambda holds its own copy of the time,
    // because it runs after setTime has returned.
    const auto setTime = [](QTime time) {
        return [time](QDialog *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("rbEnable"))->click();
            dialog->findChild<QTimeEdit *>(QStringLiteral("teSchedule"))->setTime(time);
            clickAndClose(dialog, "btnApply");
        };
    };

    ModalScript script;
    script.then(setTime(QTime(3, 5)));
    form->btnResetSchedule->click();
    // Checks the device first; the text of the field follows later, from a separate reply.
    QTRY_COMPARE_WITH_TIMEOUT(loaded.peer.state().resetHour, quint8(3), Wait);
    QCOMPARE(loaded.peer.state().resetMinute, quint8(5));
    // The page asks the schedule back after the set.
    QTRY_COMPARE_WITH_TIMEOUT(form->leResetSchedule->text(), QStringLiteral("03:05"), Wait);
    QCOMPARE(form->label_status_1->styleSheet(), Blue);

    // The same time again sends nothing.
    const int from = int(loaded.peer.heard.size());
    script.then(setTime(QTime(3, 5)));
    form->btnResetSchedule->click();
    // Shows that the dialog did open and was answered, so the zero count below comes from the
    // unchanged time and not from a dialog that never appeared.
    QVERIFY(script.done());
    QVERIFY(loaded.settled());
    QCOMPARE(loaded.peer.count(62, 1, from), 0);

    // Disable sends 127/127; refused access opens no dialog.
    script.then([](QDialog *dialog) {
        dialog->findChild<QRadioButton *>(QStringLiteral("rbDisable"))->click();
        clickAndClose(dialog, "btnApply");
    });
    form->btnResetSchedule->click();
    // The field takes this text from the schedule read back after the set, so the device already
    // holds 127 when the wait ends.
    QTRY_COMPARE_WITH_TIMEOUT(form->leResetSchedule->text(), message(153), Wait);
    QCOMPARE(loaded.peer.state().resetHour, quint8(127));
    loaded.grantAccess(false);
    form->btnResetSchedule->click();
    // The three dialogs are the two with 03:05 and the one that disabled the schedule; a fourth
    // would mean that one opened without access.
    QCOMPARE(script.seen.size(), 3);
}

QTEST_MAIN(tst_DeviceSettingSleep)
#include "tst_devicesettingsleep.moc"
