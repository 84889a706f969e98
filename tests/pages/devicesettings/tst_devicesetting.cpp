/*
 * Runs the device settings page against devices that stand in for real hardware and checks what it
 * shows and what it sends. Tests of the page's own decisions use offlineDevice and feed signals or
 * callbacks in by hand. Tests that need answers start a PeerFixture, let the page load, and then
 * compare the rows with the simulated state and the requests heard. Every test builds its own page
 * and devices, but the LanguageID setting and the device wait tick interval are shared by the
 * whole process, so a test that changes one puts it back. Checks on answers poll with a bound,
 * while checks on the page's immediate reaction follow directly.
 */
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

#include "command/legacy/legacycmdhandler.h"
#include "core/messages.h"
#include "core/mysetting.h"
#include "device/deviceuserdata.h"
#include "device/routines/interactivecmdroutineevent.h"
#include "devopt/optioncatalogue.h"
#include "pages/devicesettings/devicesetting.h"
#include "peers/device/simulateddatachannel.h"
#include "peers/device/simulatedlegacyprotocol.h"
#include "support/peerdevice.h"
#include "support/settingspeer.h"
#include "support/layoutcheck.h"
#include "support/socketthreadsettle.h"
#include "ui_devicesetting.h"

namespace {

using namespace SettingsPeer;
using Fault = SimulatedDeviceState::Fault;


// Keeps the order of the tab bar, so a position found in the list with indexOf can be passed to
// setCurrentIndex.
QStringList tabTitles(const DeviceSetting &page)
{
    QStringList titles;
    for (int at = 0; at < page.form()->tbMain->count(); ++at)
        titles << page.form()->tbMain->tabText(at);
    return titles;
}

// Walks the requests once and moves to the next expected pair on each match; other requests in
// between are skipped. A negative expected sub matches any sub. With {1, -1}, {50, 0} expected and
// 1/3, 70/0, 50/0 sent, the position goes 1, 1, 2 and the result is true. An empty expectation is
// met by anything.
bool isSubsequence(const QList<Heard> &sent, const QList<QPair<int, int>> &expected)
{
    int at = 0;
    for (const Heard &request : sent) {
        // The bound check comes first: once all pairs are matched, the position equals the size
        // and at() must not be called any more.
        if (at < expected.size() && request.option == expected.at(at).first
            && (expected.at(at).second < 0 || request.sub == expected.at(at).second))
            ++at;
    }
    return at == expected.size();
}

} // namespace

// The device settings page: which tabs and rows a device gets, what one load asks of a simulated
// device and in which order, the poll, how reports reach the status line and the rows, the lock
// that follows the device's state, and the list modes.
class tst_DeviceSetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests. LanguageID 5 is the base that the tests rely on; loadBurst
    // changes it for its rows and sets 5 again.
    void initTestCase()
    {
        PeerDevice::setUpRoutineTiming();
        MySetting::getInstance()->set(QStringLiteral("LanguageID"), QStringLiteral("5"));
    }
    // Runs once after the last test, and a QVERIFY that fails here still makes the whole run fail.
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    // Qt Test pairs a slot with the slot of the same name plus _data and runs it once for each
    // row. The names must therefore change together, and a new test has to be declared in this
    // section to be run at all.
    void gating_data();
    void gating();
    void restfulDeviceShowsItsPasswordStateAtInit();
    void restfulPreferredDeviceThroughThePage();
    void languageRow_data();
    void languageRow();
    void collapsibleDisplayGroups();
    void tabsStayPutAndFit_data();
    void tabsStayPutAndFit();
    void bulkModes_data();
    void bulkModes();
    void loadBurst_data();
    void loadBurst();
    void loadProgressCompletesWithTimedOutQueries();
    void dispatch_data();
    void dispatch();
    void silentSetFailsAfterTheBound();
    void pollTicks();
    void lockFollowsTheDevice();
    void waitActionEndWithoutCryptoSessionStaysLocked();
    void reinitKeepsTheTabAndCloseUnwires();
    void initWithAnotherDeviceUnwiresTheFirst();
};

// The sign of firstSuspendEntry carries the unit of the suspend list: -5 is five seconds, 5 is
// five minutes.
void tst_DeviceSetting::gating_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QByteArray>("features");
    QTest::addColumn<bool>("hasDisplayTab");
    QTest::addColumn<bool>("hasSignageTab");
    QTest::addColumn<bool>("upgradeShown");
    QTest::addColumn<bool>("homeSettingShown");
    QTest::addColumn<int>("firstSuspendEntry");

    // Shared by all rows but the last, so that differences between those rows come from model and
    // region alone.
    const QByteArray signageAndFilter = R"({"signage_setting_support": true, "blue_light_filter_support": true})";
    QTest::newRow("gateway: signage, seconds in the suspend list")
        << "ZeloBeam-ZB-H52" << "US" << signageAndFilter << true << true << true << false << -5;
    QTest::newRow("panel: minutes only") << "ZP-J73" << "US" << signageAndFilter << true << true << true << false << 5;
    // The filter feature is on here too, yet no Display tab is expected: for this model the
    // feature flag alone does not bring the tab.
    QTest::newRow("GW-2 in FR: no upgrade, home-screen row, no signage")
        << "ZP-J74" << "FR" << signageAndFilter << false << false << false << true << 5;
    QTest::newRow("GW-3 in FR: the same") << "ZP-J85" << "FR" << signageAndFilter << false << false << false << true << 5;
    // Same model and features as the row before; only the region differs, and it turns the upgrade
    // button, the Signage tab and the home-screen row around.
    QTest::newRow("GW-3 elsewhere: upgrade and signage, no home-screen row")
        << "ZP-J85" << "EU" << signageAndFilter << false << true << true << false << 5;
    QTest::newRow("type 22: never signage")
        << "ZeloBeam-ZB-P61" << "US" << signageAndFilter << true << false << true << false << -5;
    // This feature list leaves the filter out, so nothing is left to put on a Display tab while
    // Signage stays.
    QTest::newRow("neither sleep timer nor filter: no Display tab")
        << "ZeloBeam-ZB-B8" << "US" << QByteArray(R"({"signage_setting_support": true})") << false << true << true
        << false << 5;
}

