/*
 * Maps a reboot schedule, a pair of hour and minute, onto two radio buttons and a time field, and
 * back. The radio slots show or hide the time field and fix the height to match; setSchedule calls
 * them itself. The width is set once, at construction, from the current language.
 */
#include "dialogs/resetdevicescheculesetting.h"

#include <QTime>

#include "dialogs/dialoghelpers.h"
#include "mainwindow/uihelpers.h"
#include "ui_resetdevicescheculesetting.h"

namespace {

constexpr int HeightOff = 110;
constexpr int HeightOn = 140;
constexpr int Width = 250;
// The languages whose texts need the room.
constexpr int WideWidth = 330;
constexpr int WideLanguages[] = {50, 60, 65, 85, 90, 95, 100, 110};

int widthForLanguage(int languageId)
{
    for (const int wide : WideLanguages) {
        if (wide == languageId)
            return WideWidth;
    }
    return Width;
}

} // namespace

ResetDeviceScheculeSetting::ResetDeviceScheculeSetting(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ResetDeviceScheculeSetting>())
{
    ui->setupUi(this);
    removeContextHelpButton(this);
    setFixedWidth(widthForLanguage(currentLanguageId()));
}

ResetDeviceScheculeSetting::~ResetDeviceScheculeSetting() = default;

void ResetDeviceScheculeSetting::setSchedule(const QPair<int, int> &schedule)
{
    if (schedule.first == Off && schedule.second == Off) {
        ui->rbDisable->setChecked(true);
        // setChecked does not emit clicked, so the slot that hides the time and sets the height
        // has to be called by hand.
        on_rbDisable_clicked(true);
        return;
    }
    const QTime time(schedule.first, schedule.second, 0);
    if (time.isValid())
        ui->teSchedule->setTime(time);
    ui->rbEnable->setChecked(true);
    on_rbEnable_clicked(true);
}

QPair<int, int> ResetDeviceScheculeSetting::getSchedule() const
{
    if (ui->rbDisable->isChecked())
        return {Off, Off};
    // The hour of a valid QTime is at most 23, so an enabled schedule is not mistaken for (127,
    // 127).
    const QTime time = ui->teSchedule->time();
    return {time.hour(), time.minute()};
}

void ResetDeviceScheculeSetting::on_rbDisable_clicked(bool)
{
    ui->wgSchedule->hide();
    setFixedHeight(HeightOff);
}

void ResetDeviceScheculeSetting::on_rbEnable_clicked(bool)
{
    ui->wgSchedule->show();
    setFixedHeight(HeightOn);
}

void ResetDeviceScheculeSetting::on_btnApply_clicked(bool)
{
    accept();
}

void ResetDeviceScheculeSetting::on_btnCancel_clicked(bool)
{
    reject();
}
