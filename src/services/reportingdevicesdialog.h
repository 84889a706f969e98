#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <memory>

#include "services/reportingdevices.h"

class QKeyEvent;
class QMovie;
class QTableWidgetItem;

namespace Ui {
class ReportingDevicesDialog;
}

// The modal list of the devices that report to this PC, following the report registry live:
// new reports come in at the top, changed ones are refreshed, and a reset of the registry
// reloads the list, one report per pass of the event loop. Reports of devices that are managed
// already show partly checked and cannot be chosen; the others are checked by hand or all at
// once, and Add leaves the dialog with them (selectedDevices, in the order they were checked).
// The list exports to CSV or HTML. GUI thread only.
class ReportingDevicesDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportingDevicesDialog)

public:
    using pDeviceInfo = ReportingDevices::pDeviceInfo;

    // What an export asks of the desktop; the standard dialogs and the desktop's opener unless
    // replaced.
    struct ExportPrompts
    {
        // The file chosen to save to; empty when the user cancels.
        QString (*saveFileName)(void *context, QWidget *parent, const QString &caption, const QString &folder,
            const QString &filter) = nullptr;
        void (*warning)(void *context, QWidget *parent, const QString &text) = nullptr;
        // Opens a written file with the desktop's default application.
        void (*openFile)(void *context, const QString &path) = nullptr;
        void *context = nullptr;
    };

    enum Column {
        e_Select = 0,
        e_Id,
        e_Name,
        e_Version,
        e_WifiMac,
        e_LanMac,
        e_WifiMode,
        e_Ssid,
        e_WifiIp,
        e_LanIp,
        e_Added,
        e_ColumnCount,
    };

    explicit ReportingDevicesDialog(QWidget *parent = nullptr);
    ReportingDevicesDialog(QWidget *parent, ReportingDevices *registry, const ExportPrompts &prompts);
    ~ReportingDevicesDialog() override;

    QList<pDeviceInfo> selectedDevices() const { return _selected; }

    // The export texts of a header line and rows of cell texts (already simplified). CSV fields
    // are quoted where they hold a separator, and fields a spreadsheet would evaluate are
    // prefixed with "'"; HTML texts are escaped.
    static QString csvText(const QStringList &headers, const QList<QStringList> &rows);
    static QString htmlText(const QStringList &headers, const QList<QStringList> &rows);

public Q_SLOTS:
    void reset();
    void addNew(ReportingDevices::pDeviceInfo info);
    void update(ReportingDevices::pDeviceInfo info);
    // The registry let the report go: its row goes too, unless the user has chosen it.
    void forget(ReportingDevices::pDeviceInfo info);
    void loadNextInfo();
    void deviceCheckStateChanged(int row, bool checked);
    void selectedExportFormat(const QString &id);

private Q_SLOTS:
    void on_cbSelectAll_clicked(bool checked);
    void on_btn_refresh_clicked();
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void _adjustColumnWidths();
    void _addRow(const pDeviceInfo &info);
    void _fillTextCells(int row, const pDeviceInfo &info);
    void _setAddedLabel(int row, bool added, bool fresh);
    int _rowOf(const pDeviceInfo &info) const;
    pDeviceInfo _reportAt(int row) const;
    void _updateOkButton();
    void _stopFollowing();
    // The search line, or why no report can arrive when the listener could not bind its port.
    void _showListenerState();
    // The exported columns (1 to 9) of the table, in its current order.
    QStringList _exportHeaders() const;
    QList<QStringList> _exportRows() const;
    // Writes text to path whole or not at all; false (with a warning) when it cannot be written.
    bool _writeExport(const QString &path, const QString &text);

    std::unique_ptr<Ui::ReportingDevicesDialog> ui;
    ReportingDevices *_registry = nullptr;
    ExportPrompts _prompts;
    QMovie *_loader = nullptr;
    QList<pDeviceInfo> _selected;
    QString _title;
    QString _searchingText;
    QTimer _loadTimer;
    QList<pDeviceInfo> _toLoad;
};
