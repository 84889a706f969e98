/*
 * Fills a table with one row per device of the current group and sends announcements to the rows
 * the user has checked. Activation rebuilds the chooser from the saved file, and
 * startLoadingDevices, which does nothing until then, queues the devices for a zero-interval timer
 * that builds one row per pass. Each row built hands its device two delegates, through which later
 * changes and command replies reach the cells without passing through this class. Check boxes and
 * table selection mirror each other, and the Show and Hide buttons follow the check boxes except
 * while _busy is set. clearDeviceTable takes the hooks back before the rows go, on reload,
 * deactivation and destruction alike.
 */
#include "announcements/zpalertui.h"

#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "announcements/announcementmenubutton.h"
#include "announcements/zpalertconfigdialog.h"
#include "announcements/zpalertdatahandler.h"
#include "announcements/zpalertrowdelegates.h"
#include "command/interface/interactivecmdhandler.h"
#include "core/messages.h"
#include "device/deviceuserdata.h"
#include "device/helddevices.h"
#include "devicemanager/deviceauthdelegate.h"
#include "mainwindow/toolbar.h"
#include "pages/devicemanager/dm.h"
#include "widgets/checkboxdelegate.h"
#include "widgets/clickableiconitemdelegate.h"
#include "widgets/clickableitemdelegate.h"
#include "widgets/devicestatustext.h"
#include "widgets/qlightboxwidget.h"
#include "ui_zpalertui.h"

namespace {

using Info = Device::DeviceInfo;

// The check cell keeps its row's device under this role as a void pointer made from a Device
// pointer, so readers must cast back to exactly that type.
constexpr int DeviceRole = Qt::UserRole;
constexpr int ShowAction = 0;
constexpr int HideAction = 1;
// Event kinds that deviceEventCallback acts on; it ignores other kinds.
constexpr int ZpAlertVerified = 3;
constexpr int ZpAlertStatusChanged = 8;

QString catalogueText(int id)
{
    return Messages::getInstance()->get(id);
}

// Empty when the device manager page does not exist, so the tool bar text and the password prompt
// then go without a group name.
QString groupTitle()
{
    DM *dm = DM::existingInstance();
    return dm ? dm->currentGroupTitle() : QString();
}

// Clears just the edit flag, so the cell can still be selected and checked. The caller owns the
// item until setItem gives it to the table.
QTableWidgetItem *textItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

constexpr int AnnouncementOption = 87; // ZP_ALERT

} // namespace

ZpAlertUI::ZpAlertUI(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ZpAlertUI)
{
    // The button slots named on_object_signal have no connect in this constructor: setupUi links
    // them by name, so renaming a widget or such a slot breaks the link at run time rather than at
    // compile time.
    ui->setupUi(this);
    ui->tableWidget->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView{background-color: white;} QHeaderView::section{background-color: #929497; color: white; "
        "padding: 4px; border: 1px solid white;}"));

    _configDialog = new ZpAlertConfigDialog(this);
    _configDialog->hide();
    // Lets eventFilter notice the editor hiding itself, so that the light box around it goes too.
    _configDialog->installEventFilter(this);
    connect(_configDialog, &ZpAlertConfigDialog::accept, this, &ZpAlertUI::slot_onConfigDone);
    _lightBox = new QLightBoxWidget(this);
    _configLayout = new QVBoxLayout;
    _lightBox->setLayout(_configLayout);
    _lightBox->hide();

    ui->btnsArea->setAutoFillBackground(true);
    ui->btnsArea->setStyleSheet(ui->btnsArea->styleSheet() + QStringLiteral(" QWidget#btnsArea{background-color: #D0D2D3;}"));
    QTableWidget *table = ui->tableWidget;
    table->horizontalHeader()->setVisible(true);
    table->verticalHeader()->setVisible(false);
    // Without mouse tracking the entered signal comes only while a button is held, and _enteredRow
    // would lag behind the pointer.
    table->setMouseTracking(true);
    table->viewport()->setMouseTracking(true);
    // Both objects are watched because key events go to the table, while mouse events go to its
    // viewport.
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);
    table->setCornerButtonEnabled(false);
    // Columns fit their texts from the first rows rather than every row: the fit of a fleet of
    // thousands was the longest pass of the load.
    table->horizontalHeader()->setResizeContentsPrecision(ResizePrecisionRows);
    connect(table, &QTableWidget::pressed, this, &ZpAlertUI::on_tablePressed);
    connect(table, &QTableWidget::entered, this, &ZpAlertUI::on_tableEntered);
    connect(ui->cbAnnouncementMenu, &AnnouncementMenuButton::itemEditClicked, this, &ZpAlertUI::slot_itemEditClicked);
    connect(ui->cbAnnouncementMenu, &AnnouncementMenuButton::currentIndexChanged, this,
            [this] {
                if (!_busy)
                    updateActionButtons();
            });

    // The table does not take ownership of column delegates, so each is made its child to be
    // deleted with it.
    auto *checkBoxes = new CheckBoxDelegate(table);
    connect(checkBoxes, &CheckBoxDelegate::stateAfterChanged, this, &ZpAlertUI::deviceCheckStateChanged);
    table->setItemDelegateForColumn(e_CheckColumn, checkBoxes);
    table->setItemDelegateForColumn(e_LedColumn, new ConnectStatus_ItemDelegate(table));
    auto *plain = new NullItemDelegate(table);
    for (int column = e_NameColumn; column < e_ColumnCount; ++column)
        table->setItemDelegateForColumn(column, plain);
    table->setColumnWidth(e_CheckColumn, 36);
    table->setColumnWidth(e_LedColumn, 32);

    _loadingTimer.function = &ZpAlertUI::_loadEntry;
    _loadingTimer.context = this;
    _actionTimer.function = &ZpAlertUI::_actionEntry;
    _actionTimer.context = this;
    _actionTimer.timer.setSingleShot(true);
    qRegisterMetaType<DevDef::DEVICE_ALERT_MSG>("DevDef::DEVICE_ALERT_MSG");
    ZpAlertDataHandler::getInstance();
    updateActionButtons();
}