// Opens the page on an offline device of the row's model, region and features, then reuses the
// same page for a second device to show that nothing hidden or shown for the first one sticks.
void tst_DeviceSetting::gating()
{
    QFETCH(QString, model);
    QFETCH(QString, region);
    QFETCH(QByteArray, features);
    // The page works on a raw pointer. Declared before the page, the device is destroyed after it.
    std::unique_ptr<Device> device = offlineDevice(model, region, features);
    DeviceSetting page;
    page.init(device.get());

    const QStringList titles = tabTitles(page);
    QCOMPARE(titles.first(), QStringLiteral("General"));
    QCOMPARE(titles.last(), QStringLiteral("Misc."));
    // QTEST compares with the current row's value of the named column, which is why these columns
    // are not fetched above.
    QTEST(titles.contains(QStringLiteral("Display")), "hasDisplayTab");
    QTEST(titles.contains(QStringLiteral("Signage")), "hasSignageTab");
    QVERIFY(!titles.contains(QStringLiteral("Auto Play")));
    // The page is never shown in this test, so isVisible() would be false for every child.
    // isHidden() tells only what was set on the widget itself.
    QTEST(!page.form()->btnQDV_Upgrade->isHidden(), "upgradeShown");
    QTEST(!page.form()->wgHomeScreenSettings->isHidden(), "homeSettingShown");
    QTEST(page.form()->cbSleepTimerSuspend->itemData(0).toInt(), "firstSuspendEntry");
    // An offline device is shown locked and not loaded.
    QVERIFY(!page.form()->le_Device_Name->isEnabled());
    QVERIFY(!page.form()->btnRefresh->isEnabled());
    QVERIFY(page.loadProgress()->isHidden());
    QVERIFY(page.pollTimer()->isActive());
    page.on_btn_ok_clicked();

    // The next device gets its own rows again.
    std::unique_ptr<Device> next = offlineDevice(QStringLiteral("ZeloBeam-ZB-H52"), QStringLiteral("US"), {});
    page.init(next.get());
    // Matters after the two FR rows, which leave the upgrade button hidden and the home-screen row
    // shown: both must flip back for this device.
    QVERIFY(!page.form()->btnQDV_Upgrade->isHidden());
    QVERIFY(page.form()->wgHomeScreenSettings->isHidden());
    page.on_btn_ok_clicked();
}

// A RESTful device reports its settings password with its device information: the page shows
// whether it has one as soon as it opens, before anything is asked.
void tst_DeviceSetting::restfulDeviceShowsItsPasswordStateAtInit()
{
    std::unique_ptr<Device> device = offlineDevice(QStringLiteral("ZeloBeam-ZB-E21"), QStringLiteral("US"), {});
    device->info()->setValue(Info::e_Device_IP, QStringLiteral("127.3.117.9"));
    device->info()->commit();
    device->startMonitoring(true);
    device->setupRESTfulHandler();
    // Model, version and region are copied from the device itself, so the password data is the
    // news in this event.
    DeviceInfoEvent event;
    event.allDataRead = true;
    event.passwordData = QByteArrayLiteral("kept-by-the-device");
    event.model = device->getInfo(Info::e_Device_FirmwareName);
    event.qdvVersion = device->getInfo(Info::e_Device_QdvVersion);
    event.swEdition = device->getInfo(Info::e_Device_FirmwareRegion);
    device->applyDeviceInfoEvent(event);
    // Guards the setup: without a RESTful preferred handler the checks below would be about
    // another path.
    QVERIFY(device->commandHandler(Device::e_PreferredHandler)->isRESTful());

    DeviceSetting page;
    page.init(device.get());
    // No event loop runs between init and this line, so the text has to be set within init itself.
    QCOMPARE(page.form()->le_password->text(), message(152));
    QVERIFY(!page.form()->btnResetPassword->isHidden());
    page.on_btn_ok_clicked();
}

