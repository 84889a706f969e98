#include "localupgrade/localupgradefolder.h"

#include "platform/environment.h"

#include <QDir>
#include <QFile>

namespace LocalUpgradeFolder {

QString dataFolder()
{
    const QString folder = Platform::publicFolder() + QStringLiteral("/ZeloLocalUpgrade");
    if (!QDir(folder).exists() && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

QString settingsFilePath(const QString &folder)
{
    return folder + QStringLiteral("/public.ini");
}

QString sslFolderPath(const QString &folder)
{
    return folder + QStringLiteral("/ssl");
}

QString sslKeyFilePath(const QString &folder)
{
    return sslFolderPath(folder) + QStringLiteral("/my.key");
}

QString sslCertFilePath(const QString &folder)
{
    return sslFolderPath(folder) + QStringLiteral("/my.cert");
}

} // namespace LocalUpgradeFolder
