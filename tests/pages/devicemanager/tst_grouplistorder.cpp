/*
 * Table-driven checks of two free functions that need no widgets. reorderGroupEntries takes the
 * entries in shown order, the set of checked ones, the gap dropped on and the dragged entry, and
 * returns an outcome with the new order. dropStoredPosition rewrites a comma-separated list of
 * positions after one position is deleted. Each _data slot fills the columns that the slot of the
 * same name fetches by name and type, so a column and its QFETCH have to change together.
 */
#include <QTest>

#include "pages/devicemanager/groupitemui.h"
#include "pages/devicemanager/grouplistorder.h"

using Order = QList<int>;

// The manual order of the group list and the stored id lists after a deletion.
class tst_GroupListOrder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reorder_data()
    {
        QTest::addColumn<Order>("entries");
        QTest::addColumn<Order>("checked");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<Order>("order");

        constexpr int closing = GroupItemUIGap::ClosingIndex;
        const Order five{0, 1, 2, 3, 4};
        QTest::newRow("3 above 1") << five << Order{} << 1 << 3 << int(GroupReorder::e_Moved) << Order{0, 3, 1, 2, 4};
        QTest::newRow("3 onto the closing gap") << five << Order{} << closing << 3 << int(GroupReorder::e_Moved)
                                                << Order{0, 1, 2, 4, 3};
        QTest::newRow("1 below everything") << five << Order{} << closing << 1 << int(GroupReorder::e_Moved)
                                            << Order{0, 2, 3, 4, 1};
        // Position 42 matches no entry. A single entry then goes to the front, while a checked
        // block dropped on the same value goes to the end, as a later row shows.
        QTest::newRow("a gap that names no entry: to the front") << five << Order{} << 42 << 3 << int(GroupReorder::e_Moved)
                                                                 << Order{3, 0, 1, 2, 4};
        QTest::newRow("its own gap") << five << Order{} << 3 << 3 << int(GroupReorder::e_OwnGap) << Order{};
        // Dragging a checked entry moves the checked ones as a block in list order: 1 lands before
        // 3 although 3 is the one dragged.
        QTest::newRow("block: 1 and 3 checked, 3 above 0") << five << Order{1, 3} << 0 << 3 << int(GroupReorder::e_Moved)
                                                           << Order{1, 3, 0, 2, 4};
        QTest::newRow("block onto the closing gap") << five << Order{0, 2} << closing << 2 << int(GroupReorder::e_Moved)
                                                    << Order{1, 3, 4, 0, 2};
        // The gap belongs to 2, which is part of the block, so the block lands before 3, the next
        // entry that stays. The order comes out unchanged, yet the outcome is still e_Moved.
        QTest::newRow("block above a checked entry") << five << Order{1, 2} << 2 << 1 << int(GroupReorder::e_Moved)
                                                     << Order{0, 1, 2, 3, 4};
        QTest::newRow("block onto the gap above a checked 3") << five << Order{0, 3} << 3 << 0
                                                                  << int(GroupReorder::e_Moved) << Order{1, 2, 0, 3, 4};
        QTest::newRow("block to a gap that names no entry: the end") << five << Order{0, 1} << 42 << 0
                                                                     << int(GroupReorder::e_Moved) << Order{2, 3, 4, 0, 1};
        // The dragged 4 is not checked, so it moves alone and the checked 0 and 1 stay where they
        // are.
        QTest::newRow("an unchecked entry among checked ones") << five << Order{0, 1} << 0 << 4 << int(GroupReorder::e_Moved)
                                                               << Order{4, 0, 1, 2, 3};
        QTest::newRow("a layout in manual order") << Order{3, 0, 4, 1, 2} << Order{} << 4 << 2 << int(GroupReorder::e_Moved)
                                                  << Order{3, 0, 2, 4, 1};
        // The refused drops, here and in the own-gap row above, return an empty order with their
        // outcome.
        QTest::newRow("one group only") << Order{0} << Order{} << closing << 0 << int(GroupReorder::e_OneEntry) << Order{};
        QTest::newRow("every entry checked") << Order{0, 1, 2} << Order{0, 1, 2} << 0 << 2 << int(GroupReorder::e_AllChecked)
                                             << Order{};
        QTest::newRow("a dragged index without entry") << five << Order{} << 1 << 9 << int(GroupReorder::e_NoDraggedEntry)
                                                       << Order{};
    }
    void reorder()
    {
        QFETCH(Order, entries);
        QFETCH(Order, checked);
        QFETCH(int, gap);
        QFETCH(int, dragged);
        QFETCH(int, outcome);
        QFETCH(Order, order);
        const GroupReorder result = reorderGroupEntries(entries, QSet<int>(checked.cbegin(), checked.cend()), gap, dragged);
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(result.order, order);
    }

    void dropStoredPosition_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("left");

        QTest::newRow("selection: 1 deleted, 3 and 4 move down") << "1,3,4" << 1 << "2,3";
        QTest::newRow("hidden 3 after deleting 1") << "3" << 1 << "2";
        QTest::newRow("order 4,0,1,2,3 after deleting 1") << "4,0,1,2,3" << 1 << "3,0,1,2";
        QTest::newRow("only the deleted one") << "1" << 1 << "";
        QTest::newRow("below the deleted one unchanged") << "0,2" << 3 << "0,2";
        QTest::newRow("every copy goes") << "2,1,2" << 2 << "1";
        // An element that is no number stays in its place, and the numbers around it are still
        // adjusted: 5 becomes 4.
        QTest::newRow("damaged elements kept") << "x,5" << 1 << "x,4";
        QTest::newRow("nothing stored") << "" << 0 << "";
    }
    void dropStoredPosition()
    {
        QFETCH(QString, stored);
        QFETCH(int, position);
        QFETCH(QString, left);
        // The leading :: is needed because this slot has the same name and would hide the free
        // function.
        QCOMPARE(::dropStoredPosition(stored, position), left);
    }
};

QTEST_GUILESS_MAIN(tst_GroupListOrder)
#include "tst_grouplistorder.moc"
