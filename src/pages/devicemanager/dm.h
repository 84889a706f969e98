#pragma once

#include <QHash>
#include <QList>
#include <QNetworkInterface>
#include <QPointer>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

#include "core/timercallback.h"
#include "devicemanager/zplivemanagerui.h"
#include "mainwindow/userrecord.h"
#include "pages/devicemanager/dmhubtable.h"
#include "pages/devicemanager/dmsubpageprovider.h"

class DataObj;
class DeviceListUI;
class GroupActionsButton;
class GroupedDeviceListUI;
class GroupItemUI;
class GroupItemUIGap;
class GroupScrollArea;
class QAbstractButton;
class MaskingDialog;
class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QPushButton;
class QLayout;
class QLightBoxWidget;
class QVBoxLayout;
class ToolBarResetPasswordDeletgate;
class UserDataHandler;
class WindowPrompter;

namespace Ui {
class DM;
}

namespace __DM {
class _GroupNames;
}

// A tool tip that shows text as it is: Qt reads a tool tip that looks like markup as rich text,
// and names come from devices and users.
QString plainTextToolTip(const QString &text);

// The tool tip of a group or hub entry: "name (Online:n / Total:m)", with the edit hint on a
// second line when editHint is set.
QString makeGroupItemToolTip(bool editHint, const QString &name, int online, int total);

// The device manager page, and the one device manager of the program: the last level of the
// manager chain, whose hooks drive the page. On the left the group list (All Devices, Unassigned
// Devices, the groups; hubs in the hub view), on the right the device table of the current
// selection, which shows the current device list. That list and its online, idle and offline
// counts follow the selection; every device event moves one device between the counts. Pages of
// later libraries open over the page under a dimming overlay, made by the installed
// DMSubPageProvider. One instance at a time (DM::instance makes it on first use); it is created
// with the main window and lives until the program ends. GUI thread only.
class DM final : public QWidget, public ZpLiveManagerUI
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DM)

