/*
 * Shows a sleep clock's seven days and two times and writes each edit straight into that shared
 * clock. init() fills the form while _clock is empty and sets it last; the slots check _clock, so
 * they write nothing before that.
 */
#include "pages/devicesettings/deviceidlemode.h"

#include <QDebug>

#include "ui_deviceidlemode.h"

namespace {

const char *nullText(bool isNull)
{
    return isNull ? "true" : "false";
}

} // namespace

deviceidlemode::deviceidlemode(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::deviceidlemode>())
{
    ui->setupUi(this);
}

deviceidlemode::~deviceidlemode() = default;

void deviceidlemode::init(const pSleepClock &clock)
{
    qDebug() << "deviceidlemode::init clock is null" << nullText(!clock);
    // Filling the form must not write the values back into the clock through the slots.
    _clock.reset();
    if (clock) {
        QCheckBox *const boxes[] = {ui->cbSleepTimerSun, ui->cbSleepTimerMon, ui->cbSleepTimerTue, ui->cbSleepTimerWed,
                                    ui->cbSleepTimerThu, ui->cbSleepTimerFri, ui->cbSleepTimerSat};
        // Day 0 is Sunday and 6 is Saturday, the same numbering the slots pass to setDay(); the
        // order of the boxes above must keep to it.
        for (int day = 0; day < 7; ++day)
            boxes[day]->setChecked(clock->isWeekdayEnabled(day));
        ui->teSleepTimerTurnOn->setTime(clock->startTime());
        ui->teSleepTimerTurnOff->setTime(clock->endTime());
    }
    // Set after the form is filled, so from here on the slots write into this clock.
    _clock = clock;
}

// Without a clock the click changes the box and nothing else.
void deviceidlemode::setDay(int day, bool checked)
{
    if (_clock)
        _clock->setWeekdayEnabled(day, checked);
}

void deviceidlemode::on_cbSleepTimerSun_clicked(bool checked)
{
    qDebug() << "deviceidlemode::on_cbSleepTimerSun_clicked clock is null" << nullText(!_clock);
    setDay(0, checked);
}

void deviceidlemode::on_cbSleepTimerMon_clicked(bool checked)
{
    setDay(1, checked);
}

void deviceidlemode::on_cbSleepTimerTue_clicked(bool checked)
{
    setDay(2, checked);
}

void deviceidlemode::on_cbSleepTimerWed_clicked(bool checked)
{
    setDay(3, checked);
}

void deviceidlemode::on_cbSleepTimerThu_clicked(bool checked)
{
    setDay(4, checked);
}

void deviceidlemode::on_cbSleepTimerFri_clicked(bool checked)
{
    setDay(5, checked);
}

void deviceidlemode::on_cbSleepTimerSat_clicked(bool checked)
{
    setDay(6, checked);
}

// Unlike clicked, timeChanged is also emitted when init() calls setTime(), which is why the null
// test matters here.
void deviceidlemode::on_teSleepTimerTurnOn_timeChanged(const QTime &time)
{
    qDebug() << "deviceidlemode::on_teSleepTimerTurnOn_timeChanged" << time.hour() << time.minute();
    if (_clock)
        _clock->setStartTime(time);
}

void deviceidlemode::on_teSleepTimerTurnOff_timeChanged(const QTime &time)
{
    qDebug() << "deviceidlemode::on_teSleepTimerTurnOff_timeChanged" << time.hour() << time.minute();
    if (_clock)
        _clock->setEndTime(time);
}
