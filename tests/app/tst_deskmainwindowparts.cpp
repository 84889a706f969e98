// The program's own window parts together: the device manager page over its database, the
// status-report listener told of the page's devices, and the lookup server the window starts once
// the page is ready.
#include <QFile>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include <algorithm>
#include <memory>
#include <optional>

#include "core/mysetting.h"
#include "devicemanager/cmdtcpserver.h"
#include "devicemanager/devicemanagermessagebox.h"
#include "deskmainwindowparts.h"
#include "mainwindow/customwindow.h"
#include "mainwindow/support/freeport.h"
#include "mainwindow/support/quiettoolbar.h"
#include "pages/devicemanager/support/loweredlimit.h"
#include "pages/devicemanager/support/pagefixture.h"
#include "peers/device/simulateddevicefleet.h"
#include "services/reportingdevices.h"
#include "services/reportingdevicesdialog.h"

namespace {

constexpr int Count = 3;
constexpr int WaitMs = 30000;

quint16 freeUdpPort()
{
    QUdpSocket probe;
    if (!probe.bind(QHostAddress::LocalHost, 0))
        return 0;
    return probe.localPort();
}

// A fleet at addresses of its own, and the database the window starts with.
struct Fleet
{
    // What the database holds of the fleet.
    enum Listing { WithIds, AddressesOnly, NotListed };

    bool start(Listing listing)
    {
        SimulatedDeviceFleet::Options options;
        options.count = Count;
        options.first = QHostAddress(QStringLiteral("127.%1.%2.1")
                                         .arg(QRandomGenerator::global()->bounded(100, 200))
                                         .arg(QRandomGenerator::global()->bounded(1, 250)));
        if (devices.start(options) != Count)
            return false;
        QList<StoredDevice> stored;
        devices.forEachDevice([&](SimulatedDevice &device) {
            stored.append({device.address().toString(), listing == WithIds ? device.state().deviceId : QString(),
                           QStringLiteral("Room %1").arg(stored.size() + 1), QString(), QString(), QString()});
        });
        return PageFixture::writeDatabase({}, {}, listing == NotListed ? QList<StoredDevice>() : stored);
    }

    void setSilent(bool silent)
    {
        devices.forEachDevice([silent](SimulatedDevice &device) { device.setSilent(silent); });
    }

    void report(quint16 port)
    {
        devices.forEachDevice(
            [port](SimulatedDevice &device) { device.sendStatusReport(QHostAddress::LocalHost, port); });
    }

    SimulatedDeviceFleet devices;
};

// A box nobody answers: while it is open the window's listeners are asked, within a bound, to
// serve a lookup and to hear a report, and what they did is kept.
class UnansweredBox final : public DeviceManagerMessageBox
{
public:
    explicit UnansweredBox(quint16 reportPort)
        : _reportPort(reportPort)
    {
    }

    void showMessage(int, const QString &title, const QString &, const QString &) override
    {
        shown.append(title);
        lookupServed = QTest::qWaitFor([this] { return servesLookup(); }, BoxOpenMs);
        QUdpSocket device;
        device.bind(QHostAddress(QStringLiteral("127.0.0.9")), 0);
        const QByteArray payload("ID^HEARD1|NAME^Hall|A^1|B^2|C^3|D^4|E^5|F^6");
        reportHeard = QTest::qWaitFor(
            [&] {
                device.writeDatagram(SimulatedDevice::statusReportDatagram(payload), QHostAddress::LocalHost, _reportPort);
                const QList<ReportingDevices::pDeviceInfo> reports = ReportingDevices::getInstance()->deviceInfos();
                return std::any_of(reports.cbegin(), reports.cend(), [](const ReportingDevices::pDeviceInfo &report) {
                    return report->value(Device::DeviceInfo::e_Device_ID) == QLatin1String("HEARD1");
                });
            },
            BoxOpenMs);
    }

    QStringList shown;
    bool lookupServed = false;
    bool reportHeard = false;

private:
    static constexpr int BoxOpenMs = 10000;
    static constexpr int AnswerMs = 2000;

    // One getlist answered, without blocking the thread the server runs in.
    static bool servesLookup()
    {
        const CustomWindow *window = CustomWindow::instance();
        const cmdTcpServer *server = window ? window->lookupServer() : nullptr;
        if (!server || !server->isListening())
            return false;
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, server->serverPort());
        if (!QTest::qWaitFor([&] { return client.state() == QAbstractSocket::ConnectedState; }, AnswerMs))
            return false;
        client.write("getlist");
        QByteArray reply;
        return QTest::qWaitFor([&] { return (reply += client.readAll()).contains("ZeloLookup"); }, AnswerMs);
    }

    quint16 _reportPort;
};

} // namespace

class tst_DeskMainWindowParts : public QObject
{
    Q_OBJECT

private:
    ClosedSubPages _subPages;

private Q_SLOTS:
    void initTestCase() { PageFixture::setUpSuite(&_subPages); }
    // The report listener is the program's one, and listens on from a window to the next: each
    // window has a port of its own, which only its start binds.
    void init()
    {
        _reportPort = freeUdpPort();
        QVERIFY(_reportPort != 0);
        MySetting::getInstance()->set(QStringLiteral("REPORT_SERVER_PORT"), QString::number(_reportPort));
    }
    void cleanupTestCase() { QVERIFY(PageFixture::tearDownSuite()); }

