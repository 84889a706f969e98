/*
 * Keeps the lists of groups and devices in step with the hub settings on the devices themselves.
 * Changes to a device or group come in through hooks, which approve, refuse or buffer them first
 * and, once they are made, update memberships, schedule a save or queue a hub action. A one-shot
 * timer drains that queue, one action after another, and stops while a hub request awaits its
 * final report. The end of a save is part of the same path: a new source must be stored before its
 * session is started or stopped. The hub mode flag, the queue and the pending source fields are
 * the state that these steps share.
 */
#include "devicemanager/zplivemanagerui.h"

#include <algorithm>
#include <utility>

#include <QDebug>

#include "command/interface/interactivecmdhandler.h"
#include "core/messages.h"
#include "device/deviceoptctrl.h"
#include "devicemanager/deviceauthdelegate.h"
#include "devicemanager/devicemanageruserdata.h"
#include "devicemanager/devicepasswordprompter.h"
#include "storage/dataobj.h"
#include "storage/dataobjgroupinfo.h"
#include "storage/groupdata.h"
#include "storage/internalzplivehub.h"
#include "storage/zplivehub.h"

namespace {

using Info = Device::DeviceInfo;

constexpr int MessageSyncFailed = 79;
constexpr int MessageNoPermission = 44;
constexpr int HookRefreshMs = 50;
constexpr int NoticeRefreshMs = 100;
constexpr int HookSaveMs = 50;

// Gives the data object attached to the group, or a null pointer if nothing of that type is
// attached, so callers must test it.
QSharedPointer<DataObj> recordOf(const Group *group)
{
    return group->info()->userData(_DataObjGroupInfo::recordKey()).value<QSharedPointer<DataObj>>();
}

QSharedPointer<DataObj> recordOf(const Device *device)
{
    return device->info()->userData(_DataObjGroupInfo::recordKey()).value<QSharedPointer<DataObj>>();
}

// An item without a record counts as not in transmission, so its changes are not held back on that
// ground.
bool isInTransmission(const QSharedPointer<DataObj> &record)
{
    return record && record->inUse() != 0;
}

QString messageText(int id)
{
    return Messages::getInstance()->get(id);
}

// A negative delay becomes 0. The count of 1 marks a single run, in contrast to the -1 that the
// status poll sets.
void startOneShot(TimerCallback &timer, int msecs)
{
    timer.remaining = 1;
    timer.timer.start(qMax(0, msecs));
}

} // namespace

ZpLiveManagerUI::ZpLiveManagerUI()
{
    setHubsInDocument(true);
    _actionTimer.function = &ZpLiveManagerUI::_actionEntry;
    _statusTimer.function = &ZpLiveManagerUI::_statusEntry;
    _busyTimer.function = &ZpLiveManagerUI::_busyEntry;
    // The timer functions are static and get the manager only through context, so it must be set
    // before a timer is started.
    for (TimerCallback *timer : {&_actionTimer, &_statusTimer, &_busyTimer}) {
        timer->context = this;
        timer->remaining = -1;
    }
    // Done last, so that whoever asks for the instance finds the timers already set up.
    DeviceManagerAccess::setInstance(this);
}

ZpLiveManagerUI::~ZpLiveManagerUI()
{
    // The timers go first, so that no callback runs on a manager whose queue and hooks are being
    // taken down.
    for (TimerCallback *timer : {&_statusTimer, &_actionTimer, &_busyTimer}) {
        timer->timer.stop();
        timer->function = nullptr;
    }
    _actionQueue.clear();
    // Devices and groups may outlive the manager; none of their hooks may reach it any more.
    const QList<Device *> devices = deviceList();
    for (Device *device : devices) {
        // The approval hook is removed only if it still points here; another manager may have
        // installed its own on the device.
        if (device->changeApproval.context == this)
            device->changeApproval = {};
        device->infoModified = {};
        device->setReplyCallback({}, InteractiveCmdHandler::AllCodes, nullptr);
    }
    const QList<Group *> groups = groupList();
    for (Group *group : groups)
        group->setChangeHook({});
    // A manager created later may have registered itself meanwhile, and its registration must
    // stay.
    if (DeviceManagerAccess::instance() == this)
        DeviceManagerAccess::setInstance(nullptr);
}

