/*
 * Checks the button whose drop-down lists stored packages, the function that lists the store, and
 * the frame that takes dropped files. Before each test or data row the store is rebuilt with two
 * readable packages of one name and a third that cannot be read. Some tests fill a QMenu of their
 * own and lend it to the button, which they must take back before the menu is destroyed; one test
 * opens the real drop-down and measures what it shows. The drop test needs no store and sends drag
 * and drop events straight to the frame.
 */
#include "core/startup.h"
#include "upgrade/dropableframe.h"
#include "upgrade/localupgradepackagehandler.h"
#include "upgrade/packagemenubutton.h"
#include "upgrade/storedpackages.h"
#include "support/menubuttondriver.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <sys/time.h>

using namespace __LocalUpgradeSelectDialog;

namespace {

// A package folder in the store with its info.xml, dated secondsAgo in the past.
QString makePackage(const QString &name, const QString &packageName, int secondsAgo, bool readable = true)
{
    // Each failure on the way returns an empty string, which init looks for. On success the result
    // is an absolute path that tests compare with the listed folders and use as entry keys.
    const QString folder = LocalUpgradePackageHandler::tmpFolderPath() + QLatin1Char('/') + name;
    if (!QDir().mkpath(folder))
        return {};
    QFile info(folder + QStringLiteral("/info.xml"));
    if (!info.open(QIODevice::WriteOnly))
        return {};
    if (readable) {
        LocalUpgradeHelperFunc::PackageInfoXmlValue value;
        // The id is the folder name and so differs between packages, while the package name may
        // repeat.
        value.package_id = name;
        value.package_name = packageName;
        value.series = QStringLiteral("ZB");
        value.model = QStringLiteral("ZB-A1");
        value.sw_version = QStringLiteral("1.2.3");
        info.write(LocalUpgradeHelperFunc::packageInfoXmlValueToXmlData(value));
    } else {
        // The file exists but cannot be parsed, which is the case the listing has to leave out.
        info.write("not xml at all");
    }
    info.close();
    // The folder itself is dated, and only now, because creating info.xml in it set its
    // modification time to the present. With 300 and 10 seconds the two readable packages lie 290
    // seconds apart without any waiting.
    const qint64 when = QDateTime::currentSecsSinceEpoch() - secondsAgo;
    // The first value is the access time, the second the modification time, each as seconds and
    // microseconds.
    const timeval times[2] = {{when, 0}, {when, 0}};
    ::utimes(QFile::encodeName(folder).constData(), times);
    return QDir(folder).absolutePath();
}

// Fills a menu the way the button does before it opens one.
void fillMenu(PackageMenuButton &button, QMenu &menu)
{
    // The size depends on the number of entries, so items must be added to the button before this
    // is called.
    const QSize size = button.menuSize();
    menu.setFixedSize(size);
    button.layout->setupMenu(&menu);
    // The button is only lent the menu. Each caller sets this pointer back to null before its
    // local QMenu is destroyed, or the button would delete a menu it does not own.
    button.menu = &menu;
    QObject::connect(&menu, &QMenu::triggered, &button, &ListMenuButton::actionTriggered);
}

// The tests take line i for entry i, so they count on the layout creating the lines in the order
// of addItem.
QList<_PackageMenuItem *> lines(QMenu &menu)
{
    return menu.findChildren<_PackageMenuItem *>();
}

} // namespace

// The tests for choosing and deleting use real folders as keys, since the button ignores a choice
// whose folder no longer exists.
class tst_PackageMenuButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void storedPackagesNewestFirst();
    void menuHeights_data();
    void menuHeights();
    void openMenuShowsEntriesWhole_data();
    void openMenuShowsEntriesWhole();
    void choosing();
    void deleting();
    void currentIndexAndClear();
    void drops_data();
    void drops();

private:
    // Index 0 is the old package, 1 the new one and 2 the unreadable one: the order they were made
    // in, not the order in which they are listed.
    QStringList _folders;
};

// Done once, before the first button exists, because the tests compare line heights with what the
// font and padding ask for.
void tst_PackageMenuButton::initTestCase()
{
    // The drop-down is laid out with the program's font and style sheet, as a user sees it.
    Startup::applyLook(*qApp);
}

