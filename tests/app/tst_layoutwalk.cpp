// Every page of the window at its default size, in the languages whose texts run longest or use
// other glyphs: no control that its parents or the window's edge cut, no two controls over each
// other, no text label narrower than its text, and the Status column of each device table in
// view. It runs on the offscreen platform and once more on an X server with a window manager
// (tests/underwm.sh), where a user's window is laid out. ZELO_SCREENSHOT_DIR keeps a picture of
// each page for a look.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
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
#include "core/startup.h"
#include "dialogs/wificonnecttoindependentui.h"
#include "dialogs/wificonnecttoui.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "core/mysetting.h"
#include "desksubpageprovider.h"
#include "mainwindow/customwindow.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/preferencesdialog.h"
#include "mainwindow/support/fakeprompter.h"
#include "mainwindow/support/freeport.h"
#include "mainwindow/support/quiettoolbar.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/groupeddevicelistui.h"
#include "pages/devicemanager/dmwindowpage.h"
#include "pages/devicemanager/groupui.h"
#include "pages/devicemanager/support/pagefixture.h"
#include "pages/devicesettings/devicesetting.h"
#include "peers/device/simulateddevicefleet.h"
#include "support/layoutcheck.h"
#include "support/menubuttondriver.h"
#include "upgrade/firmwareupdateui.h"
#include "upgrade/firmwareupdatewindowpage.h"
#include "upgrade/localupgradepackagehandler.h"
#include "upgrade/localupgradeselectdialog.h"
#include "upgrade/packagemenubutton.h"
#include "widgets/mytablewidget.h"
#include "widgets/slidingstackedwidget.h"
#include "support/testpaths.h"
#include "ui_devicesetting.h"

namespace {

// Drives one main window through its pages and dialogs against three simulated devices, and
// measures what is laid out at each stop. Each data row gives a language and a window size;
// everyPageFits() loads the language, starts the devices, writes the database, and then builds the
// window from WalkParts. Each stop first waits until its data has arrived, then passes the window
// or dialog to the look functions, which append findings to _faults and save a picture if asked.
// Findings do not end the walk: they are printed as they turn up and fail the row at its end. A
// sub-page must be closed before the next is opened.
constexpr int Count = 3;
constexpr int WaitMs = 60000;
constexpr int English = 5;
constexpr int Packages = 3;

// The window takes ownership of this object and gets its pages through the overrides, while the
// test keeps a plain pointer to reach the same pages. The pages are members, so they die with the
// object.
class WalkParts final : public MainWindowParts
{
public:
    DeviceManagerPage *deviceManagerPage() override { return &page; }
    WindowSubPage *firmwareUpdatePage() override { return &firmware; }
    WindowSubPage *announcementPage() override { return &announcements; }
    WindowPrompter *prompter() override { return &boxes; }

    // Members are constructed in the order they are declared, so the sub-page provider exists
    // before the device page and is destroyed after it. Keep it first.
    DeskSubPageProvider subPages;
    DMWindowPage page;
    FirmwareUpdateWindowPage firmware;
    ZpAlertWindowPage announcements;
    FakePrompter boxes;
};

// A package in the store, so that the package chooser has entries to list.
bool storePackage(const QString &name)
{
    const QString folder = LocalUpgradePackageHandler::tmpFolderPath() + QLatin1Char('/') + name;
    // mkpath() also succeeds when the folder is already there, so a store left by an earlier run
    // does no harm; info.xml is then overwritten.
    if (!QDir().mkpath(folder))
        return false;
    LocalUpgradeHelperFunc::PackageInfoXmlValue value;
    value.package_id = name;
    value.package_name = QStringLiteral("ZX100 firmware 4.9 %1").arg(name);
    value.series = QStringLiteral("ZB-B");
    value.model = QStringLiteral("ZB-B8");
    value.sw_version = QStringLiteral("4.9.0");
    QFile info(folder + QStringLiteral("/info.xml"));
    // Nothing is written unless the file opened. write() returns the number of bytes or -1, so the
    // comparison with 0 turns down a failed write as well as empty XML.
    return info.open(QIODevice::WriteOnly) && info.write(LocalUpgradeHelperFunc::packageInfoXmlValueToXmlData(value)) > 0;
}

// Handling one event can post others: a layout request leads to resizes, and those to repaints.
// Several passes let such a chain run out before anything is measured. The passes do not wait for
// timers or device answers, so callers must first wait for their data.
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
    // Label of the current data row, set at the start of everyPageFits(). It begins each finding
    // and each picture's file name, so it has to differ between rows.
    QString _language;

