#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QMouseEvent>
#include <QMutex>
#include <QRandomGenerator>
#include <QPushButton>
#include <QTest>

#include <utility>

#include "announcements/announcementmenubutton.h"
#include "announcements/zpalertconfigdialog.h"
#include "announcements/zpalertdatahandler.h"
#include "announcements/zpalertrowdelegates.h"
#include "announcements/zpalertui.h"
#include "core/messages.h"
#include "legacy/operationstatusmsg.h"
#include "mainwindow/windowprompter.h"
#include "device/devicemanageraccess.h"
#include "device/deviceuserdata.h"
#include "devicemanager/devicemanager.h"
#include "devicemanager/devicepasswordprompter.h"
#include "devopt/devicecipher.h"
#include "pages/devicemanager/support/pagefixture.h"
#include "peers/device/simulateddatachannel.h"
#include "peers/device/simulateddevicefleet.h"
#include "peers/device/simulateddevicerestapi.h"
#include "command/datachannel/dataexchangehandler.h"
#include "ui_zpalertui.h"
#include "support/scriptedpasswordprompter.h"

using Info = Device::DeviceInfo;

namespace {

constexpr int Timeout = PageFixture::Timeout;
// A model and firmware that take announcements.
const QString AlertModel = QStringLiteral("ZeloBeam-ZB-H52");
const QString AlertVersion = QStringLiteral("4.1.0");
// A model and firmware that allow the HTTPS API; their announcements come with the feature list.
const QString RestfulModel = QStringLiteral("ZeloBeam-ZB-E21");
const QString RestfulVersion = QStringLiteral("3.1.0");
const QString RestfulPassword = QStringLiteral("alert-pw-31");
// The flags of a device id reply that say the device keeps its data channel in a crypto session
// and hands out its feature list.
constexpr char DataSessionFlag = 2;
constexpr char FeatureListFlag = 16;
// Where a panel keeps whether it shows its announcement (option * 256 + query sub-operation),
// holding the flag byte as the switch sends it: 0 on, 1 off.
constexpr int AlertActivationKey = 87 * 256 + 3;

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

class RecordingPrompter final : public WindowPrompter
{
public:
    void warning(QWidget *, const QString &title, const QString &text) override { warnings.append(title + ": " + text); }
    QStringList warnings;
};

QList<StoredDevice> unreachable(int count)
{
    QList<StoredDevice> devices;
    for (int i = 1; i <= count; ++i)
        devices.append({QStringLiteral("127.1.95.%1").arg(i), QStringLiteral("ZB-%1").arg(i),
                        QStringLiteral("room %1").arg(i), {}, {}, {}});
    return devices;
}

// The announcement a panel shows in the tests of its row.
DevDef::DEVICE_ALERT_MSG fireAnnouncement()
{
    DevDef::DEVICE_ALERT_MSG fire;
    fire.name = QStringLiteral("Fire");
    fire.text = QStringLiteral("Leave now");
    return fire;
}

// Panels of a model and firmware that take announcements, keyed as the console keys them (the
// device's id) on both channels, their feature lists offering announcements; stored gets them
// in address order. With restful they are of a model and firmware that allow the HTTPS API,
// which they serve too, and have a settings password: with the RESTful setting on, the console
// prefers that API for them.
bool startAlertFleet(SimulatedDeviceFleet &fleet, int count, QList<StoredDevice> *stored,
                     bool restful = false)
{
    SimulatedDeviceFleet::Options options;
    options.count = count;
    options.first = QHostAddress(QStringLiteral("127.3.%1.10").arg(QRandomGenerator::global()->bounded(64, 250)));
    options.dataChannels = true;
    options.model = restful ? RestfulModel : AlertModel;
    options.firmware = restful ? RestfulVersion : AlertVersion;
    if (restful) {
        options.devicePassword = RestfulPassword;
        options.restApiPort = SimulatedDeviceRestApi::DefaultPort;
    }
    if (fleet.start(options) != count)
        return false;
    QMutex lock;
    fleet.forEachDevice([stored, &lock, restful](SimulatedDevice &device) {
        // Their firmware says neither by its version: the id reply's flags do.
        if (restful)
            device.state().deviceIdFlag
                = char(device.state().deviceIdFlag | DataSessionFlag | FeatureListFlag);
        device.setSessionKeyText(device.state().deviceId);
        device.dataChannel()->setSessionKeyText(device.state().deviceId);
        device.dataChannel()->setContent(105, 0, "{\"zp_alert_support\":true}");
        const QMutexLocker locked(&lock);
        stored->append({device.address().toString(), device.state().deviceId, device.state().deviceName, {}, {}, {}});
    });
    std::sort(stored->begin(), stored->end(), [](const StoredDevice &a, const StoredDevice &b) {
        return QHostAddress(a.ip).toIPv4Address() < QHostAddress(b.ip).toIPv4Address();
    });
    return true;
}

// The announcement lists a panel received on its data channel, in order.
// The settings password as the console keeps it for the device.
QString keptPassword(const Device &device, const QString &password)
{
    return device.isAesPasswordSupported()
        ? QString::fromLatin1(DevDef::devicePasswordAesEncrypt(device.getInfo(Info::e_Device_ID).mid(5), password).toHex())
        : password;
}

QList<QByteArray> uploadsOf(SimulatedDeviceFleet &fleet, const QHostAddress &address)
{
    QList<QByteArray> uploads;
    fleet.withDevice(address, [&uploads](SimulatedDevice &device) {
        for (const SimulatedDataChannel::Request &request : device.dataChannel()->requests()) {
            if (request.optionId == 87 && request.subOperationId == 1)
                uploads.append(request.payload);
        }
    });
    return uploads;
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
        _alerts->setStatusClearDelay(Timeout);
        _alerts->activate();
        _alerts->startLoadingDevices();
        return QTest::qWaitFor([this] { return !_alerts->isLoading(); }, Timeout);
    }
    // Two panels whose settings password the console holds, so that Show asks for it; the panels
    // answer no password queries, so the password stays.
    bool openGuarded(SimulatedDeviceFleet &fleet, QList<StoredDevice> *stored, const QString &password)
    {
        if (!startAlertFleet(fleet, 2, stored) || !openSettled(*stored))
            return false;
        fleet.forEachDevice([](SimulatedDevice &device) {
            for (int sub : {0, 3})
                device.state().setFault(51, sub, SimulatedDeviceState::Fault::Silent);
        });
        for (Device *device : *dm()->currentDevices())
            device->_commitInfo(Info::e_Device_PasswordData, keptPassword(*device, password));
        return true;
    }
    // Opens the page over the devices and waits until each is online, verified, known to take
    // announcements and idle; with restful also preferring its RESTful handler.
    bool openSettled(const QList<StoredDevice> &devices, bool restful = false)
    {
        if (!openOver(devices))
            return false;
        return QTest::qWaitFor(
            [this, restful] {
                const QList<Device *> all = *dm()->currentDevices();
                return std::all_of(all.cbegin(), all.cend(), [restful](const Device *d) {
                    const QSharedPointer<InteractiveCmdHandler> preferred
                        = d->commandHandler(Device::e_PreferredHandler);
                    return d->isOnline() && d->isTypeVersionKnown() && d->isZpAlertSupported()
                           && d->waitActionState() == Device::e_NoWait
                           && (!restful || (preferred && preferred->isRESTful()));
                });
            },
            Timeout);
    }
    // The page over one settled panel of a fresh fleet.
    bool openOnePanel(SimulatedDeviceFleet &fleet, QList<StoredDevice> *stored)
    {
        return startAlertFleet(fleet, 1, stored) && openSettled(*stored);
    }
    QTableWidgetItem *statusOf(const QString &ip) const
    {
        const QTableWidgetItem *found = table()->findItems(ip, Qt::MatchExactly).value(0);
        return found ? table()->item(found->row(), ZpAlertUI::e_StatusColumn) : nullptr;
    }
    // True once the silent panel's row shows a failure in red and every other row its completion
    // in blue (a started report shows in blue before). With othersFirst the other rows must be
    // complete when the silent one fails: none waits for another.
    bool waitForOutcomes(const QList<StoredDevice> &devices, const QHostAddress &silent, int subOperation,
                         bool othersFirst)
    {
        const QString completed = getOperationStatusMsg(87, subOperation, 2, 0);
        const auto failed = [this](const QString &ip) {
            const QTableWidgetItem *status = statusOf(ip);
            return status && !status->text().isEmpty() && status->foreground().color() == QColor(Qt::red);
        };
        const auto othersDone = [&](bool warn) {
            bool done = true;
            for (const StoredDevice &device : devices) {
                const QTableWidgetItem *status = statusOf(device.ip);
                if (device.ip == silent.toString())
                    continue;
                if (!status || status->text() != completed || status->foreground().color() != QColor(Qt::blue)) {
                    if (warn)
                        qWarning() << "the row of" << device.ip << "says" << (status ? status->text() : QString());
                    done = false;
                }
            }
            return done;
        };
        if (othersFirst)
            return QTest::qWaitFor([&] { return failed(silent.toString()); }, Timeout) && othersDone(true);
        return QTest::qWaitFor([&] { return failed(silent.toString()) && othersDone(false); }, Timeout)
               || othersDone(true);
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
        MySetting::getInstance()->set(QStringLiteral("RESTfulCommEnable"), QString());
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

        // A verified panel takes announcements; a device without command handlers takes none.
        SimulatedDeviceFleet fleet;
        std::unique_ptr<Device> bare;
        Device *device = nullptr;
        if (supported) {
            QList<StoredDevice> stored;
            QVERIFY(openOnePanel(fleet, &stored));
            device = dm()->currentDevices()->constFirst();
        } else {
            auto *info = new Device::DefaultDeviceInfo;
            info->setValue(Info::e_Device_IP, QStringLiteral("127.1.95.200"));
            bare = std::make_unique<Device>(nullptr, info);
            device = bare.get();
        }
        device->info()->setFlag(Info::e_Device_Online, online);
        device->info()->setFlag(Info::e_Device_Alert, showing);
        const DevDef::DEVICE_ALERT_MSG fire = fireAnnouncement();
        DeviceUserData::setDeviceAlertMsgList(*device->info(),
                                              listed ? DeviceUserData::DeviceAlertMsgList{fire}
                                                     : DeviceUserData::DeviceAlertMsgList{});
        QCOMPARE(ZpAlertUI::activityText(*device), (QPair<QString, QColor>(text, colour)));
    }

