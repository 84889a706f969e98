#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "core/timercallback.h"
#include "device/devicemanageraccess.h"
#include "devicemanager/datastoragedevicemanager.h"
#include "storage/zplivehubactions.h"

class InteractiveCmdHandler;
class ZpLiveHub;

// The level of the manager chain that adds hubs, and the manager the program installs as the
// device library's DeviceManagerAccess. It switches between group mode and hub mode (one group
// list serves both the group and the hub pages), answers look-ups of groups and hubs by name,
// vets and follows every edit of its devices and groups, and turns hub changes into a queue of
// hub actions that its one-shot action timer works off, front first, each through a virtual
// hook whose default here sends the hub requests to the member devices. While a hub definition
// or deletion is in flight (busyHub) the queue waits; the final report of that request, or a
// bounded wait, lets it go on. Steps only the device manager page can take (progress indicator,
// status label, deferred refreshes, its signals, its hub list) are virtuals that do nothing
// here. GUI thread only.
class ZpLiveManagerUI : public DataStorageDeviceManager, public ZpLiveHubActions, public DeviceManagerAccess
{
public:
    enum HubActionType {
        e_UpdateHub = 0,
        e_UpdateModerator = 1,
        e_UpdateSource = 2,
        e_RetrieveHub = 3,
        e_DeleteHub = 4,
        e_StartSession = 5,
        e_StopSession = 6,
        e_RetrieveStatus = 7,
    };

    // One queued action; the first argument is always the hub name.
    struct HubAction
    {
        int type = -1;
        QStringList args;
    };

    static constexpr int ActionDelayMs = 50;
    static constexpr int StatusPollMs = 1000;
    // How long a hub definition or deletion may hold the queue without a final report.
    static constexpr int BusyHubTimeoutMs = 30000;
    static constexpr int NoPendingAction = -1;

    ZpLiveManagerUI();
    ~ZpLiveManagerUI() override;
    Q_DISABLE_COPY_MOVE(ZpLiveManagerUI)

    // The manager chain.
    bool addGroup(Group *group) override;
    bool removeGroup(Group *group) override;
    bool addDevice(Device *device) override;
    bool removeDevice(Device *device) override;
    // In hub mode the hubs, else the groups that are not hubs, in list order.
    QList<Group *> groups() override;
    // In hub mode the devices that support hubs or already name one; else every device.
    QList<Device *> devices() override;
    QStringList groupNames() override;
    Group *createGroup() override;
    Device::OperationErrorDelegate *createOperationErrorDelegate() override;
    Device::AuthDelegate *createAuthDelegate() override;
    // Runs the session start that waited for its new source to be saved.
    void onSaveDataFinished(int error) override;

    // The hub level's virtuals.
    virtual bool mayRunAction(int type, const QString &hub);
    virtual void actionDone(int type, const QString &hub);
    virtual void onUpdateZpLiveHubImpl(const QString &hub);
    virtual void onUpdateZpLiveHubModeratorImpl(const QString &hub, const QString &moderatorId);
    virtual void onUpdateZpLiveHubSourceImpl(const QString &hub, const QString &sourceId);
    virtual void onRetrieveZpLiveHubImpl(const QString &hub);
    virtual void onDeleteZpLiveHubImpl(const QString &hub, const QString &groupId, const QString &deviceIp);
    virtual void onStartZpLiveHubImpl(const QString &hub);
    virtual void onStopZpLiveHubImpl(const QString &hub);
    virtual void onRetrieveZpLiveHubStatusImpl(const QString &hub);
    // The page's hub list: the index of the item named matchName, or -1 (no list here).
    virtual int rebuildZpLiveHubList(const QString &matchName, QObject **outItem);
    virtual void updateZpLiveHubListItems();
    // The page opens the group or hub form; -1 creates a new one.
    virtual void showGroupUI(int index);
    virtual void enterHubMode();
    virtual void leaveHubMode();
    // Info 2 and 3 of the hub the page has selected in hub mode; empty here.
    virtual QString currentHubId();
    virtual QString currentHubModerator();

    // Steps of the device manager page; nothing here.
    virtual void ui_setProgressDialogVisible(bool visible);
    virtual void ui_showStatusMessage(const QString &text, bool isError);
    // The page's deferred device-list refresh and group-list reset, started in msecs.
    virtual void startDeviceListRefresh(int msecs);
    virtual void startGroupListReset(int msecs);
    virtual void markGroupListForRebuild();
    // The page's signals deviceInstalled, deviceUninstalled and deviceIpChanged, and the reset
    // of its counting values of a device it is given.
    virtual void onDeviceInstalled(Device *device);
    virtual void onDeviceUninstalled(Device *device);
    virtual void onDeviceIpChanged(Device *device);
    // The source choice for a session start: the index of the chosen entry, -1 when cancelled.
    // Asks the installed prompter.
    virtual int selectZpLiveSource(const QString &title, const QString &message, const QStringList &entries);

    // Look-ups by exact name (info 0) over the whole group list.
    Group *findGroup(const QString &name) const;
    bool containsGroup(const QString &name) const;
    ZpLiveHub *findZpLiveHub(const QString &name) const;
    // Whether a device of the list has this IPv4 address, compared as numbers, not as text.
    bool containsDeviceIp(const QString &ip) const;
    // Whether a device of the list has exactly this ID.
    bool containsDeviceId(const QString &id) const;
    bool isHubMode() const { return _hubMode; }
    // The devices of a group (info 19 names it), in list order; the empty name gives those of no
    // group.
    QList<Device *> devicesOfGroup(const QString &name) const;
    // The members of a hub (info 20 names it), in list order.
    QList<Device *> hubMembers(const QString &hub) const;
    // A device that has told its id and name.
    static bool isDeviceIdentified(const Device *device);