// The manager chain.

bool ZpLiveManagerUI::addGroup(Group *group)
{
    // The hook is set only once the base class has accepted the group, so a refused group is left
    // as it was.
    if (!DataStorageDeviceManager::addGroup(group))
        return false;
    group->setChangeHook(groupInfoChangeCallback());
    // A hub that is back in the list must not be deleted by a request still waiting from its
    // earlier removal.
    if (auto *hub = dynamic_cast<ZpLiveHub *>(group))
        _dropDeletionsOf(hub);
    return true;
}

bool ZpLiveManagerUI::removeGroup(Group *group)
{
    // The base class removes the group first; its name, id and members are read afterwards for the
    // deletion, so they must still be there.
    const bool removed = DataStorageDeviceManager::removeGroup(group);
    // A reload clears every hub it is about to re-create: the devices must keep theirs.
    if (removed && ZpLiveHub::isHub(group) && !group->members().isEmpty() && !isLoadingData()) {
        // One member is told to delete the hub, here the last one. Its address is taken as text
        // now because the queued action runs later, when the hub can no longer be looked up.
        deleteZpLiveHub(group->info()->value(Group::e_Name), group->info()->value(ZpLiveHub::e_HubId),
                        deviceAddress(group->members().last()));
    }
    return removed;
}

bool ZpLiveManagerUI::addDevice(Device *device)
{
    if (!DataStorageDeviceManager::addDevice(device))
        return false;
    // The hooks are set after the base class has taken the device, so they report changes made
    // from here on.
    device->changeApproval = deviceInfoChangeCallback();
    device->infoModified = infoModifiedCallback();
    device->notifier = notifierCallback();
    // The mask leaves those of the two rights that the user lacks: with reading allowed and
    // writing not, just the write right is cleared. Other option bits are not touched.
    device->clearDeviceOptCtrl(~deviceControlRights() & (DeviceOptCtrl::ReadRight | DeviceOptCtrl::WriteRight));
    const _DeviceManagerUserData &keys = _DeviceManagerUserData::keys();
    // Both entries get a start value here, so a later reader finds a number and a flag instead of
    // an empty variant.
    device->info()->setUserData(keys.connectStatus.key(), -1);
    device->info()->setUserData(keys.inCurrentList.key(), false);
    onDeviceInstalled(device);
    return true;
}

bool ZpLiveManagerUI::removeDevice(Device *device)
{
    if (!DataStorageDeviceManager::removeDevice(device))
        return false;
    // The device is taken out of each hub it names; a name without a group is passed over. The
    // hooks are cleared only after this.
    const QStringList names = Device::splitGroupList(device->getInfo(Info::e_Device_ZpLiveHub));
    for (const QString &name : names) {
        if (Group *group = findGroup(name))
            group->removeMember(device);
    }
    device->changeApproval = {};
    device->infoModified = {};
    onDeviceUninstalled(device);
    return true;
}

// Hub mode shows hubs alone and the other mode plain groups alone; the two kinds are not mixed in
// one result.
QList<Group *> ZpLiveManagerUI::groups()
{
    QList<Group *> found;
    const QList<Group *> all = groupList();
    for (Group *group : all) {
        if (ZpLiveHub::isHub(group) == _hubMode)
            found.append(group);
    }
    return found;
}

QList<Device *> ZpLiveManagerUI::devices()
{
    if (!_hubMode)
        return DataStorageDeviceManager::devices();
    QList<Device *> found;
    const QList<Device *> all = deviceList();
    for (Device *device : all) {
        // A device that does not support hubs is still listed if it names one, so that its
        // membership stays visible.
        if (device->isZpLiveHubSupported() || !device->getInfo(Info::e_Device_ZpLiveHub).isEmpty())
            found.append(device);
    }
    return found;
}

