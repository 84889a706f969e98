/*
 * Fills and serves the flat device table and the buttons that act on its current row. Loading
 * queues the rows and starts a timer, and _fillRow() turns one device into one row. Selection
 * changes, device events and the search all lead back to updateDeviceButtons(), so the buttons
 * follow the current row. Edits in the group and description cells and the button actions go to
 * the device manager page, which may not exist and is therefore looked up on each use.
 */
#include "pages/devicemanager/devicelistui.h"

#include "ui_devicelistui.h"

#include <QDebug>
#include <QHeaderView>
#include <QTableWidgetItem>

#include "core/messages.h"
#include "device/device.h"
#include "device/devicevalues.h"
#include "device/deviceuserdata.h"
#include "devopt/devicetype.h"
#include "mainwindow/devicestatusbar.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/dmsubpageprovider.h"
#include "widgets/clickableiconitemdelegate.h"
#include "widgets/clickableitemdelegate.h"
#include "widgets/devicestatustext.h"
#include "widgets/groupcomboboxitemdelegate.h"
#include "widgets/lineedititemdelegate.h"
#include "widgets/mytablewidget.h"

using Info = Device::DeviceInfo;
using namespace DeviceTableRows;

// Taken from the shared table code and not written out again, so the two keys cannot drift apart.
const char *const DeviceListUI::RowVisibilityKey = DeviceTableRows::RowVisibilityKey;

namespace {

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// A new item is editable by default; the table owns it once it is set into a cell.
QTableWidgetItem *editableItem(const QString &text)
{
    return new QTableWidgetItem(text);
}

// First-generation firmware knows no home-screen configuration; its home screen is a logo.
bool hasFirstGenerationFirmware(const Device *device)
{
    // An empty version does not match, so a device whose version is not known yet does not count
    // as first generation.
    return device->getInfo(Info::e_Device_QdvVersion).startsWith(QLatin1String("v1"));
}

} // namespace

// The first case that applies wins: unwatched, then offline, then the number of users. A count of
// "3" goes into message 244, while "0", an empty text or one that is not a number gives message
// 94.
QString deviceActivityText(const Device *device)
{
    if (!device->isWatched())
        return deviceUnwatchedText();
    if (!device->isOnline())
        return message(0);
    bool ok = false;
    const int users = device->getInfo(Info::e_Device_UserNumber).toInt(&ok, 10);
    if (ok && users != 0)
        return message(244).arg(device->getInfo(Info::e_Device_UserNumber));
    return message(94);
}


DeviceListUI::DeviceListUI(QWidget *parent)
    : DeviceTableBase(parent)
    , _form(std::make_unique<Ui::DeviceListUI>())
{
    _form->setupUi(this);
    _form->btnHomeScreen->setToolTip(message(272));
    // setupUi() connects the on_tableWidget_ slot by object name, so the table may be renamed only
    // after it; renamed earlier, the selection handler would never be called.
    _form->tableWidget->setObjectName(QStringLiteral("DeviceListUI"));
    styleTable(_form->tableWidget, "#E3EBF0");
    // The search takes every column but the status LED.
    _bindForm(_form->tableWidget, _form->leFilter, _form->wgDeviceStatusBar, e_StatusColumn + 1);
    initColumns();
}

DeviceListUI::~DeviceListUI() = default;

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

    _setStatusDelegate();
    // The status column got its delegate above, and the group and description columns get editing
    // ones below.
    for (int column = e_NameColumn; column < e_ColumnCount; ++column) {
        if (column != e_GroupColumn && column != e_DescriptionColumn)
            _setPlainDelegate(column, column == e_NameColumn || column == e_IpColumn);
    }
    // The table does not take ownership of a column's delegate, so the delegate needs the table as
    // its parent to be freed with it.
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

bool DeviceListUI::isRowVisible(const Device *device)
{
    return DeviceTableRows::isRowVisible(device);
}

