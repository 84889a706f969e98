/*
 * Fills the member table of one hub and turns the members' answers into the state of the buttons
 * around it. showDevices remembers the hub's name, builds the rows with _fillRow and ends in a
 * Refresh, which clears the counters and has the hub queried again. The listeners installed on the
 * devices report back through static entry functions to actionEventCallback, which counts answers
 * and decides what is usable. The hub is looked up by name each time it is needed, so _hubName
 * must be set before rows are filled or fields are read. Results that need new rows go through a
 * zero-delay timer back to showDevices.
 */
#include "announcements/zplivehubdevicelistui.h"

#include "ui_zplivehubdevicelistui.h"

#include <algorithm>

#include <QColor>
#include <QDebug>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QSharedPointer>
#include <QTableWidgetItem>

#include "announcements/actitemwidgetsigmapper.h"
#include "announcements/zpactionlistdelegate.h"
#include "announcements/zpliveactionsitemwidget.h"
#include "announcements/zplivecontrolbutton.h"
#include "announcements/zplivedevinforefreshdelegate.h"
#include "announcements/zplivehubitemdelegate.h"
#include "command/interface/interactivecmdhandler.h"
#include "core/messages.h"
#include "device/device.h"
#include "devopt/devicetype.h"
#include "pages/devicemanager/devicetablerows.h"
#include "pages/devicemanager/dm.h"
#include "storage/zplivehub.h"
#include "widgets/clickableiconitemdelegate.h"
#include "widgets/clickableitemdelegate.h"
#include "widgets/listmenubutton.h"
#include "widgets/mytablewidget.h"

using namespace __ZpLiveHubDeviceListUI;

namespace {

using Info = Device::DeviceInfo;

constexpr int MessageNone = 126;
constexpr int MessageGroupsSelected = 174;
constexpr int MessageModeratorHint = 222;
constexpr int MessageSourceHint = 223;
constexpr int MessageUnavailable = 320;
// The stored moderator field uses this text for "no moderator", while the menu entry and the
// update calls use an empty id. Code that compares the two has to translate between them.
const QString NoModerator = QStringLiteral("none");
// The event kind a member's event hook carries for its hub.
constexpr int HubEventKind = 24;
// A mark cell holds its state as one of these two texts, so sorting by a mark column puts "false"
// rows before "true" rows.
const QString TrueText = QStringLiteral("true");
const QString FalseText = QStringLiteral("false");

// The text starts at the opening brace because darkStyle puts the selector in front; %1 stands for
// the same selector in the three state rules. Another percent sign followed by a digit would be
// taken as a place marker by arg().
const char DarkButtonStyle[] =
    "{padding-top:6px;padding-bottom:6px;padding-left:8px;padding-right:8px;border:2px;border-radius:4px;"
    "color:#e6e7e8;background-color:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #787878,stop:1 #323232);"
    "border-color:#4b4b4c;}"
    "%1:pressed{color:white;background-color:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #6eafc8,stop:1 #326989);}"
    "%1:hover:!pressed{color:white;background-color:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #404040,"
    "stop:1 #101010);border-color:#58595b;}"
    "%1:disabled{color:rgb(220,220,220);background-color:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #A0A0A0,"
    "stop:1 #888888);}";

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// The device types that can neither present nor be picked as source by a double-click.
bool isNonSourceType(const Device *device)
{
    // The type number comes from the firmware name the device currently reports. Types not listed,
    // including ones added later, count as possible sources.
    switch (DevDef::deviceTypeFromModelName(device->getInfo(Info::e_Device_FirmwareName))) {
    case 0:
    case 16:
    case 20:
    case 22:
    case 23:
    case 24:
        return true;
    default:
        return false;
    }
}

// The new item has no owner until the caller passes it to setItem, which gives it to the table.
QTableWidgetItem *markItem(bool on, int hintMessage)
{
    auto *item = new QTableWidgetItem(on ? TrueText : FalseText);
    item->setToolTip(message(hintMessage));
    return item;
}

// For the selector "QPushButton#btnRefresh" the result is
// "QPushButton#btnRefresh{...}QPushButton#btnRefresh:pressed{...}" and so on; the blocks of all
// selectors are joined into one sheet. Selectors carry the object name, so other buttons below the
// page keep their look.
QString darkStyle(const QStringList &selectors)
{
    QString style;
    for (const QString &selector : selectors)
        style += selector + QString::fromLatin1(DarkButtonStyle).arg(selector);
    return style;
}

} // namespace

