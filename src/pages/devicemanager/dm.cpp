/*
 * Runs the device page: it builds the tables, group lists and overlay, tracks the devices of the
 * current selection, and turns the manager's load, save and request hooks into status texts,
 * signals and timers. A selection goes through ui_refreshDeviceList to rebuildCurrentDeviceList,
 * which fills _currentDevices and its three status counts, and one of the tables then loads from
 * it. Later connection changes adjust those counts through _recount without a rebuild. Sub-pages
 * and the busy dialog share one overlay; refreshes are skipped while it is up, and closing a
 * sub-page schedules a new one. Message boxes raised by hooks are posted to the event loop, so the
 * hook returns before a box opens.
 */
#include "pages/devicemanager/dm.h"

#include "ui_dm.h"

#include <algorithm>

#include <QDebug>
#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QMetaType>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include "command/interface/interactivecmdhandler.h"
#include "core/keyvaluetext.h"
#include "core/messages.h"
#include "core/mysetting.h"
#include "core/notifyaddrchange.h"
#include "core/singleshotdatacallback.h"
#include "device/deviceuserdata.h"
#include "devicemanager/devicemanagermessagebox.h"
#include "devicemanager/duphandler.h"
#include "devicemanager/importxmldatasavefinishedwaiter.h"
#include "devicemanager/savedataresulttext.h"
#include "legacy/operationstatusmsg.h"
#include "mainwindow/customwindow.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/deviceidlemodedialog.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/groupeddevicelistui.h"
#include "dialogs/logouploader.h"
#include "dialogs/routingtableconfig.h"
#include "pages/devicemanager/deviceui.h"
#include "pages/devicemanager/groupui.h"
#include "pages/devicemanager/dmsubpageprovider.h"
#include "pages/devicemanager/groupitemui.h"
#include "platform/resourcelimits.h"
#include "devicemanager/datastoragesession.h"
#include "storage/accessrights.h"
#include "widgets/devicestatustext.h"
#include "storage/parametersets.h"
#include "storage/remote/remotestorageaccess.h"
#include "storage/systeminfo.h"
#include "storage/userdata.h"
#include "storage/userprofile.h"
#include "storage/zplivehub.h"
#include "widgets/groupcomboboxitemdelegate.h"
#include "widgets/maskingdialog.h"
#include "widgets/qlightboxwidget.h"
#include "widgets/slidingstackedwidget.h"

using Info = Device::DeviceInfo;

namespace {

DM *g_instance = nullptr;
// Borrowed: setInstance stores and replaces the pointer without deleting anything. The sub-pages
// are created from it in the page's constructor, so a provider has to be installed before the
// first DM::instance() call for its pages to be used.
DMSubPageProvider *g_subPageProvider = nullptr;
// Read once, while _buildForm runs. A factory installed after the page exists does not change that
// page's hub table.
DMHubTable::Factory g_hubTableFactory = nullptr;
// Set until the program's first load has finished.
bool g_firstLoad = true;
DM::ResetPasswordDelegateFactory g_resetPasswordFactory = nullptr;
// The first delay applies to a first load that found devices, the second to other loads and to the
// ready signal after a save. Both are program-wide, so setReadyDelays also works before a page
// exists.
int g_firstReadyMs = DM::FirstReadyDelayMs;
int g_readyMs = DM::ReadyDelayMs;
const QString StatusPadding = QStringLiteral("      ");

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// Whether the device was in the current list at its last rebuild, and the connection status it
// was last counted with.
DeviceUserData::AnonymousRegister &inListRegister()
{
    static DeviceUserData::AnonymousRegister key;
    return key;
}

// The registers are function-local statics: each is made at its first use and then kept for the
// run, so the code that writes a device's mark and the code that reads it go through the same key.
DeviceUserData::AnonymousRegister &lastStatusRegister()
{
    static DeviceUserData::AnonymousRegister key;
    return key;
}

} // namespace

namespace __DM {

// The group column's choices: the manager's group names (hub names in the hub view).
class _GroupNames final : public GroupNameSource
{
public:
    // Asks the page at each call instead of keeping a copy, so a renamed group or a switch to the
    // hub view shows at once. The page pointer is not guarded; the page's destructor withdraws
    // this source from GroupNameSource before it goes.
    explicit _GroupNames(DM *dm) : _dm(dm) {}
    QStringList groupNames() const override { return _dm->groupNames(); }

private:
    DM *_dm;
};

} // namespace __DM

// Qt guesses whether a tooltip is markup from its content, so a name typed with tags in it would
// be rendered instead of shown. Such a text is escaped and wrapped in a preformatted paragraph,
// which makes Qt show the tags as typed and keeps line breaks and runs of spaces. A text that does
// not look like markup is returned unchanged.
QString plainTextToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

// For the name Lab with 3 of 5 devices online the tip reads "Lab (a:3 / b:5)", where a and b are
// the texts of messages 1 and 173. With editHint, message 175 follows on a second line.
QString makeGroupItemToolTip(bool editHint, const QString &name, int online, int total)
{
    // One pass: a name such as "%1" must stay as it is, not take the counts' places.
    QString tip = QStringLiteral("%1 (%2:%3 / %4:%5)")
                      .arg(name, message(1), QString::number(online), message(173), QString::number(total));
    if (editHint)
        tip += QStringLiteral("\n") + message(175);
    return tip;
}

DMHubTable::Factory DMHubTable::factory()
{
    return g_hubTableFactory;
}

void DMHubTable::setFactory(Factory factory)
{
    g_hubTableFactory = factory;
}

DMSubPageProvider *DMSubPageProvider::instance()
{
    return g_subPageProvider;
}

void DMSubPageProvider::setInstance(DMSubPageProvider *provider)
{
    g_subPageProvider = provider;
}

// Makes the page on first use. The result of new is not needed here, because the constructor
// stores itself in g_instance.
DM *DM::instance()
{
    if (!g_instance)
        new DM;
    return g_instance;
}

// Unlike instance(), this does not build a page; callers get null when there is none and have to
// handle it, as showWarningLater does.
DM *DM::existingInstance()
{
    return g_instance;
}

DM::DM()
    : QWidget(nullptr)
    , _form(std::make_unique<Ui::DM>())
    , _groupNames(std::make_unique<__DM::_GroupNames>(this))
{
    Q_ASSERT(!g_instance);
    // Set before the form and sub-pages are built: code reached from their constructors may ask
    // for instance(), and without this it would start a second page.
    g_instance = this;
    if (!QMetaType::fromName("pQObject").isValid())
        qRegisterMetaType<QObject *>("pQObject");
    _form->setupUi(this);
    // Runs before _buildForm, so the tables, the overlay and the busy dialog do not exist yet. A
    // sub-page's constructor, or a provider's createSubPage, may keep the page pointer but must
    // not use those parts of the page.
    _createSubPages();
    _buildForm();
    _readyTimer.setSingleShot(true);
    connect(&_readyTimer, &QTimer::timeout, this, &DM::ui_ready);
    connect(this, &DM::saveDataBegin, this, &DM::saveDataBeginEvent);
    connect(this, &DM::saveDataPartiallyFinished, this, &DM::saveDataPartiallyFinishedEvent);
    connect(this, &DM::saveDataFinished, this, &DM::saveDataFinishedEvent);
    // Loading begins on the next pass of the event loop, with the whole page in place.
    startLoadTimer(0);
}

DM::~DM()
{
    // From here on removeGroup no longer adjusts the selection, since the group list it would work
    // on is being taken apart.
    _closing = true;
    g_instance = nullptr;
    // The notifier is a shared object that is not tied to this page, so the connection is cut
    // first; an address change during the teardown would otherwise reach a page that is half gone.
    disconnect(NotifyAddrChange::getInstance(), nullptr, this, nullptr);
    for (TimerCallback *timer : {&_duplicateHintTimer, &_duplicateScanTimer, &_statusTimer, &_resetTimer, &_refreshTimer,
                                 &_groupCountsTimer, &_groupFillTimer}) {
        // Both steps are needed: stopping ends what is pending, and clearing the function leaves
        // no entry to call into the page if a later step of the teardown starts a timer again.
        timer->timer.stop();
        timer->function = nullptr;
    }
    // Another source may have been installed since; that one must stay in place.
    if (GroupNameSource::instance() == _groupNames.get())
        GroupNameSource::setInstance(nullptr);
    // The sub-pages may hold requests and devices of the manager: they go while it stands.
    qDeleteAll(std::exchange(_subPages, {}));
    // A group the editor was creating belongs to no list yet.
    delete std::exchange(_newGroup, nullptr);
    // Entries not placed in the list yet have no parent.
    clearGroupList();
    // The tables give their devices back before the devices go; the program is done with them.
    _stopTables(true);
    // The hub table's rows reach the manager: it goes while the manager stands.
    detachHubDevices();
    // The same object as _hubTableWidget, seen through its interface. It is cleared before the
    // delete so that nothing reached from there on can call through a dangling pointer.
    _hubTable = nullptr;
    delete std::exchange(_hubTableWidget, nullptr);
    // The list holds plain pointers. Emptied before clearAll, it makes onDeviceUninstalled find no
    // index for a departing device, so no count is lowered and no count signal goes out during the
    // teardown.
    _currentDevices->clear();
    clearAll();
    // Freed while the whole page stands; no event loop pass will come for them.
    freeLeftObjects();
    // Deleted last, because the uninstall hook that clearAll may reach still searches this list.
    delete _currentDevices;
}

// For each kind the provider is asked first, then the page's own set; a kind neither can make
// stays null and later requests to open it return false. _ownSubPages records who made a page,
// because _openSubPage has to let the same side prepare it.
void DM::_createSubPages()
{
    _subPages.fill(nullptr, DMSubPageProvider::e_KindCount);
    _ownSubPages.fill(false, DMSubPageProvider::e_KindCount);
    DMSubPageProvider *provider = DMSubPageProvider::instance();
    for (int kind = 0; kind < DMSubPageProvider::e_KindCount; ++kind) {
        QWidget *page = provider ? provider->createSubPage(kind, this) : nullptr;
        if (!page) {
            page = _createOwnSubPage(kind);
            _ownSubPages[kind] = page != nullptr;
        }
        if (!page)
            continue;
        page->hide();
        // The signals are connected by name because a provider's page is known here only as a
        // QWidget. The routing table is the one page whose closing signal is called close; the
        // others have to offer myClose(QString, bool).
        const char *closeSignal = kind == DMSubPageProvider::e_RoutingTable ? SIGNAL(close(QString, bool))
                                                                             : SIGNAL(myClose(QString, bool));
        connect(page, closeSignal, this, SLOT(ui_onSubDialogClose(QString, bool)));
        _subPages[kind] = page;
    }
}

