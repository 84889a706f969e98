/*
 * Swaps a button's icon and fixed size between two images as Qt signals that it is pressed or
 * released.
 */
#include "login/customqpushbutton.h"

#include <QIcon>

CustomQPushButton::CustomQPushButton(QWidget *parent)
    : QPushButton(parent)
{
    setStyleSheet(QStringLiteral("QPushButton{background: transparent;color: white;border-width: 1px;"
                                 "border-style: outset;border-radius: 6px;border-color: transparent;}"));
    // Both slots are virtual, so an override in a subclass is what these connections call.
    connect(this, &QPushButton::pressed, this, &CustomQPushButton::__onKeyPressed);
    connect(this, &QPushButton::released, this, &CustomQPushButton::__onKeyReleased);
}

CustomQPushButton::~CustomQPushButton() = default;

void CustomQPushButton::setNormalPixmap(const QPixmap &pixmap)
{
    _normal = pixmap;
    __onKeyReleased();
}

void CustomQPushButton::setPressedPixmap(const QPixmap &pixmap)
{
    _pressed = pixmap;
}

void CustomQPushButton::__onKeyPressed()
{
    _show(_pressed);
}

void CustomQPushButton::__onKeyReleased()
{
    _show(_normal);
}

void CustomQPushButton::_show(const QPixmap &pixmap)
{
    setIcon(QIcon(pixmap));
    setIconSize(pixmap.size());
    // The size follows the image shown, so images of different sizes resize the button on every
    // press.
    setFixedSize(pixmap.size());
}
