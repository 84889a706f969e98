/*
 * Supplies a report's index and value checks for the device record and flattens the record to
 * text.
 */
#include "services/reportingdeviceinfo.h"

namespace __ReportingDevices {

_DeviceInfo::~_DeviceInfo() = default;

bool _DeviceInfo::isTrackedIndex(int index) const
{
    return index >= 0 && index < e_Device_InfoCount;
}

bool _DeviceInfo::isValidValue(int index, const QVariant &value) const
{
    Q_UNUSED(index);
    Q_UNUSED(value);
    return true;
}

QStringList _DeviceInfo::values() const
{
    QStringList texts;
    texts.reserve(e_Device_InfoCount);
    // Appended in index order, so value i sits at position i, with unset fields keeping their
    // place.
    for (int i = 0; i < e_Device_InfoCount; ++i)
        texts.append(value(i));
    return texts;
}

} // namespace __ReportingDevices
