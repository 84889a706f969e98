/*
 * Expands the built-in rows into a map from device type and capability to minimum version, then
 * answers support queries by comparing a device's normalized version with that minimum. The
 * program version gates rows only while the map is built. Every support query goes through the one
 * shared table, so the first one pays for building it.
 */
#include "devopt/firmwarerequirementtable.h"

#include "core/textutils.h"
#include "devopt/devicetype.h"
#include "devopt/tables/builtintables.h"

namespace DevOptDef {

FirmwareRequirementTable::FirmwareRequirementTable()
{
    // Read once: each read parses the settings file, and hundreds of rows are gated on it.
    const QString appVersion = getAppVersion();
    for (const auto &row : __DevDefTables::firmwareRequirementRows()) {
        const QString minimum = QString::fromLatin1(row.minimum);
        const QString value = row.threshold
            ? versionIfAppVersionAtLeast(QString::fromLatin1(row.threshold), minimum, appVersion)
            : minimum;
        // Both ends of the type range are included. A later row replaces an earlier one for the
        // same key, even when its own value is empty because its threshold was not met.
        for (int type = row.firstType; type <= row.lastType; ++type)
            _entries.insert(key(type, row.capability), value);
    }
}

QString FirmwareRequirementTable::minimumVersion(int deviceType, int capability) const
{
    // A missing key also yields an empty text, so callers cannot tell it from an unmet threshold.
    return _entries.value(key(deviceType, capability));
}

const FirmwareRequirementTable *firmwareRequirementTable()
{
    // A function-local static is initialised exactly once; threads that arrive meanwhile wait.
    static const FirmwareRequirementTable table;
    return &table;
}

bool isSupportedByFirmware(int deviceType, const QString &version, int capability)
{
    const QString minimum = firmwareRequirementTable()->minimumVersion(deviceType, capability);
    return checkIfVerStrEqualGreater(minimum, DevDef::normalizeVersion(version, -1));
}

QString versionIfAppVersionAtLeast(const QString &threshold, const QString &minimum)
{
    return versionIfAppVersionAtLeast(threshold, minimum, getAppVersion());
}

QString versionIfAppVersionAtLeast(const QString &threshold, const QString &minimum, const QString &appVersion)
{
    return checkIfVerStrEqualGreater(threshold, appVersion) ? minimum : QString();
}

} // namespace DevOptDef