public:
    static constexpr int StatusClearMs = 10000;
    static constexpr int GroupCountsDelayMs = 100;
    static constexpr int ResetDelayMs = 200;
    static constexpr int AddressChangeRefreshMs = 2000;
    static constexpr int HubDeviceRefreshMs = 100;
    // How long after a load ui_ready comes: the first load that found devices gives the
    // device connections time to settle before the window starts the services that need them.
    static constexpr int FirstReadyDelayMs = 5000;
    static constexpr int ReadyDelayMs = 1000;
    static constexpr int DuplicateHintDelayMs = 5000;
    static constexpr int LoadingFadeMs = 1000;
    // The kinds of a sub-page waiting to be re-opened.
    enum PendingSubDialog {
        e_PendingDeviceSetting = 1,
        e_PendingRoutingTable = 5,
    };
    // Selections that are no group index.
    static constexpr int AllDevices = -2;
    static constexpr int UnassignedDevices = -1;

    // The page, made on the first call (no parent).
    static DM *instance();
    // The page only if it exists; never makes one.
    static DM *existingInstance();

    // One at a time: DM::instance makes it, tests may make their own when none exists.
    DM();
    ~DM() override;

    // The current device list itself; the device tables keep the pointer.
    QList<Device *> *currentDevices() const { return _currentDevices; }
    // Gives every device of the current list back: no page hook, refresh delegate, reply
    // callback or listener, and no link to a local upgrade task remains on it.
    void detachCurrentDevices();
    // Every device of the current list refreshes its information, now (delay below 0) or after
    // delay ms.
    void refreshCurrentDeviceData(int delay);
    bool isMultiGroupSelect();
    void ui_init();
    void ui_unInit();
    void ui_defferRefreshDeviceList();
    // -2 All Devices, -1 Unassigned Devices, else the index of the selected group (hub).
    int currentSelection() const { return _selection; }
    // Selects the group (hub) at index of the manager's group list alone, as a click on its
    // entry does, and shows its devices; an index without entry selects nothing that lists.
    void selectGroupIndex(int index);
    // Rebuilds the current device list from the selection, marks its devices and recounts.
    void rebuildCurrentDeviceList();

    // The group list. A rebuild makes the group entries anew from the manager's groups and the
    // stored view state (checked, hidden) and returns the index of the entry named name (also
    // in *item), else -1; an update counts, sorts and starts the fill, which places the entries
    // (each with its drop gap) a slice of time per pass of the event loop; ui_addNextGroupItem
    // is one step of it.
    int ui_rebuildGroupList(const QString &name, GroupItemUI **item = nullptr);
    void ui_updateGroupListItems();
    void ui_addNextGroupItem();
    void clearGroupList();
    void uncheckGroupItems();
    void uncheckHubItems();
    void selectHubItem(GroupItemUI *item);
    void ui_setGroupItemChecked(QAbstractButton *button);
    // The group entries in display order once an update has run.
    const QList<GroupItemUI *> &groupItems() const { return _groupItems; }
    GroupItemUI *allDevicesItem() const;
    GroupItemUI *unassignedDevicesItem() const;
    // The hub entries of the hub list, in list order.
    QList<GroupItemUI *> hubItems() const;
    // The entries a list layout holds (shown and hidden), in layout order; its gaps left out.
    static QList<GroupItemUI *> entriesInLayout(const QLayout *layout);
    int hiddenGroupCount() const { return _hiddenGroupCount; }
    bool isGroupFillRunning() const;
    bool isGroupListRelayoutPending() const { return _groupListRelayout; }
    // Whether a reload of the shown list is due (a device's id, name or address changed).
    bool isListRefreshPending() const { return _refreshTimer.timer.isActive(); }
    // The text that names the selection, for the titles of dialogs on the current list.
    QString currentGroupTitle();
    // What the group actions menu shows: 0 multi-selection (1/0), 1 the sort id, 2 visible and 3
    // hidden groups.
    int groupActionsMenuState(int which);
    // Whether the hub has a member with a real id and a name (the hub table's Sync button).
    bool hubHasIdentifiedDevices(const QString &hub);
    // The group list's view state of this session kind (local or backend), one key of
    // MySetting::GroupListKey.
    QString groupListSetting(int key);
    void storeGroupListSetting(int key, const QString &value);
    void setGroupListEditMode(bool on) { _groupListEditMode = on; }
    bool isGroupListEditMode() const { return _groupListEditMode; }
    // The list's edit view: every group shown with its hide mark, the rest of the page dimmed
    // under the overlay with the group list left clear and the tool bar off. Apply stores the
    // hidden groups; Cancel drops the marks.
    void enterGroupListEditMode();
    void ui_showGroupListEditMask();
    void ui_hideGroupListEditMask();
    // A device row of the named table dropped on a group entry (the Unassigned Devices entry
    // clears the device's groups) or on a hub entry; drops in the edit view, from another
    // table or of a row without device do nothing.
    void dropTableRowOnGroupEntry(GroupItemUI *target, const QString &table, int row);
    void dropTableRowOnHubEntry(GroupItemUI *target, const QString &table, int row);
    // The entry with itemIndex dragged onto the drop gap of gapIndex in the manual order: the new
    // order goes into "SeqIndexes" and the list is laid out anew.
    void moveGroupEntryToGap(int gapIndex, int itemIndex);
    GroupActionsButton *groupActionsButton() const;
    GroupScrollArea *groupScrollArea() const;
    bool isPageActive() const { return _pageActive; }
    int onlineCount() const { return _onlineCount; }
    int idleCount() const { return _idleCount; }
    int offlineCount() const { return _offlineCount; }
    // Whether the device was in the current list when it was last rebuilt.
    static bool isInCurrentList(const Device *device);

    DeviceListUI *flatTable() const { return _flatTable; }
    GroupedDeviceListUI *groupedTable() const { return _groupedTable; }
    // The hub view's table (page 2 of the table stack), made by the installed DMHubTable factory;
    // null without one.
    QWidget *hubTable() const { return _hubTableWidget; }
    QLightBoxWidget *pageOverlay() const { return _pageOverlay; }
    // The sub-page of a DMSubPageProvider kind, null when none was made.
    QWidget *subPage(int kind) const;
    // The status label's text (red for errors, blue otherwise; cleared 10 s after the last).
    QString statusText() const;
    bool isStatusError() const;

    // Queues a change of one entry; a refused request is reported in the status label. Null
    // when refused.
    pResult requestDeviceInfoChange(Device *device, int index, const QString &text);
    // Queues the removal of the device; a refused request is reported in the status label.
    pResult requestRemoveDeviceFromPage(Device *device);
    // Opens the device settings page for a ready device (see checkDeviceReady).
    bool ui_showDeviceSetting(Device *device);
    // The boxes the page asks its questions with; null restores the real ones.
    WindowPrompter *prompter() const;
    void setPrompter(WindowPrompter *prompter);
    // A warning of the page's editors, over the editor that raises it.
    void showEditorWarning(QWidget *parent, const QString &text);
    // Why a request was not queued: message 79, with the missing write right when that is why.
    QString refusedRequestText();
    // Group view: the devices whose group list names the group; hub view: the hub's members. An
    // empty name gives the devices without any.
    QList<Device *> devicesOfGroupOrHub(const QString &name) const;
    // The timer periods of the status label, the deferred reset and the group counts; tests
    // shorten them.
    void setDelays(int statusClearMs, int resetMs, int groupCountsMs);
    // The ui_ready delays of every page made from now on; the program's first load is the one
    // that finds the first-load mark set.
    static void setReadyDelays(int firstLoadMs, int laterMs);
    static void setFirstLoad(bool first);
    static bool isFirstLoad();
    // Makes the tool bar's password-reset delegate for the signed-in user from the user's record
    // and the manager's user-data client, with the page as the dialog's parent. The login
    // library, above this one, supplies it; without one the user menu offers no reset.
    using ResetPasswordDelegateFactory = ToolBarResetPasswordDeletgate *(*)(const QSharedPointer<DataObj> &user,
                                                                           UserDataHandler *client, QWidget *parent);
    static void setResetPasswordDelegateFactory(ResetPasswordDelegateFactory factory);
    // The delay of the duplicate hint after an added device or an id change with duplicates.
    void setDuplicateHintDelay(int msecs) { _duplicateHintDelayMs = msecs; }

    // Data changes started by the page. addDevice makes a device (a copy of source's fields when
    // given) and opens the device editor for it (openForm) or queues its add: 0 when queued or
    // opened, -1 when refused, which deletes the device.
    int addDevice(const Device::DeviceInfo *source, bool openForm);
    int newDeviceBulk(const QList<const Device::DeviceInfo *> &sources);
    // The same as requestDeviceInfoChange for the device at index of the current list; nothing
    // outside it.
    pResult requestCurrentDeviceInfoChange(int index, int infoIndex, const QString &text);

    // The signed-in user of the backend as the tool bar shows it; none without a backend
    // sign-in.
    std::optional<UserRecord> userRecord();

    // Busy dialog and readiness.
    void ui_setProgressDialogVisible(bool visible) override;
    bool isBusyDialogShown() const;
    // Whether a sub-page may open for the device: online, identified and not too new for this
    // software. Otherwise showWarning queues a warning that says why.
    bool checkDeviceReady(Device *device, bool showWarning);

    // Sub-pages for one device; false when the device is not ready or the page declined.
    bool ui_showLogoUploader(Device *device);
    bool ui_showModeratorCredentials(Device *device);
    bool ui_showRfidLogin(Device *device);
    bool ui_showRoutingTableConfig(Device *device);
    bool ui_showSlideshow(Device *device);
    // False when the editor is not built.
    bool openDeviceEditor(bool isNew, Device *device);
    // Sub-pages for a list of devices (the group operations).
    void ui_showModeratorCredentialsForDevices(const QList<Device *> &devices);
    void ui_showRfidLoginForDevices(const QList<Device *> &devices);
    void ui_showSlideshowForDevices(const QList<Device *> &devices, const QString &caption);
    void ui_showSleepTimerForDevices(const QList<Device *> &devices);
    void ui_showBlueLightFilterForDevices(const QList<Device *> &devices);
    void ui_showConfigHomeScreenUI(const QList<Device *> &devices, const QString &caption);
    // The group editor: -1 creates a group, else edits the group at index of the group list.
    void ui_showGroupUI(int index);
    void showGroupUI(int index) override;
    // Remembers a sub-page to open again for the device once the overlay is free.
    void ui_pushPendingSubDialog(int kind, Device *device);
    int pendingSubDialogCount() const { return int(_pendingSubDialogs.size()); }
    QWidget *shownSubPage() const { return _shownSubPage; }

    // Page messages. A posted text shows from the event loop; a queued warning is a box shown
    // from the event loop, so a device callback never runs a nested event loop.
    void ui_postStatusMessage(const QString &text, bool isError);
    void queueWarningMessage(const QString &title, const QString &text);
    static void showWarningLater(const QString &title, const QString &text);
    // The on/off question for the display of the device at index of the current list.
    void changeDeviceIdleMode(int index);

    // The manager chain.
    void onDeviceDataCompletion(Device *device) override;
    void onDeviceOnline(Device *device) override;
    void onDeviceOffline(Device *device) override;
    void onDeviceIdleModeChanged(Device *device) override;
    void onDeviceTypeVersionVerified(Device *device) override;
    void onDeviceFeatureListUpdated(Device *device) override;
    bool addDevice(Device *device) override;
    bool removeDevice(Device *device) override;
    void onLoadDataBegin(int mode) override;
    void onLoadDataFinished(int result) override;
    void onAddRequestFinished(const pResult &request) override;
    void onRemoveRequestFinished(const pResult &request) override;
    void onChangeRequestFinished(const pResult &request) override;
    void onDeviceIdChanged(Device *device) override;
    void onUserDataUpdateFinished(int request, int status) override;
    void onSaveDataBegin(int mode) override;
    void onSaveDataPartiallyFinished(int error) override;
    void onSaveDataFinished(int error) override;
    void onDatabaseSyncRequired() override;
    void onDatabaseSessionExpired() override;
    void onDatabaseConnectionDown() override;
    void onImportXmlDataProceedNotify(int code, int devicesRead, int groupsRead, const pPendingResults &deviceResults,
                                      const pPendingResults &groupResults) override;
    void onExportXmlDataFinishedNotify(int status, int deviceCount, int groupCount) override;
    // Every way a group leaves passes here (the page's own requests, the backend's difference
    // poll, a remote "delete all"): the selection and the stored view state follow first. A
    // load replaces the whole list and restores the view state itself, and the page's end keeps
    // it for the next page.
    bool removeGroup(Group *group) override;
    // The hub view switch: the page's side of the chain's hub mode.
    void enterHubMode() override;
    void leaveHubMode() override;
    void updateZpLiveHubListItems() override;
    void updateHubListItems();
    int rebuildZpLiveHubList(const QString &matchName, QObject **outItem) override;
    void markGroupListForRebuild() override;
    void ui_showStatusMessage(const QString &text, bool isError) override;
    void startDeviceListRefresh(int msecs) override;
    void startGroupListReset(int msecs) override;
    void onDeviceInstalled(Device *device) override;
    void onDeviceUninstalled(Device *device) override;
    void onDeviceIpChanged(Device *device) override;

