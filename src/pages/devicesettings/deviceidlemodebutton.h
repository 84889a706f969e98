#pragma once

#include <QMenu>
#include <QPointer>
#include <QSharedPointer>

#include "command/interface/interactivecmd.h"
#include "widgets/listmenubutton.h"

// The sleep-timer period button of the settings page: its drop-down edits the button's own clock
// (a working copy), and when the drop-down closes the owner's change callback gets that clock to
// check and keep or refuse. GUI thread only.
class DeviceIdleModeButton final : public ListMenuButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceIdleModeButton)

public:
    using pSleepClock = QSharedPointer<InteractiveCmd::SleepClockBase>;

    struct ChangeCallback
    {
        void (*function)(void *context, const pSleepClock &clock) = nullptr;
        void *context = nullptr;
    };

    explicit DeviceIdleModeButton(QWidget *parent = nullptr);
    ~DeviceIdleModeButton() override;

    // Copies the given clock into the button's clock, in place, so that an open or later editor
    // shows it; a null clock changes nothing.
    void setClock(const pSleepClock &clock);
    // Copies the button's clock into the given one.
    void copyClockTo(const pSleepClock &clock) const;
    const pSleepClock &clock() const { return _clock; }

    void setChangeCallback(const ChangeCallback &callback) { _changeCallback = callback; }

    // Follows the filled menu so that its closing reports the edited clock.
    void attachMenu(QMenu *menu);
    QMenu *attachedMenu() const { return _attachedMenu; }

public Q_SLOTS:
    void onMenuHide();

private:
    static void menuFilled(void *context, QMenu *menu);

    pSleepClock _clock = InteractiveCmd::createDefaultSleepClock();
    ChangeCallback _changeCallback;
    QPointer<QMenu> _attachedMenu;
};
