#include "pages/devicemanager/groupeddevicelistui.h"

#include "ui_groupeddevicelistui.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QDebug>
#include <QIcon>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardPaths>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QStyleOptionViewItem>
#include <QSharedPointer>
#include <QTableWidgetItem>

#include <algorithm>

#include "command/interface/interactivecmdhandler.h"
#include "command/interface/operationcodes.h"
#include "core/messages.h"
#include "core/timercallbackfactory.h"
#include "device/device.h"
#include "device/devicevalues.h"
#include "devopt/devicetype.h"
#include "devopt/firmwarerequirementtable.h"
#include "devicemanager/deviceauthdelegate.h"
#include "dialogs/resetdevicescheculesetting.h"
#include "dialogs/setsettingsprotection.h"
#include "mainwindow/devicestatusbar.h"
#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/devicetypeselectdialog.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/dmsubpageprovider.h"
#include "storage/group.h"
#include "widgets/actionsitemdelegate.h"
#include "widgets/clickableiconitemdelegate.h"
#include "widgets/clickableitemdelegate.h"
#include "widgets/elidedlabel.h"
#include "widgets/listmenubutton.h"
#include "widgets/mytablewidget.h"

using Info = Device::DeviceInfo;
using namespace DeviceTableRows;

namespace {

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// A report is a failure when it says so, and also when its status is a time-out (0), a failed
// reply (3) or a refusal before sending (4): a handler that forgets the flag must not show a
// failure in blue.
bool isFailedReport(bool error, int status)
{
    return error || status == 0 || status == 3 || status == 4;
}

const QColor &reportColor(bool failed)
{
    static const QColor red(Qt::red);
    static const QColor blue(Qt::blue);
    return failed ? red : blue;
}

// The Status column's cells: a report keeps its colour on the selected row too. The table's
// selection colours would paint every selected text black, and a failure must stay red where the
// user has just clicked. The selection background is the table's own, so the row still reads as
// selected.
class ReportItemDelegate final : public ClickableItemDelegate
{
public:
    using ClickableItemDelegate::ClickableItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        if (plain.state & QStyle::State_Selected) {
            painter->fillRect(plain.rect, plain.palette.brush(QPalette::Highlight));
            plain.state &= ~QStyle::State_Selected;
        }
        QStyledItemDelegate::paint(painter, plain, index);
    }
};

} // namespace

namespace __GroupDeviceListUI {

// Keeps a row's Action cell on "3" while its device is connected and "2" otherwise. The cell
// owns it (through a shared pointer in its user role), so it goes with the cell.
class ActItemWidgetSigMapper final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActItemWidgetSigMapper)

public:
    explicit ActItemWidgetSigMapper(QTableWidgetItem *cell) : _cell(cell) {}

public Q_SLOTS:
    void slot_connected() { _cell->setText(QString::number(GroupedDeviceListUI::ActionsOnline)); }
    void slot_disconnected() { _cell->setText(QString::number(GroupedDeviceListUI::ActionsOffline)); }

private:
    QTableWidgetItem *const _cell;
};

// The reply listener a row puts on its device: it shows the device's reports of the listened
// options in the row's Status cell. The outcome of something sent to the device (its last report,
// a refusal, or its silence past the wait) stays until the next request to it; any other report
// goes a while after it came. The listener keeps its text, so a reload of the table that lists the
// device again shows it in the new row. The device owns it and may keep it after the row is gone,
// so the cell is looked up again before each write and nothing is written when it no longer
// stands where it was.
class GroupActionDelegate final : public InteractiveCmdHandler::ReplyListener
{
public:
    GroupActionDelegate(GroupedDeviceListUI *table, Device *device) : _table(table), _device(device) {}
    ~GroupActionDelegate() override
    {
        // The timers go first, so no tick still on its way finds this listener.
        _clearTimer.reset();
        _waitTimer.reset();
        if (_table)
            _table->_forgetListener(_device, this);
    }
    Q_DISABLE_COPY_MOVE(GroupActionDelegate)

    // The row's Status cell, already in the table; it shows what the listener holds.
    void attach(QTableWidgetItem *cell)
    {
        _cell = cell;
        _index = QPersistentModelIndex(_table->table()->model()->index(cell->row(), cell->column()));
        _paint();
    }
    // The row goes: nothing is written until the listener is given a row again.
    void detach()
    {
        _cell = nullptr;
        _index = QPersistentModelIndex();
    }

    void onReport(const QString &text, bool error, int status, int cmd, int subopt, const QByteArray *) override
    {
        // What the settings page or another reader asks of the device is not progress of
        // anything sent to the group; and while another receiver follows every code, the device
        // hands this listener reports of other options too.
        if (isReadableOperationCode(cmd, subopt) || !GroupedDeviceListUI::listenedOptions().contains(cmd))
            return;
        if (cmd == _awaited) {
            // Progress gives the device more time; any other status is its last word on it.
            if (status == 1) {
                _waitTimer->start(_waitMs, 1);
            } else {
                _awaited = -1;
                _waitTimer->stop();
            }
        }
        // The last word on what was sent last is its outcome, also when it comes after the wait
        // has shown the device as silent.
        const bool outcome = cmd == _sent && status != 1;
        // A report without a word on the way says nothing new: the row keeps what it shows.
        if (!outcome && text.isEmpty())
            return;
        const bool failed = isFailedReport(error, status);
        // A handler may end a set without a word; the row still says that it went through.
        _show(outcome && !failed && text.isEmpty() ? message(5) : text, failed, outcome);
    }