// The timers stop first so no callback runs into a half-destroyed page, and the rows are cleared
// while ui still exists, since clearDeviceTable reaches the table through it.
ZpAlertUI::~ZpAlertUI()
{
    _loadingTimer.timer.stop();
    _actionTimer.timer.stop();
    // The editor reports its hiding to the page's filter while the widgets go.
    _configDialog->removeEventFilter(this);
    clearDeviceTable();
    delete ui;
}

// The main window's commands.

void ZpAlertUI::activate()
{
    // Must be set before the reload, which returns at once on an inactive page. The empty list
    // makes it read the saved file.
    _active = true;
    reloadAnnouncements({});
}

void ZpAlertUI::startLoadingDevices()
{
    if (!_active)
        return;
    qDebug() << "ZpAlertUI::startLoadingDevices";
    // A load still under way is dropped first, together with its rows and hooks, so a repeated
    // call starts again from row 0.
    _loadingTimer.timer.stop();
    clearDeviceTable();
    if (ToolBar *toolBar = ToolBar::instance())
        toolBar->setSingleText(catalogueText(318) + QStringLiteral(" - ") + groupTitle());
    DM *dm = DM::existingInstance();
    _devices = dm ? dm->currentDevices() : nullptr;
    _pendingDevices.clear();
    if (_devices) {
        for (Device *device : std::as_const(*_devices))
            _pendingDevices.append(device);
    }
    // The whole queue is hooked before the first row is built, so a device's events are handled
    // even while it still waits for its row.
    installDeviceEventCallbacks();
    // With sorting on, filling a cell of the sort column could move the row at once, and the cells
    // set after it would land in another row. loadNextDevice turns sorting back on when the queue
    // is empty.
    ui->tableWidget->setSortingEnabled(false);
    // All rows exist from the start but have no items until their turn, so code that walks the
    // table during a load must accept null items. setSummary reads this count: 40 devices give "0
    // / 40" straight away.
    ui->tableWidget->setRowCount(int(_pendingDevices.size()));
    setSummary(0);
    _loadedRows = 0;
    _enteredRow = _anchorRow = _previousAnchorRow = -1;
    _loadingTimer.remaining = -1;
    // A zero interval fires once per pass of the event loop, which keeps the window responsive
    // between rows.
    _loadingTimer.timer.start(0);
}

// Leaves the load where it stands: finished rows, empty rows and waiting devices remain until
// clearDeviceTable.
void ZpAlertUI::stopLoadingTimer()
{
    _loadingTimer.timer.stop();
}