// A null page is accepted: the manager's signals are then not connected, and the methods that need
// the manager check for it.
ZpLiveHubDeviceListUI::ZpLiveHubDeviceListUI(DM *page)
    : QWidget(page)
    , ui(new Ui::ZpLiveHubDeviceListUI)
    , _dm(page)
{
    // setupUi also connects the on_..._clicked slots by object name, which is why no connect for
    // Refresh or Sync follows. Renaming such a button in the form or its slot here breaks that
    // link without a compile error.
    ui->setupUi(this);
    setStyleSheet(darkStyle({QStringLiteral("QPushButton#btnRefresh"), QStringLiteral("QPushButton#btnZpLiveStart"),
                             QStringLiteral("QPushButton#btnZpLiveStop"),
                             QStringLiteral("QPushButton#btnZpLiveHubModerator"),
                             QStringLiteral("QPushButton#btnZpLiveSync")}));
    // Start and stop are offered by btnZpLiveControl instead; the slots of these two hidden
    // buttons lead to the same methods.
    ui->btnZpLiveStart->hide();
    ui->btnZpLiveStop->hide();
    _setupTable();

    // The timers call back through plain function pointers with this page as context, so they must
    // not fire after the page is gone; the destructor stops them first.
    _rebuildTimer.function = &ZpLiveHubDeviceListUI::_rebuildEntry;
    _rebuildTimer.context = this;
    _refreshTimer.function = &ZpLiveHubDeviceListUI::_refreshEntry;
    _refreshTimer.context = this;

    connect(ui->btnZpLiveControl, &ZpLiveControlButton::sig_startSession, this,
            &ZpLiveHubDeviceListUI::slot_onZpLiveStart);
    connect(ui->btnZpLiveControl, &ZpLiveControlButton::sig_stopSession, this, &ZpLiveHubDeviceListUI::slot_onZpLiveStop);
    connect(ui->btnZpLiveControl, &ZpLiveControlButton::sig_changeSource, this,
            &ZpLiveHubDeviceListUI::slot_onZpliveChangeSource);
    connect(ui->btnZpLiveHubModerator, &ListMenuButton::onItemSelected, this,
            &ZpLiveHubDeviceListUI::slot_onZpLiveChangeModerator);
    if (_dm) {
        connect(_dm, &DM::saveDataBegin, this, &ZpLiveHubDeviceListUI::deviceManagerSaveDataBegin);
        connect(_dm, &DM::saveDataPartiallyFinished, this, &ZpLiveHubDeviceListUI::deviceManagerSaveDataPartiallyFinished);
        connect(_dm, &DM::saveDataFinished, this, &ZpLiveHubDeviceListUI::deviceManagerSaveDataFinished);
        connect(_dm, &DM::currentDevicesStatusCountChanged, this,
                &ZpLiveHubDeviceListUI::slot_onCurrentDevicesStatusCountChanged);
    }

    // Until a hub is shown nothing can be asked of one.
    ui->btnZpLiveSync->hide();
    // Hiding and disabling are separate states here: actionEventCallback decides whether Sync is
    // shown, refreshSyncButton whether it can be pressed.
    ui->btnZpLiveSync->setEnabled(false);
    ui->wgZpLiveCtrlBtns->setEnabled(false);
    ui->btnZpLiveControl->setPartsEnabled(ZpLiveControlButton::e_StartControl | ZpLiveControlButton::e_SourceControl,
                                          false);
}

ZpLiveHubDeviceListUI::~ZpLiveHubDeviceListUI()
{
    _rebuildTimer.timer.stop();
    _refreshTimer.timer.stop();
    delete ui;
}

QWidget *ZpLiveHubDeviceListUI::create(DM *page)
{
    return new ZpLiveHubDeviceListUI(page);
}

