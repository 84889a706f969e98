#pragma once

#include <QDialog>
#include <QString>

#include <memory>

#include "core/reportserverport.h"

class QKeyEvent;
class ReportListener;

namespace Ui {
class PreferencesDialog;
}

// The modal "System Preferences" dialog: the display language, the port of the device report
// listener, automatic address correction and the backend database server. The report port and
// the correction apply at once through the report listener; a change of the language or of the
// backend connection applies only after a restart, which the dialog asks for and then starts.
// Nothing is saved unless OK or Set goes through. GUI thread only.
class PreferencesDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreferencesDialog)

public:
    // Closes this program and starts it anew.
    struct Restarter
    {
        void (*function)(void *context) = nullptr;
        void *context = nullptr;
    };

    static constexpr int DefaultReportPort = ReportServerPort::Default;
    static constexpr int DefaultBackendPort = 8080;
    static constexpr int BackendShownWidth = 500;
    static constexpr int BackendShownHeight = 320;
    static constexpr int BackendHiddenHeight = 260;

    // Without a listener the settings are still written; without a restarter a restart is only
    // logged.
    explicit PreferencesDialog(QWidget *parent = nullptr);
    PreferencesDialog(QWidget *parent, ReportListener *reportListener, Restarter restarter);
    ~PreferencesDialog() override;

    // The language id stored for a combo row, and the row showing a stored id (English for an
    // unknown one).
    static int languageIdAt(int index);
    static int languageIndexOf(int id);

    // An IPv4 address in dotted decimal without leading zeros, or empty when text is not one.
    static QString normalizedIpv4(const QString &text);

private Q_SLOTS:
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();
    void on_btnSetLanguage_clicked();
    void on_cbLangID_currentIndexChanged(int index);
    void on_btn_set_report_server_port_default_clicked();
    void on_cbEnableBackendServer_clicked(bool checked);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The address field as it would be stored.
    QString _backendIp() const;
    bool _restartNeeded() const;
    // Asks whether to restart now; true when the user chose OK.
    bool _confirmRestart();
    void _save();
    void _restart();

    std::unique_ptr<Ui::PreferencesDialog> ui;
    ReportListener *_reportListener = nullptr;
    Restarter _restarter;
    int loadedLanguageIndex = 0;
    int loadedReportPort = DefaultReportPort;
    bool loadedBackendEnabled = false;
    int loadedBackendPort = DefaultBackendPort;
    QString loadedBackendIp;
    bool loadedAutoLogin = false;
};
