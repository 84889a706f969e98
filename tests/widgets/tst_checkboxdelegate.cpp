/*
 * Checks a delegate that draws a check box from a cell's Qt::CheckStateRole value and toggles it
 * on a click or on Space. Real input events go to a shown table, so they pass through the view's
 * own handling first, and the tests then compare the stored value, the delegate's signals and the
 * row selection. One test reads pixels instead, to see whether a box was drawn.
 */
#include "widgets/checkboxdelegate.h"

#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// Two rows of one select column, shown so that clicks reach the delegate through the viewport.
struct SelectTable
{
    // The delegate is a child of the table, so the table is declared first and deletes the
    // delegate with itself.
    QTableWidget table{2, 1};
    CheckBoxDelegate *delegate = new CheckBoxDelegate(&table);

    SelectTable(int first, int second)
    {
        table.setItemDelegateForColumn(0, delegate);
        const int values[] = {first, second};
        for (int row = 0; row < 2; ++row) {
            auto *item = new QTableWidgetItem;
            item->setData(Qt::CheckStateRole, values[row]);
            table.setItem(row, 0, item);
        }
        table.resize(300, 200);
        // The clicks are aimed by item rectangles in the viewport, so the table gets its size and
        // is shown before a test asks for a centre.
        table.show();
    }

    QPoint centre(int row) const { return table.visualItemRect(table.item(row, 0)).center(); }
    int value(int row) const { return table.item(row, 0)->data(Qt::CheckStateRole).toInt(); }
};

} // namespace

class tst_CheckBoxDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The values are those of Qt::CheckState: 0 unchecked, 1 partly checked, 2 checked. A toggle
    // swaps 0 and 2, and a partly checked cell keeps its 1.
    void clickOnBoxToggles_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("signalCount");
        QTest::newRow("off to on") << 0 << 2 << 1;
        QTest::newRow("on to off") << 2 << 0 << 1;
        QTest::newRow("partly: written back, no signal") << 1 << 1 << 0;
    }

    void clickOnBoxToggles()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, signalCount);
        SelectTable t(before, 0);
        QSignalSpy changed(t.delegate, &CheckBoxDelegate::stateChanged);
        QSignalSpy afterChanged(t.delegate, &CheckBoxDelegate::stateAfterChanged);
        QTest::mouseClick(t.table.viewport(), Qt::LeftButton, {}, t.centre(0));
        QCOMPARE(t.value(0), after);
        QCOMPARE(changed.size(), signalCount);
        QCOMPARE(afterChanged.size(), signalCount);
        if (signalCount) {
            // Both signals carry the row and the new state as a bool, so a toggle from 0 to 2 in
            // row 0 reports (0, true).
            QCOMPARE(changed[0], (QVariantList{0, after == 2}));
            QCOMPARE(afterChanged[0], (QVariantList{0, after == 2}));
        }
        // The second row shows that only the clicked cell was written.
        QCOMPARE(t.value(1), 0);
    }

    // In a table that selects whole rows, a click on the box and Space on its cell toggle the box
    // once, with its signals, and leave the row's selection to whoever listens to them.
    void toggleInARowSelectingTable_data()
    {
        QTest::addColumn<bool>("space");
        QTest::newRow("click") << false;
        QTest::newRow("space") << true;
    }

    void toggleInARowSelectingTable()
    {
        QFETCH(bool, space);
        SelectTable t(0, 0);
        // In this mode a plain click or Space would normally toggle the selection of the row,
        // which makes the check for an unselected row meaningful.
        t.table.setSelectionMode(QAbstractItemView::MultiSelection);
        t.table.setSelectionBehavior(QAbstractItemView::SelectRows);
        QSignalSpy afterChanged(t.delegate, &CheckBoxDelegate::stateAfterChanged);
        if (space) {
            t.table.setFocus();
            // As the arrow keys move it: the current cell changes, the selection stays.
            t.table.selectionModel()->setCurrentIndex(t.table.model()->index(1, 0), QItemSelectionModel::NoUpdate);
            QTest::keyClick(&t.table, Qt::Key_Space);
        } else {
            QTest::mouseClick(t.table.viewport(), Qt::LeftButton, {}, t.centre(1));
        }
        QCOMPARE(t.value(1), 2);
        // A count of 1 also rules out a second toggle, for instance one by the delegate and one by
        // the view for the same event, which would bring the value back to 0.
        QCOMPARE(afterChanged.size(), 1);
        QCOMPARE(afterChanged[0], (QVariantList{1, true}));
        QVERIFY(!t.table.selectionModel()->isRowSelected(1, {}));
        QCOMPARE(t.value(0), 0);
    }

    void strayClicksChangeNothing()
    {
        SelectTable t(0, 0);
        QSignalSpy changed(t.delegate, &CheckBoxDelegate::stateChanged);
        // Press and release land in different rows, so neither box may take them as a click.
        QTest::mousePress(t.table.viewport(), Qt::LeftButton, {}, t.centre(0));
        QTest::mouseRelease(t.table.viewport(), Qt::LeftButton, {}, t.centre(1));
        QTest::mouseClick(t.table.viewport(), Qt::RightButton, {}, t.centre(1));
        // A release inside the cell but off the box.
        const QRect cell = t.table.visualItemRect(t.table.item(1, 0));
        QTest::mouseClick(t.table.viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(1, 1));
        QCOMPARE(t.value(0), 0);
        QCOMPARE(t.value(1), 0);
        QCOMPARE(changed.size(), 0);
    }

    void partlyCheckedShowsNoBox()
    {
        // 1 is partly checked and 2 is checked; the checked row proves that the colour count does
        // notice a drawn box.
        SelectTable t(1, 2);
        const QImage image = t.table.viewport()->grab().toImage();
        const QRect partly = t.table.visualItemRect(t.table.item(0, 0));
        const QRect on = t.table.visualItemRect(t.table.item(1, 0));
        auto distinctColours = [&](const QRect &r) {
            QSet<QRgb> colours;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    colours.insert(image.pixel(x, y));
            return colours.size();
        };
        // One colour means bare background. Trimming a pixel on each side leaves the cell's edges
        // out of the count.
        QCOMPARE(distinctColours(partly.adjusted(1, 1, -1, -1)), 1);
        QVERIFY(distinctColours(on.adjusted(1, 1, -1, -1)) > 1);
    }
};

QTEST_MAIN(tst_CheckBoxDelegate)
#include "tst_checkboxdelegate.moc"