// A device that prefers its RESTful handler and has a settings password, unlocked with "keep":
// the token brings one read of the whole device information over the API, which the page shows;
// the page's load ends, every read answered or failed; and the reads the API lacks, the settings
// password's on the poll among them, reach the device over the legacy channel.
void tst_DeviceSetting::restfulPreferredDeviceThroughThePage()
{
    const QString password = QStringLiteral("Zq9-pass1");
    PeerFixture peer;
    SimulatedDeviceState &state = peer.state();
    state.deviceName = QStringLiteral("Room 7");
    // Built from the version and the region in the state, so the simulated device reports values
    // that agree with each other.
    state.buildNumber = state.bspVersion + u' ' + state.swEdition;
    QVERIFY(peer.startRestfulPreferred(password));
    state.tokenRequired = true;
    // Counts anew over all requests the peer has recorded, so the polling check below can call it
    // again and again. Each comparison adds 1 for a match and 0 otherwise.
    const auto deviceInfoReads = [&] {
        int reads = 0;
        for (const HttpsPeer::Request &request : peer.device.api->peer().requests())
            reads += request.method == "GET" && request.target == "/Zelo/v1/Deviceinfo/All";
        return reads;
    };

    QVERIFY(Device::checkPassword(peer.dev(), password, Device::e_GrantOnMatch).status == 0);
    QTRY_COMPARE_WITH_TIMEOUT(deviceInfoReads(), 1, Wait);
    // The request count only shows that the question arrived; the firmware version shows that the
    // answer was applied to the device, which the page needs before it opens.
    QTRY_COMPARE_WITH_TIMEOUT(peer.dev()->getInfo(Info::e_Device_FirmwareVersion), state.bspVersion, Wait);

    DeviceSetting page;
    page.setSetReplyTimeout(3000);
    page.init(peer.dev());
    // From here on only the explicit timer_timeout() calls below count as ticks.
    page.pollTimer()->stop();
    QTRY_VERIFY_WITH_TIMEOUT(page.loadProgress()->isHidden() && peer.pagePort() != 0, Wait);
    QCOMPARE(page.form()->le_Device_Name->text(), state.deviceName);
    QCOMPARE(page.form()->le_QDV_Version->text(), state.appVersion);
    QCOMPARE(page.form()->le_BSP_Version->text(), state.bspVersion);

    // The poll reads the settings password every tenth tick.
    const int from = int(peer.heard.size());
    // Eleven calls, tick 0 to tick 10, enough to reach the poll step that reads the password.
    // Counting starts at the requests heard so far, so reads made during the load do not satisfy
    // the check.
    for (int tick = 0; tick <= 10; ++tick)
        page.timer_timeout();
    QTRY_VERIFY_WITH_TIMEOUT(peer.count(51, -1, from) > 0, Wait);
    page.on_btn_ok_clicked();
}

void tst_DeviceSetting::languageRow_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("shown");
    QTest::newRow("type 3 in TW: no language row") << "TW" << false;
    QTest::newRow("type 3 in US: language row") << "US" << true;
}

// The region is not given to the device directly but reported by the peer, so the test also covers
// the way from the simulated state to the row.
void tst_DeviceSetting::languageRow()
{
    QFETCH(QString, region);
    PeerFixture peer;
    peer.state().swEdition = region;
    QVERIFY(peer.start(QStringLiteral("ZeloBeam-ZB-C11"), QStringLiteral("3.1.0")));
    // Init picks the rows from the region known at that moment; opening the page earlier would
    // test a device without its region.
    QTRY_COMPARE_WITH_TIMEOUT(peer.dev()->getInfo(Info::e_Device_FirmwareRegion), region, Wait);
    DeviceSetting page;
    page.init(peer.dev());
    QTEST(!page.form()->wgLangSetting->isHidden(), "shown");
    page.on_btn_ok_clicked();
}

// Takes the two groups through three states, sleep timer open, filter open and both closed, and
// checks that the tab panel's height follows: 270, 230 and 120.
void tst_DeviceSetting::collapsibleDisplayGroups()
{
    PeerFixture peer;
    QVERIFY(peer.start());
    setFeatures(peer.dev(), R"({"blue_light_filter_support": true})");
    // Both groups are needed for them to be collapsible, and only the filter was switched on
    // above; the sleep timer has to come with the device.
    QVERIFY(peer.dev()->isSleepTimerSupported());
    DeviceSetting page;
    page.show();
    page.init(peer.dev());
    Ui_DeviceSetting *form = page.form();
    // isVisible() is false for anything on a tab that is not current, so the Display tab has to be
    // in front before the checks.
    form->tbMain->setCurrentIndex(tabTitles(page).indexOf(QStringLiteral("Display")));
    QVERIFY(form->gbSleepTimer->isCheckable() && form->gbBlueLightFilter->isCheckable());
    QVERIFY(form->gbSleepTimer->isChecked() && form->wgSleepTimer->isVisible());
    QVERIFY(!form->gbBlueLightFilter->isChecked() && !form->wgBlueLightFilter->isVisible());
    QCOMPARE(form->tbMain->height(), 270);

    // setChecked() does not emit clicked(), which only a user's action does, so the slot is called
    // by hand after it. Opening one group closes the other.
    form->gbBlueLightFilter->setChecked(true);
    page.on_gbBlueLightFilter_clicked(true);
    QVERIFY(!form->gbSleepTimer->isChecked() && !form->wgSleepTimer->isVisible());
    QVERIFY(form->wgBlueLightFilter->isVisible());
    QCOMPARE(form->tbMain->height(), 230);

    form->gbBlueLightFilter->setChecked(false);
    page.on_gbBlueLightFilter_clicked(false);
    QVERIFY(!form->wgSleepTimer->isVisible() && !form->wgBlueLightFilter->isVisible());
    QCOMPARE(form->tbMain->height(), 120);
    page.on_btn_ok_clicked();
}

// The page of a loaded device, as large as the main window gives it and as small: switching tabs
// moves neither the tab bar nor the panel, and no button anywhere on the page is cut.
void tst_DeviceSetting::tabsStayPutAndFit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1600 x 1000") << QSize(1600, 1000);
    QTest::newRow("the main window's minimum, 1000 x 720") << QSize(1000, 720);
}

