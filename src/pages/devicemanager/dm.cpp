#include "pages/devicemanager/dm.h"

#include "ui_dm.h"

#include <algorithm>

#include <QDebug>
#include <QPushButton>
#include <QMetaType>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include "command/interface/interactivecmdhandler.h"
#include "core/keyvaluetext.h"
#include "core/messages.h"
#include "core/mysetting.h"
#include "core/notifyaddrchange.h"
#include "device/deviceuserdata.h"
#include "devicemanager/devicemanagermessagebox.h"
#include "devicemanager/importxmldatasavefinishedwaiter.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dmsubpageprovider.h"
#include "storage/zplivehub.h"
#include "widgets/groupcomboboxitemdelegate.h"
#include "widgets/maskingdialog.h"
#include "widgets/qlightboxwidget.h"
#include "widgets/slidingstackedwidget.h"

using Info = Device::DeviceInfo;

namespace {

DM *g_instance = nullptr;
DMSubPageProvider *g_subPageProvider = nullptr;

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

DeviceUserData::AnonymousRegister &lastStatusRegister()
{
    static DeviceUserData::AnonymousRegister key;
    return key;
}

void setEntryCounts(QPushButton *entry, const QString &caption, bool editHint, int online, int total)
{
    // Names come from devices and users: never read as markup.
    entry->setText(QStringLiteral("%1 (%2/%3)").arg(caption).arg(online).arg(total));
    entry->setToolTip(plainTextToolTip(makeGroupItemToolTip(editHint, caption, online, total)));
}

int countOnline(const QList<Device *> &devices)
{
    return int(std::count_if(devices.cbegin(), devices.cend(), [](const Device *device) { return device->isOnline(); }));
}

} // namespace

namespace __DM {

// The group column's choices: the manager's group names (hub names in the hub view).
class _GroupNames final : public GroupNameSource
{
public:
    explicit _GroupNames(DM *dm) : _dm(dm) {}
    QStringList groupNames() const override { return _dm->groupNames(); }

private:
    DM *_dm;
};

} // namespace __DM

QString plainTextToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString makeGroupItemToolTip(bool editHint, const QString &name, int online, int total)
{
    QString tip = QStringLiteral("%1 (%2:%3 / %4:%5)")
                      .arg(name, message(1))
                      .arg(online)
                      .arg(message(173))
                      .arg(total);
    if (editHint)
        tip += QStringLiteral("\n") + message(175);
    return tip;
}

DMSubPageProvider *DMSubPageProvider::instance()
{
    return g_subPageProvider;
}

void DMSubPageProvider::setInstance(DMSubPageProvider *provider)
{
    g_subPageProvider = provider;
}

DM *DM::instance()
{
    if (!g_instance)
        new DM;
    return g_instance;
}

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
    g_instance = this;
    if (!QMetaType::fromName("pQObject").isValid())
        qRegisterMetaType<QObject *>("pQObject");
    _form->setupUi(this);
    _createSubPages();
    _buildForm();
    // Loading begins on the next pass of the event loop, with the whole page in place.
    startLoadTimer(0);
}

DM::~DM()
{
    g_instance = nullptr;
    disconnect(NotifyAddrChange::getInstance(), nullptr, this, nullptr);
    for (TimerCallback *timer : {&_duplicateHintTimer, &_statusTimer, &_resetTimer, &_refreshTimer,
                                 &_groupCountsTimer, &_groupFillTimer}) {
        timer->timer.stop();
        timer->function = nullptr;
    }
    if (GroupNameSource::instance() == _groupNames.get())
        GroupNameSource::setInstance(nullptr);
    // The tables give their devices back before the devices go; the program is done with them.
    _flatTable->stopLoading();
    _flatTable->clearRows();
    _currentDevices->clear();
    clearAll();
    delete _currentDevices;
}

