// The settings page's signage rows: the signage switch and the auto-play setup. Loading them is
// a chain of three answers (signage state, playlists, auto-play setting); the last two travel
// over the signage data channel and need the settings password, which the page binds to each
// request from the access it keeps. A refusal of the channel turns into a text on the signage
// rows, and its link asks for the password again.

#include "pages/devicesettings/devicesetting.h"
#include "pages/devicesettings/devicesettingdelegates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include "core/messages.h"
#include "devopt/firmwarerequirementtable.h"
#include "devopt/genericerror.h"
#include "devopt/optioncatalogue.h"
#include "devopt/selfdecodingreplyrecords.h"
#include "ui_devicesetting.h"

namespace {

using Info = Device::DeviceInfo;
namespace Opt = DevOptDef;

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

constexpr int OptionSignage = 90;
constexpr int OptionDsPlaylists = 400;
constexpr int OptionDsAutoPlay = 401;
constexpr int SubSet = 1;
// Looked up with the device type and firmware version in refreshSignageSetup, to decide whether
// the external-storage row is shown.
constexpr int CapabilityFromExtStorage = 662;
// Stands for "no automatic start" in the stored start time and as the data of an entry in the
// start-time box. It is distinct from 0, which counts as auto-play being on.
constexpr int NoAutoPlay = -1;

// The device's error numbers on the signage channel.
constexpr int CodeManagedByCloud = 1;
constexpr int CodeLocked = 7;

constexpr int MsgWentWrong = 45;
constexpr int MsgAuthenticationError = 82;
constexpr int MsgLocked = 283;
constexpr int MsgManagedByCloud = 246;
constexpr int MsgSleepTimerWarning = 346;
constexpr int MsgYes = 96;
constexpr int MsgCancel = 50;

// The playlist choices the device understands besides its own playlists.
const QString LastPlayed = QStringLiteral("[Last Played]");
// Like LastPlayed, this is the exact text exchanged with the device and must not be translated.
// rebuildAutoPlaySettings shows a translated label and keeps this text as the item's data.
const QString NotSelected = QStringLiteral("[Not Selected]");

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

// Puts back the remembered device values, including those of the presentation rows, without
// touching the controls. Clearing _signageLockShown matters for the next refusal: it is then
// worded as a locked device and not as a wrong password.
void DeviceSetting::resetSignageValues()
{
    _presentation = false;
    _castingMethod = 0;
    _loginAsUser = false;
    _signage = false;
    _autoPlayShowConnInfo = false;
    _autoPlayFromExtStorage = false;
    _autoPlayValid = false;
    _dsPlaylists.clear();
    _dsPlaylistsValid = false;
    _signageLockShown = false;
    _appStatuses.clear();
}

// Binds the access the page keeps if it was granted. Without one the request still goes out
// unbound, and a refusal by the device is reported through showSignageFailure.
void DeviceSetting::bindSignageAccess(const Operation &operation)
{
    if (_settingsAccess.status == 0)
        bindAccess(_settingsAccess, operation);
}

void DeviceSetting::requestDsPlaylists()
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(OptionDsPlaylists, 0);
    if (!carrier)
        return;
    // Binding comes before the query, because the channel needs the password together with the
    // request. requestDsAutoPlaySetting keeps the same order.
    bindSignageAccess(Opt::DS_PLAYLIST_OPT::QUERY_OPT(false));
    carrier->queryDsPlaylists();
}

void DeviceSetting::requestDsAutoPlaySetting()
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(OptionDsAutoPlay, 0);
    if (!carrier)
        return;
    bindSignageAccess(Opt::DS_AUTOPLAY_SETTING_OPT::QUERY_OPT(false));
    carrier->queryDsAutoPlaySetting();
}

