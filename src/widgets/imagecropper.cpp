/*
 * Edits a crop rectangle in widget pixels and converts it to picture pixels only when the crop is
 * taken. A move without a pressed button records the zone under the mouse, a press stores the
 * rectangle and the position, and later moves compute the rectangle afresh from that stored start,
 * so rounding and rejected steps do not add up. The static functions do this arithmetic without
 * reading any member. Painting and cropping share placement, which keeps the drawn picture and the
 * cropped part aligned.
 */
#include "widgets/imagecropper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Half away from zero for positive values; negative ones round half up, as the crop always did,
// so that a rectangle left of the picture keeps the same pixel edges.
int roundCoordinate(double v)
{
    if (v >= 0.0)
        return int(v + 0.5);
    // The cast cuts towards zero, so subtracting 1 first gives a whole number not above v. The
    // remainder is then positive and can be rounded by a plain cast: -2.5 gives below -3 and a
    // remainder of 0.5, hence -3 + 1 = -2, while -2.6 gives -3.
    const int below = int(v - 1);
    return below + int(v - below + 0.5);
}

} // namespace

ImageCropper::ImageCropper(QWidget *parent)
    : QFrame(parent)
{
    setMinimumSize(256, 256);
    // The drag zone is chosen in moves without a pressed button, and Qt delivers those only with
    // tracking on.
    setMouseTracking(true);
}

void ImageCropper::setImage(const QPixmap &image)
{
    // The crop rectangle is left as it is, so it covers the same widget area over the new picture.
    sourceImage = image;
    update();
}

void ImageCropper::setBackgroundColor(const QColor &color)
{
    backgroundColor = color;
    update();
}

void ImageCropper::setCroppingRectBorderColor(const QColor &color)
{
    borderColor = color;
    update();
}

void ImageCropper::setProportion(const QSizeF &ratio)
{
    // A ratio without a positive, finite side has no meaning and would turn the rectangle into
    // infinities; the proportion in use stays.
    if (!(ratio.width() > 0.0 && ratio.height() > 0.0 && std::isfinite(ratio.width())
          && std::isfinite(ratio.height())))
        return;
    if (!qFuzzyCompare(proportion.width(), ratio.width()) || !qFuzzyCompare(proportion.height(), ratio.height())) {
        proportion = ratio;
        // Width per height and height per width, so 4:3 is kept as about 1.333 and 0.75. Both must
        // change together with proportion, because the drag uses these and not the proportion
        // itself.
        proportionRatios = QSizeF(float(ratio.width() / ratio.height()), float(ratio.height() / ratio.width()));
    }
    // This runs even when the ratio did not change, since setProportionFixed relies on it to
    // reshape the rectangle when the lock goes on.
    if (proportionFixed) {
        const QRectF reshaped = rectWithProportion(croppingRect, proportion, proportionRatios);
        if (reshaped != croppingRect) {
            croppingRect = reshaped;
            update();
        }
    }
}

void ImageCropper::setProportionFixed(bool fixed)
{
    if (proportionFixed == fixed)
        return;
    proportionFixed = fixed;
    // Passing the current proportion back in changes no ratio; it only fits the rectangle if the
    // lock is now on. Unlocking leaves the rectangle alone.
    setProportion(proportion);
}

void ImageCropper::resetCroppingRect()
{
    // A 128 pixel square in the middle of the widget: at 400x300 its corner is at (136, 86).
    croppingRect = QRectF(float((width() - 128) * 0.5), float((height() - 128) * 0.5), 128, 128);
}

QPixmap ImageCropper::fullImage() const
{
    return sourceImage.copy();
}

QPixmap ImageCropper::croppedImage() const
{
    // QPixmap::copy of an empty rectangle hands back the whole picture, so the overlap is
    // taken here and an empty one gives nothing.
    const QRect inside = pictureRect(sourceImage.size(), size(), croppingRect).intersected(sourceImage.rect());
    // A null picture ends here too, as its zero size makes the mapped rectangle empty.
    if (inside.isEmpty())
        return {};
    return sourceImage.copy(inside);
}

ImageCropper::DragZone ImageCropper::dragZoneOf(const QRectF &rect, const QPointF &point)
{
    // The bands below are centred just outside the border, but this test cuts off their outer
    // part. For a rectangle from 100 to 228, the left band is 88 to 106 and grips from 100 on; the
    // right one is 223 to 241 and grips up to 228.
    if (!rect.contains(point))
        return Outside;
    const int px = int(point.x());
    const int py = int(point.y());
    const int top = int(rect.y() - 3);
    const int left = int(rect.x() - 3);
    const int right = int(rect.x() + rect.width() + 4);
    const int cornerBottom = int(rect.y() + rect.height() + 4);
    const int edgeBottom = int(rect.y() + rect.height() + 3);
    const auto near = [](int v, int line) { return line - 9 <= v && v <= line + 9; };

    // Corners go before edges because a point in a corner lies in the bands of both edges. Where
    // bands overlap in a tiny rectangle, the earlier test wins.
    if (near(py, top) && near(px, left))
        return TopLeftCorner;
    if (near(py, cornerBottom) && near(px, left))
        return BottomLeftCorner;
    if (near(py, top) && near(px, right))
        return TopRightCorner;
    if (near(py, cornerBottom) && near(px, right))
        return BottomRightCorner;
    if (near(px, left))
        return LeftEdge;
    if (near(px, right))
        return RightEdge;
    if (near(py, top))
        return TopEdge;
    if (near(py, edgeBottom))
        return BottomEdge;
    return Inside;
}

