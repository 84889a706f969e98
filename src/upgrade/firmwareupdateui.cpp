/*
 * Shows devices in a table in two modes: a selection, where rows are checked for an update, and a
 * task, where rows follow the entries of the upgrade server's current task. startLoadingDevices
 * picks the mode and queues the rows, updateDeviceRows builds them in short timed passes, and
 * _finishLoading sorts and restores marks. Buttons, client callbacks and results mostly post
 * numbered steps to defferAction. Rows are freed on every reload, so whatever keeps pointers to
 * cells also holds the shared _rowsAlive flag of that load.
 */
#include "upgrade/firmwareupdateui.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

#include "core/messages.h"
#include "dialogs/inputpassword.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "core/mysetting.h"
#include "core/singleshotcallback.h"
#include "device/devicevalues.h"
#include "device/helddevices.h"
#include "devicemanager/deviceauthdelegate.h"
#include "devopt/devicetype.h"
#include "mainwindow/customwindow.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/dm.h"
#include "upgrade/filtermenubutton.h"
#include "upgrade/localupgradehandler.h"
#include "upgrade/localupgradepackagehandler.h"
#include "upgrade/localupgradeselectdialog.h"
#include "widgets/checkboxdelegate.h"
#include "widgets/clickableiconitemdelegate.h"
#include "widgets/clickableitemdelegate.h"
#include "widgets/devicestatustext.h"
#include "widgets/maskingdialog.h"
#include "widgets/qlightboxwidget.h"

#include "ui_firmwareupdateui.h"

using __FirmwareUpdateUI::FwUpdateInfoRefreshDelegate;
using __FirmwareUpdateUI::UpdateStatusDelegate;
using __FirmwareUpdateUI::_LocalUpgradeStatusUpdateDelegate;

namespace {

using Info = Device::DeviceInfo;

// The one reply code that a row's status listener is registered for in the selection mode.
constexpr int FirmwareUpgradeOption = 60;
constexpr int FrenchRegion = 6;
// The event kind a device's event hook carries for its hub.
constexpr int HubEventKind = 24;
// An exclusive bound: rebuildFilterMenu takes device types 1 to 26 and leaves out 0, negative
// values and anything from 27 on.
constexpr int DeviceTypeCount = 27;
constexpr int PasswordMismatchMessage = 54;
const QString BoxTitle = QStringLiteral("Zelo Fleet Console");
const QString ServerProgram = QStringLiteral("ZeloDepot");

// The deferred action that the page's construction and init post; the others are numbered where
// they are posted.
enum DeferredAction {
    // Shares one number space with the bare codes in defferAction (0 to 3, 5, 6, 8 to 11 and 13),
    // so a new action needs a number outside those.
    e_StartServer = 12,
};

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// Leaves out the editable flag, so a double click opens no editor in the cell. The caller owns the
// item until it is put into the table.
QTableWidgetItem *textItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// The check cell of a row, which also holds the row's device and a copy of its check state:
// the passes that count checked and eligible rows read both for every row, far cheaper than
// through the item's QVariant data.
class DeviceCheckItem final : public QTableWidgetItem
{
public:
    // checkState and deviceOfItem compare type() with this value before they cast, so no other
    // item class in the table may use it.
    static constexpr int Type = QTableWidgetItem::UserType + 1;

    explicit DeviceCheckItem(Device *device)
        : QTableWidgetItem(Type)
        , device(device)
    {
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }

    // Every write, the check delegate's through the model included, comes here.
    void setData(int role, const QVariant &value) override
    {
        // The copy is written before the base call, because the base announces the change and a
        // listener may read the state at once.
        if (role == Qt::CheckStateRole)
            state = value.toInt();
        QTableWidgetItem::setData(role, value);
    }

    // Becomes null when the device is deleted, so a row that outlives its device reads as a row
    // without one.
    const QPointer<Device> device;
    int state = 0;
};

// The status light of a row. Its tool tip is made from the device when the view asks for it (only
// for the cell under the pointer), so a load of thousands of rows composes none; one the row's
// refresh delegate writes on a status change wins.
class LightItem final : public QTableWidgetItem
{
public:
    explicit LightItem(Device *device)
        : QTableWidgetItem(deviceStatusColor(*device))
        , _device(device)
    {
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }

    // The base version would return a plain item, which has no device and could not make its tool
    // tip.
    QTableWidgetItem *clone() const override { return new LightItem(*this); }

    QVariant data(int role) const override
    {
        if (role != Qt::ToolTipRole)
            return QTableWidgetItem::data(role);
        // A text stored in the item comes first. The device is asked only when nothing was stored
        // and it still exists.
        const QVariant written = QTableWidgetItem::data(role);
        if (written.isValid() || !_device)
            return written;
        return deviceStatusText(*_device, false);
    }

private:
    LightItem(const LightItem &other) = default;

    const QPointer<Device> _device;
};

// Returns the values of Qt::CheckState: 0 unchecked, 1 partly checked, 2 checked. A missing cell,
// as in a row not built yet, reads as 0.
int checkState(const QTableWidgetItem *item)
{
    if (!item)
        return 0;
    if (item->type() == DeviceCheckItem::Type)
        return static_cast<const DeviceCheckItem *>(item)->state;
    return item->data(Qt::CheckStateRole).toInt();
}

// Derived from the model name each time, so a changed name changes the type without anything to
// keep in step.
int deviceTypeOf(const Device *device)
{
    return DevDef::deviceTypeFromModelName(device->getInfo(Info::e_Device_FirmwareName));
}

} // namespace

