/*
 * Draws a small caption button from pixmaps made in advance. A resize renders the glyph once per
 * look, the mouse handlers only change the state and ask for a repaint, and painting copies the
 * pixmap that fits the state. The state values double as indexes into the look table and the
 * pixmap list, so their order must stay the same in all three.
 */
#include "mainwindow/windowbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {

// How a glyph is drawn in one look: its outline and its fill (Qt::NoPen / Qt::NoBrush for none).
struct Look
{
    QColor pen;
    QColor fill;
};

// Per glyph type, the normal, hover and pressed looks. An invalid colour means none.
const Look kLooks[4][3] = {
    // minimise: a white bar that turns black
    {{QColor(), Qt::white}, {Qt::black, Qt::black}, {Qt::black, Qt::black}},
    // restore and maximise: a white frame, filled black on hover and white when pressed
    {{Qt::white, QColor()}, {Qt::black, Qt::black}, {Qt::black, Qt::white}},
    {{Qt::white, QColor()}, {Qt::black, Qt::black}, {Qt::black, Qt::white}},
    // close: the cross, white then black
    {{Qt::white, QColor()}, {Qt::black, QColor()}, {Qt::black, QColor()}},
};

// For a 16 x 16 button the minimise bar spans x 4 to 12 and y 8 to 10. Close gets an empty polygon
// because drawGlyph() draws its cross with lines.
QPolygon glyphPolygon(int type, int w, int h)
{
    switch (type) {
    case WindowButton::Minimize:
        return QPolygon({{4, h - 8}, {w - 4, h - 8}, {w - 4, h - 6}, {4, h - 6}});
    case WindowButton::Restore:
        return QPolygon({{2, 5}, {w - 4, 5}, {w - 4, 10}, {2, 10}});
    case WindowButton::Maximize:
        return QPolygon({{0, 4}, {w - 2, 4}, {w - 2, 11}, {0, 11}});
    default:
        return {};
    }
}

} // namespace

WindowButton::WindowButton(int type, QWidget *parent)
    : QWidget(parent)
    , type(type)
{
    // Lets whatever the parent painted under the button show around the glyph.
    setAttribute(Qt::WA_TranslucentBackground);
}

WindowButton::~WindowButton() = default;

void WindowButton::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    state = Pressed;
    update();
}

void WindowButton::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // The release decides between hover and normal by position: on a 16 pixel button x 15 is still
    // inside, x 16 is not.
    state = rect().contains(event->position().toPoint()) ? Hover : Normal;
    update();
    // Emitted last, so slots find the state already settled.
    emit myClicked();
}

void WindowButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    state = Hover;
    // A child without a cursor of its own shows its parent's, which may be a hand.
    setCursor(Qt::ArrowCursor);
    update();
}

void WindowButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    state = Normal;
    update();
}

void WindowButton::paintEvent(QPaintEvent *)
{
    const QPixmap *pixmap = normalPixmap.get();
    if (isEnabled()) {
        if (state == Hover)
            pixmap = hoverPixmap.get();
        else if (state == Pressed)
            pixmap = pressedPixmap.get();
    }
    if (!pixmap)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *pixmap);
}

void WindowButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Indexed by State: Normal, Hover, Pressed.
    std::unique_ptr<QPixmap> *const pixmaps[] = {&normalPixmap, &hoverPixmap, &pressedPixmap};
    for (int look = Normal; look <= Pressed; ++look) {
        auto pixmap = std::make_unique<QPixmap>(size());
        pixmap->fill(Qt::transparent);
        drawGlyph(*pixmap, look);
        *pixmaps[look] = std::move(pixmap);
    }
}

void WindowButton::drawGlyph(QPixmap &pixmap, int look) const
{
    // An unknown type would index past kLooks; its pixmaps stay transparent instead.
    if (type < Minimize || type > Close)
        return;
    const Look &style = kLooks[type][look];
    const int w = width();
    const int h = height();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (type == Close) {
        painter.setPen(QPen(style.pen, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // At 16 x 16 the cross runs from (4, 5) to (9, 10) and from (9, 5) to (4, 10).
        painter.drawLine(4, 5, w - 7, h - 6);
        painter.drawLine(w - 7, 5, 4, h - 6);
        return;
    }
    painter.setPen(style.pen.isValid() ? QPen(style.pen, 1) : QPen(Qt::NoPen));
    painter.setBrush(style.fill.isValid() ? QBrush(style.fill) : QBrush(Qt::NoBrush));
    painter.drawPolygon(glyphPolygon(type, w, h), Qt::OddEvenFill);
}
