#pragma once

#include <QHostAddress>
#include <QList>

#include "services/reportingdevices.h"

// A registry that listens on loopback at a free port, hands reports over quickly and ignores the
// PC's address changes.
inline ReportingDevices::Options loopbackOptions()
{
    ReportingDevices::Options options;
    options.bindAddress = QHostAddress(QStringLiteral("127.0.0.1"));
    options.port = 0;
    options.handOverMs = 5;
    options.followAddressChanges = false;
    return options;
}

// The device manager's list as the registry sees it; the devices go with it.
struct Managed
{
    QList<Device *> devices;

    ~Managed() { qDeleteAll(devices); }

    Device *add(const QString &id)
    {
        auto *info = new Device::DefaultDeviceInfo;
        info->setValue(Device::DeviceInfo::e_Device_IP, QStringLiteral("127.0.46.%1").arg(devices.size() + 1));
        info->setValue(Device::DeviceInfo::e_Device_ID, id);
        devices.append(new Device(nullptr, info));
        return devices.last();
    }

    ReportingDevices::DeviceSource source()
    {
        return {[](void *context) { return static_cast<Managed *>(context)->devices; }, this};
    }
};
