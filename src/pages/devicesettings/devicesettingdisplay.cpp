// The settings page's display topic: the display format, the on-screen language, HDMI-CEC, the
// blue-light filter (also for a list of devices) and the mirroring traffic indicator. Each row
// shows what the device last reported; its Set button is enabled while the row differs from it,
// and a failed or refused set puts the reported value back.

#include "pages/devicesettings/devicesetting.h"

#include <QDebug>
#include <QPointer>

#include "devicemanager/deviceauthdelegate.h"
#include "devopt/legacyreplyrecords.h"
#include "devopt/optioncatalogue.h"
#include "ui_devicesetting.h"

namespace {

namespace Opt = DevOptDef;

constexpr int CapabilityKorean = 516;
constexpr int OptionDisplay = 52;
constexpr int OptionLanguage = 53;
constexpr int OptionPicture = 67;
constexpr int OptionHdmiCec = 71;
constexpr int SubQuery = 0;
constexpr int SubSet = 1;
constexpr int SubQuerySupportedList = 2;
constexpr int SubQueryBlueLightFilter = 0;
constexpr int SubSetBlueLightFilter = 1;
constexpr int SubQueryMirroringIndicator = 2;
constexpr int SubSetMirroringIndicator = 3;
// Sent in place of a level when the filter is disabled.
constexpr int BlueLightFilterOff = -1;

void fillBox(QComboBox *box, const QList<DeviceSettingLists::Item> &items)
{
    // The program fills the box; only the user's choices run the edit rules.
    const QSignalBlocker blocker(box);
    box->clear();
    for (const DeviceSettingLists::Item &item : items)
        box->addItem(item.text, item.data);
}

} // namespace

// Leaves row 0 selected without running the change handler, so a caller that knows the device's
// value must call s_DISPLAY_SETTING afterwards to select its row.
void DeviceSetting::fillDisplayFormats()
{
    fillBox(_form->cb_Display_Setting, DeviceSettingLists::displayFormats(_supportedFormats, _autoConfigText));
    const QSignalBlocker blocker(_form->cb_Display_Setting);
    _form->cb_Display_Setting->setCurrentIndex(0);
}

// Stores the reported value and selects its row; calling it with _displaySetting itself undoes an
// edit. A value with no row is still stored, so it can be selected once a longer list arrives.
// While a wait action runs, the box is not enabled.
void DeviceSetting::s_DISPLAY_SETTING(int value)
{
    QComboBox *box = _form->cb_Display_Setting;
    if (!isWaitActionRunning())
        box->setEnabled(true);
    _displaySetting = value;
    const int row = box->findData(value);
    if (row >= 0) {
        // The last row with the value wins, as a walk over the rows would leave it.
        int last = row;
        // With row values 0, 5, 5 and a reported 5, findData gives row 1 and this loop moves on to
        // row 2.
        for (int at = row + 1; at < box->count(); ++at) {
            if (box->itemData(at).toInt() == value)
                last = at;
        }
        box->setCurrentIndex(last);
    }
    // Needed after the selection, because when no row matches, the row shown still differs from
    // the stored value.
    _form->btnSetDisplay->setEnabled(false);
}

void DeviceSetting::on_cb_Display_Setting_currentIndexChanged(int index)
{
    // Compares values and not rows, so moving between two rows with the same value does not count
    // as a change. An emptied box gives index -1 and disables the button.
    _form->btnSetDisplay->setEnabled(index >= 0
                                     && _form->cb_Display_Setting->itemData(index).toInt() != _displaySetting);
}

void DeviceSetting::on_btnSetDisplay_clicked()
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(OptionDisplay, SubSet);
    // Access is asked for even when there is no handler. Either failure puts the stored value
    // back, and nothing is sent.
    if (!settingsAccessGranted() || !carrier) {
        s_DISPLAY_SETTING(_displaySetting);
        return;
    }
    carrier->setDisplaySetting(_form->cb_Display_Setting->currentData().toInt());
    trackSet(52, SubSet);
}