void DeviceSetting::refreshSignageSetup()
{
    // Needs a device, a handler and at least one of the two signage features; otherwise the rows
    // are left as they are.
    if (!_device || !handler() || !(_device->isSignageSettingSupported() || _device->isDsServiceSupported()))
        return;
    // The waiting page covers the rows until the replies arrive. Both setup groups stay hidden
    // meanwhile, so no outdated values can be edited.
    _form->stkSignageMode->setCurrentWidget(_form->pgSignageModeTransactioning);
    _form->gbSignageMode->show();
    _form->gbSignageSetup->hide();
    _form->gbAutoPlaySetup->hide();
    // A device without the signage switch has no state to ask for, so its loading starts with the
    // playlists.
    if (supported(OptionSignage))
        query(Opt::SIGNAGE_SETTING_OPT::QUERY_OPT(false));
    else
        requestDsPlaylists();
    _form->wgAutoPlayFromExtStorage->setVisible(Opt::isSupportedByFirmware(
        deviceType(), _device->getInfo(Info::e_Device_QdvVersion), CapabilityFromExtStorage));
}

// Shows the given state as the settled one, hence the disabled Set button. Checking a radio button
// from code does not emit clicked, so the slots below do not run and enable it again.
void DeviceSetting::showSignageRadios(bool on)
{
    (on ? _form->rbEnableSignage : _form->rbDisableSignage)->setChecked(true);
    _form->btnSetSignage->setEnabled(false);
}

void DeviceSetting::on_rbEnableSignage_clicked(bool)
{
    // The slot's argument is ignored and the radio button itself is read, which lets
    // on_rbDisableSignage_clicked share this code. With _signage true, choosing Disable gives
    // false != true and enables Set; going back to Enable disables it.
    _form->btnSetSignage->setEnabled(_form->rbEnableSignage->isChecked() != _signage);
}

void DeviceSetting::on_rbDisableSignage_clicked(bool)
{
    on_rbEnableSignage_clicked(false);
}

void DeviceSetting::on_btnSetSignage_clicked(bool)
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(OptionSignage, SubSet);
    if (!carrier || requestAccess(2).status != 0)
        return;
    carrier->setSignageEnabled(_form->rbEnableSignage->isChecked());
    trackSet(OptionSignage, SubSet);
}

bool DeviceSetting::onSignageReport(const Report &report)
{
    if (report.isFailure()) {
        // A refused set returns the radios to the stored state. A failed query has no state to
        // show, so the waiting page is replaced by an error text.
        if (report.isSet) {
            showSignageRadios(_signage);
        } else {
            _form->lbSignageModeMsg->setTextFormat(Qt::PlainText);
            _form->lbSignageModeMsg->setText(message(MsgWentWrong));
            _form->stkSignageMode->setCurrentWidget(_form->pgSignageModeMsg);
        }
        return false;
    }
    if (report.status != 2)
        return false;
    if (report.isSet) {
        // The acknowledgement is taken to confirm what the radio buttons show, and that becomes
        // the stored state.
        _signage = _form->rbEnableSignage->isChecked();
        showSignageRadios(_signage);
        if (_signage)
            // Switched on: the auto-play setup comes from the device's playlists.
            refreshSignageSetup();
        else
            _form->gbAutoPlaySetup->hide();
        refitTab();
        return false;
    }
    // The enumeration reports 0 for switched on, so the value is compared with 0 rather than
    // converted to bool.
    Opt::ENUM_REPLY_DATA<Opt::SIGNAGE_SETTING_VAL> record;
    // An answer that does not read leaves the state the page knows.
    if (decode(report, &record))
        _signage = int(record.value) == 0;
    _form->gbSignageSetup->show();
    showSignageRadios(_signage);
    // Switched on, the waiting page stays up while playlists and auto-play setting are fetched.
    // Switched off, nothing more is asked and the waiting group is hidden here.
    if (_signage)
        requestDsPlaylists();
    else
        _form->gbSignageMode->hide();
    refitTab();
    return false;
}

bool DeviceSetting::onDsPlaylistReport(const Report &report)
{
    if (report.isFailure()) {
        // The kept access did not get the playlists, so it is dropped before the failure is shown
        // and is not bound to later requests.
        resetSettingsAccessResult();
        showSignageFailure(DevDef::parseGenericErrorCode(report.message));
        return false;
    }
    if (report.status != 2)
        return false;
    // The old list goes first, so an answer that cannot be read leaves an empty list marked
    // invalid instead of the previous device state.
    _dsPlaylists.clear();
    _dsPlaylistsValid = false;
    Opt::DS_PLAYLIST_DATA record;
    if (report.data && !report.data->isEmpty() && decode(report, &record)) {
        for (const Opt::DS_PLAYLIST_ENTRY &entry : record.playlists)
            _dsPlaylists.append(entry.name);
        _dsPlaylistsValid = true;
    }
    // Sent even when the playlists could not be read. The stored target can still be shown then,
    // because rebuildAutoPlaySettings adds a target that is missing from the list.
    requestDsAutoPlaySetting();
    return false;
}

