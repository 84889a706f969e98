#include <QLabel>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QPushButton>
#include <QTest>

#include "announcements/announcementmenubutton.h"
#include "announcements/zpalertconfigdialog.h"
#include "announcements/zpalertdatahandler.h"
#include "announcements/zpalertrowdelegates.h"
#include "announcements/zpalertui.h"
#include "core/messages.h"
#include "device/deviceuserdata.h"
#include "devopt/devicefeaturelist.h"
#include "pages/devicemanager/support/pagefixture.h"
#include "peers/device/simulateddatachannel.h"
#include "peers/device/simulateddevicefleet.h"
#include "command/datachannel/dataexchangehandler.h"
#include "ui_zpalertui.h"

using Info = Device::DeviceInfo;

namespace {

constexpr int Timeout = PageFixture::Timeout;
// A model and firmware that take announcements.
const QString AlertModel = QStringLiteral("ZeloBeam-ZB-H52");
const QString AlertVersion = QStringLiteral("4.1.0");

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

QList<StoredDevice> unreachable(int count)
{
    QList<StoredDevice> devices;
    for (int i = 1; i <= count; ++i)
        devices.append({QStringLiteral("127.1.95.%1").arg(i), QStringLiteral("ZB-%1").arg(i),
                        QStringLiteral("room %1").arg(i), {}, {}, {}});
    return devices;
}

} // namespace

// The announcements page over the real device manager page: rows, check boxes and selection,
// what each row says of its panel, Show and Hide on simulated panels, the editor's Apply, and
// leaving the page while rows still load.
class tst_ZpAlertUI : public QObject
{
    Q_OBJECT

private:
    PageFixture _page;
    std::unique_ptr<ZpAlertUI> _alerts;

    Ui::ZpAlertUI *form() const { return _alerts->form(); }
    QTableWidget *table() const { return form()->tableWidget; }
    DM *dm() const { return _page.dm.get(); }

    bool openOver(const QList<StoredDevice> &devices)
    {
        _page.close();
        if (!PageFixture::writeDatabase({}, {}, devices))
            return false;
        DM::setFirstLoad(false);
        if (!_page.open(int(devices.size())))
            return false;
        _alerts = std::make_unique<ZpAlertUI>();
        _alerts->setActionLock(200);
        _alerts->setStatusClearDelay(300);
        _alerts->activate();
        _alerts->startLoadingDevices();
        return QTest::qWaitFor([this] { return !_alerts->isLoading(); }, Timeout);
    }
    int checkedRows() const
    {
        int count = 0;
        for (int row = 0; row < table()->rowCount(); ++row)
            count += table()->item(row, ZpAlertUI::e_CheckColumn)->checkState() == Qt::Checked ? 1 : 0;
        return count;
    }
    void click(int row, bool shift)
    {
        const QModelIndex index = table()->model()->index(row, ZpAlertUI::e_NameColumn);
        _alerts->on_tableEntered(index);
        _alerts->on_tablePressed(index);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton,
                            shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(table()->viewport(), &release);
    }

private Q_SLOTS:
    void initTestCase()
    {
        PageFixture::setUpSuite(nullptr);
        // A silent data channel fails its row within a second and a half.
        DataExchangeHandler::setDefaultTimeouts(1000, 1500);
        QFile::remove(ZpAlertDataHandler::filePath());
        QVERIFY(ZpAlertDataHandler::writeDefaultsIfMissing());
    }
    void cleanup()
    {
        _alerts.reset();
        _page.close();
    }
    void cleanupTestCase() { QVERIFY(PageFixture::tearDownSuite()); }

    // Rows of the current list, the summary, boxes and selection kept equal, Shift ranges.
    void rowsAndChecks()
    {
        QVERIFY(openOver(unreachable(8)));
        QCOMPARE(table()->rowCount(), 8);
        QVERIFY(form()->lbSelectedSummary->text().contains(QStringLiteral("0</span> / 8")));
        QVERIFY(!form()->btnShow->isEnabled() && !form()->btnHide->isEnabled());
        QCOMPARE(form()->cbAnnouncementMenu->count(), ZpAlertDataHandler::DefaultCount);

        table()->item(1, ZpAlertUI::e_CheckColumn)->setCheckState(Qt::Checked);
        _alerts->deviceCheckStateChanged(1, true);
        QVERIFY(table()->selectionModel()->isRowSelected(1, {}));
        QVERIFY(form()->btnShow->isEnabled() && form()->btnHide->isEnabled());

        form()->btnUnselectAll->click();
        QCOMPARE(checkedRows(), 0);
        // Shift-click from row 7 to row 2 checks rows 2 to 7.
        click(7, false);
        QTest::keyPress(_alerts.get(), Qt::Key_Shift);
        click(2, true);
        QTest::keyRelease(_alerts.get(), Qt::Key_Shift);
        QCOMPARE(checkedRows(), 6);
        for (int row = 2; row <= 7; ++row)
            QVERIFY(table()->item(row, ZpAlertUI::e_CheckColumn)->checkState() == Qt::Checked);
        QVERIFY(form()->lbSelectedSummary->text().contains(QStringLiteral("6</span> / 8")));

        form()->btnSelectAll->click();
        QCOMPARE(checkedRows(), 8);
        // Offline panels say so, whatever they showed last.
        QCOMPARE(table()->item(0, ZpAlertUI::e_ActivityColumn)->text(), message(0));
    }

