/*
 * Runs the settings page against a simulated device and checks the home-screen switch, the layout
 * editor and the audio editor. The tests with a peer seed the simulated device's state before the
 * page loads, since that load is what carries the values into the editors. Changes then go out
 * through the page's buttons or the device's preferred command handler, and the replies arrive
 * later, so results are awaited rather than read at once. The remaining test needs no peer: it
 * gives the page an offline device built from a model, a region and a feature string.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/mysetting.h"
#include "devopt/devicexmldata.h"
#include "pages/devicesettings/devicesetting.h"
#include "peers/device/simulatedlegacyprotocol.h"
#include "support/settingspage.h"
#include "support/socketthreadsettle.h"
#include "ui_devicesetting.h"

namespace {

using namespace SettingsPeer;
using Fault = SimulatedDeviceState::Fault;

const QByteArray HomeScreen = R"({"home_scr_config_support": true, "home_screen_setting_support": true,
    "disable_wifi_bluetooth_driver_support": true})";
const QByteArray Audio = R"({"audio_setting_support": true, "audio_setting_sample_rate_support": true})";

// Each line of the layout has a value and a matching "has" flag, and both are set here. With
// hasWifi true in the stored layout, a false hasWifi seen later can only come from the radios.
homescreenconfig::LayoutOptions layoutWithWifi()
{
    homescreenconfig::LayoutOptions options;
    options.deviceName = options.wifi = options.qrcode = true;
    options.hasDeviceName = options.hasWifi = options.hasQrcode = true;
    return options;
}

} // namespace

// The home-screen switch, the home-screen layout and the audio output of the settings page
// against a simulated device: what the device reports reaches the editors (with the Wi-Fi line
// following the device's radios), what the editors apply reaches the device, and a failure puts
// the editors back to what the device has.
class tst_DeviceSettingHomeScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Timing and language are set once, before any page exists.
        PeerDevice::setUpRoutineTiming();
        MySetting::getInstance()->set(QStringLiteral("LanguageID"), QStringLiteral("5"));
    }
    // Runs after the last test and fails the run if the socket threads do not settle.
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void homeScreenSwitch();
    void layoutOptionsBeforeTheDeviceAnswers_data();
    void layoutOptionsBeforeTheDeviceAnswers();
    void layoutRoundTrip_data();
    void layoutRoundTrip();
    void audioOutput();
};

// The button is enabled only while the box differs from what the device has. With the device at 1
// the box starts unchecked and the button disabled; one click enables it, and a second click
// returns to the device's value and disables it again.
void tst_DeviceSettingHomeScreen::homeScreenSwitch()
{
    // A byte setting is keyed by group times 256 plus number, so group 67, number 7 is stored at
    // 17159.
    LoadedPage loaded;
    // 1: off.
    loaded.peer.state().byteSettings[67 * 256 + 7] = 1;
    QVERIFY(loaded.start(PageFirmware, HomeScreen));
    Ui_DeviceSetting *form = loaded.form();
    QVERIFY(!form->cbHomeScreenSettings->isChecked());
    QVERIFY(!form->btnHomeScreenSettings->isEnabled());
    form->cbHomeScreenSettings->click();
    QVERIFY(form->btnHomeScreenSettings->isEnabled());
    form->cbHomeScreenSettings->click();
    QVERIFY(!form->btnHomeScreenSettings->isEnabled());

    // On travels as 0.
    form->cbHomeScreenSettings->click();
    form->btnHomeScreenSettings->click();
    // The device takes the value before the page hears of it, so the two are awaited separately.
    // Once the page knows, box and device agree and the button goes disabled.
    QTRY_COMPARE_WITH_TIMEOUT(SimulatedLegacyProtocol::byteSetting(loaded.peer.state(), 67, 7), 0, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(loaded.page.isHomeScreenSettingEnabled(), Wait);
    QVERIFY(!form->btnHomeScreenSettings->isEnabled());

    // A failed set and refused access both put the device's state back.
    loaded.peer.state().setFault(67, 8, Fault::Fail);
    // The last set left the box checked, so this click unchecks it, and only the failure can bring
    // the check back. The value is read as number 7 but set as number 8, which is why the fault
    // sits on 8.
    form->cbHomeScreenSettings->click();
    form->btnHomeScreenSettings->click();
    QTRY_COMPARE_WITH_TIMEOUT(form->label_status_1->styleSheet(), Red, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(form->cbHomeScreenSettings->isChecked(), Wait);
    QVERIFY(!form->btnHomeScreenSettings->isEnabled());
    loaded.grantAccess(false);
    // The checks after the refused click do not wait: the box must be back by the time the click
    // returns.
    form->cbHomeScreenSettings->click();
    form->btnHomeScreenSettings->click();
    QVERIFY(form->cbHomeScreenSettings->isChecked());
    QVERIFY(!form->btnHomeScreenSettings->isEnabled());
}

// Each row names the boxes expected to be hidden; their order does not matter because the test
// sorts both lists.
void tst_DeviceSettingHomeScreen::layoutOptionsBeforeTheDeviceAnswers_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("dongle");
    QTest::addColumn<QStringList>("hidden");
    // No model offers the OWNCONF block until its device says it has one.
    const QStringList ownconf = {QStringLiteral("cbOWNCONF"), QStringLiteral("cbUsageOWNCONF")};
    const QString signage = QStringLiteral("cbSignageInfo");
    const QString kickstick = QStringLiteral("cbUsageKickstick");
    QTest::newRow("panel with the dongle") << "ZP-J73" << "US" << true << ownconf;
    QTest::newRow("panel without the dongle") << "ZP-J73" << "US" << false << (ownconf + QStringList{kickstick});
    QTest::newRow("GW-2 in FR: no signage") << "ZP-J74" << "FR" << true << (ownconf + QStringList{signage});
    QTest::newRow("GW-2 elsewhere") << "ZP-J74" << "EU" << true << ownconf;
    QTest::newRow("gateway in the US: no dongle hint")
        << "ZeloBeam-ZB-H52" << "US" << true << (ownconf + QStringList{kickstick});
    QTest::newRow("type 22: no signage") << "ZeloBeam-ZB-P61" << "EU" << true << (ownconf + QStringList{signage});
}

// Until the device answers, the layout editor offers exactly what the device's model and region
// have, the dongle hint only where the device reports its dongle.
void tst_DeviceSettingHomeScreen::layoutOptionsBeforeTheDeviceAnswers()
{
    QFETCH(QString, model);
    QFETCH(QString, region);
    QFETCH(bool, dongle);
    QFETCH(QStringList, hidden);
    const QByteArray features = QByteArrayLiteral(R"({"home_scr_config_support": true, "kickstick_dongle_support": )")
                                + (dongle ? "true" : "false") + '}';
    // The page gets a plain pointer while the unique_ptr keeps ownership. Declaring the device
    // before the page makes it outlive the page, as locals are destroyed in reverse order.
    std::unique_ptr<Device> device = offlineDevice(model, region, features);
    QVERIFY(device->isHomeScreenConfigSupported());
    DeviceSetting page;
    page.init(device.get());
    homescreenconfig::homescreenconfig *editor = page.form()->wgHomeScreenConfig;
    // The fourteen boxes looked at. A name in the hidden column must also be in this list, or the
    // row cannot pass.
    const QStringList boxes = {"cbDeviceName", "cbEthernet", "cbWifi", "cbMeetingID", "cbQrCode",
                               "cbMirroringInfo", "cbSignageInfo", "cbUsage", "cbOWNCONF", "cbUsageKickstick",
                               "cbUsageZeloBeamApp", "cbUsageWebBrowser", "cbUsageMirroring", "cbUsageOWNCONF"};
    QStringList shownHidden;
    for (const QString &name : boxes) {
        auto *box = editor->findChild<QCheckBox *>(name);
        QVERIFY2(box, qPrintable(name));
        // The page is never shown, so isVisible() would be false for every box. isHidden() tells
        // only those that were explicitly hidden.
        if (box->isHidden())
            shownHidden.append(name);
    }
    hidden.sort();
    shownHidden.sort();
    QCOMPARE(shownHidden, hidden);
    page.on_btn_ok_clicked();
}

void tst_DeviceSettingHomeScreen::layoutRoundTrip_data()
{
    QTest::addColumn<bool>("radiosOff");
    QTest::newRow("radios on: the Wi-Fi line as the device has it") << false;
    QTest::newRow("radios off: the Wi-Fi line hidden, no Wi-Fi dialogs") << true;
}

// Numbers 3 and 4 of group 80 are the two directions of the layout: the page reads 3, and an apply
// arrives as 4. The test therefore seeds 3 and inspects 4.
void tst_DeviceSettingHomeScreen::layoutRoundTrip()
{
    QFETCH(bool, radiosOff);
    LoadedPage loaded;
    // Group 69, number 0, is key 17664; a 1 there means the radios are disabled.
    loaded.peer.state().byteSettings[69 * 256] = radiosOff ? 1 : 0;
    const homescreenconfig::LayoutOptions stored = layoutWithWifi();
    loaded.peer.channel.setContent(80, 3, DevDef::toDeviceHomeScreenConfigXmlData(stored));
    QVERIFY(loaded.start(PageFirmware, HomeScreen));
    QVERIFY(loaded.peer.dev()->isHomeScreenConfigSupported());
    Ui_DeviceSetting *form = loaded.form();
    homescreenconfig::homescreenconfig *editor = form->wgHomeScreenConfig;
    // The QR code line turning on shows that the stored layout has arrived, so the checks below do
    // not look at the editor too early.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.page.layoutOptions().qrcode, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.page.isWifiBtDisabled(), radiosOff, Wait);
    QCOMPARE(editor->getLayoutOptions().hasWifi, !radiosOff);
    QCOMPARE(loaded.page.layoutOptions().hasWifi, !radiosOff);
    QCOMPARE(form->btnConnectTo->isEnabled(), !radiosOff);
    QVERIFY(editor->getLayoutOptions().deviceName);

    // An apply the device takes is what the editor and the page keep; the Wi-Fi line still
    // follows the radios.
    homescreenconfig::LayoutOptions edited = stored;
    edited.qrcode = false;
    // The editor is changed first and the same layout is then sent through the handler, so editor,
    // page and device should all end up with the QR code off.
    editor->applyLayoutOptions(edited);
    loaded.peer.dev()->commandHandler(Device::e_PreferredHandler)->setHomeScreenConfig(edited);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.page.layoutOptions().qrcode, Wait);
    QCOMPARE(form->label_status_1->styleSheet(), Blue);
    QCOMPARE(editor->getLayoutOptions().hasWifi, !radiosOff);
    // A layout that failed to decode could also show the QR code off, so the decoder's own verdict
    // is checked as well.
    bool ok = false;
    QCOMPARE(DevDef::fromDeviceHomeScreenConfigXmlData(loaded.peer.channel.content(80, 4), &ok).qrcode, false);
    QVERIFY(ok);

    // A failed apply puts the editor back to what the device took last.
    homescreenconfig::LayoutOptions refused = edited;
    refused.deviceName = false;
    editor->applyLayoutOptions(refused);
    // The failure is handed straight to the page's callback and nothing is sent. The editor must
    // drop the refused deviceName=false and return to the edited layout, where it is true.
    loaded.page.statusCallback(QStringLiteral("Failed to upload Configuration File."), false, 3, 80, 4, nullptr);
    QCOMPARE(editor->getLayoutOptions().deviceName, true);
    QCOMPARE(form->label_status_1->styleSheet(), Red);

    // A configuration that does not decode changes nothing and leaves nothing for the next read.
    loaded.peer.channel.setContent(80, 3, QByteArrayLiteral("<home-screen-configuration><broken"));
    loaded.page.on_btnRefresh_clicked();
    // The values compared next are the ones already in place, so they would match even before the
    // read ended. Waiting for the progress display to hide makes sure the broken document was
    // handled.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.page.loadProgress()->isHidden(), Wait);
    QCOMPARE(editor->getLayoutOptions().deviceName, true);
    QCOMPARE(editor->getLayoutOptions().qrcode, false);
    loaded.peer.channel.setContent(80, 3, DevDef::toDeviceHomeScreenConfigXmlData(stored));
    // The stored layout has the QR code on while the page still has it off, so its return proves
    // that this read was decoded afresh.
    loaded.page.on_btnRefresh_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(loaded.page.layoutOptions().qrcode, Wait);
}

// The output is two bytes, the output kind and then its value: 0205 becomes {2, 5}, and {1, 0}
// goes back as 0100. Output and sampling rate are set separately, and each must fall back on its
// own when refused.
void tst_DeviceSettingHomeScreen::audioOutput()
{
    LoadedPage loaded;
    // Others, with the panel speaker and line out.
    loaded.peer.state().audioOutput = QByteArray::fromHex("0205");
    loaded.peer.state().byteSettings[68 * 256 + 2] = 1;
    QVERIFY(loaded.start(PageFirmware, Audio));
    audioconfig *editor = loaded.form()->wgAudioConfig;
    // The editor shows one of its groups at a time.
    editor->setMode(audioconfig::e_OutputMode);
    // The mode was switched after loading, so the page puts its kept values into the group now
    // shown.
    loaded.page.reapplyAudioConfig();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.page.audioOutput(), (audioconfig::OutputSetting{2, 5}), Wait);
    QCOMPARE(editor->getOutputSetting(), (audioconfig::OutputSetting{2, 5}));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.page.audioSamplingRate(), 1, Wait);

    // Taken: the page keeps what the device has now.
    const QSharedPointer<InteractiveCmdHandler> preferred = loaded.peer.dev()->commandHandler(Device::e_PreferredHandler);
    editor->setOutputSetting({1, 0});
    DevOptDef::AUDIO_SETTING_OUTPUT_DATA usb;
    usb.output = 1;
    preferred->setAudioOutput(usb);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.page.audioOutput().output, 1, Wait);
    QCOMPARE(loaded.page.audioOutput(), editor->getOutputSetting());
    QCOMPARE(loaded.peer.state().audioOutput.toHex(), QByteArray("0100"));
    // This is {1, 0}, the last output the device accepted and so the one a refusal must restore.
    const audioconfig::OutputSetting taken = loaded.page.audioOutput();

    // Refused: the editor goes back to it.
    loaded.peer.state().setFault(68, 1, Fault::Fail);
    editor->setOutputSetting({2, 2});
    DevOptDef::AUDIO_SETTING_OUTPUT_DATA others;
    others.output = 2;
    others.value = 2;
    preferred->setAudioOutput(others);
    // The editor holds {2, 2} until the refusal arrives, so reaching {1, 0} can only be the page
    // putting it back.
    QTRY_COMPARE_WITH_TIMEOUT(editor->getOutputSetting(), taken, Wait);
    QCOMPARE(loaded.form()->label_status_1->styleSheet(), Red);

    editor->setMode(audioconfig::e_SamplingRateMode);
    loaded.page.reapplyAudioConfig();
    QCOMPARE(editor->getSamplingRate(), 1);
    // The rate is read as number 2 of group 68 and set as number 3, so the fault hits only the
    // set.
    loaded.peer.state().setFault(68, 3, Fault::Fail);
    editor->findChild<QRadioButton *>(QStringLiteral("rb441khz"))->click();
    // Seeing 0 here shows that the click took effect; the later return to 1 is then the work of
    // the refusal.
    QCOMPARE(editor->getSamplingRate(), 0);
    preferred->setAudioSamplingRate(0);
    QTRY_COMPARE_WITH_TIMEOUT(editor->getSamplingRate(), 1, Wait);
}

// The page is made of widgets, so the test needs the full application object.
QTEST_MAIN(tst_DeviceSettingHomeScreen)
#include "tst_devicesettinghomescreen.moc"