void DeviceSetting::resetAutoPlayValues()
{
    _autoPlayStartTime = NoAutoPlay;
    _autoPlayStartTarget = LastPlayed;
    _autoPlayShowConnInfo = false;
    _autoPlayFromExtStorage = false;
}

// Puts the refusal on the signage rows in place of the waiting page. The lock texts are rich text
// because they contain a link; the others are shown as plain text. Two refusals with code 7 in a
// row give the locked text first and the failed-authentication text second.
void DeviceSetting::showSignageFailure(int code)
{
    if (code == CodeManagedByCloud) {
        _form->lbSignageModeMsg->setTextFormat(Qt::PlainText);
        _form->lbSignageModeMsg->setText(message(MsgManagedByCloud));
    } else if (code == CodeLocked) {
        _form->lbSignageModeMsg->setTextFormat(Qt::RichText);
        // The first refusal: the device is locked. Another one after that: the password the
        // user gave was refused.
        _form->lbSignageModeMsg->setText(_signageLockShown ? __DeviceSetting::authFailedText()
                                                           : __DeviceSetting::lockedDeviceText());
        _signageLockShown = true;
    } else {
        _form->lbSignageModeMsg->setTextFormat(Qt::PlainText);
        _form->lbSignageModeMsg->setText(message(MsgWentWrong));
    }
    _form->gbSignageMode->show();
    _form->stkSignageMode->setCurrentWidget(_form->pgSignageModeMsg);
}

bool DeviceSetting::onAutoPlayReport(const Report &report)
{
    // Loading ends with this report, so the access kept for it is given up on success and on
    // failure alike. A report with status 1 that is not a failure leaves it in place.
    if (report.status != 1 || report.isFailure())
        resetSettingsAccessResult();
    if (report.isSet)
        return onAutoPlaySetReport(report);
    if (report.isFailure()) {
        const int code = DevDef::parseGenericErrorCode(report.message);
        showSignageFailure(code);
        // The two known refusals say nothing about the setting itself, so the stored values
        // survive them. After any other error they fall back to the defaults.
        if (code != CodeManagedByCloud && code != CodeLocked)
            resetAutoPlayValues();
        rebuildAutoPlaySettings();
        _form->btnSetAutoPlay->setEnabled(false);
        return false;
    }
    if (report.status != 2)
        return false;
    // The last answer of the loading has arrived, so the waiting group can go.
    _form->gbSignageMode->hide();
    Opt::DS_AUTOPLAY_SETTING_DATA record;
    if (decode(report, &record)) {
        _autoPlayStartTime = record.startTime;
        _autoPlayStartTarget = record.startTarget;
        _autoPlayShowConnInfo = record.showConnInfo;
        _autoPlayFromExtStorage = record.fromExtStorage;
        _autoPlayValid = true;
        qDebug() << "DeviceSetting::statusCallback DS_AUTOPLAY_SETTING parse ok!!!";
    } else {
        resetAutoPlayValues();
        _autoPlayValid = false;
        qDebug() << "DeviceSetting::statusCallback DS_AUTOPLAY_SETTING parse error!!!";
    }
    const bool signageSwitch = supported(OptionSignage);
    // Without a signage switch the auto-play group is shown in any case. With one it follows the
    // state: shown when signage is on, hidden when off.
    _form->gbAutoPlaySetup->setVisible(!signageSwitch || _signage);
    rebuildAutoPlaySettings();
    // Done after the rebuild, when the controls show the stored values and there is nothing to
    // send.
    _form->btnSetAutoPlay->setEnabled(false);
    return false;
}

