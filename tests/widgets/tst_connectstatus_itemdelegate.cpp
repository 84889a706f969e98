/*
 * Renders one-column tables to images and checks a delegate that turns a cell's status word into
 * an LED picture and reports clicks by row. The painting tests show the table, grab its viewport
 * and read single pixels; nearestLed names the resource LED closest to a pixel, which makes a
 * painted cell comparable with an expected name. The click test sends mouse events to the viewport
 * instead and reads the delegate's signals through spies.
 */
#include "widgets/clickableiconitemdelegate.h"

#include <climits>

#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// Reads the middle pixel, where the LED's own colour is expected, away from the edge of the
// picture.
QRgb ledCentre(const QString &name)
{
    const QImage led(QStringLiteral(":/icons/icons/led_%1.png").arg(name));
    return led.pixel(led.width() / 2, led.height() / 2);
}

// The LED whose centre colour is closest to the pixel: the painted cell blends the LED over the
// table's background, so an exact match cannot be asked for.
QString nearestLed(QRgb pixel)
{
    QString best;
    int bestDistance = INT_MAX;
    for (const char *name : {"gray", "red", "orange", "green"}) {
        const QRgb led = ledCentre(QLatin1String(name));
        // Sums the differences of the three colour channels, from 0 to 765; alpha plays no part.
        const int distance = qAbs(qRed(led) - qRed(pixel)) + qAbs(qGreen(led) - qGreen(pixel))
                             + qAbs(qBlue(led) - qBlue(pixel));
        // The strict comparison lets the earlier name win a tie, so gray, tried first, is
        // preferred to the lit LEDs.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = QLatin1String(name);
        }
    }
    return best;
}

} // namespace

class tst_ConnectStatus_ItemDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellShowsLed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("led");
        QTest::newRow("Green") << "Green" << "green";
        QTest::newRow("Orange") << "Orange" << "orange";
        QTest::newRow("Red") << "Red" << "red";
        // The word is matched with its case: "green" falls back to the gray LED just as an empty
        // cell does.
        QTest::newRow("lower case is no status") << "green" << "gray";
        QTest::newRow("empty") << "" << "gray";
    }

    void cellShowsLed()
    {
        QFETCH(QString, text);
        QFETCH(QString, led);
        // Guards the comparison itself: if both pictures had the same centre, a lit cell could not
        // be told from an unlit one.
        QVERIFY(ledCentre(QStringLiteral("green")) != ledCentre(QStringLiteral("gray")));
        QTableWidget table(1, 1);
        // A view does not take ownership of its delegate, so the table is made its parent and
        // frees it.
        table.setItemDelegateForColumn(0, new ConnectStatus_ItemDelegate(&table));
        table.setItem(0, 0, new QTableWidgetItem(text));
        table.setColumnWidth(0, 61);
        table.setRowHeight(0, 31);
        table.resize(200, 100);
        table.show();
        // The viewport is grabbed rather than the table because visualItemRect answers in viewport
        // coordinates, without the headers.
        const QImage image = table.viewport()->grab().toImage();
        const QRect cell = table.visualItemRect(table.item(0, 0));
        QCOMPARE(nearestLed(image.pixel(cell.center())), led);
    }

    void offCentreAlignmentDrawsNothing()
    {
        QTableWidget table(1, 1);
        auto *delegate = new ConnectStatus_ItemDelegate(&table);
        delegate->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        table.setItemDelegateForColumn(0, delegate);
        table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("Green")));
        table.resize(200, 100);
        table.show();
        const QImage image = table.viewport()->grab().toImage();
        const QRect cell = table.visualItemRect(table.item(0, 0));
        // The word "Green" would light the LED under the default alignment; here the centre must
        // look like a pixel just inside the corner, which is plain background.
        QCOMPARE(image.pixel(cell.center()), image.pixel(cell.topLeft() + QPoint(1, 1)));
    }

    void clicksTellTheRow()
    {
        QTableWidget table(3, 1);
        auto *delegate = new ConnectStatus_ItemDelegate(&table);
        table.setItemDelegateForColumn(0, delegate);
        for (int row = 0; row < 3; ++row)
            table.setItem(row, 0, new QTableWidgetItem(QStringLiteral("Red")));
        table.resize(200, 200);
        table.show();
        QSignalSpy clicked(delegate, &ClickableItemDelegate::clicked);
        QSignalSpy doubleClicked(delegate, &ClickableItemDelegate::doubleClicked);
        // The last of three rows is used, so a row number stuck at 0 would be noticed.
        const QPoint row2 = table.visualItemRect(table.item(2, 0)).center();
        QTest::mouseClick(table.viewport(), Qt::RightButton, {}, row2);
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, row2);
        // How many clicked signals the double click adds is left open, so a lower bound is enough;
        // it also guards the access to the first entry below.
        QCOMPARE(clicked.size() >= 1, true);
        QCOMPARE(clicked[0], QVariantList{2});
        QCOMPARE(doubleClicked.size(), 1);
        QCOMPARE(doubleClicked[0], QVariantList{2});
    }
};

QTEST_MAIN(tst_ConnectStatus_ItemDelegate)
#include "tst_connectstatus_itemdelegate.moc"
