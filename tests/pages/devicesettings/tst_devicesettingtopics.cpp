/*
 * Drives a settings page through its form widgets and slots, and checks what the widgets show
 * against what a simulated device has stored or heard. Tests with traffic start a LoadedPage,
 * whose peer state is seeded before start() so that the load reads it, then click a set button and
 * wait for both the device and the page. Tests of pure page rules use an offline device and call
 * the slots that would carry its answers. Requests are told apart by an option code and a sub
 * code, where sub 1 is the set and sub 0 the query, and a fault is put on one such pair. A count
 * of requests that should stay at zero is read only after the traffic has settled or a later query
 * was heard.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <array>
#include <memory>

#include "core/messages.h"
#include "core/mysetting.h"
#include "devicemanager/devicepasswordprompter.h"
#include "devopt/devicecipher.h"
#include "devopt/optioncatalogue.h"
#include "pages/devicesettings/devicesetting.h"
#include "peers/device/simulatedlegacyprotocol.h"
#include "support/scriptedprompts.h"
#include "support/settingspage.h"
#include "support/socketthreadsettle.h"
#include "support/testdevicemanager.h"
#include "ui_devicesetting.h"

namespace {

using namespace SettingsPeer;
using Fault = SimulatedDeviceState::Fault;

const QString Model = PageModel;
const QString Firmware = PageFirmware;

// Keeps the row order, so comparing the result with an expected list checks the order of the
// entries as well as their texts.
QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int at = 0; at < box->count(); ++at)
        texts << box->itemText(at);
    return texts;
}

// Scans the whole record from its beginning, with no start position, so callers ask only whether
// the result is zero or not.
int heardAnywhere(const PeerFixture &peer, int option, int sub)
{
    int n = 0;
    // The comparison binds tighter than the assignment, so each matching request adds 1 and each
    // other one 0.
    for (const Heard &request : peer.heard)
        n += request.option == option && request.sub == sub;
    return n;
}

} // namespace

// The settings page's identity, display and time topics against simulated devices: what the rows
// show of the device's answers, and that a change reaches the device, reads back on the next
// load, and puts the device's value back when it is refused or fails.
class tst_DeviceSettingTopics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before the first test, so the timing and the language setting are in place
        // before any peer or page exists.
        PeerDevice::setUpRoutineTiming();
        MySetting::getInstance()->set(QStringLiteral("LanguageID"), QStringLiteral("5"));
    }
    // Runs after the last test, so socket threads that do not come to rest make the run fail here.
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    // Qt Test finds tests among the private slots. A slot ending in _data runs first and fills the
    // table, then the slot without the suffix runs once for each row.
    void deviceNameEditRule_data();
    void deviceNameEditRule();
    void deviceNameSet_data();
    void deviceNameSet();
    void networkModes_data();
    void networkModes();
    void editions_data();
    void editions();
    void softwareEditionOverridesTheModel();
    void languageList_data();
    void languageList();
    void displayFormatAndLanguageRoundTrip();
    void simulatedDeviceShowsItsFormatsAndZone();
    void displayValueOutsideTheList();
    void formatsTheTableDoesNotName();
    void nextDeviceShowsNoneOfThePrevious();
    void blueLightFilter();
    void bulkBlueLightFilter_data();
    void bulkBlueLightFilter();
    void timeZone();
    void reportedZoneFindsItsEntry_data();
    void reportedZoneFindsItsEntry();
    void ntpServerAndSystemTime();
};

// The button depends on the trimmed text compared, case and all, with the current name "Room 1". "
// Room 1 " trims to the same name and stays disabled, while "room 1" differs in case and counts as
// a change.
void tst_DeviceSettingTopics::deviceNameEditRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("only blanks") << "   " << false;
    QTest::newRow("the current name with blanks") << "  Room 1 " << false;
    QTest::newRow("the current name in other case") << "room 1" << true;
    QTest::newRow("another name") << "Room 9" << true;
    QTest::newRow("empty") << "" << false;
}

void tst_DeviceSettingTopics::deviceNameEditRule()
{
    QFETCH(QString, typed);
    // Declared before the page and so destroyed after it: the device outlives the page that points
    // to it.
    std::unique_ptr<Device> device = offlineDevice(Model, QStringLiteral("US"), {});
    DeviceSetting page;
    page.init(device.get());
    // Stands in for the device's answer and sets the current name that the edit rule compares
    // with. Without it there would be nothing for the rows to match.
    page.s_DEVICE_NAME(QStringLiteral("Room 1"));
    QVERIFY(!page.form()->btnSetDeviceName->isEnabled());
    page.form()->le_Device_Name->setText(typed);
    QTEST(page.form()->btnSetDeviceName->isEnabled(), "enabled");
    // The 21st character is not taken.
    page.form()->le_Device_Name->setText(QString(21, QLatin1Char('x')));
    QCOMPARE(page.form()->le_Device_Name->text().size(), 20);
    page.on_btn_ok_clicked();
}

// The style sheet column does two jobs: it is the expected colour of the status label, and when
// empty it tells the test that no request may be sent at all.
void tst_DeviceSettingTopics::deviceNameSet_data()
{
    QTest::addColumn<bool>("granted");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("styleSheet");
    QTest::newRow("sent trimmed and adopted") << true << int(Fault::None) << "Room 2" << Blue;
    QTest::newRow("access refused: nothing sent") << false << int(Fault::None) << "Room 1" << QString();
    QTest::newRow("timed out: red, the old name back") << true << int(Fault::Silent) << "Room 1" << Red;
}

void tst_DeviceSettingTopics::deviceNameSet()
{
    QFETCH(bool, granted);
    QFETCH(int, fault);
    QFETCH(QString, deviceName);
    QFETCH(QString, styleSheet);
    LoadedPage loaded;
    QVERIFY(loaded.start());
    Ui_DeviceSetting *form = loaded.form();
    QCOMPARE(form->le_Device_Name->text(), QStringLiteral("Room 1"));
    // Access is decided after the load, so only the click below is affected by it.
    loaded.grantAccess(granted);
    // The fault sits on the set alone (sub 1). Queries of the name (sub 0) are still answered,
    // which the reload at the end relies on.
    loaded.peer.state().setFault(58, 1, Fault(fault));

    // The blanks around the name must be gone when it reaches the device: the stored name is
    // compared with "Room 2" further down.
    form->le_Device_Name->setText(QStringLiteral("  Room 2  "));
    QVERIFY(form->btnSetDeviceName->isEnabled());
    form->btnSetDeviceName->click();
    if (styleSheet.isEmpty()) {
        // Refused before anything was sent: at once, without a report.
        QCOMPARE(form->le_Device_Name->text(), QStringLiteral("Room 1"));
        // A count of zero means something only once the traffic has settled; read right after the
        // click it could just be too early.
        QVERIFY(loaded.settled());
        QCOMPARE(loaded.peer.count(58, 1), 0);
    } else {
        // Waits for a status text and for the request to be heard, then for the colour, which is
        // what tells success from failure.
        QTRY_VERIFY_WITH_TIMEOUT(!form->label_status_1->text().isEmpty() && loaded.peer.count(58, 1) > 0, Wait);
        QTRY_COMPARE_WITH_TIMEOUT(form->label_status_1->styleSheet(), styleSheet, Wait);
        QCOMPARE(form->le_Device_Name->text(), deviceName);
        if (fault == int(Fault::Silent))
            QCOMPARE(form->label_status_1->text(), QStringLiteral("Failed to set Device Name."));
    }
    // Holds for all rows: the field again equals the current name, either because "Room 2" was
    // adopted or because "Room 1" was put back.
    QVERIFY(!form->btnSetDeviceName->isEnabled());
    QCOMPARE(loaded.peer.state().deviceName, deviceName);

    // The next load reads the device's name back.
    loaded.peer.state().setFault(58, 1, Fault::None);
    // Emptied first, so that the name seen afterwards must come from the reload and cannot be left
    // over from the steps above.
    form->le_Device_Name->clear();
    loaded.page.on_btnRefresh_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(form->le_Device_Name->text(), deviceName, Wait);
}

// The mode and the firmware together pick the block of fields that gets the SSID and address. Mode
// 1 fills the hotspot block on 2.7.5 but the Wi-Fi block on 2.1.0, and modes 2, 3 and 5 leave both
// blocks at their placeholders.
void tst_DeviceSettingTopics::networkModes_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("modeText");
    QTest::addColumn<bool>("wifiFields");
    QTest::addColumn<bool>("hotspotFields");
    QTest::addColumn<bool>("configureShown");
    QTest::newRow("0 client") << "2.7.5" << 0 << "WiFi Client mode" << true << false << true;
    QTest::newRow("1 hotspot with 514: the hotspot fields") << "2.7.5" << 1 << "HotSpot" << false << true << true;
    QTest::newRow("1 hotspot without 514: the Wi-Fi fields") << "2.1.0" << 1 << "HotSpot" << true << false << true;
    QTest::newRow("2 off") << "2.7.5" << 2 << "WiFi Off" << false << false << true;
    QTest::newRow("3 miracast") << "2.7.5" << 3 << "Miracast Mode" << false << false << true;
    QTest::newRow("5 unknown: None, no configure button") << "2.7.5" << 5 << "None" << false << false << false;
}

void tst_DeviceSettingTopics::networkModes()
{
    QFETCH(QString, firmware);
    QFETCH(int, mode);
    QFETCH(bool, wifiFields);
    QFETCH(bool, hotspotFields);
    // Whether the device has code 514 is its firmware's business: a loaded device answers it.
    LoadedPage loaded;
    QVERIFY(loaded.start(firmware));
    DeviceSetting &page = loaded.page;
    Ui_DeviceSetting *form = loaded.form();
    // The baseline for the dialog check below: the load has left the page in mode 0, so every row
    // but the first is a change of mode.
    QCOMPARE(form->tb_WiFi_Mode->text(), QStringLiteral("WiFi Client mode"));
    QSignalSpy closes(&page, &DeviceSetting::forceWifiConfigDlgClose);
    // Only the page's note that the dialog is open is set here; the request to close it is
    // observed through the signal.
    page.setWifiDialogOpen(true);

    // Text that looks like markup, to check that the fields hand the network name back unchanged.
    const QString ssid = QStringLiteral("<i>net</i>");
    page.s_NETWORK_INTERFACE(mode, ssid, QStringLiteral("10.0.0.5"), QStringLiteral("10.0.1.5"));
    QTEST(form->tb_WiFi_Mode->text(), "modeText");
    QCOMPARE(form->tb_SSID->text(), ssid);
    QCOMPARE(form->tb_LAN_IP->text(), QStringLiteral("10.0.1.5"));
    QCOMPARE(form->tb_IndependentWifiSSID->text(), wifiFields ? ssid : QStringLiteral("----"));
    QCOMPARE(form->tb_IndependentWiFiIP->text(), wifiFields ? QStringLiteral("10.0.0.5") : QStringLiteral("0.0.0.0"));
    QCOMPARE(form->tb_IndependentHotspotSSID->text(), hotspotFields ? ssid : QStringLiteral("----"));
    QCOMPARE(form->tb_IndependentHotspotIP->text(),
             hotspotFields ? QStringLiteral("10.0.0.5") : QStringLiteral("0.0.0.0"));
    // isHidden() reports whether the button itself was hidden, so the result does not depend on
    // the page window being on screen.
    QTEST(!form->btnConnectTo->isHidden(), "configureShown");
    // The open Wi-Fi dialog closes when the mode changed from the loaded one (client).
    QCOMPARE(closes.size(), mode == 0 ? 0 : 1);
    // The same mode reported a second time is no change, so the number of close signals must not
    // grow.
    page.s_NETWORK_INTERFACE(mode, ssid, {}, {});
    QCOMPARE(closes.size(), mode == 0 ? 0 : 1);

    // Matters most after the row with mode 5, which hid the button: a known mode has to bring it
    // back.
    page.s_NETWORK_INTERFACE(0, ssid, {}, {});
    QVERIFY(!form->btnConnectTo->isHidden());
}

void tst_DeviceSettingTopics::editions_data()
{
    // A list, so that one row can play several reports in a row. In {3, 0} the unsupported 3 is
    // not kept as the current edition, so the 0 after it equals the stored 0 and asks no follow-up
    // query.
    QTest::addColumn<QList<int>>("editions");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("loginQueries");
    // The load has reported edition 0.
    QTest::newRow("0 again: no change, no follow-up") << QList<int>{0} << message(154) << 0;
    QTest::newRow("1: a change, the login setting asked") << QList<int>{1} << message(155) << 1;
    QTest::newRow("2") << QList<int>{2} << QStringLiteral("Rizere") << 1;
    QTest::newRow("3: not supported, edition 0 kept") << QList<int>{3, 0} << message(154) << 0;
    QTest::newRow("3 alone") << QList<int>{3} << message(178) << 0;
}

void tst_DeviceSettingTopics::editions()
{
    QFETCH(QList<int>, editions);
    QFETCH(int, loginQueries);
    LoadedPage loaded;
    QVERIFY(loaded.start());
    QCOMPARE(loaded.form()->le_QDV_Edition->text(), message(154));
    // The counted follow-up asks for the login setting, so the device has to support it for the
    // counts to say anything.
    QVERIFY(loaded.peer.dev()->isLoginSettingSupported());
    // The load's own edition answer has asked its follow-up by now.
    QVERIFY(loaded.settled());
    // Remembers how many requests the load has caused. The count at the end starts at this
    // position and sees only what the reported editions triggered.
    const int from = int(loaded.peer.heard.size());
    for (int edition : editions)
        loaded.page.s_QDV_EDITION(edition);
    QTEST(loaded.form()->le_QDV_Edition->text(), "text");
    // Both outcomes need this wait: an expected query must have arrived, and an unexpected one
    // must have had the time to.
    QVERIFY(loaded.settled());
    QCOMPARE(loaded.peer.count(104, 0, from), loginQueries);
}

void tst_DeviceSettingTopics::softwareEditionOverridesTheModel()
{
    LoadedPage loaded;
    // Set before start(), because the load itself is what reads the edition and rewrites the model
    // row.
    loaded.peer.state().swEdition = QStringLiteral("P63-EU");
    QVERIFY(loaded.start());
    Ui_DeviceSetting *form = loaded.form();
    QCOMPARE(form->le_software_edition->text(), QStringLiteral("P63-EU"));
    QCOMPARE(form->le_ZLB_Model->text(), QStringLiteral("ZeloBeam-ZB-P63"));
    QCOMPARE(loaded.page.softwareEdition(), QStringLiteral("P63-EU"));
    // Case counts; the model text stays the model reply's.
    loaded.page.s_ZLB_MODEL(Model);
    // The model row was just reset by the model reply, so if the lower-case edition were matched,
    // the row would change here and the comparison below would fail.
    loaded.page.s_SW_EDITION(QStringLiteral("p63-eu"));
    QCOMPARE(form->le_ZLB_Model->text(), Model);
    // The information rows the load filled.
    QCOMPARE(form->le_BSP_Version->text(), loaded.peer.state().bspVersion);
    QCOMPARE(form->le_QDV_Version->text(), Firmware);
    QCOMPARE(form->leWifiMac->text(), loaded.peer.state().wifiMac);
    QCOMPARE(form->leLanMac->text(), loaded.peer.state().lanMac);
    QCOMPARE(form->tb_WiFi_Mode->text(), QStringLiteral("WiFi Client mode"));
    QCOMPARE(form->tb_SSID->text(), loaded.peer.state().ssid);
    QCOMPARE(loaded.page.hotspotInfo().channels, (QList<uint>{1, 6, 11}));
    QVERIFY(form->wgHdmiCec->isEnabled());
}

// The firmware decides the length of the list: 12 entries on 2.3.9, 13 from 2.4.0 and 14 from
// 2.6.2. A leading "v" in the version is accepted. A code without an entry falls back to code 0,
// English.
void tst_DeviceSettingTopics::languageList_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("shownCode");
    QTest::newRow("2.3.9: no simplified Chinese, code 2 shows English") << "2.3.9" << 2 << 12 << 0;
    QTest::newRow("v2.4.0: simplified Chinese") << "v2.4.0" << 2 << 13 << 2;
    QTest::newRow("without 516: code 13 shows English") << "2.6.1" << 13 << 13 << 0;
    QTest::newRow("with 516: Korean") << "2.6.2" << 13 << 14 << 13;
    QTest::newRow("an unknown code: English") << "2.6.2" << 42 << 14 << 0;
}

void tst_DeviceSettingTopics::languageList()
{
    QFETCH(QString, firmware);
    QFETCH(int, code);
    LoadedPage loaded;
    QVERIFY(loaded.start(firmware));
    DeviceSetting &page = loaded.page;
    page.s_DISPLAY_LANGUAGE(code);
    QComboBox *box = page.form()->cb_Display_Language;
    QTEST(int(box->count()), "count");
    // Compared by the code stored with the entry and not by its row, as the rows depend on which
    // languages the firmware has.
    QTEST(box->currentData().toInt(), "shownCode");
    // The fallback is no edit by the user: with code 42 reported and English shown, the button
    // still has nothing to set.
    QVERIFY(!page.form()->btnSetLanguage->isEnabled());
}

void tst_DeviceSettingTopics::displayFormatAndLanguageRoundTrip()
{
    LoadedPage loaded;
    // Without a current value in the list, the value the device reported stays shown.
    loaded.peer.state().displayModes = QStringLiteral("FORMAT;AutoConfig,0;1920x1080,5;3840x2160_30,7;3840x2160_60,9");
    // The key is the option code times 256, here 13312, which is the entry that byteSetting()
    // reads below for option 52 and sub 0.
    loaded.peer.state().byteSettings[52 * 256] = 5;
    QVERIFY(loaded.start());
    Ui_DeviceSetting *form = loaded.form();
    QComboBox *formats = form->cb_Display_Setting;
    // Four formats are reported but three are listed: the 30 Hz one with value 7 gets no row. The
    // remaining names are translated, for example "1920x1080" to "1080p 60Hz (1920 x 1080)".
    QTRY_COMPARE_WITH_TIMEOUT(itemTexts(formats),
                              (QStringList{"Auto Config", "1080p 60Hz (1920 x 1080)", "4K 60Hz (3840 x 2160)"}), Wait);
    QCOMPARE(formats->currentData().toInt(), 5);
    QVERIFY(!form->btnSetDisplay->isEnabled());

    // Row 2 carries the value 9, and it is the value that goes to the device, not the row number.
    formats->setCurrentIndex(2);
    QVERIFY(form->btnSetDisplay->isEnabled());
    form->btnSetDisplay->click();
    QTRY_COMPARE_WITH_TIMEOUT(SimulatedLegacyProtocol::byteSetting(loaded.peer.state(), 52, 0), 9, Wait);
    // A separate wait, because the device stores the value before its answer has reached the page
    // and disabled the button.
    QTRY_VERIFY_WITH_TIMEOUT(!form->btnSetDisplay->isEnabled(), Wait);
    // A set that gets no answer shows the device's format again.
    loaded.peer.state().setFault(52, 1, Fault::Silent);
    formats->setCurrentIndex(0);
    form->btnSetDisplay->click();
    QTRY_COMPARE_WITH_TIMEOUT(form->label_status_1->styleSheet(), Red, Wait);
    // The row goes back to 9, the last value the device accepted, and not to the 5 it was loaded
    // with.
    QTRY_COMPARE_WITH_TIMEOUT(formats->currentData().toInt(), 9, Wait);
    QVERIFY(!form->btnSetDisplay->isEnabled());

    QComboBox *languages = form->cb_Display_Language;
    QCOMPARE(languages->currentData().toInt(), 0);
    // Looked up by language code, so the test does not depend on where the entry stands in the
    // list.
    languages->setCurrentIndex(languages->findData(4));
    QVERIFY(form->btnSetLanguage->isEnabled());
    form->btnSetLanguage->click();
    QTRY_COMPARE_WITH_TIMEOUT(SimulatedLegacyProtocol::byteSetting(loaded.peer.state(), 53, 0), 4, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(!form->btnSetLanguage->isEnabled(), Wait);
    // A rebuild before the device's next answer keeps the language just set.
    loaded.page.s_SW_EDITION(QStringLiteral("STD"));
    QCOMPARE(languages->currentData().toInt(), 4);
    // Refused access puts the row back.
    loaded.grantAccess(false);
    languages->setCurrentIndex(languages->findData(5));
    form->btnSetLanguage->click();
    // Checked without waiting: refused access restores the row within the click, as no answer from
    // the device is involved.
    QCOMPARE(languages->currentData().toInt(), 4);
    QVERIFY(!form->btnSetLanguage->isEnabled());

    // The next load reads both back.
    loaded.page.on_btnRefresh_clicked();
    // The refused access and the silent set of option 52 are both still in force. They touch sets
    // only, so the load can read both values.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.page.loadProgress()->isHidden(), Wait);
    QTRY_COMPARE_WITH_TIMEOUT(formats->currentData().toInt(), 9, Wait);
    QCOMPARE(languages->currentData().toInt(), 4);
}

void tst_DeviceSettingTopics::simulatedDeviceShowsItsFormatsAndZone()
{
    // The device as it starts: its own format names and a zone the built-in list files under
    // another city.
    LoadedPage loaded;
    QVERIFY(loaded.start());
    Ui_DeviceSetting *form = loaded.form();
    QTRY_COMPARE_WITH_TIMEOUT(itemTexts(form->cb_Display_Setting),
                              (QStringList{"Auto Config", "XGA (1024 x 768)", "720p 60Hz (1280 x 720)",
                                           "1080p 60Hz (1920 x 1080)", "4K 60Hz (3840 x 2160)"}),
                              Wait);
    // Confirms the starting point: the device says Berlin, so the Amsterdam identifier found next
    // comes from the page's matching.
    QCOMPARE(loaded.peer.state().timeZone, QStringLiteral("Europe/Berlin"));
    QTRY_COMPARE_WITH_TIMEOUT(form->cbTimeZone->currentData().toString(), QStringLiteral("Europe/Amsterdam"), Wait);
    QCOMPARE(form->cbTimeZone->currentText(), QStringLiteral("Amsterdam, Berlin (GMT+2:00)"));
    // The entry's identifier differs from the reported one, yet this is no pending edit, since the
    // entry stands for the reported zone.
    QVERIFY(!form->btnSetTimeZone->isEnabled());
}

void tst_DeviceSettingTopics::displayValueOutsideTheList()
{
    std::unique_ptr<Device> device = offlineDevice(Model, QStringLiteral("US"), {});
    DeviceSetting page;
    page.init(device.get());
    QComboBox *formats = page.form()->cb_Display_Setting;
    // With no list from a device the page falls back to five entries of its own.
    page.fillDisplayFormats();
    QCOMPARE(formats->count(), 5);
    // No entry has the value 4, so the first row is shown. The value 5 is found in row 4, which
    // shows that values and rows are different numbers.
    page.s_DISPLAY_SETTING(4);
    QCOMPARE(formats->currentIndex(), 0);
    page.s_DISPLAY_SETTING(5);
    QCOMPARE(formats->currentIndex(), 4);
    // The edit rule compares with the value the device reported.
    formats->setCurrentIndex(0);
    // The reported value is 5, so row 0 is an edit and row 4, which carries 5, is none.
    QVERIFY(page.form()->btnSetDisplay->isEnabled());
    formats->setCurrentIndex(4);
    QVERIFY(!page.form()->btnSetDisplay->isEnabled());
    page.on_btn_ok_clicked();
}

void tst_DeviceSettingTopics::formatsTheTableDoesNotName()
{
    LoadedPage loaded;
    // None of these names is translated, so they appear exactly as the device sent them and in its
    // order.
    loaded.peer.state().displayModes = QStringLiteral("1080p,1;720p,2;4K,3");
    // The value 2 belongs to "720p", the second entry, so the selection must follow the number
    // after the comma.
    loaded.peer.state().byteSettings[52 * 256] = 2;
    QVERIFY(loaded.start());
    QComboBox *formats = loaded.form()->cb_Display_Setting;
    QTRY_COMPARE_WITH_TIMEOUT(itemTexts(formats), (QStringList{"1080p", "720p", "4K"}), Wait);
    QTRY_COMPARE_WITH_TIMEOUT(formats->currentText(), QStringLiteral("720p"), Wait);
    QVERIFY(!loaded.form()->btnSetDisplay->isEnabled());
}

// A device that is not ready yet gets no load; what the page shows meanwhile is its own, not
// the previous device's.
void tst_DeviceSettingTopics::nextDeviceShowsNoneOfThePrevious()
{
    LoadedPage loaded;
    QVERIFY(loaded.start());
    Ui_DeviceSetting *form = loaded.form();
    // Waits until the fields are filled and the box is checked; without that, finding them empty
    // after the switch would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!form->le_Device_Name->text().isEmpty() && !form->tb_SSID->text().isEmpty()
                                 && !form->le_QDV_Version->text().isEmpty() && form->cbTimeZone->count() > 0
                                 && form->cbEnableAirplay->isChecked(),
                             Wait);
    std::unique_ptr<Device> waiting = offlineDevice(PageModel, QStringLiteral("US"), {}, QStringLiteral("OFF0002"));
    // The same page is given a second device without being closed first, which is the case where
    // old values could stay behind.
    loaded.page.init(waiting.get());
    QVERIFY(form->label_Title->text().startsWith(QLatin1String("OFF0002")));
    for (QLineEdit *field : {form->le_Device_Name, form->le_ZLB_Model, form->le_QDV_Version, form->le_BSP_Version,
                             form->tb_WiFi_Mode, form->tb_SSID, form->tb_WiFi_IP, form->tb_LAN_IP, form->leWifiMac,
                             form->leLanMac})
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    QCOMPARE(form->cbTimeZone->count(), 0);
    QCOMPARE(form->cb_Display_Setting->count(), 0);
    for (QCheckBox *box : {form->cbEnableAirplay, form->cbEnableGoogleCast, form->cbPincodeSetting,
                           form->cbEnableAirplayPw, form->cbMiracastSetting, form->cbMiracastSettingPw})
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    // Mode 2 is "off" in the network modes above. The previous device was in client mode, so the
    // page has dropped that mode too.
    QCOMPARE(loaded.page.wifiMode(), 2);
    // Ends the page's work while the second device still exists: declared after the loaded page,
    // it is destroyed before it.
    loaded.page.on_btn_ok_clicked();
}

void tst_DeviceSettingTopics::blueLightFilter()
{
    LoadedPage loaded;
    // Off, at level 30: the sign is the switch.
    loaded.peer.state().byteSettings[67 * 256] = -30;
    QVERIFY(loaded.start());
    Ui_DeviceSetting *form = loaded.form();
    // The device has the sleep timer too: the filter's group opens on a click.
    form->gbBlueLightFilter->setChecked(true);
    // Checking a group box from code does not emit clicked(), so the slot is called by hand to do
    // what a user's click would.
    loaded.page.on_gbBlueLightFilter_clicked(true);
    QTRY_VERIFY_WITH_TIMEOUT(form->rbBlueFilterDisable->isChecked(), Wait);
    QCOMPARE(form->hsBlueFilterVal->value(), 30);
    // The row with the level is shown only while Enable is chosen, although the slider behind it
    // already holds 30.
    QVERIFY(form->wgBlueLightFilterVal->isHidden());
    QVERIFY(!form->btnBlueFilter->isEnabled());

    // Disable while off changes nothing; Enable does, at any level.
    form->rbBlueFilterDisable->click();
    QVERIFY(!form->btnBlueFilter->isEnabled());
    form->rbBlueFilterEnable->click();
    QVERIFY(!form->wgBlueLightFilterVal->isHidden());
    QVERIFY(form->btnBlueFilter->isEnabled());
    form->hsBlueFilterVal->setValue(40);
    QCOMPARE(form->lbBlueFilterVal->text(), QStringLiteral("40%"));
    // Taken before the click, so that the query looked for below is one that follows the set and
    // not one from the load.
    const int from = int(loaded.peer.heard.size());
    form->btnBlueFilter->click();
    // The filter is on, so the level is stored as a positive number: 40, where "off" at level 30
    // was -30.
    QTRY_COMPARE_WITH_TIMEOUT(SimulatedLegacyProtocol::byteSetting(loaded.peer.state(), 67, 0), 40, Wait);
    // The page asks for the filter again after the set.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.peer.count(67, 0, from) > 0, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(!form->btnBlueFilter->isEnabled(), Wait);
    QVERIFY(form->rbBlueFilterEnable->isChecked());

    // Back to the stored level with Enable as stored: nothing to set.
    form->hsBlueFilterVal->setValue(41);
    QVERIFY(form->btnBlueFilter->isEnabled());
    // The edit rule compares the switch and the level with the stored pair, so returning to Enable
    // and 40 by hand disables the button again.
    form->hsBlueFilterVal->setValue(40);
    QVERIFY(!form->btnBlueFilter->isEnabled());

    // A failed set puts the stored state back.
    loaded.peer.state().setFault(67, 1, Fault::Fail);
    form->rbBlueFilterDisable->click();
    QVERIFY(form->btnBlueFilter->isEnabled());
    form->btnBlueFilter->click();
    QTRY_COMPARE_WITH_TIMEOUT(form->label_status_1->styleSheet(), Red, Wait);
    // The stored state is Enable at 40 from the earlier set, so both the radio button and the
    // level row must come back.
    QTRY_VERIFY_WITH_TIMEOUT(form->rbBlueFilterEnable->isChecked(), Wait);
    QVERIFY(!form->wgBlueLightFilterVal->isHidden());
    QVERIFY(!form->btnBlueFilter->isEnabled());

    // Disable sends -1 whatever the slider shows.
    loaded.peer.state().setFault(67, 1, Fault::None);
    form->rbBlueFilterDisable->click();
    form->btnBlueFilter->click();
    // The level is not kept on the device when the filter is turned off this way: it ends at -1,
    // not at -40.
    QTRY_COMPARE_WITH_TIMEOUT(SimulatedLegacyProtocol::byteSetting(loaded.peer.state(), 67, 0), -1, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(form->rbBlueFilterDisable->isChecked() && !form->btnBlueFilter->isEnabled(), Wait);
}

void tst_DeviceSettingTopics::bulkBlueLightFilter_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("one password opens two of three") << true;
    QTest::newRow("prompt cancelled: nothing sent, the page stays") << false;
}

// Applies one setting to three devices behind a single password prompt. Only the devices whose own
// password matches the one typed get the set, and cancelling the prompt leaves the page open with
// nothing sent.
void tst_DeviceSettingTopics::bulkBlueLightFilter()
{
    QFETCH(bool, accept);
    ScriptedPrompter prompter;
    prompter.accept = accept;
    prompter.password = QStringLiteral("alpha");
    std::array<PeerFixture, 3> peers;
    // The prompt will answer "alpha", which fits the first two devices and not the third.
    const QStringList passwords = {QStringLiteral("alpha"), QStringLiteral("alpha"), QStringLiteral("beta")};
    QList<Device *> devices;
    for (int at = 0; at < 3; ++at) {
        QVERIFY(peers[at].start(Model, Firmware));
        // The password as this firmware keeps it, enciphered with the device's key.
        Device *device = peers[at].dev();
        // The key text is the device identifier without its first five characters, so the same
        // password is stored differently for each device.
        const QString keyText = device->getInfo(Info::e_Device_ID).mid(5);
        device->info()->setValue(Info::e_Device_PasswordData,
                                 QString::fromLatin1(DevDef::devicePasswordAesEncrypt(keyText, passwords.at(at)).toHex()));
        // Both conditions are needed: access must not be open yet, or no prompt would be due, and
        // the stored form must really match the password.
        QVERIFY(!device->isPasswordAccessGranted());
        QVERIFY(device->isPasswordMatched(passwords.at(at)));
        devices.append(peers[at].dev());
    }
    DeviceSetting page;
    QSignalSpy closed(&page, &DeviceSetting::myClose);
    page.initBulk(devices, 2, QStringLiteral("Room A"));
    Ui_DeviceSetting *form = page.form();
    form->rbBlueFilterEnable->click();
    form->hsBlueFilterVal->setValue(35);
    QVERIFY(form->btnBlueFilter->isEnabled());
    form->btnBlueFilter->click();

    // One prompt serves all three devices, and it has already been answered when click() returns.
    QCOMPARE(prompter.titles.size(), 1);
    QVERIFY(prompter.titles.first().contains(QStringLiteral("Room A")));
    // The page closes at once when the password is accepted, without waiting for the devices to
    // answer.
    QCOMPARE(closed.size(), accept ? 1 : 0);
    if (accept) {
        QTRY_COMPARE_WITH_TIMEOUT(SimulatedLegacyProtocol::byteSetting(peers[0].state(), 67, 0), 35, Wait);
        QTRY_COMPARE_WITH_TIMEOUT(SimulatedLegacyProtocol::byteSetting(peers[1].state(), 67, 0), 35, Wait);
    }
    // The device the password did not open hears nothing; with no password given, none does.
    const QSharedPointer<InteractiveCmdHandler> probe = peers[2].dev()->commandHandler(Device::e_PreferredHandler);
    // One more request goes to the third device, and its record must show a name query before the
    // sets are counted, so the zero is not read right after the click.
    probe->query(DevOptDef::DEVICE_NAME_OPT(false));
    QTRY_VERIFY_WITH_TIMEOUT(heardAnywhere(peers[2], 58, 0) > 0, Wait);
    QCOMPARE(heardAnywhere(peers[2], 67, 1), 0);
    // Covers both rows: the first device has heard a set when the prompt was accepted, and none
    // when it was cancelled.
    QCOMPARE(heardAnywhere(peers[0], 67, 1) > 0, accept);
}

void tst_DeviceSettingTopics::timeZone()
{
    LoadedPage loaded;
    loaded.peer.state().timeZone = QStringLiteral("Asia/Kolkata");
    QVERIFY(loaded.start());
    Ui_DeviceSetting *form = loaded.form();
    QComboBox *zones = form->cbTimeZone;
    // The built-in list for a device without one of its own, "None" last.
    QTRY_COMPARE_WITH_TIMEOUT(zones->currentText(), QStringLiteral("Kolkata (GMT+5:30)"), Wait);
    // The device reports "Asia/Kolkata" while the entry carries the older identifier
    // "Asia/Calcutta"; the page treats the two as one zone.
    QCOMPARE(zones->currentData().toString(), QStringLiteral("Asia/Calcutta"));
    QCOMPARE(zones->itemData(zones->count() - 1).toString(), QStringLiteral("None"));
    QCOMPARE(zones->toolTip(), zones->currentText());
    QVERIFY(!form->btnSetTimeZone->isEnabled());

    // "None" sends nothing and shows the device's zone again.
    zones->setCurrentIndex(zones->count() - 1);
    // "None" differs from the device's zone, so it counts as an edit and the button can be
    // clicked; it is the click that turns it away.
    QVERIFY(form->btnSetTimeZone->isEnabled());
    form->btnSetTimeZone->click();
    QCOMPARE(zones->currentData().toString(), QStringLiteral("Asia/Calcutta"));
    QVERIFY(!form->btnSetTimeZone->isEnabled());
    // As with the refused name, the traffic has to settle before a count of zero sets can be
    // trusted to be final.
    QVERIFY(loaded.settled());
    QCOMPARE(loaded.peer.count(74, 1), 0);

    zones->setCurrentIndex(zones->findData(QStringLiteral("Asia/Taipei")));
    form->btnSetTimeZone->click();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.peer.state().timeZone, QStringLiteral("Asia/Taipei"), Wait);
    QTRY_VERIFY_WITH_TIMEOUT(!form->btnSetTimeZone->isEnabled(), Wait);
    // Re-applying Kolkata sends the identifier of the list.
    zones->setCurrentIndex(zones->findData(QStringLiteral("Asia/Calcutta")));
    form->btnSetTimeZone->click();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.peer.state().timeZone, QStringLiteral("Asia/Calcutta"), Wait);
    QTRY_VERIFY_WITH_TIMEOUT(!form->btnSetTimeZone->isEnabled(), Wait);

    // A set that gets no answer shows the stored zone again.
    loaded.peer.state().setFault(74, 1, Fault::Silent);
    zones->setCurrentIndex(zones->findData(QStringLiteral("Asia/Taipei")));
    form->btnSetTimeZone->click();
    QTRY_COMPARE_WITH_TIMEOUT(form->label_status_1->styleSheet(), Red, Wait);
    // Needs no wait of its own: by the time the label has turned red the row already shows the
    // stored zone again.
    QCOMPARE(zones->currentData().toString(), QStringLiteral("Asia/Calcutta"));
    QVERIFY(!form->btnSetTimeZone->isEnabled());

    // A zone no list has leaves "None".
    loaded.peer.state().timeZone = QStringLiteral("Mars/Base");
    loaded.page.on_btnRefresh_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(loaded.page.loadProgress()->isHidden(), Wait);
    // Waits for the rebuilt list to have more than the one "None" entry, so that "None" is
    // selected because nothing matched and not because it stands alone.
    QTRY_VERIFY_WITH_TIMEOUT(zones->count() > 1, Wait);
    QCOMPARE(zones->currentData().toString(), QStringLiteral("None"));
}

void tst_DeviceSettingTopics::reportedZoneFindsItsEntry_data()
{
    QTest::addColumn<QList<DevDef::DEVICE_TIMEZONE>>("deviceList");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("shown");

    // An empty list makes the page use its built-in zones, which is what the rows passing it are
    // about.
    const QList<DevDef::DEVICE_TIMEZONE> builtIn;
    QTest::newRow("a listed zone") << builtIn << "Europe/Amsterdam" << "Europe/Amsterdam";
    QTest::newRow("a city named beside the entry") << builtIn << "Europe/Berlin" << "Europe/Amsterdam";
    QTest::newRow("another such city") << builtIn << "Europe/Dublin" << "Europe/London";
    QTest::newRow("the current name of a listed old one") << builtIn << "Asia/Kathmandu" << "Asia/Katmandu";
    QTest::newRow("a zone no entry stands for") << builtIn << "Europe/Paris" << "";
    // A device's own list that names the city has it shown as itself.
    DevDef::DEVICE_TIMEZONE berlin;
    berlin.id = QStringLiteral("Europe/Berlin");
    berlin.offset = QStringLiteral("GMT+1:00");
    berlin.name = QStringLiteral("Berlin");
    DevDef::DEVICE_TIMEZONE amsterdam = berlin;
    amsterdam.id = QStringLiteral("Europe/Amsterdam");
    amsterdam.name = QStringLiteral("Amsterdam");
    // Amsterdam is put first on purpose. The built-in matching would accept it for Berlin, so the
    // row passes only if an entry with the reported identifier itself is preferred.
    QTest::newRow("the device's own entry first") << QList<DevDef::DEVICE_TIMEZONE>{amsterdam, berlin}
                                                  << "Europe/Berlin" << "Europe/Berlin";
}

void tst_DeviceSettingTopics::reportedZoneFindsItsEntry()
{
    QFETCH(QList<DevDef::DEVICE_TIMEZONE>, deviceList);
    QFETCH(QString, reported);
    QFETCH(QString, shown);
    std::unique_ptr<Device> device = offlineDevice(Model, QStringLiteral("US"), {});
    DeviceSetting page;
    page.init(device.get());
    // Fills the box directly from the given list, so no device has to send one.
    page.rebuildTimeZoneList(deviceList);
    const int row = page.timeZoneIndex(reported);
    // A negative row means that no entry was found, and it is turned into an empty text to compare
    // with the table.
    QCOMPARE(row >= 0 ? page.form()->cbTimeZone->itemData(row).toString() : QString(), shown);
    page.on_btn_ok_clicked();
}

void tst_DeviceSettingTopics::ntpServerAndSystemTime()
{
    LoadedPage loaded;
    loaded.peer.state().systemTime = QStringLiteral("2026-01-01,08:00:00");
    QVERIFY(loaded.start());
    Ui_DeviceSetting *form = loaded.form();
    QTRY_COMPARE_WITH_TIMEOUT(form->leNtpSource->text(), QStringLiteral("pool.ntp.org"), Wait);
    // A server is stored, so there is something to reset, while the unchanged text leaves nothing
    // to set.
    QVERIFY(form->btnSetNtpSourceDefault->isEnabled());
    QVERIFY(!form->btnSetNtpSource->isEnabled());

    form->leNtpSource->setText(QStringLiteral("   "));
    // Blanks alone do not count as a server name, although they differ from the stored one.
    QVERIFY(!form->btnSetNtpSource->isEnabled());
    form->leNtpSource->setText(QStringLiteral(" time.example.org "));
    QVERIFY(form->btnSetNtpSource->isEnabled());
    form->btnSetNtpSource->click();
    // The text is sent as typed, with its blanks, unlike the device name, which is trimmed first.
    QTRY_COMPARE_WITH_TIMEOUT(loaded.peer.state().ntpServer, QStringLiteral(" time.example.org "), Wait);
    QTRY_VERIFY_WITH_TIMEOUT(!form->btnSetNtpSource->isEnabled(), Wait);

    // A failed set shows the stored server again.
    loaded.peer.state().setFault(75, 1, Fault::Fail);
    form->leNtpSource->setText(QStringLiteral("other.example.org"));
    form->btnSetNtpSource->click();
    // The blanks are part of the stored server, so they have to come back with it.
    QTRY_COMPARE_WITH_TIMEOUT(form->leNtpSource->text(), QStringLiteral(" time.example.org "), Wait);
    QVERIFY(!form->btnSetNtpSource->isEnabled());
    QVERIFY(form->btnSetNtpSourceDefault->isEnabled());

    loaded.peer.state().setFault(75, 1, Fault::None);
    form->btnSetNtpSourceDefault->click();
    // The field is emptied within the click itself; the device follows later, which is why its
    // state is polled.
    QVERIFY(form->leNtpSource->text().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(loaded.peer.state().ntpServer, QString(), Wait);
    // With no server stored there is nothing left to reset, so the button goes off once the page
    // has the answer.
    QTRY_VERIFY_WITH_TIMEOUT(!form->btnSetNtpSourceDefault->isEnabled(), Wait);

    // Calls the timer's slot directly instead of waiting for the timer. The device separates date
    // and time with a comma, and the page shows a blank in its place.
    loaded.page.timer_timeout();
    QTRY_COMPARE_WITH_TIMEOUT(form->leNtpSysTime->text(), QStringLiteral("2026-01-01 08:00:00"), Wait);
}

// The class is declared in this source file, so the moc output has to be included here, after the
// class; without it the meta-object behind the slots would be undefined when linking.
QTEST_MAIN(tst_DeviceSettingTopics)
#include "tst_devicesettingtopics.moc"
