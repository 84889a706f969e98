#pragma once

#include "widgets/listmenubutton.h"

// The tool bar's drop-down buttons for the device list. Each rebuilds its entries from its flags
// whenever a flag changes, always in the same order, so the menu never depends on the order of
// the calls; the chosen entry reaches the tool bar as its id through onItemSelected.

// "btnDeviceMenu": new device, discovery, import, export, merging duplicates, configuration file.
class DeviceMenuButton final : public ListMenuButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceMenuButton)

public:
    explicit DeviceMenuButton(QWidget *parent = nullptr);

    bool importEnabled = false;
    bool exportEnabled = false;
    bool duplicateWarning = false;

public Q_SLOTS:
    void setDeviceListMenuEnabled(bool importOn, bool exportOn);
    // Also switches the button icon between the warning and the discovery picture.
    void setDuplicateWarning(bool on);
    void slot_onMenuDestroyed();

private:
    void addEntries();
};

// "btn_DeviceListMaintenance": import and export only; disabled while it has no entry.
class DeviceListMaintenanceMenuButton final : public ListMenuButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceListMaintenanceMenuButton)

public:
    explicit DeviceListMaintenanceMenuButton(QWidget *parent = nullptr);

    bool importEnabled = false;
    bool exportEnabled = false;

public Q_SLOTS:
    void setMenuEnabled(bool importOn, bool exportOn);
    void slot_onMenuDestroyed();

private:
    void addEntries();
};

// "btnDeviceDiscovery": always the same three entries; the warning only changes the icons. A
// change while the menu is open closes it and is applied once the popup has ended.
class DeviceDiscoveryMenuButton final : public ListMenuButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceDiscoveryMenuButton)

public:
    explicit DeviceDiscoveryMenuButton(QWidget *parent = nullptr);

    bool warning = false;

public Q_SLOTS:
    void setWarning(bool on);
    void slot_onMenuDestroyed();

private:
    void addEntries();
};