// A client passed in replaces the shared instance. The page does not own it: the destructor takes
// its callbacks back and leaves the client alive. The timers get their function and context before
// anything can start them, and the server start is only posted, so it runs after the construction
// is over.
FirmwareUpdateUI::FirmwareUpdateUI(QWidget *parent, LocalUpgradeHandler *client)
    : QWidget(parent)
    , _form(std::make_unique<Ui::FirmwareUpdateUI>())
    , _client(client ? client : LocalUpgradeHandler::getInstance())
    , _loadTimer(this)
    , _rowTimer(this)
    , _summaryTimer(this)
    , _filterTimer(this)
{
    _form->setupUi(this);

    _packageChooser = new LocalUpgradeSelectDialog(this);
    _packageChooser->hide();
    // Lets eventFilter notice that the chooser was hidden, by whatever route, and take the light
    // box down with it.
    _packageChooser->installEventFilter(this);
    connect(_packageChooser, &LocalUpgradeSelectDialog::extractBegin, this, &FirmwareUpdateUI::localUpgradeExtractBegin);
    connect(_packageChooser, &LocalUpgradeSelectDialog::extractEnd, this, &FirmwareUpdateUI::localUpgradeExtractEnd);
    connect(_packageChooser, &LocalUpgradeSelectDialog::accept, this, &FirmwareUpdateUI::acceptLocalUpgrade);
    connect(_packageChooser, &LocalUpgradeSelectDialog::reject, this, &FirmwareUpdateUI::rejectLocalUpgrade);

    _busyOverlay = new MaskingDialog(this);
    _busyOverlay->hide();
    _lightBox = new QLightBoxWidget(this, false);
    _overlayLayout = new QVBoxLayout;
    _lightBox->setLayout(_overlayLayout);
    _lightBox->hide();

    _form->btnRetry->hide();
    _form->btnCancel->hide();
    _form->btnFinish->hide();
    QTableWidget *table = _form->tableWidget;
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView {background: white;} QHeaderView::section{background-color: qlineargradient(spread:pad, "
        "x1:1, y1:0, x2:1, y2:1, stop:0 #929497, stop:1 #929497);color: white;padding: 4px;border: 1px solid "
        "white;}"));
    _form->btnsArea->setStyleSheet(QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:1, y1:0, x2:1, y2:1, stop:0 #D0D2D3, stop:1 #D0D2D3);"));
    table->horizontalHeader()->show();
    // Rows are selected whole: a highlighted section would ask the selection about every row of
    // its column on each change, which a Select All over thousands of rows pays per column.
    table->horizontalHeader()->setHighlightSections(false);
    // Columns fit their texts from the first rows rather than every row: a fleet of thousands
    // measured each text of five columns when its load ended.
    table->horizontalHeader()->setResizeContentsPrecision(ResizePrecisionRows);
    // Without tracking, entered() would come only while a button is held, and _hoverRow, from
    // which a press takes its row, would be out of date.
    table->setMouseTracking(true);
    table->viewport()->setMouseTracking(true);
    table->installEventFilter(this);
    // Mouse events of an item view arrive at its viewport, so a filter on the table alone would
    // miss the presses and releases.
    table->viewport()->installEventFilter(this);
    table->setCornerButtonEnabled(false);

    connect(table, &QTableWidget::pressed, this, &FirmwareUpdateUI::on_tablePressed);
    connect(table, &QTableWidget::entered, this, &FirmwareUpdateUI::on_tableEntered);

    // A view does not own its delegates. Each one set here has a parent that deletes it: the page
    // for this one, the table for the others.
    auto *checks = new CheckBoxDelegate(this);
    connect(checks, &CheckBoxDelegate::stateAfterChanged, this, &FirmwareUpdateUI::deviceCheckStateChanged);
    table->setItemDelegateForColumn(e_CheckColumn, checks);
    table->setItemDelegateForColumn(e_StatusLightColumn, new ConnectStatus_ItemDelegate(table));
    auto *plain = new NullItemDelegate(table);
    // The bound is exclusive: the status column gets a delegate of its own below.
    for (int column = e_IdColumn; column < e_StatusColumn; ++column)
        table->setItemDelegateForColumn(column, plain);
    table->setItemDelegateForColumn(e_StatusColumn, new __FirmwareUpdateUI::StatusCellDelegate(table));
    _form->pbTaskProgress->hide();
    table->setColumnWidth(e_CheckColumn, 36);
    table->setColumnWidth(e_StatusLightColumn, 32);

    _infoCallback = {&FirmwareUpdateUI::_infoEntry, this};
    _loadTimer.function = &FirmwareUpdateUI::_loadEntry;
    _loadTimer.context = this;
    _rowTimer.function = &FirmwareUpdateUI::_rowEntry;
    _rowTimer.context = this;
    _summaryTimer.function = &FirmwareUpdateUI::_summaryEntry;
    _summaryTimer.context = this;
    _filterTimer.function = &FirmwareUpdateUI::_filterEntry;
    _filterTimer.context = this;
    _buttonsTimer = new QTimer(this);
    // A zero-interval single shot that is started again while pending still fires once, so a burst
    // of online changes costs one pass over the rows.
    _buttonsTimer->setSingleShot(true);
    _buttonsTimer->setInterval(0);
    connect(_buttonsTimer, &QTimer::timeout, this, &FirmwareUpdateUI::updateActionButtons);

    // The setting is a text, and only the exact word "True" switches the mode on. A missing value
    // counts as off. setLocalUpgradeEnabled writes the same two words.
    _localUpgradeEnabled = MySetting::getInstance()->get(MySetting::keyText(MySetting::EnableLocalUpgrade), QString())
        == QLatin1String("True");
    LocalUpgradePackageHandler::getInstance()->initAgent();

    // Everything registered with the client from here on carries this page as its context, so each
    // registration needs its counterpart in the destructor.
    _client->setEntryUpdateDelegateFactory(&__FirmwareUpdateUI::createLocalUpgradeStatusUpdateDelegate, nullptr);
    _client->setServiceStateCallback(&FirmwareUpdateUI::_serviceStateEntry, this);
    _client->setTaskChangedCallback(&FirmwareUpdateUI::_taskChangedEntry, this);
    _client->setTaskCompleteCallback(&FirmwareUpdateUI::_taskCompleteEntry, this);
    _client->setTransactionCallbacks(nullptr, nullptr, &FirmwareUpdateUI::_transactionCompleteEntry, this);
    _client->setDaemonAddress(QStringLiteral("127.0.0.1"), LocalUpgradeHandler::DefaultPort);

    // Without a device manager page there is nothing to connect, and the page then works with an
    // empty device list.
    if (DM *dm = DM::existingInstance()) {
        connect(dm, &DM::saveDataBegin, this, &FirmwareUpdateUI::deviceManagerSaveDataBegin);
        connect(dm, &DM::saveDataPartiallyFinished, this, &FirmwareUpdateUI::deviceManagerSaveDataPartiallyFinished);
        connect(dm, &DM::saveDataFinished, this, &FirmwareUpdateUI::deviceManagerSaveDataFinished);
        connect(dm, &DM::deviceInstalled, this, &FirmwareUpdateUI::deviceInstalled);
    }

    _setSelectedSummary(0);
    if (_localUpgradeEnabled)
        _requestServerStart();
}

// Silences everything that holds a pointer to this page or its rows before the widgets go: timers,
// entry delegates, requests still under way, client callbacks and device hooks. A new callback
// that carries the page as context has to be taken back here as well.
FirmwareUpdateUI::~FirmwareUpdateUI()
{
    *_rowsAlive = false;
    for (TimerCallback *timer : {&_loadTimer, &_rowTimer, &_summaryTimer, &_filterTimer}) {
        timer->timer.stop();
        timer->function = nullptr;
    }
    // The client's delegates outlive the page: they must not call it or write into its rows.
    const auto release = [](const pLocalUpgradeEntryUpdateDelegate &shared) {
        if (auto *delegate = dynamic_cast<_LocalUpgradeStatusUpdateDelegate *>(shared.data())) {
            delegate->setCallback({});
            delegate->clearItems();
        }
    };
    // Two sets of delegates can point here: those of the task the client runs and those of a task
    // built but not yet sent.
    for (const LocalUpgradeStatusEntry &entry : _client->getTaskStatus(_client->currentTaskId()).entry_list)
        release(entry.delegate);
    for (const LocalUpgradeEntry &entry : std::as_const(_pendingTask.entry_list))
        release(entry.delegate);
    // The results are held weakly: one that is gone needs nothing, one still alive loses its
    // callback and can no longer reach the page.
    for (const std::weak_ptr<LocalUpgradeHandler::Result> &weak : std::as_const(_results)) {
        if (const auto result = weak.lock())
            result->callback = nullptr;
    }
    _client->setEntryUpdateDelegateFactory(nullptr, nullptr);
    _client->setServiceStateCallback(nullptr, nullptr);
    _client->setTaskChangedCallback(nullptr, nullptr);
    _client->setTaskCompleteCallback(nullptr, nullptr);
    _client->setTransactionCallbacks(nullptr, nullptr, nullptr, nullptr);
    _releaseHooks();
    // Once shown, these two are children of the light box, because its layout adopted them, and
    // taking the layout item out does not change that. Deleting a widget removes it from whichever
    // parent it has, so nothing is deleted twice.
    delete _packageChooser;
    delete _busyOverlay;
}

QTableWidget *FirmwareUpdateUI::table() const
{
    return _form->tableWidget;
}

FilterMenuButton *FirmwareUpdateUI::filterButton() const
{
    return _form->cbFilter;
}

// The row timer runs from _startRowTimer until _finishLoading, so it also stands for a load whose
// rows are all built but not yet sorted.
bool FirmwareUpdateUI::isLoading() const
{
    return _rowTimer.timer.isActive();
}

// The values are read when a timer is next started. One that is already running keeps its old
// delay.
void FirmwareUpdateUI::setDelays(int reloadMs, int summaryMs)
{
    _reloadDelayMs = reloadMs;
    _summaryDelayMs = summaryMs;
}

// This and the other static entries exist because the callbacks are plain function pointers. The
// context is the page given at registration, and it is cast back without a check, so it must be
// nothing else.
void FirmwareUpdateUI::_loadEntry(void *context)
{
    static_cast<FirmwareUpdateUI *>(context)->startLoadingDevices();
}

void FirmwareUpdateUI::_rowEntry(void *context)
{
    static_cast<FirmwareUpdateUI *>(context)->updateDeviceRows();
}

void FirmwareUpdateUI::_summaryEntry(void *context)
{
    static_cast<FirmwareUpdateUI *>(context)->defferAction(11);
}

void FirmwareUpdateUI::_filterEntry(void *context)
{
    static_cast<FirmwareUpdateUI *>(context)->defferUpdateFilter();
}

void FirmwareUpdateUI::_infoEntry(void *context, const QString &, int index, Device *)
{
    // Many devices can change state in one pass: the buttons are counted once after it.
    if (index == Info::e_Device_Online)
        static_cast<FirmwareUpdateUI *>(context)->_buttonsTimer->start();
}

void FirmwareUpdateUI::_eventEntry(void *context, Device *device, int kind, int argument)
{
    static_cast<FirmwareUpdateUI *>(context)->onDeviceStateEvent(device, kind, argument);
}

void FirmwareUpdateUI::_deferredEntry(void *context, int code)
{
    static_cast<FirmwareUpdateUI *>(context)->defferAction(code);
}

void FirmwareUpdateUI::_serviceStateEntry(void *context, bool running)
{
    static_cast<FirmwareUpdateUI *>(context)->localUpgradeServiceStateChanged(running);
}

void FirmwareUpdateUI::_taskChangedEntry(void *context)
{
    static_cast<FirmwareUpdateUI *>(context)->localUpgradeTaskChanged();
}

void FirmwareUpdateUI::_transactionCompleteEntry(void *context)
{
    static_cast<FirmwareUpdateUI *>(context)->localUpgradeTransactionComplete();
}

bool FirmwareUpdateUI::_defaultPasswordPrompt(void *, const QString &title, const QList<Device *> &devices)
{
    return promptDevicesPassword(title, devices);
}

// Empty without a device manager page.
QString FirmwareUpdateUI::currentGroupTitle()
{
    DM *dm = DM::existingInstance();
    return dm ? dm->currentGroupTitle() : QString();
}

// The stored setting survives the program, so the page comes up in the task mode again after a
// restart. The call does not touch the table or the buttons: the caller has to load the rows
// afterwards or post an action that does.
void FirmwareUpdateUI::setLocalUpgradeEnabled(bool enabled)
{
    MySetting::getInstance()->setByKey(MySetting::EnableLocalUpgrade,
                                       enabled ? QStringLiteral("True") : QStringLiteral("False"));
    _localUpgradeEnabled = enabled;
}

// Activates the page. In the task mode it loads no rows itself: they follow when the client
// reports, or when starting the server fails. In the selection mode only the filter menu is filled
// here.
void FirmwareUpdateUI::init()
{
    if (_localUpgradeEnabled) {
        if (_client->isServiceRunning()) {
            qDebug() << "init1";
            _client->resumeStatusMonitoring();
        } else {
            qDebug() << "init2";
            showProgressDialog();
            _requestServerStart();
        }
        _pageActive = true;
        // Posted, so the warning about a task that still has entries opens after init() has
        // returned.
        postDefferAction(13);
        return;
    }
    qDebug() << "init3";
    // Has to come before the call below, since rebuildFilterMenu returns at once on an inactive
    // page.
    _pageActive = true;
    rebuildFilterMenu();
}

// Drops the old rows and queues new ones, for the task or for the selection. It may be called at
// any time, also during a load, which it replaces. An inactive page ignores it.
void FirmwareUpdateUI::startLoadingDevices()
{
    if (!_pageActive)
        return;
    qDebug() << "FirmwareUpdateUI::startLoadingDevices";
    // Stops a load in progress before its queue and table are replaced below.
    _rowTimer.timer.stop();
    _form->wgFilter->hide();

    int filterType = 0;
    QString filterVersion;
    if (_form->cbFilter->count() > 0) {
        // The value is a pair of type and version. "0" with an empty version means all devices,
        // "0" with any version means online ones, and "5" with a version means type 5 devices
        // whose version contains that text.
        const QStringList value = _form->cbFilter->itemValue(_form->cbFilter->currentIndex()).toStringList();
        filterType = value.value(0).toInt();
        filterVersion = value.value(1);
    }
    // The order matters: the marks are read from the very rows that the next call frees.
    _keepSelectionRows();
    clearDeviceTable();

    if (_localUpgradeEnabled && _client->isServiceRunning()) {
        // The client's answer is still on its way. localUpgradeTransactionComplete loads again
        // when it is there, so the table stays empty until then.
        if (_client->isTransactioning()) {
            showProgressDialog();
            return;
        }
        if (_client->entryCount() == 0) {
            qDebug() << "FirmwareUpdateUI::startLoadingDevices something wrong with local upgrade daemon data";
            // A task without entries has nothing to show, so the mode is switched off and the code
            // goes on to the selection below.
            setLocalUpgradeEnabled(false);
        } else {
            hideProgressDialog();
            _collectTaskRows();
            _startRowTimer();
            return;
        }
    }

    // Two entries are always present, all and online devices. The filter appears only when at
    // least one type and version was added to them.
    _form->wgFilter->setVisible(_form->cbFilter->count() > 2);
    hideProgressDialog();
    performUImode(0);
    if (ToolBar *toolBar = ToolBar::instance())
        toolBar->setSingleText(message(286) + QStringLiteral(" - ") + currentGroupTitle());

    DM *dm = DM::existingInstance();
    static const QList<Device *> none;
    const QList<Device *> *current = dm ? dm->currentDevices() : &none;
    // Without a filter the device manager's own list is used as it stands. A filter builds a list
    // that belongs to the page.
    if (filterType == 0 && filterVersion.isEmpty()) {
        _rowSource = current;
    } else {
        _filteredDevices.clear();
        for (Device *device : *current) {
            bool wanted = false;
            if (filterType == 0)
                wanted = device->isOnline();
            else
                wanted = deviceTypeOf(device) == filterType
                    && (filterVersion.isEmpty()
                        || DevDef::normalizeVersion(device->getInfo(Info::e_Device_QdvVersion), -1)
                               .contains(filterVersion, Qt::CaseInsensitive));
            if (wanted)
                _filteredDevices.append(device);
        }
        _rowSource = &_filteredDevices;
    }
    _rowQueue.clear();
    _rowQueue.reserve(_rowSource->size());
    for (Device *device : *_rowSource)
        _rowQueue.append({device, false});
    // The hooks go on all current devices, not just the filtered ones: a device outside the filter
    // may come to match it when its state changes.
    installDeviceHooks();
    _startRowTimer();
}

// Saves check mark, status text and colour per device, for _buildDeviceRow to put back after a
// reload. In the task mode the marks belong to entries, so nothing is carried over and older marks
// are dropped.
void FirmwareUpdateUI::_keepSelectionRows()
{
    // A load cut short keeps what it had not rebuilt yet.
    const QTableWidget *table = _form->tableWidget;
    if (_localUpgradeEnabled || table->selectionMode() == QAbstractItemView::NoSelection) {
        _keptRows.clear();
        return;
    }
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *check = table->item(row, e_CheckColumn);
        const QTableWidgetItem *status = table->item(row, e_StatusColumn);
        const Device *device = deviceOfItem(check);
        // An unchecked row with an empty status equals a newly built one, so there is nothing to
        // save.
        if (!device || !status || (checkState(check) == 0 && status->text().isEmpty()))
            continue;
        _keptRows.insert(device, {device, checkState(check), status->text(), status->data(Qt::ForegroundRole)});
    }
}

// Sizes the table for the whole queue and starts the passes that fill it. The queue has to be
// complete before the call.
void FirmwareUpdateUI::_startRowTimer()
{
    QTableWidget *table = _form->tableWidget;
    // With sorting on, setting a cell could move its row at once, and the remaining cells of that
    // device would land in another row.
    table->setSortingEnabled(false);
    table->setRowCount(int(_rowQueue.size()));
    // Comes after the row count is set, because the text shows the table's total.
    _setSelectedSummary(0);
    _rowsLoaded = 0;
    // Row numbers remembered for Shift ranges mean nothing in the new table, so all three go back
    // to "none".
    _hoverRow = -1;
    _pressedRow = -1;
    _anchorRow = -1;
    _rowTimer.remaining = -1;
    _rowTimer.timer.start(0);
}

