#pragma once

#include <QString>

#include <memory>

#include "pages/devicemanager/devicetablebase.h"
#include "pages/devicemanager/devicetablerows.h"

class Device;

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
class DeviceListUI final : public DeviceTableBase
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
    // The user value that tells whether a device's row passes the search.
    static const char *const RowVisibilityKey;

    explicit DeviceListUI(QWidget *parent = nullptr);
    ~DeviceListUI() override;

    void startLoadingDevices();
    // Whether the row's device passed the search at the last count pass.
    static bool isRowVisible(const Device *device);
    // Whether the home-screen button serves the device: first-generation firmware has the logo
    // page, later firmware the home-screen configuration when it can take one.
    static bool offersHomeScreen(const Device *device);

private Q_SLOTS:
    void on_btnConfig_clicked();
    void on_btnHomeScreen_clicked();
    void on_btnDelete_clicked();
    void on_btnEdit_clicked();
    void on_tableWidget_itemSelectionChanged();
    void group_changed(int row, const QString &text);
    void line_edit_value_changed(int row, const QString &text);

private:
    static void _infoEntry(void *context, const QString &text, int index, Device *device);

    void initColumns();
    void _fillRow(int row, Device *device) override;
    void _rowsAdded() override;
    void _countsRefreshed(const DeviceTableRows::Counts &counts) override;
    void _stopping() override;
    void onDeviceEvent(Device *device, int kind) override;
    void onDeviceInfoChanged(const QString &text, int index, Device *device);
    void refreshButtonsForDevice(Device *device);
    void updateDeviceButtons(bool enable);

    std::unique_ptr<Ui::DeviceListUI> _form;
    InfoHook _infoHook{&DeviceListUI::_infoEntry, this};
};