void ZpAlertUI::deactivate()
{
    _active = false;
    // The timer that would end the lock is stopped next, so the flag is reset by hand; otherwise
    // the buttons would stay locked when the page comes back. A running load needs no stop here,
    // because clearDeviceTable empties the queue and the next pass then ends it.
    _busy = false;
    _actionTimer.timer.stop();
    clearDeviceTable();
    hideZpAlertConfigDialog();
}

// Rows.

void ZpAlertUI::installDeviceEventCallbacks()
{
    for (const QPointer<Device> &device : std::as_const(_pendingDevices)) {
        if (!device)
            continue;
        device->uiEventCallback = {&ZpAlertUI::deviceEventCallback, this};
        // Remembered apart from the queue, which shrinks as rows load, so that clearDeviceTable
        // can unhook devices with and without a row.
        _hookedDevices.append(device);
    }
}

void ZpAlertUI::_loadEntry(void *context)
{
    static_cast<ZpAlertUI *>(context)->loadNextDevice();
}

void ZpAlertUI::loadNextDevice()
{
    QTableWidget *table = ui->tableWidget;
    // A device deleted while waiting has no row: the table shrinks to what was loaded.
    while (!_pendingDevices.isEmpty() && !_pendingDevices.constFirst())
        _pendingDevices.removeFirst();
    if (_pendingDevices.isEmpty()) {
        // Example: of 5 queued devices one was deleted while waiting, so _loadedRows is 4 and the
        // empty fifth row is cut off.
        table->setRowCount(_loadedRows);
        for (int column : {e_NameColumn, e_IpColumn, e_GroupColumn})
            table->resizeColumnToContents(column);
        table->setSortingEnabled(true);
        _loadingTimer.timer.stop();
        // Counted afresh, because rows may have been checked during the load and the total may
        // just have shrunk.
        setSummary(int(checkedDevices().size()));
        if (!_busy)
            updateActionButtons();
        return;
    }
    Device *device = _pendingDevices.takeFirst().data();
    qDebug() << "loadNextDevice" << device->getInfo(Info::e_Device_IP);
    // The next free row. removeRowOfDestroyed lowers the counter when a loaded row goes, so the
    // filled rows stay contiguous: with 3 loaded and one removed, the next device goes to index 2.
    const int row = _loadedRows;

    auto *check = textItem(QString());
    check->setCheckState(Qt::Unchecked);
    check->setTextAlignment(Qt::AlignCenter);
    check->setData(DeviceRole, QVariant::fromValue(static_cast<void *>(device)));
    auto *led = textItem(deviceStatusColor(*device));
    led->setToolTip(deviceStatusText(*device, false));
    auto *name = textItem(device->getInfo(Info::e_Device_Name));
    auto *activity = textItem(QString());
    const QPair<QString, QColor> shown = activityText(*device);
    activity->setText(shown.first);
    activity->setForeground(shown.second);
    auto *status = textItem(QString());
    table->setItem(row, e_CheckColumn, check);
    table->setItem(row, e_LedColumn, led);
    table->setItem(row, e_NameColumn, name);
    table->setItem(row, e_IpColumn, textItem(device->getInfo(Info::e_Device_IP)));
    table->setItem(row, e_GroupColumn, textItem(device->getInfo(Info::e_Device_Group)));
    table->setItem(row, e_ActivityColumn, activity);
    table->setItem(row, e_DescriptionColumn, textItem(device->getInfo(Info::e_Device_Description)));
    table->setItem(row, e_StatusColumn, status);

    // Ties three device values to their cells. It is given cells rather than a row number, because
    // sorting moves rows.
    auto *refresh = new __ZpAlertUI::InfoRefreshDelegate(device);
    refresh->bind({table, led}, Info::e_Device_Online);
    refresh->bind({table, name}, Info::e_Device_Name);
    refresh->bind({table, activity}, Info::e_Device_Alert);
    device->setInfoRefreshDelegate(refresh);
    static const int codes[] = {87, 105};
    device->setReplyListener(
        new __ZpAlertUI::UpdateActivityAndStatusDelegate(device, {table, activity}, {table, status}, _statusClearMs),
        int(std::size(codes)), codes);

    // The unique connection keeps a device that is loaded again from being connected twice.
    connect(device, &QObject::destroyed, this, &ZpAlertUI::removeRowOfDestroyed, Qt::UniqueConnection);
    device->refreshInfo();
    device->setMonitorZpAlertStatusEnable(true);
    ++_loadedRows;
}