QWidget *DM::_createOwnSubPage(int kind)
{
    switch (kind) {
    case DMSubPageProvider::e_DeviceEditor: return new DeviceUI(this, this);
    case DMSubPageProvider::e_GroupEditor: return new GroupUI(this, this);
    case DMSubPageProvider::e_RoutingTable: return new RoutingTableConfig(this);
    case DMSubPageProvider::e_LogoUploader: return new LogoUploader(this);
    default: return nullptr;
    }
}

// Hands the request to the page by its actual type. False means the request lacks the device or
// group that page works on, and the caller then leaves the overlay closed.
bool DM::_prepareOwnSubPage(QWidget *page, const DMSubPageRequest &request)
{
    if (auto *editor = qobject_cast<DeviceUI *>(page)) {
        if (!request.device)
            return false;
        editor->open(request.isNew, request.device);
        return true;
    }
    if (auto *editor = qobject_cast<GroupUI *>(page)) {
        if (!request.group)
            return false;
        editor->open(request.isNew, request.group);
        return true;
    }
    if (auto *routing = qobject_cast<RoutingTableConfig *>(page)) {
        // Passed on at each opening, since setPrompter may have changed it after the sub-page was
        // made. The raw pointer is handed over, so it is null while no prompter has been set.
        routing->setPrompter(_prompter);
        routing->setDevice(request.device);
        return request.device != nullptr;
    }
    if (auto *logo = qobject_cast<LogoUploader *>(page)) {
        logo->setPrompter(_prompter);
        logo->setDevice(request.device);
        return request.device != nullptr;
    }
    return false;
}

void DM::_buildForm()
{
    _groupListLayout = new QVBoxLayout;
    _groupListLayout->setContentsMargins(0, 0, 0, 0);
    _groupListLayout->setSpacing(0);
    _groupListLayout->setSizeConstraint(QLayout::SetMaximumSize);
    _hubListLayout = new QVBoxLayout;
    _hubListLayout->setContentsMargins(0, 0, 0, 0);
    _hubListLayout->setSpacing(5);
    _hubListLayout->setSizeConstraint(QLayout::SetMaximumSize);
    // The end of the slide between the group view and the hub view is what triggers ui_resetUI for
    // the new view; the switch itself only empties the old one.
    connect(_form->stkLeft, &SlidingStackedWidget::animationStart, this, &DM::slidingStackedAction);
    connect(_form->stkLeft, &SlidingStackedWidget::animationFinished, this, &DM::slidingStackedAnimationFinished);

    for (QScrollArea *area : {_form->scrGroupList, _form->scrZpLiveHubList})
        area->setStyleSheet(QStringLiteral("QScrollArea{background-color: transparent;}"));
    for (QWidget *contents : {_form->scrollAreaWidgetContents, _form->scrollAreaWidgetContents_2})
        contents->setStyleSheet(QStringLiteral("QWidget{background-color: transparent;}"));
    _form->scrollAreaWidgetContents_2->setLayout(_hubListLayout);

    _form->wgGroupChange->hide();
    // Status texts carry addresses and server reasons: never read as markup.
    _form->lbMsg->setTextFormat(Qt::PlainText);
    _form->scrollAreaWidgetContents->setLayout(_groupListLayout);
    // Dropping a device on an entry changes its group. All Devices names no group to change to, so
    // it refuses drops, while the unassigned entry below takes them.
    _form->btn_allDevices->setAcceptDrops(false);
    connect(_form->btn_allDevices, &QPushButton::clicked, this, &DM::ui_onAllDevicesClicked);
    connect(_form->btn_unassigned_group, &QPushButton::clicked, this, &DM::ui_onUnassignedDevicesClicked);
    connect(_form->btn_unassigned_group, &GroupItemUI::table_item_dropped, this, &DM::ui_onGroupItemDroppedByTableItem);
    _wireDragReports(_form->btn_unassigned_group, _form->scrGroupList);
    connect(_form->btnUnassignedZpLiveDevies, &GroupItemUI::table_item_dropped, this,
            &DM::ui_onZpLiveHubItemDroppedByTableItem);
    _wireDragReports(_form->btnUnassignedZpLiveDevies, _form->scrZpLiveHubList);
    _form->btnAllZpLiveDevices->setAcceptDrops(false);

    _flatTable = new DeviceListUI(this);
    connect(_flatTable, &DeviceListUI::editDevice, this, &DM::ui_onEditDevice);
    connect(_flatTable, &DeviceListUI::changeDeviceIdleMode, this, &DM::ui_onChangeDeviceIdleMode);
    connect(_flatTable, &DeviceListUI::devicesLoadingProgress, this, &DM::ui_deviceLoadingProgress);
    // The order of the addWidget calls on stkRight is a rule: ui_refreshDeviceList picks its pages
    // by number, 0 for the flat table, 1 for the grouped one and 2 for the hub table.
    _form->stkRight->addWidget(_flatTable);
    _groupedTable = new GroupedDeviceListUI(this);
    connect(_groupedTable, &GroupedDeviceListUI::editDevice, this, &DM::ui_onEditDevice);
    connect(_groupedTable, &GroupedDeviceListUI::changeDeviceIdleMode, this, &DM::ui_onChangeDeviceIdleMode);
    connect(_groupedTable, &GroupedDeviceListUI::devicesLoadingProgress, this, &DM::ui_deviceLoadingProgress);
    _form->stkRight->addWidget(_groupedTable);
    // Page 2 is the hub table of the installed factory; without one a hub shows its devices in
    // the flat table.
    const DMHubTable::Factory hubFactory = DMHubTable::factory();
    _hubTableWidget = hubFactory ? hubFactory(this) : nullptr;
    // The factory returns a plain widget, so the cast checks that it really offers the hub table's
    // interface. If it does not, or there is no factory, an empty widget takes the place: page 2
    // still exists, and a null _hubTable is the sign to use the flat table.
    _hubTable = dynamic_cast<DMHubTable *>(_hubTableWidget);
    if (!_hubTable) {
        delete _hubTableWidget;
        _hubTableWidget = new QWidget(this);
    } else {
        // Connected by name, because the interface type is not the one that declares the signal. A
        // hub table therefore has to provide changeDeviceIdleMode(int) with exactly this
        // signature.
        connect(_hubTableWidget, SIGNAL(changeDeviceIdleMode(int)), this, SLOT(ui_onChangeDeviceIdleMode(int)));
    }
    _form->stkRight->addWidget(_hubTableWidget);
    _form->stkLeft->setAnimation(QEasingCurve::InOutExpo);
    _form->stkLeft->setSpeed(300);

    _busyDialog = new MaskingDialog(this);
    _busyDialog->hide();
    _pageOverlay = new QLightBoxWidget(this);
    _overlayLayout = new QVBoxLayout;
    _pageOverlay->setLayout(_overlayLayout);
    _pageOverlay->hide();

    connect(NotifyAddrChange::getInstance(), &NotifyAddrChange::addrChange, this, &DM::addrChange);

    // Each timer calls a static entry with the page as its context, and the entry casts the
    // context back and calls the member. A timer added here also belongs in the list below and in
    // the destructor's list, or it would fire without a context or outlive the page.
    _duplicateHintTimer.function = &DM::_duplicateHintEntry;
    _duplicateScanTimer.function = &DM::_duplicateScanEntry;
    _statusTimer.function = &DM::_statusEntry;
    _resetTimer.function = &DM::_resetEntry;
    _refreshTimer.function = &DM::_refreshEntry;
    _groupCountsTimer.function = &DM::_groupCountsEntry;
    _groupFillTimer.function = &DM::_groupFillEntry;
    for (TimerCallback *timer : {&_duplicateHintTimer, &_duplicateScanTimer, &_statusTimer, &_resetTimer, &_refreshTimer,
                                 &_groupCountsTimer, &_groupFillTimer}) {
        timer->context = this;
        // The code that starts these timers for a single run sets remaining to 1 again right
        // before timer.start; a new start should do the same.
        timer->remaining = 1;
    }
    _groupFillTimer.remaining = -1;

    _form->wgGroupListTitle->hide();
    _form->cbMultiGroupSelect->hide();
    // The group buttons stay off until a load has finished, as there is no list to act on before
    // that; onLoadDataFinished turns them on.
    for (QPushButton *button : {static_cast<QPushButton *>(_form->btnGroupActionsNew), _form->btnGroupActions}) {
        button->setEnabled(false);
        button->setToolTip(message(171));
    }
    // The stored sort type is passed to the menu raised by 2, so a stored 0 arrives as 2 and a
    // stored 1 as 3.
    _form->btnGroupActionsNew->setMenuLayout(isMultiGroupSelect(), groupListSetting(MySetting::SortType).toInt() + 2,
                                             {&DM::_groupActionsStateEntry, this});
    connect(_form->btnGroupActionsNew, &GroupActionsButton::onItemSelected, this, &DM::groupActionsMenuClicked);
    connect(_form->btnGroupActionsNew, &GroupActionsButton::sortTypeChanged, this, &DM::groupActionsMenuSortTypeChanged);
    connect(_form->btnGroupActionsNew, &GroupActionsButton::multipleSelectionModeChanged, this,
            &DM::groupActionsMenuMultiSelModeChanged);
    if (ToolBar *toolBar = ToolBar::instance())
        toolBar->setActionsEnabled(false);
    GroupNameSource::setInstance(_groupNames.get());
}

// An index out of range and a kind that could not be made both give null, so callers need one
// check.
QWidget *DM::subPage(int kind) const
{
    return kind >= 0 && kind < _subPages.size() ? _subPages.at(kind) : nullptr;
}

// Gives the text without the six spaces that ui_showStatusMessage appends, so callers can compare
// it with the message they expect.
QString DM::statusText() const
{
    QString text = _form->lbMsg->text();
    if (text.endsWith(StatusPadding))
        text.chop(StatusPadding.size());
    return text;
}

// The label's colour is the only record of the message's kind: this works as long as
// ui_showStatusMessage writes the word red into the style sheet of errors and of nothing else.
// Clearing the text leaves the style, so an empty label still reports the kind of its last
// message.
bool DM::isStatusError() const
{
    return _form->lbMsg->styleSheet().contains(QLatin1String("red"));
}

WindowPrompter *DM::prompter() const
{
    return _prompter ? _prompter : WindowPrompter::standard();
}

// The prompter stays the caller's and has to outlive its use here. Null goes back to the standard
// one.
void DM::setPrompter(WindowPrompter *prompter)
{
    _prompter = prompter;
}

// The new values count from the next start of each timer; one already running keeps the delay it
// was started with.
void DM::setDelays(int statusClearMs, int resetMs, int groupCountsMs)
{
    _statusClearMs = statusClearMs;
    _resetMs = resetMs;
    _groupCountsMs = groupCountsMs;
}