    // The device was sent cmd: the row says pending until the device's last report of it, and
    // shows silentText as a failure when that has not come within waitMs of the latest report.
    void await(int cmd, const QString &pending, const QString &silentText, int waitMs)
    {
        _awaited = cmd;
        _sent = cmd;
        _silentText = silentText;
        _waitMs = waitMs;
        if (!_waitTimer) {
            _waitTimer.reset(TimerCallbackFactory::create(1));
            _waitTimer->setCallback({&GroupActionDelegate::_waitEntry, this});
        }
        _waitTimer->start(_waitMs, 1);
        // A pending text stays until the device answers; an earlier report's clear must not take it.
        if (_clearTimer)
            _clearTimer->stop();
        _text = pending;
        _failed = false;
        _outcome = false;
        _paint();
    }

    // Nothing was sent to the device: the row says why, as a failure.
    void refuse(const QString &text)
    {
        _awaited = -1;
        _sent = -1;
        if (_waitTimer)
            _waitTimer->stop();
        _show(text, true, true);
    }

private:
    static void _clearEntry(void *context) { static_cast<GroupActionDelegate *>(context)->_clear(); }
    static void _waitEntry(void *context) { static_cast<GroupActionDelegate *>(context)->_waitEnded(); }

    // An outcome stays; any other text is cleared a while later.
    void _show(const QString &text, bool failed, bool outcome)
    {
        _text = text;
        _failed = failed;
        _outcome = outcome;
        _paint();
        if (outcome || text.isEmpty()) {
            if (_clearTimer)
                _clearTimer->stop();
            return;
        }
        // Made at the first text: most rows never show one, and a large group loads faster
        // without booking a timer for each of them on the routine thread.
        if (!_clearTimer) {
            _clearTimer.reset(TimerCallbackFactory::create(1));
            _clearTimer->setCallback({&GroupActionDelegate::_clearEntry, this});
        }
        _clearTimer->start(_table ? _table->_reportClearMs : GroupedDeviceListUI::ReportClearMs, 1);
    }

    void _waitEnded()
    {
        _waitTimer->stop();
        if (_awaited < 0)
            return;
        _awaited = -1;
        _show(_silentText, true, true);
    }

    void _clear()
    {
        _clearTimer->stop();
        // The timer runs on the routine thread: a clear already on its way when await or an
        // outcome stopped it must not take the pending text or the outcome either.
        if (_awaited >= 0 || _outcome)
            return;
        _text.clear();
        _failed = false;
        _paint();
    }

    void _paint()
    {
        if (QTableWidgetItem *cell = _liveCell()) {
            cell->setText(_text);
            cell->setForeground(reportColor(_failed));
        }
    }

    // The row's Status cell while it still stands; the index follows sorting, and the cell
    // found there must be the very one this listener was given.
    QTableWidgetItem *_liveCell() const
    {
        if (!_table || !_cell || !_index.isValid())
            return nullptr;
        QTableWidgetItem *found = _table->table()->item(_index.row(), _index.column());
        return found == _cell ? found : nullptr;
    }

    QPointer<GroupedDeviceListUI> _table;
    Device *const _device;
    QTableWidgetItem *_cell = nullptr;
    QPersistentModelIndex _index;
    std::unique_ptr<TimerCallbackFactory::TimerCallbackHandler> _clearTimer;
    std::unique_ptr<TimerCallbackFactory::TimerCallbackHandler> _waitTimer;
    // What the row shows.
    QString _text;
    bool _failed = false;
    // What the row shows is the outcome of a request: it stays until the next one.
    bool _outcome = false;
    // The option sent last whose final report is still to come, or -1.
    int _awaited = -1;
    // The option sent last, or -1 when the last request was refused before sending.
    int _sent = -1;
    int _waitMs = 0;
    QString _silentText;
};

} // namespace __GroupDeviceListUI

using __GroupDeviceListUI::ActItemWidgetSigMapper;
using __GroupDeviceListUI::GroupActionDelegate;

const QList<int> &GroupedDeviceListUI::listenedOptions()
{
    // RESET_QDV, RESET_DEVICE, SETTINGS_PASSWORD, SLIDESHOW, MODERATOR_CREDENTIAL,
    // DEVICE_IDLE_MODE, ROUTING_TABLE, ZELO_CONFIGURATION, HOME_SCREEN_BACKGROUND,
    // DISPLAY_SETTING_2, DEVICE_SLEEP_TIMER.
    static const QList<int> options{61, 62, 51, 63, 103, 39, 76, 80, 455, 67, 66};
    return options;
}

