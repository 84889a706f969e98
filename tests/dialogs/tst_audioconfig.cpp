/*
 * Drives the audio settings widget through its real buttons and group boxes, then checks which
 * parts are visible, when Apply is enabled and what reaches the delegate. Table rows feed the
 * tests for output choices and for supported parts; the others walk through one sequence each. A
 * recording delegate collects the applied values, so an empty list proves that nothing was sent.
 * The open part, called the mode, is static state of the widget class: 1 is output, 2 is sampling
 * rate, 0 is neither. It passes from one widget to the next, so it has to be reset between tests.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "dialogs/audioconfig.h"
#include "support/formtesting.h"

namespace {

using Output = audioconfig::OutputSetting;

// Records what the widget applies; tells when it is deleted.
class RecordingDelegate final : public audioconfig::ConfigDelegate
{
public:
    // The flag is optional. A test that passes one must keep the bool alive until the delegate is
    // gone, because the destructor writes through the pointer.
    explicit RecordingDelegate(bool *deleted = nullptr)
        : _deleted(deleted)
    {
    }
    ~RecordingDelegate() override
    {
        if (_deleted)
            *_deleted = true;
    }
    Q_DISABLE_COPY_MOVE(RecordingDelegate)

    void applyOutput(const Output &setting) override { outputs.append(setting); }
    void applySamplingRate(const int &index) override { rates.append(index); }

    // Lists rather than a last value, so that a comparison also catches a setting applied twice or
    // one applied when Apply was disabled.
    QList<Output> outputs;
    QList<int> rates;

private:
    bool *_deleted = nullptr;
};

// The order here fixes the order of the names checkedOutputControls() returns. QStringList
// compares in order, so the expected lists in the rows have to follow it.
const char *const OutputControls[] = {"rbAuto", "rbCustom", "rbUsbSpeaker", "rbOthers",
                                      "cbPanelSpeaker", "cbBluetoothSpeaker", "cbLineout"};

// Reads the checked state whether or not a control is visible. With automatic detection chosen,
// the hidden USB button and the built-in outputs therefore still appear in the result.
QStringList checkedOutputControls(audioconfig &widget)
{
    QStringList checked;
    for (const char *name : OutputControls) {
        if (formChild<QAbstractButton>(widget, name)->isChecked())
            checked.append(QString::fromLatin1(name));
    }
    return checked;
}

// Clicks the check of a checkable group box the way the keyboard does.
void clickGroupCheck(QGroupBox *box)
{
    box->setFocus();
    // Space toggles a checkable group box, which spares the test from finding the position of the
    // check indicator for a mouse click.
    QTest::keyClick(box, Qt::Key_Space);
}

} // namespace

// addColumn and QFETCH store values by metatype, so Output needs one. The macro specializes a Qt
// template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Output)

// The audio widget of the settings page, driven through its real controls offscreen.
class tst_AudioConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and before each data row. Without it, a row
    // would start with the part the previous one left open.
    void init() { audioconfig::resetMode(); }

    void outputChoices_data();
    void outputChoices();
    void supportedConfigs_data();
    void supportedConfigs();
    void accordionOpensOnePartAtATime();
    void modeOutlivesTheWidget();
    void samplingRateAppliesAChange();
    void withoutDelegateApplyDoesNothing();
};

// An Output is the chosen output followed by the built-in outputs as bits. The first number is 0
// for automatic, 1 for USB and 2 for others; the bits are 1 for panel, 2 for Bluetooth and 4 for
// line out. So {2, 5} means others with panel and line out, since 5 = 1 + 4, and adding Bluetooth
// gives {2, 7}.
void tst_AudioConfig::outputChoices_data()
{
    QTest::addColumn<Output>("reference");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<bool>("applyEnabled");
    QTest::addColumn<int>("changes");
    QTest::addColumn<QList<Output>>("applied");

    const QStringList others5{"rbCustom", "rbOthers", "cbPanelSpeaker", "cbLineout"};
    QTest::newRow("others with panel and line out, as the device has it")
        << Output{2, 5} << QStringList{"btnAudioOutput"} << others5 << false << 0 << QList<Output>{};
    // Apply stays enabled after it was clicked: the reference is still {2, 5}, and applying {2, 7}
    // does not move it.
    QTest::newRow("adding Bluetooth enables apply and applies 2, 7")
        << Output{2, 5} << QStringList{"cbBluetoothSpeaker", "btnAudioOutput"}
        << QStringList{"rbCustom", "rbOthers", "cbPanelSpeaker", "cbBluetoothSpeaker", "cbLineout"} << true << 1
        << QList<Output>{{2, 7}};
    // Bluetooth makes the bits 7, but leaving Others and coming back loads the reference bits 5
    // again. The choice then equals the reference, so Apply is disabled, while each of the three
    // clicks has still sent its signal.
    QTest::newRow("others, USB, others restores the device's bits")
        << Output{2, 5} << QStringList{"cbBluetoothSpeaker", "rbUsbSpeaker", "rbOthers"} << others5 << false << 3
        << QList<Output>{};
    // Choosing USB changes the first number only. The bits 5 are kept and go out with it as {1,
    // 5}.
    QTest::newRow("USB speaker differs from others")
        << Output{2, 5} << QStringList{"rbUsbSpeaker", "btnAudioOutput"}
        << QStringList{"rbCustom", "rbUsbSpeaker", "cbPanelSpeaker", "cbLineout"} << true << 1
        << QList<Output>{{1, 5}};
    // With bits 1, unchecking the panel speaker would leave no output at all. The check stays, and
    // no change signal is sent.
    QTest::newRow("the last built-in output cannot be unchecked and says nothing")
        << Output{2, 1} << QStringList{"cbPanelSpeaker"} << QStringList{"rbCustom", "rbOthers", "cbPanelSpeaker"}
        << false << 0 << QList<Output>{};
    QTest::newRow("auto detection from USB")
        << Output{1, 7} << QStringList{"rbAuto", "btnAudioOutput"}
        << QStringList{"rbAuto", "rbUsbSpeaker", "cbPanelSpeaker", "cbBluetoothSpeaker", "cbLineout"} << true << 1
        << QList<Output>{{0, 7}};
}

void tst_AudioConfig::outputChoices()
{
    QFETCH(Output, reference);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, checked);
    QFETCH(bool, applyEnabled);
    QFETCH(int, changes);
    QFETCH(QList<Output>, applied);

    audioconfig widget;
    auto *delegate = new RecordingDelegate;
    widget.setConfigDelegate(delegate);
    // Opens the output part before the reference is given, so that the controls take it over at
    // once. A reference given while the part is closed shows up only on opening.
    widget.setSupportedConfig(audioconfig::e_OutputConfig);
    widget.setOutputSetting(reference);
    widget.show();
    auto *apply = formChild<QPushButton>(widget, "btnAudioOutput");
    QVERIFY(!apply->isEnabled());
    // The Others part shows the built-in outputs, USB hides them.
    QCOMPARE(formChild<QWidget>(widget, "wgBuiltInEnabledOutput")->isVisible(), reference.output == 2);

    // Attached after the setup, so the count covers the clicks alone and not the signals that
    // setting the reference may cause.
    QSignalSpy changed(&widget, &audioconfig::sig_settingsChanged);
    for (const QString &name : clicks) {
        auto *button = widget.findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        button->click(); // a disabled Apply sends nothing
    }
    QCOMPARE(checkedOutputControls(widget), checked);
    QCOMPARE(apply->isEnabled(), applyEnabled);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(delegate->outputs, applied);
    // The custom selection is hidden just for automatic detection: {0, 7} hides it, {1, 5} and {2,
    // 7} show it.
    QCOMPARE(formChild<QWidget>(widget, "wgCustomSelection")->isVisible(), widget.getOutputSetting().output != 0);
}

// Bit 1 stands for the output part and bit 2 for the sampling rate, so 3 shows both. With both
// shown the group boxes become checkable and act as an accordion, while a single part stays open
// without a check.
void tst_AudioConfig::supportedConfigs_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("outputShown");
    QTest::addColumn<bool>("rateShown");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("mode");

    QTest::newRow("output only") << 1 << true << false << false << 1;
    QTest::newRow("sample rate only") << 2 << false << true << false << 2;
    QTest::newRow("both, collapsible, in the stored mode") << 3 << true << true << true << 1;
    // 4 contains neither known bit. The widget keeps its initial state with both parts shown and
    // checkable, and the mode stays at the 1 that init() restored.
    QTest::newRow("anything else changes nothing") << 4 << true << true << true << 1;
}

void tst_AudioConfig::supportedConfigs()
{
    QFETCH(int, bits);
    QFETCH(bool, outputShown);
    QFETCH(bool, rateShown);
    QFETCH(bool, checkable);
    QFETCH(int, mode);

    audioconfig widget;
    // isVisible() is true only below a shown window, so the widget is shown before any part is
    // checked.
    widget.show();
    widget.setSupportedConfig(bits);
    auto *output = formChild<QGroupBox>(widget, "gbAudioOutput");
    auto *rate = formChild<QGroupBox>(widget, "gbAudioSamplingRate");
    QCOMPARE(output->isVisible(), outputShown);
    QCOMPARE(rate->isVisible(), rateShown);
    // A hidden box tells nothing here, so the check goes to a visible one: with bits 2 that is the
    // sampling rate box.
    QCOMPARE((outputShown ? output : rate)->isCheckable(), checkable);
    QCOMPARE(audioconfig::getMode(), mode);
    if (bits < 1 || bits > 3)
        return;
    QCOMPARE(formChild<QWidget>(widget, "wgAudioSamplingRate")->isVisible(), mode == 2);
    QCOMPARE(formChild<QWidget>(widget, "wgOutputSelection")->isVisible(), mode == 1);
    if (bits == 3)
        QVERIFY(output->styleSheet().contains(QStringLiteral("expanded_indicator.png")));
}

// Starts in mode 1 with the output part open. Opening the other part has to close the first, and
// although two boxes change, it counts as one settings change.
void tst_AudioConfig::accordionOpensOnePartAtATime()
{
    audioconfig widget;
    widget.setSupportedConfig(3);
    widget.setSamplingRate(1);
    widget.show();
    auto *output = formChild<QGroupBox>(widget, "gbAudioOutput");
    auto *rate = formChild<QGroupBox>(widget, "gbAudioSamplingRate");
    QSignalSpy changed(&widget, &audioconfig::sig_settingsChanged);

    clickGroupCheck(rate);
    QCOMPARE(audioconfig::getMode(), 2);
    QVERIFY(rate->isChecked());
    QVERIFY(!output->isChecked());
    QVERIFY(!formChild<QWidget>(widget, "wgOutputSelection")->isVisible());
    // Index 1 was set while this part was closed; opening it shows 48 kHz.
    QVERIFY(formChild<QRadioButton>(widget, "rb48khz")->isChecked());
    QCOMPARE(changed.count(), 1);

    // Closing the open part leaves both closed.
    clickGroupCheck(rate);
    QCOMPARE(audioconfig::getMode(), 0);
    QVERIFY(!rate->isChecked());
    QVERIFY(!formChild<QWidget>(widget, "wgAudioSamplingRate")->isVisible());
    QCOMPARE(changed.count(), 2);
}

void tst_AudioConfig::modeOutlivesTheWidget()
{
    {
        audioconfig first;
        // Supporting the sampling rate alone sets the static mode to 2, which has to remain after
        // the block destroys the widget.
        first.setSupportedConfig(2);
    }
    QCOMPARE(audioconfig::getMode(), 2);

    // The next device's page opens where the last one was; an output reference given meanwhile
    // is shown once the output part opens.
    audioconfig second;
    second.show();
    second.setSupportedConfig(3);
    second.setOutputSetting({2, 4});
    QVERIFY(formChild<QWidget>(second, "wgAudioSamplingRate")->isVisible());
    QVERIFY(!formChild<QWidget>(second, "wgOutputSelection")->isVisible());
    QVERIFY(!formChild<QCheckBox>(second, "cbLineout")->isChecked());
    // Opening the output part loads the waiting reference {2, 4} into the controls. Bit 4 is line
    // out, so it is the one check box set.
    second.setMode(1);
    QCOMPARE(checkedOutputControls(second), (QStringList{"rbCustom", "rbOthers", "cbLineout"}));
}

// Index 0 is 44.1 kHz and index 1 is 48 kHz. Apply is enabled while the choice differs from the
// index given to setSamplingRate().
void tst_AudioConfig::samplingRateAppliesAChange()
{
    audioconfig widget;
    auto *delegate = new RecordingDelegate;
    widget.setConfigDelegate(delegate);
    widget.setSupportedConfig(2);
    widget.setSamplingRate(1);
    auto *apply = formChild<QPushButton>(widget, "btnAudioSamplingRate");
    QVERIFY(formChild<QRadioButton>(widget, "rb48khz")->isChecked());
    QVERIFY(!apply->isEnabled());

    formChild<QRadioButton>(widget, "rb441khz")->click();
    QVERIFY(apply->isEnabled());
    apply->click();
    // Going back to index 1 disables Apply although 0 was applied last, because the comparison is
    // with the reference and not with the last value sent.
    formChild<QRadioButton>(widget, "rb48khz")->click();
    QVERIFY(!apply->isEnabled());
    QCOMPARE(delegate->rates, QList<int>{0});
    QCOMPARE(widget.getSamplingRate(), 1);
}

void tst_AudioConfig::withoutDelegateApplyDoesNothing()
{
    audioconfig widget;
    bool deleted = false;
    widget.setConfigDelegate(new RecordingDelegate(&deleted));
    // The widget owns its delegate and deletes it at once when another one, or null, takes its
    // place. The flag is therefore checked without running the event loop.
    widget.setConfigDelegate(nullptr);
    QVERIFY(deleted);

    widget.setSupportedConfig(3);
    widget.setOutputSetting({2, 5});
    // Turns {2, 5} into {2, 7}, which enables Apply. The click on it then meets a null delegate
    // and must neither crash nor lose the choice, even after the switch to the sampling rate part.
    formChild<QCheckBox>(widget, "cbBluetoothSpeaker")->click();
    formChild<QPushButton>(widget, "btnAudioOutput")->click();
    widget.setMode(2);
    formChild<QRadioButton>(widget, "rb48khz")->click();
    formChild<QPushButton>(widget, "btnAudioSamplingRate")->click();
    QCOMPARE(widget.getOutputSetting(), (Output{2, 7}));
}

QTEST_MAIN(tst_AudioConfig)
#include "tst_audioconfig.moc"
