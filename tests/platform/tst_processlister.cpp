/*
 * Checks how process names are read from a proc tree and how the list is narrowed to processes
 * that share a public folder. Most tests build a small tree in a temporary folder, so each source
 * of a name and each environment can be set exactly; the last one reads the real /proc.
 * ProcProcessLister gets the root and, optionally, the folder to match, and imageNames() reports
 * failure by its return value, apart from an empty list.
 */
#include "platform/environment.h"
#include "platform/processlister.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// QVERIFY leaves only this helper when it fails: the test is marked as failed but goes on. The
// file is closed on return, so the lister sees the full content.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

class tst_ProcessLister : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesFromAProcTree()
    {
        // One process directory per way of finding a name, plus entries that are no process.
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QDir dir(root.path());
        for (const char *entry : {"10", "11", "12", "13", "14", "self", "sys"})
            QVERIFY(dir.mkdir(entry));
        // The targets need not exist, as the name comes from the link text.
        QVERIFY(QFile::link("/opt/zelo/ZeloDepot", root.filePath("10/exe")));
        // Linux adds this suffix when the running binary has been removed or replaced; the name
        // must come out without it.
        QVERIFY(QFile::link("/opt/zelo/ZeloDepot (deleted)", root.filePath("11/exe")));
        // The length is given because the arguments are separated by zero bytes, where a plain C
        // string would end: 30 for the path, 1, 6 for the flag and 1 make 38. Only the file name
        // of the first argument counts.
        writeFile(root.filePath("12/cmdline"), QByteArray("/usr/local/bin/other-user-tool\0--flag\0", 38));
        writeFile(root.filePath("13/comm"), "kworker\n");
        // 14 has nothing readable and yields no name.
        writeFile(root.filePath("self/comm"), "notaprocess\n");

        Platform::ProcProcessLister lister(root.path());
        QStringList names;
        QVERIFY(lister.imageNames(&names));
        // Sorted, so the order in which the directory is read does not matter. Two processes of
        // the same name stay two entries.
        names.sort();
        QCOMPARE(names, QStringList({"ZeloDepot", "ZeloDepot", "kworker", "other-user-tool"}));
    }

    // Scoped to a public folder, a process counts only when its environment gives it that
    // folder, by the same rule this program finds its own.
    void onlyThoseOfThisDataFolder_data()
    {
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<bool>("listed");

        QTest::newRow("PUBLIC of ours") << QByteArray("HOME=/h\0PUBLIC=/data/pub\0", 25) << true;
        // Paths are compared after tidying: the doubled and the trailing slash make no difference.
        QTest::newRow("PUBLIC of ours, written otherwise") << QByteArray("PUBLIC=/data//pub/\0", 19) << true;
        QTest::newRow("another PUBLIC") << QByteArray("PUBLIC=/data/other\0", 19) << false;
        // The whole value must match, not just its beginning.
        QTest::newRow("another PUBLIC that begins like ours") << QByteArray("PUBLIC=/data/pub2\0", 18) << false;
        QTest::newRow("no PUBLIC, another home") << QByteArray("HOME=/home/else\0", 16) << false;
        // A null array makes the test write no environ file at all. A process whose environment
        // cannot be read does not count as ours.
        QTest::newRow("nothing readable") << QByteArray() << false;
    }

    void onlyThoseOfThisDataFolder()
    {
        QFETCH(QByteArray, environment);
        QFETCH(bool, listed);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("30")));
        // The name can always be found, so whether the process is listed depends on its
        // environment alone.
        QVERIFY(QFile::link("/opt/zelo/ZeloDepot", root.filePath("30/exe")));
        if (!environment.isNull())
            writeFile(root.filePath("30/environ"), environment);

        Platform::ProcProcessLister lister(root.path(), QStringLiteral("/data/pub"));
        QStringList names;
        QVERIFY(lister.imageNames(&names));
        QCOMPARE(names.contains(QStringLiteral("ZeloDepot")), listed);
    }

    // The rule without PUBLIC: the data home's ZeloDesk folder.
    void publicFolderOfAnEnvironment()
    {
        QProcessEnvironment environment;
        QCOMPARE(Platform::publicFolderIn(environment), QString());
        environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/u"));
        QCOMPARE(Platform::publicFolderIn(environment), QStringLiteral("/home/u/.local/share/ZeloDesk"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("/x/"));
        QCOMPARE(Platform::publicFolderIn(environment), QStringLiteral("/x/ZeloDesk"));
        environment.insert(QStringLiteral("PUBLIC"), QStringLiteral("/p"));
        QCOMPARE(Platform::publicFolderIn(environment), QStringLiteral("/p"));
    }

    void missingRootIsAFailure()
    {
        Platform::ProcProcessLister lister(QStringLiteral("/nonexistent-proc-root"));
        QStringList names;
        // An unreadable root must be told apart from a system where nothing matches, so the result
        // is false and not an empty list.
        QVERIFY(!lister.imageNames(&names));
    }

    void seesThisTest()
    {
        QStringList names;
        QVERIFY(Platform::systemProcessLister()->imageNames(&names));
        QVERIFY(names.contains(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));

        // Our own data folder finds this test; another one, and other users' processes, not.
        const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QStringList own;
        QVERIFY(Platform::ownProcessLister()->imageNames(&own));
        QVERIFY(own.contains(self));
        // Strictly fewer, so at least one process on the machine has to lie outside our data
        // folder.
        QVERIFY(own.size() < names.size());
        QStringList elsewhere;
        // The same real tree with a folder no process uses: this test must drop out of the list.
        QVERIFY(Platform::ProcProcessLister(QStringLiteral("/proc"), QStringLiteral("/no/such/public")).imageNames(&elsewhere));
        QVERIFY(!elsewhere.contains(self));
    }
};

QTEST_GUILESS_MAIN(tst_ProcessLister)
#include "tst_processlister.moc"