void ZpAlertUI::clearDeviceTable()
{
    // The devices lose the page's hooks first, so nothing writes into the rows that go.
    if (DM *dm = DM::existingInstance(); dm && _devices == dm->currentDevices())
        dm->detachCurrentDevices();
    // Monitoring goes off on the devices this page switched it on for: after a reload the
    // manager's list may hold other objects, and a device that survived it would be polled on.
    for (const QPointer<Device> &device : std::as_const(_hookedDevices)) {
        if (device) {
            device->detachFromPage();
            device->setMonitorZpAlertStatusEnable(false);
        }
    }
    // The lists are emptied only after the loop above has used them. Entries whose device was
    // deleted meanwhile are null and were skipped there.
    _hookedDevices.clear();
    _pendingDevices.clear();
    ui->tableWidget->setRowCount(0);
    ui->tableWidget->setCurrentIndex(QModelIndex());
    _devices = nullptr;
    _loadedRows = 0;
}

QPair<QString, QColor> ZpAlertUI::activityText(const Device &device)
{
    return __ZpAlertUI::activityOf(device);
}

// Static, and works on the device alone: the context is ignored, so no row needs to exist yet.
void ZpAlertUI::deviceEventCallback(void *, Device *device, int kind, int)
{
    if (!device)
        return;
    if (kind == ZpAlertVerified) {
        device->setMonitorZpAlertStatusEnable(true);
    } else if (kind == ZpAlertStatusChanged) {
        // Downloads just when the device reports an announcement and no list is stored for it;
        // with a list already known, a status change costs no command.
        if (device->info()->flag(Info::e_Device_Alert)
            && DeviceUserData::getDeviceAlertMsgList(*device->info()).isEmpty()) {
            if (const auto handler = device->commandHandlerFor(AnnouncementOption))
                handler->downloadAlertMessages();
        }
    }
}

// Check boxes and selection, kept equal.

bool ZpAlertUI::isChecked(int row) const
{
    // A row not yet loaded has no item and counts as unchecked.
    const QTableWidgetItem *item = ui->tableWidget->item(row, e_CheckColumn);
    return item && item->checkState() == Qt::Checked;
}

void ZpAlertUI::setChecked(int row, bool checked)
{
    if (QTableWidgetItem *item = ui->tableWidget->item(row, e_CheckColumn))
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// The pointers are raw, so they hold only until the event loop runs again; sendToChecked wraps
// them in HeldDevices before its prompt.
QList<Device *> ZpAlertUI::checkedDevices() const
{
    QList<Device *> devices;
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        if (!isChecked(row))
            continue;
        if (auto *device = static_cast<Device *>(ui->tableWidget->item(row, e_CheckColumn)->data(DeviceRole).value<void *>()))
            devices.append(device);
    }
    return devices;
}

// Looked up anew each time, since sorting and removal change row numbers. The result is -1 when
// the device has no row, for which the table's item() returns null.
int ZpAlertUI::rowOf(const Device *device) const
{
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        const QTableWidgetItem *item = ui->tableWidget->item(row, e_CheckColumn);
        if (item && item->data(DeviceRole).value<void *>() == device)
            return row;
    }
    return -1;
}

// Used for the destroyed signal, which arrives when the Device part is already gone. The stored
// pointer is therefore converted up to QObject, rather than the argument down to Device.
int ZpAlertUI::rowOfObject(const QObject *device) const
{
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        const QTableWidgetItem *item = ui->tableWidget->item(row, e_CheckColumn);
        // Only the address is compared: the device is being destroyed.
        if (item && static_cast<const QObject *>(static_cast<const Device *>(item->data(DeviceRole).value<void *>())) == device)
            return row;
    }
    return -1;
}

void ZpAlertUI::removeRowOfDestroyed(QObject *device)
{
    const int row = rowOfObject(device);
    // No row means the device was still waiting, or the table has been cleared since.
    if (row < 0)
        return;
    ui->tableWidget->removeRow(row);
    --_loadedRows;
    // Rows below the removed one move up, so remembered row numbers could point at the wrong
    // device.
    _enteredRow = _anchorRow = _previousAnchorRow = -1;
    setSummary(int(checkedDevices().size()));
    if (!_busy)
        updateActionButtons();
}

