#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <memory>

#include "command/interface/interactivecmdhandler.h"
#include "core/messages.h"
#include "core/mysetting.h"
#include "mainwindow/devicestatusbar.h"
#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/dmsubpageprovider.h"
#include "pages/devicemanager/groupeddevicelistui.h"
#include "pages/devicemanager/groupitemui.h"
#include "peers/device/simulateddevicefleet.h"
#include "storage/group.h"
#include "support/pagefixture.h"
#include "support/pagestandins.h"
#include "widgets/actionsitemdelegate.h"
#include "widgets/listmenubutton.h"
#include "widgets/mytablewidget.h"

namespace {

using Info = Device::DeviceInfo;
using Fault = SimulatedDeviceState::Fault;
using Table = GroupedDeviceListUI;

// Short, so a test sees a report go; long enough that it is seen first.
constexpr int ClearMs = 1000;
// A reboot without a time is a reboot now.
constexpr quint8 RebootNow = 0xFF;

QColor reportColor(const Table *list, int row)
{
    const QTableWidgetItem *item = list->table()->item(row, Table::e_ReportColumn);
    return item ? item->foreground().color() : QColor();
}

QStringList visibleNames(const Table *list)
{
    return visibleTexts(list, Table::e_NameColumn);
}

} // namespace

// The grouped device table against the real manager chain: the Status column showing each
// device's own reports of what is sent to the group (three simulated devices, one of them
// failing), which reports it shows and how, the Action column, the search over report texts,
// the caption, the column view of its own, and rows going while reports still arrive.
class tst_GroupedDeviceListUI : public QObject
{
    Q_OBJECT

private:
    PageFixture _page;
    SettingsPageProvider _provider;
    ScriptedPrompter _prompter;
    std::unique_ptr<SimulatedDeviceFleet> _fleet;

    Table *list() const { return _page.dm->groupedTable(); }
    QStackedWidget *rightStack() const { return _page.dm->findChild<QStackedWidget *>(QStringLiteral("stkRight")); }

    GroupItemUI *entry(const QString &name) const
    {
        for (GroupItemUI *item : _page.dm->groupItems()) {
            if (item->name() == name)
                return item;
        }
        return nullptr;
    }

    // Clicks the group's entry and waits until the grouped table shows count rows.
    bool selectGroup(const QString &name, int count)
    {
        GroupItemUI *item = entry(name);
        if (!item)
            return false;
        list()->setReportClearDelay(ClearMs);
        item->click();
        return rightStack()->currentWidget() == list() && _page.waitForTable(count);
    }

    // Three simulated devices in the group "Lab", beside an empty group "Hall".
    bool openFleet()
    {
        _fleet = std::make_unique<SimulatedDeviceFleet>();
        SimulatedDeviceFleet::Options options;
        options.count = 3;
        options.first = QHostAddress(QStringLiteral("127.0.55.1"));
        if (_fleet->start(options) != 3)
            return false;
        // No session key: the legacy requests travel in the clear.
        _fleet->forEachDevice([](SimulatedDevice &device) { device.state().deviceIdFlag = 'D'; });
        QList<StoredDevice> stored;
        for (const QHostAddress &address : _fleet->addresses())
            stored.append({address.toString(), {}, address.toString(), QStringLiteral("Lab"), {}, {}});
        return PageFixture::writeDatabase({QStringLiteral("Lab"), QStringLiteral("Hall")}, {}, stored)
            && _page.open(3) && selectGroup(QStringLiteral("Lab"), 3);
    }

    // Devices listed in the database only: nothing answers at their addresses.
    bool openQuiet(const QStringList &names)
    {
        QList<StoredDevice> stored;
        for (int i = 0; i < names.size(); ++i)
            stored.append({QStringLiteral("127.0.55.%1").arg(101 + i), QStringLiteral("ZB-Q%1").arg(i), names.at(i),
                           QStringLiteral("Lab"), {}, {}});
        return PageFixture::writeDatabase({QStringLiteral("Lab"), QStringLiteral("Hall")}, {}, stored)
            && _page.open(int(names.size())) && selectGroup(QStringLiteral("Lab"), int(names.size()));
    }