// Leaves the load where it stands: rows not built yet stay empty until startLoadingDevices runs
// again.
void FirmwareUpdateUI::stopRefreshTimer()
{
    _rowTimer.timer.stop();
}

// In the task mode the rows are dropped and a pending summary is stopped. In the selection mode
// the rows stay. Either way the cleared flag makes later loads and menu rebuilds return at once.
void FirmwareUpdateUI::deactivate()
{
    if (_localUpgradeEnabled) {
        clearDeviceTable();
        _summaryTimer.timer.stop();
    }
    _pageActive = false;
}

// Detaches everything that writes into cells before the cells are freed. Entry delegates let go of
// their items, the old flag turns false for whoever still holds it, and only then are the rows
// removed.
void FirmwareUpdateUI::clearDeviceTable()
{
    if (DM *dm = DM::existingInstance())
        dm->detachCurrentDevices();
    // The hooks of the rows going fall silent with the old flag.
    for (const LocalUpgradeStatusEntry &entry : _client->getTaskStatus(_client->currentTaskId()).entry_list) {
        if (auto *delegate = dynamic_cast<_LocalUpgradeStatusUpdateDelegate *>(entry.delegate.data()))
            delegate->clearItems();
    }
    *_rowsAlive = false;
    // A new flag for the next load: setting the old one back to true would revive delegates whose
    // cells are gone.
    _rowsAlive = std::make_shared<bool>(true);
    _form->tableWidget->setRowCount(0);
    _form->tableWidget->setCurrentIndex(QModelIndex());
}

// Old hooks are released first, so a device that has left the current list no longer reports to
// this page.
void FirmwareUpdateUI::installDeviceHooks()
{
    _releaseHooks();
    DM *dm = DM::existingInstance();
    if (!dm)
        return;
    for (Device *device : std::as_const(*dm->currentDevices())) {
        device->uiEventCallback = {&FirmwareUpdateUI::_eventEntry, this};
        _hookedDevices.append(device);
    }
}

void FirmwareUpdateUI::_releaseHooks()
{
    for (const QPointer<Device> &device : std::as_const(_hookedDevices)) {
        // A device has room for one event callback. If someone else has set theirs meanwhile, it
        // is left in place.
        if (device && device->uiEventCallback.context == this)
            device->uiEventCallback = {};
    }
    _hookedDevices.clear();
}

// One pass of the load: builds rows until the time slice is used up, then returns to the event
// loop so the window stays responsive. The body runs before the clock is read, so each pass gets
// at least one slot done even when a row takes longer than the slice.
void FirmwareUpdateUI::updateDeviceRows()
{
    QElapsedTimer slice;
    slice.start();
    // Marks where this pass starts. If 40 rows stood before and 65 stand after it, rows 40 to 64
    // are announced below. A pass that adds none and finds the queue empty ends the load.
    const int before = _rowsLoaded;
    bool more = true;
    do {
        more = _addNextRow();
    } while (more && slice.elapsed() < LoadSliceMs);
    // The rows' devices refresh in one go, in this pass still.
    Device::refreshInfo(_passRefreshes);
    _passRefreshes.clear();
    if (_rowsLoaded > before) {
        // The cells went in without a change signal each: the view hears of the pass's rows at once.
        QAbstractItemModel *model = _form->tableWidget->model();
        Q_EMIT model->dataChanged(model->index(before, 0), model->index(_rowsLoaded - 1, e_ColumnCount - 1));
    }
    // Fitting the columns and sorting thousands of rows is a pass of its own, after the last rows'.
    if (!more && _rowsLoaded == before)
        _finishLoading();
}

// Handles one queued slot and returns false only when the queue was empty. A slot whose device is
// gone also returns true, although it adds no row.
bool FirmwareUpdateUI::_addNextRow()
{
    if (_rowQueue.isEmpty())
        return false;
    const RowSlot slot = _rowQueue.takeFirst();
    Device *device = slot.device.data();
    QTableWidget *table = _form->tableWidget;
    if (slot.orphan) {
        if (!_orphanEntries.isEmpty()) {
            // Blocks the model's signals while the cells go in. updateDeviceRows announces the
            // rows together at the end of its pass.
            const QSignalBlocker quiet(table->model());
            _buildOrphanRow(_rowsLoaded++, _orphanEntries.takeFirst());
        } else {
            // Takes away one of the rows reserved for the queue, never one already built. With 10
            // reserved and 4 built, 9 remain.
            table->setRowCount(qMax(_rowsLoaded, table->rowCount() - 1));
        }
        return true;
    }
    if (!device) {
        // Gone while the rows were loading: its row goes with it.
        table->setRowCount(qMax(_rowsLoaded, table->rowCount() - 1));
        return true;
    }
    {
        const QSignalBlocker quiet(table->model());
        _buildDeviceRow(_rowsLoaded, device);
    }
    ++_rowsLoaded;
    // Collected rather than refreshed here: updateDeviceRows hands over the whole pass in one
    // call.
    _passRefreshes.append(device);
    return true;
}

void FirmwareUpdateUI::_finishLoading()
{
    QTableWidget *table = _form->tableWidget;
    // The ids too: a cut id ("ZBH52UPGP00000…") names no device, and the Status column, the
    // last, takes what is left.
    for (int column = e_IdColumn; column <= e_ModelColumn; ++column)
        table->resizeColumnToContents(column);
    // Switching sorting on also sorts the table, so row numbers from before this line are no
    // longer valid. The selection is restored after it for that reason.
    table->setSortingEnabled(true);
    _rowTimer.timer.stop();
    if (!_keptRows.isEmpty()) {
        // Checked rows are selected rows: the selection follows the marks carried over, or the
        // next click would clear them.
        _keptRows.clear();
        // All checked rows go into one selection, so the view gets a single change instead of one
        // per row.
        QItemSelection checked;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (checkState(table->item(row, e_CheckColumn)) == 2)
                checked.select(table->model()->index(row, 0), table->model()->index(row, e_ColumnCount - 1));
        }
        table->selectionModel()->select(checked, QItemSelectionModel::ClearAndSelect);
        _setSelectedSummary(checkedRowCount());
    }
    updateActionButtons();
}

// Creates the cells of one device and connects them to it: the refresh delegate rewrites cells
// when device data changes, and the status cell follows either command replies or the task entry.
// The caller blocks the model's signals and counts the row.
void FirmwareUpdateUI::_buildDeviceRow(int row, Device *device)
{
    auto *check = new DeviceCheckItem(device);
    check->setData(Qt::CheckStateRole, 0);
    check->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    auto *light = new LightItem(device);
    auto *id = textItem(device->getInfo(Info::e_Device_ID));
    auto *ip = textItem(device->getInfo(Info::e_Device_IP));
    auto *type = textItem(FwUpdateInfoRefreshDelegate::modelText(*device, false));
    auto *name = textItem(device->getInfo(Info::e_Device_Name));
    auto *version = textItem(device->getInfo(Info::e_Device_QdvVersion));
    auto *model = textItem(device->getInfo(Info::e_Device_FirmwareName));
    auto *status = textItem(QString());

    // The flag goes along with the cell pointers. The device may live on after the table is
    // cleared, and the flag is what says that the cells are gone.
    auto *refresh = new FwUpdateInfoRefreshDelegate(device, _rowsAlive);
    refresh->append(light, _infoCallback, Info::e_Device_Online, false);
    refresh->append(id, {}, Info::e_Device_ID, false);
    refresh->append(type, {}, Info::e_Device_FirmwareName, false);
    refresh->append(name, {}, Info::e_Device_Name, false);
    refresh->append(model, {}, Info::e_Device_FirmwareName, true);
    refresh->append(version, {}, Info::e_Device_QdvVersion, false);

    if (!_localUpgradeEnabled) {
        // The map's key is a bare pointer, and a new device can be created at the address of a
        // deleted one. The guarded pointer stored beside it is null in that case, so the new
        // device does not inherit the old marks.
        if (const auto kept = _keptRows.constFind(device); kept != _keptRows.cend() && kept->device == device) {
            check->setData(Qt::CheckStateRole, kept->checkState);
            status->setText(kept->status);
            status->setData(Qt::ForegroundRole, kept->statusColor);
        }
        static constexpr int codes[] = {FirmwareUpgradeOption};
        device->setReplyListener(new UpdateStatusDelegate(status, _rowsAlive), 1, codes);
    } else {
        _bindTaskRow(device, check, id, status);
    }
    device->setInfoRefreshDelegate(refresh);

    QTableWidget *table = _form->tableWidget;
    // From here on the table owns the cells and frees them when the row count is reduced.
    table->setItem(row, e_CheckColumn, check);
    table->setItem(row, e_StatusLightColumn, light);
    table->setItem(row, e_IdColumn, id);
    table->setItem(row, e_IpColumn, ip);
    table->setItem(row, e_TypeColumn, type);
    table->setItem(row, e_NameColumn, name);
    table->setItem(row, e_VersionColumn, version);
    table->setItem(row, e_ModelColumn, model);
    table->setItem(row, e_StatusColumn, status);
}

// Null for a missing cell, for another kind of item, for a task entry without a device and for a
// device deleted since. Callers have to test the result.
Device *FirmwareUpdateUI::deviceOfItem(const QTableWidgetItem *item)
{
    return item && item->type() == DeviceCheckItem::Type ? static_cast<const DeviceCheckItem *>(item)->device.data() : nullptr;
}

// Refuses device types 12 and 13 when their region code is 6. The same types with another region
// are allowed, and so are all other types.
bool FirmwareUpdateUI::isOnlineUpdateAllowed(const Device *device)
{
    const int type = deviceTypeOf(device);
    return !((type == 12 || type == 13)
             && DevDef::wifiRegionCode(device->getInfo(Info::e_Device_FirmwareRegion)) == FrenchRegion);
}

// Sets buttons, labels and the selection mode for the selection (0) or a task (1) and ignores
// other values. It is also called again while a task is shown, to bring the buttons in line with
// the entries' states.
void FirmwareUpdateUI::performUImode(int mode)
{
    qDebug() << "FirmwareUpdateUI::performUImode" << mode;
    if (mode != 0 && mode != 1)
        return;
    if (mode == 1) {
        const EntryCounts counts = countEntryStates(_client->getTaskStatus(_client->currentTaskId()));
        _form->btnLocalUpgrade->hide();
        _form->btnUpdateNow->hide();
        // Only failed or cancelled entries can be tried again, so check marks serve no purpose in
        // a task without any.
        const bool retryable = counts.failed + counts.cancelled > 0;
        _form->btnSelectAll->setVisible(retryable);
        _form->btnUnselectAll->setVisible(retryable);
        // Retry is hidden while entries are still under way, and otherwise left as it is.
        // localUpgradeEntryUpdated is what shows it.
        if (!counts.allFinished())
            _form->btnRetry->hide();
        // Cancel and Done exclude each other: both hang on the same condition, once negated and
        // once not.
        _form->btnCancel->setVisible(!counts.allFinished());
        _form->btnCancel->setEnabled(!counts.allFinished());
        _form->btnFinish->setVisible(counts.allFinished());
        _form->btnFinish->setEnabled(counts.allFinished());
        _form->lbUpgradeSummary->show();
        _showSummary();
        // This mode also tells the rest of the class that a task is shown. The selection, press,
        // check box and button code all test for NoSelection, so changing it here changes their
        // behaviour too.
        _form->tableWidget->setSelectionMode(QAbstractItemView::NoSelection);
        _form->lbSelectedSummary->hide();
        return;
    }
    _form->pbTaskProgress->hide();
    _form->btnLocalUpgrade->show();
    _form->btnUpdateNow->show();
    _form->btnSelectAll->show();
    _form->btnUnselectAll->show();
    _form->btnRetry->hide();
    _form->btnCancel->hide();
    _form->btnFinish->hide();
    _form->lbUpgradeSummary->clear();
    _form->lbUpgradeSummary->hide();
    // A click toggles its own row and leaves the others selected, which lets the selection serve
    // as a second form of the check marks.
    _form->tableWidget->setSelectionMode(QAbstractItemView::MultiSelection);
    _form->lbSelectedSummary->show();
}

