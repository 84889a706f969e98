/*
 * Checks the cropper's geometry and its behaviour as a widget. The static functions are tested
 * with plain numbers: which zone a point hits, how a drag changes the rectangle, how a proportion
 * reshapes it and which part of the picture it covers. The same rules are then tried through a
 * painted widget with simulated mouse drags, where a picture whose colours encode coordinates
 * reveals what was cut out. The last test reads painted pixels.
 */
#include "support/hovermove.h"

#include "widgets/imagecropper.h"

#include <QImage>
#include <QTest>

// Lets the enum travel through addColumn and QFETCH; it has to stand outside the anonymous
// namespace.
Q_DECLARE_METATYPE(ImageCropper::DragZone)

namespace {

// Width per height first, height per width second, both rounded to float. That rounding is why
// results are compared with a tolerance.
const QSizeF kWide169(float(16.0 / 9.0), float(9.0 / 16.0));
// Serves as a marker for free resizing: rectAfterDrag() compares against it to switch the fixed
// proportion off, so these rows cannot express a fixed 1:1.
const QSizeF kNoRatio(1.0, 1.0);

// Each pixel tells where it came from: red is x, green is y.
QPixmap coordinatePicture(int width, int height)
{
    // A colour channel holds eight bits, so columns from 256 on repeat the values from 0. In the
    // 400 pixel wide picture used below, the expected origin of 136 is still unambiguous.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x, y, 0));
    }
    return QPixmap::fromImage(image);
}

// Works because the crop is cut out unscaled: its first pixel still carries the colour of its
// place in the picture. The crop must not be null.
QPoint originOf(const QPixmap &crop)
{
    const QRgb pixel = crop.toImage().pixel(0, 0);
    return {qRed(pixel), qGreen(pixel)};
}

// Compares position and size to a thousandth of a pixel, enough to absorb the float ratios while
// still catching a wrong pixel.
bool closeTo(const QRectF &a, const QRectF &b)
{
    const auto near = [](double x, double y) { return qAbs(x - y) < 1e-3; };
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) && near(a.height(), b.height());
}

QString show(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A cropper over a picture of its own size, so that widget and picture pixels coincide; painted
// once, which centres a 128 x 128 rectangle (at 64, 64 in the default size).
struct Fixture
{
    explicit Fixture(QSize size = QSize(256, 256))
    {
        cropper.resize(size);
        cropper.setImage(coordinatePicture(size.width(), size.height()));
        cropper.grab();
    }

    // Sends the events in the order a real mouse would: a move without a button, the press, a move
    // with the left button held, the release. Both points are in widget coordinates.
    void drag(QPoint from, QPoint to)
    {
        hoverMove(&cropper, from);
        QTest::mousePress(&cropper, Qt::LeftButton, Qt::NoModifier, from);
        hoverMove(&cropper, to, Qt::LeftButton);
        QTest::mouseRelease(&cropper, Qt::LeftButton, Qt::NoModifier, to);
    }

    ImageCropper cropper;
};

} // namespace

