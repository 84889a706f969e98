// The hub hooks of the manager: each turns one queued hub action into requests to the hub's
// member devices, which hold the hub as a group of their own. One member, the commander,
// receives the definition and the stop request for all; the source receives the start.

#include "devicemanager/zplivemanagerui.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QUuid>

#include "command/interface/interactivecmdhandler.h"
#include "core/messages.h"
#include "devopt/devicetype.h"
#include "storage/zplivehub.h"

namespace {

using Info = Device::DeviceInfo;

// Texts of the source dialog that onStartZpLiveHubImpl opens, looked up by number in Messages.
constexpr int MessageSessionTitle = 213;
constexpr int MessageSelectSource = 216;
// Device type of the receivers, which can neither moderate nor present a session.
constexpr int ReceiverType = 20;
// These numbers pick the handler in _hubHandler and come back as cmd in zpLiveStatusCallback, so
// both places must use the same constants.
constexpr int HubCmd = 256;
constexpr int BroadcastCmd = 257;
constexpr int AppStateCmd = 258;
// Of the HubCmd reports, those with one of these two subopts end the busy state; a report with
// another subopt leaves it alone.
constexpr int HubSet = 1;
constexpr int HubDelete = 3;
// zpLiveStatusCallback takes any status other than this one as final, whether the request
// succeeded or failed.
constexpr int ReportInProgress = 1;
constexpr int ReplyRefreshMs = 200;
// Read as "address missing" by isMissingAddress, and written by memberAddresses to fill the unused
// places of its list.
const QString NoAddress = QStringLiteral("0.0.0.0");
// Stored as the hub's moderator when the choice is cleared. onUpdateZpLiveHubImpl copies a
// moderator into the record only if an identified member has that id, so this word is normally
// left out there.
const QString NoModerator = QStringLiteral("none");

bool isMissingAddress(const QString &address)
{
    return address.isEmpty() || address == NoAddress;
}

int deviceType(const Device *device)
{
    return DevDef::deviceTypeFromModelName(device->getInfo(Info::e_Device_FirmwareName));
}

// A type of 0 counts as no presenter, just like a receiver: types 0 and 20 give false, any other
// type gives true.
bool isPresenter(const Device *device)
{
    const int type = deviceType(device);
    return type != 0 && type != ReceiverType;
}

// A random UUID (version 4) in braces, from the system's generator.
QString newHubId()
{
    // The buffer may start uninitialized because the next line overwrites all of it: four 32-bit
    // values are exactly 16 bytes.
    QByteArray bytes(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), 4);
    // The high half of byte 6 holds the version: 0xA7 keeps its 0x07 and becomes 0x47.
    bytes[6] = char((bytes.at(6) & 0x0F) | 0x40);
    // The top two bits of byte 8 hold the variant: 0xE5 keeps 0x25 and becomes 0xA5.
    bytes[8] = char((bytes.at(8) & 0x3F) | 0x80);
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithBraces);
}

// Where a member is reachable: LAN first, then Wi-Fi, else the managed address.
QStringList memberAddresses(const Device *device)
{
    // The result has three entries in each case. With a LAN address the Wi-Fi text goes in second
    // place as it is, even if it is empty.
    const QString lan = device->getInfo(Info::e_Device_LanIp);
    const QString wifi = device->getInfo(Info::e_Device_WifiIp);
    if (!isMissingAddress(lan))
        return {lan, wifi, NoAddress};
    if (!isMissingAddress(wifi))
        return {wifi, NoAddress, NoAddress};
    // The managed address is the last resort and is passed on without a check for a missing value.
    return {device->getInfo(Info::e_Device_IP), NoAddress, NoAddress};
}

