/*
 * Runs the device manager page inside a real main window, over a database written for the test. A
 * small parts object holds the page by value and is moved into the window, so the window's
 * lifetime decides the page's. The single test goes in order: write the records, build the window,
 * wait for loading, switch hub mode on and off, then destroy the window.
 */
#include <QAbstractAnimation>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>

#include "device/support/socketthreadsettle.h"
#include "mainwindow/customwindow.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/support/freeport.h"
#include "mainwindow/support/quiettoolbar.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/dmwindowpage.h"
#include "support/pagefixture.h"
#include "widgets/mytablewidget.h"
#include "widgets/slidingstackedwidget.h"

namespace {

// The program's parts as far as the page goes: the page and nothing else.
class PageParts final : public MainWindowParts
{
public:
    DeviceManagerPage *deviceManagerPage() override { return &page; }
    DMWindowPage page;
};


} // namespace

// The page in the main window: it is the first page of the window's stack, shows the database's
// devices, follows the window's hub and back buttons, and goes with the window, devices and all.
class tst_DMWindowPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PageFixture::setUpSuite(nullptr); }
    void cleanupTestCase() { QVERIFY(PageFixture::tearDownSuite()); }

    void pageOfTheWindow()
    {
        QVERIFY(PageFixture::writeDatabase(
            {QStringLiteral("Lab")}, {},
            {{QStringLiteral("127.0.52.61"), QStringLiteral("ZB-61"), QStringLiteral("one"), QStringLiteral("Lab"), {}, {}},
             {QStringLiteral("127.0.52.62"), QStringLiteral("ZB-62"), QStringLiteral("two"), {}, {}, {}}}));
        // Moving the parts into the window empties this pointer, so the raw one is kept to reach
        // the page; it is valid only until the window is reset.
        auto owned = std::make_unique<PageParts>();
        PageParts *parts = owned.get();
        auto window = std::make_unique<CustomWindow>(std::move(owned), quiet());
        window->setLookupServerAddress(QHostAddress::LocalHost, freeLoopbackPort());
        window->pageStack()->setSpeed(1);
        DM *dm = parts->page.page();
        QVERIFY(dm);
        QCOMPARE(window->pageStack()->widget(0), static_cast<QWidget *>(dm));
        QCOMPARE(parts->page.manager(), static_cast<DataStorageDeviceManager *>(dm));
        // The window already took the widget for its stack, so a second take yields null.
        QVERIFY(!parts->page.takePageWidget());

        // The spy is attached after the window is built, so it counts only signals emitted from
        // here on.
        QSignalSpy ready(&parts->page, &DeviceManagerPage::ui_ready);
        QTRY_VERIFY_WITH_TIMEOUT(ready.count() > 0, PageFixture::Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(dm->flatTable()->table()->rowCount(), 2, PageFixture::Timeout);

        // The slot is called by its name string; invokeMethod returns false if no such method can
        // be invoked, so a rename fails here at run time, not at compile time.
        QVERIFY(QMetaObject::invokeMethod(window.get(), "zpLiveHubsClicked"));
        QVERIFY(dm->isHubMode());
        QVERIFY(parts->page.hubMode());
        QVERIFY(QMetaObject::invokeMethod(window.get(), "backCliced"));
        QVERIFY(!dm->isHubMode());
        QTRY_COMPARE_WITH_TIMEOUT(dm->flatTable()->table()->rowCount(), 2, PageFixture::Timeout);

        window.reset();
        QVERIFY(!DM::existingInstance());
    }
};

QTEST_MAIN(tst_DMWindowPage)
#include "tst_dmwindowpage.moc"
