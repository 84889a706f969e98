/*
 * Exercises the server's settings class against real files: what a first start writes to
 * public.ini, how stored values and fallbacks are read back, and which access modes the file and
 * its folder end up with. The file tests each build their setting on a fresh temporary folder, so
 * none sees the values of another. The last test instead works on the folder named by the PUBLIC
 * environment variable, because the shared instance lives there, and it leaves what it creates in
 * place.
 */
#include "localUpgradeServer/main/mysetting.h"
#include "support/testfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using LocalUpgradeServer::MySetting;

class tst_MySetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartWritesTheDefaultsOnce()
    {
        QTemporaryDir dir;
        const QString iniPath = dir.filePath(QStringLiteral("public.ini"));
        {
            // Nothing but the constructor runs before the checks, so creating the file is its job.
            // The inner scope destroys the object before the file is read from outside.
            MySetting setting(dir.path());
            QVERIFY(setting.appIniExists());
            QCOMPARE(setting.settingsFilePath(), iniPath);
        }
        QCOMPARE(fileMode(iniPath), 0600);

        QSettings ini(iniPath, QSettings::IniFormat);
        const QStringList expected = {
            QStringLiteral("listener/port=8081"),
            QStringLiteral("listener/minThreads=4"),
            QStringLiteral("listener/maxThreads=100"),
            QStringLiteral("listener/cleanupInterval=60000"),
            QStringLiteral("listener/readTimeout=60000"),
            QStringLiteral("listener/sslKeyFile=ssl/my.key"),
            QStringLiteral("listener/sslCertFile=ssl/my.cert"),
            QStringLiteral("listener/maxRequestSize=128000"),
            QStringLiteral("listener/maxMultiPartSize=10000000"),
            QStringLiteral("upgrade/maxUpload=5"),
        };
        QStringList stored;
        for (const QString &key : ini.allKeys())
            stored.append(key + QLatin1Char('=') + ini.value(key).toString());
        // Equal sizes plus a match for each expected line rule out extra keys as well as missing
        // ones.
        QCOMPARE(stored.size(), expected.size());
        for (const QString &line : expected)
            QVERIFY2(stored.contains(line), qPrintable(line));

        const QByteArray before = readFile(iniPath);
        MySetting again(dir.path());
        QCOMPARE(readFile(iniPath), before);
    }

    void anExistingFileIsNeverCompleted()
    {
        QTemporaryDir dir;
        const QString iniPath = dir.filePath(QStringLiteral("public.ini"));
        QVERIFY(writeFile(iniPath, "[listener]\nport=9100\n"));
        MySetting setting(dir.path());
        QCOMPARE(setting.createAppIniIfNotExists(), 0);
        QCOMPARE(readFile(iniPath), QByteArray("[listener]\nport=9100\n"));
        // The fallback "x" differs from the stored 9100, so a read that missed the file would
        // show.
        QCOMPARE(setting.get(MySetting::port, QStringLiteral("x")), QStringLiteral("9100"));
        QCOMPARE(setting.get(MySetting::maxUpload, QStringLiteral("absent")), QStringLiteral("absent"));
    }

    void aFolderThatCannotHoldTheFileFails()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        // A regular file in the middle of the path makes creating "blocker/data" fail whatever
        // rights the user has, which removing write permission would not do for root.
        QVERIFY(writeFile(blocker, "a file, not a folder"));
        MySetting setting(blocker + QStringLiteral("/data"));
        QVERIFY(!setting.appIniExists());
        QCOMPARE(setting.createAppIniIfNotExists(), -1);
        QCOMPARE(setting.get(MySetting::port, QStringLiteral("8081")), QStringLiteral("8081"));
    }

    void setIsSeenByTheNextReadAndKeepsTheFilePrivate()
    {
        QTemporaryDir dir;
        MySetting setting(dir.path());
        // Opens the file to others (0604) first, so the 0600 below can only come from set()
        // restoring the mode.
        QFile::setPermissions(setting.settingsFilePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        setting.set(MySetting::port, QStringLiteral("8083"));
        setting.set(MySetting::maxUpload, QStringLiteral("2"));
        QCOMPARE(fileMode(setting.settingsFilePath()), 0600);

        // Another instance on the same file, as another thread of the server would read it.
        const MySetting other(dir.path());
        QCOMPARE(other.get(MySetting::port, QString()), QStringLiteral("8083"));
        QCOMPARE(other.getGroup(MySetting::upgrade)->value(QStringLiteral("maxUpload")).toString(), QStringLiteral("2"));
        QCOMPARE(other.getGroup(MySetting::listener)->value(QStringLiteral("port")).toString(), QStringLiteral("8083"));
        // 7 is no group, and the result then reads from the root of the file: the key needs its
        // "upgrade/" prefix.
        QCOMPARE(other.getGroup(7)->value(QStringLiteral("upgrade/maxUpload")).toString(), QStringLiteral("2"));
    }

    void keyNamesAndGroups_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("group");
        QTest::newRow("first listener key") << 0 << QStringLiteral("port") << int(MySetting::listener);
        QTest::newRow("last listener key") << 8 << QStringLiteral("maxMultiPartSize") << int(MySetting::listener);
        QTest::newRow("the upload limit") << 9 << QStringLiteral("maxUpload") << int(MySetting::upgrade);
        // Numbers outside the keys give an empty name but still a group, the listener one, so a
        // caller has to tell them by the name.
        QTest::newRow("beyond the keys") << 12 << QString() << int(MySetting::listener);
        QTest::newRow("negative") << -1 << QString() << int(MySetting::listener);
    }

    void keyNamesAndGroups()
    {
        QFETCH(int, key);
        QFETCH(QString, name);
        QFETCH(int, group);
        QCOMPARE(MySetting::keyToStr(key), name);
        QCOMPARE(int(MySetting::keyToKeyGroup(key)), group);
    }

    void environmentAndFolders()
    {
        QCOMPARE(MySetting::getEvnVar(MySetting::e_public_folder), qEnvironmentVariable("PUBLIC"));
        QCOMPARE(MySetting::getEvnVar(MySetting::e_home), qEnvironmentVariable("HOME"));
        QCOMPARE(MySetting::getEvnVar(4), QString());

        const QString publicFolder = qEnvironmentVariable("PUBLIC");
        // "ZeloDesk" gets the public folder itself and no subfolder is made for it; another name
        // gets its own subfolder, created on the call with mode 0700.
        QCOMPARE(MySetting::getAppSettingFolder(QStringLiteral("ZeloDesk")), publicFolder);
        QVERIFY(!QFileInfo::exists(publicFolder + QStringLiteral("/ZeloDesk")));
        const QString folder = MySetting::getAppSettingFolder(QStringLiteral("Other"));
        QCOMPARE(folder, publicFolder + QStringLiteral("/Other"));
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(fileMode(folder), 0700);

        // The program's settings live in the folder ZeloDesk reads the port from.
        MySetting *instance = MySetting::getInstance();
        QCOMPARE(instance->getZeloUpgradeServiceFolder(), publicFolder + QStringLiteral("/ZeloLocalUpgrade"));
        QVERIFY(instance->appIniExists());
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_MySetting)
#include "tst_mysetting.moc"