// Counts fully checked rows only: a partly checked one, state 1, is left out.
int FirmwareUpdateUI::checkedRowCount() const
{
    const QTableWidget *table = _form->tableWidget;
    int checked = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (checkState(table->item(row, e_CheckColumn)) == 2)
            ++checked;
    }
    return checked;
}

void FirmwareUpdateUI::updateActionButtons()
{
    // Only whether any checked row, and any checked row an online update may go to, exists:
    // the first eligible row answers both.
    const QTableWidget *table = _form->tableWidget;
    // Outside a task the rows are devices of the device manager page's list, whose connection
    // counts it keeps: when none of them is online no row can be eligible, and the first checked
    // row is all there is to find (Select All over thousands of offline devices would otherwise
    // read every device).
    const DM *dm = DM::existingInstance();
    const bool noneOnline = table->selectionMode() != QAbstractItemView::NoSelection && dm
        && dm->onlineCount() + dm->idleCount() == 0;
    bool checked = false;
    bool eligible = false;
    for (int row = 0; row < table->rowCount() && !eligible; ++row) {
        const QTableWidgetItem *item = table->item(row, e_CheckColumn);
        if (checkState(item) != 2)
            continue;
        checked = true;
        if (noneOnline)
            break;
        const Device *device = deviceOfItem(item);
        eligible = device && device->isOnline() && isOnlineUpdateAllowed(device);
    }
    _form->btnUpdateNow->setEnabled(eligible);
    // Unlike the online update, these two need no connected device, just a checked row.
    _form->btnLocalUpgrade->setEnabled(checked);
    _form->btnRetry->setEnabled(checked);
}

// Shows the checked count against all rows, such as 3 / 120. The label is rich text, so the
// translated message is escaped before it goes in.
void FirmwareUpdateUI::_setSelectedSummary(int checked)
{
    _form->lbSelectedSummary->setText(
        QStringLiteral("<html><head/><body><p>%1 : <span style=\" font-weight:600;\">%2</span> / %3</p></body></html>")
            .arg(message(245).toHtmlEscaped())
            .arg(checked)
            .arg(_form->tableWidget->rowCount()));
}

// Turns each row in state "from" into state "to" and returns how many rows are in "to" afterwards,
// including those that were before. From 0 to 2, the states 0, 2, 1, 0 become 2, 2, 1, 2 and the
// result is 3.
int FirmwareUpdateUI::_setCheckStates(int from, int to)
{
    // Partly checked rows keep their mark.
    QTableWidget *table = _form->tableWidget;
    QAbstractItemModel *model = table->model();
    int inState = 0;
    int first = -1;
    int last = -1;
    {
        // The view hears of the column once, not of each of thousands of rows.
        const QSignalBlocker quiet(model);
        for (int row = 0; row < table->rowCount(); ++row) {
            QTableWidgetItem *item = table->item(row, e_CheckColumn);
            if (item && checkState(item) == from) {
                item->setData(Qt::CheckStateRole, to);
                first = first < 0 ? row : first;
                last = row;
            }
            if (checkState(item) == to)
                ++inState;
        }
    }
    // One signal covers the span from the first changed row to the last. Rows between them that
    // did not change are merely painted again.
    if (first >= 0)
        Q_EMIT model->dataChanged(model->index(first, e_CheckColumn), model->index(last, e_CheckColumn),
                                  {Qt::CheckStateRole});
    return inState;
}

// Brings the check marks in line with the selection: a selected row without a mark gets one, a
// marked row that lost its selection loses it. Partly checked rows are not touched either way.
void FirmwareUpdateUI::on_tableWidget_itemSelectionChanged()
{
    QTableWidget *table = _form->tableWidget;
    // In a task the marks are set on their own, and an empty selection must not wipe them.
    if (table->selectionMode() == QAbstractItemView::NoSelection)
        return;
    const QItemSelectionModel *selection = table->selectionModel();
    int checked = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *item = table->item(row, e_CheckColumn);
        if (!item)
            continue;
        const int state = checkState(item);
        const bool selected = selection->isRowSelected(row, QModelIndex());
        if (selected && state == 0)
            item->setData(Qt::CheckStateRole, 2);
        else if (!selected && state == 2)
            item->setData(Qt::CheckStateRole, 0);
        // Read again after the change above, so the count is that of the new marks.
        if (checkState(item) == 2)
            ++checked;
    }
    updateActionButtons();
    _setSelectedSummary(checked);
}

// Selects or deselects a range whose ends both count and may come in either order: 7 and 3 give
// rows 3 to 7. It spans all columns, because the selection handler asks whether the whole row is
// selected.
void FirmwareUpdateUI::_selectRows(int first, int last, bool select)
{
    QTableWidget *table = _form->tableWidget;
    if (first > last)
        std::swap(first, last);
    const QItemSelection rows(table->model()->index(first, 0), table->model()->index(last, e_ColumnCount - 1));
    table->selectionModel()->select(rows, select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

// A click on a check box. In the selection mode the row's selection follows the mark, and the
// selection handler then updates the count. In a task only the buttons depend on it.
void FirmwareUpdateUI::deviceCheckStateChanged(int row, bool checked)
{
    if (_form->tableWidget->selectionMode() != QAbstractItemView::NoSelection)
        _selectRows(row, row, checked);
    updateActionButtons();
}

void FirmwareUpdateUI::on_btnSelectAll_clicked()
{
    // The marks are set first and their count comes from here, because the handler that would
    // count them is kept quiet below.
    const int checked = _setCheckStates(0, 2);
    {
        // The checks are set already: the selection handler's pass over every row would find
        // nothing to do.
        const QSignalBlocker quiet(_form->tableWidget);
        _form->tableWidget->selectAll();
    }
    updateActionButtons();
    _setSelectedSummary(checked);
}

void FirmwareUpdateUI::on_btnUnselectAll_clicked()
{
    // Partly checked rows keep their state here as well. The summary can still say 0, since it
    // counts only fully checked rows.
    _setCheckStates(2, 0);
    {
        const QSignalBlocker quiet(_form->tableWidget);
        _form->tableWidget->clearSelection();
    }
    updateActionButtons();
    _setSelectedSummary(0);
}

// Remembers the Shift key for on_tablePressed and the release handling in eventFilter, which build
// row ranges from it.
void FirmwareUpdateUI::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Shift)
        _shiftDown = true;
    QWidget::keyPressEvent(event);
}

void FirmwareUpdateUI::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Shift)
        _shiftDown = false;
    QWidget::keyReleaseEvent(event);
}

void FirmwareUpdateUI::on_tableEntered(const QModelIndex &index)
{
    _hoverRow = index.row();
}

// Prepares a Shift range. After a click on row 3, a Shift press on row 7 makes 3 the anchor and 7
// the pressed row, and the release in eventFilter then selects rows 3 to 7. The row comes from
// _hoverRow, which on_tableEntered keeps.
void FirmwareUpdateUI::on_tablePressed(const QModelIndex &)
{
    if (_form->tableWidget->selectionMode() == QAbstractItemView::NoSelection)
        return;
    if (_shiftDown)
        _anchorRow = _pressedRow;
    _pressedRow = _hoverRow;
    _mousePressedInTable = true;
}

// Sees the events of the table, its viewport and the package chooser. It swallows only presses on
// check boxes, which it has already delivered itself, and passes everything else on.
bool FirmwareUpdateUI::eventFilter(QObject *watched, QEvent *event)
{
    QTableWidget *table = _form->tableWidget;
    if (watched == table->viewport() && !_checkPressForwarding
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (table->indexAt(mouse->position().toPoint()).column() == e_CheckColumn
            && table->selectionMode() != QAbstractItemView::NoSelection) {
            // A press on a check box must not toggle the row's selection as well: the box toggles
            // on the release and selects the row itself, and the two toggles would cancel out.
            const QAbstractItemView::SelectionMode mode = table->selectionMode();
            // The mode is changed just for the one forwarded event. on_tablePressed sees
            // NoSelection during that time too, so a press on a check box does not move the start
            // of a Shift range.
            table->setSelectionMode(QAbstractItemView::NoSelection);
            // The forwarded event comes through this filter again. The flag lets it pass the
            // second time, where it would otherwise be sent without end.
            _checkPressForwarding = true;
            QCoreApplication::sendEvent(watched, event);
            _checkPressForwarding = false;
            table->setSelectionMode(mode);
            return true;
        }
    }
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        // Once another window is active, the release of Shift goes there. Without the reset the
        // page would take the key for held.
        _shiftDown = false;
        break;
    case QEvent::MouseButtonRelease:
        if (_mousePressedInTable) {
            // A press is answered by one release. Releases that did not begin in the table, or
            // came from a check box, change no rows.
            _mousePressedInTable = false;
            _pressedRow = _hoverRow;
            // Both ends have to be known: after a reload they are -1 until the first click. The
            // range is selected, not toggled, so the row under the pointer ends up selected
            // whatever the press did to it.
            if (_shiftDown && _pressedRow >= 0 && _anchorRow >= 0)
                _selectRows(_anchorRow, _pressedRow, true);
        }
        break;
    case QEvent::HideToParent:
        if (watched == _packageChooser)
            hideLocalUpgradeDialog();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FirmwareUpdateUI::on_btnRefresh_clicked()
{
    // In the selection mode the device manager refreshes its current list. In a task each row's
    // device is asked instead, and then the server for the entries' states.
    if (!_localUpgradeEnabled) {
        if (DM *dm = DM::existingInstance())
            dm->refreshCurrentDeviceData(-1);
        return;
    }
    // The rows' own devices, which follow a device removed meanwhile; the task's list does not.
    const QTableWidget *table = _form->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (Device *device = deviceOfItem(table->item(row, e_CheckColumn)))
            device->refreshInfo();
    }
    (void)_client->requestRetriveTaskStatus(_client->currentTaskId(), QString());
}

void FirmwareUpdateUI::on_btnUpdateNow_clicked()
{
    // Only devices that can take the update are told to: an offline device would never answer,
    // and the excluded editions must not be updated this way.
    QList<Device *> devices;
    const QTableWidget *table = _form->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, e_CheckColumn);
        Device *device = checkState(item) == 2 ? deviceOfItem(item) : nullptr;
        if (device && device->isOnline() && isOnlineUpdateAllowed(device))
            devices.append(device);
    }
    if (devices.isEmpty())
        return;
    // Both dialogs below run an event loop in which a device can be removed. The list is read
    // again from here after each of them, so no pointer from before a dialog is used after it.
    const HeldDevices held(devices);
    // Every checked device fetches and installs firmware at once and is out of use meanwhile:
    // one click on the wrong page must not start that, so the page asks once.
    if (!_question(tr("Update the firmware of %1 device(s) now?\nThe devices restart when the update is installed.")
                       .arg(devices.size())))
        return;
    devices = held.present();
    // With no prompt function set, or when the prompt is refused, no device is told to update.
    if (devices.isEmpty()
        || !_passwordPrompt.function || !_passwordPrompt.function(_passwordPrompt.context, currentGroupTitle(), devices))
        return;
    devices = held.present();
    for (Device *device : std::as_const(devices)) {
        if (const QSharedPointer<InteractiveCmdHandler> handler = device->commandHandler(Device::e_LegacyHandler))
            handler->startFirmwareUpgrade();
    }
}