QStringList ZpLiveManagerUI::groupNames()
{
    QStringList names;
    const QList<Group *> list = groups();
    for (const Group *group : list)
        names.append(group->info()->value(Group::e_Name));
    return names;
}

// In hub mode the new group is a hub; otherwise the base class decides what is created.
Group *ZpLiveManagerUI::createGroup()
{
    if (!_hubMode)
        return DataStorageDeviceManager::createGroup();
    return new _InternalZpLiveHub(this, newGroupInfo(true));
}

Device::OperationErrorDelegate *ZpLiveManagerUI::createOperationErrorDelegate()
{
    return new _OperationErrorDelegate;
}

Device::AuthDelegate *ZpLiveManagerUI::createAuthDelegate()
{
    return new _DeviceAuthDelegate;
}

void ZpLiveManagerUI::onSaveDataFinished(int error)
{
    DataStorageDeviceManager::onSaveDataFinished(error);
    // The session waits for the save of the hub's new source. A failed save, a hub that is gone
    // or a hub whose moderator is still the recorded one while its source is another drop it;
    // only a hub whose moderator changed too keeps it for the next save. A start whose source
    // change has not been asked yet waits for its own save, whatever became of another.
    if (_pendingSourceHub.isEmpty())
        return;
    // Becomes true only if the save succeeded, the hub still exists and its stored source is the
    // one that was asked for.
    bool run = false;
    if (error == 0) {
        if (const ZpLiveHub *hub = findZpLiveHub(_pendingSourceHub)) {
            run = hub->info()->value(ZpLiveHub::e_Source) == _pendingSource;
            // Returns without clearing anything. If the source is not the expected one but the
            // moderator has changed as well, the request is kept and checked again after the next
            // save.
            if (!run && hub->info()->value(ZpLiveHub::e_Moderator) != _pendingModerator)
                return;
        }
    }
    // The fields are emptied before the action is queued, so that a later save does not run the
    // same request a second time.
    const QString hub = std::exchange(_pendingSourceHub, {});
    const int action = std::exchange(_pendingAction, NoPendingAction);
    const QStringList args = std::exchange(_pendingActionArgs, {});
    _pendingSource.clear();
    _pendingModerator.clear();
    if (!run)
        return;
    // A source chosen for a start leads to that start. A source changed for any other reason has
    // no pending action, so the hub's session is stopped instead.
    if (action == e_StartSession)
        startZpLiveHub(args.value(0));
    else
        stopZpLiveHub(hub);
}

ZpLiveHubActions *ZpLiveManagerUI::zpLiveHubActions()
{
    return this;
}

// The hub level's virtuals.

bool ZpLiveManagerUI::mayRunAction(int, const QString &)
{
    // The argument values play no part: while one hub waits for its final report, actions for all
    // other hubs wait too.
    return _busyHub.isEmpty();
}

// _timerCallback calls this after each hook has returned. The answer of the device may still be on
// its way by then.
void ZpLiveManagerUI::actionDone(int, const QString &) {}
int ZpLiveManagerUI::rebuildZpLiveHubList(const QString &, QObject **)
{
    return -1;
}
void ZpLiveManagerUI::updateZpLiveHubListItems() {}
void ZpLiveManagerUI::showGroupUI(int) {}

// The flag decides what groups(), devices() and createGroup() deal in. Outside hub mode
// _hubWithMembers finds nothing, so queued hub actions other than deletions end without effect.
void ZpLiveManagerUI::enterHubMode()
{
    _hubMode = true;
}

void ZpLiveManagerUI::leaveHubMode()
{
    _hubMode = false;
}

QString ZpLiveManagerUI::currentHubId()
{
    return QString();
}

