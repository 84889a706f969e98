#include "localupgrade/localupgradeaccess.h"

#include "localupgrade/inivalue.h"
#include "localupgrade/localupgradefolder.h"

#include <QFileInfo>
#include <QSettings>

namespace {

void readInto(const QSettings &settings, const QString &key, QString &value)
{
    const QString stored = LocalUpgradeIni::text(settings, key);
    if (!stored.isEmpty())
        value = stored;
}

} // namespace

LocalUpgradeAccess LocalUpgradeAccess::read()
{
    return read(LocalUpgradeFolder::settingsFilePath());
}

LocalUpgradeAccess LocalUpgradeAccess::read(const QString &iniPath)
{
    const LocalUpgradeAccess builtIn;
    if (!QFileInfo(iniPath).isFile())
        return builtIn;
    QSettings settings(iniPath, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("access"));
    LocalUpgradeAccess stored;
    readInto(settings, QStringLiteral("user"), stored.user);
    readInto(settings, QStringLiteral("password"), stored.password);
    readInto(settings, QStringLiteral("token"), stored.token);
    // A file Qt cannot read as INI gives no partial answer.
    return settings.status() == QSettings::NoError ? stored : builtIn;
}
