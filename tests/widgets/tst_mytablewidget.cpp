/*
 * Runs a table widget with a replaceable row filter over four fixed rows and checks what it shows,
 * signals and hands to a drag. Installing a filter, editing a cell or changing a count leads to a
 * filter pass that runs later from a timer, so the tests wait or poll for its result. A row hidden
 * by hand often serves as a marker: it reappears once a pass has run and found it matching.
 * Expected row numbers refer to the order in fill(), counted from 0.
 */
#include "widgets/mytablewidget.h"

#include <QApplication>
#include <QDrag>
#include <QElapsedTimer>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A filter with every answer settable; it reports its own deletion.
class TestFilter final : public MyTableWidget::ItemDisplayFilter
{
public:
    explicit TestFilter(const QString &text, bool *deleted = nullptr)
        : text(text)
        , deleted(deleted)
    {
    }
    // The flag is written through a pointer, so it has to outlive the filter; tests that pass one
    // declare it outside the table's scope.
    ~TestFilter() override
    {
        if (deleted)
            *deleted = true;
    }

    // Both ends are included, so first and last column 1 accept exactly column 1.
    bool acceptsColumn(int, int column) const override { return column >= firstColumn && column <= lastColumn; }
    bool filterOnCountChange() const override { return onCountChange; }
    Qt::CaseSensitivity caseSensitive() const override { return cs; }
    bool keepBlankRows() const override { return keepBlank; }
    QString filterText() const override { return text; }

    QString text;
    bool *deleted = nullptr;
    int firstColumn = 0;
    int lastColumn = 1000;
    bool onCountChange = true;
    Qt::CaseSensitivity cs = Qt::CaseInsensitive;
    bool keepBlank = false;
};

// Four devices, one of them a row of blank cells (one with spaces, one without an item).
void fill(MyTableWidget &table)
{
    const QList<QStringList> rows{
        {"Room 5", "10.0.0.5", "ZB-100"},
        {"Lobby", "10.0.0.7", "zb-200"},
        {" ", "", QString()},
        {"Hall", "10.0.0.9", "ZB-300"},
    };
    table.setColumnCount(3);
    table.setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 3; ++c) {
            // A null QString leaves the cell without an item, while an empty one gets an item with
            // empty text. Row 2 needs both kinds, as a pass meets either in a blank row.
            if (!rows.at(r).at(c).isNull())
                table.setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
        }
    }
}

QList<int> visibleRows(const MyTableWidget &table)
{
    QList<int> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        if (!table.isRowHidden(r))
            rows.append(r);
    }
    return rows;
}

// Lets every timer already due fire: the filter pass restarted at 0 ms has run afterwards.
void letDueTimersFire()
{
    QTimer sentinel;
    sentinel.setSingleShot(true);
    QSignalSpy fired(&sentinel, &QTimer::timeout);
    sentinel.start(0);
    // A failure here returns from this helper alone; the test is marked as failed, but its caller
    // carries on.
    QVERIFY(fired.wait(2000));
}

} // namespace

class tst_MyTableWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Which rows the pass shows: trimmed text, case rule, accepted and hidden columns, blank rows.
    void filterShowsMatchingRows_data();
    void filterShowsMatchingRows();
    void nullFilterShowsEveryRow();
    // An edited cell re-filters only after 500 ms, and only while a filter text is set.
    void itemEditWaitsBeforeFiltering();
    // A count change runs the pass unless the filter opts out.
    void countChangeRefilters_data();
    void countChangeRefilters();
    // The count operations report changes exactly as callers rely on.
    void countOperationsEmit_data();
    void countOperationsEmit();
    void rowContextSignalOnlyAfterAChange();
    void installedFilterIsOwned();
    void dragCarriesTheCurrentRow();
};

