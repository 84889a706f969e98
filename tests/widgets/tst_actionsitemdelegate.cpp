/*
 * Checks a delegate that draws a settings and a delete button in one table cell and turns mouse
 * events on them into a clicked signal. Except in the last test no view is involved: ActionsCell
 * builds the mouse events and hands them to editorEvent, and it paints into an image whose pixels
 * look() sorts into normal, hot or disabled. The delegate keeps a press marker and a hot button
 * between calls, so the order of sends and paints within a test is part of what is checked.
 */
#include "widgets/actionsitemdelegate.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>

namespace {

// qGray gives 127 for this colour, (255 * 11 + 255 * 5) / 32, which look() reads as hot. A spot
// where nothing was drawn therefore fails a test that expects normal or disabled.
const QColor background(255, 0, 255);

// One actions cell in a plain model, its events and paints driven straight through the delegate.
struct ActionsCell
{
    // index is made from model, and members are initialised in the order they are declared, so
    // model has to stay first.
    QStandardItemModel model{1, 1};
    QModelIndex index = model.index(0, 0);
    QStyleOptionViewItem option;

    ActionsCell(const QString &flags, const QRect &rect)
    {
        model.setData(index, flags, Qt::DisplayRole);
        option.rect = rect;
    }

    // pos is relative to the cell's top-left corner.
    void send(ActionsItemDelegate &delegate, QEvent::Type type, QPoint pos)
    {
        // The event position is in the coordinates of option.rect: pos (30, 10) in a cell at (10,
        // 5) is sent as (40, 15).
        const QPointF at(option.rect.topLeft() + pos);
        // A move carries no button, as when hovering. A press or release names the left button
        // both as its cause and among the held ones.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, button, button == Qt::NoButton ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        // The call goes through the base class because editorEvent is public there, while a
        // derived delegate may make it protected. It is virtual, so the override still runs.
        static_cast<QAbstractItemDelegate &>(delegate).editorEvent(&event, &model, option, index);
    }

    QImage paint(const ActionsItemDelegate &delegate) const
    {
        // The margin keeps images that overrun the cell inside the picture: a 40 pixel wide cell
        // at x 100 has right() 139, so the picture is 179 wide.
        QImage image(option.rect.right() + 40, option.rect.bottom() + 10, QImage::Format_ARGB32);
        image.fill(background);
        QPainter painter(&image);
        delegate.paint(&painter, option, index);
        return image;
    }
};

// What a painted button shows, told by the gradient beside its icon.
QString look(const QImage &image, QPoint buttonTopLeft)
{
    // A single pixel halfway down the image decides: gray below 88 is normal, 88 to 131 is hot,
    // 132 and above is disabled.
    const int gray = qGray(image.pixel(buttonTopLeft + QPoint(1, 12)));
    if (gray < 0x58)
        return QStringLiteral("normal");
    if (gray < 0x84)
        return QStringLiteral("hot");
    return QStringLiteral("disabled");
}

// The top-left corner of the settings image in a cell at least 51 pixels wide.
QPoint settingImage(const QRect &cell)
{
    // Two 24 pixel images with a gap of 3 make 51. A 100 by 30 cell gives (24, 3), from 49 / 2 and
    // 6 / 2 in integers, and the delete image starts 27 pixels further right.
    return cell.topLeft() + QPoint((cell.width() - 51) / 2, (cell.height() - 24) / 2);
}

} // namespace

