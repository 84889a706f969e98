// The settings page's home-screen and audio topic: the home-screen settings switch, the layout
// options and backgrounds of the embedded home-screen editor, and the audio output and sampling
// rate of the embedded audio editor. The editors send through the page's delegates; the page
// feeds them what the device reports and puts them back to the last known values when a change
// fails.

#include "pages/devicesettings/devicesetting.h"

#include <QDebug>

#include "devopt/devicexmldata.h"
#include "devopt/legacyreplyrecords.h"
#include "devopt/optioncatalogue.h"
#include "ui_devicesetting.h"

namespace {

namespace Opt = DevOptDef;

constexpr int SubQueryHomeScreenSetting = 7;
constexpr int SubGetHomeScreenConfig = 3;
constexpr int SubSetHomeScreenConfig = 4;
constexpr int SubQueryOutput = 0;
constexpr int SubSetOutput = 1;
constexpr int SubQuerySamplingRate = 2;
constexpr int SubSetSamplingRate = 3;

} // namespace

void DeviceSetting::resetHomeScreenAudioValues()
{
    _layoutOptions = homescreenconfig::LayoutOptions();
    _audioOutput = audioconfig::OutputSetting();
    _audioSamplingRate = 0;
    reapplyAudioConfig();
}

void DeviceSetting::reapplyAudioConfig()
{
    audioconfig *audio = _form->wgAudioConfig;
    {
        // One refit afterwards, and none while the page is still being built.
        const QSignalBlocker blocker(audio);
        audio->setMode(audioconfig::getMode());
        audio->setOutputSetting(_audioOutput);
        audio->setSamplingRate(_audioSamplingRate);
    }
    if (!_tabTitles.isEmpty())
        on_tbMain_currentChanged(_form->tbMain->currentIndex());
}

void DeviceSetting::applyWifiBtStateToLayoutOptions(homescreenconfig::LayoutOptions &options) const
{
    // The home screen hides its Wi-Fi line while the device's radios are switched off.
    if (_device && _device->isDisableWifiBluetoothDriverSupported())
        options.hasWifi = !_wifiBtDisabled;
}

void DeviceSetting::applyWifiBtStateToHomeScreen()
{
    if (!_device || !_device->isDisableWifiBluetoothDriverSupported())
        return;
    homescreenconfig::LayoutOptions options = _form->wgHomeScreenConfig->getLayoutOptions();
    applyWifiBtStateToLayoutOptions(options);
    _form->wgHomeScreenConfig->applyLayoutOptions(options);
}

void DeviceSetting::showStoredLayoutOptions()
{
    homescreenconfig::LayoutOptions options = _layoutOptions;
    applyWifiBtStateToLayoutOptions(options);
    _form->wgHomeScreenConfig->applyLayoutOptions(options);
}

// The switch.

void DeviceSetting::on_cbHomeScreenSettings_clicked(bool checked)
{
    qDebug() << "on_cbHomeScreenSettings_clicked";
    _form->btnHomeScreenSettings->setEnabled(checked != _homeScreenEnabled);
}

void DeviceSetting::restoreHomeScreenSetting()
{
    _form->cbHomeScreenSettings->setChecked(_homeScreenEnabled);
    _form->btnHomeScreenSettings->setEnabled(false);
}

void DeviceSetting::on_btnHomeScreenSettings_clicked(bool)
{
    const bool checked = _form->cbHomeScreenSettings->isChecked();
    qDebug() << "on_btnHomeScreenSettings_clicked";
    qDebug() << "on_btnHomeScreenSettings_clicked : " << (checked ? "true" : "false");
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(67, 8);
    if (!carrier || requestAccess(2).status != 0) {
        restoreHomeScreenSetting();
        return;
    }
    carrier->setHomeScreenSetting(checked);
    trackSet(67, SubQueryHomeScreenSetting + 1);
}