// In the selection mode this opens the package chooser. In a task it only starts a server that is
// not running, and the service state callback then loads the rows.
void FirmwareUpdateUI::on_btnLocalUpgrade_clicked(bool)
{
    if (!_localUpgradeEnabled) {
        showLocalUpgradeDialog();
        return;
    }
    qDebug() << "on_btnLocalUpgrade_clicked";
    if (_client->isServiceRunning())
        return;
    if (_client->launchService())
        showProgressDialog();
    else
        _warn(message(62).arg(ServerProgram));
}

// The main window is the parent when there is one, otherwise the page. A prompter set on the page
// replaces the standard one.
void FirmwareUpdateUI::_warn(const QString &text)
{
    WindowPrompter *prompter = _prompter ? _prompter : WindowPrompter::standard();
    QWidget *parent = CustomWindow::instance();
    prompter->warning(parent ? parent : this, BoxTitle, text);
}

// Puts a widget on the dimmed layer over the page. The layer takes the page's size at this moment
// and is raised above its other children, and repaint() draws it at once instead of at the next
// event pass.
void FirmwareUpdateUI::_showInLightBox(QWidget *overlay)
{
    overlay->show();
    _overlayLayout->addWidget(overlay);
    _lightBox->setGeometry(0, 0, width(), height());
    _lightBox->show();
    _lightBox->raise();
    _lightBox->repaint();
}

void FirmwareUpdateUI::_takeFromLightBox()
{
    // Deletes only the layout's wrapper, not the widget. The test for null matters: hiding the
    // chooser brings hideLocalUpgradeDialog in a second time through eventFilter, and the outer
    // call then finds the layout empty.
    if (QLayoutItem *item = _overlayLayout->takeAt(0))
        delete item;
}

// Opens the chooser unless the light box is in use. More checked rows than a task may hold are
// refused with a message, before the chooser appears.
void FirmwareUpdateUI::showLocalUpgradeDialog()
{
    if (_lightBox->isVisible())
        return;
    qDebug() << "FirmwareUpdateUI::showLocalUpgradeDialog";
    const int checked = checkedRowCount();
    if (checked > MaxLocalUpgradeDevices) {
        QString text = message(186);
        // The translated text may come without the placeholder, and the limit is filled in only
        // where there is one.
        if (text.contains(QLatin1String("%1")))
            text = text.arg(MaxLocalUpgradeDevices);
        _warn(text);
        return;
    }
    _packageChooser->startOver(checked, _checkedDeviceModels());
    _showInLightBox(_packageChooser);
}

// Gives one text per checked row, an empty one where the device is gone, so that its length equals
// the count passed to the chooser with it.
QStringList FirmwareUpdateUI::_checkedDeviceModels() const
{
    QStringList models;
    const QTableWidget *table = _form->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, e_CheckColumn);
        if (checkState(item) != 2)
            continue;
        const Device *device = deviceOfItem(item);
        models.append(device ? device->getInfo(Info::e_Device_FirmwareName) : QString());
    }
    return models;
}

void FirmwareUpdateUI::hideLocalUpgradeDialog()
{
    if (!_lightBox->isVisible())
        return;
    qDebug() << "FirmwareUpdateUI::hideLocalUpgradeDialog";
    _packageChooser->hide();
    _lightBox->hide();
    _takeFromLightBox();
}

// Does nothing while the light box shows anything, so it can be called repeatedly and does not
// push the package chooser aside.
void FirmwareUpdateUI::showProgressDialog()
{
    if (_lightBox->isVisible() || _busyOverlay->isVisible())
        return;
    qDebug() << "FirmwareUpdateUI::showProgressDialog";
    _showInLightBox(_busyOverlay);
}

void FirmwareUpdateUI::hideProgressDialog()
{
    // Both have to be visible: with the chooser in the light box, hiding the progress must not
    // close it.
    if (!_lightBox->isVisible() || !_busyOverlay->isVisible())
        return;
    qDebug() << "FirmwareUpdateUI::hideProgressDialog";
    _busyOverlay->hide();
    _lightBox->hide();
    _takeFromLightBox();
}

// Dims the page without putting anything on it, for the time of a password prompt. While it is up,
// showProgressDialog does nothing.
void FirmwareUpdateUI::showLightBox()
{
    _lightBox->setGeometry(0, 0, width(), height());
    _lightBox->show();
}

void FirmwareUpdateUI::hideLightBox()
{
    _lightBox->hide();
}

void FirmwareUpdateUI::acceptLocalUpgrade()
{
    postDefferAction(0);
}

// Nothing was set up that would have to be undone: when the chooser hides, eventFilter takes the
// light box down.
void FirmwareUpdateUI::rejectLocalUpgrade() {}

void FirmwareUpdateUI::localUpgradeExtractBegin()
{
    // Leaving the page is blocked while a package is unpacked. localUpgradeExtractEnd lifts the
    // block again.
    if (CustomWindow *window = CustomWindow::instance())
        window->setBackButtonEnabled(false);
}

void FirmwareUpdateUI::localUpgradeExtractEnd()
{
    if (CustomWindow *window = CustomWindow::instance())
        window->setBackButtonEnabled(true);
}

void FirmwareUpdateUI::postDefferAction(int code)
{
    // The page may be closed before the action is due.
    SingleShotCallback::post(&FirmwareUpdateUI::_deferredEntry, this, this, code);
}

void FirmwareUpdateUI::_requestServerStart()
{
    // Construction and init both ask; one failure gets one box.
    if (_serverStartPosted)
        return;
    _serverStartPosted = true;
    postDefferAction(e_StartServer);
}

// Runs the steps that others post, so they start from the event loop and not inside a client
// callback or a signal. Code 0 builds a task and 1 starts it. The results follow in pairs of
// success and failure: 2 and 3 for the start, 5 and 6 for the cancel, 8 and 9 for the clearing. 10
// reloads after a device was matched, 11 refreshes the summary, 13 warns of a task found on entry.
void FirmwareUpdateUI::defferAction(int code)
{
    qDebug() << "FirmwareUpdateUI::defferAction" << code;
    switch (code) {
    case e_StartServer:
        // Cleared before the attempt, so a later request can be posted again even if this one
        // fails.
        _serverStartPosted = false;
        if (_client->isServiceRunning() || _client->launchService())
            return;
        // Without its server the page cannot show a task: it says so and offers the selection,
        // rather than staying dimmed until the server appears.
        hideProgressDialog();
        _warn(message(62).arg(ServerProgram));
        rebuildFilterMenu();
        startLoadingDevices();
        return;
    case 0:
        _buildPendingTask();
        return;
    case 1:
        _startPendingTask();
        return;
    case 2:
        hideProgressDialog();
        // The mode is switched on only when the client really has entries. Otherwise the loading
        // below would find an empty task and switch it off again.
        if (_client->entryCount() != 0)
            setLocalUpgradeEnabled(true);
        rebuildFilterMenu();
        startLoadingDevices();
        return;
    case 3:
        hideProgressDialog();
        _warn(message(197));
        return;
    case 5:
        // Entries already under way end on their own, which may take minutes: their rows stay
        // in view, and Done follows by itself once the last one ended.
        _finishWhenComplete = true;
        hideProgressDialog();
        return;
    case 6:
        hideProgressDialog();
        _warn(message(198));
        return;
    case 8:
        hideProgressDialog();
        rebuildFilterMenu();
        startLoadingDevices();
        return;
    case 9:
        hideProgressDialog();
        _warn(message(199));
        return;
    case 10:
        rebuildFilterMenu();
        startLoadingDevices();
        return;
    case 11:
        _showSummary();
        return;
    case 13:
        if (_client->entryCount() != 0) {
            WindowPrompter *prompter = _prompter ? _prompter : WindowPrompter::standard();
            QWidget *parent = CustomWindow::instance();
            prompter->warning(parent ? parent : this, message(286), message(251));
        }
        return;
    default:
        return;
    }
}

// A running server first serves a task that waits for it. A stopped one closes the chooser and
// reloads in either mode, which brings up the selection, since a task is shown only while the
// server runs.
void FirmwareUpdateUI::localUpgradeServiceStateChanged(bool running)
{
    qDebug() << "FirmwareUpdateUI::localUpgradeServiceStateChanged" << (running ? "true" : "false");
    if (running && !_pendingTask.task_id.isEmpty()) {
        postDefferAction(1);
        updateActionButtons();
        return;
    }
    if (!running && _packageChooser->isVisible())
        hideLocalUpgradeDialog();
    if (running)
        _reloadForClient();
    else {
        rebuildFilterMenu();
        startLoadingDevices();
    }
    updateActionButtons();
}

void FirmwareUpdateUI::localUpgradeTaskChanged()
{
    qDebug() << "FirmwareUpdateUI::localUpgradeTaskChanged";
    _reloadForClient();
}

// The pending start is posted and the rows are loaded in the same call. The start runs later, when
// the transaction is no longer in its way.
void FirmwareUpdateUI::localUpgradeTransactionComplete()
{
    qDebug() << "FirmwareUpdateUI::localUpgradeTransactionComplete";
    // A start held back while the server's task list was asked for goes now that it answered.
    if (!_pendingTask.task_id.isEmpty())
        postDefferAction(1);
    _reloadForClient();
}

void FirmwareUpdateUI::_reloadForClient()
{
    // Without a task of the page's the selection shows whatever the server does: loading it
    // again would only drop the rows the user checked, under an open package chooser too.
    if (!_localUpgradeEnabled)
        return;
    rebuildFilterMenu();
    startLoadingDevices();
}

// Fills the menu with the two fixed entries and one for each pair of type and version among the
// current devices. The first entry, all devices, is current afterwards. It loads no rows: callers
// do that themselves.
void FirmwareUpdateUI::rebuildFilterMenu()
{
    if (!_pageActive)
        return;
    FilterMenuButton *button = _form->cbFilter;
    // Clearing and filling the button emits currentIndexChanged, which would start a load in the
    // middle of the rebuild. The flag makes the slot ignore it.
    _filterRebuilding = true;
    button->clear();
    button->addItem(tr("All Devices"), QStringList{QStringLiteral("0"), QString()});
    // The second value is only a marker: with type 0, startLoadingDevices takes any version that
    // is not empty to mean online devices and never compares it.
    button->addItem(tr("Online Devices"), QStringList{QStringLiteral("0"), QStringLiteral("999")});

    // Indexed by device type. The list at 0 stays empty, since types start at 1.
    QList<QStringList> versions(DeviceTypeCount);
    if (DM *dm = DM::existingInstance()) {
        for (const Device *device : std::as_const(*dm->currentDevices())) {
            const int type = deviceTypeOf(device);
            if (type <= 0 || type >= DeviceTypeCount)
                continue;
            const QString version = DevDef::normalizeVersion(device->getInfo(Info::e_Device_QdvVersion), 3);
            // Compares whole texts without regard to case, so ten devices of one type and version
            // lead to one entry.
            if (version.isEmpty() || versions.at(type).contains(version, Qt::CaseInsensitive))
                continue;
            versions[type].append(version);
        }
    }
    for (int type = 1; type < DeviceTypeCount; ++type) {
        for (const QString &version : std::as_const(versions.at(type)))
            button->addItem(DeviceValues::modelDisplayName(type, QString()) + QStringLiteral(" v") + version,
                            QStringList{QString::number(type), version});
    }
    _filterRebuilding = false;
}

// Rebuilds the menu and returns to the entry chosen before, found by its value because its
// position may have changed.
void FirmwareUpdateUI::defferUpdateFilter()
{
    if (!_pageActive || _localUpgradeEnabled)
        return;
    qDebug() << "FirmwareUpdateUI::defferUpdateFilter";
    FilterMenuButton *button = _form->cbFilter;
    const QStringList kept = button->count() > 0 ? button->itemValue(button->currentIndex()).toStringList()
                                                 : QStringList{QStringLiteral("0"), QString()};
    rebuildFilterMenu();
    _form->wgFilter->setVisible(button->count() > 2);
    for (int index = 0; index < button->count(); ++index) {
        const QStringList value = button->itemValue(index).toStringList();
        if (value.value(0) == kept.value(0) && value.value(1) == kept.value(1)) {
            // The rebuild left entry 0 current. Any other index emits a change that loads the
            // filtered rows. For entry 0 nothing is emitted and the unfiltered rows stay as they
            // are.
            button->setCurrentIndex(index);
            return;
        }
    }
    // The old choice is no longer in the menu, so the table still shows a filter that is gone and
    // is loaded again for all devices.
    startLoadingDevices();
}