GroupedDeviceListUI::GroupedDeviceListUI(QWidget *parent)
    : DeviceTableBase(parent)
    , _form(std::make_unique<Ui::GroupedDeviceListUI>())
{
    _form->setupUi(this);
    MyTableWidget *table = _form->tableWidget;
    // Drops onto the group list recognise a row of this table by this name.
    table->setObjectName(QStringLiteral("GroupedDeviceListUI"));
    styleTable(table, "white");
    // The search takes every column but the LED and the Action icons, so a report text is found too.
    _bindForm(table, _form->leFilter, _form->wgDeviceStatusBar, e_NameColumn);
    connect(_form->btnMultiFunctions, &ListMenuButton::onItemSelected, this,
            &GroupedDeviceListUI::multiFunctionsMenuClicked);
    _form->btnMultiFunctions->setEnabled(false);

    _rebuildTimer.function = &GroupedDeviceListUI::_rebuildEntry;
    _rebuildTimer.context = this;
    initColumns();
}

GroupedDeviceListUI::~GroupedDeviceListUI()
{
    for (TimerCallback *timer : {&_loadTimer, &_countTimer, &_rebuildTimer})
        timer->timer.stop();
    // The devices outlive the table; nothing of it may stay on them, the reply listeners least.
    _releaseAll();
    _dropAll();
}

void GroupedDeviceListUI::initColumns()
{
    MyTableWidget *table = _form->tableWidget;
    // Keys of their own: the column view of this table is stored apart from the flat table's.
    const std::initializer_list<ColumnTitle> columns = {
        {e_NameColumn, "G_LIST_DEV_NAME", 324},  {e_IpColumn, "G_LIST_IP", 232},
        {e_ActivityColumn, "G_LIST_ONLINE_USERS", 238}, {e_TypeColumn, "G_LIST_DEV_TYPE", 91},
        {e_VersionColumn, "G_LIST_QDV_VER", 234}, {e_WifiMacColumn, "G_LIST_WIFI_MAC", 75},
        {e_LanMacColumn, "G_LIST_LAN_MAC", 76},  {e_IdColumn, "G_LIST_ID", 231},
        {e_ReportColumn, "G_LIST_STATUS", 237},
    };
    setColumnTitles(table, e_ColumnCount, columns);
    table->setHorizontalHeaderItem(e_ActionColumn, new QTableWidgetItem(message(77)));
    table->setColumnWidth(e_ActionColumn, 60);
    table->setColumnWidth(e_ReportColumn, 395);
    MyTableWidget::ColumnViewHandler *view = table->columnViewHandler();
    view->setMinimumColumnWidth(e_ActionColumn, 60);

    _setStatusDelegate();
    auto *actions = new ActionsItemDelegate(table);
    connect(actions, &ActionsItemDelegate::clicked, this, &GroupedDeviceListUI::slot_onActionItemDelegateClicked);
    table->setItemDelegateForColumn(e_ActionColumn, actions);
    for (int column = e_NameColumn; column < e_ColumnCount; ++column) {
        if (column != e_ReportColumn)
            _setPlainDelegate(column, column == e_NameColumn || column == e_IpColumn);
    }
    table->setItemDelegateForColumn(e_ReportColumn, new ReportItemDelegate(table));

    initColumnView(table, columns, true, {e_StatusColumn, e_ActionColumn});
    // A group operation tells each device's outcome in the Status column; shown after the name
    // and the address it is in view at the window's default size, where the table's last place
    // lies far to the right of the window's edge.
    QHeaderView *header = table->horizontalHeader();
    header->moveSection(header->visualIndex(e_ReportColumn), header->visualIndex(e_IpColumn) + 1);
}

ListMenuButton *GroupedDeviceListUI::groupOperationsButton() const
{
    return _form->btnMultiFunctions;
}

QString GroupedDeviceListUI::caption() const
{
    return _form->label_description->text();
}

void GroupedDeviceListUI::_setPageCounts()
{
    DM *dm = DM::existingInstance();
    if (!dm)
        return;
    DeviceTableBase::_setPageCounts();
    resetGroupOperationsButton(dm->onlineCount() + dm->idleCount() != 0);
}

void GroupedDeviceListUI::_setCaption()
{
    DM *dm = DM::existingInstance();
    const QStringList names = DeviceValues::splitGroupList(dm->currentGroupTitle());
    QString caption;
    if (names.size() >= 2) {
        caption = QStringLiteral(" -  ") + message(174).arg(names.size());
    } else {
        const Group *group = dm->findGroup(dm->currentGroupTitle());
        const QString description = group ? group->info()->value(Group::e_Description) : QString();
        if (!description.isEmpty())
            caption = QStringLiteral(" -  ") + description;
    }
    _form->label_description->setText(caption);
}

void GroupedDeviceListUI::startLoadingDevices(Group *)
{
    qDebug() << "GroupedDeviceListUI::startLoadingDevices";
    DM *dm = _listenToPage();
    if (!dm)
        return;
    // What a device's row showed comes back only when the new list has the device.
    const QList<Device *> held = _listeners.keys();
    for (Device *device : held) {
        if (!_devices->contains(device))
            _dropListener(device);
    }
    connect(dm, &DM::currentDeviceVerified, this, &GroupedDeviceListUI::slot_onCurrentDeviceVerified,
            Qt::UniqueConnection);
    connect(dm, &DM::currentDeviceFeatureListUpdated, this, &GroupedDeviceListUI::slot_onFeatureListUpdated,
            Qt::UniqueConnection);
    _setCaption();

    _queueRows();
    // The menu waits for the rows: it is built from the devices once they are in.
    DeviceTableBase::_setPageCounts();
    resetGroupOperationsButton(false);
    _startLoadTimer();
}

