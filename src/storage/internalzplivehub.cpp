#include "storage/internalzplivehub.h"

#include "storage/zplivehubactions.h"

_InternalZpLiveHub::_InternalZpLiveHub(ZpLiveHubActions *actions, GroupInfo *info)
    : ZpLiveHub(info)
    , _actions(actions)
{
}

bool _InternalZpLiveHub::addMember(QObject *device)
{
    if (!ZpLiveHub::addMember(device))
        return false;
    if (_actions)
        _actions->updateZpLiveHub(info()->value(e_Name));
    return true;
}

bool _InternalZpLiveHub::removeMember(QObject *device)
{
    if (_members.isEmpty())
        return false;
    // The device that hears of the change: the last member, or the one before it when the last
    // one leaves; with one member, that member.
    QObject *addressed = _members.last();
    if (_members.size() > 1 && addressed == device)
        addressed = _members.at(_members.size() - 2);
    if (!ZpLiveHub::removeMember(device))
        return false;
    if (!_actions)
        return true;
    const QString name = info()->value(e_Name);
    if (_members.isEmpty())
        _actions->deleteZpLiveHub(name, info()->value(e_HubId), _actions->deviceAddress(addressed));
    else
        _actions->updateZpLiveHub(name);
    return true;
}