void ZpAlertUI::setSummary(int checked)
{
    ui->lbSelectedSummary->setText(
        QStringLiteral("<html><head/><body><p>%1 : <span style=\" font-weight:600;\">%2</span> / %3</p></body></html>")
            .arg(catalogueText(245).toHtmlEscaped())
            .arg(checked)
            .arg(ui->tableWidget->rowCount()));
}

// Passes a changed check box on to the selection. That triggers the selection slot, which finds
// check and selection equal, changes nothing more and updates the summary, so neither side chases
// the other.
void ZpAlertUI::deviceCheckStateChanged(int row, bool checked)
{
    QTableWidget *table = ui->tableWidget;
    // Covers columns 0 to 7, because isRowSelected in the selection slot is true only when the
    // whole row is selected.
    const QItemSelection rowRange(table->model()->index(row, 0), table->model()->index(row, e_ColumnCount - 1));
    table->selectionModel()->select(rowRange, checked ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    if (!_busy)
        updateActionButtons();
}

void ZpAlertUI::on_tableWidget_itemSelectionChanged()
{
    QTableWidget *table = ui->tableWidget;
    const QItemSelectionModel *selection = table->selectionModel();
    int checked = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        const bool selected = selection->isRowSelected(row, QModelIndex());
        // Writes only on a difference, so a check box that started the change is not set again.
        if (selected != isChecked(row))
            setChecked(row, selected);
        checked += selected ? 1 : 0;
    }
    if (!_busy)
        updateActionButtons();
    setSummary(checked);
}

void ZpAlertUI::on_btnSelectAll_clicked(bool)
{
    // The boxes are set before the selection, so the selection slot finds the loaded rows already
    // in step.
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row)
        setChecked(row, true);
    ui->tableWidget->selectAll();
    if (!_busy)
        updateActionButtons();
}

void ZpAlertUI::on_btnUnselectAll_clicked(bool)
{
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row)
        setChecked(row, false);
    ui->tableWidget->clearSelection();
    if (!_busy)
        updateActionButtons();
}

// Does not look at _busy itself: callers test it first, or the buttons would come back on during
// the lock.
void ZpAlertUI::updateActionButtons()
{
    bool any = false;
    for (int row = 0; row < ui->tableWidget->rowCount() && !any; ++row)
        any = isChecked(row);
    // Show needs an announcement to send; with an empty chooser it would send a blank one.
    ui->btnShow->setEnabled(any && ui->cbAnnouncementMenu->currentIndex() >= 0);
    ui->btnHide->setEnabled(any);
}

void ZpAlertUI::on_tableEntered(const QModelIndex &index)
{
    _enteredRow = index.row();
}

void ZpAlertUI::on_tablePressed(const QModelIndex &)
{
    // Example: a plain click on row 2 leaves the anchor at 2. A press on row 5 with Shift held
    // moves that 2 to _previousAnchorRow and sets the anchor to 5, and the release then selects
    // rows 2 to 5.
    if (_shiftDown)
        _previousAnchorRow = _anchorRow;
    _anchorRow = _enteredRow;
    _pressed = true;
}

// Catches Shift when the key event reaches the page itself; eventFilter catches it when the table
// has the focus.
void ZpAlertUI::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Shift)
        _shiftDown = true;
    QWidget::keyPressEvent(event);
}

void ZpAlertUI::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Shift)
        _shiftDown = false;
    QWidget::keyReleaseEvent(event);
}

bool ZpAlertUI::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        // Shift may be released in another window, whose key events never arrive here, and would
        // otherwise seem held.
        _shiftDown = false;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Shift)
            _shiftDown = event->type() == QEvent::KeyPress;
        break;
    case QEvent::MouseButtonRelease:
        // Limits the range step to a release that follows a press on a table cell, and to one run
        // per press. The range is added to the selection, so earlier rows stay selected.
        if (_pressed) {
            _pressed = false;
            _anchorRow = _enteredRow;
            if (_shiftDown && _enteredRow >= 0 && _previousAnchorRow >= 0) {
                QTableWidget *table = ui->tableWidget;
                const int from = qMin(_previousAnchorRow, _enteredRow);
                const int to = qMax(_previousAnchorRow, _enteredRow);
                table->selectionModel()->select(
                    QItemSelection(table->model()->index(from, 0), table->model()->index(to, e_ColumnCount - 1)),
                    QItemSelectionModel::Select);
            }
        }
        break;
    case QEvent::HideToParent:
        if (watched == _configDialog)
            hideZpAlertConfigDialog();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Show and Hide.