bool DeviceSetting::onAutoPlaySetReport(const Report &report)
{
    if (!report.isFailure()) {
        if (report.status == 2) {
            // The reply is not decoded; the values in the controls become the stored ones, which
            // is what autoPlayDiffers compares with from now on.
            _autoPlayStartTime = _form->cbAutoPlayStartTime->currentData().toInt();
            _autoPlayStartTarget = _form->cbAutoPlayStartTarget->currentData().toString();
            _autoPlayShowConnInfo = _form->cbAutoPlayShowConnInfo->isChecked();
            _autoPlayFromExtStorage = _form->cbAutoPlayFromExtStorage->isChecked();
            _form->btnSetAutoPlay->setEnabled(false);
        }
        return false;
    }
    const int code = DevDef::parseGenericErrorCode(report.message);
    if (code == CodeManagedByCloud) {
        // The device is run from the cloud: its auto-play is not the page's to change.
        _form->lbSignageModeMsg->setTextFormat(Qt::PlainText);
        _form->lbSignageModeMsg->setText(message(MsgManagedByCloud));
        showStatusMessage(message(MsgManagedByCloud), true);
        _form->stkSignageMode->setCurrentWidget(_form->pgSignageModeMsg);
        _form->gbSignageMode->show();
        _form->gbAutoPlaySetup->hide();
        refitTab();
        return false;
    }
    if (code == CodeLocked) {
        // Must be read before showSignageFailure, which sets the flag. Read afterwards it would be
        // true even for the first refusal, and the status line would speak of a wrong password
        // instead of a locked device.
        const bool wrongPassword = _signageLockShown;
        showSignageFailure(code);
        showStatusMessage(message(wrongPassword ? MsgAuthenticationError : MsgLocked), true);
        refitTab();
    }
    // Reached for a locked device and for all errors other than cloud management: the edited
    // values were not accepted, so the controls return to the stored ones.
    restoreAutoPlayControls();
    return false;
}

void DeviceSetting::restoreAutoPlayControls()
{
    rebuildAutoPlaySettings();
    _form->btnSetAutoPlay->setEnabled(false);
}

void DeviceSetting::rebuildAutoPlaySettings()
{
    qDebug() << "DeviceSetting::rebuildAutoPlaySettings" << _autoPlayStartTime << ('"' + _autoPlayStartTarget + '"')
             << boolText(_autoPlayShowConnInfo) << boolText(_autoPlayFromExtStorage);
    {
        // Clearing and refilling the boxes would otherwise fire their index-changed slots in the
        // middle of the rebuild, and these would compare a half-filled list with the stored
        // values. The inner scope releases the signals once both selections are in place.
        const QSignalBlocker timeBlocker(_form->cbAutoPlayStartTime);
        const QSignalBlocker targetBlocker(_form->cbAutoPlayStartTarget);
        const int time = _form->cbAutoPlayStartTime->findData(_autoPlayStartTime);
        // A stored time that the box does not offer is shown as the entry for no auto-play.
        _form->cbAutoPlayStartTime->setCurrentIndex(time >= 0 ? time : _form->cbAutoPlayStartTime->findData(NoAutoPlay));

        QComboBox *target = _form->cbAutoPlayStartTarget;
        target->clear();
        target->addItem(QLatin1Char('[') + tr("Last Played") + QLatin1Char(']'), LastPlayed);
        target->addItem(QLatin1Char('[') + tr("Not Selected") + QLatin1Char(']'), NotSelected);
        for (const QString &name : std::as_const(_dsPlaylists))
            target->addItem(name, name);
        // Positions 0 and 1 are the fixed choices and the playlists follow. With two playlists and
        // a stored target that is not listed, the target is appended as the fifth item and index 4
        // is selected.
        int selected = target->findData(_autoPlayStartTarget);
        if (selected < 0 && !_autoPlayStartTarget.isEmpty()) {
            // A playlist the device still plays but no longer lists stays what it is.
            target->addItem(_autoPlayStartTarget, _autoPlayStartTarget);
            selected = target->count() - 1;
        }
        // An empty stored target matches no item and is not appended, so the -1 is raised to 0,
        // the last-played entry.
        target->setCurrentIndex(qMax(0, selected));
    }
    _form->cbAutoPlayShowConnInfo->setChecked(_autoPlayShowConnInfo);
    _form->cbAutoPlayFromExtStorage->setChecked(_autoPlayFromExtStorage);
    _form->wgAutoPlayExtraSettings->setVisible(_autoPlayStartTime != NoAutoPlay);
    refitTab();
}

