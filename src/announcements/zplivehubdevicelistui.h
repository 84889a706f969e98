#pragma once

#include <QString>
#include <QWidget>

#include "announcements/zpliveactiondelegate.h"
#include "announcements/zplivesourceitem.h"
#include "core/timercallback.h"
#include "pages/devicemanager/dmhubtable.h"

namespace Ui {
class ZpLiveHubDeviceListUI;
}

class DM;
class Device;
class ListMenuButton;
class MyTableWidget;
class QPushButton;
class ZpLiveControlButton;
class ZpLiveHub;

// The hub view's device table: one row per member of the selected hub with its LED, moderator and
// source marks, its role in a running session, name, address and the outcome of the last hub
// command; above it Refresh, the counts, the hub's description, the session control with its
// source menu, the moderator menu and Sync. Every user action becomes one queued hub action of
// the device manager; the answers come back through each row's reply listener as a row code,
// which the page counts to decide which controls are usable. It learns that a session runs only
// from the members' application states, which the manager's status monitor polls once every row
// has matched the database. Rebuilds and refreshes asked for from inside a device's callbacks run
// on a later pass of the event loop, several requests of one pass as one, so no listener or
// delegate is deleted inside its own call. Made once by the device manager page, as its child;
// GUI thread only.
class ZpLiveHubDeviceListUI final : public QWidget, public DMHubTable
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZpLiveHubDeviceListUI)

public:
    enum Column {
        e_StatusColumn = 0,
        e_ModeratorColumn = 1,
        e_SourceColumn = 2,
        e_RoleColumn = 3,
        e_NameColumn = 4,
        e_IpColumn = 5,
        e_MessageColumn = 6,
        e_ColumnCount = 7,
    };

    explicit ZpLiveHubDeviceListUI(DM *page);
    ~ZpLiveHubDeviceListUI() override;

    // The factory the program installs for the device manager page.
    static QWidget *create(DM *page);

    void showDevices(ZpLiveHub *hub) override;
    // Drops a rebuild or Refresh still waiting for the event loop.
    void deactivate() override;
    int deviceIndexOfRow(int row) const override;

    // A row's result code (0 to 10) and its reply data (may be null).
    void actionEventCallback(int code, const QByteArray *data);
    // A hub event (kind 24 on a member's event hook) that nothing else handles: the table is
    // refreshed once the event loop is back.
    void refreshOnHubEvent(int argument);
    // Sync is usable only while the hub has a member with a real id and a name.
    void refreshSyncButton();
    void clearStatusColumn();
    // Whether the device is offered in the source and moderator menus.
    static bool checkdevsupportZPSource(Device *device);

    Device *deviceAtRow(int row) const;
    int rowOfDevice(const Device *device) const;
    MyTableWidget *table() const;
    ZpLiveControlButton *sessionControl() const;
    ListMenuButton *moderatorMenu() const;
    QPushButton *syncButton() const;
    QWidget *controlButtons() const;
    QString descriptionText() const;
    QString hubName() const { return _hubName; }
    int okCount() const { return _okCount; }
    int mismatchCount() const { return _mismatchCount; }
    int failCount() const { return _failCount; }
    QString pendingHubName() const { return _pendingHubName; }
    QString pendingSource() const { return _pendingSource; }
    const __ZpLiveHubDeviceListUI::RunningStates &runningStates() const { return _runningStates; }
    // Whether a rebuild or a Refresh waits for the next pass of the event loop.
    bool isRebuildPending() const { return _rebuildTimer.timer.isActive(); }
    bool isRefreshPending() const { return _refreshTimer.timer.isActive(); }
    // How long blue row texts stay; tests shorten it.
    void setStatusClearInterval(int msecs) { _statusClearMs = msecs; }

Q_SIGNALS:
    void changeDeviceIdleMode(int index);

public Q_SLOTS:
    void slot_onStatusClicked(int row);
    void slot_onModeratorClicked(int row);
    void slot_onSourceClicked(int row);
    void slot_onZpLiveStart();
    void slot_onZpLiveStop();
    void slot_onZpliveChangeSource(const QString &id);
    void slot_onZpLiveChangeModerator(const QString &id);
    void on_btnRefresh_clicked(bool checked = false);
    void on_btnZpLiveStart_clicked(bool checked = false);
    void on_btnZpLiveStop_clicked(bool checked = false);
    void on_btnZpLiveSync_clicked(bool checked = false);
    void deviceManagerSaveDataBegin();
    void deviceManagerSaveDataPartiallyFinished(int n);
    void deviceManagerSaveDataFinished(int error);
    void slot_onCurrentDevicesStatusCountChanged();

private:
    static void _resultEntry(void *context, int code, const QByteArray *data);
    static void _clearStatusEntry(void *context);
    static void _identityEntry(void *context);
    static void _onlineEntry(void *context, const QString &text, int index, Device *device);
    static void _uiEventEntry(void *context, Device *device, int kind, int argument);
    static void _rebuildEntry(void *context);
    static void _refreshEntry(void *context);
    static const ZpLiveHub *_hubEntry(void *context);

    void _setupTable();
    void _fillRow(int row, Device *device, ZpLiveSourceItems &candidates, ZpLiveSourceItem &current);
    void _fillModeratorMenu(const ZpLiveSourceItems &candidates, const QString &moderator);
    // The shown hub as the manager holds it now; null once it is gone or renamed.
    ZpLiveHub *_currentHub() const;
    QString _hubField(int index) const;
    // Members no hub query can reach count as failed at once.
    void _failUnreachableRows();
    void _scheduleRebuild();
    void _scheduleRefresh();

    Ui::ZpLiveHubDeviceListUI *ui = nullptr;
    DM *_dm = nullptr;
    QString _hubName;
    int _okCount = 0;
    int _mismatchCount = 0;
    int _failCount = 0;
    // Counts the Refreshes, so that each row's listener counts one hub answer per Refresh.
    int _refreshRound = 0;
    QString _pendingHubName;
    QString _pendingSource;
    __ZpLiveHubDeviceListUI::RunningStates _runningStates;
    int _statusClearMs = __ZpLiveHubDeviceListUI::ZpLiveActionDelegate::StatusClearMs;
    TimerCallback _rebuildTimer;
    TimerCallback _refreshTimer;
};