// Records where the panel and the tab bar are on the first tab, then visits each tab and compares
// with that.
void tst_DeviceSetting::tabsStayPutAndFit()
{
    QFETCH(QSize, size);
    PeerFixture peer;
    QVERIFY(peer.start(QStringLiteral("ZeloBeam-ZB-B8"), QStringLiteral("2.7.5")));
    setFeatures(peer.dev(), R"({"blue_light_filter_support": true, "signage_setting_support": true})");
    DeviceSetting page;
    page.resize(size);
    page.show();
    // Positions are only final once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.init(peer.dev());
    // A poll answer arriving between two tabs could change the page while it is being measured.
    page.pollTimer()->stop();
    Ui_DeviceSetting *form = page.form();
    QTabWidget *tabs = form->tbMain;
    // The tabs of the device's type, once its type and version are known.
    QTRY_VERIFY_WITH_TIMEOUT(page.loadProgress()->isHidden() && tabs->count() > 5, Wait);
    // Each layout level lays out on its own posted request.
    const auto settle = [] {
        for (int pass = 0; pass < 4; ++pass)
            QApplication::processEvents();
    };
    settle();
    const QRect panel = form->frame_all->geometry();
    // Mapped to the page's coordinates, so a shift of any parent in between is noticed as well as
    // one of the bar itself.
    const QPoint bar = tabs->tabBar()->mapTo(&page, QPoint());
    // Findings are collected instead of ending at the first one, so a single run names every tab
    // with trouble.
    QStringList faults;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->tabBar()->setCurrentIndex(tab);
        // Without this the geometry read below could still be that of the previous tab.
        settle();
        const QString where = QStringLiteral("tab \"%1\": ").arg(tabs->tabText(tab));
        if (form->frame_all->geometry() != panel)
            faults.append(where + QStringLiteral("the panel moved to ") + LayoutCheck::describe(form->frame_all));
        if (tabs->tabBar()->mapTo(&page, QPoint()) != bar)
            faults.append(where + QStringLiteral("the tab bar moved"));
        if (!page.rect().contains(form->frame_all->geometry()))
            faults.append(where + LayoutCheck::describe(form->frame_all) + QStringLiteral(" outside the page"));
        if (tabs->geometry().bottom() > form->frame_main->rect().bottom())
            faults.append(where + QStringLiteral("the tabs stick out of the panel"));
        for (const QString &clipped : LayoutCheck::clippedButtons(&page))
            faults.append(where + clipped);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    page.on_btn_ok_clicked();
}

void tst_DeviceSetting::bulkModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("sleepShown");
    QTest::addColumn<bool>("filterShown");
    QTest::addColumn<bool>("collapsible");
    // Mode 3 shows what modes 1 and 2 show separately. Only then can the groups be collapsed,
    // since a single group would have nothing to make room for.
    QTest::newRow("1: sleep timer") << 1 << true << false << false;
    QTest::newRow("2: blue-light filter") << 2 << false << true << false;
    QTest::newRow("3: both, collapsible") << 3 << true << true << true;
}

// Opens the page for a list of devices instead of one: it shows just the Display tab, with the
// groups chosen by the mode, and acts on no single device.
void tst_DeviceSetting::bulkModes()
{
    QFETCH(int, mode);
    QFETCH(bool, sleepShown);
    QFETCH(bool, filterShown);
    std::unique_ptr<Device> first = offlineDevice(QStringLiteral("ZP-J73"), QStringLiteral("US"), {});
    std::unique_ptr<Device> second = offlineDevice(QStringLiteral("ZeloBeam-ZB-H52"), QStringLiteral("US"), {});
    DeviceSetting page;
    page.show();

    // Two calls without useful work, first no devices with a valid mode, then a device with mode
    // 0. After them the page must report mode 0, and the proper call below must still succeed.
    page.initBulk({}, mode, QStringLiteral("Room A"));
    page.initBulk({first.get()}, 0, QStringLiteral("Room A"));
    QCOMPARE(page.bulkMode(), 0);

    page.initBulk({first.get(), second.get()}, mode, QStringLiteral("Room A"));
    Ui_DeviceSetting *form = page.form();
    QCOMPARE(page.bulkMode(), mode);
    QCOMPARE(tabTitles(page), QStringList{QStringLiteral("Display")});
    // With one tab left, a tab bar has nothing to switch.
    QVERIFY(!form->tbMain->findChild<QTabBar *>()->isVisible());
    QCOMPARE(form->label_Title->text(), QStringLiteral("Display - Room A"));
    QVERIFY(!form->btnRefresh->isVisible() && !form->label_connectStatus->isVisible());
    // These checks use isVisible(), which works because the page was shown and Display is the
    // current tab.
    QCOMPARE(form->gbSleepTimer->isVisible(), sleepShown);
    QCOMPARE(form->gbBlueLightFilter->isVisible(), filterShown);
    QTEST(form->gbSleepTimer->isCheckable(), "collapsible");
    // A collapsed group box disables its content; the buttons themselves are enabled.
    QCOMPARE(form->btnSleepTimer->isEnabledTo(form->wgSleepTimer), sleepShown);
    // isEnabledTo() leaves out the state of the given container and everything above it, so a
    // button in the collapsed group still counts as enabled in mode 3.
    QCOMPARE(form->btnBlueFilter->isEnabledTo(form->wgBlueLightFilter), filterShown);
    // The devices may differ and none is read, so the timer starts from Off.
    QVERIFY(form->rbSleepTimerOff->isChecked());
    // Seconds whatever the devices, panels among them.
    QCOMPARE(form->cbSleepTimerSuspend->itemData(0).toInt(), -5);
    QCOMPARE(form->cbSleepTimerSuspend->itemData(1).toInt(), -10);
    // Nothing is loaded or polled, and no device is wired.
    QVERIFY(!page.pollTimer()->isActive());
    QVERIFY(!page.currentDevice());
    QVERIFY(page.loadProgress()->isHidden());
}