QString ZpLiveManagerUI::currentHubModerator()
{
    return QString();
}

// The empty bodies let the queue and the hooks run without a user interface; what they announce
// then goes nowhere.
void ZpLiveManagerUI::ui_setProgressDialogVisible(bool) {}
void ZpLiveManagerUI::ui_showStatusMessage(const QString &, bool) {}
void ZpLiveManagerUI::startDeviceListRefresh(int) {}
void ZpLiveManagerUI::startGroupListReset(int) {}
void ZpLiveManagerUI::markGroupListForRebuild() {}
void ZpLiveManagerUI::onDeviceInstalled(Device *) {}
void ZpLiveManagerUI::onDeviceUninstalled(Device *) {}
void ZpLiveManagerUI::onDeviceIpChanged(Device *) {}

int ZpLiveManagerUI::selectZpLiveSource(const QString &title, const QString &message, const QStringList &entries)
{
    DevicePasswordPrompter *prompter = DevicePasswordPrompter::installed();
    // Without a prompter the answer is -1, which the start hook treats as no choice made.
    return prompter ? prompter->selectZpLiveSource(title, message, entries) : -1;
}

// Look-ups.

Group *ZpLiveManagerUI::findGroup(const QString &name) const
{
    return findGroupByName(name);
}

bool ZpLiveManagerUI::containsGroup(const QString &name) const
{
    return findGroup(name) != nullptr;
}

// Null stands for two cases, no group of that name or a plain group, so callers need no separate
// check of the kind.
ZpLiveHub *ZpLiveManagerUI::findZpLiveHub(const QString &name) const
{
    return dynamic_cast<ZpLiveHub *>(findGroup(name));
}

bool ZpLiveManagerUI::containsDeviceIp(const QString &ip) const
{
    return findDeviceByIp(deviceList(), ip) != nullptr;
}

bool ZpLiveManagerUI::containsDeviceId(const QString &id) const
{
    const QList<Device *> all = deviceList();
    return std::any_of(all.cbegin(), all.cend(),
                       [&id](const Device *device) { return device->getInfo(Info::e_Device_ID) == id; });
}

QList<Device *> ZpLiveManagerUI::devicesOfGroup(const QString &name) const
{
    return _devicesOfGroup(deviceList(), name);
}

QList<Device *> ZpLiveManagerUI::hubMembers(const QString &hub) const
{
    return _devicesOfHub(deviceList(), hub);
}

// An id that begins with "Device " is not accepted as a real one: "Device 7" fails even if the
// device has a name. Hub records leave such devices out.
bool ZpLiveManagerUI::isDeviceIdentified(const Device *device)
{
    return !device->getInfo(Info::e_Device_ID).startsWith(QLatin1String("Device "))
        && !device->getInfo(Info::e_Device_Name).isEmpty();
}

QString ZpLiveManagerUI::deviceAddress(QObject *device) const
{
    // The cast gives null for a null pointer or an object of another class, and the address is
    // then empty.
    auto *d = qobject_cast<Device *>(device);
    return d ? d->getInfo(Info::e_Device_IP) : QString();
}

int ZpLiveManagerUI::localUpgradeLinkKey()
{
    // The static object registers the name once, on the first call; every later call returns the
    // same key.
    static const DeviceUserData::NamedRegister key("LocalUpgradeStatusEntry");
    return key.key();
}

void ZpLiveManagerUI::detachHubDevices()
{
    // Each device is cut off from its page and loses its upgrade link, here by storing an invalid
    // variant under the key. The devices themselves stay in the list.
    const QList<Device *> all = deviceList();
    for (Device *device : all) {
        device->detachFromPage();
        device->info()->setUserData(localUpgradeLinkKey(), QVariant());
    }
}

// The device manager access of the device library.

Group::ChangeHook ZpLiveManagerUI::groupInfoChangeCallback()
{
    return {&ZpLiveManagerUI::_groupChangeEntry, this};
}