// Compares the items' data rather than their index or label, so neither the translation nor the
// order of the playlists affects the result.
bool DeviceSetting::autoPlayDiffers() const
{
    return _form->cbAutoPlayStartTime->currentData().toInt() != _autoPlayStartTime
           || _form->cbAutoPlayStartTarget->currentData().toString() != _autoPlayStartTarget
           || _form->cbAutoPlayShowConnInfo->isChecked() != _autoPlayShowConnInfo
           || _form->cbAutoPlayFromExtStorage->isChecked() != _autoPlayFromExtStorage;
}

void DeviceSetting::on_cbAutoPlayStartTime_currentIndexChanged(int)
{
    const int startTime = _form->cbAutoPlayStartTime->currentData().toInt();
    if (startTime == NoAutoPlay) {
        // "Never" has no playlist nor connection info to choose: those go back to the device's.
        {
            const QSignalBlocker blocker(_form->cbAutoPlayStartTarget);
            // If the stored target is not in the list, findData returns -1 and the current
            // selection is kept.
            const int stored = _form->cbAutoPlayStartTarget->findData(_autoPlayStartTarget);
            if (stored >= 0)
                _form->cbAutoPlayStartTarget->setCurrentIndex(stored);
        }
        _form->cbAutoPlayShowConnInfo->setChecked(_autoPlayShowConnInfo);
        // Target and connection info were just put back, so the start time and the
        // external-storage box remain to be compared. If the stored time is already -1, choosing
        // it again enables Set only when that box differs.
        _form->btnSetAutoPlay->setEnabled(_autoPlayStartTime != NoAutoPlay
                                          || _form->cbAutoPlayFromExtStorage->isChecked() != _autoPlayFromExtStorage);
    } else {
        _form->btnSetAutoPlay->setEnabled(autoPlayDiffers());
    }
    _form->wgAutoPlayExtraSettings->setVisible(startTime != NoAutoPlay);
    refitTab();
}

void DeviceSetting::on_cbAutoPlayStartTarget_currentIndexChanged(int)
{
    _form->btnSetAutoPlay->setEnabled(autoPlayDiffers());
}

void DeviceSetting::on_cbAutoPlayShowConnInfo_clicked(bool)
{
    _form->btnSetAutoPlay->setEnabled(autoPlayDiffers());
}

void DeviceSetting::on_cbAutoPlayFromExtStorage_clicked(bool)
{
    _form->btnSetAutoPlay->setEnabled(autoPlayDiffers());
}

void DeviceSetting::on_btnSetAutoPlay_clicked(bool)
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(OptionDsAutoPlay, SubSet);
    if (!_device || !carrier || requestAccess(2).status != 0)
        return;
    // The values are copied before the question below is asked. Replies handled while the box is
    // open may rebuild the controls, but what is sent stays what the user had chosen on clicking.
    InteractiveCmd::DsAutoPlay setting;
    setting.startTarget = _form->cbAutoPlayStartTarget->currentData().toString();
    setting.startTime = _form->cbAutoPlayStartTime->currentData().toInt();
    setting.showConnInfo = _form->cbAutoPlayShowConnInfo->isChecked();
    setting.fromExtStorage = _form->cbAutoPlayFromExtStorage->isChecked();
    // Neither -1 (no auto-play) nor 0 brings up the question; a start time above 0 does, provided
    // that the device has a sleep timer.
    if (_device->isSleepTimerSupported() && setting.startTime > 0) {
        // Playing on its own keeps the device awake: its sleep timer may go off.
        QMessageBox box(QMessageBox::Warning, QString(), message(MsgSleepTimerWarning), QMessageBox::NoButton, this);
        QPushButton *yes = box.addButton(message(MsgYes), QMessageBox::YesRole);
        box.addButton(message(MsgCancel), QMessageBox::RejectRole);
        box.exec();
        // Anything but the yes button counts as a refusal, including closing the box. The device
        // is tested again because it may have gone while the box was open.
        if (box.clickedButton() != yes || !_device)
            return;
    }
    carrier->setDsAutoPlaySetting(setting);
    trackSet(OptionDsAutoPlay, SubSet);
}
