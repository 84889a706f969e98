// Every page of the window at its default size, in the languages whose texts run longest or use
// other glyphs: no control that its parents or the window's edge cut, no two controls over each
// other, no text label narrower than its text, and the Status column of each device table in
// view. It runs on the offscreen platform and once more on an X server with a window manager
// (tests/underwm.sh), where a user's window is laid out. ZELO_SCREENSHOT_DIR keeps a picture of
// each page for a look.
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

#include "announcements/zpalertui.h"
#include "announcements/zpalertwindowpage.h"
#include "core/languages.h"
#include "core/mysetting.h"
#include "desksubpageprovider.h"
#include "mainwindow/customwindow.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/support/fakeprompter.h"
#include "mainwindow/support/freeport.h"
#include "mainwindow/support/quiettoolbar.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/groupeddevicelistui.h"
#include "pages/devicemanager/dmwindowpage.h"
#include "pages/devicemanager/support/pagefixture.h"
#include "pages/devicesettings/devicesetting.h"
#include "peers/device/simulateddevicefleet.h"
#include "support/layoutcheck.h"
#include "upgrade/firmwareupdateui.h"
#include "upgrade/firmwareupdatewindowpage.h"
#include "widgets/mytablewidget.h"
#include "widgets/slidingstackedwidget.h"
#include "support/testpaths.h"
#include "ui_devicesetting.h"

namespace {

constexpr int Count = 3;
constexpr int WaitMs = 60000;
constexpr int English = 5;

class WalkParts final : public MainWindowParts
{
public:
    DeviceManagerPage *deviceManagerPage() override { return &page; }
    WindowSubPage *firmwareUpdatePage() override { return &firmware; }
    WindowSubPage *announcementPage() override { return &announcements; }
    WindowPrompter *prompter() override { return &boxes; }

    DeskSubPageProvider subPages;
    DMWindowPage page;
    FirmwareUpdateWindowPage firmware;
    ZpAlertWindowPage announcements;
    FakePrompter boxes;
};

void settle()
{
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::processEvents();
}

} // namespace

class tst_LayoutWalk : public QObject
{
    Q_OBJECT

    QStringList _faults;
    QString _language;

    void look(CustomWindow *window, const QString &where)
    {
        settle();
        const QString prefix = QStringLiteral("%1, %2: ").arg(_language, where);
        // The title bar draws its logo under a click area of its own; the rest is the window's.
        const int before = int(_faults.size());
        for (QWidget *part : {static_cast<QWidget *>(window->toolBar()), static_cast<QWidget *>(window->pageStack())})
            lookInto(part, prefix);
        for (const QString &f : LayoutCheck::cutByWindow(window))
            _faults.append(prefix + f);
        for (int i = before; i < _faults.size(); ++i)
            qWarning().noquote() << _faults.at(i);
        saveShot(window, where);
    }

    void lookInto(QWidget *part, const QString &prefix)
    {
        for (const QString &f : LayoutCheck::clippedButtons(part))
            _faults.append(prefix + f);
        for (const QString &f : LayoutCheck::cutByParents(part))
            _faults.append(prefix + f);
        for (const QString &f : LayoutCheck::truncatedLabels(part))
            _faults.append(prefix + f);
        for (const QString &f : LayoutCheck::coveredTitles(part))
            _faults.append(prefix + f);
        for (const QString &f : LayoutCheck::overlappingControls(part))
            _faults.append(prefix + f);
        for (const QString &f : LayoutCheck::cutHeaders(part))
            _faults.append(prefix + f);
    }

    // The column where a table shows each device's outcome must be in view without scrolling.
    void statusInView(const QTableView *table, int column, const QString &where)
    {
        const QString fault = LayoutCheck::columnOutOfView(table, column);
        if (fault.isEmpty())
            return;
        _faults.append(QStringLiteral("%1, %2: ").arg(_language, where) + fault);
        qWarning().noquote() << _faults.constLast();
    }

    void saveShot(QWidget *window, const QString &where)
    {
        const QString folder = qEnvironmentVariable("ZELO_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            QString name = QStringLiteral("%1-%2.png").arg(_language, where);
            name.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char('/'));
            window->grab().toImage().save(QDir(folder).filePath(name));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        PageFixture::shortenRoutines();
        DM::setReadyDelays(PageFixture::ReadyFirstMs, PageFixture::ReadyLaterMs);
    }
    void cleanupTestCase()
    {
        Languages::getInstance()->load(English);
        QVERIFY(PageFixture::tearDownSuite());
    }