    void rowFollowsDevice_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("goes offline") << int(Info::e_Device_Online) << false << message(0);
        QTest::newRow("starts showing") << int(Info::e_Device_Alert) << true << message(319) + ": [Fire] Leave now";
        QTest::newRow("stops showing") << int(Info::e_Device_Alert) << false << message(94);
    }

    // The Activity cell follows the device's own changes without a reload.
    void rowFollowsDevice()
    {
        QFETCH(int, flag);
        QFETCH(bool, value);
        QFETCH(QString, text);

        SimulatedDeviceFleet fleet;
        QList<StoredDevice> stored;
        QVERIFY(openOnePanel(fleet, &stored));
        Device *device = dm()->currentDevices()->constFirst();
        const DevDef::DEVICE_ALERT_MSG fire = fireAnnouncement();
        DeviceUserData::setDeviceAlertMsgList(*device->info(), {fire});
        device->setInfoFlag(Info::e_Device_Alert, !value);
        device->setInfoFlag(flag, value);
        QCOMPARE(table()->item(0, ZpAlertUI::e_ActivityColumn)->text(), text);
    }

    void statusChangeFetchesList_data()
    {
        QTest::addColumn<bool>("showing");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("downloads");

        QTest::newRow("showing, list unknown") << true << false << 1;
        QTest::newRow("showing, list known") << true << true << 0;
        QTest::newRow("idle") << false << false << 0;
    }

    // A changed announcement status fetches the panel's own list when it shows one the page does
    // not know, once. A marker upload queued after it tells when the channel has sent it, as a
    // panel's data channel serves its requests in order.
    void statusChangeFetchesList()
    {
        QFETCH(bool, showing);
        QFETCH(bool, listed);
        QFETCH(int, downloads);

        SimulatedDeviceFleet fleet;
        QList<StoredDevice> stored;
        QVERIFY(openOnePanel(fleet, &stored));
        const QHostAddress address(stored.constFirst().ip);
        const auto requestsOf = [&fleet, &address](int subOperation) {
            int count = 0;
            fleet.withDevice(address, [&count, subOperation](SimulatedDevice &device) {
                for (const SimulatedDataChannel::Request &request : device.dataChannel()->requests())
                    count += request.optionId == 87 && request.subOperationId == subOperation ? 1 : 0;
            });
            return count;
        };
        const int before = requestsOf(0);
        Device *device = dm()->currentDevices()->constFirst();
        device->info()->setFlag(Info::e_Device_Alert, showing);
        const DevDef::DEVICE_ALERT_MSG fire = fireAnnouncement();
        DeviceUserData::setDeviceAlertMsgList(*device->info(), listed ? DeviceUserData::DeviceAlertMsgList{fire}
                                                                      : DeviceUserData::DeviceAlertMsgList{});
        ZpAlertUI::deviceEventCallback(_alerts.get(), device, 8, 0);
        device->commandHandler(Device::e_PreferredHandler)->uploadAlertMessages({fire});
        QTRY_COMPARE_WITH_TIMEOUT(requestsOf(1), 1, Timeout);
        QCOMPARE(requestsOf(0) - before, downloads);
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

    void showAndHide_data()
    {
        QTest::addColumn<bool>("restful");
        QTest::newRow("legacy panels") << false;
        // Announcements travel on the legacy path whichever handler a panel prefers.
        QTest::newRow("panels preferring the RESTful path") << true;
    }

    // Show sends each checked panel one one-entry list of the chosen announcement on its data
    // channel and Hide switches it off over the legacy channel; a panel that does not answer turns
    // red in its own row without holding back the others, which turn blue.
    void showAndHide()
    {
        QFETCH(bool, restful);
        if (restful)
            MySetting::getInstance()->set(QStringLiteral("RESTfulCommEnable"), QStringLiteral("True"));
        // Every prompt, the RESTful handler's own included, answers with the panels' password.
        ScriptedPasswordPrompter prompter;
        prompter.password = RestfulPassword;
        SimulatedDeviceFleet fleet;
        QList<StoredDevice> stored;
        QVERIFY(startAlertFleet(fleet, 4, &stored, restful));
        const QHostAddress silent(stored.last().ip);
        QVERIFY(openSettled(stored, restful));
        QVERIFY(fleet.setDataChannelFault(silent, SimulatedDeviceFleet::DataChannelFault::Silent));
        QVERIFY(fleet.withDevice(silent, [](SimulatedDevice &device) { device.setAnswersLegacyRequests(false); }));
        // Every panel shows an announcement, so that Hide has one to switch off.
        fleet.forEachDevice(
            [](SimulatedDevice &device) { device.state().byteSettings[AlertActivationKey] = 0; });

        form()->btnSelectAll->click();
        form()->cbAnnouncementMenu->setCurrentIndex(2);
        const QByteArray chosen = DevDef::toDeviceAlertMsgXmlData({ZpAlertDataHandler::defaultRecords().at(2)});
        form()->btnShow->click();
        QVERIFY(!form()->btnShow->isEnabled() && !form()->btnHide->isEnabled() && _alerts->isBusy());
        QVERIFY(waitForOutcomes(stored, silent, 1, true));
        for (const StoredDevice &device : std::as_const(stored)) {
            const QHostAddress address(device.ip);
            if (address == silent)
                continue;
            QCOMPARE(uploadsOf(fleet, address), QList<QByteArray>{chosen});
        }
        // The lock ends on its own, whatever the silent panel does.
        QTRY_VERIFY_WITH_TIMEOUT(form()->btnShow->isEnabled() && form()->btnHide->isEnabled(), Timeout);

        for (int row = 0; row < table()->rowCount(); ++row)
            table()->item(row, ZpAlertUI::e_StatusColumn)->setText(QString());
        form()->btnHide->click();
        QVERIFY(!form()->btnHide->isEnabled());
        QVERIFY(waitForOutcomes(stored, silent, 2, false));
        for (const StoredDevice &device : std::as_const(stored)) {
            const QHostAddress address(device.ip);
            int activation = -1;
            QVERIFY(fleet.withDevice(address, [&activation](SimulatedDevice &panel) {
                activation = panel.state().byteSettings.value(AlertActivationKey, -1);
            }));
            QCOMPARE(activation, address == silent ? 0 : 1);
        }
    }

    // A click on a row's box and Space on another's tick them as the user sees it, the summary
    // and the buttons follow, and Show reaches the ticked panels only.
    void clickAndSpaceTickTheirRows()
    {
        ScriptedPasswordPrompter prompter;
        SimulatedDeviceFleet fleet;
        QList<StoredDevice> stored;
        QVERIFY(startAlertFleet(fleet, 3, &stored));
        QVERIFY(openSettled(stored));
        _alerts->resize(1000, 500);
        _alerts->show();
        QVERIFY(QTest::qWaitForWindowExposed(_alerts.get()));
        QWidget *viewport = table()->viewport();
        const auto boxCentre = [this](int row) {
            return table()->visualRect(table()->model()->index(row, ZpAlertUI::e_CheckColumn)).center();
        };

        QTest::mouseClick(viewport, Qt::LeftButton, {}, boxCentre(0));
        QCOMPARE(checkedRows(), 1);
        QVERIFY(table()->item(0, ZpAlertUI::e_CheckColumn)->checkState() == Qt::Checked);
        QVERIFY(form()->lbSelectedSummary->text().contains(QStringLiteral("1</span> / 3")));
        QVERIFY(form()->btnShow->isEnabled() && form()->btnHide->isEnabled());

        table()->setFocus();
        // Moved there as the arrow keys move it: the selection stays as it is.
        table()->selectionModel()->setCurrentIndex(table()->model()->index(2, ZpAlertUI::e_CheckColumn),
                                                   QItemSelectionModel::NoUpdate);
        QTest::keyClick(table(), Qt::Key_Space);
        QVERIFY(table()->item(2, ZpAlertUI::e_CheckColumn)->checkState() == Qt::Checked);
        QVERIFY(form()->lbSelectedSummary->text().contains(QStringLiteral("2</span> / 3")));
        QVERIFY(!table()->selectionModel()->isRowSelected(1, {}));

        // A second click unticks, a third ticks again: no click undoes itself.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, boxCentre(0));
        QCOMPARE(checkedRows(), 1);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, boxCentre(0));
        QCOMPARE(checkedRows(), 2);

        form()->cbAnnouncementMenu->setCurrentIndex(1);
        const QByteArray chosen = DevDef::toDeviceAlertMsgXmlData({ZpAlertDataHandler::defaultRecords().at(1)});
        const QString skipped = table()->item(1, ZpAlertUI::e_IpColumn)->text();
        form()->btnShow->click();
        const QString completed = getOperationStatusMsg(87, 1, 2, 0);
        for (int row : {0, 2})
            QTRY_COMPARE_WITH_TIMEOUT(table()->item(row, ZpAlertUI::e_StatusColumn)->text(), completed, Timeout);
        for (const StoredDevice &device : std::as_const(stored)) {
            const QList<QByteArray> uploads = uploadsOf(fleet, QHostAddress(device.ip));
            QCOMPARE(uploads, device.ip == skipped ? QList<QByteArray>{} : QList<QByteArray>{chosen});
        }
        QVERIFY(table()->item(1, ZpAlertUI::e_StatusColumn)->text().isEmpty());
    }

    // Show on checked devices of which none takes announcements asks for no password and sends
    // nothing: it says why, and the rows say which.
    void showNeedsADeviceThatTakesAnnouncements()
    {
        ScriptedPasswordPrompter prompter;
        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.count = 2;
        options.first = QHostAddress(QStringLiteral("127.3.%1.10").arg(QRandomGenerator::global()->bounded(64, 250)));
        QCOMPARE(fleet.start(options), 2);
        QList<StoredDevice> stored;
        for (const QHostAddress &address : fleet.addresses())
            stored.append({address.toString(), {}, {}, {}, {}, {}});
        QVERIFY(openOver(stored));
        QVERIFY(QTest::qWaitFor(
            [this] {
                const QList<Device *> all = *dm()->currentDevices();
                return std::all_of(all.cbegin(), all.cend(), [](const Device *d) {
                    return d->isOnline() && d->isTypeVersionKnown() && d->waitActionState() == Device::e_NoWait;
                });
            },
            Timeout));
        for (const Device *device : *dm()->currentDevices())
            QVERIFY(!device->isZpAlertSupported());

        form()->btnSelectAll->click();
        QVERIFY(form()->btnShow->isEnabled());
        form()->btnShow->click();
        QCOMPARE(prompter.prompts, 0);
        QVERIFY(!form()->lbStatus->text().isEmpty());
        QVERIFY(!_alerts->isBusy());
        for (const StoredDevice &device : std::as_const(stored))
            QCOMPARE(statusOf(device.ip)->text(), message(320));
    }

    // A cancelled password prompt sends nothing: the Show accepted after it is the first and only
    // upload each panel receives, since a panel's data channel serves its requests in order.
    void cancelledPromptSendsNothing()
    {
        SimulatedDeviceFleet fleet;
        QList<StoredDevice> stored;
        const QString password = QStringLiteral("guarded");
        QVERIFY(openGuarded(fleet, &stored, password));
        ScriptedPasswordPrompter prompter;
        prompter.accept = false;
        prompter.password = password;

        form()->btnSelectAll->click();
        form()->btnShow->click();
        QCOMPARE(prompter.prompts, 1);
        // Locked all the same, and for the shortened interval only.
        QVERIFY(!form()->btnShow->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(form()->btnShow->isEnabled(), Timeout);

        prompter.accept = true;
        form()->cbAnnouncementMenu->setCurrentIndex(1);
        form()->btnShow->click();
        const QByteArray chosen = DevDef::toDeviceAlertMsgXmlData({ZpAlertDataHandler::defaultRecords().at(1)});
        for (const StoredDevice &device : std::as_const(stored))
            QTRY_COMPARE_WITH_TIMEOUT(uploadsOf(fleet, QHostAddress(device.ip)), QList<QByteArray>{chosen}, Timeout);
    }

    // A panel leaves (the difference poll, another window) while the password prompt is open and
    // is still waiting to be freed when the prompt returns: it is gone for Show, which writes
    // nothing into it and sends it nothing; the panel that stayed gets the announcement.
    void showSkipsAPanelThatLeftDuringThePrompt()
    {
        SimulatedDeviceFleet fleet;
        QList<StoredDevice> stored;
        const QString password = QStringLiteral("guarded");
        QVERIFY(openGuarded(fleet, &stored, password));
        const QPointer<Device> leaving = dm()->currentDevices()->constFirst();
        const QHostAddress leavingAddress(leaving->getInfo(Info::e_Device_IP));
        ScriptedPasswordPrompter prompter;
        prompter.password = password;
        DeviceManager *manager = dm();
        // No event-loop pass after the leave: the device is out of the manager's list, not freed.
        prompter.whilePrompting = [manager, &leaving] {
            manager->processRemoveRequest(manager->takePendingResult(leaving.data(), DeviceManager::e_RemoveRequest, true));
        };
        form()->btnSelectAll->click();
        form()->cbAnnouncementMenu->setCurrentIndex(1);
        const DevDef::DEVICE_ALERT_MSG chosen = ZpAlertDataHandler::defaultRecords().at(1);
        form()->btnShow->click();
        QCOMPARE(prompter.prompts, 1);
        QVERIFY(leaving);
        QVERIFY(!DeviceManagerAccess::instance()->deviceList().contains(leaving.data()));
        QVERIFY(DeviceUserData::getDeviceAlertMsg(*leaving->info()).text != chosen.text);
        const QByteArray upload = DevDef::toDeviceAlertMsgXmlData({chosen});
        for (const StoredDevice &device : std::as_const(stored)) {
            if (QHostAddress(device.ip) != leavingAddress)
                QTRY_COMPARE_WITH_TIMEOUT(uploadsOf(fleet, QHostAddress(device.ip)), QList<QByteArray>{upload}, Timeout);
        }
        QTRY_VERIFY_WITH_TIMEOUT(leaving.isNull(), Timeout);
        QCOMPARE(uploadsOf(fleet, leavingAddress), QList<QByteArray>());
    }

    // The page's Edit opens the editor on the chosen announcement and its Apply saves the change
    // to the file; a new announcement goes to the end and becomes current; an edit index the
    // file no longer holds writes nothing.
    void editorApply()
    {
        QVERIFY(openOver(unreachable(1)));
        ZpAlertConfigDialog *editor = _alerts->configDialog();
        auto *name = editor->findChild<QLineEdit *>(QStringLiteral("leName"));
        auto *text = editor->findChild<QPlainTextEdit *>(QStringLiteral("teMessage"));
        auto *apply = editor->findChild<QPushButton *>(QStringLiteral("btnOk"));
        QVERIFY(name && text && apply);

        form()->cbAnnouncementMenu->setCurrentIndex(3);
        form()->btnEdit->click();
        QVERIFY(editor->isVisibleTo(_alerts.get()));
        QCOMPARE(name->text(), ZpAlertDataHandler::defaultRecords().at(3).name);
        text->setPlainText(QStringLiteral("Meet at the front door"));
        apply->click();
        QVERIFY(!editor->isVisibleTo(_alerts.get()));
        QList<DevDef::DEVICE_ALERT_MSG> saved = ZpAlertDataHandler::getInstance()->read();
        QCOMPARE(saved.size(), ZpAlertDataHandler::DefaultCount);
        QCOMPARE(saved.at(3).text, QStringLiteral("Meet at the front door"));
        QCOMPARE(form()->cbAnnouncementMenu->currentIndex(), 3);

        _alerts->slot_itemEditClicked(-1);
        QVERIFY(editor->isVisibleTo(_alerts.get()));
        name->setText(QStringLiteral("Drill"));
        text->setPlainText(QStringLiteral("This is a drill"));
        apply->click();
        saved = ZpAlertDataHandler::getInstance()->read();
        QCOMPARE(saved.size(), ZpAlertDataHandler::DefaultCount + 1);
        QCOMPARE(saved.last().name, QStringLiteral("Drill"));
        QCOMPARE(form()->cbAnnouncementMenu->currentIndex(), ZpAlertDataHandler::DefaultCount);

        _alerts->slot_itemEditClicked(40);
        name->setText(QStringLiteral("Gone"));
        text->setPlainText(QStringLiteral("Nowhere"));
        apply->click();
        QCOMPARE(ZpAlertDataHandler::getInstance()->read(), saved);
        QVERIFY(ZpAlertDataHandler::getInstance()->write(ZpAlertDataHandler::defaultRecords()));
    }

    // An Apply whose save fails says so and keeps the editor open with what was typed; once
    // the file can be written again the same Apply saves it.
    void editorApplyFailureKeepsTheText()
    {
        QVERIFY(openOver(unreachable(1)));
        RecordingPrompter prompter;
        dm()->setPrompter(&prompter);
        ZpAlertConfigDialog *editor = _alerts->configDialog();
        auto *name = editor->findChild<QLineEdit *>(QStringLiteral("leName"));
        auto *text = editor->findChild<QPlainTextEdit *>(QStringLiteral("teMessage"));
        auto *apply = editor->findChild<QPushButton *>(QStringLiteral("btnOk"));
        QVERIFY(name && text && apply);

        _alerts->slot_itemEditClicked(-1);
        name->setText(QStringLiteral("Drill"));
        text->setPlainText(QStringLiteral("This is a drill"));
        // A folder where the file should be: nothing can be written there.
        const QString path = ZpAlertDataHandler::filePath();
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        apply->click();
        QTRY_COMPARE_WITH_TIMEOUT(prompter.warnings, QStringList{message(318) + ": " + message(259)}, Timeout);
        QVERIFY(editor->isVisibleTo(_alerts.get()));
        QCOMPARE(name->text(), QStringLiteral("Drill"));
        QCOMPARE(text->toPlainText(), QStringLiteral("This is a drill"));

        QVERIFY(QDir(path).removeRecursively());
        apply->click();
        QVERIFY(!editor->isVisibleTo(_alerts.get()));
        const QList<DevDef::DEVICE_ALERT_MSG> saved = ZpAlertDataHandler::getInstance()->read();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().text, QStringLiteral("This is a drill"));
        QVERIFY(ZpAlertDataHandler::getInstance()->write(ZpAlertDataHandler::defaultRecords()));
        dm()->setPrompter(nullptr);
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

    // Leaving switches monitoring off on the devices of the page's rows, also when the manager's
    // list no longer holds them (a reload keeps the device objects it can and lists others).
    void leavingStopsMonitoringOfItsRows()
    {
        QVERIFY(openOver(unreachable(3)));
        const QList<Device *> shown = *dm()->currentDevices();
        for (Device *device : shown)
            device->info()->setFlag(Info::e_Device_Alert, true);
        const QList<Device *> saved = std::exchange(*dm()->currentDevices(), QList<Device *>{});
        _alerts->deactivate();
        *dm()->currentDevices() = saved;
        for (Device *device : shown)
            QVERIFY(!device->info()->flag(Info::e_Device_Alert));
    }

    // A device removed while rows still load gets no row, one removed after its row went in
    // takes the row with it, and neither is touched again, by the load, by Hide or when the page
    // leaves.
    void deviceRemovedMidLoad()
    {
        _page.close();
        const QList<StoredDevice> devices = unreachable(200);
        QVERIFY(PageFixture::writeDatabase({}, {}, devices));
        DM::setFirstLoad(false);
        QVERIFY(_page.open(200));
        _alerts = std::make_unique<ZpAlertUI>();
        _alerts->activate();
        _alerts->startLoadingDevices();
        QTRY_VERIFY_WITH_TIMEOUT(_alerts->loadedRows() > 0, Timeout);
        QVERIFY(_alerts->loadedRows() < 199);
        const QPointer<Device> doomed = dm()->currentDevices()->last();
        const QString ip = doomed->getInfo(Info::e_Device_IP);
        QVERIFY(dm()->requestRemoveDevice(doomed));
        QTRY_VERIFY_WITH_TIMEOUT(!doomed, Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(!_alerts->isLoading(), Timeout);
        QCOMPARE(table()->rowCount(), 199);
        QVERIFY(table()->findItems(ip, Qt::MatchExactly).isEmpty());
        // A device that goes once its row stands takes the row with it; Show and Hide take their
        // devices from the rows.
        const QPointer<Device> shown = dm()->currentDevices()->constFirst();
        const QString shownIp = shown->getInfo(Info::e_Device_IP);
        form()->btnSelectAll->click();
        QVERIFY(dm()->requestRemoveDevice(shown));
        QTRY_VERIFY_WITH_TIMEOUT(!shown, Timeout);
        QCOMPARE(table()->rowCount(), 198);
        QVERIFY(table()->findItems(shownIp, Qt::MatchExactly).isEmpty());
        QVERIFY(form()->lbSelectedSummary->text().contains(QStringLiteral("198</span> / 198")));
        form()->btnHide->click();
        QVERIFY(!form()->btnHide->isEnabled());
        _alerts->deactivate();
        QCOMPARE(table()->rowCount(), 0);
    }
};

QTEST_MAIN(tst_ZpAlertUI)
#include "tst_zpalertui.moc"
