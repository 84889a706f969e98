#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// Sends one mouse event straight to widget at pos, in its coordinates: moves with the buttons
// held, presses and releases of the left button. Unlike QTest's events these need no shown
// window, and a move carries the buttons the test says are held.
inline void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
