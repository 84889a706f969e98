#include "pages/devicemanager/devicelistui.h"

#include "ui_devicelistui.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableWidgetItem>

#include "core/messages.h"
#include "device/device.h"
#include "device/devicevalues.h"
#include "device/deviceuserdata.h"
#include "devopt/devicetype.h"
#include "mainwindow/devicestatusbar.h"
#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/dm.h"
#include "widgets/clickableiconitemdelegate.h"
#include "widgets/clickableitemdelegate.h"
#include "widgets/devicestatustext.h"
#include "widgets/groupcomboboxitemdelegate.h"
#include "widgets/lineedititemdelegate.h"
#include "widgets/mytablewidget.h"

using Info = Device::DeviceInfo;
using namespace DeviceTableRows;

const char *const DeviceListUI::RowVisibilityKey = DeviceTableRows::RowVisibilityKey;

namespace {

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

QTableWidgetItem *editableItem(const QString &text)
{
    return new QTableWidgetItem(text);
}

} // namespace

QString deviceActivityText(const Device *device)
{
    if (!device->isOnline())
        return message(0);
    bool ok = false;
    const int users = device->getInfo(Info::e_Device_UserNumber).toInt(&ok, 10);
    if (ok && users != 0)
        return message(244).arg(device->getInfo(Info::e_Device_UserNumber));
    return message(94);
}


DeviceListUI::DeviceListUI(QWidget *parent)
    : QWidget(parent)
    , _form(std::make_unique<Ui::DeviceListUI>())
{
    _form->setupUi(this);
    _form->tableWidget->setObjectName(QStringLiteral("DeviceListUI"));
    styleTable(_form->tableWidget, "#E3EBF0");
    _form->tableWidget->setToolTip(tr("Double Click to Edit.") + QStringLiteral("\n\n")
                                   + tr("Drag Item to left side to change Group."));
    connect(_form->tableWidget, &MyTableWidget::sig_rowDisplayContextChanged, this,
            &DeviceListUI::slot_onDisplayContextChanged);

    _form->leFilter->setPlaceholderText(message(247) + QStringLiteral("..."));
    _form->leFilter->setEnabled(false);
    _loadTimer.function = &DeviceListUI::_loadEntry;
    _loadTimer.context = this;
    _countTimer.function = &DeviceListUI::_countEntry;
    _countTimer.context = this;
    initColumns();
}

DeviceListUI::~DeviceListUI()
{
    _loadTimer.timer.stop();
    _countTimer.timer.stop();
    // The devices outlive the table; nothing of it may stay on them.
    _rows.releaseAll();
}

void DeviceListUI::initColumns()
{
    MyTableWidget *table = _form->tableWidget;
    // Each text column's storage key and header text.
    const std::initializer_list<ColumnTitle> columns = {
        {e_NameColumn, "D_LIST_DEV_NAME", 324}, {e_IpColumn, "D_LIST_IP", 232},
        {e_GroupColumn, "D_LIST_GROUP", 55},    {e_ActivityColumn, "D_LIST_ONLINE_USERS", 238},
        {e_TypeColumn, "D_LIST_DEV_TYPE", 91},  {e_VersionColumn, "D_LIST_QDV_VER", 234},
        {e_WifiMacColumn, "D_LIST_WIFI_MAC", 75}, {e_LanMacColumn, "D_LIST_LAN_MAC", 76},
        {e_IdColumn, "D_LIST_ID", 231},         {e_DescriptionColumn, "D_LIST_DESC", 235},
    };
    setColumnTitles(table, e_ColumnCount, columns);

    auto *status = new ConnectStatus_ItemDelegate(table);
    connect(status, &ClickableItemDelegate::doubleClicked, this, &DeviceListUI::slot_onConnStatusClicked);
    table->setItemDelegateForColumn(e_StatusColumn, status);
    table->setColumnWidth(e_StatusColumn, 32);
    for (int column = e_NameColumn; column < e_ColumnCount; ++column) {
        if (column == e_GroupColumn || column == e_DescriptionColumn)
            continue;
        auto *plain = new NullItemDelegate(table);
        if (column == e_NameColumn || column == e_IpColumn)
            connect(plain, &ClickableItemDelegate::doubleClicked, this, &DeviceListUI::slot_onEditDevice);
        table->setItemDelegateForColumn(column, plain);
    }
    auto *group = new Group_ComboBoxItemDelegate(table);
    connect(group, &Group_ComboBoxItemDelegate::AfterEdit, this, &DeviceListUI::group_changed);
    table->setItemDelegateForColumn(e_GroupColumn, group);
    table->setColumnWidth(e_GroupColumn, 144);
    auto *description = new LineEditItemDelegate(table);
    description->minLength = 0;
    description->maxLength = DescriptionMaxLength;
    connect(description, &LineEditItemDelegate::AfterEdit, this, &DeviceListUI::line_edit_value_changed);
    table->setItemDelegateForColumn(e_DescriptionColumn, description);
    table->setColumnWidth(e_DescriptionColumn, 250);

    initColumnView(table, columns, false, {e_StatusColumn});
}

