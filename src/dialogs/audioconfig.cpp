/*
 * Keeps the device's audio values as a reference and the widgets as the edited copy.
 * setSupportedConfig() picks the visible groups and ends in setMode(), which opens one part and
 * loads the reference into it through the same setters the page uses. Clicks on the output choices
 * lead to outputEdited(), those on the sample rates to samplingRateEdited(). Both emit
 * sig_settingsChanged(), and so does loading an output value into the open part, so the signal
 * does not prove an edit by the user.
 */
#include "dialogs/audioconfig.h"

#include <QDebug>

#include "ui_audioconfig.h"

namespace {

// Survives the widgets: the settings page is rebuilt for each device, the open part is not.
int g_mode = audioconfig::e_OutputMode;

const QString SingleGroupStyle = QStringLiteral(
    "QGroupBox {border: 1px solid white;border-radius: 3px;margin-top: 6px; }"
    "QGroupBox::title {subcontrol-origin: margin;subcontrol-position: top left;padding: 0 6px;}");
const QString CollapsibleGroupStyle = QStringLiteral(
    "QGroupBox {border: 1px solid white;border-radius: 3px;margin-top: 6px;}"
    "QGroupBox::title {subcontrol-origin: margin;subcontrol-position: top left;padding: 0 6px;}"
    "QGroupBox::indicator:checked {image: url(:/icons/icons/expanded_indicator.png);}"
    "QGroupBox::indicator:unchecked {image: url(:/icons/icons/collapsed_indicator.png);}");

constexpr int PanelSpeakerBit = 1;
constexpr int BluetoothSpeakerBit = 2;
constexpr int LineoutBit = 4;

} // namespace

audioconfig::audioconfig(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::audioconfig>())
{
    // setupUi() also connects the on_... slots by object and signal name, so renaming a widget or
    // a slot cuts the link without a compile error.
    ui->setupUi(this);
}

audioconfig::~audioconfig() = default;

void audioconfig::setSupportedConfig(int bits)
{
    switch (bits) {
    case e_OutputConfig:
        ui->gbAudioOutput->setCheckable(false);
        ui->gbAudioOutput->setStyleSheet(SingleGroupStyle);
        ui->gbAudioOutput->show();
        ui->gbAudioSamplingRate->hide();
        setMode(e_OutputMode);
        break;
    case e_SamplingRateConfig:
        ui->gbAudioSamplingRate->setCheckable(false);
        ui->gbAudioSamplingRate->setStyleSheet(SingleGroupStyle);
        ui->gbAudioSamplingRate->show();
        ui->gbAudioOutput->hide();
        setMode(e_SamplingRateMode);
        break;
    case e_OutputConfig | e_SamplingRateConfig:
        ui->gbAudioOutput->setCheckable(true);
        ui->gbAudioSamplingRate->setCheckable(true);
        ui->gbAudioOutput->setStyleSheet(CollapsibleGroupStyle);
        ui->gbAudioSamplingRate->setStyleSheet(CollapsibleGroupStyle);
        ui->gbAudioOutput->show();
        ui->gbAudioSamplingRate->show();
        // With both groups present, the remembered mode decides which part opens; the single-group
        // cases above overwrite that mode instead.
        setMode(getMode());
        break;
    default:
        break;
    }
}

void audioconfig::setMode(int mode)
{
    qDebug() << "audioconfig::setMode" << mode;
    // Must come before the setters at the end, which store their value and return early when the
    // mode is not theirs.
    g_mode = mode;
    const bool output = mode == e_OutputMode;
    const bool samplingRate = mode == e_SamplingRateMode;
    ui->gbAudioOutput->setChecked(output);
    ui->wgOutputSelection->setVisible(output);
    ui->wgAudioOutputApply->setVisible(output);
    if (!output)
        ui->wgCustomSelection->hide();
    ui->gbAudioSamplingRate->setChecked(samplingRate);
    ui->wgAudioSamplingRate->setVisible(samplingRate);
    ui->wgAudioSamplingRateApply->setVisible(samplingRate);
    if (output)
        setOutputSetting(_referenceOutput);
    else if (samplingRate)
        setSamplingRate(_referenceSamplingRate);
}

int audioconfig::getMode()
{
    return g_mode;
}

void audioconfig::resetMode()
{
    g_mode = e_OutputMode;
}

void audioconfig::setOutputSetting(const OutputSetting &setting)
{
    _referenceOutput = setting;
    // The value is kept even while the part is closed; setMode() loads it once the part opens.
    if (g_mode != e_OutputMode)
        return;
    showReferenceBits();
    ui->btnAudioOutput->setEnabled(false);
    if (setting.output == 0) {
        // setChecked() does not emit clicked(), so the slot is called by hand to bring the
        // dependent widgets into line.
        ui->rbAuto->setChecked(true);
        on_rbAuto_clicked(true);
    } else if (setting.output == 1 || setting.output == 2) {
        ui->rbCustom->setChecked(true);
        on_rbCustom_clicked(true);
    }
}

audioconfig::OutputSetting audioconfig::getOutputSetting() const
{
    OutputSetting setting;
    if (ui->rbCustom->isChecked() && !ui->rbAuto->isChecked()) {
        if (ui->rbUsbSpeaker->isChecked())
            setting.output = 1;
        else if (ui->rbOthers->isChecked())
            setting.output = 2;
    }
    // The boxes are read whatever the radio buttons say: panel speaker and line out give 1 | 4 = 5
    // under Auto too.
    setting.builtInOutputs = (ui->cbPanelSpeaker->isChecked() ? PanelSpeakerBit : 0)
                             | (ui->cbBluetoothSpeaker->isChecked() ? BluetoothSpeakerBit : 0)
                             | (ui->cbLineout->isChecked() ? LineoutBit : 0);
    return setting;
}