class tst_ActionsItemDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In the wide cell settings covers x 24 to 47, the gap 48 to 50 and delete 51 to 74, with y
    // from 3 to 26 for both. Button 1 is settings, 2 is delete and 0 is neither.
    void hitAreas_data()
    {
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("button");
        const QSize wide(100, 30); // pair starts at (24, 3)
        QTest::newRow("settings, first pixel") << wide << QPoint(24, 3) << 1;
        QTest::newRow("settings, last pixel") << wide << QPoint(47, 26) << 1;
        QTest::newRow("left of settings") << wide << QPoint(23, 10) << 0;
        QTest::newRow("above settings") << wide << QPoint(30, 2) << 0;
        QTest::newRow("the gap") << wide << QPoint(49, 10) << 0;
        QTest::newRow("delete, first pixel") << wide << QPoint(51, 3) << 2;
        QTest::newRow("delete, last pixel") << wide << QPoint(74, 26) << 2;
        QTest::newRow("right of delete") << wide << QPoint(75, 10) << 0;
        QTest::newRow("below delete") << wide << QPoint(60, 27) << 0;
        const QSize exact(51, 24);
        QTest::newRow("exact width, settings") << exact << QPoint(0, 0) << 1;
        QTest::newRow("exact width, delete") << exact << QPoint(50, 23) << 2;
        // With the pair starting at 0, delete covers x 27 to 50, so the point at 45 hits it
        // although the cell ends at 39.
        const QSize narrow(40, 30); // offset clamped at 0
        QTest::newRow("narrow, settings at the edge") << narrow << QPoint(0, 3) << 1;
        QTest::newRow("narrow, delete past the cell") << narrow << QPoint(45, 3) << 2;
    }

    void hitAreas()
    {
        QFETCH(QSize, cell);
        QFETCH(QPoint, pos);
        QFETCH(int, button);
        // The cell lies at (200, 40) while pos stays relative to its corner, so a hit test that
        // mixed the two up would fail.
        QCOMPARE(ActionsItemDelegate::buttonAt(QRect(QPoint(200, 40), cell), pos), button);
    }

    // The flags are a number held as text: 1 enables settings, 2 enables delete, 3 both. Text that
    // is no number counts as 0.
    void flagsPickImages_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("remove");
        QTest::newRow("both") << "3" << "normal" << "normal";
        QTest::newRow("settings only") << "1" << "normal" << "disabled";
        QTest::newRow("delete only") << "2" << "disabled" << "normal";
        QTest::newRow("none") << "0" << "disabled" << "disabled";
        QTest::newRow("no number") << "x" << "disabled" << "disabled";
    }

    void flagsPickImages()
    {
        QFETCH(QString, flags);
        QFETCH(QString, setting);
        QFETCH(QString, remove);
        ActionsItemDelegate delegate;
        ActionsCell cell(flags, QRect(10, 5, 91, 30));
        const QImage image = cell.paint(delegate);
        const QPoint at = settingImage(cell.option.rect);
        QCOMPARE(look(image, at), setting);
        QCOMPARE(look(image, at + QPoint(27, 0)), remove);
    }

    // Below 51 pixels painting and hit testing part ways: the images may start left of the cell,
    // while the hit area begins at its edge. So x 95 is painted, yet a point one pixel left of the
    // cell hits nothing.
    void narrowCellPaintsLeftOfHitArea()
    {
        ActionsItemDelegate delegate;
        ActionsCell cell(QStringLiteral("3"), QRect(100, 0, 40, 30));
        const QImage image = cell.paint(delegate);
        // (39 - 50) / 2 truncates to -5: the images start 5 pixels left of the cell.
        QCOMPARE(image.pixel(94, 15), background.rgb());
        QVERIFY(image.pixel(95, 15) != background.rgb());
        QCOMPARE(ActionsItemDelegate::buttonAt(cell.option.rect, QPoint(-1, 15)), 0);
    }

    void pressAndReleaseMustMatch()
    {
        ActionsItemDelegate delegate;
        ActionsCell cell(QStringLiteral("0"), QRect(0, 0, 100, 30));
        QSignalSpy clicked(&delegate, &ActionsItemDelegate::clicked);
        const QPoint setting(30, 10);
        const QPoint remove(60, 10);
        const QPoint outside(90, 10);

        cell.send(delegate, QEvent::MouseButtonPress, setting);
        cell.send(delegate, QEvent::MouseButtonRelease, remove);
        QCOMPARE(clicked.size(), 0);
        // That release cleared the settings marker too.
        cell.send(delegate, QEvent::MouseButtonRelease, setting);
        QCOMPARE(clicked.size(), 0);

        // A release outside both buttons keeps the marker of the press before it.
        cell.send(delegate, QEvent::MouseButtonPress, remove);
        cell.send(delegate, QEvent::MouseMove, outside);
        cell.send(delegate, QEvent::MouseButtonRelease, outside);
        // Neither the release outside nor this press outside clears the delete marker, so the
        // release on delete that follows completes the click.
        cell.send(delegate, QEvent::MouseButtonPress, outside);
        cell.send(delegate, QEvent::MouseButtonRelease, remove);
        QCOMPARE(clicked.size(), 1);
        // Disabled buttons (flags 0) still report: the owner decides.
        QCOMPARE(clicked[0], (QVariantList{0, 2}));

        cell.send(delegate, QEvent::MouseButtonPress, setting);
        cell.send(delegate, QEvent::MouseButtonRelease, setting);
        QCOMPARE(clicked.value(1), (QVariantList{0, 1}));
    }

    void hotImageLastsOnePaint()
    {
        ActionsItemDelegate delegate;
        ActionsCell cell(QStringLiteral("3"), QRect(0, 0, 100, 30));
        const QPoint at = settingImage(cell.option.rect);
        cell.send(delegate, QEvent::MouseMove, QPoint(60, 10));
        QImage image = cell.paint(delegate);
        QCOMPARE(look(image, at), QStringLiteral("normal"));
        QCOMPARE(look(image, at + QPoint(27, 0)), QStringLiteral("hot"));
        image = cell.paint(delegate);
        QCOMPARE(look(image, at + QPoint(27, 0)), QStringLiteral("normal"));

        // A move off both buttons clears what an earlier move set.
        cell.send(delegate, QEvent::MouseMove, QPoint(30, 10));
        // There is no paint between the two moves, so only the second move can have cleared the
        // hot settings button.
        cell.send(delegate, QEvent::MouseMove, QPoint(90, 10));
        QCOMPARE(look(cell.paint(delegate), at), QStringLiteral("normal"));
    }

    void moveRepaintsTheTableAtOnce()
    {
        QTableWidget table(1, 1);
        // The events sent below carry a plain model's index and an option without a widget, so the
        // table is known to the delegate as its parent, not through the event.
        auto *delegate = new ActionsItemDelegate(&table);
        table.setItemDelegateForColumn(0, delegate);
        table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("3")));
        table.setColumnWidth(0, 100);
        table.resize(300, 100);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // Without tracking, a viewport gets moves only while a button is held, and nothing in this
        // test turns it on.
        QVERIFY(table.viewport()->hasMouseTracking());

        ActionsCell cell(QStringLiteral("3"), table.visualItemRect(table.item(0, 0)));
        cell.send(*delegate, QEvent::MouseMove, QPoint(30, 10));
        // The table's repaint used the hot button, so a later paint shows the normal image.
        QCOMPARE(look(cell.paint(*delegate), settingImage(cell.option.rect)), QStringLiteral("normal"));
    }
};

QTEST_MAIN(tst_ActionsItemDelegate)
#include "tst_actionsitemdelegate.moc"