void GroupedDeviceListUI::_stopping()
{
    // The count and rebuild timers run out on their own: what they do stays right.
    if (!_listening)
        return;
    if (DM *dm = DM::existingInstance()) {
        disconnect(dm, &DM::currentDeviceVerified, this, &GroupedDeviceListUI::slot_onCurrentDeviceVerified);
        disconnect(dm, &DM::currentDeviceFeatureListUpdated, this, &GroupedDeviceListUI::slot_onFeatureListUpdated);
    }
}

void GroupedDeviceListUI::_release(Device *device)
{
    _rows.release(device);
    _dropListener(device);
}

void GroupedDeviceListUI::_dropListener(Device *device)
{
    if (_listeners.contains(device)) {
        // The device deletes the listener, which takes itself out of the book on the way.
        device->setReplyListener(nullptr, InteractiveCmdHandler::AllCodes, nullptr);
        _listeners.remove(device);
    }
}

void GroupedDeviceListUI::_releaseAll()
{
    _rows.releaseAll();
    // The listeners stay on their devices without a row: a reload that lists a device again
    // shows what it reported meanwhile, and a wait still running ends in its new row.
    for (GroupActionDelegate *listener : std::as_const(_listeners))
        listener->detach();
}

void GroupedDeviceListUI::_dropAll()
{
    const QList<Device *> held = _listeners.keys();
    for (Device *device : held)
        _dropListener(device);
}

void GroupedDeviceListUI::_forgetListener(Device *device, const GroupActionDelegate *listener)
{
    if (_listeners.value(device) == listener)
        _listeners.remove(device);
}

QList<Device *> GroupedDeviceListUI::visibleDevices() const
{
    QList<Device *> visible;
    if (!_devices)
        return visible;
    for (Device *device : std::as_const(*_devices)) {
        if (isRowVisible(device))
            visible.append(device);
    }
    return visible;
}

void GroupedDeviceListUI::resetGroupOperationsButton(bool rebuild)
{
    _form->btnMultiFunctions->clearItems();
    _form->btnMultiFunctions->setEnabled(false);
    if (rebuild)
        _startRebuildTimer();
}

void GroupedDeviceListUI::_startRebuildTimer()
{
    // Every trigger restarts the one single-shot timer, so a burst gives one rebuild.
    _rebuildTimer.remaining = 1;
    _rebuildTimer.timer.start(MenuRebuildDelayMs);
}

QStringList GroupedDeviceListUI::offeredOperations(const QList<Device *> &devices)
{
    using Info = Device::DeviceInfo;
    // One flag per condition, in the order they are tested; a condition that holds for one
    // device is not tested again.
    enum Flag { e_Moderator, e_Password, e_Routing, e_Config, e_AppReset, e_Reboot, e_Slideshow, e_Schedule,
                e_HomeScreen, e_Background, e_Rfid, e_ScreenLock, e_Sleep, e_BlueLight, e_FlagCount };
    bool found[e_FlagCount] = {};
    static constexpr int Options[] = {103, 51, 76, 80, 61, 62, 63};
    for (const Device *device : devices) {
        if (!device || !device->isVersionCompatible())
            continue;
        for (int at = e_Moderator; at <= e_Slideshow; ++at) {
            // Asked of the handler that would carry the option: the legacy one for legacy-only
            // options whichever handler is preferred.
            const QSharedPointer<InteractiveCmdHandler> handler = device->commandHandlerFor(Options[at]);
            if (!found[at] && handler)
                found[at] = handler->isSupported(Options[at], -1);
        }
        const auto test = [&found](int at, const auto &holds) {
            if (!found[at])
                found[at] = holds();
        };
        test(e_Schedule, [device] {
            return DevOptDef::isSupportedByFirmware(DevDef::deviceTypeFromModelName(device->getInfo(Info::e_Device_FirmwareName)),
                                                    DevDef::normalizeVersion(device->getInfo(Info::e_Device_QdvVersion), -1), 669);
        });
        test(e_HomeScreen, [device] { return device->isHomeScreenConfigSupported(); });
        test(e_Background, [device] { return device->isHomeScreenCustomBackgroundSupported(); });
        test(e_Rfid, [device] { return device->isRfidLoginSupported(); });
        test(e_ScreenLock, [device] { return device->isScreenLockSupported(); });
        test(e_Sleep, [device] { return device->isSleepTimerSupported(); });
        test(e_BlueLight, [device] { return device->isBlueLightFilterSupported(); });
    }
    QStringList ids;
    const auto offer = [&ids](bool on, std::initializer_list<const char *> added) {
        if (on) {
            for (const char *id : added)
                ids.append(QLatin1String(id));
        }
    };
    offer(found[e_Moderator], {"0"});
    offer(found[e_Password], {"1"});
    offer(found[e_Routing], {"2"});
    offer(found[e_Config], {"3"});
    offer(found[e_AppReset], {"4"});
    offer(found[e_Reboot], {"5"});
    offer(found[e_Schedule], {"7"});
    offer(found[e_HomeScreen] || found[e_Background] || found[e_Slideshow], {"8"});
    offer(found[e_Rfid], {"9"});
    offer(found[e_ScreenLock], {"10", "11"});
    offer(found[e_Sleep], {"12"});
    offer(found[e_BlueLight], {"13"});
    return ids;
}

