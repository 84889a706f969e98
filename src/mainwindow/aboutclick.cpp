/*
 * Recognises a click through the caller's flag: a press clears it, moves rewrite it and the
 * release reads it. The About box therefore opens also when the pointer did not move at all after
 * the press.
 */
#include "mainwindow/aboutclick.h"

#include "mainwindow/about.h"

#include <QMouseEvent>

bool filterAboutClick(QEvent *event, bool &pressOutside, const std::function<bool(const QPoint &)> &isOutside)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        pressOutside = isOutside(static_cast<QMouseEvent *>(event)->position().toPoint());
        // Moves are observed but passed on, so the label still gets them.
        return false;
    case QEvent::MouseButtonPress:
        pressOutside = false;
        return true;
    case QEvent::MouseButtonRelease:
        if (!pressOutside) {
            About about;
            about.exec();
        }
        return true;
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}