// Returns the first match in list order, or null. With presentersOnly a receiver is passed over
// even if its id matches, so it can't become moderator.
Device *memberWithId(const QList<Device *> &members, const QString &id, bool presentersOnly)
{
    for (Device *device : members) {
        if (presentersOnly && !isPresenter(device))
            continue;
        if (device->getInfo(Info::e_Device_ID) == id)
            return device;
    }
    return nullptr;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Whether the device last reported the hub's id as its own.
bool matchesHub(const Device *device, const ZpLiveHub *hub)
{
    // The texts are compared exactly. Each hub update assigns a fresh id, so a device that still
    // reports the earlier one does not match.
    return device->getInfo(Info::e_Device_ZpLiveGroupId) == hub->info()->value(ZpLiveHub::e_HubId);
}

// The member that speaks for the hub: the first one online, else the first one.
Device *commanderOf(const QList<Device *> &members)
{
    // The choice depends on the order of the list and on who is online now, so two calls for the
    // same hub may pick different members.
    for (Device *device : members) {
        if (device->isOnline())
            return device;
    }
    // value(0) gives null for an empty list instead of failing; the hooks here pass lists that
    // _hubWithMembers found non-empty.
    return members.value(0);
}

// The member with that id that holds the hub; null, after the hook's log line, when there is none.
Device *hubMember(const QList<Device *> &members, const QString &id, bool presentersOnly, const ZpLiveHub *hub,
                  const char *hook)
{
    Device *device = memberWithId(members, id, presentersOnly);
    if (!device) {
        qDebug() << hook << "device not found";
        return nullptr;
    }
    if (!matchesHub(device, hub)) {
        qDebug() << hook << "groupId mismatch" << device->getInfo(Info::e_Device_IP);
        return nullptr;
    }
    return device;
}

} // namespace

// A non-null result promises a hub with at least one member in the members list. Null means that
// hub mode is off, that no hub has this name or that it has no members; the list may be filled
// even then, so callers test the result and not the list.
ZpLiveHub *ZpLiveManagerUI::_hubWithMembers(const QString &hub, QList<Device *> &members) const
{
    if (!_hubMode)
        return nullptr;
    ZpLiveHub *object = findZpLiveHub(hub);
    members = hubMembers(hub);
    return members.isEmpty() ? nullptr : object;
}

// Makes the manager the receiver of the device's reports, then returns the handler for the
// caller's request. The callback has to be in place before the request goes out, or an early
// report would be lost. The handler may be null, which callers test.
QSharedPointer<InteractiveCmdHandler> ZpLiveManagerUI::_hubHandler(Device *device, int cmd)
{
    // The hub requests exist on the legacy path only; the device hands them to its legacy
    // handler whichever one it prefers, so that every request ends with a final report.
    QSharedPointer<InteractiveCmdHandler> handler = device->commandHandlerFor(cmd);
    device->setReplyCallback({&ZpLiveManagerUI::_replyEntry, this}, InteractiveCmdHandler::AllCodes, nullptr);
    return handler;
}

// From here on mayRunAction refuses every action, because it tests _busyHub for text. The final
// report of a set or delete lifts the block through _endBusy; if none comes, the timer does so
// after _busyTimeoutMs.
void ZpLiveManagerUI::_setBusy(const QString &hub)
{
    _busyHub = hub;
    _busyTimer.remaining = 1;
    _busyTimer.timer.start(_busyTimeoutMs);
}

// Called by the final report and by the timeout alike. The name is cleared first, since the queue
// would still be refused while it is set.
void ZpLiveManagerUI::_endBusy()
{
    _busyHub.clear();
    _busyTimer.timer.stop();
    ui_setProgressDialogVisible(false);
    // _timerCallback does not restart its timer when it is refused, so waiting actions would stay
    // put without this. The delay of 0 lets them run from the timer and not inside the reply.
    if (!_actionQueue.isEmpty())
        startActionTimer(0);
}

void ZpLiveManagerUI::_busyEntry(void *context)
{
    auto *self = static_cast<ZpLiveManagerUI *>(context);
    // Logged before _endBusy, which clears the hub name printed here.
    qWarning() << "ZpLiveManagerUI no final report for hub" << self->_busyHub << "within" << self->_busyTimeoutMs
               << "ms; the hub queue goes on";
    self->_endBusy();
}