// Reads a mark on the device instead of searching the list, which keeps it cheap for hooks that
// run per device. The mark is written by a rebuild and may outlast a list that was merely cleared,
// so code that goes on to change the counts also looks the device up in _currentDevices.
bool DM::isInCurrentList(const Device *device)
{
    return device && device->info()->userData(inListRegister().key()).toBool();
}

// An empty name asks for the devices that are in no group, or in no hub in the hub view; the
// unassigned entry is filled that way.
QList<Device *> DM::devicesOfGroupOrHub(const QString &name) const
{
    return isHubMode() ? _devicesOfHub(deviceList(), name) : _devicesOfGroup(deviceList(), name);
}

// Timers.

void DM::_statusEntry(void *context)
{
    static_cast<DM *>(context)->ui_showPendingStatusMessage();
}

void DM::_resetEntry(void *context)
{
    static_cast<DM *>(context)->ui_resetUI();
}

void DM::_refreshEntry(void *context)
{
    static_cast<DM *>(context)->ui_refreshDeviceList(true);
}

void DM::_groupCountsEntry(void *context)
{
    static_cast<DM *>(context)->ui_updateGroupListItems();
}

void DM::_groupFillEntry(void *context)
{
    static_cast<DM *>(context)->_fillGroupListSlice();
}

void DM::_duplicateHintEntry(void *context)
{
    static_cast<DM *>(context)->deviceDuplicateHintCallback();
}

void DM::_duplicateScanEntry(void *context)
{
    static_cast<DM *>(context)->_updateDuplicateHint();
}

void DM::_hubReplyEntry(void *context, const QString &message, bool isError, int status, int cmd, int subopt,
                        const QByteArray *data)
{
    static_cast<DM *>(context)->zpLiveStatusCallback(message, isError, status, cmd, subopt, data);
}

// Entering, leaving and refreshing the page.

void DM::ui_init()
{
    qDebug() << "DM::ui_init";
    // Must come before the refresh, which returns at once while the page is inactive.
    _pageActive = true;
    _scrollToGroupName.clear();
    ui_refreshDeviceList(true);
}

// Loading stops but the rows stay, so the tables are not emptied on leaving. Once _pageActive is
// false, a refresh that is still due does nothing, and ui_init makes up for it on return.
void DM::ui_unInit()
{
    qDebug() << "DM::ui_unInit";
    _scrollToGroupName.clear();
    _stopTables(false);
    _groupFillTimer.timer.stop();
    // Nobody sees the hub's state on another page; its members are not asked for it every second.
    stopHubStatusMonitor();
    detachHubDevices();
    _pageActive = false;
}

// Calls made in the same pass of the event loop restart one timer, so a burst ends in a single
// refresh.
void DM::ui_defferRefreshDeviceList()
{
    _refreshTimer.remaining = 1;
    _refreshTimer.timer.start(0);
}

void DM::ui_defferRefreshDeviceListCallback()
{
    ui_refreshDeviceList(true);
}

void DM::ui_defferResetUI()
{
    startGroupListReset(_resetMs);
}

// Shares its timer with ui_defferRefreshDeviceList: the later call wins, so a longer delay given
// here also postpones a refresh that was due at once.
void DM::startDeviceListRefresh(int msecs)
{
    _refreshTimer.remaining = 1;
    _refreshTimer.timer.start(msecs);
}

void DM::startGroupListReset(int msecs)
{
    _resetTimer.remaining = 1;
    _resetTimer.timer.start(msecs);
}

// Loading stops before the rows are cleared, so a load under way cannot put rows back into an
// emptied table. clearRows is needed wherever the devices themselves are about to go or the view
// changes, because the rows refer to them.
void DM::_stopTables(bool clearRows)
{
    _flatTable->stopLoading();
    _groupedTable->stopLoading();
    if (_hubTable)
        _hubTable->deactivate();
    if (clearRows) {
        _flatTable->clearRows();
        _groupedTable->clearRows();
    }
}

void DM::ui_refreshDeviceList(bool save_file)
{
    // A refresh during an open sub-page is dropped, not queued, together with the save it would
    // ask for. ui_onSubDialogClose schedules a new refresh for that reason.
    if (!_pageActive || _pageOverlay->isVisibleTo(this))
        return;
    _stopTables(false);
    rebuildCurrentDeviceList();
    const int groupCount = int(groups().size());
    // A selection is one of the two named values or an index into groups(). An index left over
    // from a longer list is not listed: with 3 groups, 3 is already out of range. The current list
    // then stays empty, no table loads and the save at the end is not asked for either.
    const bool listed = _selection == AllDevices || _selection == UnassignedDevices
        || (_selection >= 0 && _selection < groupCount);
    if (!isHubMode()) {
        if (ToolBar *toolBar = ToolBar::instance())
            toolBar->setFirmwareUpdateEnabled(!_currentDevices->isEmpty());
        qDebug() << "DM::ui_refreshDeviceList startLoadingDevices start";
        if (!listed)
            return;
        if (_selection >= 0) {
            _form->stkRight->setCurrentIndex(1);
            _groupedTable->startLoadingDevices(groups().at(_selection));
        } else {
            _form->stkRight->setCurrentIndex(0);
            _flatTable->startLoadingDevices();
        }
        qDebug() << "DM::ui_refreshDeviceList startLoadingDevices end";
        ui_updateGroupListItems();
    } else {
        qDebug() << "DM::ui_refreshDeviceList startLoadingDevices start";
        const QList<Device *> all = deviceList();
        // Set on all of the manager's devices, not just the listed ones, and again at each
        // refresh, so a device added since the last one reports its replies to the page too.
        for (Device *device : all)
            device->setReplyCallback({&DM::_hubReplyEntry, this}, InteractiveCmdHandler::AllCodes, nullptr);
        if (!listed)
            return;
        // In the hub view groups() holds hubs, and the cast confirms it for the chosen entry. A
        // failed cast, a negative selection or a missing hub table all lead to the flat table.
        auto *hub = _selection >= 0 && _hubTable ? dynamic_cast<ZpLiveHub *>(groups().at(_selection)) : nullptr;
        if (hub) {
            _form->stkRight->setCurrentIndex(2);
            _hubTable->showDevices(hub);
        } else {
            _form->stkRight->setCurrentIndex(0);
            _flatTable->startLoadingDevices();
        }
        qDebug() << "DM::ui_refreshDeviceList startLoadingDevices end";
        updateHubListItems();
    }
    if (save_file)
        startSaveTimer(0);
}

void DM::slidingStackedAction(int, int) {}

void DM::slidingStackedAnimationFinished(int)
{
    ui_resetUI();
}

// Works in three steps: take every device out of the list and note its present status, collect the
// devices of the selection, then mark and count those. The stored status is the base _recount
// later works from, so it has to be written in the same run as the counts.
void DM::rebuildCurrentDeviceList()
{
    const int inList = inListRegister().key();
    const int lastStatus = lastStatusRegister().key();
    const QList<Device *> all = deviceList();
    for (Device *device : all) {
        device->info()->setUserData(lastStatus, deviceConnectStatus(device));
        device->info()->setUserData(inList, false);
    }
    // The hub table's hooks go with its list. The device tables take their own off when they
    // reload, and the grouped table keeps its rows' reply listeners, with what they show and
    // await, over a reload that lists their devices again.
    if (isHubMode())
        detachHubDevices();
    _currentDevices->clear();

    const QList<Group *> listed = groups();
    if (_selection == AllDevices) {
        *_currentDevices = devices();
    } else if (_selection == UnassignedDevices) {
        // In the hub view, of the devices All Devices lists: one that cannot join a hub is not
        // waiting for one.
        *_currentDevices = isHubMode() ? _devicesOfHub(devices(), QString()) : devicesOfGroupOrHub(QString());
    } else if (_selection >= 0 && _selection < listed.size()) {
        // With multiple selection on, the list is made of the checked groups; the selected entry
        // alone does not decide it.
        if (isMultiGroupSelect())
            _collectCheckedGroups(listed);
        else
            *_currentDevices = devicesOfGroupOrHub(listed.at(_selection)->info()->value(Group::e_Name));
    }

    // Status 0 counts as online, 1 as idle and the rest as offline: four devices with 0, 0, 1 and
    // 2 give 2 online, 1 idle and 1 offline.
    _onlineCount = 0;
    _idleCount = 0;
    _offlineCount = 0;
    for (Device *device : std::as_const(*_currentDevices)) {
        device->info()->setUserData(inList, true);
        switch (deviceConnectStatus(device)) {
        case 0: ++_onlineCount; break;
        case 1: ++_idleCount; break;
        default: ++_offlineCount; break;
        }
    }
}

// Moves a device from the bucket it was counted in to the one it belongs in now, and returns true
// if a count changed. With 5 online and 1 offline, a device going from stored status 0 to 2 leaves
// 4 and 2. A device outside the list only gets its stored status updated. One without a stored
// status is taken as unchanged.
bool DM::_recount(Device *device)
{
    const int key = lastStatusRegister().key();
    const int now = deviceConnectStatus(device);
    const QVariant stored = device->info()->userData(key);
    device->info()->setUserData(key, now);
    // The mark rules out most devices cheaply; the search then confirms that the device is still
    // in the list, since lowering a count for one that was never added would make it wrong.
    if (!isInCurrentList(device) || !_currentDevices->contains(device))
        return false;
    const int before = stored.isValid() ? stored.toInt() : now;
    if (before == now)
        return false;
    // The order of the buckets matches the status numbers, and a status above 2 is held at
    // offline, as in the switch of rebuildCurrentDeviceList.
    int *buckets[] = {&_onlineCount, &_idleCount, &_offlineCount};
    --*buckets[qBound(0, before, 2)];
    ++*buckets[qBound(0, now, 2)];
    return true;
}

void DM::onDeviceDataCompletion(Device *) {}

void DM::onDeviceOnline(Device *device)
{
    ZpLiveManagerUI::onDeviceOnline(device);
    _onConnectionChanged(device);
}

void DM::onDeviceOffline(Device *device)
{
    ZpLiveManagerUI::onDeviceOffline(device);
    _onConnectionChanged(device);
}

void DM::_onConnectionChanged(Device *device)
{
    // Counted before the signal goes out, so a receiver that reads the counts sees the new ones.
    const bool changed = _recount(device);
    // Every entry of the group list counts online devices; a burst of changes gives one update.
    // The timer is not pushed back by later changes: a fleet that never stops changing would
    // otherwise never see its counts.
    if (!_groupCountsTimer.timer.isActive()) {
        _groupCountsTimer.remaining = 1;
        _groupCountsTimer.timer.start(_groupCountsMs);
    }
    if (changed)
        Q_EMIT currentDevicesStatusCountChanged();
}