void ZpLiveHubDeviceListUI::_setupTable()
{
    MyTableWidget *table = ui->tableWidget;
    // The device manager page knows rows dragged from this table by its name.
    table->setObjectName(QStringLiteral("ZpLiveHubDeviceListUI"));
    table->setStyleSheet(QStringLiteral(
        "QTableWidget{selection-color:black;selection-background-color:white;alternate-background-color:white;}"));
    table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView{background-color:white;}QHeaderView::section{background-color:#929497;color:white;"
                       "padding:4px;border:1px solid white;}"));
    table->setColumnCount(e_ColumnCount);
    table->setEditTriggers(QAbstractItemView::DoubleClicked);

    // setItemDelegateForColumn does not take ownership, so the delegates get the table as parent
    // and are deleted with it.
    auto *status = new ConnectStatus_ItemDelegate(table);
    connect(status, &ClickableItemDelegate::doubleClicked, this, &ZpLiveHubDeviceListUI::slot_onStatusClicked);
    table->setItemDelegateForColumn(e_StatusColumn, status);
    auto *moderator = new _ZpLiveHubItemDelegate(QPixmap(QStringLiteral(":/icons/icons/zp_moderator.png")),
                                                 QPixmap(QStringLiteral(":/icons/icons/zp_moderator_disable.png")), table);
    // The double-click edit trigger set above is what leads to BeforeEdit, so the marks are
    // changed by a request to the manager and not by typing in the cell.
    connect(moderator, &_ZpLiveHubItemDelegate::BeforeEdit, this, &ZpLiveHubDeviceListUI::slot_onModeratorClicked);
    table->setItemDelegateForColumn(e_ModeratorColumn, moderator);
    auto *source = new _ZpLiveHubItemDelegate(QPixmap(QStringLiteral(":/icons/icons/zp_source.png")),
                                              QPixmap(QStringLiteral(":/icons/icons/zp_source_disable.png")), table);
    connect(source, &_ZpLiveHubItemDelegate::BeforeEdit, this, &ZpLiveHubDeviceListUI::slot_onSourceClicked);
    table->setItemDelegateForColumn(e_SourceColumn, source);
    for (const int column : {int(e_NameColumn), int(e_IpColumn), int(e_MessageColumn)})
        table->setItemDelegateForColumn(column, new NullItemDelegate(table));

    table->setColumnWidth(e_StatusColumn, 32);
    table->setColumnWidth(e_ModeratorColumn, 40);
    table->setColumnWidth(e_SourceColumn, 40);
    table->setColumnWidth(e_RoleColumn, 60);
    // Rows come in name order until the user sorts by another header.
    table->horizontalHeader()->setSortIndicator(e_NameColumn, Qt::AscendingOrder);
}

// The table.

void ZpLiveHubDeviceListUI::showDevices(ZpLiveHub *hub)
{
    qDebug() << "showDevices";
    // This call does the work of a waiting rebuild, and the Refresh at its end does that of a
    // waiting Refresh, so neither needs to run again.
    _rebuildTimer.timer.stop();
    // Set before any row is filled, because _hubField and the role delegates use the name. A null
    // hub leaves it empty, which makes the closing Refresh stop early with the controls disabled.
    _hubName = hub ? hub->info()->value(Group::e_Name) : QString();

    const QString title = _dm ? _dm->currentGroupTitle() : QString();
    // The title may name several selected groups. With none or one, the group's description is
    // shown if it has one; with three, the caption is built from the message with 3 as its
    // argument.
    const QStringList names = Device::splitGroupList(title);
    QString caption;
    if (names.size() < 2) {
        const Group *group = _dm ? _dm->findGroup(title) : nullptr;
        const QString description = group ? group->info()->value(Group::e_Description) : QString();
        if (!description.isEmpty())
            caption = QStringLiteral(" -  ") + description;
    } else {
        caption = QStringLiteral(" -  ") + message(MessageGroupsSelected).arg(names.size());
    }
    ui->label_description->setText(caption);

    MyTableWidget *table = ui->tableWidget;
    const QList<Device *> devices = _dm ? *_dm->currentDevices() : QList<Device *>();
    // Dropping to zero rows first deletes the old items and cell widgets, so nothing of the
    // previous hub survives in a reused row.
    table->setRowCount(0);
    // With sorting on, setting the name item could move the row at once, and the following setItem
    // calls with the same row number would land on another device.
    table->setSortingEnabled(false);
    table->setRowCount(int(devices.size()));
    table->setCurrentIndex(QModelIndex());
    ZpLiveSourceItems candidates;
    ZpLiveSourceItem current;
    for (int row = 0; row < devices.size(); ++row)
        _fillRow(row, devices.at(row), candidates, current);
    // Sorts the filled rows at once by the header's indicator. From here on a row number no longer
    // equals the position in the manager's device list.
    table->setSortingEnabled(true);

    // The entry without an id is the choice that clears the source or moderator. It is appended
    // last, so it ends both menus.
    ZpLiveSourceItem none;
    none.name = message(MessageNone);
    candidates.append(none);
    // current is still a default item when the hub has no source or its source is not among the
    // offered members.
    ui->btnZpLiveControl->setSources(candidates, current);
    _fillModeratorMenu(candidates, _hubField(ZpLiveHub::e_Moderator));
    slot_onCurrentDevicesStatusCountChanged();
    // Must come last: it asks for the answers that the new listeners count, and
    // _failUnreachableRows walks the rows just filled.
    on_btnRefresh_clicked();
}

