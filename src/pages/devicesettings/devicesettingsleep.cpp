// The settings page's power topic: the sleep timer (never, a weekly clock, or an idle time-out),
// for one device or for a list of devices, and the daily reboot schedule. The radios, the
// time-out box and the period button show what the device last reported; the period button's
// clock is a working copy that only a confirmed set commits.

#include "pages/devicesettings/devicesetting.h"

#include <QComboBox>
#include <QDebug>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <memory>

#include "core/messages.h"
#include "devicemanager/deviceauthdelegate.h"
#include "devopt/devicetype.h"
#include "devopt/legacyreplyrecords.h"
#include "devopt/optioncatalogue.h"
#include "dialogs/resetdevicescheculesetting.h"
#include "pages/devicesettings/devicesettingdialogprovider.h"
#include "ui_devicesetting.h"

namespace {

namespace Opt = DevOptDef;
using pSleepClock = DeviceSetting::pSleepClock;

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

constexpr int OptionSleepTimer = 66;
constexpr int SubSleepQuery = 0;
constexpr int SubSleepSet = 1;
constexpr int OptionResetDevice = 62;
constexpr int SubSetSchedule = 1;
constexpr int SubQuerySchedule = 2;
constexpr int ModeNever = 0;
constexpr int ModeClock = 1;
constexpr int ModeIdle = 2;
constexpr int NoSchedule = Opt::RESET_DEVICE_SCHEDULE_DATA::NoSchedule;
// The time-out the page starts from, in minutes.
constexpr int DefaultSuspendPeriod = 5;

// Shows the stored time-out in the box. A time-out the list does not offer (devices report 0
// before one was ever set) would leave the box blank and go out as 0, which sends the display to
// sleep at once: the box shows the default instead, and true says it differs from the device.
bool selectSuspendPeriod(QComboBox *box, int stored)
{
    // Showing a value is no edit of the user's.
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(box->findData(stored));
    if (box->currentIndex() >= 0)
        return false;
    box->setCurrentIndex(box->findData(DefaultSuspendPeriod));
    return box->currentIndex() >= 0;
}

// The clock every settings page starts from until a device reports its own: weekdays, 08:00 to
// 17:30.
pSleepClock makeDefaultClock()
{
    pSleepClock clock = InteractiveCmd::createDefaultSleepClock();
    clock->setId(0);
    clock->setEnabled(true);
    clock->setStartTime(QTime(8, 0));
    clock->setEndTime(QTime(17, 30));
    clock->setWeekdayEnabledVal({false, true, true, true, true, true, false});
    return clock;
}

} // namespace

pSleepClock &DeviceSetting::storedSleepClock()
{
    // Shared by every settings page of the process, as the last clock any device reported.
    static pSleepClock clock;
    return clock;
}

QString DeviceSetting::sleepClockText(const pSleepClock &clock)
{
    if (!clock)
        return QString();
    const auto time = [](const QTime &at) -> QString {
        return QString::asprintf("%02d:", at.hour()) + QString::asprintf("%02d", at.minute());
    };
    const QList<bool> days = clock->weekdayEnabledVal();
    QString dayText;
    if (days.size() == 7 && !days.contains(false)) {
        dayText = message(111);
    } else {
        QStringList names;
        for (int day = 0; day < int(days.size()) && day < 7; ++day) {
            if (days.at(day))
                names.append(message(104 + day));
        }
        dayText = names.join(QStringLiteral(". "));
    }
    return time(clock->startTime()) + QStringLiteral(" - ") + time(clock->endTime()) + QStringLiteral(" | ") + dayText;
}

void DeviceSetting::resetSleepValues()
{
    _sleepMode = ModeNever;
    if (!storedSleepClock())
        storedSleepClock() = makeDefaultClock();
}

void DeviceSetting::connectSleepClockEditor()
{
    _form->btnSleepTimerPeriod->setChangeCallback({&DeviceSetting::_sleepClockChangedEntry, this});
}

void DeviceSetting::_sleepClockChangedEntry(void *context, const pSleepClock &clock)
{
    static_cast<DeviceSetting *>(context)->onSleepClockChanged(clock);
}

void DeviceSetting::showStoredSleepClock()
{
    const pSleepClock &stored = storedSleepClock();
    if (!stored)
        return;
    _form->btnSleepTimerPeriod->setClock(stored);
    _form->btnSleepTimerPeriod->setText(sleepClockText(stored));
}

QString DeviceSetting::sleepTimerTip() const
{
    return _device && DevDef::isOpsPanelType(deviceType()) ? message(289) : QString();
}

void DeviceSetting::on_rbSleepTimerOff_clicked()
{
    _form->lbSleepTimerTipMsg->clear();
    _form->wgSleepTimerSuspend->hide();
    _form->wgSleepTimerPeriod->hide();
    if (_bulkMode == 0)
        _form->btnSleepTimer->setEnabled(_sleepMode != ModeNever);
    showStoredSleepClock();
}