void DM::_createSubPages()
{
    _subPages.fill(nullptr, DMSubPageProvider::e_KindCount);
    DMSubPageProvider *provider = DMSubPageProvider::instance();
    if (!provider)
        return;
    for (int kind = 0; kind < DMSubPageProvider::e_KindCount; ++kind) {
        QWidget *page = provider->createSubPage(kind, this);
        if (!page)
            continue;
        page->hide();
        const char *closeSignal = kind == DMSubPageProvider::e_RoutingTable ? SIGNAL(close(QString, bool))
                                                                             : SIGNAL(myClose(QString, bool));
        connect(page, closeSignal, this, SLOT(ui_onSubDialogClose(QString, bool)));
        _subPages[kind] = page;
    }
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
    connect(_form->stkLeft, &SlidingStackedWidget::animationStart, this, &DM::slidingStackedAction);
    connect(_form->stkLeft, &SlidingStackedWidget::animationFinished, this, &DM::slidingStackedAnimationFinished);

    for (QScrollArea *area : {_form->scrGroupList, _form->scrZpLiveHubList})
        area->setStyleSheet(QStringLiteral("QScrollArea{background-color: transparent;}"));
    for (QWidget *contents : {_form->scrollAreaWidgetContents, _form->scrollAreaWidgetContents_2})
        contents->setStyleSheet(QStringLiteral("QWidget{background-color: transparent;}"));
    _form->scrollAreaWidgetContents_2->setLayout(_hubListLayout);

    _form->wgGroupChange->hide();
    _form->scrollAreaWidgetContents->setLayout(_groupListLayout);
    _form->btn_allDevices->setAcceptDrops(false);
    connect(_form->btn_allDevices, &QPushButton::clicked, this, &DM::ui_onAllDevicesClicked);
    connect(_form->btn_unassigned_group, &QPushButton::clicked, this, &DM::ui_onUnassignedDevicesClicked);

    _flatTable = new DeviceListUI(this);
    connect(_flatTable, &DeviceListUI::editDevice, this, &DM::ui_onEditDevice);
    connect(_flatTable, &DeviceListUI::changeDeviceIdleMode, this, &DM::ui_onChangeDeviceIdleMode);
    connect(_flatTable, &DeviceListUI::devicesLoadingProgress, this, &DM::ui_deviceLoadingProgress);
    _form->stkRight->addWidget(_flatTable);
    // The grouped table and the hub table take pages 1 and 2 once they are built; until then a
    // group or hub shows its devices in the flat table.
    _form->stkRight->addWidget(new QWidget(this));
    _form->stkRight->addWidget(new QWidget(this));
    _form->stkLeft->setAnimation(QEasingCurve::InOutExpo);
    _form->stkLeft->setSpeed(300);

    _busyDialog = new MaskingDialog(this);
    _busyDialog->hide();
    _pageOverlay = new QLightBoxWidget(this);
    _overlayLayout = new QVBoxLayout;
    _pageOverlay->setLayout(_overlayLayout);
    _pageOverlay->hide();

    connect(NotifyAddrChange::getInstance(), &NotifyAddrChange::addrChange, this, &DM::addrChange);

    _duplicateHintTimer.function = &DM::_duplicateHintEntry;
    _statusTimer.function = &DM::_statusEntry;
    _resetTimer.function = &DM::_resetEntry;
    _refreshTimer.function = &DM::_refreshEntry;
    _groupCountsTimer.function = &DM::_groupCountsEntry;
    _groupFillTimer.function = &DM::_groupFillEntry;
    for (TimerCallback *timer : {&_duplicateHintTimer, &_statusTimer, &_resetTimer, &_refreshTimer,
                                 &_groupCountsTimer, &_groupFillTimer}) {
        timer->context = this;
        timer->remaining = 1;
    }
    _groupFillTimer.remaining = -1;

    _form->wgGroupListTitle->hide();
    _form->cbMultiGroupSelect->hide();
    for (QPushButton *button : {_form->btnGroupActionsNew, _form->btnGroupActions}) {
        button->setEnabled(false);
        button->setToolTip(message(171));
    }
    if (ToolBar *toolBar = ToolBar::instance())
        toolBar->setActionsEnabled(false);
    GroupNameSource::setInstance(_groupNames.get());
}

QWidget *DM::subPage(int kind) const
{
    return kind >= 0 && kind < _subPages.size() ? _subPages.at(kind) : nullptr;
}

QString DM::statusText() const
{
    return _form->lbMsg->text();
}