    // Examines a page of the main window. The tool bar and the page stack are searched one by one,
    // while the check against the window's edges covers the window as a whole.
    void look(CustomWindow *window, const QString &where)
    {
        settle();
        const QString prefix = QStringLiteral("%1, %2: ").arg(_language, where);
        // The title bar draws its logo under a click area of its own; the rest is the window's.
        const int before = int(_faults.size());
        // The casts give both pointers one type, which the braced list needs for the loop to
        // compile.
        for (QWidget *part : {static_cast<QWidget *>(window->toolBar()), static_cast<QWidget *>(window->pageStack())})
            lookInto(part, prefix);
        for (const QString &f : LayoutCheck::cutByWindow(window))
            _faults.append(prefix + f);
        // Prints just what this stop added. With 2 findings before it and 3 new ones, the loop
        // runs over indexes 2 to 4.
        for (int i = before; i < _faults.size(); ++i)
            qWarning().noquote() << _faults.at(i);
        saveShot(window, where);
    }

    // A window of its own (a dialog): its controls and its edges.
    void lookAtWindow(QWidget *window, const QString &where)
    {
        settle();
        const QString prefix = QStringLiteral("%1, %2: ").arg(_language, where);
        const int before = int(_faults.size());
        // A dialog is searched from its top, as it has no tool bar and page stack to take apart.
        lookInto(window, prefix);
        for (const QString &f : LayoutCheck::cutByWindow(window))
            _faults.append(prefix + f);
        for (int i = before; i < _faults.size(); ++i)
            qWarning().noquote() << _faults.at(i);
        saveShot(window, where);
    }

    // The open drop-down of the package chooser shows its entries whole: each line as tall as
    // its text needs and inside what the list shows, no scrolling while a few entries fit.
    void lookAtPackageMenu(QMenu *menu, int entries)
    {
        const QString prefix = QStringLiteral("%1, package drop-down: ").arg(_language);
        const int before = int(_faults.size());
        // A menu without a list is recorded as a finding and not as an immediate failure, so the
        // walk goes on and the picture is still saved.
        auto *area = menuPanel<QScrollArea>(menu);
        if (!area) {
            _faults.append(prefix + QStringLiteral("no list"));
        } else {
            const QList<__LocalUpgradeSelectDialog::_PackageMenuItem *> lines
                = area->findChildren<__LocalUpgradeSelectDialog::_PackageMenuItem *>();
            if (lines.size() != entries)
                _faults.append(prefix + QStringLiteral("%1 lines for %2 entries").arg(lines.size()).arg(entries));
            // A scroll bar whose maximum is above 0 means the content is taller than the viewport.
            if (area->verticalScrollBar()->maximum() > 0)
                _faults.append(prefix + QStringLiteral("scrolls with %1 entries").arg(entries));
            // The list's rectangle is converted to the menu's coordinates, because contains()
            // compares two rectangles only sensibly when both have the same origin.
            const QRect shown(area->mapTo(menu, QPoint()), area->size());
            if (!menu->rect().contains(shown))
                _faults.append(prefix + LayoutCheck::describe(area) + QStringLiteral(" cut by the drop-down"));
            for (const auto *line : lines) {
                // Lines are measured against the viewport, the part of the list that is really
                // seen. In a viewport 120 high, a line that starts at 100 and is 32 high ends
                // below the edge and is reported.
                const QRect at(line->mapTo(area->viewport(), QPoint()), line->size());
                if (!area->viewport()->rect().contains(at))
                    _faults.append(prefix + LayoutCheck::describe(line) + QStringLiteral(" cut by the list"));
                // A line can lie inside the list and still be squeezed, so its height is also
                // compared with its own size hint.
                if (line->height() < line->sizeHint().height())
                    _faults.append(prefix + LayoutCheck::describe(line)
                                   + QStringLiteral(" lower than its text needs (%1)").arg(line->sizeHint().height()));
                // geometry() is relative to the button's parent, so this comparison relies on the
                // button being a direct child of the line.
                const QPushButton *remove = line->deleteButton();
                if (!line->rect().contains(remove->geometry()))
                    _faults.append(prefix + LayoutCheck::describe(remove) + QStringLiteral(" cut by its line"));
            }
        }
        for (int i = before; i < _faults.size(); ++i)
            qWarning().noquote() << _faults.at(i);
        saveShot(menu, QStringLiteral("package drop-down"));
    }