// Builds one record of all identified members and sends it to the commander alone. The queue then
// stays busy until that device's final report or the timeout.
void ZpLiveManagerUI::onUpdateZpLiveHubImpl(const QString &hub)
{
    QList<Device *> members;
    ZpLiveHub *object = _hubWithMembers(hub, members);
    if (!object)
        return;
    // Each update gets a new id, set before the record is built so that the record carries it. The
    // group hook queues no update for this field, so the write does not start another round.
    object->setInfoValue(ZpLiveHub::e_HubId, newHubId());

    InteractiveCmd::ZpLiveGroupInfo record;
    record.groupName = hub;
    record.groupId = object->info()->value(ZpLiveHub::e_HubId);
    record.description = object->info()->value(Group::e_Description);
    const QString moderator = object->info()->value(ZpLiveHub::e_Moderator);
    // Members without a usable id or name are left out: of three members with one unidentified,
    // the record lists two. The moderator is entered only when it is among those listed.
    for (const Device *device : members) {
        if (!isDeviceIdentified(device))
            continue;
        const QString id = device->getInfo(Info::e_Device_ID);
        if (id == moderator)
            record.moderatorId = moderator;
        record.members.append({id, device->getInfo(Info::e_Device_Name), memberAddresses(device)});
    }
    // Nothing is marked busy yet, so leaving here lets the queue go on.
    if (record.members.isEmpty()) {
        qDebug() << "DM::onUpdateZpLiveHubImpl updatable_count is less than _ZP_LIVE_HUB_LEAST_MEMBER_COUNT" << hub;
        return;
    }
    const QByteArray json = InteractiveCmd::zpLiveGroupInfoToVariant(record);
    qDebug() << "DM::onUpdateZpLiveHubImpl" << hub << members.size() << json;
    // Busy is set before the request, so that a report arriving during the call finds a state to
    // end. Without a handler no report follows and the timer frees the queue.
    _setBusy(hub);
    stopHubStatusMonitor();
    ui_setProgressDialogVisible(true);
    Device *commander = commanderOf(members);
    if (QSharedPointer<InteractiveCmdHandler> handler = _hubHandler(commander, HubCmd))
        handler->setZpLiveGroup(json);
    _scheduleImmediateSave(0);
}

// An empty id clears the moderator. Any other id must belong to a member that is no receiver and
// that already reports this hub's id; otherwise nothing changes.
void ZpLiveManagerUI::onUpdateZpLiveHubModeratorImpl(const QString &hub, const QString &moderatorId)
{
    QList<Device *> members;
    ZpLiveHub *object = _hubWithMembers(hub, members);
    if (!object)
        return;
    if (!moderatorId.isEmpty() && !hubMember(members, moderatorId, true, object, "DM::onUpdateZpLiveHubModeratorImpl"))
        return;
    const QString value = moderatorId.isEmpty() ? NoModerator : moderatorId;
    qDebug() << "DM::onUpdateZpLiveHubModeratorImpl" << hub << value;
    // The change hook queues the hub update that carries the new moderator.
    object->setInfoValue(ZpLiveHub::e_Moderator, value);
}

void ZpLiveManagerUI::onUpdateZpLiveHubSourceImpl(const QString &hub, const QString &sourceId)
{
    QList<Device *> members;
    ZpLiveHub *object = _hubWithMembers(hub, members);
    if (!object)
        return;
    // Receivers are accepted here, unlike for the moderator, but the member must still report this
    // hub's id. An empty source passes without a check.
    if (!sourceId.isEmpty() && !hubMember(members, sourceId, false, object, "DM::onUpdateZpLiveHubSourceImpl"))
        return;
    qDebug() << "DM::onUpdateZpLiveHubSourceImpl" << hub << sourceId;
    // Recorded before the value is set, because that triggers the save whose end
    // onSaveDataFinished matches against these three fields.
    _pendingSourceHub = hub;
    _pendingSource = sourceId;
    _pendingModerator = object->info()->value(ZpLiveHub::e_Moderator);
    // The change hook saves the source; the finished save runs what waits for it.
    object->setInfoValue(ZpLiveHub::e_Source, sourceId);
}