void FirmwareUpdateUI::on_cbFilter_currentIndexChanged(int)
{
    if (!_filterRebuilding)
        startLoadingDevices();
}

// Each event starts its timer anew, so a burst of devices leads to one reload after the delay, not
// one per device.
void FirmwareUpdateUI::onDeviceStateEvent(Device *, int kind, int)
{
    switch (kind) {
    case Device::TypeVersionVerified:
        _filterTimer.remaining = 1;
        _filterTimer.timer.start(_reloadDelayMs);
        break;
    case Device::Disconnected:
        // Entry 0 shows devices whether they are connected or not, so a lost connection can change
        // the rows only under another filter.
        if (_form->cbFilter->count() > 0 && _form->cbFilter->currentIndex() > 0) {
            _loadTimer.remaining = 1;
            _loadTimer.timer.start(_reloadDelayMs);
        }
        break;
    case HubEventKind:
        // A hub event may change which checked row an update can go to.
        updateActionButtons();
        break;
    default:
        break;
    }
}

// ---- Task mode -------------------------------------------------------------------------------

namespace {

_LocalUpgradeStatusUpdateDelegate *statusDelegateOf(const LocalUpgradeEntry &entry)
{
    // Null when the entry has no delegate or one of another class. Callers test for it.
    return dynamic_cast<_LocalUpgradeStatusUpdateDelegate *>(entry.delegate.data());
}

// Whether every entry bound to a device carries its id in that device's EntryID.
template <typename Entries>
bool entryIdsStored(const Entries &entries)
{
    for (const auto &entry : entries) {
        const _LocalUpgradeStatusUpdateDelegate *delegate = statusDelegateOf(entry);
        const Device *device = delegate ? delegate->device() : nullptr;
        // An entry without a device does not hold the result back: there is no device to store its
        // id in.
        if (device && device->getInfo(Info::e_Device_EntryID) != entry.entry_id)
            return false;
    }
    return true;
}

} // namespace

// Matches the task's entries to devices and queues one row per entry. A device already known to
// the entry's delegate is used first, then the one that carries the entry's id, as after a
// restart. Entries with neither become rows without a device.
void FirmwareUpdateUI::_collectTaskRows()
{
    const LocalUpgradeTaskStatusEntry task = _client->getTaskStatus(_client->currentTaskId());
    DM *dm = DM::existingInstance();
    const QList<Device *> all = dm ? dm->deviceList() : QList<Device *>();
    // By entry id, the first device listed with it: a task of a thousand entries over a fleet
    // of thousands is matched in one pass.
    QHash<QString, Device *> byEntryId;
    for (Device *device : all) {
        // Links from an earlier load are removed from all devices first, so a device outside this
        // task does not show an entry it no longer has.
        __FirmwareUpdateUI::setLinkedStatusDelegate(device, nullptr);
        const QString entryId = device->getInfo(Info::e_Device_EntryID);
        if (!entryId.isEmpty() && !byEntryId.contains(entryId))
            byEntryId.insert(entryId, device);
    }
    _orphanEntries.clear();
    _taskDevices.clear();
    for (const LocalUpgradeStatusEntry &entry : task.entry_list) {
        _LocalUpgradeStatusUpdateDelegate *delegate = statusDelegateOf(entry);
        Device *device = delegate ? delegate->device() : nullptr;
        if (!device && delegate) {
            device = byEntryId.value(entry.entry_id);
            delegate->setDevice(device);
        }
        if (device) {
            __FirmwareUpdateUI::setLinkedStatusDelegate(device, delegate);
            _taskDevices.append(device);
        } else {
            // The null keeps the entry's place in the row order, while the entry itself waits in a
            // second list. Entries A, B, C, D with no device for B and D give the devices A, null,
            // C, null and the list B, D, from whose front _addNextRow takes one at each null.
            _taskDevices.append(nullptr);
            _orphanEntries.append(entry);
        }
    }
    _rowSource = &_taskDevices;
    _rowQueue.clear();
    _rowQueue.reserve(_taskDevices.size());
    for (Device *device : std::as_const(_taskDevices))
        _rowQueue.append({device, device == nullptr});
    performUImode(1);
    if (ToolBar *toolBar = ToolBar::instance())
        toolBar->setSingleText(message(182) + QStringLiteral(" - ") + task.task_name);
}

// Connects a device's row to its task entry. Without a linked delegate the row keeps an empty
// status.
void FirmwareUpdateUI::_bindTaskRow(Device *device, QTableWidgetItem *check, QTableWidgetItem *id,
                                    QTableWidgetItem *status)
{
    _LocalUpgradeStatusUpdateDelegate *delegate = __FirmwareUpdateUI::linkedStatusDelegate(device);
    if (!delegate)
        return;
    const auto [taskId, entryId] = delegate->getEntryPair();
    const LocalUpgradeStatusEntry entry = _client->getStatusEntry(taskId, entryId);
    // The cells are handed over before update() is called, so the entry's present state has a
    // place to go.
    delegate->setItems(check, status, _rowsAlive);
    delegate->setCallback({&FirmwareUpdateUI::_entryUpdatedEntry, this});
    delegate->update(&entry);
    // Sorting moves rows, so a row number does not identify an entry. The pair of ids travels with
    // the cell, and Retry finds the entry by it.
    id->setData(Qt::UserRole, QStringList{taskId, entryId});
}

// A row for an entry whose device is not in the list. Address, id and board name come from the
// entry, and the cells that only a device could fill stay empty.
void FirmwareUpdateUI::_buildOrphanRow(int row, const LocalUpgradeStatusEntry &orphan)
{
    // The entry as it stands now, which may have moved on since the rows were collected.
    LocalUpgradeStatusEntry entry = _client->getStatusEntry(orphan.task_id, orphan.entry_id);
    if (entry.entry_id.isEmpty())
        entry = orphan;
    // Has no device, so deviceOfItem returns null for this row. Retry still reaches the entry
    // through the ids stored in the next cell.
    auto *check = new DeviceCheckItem(nullptr);
    check->setData(Qt::CheckStateRole, 0);
    check->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    auto *id = textItem(entry.device_id);
    id->setData(Qt::UserRole, QStringList{entry.task_id, entry.entry_id});
    auto *status = textItem(QString());
    if (_LocalUpgradeStatusUpdateDelegate *delegate = statusDelegateOf(orphan)) {
        delegate->setItems(check, status, _rowsAlive);
        delegate->setCallback({&FirmwareUpdateUI::_entryUpdatedEntry, this});
        delegate->update(&entry);
    }
    QTableWidget *table = _form->tableWidget;
    table->setItem(row, e_CheckColumn, check);
    table->setItem(row, e_StatusLightColumn, textItem(QStringLiteral("Gray")));
    table->setItem(row, e_IdColumn, id);
    table->setItem(row, e_IpColumn, textItem(entry.device_ip));
    table->setItem(row, e_TypeColumn, textItem(entry.devcie_board_name));
    table->setItem(row, e_NameColumn, textItem(QString()));
    table->setItem(row, e_VersionColumn, textItem(QString()));
    table->setItem(row, e_ModelColumn, textItem(QString()));
    table->setItem(row, e_StatusColumn, status);
}

// Any state other than finished, error or cancelled counts as remaining, so a state added later
// would keep the task unfinished.
FirmwareUpdateUI::EntryCounts FirmwareUpdateUI::countEntryStates(const LocalUpgradeTaskStatusEntry &task)
{
    EntryCounts counts;
    for (const LocalUpgradeStatusEntry &entry : task.entry_list) {
        switch (entry.upgrade_state) {
        case LocalUpgradeStatusEntry::UpgradeStateFinished:
            ++counts.finished;
            break;
        case LocalUpgradeStatusEntry::UpgradeStateError:
            ++counts.failed;
            break;
        case LocalUpgradeStatusEntry::UpgradeStateCancelled:
            ++counts.cancelled;
            break;
        default:
            ++counts.remaining;
            break;
        }
    }
    return counts;
}

// Picks one of three texts. Of ten entries with 4 finished, 1 failed and 5 remaining, all four
// counts are shown. Once none remains and 1 failed, it names 9 finished and the failures. With ten
// finished it gives just the total.
void FirmwareUpdateUI::setUpgradeSummary(const QString &version, int finished, int failed, int cancelled,
                                         int remaining)
{
    const int total = finished + failed + cancelled + remaining;
    const QString separator = QStringLiteral("  |  ");
    QString text;
    if (remaining != 0) {
        text = message(188).arg(total).arg(version) + separator
            + QStringLiteral("%1: %2 / %3: %4 / %5: %6 / %7: %8")
                  .arg(message(200))
                  .arg(finished)
                  .arg(message(207))
                  .arg(failed)
                  .arg(message(201))
                  .arg(cancelled)
                  .arg(message(202))
                  .arg(remaining);
    } else if (failed != 0 || cancelled != 0) {
        text = message(189).arg(finished) + separator
            + QStringLiteral("%1: %2 / %3: %4").arg(message(207)).arg(failed).arg(message(201)).arg(cancelled);
    } else {
        text = message(189).arg(total);
    }
    _form->lbUpgradeSummary->setText(text);
}

QString FirmwareUpdateUI::packageVersion(const LocalUpgradeTaskStatusEntry &task) const
{
    // The task's own package folder tells which firmware it installs: the package the handler
    // read last may be another one (a stored package is chosen without being read). The
    // description is read once per folder and file time, since the summary is refreshed with
    // every final state.
    if (!task.source_url.isEmpty()) {
        const QString path = task.source_url + QStringLiteral("/info.xml");
        // The file's time is part of the key, so a changed description is read again under a new
        // key.
        const QString key = path + QLatin1Char('\n')
            + QString::number(QFileInfo(path).lastModified().toMSecsSinceEpoch());
        static QHash<QString, QString> versions;
        auto known = versions.constFind(key);
        if (known == versions.constEnd()) {
            LocalUpgradeHelperFunc::PackageInfoXmlValue value;
            const bool read = LocalUpgradeHelperFunc::getPackageInfoXmlValue(path, &value);
            // A failed read is stored as an empty text too, so the same file is not tried again at
            // each summary. The empty text leads on to the package read last.
            known = versions.insert(key, read ? value.sw_version : QString());
        }
        if (!known.value().isEmpty())
            return known.value();
    }
    // A task without a readable folder: the package read last is all there is.
    return LocalUpgradePackageHandler::getInstance()->packageInfo().sw_version;
}

void FirmwareUpdateUI::_showSummary()
{
    const LocalUpgradeTaskStatusEntry task = _client->getTaskStatus(_client->currentTaskId());
    const EntryCounts counts = countEntryStates(task);
    setUpgradeSummary(packageVersion(task), counts.finished, counts.failed, counts.cancelled, counts.remaining);
    // The bar counts the entries that came to an end, however they ended.
    _form->pbTaskProgress->setMaximum(qMax(1, counts.total()));
    _form->pbTaskProgress->setValue(counts.total() - counts.remaining);
    _form->pbTaskProgress->setVisible(counts.total() > 0);
}

bool FirmwareUpdateUI::_question(const QString &text)
{
    WindowPrompter *prompter = _prompter ? _prompter : WindowPrompter::standard();
    QWidget *parent = CustomWindow::instance();
    return prompter->question(parent ? parent : this, BoxTitle, text, tr("Yes"), tr("No"));
}

// Writes the password and the keep flag only when the dialog was accepted. After a refusal the
// caller's variables are unchanged.
bool FirmwareUpdateUI::_defaultTaskPasswordPrompt(void *, const QString &title, QString *password, bool *keep)
{
    InputPassword dialog(CustomWindow::instance());
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *password = dialog.getPassword();
    *keep = dialog.isKeepChecked();
    return true;
}

