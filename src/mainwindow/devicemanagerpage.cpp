/*
 * Supplies the default behaviour of a device manager page that has no view: no widget, no hub
 * mode, and add commands that only log. Changes and reloads still do their work, because they go
 * through manager(), which a subclass has to provide.
 */
#include "mainwindow/devicemanagerpage.h"

#include "devicemanager/datastoragedevicemanager.h"

#include <QDebug>

DeviceManagerPage::DeviceManagerPage(QObject *parent)
    : QObject(parent)
{
}

DeviceManagerPage::~DeviceManagerPage() = default;

QWidget *DeviceManagerPage::takePageWidget()
{
    return nullptr;
}

bool DeviceManagerPage::hubModeAvailable()
{
    return false;
}

bool DeviceManagerPage::hubMode()
{
    return false;
}

void DeviceManagerPage::enterHubMode()
{
    qDebug() << "DeviceManagerPage::enterHubMode: no hub view is built in";
}

void DeviceManagerPage::leaveHubMode() {}

void DeviceManagerPage::ui_init() {}

void DeviceManagerPage::ui_unInit() {}

void DeviceManagerPage::addDevice(const DeviceInfo *, bool)
{
    qDebug() << "DeviceManagerPage::addDevice: no add-device form is built in";
}

void DeviceManagerPage::newDeviceBulk(const QList<pDeviceRecord> &records)
{
    qDebug() << "DeviceManagerPage::newDeviceBulk: no bulk add is built in," << records.size() << "record(s) left";
}

void DeviceManagerPage::requestDeviceInfoChange(Device *device, int index, const QString &text)
{
    if (!device || !device->info())
        return;
    // The new text goes into a clone, not into device->info() itself; the manager gets that copy
    // together with the device as a change request.
    const DeviceManager::pDeviceChanges changes(device->info()->clone());
    changes->setValue(index, text);
    manager()->requestChangeDevice(device, changes);
}

void DeviceManagerPage::databaseSync()
{
    manager()->startLoadTimer(0);
}
