#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>

#include "command/interface/interactivecmdhandler.h"
#include "core/messages.h"
#include "core/mysetting.h"
#include "devicemanager/devicepasswordprompter.h"
#include "devopt/devicecipher.h"
#include "devopt/devicetype.h"
#include "dialogs/resetdevicescheculesetting.h"
#include "dialogs/setsettingsprotection.h"
#include "mainwindow/support/modalcloser.h"
#include "mainwindow/devicestatusbar.h"
#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/devicetypeselectdialog.h"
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
#include "support/leavewhileprompting.h"
#include "support/scriptedpasswordprompter.h"

namespace {

using Info = Device::DeviceInfo;
using Fault = SimulatedDeviceState::Fault;
using Table = GroupedDeviceListUI;

// Short, so a test sees a report go; long enough that it is seen first, even when a loaded
// machine holds the test's event loop up for a second or more between two looks.
constexpr int ClearMs = 3000;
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

// How a test answers the dialog a group operation opens: accept with the second choice (a
// password, a schedule, a lock) or the first, or cancel.
struct DialogAnswer
{
    bool accept = true;
    bool enable = false;
    QString password;
    QTime time;
};

void answerDialog(QWidget *modal, const DialogAnswer &answer)
{
    const auto click = [modal](const char *name) {
        if (auto *button = modal->findChild<QAbstractButton *>(QLatin1String(name)))
            button->click();
    };
    if (qobject_cast<SetSettingsProtection *>(modal)) {
        if (!answer.accept)
            return click("btnCancel");
        click(answer.enable ? "rbSettingsProtectionEnable" : "rbSettingsProtectionDisable");
        for (const char *field : {"leNewPassword", "leConfirmPassword"})
            modal->findChild<QLineEdit *>(QLatin1String(field))->setText(answer.password);
        return click("btnOK");
    }
    if (qobject_cast<ResetDeviceScheculeSetting *>(modal)) {
        if (!answer.accept)
            return click("btnCancel");
        click(answer.enable ? "rbEnable" : "rbDisable");
        if (answer.enable)
            modal->findChild<QTimeEdit *>(QStringLiteral("teSchedule"))->setTime(answer.time);
        return click("btnApply");
    }
    modal->close();
}


} // namespace

