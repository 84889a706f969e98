#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// A mouse move with the given buttons held, delivered straight to widget (and its event
// filters). QTest moves the cursor for a move without buttons, which the offscreen platform
// does not turn into events.
inline void hoverMove(QWidget *widget, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}