Device::ChangeApprovalCallback ZpLiveManagerUI::deviceInfoChangeCallback()
{
    return {&ZpLiveManagerUI::_deviceChangeEntry, this};
}

Device::InfoModifiedCallback ZpLiveManagerUI::infoModifiedCallback()
{
    return storedChangeHook();
}

Device::NotifierCallback ZpLiveManagerUI::notifierCallback()
{
    return {};
}

QSharedPointer<Device::DeviceEventFilter> ZpLiveManagerUI::createDeviceEventFilter(Device *)
{
    return eventFilter();
}

Device::AuthDelegate *ZpLiveManagerUI::createDeviceAuthDelegate(Device *)
{
    return createAuthDelegate();
}

Device::OperationErrorDelegate *ZpLiveManagerUI::createOperationErrorDelegate(Device *)
{
    return createOperationErrorDelegate();
}

int ZpLiveManagerUI::deviceControlRights() const
{
    // The rights are read once per process from the sign-in; asking changes nothing.
    return const_cast<ZpLiveManagerUI *>(this)->userDeviceControlRights();
}

// The hooks are plain function pointers with a context, so these static entries turn the context
// back into the manager. It must therefore be the pointer that the callback getters above put in.
int ZpLiveManagerUI::_deviceChangeEntry(void *context, Device *device, int index, const QString &oldText,
                                        const QString &newText, int phase)
{
    return static_cast<ZpLiveManagerUI *>(context)->onDeviceInfoChange(device, index, oldText, newText, phase);
}

bool ZpLiveManagerUI::_groupChangeEntry(void *context, Group *group, int index, const QString &oldText,
                                        const QString &newText, int phase)
{
    return static_cast<ZpLiveManagerUI *>(context)->onGroupInfoChange(group, index, oldText, newText, phase);
}

// The change hooks.

int ZpLiveManagerUI::onDeviceInfoChange(Device *device, int index, const QString &oldText, const QString &newText,
                                        int phase)
{
    // Phase 1 asks before the value changes and the answer can stop it; any other phase reports a
    // change already made. Without an enabled backend nothing needs checking and the change is
    // approved.
    if (phase == 1) {
        if (!backendEnabled())
            return Device::ApproveChange;
        // Only these five fields are checked further. A change of the device id, for instance,
        // passes at once.
        if (index != Info::e_Device_IP && index != Info::e_Device_Name && index != Info::e_Device_Description
            && index != Info::e_Device_Group && index != Info::e_Device_ZpLiveHub)
            return Device::ApproveChange;
        // The order decides what the user is told: a missing right is reported before a required
        // sync. Both refusals ask for a list refresh.
        if (!mayWrite()) {
            ui_showStatusMessage(messageText(MessageSyncFailed) + QStringLiteral(": ") + messageText(MessageNoPermission), true);
            startDeviceListRefresh(HookRefreshMs);
            return Device::RefuseNoPermission;
        }
        if (isSyncRequired()) {
            ui_showStatusMessage(messageText(MessageSyncFailed), true);
            startDeviceListRefresh(HookRefreshMs);
            return Device::RefuseChangeQuietly;
        }
        // The record is being sent, so its values must not change underneath; this refusal shows
        // no message of its own.
        if (isInTransmission(recordOf(device)))
            return Device::RefuseChange;
        // An address change is buffered with its old and new text and approved as well, unlike a
        // membership change, which is buffered and refused.
        if (index == Info::e_Device_IP) {
            bufferDeviceIpChange(device, oldText, newText);
            return Device::ApproveChange;
        }
        if (index == Info::e_Device_Name || index == Info::e_Device_Description)
            return Device::ApproveChange;
        // Membership goes to the server first; the lists follow when it has taken the change.
        bufferMembershipChange(device, oldText, newText, index == Info::e_Device_ZpLiveHub);
        _scheduleImmediateSave(HookSaveMs);
        return Device::RefuseChange;
    }

    // From here the value is already in place, and the lists that depend on it are brought into
    // line.
    switch (index) {
    case Info::e_Device_ID:
    case Info::e_Device_Name:
    case Info::e_Device_Description:
        startDeviceListRefresh(NoticeRefreshMs);
        break;
    case Info::e_Device_IP:
        onDeviceIpChanged(device);
        startDeviceListRefresh(NoticeRefreshMs);
        break;
    case Info::e_Device_Group:
    case Info::e_Device_ZpLiveHub: {
        // Lists of names move the device out of every group it left and into every one it joined.
        const auto [left, joined] = Device::diffGroupLists(Device::splitGroupList(oldText), Device::splitGroupList(newText));
        // Only the differences are handled: going from A and B to B and C removes the device from
        // A and adds it to C, while B is not touched. Names without a group are skipped.
        for (const QString &name : left) {
            if (Group *group = findGroup(name))
                group->removeMember(device);
        }
        for (const QString &name : joined) {
            if (Group *group = findGroup(name))
                group->addMember(device);
        }
        // Only a change of plain groups marks the group list; hub membership refreshes the device
        // list alone.
        if (index == Info::e_Device_Group)
            markGroupListForRebuild();
        startDeviceListRefresh(NoticeRefreshMs);
        break;
    }
    case Info::e_Device_EntryID:
        _scheduleImmediateSave(HookSaveMs);
        break;
    default:
        break;
    }
    return Device::ApproveChange;
}

