#pragma once

#include <QSharedPointer>
#include <QTime>
#include <QWidget>

#include <memory>

#include "command/interface/interactivecmd.h"

namespace Ui {
class deviceidlemode;
}

// The weekly sleep-clock editor that drops down from the sleep-timer button: seven day boxes and
// the turn-on and turn-off times. It edits the very clock object it was given, so every click
// changes its owner's clock at once. GUI thread only.
class deviceidlemode final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(deviceidlemode)

public:
    using pSleepClock = QSharedPointer<InteractiveCmd::SleepClockBase>;

    explicit deviceidlemode(QWidget *parent = nullptr);
    ~deviceidlemode() override;

    // Shows the clock's days and times and edits that clock from now on; a null clock shows
    // nothing and takes no edits.
    void init(const pSleepClock &clock);
    const pSleepClock &clock() const { return _clock; }

private Q_SLOTS:
    void on_cbSleepTimerSun_clicked(bool checked);
    void on_cbSleepTimerMon_clicked(bool checked);
    void on_cbSleepTimerTue_clicked(bool checked);
    void on_cbSleepTimerWed_clicked(bool checked);
    void on_cbSleepTimerThu_clicked(bool checked);
    void on_cbSleepTimerFri_clicked(bool checked);
    void on_cbSleepTimerSat_clicked(bool checked);
    void on_teSleepTimerTurnOn_timeChanged(const QTime &time);
    void on_teSleepTimerTurnOff_timeChanged(const QTime &time);

private:
    void setDay(int day, bool checked);

    std::unique_ptr<Ui::deviceidlemode> ui;
    pSleepClock _clock;
};