bool ZpAlertUI::currentAnnouncement(DevDef::DEVICE_ALERT_MSG *announcement) const
{
    const AnnouncementMenuButton *chooser = ui->cbAnnouncementMenu;
    // On false the caller's record is left untouched.
    if (chooser->currentIndex() < 0)
        return false;
    const QVariant value = chooser->value(chooser->currentIndex());
    *announcement = value.canConvert<DevDef::DEVICE_ALERT_MSG>() ? value.value<DevDef::DEVICE_ALERT_MSG>()
                                                                 : DevDef::DEVICE_ALERT_MSG();
    return true;
}

void ZpAlertUI::on_btnShow_clicked(bool)
{
    sendToChecked(ShowAction);
}

void ZpAlertUI::on_btnHide_clicked(bool)
{
    sendToChecked(HideAction);
}

// Sends in three stages: devices that cannot show are dropped, the password is asked for, then
// each device still present gets its own command. Results are not awaited here; they arrive
// through the row's reply listener.
void ZpAlertUI::sendToChecked(int action)
{
    QList<Device *> checked = checkedDevices();
    ui->lbStatus->clear();
    if (action == ShowAction) {
        // Only a device that takes announcements can show one: the others are marked, and with
        // none left nothing is sent and no password is asked for.
        checked.removeIf([this](Device *device) {
            if (device->isZpAlertSupported())
                return false;
            if (QTableWidgetItem *status = ui->tableWidget->item(rowOf(device), e_StatusColumn)) {
                status->setText(catalogueText(320));
                status->setForeground(Qt::red);
            }
            return true;
        });
        if (checked.isEmpty()) {
            ui->lbStatus->setStyleSheet(QStringLiteral("QLabel{color: red;}"));
            ui->lbStatus->setText(tr("None of the checked devices can show an announcement."));
            return;
        }
    }
    DevDef::DEVICE_ALERT_MSG announcement;
    // Read before the prompt, so what is sent is what was chosen when the button was pressed, even
    // if the chooser is rebuilt meanwhile.
    const bool haveAnnouncement = currentAnnouncement(&announcement);
    // The prompt runs its own event loop: rows, devices and the page itself may go meanwhile. A
    // device that left during it counts as gone even while it waits to be freed.
    const HeldDevices held(checked);
    const QPointer<ZpAlertUI> self(this);
    // The test comes before the prompt, so Show with an empty chooser asks for no password. Hide
    // needs no announcement.
    const bool granted = (action == HideAction || haveAnnouncement) && promptDevicesPassword(groupTitle(), checked);
    // Nothing of the page may be touched once it is gone, including the lock at the end.
    if (!self)
        return;
    if (granted) {
        for (Device *device : held.present()) {
            // Announcements travel on the legacy path whichever handler the device prefers.
            const auto handler = device->commandHandlerFor(AnnouncementOption);
            if (!handler) {
                if (QTableWidgetItem *status = ui->tableWidget->item(rowOf(device), e_StatusColumn)) {
                    status->setText(catalogueText(320));
                    status->setForeground(Qt::red);
                }
                continue;
            }
            if (action == ShowAction) {
                // The stored list is emptied first so that the announcements shown before do not
                // linger beside the new one; the upload likewise carries a single record.
                DeviceUserData::setDeviceAlertMsgList(*device->info(), {});
                DeviceUserData::setDeviceAlertMsg(*device->info(), announcement);
                handler->uploadAlertMessages({announcement});
            } else {
                handler->setAlertActivation(false);
            }
        }
    }
    lockActions();
}

// Holds for _actionLockMs, 1000 ms by default. Boxes may still be checked meanwhile, and
// _actionEntry then sets the buttons from the state at that moment.
void ZpAlertUI::lockActions()
{
    ui->btnShow->setEnabled(false);
    ui->btnHide->setEnabled(false);
    _busy = true;
    _actionTimer.remaining = 1;
    _actionTimer.timer.start(_actionLockMs);
}