namespace {

// The menu entries of the group operations, in menu order: id, catalogue text (a second text
// joined with " - "), icon.
struct MenuOperation
{
    const char *id;
    int text;
    int secondText;
    const char *icon;
};

constexpr MenuOperation MenuOperations[] = {
    {"0", 16, -1, ":/icons/icons/moderators_black.png"},
    {"1", 7, -1, ":/icons/icons/setting-password-icon_black.png"},
    {"2", 170, -1, ":/icons/icons/routing_black.png"},
    {"3", 12, -1, ":/icons/icons/preferences.png"},
    {"4", 252, -1, ":/icons/icons/reset_black.png"},
    {"5", 254, -1, ":/icons/icons/reset_black.png"},
    {"7", 255, -1, ":/icons/icons/schedules.png"},
    {"8", 272, -1, ":/icons/icons/home_screen_bg.png"},
    {"9", 291, -1, ":/icons/icons/rfid_login_black.png"},
    {"10", 327, 7, ":/icons/icons/screen_lock_pw.png"},
    {"11", 327, 331, ":/icons/icons/screen_lock.png"},
    {"12", 116, -1, ":/icons/icons/sleep_timer.png"},
    {"13", 271, -1, ":/icons/icons/visible.png"},
};

// The options the operations send, as their reports name them.
constexpr int SettingsPasswordOption = 51;
constexpr int RoutingTableOption = 76;
constexpr int ConfigurationOption = 80;
constexpr int AppResetOption = 61;
constexpr int RebootOption = 62;
constexpr int ScreenLockOption = 67;

// A reset with no time of day is one at once.
constexpr quint8 NoTime = 0xFF;

int deviceTypeOf(const Device *device)
{
    return DevDef::deviceTypeFromModelName(device->getInfo(Info::e_Device_FirmwareName));
}

QList<Device *> liveDevices(const QList<QPointer<Device>> &devices)
{
    QList<Device *> live;
    for (const QPointer<Device> &device : devices) {
        if (device)
            live.append(device.data());
    }
    return live;
}

} // namespace

namespace __GroupDeviceListUI {

// The device type operation "Configure Home Screen" chose, for the signage page to serve
// without asking again.
class DeviceSelectionDelegate final : public DMSignageTypeChoice
{
public:
    explicit DeviceSelectionDelegate(int type) : _type(type) {}
    ~DeviceSelectionDelegate() override = default;
    Q_DISABLE_COPY_MOVE(DeviceSelectionDelegate)

    int selectedType() const override { return _type; }

private:
    const int _type;
};

} // namespace __GroupDeviceListUI

void GroupedDeviceListUI::rebuildGroupOperationsMenu()
{
    _rebuildTimer.timer.stop();
    ListMenuButton *button = _form->btnMultiFunctions;
    button->clearItems();
    button->setEnabled(false);
    const QStringList offered = offeredOperations(visibleDevices());
    for (const MenuOperation &operation : MenuOperations) {
        if (!offered.contains(QLatin1String(operation.id)))
            continue;
        if (qstrcmp(operation.id, "0") == 0)
            qDebug() << "rebuildGroupOperationsMenu" << "set_moderator_supported_found";
        QString text = message(operation.text);
        if (operation.secondText >= 0)
            text += QStringLiteral(" - ") + message(operation.secondText);
        button->addItem(QLatin1String(operation.id), text, QIcon(QLatin1String(operation.icon)));
    }
    button->setEnabled(button->layout && button->layout->itemCount() > 0);
}

void GroupedDeviceListUI::multiFunctionsMenuClicked(const QString &id)
{
    qDebug() << "GroupedDeviceListUI::multiFunctionsMenuClicked" << id;
    DM *dm = DM::existingInstance();
    if (!dm)
        return;
    const QList<Device *> devices = visibleDevices();
    if (devices.isEmpty())
        return;
    // Dialogs run their own event loop, in which devices may be removed: each is held weakly.
    QList<QPointer<Device>> held;
    for (Device *device : devices)
        held.append(device);
    if (id == QLatin1String("0"))
        dm->ui_showModeratorCredentialsForDevices(devices);
    else if (id == QLatin1String("1"))
        _runSettingsPassword(held);
    else if (id == QLatin1String("2"))
        _runFileUpload(held, true);
    else if (id == QLatin1String("3"))
        _runFileUpload(held, false);
    else if (id == QLatin1String("4"))
        _runReset(held, true);
    else if (id == QLatin1String("5"))
        _runReset(held, false);
    else if (id == QLatin1String("7"))
        _runRebootSchedule(held);
    else if (id == QLatin1String("8"))
        _runHomeScreen(held);
    else if (id == QLatin1String("9"))
        dm->ui_showRfidLoginForDevices(devices);
    else if (id == QLatin1String("10"))
        _runScreenLock(held, true);
    else if (id == QLatin1String("11"))
        _runScreenLock(held, false);
    else if (id == QLatin1String("12"))
        dm->ui_showSleepTimerForDevices(devices);
    else if (id == QLatin1String("13"))
        dm->ui_showBlueLightFilterForDevices(devices);
}

