/*
 * Fills a table with the devices of the page's list and takes the rows down again. After
 * _bindForm, a load needs _listenToPage, _queueRows and _startLoadTimer in that order; the timer
 * then runs loadNextDevice, which hands queued devices to _fillRow until the queue is empty and
 * _loadFinished runs. _loadedCount is both the number of filled rows and the next empty slot, so
 * code that removes a filled row must lower it. Sorting moves rows, so they are found through
 * their device: the status cell leads from row to device, _rows from device to row.
 */
#include "pages/devicemanager/devicetablebase.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableWidgetItem>

#include "core/messages.h"
#include "device/device.h"
#include "mainwindow/devicestatusbar.h"
#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "widgets/clickableiconitemdelegate.h"
#include "widgets/clickableitemdelegate.h"
#include "widgets/mytablewidget.h"

using namespace DeviceTableRows;

DeviceTableBase::DeviceTableBase(QWidget *parent) : QWidget(parent)
{
    // The timers call plain functions, so each gets a static entry and this table as its context;
    // the entry casts the context back and calls the member. Neither timer starts here.
    _loadTimer.function = &DeviceTableBase::_loadEntry;
    _loadTimer.context = this;
    _countTimer.function = &DeviceTableBase::_countEntry;
    _countTimer.context = this;
}

DeviceTableBase::~DeviceTableBase()
{
    // Both timers hold a bare pointer to this table, so they stop before the rest is taken down.
    _loadTimer.timer.stop();
    _countTimer.timer.stop();
    // The devices outlive the table; nothing of it may stay on them.
    _rows.releaseAll();
}

void DeviceTableBase::_bindForm(MyTableWidget *table, QLineEdit *filter, DeviceStatusBar *statusBar,
                                int firstSearchColumn)
{
    _table = table;
    _filter = filter;
    _statusBar = statusBar;
    _firstSearchColumn = firstSearchColumn;
    table->setToolTip(tr("Double Click to Edit.") + QStringLiteral("\n\n") + tr("Drag Item to left side to change Group."));
    connect(table, &MyTableWidget::sig_rowDisplayContextChanged, this, &DeviceTableBase::slot_onDisplayContextChanged);
    filter->setPlaceholderText(Messages::getInstance()->get(247) + QStringLiteral("..."));
    // The field stays disabled until _loadFinished finds a list with devices in it.
    filter->setEnabled(false);
}

void DeviceTableBase::_setStatusDelegate()
{
    auto *status = new ConnectStatus_ItemDelegate(_table);
    connect(status, &ClickableItemDelegate::doubleClicked, this, &DeviceTableBase::slot_onConnStatusClicked);
    _table->setItemDelegateForColumn(_statusColumn, status);
    _table->setColumnWidth(_statusColumn, 32);
}

void DeviceTableBase::_setPlainDelegate(int column, bool opensEditor)
{
    auto *plain = new NullItemDelegate(_table);
    if (opensEditor)
        connect(plain, &ClickableItemDelegate::doubleClicked, this, &DeviceTableBase::slot_onEditDevice);
    _table->setItemDelegateForColumn(column, plain);
}

bool DeviceTableBase::isLoading() const
{
    return _loadTimer.timer.isActive();
}

int DeviceTableBase::_total() const
{
    // Zero as well before the first _listenToPage, when there is no list yet.
    return _devices ? int(_devices->size()) : 0;
}

void DeviceTableBase::_setPageCounts()
{
    DM *dm = DM::existingInstance();
    if (!dm)
        return;
    _statusBar->setCounts(_total(), dm->onlineCount(), dm->idleCount(), dm->offlineCount());
}

DM *DeviceTableBase::_listenToPage()
{
    // Must come before _listKey changes below: stopLoading files the search and selection under
    // the key of the list being left.
    stopLoading();
    DM *dm = DM::existingInstance();
    if (!dm)
        return nullptr;
    connect(dm, &DM::currentDevicesStatusCountChanged, this, &DeviceTableBase::slot_onCurrentDevicesStatusCountChanged,
            Qt::UniqueConnection);
    // stopLoading leaves this connection in place, so rows left standing still go when their
    // device is uninstalled. The unique connection keeps repeated loads from running the slot
    // several times per device.
    connect(dm, &DM::deviceUninstalled, this, &DeviceTableBase::slot_onDeviceUninstalled, Qt::UniqueConnection);
    _listening = true;
    _devices = dm->currentDevices();
    _listKey = _currentListKey(dm);
    return dm;
}

