#pragma once

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Shows a picture scaled to the widget, darkens everything outside a crop rectangle and lets the
// user move the rectangle and drag its edges and corners, optionally keeping an aspect ratio.
// While the user works everything is in widget pixels; only croppedImage maps back to picture
// pixels. The geometry is in static functions so that it can be reasoned about without a widget.
class ImageCropper final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageCropper)

public:
    enum DragZone {
        Outside = 0,
        Inside = 1,
        TopEdge = 2,
        BottomEdge = 3,
        LeftEdge = 4,
        RightEdge = 5,
        TopLeftCorner = 6,
        TopRightCorner = 7,
        BottomLeftCorner = 8,
        BottomRightCorner = 9,
    };
    Q_ENUM(DragZone)

    // Where the picture is drawn in a widget of the given size: scaled keeping its aspect ratio
    // and centred along the axis it does not fill.
    struct Placement
    {
        QSize scaled;
        QPointF offset;
    };

    explicit ImageCropper(QWidget *parent = nullptr);

    void resetCroppingRect();
    QPixmap fullImage() const;
    // The part of the picture under the rectangle, clipped to the picture; a null pixmap when the
    // rectangle lies wholly outside it.
    QPixmap croppedImage() const;

    // The zone of point relative to rect; the edges and corners are bands of about 9 pixels.
    static DragZone dragZoneOf(const QRectF &rect, const QPointF &point);
    // The rectangle after a drag by delta in zone, from the rectangle at the press. An edge
    // dragged onto or past its opposite gives the all-zero rectangle, which callers ignore.
    // ratios are width per height and height per width of the kept proportion.
    static QRectF rectAfterDrag(DragZone zone, const QRectF &pressRect, const QPointF &delta,
                                bool proportionFixed, const QSizeF &ratios);
    // rect reshaped to the proportion (shortening its longer side) when its own ratio differs.
    static QRectF rectWithProportion(const QRectF &rect, const QSizeF &proportion, const QSizeF &ratios);
    // The offsets are whole pixels for painting and halves for cropping.
    static Placement placement(const QSize &picture, const QSize &widget, bool forCropping);
    // The rectangle in picture pixels under crop (widget pixels), not clipped to the picture.
    static QRect pictureRect(const QSize &picture, const QSize &widget, const QRectF &crop);

public Q_SLOTS:
    void setImage(const QPixmap &image);
    void setBackgroundColor(const QColor &color);
    void setCroppingRectBorderColor(const QColor &color);
    void setProportion(const QSizeF &ratio);
    void setProportionFixed(bool fixed);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateCursor(const QPointF &position);

    QPixmap sourceImage;
    QRectF croppingRect;
    QRectF pressCroppingRect;
    DragZone dragZone = Outside;
    bool mousePressed = false;
    bool proportionFixed = false;
    QPointF pressPosition;
    QSizeF proportion{1.0, 1.0};
    QSizeF proportionRatios{1.0, 1.0};
    QColor backgroundColor = Qt::black;
    QColor borderColor = Qt::white;
};
