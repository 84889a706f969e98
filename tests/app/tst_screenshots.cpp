// Pictures of the real window with simulated devices, for the README: the device list, a
// device's settings page and the firmware page. The test fails when a page cannot be shown.
// ZELO_SCREENSHOT_DIR names the folder they go to (docs/ of the tree to refresh the README's);
// without it they go to the build folder.
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <memory>

#include "desksubpageprovider.h"
#include "mainwindow/customwindow.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/support/fakeprompter.h"
#include "mainwindow/support/freeport.h"
#include "mainwindow/support/quiettoolbar.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/dmwindowpage.h"
#include "pages/devicemanager/support/pagefixture.h"
#include "pages/devicesettings/devicesetting.h"
#include "peers/device/simulateddevicefleet.h"
#include "upgrade/firmwareupdateui.h"
#include "upgrade/firmwareupdatewindowpage.h"
#include "widgets/mytablewidget.h"
#include "widgets/slidingstackedwidget.h"
#include "support/testpaths.h"

namespace {

// Takes three pictures of the main window while eight simulated devices answer it.
// pagesOfTheWindow() starts the devices, stores them in the database, and builds the window from
// ShotParts; it then visits the device list, a settings page and the firmware page in turn. Before
// each picture it polls until the page shows real data, since a picture taken sooner would show
// empty cells. save() then renders the window into the folder that initTestCase() has created.
constexpr int Count = 8;
constexpr int WaitMs = 60000;
const QSize WindowSize(1400, 860);

// Owned by the window once constructed; the test reaches the pages through a plain pointer.
// announcementPage() is not overridden, as this test does not open that page.
class ShotParts final : public MainWindowParts
{
public:
    DeviceManagerPage *deviceManagerPage() override { return &page; }
    WindowSubPage *firmwareUpdatePage() override { return &firmware; }
    WindowPrompter *prompter() override { return &boxes; }

    // Before the page, which makes its sub-pages when it is constructed.
    DeskSubPageProvider subPages;
    DMWindowPage page;
    FirmwareUpdateWindowPage firmware;
    FakePrompter boxes;
};

QString outputFolder()
{
    // A variable that is set but empty counts as unset, so the pictures then go to the build
    // folder.
    const QString named = qEnvironmentVariable("ZELO_SCREENSHOT_DIR");
    return named.isEmpty() ? ZeloTest::binaryPath(u"/screenshots") : named;
}

// The row count is compared first, so an empty or half-filled table is not taken for green. A cell
// may have no item yet, which also counts as not ready.
bool allGreen(const MyTableWidget *table)
{
    if (table->rowCount() != Count)
        return false;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *status = table->item(row, DeviceListUI::e_StatusColumn);
        if (!status || status->text() != QLatin1String("Green"))
            return false;
    }
    return true;
}

} // namespace

class tst_Screenshots : public QObject
{
    Q_OBJECT

