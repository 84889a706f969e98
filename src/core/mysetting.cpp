/*
 * Reads and writes one INI file, opening it through a fresh QSettings in each get and set. Both
 * first ask settingsFilePath for the path, which may copy a legacy file into place, and then
 * storedKey for the spelling already in the file. The list settings sit one level deeper: a whole
 * key-value text is stored under one outer key, which loadInner parses and saveInner parses,
 * alters and writes back through setByKey.
 */
#include "core/mysetting.h"

#include "core/keyvaluetext.h"
#include "platform/environment.h"
#include "platform/privatefiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// Indexed by SettingKey, so the order must follow the enum: keyText(1) gives "REPORT_SERVER_PORT".
// An entry left out still compiles, but shifts the later names and leaves a null pointer at the
// end.
const char *const kSettingKeys[MySetting::SettingKeyCount] = {
    "LanguageID",
    "REPORT_SERVER_PORT",
    "EnableAdCert",
    "AdServerPort",
    "AdServerUrl",
    "AdServerQueryBase",
    "EnableAdAutoLogin",
    "BackendServerIp",
    "BackendServerPort",
    "RESTfulCommEnable",
    "GroupListSettings",
    "DeviceListSettings",
    "RemoteGroupListSettings",
    "RemoteDeviceListSettings",
    "EnableIpCorrection",
    "EnableLocalUpgrade",
};

const char *const kGroupListKeys[MySetting::GroupListKeyCount] = {
    "MultiSelect", "SortType", "SeqIndexes", "HideIndexes", "SelMode", "SelIndexes",
};

const char *const kDeviceListKeys[MySetting::DeviceListKeyCount] = {
    "DColWidthList", "DColHideList", "GColWidthList", "GColHideList",
};

// The spelling under which the file already holds key, or key itself.
QString storedKey(const QSettings &settings, const QString &key)
{
    // With "adserverurl" in the file and "AdServerUrl" asked for, this returns "adserverurl", so
    // set updates that entry instead of adding a second spelling. If several spellings exist, the
    // first one listed wins.
    const QStringList keys = settings.allKeys();
    for (const QString &existing : keys) {
        if (existing.compare(key, Qt::CaseInsensitive) == 0)
            return existing;
    }
    return key;
}

void restrictToOwner(const QString &path)
{
    if (QFile::exists(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

QString loadInner(int outerKey, const char *innerKey)
{
    const QString outer = MySetting::getInstance()->get(MySetting::keyText(outerKey), QString());
    const KeyValueText kv(outer, true);
    return QString::fromUtf8(kv.pairs.value(QByteArray(innerKey)));
}

void saveInner(int outerKey, const char *innerKey, const QString &value)
{
    // Read, change one pair, write all: the stored text is parsed afresh so that the other inner
    // keys survive the save.
    MySetting *settings = MySetting::getInstance();
    KeyValueText kv(settings->get(MySetting::keyText(outerKey), QString()), true);
    // A null innerKey, which the save methods pass for an unknown key, inserts nothing; the
    // existing pairs are still written back.
    if (innerKey)
        kv.pairs.insert(QByteArray(innerKey), value.toUtf8());
    settings->setByKey(outerKey, kv.toString(true));
}

} // namespace

MySetting *MySetting::getInstance()
{
    static MySetting *instance = new MySetting;
    return instance;
}

QString MySetting::settingsFilePath()
{
    const QString current = getEvnVar(e_public_folder) + QStringLiteral("/ZDK_PUBLIC.ini");
    const QString folder = _legacyFolder.isEmpty() ? QCoreApplication::applicationDirPath() : _legacyFolder;
    const QString old = folder + QStringLiteral("/ZDK.ini");
    // An existing new file always wins, so the old one is never copied over it. With neither
    // present the new path is returned.
    if (QFileInfo::exists(current) || !QFileInfo::exists(old))
        return current;

    // The copy counts only if every byte was written and flushed. NewOnly makes the open fail if
    // the target has appeared since the check above, so its content is not overwritten.
    QFile source(old);
    QFile target(current);
    // Created owner-only before a byte of the old file goes in.
    if (source.open(QIODevice::ReadOnly)
        && target.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)
        && target.write(source.readAll()) == source.size() && target.flush()) {
        qDebug() << "MySetting::get copy ini success to" << current;
        return current;
    }
    // A partial copy must go, because the next call would find it and take it for the real
    // settings. The target is open here only if this call created it.
    if (target.isOpen()) {
        target.close();
        target.remove();
    }
    qDebug() << "MySetting::get fail to copy ini to new path" << current;
    // The old file stays in use for this call, and the next call tries the copy again.
    return old;
}

QString MySetting::get(const QString &key, const QString &defaultValue)
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    const QString name = storedKey(settings, key);
    // The default stands in only for an absent key; a key stored with an empty value returns that
    // empty value.
    if (!settings.contains(name))
        return defaultValue;
    const QVariant value = settings.value(name);
    // A hand-written value with an unquoted comma reads as a list: not one text.
    if (value.typeId() == QMetaType::QStringList)
        return QString();
    return value.toString();
}