void tst_MyTableWidget::filterShowsMatchingRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<int>("hiddenColumn");
    QTest::addColumn<bool>("keepBlank");
    QTest::addColumn<QList<int>>("visible");

    QTest::newRow("blanks only show every row") << "   " << false << 0 << 9 << -1 << false << QList<int>{0, 1, 2, 3};
    // Trimmed to "hall", which matches Hall in row 3 whatever the case.
    QTest::newRow("text is trimmed") << "  hall " << false << 0 << 9 << -1 << false << QList<int>{3};
    QTest::newRow("case-insensitive by default") << "zb-" << false << 0 << 9 << -1 << false << QList<int>{0, 1, 3};
    QTest::newRow("case-sensitive") << "ZB-" << true << 0 << 9 << -1 << false << QList<int>{0, 3};
    QTest::newRow("part of a cell matches") << "0.0.7" << false << 0 << 9 << -1 << false << QList<int>{1};
    // The addresses are in column 1 and the search starts at column 2, where the names begin with
    // ZB or zb, so no row is left.
    QTest::newRow("columns the filter refuses are not searched")
        << "10.0.0" << false << 2 << 9 << -1 << false << QList<int>{};
    QTest::newRow("accepted column range") << "10.0.0.9" << false << 1 << 1 << -1 << false << QList<int>{3};
    QTest::newRow("a hidden column is never searched") << "10.0.0.7" << false << 0 << 9 << 1 << false << QList<int>{};
    QTest::newRow("blank row hidden without keepBlankRows") << "hall" << false << 0 << 9 << -1 << false
                                                            << QList<int>{3};
    QTest::newRow("keepBlankRows keeps the all-blank row") << "hall" << false << 0 << 9 << -1 << true
                                                           << QList<int>{2, 3};
    // Row 1 matches through zb-200 and row 2 stays for being blank; rows 0 and 3 have text but no
    // match.
    QTest::newRow("keepBlankRows still filters the others") << "zb-2" << false << 0 << 9 << -1 << true
                                                            << QList<int>{1, 2};
}

void tst_MyTableWidget::filterShowsMatchingRows()
{
    QFETCH(QString, text);
    QFETCH(bool, caseSensitive);
    QFETCH(int, firstColumn);
    QFETCH(int, lastColumn);
    QFETCH(int, hiddenColumn);
    QFETCH(bool, keepBlank);
    QFETCH(QList<int>, visible);

    MyTableWidget table;
    fill(table);
    // A row hidden before must come back when it matches.
    table.setRowHidden(0, true);
    if (hiddenColumn >= 0)
        table.setColumnHidden(hiddenColumn, true);

    // The answers are set before the filter is handed over, and the table owns it from then on, so
    // the test does not delete it.
    auto *filter = new TestFilter(text);
    filter->cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    filter->firstColumn = firstColumn;
    filter->lastColumn = lastColumn;
    filter->keepBlank = keepBlank;
    table.setItemDisplayFilter(filter);
    // Polls because the pass has not run yet when setItemDisplayFilter() returns.
    QTRY_COMPARE_WITH_TIMEOUT(visibleRows(table), visible, 2000);
}

