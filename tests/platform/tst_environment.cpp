/*
 * Checks how Windows-style variable names are looked up on this platform and that the open file
 * limit is raised. The tests change the environment of their own process, so each one first sets
 * or clears the variables it depends on.
 */
#include "platform/environment.h"
#include "platform/resourcelimits.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

class tst_Environment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void caseInsensitiveLookup()
    {
        qputenv("ZeloProbe", "one");
        qputenv("ZELOPROBEX", "two");
        // Asked for in capitals, found under mixed case.
        QCOMPARE(Platform::lookupEnvironment(QStringLiteral("ZELOPROBE")), QStringLiteral("one"));
        // The prefix includes '=', so a longer name never answers.
        qunsetenv("ZeloProbe");
        // ZELOPROBEX is still set at this point and must not answer for the shorter name.
        QCOMPARE(Platform::lookupEnvironment(QStringLiteral("ZELOPROBE")), QString());
        qunsetenv("ZELOPROBEX");
    }

    void standIns()
    {
        QTemporaryDir dir;
        qunsetenv("PUBLIC");
        qunsetenv("LOCALAPPDATA");
        qunsetenv("USERPROFILE");
        qunsetenv("USERNAME");
        qputenv("XDG_DATA_HOME", dir.path().toUtf8());
        qputenv("USER", "zelouser");

        const QString pub = Platform::environmentValue(QStringLiteral("PUBLIC"));
        QCOMPARE(pub, dir.path() + QStringLiteral("/ZeloDesk"));
        // Asking for the value has also created the folder, and neither group nor others may read
        // it.
        QVERIFY(QFileInfo(pub).isDir());
        QCOMPARE(QFileInfo(pub).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        // The data home itself, without the ZeloDesk folder that PUBLIC adds.
        QCOMPARE(Platform::environmentValue(QStringLiteral("LOCALAPPDATA")), dir.path());
        QCOMPARE(Platform::environmentValue(QStringLiteral("USERPROFILE")), QDir::homePath());
        QCOMPARE(Platform::environmentValue(QStringLiteral("USERNAME")), QStringLiteral("zelouser"));
        QCOMPARE(Platform::environmentValue(QStringLiteral("NOSUCHVAR")), QString());

        // Once the variable is really set, its value comes back unchanged.
        qputenv("PUBLIC", "/srv/zelo");
        QCOMPARE(Platform::environmentValue(QStringLiteral("PUBLIC")), QStringLiteral("/srv/zelo"));
    }

    void openFileLimitRaisedToHard()
    {
        rlimit before {};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &before), 0);
        Platform::raiseOpenFileLimit();
        rlimit after {};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &after), 0);
        // The soft limit must reach the hard limit read beforehand. It stays raised for the rest
        // of this process.
        QCOMPARE(after.rlim_cur, before.rlim_max);
    }
};

QTEST_GUILESS_MAIN(tst_Environment)
#include "tst_environment.moc"
