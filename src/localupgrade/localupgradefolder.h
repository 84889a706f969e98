#pragma once

#include <QString>

// The folder ZeloDesk and ZeloDepot share: ZeloDepot's settings file, its TLS identity, the
// unpacked packages and the task store. Both programs find it here and nowhere else.
namespace LocalUpgradeFolder {

// Platform::publicFolder() + "/ZeloLocalUpgrade", created (0700) when missing. The public folder
// is never the root folder, so neither is this one.
QString dataFolder();

// "public.ini" in the data folder: ZeloDepot's listener settings and the access settings.
QString settingsFilePath(const QString &folder = dataFolder());

// ZeloDepot's TLS private key and certificate, "ssl/my.key" and "ssl/my.cert".
QString sslFolderPath(const QString &folder = dataFolder());
QString sslKeyFilePath(const QString &folder = dataFolder());
QString sslCertFilePath(const QString &folder = dataFolder());

// Moves a file that cannot be read out of the way, beside it as "<name>.damaged" (".damaged.1",
// ... when that exists, so an earlier one that may hold what this one lost is never replaced).
// Where it went; empty when it could not be moved.
QString keepDamagedFile(const QString &path);

} // namespace LocalUpgradeFolder
