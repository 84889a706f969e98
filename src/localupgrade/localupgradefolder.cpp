/*
 * Builds the paths inside the shared data folder by appending fixed names, and moves unreadable
 * files aside. Apart from dataFolder, the path functions neither check nor create what they name.
 */
#include "localupgrade/localupgradefolder.h"

#include "platform/environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace LocalUpgradeFolder {

QString dataFolder()
{
    const QString folder = Platform::publicFolder() + QStringLiteral("/ZeloLocalUpgrade");
    // The mode is set only when this call made the folder; one already there keeps its own.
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

QString keepDamagedFile(const QString &path)
{
    const QString base = path + QStringLiteral(".damaged");
    QString target = base;
    // With ".damaged" and ".damaged.1" taken, n reaches 2 and the target is ".damaged.2".
    // QFile::rename does not overwrite, so a name taken since the check gives an empty result.
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = base + QLatin1Char('.') + QString::number(n);
    return QFile::rename(path, target) ? target : QString();
}

} // namespace LocalUpgradeFolder
