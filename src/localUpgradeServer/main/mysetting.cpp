/*
 * Keeps the server's settings in one ini file, driven by a table that ties each key number to a
 * name, a group and a first-start value. Reading or writing a value looks the key up in that
 * table, opens a settings object inside the key's group and works on the file through it. The
 * constructor fixes both paths and writes the defaults when the file is missing. After that no
 * member changes, so the file is the only state that calls share.
 */
#include "localUpgradeServer/main/mysetting.h"

#include "localupgrade/inivalue.h"
#include "localupgrade/localupgradefolder.h"
#include "platform/environment.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <iterator>

namespace LocalUpgradeServer {

namespace {

struct KeyDefinition
{
    const char *name;
    MySetting::KeyGroup group;
    // What the server writes on first start.
    const char *defaultValue;
};

// In the order of MySettingKey::Key, which is also the order of the file written on first start.
constexpr KeyDefinition Keys[] = {
    {"port", MySetting::listener, "8081"},
    {"minThreads", MySetting::listener, "4"},
    {"maxThreads", MySetting::listener, "100"},
    {"cleanupInterval", MySetting::listener, "60000"},
    {"readTimeout", MySetting::listener, "60000"},
    {"sslKeyFile", MySetting::listener, "ssl/my.key"},
    {"sslCertFile", MySetting::listener, "ssl/my.cert"},
    {"maxRequestSize", MySetting::listener, "128000"},
    {"maxMultiPartSize", MySetting::listener, "10000000"},
    {"maxUpload", MySetting::upgrade, "5"},
};
// The key number is the row index, so maxUpload = 9 needs the tenth row; a key added to the
// enumeration needs its row at the same position.
constexpr int KeyCount = int(std::size(Keys));

// Indexed by KeyGroup, so listener = 0 and upgrade = 1 fix this order.
const char *const GroupNames[] = {"listener", "upgrade"};

// Indexed by EnvVar: e_home = 3 picks USERPROFILE.
const char *const EnvVarNames[] = {"PUBLIC", "LOCALAPPDATA", "USERNAME", "USERPROFILE"};

QString groupName(int group)
{
    return group >= 0 && group < int(std::size(GroupNames)) ? QString::fromLatin1(GroupNames[group]) : QString();
}

} // namespace

MySetting *MySetting::getInstance()
{
    // The data folder is the one ZeloDesk reads the port from, so both programs take it from the
    // shared library.
    static MySetting *const instance = new MySetting(LocalUpgradeFolder::dataFolder());
    return instance;
}

MySetting::MySetting(const QString &appSettingFolder)
    : m_appSettingFolder(appSettingFolder)
    , m_appSettingIniFilePath(LocalUpgradeFolder::settingsFilePath(appSettingFolder))
{
    // A failed write does not stop construction; get then answers with its callers' defaults.
    createAppIniIfNotExists();
}

QString MySetting::get(Key key, const QString &defaultValue) const
{
    const std::unique_ptr<QSettings> settings = getGroup(keyToKeyGroup(key));
    const QString name = keyToStr(key);
    // Only an absent key yields defaultValue; a key stored with an empty value counts as present.
    if (name.isEmpty() || !settings->contains(name))
        return defaultValue;
    return LocalUpgradeIni::text(*settings, name);
}

void MySetting::set(Key key, const QString &value)
{
    const QString name = keyToStr(key);
    if (name.isEmpty())
        return;
    {
        // The inner block destroys the settings object, and so ends its writing, before the
        // permissions are set.
        const std::unique_ptr<QSettings> settings = getGroup(keyToKeyGroup(key));
        settings->setValue(name, value);
        settings->sync();
    }
    _restrictFileToOwner();
}

std::unique_ptr<QSettings> MySetting::getGroup(int group) const
{
    auto settings = std::make_unique<QSettings>(m_appSettingIniFilePath, QSettings::IniFormat);
    const QString name = groupName(group);
    // Keys read from the returned object are relative to the group, so "port" here means
    // "listener/port" in the file.
    if (!name.isEmpty())
        settings->beginGroup(name);
    return settings;
}

QString MySetting::keyToStr(int key)
{
    return key >= 0 && key < KeyCount ? QString::fromLatin1(Keys[key].name) : QString();
}

MySetting::KeyGroup MySetting::keyToKeyGroup(int key)
{
    return key >= 0 && key < KeyCount ? Keys[key].group : listener;
}

QString MySetting::getEvnVar(int var)
{
    if (var < 0 || var >= int(std::size(EnvVarNames)))
        return QString();
    return Platform::environmentValue(QString::fromLatin1(EnvVarNames[var]));
}

QString MySetting::getAppSettingFolder(const QString &appName)
{
    const QString publicFolder = Platform::publicFolder();
    if (appName == QLatin1String("ZeloDesk"))
        return publicFolder;
    const QString folder = publicFolder + QLatin1Char('/') + appName;
    // mkdir makes one level only, so the public folder must exist already. A folder found in place
    // keeps its permissions, and the path is returned even when creation fails.
    if (!QFileInfo(folder).isDir() && QDir().mkdir(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

bool MySetting::appIniExists() const
{
    return QFileInfo::exists(m_appSettingIniFilePath);
}

int MySetting::createAppIniIfNotExists()
{
    if (appIniExists())
        return 0;
    qDebug() << "MySetting::createAppIniIfNotExists " << m_appSettingFolder;
    {
        QSettings settings(m_appSettingIniFilePath, QSettings::IniFormat);
        // One pass over the table for each group, so that every key lands in its own section.
        for (int group : {int(listener), int(upgrade)}) {
            settings.beginGroup(groupName(group));
            for (const KeyDefinition &key : Keys) {
                if (key.group == group)
                    settings.setValue(QString::fromLatin1(key.name), QString::fromLatin1(key.defaultValue));
            }
            settings.endGroup();
        }
        // Forces the write now; without it status() could not yet report a failure to reach the
        // disk.
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            qWarning() << "MySetting::createAppIniIfNotExists cannot write" << m_appSettingIniFilePath;
            return -1;
        }
    }
    _restrictFileToOwner();
    return 0;
}

void MySetting::_restrictFileToOwner() const
{
    // After a set that could not write there may be no file to restrict.
    if (appIniExists())
        QFile::setPermissions(m_appSettingIniFilePath, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace LocalUpgradeServer