// One of the four conditions is enough. on_btnHomeScreen_clicked() sorts the same devices into
// three pages, the last two conditions sharing the configuration page, so a condition added here
// needs a destination there.
bool DeviceListUI::offersHomeScreen(const Device *device)
{
    return device
        && (hasFirstGenerationFirmware(device) || device->isCapability663Supported()
            || device->isHomeScreenConfigSupported() || device->isHomeScreenCustomBackgroundSupported());
}

// Prepares the view for a fresh load: the buttons are disabled first, as no row can be acted on
// yet, and with no devices at all they are hidden. Without a page to listen to, nothing is loaded.
void DeviceListUI::startLoadingDevices()
{
    qDebug() << "DeviceListUI::startLoadingDevices";
    DM *dm = _listenToPage();
    if (!dm)
        return;
    updateDeviceButtons(false);
    _form->btnDelete->setEnabled(false);
    _form->btnEdit->setEnabled(false);
    // 55 is the title initColumns() gave this column; in hub mode the column shows the live hub
    // and needs another.
    _form->tableWidget->horizontalHeaderItem(e_GroupColumn)->setText(message(dm->isHubMode() ? 211 : 55));
    const bool any = !_devices->isEmpty();
    for (QPushButton *button : {_form->btnRefresh, _form->btnConfig, _form->btnHomeScreen, _form->btnDelete, _form->btnEdit})
        button->setVisible(any);

    _queueRows();
    _setPageCounts();
    _startLoadTimer();
}

void DeviceListUI::_stopping()
{
    // No count pass runs once the flat table stopped loading.
    _countTimer.timer.stop();
}

void DeviceListUI::_infoEntry(void *context, const QString &text, int index, Device *device)
{
    // The cast is unchecked, so the context must be the DeviceListUI itself.
    static_cast<DeviceListUI *>(context)->onDeviceInfoChanged(text, index, device);
}

void DeviceListUI::_rowsAdded()
{
    // Runs the selection handler again so that the buttons fit the current row after the table has
    // grown.
    on_tableWidget_itemSelectionChanged();
}

void DeviceListUI::_fillRow(int row, Device *device)
{
    MyTableWidget *table = _form->tableWidget;
    const bool hubView = DM::existingInstance() && DM::existingInstance()->isHubMode();

    RowCells cells;
    DeviceRowRefreshDelegate *delegate = _newRowCells(device, &_infoHook, &cells);
    // group_changed() writes back to the same field by the same test of hub mode; the two must
    // change together, or an edit would land in a field the column does not show.
    QTableWidgetItem *group = editableItem(device->getInfo(hubView ? Info::e_Device_ZpLiveHub : Info::e_Device_Group));
    QTableWidgetItem *description = editableItem(device->getInfo(Info::e_Device_Description));

    _attachRow(device, delegate, cells.status);

    static constexpr CellColumns Columns{e_NameColumn,    e_IpColumn,      e_ActivityColumn, e_TypeColumn,
                                         e_VersionColumn, e_WifiMacColumn, e_LanMacColumn,   e_IdColumn};
    _placeRowCells(row, cells, Columns);
    table->setItem(row, e_GroupColumn, group);
    table->setItem(row, e_DescriptionColumn, description);
}

// Follows a device going online or offline while one of the two flat views is selected. Only the
// current row's device matters for the buttons: the text "true" enables them, any other text
// disables them, and changes in other rows are passed over.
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
    // The home screen button depends on the type and version, so it has to be worked out again
    // once they are verified.
    if (kind == Device::TypeVersionVerified)
        refreshButtonsForDevice(device);
}

void DeviceListUI::refreshButtonsForDevice(Device *device)
{
    // The buttons belong to the current row, so news of another device must not touch them.
    if (deviceAtRow(_form->tableWidget->currentRow()) == device)
        updateDeviceButtons(true);
}

void DeviceListUI::on_tableWidget_itemSelectionChanged()
{
    const int current = _form->tableWidget->currentRow();
    // With no current row the buttons stay as they are; _countsRefreshed() switches them off when
    // it drops the selection.
    if (current < 0)
        return;
    Device *device = deviceAtRow(current);
    _form->btnDelete->setEnabled(device != nullptr);
    _form->btnEdit->setEnabled(device != nullptr);
    updateDeviceButtons(device && device->isOnline());
}