void DM::onDeviceIdleModeChanged(Device *device)
{
    ZpLiveManagerUI::onDeviceIdleModeChanged(device);
    if (_recount(device))
        Q_EMIT currentDevicesStatusCountChanged();
}

void DM::onDeviceTypeVersionVerified(Device *device)
{
    ZpLiveManagerUI::onDeviceTypeVersionVerified(device);
    // A device that turns out to support hubs joins the hub view's lists.
    if (isHubMode() && device->isZpLiveHubSupported())
        startDeviceListRefresh(HubDeviceRefreshMs);
    Q_EMIT deviceVerified(device);
    if (isInCurrentList(device))
        Q_EMIT currentDeviceVerified(device);
}

void DM::onDeviceFeatureListUpdated(Device *device)
{
    ZpLiveManagerUI::onDeviceFeatureListUpdated(device);
    // A device's feature list may arrive after its check and only then show that it supports
    // hubs: the hub view's counts take it in, and so does its list of all or unassigned devices.
    if (isHubMode() && device->isZpLiveHubSupported()) {
        updateHubListItems();
        // Only the lists of all and of unassigned devices can gain a device this way. The list of
        // a chosen hub depends on membership, which a feature list does not change.
        if (_selection < 0 && !isInCurrentList(device))
            startDeviceListRefresh(HubDeviceRefreshMs);
    }
    Q_EMIT deviceFeatureListUpdated(device);
    if (isInCurrentList(device))
        Q_EMIT currentDeviceFeatureListUpdated(device);
}

void DM::onDeviceInstalled(Device *device)
{
    // A device that joins is in no list and counted nowhere until the next rebuild.
    device->info()->setUserData(inListRegister().key(), false);
    // An empty value makes _recount take the device's first status as no change. A number left
    // over from earlier would make it move a count the device was never part of.
    device->info()->setUserData(lastStatusRegister().key(), QVariant());
    Q_EMIT deviceInstalled(device);
}

// Takes the device out of the list and the counts before the signals go out, so receivers already
// see the page without it. The count signal follows only if the device was listed.
void DM::onDeviceUninstalled(Device *device)
{
    const qsizetype index = isInCurrentList(device) ? _currentDevices->indexOf(device) : -1;
    if (index >= 0) {
        _currentDevices->removeAt(index);
        device->info()->setUserData(inListRegister().key(), false);
        int *buckets[] = {&_onlineCount, &_idleCount, &_offlineCount};
        const QVariant stored = device->info()->userData(lastStatusRegister().key());
        // Lowers the bucket the device was last counted in, not the one of its present status. If
        // it was counted online and has dropped off since without a recount, using the live status
        // would lower offline and leave online one too high.
        --*buckets[qBound(0, stored.isValid() ? stored.toInt() : deviceConnectStatus(device), 2)];
    }
    Q_EMIT deviceUninstalled(device);
    if (index >= 0)
        Q_EMIT currentDevicesStatusCountChanged();
}

void DM::onDeviceIpChanged(Device *device)
{
    Q_EMIT deviceIpChanged(device);
}

// The hint is scheduled only when the manager has taken the device; a refused one changes no list
// and cannot make a duplicate.
bool DM::addDevice(Device *device)
{
    if (!ZpLiveManagerUI::addDevice(device))
        return false;
    _scheduleDuplicateHint();
    return true;
}

bool DM::removeDevice(Device *device)
{
    if (!ZpLiveManagerUI::removeDevice(device))
        return false;
    _scheduleDuplicateHint();
    return true;
}

void DM::_scheduleDuplicateHint()
{
    // Grouping the whole list per added or removed device would make a burst quadratic; one
    // pass after the burst tells the same.
    _duplicateScanTimer.remaining = 1;
    _duplicateScanTimer.timer.start(0);
}

void DM::_updateDuplicateHint()
{
    // A load adds devices one by one; the hint is worked out once it has ended.
    if (isLoadingData())
        return;
    bool duplicates = false;
    // The answer goes out with the signal and is not kept: _duplicatesPresent belongs to the path
    // of the request and save hooks, which also shows a box, and is left alone here.
    groupDuplicateRecords(deviceList(), &duplicates);
    Q_EMIT deviceDuplicateHint(duplicates);
}

// The device list's current devices.

void DM::detachCurrentDevices()
{
    // A copy, so the loop stays valid if detaching a device leads to a change of the page's own
    // list.
    const QList<Device *> devices = *_currentDevices;
    for (Device *device : devices) {
        device->detachFromPage();
        device->info()->setUserData(localUpgradeLinkKey(), QVariant());
    }
}

// A delay of 0 or more starts a timer and returns; the timer calls this method with -1, which does
// the work. The devices are those listed when the timer fires, not at the time of the call. A page
// deleted in between cancels it, being the timer's context.
void DM::refreshCurrentDeviceData(int delay)
{
    if (delay >= 0) {
        QTimer::singleShot(delay, this, [this] { refreshCurrentDeviceData(-1); });
        return;
    }
    const QList<Device *> devices = *_currentDevices;
    for (Device *device : devices) {
        qDebug() << "refreshCurrentDeviceData" << device->getInfo(Info::e_Device_IP);
        device->refreshInfo();
    }
}

void DM::addrChange(const QNetworkInterface &, const QString &, const QString &new_v4ip)
{
    // An empty address means the interface has lost its IPv4 address, and there is nothing to
    // refresh over it.
    if (!new_v4ip.isEmpty())
        refreshCurrentDeviceData(AddressChangeRefreshMs);
}

// The hub view.

void DM::enterHubMode()
{
    if (isHubMode())
        return;
    _switchHubView(true);
}

void DM::leaveHubMode()
{
    if (!isHubMode())
        return;
    // The busy dialog stays up while a hub is still busy; the load and save hooks apply the same
    // test before they take it down.
    if (busyHub().isEmpty())
        ui_setProgressDialogVisible(false);
    stopHubStatusMonitor();
    _switchHubView(false);
}

// The old view is dismantled completely before the manager changes mode, because groups() and the
// group names mean hubs afterwards and the old rows and counts would no longer match them. The
// slide comes last, and its end fills the new view through ui_resetUI.
void DM::_switchHubView(bool hub)
{
    _scrollToGroupName.clear();
    detachHubDevices();
    _currentDevices->clear();
    _onlineCount = _idleCount = _offlineCount = 0;
    _form->stkRight->setCurrentIndex(0);
    _stopTables(true);
    _groupFillTimer.timer.stop();
    if (hub)
        ZpLiveManagerUI::enterHubMode();
    else
        ZpLiveManagerUI::leaveHubMode();
    _form->stkLeft->slideInIdx(hub ? 1 : 0, hub ? SlidingStackedWidget::RightToLeft : SlidingStackedWidget::LeftToRight);
}

void DM::updateZpLiveHubListItems()
{
    updateHubListItems();
}

// Requests.

bool DM::removeGroup(Group *group)
{
    // The position has to be read before the base call, which takes the group out of the list.
    // During a load or the teardown the whole list is replaced anyway, so the selection is not
    // adjusted.
    if (const int position = int(groups().indexOf(group)); position >= 0 && !isLoadingData() && !_closing)
        handleGroupListSelectionProcessDelete(group, position);
    return ZpLiveManagerUI::removeGroup(group);
}

// The new value goes into a clone of the device's information, and the clone travels with the
// request, so the device itself is not changed here. An empty result means that nothing was sent;
// the reason is then already on the status line.
DeviceManager::pResult DM::requestDeviceInfoChange(Device *device, int index, const QString &text)
{
    if (!device || !device->info())
        return {};
    const pDeviceChanges changes(device->info()->clone());
    changes->setValue(index, text);
    pResult request = requestChangeDevice(device, changes);
    if (!request)
        _showRefusedRequest();
    return request;
}

DeviceManager::pResult DM::requestRemoveDeviceFromPage(Device *device)
{
    if (!device)
        return {};
    pResult request = requestRemoveDevice(device);
    if (!request)
        _showRefusedRequest();
    return request;
}

void DM::_showRefusedRequest()
{
    ui_showStatusMessage(refusedRequestText(), true);
}

// The general refusal text, followed by the one for a missing write right when that is the cause.
// The device editor shows the same text in a box.
QString DM::refusedRequestText()
{
    QString text = message(79);
    if (!mayWrite())
        text += QStringLiteral(": ") + message(44);
    return text;
}

void DM::showEditorWarning(QWidget *parent, const QString &text)
{
    prompter()->warning(parent, QStringLiteral("Zelo Fleet Console"), text);
}

// Shows a text and starts the timer that clears it again. An empty text clears the label at once
// and starts no timer.
void DM::ui_showStatusMessage(const QString &text, bool isError)
{
    if (text.isEmpty()) {
        _form->lbMsg->clear();
        return;
    }
    _form->lbMsg->setStyleSheet(isError ? QStringLiteral("QLabel{color: red;}") : QStringLiteral("QLabel{color: blue;}"));
    // The padding keeps the text off the progress bar beside it.
    _form->lbMsg->setText(text + StatusPadding);
    // The timer's entry is ui_showPendingStatusMessage: with nothing posted meanwhile it clears
    // the label, which is how a message disappears after _statusClearMs.
    _statusTimer.remaining = 1;
    _statusTimer.timer.start(_statusClearMs);
}

// Keeps one pending text, so of several posted in the same pass the last one is shown. The timer
// is the one that clears the label; starting it anew replaces the clearing that was due.
void DM::ui_postStatusMessage(const QString &text, bool isError)
{
    _pendingStatusText = text;
    _pendingStatusIsError = isError;
    _statusTimer.remaining = 1;
    _statusTimer.timer.start(0);
}

void DM::ui_showPendingStatusMessage()
{
    if (_pendingStatusText.isEmpty()) {
        ui_showStatusMessage(QString(), false);
        return;
    }
    // Taken out before it is shown, so the next run of the timer finds nothing pending and clears
    // the label instead of showing the text again.
    const QString text = std::exchange(_pendingStatusText, QString());
    ui_showStatusMessage(text, _pendingStatusIsError);
}

namespace {

// Records like this one travel as a plain pointer through the event loop. The entry that receives
// one owns it and has to free it on each way out.
struct QueuedMessage
{
    QString title;
    QString text;
    int kind = 1; // 1 warning, 2 critical
};

// A box of the manager's own, shown once the hook that raised it has returned.
struct ManagerBox
{
    // Lets the entry notice that the page was deleted while the box waited; the plain context
    // pointer could not tell.
    QPointer<DM> page;
    int icon = 0;
    QString title;
    QString text;
};

// The outcome of an export (kind 0) or of an import that added nothing (kind 1).
struct TransferResult
{
    int kind = 0;
    int devices = 0;
    int groups = 0;
    int error = 0;
};

} // namespace

