#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "widgets/irbutton.h"

class Device;
class InsertRemovePanel;
class WindowPrompter;

namespace Ui {
class RoutingTableConfig;
}

// The page "Network Routing": the static IP routes of one device as a table (type, destination,
// netmask, gateway, interface). It reads the device's routes, sends an edited list back, resets
// the device to its default routes, shows the device's routing status text, and saves and opens
// the list as a ".zbrc" routing file. The routes travel as one small XML document, the same in
// files and on the wire. The device manager page keeps one page and binds it to a device for
// each use; Back unbinds it and says so with close("RoutingTableConfig", false). GUI thread only.
class RoutingTableConfig final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RoutingTableConfig)

public:
    enum Column {
        e_TypeColumn = 0,
        e_DestinationColumn = 1,
        e_NetmaskColumn = 2,
        e_GatewayColumn = 3,
        e_InterfaceColumn = 4,
    };
    static constexpr int RoutingOption = 76;
    static constexpr int UploadOperation = 100;
    static constexpr int DownloadOperation = 101;
    static constexpr int StatusOperation = 102;
    static constexpr int TickMs = 1000;
    static constexpr int StatusTicks = 10;
    // Routing files are a few hundred bytes; anything this large is not one.
    static constexpr qint64 MaxFileSize = 1024 * 1024;
    // What an address cell holds until it is filled.
    static const QString AddressPlaceholder;

    explicit RoutingTableConfig(QWidget *parent = nullptr);
    ~RoutingTableConfig() override;

    void setDevice(Device *device);
    Device *device() const;
    // The boxes and file dialogs; null restores the real ones.
    void setPrompter(WindowPrompter *prompter) { _prompter = prompter; }

    // The table as routing XML; emptyRoot gives the document without routes. A table without
    // rows gives an empty text unless emptyRoot is set.
    QString buildRoutingXml(bool emptyRoot) const;
    // Replaces the table's rows with the document's routes; false, and the table as it was, for
    // a text that does not parse, declares a DTD or has another root.
    bool parseRoutingXml(const QString &text);
    // Fills the still empty cells of an existing row.
    void fillRow(int row, const QString &destination, const QString &netmask, const QString &gateway,
                 const QString &interfaceName, const QString &type);
    // Every address cell holds an address; otherwise says so and selects the first that does not.
    bool validateAddresses();
    // True when the user wants the changed content saved first. An unchanged or empty content,
    // and an explicit No, give false; No also takes the content as it is, so it is not asked again.
    bool askSaveChanges();
    void setStatusText(const QString &text, bool isError, int ticks);
    int statusTicks() const { return _statusTicks; }
    bool isRestoringDefault() const { return _restoringDefault; }

    // A report of the device's handler.
    static void statusEntry(void *context, const QString &message, bool ok, int status, int command, int subOperation,
                            const QByteArray *data);
    void statusCallback(const QString &message, bool ok, int status, int command, int subOperation,
                        const QByteArray *data);

Q_SIGNALS:
    void close(QString name, bool isOK);

public Q_SLOTS:
    void slot_onTimeout();
    void slot_operations(IrButtonType type, Qt::Orientation orientation, int index);
    void g_connected();
    void g_disconnected();
    void slot_onIdleModeStateChanged();

private Q_SLOTS:
    void on_btnOpen_clicked();
    void on_btnSave_clicked();
    void on_btnLoadFromDevice_clicked();
    void on_btnApply_clicked();
    void on_btnRefresh_clicked();
    void on_btnBack_clicked();
    void on_btnRestoreDefault_clicked(bool checked);

private:
    WindowPrompter *prompter() const;
    void setDeviceControlsEnabled(bool on);
    void setEditControlsEnabled(bool on);
    void setAllControlsEnabled(bool on);
    void setLed(const QString &name);
    // Settings access for a change or a read of the device's routes; false when not granted.
    bool requestAccess();
    void startUpload(bool restoreDefault);
    void unbind();
    void warn(const QString &title, const QString &text);

    std::unique_ptr<Ui::RoutingTableConfig> _form;
    InsertRemovePanel *_panel = nullptr;
    QPointer<Device> _device;
    WindowPrompter *_prompter = nullptr;
    QString _savedXml;
    QString _downloadBuffer;
    QString _statusBuffer;
    qint32 _statusTicks = -1;
    bool _restoringDefault = false;
    QTimer _timer;
};
