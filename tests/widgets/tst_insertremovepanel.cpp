/*
 * Checks the plus and minus buttons that a panel floats over a QTableView to insert and remove
 * rows or columns. The placement tests call the button arithmetic directly with lists of section
 * sizes. The others build a Table, attach a panel, usually send a hover to the viewport, then read
 * the buttons' index and corner, or click and compare the model's rows with the operations signal.
 * Expected pixels rest on the fixed sizes that Table sets up, so changing those sizes shifts the
 * numbers in nearly every data row.
 */
#include "support/hovermove.h"

#include "widgets/insertremovepanel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// With every flag set the nearest boundary takes precedence over the two ends, so tests using this
// value expect the plus beside the mouse.
const PolicyFlags kAll = ShowRemove | InsertAtEnd | InsertAtStart | InsertAtNearest;

// A model that keeps every row it has.
class KeepingModel final : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    // Returning false without touching the rows is how a model refuses a removal;
    // refusedChangeIsNotReported() relies on both halves.
    bool removeRows(int, int, const QModelIndex & = {}) override { return false; }
};

// A shown table of rows 30 pixels high and columns 50 wide, rows named r0, r1, ...
struct Table
{
    // The parameter hides the member of the same name and is empty once moved from, so the body
    // has to go through this->model.
    explicit Table(int rows, std::unique_ptr<QStandardItemModel> model = nullptr)
        : model(model ? std::move(model) : std::make_unique<QStandardItemModel>())
    {
        // Set before any row exists, so that a table of zero rows still has two columns. Their
        // total width, 2 * 50 = 100, is the x at which the row buttons are expected.
        this->model->setColumnCount(2);
        for (int row = 0; row < rows; ++row)
            this->model->appendRow({new QStandardItem(QStringLiteral("r%1").arg(row)), new QStandardItem});
        // The default minimum follows the style and font and could exceed the sizes wanted here; a
        // low one keeps 30 and 50 reachable.
        view.verticalHeader()->setMinimumSectionSize(10);
        view.verticalHeader()->setDefaultSectionSize(30);
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.horizontalHeader()->setMinimumSectionSize(10);
        view.horizontalHeader()->setDefaultSectionSize(50);
        view.setModel(this->model.get());
        // Three rows and two columns take 90 by 100 pixels and fit without scroll bars;
        // columnButtonsStayInside() uses the 300 as its threshold.
        view.resize(300, 300);
        view.show();
    }

    // Reads column 0 only. A freshly inserted row has no data there and shows up as an empty
    // string.
    QStringList rowNames() const
    {
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names.append(model->index(row, 0).data().toString());
        return names;
    }

    // The button's top-left corner in viewport coordinates.
    QPoint corner(const IrButton *button) const { return view.viewport()->mapFrom(&view, button->geometry().topLeft()); }

    // Declared before the view, which does not own its model: members are destroyed in reverse
    // order, so the view goes while the model still exists.
    std::unique_ptr<QStandardItemModel> model;
    QTableView view;
};

} // namespace

