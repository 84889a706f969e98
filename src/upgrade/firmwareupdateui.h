#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <memory>

#include "core/timercallback.h"
#include "localupgrade/localupgradeentry.h"
#include "upgrade/localupgradehandler.h"
#include "upgrade/fwupdaterowdelegates.h"

class Device;
class FilterMenuButton;
class LocalUpgradeSelectDialog;
class MaskingDialog;
class QLightBoxWidget;
class QModelIndex;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class QVBoxLayout;
class WindowPrompter;

namespace Ui {
class FirmwareUpdateUI;
}

// The firmware-update page: the devices of the device manager page's current selection in a
// table with a check box per row, narrowed by a model filter, from which the administrator
// starts the devices' own online update or picks a package for an on-premises update through
// ZeloDepot. Rows are added over several passes of the event loop so the window stays
// responsive with large fleets; each row's cells follow its device until the table is cleared.
// The page's hooks on a device never outlive the rows they write into. GUI thread only.
class FirmwareUpdateUI final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FirmwareUpdateUI)

public:
    enum Column {
        e_CheckColumn = 0,
        e_StatusLightColumn = 1,
        e_IdColumn = 2,
        e_IpColumn = 3,
        e_TypeColumn = 4,
        e_NameColumn = 5,
        e_VersionColumn = 6,
        e_ModelColumn = 7,
        e_StatusColumn = 8,
        e_ColumnCount = 9,
    };
    // The most devices one on-premises task takes.
    static constexpr int MaxLocalUpgradeDevices = 1000;
    // A burst of device events gives one refill of the filter or one reload, this long after the
    // last of them.
    static constexpr int ReloadDelayMs = 1000;
    static constexpr int SummaryDelayMs = 200;
    // How long one pass of the event loop may add rows; at least one row goes in per pass.
    static constexpr int LoadSliceMs = 8;
    // How many rows the columns are fitted to when the load ends: about two screens of rows.
    // Each text measured costs the style's whole item layout, so the fit was the longest pass.
    static constexpr int ResizePrecisionRows = 50;

    // Asks for the password of the devices that need one before they are told to update; false
    // when the user cancelled. The default is the device manager's prompt.
    struct PasswordPrompt
    {
        bool (*function)(void *context, const QString &title, const QList<Device *> &devices) = nullptr;
        void *context = nullptr;
    };
    using InfoCallback = __FirmwareUpdateUI::FwUpdateInfoRefreshDelegate::Callback;
    // Asks for the password of a task's devices: true when the user gave one, with the password
    // and the "Keep" choice. The default runs the device password dialog over the main window.
    struct TaskPasswordPrompt
    {
        bool (*function)(void *context, const QString &title, QString *password, bool *keep) = nullptr;
        void *context = nullptr;
    };
    // The entries of a task by how they ended; remaining counts every entry still under way.
    struct EntryCounts
    {
        int finished = 0;
        int failed = 0;
        int cancelled = 0;
        int remaining = 0;
        int total() const { return finished + failed + cancelled + remaining; }
        bool allFinished() const { return remaining == 0; }
    };

    // client: the local upgrade client the page talks to, the program's own when null.
    explicit FirmwareUpdateUI(QWidget *parent = nullptr, LocalUpgradeHandler *client = nullptr);
    ~FirmwareUpdateUI() override;

    // What the main window calls: init and startLoadingDevices when the page slides in,
    // stopRefreshTimer and deactivate when it goes back to the device manager page.
    void init();
    void startLoadingDevices();
    void stopRefreshTimer();
    void deactivate();

    // 0 the selection mode, 1 the task mode; other values do nothing.
    void performUImode(int mode);
    void updateActionButtons();
    void showLocalUpgradeDialog();
    void hideLocalUpgradeDialog();
    void showProgressDialog();
    void hideProgressDialog();
    void showLightBox();
    void hideLightBox();
    void setLocalUpgradeEnabled(bool enabled);
    bool isLocalUpgradeEnabled() const { return _localUpgradeEnabled; }
    void clearDeviceTable();
    void installDeviceHooks();
    void rebuildFilterMenu();
    void defferUpdateFilter();
    // One pass of the row loader.
    void updateDeviceRows();
    // Posts the numbered deferred action to a later pass of the event loop.
    void postDefferAction(int code);
    void defferAction(int code);
    // The page's hook on every current device.
    void onDeviceStateEvent(Device *device, int kind, int argument);

    static EntryCounts countEntryStates(const LocalUpgradeTaskStatusEntry &task);
    void setUpgradeSummary(const QString &version, int finished, int failed, int cancelled, int remaining);
    QString packageVersion(const LocalUpgradeTaskStatusEntry &task) const;
    // Asks for the devices' password unless none needs one; false when the user cancelled.
    bool promptTaskPassword(const QString &title, const QString &subtitle, const QList<Device *> &devices,
                            QString *password, bool force);
    const LocalUpgradeTaskEntry &pendingTask() const { return _pendingTask; }
    bool entryIdsSaved() const { return _entryIdsSaved; }

    static Device *deviceOfItem(const QTableWidgetItem *item);
    // Whether the online update may go to the device, online or not: everything except the
    // types 12 and 13 of the French edition, whose firmware updates by other means.
    static bool isOnlineUpdateAllowed(const Device *device);
    // The device manager page's current selection as the caption names it: "All Devices",
    // "Unassigned Devices" or the selected group.
    static QString currentGroupTitle();

    QTableWidget *table() const;
    FilterMenuButton *filterButton() const;
    LocalUpgradeSelectDialog *packageChooser() const { return _packageChooser; }
    MaskingDialog *busyOverlay() const { return _busyOverlay; }
    QLightBoxWidget *lightBox() const { return _lightBox; }
    bool isPageActive() const { return _pageActive; }
    bool isLoading() const;
    int rowsLoaded() const { return _rowsLoaded; }
    int checkedRowCount() const;

    // Message boxes come from the prompter (the standard one when null).
    void setPrompter(WindowPrompter *prompter) { _prompter = prompter; }
    void setPasswordPrompt(const PasswordPrompt &prompt) { _passwordPrompt = prompt; }
    void setTaskPasswordPrompt(const TaskPasswordPrompt &prompt) { _taskPasswordPrompt = prompt; }
    // The delays of the filter refill and the reload after device events, and of the summary.
    void setDelays(int reloadMs, int summaryMs);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void on_btnRetry_clicked(bool checked = false);
    void on_btnCancel_clicked();
    void on_btnFinish_clicked(bool checked = false);
    void on_btnRefresh_clicked();
    void on_btnUpdateNow_clicked();
    void on_btnSelectAll_clicked();
    void on_btnUnselectAll_clicked();
    void deviceCheckStateChanged(int row, bool checked);
    void on_btnLocalUpgrade_clicked(bool checked = false);
    void acceptLocalUpgrade();
    void rejectLocalUpgrade();
    void deviceManagerSaveDataBegin();
    void deviceManagerSaveDataPartiallyFinished(int error);
    void deviceManagerSaveDataFinished(int error);
    void deviceInstalled(Device *device);
    void localUpgradeExtractBegin();
    void localUpgradeExtractEnd();
    void on_cbFilter_currentIndexChanged(int index);
    void on_tableWidget_itemSelectionChanged();
    void on_tablePressed(const QModelIndex &index);
    void on_tableEntered(const QModelIndex &index);