void DM::queueWarningMessage(const QString &title, const QString &text)
{
    SingleShotDataCallback::post(&DM::_queuedMessageEntry, this, new QueuedMessage{title, text, 1});
}

// For callers that may run without a page. With a null context the entry does not drop the
// message, but shows it through the prompter of a page made meanwhile or, failing that, the
// standard one.
void DM::showWarningLater(const QString &title, const QString &text)
{
    if (DM *dm = existingInstance())
        dm->queueWarningMessage(title, text);
    else
        SingleShotDataCallback::post(&DM::_queuedMessageEntry, nullptr, new QueuedMessage{title, text, 1});
}

// Takes the record into a unique_ptr first, so the early returns free it as well. The context is
// only compared with g_instance and not used through its pointer, since the page it names may be
// gone.
void DM::_queuedMessageEntry(void *context, void *data)
{
    const std::unique_ptr<QueuedMessage> record(static_cast<QueuedMessage *>(data));
    if (!record)
        return;
    // A message of a page that has gone meanwhile goes to the log only.
    if (context && context != g_instance) {
        qInfo().noquote() << "DM: dropped message" << record->title << record->text;
        return;
    }
    WindowPrompter *prompter = g_instance ? g_instance->prompter() : WindowPrompter::standard();
    if (record->kind == 2)
        prompter->critical(CustomWindow::instance(), record->title, record->text);
    else
        prompter->warning(CustomWindow::instance(), record->title, record->text);
}

// The overlay and the busy dialog.

void DM::ui_showMaskingDialog(QWidget *subDialog)
{
    // Puts a sub-page or the busy dialog on the overlay. Adding it to the layout makes the overlay
    // its parent, which is why isBusyDialogShown asks for its visibility relative to the overlay.
    // The tool bar is off until ui_hideMaskingDialog turns it on again.
    if (!subDialog)
        return;
    if (ToolBar *toolBar = ToolBar::instance())
        toolBar->setActionsEnabled(false);
    subDialog->show();
    _overlayLayout->addWidget(subDialog);
    _shownSubPage = subDialog;
    // The overlay is in no layout of the page, so it is sized by hand at each opening. It is then
    // raised above the tables and painted at once instead of on the next pass of the event loop.
    _pageOverlay->setGeometry(0, 0, width(), height());
    _pageOverlay->show();
    _pageOverlay->raise();
    _pageOverlay->repaint();
}

// Empties the overlay whatever is on it, and is safe to call when it is empty: the loop then ends
// at once.
void DM::ui_hideMaskingDialog()
{
    while (QLayoutItem *item = _overlayLayout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->hide();
        // The widgets stay the page's; only the layout's own records go.
        delete item;
    }
    _shownSubPage = nullptr;
    _pageOverlay->hide();
    if (ToolBar *toolBar = ToolBar::instance())
        toolBar->setActionsEnabled(true);
    if (_hubListStale) {
        // Deferred so that the code closing the sub-page returns first. Both conditions are tested
        // again in the timer, because by then the list may have been rebuilt or the hub view left.
        QTimer::singleShot(0, this, [this] {
            if (_hubListStale && isHubMode())
                ui_rebuildGroupList(QString());
        });
    }
}

namespace {
// The busy dialog's last requested state, program-wide as the hooks that ask for it are.
bool g_progressDialogVisible = false;
} // namespace

// Repeated requests for the same state do nothing. If a sub-page is open, a request to show
// returns before the state is recorded, so it still reads false; the matching request to hide is
// then ignored too and does not close the user's sub-page.
void DM::ui_setProgressDialogVisible(bool visible)
{
    if (visible == g_progressDialogVisible)
        return;
    if (visible) {
        // An open sub-page stays; the busy dialog never replaces it.
        if (_pageOverlay->isVisibleTo(this))
            return;
        ui_showMaskingDialog(_busyDialog);
    } else {
        ui_hideMaskingDialog();
        _busyDialog->hide();
    }
    qDebug() << "DM::ui_setProgressDialogVisible" << (visible ? "true" : "false");
    g_progressDialogVisible = visible;
}

bool DM::isBusyDialogShown() const
{
    // isVisibleTo leaves out whether the page itself is on screen, so the answer is also right
    // while another page of the window is shown.
    return _busyDialog->isVisibleTo(_pageOverlay) && _pageOverlay->isVisibleTo(this);
}

// The tests run in order and the first failure sets the code: 17 for offline, 18 for an unknown
// type or version, 16 for an incompatible version. An offline device of unknown type is thus
// reported as offline. The warning is queued, so the caller gets its false before the box opens.
bool DM::checkDeviceReady(Device *device, bool showWarning)
{
    if (!device)
        return false;
    unsigned code = 0;
    if (!device->isOnline())
        code = 17;
    else if (!device->isTypeVersionKnown())
        code = 18;
    else if (!device->isVersionCompatible())
        code = 16;
    if (code == 0)
        return true;
    if (showWarning)
        queueWarningMessage(QStringLiteral("Zelo Fleet Console"), getGeneralErrorMsg(code));
    return false;
}

// Sub-pages.

bool DM::_openSubPage(const DMSubPageRequest &request)
{
    QWidget *page = subPage(request.kind);
    const bool own = page && _ownSubPages.value(request.kind);
    DMSubPageProvider *provider = DMSubPageProvider::instance();
    // A page made by a provider needs one to prepare it as well, so it cannot be opened once the
    // provider has been withdrawn.
    if (!page || (!own && !provider)) {
        qDebug() << "DM: sub-page" << request.kind << "is not built in";
        return false;
    }
    // Prepared before the overlay is touched: a page that refuses the request leaves the screen
    // and the tool bar as they were.
    if (own ? !_prepareOwnSubPage(page, request) : !provider->prepareSubPage(page, request))
        return false;
    ui_showMaskingDialog(page);
    return true;
}

bool DM::_openForReadyDevice(int kind, Device *device, int mode)
{
    if (!checkDeviceReady(device, true))
        return false;
    DMSubPageRequest request;
    request.kind = kind;
    request.device = device;
    request.mode = mode;
    return _openSubPage(request);
}

bool DM::ui_showDeviceSetting(Device *device)
{
    return _openForReadyDevice(DMSubPageProvider::e_DeviceSettings, device, 0);
}

bool DM::ui_showLogoUploader(Device *device)
{
    return _openForReadyDevice(DMSubPageProvider::e_LogoUploader, device, 0);
}

bool DM::ui_showModeratorCredentials(Device *device)
{
    return _openForReadyDevice(DMSubPageProvider::e_Credentials, device, 0);
}

// Opens the same sub-page as the moderator credentials; mode 1 instead of 0 tells it to show the
// RFID login.
bool DM::ui_showRfidLogin(Device *device)
{
    return _openForReadyDevice(DMSubPageProvider::e_Credentials, device, 1);
}

bool DM::ui_showRoutingTableConfig(Device *device)
{
    return _openForReadyDevice(DMSubPageProvider::e_RoutingTable, device, 0);
}

bool DM::ui_showSlideshow(Device *device)
{
    return _openForReadyDevice(DMSubPageProvider::e_Signage, device, 1);
}

// Opens without the readiness test of the other single-device pages, so an offline device can be
// edited and a new one typed in. A false result means that the editor did not take the device, and
// a new one is still the caller's to delete.
bool DM::openDeviceEditor(bool isNew, Device *device)
{
    DMSubPageRequest request;
    request.kind = DMSubPageProvider::e_DeviceEditor;
    request.device = device;
    request.isNew = isNew;
    return _openSubPage(request);
}

// The index counts in _currentDevices. It may come from a row that a rebuild has overtaken, so it
// is checked before use.
void DM::ui_onEditDevice(int dev_idx)
{
    if (dev_idx < 0 || dev_idx >= _currentDevices->size())
        return;
    openDeviceEditor(false, _currentDevices->at(dev_idx));
}

namespace {
// Requests for several devices also skip the readiness test; the sub-page receives the devices as
// listed, offline ones included.
DMSubPageRequest listRequest(int kind, const QList<Device *> &devices, int mode, const QString &caption = QString())
{
    DMSubPageRequest request;
    request.kind = kind;
    request.devices = devices;
    request.mode = mode;
    request.caption = caption;
    return request;
}
} // namespace

void DM::ui_showModeratorCredentialsForDevices(const QList<Device *> &devices)
{
    _openSubPage(listRequest(DMSubPageProvider::e_Credentials, devices, 0));
}

void DM::ui_showRfidLoginForDevices(const QList<Device *> &devices)
{
    _openSubPage(listRequest(DMSubPageProvider::e_Credentials, devices, 1));
}

void DM::ui_showSlideshowForDevices(const QList<Device *> &devices, const QString &caption)
{
    _openSubPage(listRequest(DMSubPageProvider::e_Signage, devices, 1, caption));
}

void DM::ui_showSleepTimerForDevices(const QList<Device *> &devices)
{
    // The page's title names the groups the devices come from.
    _openSubPage(listRequest(DMSubPageProvider::e_DeviceSettings, devices, 1, currentGroupTitle()));
}

// Shares the device settings page with two other callers and differs in the mode: 0 for the
// settings of one device, 1 for the sleep timer, 2 for the blue light filter.
void DM::ui_showBlueLightFilterForDevices(const QList<Device *> &devices)
{
    _openSubPage(listRequest(DMSubPageProvider::e_DeviceSettings, devices, 2, currentGroupTitle()));
}

void DM::ui_showConfigHomeScreenUI(const QList<Device *> &devices, const QString &caption)
{
    qDebug().noquote() << "ui_showConfigHomeScreenUI group_name: " << QStringLiteral("\"%1\"").arg(caption);
    DMSubPageProvider *provider = DMSubPageProvider::instance();
    QWidget *page = provider ? provider->createSubPage(DMSubPageProvider::e_HomeScreenConfig, this) : nullptr;
    if (!page) {
        qDebug() << "DM: the home-screen configuration is not built in";
        return;
    }
    // The one sub-page made per opening: it goes when it closes.
    connect(page, SIGNAL(sig_aboutToClose()), this, SLOT(ui_hideMaskingDialog()));
    // Deleted later, not at once, because the signal comes from the page's own code, which still
    // has to return.
    connect(page, SIGNAL(sig_aboutToClose()), page, SLOT(deleteLater()));
    // A page that refuses has not been shown and will send no closing signal, so it is deleted
    // directly here.
    if (!provider->prepareSubPage(page, listRequest(DMSubPageProvider::e_HomeScreenConfig, devices, 1, caption))) {
        delete page;
        return;
    }
    ui_showMaskingDialog(page);
}

