// A newcomer's first look at the console: simulated devices imported through the main window's
// Import, and one typed in through Device > New, join the device manager page's table and turn
// green once they have answered.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "core/messages.h"
#include "devicemanager/devicemanagermessagebox.h"
#include "mainwindow/customwindow.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/support/fakeprompter.h"
#include "mainwindow/support/freeport.h"
#include "mainwindow/support/quiettoolbar.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/deviceui.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/dmwindowpage.h"
#include "pages/devicemanager/support/pagefixture.h"
#include "peers/device/simulateddevicefleet.h"
#include "widgets/mytablewidget.h"
#include "widgets/slidingstackedwidget.h"

namespace {

constexpr int Count = 6;
// The devices the list file names; the last one is typed in.
constexpr int Imported = Count - 1;
// An upper limit for each wait, not a delay: the QTRY macros go on as soon as their condition
// holds.
constexpr int JoinMs = 60000;

// Hands the window pointers to its own members, so the page and the prompter live exactly as long
// as this object.
class FleetParts final : public MainWindowParts
{
public:
    DeviceManagerPage *deviceManagerPage() override { return &page; }
    WindowPrompter *prompter() override { return &boxes; }

    DMWindowPage page;
    FakePrompter boxes;
};

// The import's outcome box, answered at once.
class QuietBox final : public DeviceManagerMessageBox
{
public:
    void showMessage(int, const QString &title, const QString &text, const QString &) override
    {
        shown.append(title + QLatin1Char('|') + text);
    }
    QStringList shown;
};


} // namespace

class tst_FleetInWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PageFixture::setUpSuite(nullptr); }
    void cleanupTestCase() { QVERIFY(PageFixture::tearDownSuite()); }

    void importedAndTypedInDevicesTurnGreen()
    {
        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.count = Count;
        options.first = QHostAddress(QStringLiteral("127.0.%1.1").arg(QRandomGenerator::global()->bounded(60, 250)));
        QCOMPARE(fleet.start(options), Count);
        QTemporaryDir documents;
        const QString list = documents.filePath(QStringLiteral("simulated devices.xml"));
        {
            // The inner scope closes the file, which flushes it to disk before the import reads
            // it.
            QFile file(list);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(fleet.deviceListDocument(Imported)) > 0);
        }

        // Has to come before the window is built, so that the rows counted later come from the
        // import and the editor.
        QVERIFY(PageFixture::writeDatabase({}, {}, {}));
        QuietBox box;
        // The box is installed by pointer and lives on the stack, so it is declared before the
        // window and uninstalled before the test returns.
        DeviceManagerMessageBox::install(&box);
        auto owned = std::make_unique<FleetParts>();
        // Taken before the move empties owned. It stays usable until window.reset().
        FleetParts *parts = owned.get();
        // Must be set before the import slot runs and asks for a file.
        parts->boxes.fileAnswer = list;
        auto window = std::make_unique<CustomWindow>(std::move(owned), quiet());
        window->setLookupServerAddress(QHostAddress::LocalHost, freeLoopbackPort());
        window->pageStack()->setSpeed(1);
        DM *dm = parts->page.page();
        QVERIFY(dm);
        // The spy sees only signals sent after this line, so it is set up before the wait below
        // runs the event loop.
        QSignalSpy ready(&parts->page, &DeviceManagerPage::ui_ready);
        QTRY_VERIFY_WITH_TIMEOUT(ready.count() > 0, PageFixture::Timeout);

        // The slot is looked up by name at run time: after a rename this still compiles, but
        // invokeMethod() returns false. The call is direct within one thread, so the file prompt
        // is already recorded on the next line.
        QVERIFY(QMetaObject::invokeMethod(window.get(), "slot_onImportDeviceListClicked"));
        QVERIFY(parts->boxes.shown.value(0).startsWith(QLatin1String("open|")));

        MyTableWidget *table = dm->flatTable()->table();
        QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), Imported, JoinMs);

        // Device > New: the editor opens over the page and adds the last device of the fleet.
        QVERIFY(QMetaObject::invokeMethod(window.get(), "Device_clciked"));
        // The cast gives null both when no sub page is shown and when it is of another type.
        auto *editor = qobject_cast<DeviceUI *>(dm->shownSubPage());
        QVERIFY(editor);
        // The list file named the first five addresses, so the last one is not in the table yet.
        editor->findChild<QLineEdit *>(QStringLiteral("lineEdit_ip"))->setText(fleet.addresses().constLast().toString());
        editor->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(editor->currentPage(), int(DeviceUI::e_FinishPage), JoinMs);
        QCOMPARE(editor->findChild<QLabel *>(QStringLiteral("lbFinishMsg"))->text(), Messages::getInstance()->get(239));
        // The same button now closes the editor. The next line checks this without waiting, so it
        // has to happen within click().
        editor->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        QVERIFY(!dm->shownSubPage());

        // Every row's address is one of the fleet's, and each turns green once its device answered.
        QStringList expected;
        for (const QHostAddress &address : fleet.addresses())
            expected << address.toString();
        // Reads the table afresh on each call. A row whose cells are not filled yet is left out,
        // which makes the list too short and keeps the wait below going. Sorting removes any
        // dependence on the order in which devices joined.
        const auto rows = [&] {
            QStringList seen;
            for (int row = 0; row < table->rowCount(); ++row) {
                const QTableWidgetItem *ip = table->item(row, DeviceListUI::e_IpColumn);
                const QTableWidgetItem *status = table->item(row, DeviceListUI::e_StatusColumn);
                if (ip && status)
                    seen << ip->text() + QLatin1Char(' ') + status->text();
            }
            seen.sort();
            return seen;
        };
        QStringList green;
        for (const QString &address : std::as_const(expected))
            green << address + QStringLiteral(" Green");
        green.sort();
        QTRY_COMPARE_WITH_TIMEOUT(rows(), green, JoinMs);

        // The window goes first, while the message box and the fleet it may still use exist. After
        // this parts, dm, table and editor must not be touched.
        window.reset();
        DeviceManagerMessageBox::install(nullptr);
        fleet.stop();
    }
};

QTEST_MAIN(tst_FleetInWindow)
#include "tst_fleetinwindow.moc"