// Handles set results, the current value and the supported list, and returns false on every path.
// A failed query changes nothing, while a failed set restores the row.
bool DeviceSetting::onDisplayReport(const Report &report)
{
    if (report.isFailure()) {
        if (report.isSet)
            s_DISPLAY_SETTING(_displaySetting);
        return false;
    }
    if (report.status != 2)
        return false;
    if (report.isSet) {
        // A set report is not decoded; the value selected in the box becomes the stored one.
        _displaySetting = _form->cb_Display_Setting->currentData().toInt();
        _form->btnSetDisplay->setEnabled(false);
        return false;
    }
    if (!report.data)
        return false;
    if (report.subopt == SubQuery) {
        // Refills from the last supported list before the value is decoded, since filling resets
        // the selection that s_DISPLAY_SETTING then makes.
        fillDisplayFormats();
        Opt::TYPED_REPLY_DATA<int> value;
        if (decode(report, &value))
            s_DISPLAY_SETTING(value.value);
    } else if (report.subopt == SubQuerySupportedList) {
        Opt::DISPLAY_SETTING_SUPPORTED_LIST_DATA list;
        if (!decode(report, &list)) {
            // The list shown stays as it was; say why the device's own is not there.
            qDebug() << "DeviceSetting::statusCallback display format list parse error" << report.data->size();
            return false;
        }
        // Kept so that later reports of the current value rebuild the box with the same formats.
        _supportedFormats = list.entries;
        fillDisplayFormats();
        // A negative current entry keeps the value already known: with -1 in the list and 3
        // stored, 3 is selected again.
        s_DISPLAY_SETTING(list.current >= 0 ? list.current : _displaySetting);
    }
    return false;
}

// Rebuilds the language rows for what the device supports and selects the row of _languageCode. It
// can run again at any time, because the code and not the row number is what survives a rebuild.
void DeviceSetting::rebuildLangCBox()
{
    qDebug() << "DeviceSetting::rebuildLangCBox" << _languageCode;
    QComboBox *box = _form->cb_Display_Language;
    // Without a device this is false, so the list is built as for older firmware.
    const bool simplifiedChinese = _device && _device->isFirmwareVersionAtLeast(QStringLiteral("2.4.0"));
    fillBox(box, DeviceSettingLists::displayLanguages(simplifiedChinese, supported(CapabilityKorean)));
    const int row = box->findData(_languageCode);
    // An unknown code shows row 0, but _languageCode keeps it, so a later rebuild that has the
    // language can still select it.
    _languageRow = row < 0 ? 0 : row;
    {
        // The blocker inside fillBox has already ended, so selecting the row needs its own.
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(_languageRow);
    }
    if (!isWaitActionRunning())
        box->setEnabled(true);
    _form->btnSetLanguage->setEnabled(false);
}

void DeviceSetting::s_DISPLAY_LANGUAGE(int code)
{
    _languageCode = code;
    rebuildLangCBox();
}

void DeviceSetting::on_cb_Display_Language_currentIndexChanged(int index)
{
    // Edits are judged by row here, which is why every rebuild must refresh _languageRow along
    // with the rows.
    _form->btnSetLanguage->setEnabled(index >= 0 && index != _languageRow);
}

void DeviceSetting::on_btnSetLanguage_clicked()
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(OptionLanguage, SubSet);
    if (!settingsAccessGranted() || !carrier) {
        // Going back to the row is enough, since neither the rows nor the stored code changed when
        // the set was refused.
        _form->cb_Display_Language->setCurrentIndex(_languageRow);
        _form->btnSetLanguage->setEnabled(false);
        return;
    }
    carrier->setDisplayLanguage(_form->cb_Display_Language->currentData().toInt());
    trackSet(OptionLanguage, SubSet);
}

bool DeviceSetting::onLanguageReport(const Report &report)
{
    if (report.isFailure()) {
        if (report.isSet) {
            _form->cb_Display_Language->setCurrentIndex(_languageRow);
            _form->btnSetLanguage->setEnabled(false);
        }
        return false;
    }
    if (report.status != 2)
        return false;
    // Nothing is decoded for a successful set; the selected row supplies both the row number and
    // the code.
    if (report.isSet) {
        // The code too, so that a rebuild before the next answer keeps the language the device has.
        _languageRow = _form->cb_Display_Language->currentIndex();
        _languageCode = _form->cb_Display_Language->currentData().toInt();
        _form->btnSetLanguage->setEnabled(false);
        return false;
    }
    Opt::ENUM_REPLY_DATA<DevDef::LANGUAGE_OPTION> language;
    if (report.subopt == SubQuery && decode(report, &language))
        s_DISPLAY_LANGUAGE(int(language.value));
    return false;
}

// The stored value is written before setChecked, because that emits toggled on a change and the
// handler compares the box with _hdmiCec. The button is disabled explicitly because no signal
// comes when the box already has the value.
void DeviceSetting::s_HDMI_CEC(bool on)
{
    if (!isWaitActionRunning())
        _form->cb_hdmi_cec->setEnabled(true);
    _hdmiCec = on;
    _form->cb_hdmi_cec->setChecked(on);
    _form->btnHDMI_CEC->setEnabled(false);
}