private:
    static void _loadEntry(void *context);
    static void _rowEntry(void *context);
    static void _summaryEntry(void *context);
    static void _filterEntry(void *context);
    static void _infoEntry(void *context, const QString &text, int index, Device *device);
    static void _eventEntry(void *context, Device *device, int kind, int argument);
    static void _deferredEntry(void *context, int code);
    static void _serviceStateEntry(void *context, bool running);
    static void _taskChangedEntry(void *context);
    static void _transactionCompleteEntry(void *context);
    static bool _defaultPasswordPrompt(void *context, const QString &title, const QList<Device *> &devices);
    static bool _defaultTaskPasswordPrompt(void *context, const QString &title, QString *password, bool *keep);
    static void _taskCompleteEntry(void *context, const QString &taskId);
    static void _entryUpdatedEntry(void *context, const LocalUpgradeStatusEntry &entry);
    static void _startResultEntry(void *context, int status, quintptr tag);
    static void _cancelResultEntry(void *context, int status, quintptr tag);
    static void _clearResultEntry(void *context, int status, quintptr tag);

    void localUpgradeServiceStateChanged(bool running);
    void localUpgradeTaskChanged();
    void localUpgradeTransactionComplete();
    void localUpgradeTaskComplete(const QString &taskId);
    void _reloadForClient();
    void localUpgradeEntryUpdated(const LocalUpgradeStatusEntry &entry);
    void localUpgradeRequestStartResult(int status, quintptr tag);
    void localUpgradeRequestCancelResult(int status, quintptr tag);
    void localUpgradeRequestClearResult(int status, quintptr tag);
    // The task side of the deferred actions: building, starting, summing up.
    void _buildPendingTask();
    void _startPendingTask();
    void _showSummary();
    // Matches the current task's entries to devices by their entry ids; the rows to load.
    void _collectTaskRows();
    void _buildOrphanRow(int row, const LocalUpgradeStatusEntry &entry);
    // Binds a row's task entry to its cells; false when the device's entry is not held.
    void _bindTaskRow(Device *device, QTableWidgetItem *check, QTableWidgetItem *id, QTableWidgetItem *status);
    void _watchResult(const std::shared_ptr<LocalUpgradeHandler::Result> &result,
                      void (*callback)(void *context, int status, quintptr tag));
    void _dropPendingTask();
    bool _question(const QString &text);
    // The online devices among these whose settings password the console knows.
    static QList<QPointer<Device>> _devicesWithPasswordData(const QList<Device *> &devices);
    // False, with a warning, when a device with known password data does not take typed.
    bool _matchesPasswordData(const QList<QPointer<Device>> &devices, const QString &typed);
    // Adds the next row; false when every row is in.
    bool _addNextRow();
    void _startRowTimer();
    void _finishLoading();
    void _buildDeviceRow(int row, Device *device);
    void _setSelectedSummary(int checked);
    void _selectRows(int first, int last, bool select);
    void _releaseHooks();
    void _warn(const QString &text);
    void _keepSelectionRows();
    void _requestServerStart();
    void _showInLightBox(QWidget *overlay);
    void _takeFromLightBox();
    // The model texts of the checked rows' devices, in row order (empty where not known).
    QStringList _checkedDeviceModels() const;
    // The rows' check states: every row in state from becomes to.
    // Puts every row in state from into state to; how many rows are in state to then.
    int _setCheckStates(int from, int to);

    std::unique_ptr<Ui::FirmwareUpdateUI> _form;
    LocalUpgradeHandler *_client = nullptr;
    LocalUpgradeSelectDialog *_packageChooser = nullptr;
    MaskingDialog *_busyOverlay = nullptr;
    QVBoxLayout *_overlayLayout = nullptr;
    QLightBoxWidget *_lightBox = nullptr;
    // The list the rows come from: the device manager page's current list or _filteredDevices.
    const QList<Device *> *_rowSource = nullptr;
    // One slot per row still to add; an orphan slot takes the next orphan entry.
    struct RowSlot
    {
        QPointer<Device> device;
        bool orphan = false;
    };
    QList<RowSlot> _rowQueue;
    // What the user set on a selection row and the reports it shows, carried over a reload of
    // the same list (a device that goes offline under a filter reloads it while the package
    // chooser may be open on the checked rows).
    // Found by the device's address but taken only while the guard still names that device: a
    // device freed meanwhile may leave its address to a new one, which must not inherit a mark.
    struct KeptRow
    {
        QPointer<const Device> device;
        int checkState = 0;
        QString status;
        QVariant statusColor;
    };
    QHash<const Device *, KeptRow> _keptRows;
    // The devices of the rows the current pass added, whose refresh starts when the pass ends.
    QList<Device *> _passRefreshes;
    QList<Device *> _filteredDevices;
    // Devices carrying the page's event hook, so that it goes with the page.
    QList<QPointer<Device>> _hookedDevices;
    InfoCallback _infoCallback;
    TimerCallback _loadTimer;
    TimerCallback _rowTimer;
    TimerCallback _summaryTimer;
    TimerCallback _filterTimer;
    // Coalesces the button updates of many devices changing state in one pass.
    QTimer *_buttonsTimer = nullptr;
    int _rowsLoaded = 0;
    // Set false whenever the table's items are deleted and replaced by a fresh flag: a row's
    // hooks write only while the flag they were made with holds.
    __FirmwareUpdateUI::RowsAlive _rowsAlive = std::make_shared<bool>(true);
    int _hoverRow = -1;
    int _pressedRow = -1;
    int _anchorRow = -1;
    int _reloadDelayMs = ReloadDelayMs;
    int _summaryDelayMs = SummaryDelayMs;
    bool _localUpgradeEnabled = false;
    bool _pageActive = false;
    bool _filterRebuilding = false;
    bool _shiftDown = false;
    bool _mousePressedInTable = false;
    bool _checkPressForwarding = false;
    bool _serverStartPosted = false;
    WindowPrompter *_prompter = nullptr;
    PasswordPrompt _passwordPrompt{&FirmwareUpdateUI::_defaultPasswordPrompt, nullptr};
    TaskPasswordPrompt _taskPasswordPrompt{&FirmwareUpdateUI::_defaultTaskPasswordPrompt, nullptr};

    // A task built from the checked rows and not yet accepted by the server; none when its id
    // and entries are empty.
    LocalUpgradeTaskEntry _pendingTask;
    // False while a new entry id of the pending task has not reached the device database.
    bool _entryIdsSaved = true;
    bool _finishWhenComplete = false;
    // Entries of the current task that no device could be matched to, in row order.
    QList<LocalUpgradeStatusEntry> _orphanEntries;
    // One element per entry of the current task, null for an orphan.
    QList<Device *> _taskDevices;
    // The folder and clear flag of each clear request still out, by the request's tag.
    QHash<quintptr, QStringList> _clearTags;
    quintptr _lastClearTag = 0;
    // Requests whose answer comes to the page.
    QList<std::weak_ptr<LocalUpgradeHandler::Result>> _results;
};
