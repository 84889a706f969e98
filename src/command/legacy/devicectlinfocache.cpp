#include "command/legacy/devicectlinfocache.h"

namespace __LegacyCmdHandler {

_DeviceCtlInfoCache::_DeviceCtlInfoCache(QObject *parent)
    : QObject(parent)
{
}

_DeviceCtlInfoCache::~_DeviceCtlInfoCache() = default;

_DeviceCtlInfoCache *_DeviceCtlInfoCache::createMirror()
{
    auto *mirror = new _DeviceCtlInfoCache();
    // Connected before the record is read, so no update can fall between the two.
    connect(this, &_DeviceCtlInfoCache::sig_update, mirror, &_DeviceCtlInfoCache::slot_onUpdate);
    mirror->record = record.load();
    return mirror;
}

void _DeviceCtlInfoCache::reset()
{
    slot_reset();
}

void _DeviceCtlInfoCache::swapIn(const DeviceCtlInfo &info, bool announce)
{
    record = QSharedPointer<const DeviceCtlInfo>::create(info);
    notifyChanged();
    if (announce)
        Q_EMIT sig_update(info.id, info.ver, info.type, char(info.ctl_flags));
}

void _DeviceCtlInfoCache::slot_onUpdate(QString id, QString ver, int type, char ctlFlags)
{
    swapIn(DeviceCtlInfo{id, ver, type, int(ctlFlags)}, false);
}

void _DeviceCtlInfoCache::slot_reset()
{
    swapIn(DeviceCtlInfo{}, true);
    Q_EMIT sig_cleared();
}

void _DeviceCtlInfoCache::slot_onDeviceID(QString id, char ctlFlags)
{
    const auto current = record.load();
    if (current->id == id && current->ctl_flags == int(ctlFlags))
        return;
    // A plain reply carries neither the flags nor their ",<flag>" suffix. When it names the same
    // device that an advanced reply described, it teaches nothing new and must not wipe the
    // control flags that the data channel's crypto decision reads; a reply naming another ID
    // replaces the record. The record is emptied when the device goes down, so flags a device
    // really dropped are learnt afresh at its next connect.
    if (ctlFlags == 0 && current->ctl_flags != 0 && !id.isEmpty() && current->id.section(u',', 0, 0) == id)
        return;
    swapIn(DeviceCtlInfo{id, current->ver, current->type, int(ctlFlags)}, true);
}

void _DeviceCtlInfoCache::slot_onDeviceVersion(QString ver)
{
    const auto current = record.load();
    if (current->ver == ver)
        return;
    swapIn(DeviceCtlInfo{current->id, ver, current->type, current->ctl_flags}, true);
}

void _DeviceCtlInfoCache::slot_onDeviceType(int type)
{
    const auto current = record.load();
    if (current->type == type)
        return;
    swapIn(DeviceCtlInfo{current->id, current->ver, type, current->ctl_flags}, true);
}

} // namespace __LegacyCmdHandler
