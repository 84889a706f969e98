/*
 * Owns one sleep clock, shares it with the drop-down's layout and hands it to the owner's callback
 * when the menu closes.
 */
#include "pages/devicesettings/deviceidlemodebutton.h"

#include <QMenu>

#include "pages/devicesettings/deviceidlemodemenulayout.h"

DeviceIdleModeButton::DeviceIdleModeButton(QWidget *parent)
    : ListMenuButton(parent)
{
    // The layout gets the same clock object, so setClock() copies values into it; replacing the
    // pointer would leave the menu editing the old clock.
    auto *menuLayout = new DeviceIdleModeMenuLayout(_clock);
    menuLayout->menuCallback = {&DeviceIdleModeButton::menuFilled, this};
    // The layout the base class made is freed before its pointer is overwritten.
    delete layout;
    layout = menuLayout;
}

DeviceIdleModeButton::~DeviceIdleModeButton() = default;

void DeviceIdleModeButton::setClock(const pSleepClock &clock)
{
    if (clock && _clock)
        InteractiveCmd::copySleepClock(*_clock, *clock);
}

void DeviceIdleModeButton::copyClockTo(const pSleepClock &clock) const
{
    if (clock && _clock)
        InteractiveCmd::copySleepClock(*clock, *_clock);
}

void DeviceIdleModeButton::attachMenu(QMenu *menu)
{
    connect(menu, &QMenu::aboutToHide, this, &DeviceIdleModeButton::onMenuHide);
    _attachedMenu = menu;
}

void DeviceIdleModeButton::onMenuHide()
{
    if (_changeCallback.function)
        _changeCallback.function(_changeCallback.context, _clock);
}

void DeviceIdleModeButton::menuFilled(void *context, QMenu *menu)
{
    static_cast<DeviceIdleModeButton *>(context)->attachMenu(menu);
}