void DeviceSetting::on_rbSleepTimerSuspend_clicked()
{
    _form->lbSleepTimerTipMsg->setText(sleepTimerTip());
    _form->wgSleepTimerSuspend->show();
    _form->wgSleepTimerPeriod->hide();
    const bool preset = selectSuspendPeriod(_form->cbSleepTimerSuspend, _sleepSuspendPeriod);
    if (_bulkMode == 0)
        _form->btnSleepTimer->setEnabled(_sleepMode != ModeIdle || preset);
    showStoredSleepClock();
}

void DeviceSetting::on_rbSleepTimerOn_clicked()
{
    _form->lbSleepTimerTipMsg->setText(sleepTimerTip());
    _form->wgSleepTimerSuspend->hide();
    _form->wgSleepTimerPeriod->show();
    if (_bulkMode == 0)
        _form->btnSleepTimer->setEnabled(_sleepMode != ModeClock);
}

void DeviceSetting::on_cbSleepTimerSuspend_currentIndexChanged(int index)
{
    if (index < 0 || _bulkMode != 0)
        return;
    if (_form->cbSleepTimerSuspend->itemData(index).toInt() != _sleepSuspendPeriod)
        _form->btnSleepTimer->setEnabled(true);
}

void DeviceSetting::onSleepClockChanged(const pSleepClock &edited)
{
    const pSleepClock &stored = storedSleepClock();
    if (!stored || !edited)
        return;
    const pSleepClock clock = InteractiveCmd::createDefaultSleepClock();
    _form->btnSleepTimerPeriod->copyClockTo(clock);
    const bool anyDay = edited->weekdayEnabledVal().contains(true);
    if (anyDay && edited->startTime() < edited->endTime()) {
        if (_sleepMode == ModeClock)
            _form->btnSleepTimer->setEnabled(!InteractiveCmd::isSameSleepClock(*clock, *stored));
        _form->btnSleepTimerPeriod->setText(sleepClockText(clock));
        return;
    }
    // An edit the device would refuse never stays in the editor: the stored clock comes back and
    // the user is told why once the drop-down has gone.
    showStoredSleepClock();
    const int kind = anyDay ? 1 : 0;
    QTimer::singleShot(0, this, [this, kind] { showSleepTimerError(kind); });
}

void DeviceSetting::showSleepTimerError(int kind)
{
    if (kind != 0 && kind != 1)
        return;
    QMessageBox::warning(this, message(116), message(kind == 0 ? 114 : 115), QMessageBox::Ok);
}

int DeviceSetting::chosenSleepMode() const
{
    if (_form->rbSleepTimerOn->isChecked())
        return ModeClock;
    if (_form->rbSleepTimerSuspend->isChecked())
        return ModeIdle;
    return ModeNever;
}

