/*
 * Checks how a table's column view handler restores, changes and saves hidden columns and widths.
 * A test writes lists to the settings, builds a DeviceTable and calls its init, which applies
 * them; later resizes and menu clicks are written back. The lists are keyed by column name and
 * kept apart by kind (D or G) and by local or remote place. Saves and menu effects may arrive only
 * after the event loop has run, so the tests poll for them, and MenuProbe has to be set up before
 * a menu opens because the menu blocks until it closes.
 */
#include "support/columnsmenu.h"
#include "support/menuprobe.h"

#include "core/mysetting.h"
#include "widgets/mytablewidget.h"

#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// No test stores or sets a width of 100, so a column that has it was left alone.
constexpr int kDefaultWidth = 100;

// Searches every column for one text.
class TextFilter final : public MyTableWidget::ItemDisplayFilter
{
public:
    explicit TextFilter(const QString &text)
        : text(text)
    {
    }
    QString filterText() const override { return text; }
    QString text;
};

// A device table as the owners set it up: a fixed first column, three keyed ones.
struct DeviceTable
{
    // Keys are set before init runs, since init finds a column's stored state by its key. Column 0
    // gets no key; it is the one passed to init as fixed. The header labels are also the texts the
    // menu tests expect on the column buttons.
    DeviceTable()
    {
        table.setColumnCount(4);
        table.setHorizontalHeaderLabels({"#", "IP", "Name", "Group"});
        table.horizontalHeader()->setDefaultSectionSize(kDefaultWidth);
        table.columnViewHandler()->setColumnKey(1, QStringLiteral("D_LIST_IP"));
        table.columnViewHandler()->setColumnKey(2, QStringLiteral("D_LIST_DEV_NAME"));
        table.columnViewHandler()->setColumnKey(3, QStringLiteral("D_LIST_GROUP"));
        table.setRowCount(2);
        const QList<QStringList> rows{{"1", "10.0.0.5", "Room", "Group A"}, {"2", "10.0.0.6", "Hall", "Group A"}};
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < 4; ++c)
                table.setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
        }
    }
    void init(bool remote = false, bool groupKind = false) { table.columnViewHandler()->init(remote, groupKind, {0}); }

    // The widths the columns have when shown.
    QList<int> widths()
    {
        // Qt reports a width of 0 for a hidden column, so each one is shown for the reading and
        // then put back as it was.
        QList<int> result;
        for (int c = 0; c < table.columnCount(); ++c) {
            const bool hidden = table.isColumnHidden(c);
            table.setColumnHidden(c, false);
            result.append(table.columnWidth(c));
            table.setColumnHidden(c, hidden);
        }
        return result;
    }
    // Column numbers count from 0 with the fixed column included, so Name is 2 and Group is 3.
    QList<int> hiddenColumns() const
    {
        QList<int> result;
        for (int c = 0; c < table.columnCount(); ++c) {
            if (table.isColumnHidden(c))
                result.append(c);
        }
        return result;
    }
    QList<int> visibleRows() const
    {
        QList<int> result;
        for (int r = 0; r < table.rowCount(); ++r) {
            if (!table.isRowHidden(r))
                result.append(r);
        }
        return result;
    }

    MyTableWidget table;
};

QString stored(int field, bool remote = false)
{
    return MySetting::loadDeviceListSettings(field, remote);
}

// Chooses between the G and D list, as hideField does for the hidden columns. Passing !groupKind
// gives the list that must stay untouched.
int widthField(bool groupKind)
{
    return groupKind ? MySetting::GColWidthList : MySetting::DColWidthList;
}

int hideField(bool groupKind)
{
    return groupKind ? MySetting::GColHideList : MySetting::DColHideList;
}

} // namespace

// The hidden columns and widths of a device table, kept in the settings file by column key.
class tst_ColumnViewHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    // init applies the lists of its own kind and location only, by exact key.
    void restoresStoredState_data();
    void restoresStoredState();
    // What is written back: every non-fixed column, hidden ones with their stored width or -1.
    void savesWidths_data();
    void savesWidths();
    void fittedWidthIsShownNotStored_data();
    void fittedWidthIsShownNotStored();
    void resizeBelowMinimumSnapsBack();
    void headerMenuWithoutClickSavesHideListUnchanged();
    // Clicks apply once the menu has gone, are saved, and re-run the row filter.
    void headerMenuClicksHideAndShowColumns();
    void cornerButtonOpensTheSameMenu();
};