Q_DECLARE_METATYPE(DialogAnswer)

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

    // Three simulated devices in the group "Lab", beside an empty group "Hall"; models names the
    // model of each device in address order (all alike when empty).
    bool openFleet(const QStringList &models = {})
    {
        _fleet = std::make_unique<SimulatedDeviceFleet>();
        SimulatedDeviceFleet::Options options;
        options.count = 3;
        options.first = QHostAddress(QStringLiteral("127.0.55.1"));
        if (_fleet->start(options) != 3)
            return false;
        // No session key: the legacy requests travel in the clear.
        const QList<QHostAddress> started = _fleet->addresses();
        _fleet->forEachDevice([&](SimulatedDevice &device) {
            device.state().deviceIdFlag = 'D';
            if (!models.isEmpty())
                device.state().model = models.value(int(started.indexOf(device.address())));
        });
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
    // Every device identified, idle and letting settings through, and the reload that learning
    // their ids brings is over: a row the test acts on stays bound to its device.
    bool waitReadyForSettings() const
    {
        return QTest::qWaitFor(
            [this] {
                const QList<Device *> devices = list()->visibleDevices();
                return !devices.isEmpty() && !_page.dm->isListRefreshPending() && !_page.dm->isSaving()
                    && !list()->isLoading() && list()->table()->rowCount() == devices.size()
                    && std::all_of(devices.cbegin(), devices.cend(), [](const Device *device) {
                    return device->isTypeVersionKnown() && device->waitActionState() == Device::e_NoWait
                        && device->isPasswordAccessGranted() && !device->getInfo(Info::e_Device_ID).isEmpty();
                });
            },
            PageFixture::Timeout);
    }

    // The device of row index asks for a settings password from now on: its record holds the
    // password as the device reports it, and the devices stop answering password queries so that
    // no poll takes it back.
    void guardWithPassword(int index, const QString &password)
    {
        _fleet->forEachDevice([](SimulatedDevice &device) {
            for (int sub : {0, 3})
                device.state().setFault(51, sub, Fault::Silent);
        });
        Device *device = list()->visibleDevices().at(index);
        const QString stored = device->isAesPasswordSupported()
            ? QString::fromLatin1(DevDef::devicePasswordAesEncrypt(device->getInfo(Info::e_Device_ID).mid(5), password).toHex())
            : password;
        device->_commitInfo(Info::e_Device_PasswordData, stored);
    }

    // The row no longer says pending: its device's outcome stands there.
    bool waitAnswered(int row) const
    {
        return QTest::qWaitFor([this, row] { return cell(list(), row, Table::e_ReportColumn) != Table::tr("Sending..."); },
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
        _provider.signageChoice.reset();
        _provider.signageTypes.clear();
        _prompter.asked.clear();
        _prompter.warned.clear();
    }
    void cleanup()
    {
        _page.close();
        _fleet.reset();
        for (int key : {MySetting::GColHideList, MySetting::DColHideList, MySetting::GColWidthList})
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

    // A failure stays red on the row the user has selected, where the table's selection colours
    // would paint it black.
    void failureStaysRedOnTheSelectedRow()
    {
        QVERIFY(openQuiet({QStringLiteral("alpha")}));
        Device *device = list()->deviceAtRow(0);
        device->_wrapCallback(QStringLiteral("FAILED FAILED FAILED"), true, 3, 62, 0, nullptr);
        MyTableWidget *table = list()->table();
        table->resize(900, 300);
        table->selectRow(0);
        QVERIFY(table->selectionModel()->isRowSelected(0, {}));
        const QModelIndex index = table->model()->index(0, Table::e_ReportColumn);
        table->scrollTo(index);
        const QImage picture = table->viewport()->grab(table->visualRect(index)).toImage();
        QVERIFY(!picture.isNull());
        int red = 0;
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (pixel.red() > 150 && pixel.green() < 100 && pixel.blue() < 100)
                    ++red;
                else if (pixel.red() < 80 && pixel.green() < 80 && pixel.blue() < 80)
                    ++dark;
            }
        }
        QVERIFY2(red > 0, qPrintable(QStringLiteral("red pixels %1, black pixels %2").arg(red).arg(dark)));
        QCOMPARE(dark, 0);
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
        QVERIFY(waitReadyForSettings());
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

    // The group operations menu holds every operation the devices take, in order and with its
    // text, and the page-opening ones open their page for the group's visible devices; devices
    // whose version is not known offer nothing and leave the button disabled.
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
        const QStringList expected = Table::offeredOperations(list()->visibleDevices());
        QVERIFY(expected.contains(QStringLiteral("5")));
        const auto items = [button] {
            QList<SimpleLayout::Item> found;
            if (auto *layout = dynamic_cast<SimpleLayout *>(button->layout))
                found = layout->items;
            return found;
        };
        const auto itemIds = [&items] {
            QStringList ids;
            for (const SimpleLayout::Item &item : items())
                ids.append(item.id);
            return ids;
        };
        QTRY_COMPARE_WITH_TIMEOUT(itemIds(), expected, PageFixture::Timeout);
        QVERIFY(button->isEnabled());
        const auto textOf = [&items](const QString &id) {
            for (const SimpleLayout::Item &item : items()) {
                if (item.id == id)
                    return item.text;
            }
            return QString();
        };
        Messages *messages = Messages::getInstance();
        QCOMPARE(textOf(QStringLiteral("5")), messages->get(254));
        if (expected.contains(QStringLiteral("10"))) {
            QCOMPARE(textOf(QStringLiteral("10")), messages->get(327) + QStringLiteral(" - ") + messages->get(7));
            QCOMPARE(textOf(QStringLiteral("11")), messages->get(327) + QStringLiteral(" - ") + messages->get(331));
        }
        int opened = 0;
        for (const QString &id : expected) {
            if (!pages.contains(id))
                continue;
            Q_EMIT button->onItemSelected(id);
            QCOMPARE(_provider.listed.value(_provider.listed.size() - 1), pages.value(id));
            ++opened;
        }
        QCOMPARE(_provider.listed.size(), opened);
    }
    void groupOperationsOfUnknownDevices()
    {
        QVERIFY(openQuiet({QStringLiteral("a"), QStringLiteral("b")}));
        QVERIFY(Table::offeredOperations(list()->visibleDevices()).isEmpty());
        QTest::qWait(3 * Table::MenuRebuildDelayMs);
        QVERIFY(!list()->findChild<ListMenuButton *>(QStringLiteral("btnMultiFunctions"))->isEnabled());
    }

    // Each operation reaches every device on its own: the two that run carry it out and show
    // their success in blue, the one that no longer answers turns red in its row, and every row
    // said pending before its device answered.
    void operationOnEachDevice_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("option");
        QTest::addColumn<DialogAnswer>("answer");
        QTest::addColumn<QString>("effect");
        const QTime night(3, 30);
        QTest::newRow("reboot now") << "5" << 62 << DialogAnswer{} << "reboot";
        QTest::newRow("daily reboot off") << "7" << 62 << DialogAnswer{true, false, {}, {}} << "schedule 127:127";
        QTest::newRow("daily reboot at 3:30") << "7" << 62 << DialogAnswer{true, true, {}, night} << "schedule 3:30";
        QTest::newRow("settings password set") << "1" << 51 << DialogAnswer{true, true, "Gr0up-pass", {}} << "password set";
        QTest::newRow("settings password removed") << "1" << 51 << DialogAnswer{true, false, {}, {}} << "password removed";
        QTest::newRow("screen-lock password") << "10" << 67 << DialogAnswer{true, true, "2468", {}} << "lock password";
        QTest::newRow("screen lock on") << "11" << 67 << DialogAnswer{true, true, {}, {}} << "locked";
    }
    void operationOnEachDevice()
    {
        QFETCH(QString, id);
        QFETCH(int, option);
        QFETCH(DialogAnswer, answer);
        QFETCH(QString, effect);
        QVERIFY(openFleet());
        QVERIFY(waitReadyForSettings());
        list()->setReplyWait(3000);
        const QList<QHostAddress> addresses = _fleet->addresses();
        // What each device holds before, so that carrying the operation out changes it.
        _fleet->forEachDevice([](SimulatedDevice &device) {
            device.state().resetHour = 5;
            device.state().resetMinute = 0;
            device.state().settingsPassword = QStringLiteral("before");
        });
        onPeer(addresses.at(2), [](SimulatedDevice &device) { device.setAnswersLegacyRequests(false); });

        ModalCloser closer([&answer](QWidget *modal) { answerDialog(modal, answer); });
        list()->multiFunctionsMenuClicked(id);
        // Sent: every row waits for its device, and none has answered inside the call.
        for (int row = 0; row < 3; ++row)
            QCOMPARE(cell(list(), row, Table::e_ReportColumn), Table::tr("Sending..."));

        for (const QHostAddress &address : addresses.mid(0, 2)) {
            const int row = rowOfAddress(address.toString());
            QVERIFY(waitAnswered(row));
            QCOMPARE(reportColor(list(), row), QColor(Qt::blue));
        }
        const int stopped = rowOfAddress(addresses.at(2).toString());
        QTRY_COMPARE_WITH_TIMEOUT(reportColor(list(), stopped), QColor(Qt::red), PageFixture::Timeout);
        QVERIFY(!cell(list(), stopped, Table::e_ReportColumn).isEmpty());

        const auto carriedOut = [&] {
            QList<bool> done;
            for (const QHostAddress &address : addresses) {
                const bool aes = list()->deviceAtRow(rowOfAddress(address.toString()))->isAesPasswordSupported();
                onPeer(address, [&](SimulatedDevice &device) {
                    const SimulatedDeviceState &state = device.state();
                    const QHash<QString, bool> effects = {
                        {"reboot", state.rebootCount == 1},
                        {"schedule 127:127", state.resetHour == 127 && state.resetMinute == 127},
                        {"schedule 3:30", state.resetHour == 3 && state.resetMinute == 30},
                        // An AES device gets the password sealed with its own key, never in the clear.
                        {"password set", aes ? state.settingsPassword.isEmpty() && !state.sealedSettingsPassword.isEmpty()
                                                   && !state.sealedSettingsPassword.contains("Gr0up-pass")
                                             : state.settingsPassword == QLatin1String("Gr0up-pass")},
                        {"password removed", state.settingsPassword.isEmpty() && state.sealedSettingsPassword.isEmpty()},
                        {"lock password", state.screenLockPassword == QLatin1String("2468")},
                        {"locked", state.screenLockEnable == 0},
                    };
                    done.append(effects.value(effect));
                });
            }
            return done;
        };
        QTRY_COMPARE_WITH_TIMEOUT(carriedOut(), (QList<bool>{true, true, false}), PageFixture::Timeout);
        QVERIFY(GroupedDeviceListUI::listenedOptions().contains(option));
    }

    // An operation is meant for every visible device, also one whose handler does not take it:
    // that device's row says so at once, in red, and nothing reaches it.
    void operationTheDevicesDoNotTake()
    {
        QVERIFY(openFleet());
        QVERIFY(waitReadyForSettings());
        QVERIFY(!Table::offeredOperations(list()->visibleDevices()).contains(QStringLiteral("4")));
        list()->multiFunctionsMenuClicked(QStringLiteral("4"));
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(cell(list(), row, Table::e_ReportColumn), Messages::getInstance()->get(178));
            QCOMPARE(reportColor(list(), row), QColor(Qt::red));
        }
        _fleet->forEachDevice([](SimulatedDevice &device) { QCOMPARE(device.state().appResetCount, 0); });
    }

    // "Configure Home Screen" picks one device type: one type goes straight to its page, several
    // are offered in the type dialog without counts; a signage type opens the signage page with
    // that type handed over, a home-screen type the home-screen page, with every device of the
    // kind; a cancelled dialog opens nothing.
    void homeScreenTypeChoice_data()
    {
        QTest::addColumn<QStringList>("models");
        QTest::addColumn<int>("pick");
        QTest::addColumn<int>("offered");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("devices");
        QTest::addColumn<QList<int>>("handedTypes");
        const QString b8 = QStringLiteral("ZeloBeam-ZB-B8");
        const QString e21 = QStringLiteral("ZeloBeam-ZB-E21");
        const QString p71 = QStringLiteral("ZeloBeam-ZB-P71");
        const int signage = DMSubPageProvider::e_Signage;
        const int homeScreen = DMSubPageProvider::e_HomeScreenConfig;
        QTest::newRow("one signage type, no dialog") << QStringList{b8, b8, b8} << -1 << 0 << signage << 3
                                                     << QList<int>{1};
        QTest::newRow("two signage types, the second") << QStringList{b8, e21, b8} << 1 << 2 << signage << 3
                                                       << QList<int>{2};
        QTest::newRow("signage and home screen, home screen") << QStringList{b8, p71, p71} << 1 << 2 << homeScreen
                                                              << 2 << QList<int>{};
        QTest::newRow("signage and home screen, signage") << QStringList{p71, b8, p71} << 0 << 2 << signage << 1
                                                          << QList<int>{1};
        QTest::newRow("no capable device") << QStringList(3, QStringLiteral("ZeloBeam-ZB-H52")) << -1 << 0 << -1 << 0
                                           << QList<int>{};
        QTest::newRow("type dialog cancelled") << QStringList{b8, e21, b8} << -2 << 2 << -1 << 0 << QList<int>{};
    }
    void homeScreenTypeChoice()
    {
        QFETCH(QStringList, models);
        QFETCH(int, pick);
        QFETCH(int, offered);
        QFETCH(int, page);
        QFETCH(int, devices);
        QFETCH(QList<int>, handedTypes);
        QVERIFY(openFleet(models));
        // The choice reads only each device's model and version.
        QVERIFY(QTest::qWaitFor(
            [this] {
                const QList<Device *> listed = list()->visibleDevices();
                return listed.size() == 3
                    && std::all_of(listed.cbegin(), listed.cend(), [](const Device *device) { return device->isTypeVersionKnown(); });
            },
            PageFixture::Timeout));
        QStringList choices;
        ModalCloser closer([&](QWidget *modal) {
            auto *box = modal->findChild<QComboBox *>(QStringLiteral("cbTypeSelect"));
            if (!qobject_cast<DeviceTypeSelectDialog *>(modal) || !box || pick < 0) {
                modal->close();
                return;
            }
            for (int at = 0; at < box->count(); ++at)
                choices.append(box->itemText(at));
            box->setCurrentIndex(pick);
            qobject_cast<QDialog *>(modal)->accept();
        });
        list()->multiFunctionsMenuClicked(QStringLiteral("8"));
        QCOMPARE(closer.seen.size(), offered ? 1 : 0);
        if (pick >= 0 && offered) {
            QCOMPARE(int(choices.size()), offered);
            for (const QString &choice : std::as_const(choices))
                QVERIFY2(!choice.endsWith(QLatin1Char(')')), qPrintable(choice));
        }
        if (page < 0) {
            QVERIFY(_provider.listed.isEmpty());
        } else {
            QCOMPARE(_provider.listed.size(), 1);
            QCOMPARE(_provider.listed.constFirst().kind, page);
            QCOMPARE(_provider.listed.constFirst().devices, devices);
        }
        QCOMPARE(_provider.signageTypes, handedTypes);
    }

    // A cancelled dialog or password prompt sends nothing to any device.
    void cancelledOperationSendsNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("promptCancelled");
        QTest::addColumn<int>("prompts");
        QTest::newRow("settings password dialog") << "1" << false << 1;
        QTest::newRow("daily reboot dialog") << "7" << false << 0;
        QTest::newRow("screen-lock password dialog") << "10" << false << 1;
        QTest::newRow("screen lock dialog") << "11" << false << 1;
        QTest::newRow("reboot, password prompt") << "5" << true << 1;
        QTest::newRow("daily reboot, password prompt") << "7" << true << 1;
        QTest::newRow("routing file dialog") << "2" << false << 0;
    }
    void cancelledOperationSendsNothing()
    {
        QFETCH(QString, id);
        QFETCH(bool, promptCancelled);
        QFETCH(int, prompts);
        QVERIFY(openFleet());
        QVERIFY(waitReadyForSettings());
        // One device asks for a password, so the group's prompt comes up.
        guardWithPassword(0, QStringLiteral("guarded"));
        ScriptedPasswordPrompter prompter;
        prompter.accept = !promptCancelled;
        prompter.password = QStringLiteral("guarded");
        _page.dm->setPrompter(&_prompter);
        _prompter.openedFile = QString();
        // The prompt is the row's cancel; past an accepted prompt, the dialog is.
        const DialogAnswer answer{promptCancelled, false, {}, {}};
        ModalCloser closer([&answer](QWidget *modal) { answerDialog(modal, answer); });
        list()->multiFunctionsMenuClicked(id);
        QCOMPARE(column(list(), Table::e_ReportColumn), (QStringList{QString(), QString(), QString()}));
        QTest::qWait(200);
        _fleet->forEachDevice([](SimulatedDevice &device) {
            const SimulatedDeviceState &state = device.state();
            QCOMPARE(state.rebootCount + state.appResetCount, 0);
            QCOMPARE(state.resetHour, quint8(127));
            QCOMPARE(state.screenLockEnable, 1);
            QVERIFY(state.screenLockPassword.isEmpty());
        });
        QCOMPARE(prompter.prompts, prompts);
        // The dialog came up unless the prompt before it was cancelled; the daily reboot asks its
        // time before the password.
        const bool dialogFirst = id == QLatin1String("7");
        QCOMPARE(closer.seen.size(), id == QLatin1String("2") || (promptCancelled && !dialogFirst) ? 0 : 1);
    }

    // The group's new settings password meets the strictest rule of its devices, the one the
    // configuration wizard holds that device's type to: a short one is refused in the dialog
    // and reaches no device.
    void groupPasswordMeetsEachDevicesRule()
    {
        QVERIFY(openFleet({QStringLiteral("ZeloBeam-ZB-B8"), QStringLiteral("ZB-100"), QStringLiteral("ZB-100")}));
        // Each row knows its model; whether the gateway's firmware suits the program is not asked.
        const auto gatewayKnown = [this] {
            const QList<Device *> devices = list()->visibleDevices();
            return std::any_of(devices.cbegin(), devices.cend(), [](const Device *device) {
                return device->getInfo(Info::e_Device_FirmwareName) == QLatin1String("ZeloBeam-ZB-B8");
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(gatewayKnown(), PageFixture::Timeout);
        QVERIFY(!DevDef::isPasswordValid(QStringLiteral("abcd"), DevDef::deviceTypeFromModelName(QStringLiteral("ZeloBeam-ZB-B8"))));
        _fleet->forEachDevice([](SimulatedDevice &device) { device.state().settingsPassword = QStringLiteral("before"); });
        bool refused = false;
        ModalCloser closer([&refused](QWidget *modal) {
            if (!qobject_cast<SetSettingsProtection *>(modal)) {
                modal->close();
                return;
            }
            answerDialog(modal, DialogAnswer{true, true, QStringLiteral("abcd"), {}});
            refused = modal->isVisible();
            if (auto *cancel = modal->findChild<QAbstractButton *>(QStringLiteral("btnCancel")))
                cancel->click();
        });
        list()->multiFunctionsMenuClicked(QStringLiteral("1"));
        QCOMPARE(closer.seen, QStringList{QStringLiteral("SetSettingsProtection")});
        QVERIFY(refused);
        QTest::qWait(200);
        _fleet->forEachDevice([](SimulatedDevice &device) {
            QCOMPARE(device.state().settingsPassword, QStringLiteral("before"));
            QVERIFY(device.state().sealedSettingsPassword.isEmpty());
        });
    }

    // A device whose password the group's prompt did not match gets nothing and says so in its
    // row; the others go on.
    void refusedPasswordFailsOnlyItsRow()
    {
        QVERIFY(openFleet());
        QVERIFY(waitReadyForSettings());
        guardWithPassword(0, QStringLiteral("first-pw"));
        guardWithPassword(1, QStringLiteral("other-pw"));
        // Rows stand in list order until sorted.
        QTRY_COMPARE_WITH_TIMEOUT(list()->deviceAtRow(1), list()->visibleDevices().value(1), PageFixture::Timeout);
        ScriptedPasswordPrompter prompter;
        prompter.password = QStringLiteral("first-pw");
        list()->multiFunctionsMenuClicked(QStringLiteral("5"));
        QCOMPARE(prompter.prompts, 1);
        const QList<Device *> devices = list()->visibleDevices();
        const int refused = list()->rowOfDevice(devices.at(1));
        QCOMPARE(reportColor(list(), refused), QColor(Qt::red));
        QCOMPARE(cell(list(), refused, Table::e_ReportColumn), Table::tr("Not sent: the settings password was refused."));
        const auto reboots = [&] {
            QList<int> counts;
            for (Device *device : devices) {
                onPeer(QHostAddress(device->getInfo(Info::e_Device_IP)),
                       [&counts](SimulatedDevice &peer) { counts.append(peer.state().rebootCount); });
            }
            return counts;
        };
        QTRY_COMPARE_WITH_TIMEOUT(reboots(), (QList<int>{1, 0, 1}), PageFixture::Timeout);
        for (Device *device : {devices.at(0), devices.at(2)}) {
            const int row = list()->rowOfDevice(device);
            QVERIFY(waitAnswered(row));
            QTRY_COMPARE_WITH_TIMEOUT(reportColor(list(), row), QColor(Qt::blue), PageFixture::Timeout);
        }
        QCOMPARE(reportColor(list(), refused), QColor(Qt::red));
    }

    // The difference poll removes a device while the group's password prompt is open: the new
    // settings password reaches the devices that stayed, the freed one is not touched and its row
    // is gone.
    void setPasswordWhenADeviceLeavesDuringThePrompt()
    {
        QVERIFY(openFleet());
        QVERIFY(waitReadyForSettings());
        list()->setReplyWait(3000);
        guardWithPassword(0, QStringLiteral("first-pw"));
        guardWithPassword(1, QStringLiteral("first-pw"));
        QTRY_COMPARE_WITH_TIMEOUT(list()->deviceAtRow(1), list()->visibleDevices().value(1), PageFixture::Timeout);
        const QList<Device *> devices = list()->visibleDevices();
        const QPointer<Device> leaving = devices.at(0);
        const QString leavingIp = leaving->getInfo(Info::e_Device_IP);
        ScriptedPasswordPrompter prompter;
        prompter.password = QStringLiteral("first-pw");
        bool freed = false;
        prompter.whilePrompting = [&] { freed = leaveWhilePrompting(_page.dm.get(), {leaving.data()}); };
        const DialogAnswer answer{true, true, "Gr0up-pass", {}};
        ModalCloser closer([&answer](QWidget *modal) { answerDialog(modal, answer); });
        list()->multiFunctionsMenuClicked(QStringLiteral("1"));
        QVERIFY(freed);
        QVERIFY(leaving.isNull());
        QCOMPARE(prompter.prompts, 1);
        QTRY_COMPARE_WITH_TIMEOUT(rowOfAddress(leavingIp), -1, PageFixture::Timeout);
        const auto passwordSet = [&](const QString &ip) {
            bool set = false;
            onPeer(QHostAddress(ip), [&set](SimulatedDevice &device) {
                set = !device.state().settingsPassword.isEmpty() || !device.state().sealedSettingsPassword.isEmpty();
            });
            return set;
        };
        for (Device *device : devices.mid(1)) {
            const QString ip = device->getInfo(Info::e_Device_IP);
            QTRY_VERIFY_WITH_TIMEOUT(passwordSet(ip), PageFixture::Timeout);
            QVERIFY(waitAnswered(rowOfAddress(ip)));
        }
        QVERIFY(!passwordSet(leavingIp));
    }

    // A device that takes the request and then never says how it ended is shown as failed once
    // the wait is over, well before the handler's own time-out; a progress report gives it more
    // time. The two rows without progress keep the time: they fail on their wait while the first
    // row, whose device keeps reporting progress, never fails; it fails a wait after its last one.
    void silentDeviceFailsAfterTheWait()
    {
        QVERIFY(openFleet());
        QVERIFY(waitReadyForSettings());
        // Shorter than the handler's resend period: each resend is a progress report too.
        constexpr int WaitMs = 600;
        list()->setReplyWait(WaitMs);
        _fleet->forEachDevice([](SimulatedDevice &device) { device.state().setFault(62, 0, Fault::Silent); });
        list()->multiFunctionsMenuClicked(QStringLiteral("5"));
        Device *device = list()->deviceAtRow(0);
        const QString silent = Table::tr("No answer from the device.");
        // Every text the first row shows, as it changes.
        QStringList shown;
        const auto record = [&] {
            const QString text = cell(list(), 0, Table::e_ReportColumn);
            if (shown.isEmpty() || shown.constLast() != text)
                shown.append(text);
        };
        const QObject watching;
        connect(list()->table()->model(), &QAbstractItemModel::dataChanged, &watching, record);
        const auto othersFailed = [&] {
            if (reportColor(list(), 1) == QColor(Qt::red) && reportColor(list(), 2) == QColor(Qt::red))
                return true;
            device->_wrapCallback(QStringLiteral("Rebooting"), false, 1, 62, 0, nullptr);
            return false;
        };
        QVERIFY(QTest::qWaitFor(othersFailed, PageFixture::Timeout));
        for (int row = 1; row < 3; ++row)
            QCOMPARE(cell(list(), row, Table::e_ReportColumn), silent);
        QVERIFY2(!shown.contains(silent), qPrintable(shown.join(u'|')));
        QCOMPARE(cell(list(), 0, Table::e_ReportColumn), QStringLiteral("Rebooting"));
        QCOMPARE(reportColor(list(), 0), QColor(Qt::blue));
        // No more progress: the first row fails on its own wait.
        QTRY_COMPARE_WITH_TIMEOUT(cell(list(), 0, Table::e_ReportColumn), silent, PageFixture::Timeout);
        QCOMPARE(reportColor(list(), 0), QColor(Qt::red));
    }

    // Routing and configuration files the operation cannot use are refused before anything is
    // sent, with the file's message.
    void unusableUploadFile_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("formatRefused");
        QTest::newRow("routing file missing") << "2" << QByteArray() << qint64(-1) << false;
        QTest::newRow("configuration file missing") << "3" << QByteArray() << qint64(-1) << false;
        QTest::newRow("routing file too large") << "2" << QByteArray() << Table::MaxUploadFileSize + 1 << false;
        QTest::newRow("configuration after a zero byte")
            << "3" << QByteArray("<?xml?>\0<configuration></configuration>", 39) << qint64(0) << true;
        QTest::newRow("configuration without its root") << "3" << QByteArray("<settings/>") << qint64(0) << true;
    }
    void unusableUploadFile()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(bool, formatRefused);
        QVERIFY(openFleet());
        QVERIFY(waitReadyForSettings());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("upload.file"));
        if (size >= 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            // Sparse: the size is what counts, not the disk it takes.
            if (size > 0)
                QVERIFY(file.resize(size));
        }
        _page.dm->setPrompter(&_prompter);
        _prompter.openedFile = path;
        list()->multiFunctionsMenuClicked(id);
        const QString expected = formatRefused ? Table::tr("Bad File Format.")
                                               : Messages::getInstance()->get(62).arg(path);
        QCOMPARE(_prompter.warned, QStringList{expected});
        QCOMPARE(column(list(), Table::e_ReportColumn), (QStringList{QString(), QString(), QString()}));
    }

    // A usable file goes to every device, each row following its own upload.
    void uploadFileToEachDevice_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("routing") << "2" << QByteArray("route 1 2\nroute 2 3\n");
        QTest::newRow("configuration") << "3" << QByteArray("<configuration><a/></configuration>");
    }
    void uploadFileToEachDevice()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, content);
        QVERIFY(openFleet());
        QVERIFY(waitReadyForSettings());
        list()->setReplyWait(3000);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("upload.file"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        _page.dm->setPrompter(&_prompter);
        _prompter.openedFile = path;
        list()->multiFunctionsMenuClicked(id);
        QVERIFY(_prompter.warned.isEmpty());
        QCOMPARE(column(list(), Table::e_ReportColumn),
                 (QStringList{Table::tr("Sending..."), Table::tr("Sending..."), Table::tr("Sending...")}));
        // Every row ends with its own device's outcome, never left pending.
        for (int row = 0; row < 3; ++row)
            QVERIFY(waitAnswered(row));
    }

    void uploadFileGoneBeforeItIsSent_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("removed") << false;
        QTest::newRow("a folder in its place") << true;
    }

    // A configuration file that goes while the password prompt is open cannot be sent: each row
    // shows its handler's failure naming the file at once, long before the row's own wait ends.
    void uploadFileGoneBeforeItIsSent()
    {
        QFETCH(bool, folder);
        QVERIFY(openFleet());
        QVERIFY(waitReadyForSettings());
        const QString password = QStringLiteral("conf-pw-1");
        for (int index = 0; index < 3; ++index)
            guardWithPassword(index, password);
        // The row's own wait, and the clearing of its report, far beyond the bound of this test.
        constexpr int LongWaitMs = 4 * PageFixture::Timeout;
        list()->setReplyWait(LongWaitMs);
        list()->setReportClearDelay(LongWaitMs);
        QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("settings.conf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<configuration><a/></configuration>");
        file.close();
        _page.dm->setPrompter(&_prompter);
        _prompter.openedFile = path;
        ScriptedPasswordPrompter prompter;
        prompter.password = password;
        prompter.whilePrompting = [&path, folder] {
            QFile::remove(path);
            if (folder)
                QDir().mkpath(path);
        };
        list()->multiFunctionsMenuClicked(QStringLiteral("3"));
        QCOMPARE(prompter.prompts, 1);
        QVERIFY(_prompter.warned.isEmpty());
        const QString unreadable = Messages::getInstance()->get(62).arg(path);
        for (int row = 0; row < 3; ++row) {
            QTRY_COMPARE_WITH_TIMEOUT(
                cell(list(), row, Table::e_ReportColumn), unreadable, PageFixture::Timeout);
            QCOMPARE(reportColor(list(), row), QColor(Qt::red));
        }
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

    // A load in a window too narrow for the stored widths narrows the columns before Status so
    // that Status shows, and stores none of it: the widths stay what the user gave, and a section
    // the user drags afterwards is stored beside them.
    void narrowWindowLeavesStoredWidths()
    {
        const QStringList keys{"G_LIST_DEV_NAME", "G_LIST_IP", "G_LIST_ONLINE_USERS", "G_LIST_DEV_TYPE", "G_LIST_QDV_VER",
                               "G_LIST_WIFI_MAC", "G_LIST_LAN_MAC", "G_LIST_ID", "G_LIST_STATUS"};
        const auto widths = [&keys](int nameWidth) {
            QStringList entries;
            for (const QString &key : keys)
                entries.append(key + QStringLiteral(":") + QString::number(key == keys.first() ? nameWidth : 300));
            return entries.join(QLatin1Char(','));
        };
        MySetting::saveDeviceListSettings(MySetting::GColWidthList, widths(300), false);
        const auto storedWidths = [] { return MySetting::loadDeviceListSettings(MySetting::GColWidthList, false); };

        QList<StoredDevice> stored;
        for (int i = 0; i < 2; ++i)
            stored.append({QStringLiteral("127.0.55.%1").arg(121 + i), QStringLiteral("ZB-N%1").arg(i),
                           QStringLiteral("Room %1").arg(i), QStringLiteral("Lab"), {}, {}});
        QVERIFY(PageFixture::writeDatabase({QStringLiteral("Lab")}, {}, stored));
        QVERIFY(_page.open(2));
        _page.dm->resize(900, 600);
        _page.dm->show();
        QVERIFY(QTest::qWaitForWindowExposed(_page.dm.get()));
        QVERIFY(selectGroup(QStringLiteral("Lab"), 2));

        MyTableWidget *table = list()->table();
        QHeaderView *header = table->horizontalHeader();
        const auto statusInView = [&] {
            return header->sectionPosition(Table::e_ReportColumn) + header->sectionSize(Table::e_ReportColumn)
                <= table->viewport()->width();
        };
        QTRY_VERIFY_WITH_TIMEOUT(statusInView(), PageFixture::Timeout);
        QVERIFY(table->columnWidth(Table::e_NameColumn) < 300);

        // The user drags the right edge of the name column 40 px further.
        const int edge = header->sectionViewportPosition(Table::e_NameColumn) + header->sectionSize(Table::e_NameColumn) - 1;
        const int middle = header->height() / 2;
        const int dragged = table->columnWidth(Table::e_NameColumn) + 40;
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, middle));
        QTest::mouseMove(header->viewport(), QPoint(edge + 20, middle));
        QTest::mouseMove(header->viewport(), QPoint(edge + 40, middle));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 40, middle));
        QCOMPARE(table->columnWidth(Table::e_NameColumn), dragged);
        QTRY_COMPARE_WITH_TIMEOUT(storedWidths(), widths(dragged), PageFixture::Timeout);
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
