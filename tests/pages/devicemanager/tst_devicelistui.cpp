/*
 * Drives the flat device table of the device manager page through a real page loaded from a
 * database file that each test writes. Some tests start simulated devices that answer over
 * loopback, others list addresses with no peer behind them, so the devices settle as down and the
 * test sets their state by hand. The fixture opens the page and waits for its rows, while the
 * provider and the prompter record which sub-pages and questions the table asked for. Results that
 * arrive through routines, saves or reloads are awaited with a timeout, and those compared at once
 * must follow directly from the call before. The page is always closed before the simulated
 * devices go.
 */
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/messages.h"
#include "device/support/socketthreadsettle.h"
#include "dialogs/logouploader.h"
#include "widgets/qlightboxwidget.h"
#include "mainwindow/devicestatusbar.h"
#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/dmsubpageprovider.h"
#include "peers/device/simulateddevice.h"
#include "support/pagefixture.h"
#include "support/pagestandins.h"
#include "support/modelchanges.h"
#include "widgets/groupcomboboxitemdelegate.h"
#include "widgets/lineedititemdelegate.h"
#include "widgets/mytablewidget.h"

namespace {

using Info = Device::DeviceInfo;

// Names in table order, leaving out the rows a search has hidden; the hidden rows stay in the
// table.
QStringList visibleNames(const DeviceListUI *list)
{
    return visibleTexts(list, DeviceListUI::e_NameColumn);
}

// The whole text of the total label, found by its object name. Callers compare only its end, such
// as ": 0", so the wording in front may change.
QString statusBarTotal(DeviceListUI *list)
{
    return list->statusBar()->findChild<QLabel *>(QStringLiteral("lbTotal"))->text();
}

} // namespace

// The flat device table against simulated devices and the real manager chain: what it shows, how
// it follows the devices, the search and its counts, the row-to-device link after sorting, the
// in-place edits that reach the saved database, and rows going while the devices still report.
class tst_DeviceListUI : public QObject
{
    Q_OBJECT

private:
    // Holds a page only between open() and close(); its dm pointer is null outside that span.
    PageFixture _page;
    // Installed for the whole class by initTestCase(). It records each opening and then refuses
    // it, so no settings page covers the table.
    SettingsPageProvider _provider;
    // Handed to the page only by the test that deletes, which needs both answers without a real
    // dialog.
    ScriptedPrompter _prompter;
    // In the order of the names given to startPeers(), so _peers.at(1) is the device of the second
    // stored record.
    std::vector<std::unique_ptr<SimulatedDevice>> _peers;

    // Looked up anew at each call because every open() makes a new page. Valid only while a page
    // is open.
    DeviceListUI *list() const { return _page.dm->flatTable(); }
    // Finds a button by its object name, so renaming one in the table's form breaks these tests at
    // run time, not at compile time.
    QPushButton *button(const char *name) const { return list()->findChild<QPushButton *>(QLatin1String(name)); }

