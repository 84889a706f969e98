/*
 * Puts a new clock editor into the menu on each call and then reports the filled menu, so the
 * callback can connect to a menu that is already complete.
 */
#include "pages/devicesettings/deviceidlemodemenulayout.h"

#include <QDebug>
#include <QMenu>

#include "pages/devicesettings/deviceidlemodeaction.h"

DeviceIdleModeMenuLayout::~DeviceIdleModeMenuLayout() = default;

void DeviceIdleModeMenuLayout::setupMenu(QMenu *menu)
{
    qDebug() << "DeviceIdleModeMenuLayout clock is null" << (clock ? "false" : "true");
    InteractiveCmd::printSleepClock(clock);
    auto *action = new DeviceIdleModeAction(menu, clock);
    action->setIconVisibleInMenu(false);
    menu->addAction(action);
    if (menuCallback.function)
        menuCallback.function(menuCallback.context, menu);
}