// timezoneArgument says two things: whether a list is expected at all, and with which language
// code. LanguageID 75 gives 13; 42 has no code of its own and falls back to 0.
void tst_DeviceSetting::loadBurst_data()
{
    QTest::addColumn<QString>("languageId");
    QTest::addColumn<QByteArray>("features");
    QTest::addColumn<int>("timezoneArgument"); // -1: the plain time-zone query
    QTest::addColumn<bool>("filterQueried");

    QTest::newRow("plain device") << "5" << QByteArray(R"({"blue_light_filter_support": false})") << -1 << false;
    QTest::newRow("with the filter") << "5" << QByteArray(R"({"blue_light_filter_support": true})") << -1 << true;
    QTest::newRow("time-zone list in Korean")
        << "75" << QByteArray(R"({"dynamic_timezone_list_support": true})") << 13 << false;
    QTest::newRow("time-zone list for an unknown language")
        << "42" << QByteArray(R"({"dynamic_timezone_list_support": true})") << 0 << false;
}

// Lets the page load from the simulated device and checks the order of the queries, the optional
// ones among them, and then that the answers end up in the rows.
void tst_DeviceSetting::loadBurst()
{
    QFETCH(QString, languageId);
    QFETCH(QByteArray, features);
    QFETCH(int, timezoneArgument);
    QFETCH(bool, filterQueried);
    // Set before the page opens, because the load takes the language code for the time-zone list
    // from this setting.
    MySetting::getInstance()->set(QStringLiteral("LanguageID"), languageId);
    PeerFixture peer;
    QVERIFY(peer.start());
    setFeatures(peer.dev(), features);
    // A name that looks like markup, to show further down that it appears letter by letter and is
    // not rendered.
    peer.state().deviceName = QStringLiteral("Board <b>room</b>");
    // The counts below are of queries: a request the device answers late on a busy machine must
    // not be sent again, since its resend is the same datagram as a second query.
    static_cast<LegacyCmdHandler *>(peer.dev()->commandHandler(Device::e_LegacyHandler).data())
        ->setSenderTiming(Wait, 1);

    DeviceSetting page;
    page.init(peer.dev());
    // 52/2 is the last pair of the expected order, so once it is heard the rest of the burst has
    // been sent.
    QTRY_VERIFY_WITH_TIMEOUT(peer.heardFromPage(52, 2), Wait);
    // The setting is shared with the tests that run later, so it is put back as soon as the burst
    // is over.
    MySetting::getInstance()->set(QStringLiteral("LanguageID"), QStringLiteral("5"));

    const QList<Heard> sent = peer.fromPage();
    // The time-zone list travels over the data channel, with the device's language code.
    const bool list = timezoneArgument >= 0;
    // A sub of -1 accepts any sub. The filter query 67 is not in this order; it is counted
    // separately below.
    QList<QPair<int, int>> expected = {{1, -1}, {50, 0}, {70, 0}, {66, -1}, {12, 0}, {13, 0}, {74, 0}, {75, 0},
                                       {10, 0}, {58, 0}, {52, 2}};
    // Index 6 is {74, 0}, the plain time-zone query. With a list its place in the order is not
    // fixed, so it is taken out and counted on its own.
    if (list)
        expected.removeAt(6);
    QVERIFY(isSubsequence(sent, expected));
    // Without a list of its own the burst asks for the zone; with one, the page asks for the
    // zone once the list is in, which may come before the burst has ended.
    if (!list)
        QCOMPARE(peer.count(74, 0), 1);
    if (list) {
        // Option 74 with sub-operation 2 is the list request, as opposed to 74/0, which asks for
        // the zone.
        const auto isList = [](const SimulatedDataChannel::Request &request) {
            return request.optionId == 74 && request.subOperationId == 2;
        };
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(peer.channel.requests().cbegin(), peer.channel.requests().cend(), isList),
                                 Wait);
        // The wait above has proved that such a request exists, so the result can be dereferenced
        // without a check against the end.
        const auto request = std::find_if(peer.channel.requests().cbegin(), peer.channel.requests().cend(), isList);
        QCOMPARE(request->argument, timezoneArgument);
        QTRY_COMPARE_WITH_TIMEOUT(peer.count(74, 0), 1, Wait);
    }
    QVERIFY(peer.count(66, -1) > 0);
    // Compares two truths: the filter is asked for when the device has the feature, and not asked
    // for when it lacks it.
    QCOMPARE(peer.count(67, 0) > 0, filterQueried);

    // The rows fill from the device's answers; its texts stay text.
    QTRY_COMPARE_WITH_TIMEOUT(page.form()->le_Device_Name->text(), QStringLiteral("Board <b>room</b>"), Wait);
    QCOMPARE(page.form()->label_Title->textFormat(), Qt::PlainText);
    QCOMPARE(page.form()->label_Title->text(), QStringLiteral("%1 (%2)").arg(peer.state().deviceId,
                                                                             peer.device.peer.address().toString()));
    QVERIFY(page.form()->le_Device_Name->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(page.loadProgress()->isHidden(), Wait);
    // A load that went well leaves no text behind.
    QCOMPARE(page.form()->label_status_1->text(), QString());
    page.on_btn_ok_clicked();
}