MyTableWidget *DeviceListUI::table() const
{
    return _form->tableWidget;
}

DeviceStatusBar *DeviceListUI::statusBar() const
{
    return _form->wgDeviceStatusBar;
}

bool DeviceListUI::isLoading() const
{
    return _loadTimer.timer.isActive();
}

bool DeviceListUI::isRowVisible(const Device *device)
{
    return DeviceTableRows::isRowVisible(device);
}

int DeviceListUI::_total() const
{
    return _devices ? int(_devices->size()) : 0;
}

void DeviceListUI::_setPageCounts()
{
    DM *dm = DM::existingInstance();
    if (!dm)
        return;
    _form->wgDeviceStatusBar->setCounts(_total(), dm->onlineCount(), dm->idleCount(), dm->offlineCount());
}

void DeviceListUI::startLoadingDevices()
{
    qDebug() << "DeviceListUI::startLoadingDevices";
    stopLoading();
    DM *dm = DM::existingInstance();
    if (!dm)
        return;
    connect(dm, &DM::currentDevicesStatusCountChanged, this, &DeviceListUI::slot_onCurrentDevicesStatusCountChanged,
            Qt::UniqueConnection);
    connect(dm, &DM::deviceUninstalled, this, &DeviceListUI::slot_onDeviceUninstalled, Qt::UniqueConnection);
    _listening = true;
    _devices = dm->currentDevices();
    _rows.queue(*_devices);

    updateDeviceButtons(false);
    _form->btnDelete->setEnabled(false);
    _form->btnEdit->setEnabled(false);
    _form->tableWidget->horizontalHeaderItem(e_GroupColumn)->setText(message(dm->isHubMode() ? 211 : 55));
    const bool any = !_devices->isEmpty();
    for (QPushButton *button : {_form->btnRefresh, _form->btnConfig, _form->btnDelete, _form->btnEdit})
        button->setVisible(any);

    clearRows();
    _form->tableWidget->setSortingEnabled(false);
    _form->tableWidget->setRowCount(_total());
    _loadedCount = 0;
    _setPageCounts();
    _loadTimer.remaining = -1;
    _loadTimer.timer.start(0);
    Q_EMIT devicesLoadingProgress(_total(), 0);
}

void DeviceListUI::stopLoading()
{
    _loadTimer.timer.stop();
    _countTimer.timer.stop();
    _form->tableWidget->setItemDisplayFilter(nullptr);
    {
        const QSignalBlocker quiet(_form->leFilter);
        _form->leFilter->clear();
    }
    _form->leFilter->setEnabled(false);
    if (_listening) {
        if (DM *dm = DM::existingInstance())
            disconnect(dm, &DM::currentDevicesStatusCountChanged, this,
                       &DeviceListUI::slot_onCurrentDevicesStatusCountChanged);
        _listening = false;
    }
    // Rows left standing are no longer kept current: nothing of this table stays on a device.
    _rows.releaseAll();
    _rows.clearPending();
}

void DeviceListUI::clearRows()
{
    _rows.clear();
    _form->tableWidget->setRowCount(0);
    _form->tableWidget->setCurrentIndex(QModelIndex());
}

Device *DeviceListUI::deviceAtRow(int row) const
{
    return deviceOfStatusItem(_form->tableWidget->item(row, e_StatusColumn));
}

int DeviceListUI::deviceIndexOfRow(int row) const
{
    Device *device = deviceAtRow(row);
    if (!device || !_devices || _devices->isEmpty())
        return -1;
    return int(_devices->indexOf(device));
}

int DeviceListUI::rowOfDevice(const Device *device) const
{
    return _rows.rowOf(device);
}

void DeviceListUI::_loadEntry(void *context)
{
    static_cast<DeviceListUI *>(context)->loadNextDevice();
}

void DeviceListUI::_countEntry(void *context)
{
    static_cast<DeviceListUI *>(context)->refreshStatusCounts();
}

void DeviceListUI::_infoEntry(void *context, const QString &text, int index, Device *device)
{
    static_cast<DeviceListUI *>(context)->onDeviceInfoChanged(text, index, device);
}

void DeviceListUI::_eventEntry(void *context, Device *device, int kind, int)
{
    static_cast<DeviceListUI *>(context)->onDeviceEvent(device, kind);
}