void ZpLiveManagerUI::onRetrieveZpLiveHubImpl(const QString &hub)
{
    QList<Device *> members;
    if (!_hubWithMembers(hub, members))
        return;
    qDebug() << "DM::onRetrieveZpLiveHubImpl" << hub << members.size();
    // Every member is asked, not just the commander. The queue is not marked busy, so later
    // actions need not wait for the answers.
    stopHubStatusMonitor();
    for (Device *device : members) {
        qDebug() << "DM::onRetrieveZpLiveHubImpl" << hub << device->getInfo(Info::e_Device_IP);
        if (QSharedPointer<InteractiveCmdHandler> handler = _hubHandler(device, HubCmd))
            handler->queryZpLiveGroups();
    }
}

void ZpLiveManagerUI::onDeleteZpLiveHubImpl(const QString &hub, const QString &groupId, const QString &deviceIp)
{
    // Runs in both modes: the hub itself may be gone already.
    Device *device = findDeviceByIp(deviceList(), deviceIp);
    if (!device) {
        qDebug() << "DM::onDeleteZpLiveHubImpl device not found";
        return;
    }
    QString id = groupId;
    const QString reported = device->getInfo(Info::e_Device_ZpLiveGroupId);
    // The device's own report wins: asked to delete A while the device reports B, the request
    // names B. If it reports no id, there is nothing to delete and no request goes out.
    if (reported != groupId) {
        qDebug() << "DM::onDeleteZpLiveHubImpl groupId mismatch" << deviceIp;
        if (reported.isEmpty()) {
            qDebug() << "DM::onDeleteZpLiveHubImpl groupId is empty" << deviceIp;
            return;
        }
        id = reported;
    }
    const QByteArray json = InteractiveCmd::zpLiveGroupIdToVariant(id);
    qDebug() << "DM::onDeleteZpLiveHubImpl" << hub << id << deviceIp << json;
    _setBusy(hub);
    stopHubStatusMonitor();
    ui_setProgressDialogVisible(true);
    if (QSharedPointer<InteractiveCmdHandler> handler = _hubHandler(device, HubCmd))
        handler->deleteZpLiveGroup(json);
}

// A stored source that is still a member gets the start request at once. Otherwise the user picks
// a presenter, and the start is queued again after the new source is saved.
void ZpLiveManagerUI::onStartZpLiveHubImpl(const QString &hub)
{
    QList<Device *> members;
    ZpLiveHub *object = _hubWithMembers(hub, members);
    if (!object)
        return;
    const QString source = object->info()->value(ZpLiveHub::e_Source);
    Device *sourceDevice = source.isEmpty() ? nullptr : memberWithId(members, source, false);
    if (!source.isEmpty() && !sourceDevice)
        qDebug() << "DM::onStartZpLiveHubImpl curr_source is not matched";
    if (sourceDevice) {
        const QByteArray json = InteractiveCmd::zpLiveCommanderToVariant(
            {object->info()->value(ZpLiveHub::e_HubId), QString(), sourceDevice->getInfo(Info::e_Device_ID)});
        qDebug() << "DM::onStartZpLiveHubImpl" << hub << members.size() << json;
        // The hub is not marked busy for a start, so the reply takes the BroadcastCmd branch of
        // zpLiveStatusCallback, which closes the dialog.
        stopHubStatusMonitor();
        ui_setProgressDialogVisible(true);
        if (QSharedPointer<InteractiveCmdHandler> handler = _hubHandler(sourceDevice, BroadcastCmd))
            handler->startZpLiveBroadcasting(json);
        return;
    }

    // The two lists grow together, so an index chosen in the dialog's texts names the same device
    // in candidates.
    QStringList entries;
    QList<Device *> candidates;
    for (Device *device : members) {
        if (isPresenter(device)) {
            entries.append(device->getInfo(Info::e_Device_Name) + QStringLiteral(" (") + device->getInfo(Info::e_Device_IP)
                           + QLatin1Char(')'));
            candidates.append(device);
        }
    }
    if (entries.isEmpty())
        return;
    const int chosen = selectZpLiveSource(Messages::getInstance()->get(MessageSessionTitle),
                                          Messages::getInstance()->get(MessageSelectSource), entries);
    // selectZpLiveSource answers -1 when no prompter is installed; any index outside the list ends
    // the start.
    if (chosen < 0 || chosen >= entries.size())
        return;
    // The dialog ran the event loop: the hub or its members may have changed meanwhile.
    object = findZpLiveHub(hub);
    // The lists are compared by device pointer and order, so a member that was added, removed or
    // moved during the dialog cancels the start.
    if (!object || hubMembers(hub) != members)
        return;
    // The entry's own device: an address found inside the text could be another one's prefix.
    Device *device = candidates.at(chosen);
    if (!matchesHub(device, object)) {
        qDebug() << "DM::onStartZpLiveHubImpl groupId mismatch" << device->getInfo(Info::e_Device_IP);
        return;
    }
    // The session starts once the new source is saved.
    _pendingAction = e_StartSession;
    _pendingActionArgs = {hub};
    // This only queues the change. _pendingSourceHub is filled when the queued action runs, and
    // until then onSaveDataFinished leaves the pending start untouched.
    updateZpLiveHubSource(hub, device->getInfo(Info::e_Device_ID));
}

