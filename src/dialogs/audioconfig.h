#pragma once

#include <QWidget>

#include <memory>

class QCheckBox;

namespace Ui {
class audioconfig;
}

// The Audio tab of the device settings page: the device's audio output and its sample rate. It
// talks to no device. The page feeds in the device's current values, which become the reference
// that enables each Apply button only when the choice differs from it, and installs a delegate
// that sends what the user applies. Which part is open (the mode) is one value for the whole
// process, so it carries over when the page is set up for another device. GUI thread only.
class audioconfig final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(audioconfig)

public:
    // The two numbers of the device's audio output record, copied in and out unchanged.
    struct OutputSetting
    {
        qint32 output = 0;         // 0 auto detection, 1 custom: USB speaker, 2 custom: others
        qint32 builtInOutputs = 0; // with Others: 1 panel speaker, 2 Bluetooth speaker, 4 line out

        friend bool operator==(const OutputSetting &, const OutputSetting &) = default;
    };

    // Sends an applied choice; owned by the widget that holds it.
    class ConfigDelegate
    {
    public:
        virtual ~ConfigDelegate() = default;
        virtual void applyOutput(const OutputSetting &setting) = 0;
        // 0 = 44.1 kHz, 1 = 48 kHz.
        virtual void applySamplingRate(const int &index) = 0;
    };

    enum Mode {
        e_NoMode = 0,
        e_OutputMode = 1,
        e_SamplingRateMode = 2,
    };
    enum SupportedConfig {
        e_OutputConfig = 1,
        e_SamplingRateConfig = 2,
    };

    explicit audioconfig(QWidget *parent = nullptr);
    ~audioconfig() override;

    // Bit 1 the output group, bit 2 the sample-rate group; both make an accordion of two
    // collapsible groups. Any other value changes nothing.
    void setSupportedConfig(int bits);
    // Opens the output part (1), the sample-rate part (2) or neither, for every instance to come.
    void setMode(int mode);
    static int getMode();
    // Puts the process-wide mode back to its initial value; tests start each case from it.
    static void resetMode();

    // The device's values, kept as the reference; shown only while their part is open.
    void setOutputSetting(const OutputSetting &setting);
    OutputSetting getOutputSetting() const;
    void setSamplingRate(int index);
    int getSamplingRate() const;

    // Deletes the held delegate and holds this one (null allowed).
    void setConfigDelegate(ConfigDelegate *delegate);

Q_SIGNALS:
    void sig_settingsChanged();

private Q_SLOTS:
    void on_gbAudioOutput_clicked(bool checked);
    void on_rbAuto_clicked(bool checked);
    void on_rbCustom_clicked(bool checked);
    void on_rbUsbSpeaker_clicked(bool checked);
    void on_rbOthers_clicked(bool checked);
    void on_cbPanelSpeaker_clicked(bool checked);
    void on_cbBluetoothSpeaker_clicked(bool checked);
    void on_cbLineout_clicked(bool checked);
    void on_btnAudioOutput_clicked(bool checked);
    void on_gbAudioSamplingRate_clicked(bool checked);
    void on_rb441khz_clicked(bool checked);
    void on_rb48khz_clicked(bool checked);
    void on_btnAudioSamplingRate_clicked(bool checked);

private:
    void showReferenceBits();
    void outputEdited();
    // A built-in box was clicked: at least one of the three stays checked.
    void builtInClicked(QCheckBox *box, bool checked);
    void samplingRateEdited();

    std::unique_ptr<Ui::audioconfig> ui;
    OutputSetting _referenceOutput;
    int _referenceSamplingRate = 0;
    std::unique_ptr<ConfigDelegate> _delegate;
};