void tst_MyTableWidget::nullFilterShowsEveryRow()
{
    MyTableWidget table;
    fill(table);
    table.setItemDisplayFilter(new TestFilter(QStringLiteral("Hall")));
    // Rows have to be hidden first, or the null filter would have nothing to bring back.
    QTRY_COMPARE_WITH_TIMEOUT(visibleRows(table), QList<int>{3}, 2000);
    table.setItemDisplayFilter(nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(visibleRows(table), QList<int>({0, 1, 2, 3}), 2000);
}

void tst_MyTableWidget::itemEditWaitsBeforeFiltering()
{
    MyTableWidget table;
    fill(table);
    QSignalSpy context(&table, &MyTableWidget::sig_rowDisplayContextChanged);
    // A text of blanks matches everything, yet an edit still waits for the pass.
    table.setRowHidden(3, true);
    table.setItemDisplayFilter(new TestFilter(QStringLiteral("  ")));
    // The signal comes after the pass and means that it changed something, here row 3 reappearing.
    // Waiting for it leaves no earlier pass pending that could be mistaken for the one caused by
    // the edit.
    QVERIFY(context.wait(2000));
    QCOMPARE(visibleRows(table), QList<int>({0, 1, 2, 3}));

    // The marker: blanks match every row, so the next pass shows row 0 again, and while it stays
    // hidden no pass has run.
    table.setRowHidden(0, true);
    QElapsedTimer clock;
    clock.start();
    table.item(1, 0)->setText(QStringLiteral("Lobby 2"));
    // An immediate pass would have run by the end of this call, and row 0 would be visible.
    letDueTimersFire();
    QVERIFY(table.isRowHidden(0));
    QTRY_VERIFY_WITH_TIMEOUT(!table.isRowHidden(0), 3000);
    // Timers may fire a little early; the pass is clearly not the immediate one.
    QVERIFY2(clock.elapsed() >= 400, qPrintable(QString::number(clock.elapsed())));
    // Uses up the signal belonging to this pass, so that it cannot end one of the waits below.
    QVERIFY(context.wait(2000));

    // With an empty text an edit schedules nothing.
    table.setRowHidden(0, true);
    // Changing the filter still runs a pass, even with an empty text. It shows row 0 and signals,
    // after which the row is hidden again as the marker for the edit.
    table.setItemDisplayFilter(new TestFilter(QString()));
    QVERIFY(context.wait(2000));
    table.setRowHidden(0, true);
    table.item(1, 0)->setText(QStringLiteral("Lobby 3"));
    // Covers the edit delay and the signal delay one after the other, plus 300 ms of slack, so a
    // pass that had been scheduled would show up within it.
    QVERIFY(!context.wait(MyTableWidget::kItemEditDelayMs + MyTableWidget::kRowContextDelayMs + 300));
    QVERIFY(table.isRowHidden(0));
}

void tst_MyTableWidget::countChangeRefilters_data()
{
    QTest::addColumn<bool>("onCountChange");
    QTest::newRow("filter follows count changes") << true;
    QTest::newRow("filter opts out") << false;
}

void tst_MyTableWidget::countChangeRefilters()
{
    QFETCH(bool, onCountChange);

    MyTableWidget table;
    fill(table);
    auto *filter = new TestFilter(QStringLiteral("hall"));
    filter->onCountChange = onCountChange;
    table.setItemDisplayFilter(filter);
    QTRY_COMPARE_WITH_TIMEOUT(visibleRows(table), QList<int>{3}, 2000);

    // A freshly inserted row is still empty; only a pass hides it.
    table.insertRow(0);
    // The empty row does not match "hall" and keepBlank is false, so a pass hides it. Without a
    // pass it keeps the visible state of a new row.
    if (onCountChange) {
        QTRY_VERIFY_WITH_TIMEOUT(table.isRowHidden(0), 2000);
    } else {
        letDueTimersFire();
        QVERIFY(!table.isRowHidden(0));
    }
}

void tst_MyTableWidget::countOperationsEmit_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("rowSignals");
    QTest::addColumn<int>("columnSignals");

    // The table starts with 4 rows and 3 columns, so setting 4 rows or 3 columns changes nothing
    // and must stay silent.
    QTest::newRow("same row count") << "setRowCount 4" << 0 << 0;
    QTest::newRow("new row count") << "setRowCount 6" << 1 << 0;
    QTest::newRow("insert row") << "insertRow" << 1 << 0;
    QTest::newRow("remove row") << "removeRow" << 1 << 0;
    // Clearing is expected to report a row change once and no column change.
    QTest::newRow("clear") << "clear" << 1 << 0;
    QTest::newRow("same column count") << "setColumnCount 3" << 0 << 0;
    QTest::newRow("new column count") << "setColumnCount 2" << 0 << 1;
    QTest::newRow("insert column") << "insertColumn" << 0 << 1;
    QTest::newRow("remove column") << "removeColumn" << 0 << 1;
}

void tst_MyTableWidget::countOperationsEmit()
{
    QFETCH(QString, operation);
    QFETCH(int, rowSignals);
    QFETCH(int, columnSignals);

    MyTableWidget table;
    fill(table);
    QSignalSpy rows(&table, &MyTableWidget::sig_rowCountChanged);
    QSignalSpy columns(&table, &MyTableWidget::sig_columnCountChanged);
    const QStringList parts = operation.split(QLatin1Char(' '));
    const QString name = parts.at(0);
    // The number follows the name after a blank, as in "setRowCount 6"; operations without one get
    // 0 and do not use it.
    const int n = parts.size() > 1 ? parts.at(1).toInt() : 0;
    if (name == QLatin1String("setRowCount"))
        table.setRowCount(n);
    else if (name == QLatin1String("insertRow"))
        table.insertRow(1);
    else if (name == QLatin1String("removeRow"))
        table.removeRow(1);
    else if (name == QLatin1String("clear"))
        table.clear();
    else if (name == QLatin1String("setColumnCount"))
        table.setColumnCount(n);
    else if (name == QLatin1String("insertColumn"))
        table.insertColumn(1);
    else if (name == QLatin1String("removeColumn"))
        table.removeColumn(1);
    else
        QFAIL("unknown operation");
    // Read straight after the call with no event loop in between, so the signals have to be sent
    // from within the operation itself.
    QCOMPARE(rows.size(), rowSignals);
    QCOMPARE(columns.size(), columnSignals);
}

