#include "deskmainwindowparts.h"

#include "devicemanager/datastoragedevicemanager.h"
#include "services/reportingdevices.h"

#include <QDebug>

namespace {

QList<Device *> managedDevices(void *context)
{
    return static_cast<DataStorageDeviceManager *>(context)->deviceList();
}

} // namespace

DeskReportListener::DeskReportListener(DataStorageDeviceManager *manager)
{
    ReportingDevices::getInstance()->setDeviceSource({&managedDevices, manager});
}

DeskReportListener::~DeskReportListener()
{
    ReportingDevices::getInstance()->setDeviceSource({});
}

void DeskReportListener::deviceInstalled(Device *device)
{
    ReportingDevices::getInstance()->deviceInstalled(device);
}

void DeskReportListener::deviceUninstalled(Device *device)
{
    ReportingDevices::getInstance()->deviceUninstalled(device);
}

void DeskReportListener::deviceIpChanged(Device *device)
{
    ReportingDevices::getInstance()->deviceIpChanged(device);
}

void DeskReportListener::restart()
{
    ReportingDevices::getInstance()->restart();
}

void DeskReportListener::setIpCorrectionEnabled(bool enabled)
{
    qDebug() << "DeskReportListener: no address correction is built in; asked for" << enabled;
}

DeskMainWindowParts::DeskMainWindowParts()
    : _reportListener(_page.manager())
{
    // The window deletes the page, and its devices with it, before these parts go: the listener
    // lets go of each device as the page does.
    QObject::connect(&_page, &DeviceManagerPage::deviceUninstalled, &_page,
                     [this](Device *device) { _reportListener.deviceUninstalled(device); });
}

DeskMainWindowParts::~DeskMainWindowParts()
{
    // A page the window never took goes with these parts, after this body.
    if (DataStorageDeviceManager *manager = _page.manager()) {
        for (Device *device : manager->deviceList())
            _reportListener.deviceUninstalled(device);
    }
}