    // Simulated devices on their own loopback addresses, listed in the database under their ids.
    bool startPeers(const QStringList &names, QList<StoredDevice> *stored)
    {
        // The index makes each device distinct: the third one, i = 2, reports id SIMLIST2, version
        // 3.2.0 and a MAC address ending in 02.
        for (int i = 0; i < names.size(); ++i) {
            auto peer = std::make_unique<SimulatedDevice>();
            if (!peer->start())
                return false;
            peer->state().deviceId = QStringLiteral("SIMLIST%1").arg(i);
            peer->state().deviceName = names.at(i);
            peer->state().appVersion = QStringLiteral("3.%1.0").arg(i);
            peer->state().wifiMac = QStringLiteral("02:00:00:00:10:%1").arg(i, 2, 10, QLatin1Char('0'));
            peer->state().model = QStringLiteral("ZeloBeam-ZB-B8");
            peer->state().deviceIdFlag = 'D';
            // The database gets another name than the device reports, so a test can tell a value
            // that came from the device from one that was merely loaded. The address is read after
            // start().
            stored->append({peer->address().toString(), peer->state().deviceId, QStringLiteral("stored name"), {}, {}, {}});
            // Last, because the move leaves peer empty.
            _peers.push_back(std::move(peer));
        }
        return true;
    }
    int rowOf(const QString &name) const
    {
        return int(column(list(), DeviceListUI::e_NameColumn).indexOf(name));
    }

private Q_SLOTS:
    // The provider and the short routine periods have to be in place before the first page is
    // made.
    void initTestCase() { PageFixture::setUpSuite(&_provider); }
    // False means the socket threads did not settle, which fails the class even when each test
    // passed.
    void cleanupTestCase() { QVERIFY(PageFixture::tearDownSuite()); }
    // Runs before each test and each data row. The records live in the test object, so without
    // this an opening noted by one row would be counted in the next.
    void init()
    {
        _provider.opened.clear();
        _provider.listed.clear();
        _prompter.asked.clear();
    }
    // The page goes first, and close() waits for its sockets to be released, so the peers
    // disappear only when nothing should be talking to them. This runs after a failed test too.
    void cleanup()
    {
        _page.close();
        _peers.clear();
    }