// Builds one row and hooks its device to this page. It must run while sorting is off, since it
// addresses its cells by row number. Devices that qualify are appended to candidates, and the one
// matching the hub's source is also copied to current.
void ZpLiveHubDeviceListUI::_fillRow(int row, Device *device, ZpLiveSourceItems &candidates,
                                     ZpLiveSourceItem &current)
{
    MyTableWidget *table = ui->tableWidget;
    const QString id = device->getInfo(Info::e_Device_ID);
    const QString source = _hubField(ZpLiveHub::e_Source);

    QTableWidgetItem *statusItem = DeviceTableRows::statusItem(device);
    table->setItem(row, e_StatusColumn, statusItem);
    // The mark starts as "false" whatever the hub says; the item is handed to the row's listener
    // below.
    QTableWidgetItem *moderatorItem = markItem(false, MessageModeratorHint);
    table->setItem(row, e_ModeratorColumn, moderatorItem);
    // Without the check for an empty id, a device that has no id yet would match a hub that has no
    // source, as both are empty texts.
    table->setItem(row, e_SourceColumn, markItem(!id.isEmpty() && id == source, MessageSourceHint));

    auto *role = new ZpLiveActionsItemWidget;
    auto *mapper = new ActItemWidgetSigMapper(role);
    connect(device, &Device::g_connected, mapper, &ActItemWidgetSigMapper::slot_connected);
    connect(device, &Device::g_disconnected, mapper, &ActItemWidgetSigMapper::slot_disconnected);
    connect(mapper, &ActItemWidgetSigMapper::sig_actionEnable, role, &ZpLiveActionsItemWidget::setActionEnable);
    role->setDelegate(new ZpActionListDelegate(_hubName, _dm));
    role->setActionVisible(ZpLiveActionsItemWidget::e_Screen, true);
    role->setActionVisible(ZpLiveActionsItemWidget::e_Receiver, true);
    // The connected and disconnected signals report later changes only, so the state at this
    // moment has to be set by hand.
    role->setActionEnable(ZpLiveActionsItemWidget::e_Screen, device->isOnline());
    table->setCellWidget(row, e_RoleColumn, role);

    auto *nameItem = new QTableWidgetItem(device->getInfo(Info::e_Device_Name));
    table->setItem(row, e_NameColumn, nameItem);
    table->setItem(row, e_IpColumn, new QTableWidgetItem(device->getInfo(Info::e_Device_IP)));
    auto *messageItem = new QTableWidgetItem(QString());
    table->setItem(row, e_MessageColumn, messageItem);

    // The name cell is bound without a hook and just follows the device. The LED cell has one, so
    // that _onlineEntry learns of a lost connection.
    auto *refresh = new ZpLiveDevInfoRefreshDelegate(device, this, {&ZpLiveHubDeviceListUI::_identityEntry, this});
    refresh->bind(statusItem, Info::e_Device_Online, {&ZpLiveHubDeviceListUI::_onlineEntry, this});
    refresh->bind(nameItem, Info::e_Device_Name);
    device->setInfoRefreshDelegate(refresh);

    // The listener gets the address of _runningStates, so the states of all rows meet in one
    // container that actionEventCallback can judge as a whole.
    auto *listener = new ZpLiveActionDelegate(messageItem, moderatorItem, device, role, {&ZpLiveHubDeviceListUI::_hubEntry, this},
                                              QSharedPointer<TimerCallback>::create(), &_runningStates);
    listener->resultCallback = {&ZpLiveHubDeviceListUI::_resultEntry, this};
    listener->progressCallback = {&ZpLiveHubDeviceListUI::_clearStatusEntry, this};
    // Handed over while the row is filled, so a changed interval takes effect with the next
    // rebuild.
    listener->statusClearMs = _statusClearMs;
    // Passed as a pointer, so that a listener sees a new round as soon as Refresh raises the
    // number, without being installed again.
    listener->refreshRound = &_refreshRound;
    ZpLiveActionDelegate::install(device, listener);

    device->uiEventCallback = {&ZpLiveHubDeviceListUI::_uiEventEntry, this};

    if (checkdevsupportZPSource(device)) {
        const ZpLiveSourceItem candidate{id, device->getInfo(Info::e_Device_IP), device->getInfo(Info::e_Device_Name)};
        candidates.append(candidate);
        if (!id.isEmpty() && id == source)
            current = candidate;
    }
}

void ZpLiveHubDeviceListUI::_fillModeratorMenu(const ZpLiveSourceItems &candidates, const QString &moderator)
{
    ListMenuButton *menu = ui->btnZpLiveHubModerator;
    menu->clearItems();
    const QIcon ok(QStringLiteral(":/icons/icons/ok.png"));
    for (const ZpLiveSourceItem &candidate : candidates) {
        // The entry without an id has no address to show and is ticked when the stored field reads
        // "none". Other entries carry the address in brackets, which tells devices of the same
        // name apart.
        if (candidate.deviceId.isEmpty()) {
            menu->addItem(QString(), candidate.name, moderator == NoModerator ? ok : QIcon());
            continue;
        }
        menu->addItem(candidate.deviceId, candidate.name + QStringLiteral(" (%1)").arg(candidate.ipAddress),
                      candidate.deviceId == moderator ? ok : QIcon());
    }
}