// Returns guarded pointers, because the list is used after prompts during which devices can be
// removed.
QList<QPointer<Device>> FirmwareUpdateUI::_devicesWithPasswordData(const QList<Device *> &devices)
{
    // An offline device's data may be out of date: only the device can tell then.
    QList<QPointer<Device>> known;
    for (Device *device : devices) {
        if (device && device->isOnline() && !device->getInfo(Info::e_Device_PasswordData).isEmpty())
            known.append(device);
    }
    return known;
}

bool FirmwareUpdateUI::_matchesPasswordData(const QList<QPointer<Device>> &devices, const QString &typed)
{
    // One password goes to every entry: a device whose data it does not match would refuse it
    // only once its upload is due.
    for (const QPointer<Device> &device : devices) {
        // A device removed meanwhile is passed over. The first mismatch gives the one warning, and
        // the caller asks again.
        if (device && !device->isPasswordMatched(typed)) {
            _warn(message(PasswordMismatchMessage));
            return false;
        }
    }
    return true;
}

// Returns false when the user gives up, and the caller must then start nothing. True can also mean
// that no password was needed, in which case the caller's password is left untouched. With "force"
// the prompt comes without looking at the devices.
bool FirmwareUpdateUI::promptTaskPassword(const QString &title, const QString &subtitle,
                                          const QList<Device *> &devices, QString *password, bool force)
{
    const QList<QPointer<Device>> withPasswordData = _devicesWithPasswordData(devices);
    // Taken before the first dialog can open. After one, the plain pointers in the argument list
    // may be dead, and only its size is still used.
    const HeldDevices held(devices);
    if (!force) {
        // Every device counts: an online device with password data needs the prompt whatever
        // stands before it, and only offline devices, whose data may be out of date, need asking.
        bool needed = false;
        bool offline = false;
        for (const Device *device : devices) {
            if (!device)
                continue;
            if (!device->isOnline())
                offline = true;
            else if (!device->getInfo(Info::e_Device_PasswordData).isEmpty())
                needed = true;
        }
        // The question comes only when no online device settles the matter and at least one is
        // offline. With online devices that all lack password data, the function returns true
        // without asking anything.
        if (!needed && offline)
            needed = _question(message(209));
        if (!needed)
            return true;
    }
    const QString fullTitle = title + QStringLiteral(" : ") + subtitle + QString::asprintf(" (%d)", int(devices.size()));
    QString typed;
    bool keep = false;
    // A password the console can tell is wrong is asked for again, as the settings page does: a
    // typing slip must not end the task before it starts. Cancel gives up.
    do {
        if (!_taskPasswordPrompt.function
            || !_taskPasswordPrompt.function(_taskPasswordPrompt.context, fullTitle, &typed, &keep))
            return false;
    } while (!_matchesPasswordData(withPasswordData, typed));
    if (password)
        *password = typed;
    // Applies the password to each device still present. The keep box adds the flag that grants
    // access on a match.
    for (Device *device : held.present())
        Device::checkPassword(device, typed, keep ? Device::e_GrantOnMatch : 0);
    return true;
}

// Turns the checked rows into a task and keeps it in _pendingTask until _startPendingTask can send
// it. The three lists run in parallel: device, check cell and status cell at one index belong to
// the same row.
void FirmwareUpdateUI::_buildPendingTask()
{
    QList<Device *> devices;
    QList<QTableWidgetItem *> checks;
    QList<QTableWidgetItem *> statuses;
    const QTableWidget *table = _form->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *check = table->item(row, e_CheckColumn);
        Device *device = checkState(check) == 2 ? deviceOfItem(check) : nullptr;
        if (!device)
            continue;
        devices.append(device);
        checks.append(check);
        statuses.append(table->item(row, e_StatusColumn));
    }
    if (devices.isEmpty()) {
        // The chooser was accepted for devices that are no longer checked here: starting
        // nothing without a word would look like a task that got lost.
        _warn(message(197) + QStringLiteral("\n") + tr("No device is checked."));
        return;
    }

    showLightBox();
    const HeldDevices held(devices);
    // The rows collected above are the table's as it stands now; a rebuild during the prompt
    // frees them, and only this flag tells.
    const __FirmwareUpdateUI::RowsAlive rowsAlive = _rowsAlive;
    QString password;
    if (promptTaskPassword(message(182), _packageChooser->taskName(), devices, &password, false)) {
        // Read with gaps: a device that is gone leaves a null in its place, so the index still
        // fits the two lists of cells.
        devices = held.current();
        // The wait for saved entry ids is this task's own, for the ids it gives below: a wait
        // left by a task that ended before its save, or by a failed save, would hold this one
        // back with nothing to end it.
        _entryIdsSaved = true;
        LocalUpgradeTaskEntry task;
        task.task_id = QUuid::createUuid().toString();
        task.task_name = _packageChooser->taskName();
        task.source_url = _packageChooser->selectedPackageFolder();
        qDebug() << "FirmwareUpdateUI::defferAction task.source_url" << task.source_url;
        for (qsizetype i = 0; i < devices.size(); ++i) {
            Device *device = devices.at(i);
            if (!device) {
                // Gone during the prompt: its row says so instead of joining the task.
                if (*rowsAlive)
                    statuses.at(i)->setText(message(197));
                continue;
            }
            LocalUpgradeEntry entry;
            entry.task_id = task.task_id;
            // An id from an earlier task is used again. The device has it stored already, and such
            // entries alone do not make the start wait.
            entry.entry_id = device->getInfo(Info::e_Device_EntryID);
            if (entry.entry_id.isEmpty()) {
                // The id goes with the device into the database, so that the entry finds its
                // device again after a restart; the start waits until it is saved.
                _entryIdsSaved = false;
                entry.entry_id = QUuid::createUuid().toString();
                qDebug() << "FirmwareUpdateUI::defferAction create entry id" << entry.entry_id;
                device->setInfo(Info::e_Device_EntryID, entry.entry_id);
            }
            entry.device_ip = device->getInfo(Info::e_Device_IP);
            entry.device_id = device->getInfo(Info::e_Device_ID);
            entry.device_model_name = device->getInfo(Info::e_Device_FirmwareName);
            entry.devcie_board_name = DeviceValues::modelDisplayName(deviceTypeOf(device), QString());
            // All entries share the one password typed. It is empty when the prompt found that
            // none was needed.
            entry.device_password = password;
            entry.source_url = task.source_url;
            auto *delegate = new _LocalUpgradeStatusUpdateDelegate(task.task_id, entry.entry_id);
            entry.delegate = pLocalUpgradeEntryUpdateDelegate(delegate);
            delegate->setDevice(device);
            // The cells may have been freed by a reload during the prompt. The flag handed over is
            // that of their own load, not the current one, so it tells whether they still exist.
            delegate->setItems(checks.at(i), statuses.at(i), rowsAlive);
            delegate->setCallback({&FirmwareUpdateUI::_entryUpdatedEntry, this});
            __FirmwareUpdateUI::setLinkedStatusDelegate(device, delegate);
            task.entry_list.append(entry);
        }
        if (task.entry_list.isEmpty()) {
            // Every checked device left during the prompt: the server refuses an empty task, and
            // one kept pending would hold back every later server change.
            _warn(message(197));
        } else {
            // From here the task waits through _pendingTask, and the posted start can be repeated
            // without building it again.
            _pendingTask = task;
            postDefferAction(1);
        }
    }
    hideLightBox();
}

// Sends the pending task once nothing stands in its way, and otherwise returns and relies on being
// posted again. Saved ids are reported by deviceManagerSaveDataFinished, a running server by
// localUpgradeServiceStateChanged and the end of a transaction by localUpgradeTransactionComplete.
void FirmwareUpdateUI::_startPendingTask()
{
    if (!_entryIdsSaved) {
        qDebug() << "FirmwareUpdateUI::defferAction start ignore because entry id is not saved yet";
        return;
    }
    // Several events can post the start for one task. Once it was sent, the later ones end here.
    if (_pendingTask.task_id.isEmpty())
        return;
    if (!_client->isServiceRunning()) {
        if (_client->launchService()) {
            showProgressDialog();
        } else {
            _warn(message(62).arg(ServerProgram));
            hideProgressDialog();
        }
        return;
    }
    if (_client->isTransactioning()) {
        // The server is not known to be up until its task list answered; the end of the
        // transaction posts the start again.
        showProgressDialog();
        return;
    }
    LocalUpgradeHandler::pResult result = _client->requestStartTask(_pendingTask);
    // Nothing was sent, so the task stays pending.
    if (!result)
        return;
    _watchResult(result, &FirmwareUpdateUI::_startResultEntry);
    showProgressDialog();
    // The client has the task now. A copy left here would be started a second time at the next
    // change of the server's state.
    _pendingTask = LocalUpgradeTaskEntry();
}

void FirmwareUpdateUI::_watchResult(const LocalUpgradeHandler::pResult &result,
                                    void (*callback)(void *context, int status, quintptr tag))
{
    result->callback = callback;
    result->context = this;
    // Requests may outlive the page; the destructor silences those still out.
    _results.erase(std::remove_if(_results.begin(), _results.end(),
                                  [](const std::weak_ptr<LocalUpgradeHandler::Result> &r) { return r.expired(); }),
                   _results.end());
    _results.append(result);
}

// Gives up a task that was not sent: its delegates are unlinked and disposed of, and the task is
// emptied so that no later event starts it.
void FirmwareUpdateUI::_dropPendingTask()
{
    for (const LocalUpgradeEntry &entry : std::as_const(_pendingTask.entry_list)) {
        if (_LocalUpgradeStatusUpdateDelegate *delegate = statusDelegateOf(entry)) {
            // A device may be linked to another delegate by now, and that link has to stay.
            if (__FirmwareUpdateUI::linkedStatusDelegate(delegate->device()) == delegate)
                __FirmwareUpdateUI::setLinkedStatusDelegate(delegate->device(), nullptr);
            delegate->dispose();
        }
    }
    _pendingTask = LocalUpgradeTaskEntry();
    // The wait for saved ids belonged to the task that is gone.
    _entryIdsSaved = true;
}

void FirmwareUpdateUI::localUpgradeRequestStartResult(int status, quintptr)
{
    postDefferAction(status != LocalUpgradeHandler::StatusCodeOK ? 3 : 2);
}

// Asks first and reads the task afterwards, since it may come to an end while the question is
// open. A finished task is not cancelled.
void FirmwareUpdateUI::on_btnCancel_clicked()
{
    if (!_question(message(184)))
        return;
    const QString taskId = _client->currentTaskId();
    if (_client->isTaskFinished(taskId))
        return;
    LocalUpgradeHandler::pResult result = _client->requestStopTask(taskId, QString());
    if (!result)
        return;
    _watchResult(result, &FirmwareUpdateUI::_cancelResultEntry);
    // Prevents a second cancel while the first is under way. localUpgradeRequestCancelResult
    // switches the button on again, however the request ended.
    _form->btnCancel->setEnabled(false);
    showProgressDialog();
}

void FirmwareUpdateUI::localUpgradeRequestCancelResult(int status, quintptr)
{
    postDefferAction(status != LocalUpgradeHandler::StatusCodeOK ? 6 : 5);
    _form->btnCancel->setEnabled(true);
}

// Asks the server to forget the finished task. The rows change only when the result has arrived
// and action 8 reloads them.
void FirmwareUpdateUI::on_btnFinish_clicked(bool)
{
    const QString taskId = _client->currentTaskId();
    if (taskId.isEmpty())
        return;
    const LocalUpgradeTaskStatusEntry task = _client->getTaskStatus(taskId);
    LocalUpgradeHandler::pResult result = _client->requestClearTask(task.task_id, QString());
    if (!result)
        return;
    // The package stays in the store, where the chooser offers it for later tasks.
    result->tag = ++_lastClearTag;
    // The tag leads the answer back to this request. The second value says whether the package
    // folder is to be deleted, and "False" keeps it.
    _clearTags.insert(result->tag, QStringList{task.source_url, QStringLiteral("False")});
    _watchResult(result, &FirmwareUpdateUI::_clearResultEntry);
    _form->btnRetry->setEnabled(false);
    _form->btnFinish->setEnabled(false);
    showProgressDialog();
}

