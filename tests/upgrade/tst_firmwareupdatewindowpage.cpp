// The firmware-update page in the main window: the tool bar's firmware button slides it in with
// the device manager page's devices, the back button takes the window back.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "core/messages.h"
#include "mainwindow/customwindow.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/support/fakeprompter.h"
#include "mainwindow/support/freeport.h"
#include "mainwindow/support/quiettoolbar.h"
#include "pages/devicemanager/dmwindowpage.h"
#include "pages/devicemanager/support/pagefixture.h"
#include "upgrade/firmwareupdateui.h"
#include "upgrade/firmwareupdatewindowpage.h"
#include "widgets/slidingstackedwidget.h"

namespace {

// Holds the pages and the prompter by value and hands out plain pointers to them, so they die with
// this object and nobody who receives a pointer may delete it.
class Parts final : public MainWindowParts
{
public:
    DeviceManagerPage *deviceManagerPage() override { return &page; }
    WindowSubPage *firmwareUpdatePage() override { return &firmware; }
    WindowPrompter *prompter() override { return &boxes; }

    DMWindowPage page;
    FirmwareUpdateWindowPage firmware;
    FakePrompter boxes;
};

} // namespace

class tst_FirmwareUpdateWindowPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PageFixture::setUpSuite(nullptr); }
    void cleanupTestCase()
    {
        QFile::remove(PageFixture::databasePath());
        QVERIFY(PageFixture::tearDownSuite());
    }

    void firmwareButtonShowsThePage()
    {
        // These two devices are where the row count of 2 further down comes from. The database is
        // written before the window exists, so that the pages find it when they load.
        QVERIFY(PageFixture::writeDatabase({}, {}, {{"127.0.252.1", "ZDW1", "a", {}, {}, {}},
                                                    {"127.0.252.2", "ZDW2", "b", {}, {}, {}}}));
        auto owned = std::make_unique<Parts>();
        // Taken before the move empties owned; it is usable only while the window lives.
        Parts *parts = owned.get();
        auto window = std::make_unique<CustomWindow>(std::move(owned), quiet());
        window->setLookupServerAddress(QHostAddress::LocalHost, freeLoopbackPort());
        window->pageStack()->setSpeed(1);
        // The spy sees only signals emitted after this line, and the wait below runs the event
        // loop that delivers them. The firmware page is asked for only after that.
        QSignalSpy ready(&parts->page, &DeviceManagerPage::ui_ready);
        QTRY_VERIFY_WITH_TIMEOUT(ready.count() > 0, PageFixture::Timeout);
        FirmwareUpdateUI *page = parts->firmware.page();
        QVERIFY(page);
        QVERIFY(!page->isPageActive());

        window->findChild<QPushButton *>(QStringLiteral("btn_firmwareUpdate"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(window->pageStack()->currentIndex(), 1, PageFixture::Timeout);
        QVERIFY(page->isPageActive());
        // Both conditions are polled, because the rows arrive through the event loop after the
        // slide has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoading() && page->rowsLoaded() == 2, PageFixture::Timeout);
        QCOMPARE(page->table()->rowCount(), 2);
        const QLabel *caption = window->findChild<QLabel *>(QStringLiteral("label_singleText"));
        QVERIFY(caption);
        // Only the beginning is compared; what follows the dash is left open.
        QVERIFY(caption->text().startsWith(Messages::getInstance()->get(286) + QStringLiteral(" - ")));

        window->findChild<QPushButton *>(QStringLiteral("btnBack"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(window->pageStack()->currentIndex(), 0, PageFixture::Timeout);
        QVERIFY(!page->isPageActive());
        // After this, parts and page point to deleted objects.
        window.reset();
    }
};

QTEST_MAIN(tst_FirmwareUpdateWindowPage)
#include "tst_firmwareupdatewindowpage.moc"