    void onPeer(const QHostAddress &address, const std::function<void(SimulatedDevice &)> &work)
    {
        _fleet->forEachDevice([&](SimulatedDevice &device) {
            if (device.address() == address)
                work(device);
        });
    }

    // Every row's device is identified, lets settings through and is not busy checking itself.
    bool waitReadyForSettings() const
    {
        return QTest::qWaitFor(
            [this] {
                const QList<Device *> devices = list()->visibleDevices();
                return !devices.isEmpty() && std::all_of(devices.cbegin(), devices.cend(), [](const Device *device) {
                    return device->isTypeVersionKnown() && device->waitActionState() == Device::e_NoWait
                        && device->isPasswordAccessGranted();
                });
            },
            PageFixture::Timeout);
    }

    int rowOfAddress(const QString &address) const
    {
        return int(column(list(), Table::e_IpColumn).indexOf(address));
    }

private Q_SLOTS:
    void initTestCase() { PageFixture::setUpSuite(&_provider); }
    void cleanupTestCase() { QVERIFY(PageFixture::tearDownSuite()); }
    void init()
    {
        _provider.opened.clear();
        _provider.listed.clear();
        _prompter.asked.clear();
        _prompter.warned.clear();
    }
    void cleanup()
    {
        _page.close();
        _fleet.reset();
        for (int key : {MySetting::GColHideList, MySetting::DColHideList})
            MySetting::saveDeviceListSettings(key, QString(), false);
    }