// Qt Test runs this before each test function and each data row, so no row sees lists saved by the
// one before.
void tst_ColumnViewHandler::init()
{
    QFile::remove(MySetting::getInstance()->settingsFilePath());
}

// remote and groupKind describe the table, storedRemote and storedGroupKind the place the lists
// are written to. The lists apply only where both pairs agree; in the other rows the table must
// keep its defaults.
void tst_ColumnViewHandler::restoresStoredState_data()
{
    QTest::addColumn<bool>("remote");
    QTest::addColumn<bool>("groupKind");
    QTest::addColumn<bool>("storedRemote");
    QTest::addColumn<bool>("storedGroupKind");
    QTest::addColumn<QString>("hideText");
    QTest::addColumn<QString>("widthText");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QList<int>>("widths");

    const QString hide = QStringLiteral("D_LIST_DEV_NAME");
    const QString widths = QStringLiteral("D_LIST_IP:120,D_LIST_DEV_NAME:90,D_LIST_GROUP:0");
    // Column 0 is fixed and keeps 100, IP and Name take 120 and 90, and Group's stored 0 becomes
    // 32. Name is hidden in these rows, and 90 is the width it has once shown.
    const QList<int> applied{kDefaultWidth, 120, 90, 32};
    const QList<int> untouched{kDefaultWidth, kDefaultWidth, kDefaultWidth, kDefaultWidth};

    QTest::newRow("D lists, stored 0 comes back as 32")
        << false << false << false << false << hide << widths << QList<int>{2} << applied;
    QTest::newRow("G lists") << false << true << false << true << hide << widths << QList<int>{2} << applied;
    QTest::newRow("D table does not read the G lists")
        << false << false << false << true << hide << widths << QList<int>{} << untouched;
    QTest::newRow("G table does not read the D lists")
        << false << true << false << false << hide << widths << QList<int>{} << untouched;
    QTest::newRow("remote table reads the remote value")
        << true << false << true << false << hide << widths << QList<int>{2} << applied;
    QTest::newRow("local table does not read the remote value")
        << false << false << true << false << hide << widths << QList<int>{} << untouched;
    QTest::newRow("remote table does not read the local value")
        << true << false << false << false << hide << widths << QList<int>{} << untouched;
    QTest::newRow("keys compare exactly") << false << false << false << false << "d_list_dev_name"
                                          << "d_list_ip:120" << QList<int>{} << untouched;
    QTest::newRow("stored -1 is passed on and changes nothing")
        << false << false << false << false << "" << "D_LIST_IP:-1" << QList<int>{} << untouched;
    QTest::newRow("entry without a width is ignored")
        << false << false << false << false << "" << "D_LIST_IP,D_LIST_GROUP:70" << QList<int>{}
        << QList<int>{kDefaultWidth, kDefaultWidth, kDefaultWidth, 70};
    QTest::newRow("several hidden, unknown keys ignored")
        << false << false << false << false << "D_LIST_GONE,D_LIST_GROUP,D_LIST_IP" << "" << QList<int>{1, 3}
        << untouched;
}

// The lists are saved before the table exists, because init is the step that reads them.
void tst_ColumnViewHandler::restoresStoredState()
{
    QFETCH(bool, remote);
    QFETCH(bool, groupKind);
    QFETCH(bool, storedRemote);
    QFETCH(bool, storedGroupKind);
    QFETCH(QString, hideText);
    QFETCH(QString, widthText);
    QFETCH(QList<int>, hidden);
    QFETCH(QList<int>, widths);

    MySetting::saveDeviceListSettings(hideField(storedGroupKind), hideText, storedRemote);
    MySetting::saveDeviceListSettings(widthField(storedGroupKind), widthText, storedRemote);
    DeviceTable t;
    t.init(remote, groupKind);
    QCOMPARE(t.hiddenColumns(), hidden);
    QCOMPARE(t.widths(), widths);
}

