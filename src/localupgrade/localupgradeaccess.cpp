/*
 * Reads the three access values from one INI group and, when asked, fills the gaps with random
 * text. The read functions give either what the file holds or an object with all values empty.
 * ensure builds on them: it reads first, writes just the missing values, then reads the file
 * again, so its answer is what a later read will get. A failed read or write shows as an object
 * whose isComplete() is false, so callers must check that.
 */
#include "localupgrade/localupgradeaccess.h"

#include "localupgrade/inivalue.h"
#include "localupgrade/localupgradefolder.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>

namespace {

const QString Group = QStringLiteral("access");

void readInto(const QSettings &settings, const QString &key, QString &value)
{
    value = LocalUpgradeIni::text(settings, key);
}

// Letters and digits only, so the values survive an INI file, a Basic header and a shell alike.
QString randomText(int length)
{
    static const char Alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // sizeof also counts the closing zero byte, hence the 1 taken off: 26 + 26 + 10 letters and
    // digits give 62, and bounded(62) picks an index from 0 to 61.
    constexpr int AlphabetSize = int(sizeof(Alphabet) - 1);
    QString out;
    out.reserve(length);
    for (int i = 0; i < length; ++i)
        out.append(QLatin1Char(Alphabet[QRandomGenerator::system()->bounded(AlphabetSize)]));
    return out;
}

} // namespace

LocalUpgradeAccess LocalUpgradeAccess::read()
{
    return read(LocalUpgradeFolder::settingsFilePath());
}

LocalUpgradeAccess LocalUpgradeAccess::read(const QString &iniPath)
{
    if (!QFileInfo(iniPath).isFile())
        return {};
    QSettings settings(iniPath, QSettings::IniFormat);
    settings.beginGroup(Group);
    LocalUpgradeAccess stored;
    readInto(settings, QStringLiteral("user"), stored.user);
    readInto(settings, QStringLiteral("password"), stored.password);
    readInto(settings, QStringLiteral("token"), stored.token);
    // A file Qt cannot read as INI gives no partial answer.
    return settings.status() == QSettings::NoError ? stored : LocalUpgradeAccess();
}

LocalUpgradeAccess LocalUpgradeAccess::ensure(const QString &iniPath)
{
    LocalUpgradeAccess access = read(iniPath);
    if (access.isComplete()) {
        QFile::setPermissions(iniPath, QFile::ReadOwner | QFile::WriteOwner);
        return access;
    }
    {
        QSettings settings(iniPath, QSettings::IniFormat);
        if (settings.status() != QSettings::NoError)
            return {};
        settings.beginGroup(Group);
        // A value that was read is kept: with user set and token empty, user stays and token gets
        // new text.
        const auto fill = [&settings](const QString &key, QString &value, int length) {
            if (!value.isEmpty())
                return;
            value = randomText(length);
            settings.setValue(key, value);
        };
        fill(QStringLiteral("user"), access.user, 12);
        fill(QStringLiteral("password"), access.password, 32);
        fill(QStringLiteral("token"), access.token, 32);
        settings.endGroup();
        // Writes now, so that status() below can report a failed write; left to the destructor,
        // the failure would go unseen.
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return {};
    }
    QFile::setPermissions(iniPath, QFile::ReadOwner | QFile::WriteOwner);
    // What counts is what the file holds now.
    return read(iniPath);
}