Q_SIGNALS:
    void deviceInstalled(Device *dev);
    void deviceUninstalled(Device *dev);
    void deviceVerified(Device *dev);
    void deviceIpChanged(Device *dev);
    // A device learnt its id, or its id changed in place.
    void deviceIdChanged(Device *dev);
    void deviceFeatureListUpdated(Device *dev);
    void deviceDuplicateHint(bool raise);
    void currentDevicesStatusCountChanged();
    void currentDeviceVerified(Device *device);
    void currentDeviceFeatureListUpdated(Device *device);
    void databaseSyncRequired();
    void databaseSessionExpired();
    void databaseConnectionDown();
    void ui_ready();
    void saveDataBegin();
    void saveDataPartiallyFinished(int error);
    void saveDataFinished(int error);

public Q_SLOTS:
    void databaseSync();
    void resetGroupListSelectionDefault();
    void groupActionsMenuClicked(const QString &item);
    void groupActionsMenuSortTypeChanged(int sortId);
    void groupActionsMenuMultiSelModeChanged(bool on);
    void ui_showMaskingDialog(QWidget *subDialog);
    void ui_hideMaskingDialog();
    void ui_onSubDialogClose(const QString &sender, bool isOK);

private Q_SLOTS:
    void addrChange(const QNetworkInterface &iface, const QString &old_v4ip, const QString &new_v4ip);
    void ui_onAllDevicesClicked();
    void ui_onUnassignedDevicesClicked();
    void ui_onGroupItemClicked();
    void ui_onGroupItemEdit(int index);
    void ui_onGroupItemDelete(const QString &name);
    void on_cbMultiGroupSelect_clicked(bool checked);
    void ui_onZpLiveHubItemClicked();
    void ui_onZpLiveHubItemEdit(int index);
    void ui_onZpLiveHubItemDelete(const QString &name);
    void on_btnAddZpLiveHub_clicked(bool checked);
    void handleGroupListSelectionProcessDelete(Group *g, int idx = -1);
    void on_btnGroupListEditApply_clicked();
    void on_btnGroupListEditCancel_clicked();
    void ui_onGroupItemDroppedByTableItem(const QString &table, int row);
    void ui_onZpLiveHubItemDroppedByTableItem(const QString &table, int row);
    void ui_onGroupItemUIGapDroppedByGroupItem(const QString &itemName, int itemIndex);
    void ui_onEditDevice(int dev_idx);
    void ui_onChangeDeviceIdleMode(int dev_idx);
    void ui_resetUI();
    void ui_defferResetUI();
    void ui_refreshDeviceList(bool save_file = true);
    void ui_defferRefreshDeviceListCallback();
    void ui_deviceLoadingProgress(int total, int current);
    void on_btnAllZpLiveDevices_clicked(bool checked);
    void on_btnUnassignedZpLiveDevies_clicked(bool checked);
    void slidingStackedAction(int, int);
    void slidingStackedAnimationFinished(int);
    void saveDataBeginEvent();
    void saveDataPartiallyFinishedEvent(int error);
    void saveDataFinishedEvent(int error);