    void activity_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("showing");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("offline, still flagged") << false << true << true << true << message(0) << QColor(Qt::black);
        QTest::newRow("unavailable") << true << false << false << false << message(320) << QColor(Qt::red);
        QTest::newRow("idle") << true << true << false << true << message(94) << QColor(Qt::black);
        QTest::newRow("playing") << true << true << true << false << message(319) << QColor(Qt::blue);
        QTest::newRow("playing a named one") << true << true << true << true << message(319) + ": [Fire] Leave now"
                                             << QColor(Qt::blue);
    }

    void activity()
    {
        QFETCH(bool, online);
        QFETCH(bool, supported);
        QFETCH(bool, showing);
        QFETCH(bool, listed);
        QFETCH(QString, text);
        QFETCH(QColor, colour);

        auto *info = new Device::DefaultDeviceInfo;
        info->setValue(Info::e_Device_IP, QStringLiteral("127.1.95.200"));
        info->setFlag(Info::e_Device_Online, online);
        info->setFlag(Info::e_Device_Alert, showing);
        const std::unique_ptr<Device> device = std::make_unique<Device>(nullptr, info);
        DevDef::DEVICE_FEATURE_LIST features;
        features.setFeature(DevDef::FEATURE_ZP_ALERT, supported);
        DeviceUserData::setDeviceFeatureList(*device->info(), features);
        if (listed) {
            DevDef::DEVICE_ALERT_MSG fire;
            fire.name = QStringLiteral("Fire");
            fire.text = QStringLiteral("Leave now");
            DeviceUserData::setDeviceAlertMsgList(*device->info(), {fire});
        }
        QCOMPARE(ZpAlertUI::activityText(*device), (QPair<QString, QColor>(text, colour)));
    }

    // The row's reports: an upload in the Status cell in blue or red, cleared later; an empty
    // message neither shows nor restarts; the status query changes nothing.
    void rowReports()
    {
        QVERIFY(openOver(unreachable(1)));
        Device *device = dm()->currentDevices()->constFirst();
        QTableWidgetItem *status = table()->item(0, ZpAlertUI::e_StatusColumn);
        QTableWidgetItem *activity = table()->item(0, ZpAlertUI::e_ActivityColumn);
        __ZpAlertUI::UpdateActivityAndStatusDelegate delegate(device, {table(), activity}, {table(), status}, 300);
        delegate.onReport(QStringLiteral("Upload failed"), true, 3, 87, 1, nullptr);
        QCOMPARE(status->text(), QStringLiteral("Upload failed"));
        QCOMPARE(status->foreground().color(), QColor(Qt::red));
        delegate.onReport(QStringLiteral("status"), false, 2, 87, 3, nullptr);
        QCOMPARE(status->text(), QStringLiteral("Upload failed"));
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QString(), 2000);
        delegate.onReport(QStringLiteral("Done"), false, 2, 87, 2, nullptr);
        QCOMPARE(status->foreground().color(), QColor(Qt::blue));
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QString(), 2000);
        // A completed upload keeps the announcement Show stored with the device.
        DevDef::DEVICE_ALERT_MSG drill;
        drill.name = QStringLiteral("Drill");
        DeviceUserData::setDeviceAlertMsg(*device->info(), drill);
        delegate.onReport(QString(), false, 2, 87, 1, nullptr);
        QCOMPARE(status->text(), QString());
        QCOMPARE(DeviceUserData::getDeviceAlertMsgList(*device->info()).value(0).name, QStringLiteral("Drill"));
        // The rows go: nothing writes into them afterwards.
        _alerts->clearDeviceTable();
        delegate.onReport(QStringLiteral("late"), false, 2, 87, 2, nullptr);
    }

    // Show sends each checked panel a one-entry list of the chosen announcement and Hide switches
    // it off; a panel that does not answer turns red in its own row, the others blue.
    void showAndHide()
    {
        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.count = 3;
        options.first = QHostAddress(QStringLiteral("127.3.%1.10").arg(QRandomGenerator::global()->bounded(64, 250)));
        options.dataChannels = true;
        options.model = AlertModel;
        options.firmware = AlertVersion;
        QCOMPARE(fleet.start(options), 3);
        QList<StoredDevice> stored;
        fleet.forEachDevice([&stored](SimulatedDevice &device) {
            // The console keys a device's crypto session with its id; the feature list offers
            // announcements.
            device.setSessionKeyText(device.state().deviceId);
            device.dataChannel()->setContent(105, 0, "{\"zp_alert_support\":true}");
            stored.append({device.address().toString(), device.state().deviceId, device.state().deviceName, {}, {}, {}});
        });
        std::sort(stored.begin(), stored.end(), [](const StoredDevice &a, const StoredDevice &b) {
            return QHostAddress(a.ip).toIPv4Address() < QHostAddress(b.ip).toIPv4Address();
        });
        const QHostAddress silent(stored.last().ip);
        QVERIFY(openOver(stored));
        const auto settled = [](const Device *d) {
            return d->isOnline() && d->isTypeVersionKnown() && d->isZpAlertSupported()
                && d->waitActionState() == Device::e_NoWait;
        };
        const bool allSettled = QTest::qWaitFor(
            [&] {
                const QList<Device *> all = *dm()->currentDevices();
                return std::all_of(all.cbegin(), all.cend(), settled);
            },
            Timeout);
        QVERIFY(allSettled);
        // The data channel runs its own session, keyed with the device's id once the feature list
        // is in.
        fleet.forEachDevice([](SimulatedDevice &device) { device.dataChannel()->setSessionKeyText(device.state().deviceId); });
        QVERIFY(fleet.setDataChannelFault(silent, SimulatedDeviceFleet::DataChannelFault::Silent));

        form()->btnSelectAll->click();
        form()->cbAnnouncementMenu->setCurrentIndex(2);
        const DevDef::DEVICE_ALERT_MSG chosen = ZpAlertDataHandler::defaultRecords().at(2);
        form()->btnShow->click();
        QVERIFY(!form()->btnShow->isEnabled() && _alerts->isBusy());
        const auto statusOf = [this](const QString &ip) {
            QTableWidgetItem *found = table()->findItems(ip, Qt::MatchExactly).value(0);
            return found ? table()->item(found->row(), ZpAlertUI::e_StatusColumn) : nullptr;
        };
        fleet.forEachDevice([&](SimulatedDevice &device) {
            if (device.address() == silent)
                return;
            QTRY_COMPARE_WITH_TIMEOUT(device.dataChannel()->content(87, 1), DevDef::toDeviceAlertMsgXmlData({chosen}),
                                      Timeout);
        });
        for (const StoredDevice &device : std::as_const(stored)) {
            const bool quiet = device.ip == silent.toString();
            QTRY_VERIFY_WITH_TIMEOUT(statusOf(device.ip) && !statusOf(device.ip)->text().isEmpty(), Timeout);
            QCOMPARE(statusOf(device.ip)->foreground().color(), quiet ? QColor(Qt::red) : QColor(Qt::blue));
        }
        QTRY_VERIFY_WITH_TIMEOUT(form()->btnHide->isEnabled(), Timeout);
    }

    // Apply in the editor: a new announcement goes to the end of the file and becomes current; an
    // edit index the file no longer holds writes nothing.
    void editorApply()
    {
        QVERIFY(openOver(unreachable(1)));
        _alerts->slot_itemEditClicked(-1);
        QVERIFY(_alerts->configDialog()->isVisibleTo(_alerts.get()));
        _alerts->slot_onConfigDone();
        const QList<DevDef::DEVICE_ALERT_MSG> saved = ZpAlertDataHandler::getInstance()->read();
        QCOMPARE(saved.size(), ZpAlertDataHandler::DefaultCount + 1);
        QCOMPARE(form()->cbAnnouncementMenu->currentIndex(), ZpAlertDataHandler::DefaultCount);

        _alerts->hideZpAlertConfigDialog();
        _alerts->slot_itemEditClicked(40);
        _alerts->slot_onConfigDone();
        QCOMPARE(ZpAlertDataHandler::getInstance()->read(), saved);
        QVERIFY(ZpAlertDataHandler::getInstance()->write(ZpAlertDataHandler::defaultRecords()));
    }

    // Leaving while rows load stops the load and takes the page's hooks off every device.
    void leavingMidLoad()
    {
        _page.close();
        QVERIFY(PageFixture::writeDatabase({}, {}, unreachable(40)));
        DM::setFirstLoad(false);
        QVERIFY(_page.open(40));
        _alerts = std::make_unique<ZpAlertUI>();
        _alerts->activate();
        _alerts->startLoadingDevices();
        QTRY_VERIFY_WITH_TIMEOUT(_alerts->loadedRows() > 0, Timeout);
        _alerts->stopLoadingTimer();
        _alerts->deactivate();
        QCOMPARE(table()->rowCount(), 0);
        for (Device *device : *dm()->currentDevices())
            QVERIFY(!device->uiEventCallback.function);
        _alerts.reset();
        // The devices refresh with nobody listening.
        dm()->refreshCurrentDeviceData(-1);
    }
};

QTEST_MAIN(tst_ZpAlertUI)
#include "tst_zpalertui.moc"