    bool save(QWidget *window, const char *name)
    {
        // Delivers pending layout and paint events, so that the picture shows the page's latest
        // state.
        QCoreApplication::processEvents();
        const QImage image = window->grab().toImage();
        // The image is measured in device pixels and the window in logical ones, so this holds
        // only at a scale of 1. At a scale of 2, a window of 1400 x 860 gives 2800 x 1720 and
        // save() returns false.
        if (image.isNull() || image.size() != window->size())
            return false;
        return image.save(QDir(outputFolder()).filePath(QString::fromLatin1(name)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        PageFixture::shortenRoutines();
        DM::setReadyDelays(PageFixture::ReadyFirstMs, PageFixture::ReadyLaterMs);
        // The folder must exist before the first save(), because QImage::save() does not create
        // it.
        QVERIFY(QDir().mkpath(outputFolder()));
    }
    void cleanupTestCase() { QVERIFY(PageFixture::tearDownSuite()); }

    void pagesOfTheWindow()
    {
        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.count = Count;
        // A block of loopback addresses no other test of the suite picks from.
        options.first = QHostAddress(QStringLiteral("127.%1.%2.1")
                                         .arg(QRandomGenerator::global()->bounded(100, 200))
                                         .arg(QRandomGenerator::global()->bounded(1, 250)));
        QCOMPARE(fleet.start(options), Count);
        const QStringList rooms = {QStringLiteral("Meeting Rooms"), QStringLiteral("Lecture Halls")};
        QList<StoredDevice> stored;
        fleet.forEachDevice([&](SimulatedDevice &device) {
            // n counts from 0, so the names run from Room 101 to Room 108. Even numbers go to
            // Meeting Rooms and odd ones to Lecture Halls, four devices each.
            const int n = int(stored.size());
            device.state().deviceName = QStringLiteral("Room %1").arg(n + 101);
            stored.append({device.address().toString(), device.state().deviceId, device.state().deviceName,
                           rooms.at(n % 2), QString(), QString()});
        });
        // Written before the window is built, so that the stored devices are there when its pages
        // start.
        QVERIFY(PageFixture::writeDatabase(rooms, {}, stored));

        auto owned = std::make_unique<ShotParts>();
        ShotParts *parts = owned.get();
        auto window = std::make_unique<CustomWindow>(std::move(owned), quiet());
        window->setLookupServerAddress(QHostAddress::LocalHost, freeLoopbackPort());
        window->pageStack()->setSpeed(1);
        window->resize(WindowSize);
        window->show();
        DM *dm = parts->page.page();
        QVERIFY(dm);

        // The device list, every device answered.
        MyTableWidget *table = dm->flatTable()->table();
        QTRY_VERIFY_WITH_TIMEOUT(allGreen(table), WaitMs);
        // Green cells alone are not enough here: the page must also count each device as ready.
        // The size test guards against all_of() being true for an empty list.
        const auto allKnown = [dm] {
            const QList<Device *> devices = dm->deviceList();
            return devices.size() == Count
                && std::all_of(devices.cbegin(), devices.cend(), [dm](Device *d) { return dm->checkDeviceReady(d, false); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(allKnown(), WaitMs);
        QVERIFY(save(window.get(), "devicelist.png"));

        // A device's settings page, loaded.
        QVERIFY(dm->ui_showDeviceSetting(dm->deviceList().value(0)));
        auto *settings = qobject_cast<DeviceSetting *>(dm->shownSubPage());
        QVERIFY(settings);
        // The bar can be hidden before loading starts as well as after it, so the model field must
        // also have text before the picture is taken.
        QTRY_VERIFY_WITH_TIMEOUT(settings->loadProgress()->isHidden(), WaitMs);
        const auto *model = settings->findChild<QLineEdit *>(QStringLiteral("le_ZLB_Model"));
        QVERIFY(model);
        QTRY_VERIFY_WITH_TIMEOUT(!model->text().isEmpty(), WaitMs);
        QVERIFY(save(window.get(), "settings.png"));
        // Closes the settings page, and the wait makes sure it is gone before the firmware page is
        // opened.
        settings->on_btn_ok_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(!dm->shownSubPage(), WaitMs);

        // The firmware page with the devices listed.
        window->FirmwareUpdate_clciked();
        FirmwareUpdateUI *firmware = parts->firmware.page();
        QVERIFY(firmware);
        QTRY_VERIFY_WITH_TIMEOUT(firmware->isVisible(), WaitMs);
        auto *rows = firmware->findChild<QTableWidget *>();
        QVERIFY(rows);
        QTRY_COMPARE_WITH_TIMEOUT(rows->rowCount(), Count, WaitMs);
        // This is true for a table without rows, so the row count has to be waited for first, as
        // the line above does.
        const auto versionsShown = [rows] {
            for (int row = 0; row < rows->rowCount(); ++row) {
                const QTableWidgetItem *version = rows->item(row, FirmwareUpdateUI::e_VersionColumn);
                if (!version || version->text().isEmpty())
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(versionsShown(), WaitMs);
        QVERIFY(save(window.get(), "firmware.png"));

        // The window is destroyed while the devices still answer; the page pointers taken from it
        // must not be used after this.
        window.reset();
        fleet.stop();
    }
};

// The widgets need a QApplication, which QTEST_MAIN creates before it runs the test slots.
QTEST_MAIN(tst_Screenshots)

#include "tst_screenshots.moc"