QRectF ImageCropper::rectAfterDrag(DragZone zone, const QRectF &pressRect, const QPointF &delta,
                                   bool proportionFixed, const QSizeF &ratios)
{
    const double dx = delta.x();
    const double dy = delta.y();
    if (zone == Outside)
        return {};
    // Moving keeps the size and does not hold the rectangle within the widget; croppedImage clips
    // what lies beyond the picture.
    if (zone == Inside)
        return pressRect.translated(dx, dy);

    double left = pressRect.left();
    double top = pressRect.top();
    double right = pressRect.right();
    double bottom = pressRect.bottom();
    // Without a ratio only the sides named by the zone move, and the others stay as anchors.
    if (!proportionFixed) {
        switch (zone) {
        case TopEdge: top += dy; break;
        case BottomEdge: bottom += dy; break;
        case LeftEdge: left += dx; break;
        case RightEdge: right += dx; break;
        case TopLeftCorner: left += dx; top += dy; break;
        case TopRightCorner: top += dy; right += dx; break;
        case BottomLeftCorner: bottom += dy; left += dx; break;
        case BottomRightCorner: bottom += dy; right += dx; break;
        default: break;
        }
    } else {
        // The dragged side follows the mouse and the side next to it keeps the ratio; at a
        // corner the axis the mouse moved further along (in ratio terms) leads.
        const double w = ratios.width();
        const double h = ratios.height();
        switch (zone) {
        // Dragging the top or bottom adjusts the right side, and dragging the left or right
        // adjusts the top. With ratios 2 and 0.5, pulling the top of a 200x100 rectangle up by 10
        // makes it 220x110.
        case TopEdge: top += dy; right -= dy * w; break;
        case BottomEdge: bottom += dy; right += dy * w; break;
        case LeftEdge: left += dx; top += dx * h; break;
        case RightEdge: right += dx; top -= dx * h; break;
        // The opposite corner stays put, and of the two candidate sizes the larger is taken. With
        // a square ratio, a delta of (-10, -4) grows both sides by 10, while (6, 2) shrinks both
        // by only 2. The other corners follow the same rule with signs turned to match their
        // outward direction.
        case TopLeftCorner:
            if (dy > dx * h) { left += dx; top += dx * h; } else { top += dy; left += dy * w; }
            break;
        case TopRightCorner:
            if (dy > -dx * h) { right += dx; top -= dx * h; } else { top += dy; right -= dy * w; }
            break;
        case BottomLeftCorner:
            if (-dy > dx * h) { left += dx; bottom -= dx * h; } else { bottom += dy; left -= dy * w; }
            break;
        case BottomRightCorner:
            if (dx * h > dy) { right += dx; bottom += dx * h; } else { bottom += dy; right += dy * w; }
            break;
        default: break;
        }
    }
    // A side that meets or crosses its opposite gives zero width and height, which mouseMoveEvent
    // takes as the sign to keep the last usable rectangle.
    if (left >= right || top >= bottom)
        return {};
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QRectF ImageCropper::rectWithProportion(const QRectF &rect, const QSizeF &proportion, const QSizeF &ratios)
{
    // An empty rectangle has no ratio to compare, and a zero height would be a divisor below.
    if (rect.width() <= 0.0 || rect.height() <= 0.0)
        return rect;
    // Compared as floats, so differences too small for a float do not cause a reshape.
    if (float(rect.width() / rect.height()) == float(proportion.width() / proportion.height()))
        return rect;
    QRectF reshaped = rect;
    // The longer side is computed from the shorter one and the top left corner stays. At 1:1 a
    // 200x100 rectangle becomes 100x100; at 2:1 a 120x100 one becomes 200x100, so the longer side
    // can also grow. A square has its width adjusted.
    if (rect.height() > rect.width())
        reshaped.setHeight(rect.width() * ratios.height());
    else
        reshaped.setWidth(rect.height() * ratios.width());
    return reshaped;
}

ImageCropper::Placement ImageCropper::placement(const QSize &picture, const QSize &widget, bool forCropping)
{
    Placement placed;
    placed.scaled = picture.scaled(widget, Qt::KeepAspectRatio);
    const auto centre = [forCropping](int difference) {
        // An odd difference shows the distinction: 5 gives 2.5 for cropping and 2 for painting.
        return forCropping ? double(float(difference * 0.5)) : double(difference / 2);
    };
    // A full height leaves spare room only at the sides, otherwise it is above and below. A
    // 400x200 picture in a 300x300 widget is scaled to 300x150 with offset (0, 75).
    if (placed.scaled.height() == widget.height())
        placed.offset = QPointF(centre(widget.width() - placed.scaled.width()), 0);
    else
        placed.offset = QPointF(0, centre(widget.height() - placed.scaled.height()));
    return placed;
}

QRect ImageCropper::pictureRect(const QSize &picture, const QSize &widget, const QRectF &crop)
{
    const Placement placed = placement(picture, widget, true);
    if (placed.scaled.width() <= 0 || placed.scaled.height() <= 0)
        return {};
    // Each axis has its own factor because the scaled size was rounded to whole pixels and the two
    // can differ slightly.
    const double xs = float(double(picture.width()) / placed.scaled.width());
    const double ys = float(double(picture.height()) / placed.scaled.height());
    // The offset comes off before scaling, as it is in widget pixels. In the 400x200 example a
    // crop at (75, 75) of 150x75 maps to (100, 0) with size 200x100.
    return QRect(roundCoordinate((crop.x() - placed.offset.x()) * xs),
                 roundCoordinate((crop.y() - placed.offset.y()) * ys),
                 roundCoordinate(crop.width() * xs), roundCoordinate(crop.height() * ys));
}

void ImageCropper::paintEvent(QPaintEvent *event)
{
    // Calling the QWidget version passes over QFrame's painting, so no frame is drawn.
    QWidget::paintEvent(event);
    QPainter painter(this);

    painter.fillRect(rect(), backgroundColor);
    if (!sourceImage.isNull()) {
        const Placement placed = placement(sourceImage.size(), size(), false);
        painter.drawPixmap(placed.offset,
                           sourceImage.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    // The default rectangle is set at painting time, when the widget has its real size, and only
    // while both sides are zero.
    if (croppingRect.width() == 0 && croppingRect.height() == 0)
        resetCroppingRect();
    const QRectF &r = croppingRect;

    QPainterPath shade;
    // With the odd-even rule the area inside both rectangles counts as outside the path, which
    // leaves the crop area unshaded.
    shade.setFillRule(Qt::OddEvenFill);
    shade.addRect(r);
    shade.addRect(0, 0, width(), height());
    painter.setPen(Qt::transparent);
    painter.setBrush(QColor(0, 0, 0, 128));
    painter.drawPath(shade);

    painter.setPen(borderColor);
    painter.setBrush(Qt::transparent);
    painter.drawRect(r);

    painter.setBrush(QBrush(borderColor));
    // Three columns by three rows of grips, including one in the centre. The outline adds a pixel
    // to each dimension, so the rectangles are cut to 5x5 to cover 6x6.
    const int xs[] = {int(r.x() - 2), int(r.x() + r.width() * 0.5 - 3), int(r.x() + r.width() - 2)};
    const int ys[] = {int(r.y() - 2), int(r.y() + r.height() * 0.5 - 3), int(r.y() + r.height() - 2)};
    for (const int x : xs) {
        for (const int y : ys)
            painter.drawRect(QRect(x, y, 6, 6).adjusted(0, 0, -1, -1));
    }

    QPen dashes(borderColor);
    dashes.setStyle(Qt::DashLine);
    painter.setPen(dashes);
    const int middleX = int(r.x() + r.width() * 0.5);
    const int middleY = int(r.y() + r.height() * 0.5);
    painter.drawLine(middleX, int(r.y()), middleX, int(r.y() + r.height()));
    painter.drawLine(int(r.x()), middleY, int(r.x() + r.width()), middleY);
}

void ImageCropper::updateCursor(const QPointF &position)
{
    switch (dragZoneOf(croppingRect, position)) {
    case Inside: setCursor(mousePressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor); break;
    case TopEdge:
    case BottomEdge: setCursor(Qt::SizeVerCursor); break;
    case LeftEdge:
    case RightEdge: setCursor(Qt::SizeHorCursor); break;
    case TopLeftCorner:
    case BottomRightCorner: setCursor(Qt::SizeFDiagCursor); break;
    case TopRightCorner:
    case BottomLeftCorner: setCursor(Qt::SizeBDiagCursor); break;
    case Outside: setCursor(Qt::ArrowCursor); break;
    }
}

void ImageCropper::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The zone is not chosen here; the last move before the press has set it.
        pressPosition = event->position();
        mousePressed = true;
        pressCroppingRect = croppingRect;
    }
    updateCursor(event->position());
}

void ImageCropper::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF position = event->position();
    if (!mousePressed) {
        dragZone = dragZoneOf(croppingRect, position);
        updateCursor(position);
        return;
    }
    // The zone stays frozen during a drag, even if the mouse crosses another edge.
    if (dragZone == Outside)
        return;
    const QRectF moved = rectAfterDrag(dragZone, pressCroppingRect, position - pressPosition,
                                       proportionFixed, proportionRatios);
    if (moved.width() != 0 || moved.height() != 0)
        croppingRect = moved;
    update();
}

void ImageCropper::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before the cursor is updated, so that the closed hand opens again.
    mousePressed = false;
    updateCursor(event->position());
}