void FirmwareUpdateUI::localUpgradeRequestClearResult(int status, quintptr tag)
{
    // Takes the request out of the map, so each answer is handled once. An unknown tag gives an
    // empty list, and then no folder is deleted.
    const QStringList request = _clearTags.take(tag);
    if (status != LocalUpgradeHandler::StatusCodeOK) {
        postDefferAction(9);
    } else {
        // The mode ends only when no entry is left. Otherwise the reload shows the entries that
        // remain.
        if (_client->entryCount() == 0)
            setLocalUpgradeEnabled(false);
        if (request.value(1) == QLatin1String("True")) {
            qDebug().noquote() << "localUpgradeRequestClearResult clear resource" << QLatin1Char('"') + request.value(0) + QLatin1Char('"');
            LocalUpgradePackageHandler::clearFolder(request.value(0));
        }
        postDefferAction(8);
    }
    _form->btnRetry->setEnabled(true);
    _form->btnFinish->setEnabled(true);
}

// Starts the checked entries of the current task again under the same task id. Entries are found
// through the ids in their cells, so those without a device can be tried again too.
void FirmwareUpdateUI::on_btnRetry_clicked(bool)
{
    // Hidden while the retry is being prepared. Each way out that starts nothing calls
    // performUImode(1), which shows it again for a finished task.
    _form->btnFinish->hide();
    const LocalUpgradeTaskStatusEntry task = _client->getTaskStatus(_client->currentTaskId());
    LocalUpgradeTaskEntry retry;
    // Copies only the part that both task types share. The entries are added below, and just the
    // checked ones.
    static_cast<__LocalUpgradeTaskEntry &>(retry) = task;
    QList<Device *> devices;
    QList<qsizetype> entryOfDevice;
    bool force = false;
    const QTableWidget *table = _form->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (checkState(table->item(row, e_CheckColumn)) != 2)
            continue;
        const QTableWidgetItem *id = table->item(row, e_IdColumn);
        const QStringList pair = id ? id->data(Qt::UserRole).toStringList() : QStringList();
        if (pair.size() != 2)
            continue;
        const LocalUpgradeStatusEntry entry = _client->getStatusEntry(pair.at(0), pair.at(1));
        if (entry.entry_id.isEmpty())
            continue;
        retry.entry_list.append(static_cast<const LocalUpgradeEntry &>(entry));
        const _LocalUpgradeStatusUpdateDelegate *delegate = statusDelegateOf(entry);
        if (Device *device = delegate ? delegate->device() : nullptr) {
            devices.append(device);
            // Entries without a device are not in the device list, so the two indexes drift apart.
            // If the second of three entries has no device, the devices belong to entries 0 and 2.
            entryOfDevice.append(retry.entry_list.size() - 1);
        } else if (!entry.device_password.isEmpty())
            // No device tells whether it needs a password; the entry's own did.
            force = true;
        // The device refused the password it got, whatever the console knows of its lock.
        force = force || entry.upgrade_error == LocalUpgradeStatusEntry::UpgradeErrorPasswordMismatch;
    }
    if (retry.entry_list.isEmpty()) {
        performUImode(1);
        return;
    }

    showLightBox();
    const HeldDevices held(devices);
    QString password;
    bool accepted = promptTaskPassword(message(182), task.task_name, devices, &password, force);
    if (accepted) {
        // A device removed during the prompt is not upgraded behind the user's back.
        const QList<Device *> stayed = held.current();
        // Goes from the back, so that removing an entry does not shift those still to be removed:
        // with 0 and 2 to go, 2 goes first and 0 is still right.
        for (qsizetype i = stayed.size() - 1; i >= 0; --i) {
            if (!stayed.at(i))
                retry.entry_list.removeAt(entryOfDevice.at(i));
        }
        accepted = !retry.entry_list.isEmpty();
    }
    if (accepted) {
        _form->btnRetry->hide();
        for (LocalUpgradeEntry &entry : retry.entry_list)
            entry.device_password = password;
        if (LocalUpgradeHandler::pResult result = _client->requestStartTask(retry)) {
            _watchResult(result, &FirmwareUpdateUI::_startResultEntry);
        } else {
            // Nothing went out: the task stays as it was, with its buttons.
            _form->btnRetry->show();
            performUImode(1);
        }
    } else {
        performUImode(1);
    }
    hideLightBox();
}

void FirmwareUpdateUI::deviceManagerSaveDataBegin()
{
    qDebug() << "FirmwareUpdateUI::deviceManagerSaveDataBegin";
    // A save matters to this page only while entry ids wait for it. Leaving the page is then
    // blocked until the save has ended.
    if (_pageActive && !_entryIdsSaved) {
        if (CustomWindow *window = CustomWindow::instance())
            window->setBackButtonEnabled(false);
        showProgressDialog();
    }
}

void FirmwareUpdateUI::deviceManagerSaveDataPartiallyFinished(int error)
{
    qDebug() << "FirmwareUpdateUI::deviceManagerSaveDataPartiallyFinished" << error;
}

// Ends the wait for saved entry ids. A good save releases the pending task once its devices carry
// their ids, and a failed one drops the task and reports that it did not start.
void FirmwareUpdateUI::deviceManagerSaveDataFinished(int error)
{
    qDebug() << "FirmwareUpdateUI::deviceManagerSaveDataFinished" << error;
    if (_pageActive && !_entryIdsSaved) {
        if (CustomWindow *window = CustomWindow::instance())
            window->setBackButtonEnabled(true);
    }
    // Tells a task that waits to be sent from one already running, whose devices may also have
    // been given ids, by deviceInstalled.
    const bool pending = !_pendingTask.task_id.isEmpty() || !_pendingTask.entry_list.isEmpty();
    if (error == 0 && !_entryIdsSaved) {
        if (!pending) {
            // With no task left on the server nothing waits for its ids any more.
            if (_client->entryCount() == 0
                || entryIdsStored(_client->getTaskStatus(_client->currentTaskId()).entry_list)) {
                qDebug() << "FirmwareUpdateUI::deviceManagerSaveDataFinished all entry id saved";
                _entryIdsSaved = true;
            }
            return;
        }
        // This save ended before all ids were set on the devices, so the wait goes on until
        // another one does.
        if (!entryIdsStored(_pendingTask.entry_list))
            return;
        qDebug() << "FirmwareUpdateUI::deviceManagerSaveDataFinished all entry id saved";
        _entryIdsSaved = true;
        postDefferAction(1);
        return;
    }
    if (error != 0 && pending) {
        _dropPendingTask();
        hideProgressDialog();
        postDefferAction(3);
    }
}

// Gives a task entry without a device the device that has just appeared, matched by address and,
// where both are known, by id. An entry with the same address but another id is not taken.
void FirmwareUpdateUI::deviceInstalled(Device *device)
{
    if (!_localUpgradeEnabled || !device)
        return;
    const LocalUpgradeTaskStatusEntry task = _client->getTaskStatus(_client->currentTaskId());
    const QString ip = device->getInfo(Info::e_Device_IP);
    // A placeholder ("Device 7") stands for an id not known yet.
    const QString id = device->placeholderNumber() >= 0 ? QString() : device->getInfo(Info::e_Device_ID);
    // A device on a reused address must not take another device's entry: where both ids are
    // known they must agree as well.
    const auto it = std::find_if(task.entry_list.cbegin(), task.entry_list.cend(), [&](const LocalUpgradeStatusEntry &entry) {
        return entry.device_ip == ip && (entry.device_id.isEmpty() || id.isEmpty() || entry.device_id == id);
    });
    if (it == task.entry_list.cend())
        return;
    _LocalUpgradeStatusUpdateDelegate *delegate = statusDelegateOf(*it);
    if (!delegate)
        return;
    // The entry keeps the device it has. A second one with the same address is only noted in the
    // log.
    if (delegate->device()) {
        qDebug() << "FirmwareUpdateUI::deviceInstalled failed to map device to entry, the entry is occupied by another "
                    "device which has the same ip"
                 << ip;
        return;
    }
    delegate->setDevice(device);
    // An id the device already has is not overwritten. A new one has to be saved, so the wait for
    // the save starts here as well.
    if (device->getInfo(Info::e_Device_EntryID).isEmpty()) {
        _entryIdsSaved = false;
        device->setInfo(Info::e_Device_EntryID, it->entry_id);
    }
    // Loads the rows again, which turns the entry's row without a device into a full one.
    postDefferAction(10);
}

void FirmwareUpdateUI::localUpgradeTaskComplete(const QString &taskId)
{
    qDebug().noquote() << "FirmwareUpdateUI::localUpgradeTaskComplete" << QLatin1Char('"') + taskId + QLatin1Char('"');
    performUImode(1);
    // Set after a successful cancel: once the last entry has ended, the task is cleared as if Done
    // had been clicked. The flag is reset first, so that happens once.
    if (_finishWhenComplete) {
        _finishWhenComplete = false;
        // Tests whether the button itself was hidden. isVisible() would also be false whenever the
        // page is not on screen.
        if (!_form->btnFinish->isHidden())
            on_btnFinish_clicked();
    }
}

// Called for each change of an entry's state. Uploading and upgrading both count as remaining, so
// they change no total and return without a new summary.
void FirmwareUpdateUI::localUpgradeEntryUpdated(const LocalUpgradeStatusEntry &entry)
{
    qDebug() << "localUpgradeEntryUpdated" << int(entry.upgrade_state);
    qDebug().noquote() << "localUpgradeEntryUpdated" << QLatin1Char('"') + entry.device_ip + QLatin1Char('"');
    switch (entry.upgrade_state) {
    case LocalUpgradeStatusEntry::UpgradeStateUploading:
    case LocalUpgradeStatusEntry::UpgradeStateUpgrading:
        return;
    case LocalUpgradeStatusEntry::UpgradeStateCancelled:
    case LocalUpgradeStatusEntry::UpgradeStateError:
        _form->btnRetry->show();
        _form->btnSelectAll->show();
        _form->btnUnselectAll->show();
        break;
    default:
        break;
    }
    // Each final state starts the delay again, so many entries that end together lead to one
    // summary.
    _summaryTimer.remaining = 1;
    _summaryTimer.timer.start(_summaryDelayMs);
}

void FirmwareUpdateUI::_taskCompleteEntry(void *context, const QString &taskId)
{
    static_cast<FirmwareUpdateUI *>(context)->localUpgradeTaskComplete(taskId);
}

// Set on the entry delegates and not on the client, so the destructor takes it back from each
// delegate.
void FirmwareUpdateUI::_entryUpdatedEntry(void *context, const LocalUpgradeStatusEntry &entry)
{
    static_cast<FirmwareUpdateUI *>(context)->localUpgradeEntryUpdated(entry);
}

// The three result entries share the signature that _watchResult expects. Only a clear request
// sets a tag, and the other two results ignore theirs.
void FirmwareUpdateUI::_startResultEntry(void *context, int status, quintptr tag)
{
    static_cast<FirmwareUpdateUI *>(context)->localUpgradeRequestStartResult(status, tag);
}

void FirmwareUpdateUI::_cancelResultEntry(void *context, int status, quintptr tag)
{
    static_cast<FirmwareUpdateUI *>(context)->localUpgradeRequestCancelResult(status, tag);
}

void FirmwareUpdateUI::_clearResultEntry(void *context, int status, quintptr tag)
{
    static_cast<FirmwareUpdateUI *>(context)->localUpgradeRequestClearResult(status, tag);
}