// A negative index makes a new group, any other edits the group at that place in groups(). The new
// group is kept in _newGroup, in no list, until ui_onSubDialogClose learns whether it was
// accepted.
void DM::ui_showGroupUI(int index)
{
    DMSubPageRequest request;
    request.kind = DMSubPageProvider::e_GroupEditor;
    request.allDevices = devices();
    // Tested before a group is made, so that a build without the editor does not leave an unused
    // one behind.
    if (!subPage(request.kind)) {
        qDebug() << "DM: the group editor is not built in";
        return;
    }
    if (index < 0) {
        // A group left from an earlier opening that did not end in a close is deleted here before
        // its pointer is overwritten.
        delete std::exchange(_newGroup, nullptr);
        _newGroup = createGroup();
        if (!_newGroup)
            return;
        _newGroup->setChangeHook(groupInfoChangeCallback());
        request.isNew = true;
        request.group = _newGroup;
    } else {
        const QList<Group *> listed = groups();
        if (index >= listed.size())
            return;
        request.group = listed.at(index);
    }
    _openSubPage(request);
}

void DM::showGroupUI(int index)
{
    ui_showGroupUI(index);
}

// Common end of the sub-pages: clears the overlay, hides the page named by sender, settles who
// owns a new group, and then asks for a refresh and for the next pending sub-page. The names in
// the table have to match what the sub-pages send with their closing signal.
void DM::ui_onSubDialogClose(const QString &sender, bool isOK)
{
    qDebug().noquote() << "DM::ui_onSubDialogClose" << QStringLiteral("\"%1\"").arg(sender) << isOK;
    ui_hideMaskingDialog();
    static const QList<QPair<QString, int>> names = {
        {QStringLiteral("DeviceUI"), DMSubPageProvider::e_DeviceEditor},
        {QStringLiteral("DeviceSetting"), DMSubPageProvider::e_DeviceSettings},
        {QStringLiteral("ModeratorCredentials"), DMSubPageProvider::e_Credentials},
        {QStringLiteral("RoutingTableConfig"), DMSubPageProvider::e_RoutingTable},
        {QStringLiteral("LogoUploader"), DMSubPageProvider::e_LogoUploader},
        {QStringLiteral("Slideshow"), DMSubPageProvider::e_Signage},
        {QStringLiteral("Group"), DMSubPageProvider::e_GroupEditor},
    };
    for (const auto &[name, kind] : names) {
        if (name == sender) {
            if (QWidget *page = subPage(kind))
                page->hide();
            break;
        }
    }
    if (sender == QLatin1String("Group")) {
        // A cancelled new group is deleted here. For a cancelled edit _newGroup is null and the
        // delete does nothing, so the group being edited stays.
        if (!isOK)
            delete std::exchange(_newGroup, nullptr);
        else if (_newGroup)
            // The group editor's add request owns it now.
            _newGroup = nullptr;
        else
            _showEditedGroup();
    }
    // What the sub-page changed shows in the list, and a page that asked to come back opens.
    ui_defferRefreshDeviceList();
    QTimer::singleShot(0, this, &DM::ui_defferShowMaskingUI);
}

// An edited group may have a new name: its entry shows it at once, and the list laid out again
// scrolls to it, without waiting for the save to rebuild the list.
void DM::_showEditedGroup()
{
    _groupListRelayout = true;
    if (!_editedGroupItem)
        return;
    // The entry's index is a place in groups() and is checked against the present list, which may
    // have become shorter while the editor was open.
    const int index = _editedGroupItem->getIndex();
    const QList<Group *> listed = groups();
    if (index < 0 || index >= listed.size())
        return;
    const QString name = listed.at(index)->info()->value(Group::e_Name);
    _scrollToGroupName = name;
    _editedGroupItem->setObjectName(name);
    _editedGroupItem->setName(name);
    _editedGroupItem->update();
}

// Requests wait in order and one is opened per call of ui_defferShowMaskingUI. While a sub-page is
// open the entry stays queued, and the close of that page triggers the next try.
void DM::ui_pushPendingSubDialog(int kind, Device *device)
{
    _pendingSubDialogs.append({kind, QPointer<Device>(device)});
    QTimer::singleShot(0, this, &DM::ui_defferShowMaskingUI);
}

void DM::ui_defferShowMaskingUI()
{
    if (_pageOverlay->isVisibleTo(this) || _pendingSubDialogs.isEmpty())
        return;
    const auto [kind, device] = _pendingSubDialogs.takeFirst();
    // A device removed meanwhile has no page to come back to.
    if (!device || !deviceList().contains(device.data()))
        return;
    if (kind == e_PendingDeviceSetting)
        ui_showDeviceSetting(device.data());
    else if (kind == e_PendingRoutingTable)
        ui_showRoutingTableConfig(device.data());
}

// A total of 0 resets the bar and a current of 0 starts a new run. For 40 devices, (40, 0) sets
// the range and full opacity, the calls up to (40, 39) move the bar, and (40, 40) fills it and
// starts the fade.
void DM::ui_deviceLoadingProgress(int total, int current)
{
    QProgressBar *bar = _form->pbarDeviceListLoading;
    // Made once, at the first report. The bar owns the effect from setGraphicsEffect on; the fades
    // work on its opacity.
    if (!_loadingEffect) {
        _loadingEffect = new QGraphicsOpacityEffect(bar);
        _loadingEffect->setOpacity(1.0);
        bar->setGraphicsEffect(_loadingEffect);
    }
    if (total == 0) {
        bar->setValue(0);
        return;
    }
    if (current == 0) {
        bar->setRange(0, total);
        bar->setValue(0);
        // A fade from the previous run may still be going and would make the new bar transparent,
        // so it is removed before the opacity is set back. Deleting null is harmless on the first
        // run.
        delete _loadingFade.data();
        _loadingEffect->setOpacity(1.0);
        return;
    }
    bar->setValue(current);
    if (current == total) {
        delete _loadingFade.data();
        _loadingFade = new QPropertyAnimation(_loadingEffect, "opacity", this);
        _loadingFade->setDuration(LoadingFadeMs);
        _loadingFade->setStartValue(1.0);
        _loadingFade->setEndValue(0.0);
        _loadingFade->setEasingCurve(QEasingCurve::OutBack);
        _loadingFade->start();
    }
}

// The display question.

void DM::ui_onChangeDeviceIdleMode(int dev_idx)
{
    // Asked outside the table's event handler, for the device the click was on.
    if (dev_idx < 0 || dev_idx >= _currentDevices->size())
        return;
    // The device is remembered instead of its index, which a rebuild may give to another device
    // before the timer fires. If the device has gone or left the list, the click is dropped.
    const QPointer<Device> device(_currentDevices->at(dev_idx));
    QTimer::singleShot(0, this, [this, device] {
        const qsizetype index = device ? _currentDevices->indexOf(device.data()) : -1;
        if (index >= 0)
            changeDeviceIdleMode(int(index));
    });
}

namespace {
// The user count matters only if the handler supports command 10; without that support the device
// is treated as having no users.
bool hasConnectedUsers(Device *device, InteractiveCmdHandler *handler)
{
    return handler->isSupported(10, -1) && device->getInfo(Device::DeviceInfo::e_Device_UserNumber).toInt() > 0;
}
} // namespace

// Asks whether to switch the display and sends the command once the user agrees and access to the
// settings is granted. Both waits can change things: the device pointer is tested after each, and
// the handler and the user count are read again before the command goes out.
void DM::changeDeviceIdleMode(int index)
{
    if (index < 0 || index >= _currentDevices->size())
        return;
    const QPointer<Device> device(_currentDevices->at(index));
    const QString title = QStringLiteral("%1(%2)").arg(device->getInfo(Info::e_Device_Name), device->getInfo(Info::e_Device_IP));
    QSharedPointer<InteractiveCmdHandler> handler = device->commandHandler(1);
    if (!handler || !handler->isSupported(39, -1) || !device->isOnline())
        return;
    const QString busy = message(118);
    if (hasConnectedUsers(device.data(), handler.data())) {
        queueWarningMessage(title, busy);
        return;
    }
    // Read once, before the question, and used for both the question and the command. What is sent
    // thus matches what the user agreed to, even if the display changed while the question was
    // open: an awake device gets setSleepState(true), a sleeping one false.
    const bool awake = device->isAwake();
    const QString question = message(awake ? 147 : 146).arg(title);
    const bool yes = _askIdleMode(title, question);
    // The device may have gone while the question was open.
    if (!yes || !device)
        return;
    const Device::AuthResultEx access = Device::requestSettingsAccess(device.data(), Device::e_BindToNextOperation);
    if (access.status != 0 || !device)
        return;
    handler = device->commandHandler(1);
    if (!handler)
        return;
    if (hasConnectedUsers(device.data(), handler.data())) {
        queueWarningMessage(title, busy);
        return;
    }
    handler->setSleepState(awake);
}

bool DM::_askIdleMode(const QString &title, const QString &question)
{
    // On the heap: the page may take its children with it while the dialog runs.
    const QPointer<DeviceIdleModeDialog> dialog = new DeviceIdleModeDialog(this);
    dialog->setWindowTitle(title);
    dialog->setMessage(question);
    const int answer = dialog->exec();
    // exec runs its own event loop. If the page was deleted in it, the dialog went too, and the
    // method must return without touching either.
    if (!dialog)
        return false;
    delete dialog.data();
    return answer == QDialog::Accepted;
}

// The database hooks.

void DM::setReadyDelays(int firstLoadMs, int laterMs)
{
    g_firstReadyMs = firstLoadMs;
    g_readyMs = laterMs;
}

void DM::setFirstLoad(bool first)
{
    g_firstLoad = first;
}

bool DM::isFirstLoad()
{
    return g_firstLoad;
}

void DM::_emitReadyAfter(int msecs)
{
    // One single-shot timer, so a load that ends while an earlier ready signal is still due
    // replaces it instead of adding a second.
    _readyTimer.start(msecs);
}

// These lists are filled by the finished add, remove and change requests and hold plain pointers,
// so they are emptied when a fresh load makes their contents meaningless.
void DM::clearPendingChanges()
{
    _addedGroups.clear();
    _removedGroups.clear();
    _changedGroups.clear();
    _addedDevices.clear();
    _removedDevices.clear();
    _changedDevices.clear();
}