QString GroupedDeviceListUI::_groupTitle() const
{
    DM *dm = DM::existingInstance();
    return dm ? dm->currentGroupTitle() : QString();
}

bool GroupedDeviceListUI::_askPassword(const QList<QPointer<Device>> &devices, QString *typed)
{
    return promptDevicesPassword(_groupTitle(), liveDevices(devices), typed);
}

void GroupedDeviceListUI::_sendToEach(const QList<QPointer<Device>> &devices, int cmd, const QString &typed,
                                      const DeviceRequest &request)
{
    for (const QPointer<Device> &device : devices) {
        // Gone while a dialog was open: nothing to send to, no row to show it in.
        if (!device)
            continue;
        GroupActionDelegate *listener = _listeners.value(device.data());
        // A device that needs a password the prompt did not match would refuse the request
        // anyway; it is not sent, and its row says why.
        if (!device->isPasswordAccessGranted() && !device->isPasswordMatched(typed)) {
            if (listener)
                listener->refuse(tr("Not sent: the settings password was refused."));
            continue;
        }
        // Legacy-only options (the settings password, the routing table) go to the handler the
        // device picks for them.
        const QSharedPointer<InteractiveCmdHandler> handler = device->commandHandlerFor(cmd);
        if (!handler) {
            if (listener)
                listener->refuse(tr("Not sent: the device cannot be reached."));
            continue;
        }
        // A handler that does not carry the option would take the request and say nothing.
        if (!handler->isSupported(cmd, -1)) {
            if (listener)
                listener->refuse(message(178));
            continue;
        }
        // Pending first: a handler may report a refusal before it returns.
        awaitReply(device.data(), cmd);
        request(*handler, *device);
    }
}

bool GroupedDeviceListUI::awaitReply(Device *device, int cmd)
{
    GroupActionDelegate *listener = _listeners.value(device);
    if (!listener)
        return false;
    listener->await(cmd, tr("Sending..."), tr("No answer from the device."), _replyWaitMs);
    return true;
}

namespace {

// The device type whose password rule the group's new password must meet: that of a device with
// the long rule when the group has one, so that no device gets a password its own rule refuses.
int groupPasswordRuleType(const QList<QPointer<Device>> &devices)
{
    int shortRuleType = 0;
    for (const QPointer<Device> &device : devices) {
        if (!device)
            continue;
        const int type = DevDef::deviceTypeFromModelName(device->getInfo(Info::e_Device_FirmwareName));
        if (!DevDef::usesShortPasswordRule(type))
            return type;
        shortRuleType = type;
    }
    return shortRuleType;
}

} // namespace

void GroupedDeviceListUI::_runSettingsPassword(const QList<QPointer<Device>> &devices)
{
    QString current;
    if (!_askPassword(devices, &current))
        return;
    bool anyProtected = false;
    for (const QPointer<Device> &device : devices) {
        if (device && !device->getInfo(Info::e_Device_PasswordData).isEmpty())
            anyProtected = true;
    }
    SetSettingsProtection dialog(this);
    dialog.initMode(anyProtected, groupPasswordRuleType(devices), 0);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString confirmed = dialog.getConfirmedPassword();
    _sendToEach(devices, SettingsPasswordOption, current, [&](InteractiveCmdHandler &handler, Device &device) {
        if (confirmed.isEmpty()) {
            handler.removeSettingsPassword();
            return;
        }
        // The handler seals the new password with the device's own key text, as the settings
        // page does; without it the password would travel in the clear.
        const QString keyText = device.isAesPasswordSupported() ? device.getInfo(Info::e_Device_ID).mid(5) : QString();
        handler.setSettingsPassword(confirmed, current, keyText);
    });
}

bool GroupedDeviceListUI::_readUploadFile(const QString &path, QByteArray *content)
{
    QFile file(path);
    // A file larger than any routing table or configuration is not read into memory at all.
    const bool read = file.open(QIODevice::ReadOnly) && file.size() <= MaxUploadFileSize;
    if (read)
        *content = file.readAll();
    if (read && file.error() == QFileDevice::NoError)
        return true;
    if (DM *dm = DM::existingInstance())
        dm->prompter()->warning(this, message(60), message(62).arg(path));
    return false;
}

void GroupedDeviceListUI::_runFileUpload(const QList<QPointer<Device>> &devices, bool routing)
{
    DM *dm = DM::existingInstance();
    if (!dm)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = dm->prompter()->openFileName(this, message(routing ? 161 : 59), folder,
                                                      message(routing ? 163 : 66));
    if (path.isEmpty())
        return;
    QByteArray content;
    if (!_readUploadFile(path, &content))
        return;
    if (!routing) {
        // The file is taken as text up to its first zero byte.
        const qsizetype end = content.indexOf('\0');
        const QByteArray text = end < 0 ? content : content.left(end);
        if (!text.contains("<configuration>")) {
            dm->prompter()->warning(this, message(60), tr("Bad File Format."));
            return;
        }
    }
    QString typed;
    if (!_askPassword(devices, &typed))
        return;
    if (routing) {
        // The routing table goes out as the file holds it.
        _sendToEach(devices, RoutingTableOption, typed,
                    [&content](InteractiveCmdHandler &handler, Device &) { handler.uploadRoutingTable(content); });
    } else {
        const QFileInfo file(path);
        _sendToEach(devices, ConfigurationOption, typed,
                    [&file](InteractiveCmdHandler &handler, Device &) { handler.uploadConfigurationFile(file); });
    }
}

