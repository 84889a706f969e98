#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

#include "core/timercallback.h"
#include "pages/devicemanager/devicetablerows.h"

class Device;
class DeviceStatusBar;
class MyTableWidget;
class QTableWidgetItem;

namespace Ui {
class DeviceListUI;
}

// "Offline", "In-use : n User(s)" or "Idle", by the online flag and the number of users.
QString deviceActivityText(const Device *device);

// The flat device table of the device manager page: one row per device of the page's current
// device list, filled one row per pass of the event loop, and kept current cell by cell by the
// refresh delegate it puts on each device. Above it the Refresh button, the status counts, the
// search field and the buttons for the device in the current row. A row knows its device only
// through its status cell, so rows may be sorted freely. Rows that go (cleared, or their device
// uninstalled) take this table's delegate and event hook off their device first, so no refresh
// ever writes into a deleted cell. GUI thread only.
class DeviceListUI final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceListUI)

public:
    enum Column {
        e_StatusColumn = 0,
        e_NameColumn = 1,
        e_IpColumn = 2,
        e_GroupColumn = 3,
        e_ActivityColumn = 4,
        e_TypeColumn = 5,
        e_VersionColumn = 6,
        e_WifiMacColumn = 7,
        e_LanMacColumn = 8,
        e_IdColumn = 9,
        e_DescriptionColumn = 10,
        e_ColumnCount = 11,
    };

    using InfoHook = DeviceRowInfoHook;

    static constexpr int DescriptionMaxLength = 128;
    static constexpr int FilteredCountDelayMs = 100;
    // How long one pass of the event loop fills rows while the list loads.
    static constexpr int LoadSliceMs = 8;
    // The user value that tells whether a device's row passes the search.
    static const char *const RowVisibilityKey;

    explicit DeviceListUI(QWidget *parent = nullptr);
    ~DeviceListUI() override;

    void startLoadingDevices();
    void stopLoading();
    void clearRows();
    Device *deviceAtRow(int row) const;
    int deviceIndexOfRow(int row) const;
    int rowOfDevice(const Device *device) const;
    // Whether the row's device passed the search at the last count pass.
    static bool isRowVisible(const Device *device);

    MyTableWidget *table() const;
    DeviceStatusBar *statusBar() const;
    bool isLoading() const;
    int loadedCount() const { return _loadedCount; }

Q_SIGNALS:
    void editDevice(int index);
    void changeDeviceIdleMode(int index);
    void devicesLoadingProgress(int total, int loaded);

private Q_SLOTS:
    void on_btnRefresh_clicked();
    void on_btnConfig_clicked();
    void on_btnDelete_clicked();
    void on_btnEdit_clicked();
    void on_leFilter_textChanged(const QString &text);
    void on_tableWidget_itemSelectionChanged();
    void slot_onConnStatusClicked(int row);
    void slot_onEditDevice(int row);
    void group_changed(int row, const QString &text);
    void line_edit_value_changed(int row, const QString &text);
    void slot_onCurrentDevicesStatusCountChanged();
    void slot_onDisplayContextChanged();
    void slot_onDeviceUninstalled(Device *device);

private:
    static void _loadEntry(void *context);
    static void _countEntry(void *context);
    static void _infoEntry(void *context, const QString &text, int index, Device *device);
    static void _eventEntry(void *context, Device *device, int kind, int argument);

    void initColumns();
    void loadNextDevice();
    // One row of the list; false once every row is in.
    bool _loadOneRow();
    void refreshStatusCounts();
    void onDeviceInfoChanged(const QString &text, int index, Device *device);
    void onDeviceEvent(Device *device, int kind);
    void refreshButtonsForDevice(Device *device);
    void updateDeviceButtons(bool enable);
    void _setPageCounts();
    int _total() const;

    std::unique_ptr<Ui::DeviceListUI> _form;
    QList<Device *> *_devices = nullptr;
    DeviceRowSet _rows{this};
    int _loadedCount = 0;
    InfoHook _infoHook{&DeviceListUI::_infoEntry, this};
    TimerCallback _loadTimer;
    TimerCallback _countTimer;
    bool _listening = false;
};
