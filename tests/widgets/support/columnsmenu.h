#pragma once

#include <QMenu>
#include <QPushButton>
#include <QWidgetAction>

#include "widgets/devicelistactionsmenu.h"

// The column buttons of an open Hide/Show columns menu, in their order; empty for any other menu.
inline QList<QPushButton *> columnButtons(QMenu *menu)
{
    if (!menu || menu->actions().isEmpty())
        return {};
    auto *action = qobject_cast<QWidgetAction *>(menu->actions().constFirst());
    auto *list = action ? qobject_cast<DeviceListActionsMenu *>(action->defaultWidget()) : nullptr;
    return list ? list->findChildren<QPushButton *>() : QList<QPushButton *>();
}