bool ZpLiveManagerUI::onGroupInfoChange(Group *group, int index, const QString &oldText, const QString &newText, int phase)
{
    // Values from the server while it is applied: nothing is vetoed, checked again or written back,
    // or two consoles would rewrite each other's hub for ever.
    if (group->updatesSuppressed())
        return true;
    // As for devices, phase 1 may refuse. Here true lets the change through and false stops it.
    if (phase == 1) {
        if (!backendEnabled())
            return true;
        const QSharedPointer<DataObj> record = recordOf(group);
        // With the backend enabled, a group without a proper group record can't be changed.
        if (!GroupData::cast(record))
            return false;
        if (!mayWrite()) {
            ui_showStatusMessage(messageText(MessageSyncFailed) + QStringLiteral(": ") + messageText(MessageNoPermission), true);
            startGroupListReset(HookRefreshMs);
            return false;
        }
        if (isSyncRequired()) {
            ui_showStatusMessage(messageText(MessageSyncFailed), true);
            startGroupListReset(HookRefreshMs);
            return false;
        }
        // Refused without a message while the record is being sent.
        if (isInTransmission(record))
            return false;
        // A new name is approved right away, but both names are buffered for a check.
        if (index == Group::e_Name)
            bufferGroupNameCheck(group, oldText, newText);
        return true;
    }

    // The name, description and moderator are part of the record that members hold, so their
    // change queues an update. The source is not in that record: saving it is enough, and
    // onSaveDataFinished takes over from there.
    if (ZpLiveHub::isHub(group)) {
        if (index == Group::e_Name || index == Group::e_Description || index == ZpLiveHub::e_Moderator)
            updateZpLiveHub(group->info()->value(Group::e_Name));
        else if (index == ZpLiveHub::e_Source)
            _scheduleImmediateSave(HookSaveMs);
    } else if (!backendInUse()) {
        // Plain groups are saved from here only when no backend is in use.
        _scheduleImmediateSave(HookSaveMs);
    }
    return true;
}

void ZpLiveManagerUI::_scheduleImmediateSave(int msecs)
{
    // The flag is set before the timer starts, so that the save it triggers already counts as
    // immediate.
    setImmediateSave(true);
    startSaveTimer(msecs);
}

// The hub action queue.

