#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "core/timercallback.h"
#include "pages/devicemanager/devicetablerows.h"

class ClickableItemDelegate;
class DM;
class Device;
class DeviceStatusBar;
class MyTableWidget;
class QLineEdit;

// The life of a device table of the device manager page: the rows of the page's current device
// list, filled for a few milliseconds per pass of the event loop and kept current by the refresh
// delegate each row puts on its device; the search field; the status counts, recounted over the
// visible rows while a search is on; and rows taken out when their device is uninstalled. A table
// fills in the cells of a row, what else it puts on a device and what it shows once loading ends.
// The status cell, which carries the row's device, stands in column 0 of every table. GUI thread
// only.
class DeviceTableBase : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceTableBase)

public:
    static constexpr int FilteredCountDelayMs = 100;
    // How long one pass of the event loop fills rows while the list loads.
    static constexpr int LoadSliceMs = 8;

    ~DeviceTableBase() override;

    // Stops loading and listening to the page; rows left standing are no longer kept current.
    // The search text and the selected rows come back when the same list is loaded next.
    void stopLoading();
    // Takes every row out and forgets the search and selection; the devices let go of this
    // table first.
    void clearRows();
    Device *deviceAtRow(int row) const;
    // The row's device's place in the page's current list, or -1.
    int deviceIndexOfRow(int row) const;
    int rowOfDevice(const Device *device) const;

    MyTableWidget *table() const { return _table; }
    DeviceStatusBar *statusBar() const { return _statusBar; }
    bool isLoading() const;
    int loadedCount() const { return _loadedCount; }

Q_SIGNALS:
    void editDevice(int index);
    void changeDeviceIdleMode(int index);
    void devicesLoadingProgress(int total, int loaded);

protected:
    explicit DeviceTableBase(QWidget *parent);

    // The form's widgets every device table has, once the form stands; the search matches the
    // columns from firstSearchColumn on.
    void _bindForm(MyTableWidget *table, QLineEdit *filter, DeviceStatusBar *statusBar, int firstSearchColumn);
    // The LED column's delegate (a double click asks to switch the display) and its width.
    void _setStatusDelegate();
    // A cell delegate without an editor; with opensEditor a double click opens the device editor.
    void _setPlainDelegate(int column, bool opensEditor);

    // Stops what runs and listens to the page again for a new load; null when there is no page.
    DM *_listenToPage();
    // Empties the table and queues the page's current list, one empty row per device.
    void _queueRows();
    // Starts filling the queued rows.
    void _startLoadTimer();

    int _total() const;
    // The page's counts in the status bar.
    virtual void _setPageCounts();
    // Puts the cells of the device's row in; the load then marks the row visible and has the
    // device refresh its values.
    virtual void _fillRow(int row, Device *device) = 0;
    // The load put its last row in.
    virtual void _loadFinished();
    // One pass of the load put some rows in.
    virtual void _rowsAdded() {}
    // A count pass wrote the visible rows' counts.
    virtual void _countsRefreshed(const DeviceTableRows::Counts &counts);
    // Called first by stopLoading, while the table still listens to the page.
    virtual void _stopping() {}
    // Takes what this table put on the device off it.
    virtual void _release(Device *device);
    // Takes what the rows put on their devices off them; a reload of the list follows.
    virtual void _releaseAll();
    // The rows are cleared for good: nothing a table keeps for a reload stays on the devices.
    virtual void _dropAll() {}
    // A device of a loaded row reported an event.
    virtual void onDeviceEvent(Device *, int) {}

    // The cells every device table shows of a device, and where a table puts them (the status cell
    // stands in column 0).
    struct RowCells
    {
        QTableWidgetItem *status = nullptr;
        QTableWidgetItem *name = nullptr;
        QTableWidgetItem *ip = nullptr;
        QTableWidgetItem *activity = nullptr;
        QTableWidgetItem *type = nullptr;
        QTableWidgetItem *version = nullptr;
        QTableWidgetItem *wifiMac = nullptr;
        QTableWidgetItem *lanMac = nullptr;
        QTableWidgetItem *id = nullptr;
    };
    struct CellColumns
    {
        int name, ip, activity, type, version, wifiMac, lanMac, id;
    };
    // Makes the device's common cells and its row's refresh delegate, which keeps all but the IP
    // address current; statusHook hears of the status cell's refreshes.
    DeviceRowRefreshDelegate *_newRowCells(Device *device, const DeviceRowInfoHook *statusHook, RowCells *cells);
    // Puts the row's refresh delegate and this table's event hook on the device.
    void _attachRow(Device *device, DeviceRowRefreshDelegate *delegate, QTableWidgetItem *status);
    void _placeRowCells(int row, const RowCells &cells, const CellColumns &columns);
    // Asks whether the device goes and, where it is still there, has the page remove it.
    void _askToRemove(const QPointer<Device> &device, QWidget *questionParent);

    void loadNextDevice();
    void refreshStatusCounts();

    QList<Device *> *_devices = nullptr;
    DeviceRowSet _rows{this};
    int _loadedCount = 0;
    TimerCallback _loadTimer;
    TimerCallback _countTimer;
    bool _listening = false;

protected Q_SLOTS:
    void slot_onConnStatusClicked(int row);
    void slot_onEditDevice(int row);

private Q_SLOTS:
    void on_btnRefresh_clicked();
    void on_leFilter_textChanged(const QString &text);
    void slot_onCurrentDevicesStatusCountChanged();
    void slot_onDisplayContextChanged();
    void slot_onDeviceUninstalled(Device *device);

private:
    static constexpr int _statusColumn = 0;

    static void _loadEntry(void *context);
    static void _countEntry(void *context);
    static void _eventEntry(void *context, Device *device, int kind, int argument);

    // One row of the list; false once every row is in.
    bool _loadOneRow();
    // Empties the table ahead of a load.
    void _emptyRows();
    static QString _currentListKey(DM *dm);
    void _keepView();
    void _restoreView();

    // What the user had on a list when it was stopped: given back when the same list loads.
    struct Kept
    {
        QString listKey;
        QString search;
        QList<QPointer<Device>> selected;
    };

    MyTableWidget *_table = nullptr;
    // The devices of the rows the current pass put in, whose refresh starts when the pass ends.
    QList<Device *> _passRefreshes;
    QLineEdit *_filter = nullptr;
    DeviceStatusBar *_statusBar = nullptr;
    int _firstSearchColumn = 1;
    // The list the table was last asked to load.
    QString _listKey;
    Kept _kept;
};
