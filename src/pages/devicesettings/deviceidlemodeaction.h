#pragma once

#include <QSharedPointer>
#include <QWidgetAction>

#include "command/interface/interactivecmd.h"

class deviceidlemode;

// The only entry of the sleep-timer drop-down: a fresh clock editor showing the given clock,
// deleted with the action (and so with the menu that holds it).
class DeviceIdleModeAction final : public QWidgetAction
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceIdleModeAction)

public:
    DeviceIdleModeAction(QObject *parent, const QSharedPointer<InteractiveCmd::SleepClockBase> &clock);
    ~DeviceIdleModeAction() override;

    deviceidlemode *editor() const { return _editor; }

private:
    deviceidlemode *_editor = nullptr;
};