void DeviceSetting::on_cb_hdmi_cec_toggled(bool checked)
{
    _form->btnHDMI_CEC->setEnabled(checked != _hdmiCec);
}

void DeviceSetting::on_btnHDMI_CEC_clicked()
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(OptionHdmiCec, SubSet);
    if (!settingsAccessGranted() || !carrier) {
        s_HDMI_CEC(_hdmiCec);
        return;
    }
    carrier->setHdmiCec(_form->cb_hdmi_cec->isChecked());
    trackSet(OptionHdmiCec, SubSet);
}

bool DeviceSetting::onHdmiCecReport(const Report &report)
{
    if (report.isFailure()) {
        if (report.isSet)
            s_HDMI_CEC(_hdmiCec);
        return false;
    }
    if (report.status != 2)
        return false;
    if (report.isSet) {
        // The box was edited after the last report, so its state replaces the stored value here
        // without another query.
        _hdmiCec = _form->cb_hdmi_cec->isChecked();
        _form->btnHDMI_CEC->setEnabled(false);
        return false;
    }
    Opt::TYPED_REPLY_DATA<bool> on;
    if (report.subopt == SubQuery && decode(report, &on))
        s_HDMI_CEC(on.value);
    return false;
}

// Choosing "disable" is a change only if the device's filter is on; the slider position does not
// matter then. With a list of devices there is no single reported state to compare with, so the
// button is left alone.
void DeviceSetting::on_rbBlueFilterDisable_clicked(bool)
{
    _form->wgBlueLightFilterVal->hide();
    if (_bulkMode == 0)
        _form->btnBlueFilter->setEnabled(_blueFilterEnabled);
}

void DeviceSetting::on_rbBlueFilterEnable_clicked(bool)
{
    _form->wgBlueLightFilterVal->show();
    // Enabling is a change if the filter was off or the level moved: stored as on at 40, the
    // button stays disabled at 40 and is enabled at 41.
    if (_bulkMode == 0)
        _form->btnBlueFilter->setEnabled(!_blueFilterEnabled
                                         || _form->hsBlueFilterVal->value() != _blueFilterLevel);
}

// Runs for the user's moves and for setValue alike. A level of 40 is shown as "40%", as the second
// percent sign is not a place marker.
void DeviceSetting::on_hsBlueFilterVal_valueChanged(int value)
{
    _form->lbBlueFilterVal->setText(QStringLiteral("%1%").arg(value));
    if (_bulkMode == 0)
        _form->btnBlueFilter->setEnabled(value != _blueFilterLevel
                                         || _blueFilterEnabled != _form->rbBlueFilterEnable->isChecked());
}

// Puts the radio buttons, slider and label back to the stored state. The handlers are called by
// hand because setChecked emits no clicked, and setValue emits nothing when the value is
// unchanged. The last call finds both level and radio button equal to the stored state, which
// disables the button outside bulk mode.
void DeviceSetting::restoreBlueLightFilter()
{
    if (_blueFilterEnabled) {
        _form->rbBlueFilterEnable->setChecked(true);
        on_rbBlueFilterEnable_clicked(true);
    } else {
        _form->rbBlueFilterDisable->setChecked(true);
        on_rbBlueFilterDisable_clicked(true);
    }
    _form->hsBlueFilterVal->setValue(_blueFilterLevel);
    on_hsBlueFilterVal_valueChanged(_blueFilterLevel);
}

void DeviceSetting::on_btnBlueFilter_clicked(bool)
{
    if (_bulkMode != 0) {
        sendBlueLightFilterToList();
        return;
    }
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(OptionPicture, SubSetBlueLightFilter);
    if (!settingsAccessGranted() || !carrier) {
        restoreBlueLightFilter();
        _form->btnBlueFilter->setEnabled(false);
        return;
    }
    // The slider's level is used only with the filter enabled; otherwise the off value goes out,
    // whatever the slider shows.
    const int value = _form->rbBlueFilterEnable->isChecked() ? _form->hsBlueFilterVal->value() : BlueLightFilterOff;
    // The device reads a signed byte: -1 travels as 0xFF.
    carrier->setBlueLightFilter(quint8(qint8(value)));
    trackSet(OptionPicture, SubSetBlueLightFilter);
}