void tst_MyTableWidget::rowContextSignalOnlyAfterAChange()
{
    MyTableWidget table;
    fill(table);
    QSignalSpy context(&table, &MyTableWidget::sig_rowDisplayContextChanged);
    table.setItemDisplayFilter(new TestFilter(QStringLiteral("hall")));
    QVERIFY(context.wait(2000));
    // Rows 0, 1 and 2 all become hidden in this pass, yet they are reported by a single signal.
    QCOMPARE(context.size(), 1);

    // The same rows again: the pass runs, nothing changes, nobody is told.
    table.setItemDisplayFilter(new TestFilter(QStringLiteral("HALL")));
    // Case does not count by default, so HALL selects row 3 just as hall did. The wait outlasts
    // the signal's delay, so silence means that none was sent.
    QVERIFY(!context.wait(MyTableWidget::kRowContextDelayMs + 300));
    QCOMPARE(visibleRows(table), QList<int>{3});
}

void tst_MyTableWidget::installedFilterIsOwned()
{
    bool firstDeleted = false;
    bool secondDeleted = false;
    {
        MyTableWidget table;
        auto *first = new TestFilter(QStringLiteral("a"), &firstDeleted);
        table.setItemDisplayFilter(first);
        // Installing the same filter again must not delete it, or the table would be left with a
        // dangling pointer.
        table.setItemDisplayFilter(first);
        QVERIFY(!firstDeleted);
        table.setItemDisplayFilter(new TestFilter(QStringLiteral("b"), &secondDeleted));
        // The replaced filter is deleted during the call, not at some later turn of the event
        // loop.
        QVERIFY(firstDeleted);
        QVERIFY(!secondDeleted);
    }
    // The table went out of scope with the block and took its last filter with it.
    QVERIFY(secondDeleted);
}

void tst_MyTableWidget::dragCarriesTheCurrentRow()
{
    MyTableWidget table;
    table.setObjectName(QStringLiteral("deviceTable"));
    fill(table);
    table.resize(400, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    // The rectangle is in the viewport's coordinates, which is why the mouse events go to the
    // viewport and not to the table.
    const QPoint start = table.visualItemRect(table.item(1, 0)).center();
    QTest::mousePress(table.viewport(), Qt::LeftButton, Qt::NoModifier, start);
    // The press makes row 1 the current one, and that is the row the drag has to carry.
    QCOMPARE(table.currentRow(), 1);

    const auto moveTo = [&table](const QPoint &to) {
        // Built by hand so that the left button counts as held during the move. sendEvent()
        // delivers it at once, so its effect can be checked on the next line.
        QMouseEvent move(QEvent::MouseMove, to, table.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(table.viewport(), &move);
    };
    // Below the start-drag distance nothing starts.
    moveTo(start + QPoint(1, 0));
    QVERIFY(!table.findChild<QDrag *>());
    // A move of exactly the start-drag distance is enough; with a distance of 10 the pointer would
    // be 10 pixels right of the press.
    moveTo(start + QPoint(QApplication::startDragDistance(), 0));
    // The drag is finished by now; its object is still there until the event loop deletes it.
    auto *drag = table.findChild<QDrag *>();
    QVERIFY(drag);
    // The text is the row's index and the object name is that of the source table, so a receiver
    // can tell which row of which table was dropped.
    QCOMPARE(drag->mimeData()->text(), QStringLiteral("1"));
    QCOMPARE(drag->mimeData()->objectName(), QStringLiteral("deviceTable"));
    QVERIFY(!drag->pixmap().isNull());
    QTest::mouseRelease(table.viewport(), Qt::LeftButton, Qt::NoModifier, start);
}

QTEST_MAIN(tst_MyTableWidget)
#include "tst_mytablewidget.moc"
