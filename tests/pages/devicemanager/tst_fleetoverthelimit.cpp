#include <QSignalSpy>
#include <QTest>

#include "devicemanager/devicemanagermessagebox.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "support/loweredlimit.h"
#include "support/pagefixture.h"
#include "widgets/devicestatustext.h"

namespace {

using Info = Device::DeviceInfo;

constexpr int Devices = 80;
// Descriptors above the reserve for the sockets of this many devices, give or take the few the
// load opens itself: well under the fleet.
constexpr long Room = 30;

class RecordingBox final : public DeviceManagerMessageBox
{
public:
    void showMessage(int, const QString &title, const QString &text, const QString &) override
    {
        shown.append(title + QLatin1Char('|') + text);
    }

    QStringList shown;
};

// Nothing answers at these addresses: the test is about sockets, not devices.
QList<StoredDevice> fleet()
{
    QList<StoredDevice> devices;
    for (int i = 0; i < Devices; ++i)
        devices.append({QStringLiteral("127.0.53.%1").arg(i + 1), QStringLiteral("ZB-L%1").arg(i),
                        QStringLiteral("room %1").arg(i), QStringLiteral("Lab"), {}, {}});
    return devices;
}

} // namespace

// A database with more devices than the descriptor limit serves: the window loads and lists
// every device, watches those that got a socket, says once why the others are not watched, and
// saves every device back.
class tst_FleetOverTheLimit : public QObject
{
    Q_OBJECT

private:
    PageFixture _page;
    ClosedSubPages _provider;
    RecordingBox _box;

private Q_SLOTS:
    void initTestCase()
    {
        PageFixture::setUpSuite(&_provider);
        DeviceManagerMessageBox::install(&_box);
    }
    void cleanupTestCase()
    {
        DeviceManagerMessageBox::install(nullptr);
        QVERIFY(PageFixture::tearDownSuite());
    }

    void devicesPastTheBudgetAreListedToldAndKept()
    {
        QVERIFY(PageFixture::writeDatabase({QStringLiteral("Lab")}, {}, fleet()));
        {
            const LoweredLimit limit(Room);
            QVERIFY(limit.ok());
            QVERIFY(_page.open(Devices));
            DM *dm = _page.dm.get();
            QCOMPARE(dm->deviceList().size(), Devices);
            const int unwatched = dm->unwatchedDeviceCount();
            QVERIFY2(unwatched > 0 && unwatched < Devices, qPrintable(QString::number(unwatched)));

            // The rows say which devices nothing watches, and the manager runs nothing for them.
            const DeviceListUI *table = dm->flatTable();
            int rowsSaying = 0;
            for (const Device *device : dm->deviceList()) {
                QCOMPARE(device->isMonitoringStarted(), device->isWatched());
                const int row = table->rowOfDevice(device);
                QVERIFY(row >= 0);
                const QString activity = table->table()->item(row, DeviceListUI::e_ActivityColumn)->text();
                const QString status = table->table()->item(row, DeviceListUI::e_StatusColumn)->toolTip();
                if (!device->isWatched()) {
                    QCOMPARE(activity, deviceUnwatchedText());
                    QVERIFY2(status.contains(QStringLiteral("open-file limit")), qPrintable(status));
                    ++rowsSaying;
                } else {
                    QVERIFY(activity != deviceUnwatchedText());
                }
            }
            QCOMPARE(rowsSaying, unwatched);

            // The window says it once, with the count, and not again at a reload.
            QCOMPARE(_box.shown.size(), 1);
            QVERIFY2(_box.shown.constFirst().contains(QStringLiteral("%1 of the %2 devices").arg(unwatched).arg(Devices)),
                     qPrintable(_box.shown.constFirst()));
            QSignalSpy ready(dm, &DM::ui_ready);
            dm->databaseSync();
            QVERIFY(ready.wait(PageFixture::Timeout));
            QVERIFY(_page.waitForTable(Devices));
            QVERIFY(dm->unwatchedDeviceCount() > 0);
            QCOMPARE(_box.shown.size(), 1);

            // A save writes every device, the unwatched ones too; the page goes while the limit holds.
            QSignalSpy saved(dm, &DM::saveDataFinished);
            dm->processSaveData(true);
            QVERIFY(saved.wait(PageFixture::Timeout));
            QCOMPARE(saved.constFirst().constFirst().toInt(), 0);
            _page.dm.reset();
        }
        const QList<Info *> records = PageFixture::savedDevices();
        QStringList addresses;
        for (const Info *record : records)
            addresses.append(record->value(Info::e_Device_IP));
        qDeleteAll(records);
        QStringList expected;
        for (const StoredDevice &device : fleet())
            expected.append(device.ip);
        QCOMPARE(addresses, expected);
        _page.close();
    }
};

QTEST_MAIN(tst_FleetOverTheLimit)
#include "tst_fleetoverthelimit.moc"
