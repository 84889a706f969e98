#include <QHash>
#include <QPointer>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <memory>

#include "devopt/devicecipher.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/dmsubpageprovider.h"
#include "pages/devicemanager/groupeddevicelistui.h"
#include "pages/devicemanager/groupitemui.h"
#include "pages/devicemanager/support/pagefixture.h"
#include "pages/devicesettings/devicesetting.h"
#include "peers/device/simulateddevicefleet.h"
#include "support/leavewhileprompting.h"
#include "support/scriptedpasswordprompter.h"
#include "support/scriptedprompts.h"
#include "ui_devicesetting.h"

namespace {

using Table = GroupedDeviceListUI;

// Well below the handler's own time-out, so the silent device's row shows the table's failure
// before the handler gives up on the request.
constexpr int ReplyWaitMs = 200;

QString reportText(const Table *list, int row)
{
    const QTableWidgetItem *item = list->table()->item(row, Table::e_ReportColumn);
    return item ? item->text() : QString();
}

QColor reportColor(const Table *list, int row)
{
    const QTableWidgetItem *item = list->table()->item(row, Table::e_ReportColumn);
    return item ? item->foreground().color() : QColor();
}

// The device manager's sub-pages stay closed, but for the settings page of a list of devices
// once a test asks for it: then the page opens it over itself as the program does.
class BulkSettingsPages final : public DMSubPageProvider
{
public:
    bool settingsPage = false;

    QWidget *createSubPage(int kind, QWidget *parent) override
    {
        return settingsPage && kind == e_DeviceSettings ? new DeviceSetting(parent) : nullptr;
    }
    bool prepareSubPage(int, QWidget *, Device *) override { return false; }
    bool prepareSubPage(QWidget *page, const DMSubPageRequest &request) override
    {
        auto *settings = qobject_cast<DeviceSetting *>(page);
        if (!settings || request.devices.isEmpty() || request.mode == 0)
            return false;
        settings->initBulk(request.devices, request.mode, request.caption);
        return true;
    }
};

} // namespace

// A bulk apply of the settings page over a group the device manager shows: each device's row of
// the grouped table follows what was sent to that device, pending at first, then the device's
// own report, or a failure when the device stays silent.
class tst_DeviceSettingBulkReplies : public QObject
{
    Q_OBJECT

private:
    PageFixture _page;
    BulkSettingsPages _provider;
    std::unique_ptr<SimulatedDeviceFleet> _fleet;

    Table *list() const { return _page.dm->groupedTable(); }

    // Three simulated devices in the group "Lab", shown in the grouped table, every one
    // identified and letting settings through.
    bool openGroup()
    {
        _fleet = std::make_unique<SimulatedDeviceFleet>();
        SimulatedDeviceFleet::Options options;
        options.count = 3;
        options.first = QHostAddress(QStringLiteral("127.0.68.1"));
        if (_fleet->start(options) != 3)
            return false;
        _fleet->forEachDevice([](SimulatedDevice &device) {
            // No session key: the legacy requests travel in the clear.
            device.state().deviceIdFlag = 'D';
            device.state().sleepMode = 1;
        });
        return _page.openGroup(_fleet->addresses(), QStringLiteral("Lab"));
    }

    int rowOf(const QHostAddress &address) const
    {
        for (int row = 0; row < list()->table()->rowCount(); ++row) {
            const QTableWidgetItem *item = list()->table()->item(row, Table::e_IpColumn);
            if (item && item->text() == address.toString())
                return row;
        }
        return -1;
    }

private Q_SLOTS:
    void initTestCase() { PageFixture::setUpSuite(&_provider); }
    void cleanupTestCase() { QVERIFY(PageFixture::tearDownSuite()); }
    void cleanup()
    {
        _page.close();
        _fleet.reset();
        _provider.settingsPage = false;
    }