// False always disables both buttons. True is only a request: without a current device, or with
// one whose row is not to be shown, they keep their state, and the home screen button also needs a
// device that offers it.
void DeviceListUI::updateDeviceButtons(bool enable)
{
    if (!enable) {
        _form->btnConfig->setEnabled(false);
        _form->btnHomeScreen->setEnabled(false);
        return;
    }
    Device *device = deviceAtRow(_form->tableWidget->currentRow());
    if (!device || !isRowVisible(device))
        return;
    _form->btnConfig->setEnabled(true);
    // What the firmware can take is known only once its type and version are.
    _form->btnHomeScreen->setEnabled(offersHomeScreen(device));
}

void DeviceListUI::_countsRefreshed(const Counts &counts)
{
    // A current row the search hides leaves nothing selected, and no button for it.
    MyTableWidget *table = _form->tableWidget;
    const int current = table->currentRow();
    // Nothing to do while some row is visible and the current one is too, or there is none. If the
    // search leaves 0 rows, the selection is always dropped.
    if (counts.visible > 0 && (current < 0 || !table->isRowHidden(current)))
        return;
    // Clearing the selection does not unset the current row, which the buttons go by, so both
    // steps are needed. The first can run the selection handler while the old row is still current
    // and enable Delete and Edit again, so the buttons are switched off last.
    table->clearSelection();
    table->setCurrentIndex(QModelIndex());
    _form->btnDelete->setEnabled(false);
    _form->btnEdit->setEnabled(false);
    updateDeviceButtons(false);
}

void DeviceListUI::on_btnConfig_clicked()
{
    if (DM *dm = DM::existingInstance())
        dm->ui_showDeviceSetting(deviceAtRow(_form->tableWidget->currentRow()));
}

void DeviceListUI::on_btnHomeScreen_clicked()
{
    DM *dm = DM::existingInstance();
    Device *device = deviceAtRow(_form->tableWidget->currentRow());
    // Asked again at the click, since the device may have changed after the button was enabled;
    // this also covers a missing device.
    if (!dm || !offersHomeScreen(device))
        return;
    // Tested first, so such a device gets the logo page whatever else it reports.
    if (hasFirstGenerationFirmware(device)) {
        dm->ui_showLogoUploader(device);
        return;
    }
    // Firmware that plays signage keeps its home screen there, as the group operation of the
    // grouped table decides: the configuration page would reach nothing on it. The signage page
    // opens for this one device, which checks its readiness itself.
    if (device->isCapability663Supported()) {
        dm->ui_showSlideshow(device);
        return;
    }
    // The configuration page takes a list; it asks nothing of readiness itself.
    if (!dm->checkDeviceReady(device, true))
        return;
    dm->ui_showConfigHomeScreenUI({device}, dm->currentGroupTitle());
}

void DeviceListUI::on_btnDelete_clicked()
{
    const int current = _form->tableWidget->currentRow();
    if (current >= 0)
        _askToRemove(deviceAtRow(current), this);
}

void DeviceListUI::on_btnEdit_clicked()
{
    const int current = _form->tableWidget->currentRow();
    // Takes the same path as any other request to edit a row.
    if (current >= 0)
        slot_onEditDevice(current);
}

void DeviceListUI::group_changed(int row, const QString &text)
{
    DM *dm = DM::existingInstance();
    if (!dm)
        return;
    // The new value is sent to the page as a request. Selecting the row afterwards makes the
    // edited device the one the buttons act on.
    dm->requestDeviceInfoChange(deviceAtRow(row), dm->isHubMode() ? Info::e_Device_ZpLiveHub : Info::e_Device_Group,
                                text);
    _form->tableWidget->selectRow(row);
}

void DeviceListUI::line_edit_value_changed(int row, const QString &text)
{
    qDebug() << "is device description modified" << text;
    // The description goes to the same field in both modes, so unlike the group it needs no test
    // of hub mode.
    if (DM *dm = DM::existingInstance())
        dm->requestDeviceInfoChange(deviceAtRow(row), Info::e_Device_Description, text);
}
