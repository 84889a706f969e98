/*
 * Keeps a group's members and takes each field change through a fixed order: refusal by the info,
 * veto by the hook, storing, then notification. The text infos for groups and hubs share one body
 * here, told apart by their kind.
 */
#include "storage/group.h"

#include "storage/zplivehub.h"

Group::Group(GroupInfo *info)
    : _info(info ? info : new DefaultGroupInfo)
{
    _info->attach(this);
}

Group::~Group()
{
    delete _info;
}

bool Group::addMember(QObject *device)
{
    if (_members.contains(device))
        return false;
    _members.append(device);
    return true;
}

bool Group::removeMember(QObject *device)
{
    return _members.removeAll(device) > 0;
}

void Group::clearMembers()
{
    _members.clear();
}

bool Group::setInfoValue(int index, const QString &text)
{
    return _setInfoValue(index, text, true);
}

bool Group::_setInfoValue(int index, const QString &text, bool honourSuppressed)
{
    // Read before the store, because the hook call afterwards still needs the old text.
    const QString old = _info->value(index);
    // A refused text changes nothing, so nobody is told of a change.
    if (!_info->acceptsValue(index, text))
        return false;
    bool announced = false;
    // Storing the same text again succeeds without calling the hook.
    if (!(honourSuppressed && updatesSuppressed()) && text != old) {
        if (_changeHook.function && !_changeHook.function(_changeHook.context, this, index, old, text, 1))
            return false;
        // Remembered so that the second call happens only when the first one did.
        announced = true;
    }
    _info->setValue(index, text);
    if (announced && _changeHook.function)
        _changeHook.function(_changeHook.context, this, index, old, text, 0);
    return index >= 0 && index < _info->count();
}

TextGroupInfo::TextGroupInfo(int kind)
    : _kind(kind)
{
    resize(kind == e_hub ? ZpLiveHub::e_FieldCount : 2);
}

bool TextGroupInfo::accepts(int index, const QString &text) const
{
    const bool required = index == Group::e_Name || (_kind == e_hub && index == ZpLiveHub::e_HubId);
    return !required || !text.isEmpty();
}

void TextGroupInfo::setValue(int index, const QString &text)
{
    // The qualified name reaches the base version; an unqualified call would recurse into this
    // override.
    ObjectValue<QString>::setValue(index, text);
}

bool TextGroupInfo::isModified(int index) const
{
    if (index < 0)
        return ObjectValue<QString>::isModified();
    return isChanged(index);
}

Group::GroupInfo *TextGroupInfo::clone() const
{
    TextGroupInfo *copy = nullptr;
    if (_kind == e_hub)
        copy = new ZpLiveHub::DefaultZpLiveHubInfo;
    else
        copy = new Group::DefaultGroupInfo;
    // Storing as committed leaves the copy unmodified and skips the acceptance test, so even an
    // empty name is copied.
    for (int i = 0; i < count() && i < copy->count(); ++i)
        copy->setCommittedValue(i, value(i));
    return copy;
}