bool ZpLiveHubDeviceListUI::checkdevsupportZPSource(Device *device)
{
    // Either condition is enough: a type on the excluded list is still offered if the device
    // supports the live screen.
    const bool supported = device && (device->isZpLiveScreenSupported() || !isNonSourceType(device));
    qDebug() << "checkdevsupportZPSource" << (supported ? "true" : "false");
    return supported;
}

void ZpLiveHubDeviceListUI::deactivate()
{
    // The page gives the devices back: a rebuild or Refresh still waiting would hook them again.
    _rebuildTimer.timer.stop();
    _refreshTimer.timer.stop();
}

Device *ZpLiveHubDeviceListUI::deviceAtRow(int row) const
{
    // The status item is the link from a row to its device. It moves with the row, so the answer
    // stays right after the user sorts the table.
    return DeviceTableRows::deviceOfStatusItem(ui->tableWidget->item(row, e_StatusColumn));
}

int ZpLiveHubDeviceListUI::rowOfDevice(const Device *device) const
{
    // Searches row by row and returns -1 for a null or unlisted device. The result holds only
    // until the next sort or rebuild.
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        if (device && deviceAtRow(row) == device)
            return row;
    }
    return -1;
}

// Translates a visible row into the position in the manager's list. If sorting has put the
// manager's third device at the top, row 0 gives 2; a row without a device gives -1.
int ZpLiveHubDeviceListUI::deviceIndexOfRow(int row) const
{
    Device *device = deviceAtRow(row);
    if (!device || !_dm)
        return -1;
    return int(_dm->currentDevices()->indexOf(device));
}

void ZpLiveHubDeviceListUI::clearStatusColumn()
{
    MyTableWidget *table = ui->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        // Only the text goes; the item keeps its colour, so code that writes a new text should set
        // the colour as well.
        if (QTableWidgetItem *item = table->item(row, e_MessageColumn))
            item->setText(QString());
    }
}

void ZpLiveHubDeviceListUI::refreshSyncButton()
{
    // Changes only whether the button can be pressed, not whether it is shown, so identity changes
    // can call it at any time.
    ui->btnZpLiveSync->setEnabled(_dm && !_hubName.isEmpty() && _dm->hubHasIdentifiedDevices(_hubName));
}

MyTableWidget *ZpLiveHubDeviceListUI::table() const
{
    return ui->tableWidget;
}

ZpLiveControlButton *ZpLiveHubDeviceListUI::sessionControl() const
{
    return ui->btnZpLiveControl;
}

ListMenuButton *ZpLiveHubDeviceListUI::moderatorMenu() const
{
    return ui->btnZpLiveHubModerator;
}

QPushButton *ZpLiveHubDeviceListUI::syncButton() const
{
    return ui->btnZpLiveSync;
}

QWidget *ZpLiveHubDeviceListUI::controlButtons() const
{
    return ui->wgZpLiveCtrlBtns;
}

QString ZpLiveHubDeviceListUI::descriptionText() const
{
    return ui->label_description->text();
}

ZpLiveHub *ZpLiveHubDeviceListUI::_currentHub() const
{
    // Looked up anew on each call and not kept, because the manager may replace or remove hubs
    // between two events.
    return _dm && !_hubName.isEmpty() ? _dm->findZpLiveHub(_hubName) : nullptr;
}

const ZpLiveHub *ZpLiveHubDeviceListUI::_hubEntry(void *context)
{
    return static_cast<const ZpLiveHubDeviceListUI *>(context)->_currentHub();
}

QString ZpLiveHubDeviceListUI::_hubField(int index) const
{
    const ZpLiveHub *hub = _currentHub();
    // An empty text means either that the field is empty or that there is no hub; callers that
    // must tell them apart check _hubName first.
    return hub ? hub->info()->value(index) : QString();
}

// Refresh and the row codes.