    void everyPageFits_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("size");
        QTest::newRow("English, 1280 x 768") << English << QSize(1280, 768);
        QTest::newRow("Deutsch, 1280 x 768") << 50 << QSize(1280, 768);
        QTest::newRow("日本語, 1280 x 768") << 70 << QSize(1280, 768);
        QTest::newRow("English, the minimum") << English << QSize(CustomWindow::MinimumWidth, CustomWindow::MinimumHeight);
    }

    void everyPageFits()
    {
        QFETCH(int, language);
        QFETCH(QSize, size);
        _faults.clear();
        _language = QString::fromUtf8(QTest::currentDataTag()).section(QLatin1Char(','), 0, 0);
        if (size.width() < 1280)
            _language += QStringLiteral(" small");
        MySetting::getInstance()->set(QStringLiteral("LanguageID"), QString::number(language));
        Languages::getInstance()->load(language);

        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.count = Count;
        options.first = QHostAddress(QStringLiteral("127.%1.%2.1")
                                         .arg(QRandomGenerator::global()->bounded(100, 200))
                                         .arg(QRandomGenerator::global()->bounded(1, 250)));
        QCOMPARE(fleet.start(options), Count);
        const QStringList rooms = {QStringLiteral("Meeting Rooms")};
        QList<StoredDevice> stored;
        fleet.forEachDevice([&](SimulatedDevice &device) {
            const int n = int(stored.size());
            device.state().deviceName = QStringLiteral("Room %1").arg(n + 101);
            stored.append({device.address().toString(), device.state().deviceId, device.state().deviceName,
                           rooms.at(0), QString(), QString()});
        });
        QVERIFY(PageFixture::writeDatabase(rooms, {}, stored));

        auto owned = std::make_unique<WalkParts>();
        WalkParts *parts = owned.get();
        auto window = std::make_unique<CustomWindow>(std::move(owned), quiet());
        window->setLookupServerAddress(QHostAddress::LocalHost, freeLoopbackPort());
        window->pageStack()->setSpeed(1);
        window->resize(size);
        // On a screen no larger than the window (a window manager's is), the window starts at
        // its corner as it would once maximised: the walk looks at what lies on the screen.
        if (QScreen *screen = window->screen(); screen && screen->availableGeometry().size() == size)
            window->move(screen->availableGeometry().topLeft());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        DM *dm = parts->page.page();
        QVERIFY(dm);
        const auto allKnown = [dm] {
            const QList<Device *> devices = dm->deviceList();
            return devices.size() == Count
                && std::all_of(devices.cbegin(), devices.cend(), [dm](Device *d) { return dm->checkDeviceReady(d, false); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(allKnown(), WaitMs);
        look(window.get(), QStringLiteral("device list"));

        // The group's table, where a group operation shows each device's outcome.
        QTRY_VERIFY_WITH_TIMEOUT(!dm->groupItems().isEmpty(), WaitMs);
        dm->selectGroupIndex(0);
        GroupedDeviceListUI *grouped = dm->groupedTable();
        QVERIFY(grouped);
        auto *groupRows = grouped->findChild<MyTableWidget *>();
        QVERIFY(groupRows);
        QTRY_VERIFY_WITH_TIMEOUT(groupRows->isVisible() && groupRows->rowCount() == Count, WaitMs);
        look(window.get(), QStringLiteral("group"));
        statusInView(groupRows, GroupedDeviceListUI::e_ReportColumn, QStringLiteral("group"));

        QVERIFY(dm->ui_showDeviceSetting(dm->deviceList().value(0)));
        auto *settings = qobject_cast<DeviceSetting *>(dm->shownSubPage());
        QVERIFY(settings);
        QTRY_VERIFY_WITH_TIMEOUT(settings->loadProgress()->isHidden(), WaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!settings->form()->le_ZLB_Model->text().isEmpty(), WaitMs);
        QTabWidget *tabs = settings->form()->tbMain;
        QTRY_VERIFY_WITH_TIMEOUT(tabs->count() > 4, WaitMs);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            look(window.get(), QStringLiteral("settings tab %1").arg(tab));
        }
        settings->on_btn_ok_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(!dm->shownSubPage(), WaitMs);

        QSignalSpy slid(window->pageStack(), &SlidingStackedWidget::animationFinished);
        window->FirmwareUpdate_clciked();
        FirmwareUpdateUI *firmware = parts->firmware.page();
        QVERIFY(firmware);
        QVERIFY(slid.wait(WaitMs));
        auto *rows = firmware->findChild<QTableWidget *>();
        QTRY_COMPARE_WITH_TIMEOUT(rows->rowCount(), Count, WaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!firmware->isLoading(), WaitMs);
        look(window.get(), QStringLiteral("firmware"));
        statusInView(rows, FirmwareUpdateUI::e_StatusColumn, QStringLiteral("firmware"));
        window->backCliced();
        QVERIFY(slid.wait(WaitMs));

        window->zpAlertClicked();
        QVERIFY(slid.wait(WaitMs));
        auto *alerts = window->pageStack()->findChild<ZpAlertUI *>();
        QVERIFY(alerts);
        auto *alertRows = alerts->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QTRY_VERIFY_WITH_TIMEOUT(!alerts->isLoading() && alertRows->rowCount() == Count, WaitMs);
        look(window.get(), QStringLiteral("announcements"));
        statusInView(alertRows, ZpAlertUI::e_StatusColumn, QStringLiteral("announcements"));

        QVERIFY2(_faults.isEmpty(), qPrintable(QStringLiteral("%1 controls cut or covered; the first: %2")
                                                   .arg(_faults.size())
                                                   .arg(_faults.value(0))));
        window.reset();
        fleet.stop();
    }
};

QTEST_MAIN(tst_LayoutWalk)

#include "tst_layoutwalk.moc"