void ZpLiveManagerUI::setActionDelays(int actionMs, int statusPollMs, int busyTimeoutMs)
{
    // New values apply from the next start of each timer; one that is running keeps its delay.
    _actionDelayMs = actionMs;
    _statusPollMs = statusPollMs;
    _busyTimeoutMs = busyTimeoutMs;
}

// Adds an action unless the same type with the same arguments is already waiting, and returns
// whether it was added.
bool ZpLiveManagerUI::_enqueue(const HubAction &action)
{
    for (auto it = _actionQueue.crbegin(); it != _actionQueue.crend(); ++it) {
        if (it->type == action.type && it->args == action.args)
            return false;
    }
    // Deletions run after the pending updates, starts and stops; status retrievals run last.
    QList<HubAction> all = _actionQueue;
    all.append(action);
    QList<HubAction> ordered;
    ordered.reserve(all.size());
    // Three passes over the list sort it by rank and keep the order of arrival within a rank. With
    // a deletion and a status retrieval waiting, a new update gives the ranks 1, 2, 0, so the
    // update runs first, then the deletion, then the retrieval.
    for (const int pass : {0, 1, 2}) {
        for (const HubAction &queued : std::as_const(all)) {
            const int rank = queued.type == e_DeleteHub ? 1 : queued.type == e_RetrieveStatus ? 2 : 0;
            if (rank == pass)
                ordered.append(queued);
        }
    }
    _actionQueue = ordered;
    return true;
}

void ZpLiveManagerUI::_queue(int type, const QStringList &args, int delayMs)
{
    // A duplicate does not start the timer again, so repeated requests can't keep pushing back the
    // action already waiting.
    if (_enqueue({type, args}))
        startActionTimer(delayMs);
}

void ZpLiveManagerUI::startActionTimer(int msecs)
{
    startOneShot(_actionTimer, msecs);
}

// Like the requests below it, this only queues; the work is done later from the action timer, so
// callers must not expect a result on return.
void ZpLiveManagerUI::updateZpLiveHub(const QString &hubName)
{
    _queue(e_UpdateHub, {hubName}, _actionDelayMs);
}

void ZpLiveManagerUI::updateZpLiveHubModerator(const QString &hubName, const QString &moderatorId)
{
    _queue(e_UpdateModerator, {hubName, moderatorId}, _actionDelayMs);
}

void ZpLiveManagerUI::updateZpLiveHubSource(const QString &hubName, const QString &sourceId)
{
    _queue(e_UpdateSource, {hubName, sourceId}, _actionDelayMs);
}

void ZpLiveManagerUI::retrieveZpLiveHub(const QString &hubName)
{
    _queue(e_RetrieveHub, {hubName}, _actionDelayMs);
}

void ZpLiveManagerUI::deleteZpLiveHub(const QString &hubName, const QString &hubId, const QString &deviceAddress)
{
    // _enqueue compares the address too and would keep two deletions of one hub sent to different
    // devices. Here the waiting one takes over the new address and keeps its place in the queue.
    for (HubAction &queued : _actionQueue) {
        if (queued.type == e_DeleteHub && queued.args.value(0) == hubName && queued.args.value(1) == hubId) {
            if (queued.args.size() > 2)
                queued.args[2] = deviceAddress;
            startActionTimer(_actionDelayMs);
            return;
        }
    }
    _queue(e_DeleteHub, {hubName, hubId, deviceAddress}, _actionDelayMs);
}

void ZpLiveManagerUI::startZpLiveHub(const QString &hubName)
{
    _queue(e_StartSession, {hubName}, _actionDelayMs);
}

void ZpLiveManagerUI::stopZpLiveHub(const QString &hubName)
{
    _queue(e_StopSession, {hubName}, _actionDelayMs);
}

void ZpLiveManagerUI::retrieveMonitoredHubStatus()
{
    // The hub name is copied into the action now, so a later change of the monitored hub does not
    // alter a retrieval already queued.
    _queue(e_RetrieveStatus, {_monitoredHub}, 0);
}