void ZpLiveHubDeviceListUI::on_btnRefresh_clicked(bool)
{
    qDebug() << "ZpLiveHubDeviceListUI::on_btnRefresh_clicked";
    // A Refresh still waiting is covered by this one.
    _refreshTimer.timer.stop();
    // Raised before the hub query goes out, so that its answers belong to the new round.
    ++_refreshRound;
    // The counters and states describe one round only. A leftover count would make the sum in
    // actionEventCallback miss or reach the member count at the wrong answer.
    _okCount = _mismatchCount = _failCount = 0;
    _runningStates.clear();
    ui->btnZpLiveSync->hide();
    ui->btnZpLiveSync->setEnabled(false);
    ui->wgZpLiveCtrlBtns->setEnabled(false);
    ui->btnZpLiveControl->setPartsEnabled(ZpLiveControlButton::e_StartControl | ZpLiveControlButton::e_SourceControl,
                                          false);
    clearStatusColumn();
    // Without a hub no answers will come, so the page stays in the disabled state set above.
    if (!_dm || _hubName.isEmpty())
        return;
    // The monitor is started again by actionEventCallback, once all members have matched.
    _dm->stopHubStatusMonitor();
    _dm->refreshCurrentDeviceData(-1);
    _dm->retrieveZpLiveHub(_hubName);
    _failUnreachableRows();
}

void ZpLiveHubDeviceListUI::_failUnreachableRows()
{
    // The manager sends a hub query through the handler the device picks for hub operations; a
    // member without one would never answer and keep the whole page disabled.
    QList<Device *> unreachable;
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        Device *device = deviceAtRow(row);
        if (device && !device->commandHandlerFor(ZpLiveActionDelegate::GroupMemberListOpt))
            unreachable.append(device);
    }
    // Works in a second pass by device, not by row number: with the table sorted by the message
    // column, writing a text can move the row, and a single loop could then skip or repeat
    // members.
    for (Device *device : std::as_const(unreachable)) {
        const int row = rowOfDevice(device);
        if (QTableWidgetItem *item = row >= 0 ? ui->tableWidget->item(row, e_MessageColumn) : nullptr) {
            item->setText(message(MessageUnavailable));
            item->setForeground(QColor(Qt::red));
        }
        // Counted even if the row has no message item, since the round ends only when the sum
        // reaches the number of members. If this is the last missing answer, the controls are
        // settled right here.
        actionEventCallback(e_HubQueryFailed, nullptr);
    }
}

void ZpLiveHubDeviceListUI::actionEventCallback(int code, const QByteArray *)
{
    qDebug() << "ZpLiveHubDeviceListUI::actionEventCallback" << code;
    ZpLiveControlButton *control = ui->btnZpLiveControl;
    switch (code) {
    case e_HubMatches:
    case e_HubConflict:
    case e_HubQueryFailed: {
        // The result code is the index into this array, so the three codes must stay 0, 1 and 2 in
        // this order.
        int *counts[] = {&_okCount, &_mismatchCount, &_failCount};
        ++*counts[code];
        const int size = _dm ? int(_dm->currentDevices()->size()) : 0;
        // Nothing is decided before the last answer. With three members, two matches and one
        // conflict, the sums 1 and 2 return here; at 3 the mismatch count is 1 and Sync is shown.
        if (_okCount + _mismatchCount + _failCount != size)
            return;
        // One differing or failed member is enough to offer Sync and lock the session controls.
        if (_mismatchCount != 0 || _failCount != 0) {
            ui->btnZpLiveSync->show();
            refreshSyncButton();
            ui->wgZpLiveCtrlBtns->setEnabled(false);
            _runningStates.clear();
            control->setPartsEnabled(ZpLiveControlButton::e_StartControl | ZpLiveControlButton::e_SourceControl, false);
        } else if (_okCount == size) {
            ui->btnZpLiveSync->hide();
            ui->btnZpLiveSync->setEnabled(false);
            ui->wgZpLiveCtrlBtns->setEnabled(true);
            _runningStates.clear();
            // Start stays locked even though all members match, because it is not yet known
            // whether a session runs. The monitor started below brings the application states that
            // unlock it.
            control->setPartsEnabled(ZpLiveControlButton::e_StartControl, false);
            control->setPartsEnabled(ZpLiveControlButton::e_SourceControl, true);
            if (_dm)
                _dm->startHubStatusMonitor(_hubName);
        }
        return;
    }
    // The button states set here hold only until the rebuild, which ends in a Refresh and checks
    // the members again. Replies from several members before that lead to one rebuild.
    case e_HubStored:
        ui->btnZpLiveSync->hide();
        ui->btnZpLiveSync->setEnabled(false);
        ui->wgZpLiveCtrlBtns->setEnabled(true);
        _scheduleRebuild();
        return;
    case e_HubStoreFailed:
        ui->btnZpLiveSync->show();
        refreshSyncButton();
        ui->wgZpLiveCtrlBtns->setEnabled(false);
        _scheduleRebuild();
        return;
    // Success and failure are treated alike: the session state is not taken from the reply but
    // read again from the members after the rebuild.
    case e_SessionStarted:
    case e_SessionStartFailed:
    case e_SessionStopped:
    case e_SessionStopFailed:
        _scheduleRebuild();
        return;
    case e_AppStateReceived:
    case e_AppStateFailed: {
        // One running member proves a session, but "not running" needs a state from every row.
        // With three rows, two false states change nothing; the third sets state 0, while a single
        // true sets state 1 at once.
        const bool anyRunning = std::any_of(_runningStates.cbegin(), _runningStates.cend(), [](bool on) { return on; });
        if (anyRunning) {
            control->setSessionState(1);
            control->setPartsEnabled(ZpLiveControlButton::e_StartControl, true);
        } else if (_runningStates.size() >= ui->tableWidget->rowCount()) {
            control->setSessionState(0);
            control->setPartsEnabled(ZpLiveControlButton::e_StartControl, true);
        }
        return;
    }
    default:
        return;
    }
}

