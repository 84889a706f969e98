#pragma once

class DM;
class QWidget;
class ZpLiveHub;

// The device table the device manager page shows while a hub is selected in its hub list. The
// table lives in a library above the page, so the program installs a factory for it before the
// page is made; without one the page shows a hub's devices in its flat table. The page makes the
// table once, as a child of itself, and keeps it for its whole life. GUI thread only.
class DMHubTable
{
public:
    // Makes the table with the page as its parent: a widget that is also a DMHubTable.
    using Factory = QWidget *(*)(DM *page);

    virtual ~DMHubTable() = default;

    // Rebuilds the rows from the page's current device list, which holds the hub's members.
    virtual void showDevices(ZpLiveHub *hub) = 0;
    // The page leaves the hub view or reloads the list.
    virtual void deactivate() = 0;
    // The position in the page's current device list of the device in that row; -1 for none.
    virtual int deviceIndexOfRow(int row) const = 0;

    static Factory factory();
    // Null removes the factory; tables made before stay with their page.
    static void setFactory(Factory factory);
};