void DeviceListUI::loadNextDevice()
{
    // Rows go in for a few milliseconds per pass of the event loop: the window stays responsive
    // while a large list loads, and the list does not pay a whole pass for each of its rows.
    QElapsedTimer slice;
    slice.start();
    const int before = _loadedCount;
    while (_loadOneRow() && slice.elapsed() < LoadSliceMs) {
    }
    if (_loadedCount == before)
        return;
    on_tableWidget_itemSelectionChanged();
    Q_EMIT devicesLoadingProgress(_total(), _loadedCount);
}

bool DeviceListUI::_loadOneRow()
{
    MyTableWidget *table = _form->tableWidget;
    if (!_rows.hasPending()) {
        table->setSortingEnabled(true);
        _form->leFilter->setEnabled(_total() > 0);
        _setPageCounts();
        _loadTimer.timer.stop();
        return false;
    }
    Device *device = _rows.takePending();
    if (!device) {
        // Gone without being uninstalled: its row slot goes with it.
        table->setRowCount(qMax(_loadedCount, table->rowCount() - 1));
        return true;
    }
    const int row = _loadedCount;
    const bool hubView = DM::existingInstance() && DM::existingInstance()->isHubMode();

    DeviceRowRefreshDelegate *delegate = _rows.newDelegate(device);
    QTableWidgetItem *status = statusItem(device);
    delegate->append(status, &_infoHook, Info::e_Device_Online);

    QTableWidgetItem *name = textItem(device->getInfo(Info::e_Device_Name));
    QTableWidgetItem *version = textItem(device->getInfo(Info::e_Device_QdvVersion));
    QTableWidgetItem *id = textItem(device->getInfo(Info::e_Device_ID));
    QTableWidgetItem *activity = textItem(deviceActivityText(device));
    QTableWidgetItem *type = textItem(modelText(device));
    QTableWidgetItem *wifiMac = textItem(device->getInfo(Info::e_Device_WifiMac));
    QTableWidgetItem *lanMac = textItem(device->getInfo(Info::e_Device_EthernetMac));
    delegate->append(name, nullptr, Info::e_Device_Name);
    delegate->append(version, nullptr, Info::e_Device_QdvVersion);
    delegate->append(id, nullptr, Info::e_Device_ID);
    delegate->append(activity, nullptr, Info::e_Device_UserNumber);
    delegate->append(type, nullptr, Info::e_Device_FirmwareName);
    delegate->append(wifiMac, nullptr, Info::e_Device_WifiMac);
    delegate->append(lanMac, nullptr, Info::e_Device_EthernetMac);
    QTableWidgetItem *ip = textItem(device->getInfo(Info::e_Device_IP));
    QTableWidgetItem *group = editableItem(device->getInfo(hubView ? Info::e_Device_ZpLiveHub : Info::e_Device_Group));
    QTableWidgetItem *description = editableItem(device->getInfo(Info::e_Device_Description));

    _rows.attach(device, delegate, status, {&DeviceListUI::_eventEntry, this});

    table->setItem(row, e_StatusColumn, status);
    table->setItem(row, e_NameColumn, name);
    table->setItem(row, e_IpColumn, ip);
    table->setItem(row, e_GroupColumn, group);
    table->setItem(row, e_ActivityColumn, activity);
    table->setItem(row, e_TypeColumn, type);
    table->setItem(row, e_VersionColumn, version);
    table->setItem(row, e_WifiMacColumn, wifiMac);
    table->setItem(row, e_LanMacColumn, lanMac);
    table->setItem(row, e_IdColumn, id);
    table->setItem(row, e_DescriptionColumn, description);

    setRowVisible(device, true);
    device->refreshInfo();
    ++_loadedCount;
    return true;
}

void DeviceListUI::onDeviceInfoChanged(const QString &text, int index, Device *device)
{
    if (index != Info::e_Device_Online)
        return;
    DM *dm = DM::existingInstance();
    if (!dm || (dm->currentSelection() != DM::AllDevices && dm->currentSelection() != DM::UnassignedDevices))
        return;
    const int current = _form->tableWidget->currentRow();
    if (current < 0)
        updateDeviceButtons(false);
    else if (rowOfDevice(device) == current)
        updateDeviceButtons(text == QLatin1String("true"));
}

void DeviceListUI::onDeviceEvent(Device *device, int kind)
{
    if (kind == Device::TypeVersionVerified)
        refreshButtonsForDevice(device);
}

void DeviceListUI::refreshButtonsForDevice(Device *device)
{
    if (deviceAtRow(_form->tableWidget->currentRow()) == device)
        updateDeviceButtons(true);
}