bool DeviceSetting::confirmSleepTimerOverAutoPlay()
{
    QMessageBox box(QMessageBox::Warning, QString(), message(345), QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(message(96), QMessageBox::YesRole);
    box.addButton(message(50), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
}

void DeviceSetting::sendSleepTimer(InteractiveCmdHandler &target, int mode)
{
    switch (mode) {
    case ModeNever:
        target.disableSleepTimer();
        break;
    case ModeIdle:
        // Negative values are seconds; the device reads the byte signed.
        target.setSleepTimerDelay(_form->cbSleepTimerSuspend->currentData().toInt());
        break;
    default: {
        const pSleepClock clock = target.createSleepClock();
        if (!clock)
            return;
        _form->btnSleepTimerPeriod->copyClockTo(clock);
        target.setDeviceSleepTimerClock({clock});
        break;
    }
    }
}

void DeviceSetting::on_btnSleepTimer_clicked()
{
    const int mode = chosenSleepMode();
    // Devices may go while a prompt runs.
    QList<QPointer<Device>> targets;
    if (_bulkMode == 0) {
        if (!_device || requestAccess(2).status != 0)
            return;
    } else {
        for (Device *device : bulkDevices())
            targets.append(device);
        if (!_bulkDevices.isEmpty() && !promptDevicesPassword(_bulkCaption, bulkDevices()))
            return;
    }
    // The idle time-out and the signage auto-play start both decide when the screen changes.
    const bool mayConflict = _bulkMode != 0 || (_device && _device->isDsServiceSupported());
    if (mode == ModeIdle && mayConflict && !confirmSleepTimerOverAutoPlay())
        return;
    if (_bulkMode != 0) {
        sendToEachBulkDevice(targets, OptionSleepTimer, SubSleepSet,
                             [this, mode](InteractiveCmdHandler &handler) { sendSleepTimer(handler, mode); });
        on_btn_ok_clicked();
        return;
    }
    // The device may have gone while the question was open.
    if (!_device)
        return;
    if (const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(OptionSleepTimer, SubSleepSet))
        sendSleepTimer(*carrier, mode);
    trackSet(OptionSleepTimer, SubSleepSet);
}

void DeviceSetting::restoreSleepTimer()
{
    switch (_sleepMode) {
    case ModeClock:
        _form->rbSleepTimerOn->setChecked(true);
        on_rbSleepTimerOn_clicked();
        break;
    case ModeIdle:
        _form->rbSleepTimerSuspend->setChecked(true);
        on_rbSleepTimerSuspend_clicked();
        break;
    case ModeNever:
        _form->rbSleepTimerOff->setChecked(true);
        on_rbSleepTimerOff_clicked();
        break;
    default:
        // A mode the page does not know leaves the radios as they are; none of them shows what
        // the device has, so Apply stays offered.
        if (_bulkMode == 0)
            _form->btnSleepTimer->setEnabled(true);
        break;
    }
    // The suspend radio has shown the time-out already, with its default where the list lacks it.
    if (_sleepMode != ModeIdle)
        selectSuspendPeriod(_form->cbSleepTimerSuspend, _sleepSuspendPeriod);
    showStoredSleepClock();
}

bool DeviceSetting::onSleepTimerReport(const Report &report)
{
    if (report.isFailure()) {
        if (report.isSet) {
            restoreSleepTimer();
            _form->btnSleepTimer->setEnabled(false);
        }
        return false;
    }
    if (report.status != 2)
        return false;
    if (report.isSet) {
        _form->btnSleepTimer->setEnabled(false);
        _sleepMode = chosenSleepMode();
        if (_sleepMode == ModeClock && storedSleepClock())
            _form->btnSleepTimerPeriod->copyClockTo(storedSleepClock());
        else if (_sleepMode == ModeIdle)
            _sleepSuspendPeriod = _form->cbSleepTimerSuspend->currentData().toInt();
        return false;
    }
    const QSharedPointer<InteractiveCmdHandler> preferred = handler();
    if (report.subopt != SubSleepQuery || !report.data || !preferred)
        return false;
    bool ok = false;
    const InteractiveCmd::SleepTimer timer = preferred->sleepClockList(*report.data, &ok);
    if (!ok) {
        qDebug() << "DeviceSetting::statusCallback sleep timer parse error!!!";
        _form->rbSleepTimerOff->setChecked(true);
        on_rbSleepTimerOff_clicked();
        return false;
    }
    _sleepSuspendPeriod = timer.delay;
    _sleepMode = timer.mode;
    // A device without a clock of its own leaves the last one known.
    if (!timer.clocks.isEmpty() && timer.clocks.first() && storedSleepClock())
        InteractiveCmd::copySleepClock(*storedSleepClock(), *timer.clocks.first());
    restoreSleepTimer();
    return false;
}

void DeviceSetting::showResetSchedule()
{
    _form->leResetSchedule->setText(_resetHour == NoSchedule && _resetMinute == NoSchedule
                                        ? message(153)
                                        : QString::asprintf("%02d:%02d", int(_resetHour), int(_resetMinute)));
}

void DeviceSetting::on_btnResetSchedule_clicked(bool)
{
    const Device::AuthResultEx access = requestAccess(0);
    if (access.status != 0 || !_device)
        return;
    const std::unique_ptr<QDialog> made(createDialog(DeviceSettingDialogProvider::e_ResetSchedule));
    auto *dialog = qobject_cast<ResetDeviceScheculeSetting *>(made.get());
    if (!dialog)
        return;
    dialog->setSchedule({_resetHour, _resetMinute});
    if (dialog->exec() != QDialog::Accepted)
        return;
    const QPair<int, int> schedule = dialog->getSchedule();
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(OptionResetDevice, SubSetSchedule);
    if (!carrier || (schedule.first == _resetHour && schedule.second == _resetMinute))
        return;
    qDebug() << "on_btnResetSchedule_clicked change schedule to" << schedule.first << schedule.second;
    bindAccess(access, Opt::RESET_DEVICE_OPT::SET_SCHEDULE_OPT(false));
    carrier->resetDevice(false, quint8(schedule.first), quint8(schedule.second));
    trackSet(OptionResetDevice, SubSetSchedule);
}

bool DeviceSetting::onResetScheduleReport(const Report &report)
{
    if (report.isFailure() || report.status != 2)
        return false;
    if (report.subopt == SubSetSchedule) {
        showStatusMessage(report.message, false);
        query(Opt::RESET_DEVICE_OPT::QUERY_SCHEDULE_OPT(false));
        return true;
    }
    Opt::RESET_DEVICE_SCHEDULE_DATA schedule;
    if (report.subopt != SubQuerySchedule || !decode(report, &schedule))
        return false;
    _resetHour = schedule.hour;
    _resetMinute = schedule.minute;
    showResetSchedule();
    return false;
}