// The expected text names the three keyed columns in column order and leaves out the fixed one. A
// visible column is saved with its current width, so in the third row the resize turns a stored
// 120 for IP into 150.
void tst_ColumnViewHandler::savesWidths_data()
{
    QTest::addColumn<bool>("remote");
    QTest::addColumn<bool>("groupKind");
    QTest::addColumn<QString>("hideText");
    QTest::addColumn<QString>("widthText");
    QTest::addColumn<int>("resizeTo"); // width given to column 1 after init; 0 for none
    QTest::addColumn<QString>("expected");

    QTest::newRow("first init without widths saves at once")
        << false << false << "" << "" << 0 << "D_LIST_IP:100,D_LIST_DEV_NAME:100,D_LIST_GROUP:100";
    QTest::newRow("hidden column without a stored width saved as -1")
        << false << false << "D_LIST_GROUP" << "" << 0 << "D_LIST_IP:100,D_LIST_DEV_NAME:100,D_LIST_GROUP:-1";
    QTest::newRow("resize saved; hidden column keeps its stored width, 0 as 32")
        << false << false << "D_LIST_GROUP" << "D_LIST_IP:120,D_LIST_DEV_NAME:90,D_LIST_GROUP:0" << 150
        << "D_LIST_IP:150,D_LIST_DEV_NAME:90,D_LIST_GROUP:32";
    QTest::newRow("G kind, remote") << true << true << "D_LIST_DEV_NAME" << "D_LIST_DEV_NAME:77" << 60
                                    << "D_LIST_IP:60,D_LIST_DEV_NAME:77,D_LIST_GROUP:100";
}

void tst_ColumnViewHandler::savesWidths()
{
    QFETCH(bool, remote);
    QFETCH(bool, groupKind);
    QFETCH(QString, hideText);
    QFETCH(QString, widthText);
    QFETCH(int, resizeTo);
    QFETCH(QString, expected);

    MySetting::saveDeviceListSettings(hideField(groupKind), hideText, remote);
    MySetting::saveDeviceListSettings(widthField(groupKind), widthText, remote);
    DeviceTable t;
    t.init(remote, groupKind);
    // With resizeTo 0 nothing touches the table after init, so the saved text can come only from
    // init itself.
    if (resizeTo > 0)
        t.table.setColumnWidth(1, resizeTo);
    // The comparison is repeated while events are processed, which lets a delayed save run; a
    // plain QCOMPARE could read the list too early.
    QTRY_COMPARE_WITH_TIMEOUT(stored(widthField(groupKind), remote), expected, 3000);
    // Nothing went to the lists of the other kind or place.
    QVERIFY(stored(widthField(!groupKind), remote).isEmpty());
    QVERIFY(stored(widthField(groupKind), !remote).isEmpty());
}

// Both rows start from stored widths of 120, 90 and 150, with IP fitted to 60 and Group to its
// minimum of 80. A fitted width must not reach the settings, so resizing Name saves IP as 120 and
// not as 60. Resizing IP itself replaces its 120 with 110.
void tst_ColumnViewHandler::fittedWidthIsShownNotStored_data()
{
    QTest::addColumn<int>("resized"); // the column the user resizes to 110 after the fits
    QTest::addColumn<QString>("expected");

    QTest::newRow("another column: the fitted ones keep their stored widths")
        << 2 << "D_LIST_IP:120,D_LIST_DEV_NAME:110,D_LIST_GROUP:150";
    QTest::newRow("a fitted column: what the user gives it is stored")
        << 1 << "D_LIST_IP:110,D_LIST_DEV_NAME:90,D_LIST_GROUP:150";
}

void tst_ColumnViewHandler::fittedWidthIsShownNotStored()
{
    QFETCH(int, resized);
    QFETCH(QString, expected);

    MySetting::saveDeviceListSettings(MySetting::DColWidthList, QStringLiteral("D_LIST_IP:120,D_LIST_DEV_NAME:90,D_LIST_GROUP:150"),
                                      false);
    DeviceTable t;
    t.init();
    MyTableWidget::ColumnViewHandler *view = t.table.columnViewHandler();
    view->setMinimumColumnWidth(3, 80);
    view->showFittedWidth(1, 60);
    // Never below the column's minimum, fit or not.
    view->showFittedWidth(3, 40);
    QCOMPARE(t.table.columnWidth(1), 60);
    QCOMPARE(t.table.columnWidth(3), 80);
    // This resize is what triggers the save; the expected text then tells stored widths from
    // merely fitted ones.
    t.table.setColumnWidth(resized, 110);
    QTRY_COMPARE_WITH_TIMEOUT(stored(MySetting::DColWidthList), expected, 3000);
    // Saving 150 for Group must not bring that width back on screen.
    QCOMPARE(t.table.columnWidth(3), 80);
}

