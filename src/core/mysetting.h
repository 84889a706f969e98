#pragma once

#include <QObject>
#include <QString>

// The program's persistent configuration: top-level keys of "ZDK_PUBLIC.ini" in the public folder,
// matched without regard to case. Nothing is cached: every call opens the file anew, so a value
// written by one part, or by hand, is seen by the next read. Booleans are true only for exactly
// "True"; readers supply their own defaults. Called on the GUI thread, except getEvnVar.
class MySetting final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MySetting)

public:
    enum EnvVar {
        e_public_folder = 0,
        e_local_folder = 1,
        e_user_name = 2,
        e_home = 3,
    };

    enum SettingKey {
        LanguageID = 0,
        REPORT_SERVER_PORT,
        EnableAdCert,
        AdServerPort,
        AdServerUrl,
        AdServerQueryBase,
        EnableAdAutoLogin,
        BackendServerIp,
        BackendServerPort,
        RESTfulCommEnable,
        GroupListSettings,
        DeviceListSettings,
        RemoteGroupListSettings,
        RemoteDeviceListSettings,
        EnableIpCorrection,
        EnableLocalUpgrade,
        SettingKeyCount
    };

    enum GroupListKey {
        MultiSelect = 0,
        SortType,
        SeqIndexes,
        HideIndexes,
        SelMode,
        SelIndexes,
        GroupListKeyCount
    };

    enum DeviceListKey {
        DColWidthList = 0,
        DColHideList,
        GColWidthList,
        GColHideList,
        DeviceListKeyCount
    };

    static MySetting *getInstance();

    // The file get and set use; copies "ZDK.ini" from the program's folder on first use when only
    // that file exists.
    QString settingsFilePath();

    QString get(const QString &key, const QString &defaultValue);
    void set(const QString &key, const QString &value);
    void setByKey(int key, const QString &value);

    static QString getEvnVar(int var);
    static QString keyText(int key);

    static QString loadGroupListSettings(int key, bool remote);
    static void saveGroupListSettings(int key, const QString &value, bool remote);
    static QString loadDeviceListSettings(int key, bool remote);
    static void saveDeviceListSettings(int key, const QString &value, bool remote);

    // True exactly when the stored value is "True".
    bool isTrue(const QString &key);

    // Folder of the old "ZDK.ini" that is copied once; the program's own folder unless a test
    // points it elsewhere.
    void setLegacyFolder(const QString &folder) { _legacyFolder = folder; }

private:
    MySetting() = default;

    QString _legacyFolder;
};
