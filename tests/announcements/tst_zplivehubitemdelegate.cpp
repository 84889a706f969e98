/*
 * Checks the delegate in two ways: by painting into an in-memory image and reading pixels back,
 * and by sending mouse events to a table view that is on screen. The paint test runs once per data
 * row, pairing a cell text with the mark it should select. The double-click test goes through the
 * view's own event handling and watches the delegate's signal with a spy.
 */
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>

#include "announcements/zplivehubitemdelegate.h"

using __ZpLiveHubDeviceListUI::_ZpLiveHubItemDelegate;

namespace {

// Width and height differ, so a mix-up of the two would shift the mark and fail the pixel checks.
QPixmap filled(const QColor &color)
{
    QPixmap pixmap(10, 6);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

// The mark cells of the hub table: the pixmap chosen by the cell text, centred, and the
// double-click that only reports the row.
class tst_ZpLiveHubItemDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paintsTheMarkOfTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("on");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("empty") << "" << false;
        // The match is case-sensitive: only the exact text "true" selects the first pixmap here.
        QTest::newRow("upper case") << "TRUE" << false;
    }

    void paintsTheMarkOfTheText()
    {
        QFETCH(QString, text);
        QFETCH(bool, on);
        _ZpLiveHubItemDelegate delegate(filled(Qt::green), filled(Qt::red));
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), text);

        QImage image(41, 21, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 40, 20);
        option.state |= QStyle::State_Selected | QStyle::State_HasFocus;
        delegate.paint(&painter, option, model.index(0, 0));
        painter.end();

        // Centred: x = 0 + 40 / 2 - 5 = 15, y = 0 + 20 / 2 - 3 = 7 (the rect's right and bottom
        // are 39 and 19); nothing else drawn, not even for a selected cell.
        const QColor expected = on ? QColor(Qt::green) : QColor(Qt::red);
        QCOMPARE(image.pixelColor(15, 7), expected);
        // The 10 by 6 mark spans x 15 to 24 and y 7 to 12, so these two points are its opposite
        // corners, and x 14 and 25 lie just outside it.
        QCOMPARE(image.pixelColor(24, 12), expected);
        QCOMPARE(image.pixelColor(14, 7), QColor(Qt::white));
        QCOMPARE(image.pixelColor(25, 12), QColor(Qt::white));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    }

    void doubleClickReportsTheRow()
    {
        QTableView view;
        QStandardItemModel model(3, 1);
        for (int row = 0; row < 3; ++row)
            model.setData(model.index(row, 0), QStringLiteral("false"));
        view.setModel(&model);
        // The view owns the delegate as its parent, because setting a column delegate does not
        // transfer ownership.
        auto *delegate = new _ZpLiveHubItemDelegate(filled(Qt::green), filled(Qt::red), &view);
        view.setItemDelegateForColumn(0, delegate);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy before(delegate, &_ZpLiveHubItemDelegate::BeforeEdit);

        const QRect cell = view.visualRect(model.index(2, 0));
        // The view accepts a double-click only on the index pressed before it, hence the single
        // click first.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_COMPARE_WITH_TIMEOUT(before.size(), 1, 2000);
        // Row 2 is expected, so a default of 0 cannot pass.
        QCOMPARE(before.first().first().toInt(), 2);
        view.closePersistentEditor(model.index(2, 0));
        view.setFocus();
        QCOMPARE(model.data(model.index(2, 0)).toString(), QStringLiteral("false"));
    }
};

QTEST_MAIN(tst_ZpLiveHubItemDelegate)
#include "tst_zplivehubitemdelegate.moc"
