/*
 * Passes hover moves on a CustomWindow to its hoverMoved, with the position rounded to whole
 * pixels, and leaves the result for every event to the base class.
 */
#include "mainwindow/hovermovefilter.h"

#include "mainwindow/customwindow.h"

#include <QHoverEvent>

HoverMoveFilter::HoverMoveFilter(QObject *parent)
    : QObject(parent)
{
}

bool HoverMoveFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::HoverMove) {
        if (auto *window = qobject_cast<CustomWindow *>(watched)) {
            const auto *hover = static_cast<QHoverEvent *>(event);
            window->hoverMoved(hover->position().toPoint(), hover->oldPos());
        }
    }
    return QObject::eventFilter(watched, event);
}