void GroupedDeviceListUI::_runReset(const QList<QPointer<Device>> &devices, bool appOnly)
{
    QString typed;
    if (!_askPassword(devices, &typed))
        return;
    _sendToEach(devices, appOnly ? AppResetOption : RebootOption, typed, [appOnly](InteractiveCmdHandler &handler, Device &) {
        handler.resetDevice(appOnly, NoTime, NoTime);
    });
}

void GroupedDeviceListUI::_runRebootSchedule(const QList<QPointer<Device>> &devices)
{
    ResetDeviceScheculeSetting dialog(this);
    dialog.setSchedule({ResetDeviceScheculeSetting::Off, ResetDeviceScheculeSetting::Off});
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QPair<int, int> schedule = dialog.getSchedule();
    qDebug() << "GroupedDeviceListUI::multiFunctionsMenuClicked set schedule to" << schedule.first << schedule.second;
    QString typed;
    if (!_askPassword(devices, &typed))
        return;
    _sendToEach(devices, RebootOption, typed, [schedule](InteractiveCmdHandler &handler, Device &) {
        handler.resetDevice(false, quint8(schedule.first), quint8(schedule.second));
    });
}

void GroupedDeviceListUI::_runScreenLock(const QList<QPointer<Device>> &devices, bool password)
{
    QString typed;
    if (!_askPassword(devices, &typed))
        return;
    SetSettingsProtection dialog(this);
    dialog.initMode(false, 0, password ? 1 : 2);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString confirmed = dialog.getConfirmedPassword();
    const bool enabled = dialog.isProtectionEnabled();
    _sendToEach(devices, ScreenLockOption, typed, [&](InteractiveCmdHandler &handler, Device &) {
        if (password)
            handler.setScreenLockPassword(confirmed);
        else
            handler.setScreenLockEnabled(enabled);
    });
}

void GroupedDeviceListUI::_runHomeScreen(const QList<QPointer<Device>> &devices)
{
    QList<Device *> signageDevices;
    QList<int> signageTypes;
    QList<Device *> homeScreenDevices;
    QList<int> homeScreenTypes;
    for (Device *device : liveDevices(devices)) {
        const int type = deviceTypeOf(device);
        qDebug() << "_GROUP_ACT_CONFIG_HOME_SCREEN : " << type;
        if (device->isCapability663Supported()) {
            signageDevices.append(device);
            if (!signageTypes.contains(type))
                signageTypes.append(type);
        } else if (device->isHomeScreenConfigSupported() || device->isHomeScreenCustomBackgroundSupported()) {
            homeScreenDevices.append(device);
            if (!homeScreenTypes.contains(type))
                homeScreenTypes.append(type);
        }
    }
    const QList<int> allTypes = signageTypes + homeScreenTypes;
    qDebug() << "total_types : " << allTypes;
    qDebug() << "slideshow_supported_types : " << signageTypes;
    qDebug() << "cfg_home_scr_supported_types : " << homeScreenTypes;
    if (allTypes.isEmpty())
        return;
    int chosen = allTypes.constFirst();
    if (allTypes.size() > 1) {
        QList<DeviceTypeCount> choices;
        // A count of 0 shows the model's name alone.
        for (int type : allTypes)
            choices.append({type, 0});
        DeviceTypeSelectDialog dialog(this);
        dialog.setWindowTitle(message(272));
        dialog.setDeviceTypes(choices);
        if (dialog.exec() != QDialog::Accepted)
            return;
        chosen = dialog.selectedType();
        qDebug().noquote() << "select Device : " << QStringLiteral("\"%1\"").arg(DeviceValues::modelDisplayName(chosen, QString()));
    }
    if (chosen == 0)
        return;
    DM *dm = DM::existingInstance();
    if (!dm)
        return;
    const QString title = _groupTitle();
    // The lists may have lost devices while the type dialog was open.
    const auto stillThere = [&devices](const QList<Device *> &listed) {
        QList<Device *> kept;
        for (Device *device : listed) {
            if (std::any_of(devices.cbegin(), devices.cend(), [device](const QPointer<Device> &held) { return held == device; }))
                kept.append(device);
        }
        return kept;
    };
    if (signageTypes.contains(chosen)) {
        if (DMSubPageProvider *provider = DMSubPageProvider::instance())
            provider->setSignageTypeChoice(new __GroupDeviceListUI::DeviceSelectionDelegate(chosen));
        dm->ui_showSlideshowForDevices(stillThere(signageDevices), title);
    } else if (homeScreenTypes.contains(chosen)) {
        dm->ui_showConfigHomeScreenUI(stillThere(homeScreenDevices), title);
    }
}