void DM::onLoadDataBegin(int mode)
{
    ZpLiveManagerUI::onLoadDataBegin(mode);
    qDebug() << "DM::onLoadDataBegin" << mode;
    if (mode == 1)
        ui_setProgressDialogVisible(true);
    ui_showStatusMessage(message(48), false);
    // Timers whose work reads the lists are stopped, as those are about to be replaced. The status
    // timer runs on, since its text still has to clear, and the duplicate scan returns by itself
    // while a load is in progress.
    for (TimerCallback *timer : {&_duplicateHintTimer, &_resetTimer, &_refreshTimer, &_groupCountsTimer, &_groupFillTimer})
        timer->timer.stop();
    // The lists show nothing of the lists being replaced.
    _stopTables(true);
    clearGroupList();
    _currentDevices->clear();
    _onlineCount = _idleCount = _offlineCount = 0;
}

// Splits by storage. A local database finishes in the first branch whether or not it could be
// read. With a backend a failure returns early, and it does so before g_firstLoad is cleared, so
// the next load that succeeds still sets up the user menu and the buttons as a first one.
void DM::onLoadDataFinished(int result)
{
    ZpLiveManagerUI::onLoadDataFinished(result);
    qDebug() << "DM::onLoadDataFinished" << result;
    if (busyHub().isEmpty())
        ui_setProgressDialogVisible(false);
    if (ToolBar *toolBar = ToolBar::instance())
        toolBar->setActionsEnabled(true);
    _updateDuplicateHint();
    if (result == 0)
        _tellUnwatchedDevices();

    if (!backendEnabled()) {
        clearPendingChanges();
        _selection = AllDevices;
        // After a failed local load the group options stay off; a later save that succeeds turns
        // them on in onSaveDataFinished.
        if (result == 0)
            _form->btnGroupActionsNew->setEnabled(true);
        _form->btnGroupActions->setEnabled(true);
        startGroupListReset(0);
        if (result == 0) {
            ui_showStatusMessage(message(49), false);
        } else {
            ui_showStatusMessage(message(257), true);
            // Told once the load has ended, from the event loop: the next save moves the file aside.
            if (!lastLoadError().isEmpty()) {
                _postManagerBox(DeviceManagerMessageBox::e_Warning, message(257),
                    tr("%1\n\nThe file is kept as it is. The next change saves a new device database and moves "
                       "this file aside as:\n%2")
                        .arg(lastLoadError(), QDir::toNativeSeparators(lastLoadAsidePath())));
            }
        }
        // The longer-standing first-load delay is used just for a first load that found devices;
        // an empty list goes by g_readyMs like later loads.
        const bool first = std::exchange(g_firstLoad, false);
        _emitReadyAfter(first && !deviceList().isEmpty() ? g_firstReadyMs : g_readyMs);
        return;
    }

    if (result != 0) {
        resetToAllDevices();
        if (result == 9) {
            ui_showStatusMessage(message(257), true);
            return;
        }
        ui_showStatusMessage(message(81), true);
        // Result 6 is passed on as a lost connection, 1 and 8 as an expired session. Other
        // failures get the status text alone, and 9 has its own text above.
        if (result == 6)
            Q_EMIT databaseConnectionDown();
        else if (result == 1 || result == 8)
            Q_EMIT databaseSessionExpired();
        return;
    }

    if (std::exchange(g_firstLoad, false)) {
        clearPendingChanges();
        setupUserInfoUI();
        _form->btnGroupActionsNew->setEnabled(true);
        _form->btnGroupActions->setEnabled(true);
        _selection = AllDevices;
        startGroupListReset(0);
        _emitReadyAfter(deviceList().isEmpty() ? g_readyMs : g_firstReadyMs);
    } else {
        resetToAllDevices();
        _emitReadyAfter(g_readyMs);
    }
    ui_showStatusMessage(message(49), false);
}

void DM::_showSaveResult(int error)
{
    if (backendEnabled())
        ui_showStatusMessage(saveDataResultText(error), error != 0);
    else if (error != 0)
        ui_showStatusMessage(message(259), true);
    else
        ui_showStatusMessage(message(258), false);
}

void DM::onSaveDataBegin(int mode)
{
    ZpLiveManagerUI::onSaveDataBegin(mode);
    qDebug() << "DM::onSaveDataBegin" << mode;
    if (backendEnabled())
        ui_showStatusMessage(message(48), false);
    if (mode == 1)
        ui_setProgressDialogVisible(true);
    Q_EMIT saveDataBegin();
}

void DM::onSaveDataPartiallyFinished(int error)
{
    ZpLiveManagerUI::onSaveDataPartiallyFinished(error);
    // The save is still under way, so unlike in onSaveDataFinished the busy dialog is left up and
    // queued requests are not started.
    _handleSaveDataFinished(error);
    _showSaveResult(error);
    Q_EMIT saveDataPartiallyFinished(error);
}

void DM::onSaveDataFinished(int error)
{
    ZpLiveManagerUI::onSaveDataFinished(error);
    if (busyHub().isEmpty())
        ui_setProgressDialogVisible(false);
    _handleSaveDataFinished(error);
    _showSaveResult(error);
    // A load that failed left the group options off; a database saved since is sound again.
    if (error == 0 && !backendEnabled())
        _form->btnGroupActionsNew->setEnabled(true);
    Q_EMIT saveDataFinished(error);
    // Runs only if duplicates were noted before, and writes the new answer into the same flag. If
    // the user has removed the double, the flag turns false, the timer's entry sends the hint with
    // false and shows its box, and the next save finds the flag false and does not repeat it.
    if (error == 0 && _duplicatesPresent) {
        groupDuplicateRecords(deviceList(), &_duplicatesPresent);
        _duplicateHintTimer.remaining = 1;
        _duplicateHintTimer.timer.start(0);
    }
    // Requests queued while the save ran go now.
    if (hasQueuedRequests())
        startDefferTimer(0);
}

void DM::saveDataBeginEvent()
{
    qDebug() << "DM::saveDataBeginEvent";
}

void DM::saveDataPartiallyFinishedEvent(int error)
{
    qDebug() << "DM::saveDataPartiallyFinishedEvent" << error;
}

void DM::saveDataFinishedEvent(int error)
{
    // The pending hub session action is the manager's (it runs once the hub's new source is
    // saved); the page only tells the window that the data is ready again.
    qDebug() << "DM::saveDataFinishedEvent" << error;
    // Its own single shot: a save never moves the ui_ready of a load that is still due.
    QTimer::singleShot(g_readyMs, this, &DM::ui_ready);
}

// Turns a request's code into a status text. changeBusy is set for change requests, where a record
// that is just being written counts as busy like the server does; for adds and removes that code
// gets message 45.
void DM::_showRequestFailure(const pResult &request, bool changeBusy)
{
    const QString failed = message(79);
    QString text;
    const int code = request->code;
    if (code == e_ServerBusy || (changeBusy && code == e_RecordBeingWritten))
        text = (backendInUse() ? failed + QStringLiteral(": ") : QString()) + message(56);
    else if (code == e_NoPermission)
        text = failed + QStringLiteral(": ") + message(44);
    else if (code == e_SyncRequired)
        text = failed;
    else
        text = message(45);
    ui_showStatusMessage(text, true);
}

// A finished add is noted for the save that follows, and a device that has duplicates starts the
// delayed hint. Several such adds in a row restart the timer, so they end in one hint.
void DM::onAddRequestFinished(const pResult &request)
{
    if (request->code == e_Done) {
        if (Group *group = request->group())
            _addedGroups.append(group);
        if (Device *device = request->device()) {
            _addedDevices.append(device);
            const pDuplicateList duplicates = _DupHandler::duplicateListOf(device);
            if (duplicates && !duplicates->isEmpty()) {
                _duplicatesPresent = true;
                _duplicateHintTimer.remaining = 1;
                _duplicateHintTimer.timer.start(_duplicateHintDelayMs);
            }
        }
        ZpLiveManagerUI::onAddRequestFinished(request);
        return;
    }
    _showRequestFailure(request, false);
    // The manager deletes the object made for the failed add, unless it is listed already.
    ZpLiveManagerUI::onAddRequestFinished(request);
}

void DM::onRemoveRequestFinished(const pResult &request)
{
    ZpLiveManagerUI::onRemoveRequestFinished(request);
    if (request->code != e_Done) {
        _showRequestFailure(request, false);
        return;
    }
    if (Group *group = request->group())
        _removedGroups.append(group);
    if (Device *device = request->device())
        _removedDevices.append(device);
}

void DM::onChangeRequestFinished(const pResult &request)
{
    ZpLiveManagerUI::onChangeRequestFinished(request);
    if (request->code != e_Done) {
        _showRequestFailure(request, true);
        return;
    }
    if (Group *group = request->group())
        _changedGroups.append(group);
    if (Device *device = request->device())
        _changedDevices.append(device);
}

void DM::onDeviceIdChanged(Device *device)
{
    ZpLiveManagerUI::onDeviceIdChanged(device);
    Q_EMIT deviceIdChanged(device);
    const pDuplicateList duplicates = _DupHandler::duplicateListOf(device);
    if (duplicates && !duplicates->isEmpty()) {
        _duplicatesPresent = true;
        _duplicateHintTimer.remaining = 1;
        _duplicateHintTimer.timer.start(_duplicateHintDelayMs);
    }
}

// The signal goes out either way, while the box appears only when no duplicates are left.
void DM::deviceDuplicateHintCallback()
{
    qDebug() << "DM::deviceDuplicateHintCallback";
    Q_EMIT deviceDuplicateHint(_duplicatesPresent);
    if (!_duplicatesPresent)
        prompter()->information(this, message(224), message(227));
}

void DM::onDatabaseConnectionDown()
{
    ZpLiveManagerUI::onDatabaseConnectionDown();
    ui_showStatusMessage(message(81), true);
    Q_EMIT databaseConnectionDown();
}

void DM::onUserDataUpdateFinished(int request, int status)
{
    ZpLiveManagerUI::onUserDataUpdateFinished(request, status);
    qDebug() << "DM::onUserDataUpdateFinished" << status;
    // The backend answers a changed password with 1 or 2; the manager's own success is 0.
    if (status == 0 || status == 1 || status == 2)
        ui_showStatusMessage(message(33), false);
    else
        ui_showStatusMessage(message(34), true);
}

void DM::onDatabaseSyncRequired()
{
    ZpLiveManagerUI::onDatabaseSyncRequired();
    Q_EMIT databaseSyncRequired();
}

void DM::onDatabaseSessionExpired()
{
    ZpLiveManagerUI::onDatabaseSessionExpired();
    Q_EMIT databaseSessionExpired();
}

void DM::databaseSync()
{
    // A sync is a complete reload: the load hooks empty the lists and fill them again.
    startLoadTimer(0);
}

