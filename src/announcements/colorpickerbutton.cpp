/*
 * Shows a colour as the button's icon and lets the user replace it by clicking. A new colour, from
 * setColor() or from the dialog, just marks the swatch as outdated; the next paintEvent() draws it
 * and installs it as the icon.
 */
#include "announcements/colorpickerbutton.h"

#include <QColorDialog>
#include <QDebug>
#include <QPainter>

ColorPickerButton::ColorPickerButton(QWidget *parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &ColorPickerButton::onClicked);
}

ColorPickerButton::ColorPickerButton(const QColor &color, QWidget *parent)
    : QPushButton(parent)
    , _color(color)
{
    connect(this, &QPushButton::clicked, this, &ColorPickerButton::onClicked);
}

void ColorPickerButton::setColor(const QColor &color)
{
    _color = color;
    _swatchDirty = true;
    update();
}

QPixmap ColorPickerButton::swatch() const
{
    const QSize size = iconSize();
    const int w = size.width();
    const int h = size.height();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    // Matches fully transparent black alone. Another colour with alpha 0, such as (255, 0, 0, 0),
    // takes the other branch and shows just the grey outline.
    if (_color == QColor(0, 0, 0, 0)) {
        // The lower bound of 1 matters for icons up to 2 pixels wide, since scaling to a width of
        // 0 gives a null image.
        const QImage image = QImage(QStringLiteral(":/icons/icons/transparent.png"))
                                 .scaledToWidth(qMax(1, w - 2), Qt::SmoothTransformation);
        painter.drawImage(QRect(0, 0, w - 1, h - 1), image);
        painter.drawRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));
    } else {
        painter.setBrush(QBrush(_color));
        // QRect counts both corners, and the outline adds one pixel: at 16 x 16 the corner is (14,
        // 14), the rectangle is 15 wide and the outline reaches pixel 15.
        painter.drawRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));
    }
    return pixmap;
}

void ColorPickerButton::paintEvent(QPaintEvent *event)
{
    if (_swatchDirty) {
        setIcon(QIcon(swatch()));
        // setIcon() asks for another paint, so leaving the flag set would rebuild the icon and
        // repaint without end.
        _swatchDirty = false;
    }
    QPushButton::paintEvent(event);
}

void ColorPickerButton::onClicked(bool)
{
    qDebug() << "ColorPickerButton::onClicked" << _color.red() << _color.green() << _color.blue() << _color.alpha();
    const QColor chosen = chooser.function
                              ? chooser.function(chooser.context, _color, this)
                              : QColorDialog::getColor(_color, this, QString(), QColorDialog::ShowAlphaChannel);
    if (!chosen.isValid() || chosen == _color)
        return;
    _color = chosen;
    _swatchDirty = true;
    // Paints at once instead of queueing, so a visible button already shows the new colour while
    // receivers of the signal run.
    repaint();
    Q_EMIT currentColorChanged(_color);
}