WindowPrompter *DM::prompter() const
{
    return _prompter ? _prompter : WindowPrompter::standard();
}

void DM::setPrompter(WindowPrompter *prompter)
{
    _prompter = prompter;
}

void DM::setDelays(int statusClearMs, int resetMs, int groupCountsMs)
{
    _statusClearMs = statusClearMs;
    _resetMs = resetMs;
    _groupCountsMs = groupCountsMs;
}

bool DM::isInCurrentList(const Device *device)
{
    return device && device->info()->userData(inListRegister().key()).toBool();
}

QList<Device *> DM::devicesOfGroupOrHub(const QString &name) const
{
    return isHubMode() ? _devicesOfHub(deviceList(), name) : _devicesOfGroup(deviceList(), name);
}

// Timers.

void DM::_statusEntry(void *context)
{
    auto *dm = static_cast<DM *>(context);
    dm->_form->lbMsg->clear();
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
    // The group list's entries are filled by its panel; nothing is queued without it.
    static_cast<DM *>(context)->_groupFillTimer.timer.stop();
}

void DM::_duplicateHintEntry(void *context)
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
    _pageActive = true;
    _scrollToGroupName.clear();
    ui_refreshDeviceList(true);
}

void DM::ui_unInit()
{
    qDebug() << "DM::ui_unInit";
    _scrollToGroupName.clear();
    _flatTable->stopLoading();
    _groupFillTimer.timer.stop();
    detachHubDevices();
    _pageActive = false;
}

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

void DM::ui_refreshDeviceList(bool save_file)
{
    if (!_pageActive || _pageOverlay->isVisibleTo(this))
        return;
    _flatTable->stopLoading();
    rebuildCurrentDeviceList();
    const int groupCount = int(groups().size());
    const bool listed = _selection == AllDevices || _selection == UnassignedDevices
        || (_selection >= 0 && _selection < groupCount);
    if (!isHubMode()) {
        if (ToolBar *toolBar = ToolBar::instance())
            toolBar->setFirmwareUpdateEnabled(!_currentDevices->isEmpty());
        qDebug() << "DM::ui_refreshDeviceList startLoadingDevices start";
        if (!listed)
            return;
        _form->stkRight->setCurrentIndex(0);
        _flatTable->startLoadingDevices();
        qDebug() << "DM::ui_refreshDeviceList startLoadingDevices end";
        ui_updateGroupListItems();
    } else {
        qDebug() << "DM::ui_refreshDeviceList startLoadingDevices start";
        const QList<Device *> all = deviceList();
        for (Device *device : all)
            device->setReplyCallback({&DM::_hubReplyEntry, this}, InteractiveCmdHandler::AllCodes, nullptr);
        if (!listed)
            return;
        _form->stkRight->setCurrentIndex(0);
        _flatTable->startLoadingDevices();
        qDebug() << "DM::ui_refreshDeviceList startLoadingDevices end";
        updateHubListItems();
    }
    if (save_file)
        startSaveTimer(0);
}

void DM::selectGroupIndex(int index)
{
    if (_groupListEditMode)
        return;
    _form->btn_allDevices->setChecked(false);
    _form->btn_unassigned_group->setChecked(false);
    _selection = index;
    ui_refreshDeviceList(true);
}

void DM::ui_onAllDevicesClicked()
{
    _form->btn_allDevices->setChecked(true);
    _form->btn_unassigned_group->setChecked(false);
    _form->stkRight->setCurrentIndex(0);
    _selection = AllDevices;
    ui_refreshDeviceList(true);
}

void DM::ui_onUnassignedDevicesClicked()
{
    _form->btn_allDevices->setChecked(false);
    _form->btn_unassigned_group->setChecked(true);
    _form->stkRight->setCurrentIndex(0);
    _selection = UnassignedDevices;
    ui_refreshDeviceList(true);
}

void DM::on_btnAllZpLiveDevices_clicked(bool)
{
    _form->btnAllZpLiveDevices->setChecked(true);
    _form->btnUnassignedZpLiveDevies->setChecked(false);
    _selection = AllDevices;
    ui_refreshDeviceList(true);
}