// A slot ending in _data fills a table for the slot of the same name, which QTest then runs once
// for each row.
class tst_InsertRemovePanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QSignalSpy keeps signal arguments as QVariants, so the enum's type is registered before any
    // spy is created.
    void initTestCase() { qRegisterMetaType<IrButtonType>(); }

    // Pure placement along one axis, sections of 30 pixels.
    void insertPlacement_data()
    {
        // Flags travel as a plain int, which needs no metatype of its own, and are turned back
        // with fromInt().
        QTest::addColumn<int>("policy");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("sections");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("position");

        QTest::newRow("nearest, upper half") << int(InsertAtNearest) << 10 << 3 << 0 << 0;
        // Section 0 spans 0 to 30 with its middle at 15; 20 lies beyond it, so the boundary at 30
        // wins, which is index 1.
        QTest::newRow("nearest, lower half") << int(InsertAtNearest) << 20 << 3 << 1 << 30;
        // Section 1 spans 30 to 60, so 45 is equally far from both boundaries, and the tie goes to
        // the lower one.
        QTest::newRow("nearest, exact middle picks the start") << int(InsertAtNearest) << 45 << 3 << 1 << 30;
        QTest::newRow("nearest, on the last end") << int(InsertAtNearest) << 90 << 3 << 3 << 90;
        QTest::newRow("nearest, past the end") << int(InsertAtNearest) << 200 << 3 << 3 << 90;
        // Without sections the only boundary is 0, so an insert is still possible there.
        QTest::newRow("nearest, no sections") << int(InsertAtNearest) << 50 << 0 << 0 << 0;
        QTest::newRow("nearest wins over the ends") << int(kAll) << 35 << 3 << 1 << 30;
        // The three sections end at 90 and their middle is 45: one pixel further, at 46, the end
        // is nearer.
        QTest::newRow("both ends, nearer the end") << int(InsertAtEnd | InsertAtStart) << 46 << 3 << 3 << 90;
        QTest::newRow("both ends, halfway is the start") << int(InsertAtEnd | InsertAtStart) << 45 << 3 << 0 << 0;
        QTest::newRow("end only") << int(InsertAtEnd) << 5 << 3 << 3 << 90;
        QTest::newRow("start only") << int(InsertAtStart) << 85 << 3 << 0 << 0;
        // Index -1 means that there is no place for the button; the position is then 0.
        QTest::newRow("remove only hides the plus") << int(ShowRemove) << 10 << 3 << -1 << 0;
    }

    void insertPlacement()
    {
        QFETCH(int, policy);
        QFETCH(int, c);
        QFETCH(int, sections);
        QFETCH(int, index);
        QFETCH(int, position);
        const IrButton button(Qt::Vertical, IrInsert, {});
        const IrButton::Placement placed =
            button.insertPlacement(PolicyFlags::fromInt(policy), c, QList<int>(sections, 30));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(placed, (IrButton::Placement{index, position}));
    }

    // A removal targets a section and not a boundary, so the position is the section's middle: 15
    // for the one from 0 to 30.
    void removePlacement_data()
    {
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("sections");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("position");

        QTest::newRow("first section") << 10 << 3 << 0 << 15;
        // Sections include their start but not their end, so 30 belongs to section 1, whose middle
        // is 30 + 15 = 45.
        QTest::newRow("on a boundary: the next section") << 30 << 3 << 1 << 45;
        // A coordinate beyond the sections is held to the last one: 60 + 15 = 75.
        QTest::newRow("past the end: the last section") << 200 << 3 << 2 << 75;
        QTest::newRow("no sections") << 10 << 0 << -1 << 0;
    }

    void removePlacement()
    {
        QFETCH(int, c);
        QFETCH(int, sections);
        QFETCH(int, index);
        QFETCH(int, position);
        const IrButton button(Qt::Vertical, IrRemove, ShowRemove);
        QCOMPARE(button.removePlacement(ShowRemove, c, QList<int>(sections, 30)), (IrButton::Placement{index, position}));
    }

    // Row buttons over a table of three rows, the second one hidden in some rows.
    void followsTheMouse_data()
    {
        QTest::addColumn<int>("mouseY");
        QTest::addColumn<bool>("hideRow1");
        QTest::addColumn<int>("plusIndex");
        QTest::addColumn<int>("plusY");
        QTest::addColumn<int>("minusIndex");
        QTest::addColumn<int>("minusY");

        QTest::newRow("upper half of a row") << 35 << false << 1 << 30 << 1 << 45;
        QTest::newRow("lower half of a row") << 50 << false << 2 << 60 << 1 << 45;
        QTest::newRow("below the last row") << 150 << false << 3 << 90 << 2 << 75;
        // Row 1 takes no height when hidden, so row 2 covers 30 to 60. Pixels follow what is
        // visible, while the index stays the model's own: 2, not 1.
        QTest::newRow("hidden row skipped, upper half") << 35 << true << 2 << 30 << 2 << 45;
        QTest::newRow("hidden row skipped, after the last") << 50 << true << 3 << 60 << 2 << 45;
    }

    void followsTheMouse()
    {
        QFETCH(int, mouseY);
        QFETCH(bool, hideRow1);
        QFETCH(int, plusIndex);
        QFETCH(int, plusY);
        QFETCH(int, minusIndex);
        QFETCH(int, minusY);

        Table table(3);
        table.view.setRowHidden(1, hideRow1);
        // The horizontal policy comes first, then the vertical one, so only row buttons appear
        // here.
        InsertRemovePanel panel({}, kAll);
        panel.attachTable(&table.view);
        hoverMove(table.view.viewport(), QPoint(20, mouseY));

        IrButton *plus = panel.button(IrInsert, Qt::Vertical);
        IrButton *minus = panel.button(IrRemove, Qt::Vertical);
        // The buttons are children of the table and not of its viewport, which is why corner() has
        // to map their position.
        QCOMPARE(plus->parentWidget(), &table.view);
        QVERIFY(plus->isVisible());
        QVERIFY(minus->isVisible());
        QCOMPARE(plus->sectionIndex(), plusIndex);
        QCOMPARE(minus->sectionIndex(), minusIndex);
        // Centred on the boundary or the row's middle, just right of the last column.
        QCOMPARE(table.corner(plus), QPoint(100, plusY - 10));
        // Ten is half the button's height: a row middle at 45 puts the top edge at 35.
        QCOMPARE(table.corner(minus), QPoint(100, minusY - 10));
    }

    void beforeAnyMouseMove()
    {
        Table table(3);
        InsertRemovePanel panel(kAll, kAll);
        panel.attachTable(&table.view);
        // As if the mouse were at the viewport's bottom-right corner: past the last row and column.
        QCOMPARE(panel.button(IrInsert, Qt::Vertical)->sectionIndex(), 3);
        QCOMPARE(panel.button(IrRemove, Qt::Vertical)->sectionIndex(), 2);
        QCOMPARE(panel.button(IrInsert, Qt::Horizontal)->sectionIndex(), 2);
        QCOMPARE(panel.button(IrRemove, Qt::Horizontal)->sectionIndex(), 1);
        // The boundary after the last column is at 2 * 50 = 100, less half the button's width; the
        // rows end at 3 * 30 = 90.
        QCOMPARE(table.corner(panel.button(IrInsert, Qt::Horizontal)), QPoint(100 - 10, 90));
    }

    // An empty table still offers the plus, so that a first row can be added, but has nothing to
    // remove. Centred on boundary 0, the plus starts 10 pixels above the viewport.
    void emptyTable()
    {
        Table table(0);
        InsertRemovePanel panel({}, kAll);
        panel.attachTable(&table.view);
        hoverMove(table.view.viewport(), QPoint(20, 40));
        IrButton *plus = panel.button(IrInsert, Qt::Vertical);
        QVERIFY(plus->isVisible());
        QCOMPARE(plus->sectionIndex(), 0);
        QCOMPARE(table.corner(plus).y(), -10);
        QVERIFY(!panel.button(IrRemove, Qt::Vertical)->isVisible());
    }

    // Visibility has to follow setPolicy() at once, with no mouse move in between, and one
    // orientation's policy must not need the other's.
    void policies()
    {
        Table table(3);
        InsertRemovePanel panel({}, kAll);
        panel.attachTable(&table.view);
        const auto shown = [&](IrButtonType type, Qt::Orientation orientation) {
            return panel.button(type, orientation)->isVisible();
        };
        QVERIFY(!shown(IrInsert, Qt::Horizontal));
        QVERIFY(!shown(IrRemove, Qt::Horizontal));
        QVERIFY(shown(IrInsert, Qt::Vertical));

        panel.setPolicy(Qt::Vertical, {});
        QVERIFY(!shown(IrInsert, Qt::Vertical));
        QVERIFY(!shown(IrRemove, Qt::Vertical));
        // ShowRemove alone brings back the minus without the plus, as no insert flag gives the
        // plus a place.
        panel.setPolicy(Qt::Vertical, ShowRemove);
        QVERIFY(!shown(IrInsert, Qt::Vertical));
        QVERIFY(shown(IrRemove, Qt::Vertical));
        panel.setPolicy(Qt::Horizontal, InsertAtEnd);
        QVERIFY(shown(IrInsert, Qt::Horizontal));
        QVERIFY(!shown(IrRemove, Qt::Horizontal));
    }

    // Column buttons sit just below the last row, or at the viewport's bottom when the rows do
    // not fit.
    void columnButtonsStayInside_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<int>("boundary");
        QTest::newRow("short table") << 3 << 50 << 50;
        QTest::newRow("taller than the viewport") << 50 << 50 << 50;
        // The mouse is at x = 60. Column 0 spans 0 to 200 with its middle at 100, so the nearest
        // boundary is 0; with columns of 50 it is 50.
        QTest::newRow("taller and wider, above the scroll bar") << 50 << 200 << 0;
    }

    void columnButtonsStayInside()
    {
        QFETCH(int, rows);
        QFETCH(int, columnWidth);
        QFETCH(int, boundary);
        Table table(rows);
        table.view.horizontalHeader()->resizeSection(0, columnWidth);
        table.view.horizontalHeader()->resizeSection(1, columnWidth);
        // The view may lay out its scroll bar late. Waiting for it, shown for 2 * 200 = 400 but
        // not for 100, lets the panel be placed against the final viewport.
        QTRY_COMPARE_WITH_TIMEOUT(table.view.horizontalScrollBar()->isVisible(), 2 * columnWidth > 300, 2000);
        InsertRemovePanel panel(kAll, {});
        panel.attachTable(&table.view);
        hoverMove(table.view.viewport(), QPoint(60, 20));
        const IrButton *plus = panel.button(IrInsert, Qt::Horizontal);
        QCOMPARE(table.corner(plus).x(), boundary - 10);
        const QScrollBar *bar = table.view.horizontalScrollBar();
        // QRect::bottom() is the last pixel inside the rectangle, so a button flush with this edge
        // has its bottom at one less.
        const int bottom = table.view.height() - (bar->isVisible() ? bar->height() : 0);
        // Three rows need 90 + 20 = 110 pixels with the button and fit; fifty need 1520 and push
        // the button to the bottom edge.
        if (rows * 30 + 20 < table.view.viewport()->height())
            QCOMPARE(table.corner(plus).y(), rows * 30);
        else
            QCOMPARE(plus->geometry().bottom(), bottom - 1);
    }

    void clickChangesTheModel_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<int>("mouseY");
        QTest::addColumn<bool>("hideRow1");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("rowsAfter");

        QTest::newRow("insert above a row") << true << 35 << false << 1 << QStringList{"r0", "", "r1", "r2"};
        QTest::newRow("insert after the last") << true << 150 << false << 3 << QStringList{"r0", "r1", "r2", ""};
        QTest::newRow("remove the row under the mouse") << false << 35 << false << 1 << QStringList{"r0", "r2"};
        // With r1 hidden, y = 35 falls on r2, so r2 goes and the hidden row survives.
        QTest::newRow("remove skips a hidden row") << false << 35 << true << 2 << QStringList{"r0", "r1"};
    }

    void clickChangesTheModel()
    {
        QFETCH(bool, insert);
        QFETCH(int, mouseY);
        QFETCH(bool, hideRow1);
        QFETCH(int, index);
        QFETCH(QStringList, rowsAfter);

        Table table(3);
        table.view.setRowHidden(1, hideRow1);
        InsertRemovePanel panel({}, kAll);
        // Spying starts before the table is attached, so the single count below also shows that
        // attaching and hovering report nothing.
        QSignalSpy operations(&panel, &InsertRemovePanel::operations);
        panel.attachTable(&table.view);
        hoverMove(table.view.viewport(), QPoint(20, mouseY));
        const IrButtonType type = insert ? IrInsert : IrRemove;
        QTest::mouseClick(panel.button(type, Qt::Vertical), Qt::LeftButton);

        QCOMPARE(table.rowNames(), rowsAfter);
        QCOMPARE(operations.count(), 1);
        // The signal carries the button type, the orientation and the model index, in this order.
        QCOMPARE(operations.at(0).at(0).value<IrButtonType>(), type);
        QCOMPARE(operations.at(0).at(1).value<Qt::Orientation>(), Qt::Vertical);
        QCOMPARE(operations.at(0).at(2).toInt(), index);
    }

    void refusedChangeIsNotReported()
    {
        Table table(3, std::make_unique<KeepingModel>());
        InsertRemovePanel panel({}, kAll);
        QSignalSpy operations(&panel, &InsertRemovePanel::operations);
        panel.attachTable(&table.view);
        hoverMove(table.view.viewport(), QPoint(20, 35));
        QTest::mouseClick(panel.button(IrRemove, Qt::Vertical), Qt::LeftButton);
        QCOMPARE(table.rowNames(), (QStringList{"r0", "r1", "r2"}));
        // The signal reports changes that took place, so a click the model refuses must stay
        // silent.
        QCOMPARE(operations.count(), 0);
    }

    // Buttons go with a detached panel, die with a deleted table and come back on the next one.
    void detachAndAttachAgain()
    {
        // The panel is created first and outlives every table below, so it meets both ways of
        // losing one: a detach and a deletion.
        InsertRemovePanel panel({}, kAll);
        {
            Table first(3);
            panel.attachTable(&first.view);
            panel.detachTable(&first.view);
            QCOMPARE(panel.button(IrInsert, Qt::Vertical)->parent(), nullptr);
            QVERIFY(!panel.button(IrInsert, Qt::Vertical)->isVisible());
            // A move over the old table must not pull the buttons back, so the panel has to stop
            // listening to it on detach.
            hoverMove(first.view.viewport(), QPoint(20, 35));
            QCOMPARE(panel.button(IrInsert, Qt::Vertical)->parent(), nullptr);
        }
        {
            // Never detached: as the buttons' parent, the table deletes them with itself, and the
            // panel must then return null instead of a dangling pointer.
            Table dying(3);
            panel.attachTable(&dying.view);
        }
        QCOMPARE(panel.button(IrInsert, Qt::Vertical), nullptr);

        Table last(3);
        panel.attachTable(&last.view);
        hoverMove(last.view.viewport(), QPoint(20, 35));
        // The earlier buttons are gone, so attaching has to make new ones; y = 35 lies in row 1.
        IrButton *minus = panel.button(IrRemove, Qt::Vertical);
        QVERIFY(minus);
        QCOMPARE(minus->parentWidget(), &last.view);
        QCOMPARE(minus->sectionIndex(), 1);
        QVERIFY(minus->isVisible());
    }
};

// The class is declared in a .cpp file, so its moc output is included after it.
QTEST_MAIN(tst_InsertRemovePanel)
#include "tst_insertremovepanel.moc"