// Two queries of the load never get an answer. The bar must still reach its maximum, because a
// query that has timed out counts as finished just like an answered one.
void tst_DeviceSetting::loadProgressCompletesWithTimedOutQueries()
{
    PeerFixture peer;
    QVERIFY(peer.start());
    // Only the query forms (sub 0) of options 12 and 13 are silent; the other queries are answered
    // as usual.
    peer.state().setFault(12, 0, Fault::Silent);
    peer.state().setFault(13, 0, Fault::Silent);
    DeviceSetting page;
    // Far beyond the handler's retries: the bar must end by the reports, not by this bound.
    page.setLoadTimeout(60000);
    page.init(peer.dev());
    QProgressBar *bar = page.loadProgress();
    QVERIFY(!bar->isHidden());
    QVERIFY(bar->maximum() >= 10);
    // Attached after init, so it sees only the steps made while answers and timeouts come in. More
    // than one step shows that the bar moves along and does not just jump to its end.
    QSignalSpy values(bar, &QProgressBar::valueChanged);
    QTRY_VERIFY_WITH_TIMEOUT(bar->isHidden(), Wait);
    // Hidden alone could also mean that the load was given up; a full bar shows that all its parts
    // were reported.
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(values.size() > 1);
    // Failed queries leave the status line alone.
    QCOMPARE(page.form()->label_status_1->text(), QString());
    page.on_btn_ok_clicked();
}

// The fault is stored as int, which a test column can hold without registering the enum, and is
// cast back in the test.
void tst_DeviceSetting::dispatch_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<bool>("failed");
    // Option 67 is the filter, which has no text row to restore, so this row looks at the value on
    // the device instead.
    QTest::newRow("failed set: red, device unchanged") << 67 << int(Fault::Fail) << Red << true;
    QTest::newRow("timed-out set: red, row restored") << 58 << int(Fault::Silent) << Red << true;
    QTest::newRow("successful set: blue") << 58 << int(Fault::None) << Blue << false;
}