void ZpAlertUI::_actionEntry(void *context)
{
    auto *self = static_cast<ZpAlertUI *>(context);
    // Cleared before the update, so the buttons and isBusy agree again.
    self->_busy = false;
    self->updateActionButtons();
}

void ZpAlertUI::on_btnRefresh_clicked(bool)
{
    if (DM *dm = DM::existingInstance())
        dm->refreshCurrentDeviceData(-1);
}

// The chooser and the editor.

void ZpAlertUI::reloadAnnouncements(const QList<DevDef::DEVICE_ALERT_MSG> &list)
{
    if (!_active)
        return;
    AnnouncementMenuButton *chooser = ui->cbAnnouncementMenu;
    chooser->clearItems();
    QList<DevDef::DEVICE_ALERT_MSG> records = list;
    if (records.isEmpty()) {
        bool complete = true;
        records = ZpAlertDataHandler::getInstance()->read(&complete);
        if (!complete && QFile::exists(ZpAlertDataHandler::filePath()))
            DM::showWarningLater(catalogueText(318),
                                 tr("Some saved announcements could not be read. Saving keeps a copy of the file."));
    }
    // Items are added in list order, so a chooser index is also the record's position in the file,
    // which _editIndex relies on.
    for (const DevDef::DEVICE_ALERT_MSG &record : std::as_const(records))
        chooser->addItem(record.name, QVariant::fromValue(record));
    if (chooser->count() > 0)
        chooser->setCurrentIndex(0);
    // Needed for an empty chooser too, where no index is set and Show has to go off.
    if (!_busy)
        updateActionButtons();
}

void ZpAlertUI::on_btnEdit_clicked(bool)
{
    // With an empty chooser this is -1, which slot_onConfigDone takes as a new record to append.
    _editIndex = ui->cbAnnouncementMenu->currentIndex();
    showZpAlertConfigDialog();
}

void ZpAlertUI::slot_itemEditClicked(int index)
{
    _editIndex = index;
    showZpAlertConfigDialog();
}

void ZpAlertUI::showZpAlertConfigDialog()
{
    // A second request while the editor is open would overwrite what is being typed.
    if (_lightBox->isVisible())
        return;
    _configDialog->setData(_editIndex, ZpAlertDataHandler::getInstance()->read());
    _configDialog->setVisible(true);
    _configLayout->addWidget(_configDialog);
    _lightBox->setGeometry(0, 0, width(), height());
    _lightBox->show();
    _lightBox->repaint();
}

void ZpAlertUI::hideZpAlertConfigDialog()
{
    if (!_lightBox->isVisible())
        return;
    qDebug() << "ZpAlertUI::hideZpAlertConfigDialog";
    // Hiding the editor sends the very event that leads here, so the filter is off during the hide
    // and back on after it.
    _configDialog->removeEventFilter(this);
    _configDialog->hide();
    _configDialog->installEventFilter(this);
    _lightBox->hide();
    // takeAt hands over the layout item, and deleting it leaves the editor itself alive for the
    // next opening. Without this the layout would gain an entry with each opening.
    if (QLayoutItem *item = _configLayout->takeAt(0))
        delete item;
}

void ZpAlertUI::slot_onConfigDone()
{
    // Read afresh, so the edit is applied to the file as it is now and not to the list the editor
    // was opened with.
    QList<DevDef::DEVICE_ALERT_MSG> list = ZpAlertDataHandler::getInstance()->read();
    const DevDef::DEVICE_ALERT_MSG record = _configDialog->data();
    int index = _editIndex;
    if (_editIndex < 0) {
        list.append(record);
        // Example: appending to 3 records gives a list of 4 and index 3, the new one.
        index = int(list.size()) - 1;
    } else if (_editIndex < list.size()) {
        list[_editIndex] = record;
    } else {
        // The file changed under the editor: the position it edited is gone.
        DM::showWarningLater(catalogueText(318), catalogueText(45));
        reloadAnnouncements({});
        return;
    }
    if (!ZpAlertDataHandler::getInstance()->write(list)) {
        // Nothing was saved: the editor keeps what was typed, so the user may try again.
        _configDialog->keepOpen();
        DM::showWarningLater(catalogueText(318), catalogueText(259));
        return;
    }
    reloadAnnouncements(list);
    // The reload selects the first item, so the record just saved is selected again afterwards.
    ui->cbAnnouncementMenu->setCurrentIndex(index);
}
