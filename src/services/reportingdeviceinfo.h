#pragma once

#include <QList>
#include <QSharedPointer>

#include "device/device.h"

namespace __ReportingDevices {

// One status report of a device: the sender's address and port (0, 1) and the values of its
// payload (2-10, display id 15) in the device record layout. Every value takes part in change
// tracking and every value is accepted, empty ones included, because a report states what the
// device said, not what a managed record may hold. The flags and links are kept by the registry.
class _DeviceInfo final : public Device::DefaultDeviceInfo
{
public:
    _DeviceInfo() = default;
    ~_DeviceInfo() override;

    bool isTrackedIndex(int index) const override;
    bool isValidValue(int index, const QVariant &value) const override;

    // The 28 values as text, the form the worker keeps to notice a changed report.
    QStringList values() const;

    quint32 _ipNumber = 0;
    quint32 _idNumber = 0;
    bool _added = false;
    bool _ipCorrectionScheduled = false;
    QSharedPointer<QList<Device *>> _devices = QSharedPointer<QList<Device *>>::create();
};

} // namespace __ReportingDevices
