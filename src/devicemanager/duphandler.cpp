/*
 * Records which devices share a device ID, as two mirrored lists kept in the user data of each
 * device's info. The lists are shared pointers, so a change made through a returned handle is a
 * change to the stored list. Both public operations edit a device's list together with the
 * opposite list of the other device.
 */
#include "devicemanager/duphandler.h"

#include <QDebug>

#include "devicemanager/devicemanageruserdata.h"

namespace {

DeviceManager::pDuplicateList listOf(Device *device, int key)
{
    Device::DeviceInfo *info = device->info();
    auto list = info->userData(key).value<DeviceManager::pDuplicateList>();
    if (!list) {
        list = DeviceManager::pDuplicateList::create();
        // Stored at once, so the next caller gets this same list and not another empty one.
        info->setUserData(key, QVariant::fromValue(list));
    }
    return list;
}

} // namespace

DeviceManager::pDuplicateList _DupHandler::duplicateListOf(Device *device)
{
    return listOf(device, _DeviceManagerUserData::keys().duplicateList.key());
}

DeviceManager::pDuplicateList _DupHandler::reverseDuplicateListOf(Device *device)
{
    return listOf(device, _DeviceManagerUserData::keys().reverseDuplicateList.key());
}

void _DupHandler::makeDupRecords(Device *device, const QList<Device *> &devices)
{
    const QString id = device->getInfo(Device::DeviceInfo::e_Device_ID);
    if (id.startsWith(QLatin1Char('D')))
        return;
    const quint32 key = device->idNumber();
    const DeviceManager::pDuplicateList forward = duplicateListOf(device);
    // Devices the old forward list named must not keep naming this one in their reverse lists.
    for (Device *other : std::as_const(*forward))
        reverseDuplicateListOf(other)->removeAll(device);
    forward->clear();
    // Number 0 matches nothing; without this stop every device numbered 0 would count as a
    // duplicate of the others. The old links are already gone by now.
    if (key == 0)
        return;
    for (Device *other : devices) {
        if (other == device || other->idNumber() != key)
            continue;
        qInfo().noquote() << "_DupHandler::makeDupRecords found exists, id" << ('"' + id + '"') << "this:"
                          << device->getInfo(Device::DeviceInfo::e_Device_IP) << "dup with:"
                          << other->getInfo(Device::DeviceInfo::e_Device_IP);
        forward->append(other);
        // With A and B on one ID, a call for A puts B in A's forward list and A in B's reverse
        // list; B's forward list waits for B's own call.
        const DeviceManager::pDuplicateList reverse = reverseDuplicateListOf(other);
        if (!reverse->contains(device))
            reverse->append(device);
    }
}

void _DupHandler::clearDupRecords(Device *device)
{
    const DeviceManager::pDuplicateList reverse = reverseDuplicateListOf(device);
    for (Device *other : std::as_const(*reverse))
        duplicateListOf(other)->removeAll(device);
    reverse->clear();
    const DeviceManager::pDuplicateList forward = duplicateListOf(device);
    for (Device *other : std::as_const(*forward))
        reverseDuplicateListOf(other)->removeAll(device);
    forward->clear();
}