void tst_PackageMenuButton::init()
{
    // The whole store goes, so each row starts from the same three folders even after a test has
    // removed one.
    QDir(LocalUpgradePackageHandler::tmpFolderPath()).removeRecursively();
    // The unreadable package is the newest of the three, so it would come first in the list if it
    // were not left out.
    _folders = {makePackage(QStringLiteral("old"), QStringLiteral("Firmware"), 300),
                makePackage(QStringLiteral("new"), QStringLiteral("Firmware"), 10),
                makePackage(QStringLiteral("broken"), QStringLiteral("Broken"), 5, false)};
    // makePackage reports failure as an empty string, so a store that could not be set up stops
    // the test here.
    QVERIFY(!_folders.contains(QString()));
}

void tst_PackageMenuButton::storedPackagesNewestFirst()
{
    const QList<StoredPackage> packages = storedPackages();
    QCOMPARE(packages.size(), 2); // the unreadable info.xml is no package
    // The folder dated 10 seconds back comes before the one dated 300 seconds back.
    QCOMPARE(packages.at(0).folder, _folders.at(1));
    QCOMPARE(packages.at(1).folder, _folders.at(0));
    // One name, two folders: told apart by the folder.
    QCOMPARE(packages.at(0).info.package_name, packages.at(1).info.package_name);
}

void tst_PackageMenuButton::menuHeights_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("scrolls");
    // The heights follow 6 + 22 for each entry, up to five entries: one gives 28, five give 116.
    // Six would need 138, but the height stays at 116 and the list scrolls.
    QTest::newRow("none") << 0 << 6 << false;
    QTest::newRow("one") << 1 << 28 << false;
    QTest::newRow("five") << 5 << 116 << false;
    QTest::newRow("six") << 6 << 116 << true;
}

void tst_PackageMenuButton::menuHeights()
{
    QFETCH(int, entries);
    QFETCH(int, height);
    QFETCH(bool, scrolls);
    PackageMenuButton button;
    button.resize(200, 28);
    for (int i = 0; i < entries; ++i)
        button.addItem(QStringLiteral("key%1").arg(i), QStringLiteral("line %1").arg(i));
    // The menu takes its width from the button, here 200, and only the height from its entries.
    QCOMPARE(button.menuSize(), QSize(200, height));
    QMenu menu;
    fillMenu(button, menu);
    // The menu is this function's: a failed check must not leave the button to delete it.
    const auto release = qScopeGuard([&button] { button.menu = nullptr; });
    QCOMPARE(lines(menu).size(), entries);
    // popup returns at once, unlike exec, so the checks below run while the menu is open.
    menu.popup(QPoint(0, 0));
    auto *area = menu.findChild<_PackageMenuWidget *>();
    QVERIFY(area);
    QTRY_VERIFY(area->isVisible());
    // A maximum of 0 means that the list fits and there is nothing to scroll.
    QCOMPARE(area->verticalScrollBar()->maximum() > 0, scrolls);
    // The menu holds its list whole, frame and margins of the style included: a menu shorter
    // than it wants scrolls with arrows of its own and cuts its rows.
    QVERIFY2(menu.sizeHint().height() <= menu.height(),
             qPrintable(QStringLiteral("%1 wanted, %2 given").arg(menu.sizeHint().height()).arg(menu.height())));
    // At the top scroll position only the first five lines must be in view; mid also accepts a
    // shorter list. mapTo puts each line into the coordinates of the viewport before the two are
    // compared.
    for (const _PackageMenuItem *line : lines(menu).mid(0, 5))
        QVERIFY(area->viewport()->rect().contains(QRect(line->mapTo(area->viewport(), QPoint()), line->size())));
}

void tst_PackageMenuButton::openMenuShowsEntriesWhole_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("one") << 1 << false;
    QTest::newRow("two") << 2 << false;
    QTest::newRow("as many as it shows") << 5 << false;
    QTest::newRow("more than it shows") << 12 << true;
}

