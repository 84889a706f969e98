#pragma once

#include <QString>

// What ZeloDesk sends and ZeloDepot checks on every task request: Basic credentials and the
// "token" header. Both programs read them from the same place, group "access" of the data
// folder's public.ini (keys "user", "password", "token"); a key that is missing or empty keeps
// its built-in value, so two untouched installs still agree. Never log or show these values.
class LocalUpgradeAccess final
{
public:
    QString user = QStringLiteral("user");
    QString password = QStringLiteral("tamarind");
    QString token = QStringLiteral("mulbex");

    // From the settings file of the shared data folder.
    static LocalUpgradeAccess read();
    // From the given INI file; the built-in values when it cannot be read.
    static LocalUpgradeAccess read(const QString &iniPath);
};