// Sends one set through the handler while the page tracks it, then checks the colour of the status
// line, the row and the device's own state.
void tst_DeviceSetting::dispatch()
{
    QFETCH(int, option);
    QFETCH(int, fault);
    QFETCH(QString, styleSheet);
    QFETCH(bool, failed);
    PeerFixture peer;
    QVERIFY(peer.start());
    // The fault is put on sub 1, the set. The load asks with sub 0, so it still completes
    // normally.
    peer.state().setFault(option, 1, Fault(fault));
    DeviceSetting page;
    page.init(peer.dev());
    Ui_DeviceSetting *form = page.form();
    // Kept before the set, since a successful one changes the name in the state and a failed one
    // must bring this text back.
    const QString loaded = peer.state().deviceName;
    QTRY_COMPARE_WITH_TIMEOUT(form->le_Device_Name->text(), loaded, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(page.loadProgress()->isHidden(), Wait);

    const QSharedPointer<InteractiveCmdHandler> handler = peer.dev()->commandHandler(Device::e_PreferredHandler);
    form->le_Device_Name->setText(QStringLiteral("Lab 2"));
    // Puts the button in the state it has while an edit is waiting, so that finding it disabled
    // later proves the page has reset it.
    form->btnSetDeviceName->setEnabled(true);
    if (option == 58)
        handler->setDeviceName(QStringLiteral("Lab 2"));
    else
        handler->setBlueLightFilter(40);
    page.trackSet(option, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!form->label_status_1->text().isEmpty(), Wait);
    QCOMPARE(form->label_status_1->styleSheet(), styleSheet);
    if (option == 58) {
        // Restored to the loaded name after a timeout, kept as Lab 2 after a success; the device
        // must hold the same name in both cases.
        QCOMPARE(form->le_Device_Name->text(), failed ? loaded : QStringLiteral("Lab 2"));
        QVERIFY(!form->btnSetDeviceName->isEnabled());
        QCOMPARE(peer.state().deviceName, failed ? loaded : QStringLiteral("Lab 2"));
    } else {
        // The value 40 was refused, so the device still has 0.
        QCOMPARE(SimulatedLegacyProtocol::byteSetting(peer.state(), 67, 0), 0);
    }

    // Reports of other pages' options, idle reports and failed queries never reach the line.
    page.showStatusMessage(QString(), false);
    // Four pairs are sets of options this page does not handle; the last, 58/0, is its own option
    // but a query. The first pair is spelled out because the element type is deduced from it.
    for (const auto &[other, sub] : {std::pair{63, 1}, {76, 1}, {103, 1}, {39, 1}, {58, 0}})
        page.statusCallback(QStringLiteral("not for this page"), false, 3, other, sub, nullptr);
    QCOMPARE(form->label_status_1->text(), QString());
    // A set under way shows its text in blue.
    page.statusCallback(QStringLiteral("Sending"), true, 1, 58, 1, nullptr);
    QCOMPARE(form->label_status_1->text(), QStringLiteral("Sending"));
    QCOMPARE(form->label_status_1->styleSheet(), Blue);
    page.on_btn_ok_clicked();
}

// The device is offline and nothing is sent: trackSet alone makes the page wait, with the short
// bound of 200 set above it.
void tst_DeviceSetting::silentSetFailsAfterTheBound()
{
    // A set the handler does not carry gets no report at all: only the page's bound ends it.
    std::unique_ptr<Device> device = offlineDevice(QStringLiteral("ZeloBeam-ZB-H52"), QStringLiteral("US"), {});
    DeviceSetting page;
    page.setSetReplyTimeout(200);
    page.init(device.get());
    page.form()->le_Device_Name->setText(QStringLiteral("typed"));
    page.trackSet(58, 1);
    // A progress report restarts the wait; the final report that never comes is what fails.
    page.statusCallback(QStringLiteral("Sending"), true, 1, 58, 1, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(page.form()->label_status_1->text(), message(45), Wait);
    QCOMPARE(page.form()->label_status_1->styleSheet(), Red);
    // The typed text gives way to the device's name, which is empty because this device never
    // reported one.
    QCOMPARE(page.form()->le_Device_Name->text(), QString());
    page.on_btn_ok_clicked();
}

// Replaces the timer by direct calls, which makes tick numbers exact: 10, then 1, then 11 more, 22
// in all.
void tst_DeviceSetting::pollTicks()
{
    PeerFixture peer;
    QVERIFY(peer.start());
    DeviceSetting page;
    page.init(peer.dev());
    page.pollTimer()->stop();
    QTRY_VERIFY_WITH_TIMEOUT(page.loadProgress()->isHidden(), Wait);
    // Counts below start here, so the same queries sent by the load are left out.
    const int from = int(peer.heard.size());
    const QSharedPointer<InteractiveCmdHandler> handler = peer.dev()->commandHandler(Device::e_PreferredHandler);
    // Not every handler can ask for the system time, so the expected count at the end is 22 or 0
    // depending on this.
    const bool systemTime = handler->canQuery(DevOptDef::NTP_SETTING_OPT(false));

    // A message stays for seven ticks.
    page.showStatusMessage(QStringLiteral("Saved."), false);
    for (int tick = 1; tick <= 10; ++tick) {
        page.timer_timeout();
        QCOMPARE(page.form()->label_status_1->text().isEmpty(), tick >= DeviceSetting::StatusTicks);
    }
    // After ten ticks the network block has not been asked for yet, which fixes the next tick as
    // its first.
    QCOMPARE(peer.count(50, -1, from), 0);
    // The network block and the password state: on the 11th tick, then every 11th.
    page.timer_timeout();
    for (const auto &[option, sub] : {std::pair{50, 0}, {70, 0}, {12, 0}, {13, 0}, {51, -1}, {54, 0}})
        QTRY_COMPARE_WITH_TIMEOUT(peer.count(option, sub, from), 1, Wait);
    // Eleven more ticks end on the 22nd, the second turn of the network block, so each of its
    // queries is due once more.
    for (int tick = 12; tick <= 22; ++tick)
        page.timer_timeout();
    QTRY_COMPARE_WITH_TIMEOUT(peer.count(51, -1, from), 2, Wait);
    // No wait of its own: 50 stands ahead of 51 in the block, and the second 51 has just been
    // heard.
    QCOMPARE(peer.count(50, -1, from), 2);
    // The system time every tick, where the device has it.
    QTRY_COMPARE_WITH_TIMEOUT(peer.count(75, 2, from), systemTime ? 22 : 0, Wait);
    page.on_btn_ok_clicked();
}

// Emits the device's signals directly and checks the page right after each one, since the
// connected slots have run by the time emit returns.
void tst_DeviceSetting::lockFollowsTheDevice()
{
    PeerFixture peer;
    QVERIFY(peer.start());
    DeviceSetting page;
    page.init(peer.dev());
    Ui_DeviceSetting *form = page.form();
    QTRY_VERIFY_WITH_TIMEOUT(page.loadProgress()->isHidden(), Wait);
    QVERIFY(form->le_Device_Name->isEnabled());

    // A wait action locks the page and counts; its end unlocks and loads again.
    emit peer.dev()->onWaitActionStateChanged(Device::e_ConfigurationApplying, true);
    QVERIFY(!form->le_Device_Name->isEnabled());
    emit peer.dev()->onWaitActionStateCountChanged(Device::e_ConfigurationApplying, 12);
    QCOMPARE(form->label_status_1->text(),
             QStringLiteral("Configuration File is uploaded successfully, please wait ...12"));
    QCOMPARE(form->label_status_1->styleSheet(), Blue);
    // Taken before the wait ends, so the name query counted below can only come from the new load.
    const int from = int(peer.heard.size());
    emit peer.dev()->onWaitActionStateChanged(Device::e_ConfigurationApplying, false);
    QVERIFY(form->le_Device_Name->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(peer.count(58, 0, from) > 0, Wait);

    // Disconnected: red light, locked, and the signage text says why; connected again does not
    // unlock by itself.
    emit peer.dev()->g_disconnected();
    QCOMPARE(page.connectionIcon(), QStringLiteral(":/icons/icons/led_red.png"));
    QCOMPARE(form->label_status_1->text(), message(2));
    QCOMPARE(form->label_status_1->styleSheet(), Red);
    QCOMPARE(form->lbSignageModeMsg->text(), message(282));
    QVERIFY(!form->le_Device_Name->isEnabled() && !form->btnSetDeviceName->isEnabled());
    emit peer.dev()->g_connected();
    QCOMPARE(form->label_status_1->text(), message(3));
    // After a reconnection Refresh is the user's way back: it is enabled while the rows stay
    // locked.
    QVERIFY(form->btnRefresh->isEnabled());
    QVERIFY(!form->le_Device_Name->isEnabled());
    page.on_btn_ok_clicked();
}

// Covers a device that supports encrypted commands but has no session. The end of a wait, which
// unlocks other devices, must not unlock this one.
void tst_DeviceSetting::waitActionEndWithoutCryptoSessionStaysLocked()
{
    // A static setting, changed only around the creation of this device and put back to 0 at once,
    // so other tests are not affected. The short interval lets the device's wait run out quickly.
    Device::setWaitTickInterval(10);
    std::unique_ptr<Device> device = offlineDevice(QStringLiteral("ZeloBeam-ZB-H52"), QStringLiteral("US"),
                                                   R"({"cmd_proto_encrypt_support": true})");
    Device::setWaitTickInterval(0);
    DeviceSetting page;
    page.init(device.get());
    Ui_DeviceSetting *form = page.form();
    // Only the signals are emitted here and the device itself never entered the wait, so the page
    // must neither load nor report an unfinished session.
    emit device->onWaitActionStateChanged(Device::e_CryptoSessionNegotiating, true);
    emit device->onWaitActionStateChanged(Device::e_CryptoSessionNegotiating, false);
    QVERIFY(!form->le_Device_Name->isEnabled());
    QVERIFY(page.loadProgress()->isHidden());
    QVERIFY(form->label_status_1->text() != QStringLiteral("The device did not complete its secure session."));

    // The device negotiates a session that never completes: once the device's wait for it has run
    // out, the page says why and offers Refresh, and the text stays until the user acts.
    const QString unfinished = QStringLiteral("The device did not complete its secure session.");
    device->icrEventCallback(pInteractiveCmdRoutineEvent(new CryptoSessionEvent(1)));
    // This time the event goes through the device, which really enters the wait and later lets it
    // run out by itself.
    QCOMPARE(device->waitActionState(), int(Device::e_CryptoSessionNegotiating));
    QTRY_COMPARE_WITH_TIMEOUT(form->label_status_1->text(), unfinished, Wait);
    QCOMPARE(form->label_status_1->styleSheet(), Red);
    QVERIFY(form->btnRefresh->isEnabled());
    QVERIFY(!form->le_Device_Name->isEnabled());
    // Twice the life of an ordinary status message, so a text that expired like the others would
    // be gone by now.
    for (int tick = 0; tick < 2 * DeviceSetting::StatusTicks; ++tick)
        page.timer_timeout();
    QCOMPARE(form->label_status_1->text(), unfinished);
    // Refresh waits for the session once more.
    form->btnRefresh->click();
    // click() runs the slot before it returns, so the device must be waiting again already. The
    // old failure text has made way for the waiting text.
    QCOMPARE(device->waitActionState(), int(Device::e_CryptoSessionNegotiating));
    QVERIFY(form->label_status_1->text().startsWith(QStringLiteral("please wait ...")));
    // The second wait runs out like the first and brings back the same text, so Refresh can be
    // used repeatedly.
    QTRY_COMPARE_WITH_TIMEOUT(form->label_status_1->text(), unfinished, Wait);
    page.on_btn_ok_clicked();
}

// Compares two ways of initialising again: an update of the feature list while the page is open
// keeps the current tab, while closing and reopening starts from the first.
void tst_DeviceSetting::reinitKeepsTheTabAndCloseUnwires()
{
    std::unique_ptr<Device> device = offlineDevice(QStringLiteral("ZeloBeam-ZB-H52"), QStringLiteral("US"), {});
    DeviceSetting page;
    QSignalSpy closed(&page, &DeviceSetting::myClose);
    page.init(device.get());
    QTabWidget *tabs = page.form()->tbMain;
    // Looked up by title, because the number of tabs before it depends on the device.
    tabs->setCurrentIndex(tabTitles(page).indexOf(QStringLiteral("Misc.")));
    emit device->s_featureListUpdated();
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Misc."));

    page.on_btn_ok_clicked();
    // One signal per close, carrying the page's name as its argument.
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.first().at(0).toString(), QStringLiteral("DeviceSetting"));
    QVERIFY(!page.currentDevice());
    QVERIFY(!page.pollTimer()->isActive());
    // Nothing of the device reaches the closed page.
    device->_wrapCallback(QStringLiteral("late"), true, 3, 58, 1, nullptr);
    // This would put a text on the status line of a page that is still connected, as
    // lockFollowsTheDevice shows.
    emit device->g_disconnected();
    QCOMPARE(page.form()->label_status_1->text(), QString());
    // Opened again, it starts on the first tab.
    page.init(device.get());
    // Misc. was current when the page was closed, so index 0 is set by opening and is not left
    // over.
    QCOMPARE(tabs->currentIndex(), 0);
    page.on_btn_ok_clicked();
}

// Moves the page to a second device without closing it first, so init itself has to cut the
// connections to the first.
void tst_DeviceSetting::initWithAnotherDeviceUnwiresTheFirst()
{
    std::unique_ptr<Device> first = offlineDevice(QStringLiteral("ZeloBeam-ZB-H52"), QStringLiteral("US"), {});
    // The last argument gives this device an identity of its own, so two otherwise equal devices
    // are told apart.
    std::unique_ptr<Device> second =
        offlineDevice(QStringLiteral("ZeloBeam-ZB-H52"), QStringLiteral("US"), {}, QStringLiteral("OFF0002"));
    DeviceSetting page;
    page.init(first.get());
    page.init(second.get());
    first->_wrapCallback(QStringLiteral("from the first"), true, 3, 58, 1, nullptr);
    emit first->g_disconnected();
    // Covers both the report and the disconnection of the first device, since either would leave a
    // text here.
    QCOMPARE(page.form()->label_status_1->text(), QString());
    QVERIFY(page.connectionIcon() != QStringLiteral(":/icons/icons/led_red.png"));
    // The counterpart: the same call on the current device does arrive, so the empty line above is
    // due to the first device being disconnected from the page.
    second->_wrapCallback(QStringLiteral("from the second"), true, 3, 58, 1, nullptr);
    QCOMPARE(page.form()->label_status_1->text(), QStringLiteral("from the second"));
    page.on_btn_ok_clicked();
}

QTEST_MAIN(tst_DeviceSetting)
#include "tst_devicesetting.moc"