// What the open drop-down draws: every line it shows as tall as its text and padding need, whole
// inside the list and the list inside the drop-down, its delete button inside the line; it
// scrolls only when there are more entries than it shows.
void tst_PackageMenuButton::openMenuShowsEntriesWhole()
{
    QFETCH(int, entries);
    QFETCH(bool, scrolls);
    QWidget window;
    auto *button = new PackageMenuButton(&window);
    button->setGeometry(10, 10, 400, 28);
    // Ten dates from 10 to 19 repeat after ten entries, so the lines stay equally long while the
    // keys still differ.
    for (int i = 0; i < entries; ++i)
        button->addItem(QStringLiteral("key%1").arg(i), QStringLiteral("ZX100 firmware 4.9 (1 MB) - 2026/12/1%1").arg(i % 10));
    window.resize(420, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Problems are collected and checked after the menu has closed. A check macro inside the
    // lambda would leave only the lambda, with the menu still open.
    QStringList faults;
    bool scrolled = false;
    int shown = 0;
    whileMenuOpen(*button, [&](QMenu *menu) {
        // Lets pending layout and show events run, so the sizes measured below are the final ones.
        QCoreApplication::processEvents();
        auto *area = menu->findChild<_PackageMenuWidget *>();
        if (!area) {
            faults << QStringLiteral("no list");
            // This early way out must close the menu too, just like the normal end of the lambda.
            button->closeMenu();
            return;
        }
        scrolled = area->verticalScrollBar()->maximum() > 0;
        const QRect list(area->mapTo(menu, QPoint()), area->size());
        if (!menu->rect().contains(list))
            faults << QStringLiteral("list %1 outside the drop-down %2").arg(QDebug::toString(list), QDebug::toString(menu->rect()));
        for (const _PackageMenuItem *line : lines(*menu)) {
            const QRect at(line->mapTo(area->viewport(), QPoint()), line->size());
            if (!area->viewport()->rect().intersects(at))
                continue; // scrolled out of view
            ++shown;
            if (!area->viewport()->rect().contains(at))
                faults << QStringLiteral("%1 cut by the list %2").arg(QDebug::toString(at), QDebug::toString(area->viewport()->rect()));
            if (line->height() < line->sizeHint().height())
                faults << QStringLiteral("line %1 high, its text needs %2").arg(line->height()).arg(line->sizeHint().height());
            if (!line->rect().contains(line->deleteButton()->geometry()))
                faults << QStringLiteral("delete button %1 cut by its line").arg(QDebug::toString(line->deleteButton()->geometry()));
        }
        button->closeMenu();
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    QCOMPARE(scrolled, scrolls);
    // Keeps the test from passing with no line looked at: two entries need two shown lines, twelve
    // need at least five.
    QVERIFY(shown >= qMin(entries, 5));
}

void tst_PackageMenuButton::choosing()
{
    PackageMenuButton button;
    button.resize(200, 28);
    button.addItem(_folders.at(1), QStringLiteral("Firmware (new)"));
    button.addItem(_folders.at(0), QStringLiteral("Firmware (old)"));
    QSignalSpy changed(&button, &PackageMenuButton::currentIndexChanged);
    {
        QMenu menu;
        fillMenu(button, menu);
        lines(menu).at(1)->click();
        // The button shows the package name, not the text of the line, so both entries would read
        // the same here and only the index tells them apart.
        QCOMPARE(button.text(), QStringLiteral("Firmware"));
        QCOMPARE(button.currentIndex(), 1);
        QCOMPARE(changed.count(), 1);
        // The same entry again: nothing new.
        lines(menu).at(1)->click();
        QCOMPARE(changed.count(), 1);
        button.menu = nullptr;
    }
    {
        // A folder that went after the menu opened changes nothing.
        QMenu menu;
        fillMenu(button, menu);
        // Entry 0 has this folder as its key, so its line is now out of date while entry 1 stays
        // chosen.
        QVERIFY(QDir(_folders.at(1)).removeRecursively());
        lines(menu).at(0)->click();
        QCOMPARE(button.currentIndex(), 1);
        QCOMPARE(changed.count(), 1);
        button.menu = nullptr;
    }
}

void tst_PackageMenuButton::deleting()
{
    PackageMenuButton button;
    button.resize(200, 28);
    button.addItem(_folders.at(0), QStringLiteral("Firmware (old)"));
    QSignalSpy deleted(&button, &PackageMenuButton::itemDelete);
    QSignalSpy changed(&button, &PackageMenuButton::currentIndexChanged);
    QMenu menu;
    fillMenu(button, menu);
    // The delete button sits inside the line, and its click must not also count as choosing that
    // line.
    lines(menu).at(0)->deleteButton()->click();
    QCOMPARE(deleted.count(), 1);
    // The signal carries the key given to addItem, so the receiver knows which folder is meant
    // without an index.
    QCOMPARE(deleted.first().at(0).toString(), _folders.at(0));
    QCOMPARE(changed.count(), 0);
    button.menu = nullptr;
}

void tst_PackageMenuButton::currentIndexAndClear()
{
    PackageMenuButton button;
    button.addItem(_folders.at(0), QStringLiteral("Firmware (old)"));
    QSignalSpy changed(&button, &PackageMenuButton::currentIndexChanged);
    button.clear(); // -1 already: nothing
    QCOMPARE(changed.count(), 0);
    button.addItem(_folders.at(0), QStringLiteral("Firmware (old)"));
    button.setCurrentIndex(0);
    QCOMPARE(button.text(), QStringLiteral("Firmware"));
    button.setCurrentIndex(7); // stored as it is, shows nothing
    QCOMPARE(button.currentIndex(), 7);
    QCOMPARE(button.text(), QString());
    button.setCurrentIndex(-1);
    button.setCurrentIndex(-1);
    // The three changes are -1 to 0, 0 to 7 and 7 to -1. Setting -1 a second time adds none.
    QCOMPARE(changed.count(), 3);
    button.setCurrentIndex(0);
    button.clear();
    QCOMPARE(button.currentIndex(), -1);
    // Going to 0 and being cleared back to -1 add two more changes, which makes five.
    QCOMPARE(changed.count(), 5);
    QCOMPARE(button.text(), QString());
}

void tst_PackageMenuButton::drops_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("taken");
    // The name must end in .zpkg in small letters, and earlier dots do not matter.
    QTest::newRow("two dots") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a.b.zpkg"))} << true;
    QTest::newRow("capitals") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/A.ZPKG"))} << false;
    QTest::newRow("the bare word") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/zpkg"))} << false;
    QTest::newRow("ends in a dot") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/x."))} << false;
    QTest::newRow("not local") << QList<QUrl>{QUrl(QStringLiteral("https://127.0.0.1/p.zpkg"))} << false;
    // There is no first url to look at, so the frame has to refuse before it reads one.
    QTest::newRow("no url") << QList<QUrl>{} << false;
    QTest::newRow("file url with line breaks")
        << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("file:///tmp/p\r\n.zpkg"))} << true;
    QTest::newRow("only the first counts")
        << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/x.txt")),
                       QUrl::fromLocalFile(QStringLiteral("/tmp/y.zpkg"))}
        << false;
}

void tst_PackageMenuButton::drops()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, taken);
    DropableFrame frame;
    // The events below hold only a pointer to this object, so it must outlive them.
    QMimeData data;
    data.setUrls(urls);
    // Both copy and move are offered, so the check below shows that the frame settles on copy.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the frame's answer can be read from the event on the next
    // line.
    QCoreApplication::sendEvent(&frame, &enter);
    QCOMPARE(enter.isAccepted(), taken);
    QCOMPARE(enter.dropAction(), taken ? Qt::CopyAction : Qt::IgnoreAction);
    // Refused rows end here. That includes the row with no urls, for which first() in the last
    // check would not be allowed.
    if (!taken)
        return;
    QSignalSpy dropped(&frame, &DropableFrame::sig_filePath);
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
    QCOMPARE(dropped.count(), 1);
    // The path is passed on as toLocalFile gives it, line breaks included, so a receiver must be
    // ready for them.
    QCOMPARE(dropped.first().at(0).toString(), urls.first().toLocalFile());
}

// Creates the application object that initTestCase reaches through qApp.
QTEST_MAIN(tst_PackageMenuButton)
#include "tst_packagemenubutton.moc"