void DM::on_btnUnassignedZpLiveDevies_clicked(bool)
{
    _form->btnAllZpLiveDevices->setChecked(false);
    _form->btnUnassignedZpLiveDevies->setChecked(true);
    _selection = UnassignedDevices;
    ui_refreshDeviceList(true);
}

void DM::ui_resetUI()
{
    if (!_pageActive)
        return;
    qDebug() << "DM::ui_resetUI";
    // The stored selection of the group list is restored by its panel; without it the page
    // starts from All Devices.
    if (isHubMode())
        on_btnAllZpLiveDevices_clicked(false);
    else
        ui_onAllDevicesClicked();
}

void DM::slidingStackedAction(int, int) {}

void DM::slidingStackedAnimationFinished(int)
{
    ui_resetUI();
}

void DM::rebuildCurrentDeviceList()
{
    const int inList = inListRegister().key();
    const int lastStatus = lastStatusRegister().key();
    const QList<Device *> all = deviceList();
    for (Device *device : all) {
        device->info()->setUserData(lastStatus, deviceConnectStatus(device));
        device->info()->setUserData(inList, false);
    }
    detachHubDevices();
    _currentDevices->clear();

    const QList<Group *> listed = groups();
    if (_selection == AllDevices) {
        *_currentDevices = devices();
    } else if (_selection == UnassignedDevices) {
        *_currentDevices = devicesOfGroupOrHub(QString());
    } else if (_selection >= 0 && _selection < listed.size()) {
        // Several checked groups are gathered by the group list's entries; one group here.
        *_currentDevices = devicesOfGroupOrHub(listed.at(_selection)->info()->value(Group::e_Name));
    }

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

bool DM::_recount(Device *device)
{
    const int key = lastStatusRegister().key();
    const int now = deviceConnectStatus(device);
    const QVariant stored = device->info()->userData(key);
    device->info()->setUserData(key, now);
    if (!isInCurrentList(device) || !_currentDevices->contains(device))
        return false;
    const int before = stored.isValid() ? stored.toInt() : now;
    if (before == now)
        return false;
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
    const bool changed = _recount(device);
    // Every entry of the group list counts online devices; a burst of changes gives one update.
    _groupCountsTimer.remaining = 1;
    _groupCountsTimer.timer.start(_groupCountsMs);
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
    Q_EMIT deviceFeatureListUpdated(device);
    if (isInCurrentList(device))
        Q_EMIT currentDeviceFeatureListUpdated(device);
}

void DM::onDeviceInstalled(Device *device)
{
    // A device that joins is in no list and counted nowhere until the next rebuild.
    device->info()->setUserData(inListRegister().key(), false);
    device->info()->setUserData(lastStatusRegister().key(), QVariant());
    Q_EMIT deviceInstalled(device);
}

void DM::onDeviceUninstalled(Device *device)
{
    const qsizetype index = isInCurrentList(device) ? _currentDevices->indexOf(device) : -1;
    if (index >= 0) {
        _currentDevices->removeAt(index);
        device->info()->setUserData(inListRegister().key(), false);
        int *buckets[] = {&_onlineCount, &_idleCount, &_offlineCount};
        const QVariant stored = device->info()->userData(lastStatusRegister().key());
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
    _duplicateHintTimer.remaining = 1;
    _duplicateHintTimer.timer.start(0);
}

void DM::_updateDuplicateHint()
{
    // A load adds devices one by one; the hint is worked out once it has ended.
    if (isLoadingData())
        return;
    bool duplicates = false;
    groupDuplicateRecords(deviceList(), &duplicates);
    Q_EMIT deviceDuplicateHint(duplicates);
}

// The device list's current devices.

void DM::detachCurrentDevices()
{
    const QList<Device *> devices = *_currentDevices;
    for (Device *device : devices) {
        device->detachFromPage();
        device->info()->setUserData(localUpgradeLinkKey(), QVariant());
    }
}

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
    if (!new_v4ip.isEmpty())
        refreshCurrentDeviceData(AddressChangeRefreshMs);
}

bool DM::isMultiGroupSelect()
{
    if (isHubMode())
        return false;
    const QString key = backendInUse() ? QStringLiteral("RemoteGroupListSettings") : QStringLiteral("GroupListSettings");
    const KeyValueText settings(MySetting::getInstance()->get(key, QString()), true);
    return settings.pairs.value("MultiSelect") == "True";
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
    if (busyHub().isEmpty())
        ui_setProgressDialogVisible(false);
    stopHubStatusMonitor();
    _switchHubView(false);
}

void DM::_switchHubView(bool hub)
{
    _scrollToGroupName.clear();
    detachHubDevices();
    _currentDevices->clear();
    _onlineCount = _idleCount = _offlineCount = 0;
    _form->stkRight->setCurrentIndex(0);
    _flatTable->stopLoading();
    _flatTable->clearRows();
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

void DM::updateHubListItems()
{
    _updateFixedEntries(_form->btnAllZpLiveDevices, _form->btnUnassignedZpLiveDevies, true);
    // The hub entries of the hub list get theirs from the list's panel.
}

void DM::ui_updateGroupListItems()
{
    if (isHubMode()) {
        updateHubListItems();
        return;
    }
    _updateFixedEntries(_form->btn_allDevices, _form->btn_unassigned_group, false);
}

void DM::_updateFixedEntries(QPushButton *all, QPushButton *unassigned, bool hub)
{
    const QList<Device *> everyDevice = deviceList();
    const QList<Device *> none = hub ? _devicesOfHub(everyDevice, QString()) : _devicesOfGroup(everyDevice, QString());
    setEntryCounts(all, tr("All Devices"), false, countOnline(everyDevice), int(everyDevice.size()));
    setEntryCounts(unassigned, tr("Unassigned Devices"), false, countOnline(none), int(none.size()));
}

// Requests.

void DM::processRemoveRequest(const pResult &request)
{
    if (Group *group = request ? request->group() : nullptr)
        handleGroupListSelectionProcessDelete(group, int(groups().indexOf(group)));
    ZpLiveManagerUI::processRemoveRequest(request);
}

void DM::handleGroupListSelectionProcessDelete(Group *, int idx)
{
    // The selection indexes the group list, which loses the entry at idx.
    if (idx < 0 || _selection < 0)
        return;
    if (_selection == idx)
        _selection = AllDevices;
    else if (_selection > idx)
        --_selection;
}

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
    QString text = message(79);
    if (!mayWrite())
        text += QStringLiteral(": ") + message(44);
    ui_showStatusMessage(text, true);
}

void DM::ui_showStatusMessage(const QString &text, bool isError)
{
    _form->lbMsg->setStyleSheet(isError ? QStringLiteral("color: red;") : QStringLiteral("color: blue;"));
    _form->lbMsg->setText(text);
    _statusTimer.remaining = 1;
    _statusTimer.timer.start(_statusClearMs);
}

// Sub-pages.

void DM::ui_showDeviceSetting(Device *device)
{
    if (!device || !device->isOnline())
        return;
    _openSubPage(DMSubPageProvider::e_DeviceSettings, device);
}

void DM::ui_onEditDevice(int dev_idx)
{
    if (dev_idx < 0 || dev_idx >= _currentDevices->size())
        return;
    _openSubPage(DMSubPageProvider::e_DeviceEditor, _currentDevices->at(dev_idx));
}

void DM::ui_onChangeDeviceIdleMode(int dev_idx)
{
    // The display question belongs to the idle-mode dialog, which opens from here once built.
    qDebug() << "DM::ui_onChangeDeviceIdleMode" << dev_idx;
}

void DM::_openSubPage(int kind, Device *device)
{
    QWidget *page = subPage(kind);
    DMSubPageProvider *provider = DMSubPageProvider::instance();
    if (!page || !provider) {
        qDebug() << "DM: sub-page" << kind << "is not built in";
        return;
    }
    if (provider->prepareSubPage(kind, page, device))
        ui_showMaskingDialog(page);
}

void DM::ui_showMaskingDialog(QWidget *subDialog)
{
    if (!subDialog)
        return;
    if (_shownSubPage && _shownSubPage != subDialog)
        ui_hideMaskingDialog();
    _overlayLayout->addWidget(subDialog, 0, Qt::AlignCenter);
    subDialog->show();
    _shownSubPage = subDialog;
    _pageOverlay->setGeometry(rect());
    _pageOverlay->show();
    _pageOverlay->raise();
    if (ToolBar *toolBar = ToolBar::instance())
        toolBar->setActionsEnabled(false);
}

void DM::ui_hideMaskingDialog()
{
    if (_shownSubPage) {
        _shownSubPage->hide();
        _overlayLayout->removeWidget(_shownSubPage);
        _shownSubPage = nullptr;
    }
    _pageOverlay->hide();
    if (ToolBar *toolBar = ToolBar::instance())
        toolBar->setActionsEnabled(true);
}

void DM::ui_onSubDialogClose(const QString &sender, bool isOK)
{
    qDebug() << "DM::ui_onSubDialogClose" << sender << isOK;
    ui_hideMaskingDialog();
    ui_defferRefreshDeviceList();
}

void DM::ui_deviceLoadingProgress(int total, int current)
{
    _form->pbarDeviceListLoading->setMaximum(qMax(total, 1));
    _form->pbarDeviceListLoading->setValue(current);
    _form->pbarDeviceListLoading->setVisible(current < total);
}

// The database hooks.

void DM::onLoadDataFinished(int result)
{
    ZpLiveManagerUI::onLoadDataFinished(result);
    qDebug() << "DM::onLoadDataFinished" << result;
    for (QPushButton *button : {_form->btnGroupActionsNew, _form->btnGroupActions})
        button->setEnabled(true);
    if (ToolBar *toolBar = ToolBar::instance())
        toolBar->setActionsEnabled(true);
    _selection = AllDevices;
    if (result == 0)
        ui_showStatusMessage(message(49), false);
    else
        ui_showStatusMessage(message(257), true);
    startGroupListReset(0);
    _updateDuplicateHint();
    Q_EMIT ui_ready();
}

void DM::onSaveDataBegin(int mode)
{
    ZpLiveManagerUI::onSaveDataBegin(mode);
    Q_EMIT saveDataBegin();
}

void DM::onSaveDataPartiallyFinished(int error)
{
    ZpLiveManagerUI::onSaveDataPartiallyFinished(error);
    Q_EMIT saveDataPartiallyFinished(error);
}

void DM::onSaveDataFinished(int error)
{
    ZpLiveManagerUI::onSaveDataFinished(error);
    Q_EMIT saveDataFinished(error);
    // What the save stored (added, removed, regrouped devices) shows in the list now.
    ui_refreshDeviceList(false);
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

void DM::onDatabaseConnectionDown()
{
    ZpLiveManagerUI::onDatabaseConnectionDown();
    Q_EMIT databaseConnectionDown();
}

void DM::databaseSync()
{
    startLoadTimer(0);
}

void DM::onImportXmlDataProceedNotify(int code, int devicesRead, int groupsRead, const pPendingResults &deviceResults,
                                      const pPendingResults &groupResults)
{
    qInfo() << "DM::onImportXmlDataProceedNotify";
    // The waiter reports the import once the save it asks for has finished.
    if (auto *waiter = startImportReport(this, backendInUse(), code, devicesRead, groupsRead, deviceResults, groupResults)) {
        connect(this, &DM::saveDataBegin, waiter, &__ImportXmlDataSaveFinishedWaiter::slot_onSaveDataBegin);
        connect(this, &DM::saveDataFinished, waiter, &__ImportXmlDataSaveFinishedWaiter::slot_onSaveDataFinished);
    }
}

void DM::onExportXmlDataFinishedNotify(int status, int deviceCount, int groupCount)
{
    qInfo() << "DM::onExportXmlDataFinishedNotify" << status << deviceCount << groupCount;
    // Shown from the event loop, not from inside the file worker's completion.
    QTimer::singleShot(0, this, [status, deviceCount] {
        if (status == 0) {
            DeviceManagerMessageBox::show(DeviceManagerMessageBox::e_Information, message(262),
                                          message(270).arg(deviceCount), message(140));
        } else {
            DeviceManagerMessageBox::show(DeviceManagerMessageBox::e_Warning, message(262), message(259), message(140));
        }
    });
}