    void rowsShowAndFollowTheDevices()
    {
        QList<StoredDevice> stored;
        QVERIFY(startPeers({QStringLiteral("Room A"), QStringLiteral("Room B"), QStringLiteral("Room C")}, &stored));
        QVERIFY(PageFixture::writeDatabase({}, {}, stored));
        QVERIFY(_page.open(3));

        QTRY_COMPARE_WITH_TIMEOUT(column(list(), DeviceListUI::e_StatusColumn),
                                  (QStringList{"Green", "Green", "Green"}), PageFixture::Timeout);
        // The refresh below is sent only once the first device has been identified.
        QTRY_VERIFY_WITH_TIMEOUT(_page.dm->deviceList().constFirst()->isTypeVersionKnown(), PageFixture::Timeout);
        // Refresh asks every listed device again: what they report replaces what the database held.
        button("btnRefresh")->click();
        // The stored records all say "stored name", so these names can only have come from the
        // devices.
        QTRY_COMPARE_WITH_TIMEOUT(column(list(), DeviceListUI::e_NameColumn),
                                  (QStringList{"Room A", "Room B", "Room C"}), PageFixture::Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(column(list(), DeviceListUI::e_VersionColumn),
                                  (QStringList{"3.0.0", "3.1.0", "3.2.0"}), PageFixture::Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(cell(list(), 2, DeviceListUI::e_WifiMacColumn), QStringLiteral("02:00:00:00:10:02"),
                                  PageFixture::Timeout);
        // Expected texts are taken from Messages by number, so the comparison does not depend on
        // the language loaded.
        QCOMPARE(column(list(), DeviceListUI::e_ActivityColumn).constFirst(), Messages::getInstance()->get(94));
        QCOMPARE(_page.dm->onlineCount(), 3);

        // Only the simulated device changes. The page gets no call from the test and has to learn
        // the new count by its own routines.
        _peers.at(0)->state().userCount = 2;
        QTRY_COMPARE_WITH_TIMEOUT(cell(list(), 0, DeviceListUI::e_ActivityColumn),
                                  Messages::getInstance()->get(244).arg(2), PageFixture::Timeout);

        // One device stops answering: its row turns red and says so, the counts follow.
        _peers.at(1)->setAnswersLegacyRequests(false);
        QTRY_COMPARE_WITH_TIMEOUT(cell(list(), 1, DeviceListUI::e_StatusColumn), QStringLiteral("Red"),
                                  PageFixture::Timeout);
        // Compared without a wait: the activity text must change together with the status, not
        // some time after it.
        QCOMPARE(cell(list(), 1, DeviceListUI::e_ActivityColumn), Messages::getInstance()->get(0));
        QTRY_COMPARE_WITH_TIMEOUT(_page.dm->offlineCount(), 1, PageFixture::Timeout);
        // The silent device moves from one count to the other: three online becomes two online and
        // one offline.
        QCOMPARE(_page.dm->onlineCount(), 2);
        QCOMPARE(cell(list(), 0, DeviceListUI::e_StatusColumn), QStringLiteral("Green"));

        _peers.at(1)->setAnswersLegacyRequests(true);
        QTRY_COMPARE_WITH_TIMEOUT(cell(list(), 1, DeviceListUI::e_StatusColumn), QStringLiteral("Green"),
                                  PageFixture::Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(_page.dm->onlineCount(), 3, PageFixture::Timeout);
    }

    void emptyList()
    {
        QVERIFY(PageFixture::writeDatabase({}, {}, {}));
        // Waits for a finished load that has zero rows, so the checks below see the settled empty
        // table and not one still loading.
        QVERIFY(_page.open(0));
        // With no device to act on, the buttons are hidden and not just disabled. The name is
        // passed along so a failure tells which button it was.
        for (const char *name : {"btnRefresh", "btnConfig", "btnHomeScreen", "btnDelete", "btnEdit"})
            QVERIFY2(button(name)->isHidden(), name);
        QVERIFY(!list()->findChild<QLineEdit *>(QStringLiteral("leFilter"))->isEnabled());
        // Sorting has to be on after a load without rows as well.
        QVERIFY(list()->table()->isSortingEnabled());
        QVERIFY(statusBarTotal(list()).endsWith(QStringLiteral(": 0")));
    }

    void namesStayText()
    {
        // Holds a tag with an attribute, an ampersand and a pair of tags, so both interpreting and
        // dropping markup would change it.
        const QString markup = QStringLiteral("<img src=\"x.png\">Hall & <b>1</b>");
        QVERIFY(PageFixture::writeDatabase(
            {}, {}, {{QStringLiteral("127.0.52.71"), QStringLiteral("ZB-71"), markup, {}, {}, {}}}));
        QVERIFY(_page.open(1));
        QCOMPARE(cell(list(), 0, DeviceListUI::e_NameColumn), markup);
        // Whatever form the tool tip takes, what it shows is the name as typed.
        QTextDocument shown;
        // Renders the tool tip as rich text and reads back what a user would see. Had the name
        // gone in unescaped, the bold tags would vanish and the image would become a placeholder
        // character, so the comparison would fail.
        shown.setHtml(list()->table()->item(0, DeviceListUI::e_StatusColumn)->toolTip());
        QVERIFY2(shown.toPlainText().contains(markup), qPrintable(shown.toPlainText()));
    }

    void loadTellsTheViewOfEveryRow()
    {
        QVERIFY(PageFixture::writeDatabase({}, {},
                                           {{QStringLiteral("127.0.52.81"), QStringLiteral("ZB-81"), QStringLiteral("one"), {}, {}, {}},
                                            {QStringLiteral("127.0.52.82"), QStringLiteral("ZB-82"), QStringLiteral("two"), {}, {}, {}},
                                            {QStringLiteral("127.0.52.83"), QStringLiteral("ZB-83"), QStringLiteral("three"), {}, {}, {}}}));
        // This first load is over before the spy exists, so only the signals of the reload below
        // are counted.
        QVERIFY(_page.open(3));
        // The cells go in quietly, a pass at a time: the view must still hear of every one.
        QSignalSpy changes(list()->table()->model(), &QAbstractItemModel::dataChanged);
        list()->startLoadingDevices();
        QTRY_VERIFY_WITH_TIMEOUT(!list()->isLoading(), PageFixture::Timeout);
        // Three rows loaded is not enough by itself: a table filled without signals has the right
        // content but a view that was never told to repaint it.
        QCOMPARE(list()->loadedCount(), 3);
        // Asks for the rows reported over the full width, from column 0 to the last; a row missing
        // from the list would be one the view never heard of.
        QCOMPARE(rowsChanged(changes, 0, DeviceListUI::e_ColumnCount - 1), (QList<int>{0, 1, 2}));
    }

    void statusToolTipNamesTheDeviceAsItIsNow()
    {
        QVERIFY(PageFixture::writeDatabase(
            {}, {}, {{QStringLiteral("127.0.52.91"), QStringLiteral("ZB-91"), QStringLiteral("before"), {}, {}, {}}}));
        QVERIFY(_page.open(1));
        // The same cell is kept over the rename, so the tool tip must be updated in place and not
        // by a reload.
        const QTableWidgetItem *status = list()->table()->item(0, DeviceListUI::e_StatusColumn);
        QVERIFY(status->toolTip().contains(QStringLiteral("[before]")));
        // A new name is no status change, yet the tool tip names the device as it is called now.
        _page.dm->deviceList().constFirst()->_commitInfo(Info::e_Device_Name, QStringLiteral("after"));
        // No wait is needed: committing the name has to reach the cell before the call returns.
        QCOMPARE(cell(list(), 0, DeviceListUI::e_NameColumn), QStringLiteral("after"));
        QVERIFY2(status->toolTip().contains(QStringLiteral("[after]")), qPrintable(status->toolTip()));
        QVERIFY(!status->toolTip().contains(QStringLiteral("[before]")));
    }

    void search_data()
    {
        // Each row gives the text typed and the names that must stay visible, in table order. The
        // three devices differ in name, address and description, so each text points to one
        // particular column.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("visible");

        QTest::newRow("part of a name") << QStringLiteral("amm") << QStringList{"gamma"};
        QTest::newRow("any letter case") << QStringLiteral("BETA") << QStringList{"beta"};
        QTest::newRow("an address") << QStringLiteral("127.0.52.23") << QStringList{"gamma"};
        QTest::newRow("a description") << QStringLiteral("corner") << QStringList{"alpha"};
        // Blanks count as no search at all, not as a text to look for.
        QTest::newRow("blanks only") << QStringLiteral("   ") << QStringList{"alpha", "beta", "gamma"};
        // All three status cells read "Red" at that moment, so a search that looked into the
        // status column would show every row.
        QTest::newRow("not the LED word") << QStringLiteral("Red") << QStringList{};
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, visible);
        QVERIFY(PageFixture::writeDatabase(
            {}, {},
            {{QStringLiteral("127.0.52.21"), QStringLiteral("ZB-21"), QStringLiteral("alpha"), {}, {}, QStringLiteral("corner")},
             {QStringLiteral("127.0.52.22"), QStringLiteral("ZB-22"), QStringLiteral("beta"), {}, {}, {}},
             {QStringLiteral("127.0.52.23"), QStringLiteral("ZB-23"), QStringLiteral("gamma"), {}, {}, {}}}));
        QVERIFY(_page.open(3));
        // No peer is started at these addresses. Waiting for each device's first failure keeps a
        // late status change from disturbing the checks below.
        QVERIFY(_page.waitAllDown());
        QTRY_COMPARE_WITH_TIMEOUT(column(list(), DeviceListUI::e_StatusColumn), (QStringList{"Red", "Red", "Red"}),
                                  PageFixture::Timeout);
        // The current row is alpha's: a search that hides it drops the selection.
        list()->table()->setCurrentCell(0, DeviceListUI::e_NameColumn);
        QVERIFY(button("btnDelete")->isEnabled());

        list()->findChild<QLineEdit *>(QStringLiteral("leFilter"))->setText(text);

        QTRY_COMPARE_WITH_TIMEOUT(visibleNames(list()), visible, PageFixture::Timeout);
        // With no search in force the remaining checks do not apply, as they compare the total and
        // the selection with the search's hits.
        if (text.trimmed().isEmpty())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(statusBarTotal(list()).endsWith(QStringLiteral(": %1").arg(visible.size())),
                                 PageFixture::Timeout);
        // The search only hides rows, so all three can still be reached by index. The visibility
        // kept for a device must agree with what the table shows.
        for (int row = 0; row < 3; ++row) {
            Device *device = list()->deviceAtRow(row);
            QCOMPARE(DeviceListUI::isRowVisible(device), visible.contains(cell(list(), row, DeviceListUI::e_NameColumn)));
        }
        const bool alphaShown = visible.contains(QStringLiteral("alpha"));
        // Only the search for "corner" keeps alpha. After any other the current row is negative,
        // and the buttons that act on a row are disabled.
        QCOMPARE(list()->table()->currentRow() >= 0, alphaShown);
        QCOMPARE(button("btnDelete")->isEnabled(), alphaShown);
        QCOMPARE(button("btnEdit")->isEnabled(), alphaShown);
        // Disabled whether or not alpha is shown, because the device is offline.
        QVERIFY(!button("btnConfig")->isEnabled());
    }

    void sortedRowsKeepTheirDevice()
    {
        QVERIFY(PageFixture::writeDatabase(
            {}, {},
            {{QStringLiteral("127.0.52.31"), QStringLiteral("ZB-31"), QStringLiteral("alpha"), {}, {}, {}},
             {QStringLiteral("127.0.52.32"), QStringLiteral("ZB-32"), QStringLiteral("beta"), {}, {}, {}},
             {QStringLiteral("127.0.52.33"), QStringLiteral("ZB-33"), QStringLiteral("gamma"), {}, {}, {}}}));
        QVERIFY(_page.open(3));
        QVERIFY(_page.waitAllDown());
        // Turns the load order round: gamma, stored last, is now in row 0. A link kept by row
        // number would point to alpha.
        list()->table()->sortItems(DeviceListUI::e_NameColumn, Qt::DescendingOrder);
        QCOMPARE(column(list(), DeviceListUI::e_NameColumn), (QStringList{"gamma", "beta", "alpha"}));
        Device *gamma = _page.deviceById(QStringLiteral("ZB-33"));
        // The link is checked both ways, from row to device and from device to row.
        QCOMPARE(list()->deviceAtRow(0), gamma);
        QCOMPARE(list()->rowOfDevice(gamma), 0);

        QSignalSpy edits(list(), &DeviceListUI::editDevice);
        list()->table()->setCurrentCell(0, DeviceListUI::e_NameColumn);
        button("btnEdit")->click();
        QCOMPARE(edits.count(), 1);
        // The signal carries the device's index in currentDevices(), not its row, so the receiver
        // is not affected by sorting.
        QCOMPARE(edits.constFirst().constFirst().toInt(), int(_page.dm->currentDevices()->indexOf(gamma)));

        // Config opens the settings of the row's device once it is online and identified.
        QVERIFY(!button("btnConfig")->isEnabled());
        gamma->info()->setValue(Info::e_Device_FirmwareName, QStringLiteral("ZeloBeam-ZB-B8"));
        // Firmware name and version together identify the device. There is no peer to report them,
        // so the test writes them and then raises the online flag, which updates the buttons.
        gamma->info()->setValue(Info::e_Device_QdvVersion, QStringLiteral("1.0.7"));
        gamma->setInfoFlag(Info::e_Device_Online, true);
        QVERIFY(button("btnConfig")->isEnabled());
        QCOMPARE(cell(list(), 0, DeviceListUI::e_StatusColumn), QStringLiteral("Green"));
        button("btnConfig")->click();
        // The provider noted the request and kept the page closed, so the table stays usable for
        // the next check.
        QCOMPARE(_provider.opened.size(), 1);
        QCOMPARE(_provider.opened.constFirst().first, int(DMSubPageProvider::e_DeviceSettings));
        QCOMPARE(_provider.opened.constFirst().second, gamma);
        // Losing the device disables the button at once, although the row is still selected.
        gamma->setInfoFlag(Info::e_Device_Online, false);
        QVERIFY(!button("btnConfig")->isEnabled());
    }

    // The home-screen button by firmware: first-generation firmware gets the logo page, later
    // firmware the home-screen configuration when it can take one, other devices nothing.
    void homeScreenButton_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("version");
        // The kind of sub-page expected to open, or -1 where the button must stay disabled.
        QTest::addColumn<int>("opens");
        QTest::newRow("first generation: logo page") << "ZeloBeam-ZB-B8" << "v1.0.7" << int(DMSubPageProvider::e_LogoUploader);
        QTest::newRow("configurable: configuration page")
            << "ZeloBeam-ZB-P71" << "3.2.1" << int(DMSubPageProvider::e_HomeScreenConfig);
        // As the group operation decides: signage firmware keeps its home screen on the signage page.
        QTest::newRow("signage firmware: signage page") << "ZeloBeam-ZB-B8" << "3.1.0" << int(DMSubPageProvider::e_Signage);
        // The same model as in the logo and signage rows: the version alone decides, with 0.9.7
        // giving nothing, 1.0.7 the logo page and 3.1.0 the signage page.
        QTest::newRow("neither: no button") << "ZeloBeam-ZB-B8" << "0.9.7" << -1;
    }
    void homeScreenButton()
    {
        QFETCH(QString, model);
        QFETCH(QString, version);
        QFETCH(int, opens);
        QVERIFY(PageFixture::writeDatabase(
            {}, {}, {{QStringLiteral("127.0.52.41"), QStringLiteral("ZB-41"), QStringLiteral("lobby"), {}, {}, {}}}));
        QVERIFY(_page.open(1));
        // The first failed contact must be over, or it could take back the online flag set below.
        QVERIFY(_page.waitAllDown());
        Device *device = _page.deviceById(QStringLiteral("ZB-41"));
        list()->table()->setCurrentCell(0, DeviceListUI::e_NameColumn);
        QPushButton *homeScreen = button("btnHomeScreen");
        QVERIFY(!homeScreen->isHidden());
        // Shown because there is a device in the list, but disabled while the selected one is
        // offline.
        QVERIFY(!homeScreen->isEnabled());

        // Model and version come before the online flag, so that the button is decided with the
        // device already identified.
        device->info()->setValue(Info::e_Device_FirmwareName, model);
        device->info()->setValue(Info::e_Device_QdvVersion, version);
        device->setInfoFlag(Info::e_Device_Online, true);
        QCOMPARE(homeScreen->isEnabled(), opens >= 0);
        if (opens < 0)
            return;

        // The provider makes no page of this kind, so this is the real logo page and can be
        // checked directly.
        auto *logo = qobject_cast<LogoUploader *>(_page.dm->subPage(DMSubPageProvider::e_LogoUploader));
        QVERIFY(logo);
        homeScreen->click();
        if (opens == DMSubPageProvider::e_HomeScreenConfig) {
            QVERIFY(logo->isHidden());
            // This page is opened through the list request even for a single device, so the entry
            // shows one device, and nothing may appear as a signage choice.
            QCOMPARE(_provider.listed, (QList<SettingsPageProvider::ListOpening>{{opens, 1, 1}}));
            QVERIFY(_provider.signageTypes.isEmpty());
            return;
        }
        // The signage page opens for this one device, as its own page, not as a list of one.
        if (opens == DMSubPageProvider::e_Signage) {
            QVERIFY(logo->isHidden());
            QVERIFY(_provider.listed.isEmpty());
            // Exactly one opening, for this device. An entry in listed instead would mean that the
            // list form had been used.
            QCOMPARE(_provider.opened, (QList<QPair<int, Device *>>{{opens, device}}));
            QVERIFY(_provider.signageTypes.isEmpty());
            return;
        }
        QVERIFY(_provider.listed.isEmpty());
        // The logo page is really opened, unlike the recorded ones, so its device, its connection
        // and the overlay over the page can all be checked.
        QVERIFY(!logo->isHidden());
        QCOMPARE(logo->device(), device);
        QVERIFY(logo->isConnected());
        QVERIFY(!_page.dm->pageOverlay()->isHidden());

        // Back hands the page back: the overlay goes and the table is usable again.
        logo->findChild<QPushButton *>(QStringLiteral("btn_cancel"))->click();
        QVERIFY(_page.dm->pageOverlay()->isHidden());
        QVERIFY(logo->isHidden());
        QVERIFY(!list()->isHidden());
        // The selection has survived the visit: the device is still online and its row still
        // current, so the button can be used again straight away.
        QVERIFY(homeScreen->isEnabled());

        // A device going offline takes the button with it.
        device->setInfoFlag(Info::e_Device_Online, false);
        QVERIFY(!homeScreen->isEnabled());
    }

    void inPlaceEditsReachTheSavedDatabase()
    {
        // The group has to exist in the file, since the second edit moves the device into it.
        QVERIFY(PageFixture::writeDatabase(
            {QStringLiteral("Lab")}, {},
            {{QStringLiteral("127.0.52.41"), QStringLiteral("ZB-41"), QStringLiteral("alpha"), {}, {}, QStringLiteral("old")}}));
        QVERIFY(_page.open(1));
        // The test works through the column's delegate and does not type into an editor: it sets
        // the cell's text and sends the signal that ends an edit.
        auto *description = qobject_cast<LineEditItemDelegate *>(
            list()->table()->itemDelegateForColumn(DeviceListUI::e_DescriptionColumn));
        QVERIFY(description);
        QCOMPARE(description->maxLength, DeviceListUI::DescriptionMaxLength);
        list()->table()->item(0, DeviceListUI::e_DescriptionColumn)->setText(QStringLiteral("by the window"));
        Q_EMIT description->AfterEdit(0, QStringLiteral("by the window"));
        // Other saves may come and go meanwhile; what counts is what the file holds.
        QTRY_COMPARE_WITH_TIMEOUT(PageFixture::savedValue(Info::e_Device_Description), QStringLiteral("by the window"),
                                  PageFixture::Timeout);

        // A save shows the list again. The next edit names its device by row 0, so the reloaded
        // row must be in place first.
        QTRY_VERIFY_WITH_TIMEOUT(list()->loadedCount() == 1 && !list()->isLoading(), PageFixture::Timeout);
        auto *group = qobject_cast<Group_ComboBoxItemDelegate *>(
            list()->table()->itemDelegateForColumn(DeviceListUI::e_GroupColumn));
        QVERIFY(group);
        Q_EMIT group->AfterEdit(0, QStringLiteral("Lab"));
        QTRY_COMPARE_WITH_TIMEOUT(PageFixture::savedValue(Info::e_Device_Group), QStringLiteral("Lab"),
                                  PageFixture::Timeout);
        // The second save must keep the first edit; writing from an older copy of the record would
        // bring back "old".
        QCOMPARE(PageFixture::savedValue(Info::e_Device_Description), QStringLiteral("by the window"));
    }

    void deleteAsksFirst()
    {
        QVERIFY(PageFixture::writeDatabase(
            {}, {},
            {{QStringLiteral("127.0.52.51"), QStringLiteral("ZB-51"), QStringLiteral("alpha"), {}, {}, {}},
             {QStringLiteral("127.0.52.52"), QStringLiteral("ZB-52"), QStringLiteral("beta"), {}, {}, {}}}));
        QVERIFY(_page.open(2));
        // Set before the first click, so that the question goes to the script and not to a dialog
        // that would wait for a user.
        _page.dm->setPrompter(&_prompter);
        // Row 1 is beta, so the test also shows that the selected device is deleted and not simply
        // the first.
        list()->table()->setCurrentCell(1, DeviceListUI::e_NameColumn);

        _prompter.answer = false;
        button("btnDelete")->click();
        // The prompter joins title and text with " / ". The list holds one entry, so the question
        // was asked once.
        QCOMPARE(_prompter.asked, QStringList{"Zelo Fleet Console / " + Messages::getInstance()->get(78)});
        QVERIFY(_page.deviceById(QStringLiteral("ZB-52")));

        _prompter.answer = true;
        button("btnDelete")->click();
        // The device leaves the list first and the table follows, so each is awaited on its own.
        QTRY_VERIFY_WITH_TIMEOUT(!_page.deviceById(QStringLiteral("ZB-52")), PageFixture::Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(column(list(), DeviceListUI::e_NameColumn), QStringList{"alpha"}, PageFixture::Timeout);
        _page.dm->setPrompter(nullptr);
    }

    // Rows are cleared, reloaded and lose their devices while the devices still report; under the
    // address sanitizer any refresh that reached a deleted cell would end the run.
    void rowsGoWhileDevicesReport()
    {
        QList<StoredDevice> stored;
        QVERIFY(startPeers({QStringLiteral("Room A"), QStringLiteral("Room B")}, &stored));
        QVERIFY(PageFixture::writeDatabase({}, {}, stored));
        QVERIFY(_page.open(2));
        // Both devices are answering by now, so reports can arrive at any time while the rows are
        // taken away.
        QTRY_COMPARE_WITH_TIMEOUT(column(list(), DeviceListUI::e_StatusColumn), (QStringList{"Green", "Green"}),
                                  PageFixture::Timeout);
        Device *first = _page.deviceById(stored.at(0).id);
        Device *second = _page.deviceById(stored.at(1).id);

        list()->clearRows();
        QCOMPARE(list()->table()->rowCount(), 0);
        // Changes a device that no longer has a row: the update must find no cell to write to.
        first->_commitInfo(Info::e_Device_Name, QStringLiteral("renamed"));
        first->setInfoFlag(Info::e_Device_Online, false);
        // An empty callback shows that clearing the rows has unhooked the device from its row.
        QVERIFY(!first->uiEventCallback.function);

        // Half a load, then a stop: the rows left no longer listen either.
        list()->startLoadingDevices();
        // Comes directly after the start, with no wait between, so the load is cut off before the
        // event loop has run again.
        list()->stopLoading();
        second->_commitInfo(Info::e_Device_Name, QStringLiteral("renamed too"));
        second->setInfoFlag(Info::e_Device_Awake, false);

        // A device that goes takes its row with it at once.
        _page.dm->ui_defferRefreshDeviceList();
        // The interrupted load left the table incomplete, so a full one must be there before the
        // removal is tested.
        QVERIFY(_page.waitForTable(2));
        QVERIFY(_page.dm->requestRemoveDevice(second));
        QTRY_COMPARE_WITH_TIMEOUT(list()->table()->rowCount(), 1, PageFixture::Timeout);
        // The remaining row must still belong to the first device; the removal may not shift the
        // link.
        QCOMPARE(list()->deviceAtRow(0), first);
        _peers.at(0)->setAnswersLegacyRequests(false);
        // The row that is left still follows its device after the clearing, the broken load and
        // the removal.
        QTRY_COMPARE_WITH_TIMEOUT(cell(list(), 0, DeviceListUI::e_StatusColumn), QStringLiteral("Red"),
                                  PageFixture::Timeout);
    }
};

// Creates the application and runs the private slots: initTestCase() first, init() and cleanup()
// around each test or data row, cleanupTestCase() last.
QTEST_MAIN(tst_DeviceListUI)
#include "tst_devicelistui.moc"