class tst_ImageCropper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A rectangle from 50 to 150 both ways: the bands reach 9 pixels either side of lines 3 or
    // 4 pixels outside it, so only their inner parts count.
    void dragZone_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<ImageCropper::DragZone>("zone");

        QTest::newRow("middle") << QPointF(100, 100) << ImageCropper::Inside;
        // At 40 the point is still within the left band's reach, which starts at 47 - 9 = 38, but
        // it lies outside the rectangle and so counts as outside.
        QTest::newRow("outside") << QPointF(40, 100) << ImageCropper::Outside;
        QTest::newRow("top left") << QPointF(52, 52) << ImageCropper::TopLeftCorner;
        QTest::newRow("top right") << QPointF(148, 52) << ImageCropper::TopRightCorner;
        QTest::newRow("bottom left") << QPointF(52, 148) << ImageCropper::BottomLeftCorner;
        QTest::newRow("bottom right") << QPointF(148, 148) << ImageCropper::BottomRightCorner;
        QTest::newRow("on the bottom line") << QPointF(100, 150) << ImageCropper::BottomEdge;
        // The left line lies at 50 - 3 = 47, so its band ends at 47 + 9 = 56, that value included.
        QTest::newRow("left band's inner end") << QPointF(56, 100) << ImageCropper::LeftEdge;
        QTest::newRow("just past the left band") << QPointF(57, 100) << ImageCropper::Inside;
        // On the right the line lies 4 pixels out: 150 + 4 - 9 = 145 is the first point that
        // counts, and 144.9 is still inside.
        QTest::newRow("right band's inner end") << QPointF(145, 100) << ImageCropper::RightEdge;
        QTest::newRow("just before the right band") << QPointF(144.9, 100) << ImageCropper::Inside;
        QTest::newRow("top band's inner end") << QPointF(100, 56) << ImageCropper::TopEdge;
        // The bottom edge's band starts at 150 + 3 - 9 = 144, while the bottom corners start at
        // 145. At a height of 144 a point near the left side therefore belongs to the left edge,
        // as the next row shows.
        QTest::newRow("bottom edge band is one wider than the corner's") << QPointF(100, 144) << ImageCropper::BottomEdge;
        QTest::newRow("left edge just above the bottom corner") << QPointF(52, 144) << ImageCropper::LeftEdge;
    }

    void dragZone()
    {
        QFETCH(QPointF, point);
        QFETCH(ImageCropper::DragZone, zone);
        QCOMPARE(ImageCropper::dragZoneOf(QRectF(50, 50, 100, 100), point), zone);
    }

    void rectAfterDrag_data()
    {
        QTest::addColumn<ImageCropper::DragZone>("zone");
        QTest::addColumn<QRectF>("press");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QSizeF>("ratios"); // kNoRatio: free resize
        QTest::addColumn<QRectF>("expected"); // all zero: the drag is ignored

        const QRectF square(50, 50, 100, 100);
        const QRectF wide(100, 100, 160, 90);
        // A move keeps the size and is not held back at the widget's border, so negative positions
        // are valid results.
        QTest::newRow("move past the widget's border") << ImageCropper::Inside << QRectF(10, 10, 100, 100)
                                                       << QPointF(-50, -30) << kNoRatio << QRectF(-40, -20, 100, 100);
        QTest::newRow("bottom right corner") << ImageCropper::BottomRightCorner << square << QPointF(20, 10)
                                             << kNoRatio << QRectF(50, 50, 120, 110);
        // The opposite corner stays at (150, 150): 40 + 110 and 30 + 120.
        QTest::newRow("top left corner") << ImageCropper::TopLeftCorner << square << QPointF(-10, -20) << kNoRatio
                                         << QRectF(40, 30, 110, 120);
        // An edge follows one direction only: the 40 down is dropped, and 50 + 30 = 80 leaves a
        // width of 70 up to the right side at 150.
        QTest::newRow("left edge keeps the right one") << ImageCropper::LeftEdge << square << QPointF(30, 40)
                                                       << kNoRatio << QRectF(80, 50, 70, 100);
        // A width of exactly zero is already refused, not just a negative one.
        QTest::newRow("left edge onto the right") << ImageCropper::LeftEdge << square << QPointF(100, 0) << kNoRatio
                                                  << QRectF();
        QTest::newRow("top edge past the bottom") << ImageCropper::TopEdge << square << QPointF(0, 130) << kNoRatio
                                                  << QRectF();
        QTest::newRow("outside does nothing") << ImageCropper::Outside << square << QPointF(5, 5) << kNoRatio
                                              << QRectF();
        // The height doubles to 180, and 180 * 16 / 9 gives the width of 320.
        QTest::newRow("16:9, bottom edge down 90 widens by 160")
            << ImageCropper::BottomEdge << QRectF(0, 0, 160, 90) << QPointF(0, 90) << kWide169
            << QRectF(0, 0, 320, 180);
        // The width becomes 160 + 32 = 192 and the height 192 * 9 / 16 = 108. The extra 18 is
        // added at the top, so the bottom stays at 190.
        QTest::newRow("16:9, right edge grows upwards") << ImageCropper::RightEdge << wide << QPointF(32, 0)
                                                        << kWide169 << QRectF(100, 82, 192, 108);
        // The 32 to the left outweighs the 9 upwards: the height follows the width to 108, so the
        // top moves by 18 instead of 9.
        QTest::newRow("16:9, top left corner led by x") << ImageCropper::TopLeftCorner << wide << QPointF(-32, -9)
                                                        << kWide169 << QRectF(68, 82, 192, 108);
        // Now the 18 upwards leads: the height of 108 asks for a width of 192, and the left side
        // moves by 32 instead of 5. Both rows keep the bottom right corner at (260, 190).
        QTest::newRow("16:9, top left corner led by y") << ImageCropper::TopLeftCorner << wide << QPointF(-5, -18)
                                                        << kWide169 << QRectF(68, 82, 192, 108);
        QTest::newRow("16:9, bottom right corner led by x") << ImageCropper::BottomRightCorner << wide
                                                            << QPointF(32, 0) << kWide169 << QRectF(100, 100, 192, 108);
        // Moving 200 to the right leaves 160 - 200 = -40 as the width, so the drag is refused.
        QTest::newRow("16:9, bottom left corner shrinking past the right")
            << ImageCropper::BottomLeftCorner << wide << QPointF(200, -200) << kWide169 << QRectF();
    }

    void rectAfterDrag()
    {
        QFETCH(ImageCropper::DragZone, zone);
        QFETCH(QRectF, press);
        QFETCH(QPointF, delta);
        QFETCH(QSizeF, ratios);
        QFETCH(QRectF, expected);

        const QRectF result = ImageCropper::rectAfterDrag(zone, press, delta, ratios != kNoRatio, ratios);
        QVERIFY2(closeTo(result, expected), qPrintable(show(result) + QStringLiteral(" instead of ") + show(expected)));
    }

    void rectWithProportion_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QSizeF>("proportion");
        QTest::addColumn<QRectF>("expected");

        // The width gives way: 144 * 16 / 9 = 256.
        QTest::newRow("square to 16:9 keeps the height") << QRectF(0, 0, 144, 144) << QSizeF(16, 9)
                                                         << QRectF(0, 0, 256, 144);
        // Here the width is kept and the height becomes 160 * 9 / 16 = 90; keeping the height of
        // 320 would have made the rectangle about 569 wide.
        QTest::newRow("tall to 16:9 shortens the height") << QRectF(10, 10, 160, 320) << QSizeF(16, 9)
                                                          << QRectF(10, 10, 160, 90);
        QTest::newRow("already 16:9") << QRectF(0, 0, 320, 180) << QSizeF(16, 9) << QRectF(0, 0, 320, 180);
        QTest::newRow("empty rectangle") << QRectF() << QSizeF(16, 9) << QRectF();
    }

    void rectWithProportion()
    {
        QFETCH(QRectF, rect);
        QFETCH(QSizeF, proportion);
        QFETCH(QRectF, expected);
        // Builds the ratios in the same order and with the same rounding to float as kWide169.
        const QSizeF ratios(float(proportion.width() / proportion.height()), float(proportion.height() / proportion.width()));
        const QRectF result = ImageCropper::rectWithProportion(rect, proportion, ratios);
        QVERIFY2(closeTo(result, expected), qPrintable(show(result)));
    }

    void pictureRect_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QRectF>("crop");
        QTest::addColumn<QRect>("expected");

        // The picture is shown as 256 x 128 with 64 pixels free above and below. The crop's top at
        // 64 is thus the picture's top, and one widget pixel stands for 1000 / 256 picture pixels:
        // 64 becomes 250 and 128 becomes 500.
        QTest::newRow("wide picture, centred vertically") << QSize(1000, 500) << QSize(256, 256)
                                                          << QRectF(64, 64, 128, 128) << QRect(250, 0, 500, 500);
        QTest::newRow("tall picture, centred horizontally") << QSize(500, 1000) << QSize(256, 256)
                                                            << QRectF(64, 64, 128, 128) << QRect(0, 250, 500, 500);
        // The scale is 1, so just the rounding shows: -2.5 becomes -2, 2.5 becomes 3, 10.5 becomes
        // 11 and 10.4 becomes 10.
        QTest::newRow("half a pixel: negative up, positive away from zero")
            << QSize(256, 256) << QSize(256, 256) << QRectF(-2.5, 2.5, 10.5, 10.4) << QRect(-2, 3, 11, 10);
        // The margin is (257 - 128) / 2 = 64.5, and 65.9 - 64.5 = 1.4 rounds to 1. A margin cut to
        // 64 would give 1.9 and so 2.
        QTest::newRow("odd margin is halved, not truncated") << QSize(128, 256) << QSize(257, 256)
                                                             << QRectF(65.9, 0, 10, 10) << QRect(1, 0, 10, 10);
        QTest::newRow("no picture") << QSize() << QSize(256, 256) << QRectF(64, 64, 128, 128) << QRect();
    }

    void pictureRect()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, widget);
        QFETCH(QRectF, crop);
        QFETCH(QRect, expected);
        QCOMPARE(ImageCropper::pictureRect(picture, widget, crop), expected);
    }

    void dragOnTheWidget_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QSize>("size"); // empty: no picture under the rectangle

        QTest::newRow("untouched") << QPoint(128, 128) << QPoint(128, 128) << QPoint(64, 64) << QSize(128, 128);
        QTest::newRow("move") << QPoint(128, 128) << QPoint(148, 138) << QPoint(84, 74) << QSize(128, 128);
        // The press at 190 is close enough to the corner at 192 to grab it; moving by (20, 10)
        // adds as much to the size.
        QTest::newRow("bottom right corner") << QPoint(190, 190) << QPoint(210, 200) << QPoint(64, 64) << QSize(148, 138);
        // Moving the top down by 184 would turn the rectangle of height 128 over, so the drag
        // changes nothing.
        QTest::newRow("top edge past the bottom keeps the last rectangle")
            << QPoint(128, 66) << QPoint(128, 250) << QPoint(64, 64) << QSize(128, 128);
        // The rectangle moves to x = -36, and the crop keeps just the part on the picture: 128 -
        // 36 = 92 columns, from column 0 on.
        QTest::newRow("moved half off the picture") << QPoint(128, 128) << QPoint(28, 128) << QPoint(0, 64)
                                                    << QSize(92, 128);
        // The origin is not compared in this row, since a null crop has no first pixel.
        QTest::newRow("moved wholly off the picture") << QPoint(128, 128) << QPoint(-200, 128) << QPoint() << QSize();
        QTest::newRow("press outside does nothing") << QPoint(10, 10) << QPoint(100, 100) << QPoint(64, 64)
                                                    << QSize(128, 128);
    }

    void dragOnTheWidget()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QPoint, origin);
        QFETCH(QSize, size);

        Fixture f;
        f.drag(from, to);
        const QPixmap crop = f.cropper.croppedImage();
        // Has to come before originOf(), which needs a pixel to read.
        if (size.isEmpty()) {
            QVERIFY(crop.isNull());
            return;
        }
        QCOMPARE(crop.size(), size);
        QCOMPARE(originOf(crop), origin);
        // Cropping must leave the whole picture as it was.
        QCOMPARE(f.cropper.fullImage().size(), QSize(256, 256));
    }

    void fixedProportionReshapesAtOnce()
    {
        // Wide enough that the reshaped rectangle stays on the picture.
        Fixture f(QSize(400, 256));
        // A proportion alone does not reshape anything; it takes effect once it is fixed.
        f.cropper.setProportion(QSizeF(16, 9));
        QCOMPARE(f.cropper.croppedImage().size(), QSize(128, 128));
        f.cropper.setProportionFixed(true);
        // The height of 128 is kept and the width becomes 128 * 16 / 9 = 227.6, cut out as 228
        // whole pixels.
        QCOMPARE(f.cropper.croppedImage().size(), QSize(228, 128));

        // A proportion without a positive side would make the rectangle infinite.
        f.cropper.setProportion(QSizeF(16, 0));
        // The unusable proportion is ignored and 16:9 stays in force, which the drag below relies
        // on.
        QCOMPARE(f.cropper.croppedImage().size(), QSize(228, 128));

        // Dragging the bottom edge down by 18 then widens by 32.
        f.drag(QPoint(200, 190), QPoint(200, 208));
        // The height is 128 + 18 = 146 and the width 227.6 + 32 = 259.6, rounded to 260.
        QCOMPARE(f.cropper.croppedImage().size(), QSize(260, 146));
        // The top left corner stays put at (400 - 128) / 2 = 136 and 64; the growth goes to the
        // right and down.
        QCOMPARE(originOf(f.cropper.croppedImage()), QPoint(136, 64));
    }

    // The outside is shaded, the inside shown as it is, the outline in the border colour.
    void painting()
    {
        // Uses a plain white picture instead of the Fixture's, so a pixel's colour depends on the
        // cropper's painting alone. The first grab centres the rectangle, which then spans 64 to
        // 192 both ways.
        ImageCropper cropper;
        cropper.resize(256, 256);
        QPixmap white(256, 256);
        white.fill(Qt::white);
        cropper.setImage(white);
        cropper.setCroppingRectBorderColor(Qt::red);
        const QImage image = cropper.grab().toImage();

        // The shade takes white down to about half: 255 becomes 127.
        QCOMPARE(qGray(image.pixel(10, 10)), 127);
        // This point is inside the rectangle and clear of the outline, the guides and the handles.
        QCOMPARE(image.pixel(90, 100), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(64, 100), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(128, 100), qRgb(255, 0, 0)); // the vertical guide
        // Two pixels in from both sides, so it is the handle that is met here and not the outline.
        QCOMPARE(image.pixel(66, 66), qRgb(255, 0, 0)); // a corner handle
    }
};

QTEST_MAIN(tst_ImageCropper)
#include "tst_imagecropper.moc"