void GroupedDeviceListUI::_rebuildEntry(void *context)
{
    static_cast<GroupedDeviceListUI *>(context)->rebuildGroupOperationsMenu();
}

void GroupedDeviceListUI::_loadFinished()
{
    _form->btnRefresh->setVisible(_total() > 0);
    DeviceTableBase::_loadFinished();
    _keepStatusInView();
}

void GroupedDeviceListUI::_keepStatusInView()
{
    // When the columns before Status still push it out of the window (a narrow window, wide
    // stored widths), those wider than what they hold (and than their titles) shrink to it, and
    // Status keeps what is left, so that nobody has to scroll the table to read what happened.
    // The fit is shown, never stored: a wider window shows the widths the user gave again.
    MyTableWidget *table = _form->tableWidget;
    MyTableWidget::ColumnViewHandler *columns = table->columnViewHandler();
    QHeaderView *header = table->horizontalHeader();
    const int view = table->viewport()->width();
    if (header->isSectionHidden(e_ReportColumn) || view <= 0
        || header->sectionPosition(e_ReportColumn) + header->sectionSize(e_ReportColumn) <= view)
        return;
    for (int visual = 0; visual < header->visualIndex(e_ReportColumn); ++visual) {
        const int column = header->logicalIndex(visual);
        if (column == e_StatusColumn || column == e_ActionColumn || header->isSectionHidden(column))
            continue;
        // What resizing to the contents gives: the widest cell or the title.
        const int contents = qMax(static_cast<QAbstractItemView *>(table)->sizeHintForColumn(column),
                                  header->sectionSizeHint(column));
        if (contents < table->columnWidth(column))
            columns->showFittedWidth(column, contents);
    }
    const int left = header->sectionPosition(e_ReportColumn);
    if (left + header->sectionSize(e_ReportColumn) > view)
        columns->showFittedWidth(e_ReportColumn, qMax(header->sectionSizeHint(e_ReportColumn), view - left));
}

void GroupedDeviceListUI::_fillRow(int row, Device *device)
{
    MyTableWidget *table = _form->tableWidget;

    RowCells cells;
    DeviceRowRefreshDelegate *delegate = _newRowCells(device, nullptr, &cells);

    QTableWidgetItem *action = textItem(QString::number(device->isOnline() ? ActionsOnline : ActionsOffline));
    action->setToolTip(QString());
    auto mapper = QSharedPointer<QObject>(new ActItemWidgetSigMapper(action));
    connect(device, &Device::g_connected, static_cast<ActItemWidgetSigMapper *>(mapper.data()),
            &ActItemWidgetSigMapper::slot_connected);
    connect(device, &Device::g_disconnected, static_cast<ActItemWidgetSigMapper *>(mapper.data()),
            &ActItemWidgetSigMapper::slot_disconnected);
    action->setData(DeviceRole, QVariant::fromValue(mapper));
    table->setItem(row, e_ActionColumn, action);

    QTableWidgetItem *report = textItem(QString());
    report->setForeground(reportColor(false));
    // The listener finds its cell by position, so the cell is in the table before it is given.
    table->setItem(row, e_ReportColumn, report);
    // A device listed again keeps its listener, and with it what its row showed and still awaits.
    GroupActionDelegate *listener = _listeners.value(device);
    if (!listener)
        listener = new GroupActionDelegate(this, device);
    listener->attach(report);
    const QList<int> &options = listenedOptions();
    const QSharedPointer<InteractiveCmdHandler> handler = device->commandHandler(Device::e_PreferredHandler);
    // The device keeps the listener over a switch of its preferred handler and deletes the one it
    // had before, which may be this table's own from an earlier load.
    const bool listening = handler ? handler->setReplyListener(listener, int(options.size()), options.constData())
                                   : device->setReplyListener(listener, int(options.size()), options.constData());
    if (listening)
        _listeners.insert(device, listener);

    // The row's cells follow the device through its refresh delegate; no event changes more here.
    _attachRow(device, delegate, cells.status);

    static constexpr CellColumns Columns{e_NameColumn,    e_IpColumn,      e_ActivityColumn, e_TypeColumn,
                                         e_VersionColumn, e_WifiMacColumn, e_LanMacColumn,   e_IdColumn};
    _placeRowCells(row, cells, Columns);
}

void GroupedDeviceListUI::_countsRefreshed(const Counts &counts)
{
    resetGroupOperationsButton(counts.online + counts.idle != 0);
}

void GroupedDeviceListUI::slot_onCurrentDeviceVerified()
{
    _startRebuildTimer();
}

void GroupedDeviceListUI::slot_onFeatureListUpdated()
{
    _startRebuildTimer();
}

void GroupedDeviceListUI::slot_onActionItemDelegateClicked(int row, int action)
{
    DM *dm = DM::existingInstance();
    // The row's device is held weakly across the question: it may go meanwhile.
    const QPointer<Device> device = deviceAtRow(row);
    if (!device || !dm)
        return;
    if (action == ActionsItemDelegate::SettingButton) {
        // An offline or unidentified device is refused there, with the page's own message.
        dm->ui_showDeviceSetting(device);
    } else if (action == ActionsItemDelegate::DeleteButton) {
        _askToRemove(device, nullptr);
    }
}

#include "groupeddevicelistui.moc"
