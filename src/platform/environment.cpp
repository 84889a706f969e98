/*
 * Answers Windows-style variable names on Linux. environmentValue asks the process environment
 * first, then maps four known names to a folder or user name built from XDG_DATA_HOME, the home
 * folder or USER. publicFolderIn applies the public folder rule to another process's environment,
 * so a change to publicFolder has to be made there too.
 */
#include "platform/environment.h"

#include "platform/privatefiles.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

namespace Platform {

QString lookupEnvironment(const QString &name)
{
    if (name.isEmpty())
        return {};
    // The equals sign belongs to the prefix, so PUBLIC does not match an entry such as
    // PUBLICITY=x.
    const QString prefix = name + QLatin1Char('=');
    // systemEnvironment keeps the order of the process environment; the first match wins.
    const QStringList entries = QProcessEnvironment::systemEnvironment().toStringList();
    for (const QString &entry : entries) {
        if (entry.startsWith(prefix, Qt::CaseInsensitive))
            return entry.mid(prefix.size());
    }
    return {};
}

QString dataHome()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty())
        return xdg;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString publicFolder()
{
    const QString pub = qEnvironmentVariable("PUBLIC");
    if (!pub.isEmpty())
        return pub;
    const QString folder = dataHome() + QStringLiteral("/ZeloDesk");
    // The folders on the way (~/.local, ~/.local/share) are made owner-only as well.
    makePrivateFolder(folder);
    return folder;
}

QString publicFolderIn(const QProcessEnvironment &environment)
{
    const QString pub = environment.value(QStringLiteral("PUBLIC"));
    if (!pub.isEmpty())
        return QDir::cleanPath(pub);
    // HOME counts only when XDG_DATA_HOME is empty: HOME=/home/a gives
    // /home/a/.local/share/ZeloDesk.
    QString home = environment.value(QStringLiteral("XDG_DATA_HOME"));
    if (home.isEmpty()) {
        const QString userHome = environment.value(QStringLiteral("HOME"));
        if (userHome.isEmpty())
            return {};
        home = userHome + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(home + QStringLiteral("/ZeloDesk"));
}

QString environmentValue(const QString &windowsName)
{
    const QString found = lookupEnvironment(windowsName);
    if (!found.isEmpty())
        return found;

    const QString upper = windowsName.toUpper();
    if (upper == QLatin1String("PUBLIC"))
        return publicFolder();
    if (upper == QLatin1String("LOCALAPPDATA"))
        return dataHome();
    if (upper == QLatin1String("USERPROFILE"))
        return QDir::homePath();
    if (upper == QLatin1String("USERNAME"))
        return qEnvironmentVariable("USER");
    return {};
}

} // namespace Platform