    // The sleep timer turned off on three devices, one of which does not carry it out: the two
    // that do show their report in blue, the third fails in red, with its handler's own failure
    // when it has stopped, or after the shortened wait when it stays silent on the set alone.
    void eachRowFollowsItsDevice_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QString>("failure");
        QTest::newRow("stopped device") << true << QString();
        QTest::newRow("silent on the set") << false << Table::tr("No answer from the device.");
    }
    void eachRowFollowsItsDevice()
    {
        QFETCH(bool, stopped);
        QFETCH(QString, failure);
        SettingsPeer::ScriptedPrompter prompter;
        QVERIFY(openGroup());
        list()->setReplyWait(ReplyWaitMs);
        const QList<QHostAddress> addresses = _fleet->addresses();
        const QHostAddress silent = addresses.at(2);
        _fleet->forEachDevice([&](SimulatedDevice &device) {
            if (device.address() != silent)
                return;
            if (stopped)
                device.setAnswersLegacyRequests(false);
            else
                device.state().setFault(66, 1, SimulatedDeviceState::Fault::Silent);
        });

        DeviceSetting page;
        QSignalSpy closed(&page, &DeviceSetting::myClose);
        page.initBulk(list()->visibleDevices(), 1, QStringLiteral("Lab"));
        page.form()->rbSleepTimerOff->click();
        page.form()->btnSleepTimer->click();
        QCOMPARE(closed.size(), 1);
        // Sent to each: every row waits for its own device. A save may have started a reload of
        // the list just before: a row not filled in yet shows it once it is.
        for (int row = 0; row < 3; ++row) {
            if (list()->table()->item(row, Table::e_ReportColumn))
                QCOMPARE(reportText(list(), row), Table::tr("Sending..."));
        }

        for (const QHostAddress &address : addresses.mid(0, 2)) {
            const int row = rowOf(address);
            // The device's own report replaces the pending text; a plain success may bring none.
            QTRY_VERIFY_WITH_TIMEOUT(reportText(list(), row) != Table::tr("Sending...") && reportColor(list(), row) == QColor(Qt::blue),
                                     PageFixture::Timeout);
        }
        const int silentRow = rowOf(silent);
        QTRY_COMPARE_WITH_TIMEOUT(reportColor(list(), silentRow), QColor(Qt::red), PageFixture::Timeout);
        if (failure.isEmpty())
            QVERIFY(!reportText(list(), silentRow).isEmpty());
        else
            QCOMPARE(reportText(list(), silentRow), failure);

        // The two that answered have the timer off; the silent one keeps its clock list.
        QHash<QHostAddress, int> modes;
        _fleet->forEachDevice([&](SimulatedDevice &device) { modes.insert(device.address(), device.state().sleepMode); });
        QCOMPARE(modes.value(addresses.at(0)), 0);
        QCOMPARE(modes.value(addresses.at(1)), 0);
        QCOMPARE(modes.value(silent), 1);
    }

    // The difference poll removes a device of the bulk list, while the page is open or while its
    // password prompt is: nothing touches the freed device, the others get the set, and the
    // grouped table no longer shows the device that left.
    void deviceThatLeavesIsLeftOut_data()
    {
        QTest::addColumn<int>("mode"); // 1 the sleep timer, 2 the blue light filter
        QTest::addColumn<bool>("duringPrompt");
        QTest::newRow("sleep timer, leaves during the prompt") << 1 << true;
        QTest::newRow("sleep timer, leaves while the page is open") << 1 << false;
        QTest::newRow("blue light filter, leaves during the prompt") << 2 << true;
        QTest::newRow("blue light filter, leaves while the page is open") << 2 << false;
    }
    void deviceThatLeavesIsLeftOut()
    {
        QFETCH(int, mode);
        QFETCH(bool, duringPrompt);
        ScriptedPasswordPrompter prompter;
        prompter.password = QStringLiteral("alpha");
        QVERIFY(openGroup());
        list()->setReplyWait(ReplyWaitMs);
        const QList<Device *> devices = list()->visibleDevices();
        QCOMPARE(devices.size(), 3);
        // Every device identified and done with its first data refresh, which would bring its
        // password data back.
        QVERIFY(QTest::qWaitFor(
            [&devices] {
                return std::all_of(devices.cbegin(), devices.cend(), [](const Device *device) {
                    return device->isTypeVersionKnown() && device->waitActionState() == Device::e_NoWait
                        && device->isPasswordAccessGranted();
                });
            },
            PageFixture::Timeout));
        const QPointer<Device> leaving = devices.at(0);
        const QHostAddress leavingAddress(leaving->getInfo(Device::DeviceInfo::e_Device_IP));
        // A device that stays needs the password, so the prompt opens; the devices stop answering
        // password queries, so that no poll takes the password data back.
        _fleet->forEachDevice([](SimulatedDevice &device) {
            for (int sub : {0, 3})
                device.state().setFault(51, sub, SimulatedDeviceState::Fault::Silent);
        });
        Device *locked = devices.at(1);
        const QString keyText = locked->getInfo(Device::DeviceInfo::e_Device_ID).mid(5);
        locked->_commitInfo(Device::DeviceInfo::e_Device_PasswordData,
                            locked->isAesPasswordSupported()
                                ? QString::fromLatin1(DevDef::devicePasswordAesEncrypt(keyText, QStringLiteral("alpha")).toHex())
                                : QStringLiteral("alpha"));
        QVERIFY(locked->isPasswordMatched(QStringLiteral("alpha")));
        bool freed = false;
        const auto leave = [&] { freed = leaveWhilePrompting(_page.dm.get(), {leaving.data()}); };

        DeviceSetting page;
        QSignalSpy closed(&page, &DeviceSetting::myClose);
        page.initBulk(devices, mode, QStringLiteral("Lab"));
        if (duringPrompt)
            prompter.whilePrompting = leave;
        else
            leave();
        if (mode == 1) {
            page.form()->rbSleepTimerOff->click();
            page.form()->btnSleepTimer->click();
        } else {
            page.form()->btnBlueFilter->click();
        }
        QVERIFY(freed);
        QVERIFY(leaving.isNull());
        QCOMPARE(prompter.prompts, 1);
        QCOMPARE(closed.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rowOf(leavingAddress), -1, PageFixture::Timeout);
        for (const QHostAddress &address : _fleet->addresses()) {
            if (address == leavingAddress)
                continue;
            QTRY_VERIFY_WITH_TIMEOUT(rowOf(address) >= 0 && !reportText(list(), rowOf(address)).isEmpty(),
                                     PageFixture::Timeout);
        }
        if (mode == 1) {
            const auto sleepMode = [this](const QHostAddress &address) {
                int value = -1;
                _fleet->withDevice(address, [&](SimulatedDevice &device) { value = device.state().sleepMode; });
                return value;
            };
            // The device without a password takes the set; the one that left never hears of it.
            const QHostAddress open(devices.at(2)->getInfo(Device::DeviceInfo::e_Device_IP));
            QTRY_COMPARE_WITH_TIMEOUT(sleepMode(open), 0, PageFixture::Timeout);
            QCOMPARE(sleepMode(leavingAddress), 1);
        }
    }

    // The same apply the way the user makes it: the group operation opens the settings page over
    // the device manager, whose close reloads the list. Each row still shows its device's
    // outcome afterwards and keeps it past the time a passing report would stay, the silent
    // device fails in its new row, and the search and the selected row are as the user left them.
    void outcomesOutliveThePage()
    {
        _provider.settingsPage = true;
        SettingsPeer::ScriptedPrompter prompter;
        QVERIFY(openGroup());
        constexpr int ClearMs = 100;
        // Long enough for a busy machine's answers, short enough to end inside the test's bound.
        list()->setReplyWait(ReplyWaitMs * 10);
        list()->setReportClearDelay(ClearMs);
        const QList<QHostAddress> addresses = _fleet->addresses();
        const QHostAddress silent = addresses.at(2);
        _fleet->forEachDevice([&](SimulatedDevice &device) {
            if (device.address() == silent)
                device.state().setFault(66, 1, SimulatedDeviceState::Fault::Silent);
        });
        auto *search = list()->findChild<QLineEdit *>(QStringLiteral("leFilter"));
        QVERIFY(search && search->isEnabled());
        search->setText(QStringLiteral("127.0.68"));
        list()->table()->selectRow(rowOf(addresses.at(1)));

        QTRY_VERIFY_WITH_TIMEOUT(list()->groupOperationsButton()->isEnabled(), PageFixture::Timeout);
        list()->multiFunctionsMenuClicked(QStringLiteral("12"));
        auto *page = qobject_cast<DeviceSetting *>(_page.dm->subPage(DMSubPageProvider::e_DeviceSettings));
        QVERIFY(page && page->isVisibleTo(_page.dm.get()));
        QSignalSpy closed(page, &DeviceSetting::myClose);
        QSignalSpy reloads(list(), &DeviceTableBase::devicesLoadingProgress);
        page->form()->rbSleepTimerOff->click();
        page->form()->btnSleepTimer->click();
        QCOMPARE(closed.size(), 1);
        QVERIFY(!page->isVisibleTo(_page.dm.get()));
        // The close reloads the list; the rows come back with what they were showing.
        QTRY_VERIFY_WITH_TIMEOUT(!reloads.isEmpty(), PageFixture::Timeout);
        QVERIFY(_page.waitForTable(3));

        for (const QHostAddress &address : addresses.mid(0, 2)) {
            QTRY_VERIFY_WITH_TIMEOUT(reportText(list(), rowOf(address)) != Table::tr("Sending...")
                                         && !reportText(list(), rowOf(address)).isEmpty(),
                                     PageFixture::Timeout);
            QCOMPARE(reportColor(list(), rowOf(address)), QColor(Qt::blue));
        }
        // Failed after the row's wait, or by the handler's own time-out where that came first.
        QTRY_COMPARE_WITH_TIMEOUT(reportColor(list(), rowOf(silent)), QColor(Qt::red), PageFixture::Timeout);
        QVERIFY(!reportText(list(), rowOf(silent)).isEmpty());
        QStringList outcomes;
        for (const QHostAddress &address : addresses)
            outcomes.append(reportText(list(), rowOf(address)));
        // Well past the clear of a passing report, and over another reload of the same list.
        QTest::qWait(ClearMs * 3);
        reloads.clear();
        _page.dm->ui_defferRefreshDeviceList();
        QTRY_VERIFY_WITH_TIMEOUT(!reloads.isEmpty(), PageFixture::Timeout);
        QVERIFY(_page.waitForTable(3));
        QTest::qWait(ClearMs * 3);
        for (int at = 0; at < addresses.size(); ++at)
            QCOMPARE(reportText(list(), rowOf(addresses.at(at))), outcomes.at(at));
        QCOMPARE(search->text(), QStringLiteral("127.0.68"));
        QCOMPARE(list()->visibleDevices().size(), 3);
        const QModelIndexList selected = list()->table()->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.constFirst().row(), rowOf(addresses.at(1)));

        // The next request to a device replaces its outcome.
        Device *first = list()->deviceAtRow(rowOf(addresses.at(0)));
        QVERIFY(list()->awaitReply(first, 66));
        QCOMPARE(reportText(list(), rowOf(addresses.at(0))), Table::tr("Sending..."));
    }
};

QTEST_MAIN(tst_DeviceSettingBulkReplies)
#include "tst_devicesettingbulkreplies.moc"
