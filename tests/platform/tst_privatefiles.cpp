/*
 * Checks on the real file system that private files and folders end up with no rights for group or
 * others. One test lets publicFolder() create its folders under different umasks, the other calls
 * tightenToOwner() on items of a known mode. Both read the result back through modeOf().
 */
#include "platform/environment.h"
#include "platform/privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Gives only the permission bits. If stat fails it returns 07777, which no masked mode can equal,
// so a missing path fails the comparison.
mode_t modeOf(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 0777) : 07777;
}

} // namespace

class tst_PrivateFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void foldersOnTheWayAreOwnerOnlyUnderAnyUmask_data()
    {
        QTest::addColumn<int>("umask");
        QTest::newRow("everything open") << 0;
        QTest::newRow("the usual one") << 022;
        // A plain mkdir under this umask gives mode 0000, and the next folder could not be created
        // inside it.
        QTest::newRow("owner bits masked too") << 0777;
    }
    void foldersOnTheWayAreOwnerOnlyUnderAnyUmask()
    {
        QFETCH(int, umask);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // With these two empty, HOME decides, so the whole path has to be created inside the
        // temporary folder.
        qputenv("XDG_DATA_HOME", QByteArray());
        qputenv("PUBLIC", QByteArray());
        qputenv("HOME", QFile::encodeName(dir.path()));
        // The umask belongs to the whole process. The guard puts it back even when a comparison
        // fails, and before the temporary folder is removed. The local variable hides the
        // function, hence the leading colons.
        const mode_t previous = ::umask(mode_t(umask));
        const auto restore = qScopeGuard([previous] { ::umask(previous); });

        const QString folder = Platform::publicFolder();
        QCOMPARE(folder, dir.path() + QStringLiteral("/.local/share/ZeloDesk"));
        // The folders in between count too, not just the last one.
        const QStringList made = {dir.path() + QStringLiteral("/.local"), dir.path() + QStringLiteral("/.local/share"),
                                  folder};
        for (const QString &path : made)
            QCOMPARE(modeOf(path), mode_t(0700));
    }

    void tightenTakesOthersAway_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("tightened");
        QTest::addColumn<int>("after");
        QTest::newRow("loose file") << false << 0644 << true << 0600;
        QTest::newRow("group-writable folder") << true << 0775 << true << 0700;
        QTest::newRow("owner-only file stays") << false << 0600 << false << 0600;
        // Rights are only taken away: 0400 must not become 0600. The return value is true only if
        // something changed.
        QTest::newRow("read-only owner file stays") << false << 0400 << false << 0400;
    }
    void tightenTakesOthersAway()
    {
        QFETCH(bool, folder);
        QFETCH(int, mode);
        QFETCH(bool, tightened);
        QFETCH(int, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("item"));
        if (folder) {
            QVERIFY(QDir().mkdir(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Set explicitly, because the mode at creation depends on the umask.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        QCOMPARE(Platform::tightenToOwner(path), tightened);
        QCOMPARE(modeOf(path), mode_t(after));
        // A path that does not exist gives false, like one that needed no change.
        QVERIFY(!Platform::tightenToOwner(dir.filePath(QStringLiteral("missing"))));
    }
};

QTEST_GUILESS_MAIN(tst_PrivateFiles)
#include "tst_privatefiles.moc"
