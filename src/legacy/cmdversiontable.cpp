#include "legacy/cmdversiontable.h"

#include "core/textutils.h"
#include "devopt/firmwarerequirementtable.h"

CmdVersionTable::CmdVersionTable()
{
    // Read once: each read parses the settings file.
    const QString appVersion = getAppVersion();
    for (const Row &row : rows()) {
        const QString version = QString::fromLatin1(row.version);
        const QString value = row.gate
            ? DevOptDef::versionIfAppVersionAtLeast(QString::fromLatin1(row.gate), version, appVersion)
            : version;
        for (int type = row.firstType; type <= row.lastType; ++type)
            _entries.insert(key(type, row.command), value);
    }
}

const CmdVersionTable *CmdVersionTable::instance()
{
    // A function-local static is initialised exactly once; threads that arrive meanwhile wait.
    static const CmdVersionTable table;
    return &table;
}

QString CmdVersionTable::minVersion(int deviceType, int commandId) const
{
    return _entries.value(key(deviceType, commandId));
}

bool CmdVersionTable::hasEntry(int key) const
{
    return !_entries.value(key).isEmpty();
}

QString CmdVersionTable::gatedVersion(const QString &version, const QString &gate)
{
    // The same program-version rule as the firmware capability table, so the two always agree.
    return DevOptDef::versionIfAppVersionAtLeast(gate, version);
}
