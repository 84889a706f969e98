#pragma once

#include <QMenu>
#include <QTimer>
#include <QWidgetAction>

#include <functional>

#include "widgets/listmenubutton.h"

// Opens the button's drop-down and runs step while it is open; the drop-down is closed after a
// bounded time if the step leaves it open. Returns once it has closed.
inline void whileMenuOpen(ListMenuButton &button, const std::function<void(QMenu *)> &step)
{
    QTimer::singleShot(0, &button, [&button, step] {
        if (button.menu)
            step(button.menu);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &button, [&button] { button.closeMenu(); });
    guard.start(5000);
    button.click();
}

// The widget a drop-down shows through its first (widget) action.
template <typename T>
T *menuPanel(QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    if (actions.isEmpty())
        return nullptr;
    auto *action = qobject_cast<QWidgetAction *>(actions.constFirst());
    return action ? qobject_cast<T *>(action->defaultWidget()) : nullptr;
}
