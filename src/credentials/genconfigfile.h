#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

#include <memory>

class GenConfigFilePrompter;
class QComboBox;
class SingleShotCallback;

namespace Ui {
class GenConfigFile;
}

// The wizard that prepares an auto-configuration file for one device model: a device-type step
// (the model list and, for models with settings protection, the current settings password) and a
// settings step that offers only what the chosen model takes from such a file. Which settings a
// model takes is asked anew each time from the firmware requirement table with this program's own
// version, never with a device's. All state lives in the widgets; nothing is stored on close.
// The dialog's height follows what it shows, some of it one event-loop pass later. Save checks the
// entries and writes the file into a folder the user picks; the wizard stays open either way.
// GUI thread only.
class GenConfigFile final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GenConfigFile)

public:
    explicit GenConfigFile(QWidget *parent = nullptr);
    ~GenConfigFile() override;

    // The device type of the current model row; 0 while no model is current.
    int selectedDeviceType() const;

    bool isEditionSupported() const;
    bool isEditionUnchangedSupported() const;
    bool isTimeZoneSupported() const;
    bool isTimeZoneUnchangedSupported() const;
    bool isLanguageSupported() const;
    bool isLanguageUnchangedSupported() const;
    bool isSettingsProtectionSupported() const;
    bool isSettingsPasswordSupported() const;
    bool isAirplaySupported() const;
    bool isAirplayPasswordSupported() const;
    bool isPincodeRequiredSupported() const;
    bool isGoogleCastSupported() const;
    bool isMiracastSupported() const;
    bool isMiracastPasswordSupported() const;
    bool isReportServiceSupported() const;
    bool isWifiBluetoothModuleSupported() const;

    // The folder chooser and boxes of Save; the real ones unless a test answers them. Not owned.
    void setPrompter(GenConfigFilePrompter *prompter);

    // The fixed heights of the two steps for what is hidden now.
    int deviceTypeStepHeight() const;
    int settingsStepHeight() const;

public Q_SLOTS:
    // The address chosen in the address menu; an empty one empties the field.
    void selectedIP(const QString &address);

private Q_SLOTS:
    void on_btnNext_clicked();
    void on_btnBack_clicked();
    void on_btnSave_clicked();
    void on_listWidget_itemSelectionChanged();
    void on_rbZeloArc_clicked();
    void on_rbZeloSpan_clicked();
    void on_rbZeloPanel_clicked();
    void on_rbZeloRay_clicked();
    void on_rbZeloKite_clicked();
    void on_rbZeloQ1_clicked();
    void on_rbZeloQ9_clicked();
    void on_rbIsProtectionEnabledYes_clicked();
    void on_rbIsProtectionEnabledNo_clicked();
    void on_cbClearPassword_clicked(bool checked);
    void on_cbSecurity_currentIndexChanged(int index);
    void on_cbEnableWifiBt_currentIndexChanged(int index);
    void on_cbAirplay_currentIndexChanged(int index);
    void on_cbMiracast_currentIndexChanged(int index);
    void on_cbReportService_currentIndexChanged(int index);
    void on_cbCloudService_currentIndexChanged(int index);
    void on_cbDefaultWebUrl_clicked(bool checked);

private:
    enum Step { DeviceTypeStep = 0, SettingsStep = 1 };

    bool _offers(int capability) const;
    void initModelList();
    void showStep(bool settings);
    void prepareSettingsStep();
    void adjustHeight(int step, bool now);
    // The family slot of the selected device type; nothing for a type of no family.
    void _runFamilyHandler();
    // The protection question shown, with the current-password row as answered.
    void _askProtection();
    // The time zones of the user's language, after first (no item data) when it is not empty.
    void _fillTimeZones(const QString &first);
    void _fillEnableDisable(QComboBox *combo, bool withUnchanged);
    // The reporting (section 1) or cloud (section 0) settings shown at Enable, and scrolled to.
    void _showServiceSettings(int index, int section);

    // Asks for a folder and writes the file for the current entries there.
    void saveFile();
    // The setting elements of the file in their order, each with its text.
    QList<QPair<QString, QString>> _configurationElements() const;

    static void updateFixedHeight(void *context, int step);
    static void scrollToSection(void *context, int section);
    // Runs function(this, argument) on a later pass of the event loop, unless the dialog is gone
    // by then: a modal run ends with the dialog deleted while such a call may still be queued.
    void _postDeferred(void (*function)(void *, int), int argument);

    std::unique_ptr<Ui::GenConfigFile> ui;
    GenConfigFilePrompter *_prompter = nullptr;
    QList<QPointer<SingleShotCallback>> _deferred;
};
