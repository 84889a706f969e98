/*
 * Drives the cast and PIN group of the settings page against a simulated device, comparing the
 * byte the device stores with what the check box and its button show. LoadedCastPage starts the
 * peer and the page, then opens the group. Tests seed the device's state before start(), because
 * loading the page reads it. Where nothing may be sent, a test notes the length of the peer's log,
 * acts, waits for settled() and counts the requests logged since.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/mysetting.h"
#include "pages/devicesettings/devicesetting.h"
#include "peers/device/simulatedlegacyprotocol.h"
#include "support/settingspage.h"
#include "support/socketthreadsettle.h"
#include "ui_devicesetting.h"

namespace {

using namespace SettingsPeer;
using Fault = SimulatedDeviceState::Fault;

// The device's on/off byte: 0 on, 1 off.
constexpr int On = 0;
constexpr int Off = 1;

struct LoadedCastPage : LoadedPage
{
    bool start()
    {
        if (!LoadedPage::start())
            return false;
        // The cast group opens on a click.
        form()->gbCastAndPincode->setChecked(true);
        // setChecked() does not emit clicked(), so the slot is called by hand to do what a user's
        // click on the group would do.
        page.on_gbCastAndPincode_clicked(true);
        return true;
    }
};

} // namespace

// The cast switches of the settings page against a simulated device: each change reaches the
// device and reads back, a failed one puts the device's value back, the PIN rule stays while
// people present, and AirPlay takes its code with it when it goes off.
class tst_DeviceSettingCast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        PeerDevice::setUpRoutineTiming();
        MySetting::getInstance()->set(QStringLiteral("LanguageID"), QStringLiteral("5"));
    }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void switches_data();
    void switches();
    void pinWithUsersOnline();
    void airplayOffTakesItsCode();
};

void tst_DeviceSettingCast::switches_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("button");
    // The number serves as the option in the stored byte's key, in the scripted fault and in the
    // request count. The two names must equal object names in the form, since findChild() returns
    // null for an unknown one.
    QTest::newRow("82 PIN") << 82 << "cbPincodeSetting" << "btnPincodeSetting";
    QTest::newRow("83 AirPlay code") << 83 << "cbEnableAirplayPw" << "btnEnableAirplayPw";
    QTest::newRow("84 AirPlay") << 84 << "cbEnableAirplay" << "btnEnableAirplay";
    QTest::newRow("85 Google Cast") << 85 << "cbEnableGoogleCast" << "btnEnableGoogleCast";
}

void tst_DeviceSettingCast::switches()
{
    QFETCH(int, option);
    QFETCH(QString, box);
    QFETCH(QString, button);
    LoadedCastPage loaded;
    // The key is the option times 256, so 82 gives 20992. Starting from Off makes the first click
    // a real change to On.
    loaded.peer.state().byteSettings[option * 256] = Off;
    QVERIFY(loaded.start());
    auto *check = loaded.page.findChild<QCheckBox *>(box);
    auto *set = loaded.page.findChild<QPushButton *>(button);
    QTRY_VERIFY_WITH_TIMEOUT(!check->isChecked(), Wait);
    QVERIFY(!set->isEnabled());

    // The button follows the difference from the device's value.
    check->click();
    QVERIFY(set->isEnabled());
    check->click();
    QVERIFY(!set->isEnabled());

    check->click();
    set->click();
    QTRY_COMPARE_WITH_TIMEOUT(SimulatedLegacyProtocol::byteSetting(loaded.peer.state(), option, 0), On, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(!set->isEnabled(), Wait);
    QVERIFY(check->isChecked());

    // A set that gets no answer shows the device's value again, in red.
    loaded.peer.state().setFault(option, 1, Fault::Silent);
    // The box goes from checked to unchecked, so this tries to store Off. With no answer the box
    // must return to checked and the device's byte must still be On.
    check->click();
    QVERIFY(set->isEnabled());
    set->click();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.form()->label_status_1->styleSheet(), Red, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(check->isChecked() && !set->isEnabled(), Wait);
    QCOMPARE(SimulatedLegacyProtocol::byteSetting(loaded.peer.state(), option, 0), On);

    // Refused access sends nothing; the next load reads the device's value back.
    loaded.peer.state().setFault(option, 1, Fault::None);
    loaded.grantAccess(false);
    // Earlier steps have already sent sets of this option, so the count begins at the present end
    // of the log.
    const int from = int(loaded.peer.heard.size());
    check->click();
    set->click();
    QVERIFY(loaded.settled());
    QCOMPARE(loaded.peer.count(option, 1, from), 0);
    // Puts the box in a known wrong state, whatever the refusal left, so a checked box after the
    // refresh can only come from the load.
    check->setChecked(false);
    loaded.page.on_btnRefresh_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(check->isChecked() && loaded.page.loadProgress()->isHidden(), Wait);
}

void tst_DeviceSettingCast::pinWithUsersOnline()
{
    LoadedCastPage loaded;
    loaded.peer.state().userCount = 2;
    QVERIFY(loaded.start());
    // The rule depends on the user count, so the test waits until the program's device has learned
    // it before clicking.
    QTRY_COMPARE_WITH_TIMEOUT(loaded.peer.dev()->getInfo(Device::DeviceInfo::e_Device_UserNumber), QStringLiteral("2"),
                              Wait);
    Ui_DeviceSetting *form = loaded.form();
    const bool stored = form->cbPincodeSetting->isChecked();
    const int from = int(loaded.peer.heard.size());
    form->cbPincodeSetting->click();
    form->btnPincodeSetting->click();
    // Checked without waiting: the refusal happens inside the click, with no round trip to the
    // device.
    QCOMPARE(form->label_status_1->text(), message(80));
    QCOMPARE(form->label_status_1->styleSheet(), Red);
    QCOMPARE(form->cbPincodeSetting->isChecked(), stored);
    QVERIFY(!form->btnPincodeSetting->isEnabled());
    QVERIFY(loaded.settled());
    QCOMPARE(loaded.peer.count(82, 1, from), 0);
}

void tst_DeviceSettingCast::airplayOffTakesItsCode()
{
    LoadedCastPage loaded;
    loaded.peer.state().byteSettings[84 * 256] = On;
    loaded.peer.state().byteSettings[83 * 256] = On;
    QVERIFY(loaded.start());
    Ui_DeviceSetting *form = loaded.form();
    QTRY_VERIFY_WITH_TIMEOUT(form->cbEnableAirplay->isChecked() && form->cbEnableAirplayPw->isChecked(), Wait);
    QVERIFY(!form->wgEnableAirplayPw->isHidden());
    // Loading may have asked for the password already, so the test compares the growth of this
    // count, not its total.
    const int asked = loaded.peer.device.manager().passwordRequests;
    form->cbEnableAirplay->click();
    form->btnEnableAirplay->click();
    QTRY_COMPARE_WITH_TIMEOUT(SimulatedLegacyProtocol::byteSetting(loaded.peer.state(), 84, 0), Off, Wait);
    // The code goes off with it, without another password.
    QTRY_COMPARE_WITH_TIMEOUT(SimulatedLegacyProtocol::byteSetting(loaded.peer.state(), 83, 0), Off, Wait);
    QVERIFY(form->wgEnableAirplayPw->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!form->cbEnableAirplayPw->isChecked() && !form->btnEnableAirplayPw->isEnabled(), Wait);
    // Two settings changed on the device, 84 and then 83, yet the password was requested once.
    QCOMPARE(loaded.peer.device.manager().passwordRequests - asked, 1);
}

QTEST_MAIN(tst_DeviceSettingCast)
#include "tst_devicesettingcast.moc"