void MySetting::set(const QString &key, const QString &value)
{
    const QString path = settingsFilePath();
    {
        // The rewritten file, its temporary twin and the lock file all start owner-only.
        const Platform::OwnerOnlyCreation ownerOnly;
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(storedKey(settings, key), value);
        // Writes the file while ownerOnly is still in scope.
        settings.sync();
    }
    // Covers a file that already existed with wider permissions.
    restrictToOwner(path);
}

void MySetting::setByKey(int key, const QString &value)
{
    if (key < 0 || key >= SettingKeyCount)
        return;
    set(keyText(key), value);
}

QString MySetting::keyText(int key)
{
    if (key < 0 || key >= SettingKeyCount)
        return QString();
    return QString::fromLatin1(kSettingKeys[key]);
}

QString MySetting::getEvnVar(int var)
{
    switch (var) {
    case e_public_folder:
        return Platform::environmentValue(QStringLiteral("PUBLIC"));
    case e_local_folder:
        return Platform::environmentValue(QStringLiteral("LOCALAPPDATA"));
    case e_user_name:
        return Platform::environmentValue(QStringLiteral("USERNAME"));
    case e_home:
        return Platform::environmentValue(QStringLiteral("USERPROFILE"));
    default:
        return QString();
    }
}

bool MySetting::isTrue(const QString &key)
{
    return get(key, QString()) == QLatin1String("True");
}

QString MySetting::loadGroupListSettings(int key, bool remote)
{
    if (key < 0 || key >= GroupListKeyCount)
        return QString();
    const QString value = loadInner(remote ? RemoteGroupListSettings : GroupListSettings, kGroupListKeys[key]);
    // The defaults replace an empty stored value as well as a missing one. The remaining keys come
    // back empty, and the caller has to handle that.
    if (value.isEmpty() && key == MultiSelect)
        return QStringLiteral("True");
    if (value.isEmpty() && key == SortType)
        return QStringLiteral("0");
    return value;
}

void MySetting::saveGroupListSettings(int key, const QString &value, bool remote)
{
    const bool known = key >= 0 && key < GroupListKeyCount;
    saveInner(remote ? RemoteGroupListSettings : GroupListSettings, known ? kGroupListKeys[key] : nullptr, value);
}

QString MySetting::loadDeviceListSettings(int key, bool remote)
{
    if (key < 0 || key >= DeviceListKeyCount)
        return QString();
    return loadInner(remote ? RemoteDeviceListSettings : DeviceListSettings, kDeviceListKeys[key]);
}

void MySetting::saveDeviceListSettings(int key, const QString &value, bool remote)
{
    const bool known = key >= 0 && key < DeviceListKeyCount;
    saveInner(remote ? RemoteDeviceListSettings : DeviceListSettings, known ? kDeviceListKeys[key] : nullptr, value);
}
