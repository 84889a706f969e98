#pragma once

#include <QString>

// What ZeloDesk sends and ZeloDepot checks on every task request: Basic credentials and the
// "token" header. Both programs read them from the same place, group "access" of the data
// folder's public.ini (keys "user", "password", "token"). There are no built-in values: ZeloDepot
// makes random ones at its first start (ensure), and a key that is missing or empty stays empty,
// which no request matches. Never log or show these values.
class LocalUpgradeAccess final
{
public:
    QString user;
    QString password;
    QString token;

    // All three set: only then can a request be let in.
    bool isComplete() const { return !user.isEmpty() && !password.isEmpty() && !token.isEmpty(); }

    // From the settings file of the shared data folder.
    static LocalUpgradeAccess read();
    // From the given INI file; empty values when it cannot be read.
    static LocalUpgradeAccess read(const QString &iniPath);

    // Gives every key of the group that is missing or empty a random value of its own, keeps the
    // file 0600 and returns what it holds then. Values already there (also the old built-in
    // ones, when a file names them) are kept. Incomplete when the file cannot be written.
    static LocalUpgradeAccess ensure(const QString &iniPath);
};