    void autoDiscoverMarksDevicesOfTheDatabase_data()
    {
        QTest::addColumn<int>("start");
        QTest::newRow("in the database with their ids") << int(Fleet::WithIds);
        QTest::newRow("in the database by address, ids told by the devices") << int(Fleet::AddressesOnly);
        QTest::newRow("added through Auto Discover") << int(Fleet::NotListed);
    }

    // Auto Discover shows the devices of the database that report as added: partly checked, so
    // they cannot be added twice, with the "Added" mark.
    void autoDiscoverMarksDevicesOfTheDatabase()
    {
        QFETCH(int, start);
        Fleet fleet;
        QVERIFY(fleet.start(Fleet::Listing(start)));
        auto owned = std::make_unique<DeskMainWindowParts>();
        DeviceManagerPage *page = owned->deviceManagerPage();
        auto window = std::make_unique<CustomWindow>(std::move(owned), quiet());
        window->setLookupServerAddress(QHostAddress::LocalHost, freeLoopbackPort());
        QTRY_VERIFY_WITH_TIMEOUT(window->lookupServer(), WaitMs);
        ReportingDevices *registry = ReportingDevices::getInstance();
        QTRY_COMPARE_WITH_TIMEOUT(registry->listeningPort(), _reportPort, WaitMs);

        // Listed by address, the devices tell their ids only after their reports came: they
        // answer nothing until then.
        fleet.setSilent(start == Fleet::AddressesOnly);
        fleet.report(_reportPort);
        QTRY_COMPARE_WITH_TIMEOUT(registry->deviceInfos().size(), Count, WaitMs);
        fleet.setSilent(false);
        if (start == Fleet::NotListed) {
            // What the window does with the reports checked when the user leaves with Add.
            QList<DeviceManagerPage::pDeviceRecord> chosen;
            for (const ReportingDevices::pDeviceInfo &report : registry->deviceInfos())
                chosen.append(report);
            page->newDeviceBulk(chosen);
            QTRY_COMPARE_WITH_TIMEOUT(page->manager()->deviceList().size(), Count, WaitMs);
        }

        const QList<Device *> listed = page->manager()->deviceList();
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(listed.cbegin(), listed.cend(), [](const Device *device) {
            return device->idNumber() != 0;
        }), WaitMs);

        ReportingDevicesDialog dialog(nullptr);
        dialog.show();
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), Count, WaitMs);
        for (int row = 0; row < Count; ++row) {
            const QString id = table->item(row, ReportingDevicesDialog::e_Id)->text();
            QCOMPARE(table->item(row, ReportingDevicesDialog::e_Select)->data(Qt::CheckStateRole).toInt(),
                     int(Qt::PartiallyChecked));
            QVERIFY2(table->cellWidget(row, ReportingDevicesDialog::e_Added), qPrintable(id));
        }
        dialog.close();
        window.reset();
        registry->clearHistory();
    }

    void listenersStartWhileABoxIsOpen_data()
    {
        QTest::addColumn<bool>("pastTheBudget");
        QTest::newRow("devices past the open-file budget") << true;
        QTest::newRow("a database that cannot be read") << false;
    }

    // A box shown at start waits for the user; the lookup and the report listener start on their
    // own schedule all the same, so a console started unattended serves both.
    void listenersStartWhileABoxIsOpen()
    {
        QFETCH(bool, pastTheBudget);
        if (pastTheBudget) {
            QList<StoredDevice> stored;
            for (int i = 0; i < OverBudget; ++i)
                stored.append({QStringLiteral("127.0.54.%1").arg(i + 1), QStringLiteral("ZB-M%1").arg(i),
                               QStringLiteral("room %1").arg(i), QString(), QString(), QString()});
            QVERIFY(PageFixture::writeDatabase({}, {}, stored));
        } else {
            QFile file(PageFixture::databasePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<?xml version='1.0' encoding='UTF-8'?>\n<ZeloDesk_DB Version=\"1.0\">\n <Devices>\n  <Device ID=");
        }
        UnansweredBox box(_reportPort);
        DeviceManagerMessageBox::install(&box);
        {
            std::optional<LoweredLimit> limit;
            if (pastTheBudget) {
                limit.emplace(Room);
                QVERIFY(limit->ok());
            }
            auto window = std::make_unique<CustomWindow>(std::make_unique<DeskMainWindowParts>(), quiet());
            window->setLookupServerAddress(QHostAddress::LocalHost, freeLoopbackPort());
            QTRY_COMPARE_WITH_TIMEOUT(box.shown.size(), 1, WaitMs);
            QVERIFY(box.lookupServed);
            QVERIFY(box.reportHeard);
            window.reset();
        }
        DeviceManagerMessageBox::install(nullptr);
        ReportingDevices::getInstance()->clearHistory();
    }

private:
    // Descriptors the sockets of the devices may take, far fewer than the devices listed.
    static constexpr long Room = 30;
    static constexpr int OverBudget = 80;

    quint16 _reportPort = 0;
};

QTEST_MAIN(tst_DeskMainWindowParts)
#include "tst_deskmainwindowparts.moc"