    // What is sent to every device of the group shows in each device's own row as it comes:
    // the one that does not carry it out turns red, the others blue, and a later success of
    // the failed one replaces its red text.
    void reportsOfEachDevice_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("fault");
        QTest::newRow("reboot, one device silent") << 62 << 0 << int(Fault::Silent);
        QTest::newRow("settings password, one device silent") << 51 << 1 << int(Fault::Silent);
    }
    void reportsOfEachDevice()
    {
        QFETCH(int, option);
        QFETCH(int, sub);
        QFETCH(int, fault);
        QVERIFY(openFleet());
        QTRY_COMPARE_WITH_TIMEOUT(column(list(), Table::e_StatusColumn), (QStringList{"Green", "Green", "Green"}),
                                  PageFixture::Timeout);
        QVERIFY(waitReadyForSettings());
        const QList<QHostAddress> addresses = _fleet->addresses();
        const QHostAddress failing = addresses.at(2);
        const auto setFault = [&](Fault chosen) {
            onPeer(failing, [&](SimulatedDevice &device) { device.state().setFault(option, sub, chosen); });
        };
        setFault(Fault(fault));

        const auto sendToGroup = [&] {
            for (Device *device : list()->visibleDevices()) {
                const QSharedPointer<InteractiveCmdHandler> handler = device->commandHandler(Device::e_PreferredHandler);
                if (option == 62)
                    handler->resetDevice(false, RebootNow, RebootNow);
                else
                    handler->setSettingsPassword(QStringLiteral("gr0up"), {}, {});
            }
        };
        QCOMPARE(list()->visibleDevices().size(), 3);
        sendToGroup();

        // The others' successes come first and go before the failure comes after its time-out.
        for (const QHostAddress &address : addresses.mid(0, 2)) {
            const int row = rowOfAddress(address.toString());
            QTRY_VERIFY_WITH_TIMEOUT(!cell(list(), row, Table::e_ReportColumn).isEmpty(), PageFixture::Timeout);
            QCOMPARE(reportColor(list(), row), QColor(Qt::blue));
        }
        const int bad = rowOfAddress(failing.toString());
        QVERIFY(bad >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(reportColor(list(), bad), QColor(Qt::red), PageFixture::Timeout);
        QVERIFY(!cell(list(), bad, Table::e_ReportColumn).isEmpty());
        int carriedOut = 0;
        _fleet->forEachDevice([&](SimulatedDevice &device) {
            carriedOut += option == 62 ? device.state().rebootCount
                                       : int(device.state().settingsPassword == QLatin1String("gr0up"));
        });
        QCOMPARE(carriedOut, 2);

        // The fault gone, the same request succeeds on the failed device: blue replaces red.
        setFault(Fault::None);
        Device *retried = list()->deviceAtRow(bad);
        if (option == 62)
            retried->commandHandler(Device::e_PreferredHandler)->resetDevice(false, RebootNow, RebootNow);
        else
            retried->commandHandler(Device::e_PreferredHandler)->setSettingsPassword(QStringLiteral("gr0up"), {}, {});
        QTRY_COMPARE_WITH_TIMEOUT(reportColor(list(), bad), QColor(Qt::blue), PageFixture::Timeout);
        // Every text goes a while after the last one.
        for (int row = 0; row < 3; ++row)
            QTRY_COMPARE_WITH_TIMEOUT(cell(list(), row, Table::e_ReportColumn), QString(), PageFixture::Timeout);
    }

    // Which reports reach the Status column, and in which colour.
    void whichReportsShow_data()
    {
        QTest::addColumn<int>("cmd");
        QTest::addColumn<int>("subopt");
        QTest::addColumn<bool>("error");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("app restart done") << 61 << 0 << false << 2 << true << QColor(Qt::blue);
        QTest::newRow("sleep timer failed") << 66 << 1 << true << 3 << true << QColor(Qt::red);
        QTest::newRow("timed out, flag not set") << 67 << 1 << false << 0 << true << QColor(Qt::red);
        QTest::newRow("refused, flag not set") << 39 << 1 << false << 4 << true << QColor(Qt::red);
        QTest::newRow("failed reply, flag not set") << 455 << 0 << false << 3 << true << QColor(Qt::red);
        QTest::newRow("query of a listened option") << 62 << 2 << false << 2 << false << QColor();
        QTest::newRow("query of the password") << 51 << 0 << true << 3 << false << QColor();
        QTest::newRow("an option not listened to") << 58 << 1 << false << 2 << false << QColor();
    }
    void whichReportsShow()
    {
        QFETCH(int, cmd);
        QFETCH(int, subopt);
        QFETCH(bool, error);
        QFETCH(int, status);
        QFETCH(bool, shown);
        QFETCH(QColor, colour);
        QVERIFY(openQuiet({QStringLiteral("alpha")}));
        Device *device = list()->deviceAtRow(0);
        // While the settings page follows every code of a device, the device hands the listener
        // reports of every option: it still shows only its own.
        device->setReplyCallback({}, InteractiveCmdHandler::AllCodes, nullptr);

        device->_wrapCallback(QStringLiteral("the report"), error, status, cmd, subopt, nullptr);

        QCOMPARE(cell(list(), 0, Table::e_ReportColumn), shown ? QStringLiteral("the report") : QString());
        if (shown)
            QCOMPARE(reportColor(list(), 0), colour);
    }

    // The clear comes a fixed time after the last text, not the first.
    void laterReportRestartsTheClear()
    {
        QVERIFY(openQuiet({QStringLiteral("alpha")}));
        Device *device = list()->deviceAtRow(0);
        QElapsedTimer since;
        since.start();
        device->_wrapCallback(QStringLiteral("failed"), true, 3, 62, 0, nullptr);
        QCOMPARE(reportColor(list(), 0), QColor(Qt::red));
        QTRY_VERIFY_WITH_TIMEOUT(since.elapsed() >= ClearMs * 6 / 10, PageFixture::Timeout);
        device->_wrapCallback(QStringLiteral("done"), false, 2, 62, 0, nullptr);
        QCOMPARE(cell(list(), 0, Table::e_ReportColumn), QStringLiteral("done"));
        QCOMPARE(reportColor(list(), 0), QColor(Qt::blue));
        // Past the first text's clear, the second still stands.
        QTRY_VERIFY_WITH_TIMEOUT(since.elapsed() >= ClearMs * 12 / 10, PageFixture::Timeout);
        QCOMPARE(cell(list(), 0, Table::e_ReportColumn), QStringLiteral("done"));
        QTRY_COMPARE_WITH_TIMEOUT(cell(list(), 0, Table::e_ReportColumn), QString(), PageFixture::Timeout);
        QCOMPARE(reportColor(list(), 0), QColor(Qt::blue));
    }

    // The Action icons follow the device going down and up, open its settings and delete it.
    void actionColumn()
    {
        QVERIFY(openFleet());
        QTRY_COMPARE_WITH_TIMEOUT(column(list(), Table::e_ActionColumn), (QStringList{"3", "3", "3"}),
                                  PageFixture::Timeout);
        QVERIFY(qobject_cast<ActionsItemDelegate *>(list()->table()->itemDelegateForColumn(Table::e_ActionColumn)));
        const QHostAddress address = _fleet->addresses().at(1);
        const int row = rowOfAddress(address.toString());
        Device *device = list()->deviceAtRow(row);
        QTRY_VERIFY_WITH_TIMEOUT(device->isTypeVersionKnown(), PageFixture::Timeout);
        auto *actions = qobject_cast<ActionsItemDelegate *>(list()->table()->itemDelegateForColumn(Table::e_ActionColumn));

        Q_EMIT actions->clicked(row, ActionsItemDelegate::SettingButton);
        QCOMPARE(_provider.opened.size(), 1);
        QCOMPARE(_provider.opened.constFirst().second, device);
        _provider.opened.clear();

        onPeer(address, [](SimulatedDevice &peer) { peer.setAnswersLegacyRequests(false); });
        QTRY_COMPARE_WITH_TIMEOUT(cell(list(), row, Table::e_ActionColumn), QStringLiteral("2"), PageFixture::Timeout);
        // The settings of an offline device are refused by the page, with its own message.
        _page.dm->setPrompter(&_prompter);
        Q_EMIT actions->clicked(row, ActionsItemDelegate::SettingButton);
        QVERIFY(_provider.opened.isEmpty());
        onPeer(address, [](SimulatedDevice &peer) { peer.setAnswersLegacyRequests(true); });
        QTRY_COMPARE_WITH_TIMEOUT(cell(list(), row, Table::e_ActionColumn), QStringLiteral("3"), PageFixture::Timeout);

        _prompter.answer = false;
        Q_EMIT actions->clicked(row, ActionsItemDelegate::DeleteButton);
        QCOMPARE(_prompter.asked, QStringList{"Zelo Fleet Console / " + Messages::getInstance()->get(78)});
        QCOMPARE(_page.dm->deviceList().size(), 3);
        _prompter.answer = true;
        Q_EMIT actions->clicked(row, ActionsItemDelegate::DeleteButton);
        QTRY_COMPARE_WITH_TIMEOUT(_page.dm->deviceList().size(), 2, PageFixture::Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(list()->table()->rowCount(), 2, PageFixture::Timeout);
        QCOMPARE(rowOfAddress(address.toString()), -1);
        _page.dm->setPrompter(nullptr);
    }

    // The group operations menu offers, of the operations built so far, those the devices take,
    // and each opens its page for the group's visible devices; devices whose version is not
    // known offer nothing and leave the button disabled.
    void groupOperationsMenu()
    {
        using Opening = SettingsPageProvider::ListOpening;
        const QHash<QString, Opening> pages = {
            {"0", {DMSubPageProvider::e_Credentials, 0, 3}},
            {"9", {DMSubPageProvider::e_Credentials, 1, 3}},
            {"12", {DMSubPageProvider::e_DeviceSettings, 1, 3}},
            {"13", {DMSubPageProvider::e_DeviceSettings, 2, 3}},
        };
        QVERIFY(openFleet());
        QVERIFY(waitReadyForSettings());
        auto *button = list()->findChild<ListMenuButton *>(QStringLiteral("btnMultiFunctions"));
        QStringList expected;
        for (const QString &id : Table::offeredOperations(list()->visibleDevices())) {
            if (pages.contains(id))
                expected.append(id);
        }
        QVERIFY(!expected.isEmpty());
        const auto itemIds = [button] {
            QStringList ids;
            if (auto *items = dynamic_cast<SimpleLayout *>(button->layout)) {
                for (const SimpleLayout::Item &item : std::as_const(items->items))
                    ids.append(item.id);
            }
            return ids;
        };
        QTRY_COMPARE_WITH_TIMEOUT(itemIds(), expected, PageFixture::Timeout);
        QVERIFY(button->isEnabled());
        for (const QString &id : std::as_const(expected)) {
            Q_EMIT button->onItemSelected(id);
            QCOMPARE(_provider.listed.value(_provider.listed.size() - 1), pages.value(id));
        }
        QCOMPARE(_provider.listed.size(), expected.size());
    }
    void groupOperationsOfUnknownDevices()
    {
        QVERIFY(openQuiet({QStringLiteral("a"), QStringLiteral("b")}));
        QVERIFY(Table::offeredOperations(list()->visibleDevices()).isEmpty());
        QTest::qWait(3 * Table::MenuRebuildDelayMs);
        QVERIFY(!list()->findChild<ListMenuButton *>(QStringLiteral("btnMultiFunctions"))->isEnabled());
    }

    // The search reads the report texts too, and its count pass follows.
    void searchFindsReports()
    {
        QVERIFY(openQuiet({QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")}));
        QVERIFY(_page.waitAllDown());
        Device *beta = list()->deviceAtRow(1);
        beta->_wrapCallback(QStringLiteral("Rebooting now"), false, 2, 62, 0, nullptr);

        list()->findChild<QLineEdit *>(QStringLiteral("leFilter"))->setText(QStringLiteral("REBOOT"));
        QTRY_COMPARE_WITH_TIMEOUT(visibleNames(list()), QStringList{"beta"}, PageFixture::Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(list()->visibleDevices(), QList<Device *>{beta}, PageFixture::Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(list()->statusBar()->findChild<QLabel *>(QStringLiteral("lbTotal"))->text().endsWith(
                                     QStringLiteral(": 1")),
                                 PageFixture::Timeout);
        // Every listed device is offline: there is nothing to run on the group.
        QVERIFY(!list()->groupOperationsButton()->isEnabled());

        list()->findChild<QLineEdit *>(QStringLiteral("leFilter"))->setText(QString());
        QTRY_COMPARE_WITH_TIMEOUT(visibleNames(list()).size(), 3, PageFixture::Timeout);
    }

    void caption_data()
    {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("caption");
        QTest::newRow("a group with a description") << QStringList{"Lab"} << QStringLiteral("second floor")
                                                     << QStringLiteral(" -  second floor");
        QTest::newRow("a group without") << QStringList{"Lab"} << QString() << QString();
        QTest::newRow("two groups") << QStringList{"Lab", "Hall"} << QStringLiteral("second floor")
                                    << QStringLiteral(" -  ") + Messages::getInstance()->get(174).arg(2);
    }
    void caption()
    {
        QFETCH(QStringList, groups);
        QFETCH(QString, description);
        QFETCH(QString, caption);
        QVERIFY(PageFixture::writeDatabase({QStringLiteral("Lab"), QStringLiteral("Hall")}, {}, {}));
        QVERIFY(_page.open(0));
        _page.dm->findGroup(QStringLiteral("Lab"))->info()->setValue(Group::e_Description, description);
        for (const QString &group : groups)
            QVERIFY(selectGroup(group, 0));
        QCOMPARE(list()->caption(), caption);
    }

    // The grouped table keeps its hidden columns apart from the flat table's.
    void columnViewOfItsOwn()
    {
        MySetting::saveDeviceListSettings(MySetting::GColHideList, QStringLiteral("G_LIST_ID,G_LIST_STATUS"), false);
        MySetting::saveDeviceListSettings(MySetting::DColHideList, QStringLiteral("D_LIST_IP"), false);
        QVERIFY(PageFixture::writeDatabase({}, {}, {}));
        QVERIFY(_page.open(0));
        const MyTableWidget *grouped = list()->table();
        const MyTableWidget *flat = _page.dm->flatTable()->table();
        QVERIFY(grouped->isColumnHidden(Table::e_IdColumn));
        QVERIFY(grouped->isColumnHidden(Table::e_ReportColumn));
        QVERIFY(!grouped->isColumnHidden(Table::e_IpColumn));
        QVERIFY(flat->isColumnHidden(DeviceListUI::e_IpColumn));
        QVERIFY(!flat->isColumnHidden(DeviceListUI::e_IdColumn));
        QCOMPARE(grouped->columnWidth(Table::e_ActionColumn), 60);
        QCOMPARE(grouped->objectName(), QStringLiteral("GroupedDeviceListUI"));
    }

    // Rows go while the devices still report to them; under the address sanitizer a report or
    // refresh that reached a deleted cell would end the run.
    void newSelectionWhileReportsArrive()
    {
        QVERIFY(openFleet());
        QTRY_COMPARE_WITH_TIMEOUT(column(list(), Table::e_StatusColumn), (QStringList{"Green", "Green", "Green"}),
                                  PageFixture::Timeout);
        // One group at a time: a click selects that group alone.
        _page.dm->groupActionsMenuMultiSelModeChanged(false);
        QVERIFY(selectGroup(QStringLiteral("Lab"), 3));
        QVERIFY(waitReadyForSettings());
        const QList<Device *> devices = list()->visibleDevices();
        QCOMPARE(devices.size(), 3);
        _fleet->forEachDevice([](SimulatedDevice &device) { device.state().setFault(62, 0, Fault::Silent); });
        for (Device *device : devices)
            device->commandHandler(Device::e_PreferredHandler)->resetDevice(false, RebootNow, RebootNow);
        devices.at(0)->_wrapCallback(QStringLiteral("done"), false, 2, 61, 0, nullptr);
        QCOMPARE(cell(list(), list()->rowOfDevice(devices.at(0)), Table::e_ReportColumn), QStringLiteral("done"));

        // Another group while the reboots are still out: its time-outs come to rows that went.
        QVERIFY(selectGroup(QStringLiteral("Hall"), 0));
        for (Device *device : devices) {
            device->_wrapCallback(QStringLiteral("late"), true, 3, 62, 0, nullptr);
            device->_commitInfo(Info::e_Device_Name, QStringLiteral("renamed"));
        }
        _fleet->forEachDevice([](SimulatedDevice &device) { device.setAnswersLegacyRequests(false); });
        QTRY_COMPARE_WITH_TIMEOUT(_page.down.size(), 3, PageFixture::Timeout);

        // Back to the group: new rows, new listeners; the old clear timers find nothing to clear.
        _fleet->forEachDevice([](SimulatedDevice &device) { device.setAnswersLegacyRequests(true); });
        QVERIFY(selectGroup(QStringLiteral("Lab"), 3));
        devices.at(1)->_wrapCallback(QStringLiteral("again"), false, 2, 62, 0, nullptr);
        QCOMPARE(cell(list(), list()->rowOfDevice(devices.at(1)), Table::e_ReportColumn), QStringLiteral("again"));
        // Half a load, then a stop: the rows left no longer listen.
        list()->startLoadingDevices();
        list()->stopLoading();
        for (Device *device : devices)
            device->_wrapCallback(QStringLiteral("after the stop"), false, 2, 62, 0, nullptr);
        QVERIFY(!column(list(), Table::e_ReportColumn).contains(QStringLiteral("after the stop")));
    }
};

QTEST_MAIN(tst_GroupedDeviceListUI)
#include "tst_groupeddevicelistui.moc"