    // The hub action queue.
    void updateZpLiveHub(const QString &hubName) override;
    void updateZpLiveHubModerator(const QString &hubName, const QString &moderatorId);
    void updateZpLiveHubSource(const QString &hubName, const QString &sourceId);
    void retrieveZpLiveHub(const QString &hubName);
    // A deletion already queued for the hub and id only takes the new address.
    void deleteZpLiveHub(const QString &hubName, const QString &hubId, const QString &deviceAddress) override;
    void startZpLiveHub(const QString &hubName);
    void stopZpLiveHub(const QString &hubName);
    void retrieveMonitoredHubStatus();
    void startHubStatusMonitor(const QString &hubName);
    void stopHubStatusMonitor();
    QString deviceAddress(QObject *device) const override;
    const QList<HubAction> &queuedActions() const { return _actionQueue; }
    QString monitoredHub() const { return _monitoredHub; }
    bool isStatusMonitorRunning() const { return _statusTimer.timer.isActive(); }
    bool isActionTimerRunning() const { return _actionTimer.timer.isActive(); }
    // Timer periods; tests shorten them.
    void setActionDelays(int actionMs, int statusPollMs, int busyTimeoutMs);

    // Drops the per-page hooks of every device of the manager.
    void detachHubDevices();

    // The device manager access of the device library.
    ZpLiveManagerUI *zpLiveManagerUI() override { return this; }
    QList<Device *> deviceList() const override { return DeviceManager::deviceList(); }
    Group::ChangeHook groupInfoChangeCallback() override;
    Device::ChangeApprovalCallback deviceInfoChangeCallback() override;
    Device::InfoModifiedCallback infoModifiedCallback() override;
    // None: the manager hears its devices through their signals.
    Device::NotifierCallback notifierCallback() override;
    QSharedPointer<Device::DeviceEventFilter> createDeviceEventFilter(Device *device) override;
    Device::AuthDelegate *createDeviceAuthDelegate(Device *device) override;
    Device::OperationErrorDelegate *createOperationErrorDelegate(Device *device) override;
    int deviceControlRights() const override;

    // The change hooks: the answer of a vetting call (phase 1), nothing of the notice (phase 0).
    int onDeviceInfoChange(Device *device, int index, const QString &oldText, const QString &newText, int phase);
    bool onGroupInfoChange(Group *group, int index, const QString &oldText, const QString &newText, int phase);

    // The reply callback that ends hub operations; installed on the handler a hub request uses.
    void zpLiveStatusCallback(const QString &message, bool isError, int status, int cmd, int subopt, const QByteArray *data);
    QString busyHub() const { return _busyHub; }
    QString pendingSourceHub() const { return _pendingSourceHub; }
    QString pendingSource() const { return _pendingSource; }
    int pendingAction() const { return _pendingAction; }
    QStringList pendingActionArgs() const { return _pendingActionArgs; }

    // The key of the device user data that links a device to its local-upgrade status entry.
    static int localUpgradeLinkKey();

protected:
    // One expiry of the action timer: runs every runnable action, front first.
    void _timerCallback();
    void startActionTimer(int msecs);
    // The hubs of a loaded document report their membership changes here.
    ZpLiveHubActions *zpLiveHubActions() override;

private:
    static void _actionEntry(void *context);
    static void _statusEntry(void *context);
    static void _busyEntry(void *context);
    static int _deviceChangeEntry(void *context, Device *device, int index, const QString &oldText,
                                  const QString &newText, int phase);
    static bool _groupChangeEntry(void *context, Group *group, int index, const QString &oldText,
                                  const QString &newText, int phase);
    static void _replyEntry(void *context, const QString &message, bool isError, int status, int cmd, int subopt,
                            const QByteArray *data);

    // Collapses an identical action; otherwise queues it with deletions and status retrievals
    // last. False when it collapsed.
    bool _enqueue(const HubAction &action);
    void _queue(int type, const QStringList &args, int delayMs);
    void _dropDeletionsOf(const ZpLiveHub *hub);
    // The handler a hub request of option cmd goes through, with the reply callback on it.
    QSharedPointer<InteractiveCmdHandler> _hubHandler(Device *device, int cmd);
    void _setBusy(const QString &hub);
    void _endBusy();
    void _scheduleImmediateSave(int msecs);
    // The hub for a hook that acts in hub mode on a hub with members (filled in), else null.
    ZpLiveHub *_hubWithMembers(const QString &hub, QList<Device *> &members) const;

    bool _hubMode = false;
    QList<HubAction> _actionQueue;
    QString _monitoredHub;
    TimerCallback _actionTimer;
    TimerCallback _statusTimer;
    TimerCallback _busyTimer;
    int _actionDelayMs = ActionDelayMs;
    int _statusPollMs = StatusPollMs;
    int _busyTimeoutMs = BusyHubTimeoutMs;
    QString _busyHub;
    QString _pendingSourceHub;
    QString _pendingSource;
    QString _pendingModerator;
    int _pendingAction = NoPendingAction;
    QStringList _pendingActionArgs;
};