// The minimum counts only from init on: with a minimum of 80, a resize to 40 sticks before init
// and becomes 80 after it.
void tst_ColumnViewHandler::resizeBelowMinimumSnapsBack()
{
    MySetting::saveDeviceListSettings(MySetting::DColWidthList, QStringLiteral("D_LIST_IP:120"), false);
    DeviceTable t;
    t.table.columnViewHandler()->setMinimumColumnWidth(1, 80);
    QCOMPARE(t.table.columnViewHandler()->minimumColumnWidth(1), 80);
    // Before init the handler leaves the columns alone.
    t.table.setColumnWidth(1, 40);
    QCOMPARE(t.table.columnWidth(1), 40);

    t.init();
    // The stored 120 replaces the 40 set before init.
    QCOMPARE(t.table.columnWidth(1), 120);
    t.table.setColumnWidth(1, 40);
    QCOMPARE(t.table.columnWidth(1), 80);
    // The snapped width is what gets saved, 80 and not 40, and the two columns without a stored
    // width are added with their current 100.
    QTRY_COMPARE_WITH_TIMEOUT(stored(MySetting::DColWidthList), QStringLiteral("D_LIST_IP:80,D_LIST_DEV_NAME:100,D_LIST_GROUP:100"),
                              3000);
    // Hiding is no resize below the minimum.
    t.table.setColumnHidden(1, true);
    QVERIFY(t.table.isColumnHidden(1));
}

// Opening and closing the menu without a choice still saves the hide list, taken from the table
// and not from the settings.
void tst_ColumnViewHandler::headerMenuWithoutClickSavesHideListUnchanged()
{
    MySetting::saveDeviceListSettings(MySetting::DColHideList, QStringLiteral("D_LIST_DEV_NAME"), false);
    DeviceTable t;
    t.table.show();
    t.init();
    // Someone else's write since: the menu saves what this table shows.
    MySetting::saveDeviceListSettings(MySetting::DColHideList, QStringLiteral("D_LIST_GROUP"), false);
    QSignalSpy context(&t.table, &MyTableWidget::sig_columnDisplayContextChanged);

    QStringList offered;
    // The probe's timer fires inside the menu's event loop and records the entries; the probe then
    // closes the menu, as if the user had picked nothing. A checked button stands for a hidden
    // column.
    MenuProbe probe([&](QMenu *menu) {
        for (QPushButton *button : columnButtons(menu))
            offered.append(button->text() + (button->isChecked() ? QStringLiteral(" hidden") : QString()));
    });
    // Emitting the header's signal stands in for a right click. The call returns only when the
    // menu has closed, so the probe has already run when the next line checks it.
    Q_EMIT t.table.horizontalHeader()->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(probe.inspected);
    QCOMPARE(offered, QStringList({"IP", "Name hidden", "Group"}));

    // The settings held D_LIST_GROUP just before, so a match proves that the menu wrote the list.
    QTRY_COMPARE_WITH_TIMEOUT(stored(MySetting::DColHideList), QStringLiteral("D_LIST_DEV_NAME"), 3000);
    QCOMPARE(t.hiddenColumns(), QList<int>{2});
    // wait() returns false when the signal stays away for 300 ms: with no column changed, there is
    // nothing for the row filter to redo.
    QVERIFY(!context.wait(300));
}