void ZpLiveHubDeviceListUI::_scheduleRebuild()
{
    // The reporting listener is deleted by the rebuild: it runs once that call has returned.
    _rebuildTimer.remaining = 1;
    // Starting it again while it waits only restarts it, which merges several requests.
    _rebuildTimer.timer.start(0);
}

void ZpLiveHubDeviceListUI::_scheduleRefresh()
{
    // Used from device callbacks, where one event may reach several members at nearly the same
    // time; the requests then end in a single Refresh.
    _refreshTimer.remaining = 1;
    _refreshTimer.timer.start(0);
}

void ZpLiveHubDeviceListUI::_rebuildEntry(void *context)
{
    auto *self = static_cast<ZpLiveHubDeviceListUI *>(context);
    // The hub may have been removed or renamed while the timer waited; the table is then left as
    // it is.
    if (ZpLiveHub *hub = self->_currentHub())
        self->showDevices(hub);
}

void ZpLiveHubDeviceListUI::_refreshEntry(void *context)
{
    static_cast<ZpLiveHubDeviceListUI *>(context)->on_btnRefresh_clicked();
}

// Listeners and delegates hold a plain function pointer and a context. The entries cast the
// context back without a check, so _fillRow must always pass this page.
void ZpLiveHubDeviceListUI::_resultEntry(void *context, int code, const QByteArray *data)
{
    static_cast<ZpLiveHubDeviceListUI *>(context)->actionEventCallback(code, data);
}

void ZpLiveHubDeviceListUI::_clearStatusEntry(void *context)
{
    static_cast<ZpLiveHubDeviceListUI *>(context)->clearStatusColumn();
}

void ZpLiveHubDeviceListUI::_identityEntry(void *context)
{
    static_cast<ZpLiveHubDeviceListUI *>(context)->refreshSyncButton();
}

void ZpLiveHubDeviceListUI::_onlineEntry(void *context, const QString &, int, Device *device)
{
    // Only a lost connection asks for a Refresh here. A device that comes online is picked up
    // through the version event in _uiEventEntry.
    if (device && !device->isOnline())
        static_cast<ZpLiveHubDeviceListUI *>(context)->_scheduleRefresh();
}

void ZpLiveHubDeviceListUI::_uiEventEntry(void *context, Device *, int kind, int argument)
{
    auto *self = static_cast<ZpLiveHubDeviceListUI *>(context);
    // Other event kinds are ignored by this page.
    if (kind == Device::TypeVersionVerified)
        self->_scheduleRefresh();
    else if (kind == HubEventKind)
        self->refreshOnHubEvent(argument);
}

void ZpLiveHubDeviceListUI::refreshOnHubEvent(int argument)
{
    qDebug() << "ZpLiveHubDeviceListUI::refreshOnHubEvent" << argument;
    _scheduleRefresh();
}

// User actions.

void ZpLiveHubDeviceListUI::slot_onStatusClicked(int row)
{
    // Sends the position in the manager's list, not the visible row; it is -1 if the row has no
    // device.
    Q_EMIT changeDeviceIdleMode(deviceIndexOfRow(row));
}

void ZpLiveHubDeviceListUI::slot_onModeratorClicked(int row)
{
    Device *device = deviceAtRow(row);
    if (!device || !_dm || _hubName.isEmpty())
        return;
    const QString id = device->getInfo(Info::e_Device_ID);
    // Works as a toggle: a double-click on the current moderator sends an empty id and so removes
    // it, one on another row sends that row's id.
    _dm->updateZpLiveHubModerator(_hubName, id == _hubField(ZpLiveHub::e_Moderator) ? QString() : id);
}