bool DeviceSetting::onHomeScreenSettingReport(const Report &report)
{
    if (report.isFailure()) {
        if (report.isSet)
            restoreHomeScreenSetting();
        return false;
    }
    if (report.status != 2)
        return false;
    if (report.isSet) {
        _homeScreenEnabled = _form->cbHomeScreenSettings->isChecked();
        _form->btnHomeScreenSettings->setEnabled(false);
        return false;
    }
    Opt::ENUM_REPLY_DATA<Opt::DISPLAY_SETTING_2_QUERY_HOME_SCREEN_SETTING_ENABLE_VAL> value;
    if (report.subopt != SubQueryHomeScreenSetting || !decode(report, &value))
        return false;
    _homeScreenEnabled = int(value.value) == 0;
    restoreHomeScreenSetting();
    return false;
}

// The layout options and backgrounds.

bool DeviceSetting::onHomeScreenConfigReport(const Report &report)
{
    if (report.subopt == SubGetHomeScreenConfig) {
        if (report.isFailure()) {
            _homeScreenConfigBuffer.clear();
            return false;
        }
        // The configuration may come in several pieces.
        if (report.status == 1) {
            if (report.data)
                _homeScreenConfigBuffer.append(*report.data);
            return false;
        }
        bool ok = false;
        homescreenconfig::LayoutOptions options =
            DevDef::fromDeviceHomeScreenConfigXmlData(_homeScreenConfigBuffer, &ok);
        _homeScreenConfigBuffer.clear();
        if (!ok) {
            qDebug() << "DeviceSetting: the home-screen configuration does not decode";
            return false;
        }
        applyWifiBtStateToLayoutOptions(options);
        _form->wgHomeScreenConfig->applyLayoutOptions(options);
        _layoutOptions = options;
        return false;
    }
    if (report.subopt != SubSetHomeScreenConfig)
        return false;
    if (report.isFailure()) {
        // Undo the edit the device did not take.
        showStoredLayoutOptions();
        return false;
    }
    if (report.status != 2)
        return false;
    showStatusMessage(report.message, false);
    _layoutOptions = _form->wgHomeScreenConfig->getLayoutOptions();
    applyWifiBtStateToLayoutOptions(_layoutOptions);
    _form->wgHomeScreenConfig->applyLayoutOptions(_layoutOptions);
    return true;
}

bool DeviceSetting::onHomeScreenBackgroundReport(const Report &report)
{
    // The editor reads the upload state again once the report is done.
    if (report.isFailure() || report.status == 2)
        _form->wgHomeScreenConfig->scheduleRefresh();
    return false;
}

// Audio.

bool DeviceSetting::onAudioReport(const Report &report)
{
    audioconfig *audio = _form->wgAudioConfig;
    if (report.isFailure()) {
        if (report.subopt == SubSetOutput)
            audio->setOutputSetting(_audioOutput);
        else if (report.subopt == SubSetSamplingRate)
            audio->setSamplingRate(_audioSamplingRate);
        return false;
    }
    if (report.status != 2)
        return false;
    switch (report.subopt) {
    case SubQueryOutput: {
        Opt::AUDIO_SETTING_OUTPUT_DATA output;
        if (!decode(report, &output))
            return false;
        _audioOutput.output = output.output;
        _audioOutput.builtInOutputs = output.value;
        audio->setOutputSetting(_audioOutput);
        break;
    }
    case SubSetOutput:
        // What the device took is what a later failure goes back to.
        _audioOutput = audio->getOutputSetting();
        audio->setOutputSetting(_audioOutput);
        break;
    case SubQuerySamplingRate: {
        Opt::ENUM_REPLY_DATA<DevDef::AUDIO_SETTING_SAMPLING_RATE> rate;
        if (!decode(report, &rate))
            return false;
        _audioSamplingRate = int(rate.value);
        audio->setSamplingRate(_audioSamplingRate);
        break;
    }
    case SubSetSamplingRate:
        _audioSamplingRate = audio->getSamplingRate();
        audio->setSamplingRate(_audioSamplingRate);
        break;
    default:
        break;
    }
    return false;
}