void tst_ColumnViewHandler::headerMenuClicksHideAndShowColumns()
{
    MySetting::saveDeviceListSettings(MySetting::DColHideList, QStringLiteral("D_LIST_DEV_NAME"), false);
    DeviceTable t;
    t.table.show();
    t.init();
    // Only the group column holds the text, so hiding it empties the list.
    t.table.setItemDisplayFilter(new TextFilter(QStringLiteral("Group A")));
    // Both rows have Group A in column 3, so both have to be visible before that column is hidden.
    QTRY_COMPARE_WITH_TIMEOUT(t.visibleRows(), QList<int>({0, 1}), 2000);
    QSignalSpy context(&t.table, &MyTableWidget::sig_columnDisplayContextChanged);

    // One click per opening: a click closes the menu.
    const auto clickEntry = [&t](int entry) {
        const QList<int> before = t.hiddenColumns();
        MenuProbe probe([&](QMenu *menu) {
            const QList<QPushButton *> buttons = columnButtons(menu);
            // A failed QCOMPARE leaves only this lambda, and the test goes on. Here it also keeps
            // buttons.at(entry) within range.
            QCOMPARE(buttons.size(), 3);
            QTest::mouseClick(buttons.at(entry), Qt::LeftButton);
            // Nothing changes under the closing menu.
            QCOMPARE(t.hiddenColumns(), before);
        });
        Q_EMIT t.table.horizontalHeader()->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(probe.inspected);
    };
    clickEntry(2); // hide Group
    // The change comes after the menu call has returned, so it is awaited before the next click;
    // otherwise that click would start from the old columns.
    QTRY_COMPARE_WITH_TIMEOUT(t.hiddenColumns(), QList<int>({2, 3}), 2000);
    clickEntry(1); // show Name
    QTRY_COMPARE_WITH_TIMEOUT(t.hiddenColumns(), QList<int>{3}, 2000);
    // Read without waiting: the hide list has to be saved by the time the columns have changed.
    QCOMPARE(stored(MySetting::DColHideList), QStringLiteral("D_LIST_GROUP"));
    // One signal for each of the two clicks.
    QTRY_COMPARE_WITH_TIMEOUT(context.size(), 2, 2000);
    // Showing Name does not bring rows back, since Room and Hall do not contain the text.
    QTRY_COMPARE_WITH_TIMEOUT(t.visibleRows(), QList<int>{}, 2000);
}

void tst_ColumnViewHandler::cornerButtonOpensTheSameMenu()
{
    DeviceTable t;
    t.table.resize(500, 200);
    t.table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.table));
    t.init();
    t.table.columnViewHandler()->setCornerButtonEnabled(true);
    // Enabling twice must not add a second button; the count below expects one.
    t.table.columnViewHandler()->setCornerButtonEnabled(true);

    // Only direct children of type QPushButton count. Qt's own corner button is a QAbstractButton
    // of another class, so it is not found here.
    const QList<QPushButton *> corners = t.table.findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(corners.size(), 1);
    QPushButton *corner = corners.constFirst();
    QCOMPARE(corner->text(), QStringLiteral("..."));
    QCOMPARE(corner->toolTip(), QStringLiteral("List View"));
    // A new row may change the vertical header, and the button has to keep filling the corner
    // between the two headers.
    t.table.insertRow(0);
    QTRY_COMPARE_WITH_TIMEOUT(corner->geometry(),
                              QRect(0, 0, t.table.verticalHeader()->width(), t.table.horizontalHeader()->height()),
                              2000);

    QStringList offered;
    QPoint menuAt;
    MenuProbe probe([&](QMenu *menu) {
        QVERIFY(menu);
        menuAt = menu->pos();
        for (QPushButton *button : columnButtons(menu))
            offered.append(button->text());
    });
    QTest::mouseClick(corner, Qt::LeftButton);
    QVERIFY(probe.inspected);
    QCOMPARE(offered, QStringList({"IP", "Name", "Group"}));
    // The menu opens at the table's top-left corner in screen coordinates, wherever on the button
    // the click fell.
    QCOMPARE(menuAt, t.table.mapToGlobal(QPoint(0, 0)));

    t.table.columnViewHandler()->setCornerButtonEnabled(false);
    // No events are processed in between, so disabling must remove the button at once and not by a
    // deferred delete.
    QVERIFY(t.table.findChildren<QPushButton *>(Qt::FindDirectChildrenOnly).isEmpty());
}

QTEST_MAIN(tst_ColumnViewHandler)
#include "tst_columnviewhandler.moc"