void DeviceSetting::sendBlueLightFilterToList()
{
    // Devices may go while the password prompt runs.
    QList<QPointer<Device>> devices;
    for (Device *device : bulkDevices())
        devices.append(device);
    // A refused prompt ends the operation before any device is sent the change. With an empty
    // _bulkDevices there is no prompt.
    if (!_bulkDevices.isEmpty() && !promptDevicesPassword(_bulkCaption, bulkDevices()))
        return;
    const int value = _form->rbBlueFilterEnable->isChecked() ? _form->hsBlueFilterVal->value() : BlueLightFilterOff;
    // A device the password did not open refuses the set itself; the grouped table shows each
    // device's outcome.
    sendToEachBulkDevice(devices, OptionPicture, SubSetBlueLightFilter,
                         [value](InteractiveCmdHandler &handler) { handler.setBlueLightFilter(quint8(qint8(value))); });
    on_btn_ok_clicked();
}

void DeviceSetting::on_cbMirroringTrafficIndicator_clicked(bool checked)
{
    // Runs on the user's click but not on setChecked, so the places that set this box from code
    // also set the button themselves.
    _form->btnMirroringTrafficIndicator->setEnabled(checked != _mirroringIndicator);
}

void DeviceSetting::on_btnMirroringTrafficIndicator_clicked(bool)
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(OptionPicture, SubSetMirroringIndicator);
    if (!settingsAccessGranted() || !carrier) {
        _form->cbMirroringTrafficIndicator->setChecked(_mirroringIndicator);
        _form->btnMirroringTrafficIndicator->setEnabled(false);
        return;
    }
    carrier->setMirroringTrafficIndicatorEnabled(_form->cbMirroringTrafficIndicator->isChecked());
    trackSet(OptionPicture, SubSetMirroringIndicator);
}

// One option carries two settings, told apart by sub-option: 0 and 1 belong to the blue-light
// filter, 2 and 3 to the mirroring indicator. Returns false on every path.
bool DeviceSetting::onPictureReport(const Report &report)
{
    const bool filter = report.subopt == SubQueryBlueLightFilter || report.subopt == SubSetBlueLightFilter;
    if (report.isFailure()) {
        // A failed query has changed nothing on the page, so there is nothing to restore.
        if (!report.isSet)
            return false;
        if (filter) {
            restoreBlueLightFilter();
            _form->btnBlueFilter->setEnabled(false);
        } else {
            _form->cbMirroringTrafficIndicator->setChecked(_mirroringIndicator);
            _form->btnMirroringTrafficIndicator->setEnabled(false);
        }
        return false;
    }
    if (report.status != 2)
        return false;
    if (report.isSet) {
        if (filter) {
            // The row's state is stored first and the filter is then queried, so the device's
            // answer has the last word through restoreBlueLightFilter. The indicator below is not
            // queried again.
            _blueFilterLevel = _form->hsBlueFilterVal->value();
            _blueFilterEnabled = _form->rbBlueFilterEnable->isChecked();
            _form->btnBlueFilter->setEnabled(false);
            query(Opt::DISPLAY_SETTING_2_OPT::QUERY_BLUE_LIGHT_FILTER_VAL_OPT(false));
        } else {
            _mirroringIndicator = _form->cbMirroringTrafficIndicator->isChecked();
            _form->btnMirroringTrafficIndicator->setEnabled(false);
        }
        return false;
    }
    if (report.subopt == SubQueryBlueLightFilter) {
        Opt::DISPLAY_SETTING_2_BLUE_LIGHT_FILTER_DATA state;
        if (!decode(report, &state))
            return false;
        // Both fields must be stored before restoring, since the handlers called there compare the
        // widgets with them.
        _blueFilterLevel = state.level;
        _blueFilterEnabled = state.enabled;
        restoreBlueLightFilter();
    } else if (report.subopt == SubQueryMirroringIndicator) {
        qDebug() << "QUERY_MIRRORING_TRAFFIC_INDICATOR_ENABLE";
        Opt::ENUM_REPLY_DATA<Opt::DISPLAY_SETTING_2_MIRRORING_TRAFFIC_INDICATOR_ENABLE_VAL> value;
        if (!decode(report, &value))
            return false;
        // As with the cast switches, 0 means on, so any other value clears the box.
        _mirroringIndicator = int(value.value) == 0;
        _form->cbMirroringTrafficIndicator->setChecked(_mirroringIndicator);
        _form->btnMirroringTrafficIndicator->setEnabled(false);
    }
    return false;
}
