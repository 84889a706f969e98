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
}

DeskMainWindowParts::~DeskMainWindowParts()
{
    // The listener keeps links to the devices, which go with the page after this body.
    if (DataStorageDeviceManager *manager = _page.manager()) {
        for (Device *device : manager->deviceList())
            _reportListener.deviceUninstalled(device);
    }
}