private:
    friend class tst_DM;
    friend class tst_GroupListPanel;
    friend class tst_GroupListEdit;

    static void _statusEntry(void *context);
    static void _resetEntry(void *context);
    static void _refreshEntry(void *context);
    static void _groupCountsEntry(void *context);
    static void _groupFillEntry(void *context);
    static void _duplicateHintEntry(void *context);
    // Both device tables stop loading and give their devices back; with clearRows they empty too.
    void _stopTables(bool clearRows);
    static void _duplicateScanEntry(void *context);
    static void _addResultEntry(void *context, Result *result);
    static void _transferResultEntry(void *context, void *data);
    static void _queuedMessageEntry(void *context, void *data);
    // The manager's own boxes (the load's outcome, devices left unwatched) are shown from the event
    // loop, once the hook that raised them has returned: a box open at start waits for the user
    // and must hold neither the load's end, nor the ready signal that starts the listeners.
    void _postManagerBox(int icon, const QString &title, const QString &text);
    static void _managerBoxEntry(void *context, void *data);
    static void _hubReplyEntry(void *context, const QString &message, bool isError, int status, int cmd, int subopt,
                               const QByteArray *data);

    void _buildForm();
    void _createSubPages();
    // Moves a device of the current list from the count of its stored status to that of its
    // status now; true when a count changed. Stores the status either way.
    bool _recount(Device *device);
    void _switchHubView(bool hub);
    void _onConnectionChanged(Device *device);
    void _updateFixedEntries(GroupItemUI *all, GroupItemUI *unassigned, bool hub);
    // The id under which the group at position of the group list is stored in the view state:
    // its DN with the backend, else its position; empty when it has none.
    QString _storedGroupId(Group *group, int position);
    // The id an entry writes into the view state.
    QString _entryId(const GroupItemUI *item) const;
    void _setGroupEntryCounts(GroupItemUI *item, const QList<Group *> &listed);
    void _wireGroupEntry(GroupItemUI *item);
    // Connects a drop target's drag reports to the auto-scroll of the list it sits in.
    void _wireDragReports(QObject *target, GroupScrollArea *area);
    // The position in the current device list of the device shown in the table's row; -1 for
    // another table or a row without device.
    int _deviceIndexOfTableRow(const QString &table, int row, bool hub) const;
    static int _groupActionsStateEntry(void *context, int code);
    void _addGroupGap(int index);
    void _scrollToNamedEntry();
    // One pass of the fill: the steps of a slice of time, laid out once.
    void _fillGroupListSlice();
    void _showEditedGroup();
    void _removeNamedGroup(const QString &name);
    void _collectCheckedGroups(const QList<Group *> &listed);
    void _emptyGroupListLayout();
    void _selectFixedGroupEntry(GroupItemUI *item, int selection);
    void _selectFixedHubEntry(GroupItemUI *item, int selection);
    // Counts every group's members and online members in one pass over the devices.
    void _countGroupMembers();
    void _updateDuplicateHint();
    void _scheduleDuplicateHint();
    // Tells once that devices past the open-file budget are listed but not watched.
    void _tellUnwatchedDevices();
    void _showRefusedRequest();
    // Prepares the sub-page of the request's kind and shows it; false when it is not built or
    // declined.
    bool _openSubPage(const DMSubPageRequest &request);
    // The editors of devices and groups, the routing page and the home-screen image page live in
    // this library or below it: the page makes them itself when no installed provider makes its
    // own.
    QWidget *_createOwnSubPage(int kind);
    bool _prepareOwnSubPage(QWidget *page, const DMSubPageRequest &request);
    bool _openForReadyDevice(int kind, Device *device, int mode);
    void ui_defferShowMaskingUI();
    bool _askIdleMode(const QString &title, const QString &question);
    void ui_showPendingStatusMessage();
    void deviceDuplicateHintCallback();
    void clearPendingChanges();
    void resetToAllDevices();
    void _handleSaveDataFinished(int error);
    void _showSaveResult(int error);
    void _emitReadyAfter(int msecs);
    void _showRequestFailure(const pResult &request, bool changeBusy);
    void setupUserInfoUI();
    std::unique_ptr<Ui::DM> _form;
    bool _pageActive = true;
    // Set while the page goes: the groups it lets go then take nothing out of the stored view
    // state, which the next page starts from.
    bool _closing = false;
    QVBoxLayout *_overlayLayout = nullptr;
    QVBoxLayout *_groupListLayout = nullptr;
    QVBoxLayout *_hubListLayout = nullptr;
    QLightBoxWidget *_pageOverlay = nullptr;
    QList<QWidget *> _subPages;
    QList<bool> _ownSubPages;
    DeviceListUI *_flatTable = nullptr;
    GroupedDeviceListUI *_groupedTable = nullptr;
    QWidget *_hubTableWidget = nullptr;
    DMHubTable *_hubTable = nullptr;
    MaskingDialog *_busyDialog = nullptr;
    QList<Device *> *_currentDevices = new QList<Device *>;
    int _selection = AllDevices;
    int _onlineCount = 0;
    int _idleCount = 0;
    int _offlineCount = 0;
    QString _scrollToGroupName;
    bool _groupListEditMode = false;
    QList<GroupItemUI *> _groupItems;
    int _hiddenGroupCount = 0;
    // The unwatched devices the window last told of; it tells again only after they were gone.
    int _unwatchedTold = 0;
    int _groupFillIndex = 0;
    // How long the fill's last layout of the list took: a pass places entries at least twice as
    // long, so a long list is laid out a few times rather than once per slice.
    qint64 _groupFillLayoutMs = 0;
    // Read once per rebuild and handed to the entries.
    bool _backendLook = false;
    QPointer<GroupItemUI> _editedGroupItem;
    // Online and total members by group name, counted once per update of the list.
    QHash<QString, QPair<int, int>> _groupMemberCounts;
    // The same for All Devices and Unassigned Devices, from the same pass.
    QPair<int, int> _allDeviceCounts;
    QPair<int, int> _unassignedCounts;
    // Drop gaps taken out of the list, for the next fill.
    QList<GroupItemUIGap *> _spareGaps;
    QPointer<QWidget> _shownSubPage;
    std::unique_ptr<__DM::_GroupNames> _groupNames;
    WindowPrompter *_prompter = nullptr;
    QTimer _readyTimer;
    bool _duplicatesPresent = false;
    int _duplicateHintDelayMs = DuplicateHintDelayMs;
    QList<Group *> _addedGroups;
    QList<Group *> _removedGroups;
    QList<Group *> _changedGroups;
    QList<Device *> _addedDevices;
    QList<Device *> _removedDevices;
    QList<Device *> _changedDevices;
    QList<QPair<int, QPointer<Device>>> _pendingSubDialogs;
    Group *_newGroup = nullptr;
    bool _groupListRelayout = false;
    // A hub list rebuild was skipped under the overlay; it runs once the overlay is gone.
    bool _hubListStale = false;
    QString _pendingStatusText;
    bool _pendingStatusIsError = false;
    QGraphicsOpacityEffect *_loadingEffect = nullptr;
    QPointer<QPropertyAnimation> _loadingFade;

    TimerCallback _duplicateHintTimer;
    TimerCallback _duplicateScanTimer;
    TimerCallback _statusTimer;
    TimerCallback _resetTimer;
    TimerCallback _refreshTimer;
    TimerCallback _groupCountsTimer;
    TimerCallback _groupFillTimer;
    int _statusClearMs = StatusClearMs;
    int _resetMs = ResetDelayMs;
    int _groupCountsMs = GroupCountsDelayMs;
};
