#include "pages/devicesettings/deviceidlemodeaction.h"

#include "pages/devicesettings/deviceidlemode.h"

DeviceIdleModeAction::DeviceIdleModeAction(QObject *parent, const QSharedPointer<InteractiveCmd::SleepClockBase> &clock)
    : QWidgetAction(parent)
    , _editor(new deviceidlemode)
{
    _editor->init(clock);
    // The action takes the editor over and deletes it with itself.
    setDefaultWidget(_editor);
}

DeviceIdleModeAction::~DeviceIdleModeAction() = default;