QString DeviceTableBase::_currentListKey(DM *dm)
{
    // The fixed entries by their place, groups and hubs by their names: a group named like a
    // fixed entry is another list.
    const int selection = dm->currentSelection();
    // Selections above zero all become 0 and are told apart by title. Selection 3 titled "Lab"
    // ends in "|0|Lab", while selection -1 with the same title ends in "|-1|Lab".
    return QStringLiteral("%1|%2|%3").arg(dm->isHubMode()).arg(qMin(selection, 0)).arg(dm->currentGroupTitle());
}

void DeviceTableBase::_queueRows()
{
    // The old rows let go of their devices before the new list is queued. _devices is dereferenced
    // next, so _listenToPage must have returned a page first.
    _emptyRows();
    _rows.queue(*_devices);
    // With sorting on, placing a cell in the sort column could move the row at once, and
    // _loadedCount would no longer point at the next empty slot. _loadOneRow turns it on again
    // after the last row.
    _table->setSortingEnabled(false);
    _table->setRowCount(_total());
    _loadedCount = 0;
}

void DeviceTableBase::_startLoadTimer()
{
    _loadTimer.remaining = -1;
    // A zero interval fires once per pass of the event loop, and goes on until _loadOneRow finds
    // the queue empty or stopLoading steps in.
    _loadTimer.timer.start(0);
    Q_EMIT devicesLoadingProgress(_total(), 0);
}

// Can be called repeatedly: the second call finds _listening false and leaves _kept as it is. That
// matters because _listenToPage calls it again at the start of the next load, just before the kept
// view is needed.
void DeviceTableBase::stopLoading()
{
    // A reload of the same list (a sub-page closed, a device renamed) gives the search and the
    // selection back; a table stopped half-loaded keeps what the list showed when it was whole.
    if (_listening && !isLoading())
        _keepView();
    _stopping();
    _loadTimer.timer.stop();
    _table->setItemDisplayFilter(nullptr);
    {
        // The display filter is already off, so clearing the text need not announce a change and
        // set it again.
        const QSignalBlocker quiet(_filter);
        _filter->clear();
    }
    _filter->setEnabled(false);
    if (_listening) {
        if (DM *dm = DM::existingInstance())
            disconnect(dm, &DM::currentDevicesStatusCountChanged, this,
                       &DeviceTableBase::slot_onCurrentDevicesStatusCountChanged);
        _listening = false;
    }
    // Rows left standing are no longer kept current: nothing of this table stays on a device.
    _releaseAll();
    _rows.clearPending();
}

void DeviceTableBase::clearRows()
{
    // The cells go first, then what a table holds back for a reload, then the kept view. The load
    // timer and the queue are left alone; stopLoading deals with those.
    _emptyRows();
    _dropAll();
    _kept = {};
}

void DeviceTableBase::_emptyRows()
{
    // Dropping the rows deletes their cells, and a refresh delegate still on a device would write
    // into them, so the release comes first.
    _releaseAll();
    _rows.clear();
    _table->setRowCount(0);
    _table->setCurrentIndex(QModelIndex());
}

void DeviceTableBase::_keepView()
{
    _kept = {};
    _kept.listKey = _listKey;
    // The selection is kept as devices, not row numbers, since a reload or a sort can put a device
    // in another row. The guarded pointers turn null if a device is deleted in between.
    _kept.search = _filter->text();
    const QModelIndexList rows = _table->selectionModel() ? _table->selectionModel()->selectedRows(_statusColumn)
                                                          : QModelIndexList();
    for (const QModelIndex &index : rows) {
        if (Device *device = deviceAtRow(index.row()))
            _kept.selected.append(device);
    }
}