void DM::onImportXmlDataProceedNotify(int code, int devicesRead, int groupsRead, const pPendingResults &deviceResults,
                                      const pPendingResults &groupResults)
{
    qInfo() << "DM::onImportXmlDataProceedNotify";
    _tellUnwatchedDevices();
    // An import that read entries but added none is reported like one that failed, at once; there
    // is no save to wait for.
    const bool added = (deviceResults && !deviceResults->isEmpty()) || (groupResults && !groupResults->isEmpty());
    if (code == 0 && added) {
        // The waiter reports the import once the save it asks for has finished.
        if (auto *waiter = startImportReport(this, backendInUse(), code, devicesRead, groupsRead, deviceResults, groupResults)) {
            // As a child of the page, the waiter goes with it if the awaited save does not come.
            waiter->setParent(this);
            connect(this, &DM::saveDataBegin, waiter, &__ImportXmlDataSaveFinishedWaiter::slot_onSaveDataBegin);
            connect(this, &DM::saveDataFinished, waiter, &__ImportXmlDataSaveFinishedWaiter::slot_onSaveDataFinished);
        }
        return;
    }
    SingleShotDataCallback::post(&DM::_transferResultEntry, this, new TransferResult{1, devicesRead, groupsRead, code});
}

void DM::_tellUnwatchedDevices()
{
    const int unwatched = unwatchedDeviceCount();
    // Told when the number rises from zero and not again until it has been back to zero: 0, 5, 7
    // gives one box, at 5, while 0, 5, 0, 3 gives a second one at 3.
    const bool tell = unwatched > 0 && _unwatchedTold == 0;
    _unwatchedTold = unwatched;
    if (!tell)
        return;
    const long limit = Platform::openFileLimit();
    qWarning() << "DM:" << unwatched << "of" << deviceList().size() << "devices are not watched; open file limit" << limit;
    _postManagerBox(DeviceManagerMessageBox::e_Warning, deviceUnwatchedText(),
        tr("%1 of the %2 devices are listed and kept in the device database, but not watched: the open-file "
           "limit of this computer (%3) leaves no sockets for them. Raise the limit and start ZeloDesk again "
           "to watch every device.")
            .arg(unwatched)
            .arg(deviceList().size())
            .arg(limit));
}

void DM::_postManagerBox(int icon, const QString &title, const QString &text)
{
    SingleShotDataCallback::post(&DM::_managerBoxEntry, this, new ManagerBox{this, icon, title, text});
}

void DM::_managerBoxEntry(void *context, void *data)
{
    const std::unique_ptr<ManagerBox> box(static_cast<ManagerBox *>(data));
    if (!box)
        return;
    // A box of a page that has gone meanwhile goes to the log only.
    if (!context || !box->page) {
        qInfo().noquote() << "DM: dropped message" << box->title << box->text;
        return;
    }
    DeviceManagerMessageBox::show(box->icon, box->title, box->text, message(140));
}

void DM::onExportXmlDataFinishedNotify(int status, int deviceCount, int groupCount)
{
    qInfo() << "DM::onExportXmlDataFinishedNotify" << status << deviceCount << groupCount;
    // Shown from the event loop, not from inside the file worker's completion.
    SingleShotDataCallback::post(&DM::_transferResultEntry, this, new TransferResult{0, deviceCount, groupCount, status});
}

// The context is tested for null but not used, so a page deleted meanwhile does no harm: the boxes
// need nothing from it.
void DM::_transferResultEntry(void *context, void *data)
{
    const std::unique_ptr<TransferResult> record(static_cast<TransferResult *>(data));
    if (!context || !record)
        return;
    using Box = DeviceManagerMessageBox;
    if (record->kind == 1) {
        Box::show(Box::e_Warning, message(261), message(record->error != 0 ? 269 : 268), message(140));
    } else if (record->error == 0) {
        Box::show(Box::e_Information, message(262), message(270).arg(record->devices), message(140));
    } else {
        // The file store leaves an earlier file at the target as it was.
        Box::show(Box::e_Warning, message(262), message(259), message(140));
    }
}

// Adding devices.

int DM::addDevice(const Device::DeviceInfo *source, bool openForm)
{
    // Returns 0 when the editor has opened or an add request is on its way, which does not yet
    // mean that the device was added, and -1 when nothing was started. The new device belongs to
    // this method until the editor or the request takes it; each failing path deletes it.
    Device *device = createDevice();
    if (!device)
        return -1;
    if (source) {
        for (int index = 0; index < Info::e_Device_InfoCount; ++index)
            device->setInfo(index, source->value(index));
    }
    if (openForm) {
        // The device editor owns the new device from here: it adds or deletes it.
        if (openDeviceEditor(true, device))
            return 0;
        delete device;
        return -1;
    }
    // With a backend in use, a missing write right or a pending sync is known beforehand and
    // refused with its own text before a request is made.
    if (backendInUse()) {
        QString refusal;
        if (!mayWrite())
            refusal = message(79) + QStringLiteral(": ") + message(44);
        else if (isSyncRequired())
            refusal = message(79);
        if (!refusal.isEmpty()) {
            ui_showStatusMessage(refusal, true);
            delete device;
            return -1;
        }
    }
    const pResult request = requestAddDevice(device);
    if (!request) {
        _showRefusedRequest();
        delete device;
        return -1;
    }
    request->completion = {&DM::_addResultEntry, this};
    return 0;
}

void DM::_addResultEntry(void *context, Result *result)
{
    auto *dm = static_cast<DM *>(context);
    if (!dm || !result || result->code != e_DeviceIdExists)
        return;
    // Refused because a managed device bears the same id: nobody else holds this device (the
    // editor keeps its own for Replace), so it goes here, once, after the device's own event
    // handling has returned.
    Device *device = result->device();
    if (!device || dm->deviceList().contains(device))
        return;
    const QString address = device->getInfo(Info::e_Device_IP);
    // Cleared so that the finished request no longer points to a device that is about to be
    // deleted.
    result->target = nullptr;
    device->deleteLater();
    dm->ui_showStatusMessage(message(296) + QStringLiteral(": ") + address, true);
}

int DM::newDeviceBulk(const QList<const Device::DeviceInfo *> &sources)
{
    // The number of sockets is a 16-bit value, so a longer list is held at 65535 instead of
    // wrapping round: 70000 sources ask for 65535 sockets, where a plain cast would ask for 4464.
    const quint16 sockets = createBulkSockets(quint16(qMin<qsizetype>(sources.size(), 0xffff)));
    qDebug() << "newDeviceBulk _createBulkDeviceSockets" << sockets;
    for (const Device::DeviceInfo *source : sources)
        addDevice(source, false);
    // The result does not tell how many devices were taken; refusals of single devices show on the
    // status line.
    return 0;
}

DeviceManager::pResult DM::requestCurrentDeviceInfoChange(int index, int infoIndex, const QString &text)
{
    if (index < 0 || index >= _currentDevices->size())
        return {};
    return requestDeviceInfoChange(_currentDevices->at(index), infoIndex, text);
}

// The signed-in user.

std::optional<UserRecord> DM::userRecord()
{
    RemoteStorageAccess *storage = storageAccess();
    const QSharedPointer<UserData> user = storage ? storage->context()->currentUser() : QSharedPointer<UserData>();
    // Without the sign-in's account and the service's information there is nothing true to show.
    const DataStorageSessionProvider *provider = dataStorageSessionProvider();
    const auto session = provider ? provider->sessionInfo() : QSharedPointer<const DataStorageSessionProvider::SessionRecord>();
    const auto service = provider ? provider->systemInfo() : QSharedPointer<const DataStorageSessionProvider::ServiceRecord>();
    // Any one of the three missing means there is no complete sign-in, and the caller gets no
    // record instead of one with gaps.
    if (!user || !session || !service)
        return std::nullopt;
    const int role = user->value(UserData::e_user_class).toInt();
    bool understood = false;
    const UserProfile profile = UserProfile::fromText(user->value(UserData::e_login_info), &understood);
    static const QMap<int, QString> authorities = {
        {0, QStringLiteral("Administrator")},
        {1, QStringLiteral("General")},
        {2, QStringLiteral("Guest")},
        {99, QStringLiteral("Power User")},
    };

    UserRecord record;
    // The name as the user typed it: a directory account is known to the backend by its GUID.
    record.name = session->loginName;
    if (session->directoryLogin)
        record.domain = service->domain;
    record.authority = authorities.value(role);
    record.exclusive_mode = storage->context()->userBasedAccess();
    // The rights come from the class map of the user's role. Without class maps the four right
    // fields keep their initial values.
    if (!service->classMaps.isEmpty()) {
        const AccessRights rights(_classMapOf(KeyValueText(service->classMaps, true), role));
        record.device_query = rights.value(AccessRights::rightName(0));
        record.device_set = rights.value(AccessRights::rightName(1));
        record.server_read = rights.value(AccessRights::rightName(2));
        record.server_modify = rights.value(AccessRights::rightName(3));
    }
    // Only local users can reset a password here, and not as Guest (2) or Power User (99): a local
    // user with role 0 or 1 may, a directory user may not whatever the role.
    record.may_reset_password = profile.value(UserProfile::e_Type) == QLatin1String("Local User") && role != 99 && role != 2;
    return record;
}

void DM::setupUserInfoUI()
{
    const std::optional<UserRecord> record = userRecord();
    if (!record)
        return;
    const DataStorageSessionProvider *provider = dataStorageSessionProvider();
    const auto service = provider ? provider->systemInfo() : QSharedPointer<const DataStorageSessionProvider::ServiceRecord>();
    if (service && !service->serviceSettings.isEmpty()) {
        const SystemInfo info(service->serviceSettings);
        qInfo() << "setupUserInfoUI SystemInfo";
        for (int key = SystemInfo::e_Version; key <= SystemInfo::e_DataEncoding; ++key)
            qInfo() << SystemInfo::keys[key].name << info.value(key);
    } else {
        qInfo() << "setupUserInfoUI SystemInfo not found!!!";
    }
    if (ToolBar *toolBar = ToolBar::instance()) {
        // Made once per run, on the first load; the user menu's layout owns it from here on.
        ToolBarResetPasswordDeletgate *reset = nullptr;
        if (g_resetPasswordFactory) {
            RemoteStorageAccess *storage = storageAccess();
            const QSharedPointer<DataObj> user =
                storage ? QSharedPointer<DataObj>(storage->context()->currentUser()) : QSharedPointer<DataObj>();
            reset = g_resetPasswordFactory(user, userDataHandler(), this);
        }
        // The record is a local value and its address is valid for this call only, so the tool bar
        // must not hold on to the pointer.
        toolBar->setLoginInfo(&*record, reset);
        toolBar->setActionsEnabled(true);
    }
}

// Read when the first successful load from a backend sets up the user menu. A factory set after
// that is not asked, and without one the tool bar gets a null delegate.
void DM::setResetPasswordDelegateFactory(ResetPasswordDelegateFactory factory)
{
    g_resetPasswordFactory = factory;
}