void ZpLiveManagerUI::onStopZpLiveHubImpl(const QString &hub)
{
    QList<Device *> members;
    ZpLiveHub *object = _hubWithMembers(hub, members);
    if (!object)
        return;
    Device *target = commanderOf(members);
    // Only the commander's id is checked, as it alone gets the request; if it holds another id, no
    // other member is tried.
    if (!matchesHub(target, object)) {
        qDebug() << "DM::onStopZpLiveHubImpl groupId mismatch" << target->getInfo(Info::e_Device_IP);
        return;
    }
    const QByteArray json = InteractiveCmd::zpLiveCommanderToVariant(
        {object->info()->value(ZpLiveHub::e_HubId), QString(), target->getInfo(Info::e_Device_ID)});
    qDebug() << "DM::onStopZpLiveHubImpl" << hub << members.size() << json;
    stopHubStatusMonitor();
    ui_setProgressDialogVisible(true);
    if (QSharedPointer<InteractiveCmdHandler> handler = _hubHandler(target, BroadcastCmd))
        handler->stopZpLiveBroadcasting(json);
}

void ZpLiveManagerUI::onRetrieveZpLiveHubStatusImpl(const QString &hub)
{
    QList<Device *> members;
    ZpLiveHub *object = _hubWithMembers(hub, members);
    if (!object)
        return;
    for (Device *device : members) {
        const QString address = device->getInfo(Info::e_Device_IP);
        // A member with another id is skipped and the rest are still asked, so one device that
        // lags behind does not stop the poll.
        if (!matchesHub(device, object)) {
            qDebug() << "DM::onRetrieveZpLiveHubStatusImpl groupId mismatch" << quoted(address)
                     << device->getInfo(Info::e_Device_ZpLiveGroupId) << object->info()->value(ZpLiveHub::e_HubId);
            continue;
        }
        qDebug() << "DM::onRetrieveZpLiveHubStatusImpl" << quoted(hub) << quoted(address);
        if (QSharedPointer<InteractiveCmdHandler> handler = _hubHandler(device, AppStateCmd))
            handler->queryZpLiveAppState();
    }
}

void ZpLiveManagerUI::_replyEntry(void *context, const QString &message, bool isError, int status, int cmd, int subopt,
                                  const QByteArray *data)
{
    static_cast<ZpLiveManagerUI *>(context)->zpLiveStatusCallback(message, isError, status, cmd, subopt, data);
}

// Only the status, command and subopt count here; the text, error flag and data are ignored. For
// example, command 256 with subopt 3 and any status but 1 frees the queue and refreshes the device
// list.
void ZpLiveManagerUI::zpLiveStatusCallback(const QString &, bool, int status, int cmd, int subopt, const QByteArray *)
{
    qDebug() << "DM::zpLiveStatusCallback" << cmd << subopt << status;
    if (status == ReportInProgress)
        return;
    if (cmd == HubCmd && (subopt == HubSet || subopt == HubDelete)) {
        _endBusy();
        startDeviceListRefresh(ReplyRefreshMs);
    } else if (cmd == BroadcastCmd && _busyHub.isEmpty()) {
        ui_setProgressDialogVisible(false);
    }
}