void DeviceTableBase::_restoreView()
{
    // Taken out before the key is compared, so a kept view serves one load at most: loading a
    // different list discards it.
    const Kept kept = std::exchange(_kept, {});
    if (kept.listKey != _listKey)
        return;
    // Setting the text emits textChanged, which puts the display filter back on the table.
    if (!kept.search.isEmpty() && _filter->isEnabled())
        _filter->setText(kept.search);
    QItemSelectionModel *selection = _table->selectionModel();
    if (!selection)
        return;
    // Devices that were deleted or are no longer in the list are passed over. Each select call
    // adds to the selection, and the Rows flag widens the status cell to its whole row.
    for (const QPointer<Device> &device : kept.selected) {
        const int row = device ? rowOfDevice(device) : -1;
        if (row < 0)
            continue;
        selection->select(_table->model()->index(row, _statusColumn),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void DeviceTableBase::_release(Device *device)
{
    _rows.release(device);
}

void DeviceTableBase::_releaseAll()
{
    _rows.releaseAll();
}

Device *DeviceTableBase::deviceAtRow(int row) const
{
    // A row outside the table or not filled yet has no status cell and gives null.
    return deviceOfStatusItem(_table->item(row, _statusColumn));
}

int DeviceTableBase::deviceIndexOfRow(int row) const
{
    // The result is a place in the page's list, which differs from the row number once the table
    // is sorted. The edit and idle-mode signals carry this value, including -1 for a row without a
    // device.
    Device *device = deviceAtRow(row);
    if (!device || !_devices)
        return -1;
    return int(_devices->indexOf(device));
}

int DeviceTableBase::rowOfDevice(const Device *device) const
{
    return _rows.rowOf(device);
}

DeviceRowRefreshDelegate *DeviceTableBase::_newRowCells(Device *device, const DeviceRowInfoHook *statusHook,
                                                        RowCells *cells)
{
    using Info = Device::DeviceInfo;
    DeviceRowRefreshDelegate *delegate = _rows.newDelegate(device);
    cells->status = statusItem(device);
    // The status cell has to be appended first: the delegate's refreshed() takes its first entry
    // for the status cell. The activity cell must come somewhere after it, because an online
    // change updates the status and then walks on to the activity entry.
    delegate->append(cells->status, statusHook, Info::e_Device_Online);
    cells->name = textItem(device->getInfo(Info::e_Device_Name));
    cells->version = textItem(device->getInfo(Info::e_Device_QdvVersion));
    cells->id = textItem(device->getInfo(Info::e_Device_ID));
    cells->activity = textItem(deviceActivityText(device));
    cells->type = textItem(modelText(device));
    cells->wifiMac = textItem(device->getInfo(Info::e_Device_WifiMac));
    cells->lanMac = textItem(device->getInfo(Info::e_Device_EthernetMac));
    delegate->append(cells->name, nullptr, Info::e_Device_Name);
    delegate->append(cells->version, nullptr, Info::e_Device_QdvVersion);
    delegate->append(cells->id, nullptr, Info::e_Device_ID);
    delegate->append(cells->activity, nullptr, Info::e_Device_UserNumber);
    delegate->append(cells->type, nullptr, Info::e_Device_FirmwareName);
    delegate->append(cells->wifiMac, nullptr, Info::e_Device_WifiMac);
    delegate->append(cells->lanMac, nullptr, Info::e_Device_EthernetMac);
    // Has no entry in the delegate here, so a table that wants the address kept current must
    // append it itself.
    cells->ip = textItem(device->getInfo(Info::e_Device_IP));
    return delegate;
}

void DeviceTableBase::_placeRowCells(int row, const RowCells &cells, const CellColumns &columns)
{
    _table->setItem(row, _statusColumn, cells.status);
    _table->setItem(row, columns.name, cells.name);
    _table->setItem(row, columns.ip, cells.ip);
    _table->setItem(row, columns.activity, cells.activity);
    _table->setItem(row, columns.type, cells.type);
    _table->setItem(row, columns.version, cells.version);
    _table->setItem(row, columns.wifiMac, cells.wifiMac);
    _table->setItem(row, columns.lanMac, cells.lanMac);
    _table->setItem(row, columns.id, cells.id);
}

void DeviceTableBase::_attachRow(Device *device, DeviceRowRefreshDelegate *delegate, QTableWidgetItem *status)
{
    // The hook's context must be the same pointer _rows was built with: release() compares the two
    // and leaves a hook set by someone else on the device.
    _rows.attach(device, delegate, status, {&DeviceTableBase::_eventEntry, this});
}

void DeviceTableBase::_askToRemove(const QPointer<Device> &device, QWidget *questionParent)
{
    DM *dm = DM::existingInstance();
    if (!dm)
        return;
    // The device is looked up again after the question: it may have gone meanwhile.
    const QString text = Messages::getInstance()->get(78);
    if (!dm->prompter()->question(questionParent, QStringLiteral("Zelo Fleet Console"), text, tr("Yes"), tr("No")))
        return;
    if (device)
        dm->requestRemoveDeviceFromPage(device);
}

void DeviceTableBase::_loadEntry(void *context)
{
    static_cast<DeviceTableBase *>(context)->loadNextDevice();
}

void DeviceTableBase::_countEntry(void *context)
{
    static_cast<DeviceTableBase *>(context)->refreshStatusCounts();
}

void DeviceTableBase::_eventEntry(void *context, Device *device, int kind, int)
{
    static_cast<DeviceTableBase *>(context)->onDeviceEvent(device, kind);
}

void DeviceTableBase::loadNextDevice()
{
    // Rows go in for a few milliseconds per pass of the event loop: the window stays responsive
    // while a large list loads, and the list does not pay a whole pass for each of its rows.
    QElapsedTimer slice;
    slice.start();
    const int before = _loadedCount;
    _passRefreshes.clear();
    // A row is loaded before the clock is read, so each pass handles at least one queue entry
    // however slow it is. With a slice of 8 ms and rows of 3 ms, a pass ends after the third row.
    while (_loadOneRow() && slice.elapsed() < LoadSliceMs) {
    }
    // The rows' devices refresh in one go, in this pass still.
    Device::refreshInfo(_passRefreshes);
    _passRefreshes.clear();
    // Nothing to report when the pass met just deleted devices or the end of the queue.
    if (_loadedCount == before)
        return;
    // The cells went in without a change signal each: the view hears of the pass's rows at once.
    QAbstractItemModel *model = _table->model();
    // The last row is inclusive: going from 40 to 55 loaded rows reports rows 40 to 54.
    Q_EMIT model->dataChanged(model->index(before, 0), model->index(_loadedCount - 1, model->columnCount() - 1));
    _rowsAdded();
    Q_EMIT devicesLoadingProgress(_total(), _loadedCount);
}

bool DeviceTableBase::_loadOneRow()
{
    if (!_rows.hasPending()) {
        // Reached on the call after the last row, or at once for an empty list. Turning sorting on
        // sorts the table right away, before _loadFinished selects rows. The timer stops last, so
        // isLoading() is still true inside _loadFinished.
        _table->setSortingEnabled(true);
        _loadFinished();
        _loadTimer.timer.stop();
        return false;
    }
    Device *device = _rows.takePending();
    if (!device) {
        // Gone without being uninstalled: its row slot goes with it.
        _table->setRowCount(qMax(_loadedCount, _table->rowCount() - 1));
        return true;
    }
    {
        // Silences the model for each cell; loadNextDevice sends one dataChanged for the whole
        // pass instead.
        const QSignalBlocker quiet(_table->model());
        _fillRow(_loadedCount, device);
    }
    setRowVisible(device, true);
    _passRefreshes.append(device);
    ++_loadedCount;
    return true;
}

void DeviceTableBase::_loadFinished()
{
    // Comes before _restoreView, which gives the search text back only to an enabled field.
    _filter->setEnabled(_total() > 0);
    _setPageCounts();
    _restoreView();
}

void DeviceTableBase::refreshStatusCounts()
{
    // Besides counting, this stores on each row's device whether its row is shown, which
    // isRowVisible reads later.
    const Counts counts = countVisibleRows(_table, _statusColumn);
    _statusBar->setCounts(counts.visible, counts.online, counts.idle, counts.offline());
    // A count pass still waiting would repeat what was just counted.
    _countTimer.timer.stop();
    _countsRefreshed(counts);
}

void DeviceTableBase::_countsRefreshed(const Counts &) {}

void DeviceTableBase::slot_onCurrentDevicesStatusCountChanged()
{
    // While a search is on, the counts are those of the visible rows, recounted shortly after.
    if (!_filter->text().trimmed().isEmpty()) {
        _countTimer.remaining = 1;
        _countTimer.timer.start(FilteredCountDelayMs);
        return;
    }
    _setPageCounts();
}

void DeviceTableBase::slot_onDisplayContextChanged()
{
    // Counts on the next pass of the event loop rather than inside the table's signal.
    _countTimer.remaining = 1;
    _countTimer.timer.start(0);
}

void DeviceTableBase::on_leFilter_textChanged(const QString &text)
{
    // Blanks around the text do not take part in the search, and a text of blanks alone lifts the
    // filter, as the empty field does.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        _table->setItemDisplayFilter(nullptr);
    else
        _table->setItemDisplayFilter(new SearchFilter(trimmed, _firstSearchColumn));
}

void DeviceTableBase::on_btnRefresh_clicked()
{
    if (DM *dm = DM::existingInstance())
        dm->refreshCurrentDeviceData(-1);
}

void DeviceTableBase::slot_onConnStatusClicked(int row)
{
    Q_EMIT changeDeviceIdleMode(deviceIndexOfRow(row));
}

void DeviceTableBase::slot_onEditDevice(int row)
{
    Q_EMIT editDevice(deviceIndexOfRow(row));
}

void DeviceTableBase::slot_onDeviceUninstalled(Device *device)
{
    // A device still in the queue has no cells yet, so one empty slot at the end goes instead of a
    // particular row.
    if (_rows.dropPending(device)) {
        _release(device);
        _table->setRowCount(qMax(_loadedCount, _table->rowCount() - 1));
        return;
    }
    // Delegate and hook come off before removeRow deletes the cells they write to.
    _release(device);
    // The row is read from the status cell, so this has to happen while the cell still exists.
    const int row = _rows.forget(device);
    if (row < 0)
        return;
    _table->removeRow(row);
    // Rows below a removed one move up, and so does the next empty slot: with 5 rows filled,
    // removing row 2 leaves 4, and the load goes on at row 4.
    if (row < _loadedCount)
        --_loadedCount;
}
