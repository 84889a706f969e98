#pragma once

#include <QString>

#include <memory>

class QSettings;

// ZeloDepot's own settings; ZeloDesk's settings store of the same name lives in core, hence the
// namespace.
namespace LocalUpgradeServer {

class MySettingKey
{
public:
    enum Key {
        port = 0,
        minThreads = 1,
        maxThreads = 2,
        cleanupInterval = 3,
        readTimeout = 4,
        sslKeyFile = 5,
        sslCertFile = 6,
        maxRequestSize = 7,
        maxMultiPartSize = 8,
        maxUpload = 9,
    };
};

// The server's "public.ini" in its data folder: the task API listener (group [listener]) and the
// upload limit (group [upgrade]). Nothing is cached: every get and set opens the file anew, so a
// value written by one thread is seen by the next read anywhere. The file is created with the
// defaults on first start and never completed afterwards; it is kept 0600, its folder 0700.
// Every member may be called from any thread.
class MySetting final : public MySettingKey
{
public:
    enum KeyGroup {
        listener = 0,
        upgrade = 1,
    };

    enum EnvVar {
        e_public_folder = 0,
        e_local_folder = 1,
        e_user_name = 2,
        e_home = 3,
    };

    // The settings of the shared data folder, created on first use and never destroyed.
    static MySetting *getInstance();

    // Settings kept in appSettingFolder (which must exist); the file is created there when missing.
    explicit MySetting(const QString &appSettingFolder);

    // The stored text, or defaultValue when the key is absent or the file cannot be read.
    QString get(Key key, const QString &defaultValue) const;
    // Stores value and writes the file at once; nothing happens when it cannot be written.
    void set(Key key, const QString &value);
    // A settings object on the file, inside [listener] or [upgrade]; at the top level for any
    // other group.
    std::unique_ptr<QSettings> getGroup(int group) const;

    // The key's name; empty outside the enumeration.
    static QString keyToStr(int key);
    // upgrade for maxUpload, listener for every other value.
    static KeyGroup keyToKeyGroup(int key);
    // The Windows-style variable through the platform's stand-ins; empty outside the enumeration.
    static QString getEvnVar(int var);
    // The public folder for "ZeloDesk", else its subfolder of that name, created (0700) when
    // missing.
    static QString getAppSettingFolder(const QString &appName);

    QString getZeloUpgradeServiceFolder() const { return m_appSettingFolder; }
    QString settingsFilePath() const { return m_appSettingIniFilePath; }
    bool appIniExists() const;
    // 0, or -1 when the file was missing and could not be written.
    int createAppIniIfNotExists();

private:
    void _restrictFileToOwner() const;

    const QString m_appSettingFolder;
    const QString m_appSettingIniFilePath;
};

} // namespace LocalUpgradeServer