void DeviceListUI::on_tableWidget_itemSelectionChanged()
{
    const int current = _form->tableWidget->currentRow();
    if (current < 0)
        return;
    Device *device = deviceAtRow(current);
    _form->btnDelete->setEnabled(device != nullptr);
    _form->btnEdit->setEnabled(device != nullptr);
    updateDeviceButtons(device && device->isOnline());
}

void DeviceListUI::updateDeviceButtons(bool enable)
{
    if (!enable) {
        _form->btnConfig->setEnabled(false);
        return;
    }
    Device *device = deviceAtRow(_form->tableWidget->currentRow());
    if (!device || !isRowVisible(device))
        return;
    _form->btnConfig->setEnabled(true);
}

void DeviceListUI::refreshStatusCounts()
{
    MyTableWidget *table = _form->tableWidget;
    const Counts counts = countVisibleRows(table, e_StatusColumn);
    _form->wgDeviceStatusBar->setCounts(counts.visible, counts.online, counts.idle, counts.offline());
    _countTimer.timer.stop();
    const int current = table->currentRow();
    if (counts.visible > 0 && (current < 0 || !table->isRowHidden(current)))
        return;
    table->clearSelection();
    table->setCurrentIndex(QModelIndex());
    _form->btnDelete->setEnabled(false);
    _form->btnEdit->setEnabled(false);
    updateDeviceButtons(false);
}

void DeviceListUI::slot_onCurrentDevicesStatusCountChanged()
{
    if (!_form->leFilter->text().trimmed().isEmpty()) {
        _countTimer.remaining = 1;
        _countTimer.timer.start(FilteredCountDelayMs);
        return;
    }
    _setPageCounts();
}

void DeviceListUI::slot_onDisplayContextChanged()
{
    _countTimer.remaining = 1;
    _countTimer.timer.start(0);
}

void DeviceListUI::on_leFilter_textChanged(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        _form->tableWidget->setItemDisplayFilter(nullptr);
    else
        // Every column but the status LED.
        _form->tableWidget->setItemDisplayFilter(new SearchFilter(trimmed, e_StatusColumn + 1));
}

void DeviceListUI::on_btnRefresh_clicked()
{
    if (DM *dm = DM::existingInstance())
        dm->refreshCurrentDeviceData(-1);
}

void DeviceListUI::on_btnConfig_clicked()
{
    if (DM *dm = DM::existingInstance())
        dm->ui_showDeviceSetting(deviceAtRow(_form->tableWidget->currentRow()));
}

void DeviceListUI::on_btnDelete_clicked()
{
    const int current = _form->tableWidget->currentRow();
    DM *dm = DM::existingInstance();
    if (current < 0 || !dm)
        return;
    // The row's device is looked up again after the question: it may have gone meanwhile.
    const QPointer<Device> device = deviceAtRow(current);
    if (!dm->prompter()->question(this, QStringLiteral("Zelo Fleet Console"), message(78), tr("Yes"), tr("No")))
        return;
    if (device)
        dm->requestRemoveDeviceFromPage(device);
}

void DeviceListUI::on_btnEdit_clicked()
{
    const int current = _form->tableWidget->currentRow();
    if (current >= 0)
        slot_onEditDevice(current);
}

void DeviceListUI::slot_onConnStatusClicked(int row)
{
    Q_EMIT changeDeviceIdleMode(deviceIndexOfRow(row));
}

void DeviceListUI::slot_onEditDevice(int row)
{
    Q_EMIT editDevice(deviceIndexOfRow(row));
}

void DeviceListUI::group_changed(int row, const QString &text)
{
    DM *dm = DM::existingInstance();
    if (!dm)
        return;
    dm->requestDeviceInfoChange(deviceAtRow(row), dm->isHubMode() ? Info::e_Device_ZpLiveHub : Info::e_Device_Group,
                                text);
    _form->tableWidget->selectRow(row);
}

void DeviceListUI::line_edit_value_changed(int row, const QString &text)
{
    qDebug() << "is device description modified" << text;
    if (DM *dm = DM::existingInstance())
        dm->requestDeviceInfoChange(deviceAtRow(row), Info::e_Device_Description, text);
}

void DeviceListUI::slot_onDeviceUninstalled(Device *device)
{
    MyTableWidget *table = _form->tableWidget;
    if (_rows.dropPending(device)) {
        _rows.release(device);
        table->setRowCount(qMax(_loadedCount, table->rowCount() - 1));
        return;
    }
    const int row = _rows.forget(device);
    if (row < 0)
        return;
    table->removeRow(row);
    if (row < _loadedCount)
        --_loadedCount;
}