    // The Wi-Fi dialogs with every field they can show: a secured 802.1x network with the
    // fall-back, then the hotspot with its channels, and both at once in the independent one.
    void lookAtWifiDialogs(QWidget *parent)
    {
        // One list serves both dialogs, and the channel 6 chosen below is among its entries.
        const QList<WifiChannel> channels{{1, 1, 0}, {6, 6, 0}, {36, 36, 1}};
        {
            // The inner block destroys this dialog before the independent one is shown, so the two
            // are never open together.
            WiFiConnectToUI wifi(parent);
            WiFiConnectToUI::WifiSetting setting;
            setting.hotspotConfigurable = true;
            setting.channels = channels;
            setting.channel = 6;
            setting.fallbackSupported = true;
            setting.dot1xSupported = true;
            setting.miracastSupported = true;
            setting.hotspotSupported = true;
            setting.mode = WiFiConnectToUI::ClientMode;
            setting.ssid = QStringLiteral("Office");
            setting.security = 2;
            // The settings go in before show(), so the dialog is first laid out with all the
            // fields they switch on.
            wifi.setWifiSetting(setting);
            wifi.show();
            // Inside a helper, QVERIFY returns from the helper alone. A failure here marks the row
            // as failed, but everyPageFits() carries on after its call.
            QVERIFY(QTest::qWaitForWindowExposed(&wifi));
            lookAtWindow(&wifi, QStringLiteral("Wi-Fi client"));
            // The same open dialog is switched to its hotspot side and looked at again;
            // lookAtWindow() lets the new layout settle first.
            wifi.findChild<QRadioButton *>(QStringLiteral("radioBtn_H"))->click();
            lookAtWindow(&wifi, QStringLiteral("Wi-Fi hotspot"));
        }
        WiFiConnectToIndependentUI wifi(parent);
        WiFiConnectToIndependentUI::WifiSetting setting;
        setting.hotspotConfigurable = true;
        setting.channels = channels;
        setting.channel = 6;
        setting.dot1xSupported = true;
        setting.hotspotSupported = true;
        // Client and hotspot are both switched on, so that the fields of both are on show in one
        // picture.
        setting.wifiOn = true;
        setting.hotspotOn = true;
        setting.ssid = QStringLiteral("Office");
        setting.security = 2;
        wifi.setWifiSetting(setting);
        wifi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wifi));
        lookAtWindow(&wifi, QStringLiteral("Wi-Fi client and hotspot"));
    }

    // Runs the layout checks on one widget tree and only collects; the caller prints. One control
    // can fail several checks, so _faults counts findings and not distinct controls.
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
        for (const QString &f : LayoutCheck::smallerThanHints(part))
            _faults.append(prefix + f);
    }

    // The column where a table shows each device's outcome must be in view without scrolling.
    void statusInView(const QTableView *table, int column, const QString &where)
    {
        // An empty text means the column is in view.
        const QString fault = LayoutCheck::columnOutOfView(table, column);
        if (fault.isEmpty())
            return;
        _faults.append(QStringLiteral("%1, %2: ").arg(_language, where) + fault);
        // look() has already printed its own findings by the time this is called, so this one is
        // printed here.
        qWarning().noquote() << _faults.constLast();
    }

    void saveShot(QWidget *window, const QString &where)
    {
        // An unset variable and an empty one both read as empty, and then no picture is taken.
        const QString folder = qEnvironmentVariable("ZELO_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            QString name = QStringLiteral("%1-%2.png").arg(_language, where);
            // A slash in the name would be taken for a folder. "Deutsch own size" at "settings tab
            // 0" becomes "Deutsch_own_size-settings_tab_0.png".
            name.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char('/'));
            // The result of save() is not checked: a picture that cannot be written does not fail
            // the layout test.
            window->grab().toImage().save(QDir(folder).filePath(name));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The forms are laid out with the program's own font and style sheet.
        Startup::applyLook(*qApp);
        // The packages must be in the store before any row opens the package chooser.
        // lookAtPackageMenu() later expects exactly this many lines.
        for (int i = 0; i < Packages; ++i)
            QVERIFY(storePackage(QStringLiteral("package%1").arg(i)));
        PageFixture::shortenRoutines();
        // The delays are set through a static function before any window exists, so they hold for
        // the rows that follow.
        DM::setReadyDelays(PageFixture::ReadyFirstMs, PageFixture::ReadyLaterMs);
    }
    void cleanupTestCase()
    {
        // The language object is shared by the whole process and still holds the last row's
        // language, so English is put back before the teardown.
        Languages::getInstance()->load(English);
        QVERIFY(PageFixture::tearDownSuite());
    }

    void everyPageFits_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("size");
        // The text before the comma in a tag is used as the row's label, so a new row must keep
        // the form "language, size".
        QTest::newRow("English, 1280 x 768") << English << QSize(1280, 768);
        QTest::newRow("Deutsch, 1280 x 768") << 50 << QSize(1280, 768);
        QTest::newRow("日本語, 1280 x 768") << 70 << QSize(1280, 768);
        QTest::newRow("English, the minimum") << English << QSize(CustomWindow::MinimumWidth, CustomWindow::MinimumHeight);
        // The size the program chooses for the screen, where the window manager puts it.
        QTest::newRow("English, its own size") << English << QSize();
        QTest::newRow("Deutsch, its own size") << 50 << QSize();
        QTest::newRow("日本語, its own size") << 70 << QSize();
    }

    void everyPageFits()
    {
        QFETCH(int, language);
        QFETCH(QSize, size);
        // The same test object runs all rows, so findings of the row before must be dropped or
        // they would fail this one too.
        _faults.clear();
        // "Deutsch, 1280 x 768" gives "Deutsch". Tags are raw bytes, hence the UTF-8 conversion
        // for the Japanese ones. The suffixes below keep rows of one language from overwriting
        // each other's pictures.
        _language = QString::fromUtf8(QTest::currentDataTag()).section(QLatin1Char(','), 0, 0);
        if (!size.isValid())
            _language += QStringLiteral(" own size");
        else if (size.width() < 1280)
            _language += QStringLiteral(" small");
        // The language is both stored as the setting and loaded, before the window is built, so
        // that its forms are created with the right texts.
        MySetting::getInstance()->set(QStringLiteral("LanguageID"), QString::number(language));
        Languages::getInstance()->load(language);

        // Declared before the window, so that on an early return from a failed check the window is
        // destroyed first and the devices after it.
        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.count = Count;
        // bounded() leaves out its upper end: the second number is 100 to 199 and the third 1 to
        // 249, for example 127.142.17.1. All of 127.x.x.x is loopback, and the random block makes
        // a clash with another running test unlikely.
        options.first = QHostAddress(QStringLiteral("127.%1.%2.1")
                                         .arg(QRandomGenerator::global()->bounded(100, 200))
                                         .arg(QRandomGenerator::global()->bounded(1, 250)));
        QCOMPARE(fleet.start(options), Count);
        const QStringList rooms = {QStringLiteral("Meeting Rooms")};
        QList<StoredDevice> stored;
        fleet.forEachDevice([&](SimulatedDevice &device) {
            // The number is taken before the append, so the devices become Room 101, Room 102 and
            // Room 103.
            const int n = int(stored.size());
            device.state().deviceName = QStringLiteral("Room %1").arg(n + 101);
            stored.append({device.address().toString(), device.state().deviceId, device.state().deviceName,
                           rooms.at(0), QString(), QString()});
        });
        // The database is written before the window is made, with the simulated devices' own
        // addresses and ids, so that the stored entries match what answers.
        QVERIFY(PageFixture::writeDatabase(rooms, {}, stored));

        auto owned = std::make_unique<WalkParts>();
        // The pointer is taken before ownership moves to the window, and is valid until
        // window.reset().
        WalkParts *parts = owned.get();
        auto window = std::make_unique<CustomWindow>(std::move(owned), quiet());
        window->setLookupServerAddress(QHostAddress::LocalHost, freeLoopbackPort());
        // The slides still run and still emit animationFinished, which the waits further down
        // depend on.
        window->pageStack()->setSpeed(1);
        if (size.isValid())
            window->resize(size);
        // On a screen no larger than the window (a window manager's is), the window starts at
        // its corner as it would once maximised: the walk looks at what lies on the screen.
        if (QScreen *screen = window->screen(); size.isValid() && screen && screen->availableGeometry().size() == size)
            window->move(screen->availableGeometry().topLeft());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        DM *dm = parts->page.page();
        QVERIFY(dm);
        // The size is compared first because all_of() is true for an empty list, which would end
        // the wait before any device was there.
        const auto allKnown = [dm] {
            const QList<Device *> devices = dm->deviceList();
            return devices.size() == Count
                && std::all_of(devices.cbegin(), devices.cend(), [dm](Device *d) { return dm->checkDeviceReady(d, false); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(allKnown(), WaitMs);
        look(window.get(), QStringLiteral("device list"));

        // The group's table, where a group operation shows each device's outcome.
        QTRY_VERIFY_WITH_TIMEOUT(!dm->groupItems().isEmpty(), WaitMs);
        // The one room holds all the devices, so the first group's table must come to Count rows.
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
        // A hidden progress bar could also mean that loading has not begun, so the next line waits
        // for a model text as well.
        QTRY_VERIFY_WITH_TIMEOUT(settings->loadProgress()->isHidden(), WaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!settings->form()->le_ZLB_Model->text().isEmpty(), WaitMs);
        QTabWidget *tabs = settings->form()->tbMain;
        QTRY_VERIFY_WITH_TIMEOUT(tabs->count() > 4, WaitMs);
        // A tab widget shows one page at a time, so each tab is made current before it is
        // measured.
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            look(window.get(), QStringLiteral("settings tab %1").arg(tab));
        }
        lookAtWifiDialogs(settings);
        // OK closes the settings page. The wait for no sub-page keeps the group editor from being
        // looked up while this page is still the one shown.
        settings->on_btn_ok_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(!dm->shownSubPage(), WaitMs);

        dm->ui_showGroupUI(0);
        auto *editor = qobject_cast<GroupUI *>(dm->shownSubPage());
        QVERIFY(editor);
        QTRY_VERIFY_WITH_TIMEOUT(editor->isVisible(), WaitMs);
        look(window.get(), QStringLiteral("group editor"));
        // Cancel leaves the editor without applying anything to the group.
        editor->findChild<QPushButton *>(QStringLiteral("btn_cancel"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dm->shownSubPage(), WaitMs);

        {
            PreferencesDialog preferences(window.get());
            preferences.show();
            QVERIFY(QTest::qWaitForWindowExposed(&preferences));
            lookAtWindow(&preferences, QStringLiteral("preferences"));
        }

        // One spy serves all three slides below. wait() counts only a signal that comes after it
        // is called, so nothing between a click and its wait() may run the event loop; otherwise
        // the signal could pass unseen and the wait would time out.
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
        firmware->showLocalUpgradeDialog();
        auto *chooser = firmware->findChild<LocalUpgradeSelectDialog *>();
        QVERIFY(chooser);
        QTRY_VERIFY_WITH_TIMEOUT(chooser->isVisible(), WaitMs);
        // The chooser is a descendant of the firmware page, so look() reaches it through the page
        // stack and no lookAtWindow() is needed.
        look(window.get(), QStringLiteral("package chooser"));
        auto *packages = chooser->findChild<PackageMenuButton *>();
        QVERIFY(packages);
        // The checks sit in a callback that runs while the menu is open. Without this flag, a menu
        // that never opened would skip them all and the row would still pass.
        bool opened = false;
        whileMenuOpen(*packages, [&](QMenu *menu) {
            opened = true;
            lookAtPackageMenu(menu, Packages);
            packages->closeMenu();
        });
        QVERIFY(opened);
        // Cancel ends the chooser without starting an upgrade, and it has to be gone before the
        // window slides back.
        chooser->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!chooser->isVisible(), WaitMs);
        window->backCliced();
        QVERIFY(slid.wait(WaitMs));

        window->zpAlertClicked();
        QVERIFY(slid.wait(WaitMs));
        auto *alerts = window->pageStack()->findChild<ZpAlertUI *>();
        QVERIFY(alerts);
        auto *alertRows = alerts->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        // Both conditions are needed: the page has stopped loading, and each device has its row.
        QTRY_VERIFY_WITH_TIMEOUT(!alerts->isLoading() && alertRows->rowCount() == Count, WaitMs);
        look(window.get(), QStringLiteral("announcements"));
        statusInView(alertRows, ZpAlertUI::e_StatusColumn, QStringLiteral("announcements"));

        // The row fails here and not at the first finding, so one run reports the faults of all
        // the pages it visited.
        QVERIFY2(_faults.isEmpty(), qPrintable(QStringLiteral("%1 controls cut or covered; the first: %2")
                                                   .arg(_faults.size())
                                                   .arg(_faults.value(0))));
        // The window goes before the devices, so it never sees them vanish. After this line parts,
        // dm and the page pointers are dangling.
        window.reset();
        fleet.stop();
    }
};

QTEST_MAIN(tst_LayoutWalk)

#include "tst_layoutwalk.moc"
