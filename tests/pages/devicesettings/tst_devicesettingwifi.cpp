/*
 * Drives the settings page through its real dialogs and judges the result by the requests a
 * simulated peer hears and the state it holds afterwards. A test usually prepares the peer's
 * state, loads the page, remembers how many requests have been heard, queues a step in a
 * ModalScript and then triggers the connect button or its slot. The queued step runs inside the
 * modal dialog and must close it, so it has to be in place before the trigger. Afterwards
 * wifiSets() picks the Wi-Fi requests out of the traffic since the remembered position, and that
 * list is compared with the expected one, order included.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/mysetting.h"
#include "dialogs/wificonnecttoindependentui.h"
#include "dialogs/wificonnecttoui.h"
#include "pages/devicesettings/devicesetting.h"
#include "peers/device/simulatedlegacyprotocol.h"
#include "support/scriptedprompts.h"
#include "support/settingspage.h"
#include "support/socketthreadsettle.h"
#include "ui_devicesetting.h"

namespace {

using namespace SettingsPeer;

// Capability documents handed to LoadedPage::start(). The tests of the dialog with separate client
// and hotspot switches load the page with this one.
const QByteArray Independent = R"({"independent_wireless_network_configure_support": true})";
const QByteArray Miracast = R"({"miracast_setting_support": true})";

// The Wi-Fi and Miracast sets the device heard from the index on, as "option/sub".
QStringList wifiSets(const PeerFixture &peer, int from)
{
    // The caller takes `from` as the size of `heard` after loading, so the load's own traffic
    // stays out. Order and repeats are kept, which lets a comparison catch a request sent twice or
    // too early. If nothing has arrived since, the list is empty.
    QStringList sets;
    for (int at = from; at < peer.heard.size(); ++at) {
        const Heard &request = peer.heard.at(at);
        // Every sub of option 59 counts, but of option 86 only 4 and 5. Hearing 50/0, 59/5, 59/0
        // therefore yields "59/5", "59/0".
        if (request.option == 59 || (request.option == 86 && (request.sub == 4 || request.sub == 5)))
            sets << QStringLiteral("%1/%2").arg(request.option).arg(request.sub);
    }
    return sets;
}

// The client network "office", secured with "secret12", as the user types it.
void typeClient(QDialog *dialog)
{
    // Index 1 is the secured choice, the one that goes with a password; index 0 is the open
    // network.
    dialog->findChild<QComboBox *>(QStringLiteral("cbSecurity"))->setCurrentIndex(1);
    dialog->findChild<QLineEdit *>(QStringLiteral("leSsid"))->setText(QStringLiteral("office"));
    // Key events make the line edit emit textEdited as real typing does; setText() would emit only
    // textChanged.
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("lePw")), QStringLiteral("secret12"));
}

// What the user does in the one-mode dialog: picks a mode (client with new data), optionally
// another channel, and applies.
ModalScript::Step chooseMode(int mode, bool otherChannel = false)
{
    // Both values are captured by copy because the step runs later, when the dialog opens, long
    // after this function has returned.
    return [mode, otherChannel](QDialog *dialog) {
        // The position in this array is the device's mode code: 0 client, 1 hotspot, 2 off, 3
        // Miracast. A new entry must keep that match, since tests pass the same numbers as
        // wifiModeCode. A cancel, coded as -1 in the test data, must not come here.
        static const char *const radios[] = {"radioBtn_W", "radioBtn_H", "radioBtn_WifiOff", "radioBtn_Miracast"};
        dialog->findChild<QRadioButton *>(QLatin1String(radios[mode]))->click();
        if (mode == 0)
            typeClient(dialog);
        if (otherChannel) {
            auto *channels = dialog->findChild<QComboBox *>(QStringLiteral("cbChannel"));
            // Moves to the next entry and wraps at the end: with three channels, index 2 becomes
            // (2 + 1) % 3 = 0. The list needs at least two entries for this to be a change.
            channels->setCurrentIndex((channels->currentIndex() + 1) % channels->count());
        }
        clickAndClose(dialog, "btnOK");
    };
}

} // namespace

// The Wi-Fi topic of the settings page against a simulated device: what each answer of the
// connection dialogs sends, the turn-on question, the settings password bound to each operation,
// and the Wi-Fi and Bluetooth switch.
class tst_DeviceSettingWifi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Timing and language are set up once, before the first page is built, and hold for every
        // test in this run.
        PeerDevice::setUpRoutineTiming();
        MySetting::getInstance()->set(QStringLiteral("LanguageID"), QStringLiteral("5"));
    }
    // Runs after the last test, so socket threads that do not settle fail the run here and not in
    // the test that started them.
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void connectionDecisions_data();
    void connectionDecisions();
    void dialogRecord();
    void dialogsShowTheCurrentNetwork_data();
    void dialogsShowTheCurrentNetwork();
    void dialogOpensOnTheReportedSecurity_data();
    void dialogOpensOnTheReportedSecurity();
    void turnOnPrompt_data();
    void turnOnPrompt();
    void independentDecisions_data();
    void independentDecisions();
    void securedClientRoundTrip();
    void independentUneditedClientStays();
    void oneTimePasswordBoundToEachOperation();
    void wifiBluetoothSwitch();
};

void tst_DeviceSettingWifi::connectionDecisions_data()
{
    // `stored` is the mode code the device holds before the page loads, `chosen` the radio button
    // picked, or -1 to cancel, and `modeAfter` the code the device must hold at the end.
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("otherChannel");
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<int>("modeAfter");
    // 2.7.5 configures the hotspot (514); 2.1.0 does not.
    QTest::newRow("client again, edited: sent") << PageModel << "2.7.5" << 0 << 0 << false << QStringList{"59/0"} << 0;
    // SET_CHANNEL only configures the hotspot: the device is expected to stay in client mode, so
    // modeAfter is 0. The next row sends 59/1 on the older firmware, and there the mode does move
    // to 1.
    QTest::newRow("hotspot, configurable: SET_CHANNEL") << PageModel << "2.7.5" << 0 << 1 << false << QStringList{"59/3"} << 0;
    QTest::newRow("hotspot, not configurable: SET_HOTSPOT") << PageModel << "2.1.0" << 0 << 1 << false << QStringList{"59/1"} << 1;
    QTest::newRow("hotspot again, unchanged: nothing") << PageModel << "2.7.5" << 1 << 1 << false << QStringList{} << 1;
    // Differs from the row above only in the channel, which shows that a changed channel alone is
    // enough to cause a request.
    QTest::newRow("hotspot again, other channel: SET_CHANNEL") << PageModel << "2.7.5" << 1 << 1 << true << QStringList{"59/3"} << 1;
    QTest::newRow("off: SET_OFF") << PageModel << "2.7.5" << 0 << 2 << false << QStringList{"59/2"} << 2;
    QTest::newRow("off again: nothing") << PageModel << "2.7.5" << 2 << 2 << false << QStringList{} << 2;
    QTest::newRow("miracast again: nothing") << PageModel << "2.7.5" << 3 << 3 << false << QStringList{} << 3;
    QTest::newRow("client from miracast: SET_CLIENT") << PageModel << "2.7.5" << 3 << 0 << false << QStringList{"59/0"} << 0;
    QTest::newRow("cancelled: nothing") << PageModel << "2.7.5" << 0 << -1 << false << QStringList{} << 0;
}

void tst_DeviceSettingWifi::connectionDecisions()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(int, stored);
    QFETCH(int, chosen);
    QFETCH(bool, otherChannel);
    QFETCH(QStringList, sets);
    QFETCH(int, modeAfter);
    PageDialogs dialogs;
    LoadedPage loaded;
    // Has to be set before start(), because the page picks up the mode while loading; the check
    // after start() confirms that it did.
    loaded.peer.state().wifiModeCode = stored;
    QVERIFY(loaded.start(firmware, Miracast, model));
    QCOMPARE(loaded.page.wifiMode(), stored);
    // Taken after loading, so that only what the dialog causes is compared below.
    const int from = int(loaded.peer.heard.size());

    ModalScript script;
    if (chosen < 0)
        script.then([](QDialog *dialog) { clickAndClose(dialog, "btnCancel"); });
    else
        script.then(chooseMode(chosen, otherChannel));
    // The button comes on with the Wi-Fi reports, which may arrive after the load bar hides.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.form()->btnConnectTo->isEnabled(), Wait);
    // The click comes back only after the scripted step has closed the dialog, which is why
    // `script.seen` can be checked directly on the next line.
    loaded.form()->btnConnectTo->click();
    QCOMPARE(script.seen, QStringList{QStringLiteral("WiFiConnectToUI")});
    // Needed for the rows that expect no request: an empty list would match at once, before a
    // wrongly sent request had time to arrive.
    QVERIFY(loaded.settled());
    QTRY_COMPARE_WITH_TIMEOUT(wifiSets(loaded.peer, from), sets, Wait);
    QCOMPARE(loaded.peer.state().wifiModeCode, modeAfter);
    // Both rows that choose client mode type new data, so the device must now hold exactly what
    // typeClient() entered, with no identity.
    if (chosen == 0) {
        QCOMPARE(loaded.peer.state().ssid, QStringLiteral("office"));
        QCOMPARE(loaded.peer.state().wifiPassword, QStringLiteral("secret12"));
        QCOMPARE(loaded.peer.state().wifiIdentity, QString());
    }
    // The page's next network query shows what the device now reports.
    loaded.page.on_btnRefresh_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.page.wifiMode(), modeAfter, Wait);
}

void tst_DeviceSettingWifi::dialogRecord()
{
    PageDialogs dialogs;
    LoadedPage loaded;
    // The current channel is deliberately not the first in the list, so a dialog that merely
    // opened on its first entry would fail the check for 36.
    loaded.peer.state().channelList = QStringLiteral("1,6,36");
    loaded.peer.state().hotspotChannel = 36;
    // In Miracast mode the choice stays offered even where the firmware has no Miracast settings.
    loaded.peer.state().wifiModeCode = 3;
    QVERIFY(loaded.start(PageFirmware, Miracast));
    QStringList channels;
    // The starting values are ones the checks below reject, so a step that never ran cannot pass.
    int current = -1;
    bool miracastShown = false;
    bool hotspotShown = false;
    ModalScript script;
    script.then([&](QDialog *dialog) {
        auto *box = dialog->findChild<QComboBox *>(QStringLiteral("cbChannel"));
        for (int at = 0; at < box->count(); ++at)
            channels << box->itemText(at);
        // The item's data is the bare channel number, while its text may carry a band suffix, as
        // in "36 (5Ghz)".
        current = box->currentData().toInt();
        // isHidden() reports whether the widget itself was hidden, whereas isVisible() would also
        // depend on its parents being shown.
        miracastShown = !dialog->findChild<QRadioButton *>(QStringLiteral("radioBtn_Miracast"))->isHidden();
        hotspotShown = !dialog->findChild<QRadioButton *>(QStringLiteral("radioBtn_H"))->isHidden();
        dialog->reject();
    });
    QTRY_VERIFY_WITH_TIMEOUT(loaded.form()->btnConnectTo->isEnabled(), Wait);
    loaded.form()->btnConnectTo->click();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(channels, (QStringList{"1", "6", "36 (5Ghz)"}));
    QCOMPARE(current, 36);
    QVERIFY(miracastShown);
    QVERIFY(hotspotShown);

    // A type without the device's own channel list (518): no channel row, whatever it reported.
    LoadedPage older;
    QVERIFY(older.start(PageFirmware, {}, QStringLiteral("ZeloBeam-ZB-T31")));
    // Makes sure a channel list was reported; otherwise the missing row could be explained by an
    // empty list and not by the device type.
    QVERIFY(!older.page.hotspotInfo().channels.isEmpty());
    bool rowShown = true;
    script.then([&](QDialog *dialog) {
        rowShown = !dialog->findChild<QWidget *>(QStringLiteral("wgChannelBase"))->isHidden();
        dialog->reject();
    });
    older.form()->btnConnectTo->click();
    // The same script serves both pages and `seen` keeps adding up, so the second dialog makes
    // two.
    QCOMPARE(script.seen.size(), 2);
    QVERIFY(!rowShown);
}

void tst_DeviceSettingWifi::dialogsShowTheCurrentNetwork_data()
{
    QTest::addColumn<bool>("independent");
    // Object name of the button that must be checked: a radio button in the one-mode dialog, a
    // check box in the other. The lookup through their common base QAbstractButton below handles
    // both.
    QTest::addColumn<QString>("checked");
    QTest::newRow("one mode: the client mode and its network") << false << "radioBtn_W";
    QTest::newRow("client and hotspot apart: Wi-Fi on and its network") << true << "cbWifiOn";
}

void tst_DeviceSettingWifi::dialogsShowTheCurrentNetwork()
{
    QFETCH(bool, independent);
    QFETCH(QString, checked);
    PageDialogs dialogs;
    LoadedPage loaded;
    QVERIFY(loaded.start(PageFirmware, independent ? Independent : QByteArray()));
    const QString network = loaded.peer.state().ssid;
    if (independent) {
        // The report is handed straight to the page's handler: Wi-Fi on, hotspot off, and the
        // peer's own SSID, so both rows compare against the same network name.
        loaded.page.s_NETWORK_INTERFACE_QUERY_NETWORK_INFO(true, false, network, {}, QStringLiteral("hotspot"), {}, {});
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(loaded.form()->tb_SSID->text(), network, Wait);
    }
    QString shownSsid;
    bool modeShown = false;
    ModalScript script;
    script.then([&](QDialog *dialog) {
        shownSsid = dialog->findChild<QLineEdit *>(QStringLiteral("leSsid"))->text();
        modeShown = dialog->findChild<QAbstractButton *>(checked)->isChecked();
        dialog->reject();
    });
    // Calling the slots directly does not depend on the buttons' state; click() on a disabled
    // button would do nothing.
    if (independent)
        loaded.page.on_btnIndependentConnectTo_clicked();
    else
        loaded.page.on_btnConnectTo_clicked();
    QCOMPARE(script.seen.size(), 1);
    QVERIFY(modeShown);
    QCOMPARE(shownSsid, network);
}

void tst_DeviceSettingWifi::dialogOpensOnTheReportedSecurity_data()
{
    QTest::addColumn<int>("reported"); // the device's own code: 0 open, 1 WEP, 2 WPA/WPA2
    QTest::addColumn<int>("setIndex"); // what the user sets first; -1 nothing
    QTest::addColumn<int>("shown");    // the security the dialog opens on
    // The dialog has fewer choices than the device has codes: 1 and 2 both open on index 1, and
    // only 0 opens on index 0.
    QTest::newRow("WPA2 network: WEP/WPA/WPA2") << 2 << -1 << 1;
    QTest::newRow("WEP network: WEP/WPA/WPA2") << 1 << -1 << 1;
    QTest::newRow("open network: None") << 0 << -1 << 0;
    QTest::newRow("WPA2 network set open: None") << 2 << 0 << 0;
    QTest::newRow("open network set secured: WEP/WPA/WPA2") << 0 << 1 << 1;
}

// A device that reports the security of its client network: the one-mode dialog opens on it,
// before and after a set, whatever this console set earlier.
void tst_DeviceSettingWifi::dialogOpensOnTheReportedSecurity()
{
    QFETCH(int, reported);
    QFETCH(int, setIndex);
    QFETCH(int, shown);
    PageDialogs dialogs;
    LoadedPage loaded;
    QVERIFY(loaded.start());
    SimulatedDeviceState &state = loaded.peer.state();
    // Changed after the page has loaded, so the page still holds the earlier report until it asks
    // again.
    state.reportedWifiSecurity = reported;
    // The page reads the network again, as its Refresh does.
    const int asked = loaded.peer.count(50, 0);
    loaded.form()->btnRefresh->click();
    // A higher count of 50/0 proves that the query was heard after the new code was in place. Only
    // then is it worth waiting for things to settle and for the button to come on.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.peer.count(50, 0) > asked, Wait);
    QVERIFY(loaded.settled());
    QTRY_VERIFY_WITH_TIMEOUT(loaded.form()->btnConnectTo->isEnabled(), Wait);
    ModalScript script;
    if (setIndex >= 0) {
        script.then([setIndex](QDialog *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("radioBtn_W"))->click();
            dialog->findChild<QComboBox *>(QStringLiteral("cbSecurity"))->setCurrentIndex(setIndex);
            dialog->findChild<QLineEdit *>(QStringLiteral("leSsid"))->setText(QStringLiteral("office"));
            // An open network takes no password, so one is typed only for the secured choice.
            if (setIndex > 0)
                QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("lePw")), QStringLiteral("secret12"));
            clickAndClose(dialog, "btnOK");
        });
        loaded.form()->btnConnectTo->click();
        // First the device has to take the network, then the page has to show it. Opening the
        // dialog again before that could still present the earlier report.
        QTRY_COMPARE_WITH_TIMEOUT(state.ssid, QStringLiteral("office"), Wait);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.form()->tb_SSID->text(), QStringLiteral("office"), Wait);
        QVERIFY(loaded.settled());
    }
    int opened = -1;
    script.then([&opened](QDialog *dialog) {
        opened = dialog->findChild<QComboBox *>(QStringLiteral("cbSecurity"))->currentIndex();
        dialog->reject();
    });
    loaded.form()->btnConnectTo->click();
    // `seen` also counts the dialog that made the set, so rows with a setIndex expect two dialogs
    // and the others one.
    QCOMPARE(script.seen.size(), setIndex >= 0 ? 2 : 1);
    QCOMPARE(opened, shown);
}

void tst_DeviceSettingWifi::turnOnPrompt_data()
{
    QTest::addColumn<bool>("independent");
    QTest::addColumn<bool>("turnOn");
    QTest::newRow("turned on") << false << true;
    QTest::newRow("cancelled") << false << false;
    QTest::newRow("independent dialog, turned on") << true << true;
}

void tst_DeviceSettingWifi::turnOnPrompt()
{
    QFETCH(bool, independent);
    QFETCH(bool, turnOn);
    PageDialogs dialogs;
    LoadedPage loaded;
    // Code 2 is the off mode; it must be in place before loading for the question to come up.
    loaded.peer.state().wifiModeCode = 2;
    // Older than the firmware that configures Wi-Fi while it is off.
    QVERIFY(loaded.start(QStringLiteral("2.5.0"), independent ? Independent : QByteArray()));
    QCOMPARE(loaded.page.wifiMode(), 2);
    const int from = int(loaded.peer.heard.size());
    QString title;
    ModalScript script;
    script.then([&](QDialog *dialog) {
        title = dialog->windowTitle();
        // The box is answered by button text: message(159) turns Wi-Fi on, message(50) cancels.
        answerBox(dialog, turnOn ? message(159) : message(50));
    });
    if (independent)
        loaded.page.on_btnIndependentConnectTo_clicked();
    else
        loaded.form()->btnConnectTo->click();
    // The question, and no connection dialog.
    QCOMPARE(script.seen, QStringList{QStringLiteral("QMessageBox")});
    QCOMPARE(title, message(157));
    QVERIFY(loaded.settled());
    // Agreeing sends the single request 59/4 and cancelling sends none, whichever of the two
    // connect slots asked the question.
    QTRY_COMPARE_WITH_TIMEOUT(wifiSets(loaded.peer, from), turnOn ? QStringList{"59/4"} : QStringList{}, Wait);
}

void tst_DeviceSettingWifi::independentDecisions_data()
{
    // The first two columns are what the device reports before the dialog opens, the next two the
    // state in which the user leaves the check boxes.
    QTest::addColumn<bool>("wifiOn");
    QTest::addColumn<bool>("hotspotOn");
    QTest::addColumn<bool>("tickWifi");
    QTest::addColumn<bool>("tickHotspot");
    QTest::addColumn<bool>("otherChannel");
    QTest::addColumn<QStringList>("sets");
    // Switching both off is expected as one 59/2, not as 59/5 followed by 59/6.
    QTest::newRow("both off from both on: one SET_OFF") << true << true << false << false << false << QStringList{"59/2"};
    // The step types the client network whenever Wi-Fi stays ticked, so 59/0 follows 59/5 here.
    // independentUneditedClientStays() covers the same change without typing and expects 59/5
    // alone.
    QTest::newRow("only the hotspot off: SET_HOTSPOT_OFF, the client again")
        << true << true << true << false << false << QStringList{"59/5", "59/0"};
    QTest::newRow("the hotspot on, same channel: SET_HOTSPOT") << false << false << false << true << false
                                                               << QStringList{"59/1"};
    QTest::newRow("the hotspot on another channel: SET_CHANNEL") << false << true << false << true << true
                                                                 << QStringList{"59/3"};
    QTest::newRow("Wi-Fi off, the hotspot as it was: SET_WIFI_OFF") << true << true << false << true << false
                                                                    << QStringList{"59/6"};
    QTest::newRow("nothing changed, both off: nothing") << false << false << false << false << false << QStringList{};
}

void tst_DeviceSettingWifi::independentDecisions()
{
    QFETCH(bool, wifiOn);
    QFETCH(bool, hotspotOn);
    QFETCH(bool, tickWifi);
    QFETCH(bool, tickHotspot);
    QFETCH(bool, otherChannel);
    QFETCH(QStringList, sets);
    PageDialogs dialogs;
    LoadedPage loaded;
    QVERIFY(loaded.start(PageFirmware, Independent));
    // Sets the starting state through the page's own handler, so each row can combine the two
    // switches freely without preparing the peer.
    loaded.page.s_NETWORK_INTERFACE_QUERY_NETWORK_INFO(wifiOn, hotspotOn, QStringLiteral("office"), {},
                                                       QStringLiteral("hotspot"), {}, {});
    const int from = int(loaded.peer.heard.size());
    ModalScript script;
    script.then([&](QDialog *dialog) {
        auto *wifi = dialog->findChild<QCheckBox *>(QStringLiteral("cbWifiOn"));
        auto *hotspot = dialog->findChild<QCheckBox *>(QStringLiteral("cbHotspotOn"));
        // Clicks only where the box differs from the wanted state, as a click toggles it. click()
        // also emits clicked(), which setChecked() does not.
        if (wifi->isChecked() != tickWifi)
            wifi->click();
        if (hotspot->isChecked() != tickHotspot)
            hotspot->click();
        if (tickWifi)
            typeClient(dialog);
        if (otherChannel) {
            auto *channels = dialog->findChild<QComboBox *>(QStringLiteral("cbChannel"));
            channels->setCurrentIndex((channels->currentIndex() + 1) % channels->count());
        }
        clickAndClose(dialog, "btnOK");
    });
    loaded.page.on_btnIndependentConnectTo_clicked();
    QCOMPARE(script.seen, QStringList{QStringLiteral("WiFiConnectToIndependentUI")});
    QVERIFY(loaded.settled());
    QTRY_COMPARE_WITH_TIMEOUT(wifiSets(loaded.peer, from), sets, Wait);
}

// A secured network set from the page reaches the device with its security, the page shows it
// at once, and the dialog opened again shows that security and sends nothing when applied as it
// is: the device's password is not known here and would go out empty.
void tst_DeviceSettingWifi::securedClientRoundTrip()
{
    PageDialogs dialogs;
    LoadedPage loaded;
    QVERIFY(loaded.start(PageFirmware, Miracast));
    SimulatedDeviceState &state = loaded.peer.state();
    // Waits until the original network is on the page, so that the later change to "office" is
    // known to come from the set.
    QTRY_COMPARE_WITH_TIMEOUT(loaded.form()->tb_SSID->text(), state.ssid, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(loaded.form()->btnConnectTo->isEnabled(), Wait);
    ModalScript script;
    script.then(chooseMode(0));
    loaded.form()->btnConnectTo->click();
    QTRY_COMPARE_WITH_TIMEOUT(state.ssid, QStringLiteral("office"), Wait);
    // The device stores 1, matching the index typeClient() selected in the security list.
    QCOMPARE(state.wifiSecurity, 1);
    QCOMPARE(state.wifiPassword, QStringLiteral("secret12"));
    // No Refresh: the page asks for the network once the device has taken it.
    QTRY_COMPARE_WITH_TIMEOUT(loaded.form()->tb_SSID->text(), QStringLiteral("office"), Wait);

    // Taken after the first set, so its 59/0 is not counted against the second, unedited visit.
    const int from = int(loaded.peer.heard.size());
    int shownSecurity = -1;
    QString shownSsid;
    script.then([&](QDialog *dialog) {
        shownSecurity = dialog->findChild<QComboBox *>(QStringLiteral("cbSecurity"))->currentIndex();
        shownSsid = dialog->findChild<QLineEdit *>(QStringLiteral("leSsid"))->text();
        // Applied with OK and not cancelled: the point is that an untouched dialog sends nothing
        // even when confirmed.
        clickAndClose(dialog, "btnOK");
    });
    loaded.form()->btnConnectTo->click();
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(shownSecurity, 1);
    QCOMPARE(shownSsid, QStringLiteral("office"));
    QVERIFY(loaded.settled());
    QCOMPARE(wifiSets(loaded.peer, from), QStringList());
    // A second set with the blank password field would have overwritten this value, so it backs up
    // the empty request list above.
    QCOMPARE(state.wifiPassword, QStringLiteral("secret12"));
}

// Switching only the hotspot off leaves the client's network alone.
void tst_DeviceSettingWifi::independentUneditedClientStays()
{
    PageDialogs dialogs;
    LoadedPage loaded;
    QVERIFY(loaded.start(PageFirmware, Independent));
    // The hotspot is reported as on, so the single click in the step below switches it off; with
    // `false` it would switch it on.
    loaded.page.s_NETWORK_INTERFACE_QUERY_NETWORK_INFO(true, true, QStringLiteral("office"), {},
                                                       QStringLiteral("hotspot"), {}, {});
    const int from = int(loaded.peer.heard.size());
    ModalScript script;
    script.then([](QDialog *dialog) {
        dialog->findChild<QCheckBox *>(QStringLiteral("cbHotspotOn"))->click();
        clickAndClose(dialog, "btnOK");
    });
    loaded.page.on_btnIndependentConnectTo_clicked();
    QCOMPARE(script.seen, QStringList{QStringLiteral("WiFiConnectToIndependentUI")});
    QVERIFY(loaded.settled());
    QTRY_COMPARE_WITH_TIMEOUT(wifiSets(loaded.peer, from), QStringList{"59/5"}, Wait);
}

void tst_DeviceSettingWifi::oneTimePasswordBoundToEachOperation()
{
    // The device has a settings password and the user does not keep it for the session: the
    // validator refuses every set that has no password bound to it.
    PageDialogs dialogs;
    LoadedPage loaded;
    QVERIFY(loaded.start(QStringLiteral("2.6.1"), Independent, PageModel, QStringLiteral("s3cret")));
    // A reference into the device manager, so the assignments below change the answer it gives to
    // later password requests.
    Device::AuthResult &answer = loaded.peer.device.manager().authAnswer;
    answer.password = QStringLiteral("s3cret");
    answer.accepted = false;
    // Precondition: if access were already granted for the session, the sets would not need a
    // password each and the count below would prove nothing.
    QVERIFY(!loaded.peer.dev()->isPasswordAccessGranted());
    loaded.page.s_NETWORK_INTERFACE_QUERY_NETWORK_INFO(true, true, {}, {}, {}, {}, {});
    const int from = int(loaded.peer.heard.size());
    // Requests made while loading are subtracted later, leaving only those caused by the dialog.
    const int asked = loaded.peer.device.manager().passwordRequests;
    ModalScript script;
    // One confirmation leads to two operations, hotspot off and a new client network, which is
    // what shows whether each gets its own password.
    script.then([](QDialog *dialog) {
        dialog->findChild<QCheckBox *>(QStringLiteral("cbHotspotOn"))->click();
        typeClient(dialog);
        clickAndClose(dialog, "btnOK");
    });
    loaded.page.on_btnIndependentConnectTo_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(wifiSets(loaded.peer, from), (QStringList{"59/5", "59/0"}), Wait);
    // Each step asked once, and nothing was refused.
    QCOMPARE(loaded.peer.device.manager().passwordRequests - asked, 2);
    QVERIFY(loaded.peer.device.manager().refusals.isEmpty());
    // Still no session access afterwards: the passwords given served the two operations and did
    // not open the device for later ones.
    QVERIFY(!loaded.peer.dev()->isPasswordAccessGranted());
    QCOMPARE(loaded.peer.state().ssid, QStringLiteral("office"));
    QCOMPARE(loaded.peer.state().wifiPassword, QStringLiteral("secret12"));
}

void tst_DeviceSettingWifi::wifiBluetoothSwitch()
{
    PageDialogs dialogs;
    LoadedPage loaded;
    QVERIFY(loaded.start(PageFirmware, R"({"disable_wifi_bluetooth_driver_support": true})"));
    Ui_DeviceSetting *form = loaded.form();
    // A ticked box means the radios are on. The apply button stays disabled as long as the box
    // agrees with the device's state.
    QTRY_VERIFY_WITH_TIMEOUT(form->cbEnableWifiBt->isChecked(), Wait);
    QVERIFY(!loaded.page.isWifiBtDisabled());
    QVERIFY(!form->btnSetEnableWifiBt->isEnabled());

    // Unticking enables the button, ticking again returns to the device's state and disables it,
    // and the third click leaves a change to apply.
    form->cbEnableWifiBt->click();
    QVERIFY(form->btnSetEnableWifiBt->isEnabled());
    form->cbEnableWifiBt->click();
    QVERIFY(!form->btnSetEnableWifiBt->isEnabled());
    form->cbEnableWifiBt->click();
    form->btnSetEnableWifiBt->click();
    QVERIFY(!form->btnSetEnableWifiBt->isEnabled());
    // The stored byte has the opposite sense of the check box: unticked is stored as 1.
    QTRY_COMPARE_WITH_TIMEOUT(SimulatedLegacyProtocol::byteSetting(loaded.peer.state(), 69, 0), 1, Wait);
    // With the radios off there is nothing to configure.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.page.isWifiBtDisabled(), Wait);
    QVERIFY(!form->btnConnectTo->isEnabled());
    QVERIFY(!form->btnIndependentConnectTo->isEnabled());

    // Refused access sends nothing; the next load reads the device's state back.
    loaded.grantAccess(false);
    // Ticks the box again, asking for the radios to come back on; with access refused, the byte
    // must stay 1.
    form->cbEnableWifiBt->click();
    form->btnSetEnableWifiBt->click();
    QVERIFY(loaded.settled());
    QCOMPARE(SimulatedLegacyProtocol::byteSetting(loaded.peer.state(), 69, 0), 1);
    loaded.page.on_btnRefresh_clicked();
    // The box stays ticked from the refused attempt until the reload corrects it, so waiting for
    // it as well as for the hidden progress bar avoids passing before the load has begun.
    QTRY_VERIFY_WITH_TIMEOUT(!form->cbEnableWifiBt->isChecked() && loaded.page.loadProgress()->isHidden(), Wait);
    QVERIFY(loaded.page.isWifiBtDisabled());
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_DeviceSettingWifi)
#include "tst_devicesettingwifi.moc"
