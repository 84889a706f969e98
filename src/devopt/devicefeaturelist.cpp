/*
 * Decides whether a device supports a feature from two sources: the list the device reported and
 * the firmware requirement table. One built-in table turns feature indexes into map keys, another
 * turns capability codes into feature indexes. The firmware table is asked only when the list does
 * not name the feature.
 */
#include "devopt/devicefeaturelist.h"

#include "devopt/firmwarerequirementtable.h"
#include "devopt/tables/builtintables.h"

#include <QDebug>

namespace DevDef {

QString featureListKey(int index)
{
    const auto rows = __DevDefTables::featureKeyRows();
    if (index >= 0 && static_cast<size_t>(index) < rows.size() && rows[static_cast<size_t>(index)])
        return QString::fromLatin1(rows[static_cast<size_t>(index)]);
    qDebug() << "key" << "unhandled feature" << index;
    return QString();
}

void DEVICE_FEATURE_LIST::setFeature(int index, const QVariant &value)
{
    // An index without a key would store an empty key that every other keyless index then finds.
    const QString key = featureListKey(index);
    if (!key.isEmpty())
        _map.insert(key, value);
}

bool DEVICE_FEATURE_LIST::hasFeature(int index) const
{
    return _map.contains(featureListKey(index));
}

bool DEVICE_FEATURE_LIST::isFeatureSupported(int index) const
{
    // A missing key yields an invalid variant, which converts to false, so absent and refused look
    // the same here; callers that must tell them apart ask hasFeature first.
    return _map.value(featureListKey(index)).toBool();
}

bool DEVICE_FEATURE_LIST::isFeatureSupportedOrUnnamed(int index) const
{
    return !hasFeature(index) || isFeatureSupported(index);
}

void DEVICE_FEATURE_LIST::addImpliedFeatures()
{
    // A sampling rate the device reported itself is kept, even when it is false.
    if (isFeatureSupported(FEATURE_AUDIO_SETTING) && !hasFeature(FEATURE_AUDIO_SETTING_SAMPLE_RATE))
        setFeature(FEATURE_AUDIO_SETTING_SAMPLE_RATE, true);
}

} // namespace DevDef

namespace DevOptDef {

int featureListIndex(int capability)
{
    constexpr int spaceFirst = 640;
    constexpr int spaceLast = 767;
    if (capability < spaceFirst || capability > spaceLast)
        return -1;
    // Row 0 belongs to firstFeatureCapability, so a code within 640 to 767 can still lie before or
    // past the rows and give -1.
    const auto rows = __DevDefTables::capabilityFeatureRows();
    const int offset = capability - __DevDefTables::firstFeatureCapability;
    if (offset < 0 || static_cast<size_t>(offset) >= rows.size())
        return -1;
    return rows[static_cast<size_t>(offset)];
}

bool isFeatureOrFirmwareSupported(const DevDef::DEVICE_FEATURE_LIST &list, int featureIndex, int deviceType,
                                  const QString &version, int capability)
{
    if (featureIndex != -1 && !list.isEmpty() && list.hasFeature(featureIndex))
        return list.isFeatureSupported(featureIndex);
    if (capability == -1)
        return false;
    return isSupportedByFirmware(deviceType, version, capability);
}

bool isCapabilitySupported(const DevDef::DEVICE_FEATURE_LIST &list, int deviceType, const QString &version,
                           int capability)
{
    // A code without a feature key passes -1 on, which skips the list and leaves the answer to the
    // firmware gate.
    return isFeatureOrFirmwareSupported(list, featureListIndex(capability), deviceType, version, capability);
}

} // namespace DevOptDef