void ZpLiveHubDeviceListUI::slot_onSourceClicked(int row)
{
    Device *device = deviceAtRow(row);
    if (!device || isNonSourceType(device))
        return;
    const QString id = device->getInfo(Info::e_Device_ID);
    // Toggles like the moderator mark. If both the device's id and the stored source are empty, an
    // empty id is passed on and the check for an unchanged source ends the request.
    slot_onZpliveChangeSource(id == _hubField(ZpLiveHub::e_Source) ? QString() : id);
}

void ZpLiveHubDeviceListUI::slot_onZpLiveStart()
{
    if (_dm && !_hubName.isEmpty())
        _dm->startZpLiveHub(_hubName);
}

void ZpLiveHubDeviceListUI::slot_onZpLiveStop()
{
    if (_dm && !_hubName.isEmpty())
        _dm->stopZpLiveHub(_hubName);
}

void ZpLiveHubDeviceListUI::on_btnZpLiveStart_clicked(bool)
{
    slot_onZpLiveStart();
}

void ZpLiveHubDeviceListUI::on_btnZpLiveStop_clicked(bool)
{
    slot_onZpLiveStop();
}

void ZpLiveHubDeviceListUI::on_btnZpLiveSync_clicked(bool)
{
    // Locked at once, so a second press cannot queue the same update. The members' store results,
    // or a later Refresh, set the buttons again.
    ui->btnZpLiveSync->setEnabled(false);
    ui->wgZpLiveCtrlBtns->setEnabled(false);
    if (_dm && !_hubName.isEmpty())
        _dm->updateZpLiveHub(_hubName);
}

void ZpLiveHubDeviceListUI::slot_onZpliveChangeSource(const QString &id)
{
    // Choosing the source already stored sends nothing, which also keeps the pending pair
    // untouched.
    if (!_dm || _hubName.isEmpty() || id == _hubField(ZpLiveHub::e_Source))
        return;
    // Noted before the update is requested, so that deviceManagerSaveDataFinished can recognise
    // the save whenever it ends. A second change before that overwrites the pair, and only the
    // newest is waited for.
    _pendingHubName = _hubName;
    _pendingSource = id;
    _dm->updateZpLiveHubSource(_hubName, id);
}

void ZpLiveHubDeviceListUI::slot_onZpLiveChangeModerator(const QString &id)
{
    // The manager stores a removed moderator as "none": the "None" entry is current then.
    const QString moderator = _hubField(ZpLiveHub::e_Moderator);
    // With "none" stored, choosing the empty entry compares equal and sends nothing. Unlike a
    // source change, a new moderator leaves no pending pair behind.
    if (!_dm || _hubName.isEmpty() || id == (moderator == NoModerator ? QString() : moderator))
        return;
    _dm->updateZpLiveHubModerator(_hubName, id);
}

// The device manager's save.

void ZpLiveHubDeviceListUI::deviceManagerSaveDataBegin()
{
    qDebug() << "ZpLiveHubDeviceListUI::deviceManagerSaveDataBegin";
}

void ZpLiveHubDeviceListUI::deviceManagerSaveDataPartiallyFinished(int n)
{
    qDebug() << "ZpLiveHubDeviceListUI::deviceManagerSaveDataPartiallyFinished" << n;
}

void ZpLiveHubDeviceListUI::deviceManagerSaveDataFinished(int error)
{
    qDebug() << "ZpLiveHubDeviceListUI::deviceManagerSaveDataFinished" << error;
    // Saves that do not follow a source change made here leave the table alone.
    if (!_dm || !_dm->isHubMode() || _pendingHubName.isEmpty())
        return;
    // A failed save ends the wait; the table is not rebuilt and goes on showing the marks it had.
    if (error != 0) {
        _pendingHubName.clear();
        _pendingSource.clear();
        return;
    }
    ZpLiveHub *hub = _dm->findZpLiveHub(_pendingHubName);
    // Some other save may finish first. As long as the hub does not hold the wanted source, the
    // pair is kept for a later one.
    if (!hub || hub->info()->value(ZpLiveHub::e_Source) != _pendingSource)
        return;
    // Cleared before the rebuild, so a further finished save does not rebuild the table for the
    // same change.
    _pendingHubName.clear();
    _pendingSource.clear();
    // The user may have moved to another hub since the request; its table must not be replaced by
    // this one.
    if (hub->info()->value(Group::e_Name) == _hubName)
        showDevices(hub);
}

void ZpLiveHubDeviceListUI::slot_onCurrentDevicesStatusCountChanged()
{
    if (!_dm)
        return;
    ui->wgDeviceStatusBar->setCounts(int(_dm->currentDevices()->size()), _dm->onlineCount(), _dm->idleCount(),
                                     _dm->offlineCount());
}