void ZpLiveManagerUI::startHubStatusMonitor(const QString &hubName)
{
    // The name is set first because the retrieval on the next line reads it. That one gives a
    // first answer at once; the timer then repeats it every _statusPollMs.
    _monitoredHub = hubName;
    retrieveMonitoredHubStatus();
    _statusTimer.remaining = -1;
    _statusTimer.timer.start(_statusPollMs);
}

void ZpLiveManagerUI::stopHubStatusMonitor()
{
    // Only the timer stops: the hub's name is kept, and a retrieval already in the queue still
    // runs.
    _statusTimer.timer.stop();
}

void ZpLiveManagerUI::_dropDeletionsOf(const ZpLiveHub *hub)
{
    const QString name = hub->info()->value(Group::e_Name);
    const QString id = hub->info()->value(ZpLiveHub::e_HubId);
    // Both name and id must match. A hub created anew under the old name has another id, so the
    // deletion of its predecessor stays queued.
    _actionQueue.removeIf([&](const HubAction &queued) {
        return queued.type == e_DeleteHub && queued.args.value(0) == name && queued.args.value(1) == id;
    });
}

void ZpLiveManagerUI::_actionEntry(void *context)
{
    static_cast<ZpLiveManagerUI *>(context)->_timerCallback();
}

void ZpLiveManagerUI::_statusEntry(void *context)
{
    auto *self = static_cast<ZpLiveManagerUI *>(context);
    // A hub that has left for good is polled no more; a reload re-creates the hubs it clears, so
    // the poll goes on while one runs.
    if (!self->isLoadingData() && !self->findZpLiveHub(self->_monitoredHub)) {
        // Ending the timer from its own callback, so that a hub no longer listed costs no further
        // polls.
        self->stopHubStatusMonitor();
        return;
    }
    self->retrieveMonitoredHubStatus();
}

void ZpLiveManagerUI::_timerCallback()
{
    // Actions queued by a load (the hubs it installs) wait for the load to end: the lists they
    // act on are still being built while its slices let the event loop run.
    if (putOffWhileLoading([this] { startActionTimer(0); }))
        return;
    // The queue is looked at afresh on each round, since the hooks may add or reorder actions
    // while they run.
    while (!_actionQueue.isEmpty()) {
        const int type = _actionQueue.first().type;
        const QString hub = _actionQueue.first().args.value(0);
        // Asked before the action is taken out, so a refused one stays first in line. An update
        // that marks its hub busy thus stops the loop on the next round, and _endBusy restarts the
        // timer later.
        if (!mayRunAction(type, hub)) {
            qDebug() << "ZpLiveManagerUI::_timerCallback blocked act" << type;
            return;
        }
        // The action is moved out into a local copy, because the hook may change the queue and a
        // reference into it would not last.
        const HubAction action = _actionQueue.takeFirst();
        const QStringList &args = action.args;
        switch (action.type) {
        case e_UpdateHub: onUpdateZpLiveHubImpl(hub); break;
        case e_UpdateModerator: onUpdateZpLiveHubModeratorImpl(hub, args.value(1)); break;
        case e_UpdateSource: onUpdateZpLiveHubSourceImpl(hub, args.value(1)); break;
        case e_RetrieveHub: onRetrieveZpLiveHubImpl(hub); break;
        case e_DeleteHub: onDeleteZpLiveHubImpl(hub, args.value(1), args.value(2)); break;
        case e_StartSession: onStartZpLiveHubImpl(hub); break;
        case e_StopSession: onStopZpLiveHubImpl(hub); break;
        case e_RetrieveStatus: onRetrieveZpLiveHubStatusImpl(hub); break;
        // An unknown type is already off the queue; the loop goes on to the next action without
        // calling actionDone.
        default: continue;
        }
        // Reached even if the hook returned early, for example because the hub has no members.
        actionDone(action.type, hub);
    }
}
