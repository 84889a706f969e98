#pragma once

#include <QSharedPointer>

#include "command/interface/interactivecmd.h"
#include "widgets/listmenubutton.h"

// Fills the sleep-timer button's drop-down, each time it opens, with one clock editor over the
// shared clock. The clock is the button's own object, which the button updates in place when the
// device reports a new one, so every opening shows the values of that moment.
class DeviceIdleModeMenuLayout final : public ListMenuButton::CustomLayout
{
public:
    // Called with the menu once it is filled.
    struct MenuCallback
    {
        void (*function)(void *context, QMenu *menu) = nullptr;
        void *context = nullptr;
    };

    explicit DeviceIdleModeMenuLayout(const QSharedPointer<InteractiveCmd::SleepClockBase> &clock)
        : clock(clock)
    {
    }
    ~DeviceIdleModeMenuLayout() override;
    Q_DISABLE_COPY_MOVE(DeviceIdleModeMenuLayout)

    void setupMenu(QMenu *menu) override;

    QSharedPointer<InteractiveCmd::SleepClockBase> clock;
    MenuCallback menuCallback;
};