void audioconfig::setSamplingRate(int index)
{
    _referenceSamplingRate = index;
    if (g_mode != e_SamplingRateMode)
        return;
    // setChecked() runs no clicked slot, so unlike the output setter this one emits no
    // sig_settingsChanged().
    if (index == 0)
        ui->rb441khz->setChecked(true);
    else if (index == 1)
        ui->rb48khz->setChecked(true);
    ui->btnAudioSamplingRate->setEnabled(false);
}

int audioconfig::getSamplingRate() const
{
    // With neither button checked the answer is 0, the same as for 44.1 kHz.
    if (ui->rb441khz->isChecked())
        return 0;
    return ui->rb48khz->isChecked() ? 1 : 0;
}

void audioconfig::setConfigDelegate(ConfigDelegate *delegate)
{
    // Takes ownership, so pass an object made with new and not the one already held, which reset()
    // would delete.
    _delegate.reset(delegate);
}

void audioconfig::showReferenceBits()
{
    ui->cbPanelSpeaker->setChecked(_referenceOutput.builtInOutputs & PanelSpeakerBit);
    ui->cbBluetoothSpeaker->setChecked(_referenceOutput.builtInOutputs & BluetoothSpeakerBit);
    ui->cbLineout->setChecked(_referenceOutput.builtInOutputs & LineoutBit);
}

void audioconfig::outputEdited()
{
    ui->btnAudioOutput->setEnabled(!(getOutputSetting() == _referenceOutput));
    Q_EMIT sig_settingsChanged();
}

void audioconfig::on_gbAudioOutput_clicked(bool checked)
{
    // The group's check mark works as its expander: checking opens this part and closes the other,
    // unchecking closes both.
    setMode(checked ? e_OutputMode : e_NoMode);
    Q_EMIT sig_settingsChanged();
}

void audioconfig::on_rbAuto_clicked(bool)
{
    // A new choice drops edits to the boxes. With a reference of output 2 and bits 5, unticking
    // line out gives bits 1; a click on Auto brings back 5, so only the output differs from the
    // reference.
    showReferenceBits();
    ui->wgCustomSelection->hide();
    outputEdited();
}

void audioconfig::on_rbCustom_clicked(bool)
{
    ui->wgCustomSelection->show();
    // Custom starts from the device's own choice. A device on Auto (0) starts at USB speaker,
    // which makes the output 1 and enables Apply.
    if (_referenceOutput.output == 2) {
        ui->rbOthers->setChecked(true);
        on_rbOthers_clicked(true);
    } else {
        ui->rbUsbSpeaker->setChecked(true);
        on_rbUsbSpeaker_clicked(true);
    }
}

void audioconfig::on_rbUsbSpeaker_clicked(bool)
{
    showReferenceBits();
    ui->wgBuiltInEnabledOutput->hide();
    outputEdited();
}

void audioconfig::on_rbOthers_clicked(bool)
{
    showReferenceBits();
    ui->wgBuiltInEnabledOutput->show();
    outputEdited();
}

void audioconfig::builtInClicked(QCheckBox *box, bool checked)
{
    // The box has already changed when clicked() arrives, so this counts the state after the
    // click. Unticking the last box gives 0 and is undone, without a signal because nothing
    // changed.
    const int checkedCount = int(ui->cbPanelSpeaker->isChecked()) + int(ui->cbBluetoothSpeaker->isChecked())
                             + int(ui->cbLineout->isChecked());
    if (!checked && checkedCount == 0) {
        // A device with no built-in output on plays nowhere.
        box->setChecked(true);
        return;
    }
    outputEdited();
}

void audioconfig::on_cbPanelSpeaker_clicked(bool checked)
{
    builtInClicked(ui->cbPanelSpeaker, checked);
}

void audioconfig::on_cbBluetoothSpeaker_clicked(bool checked)
{
    builtInClicked(ui->cbBluetoothSpeaker, checked);
}

void audioconfig::on_cbLineout_clicked(bool checked)
{
    builtInClicked(ui->cbLineout, checked);
}

void audioconfig::on_btnAudioOutput_clicked(bool)
{
    // This slot leaves the reference alone; Apply goes off once setOutputSetting() brings a value
    // that matches the widgets.
    if (_delegate)
        _delegate->applyOutput(getOutputSetting());
}

void audioconfig::on_gbAudioSamplingRate_clicked(bool checked)
{
    setMode(checked ? e_SamplingRateMode : e_NoMode);
    Q_EMIT sig_settingsChanged();
}

void audioconfig::samplingRateEdited()
{
    ui->btnAudioSamplingRate->setEnabled(getSamplingRate() != _referenceSamplingRate);
    Q_EMIT sig_settingsChanged();
}

void audioconfig::on_rb441khz_clicked(bool)
{
    samplingRateEdited();
}

void audioconfig::on_rb48khz_clicked(bool)
{
    samplingRateEdited();
}

void audioconfig::on_btnAudioSamplingRate_clicked(bool)
{
    if (_delegate)
        _delegate->applySamplingRate(getSamplingRate());
}
