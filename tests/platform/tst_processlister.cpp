#include "platform/processlister.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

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
        QVERIFY(QFile::link("/opt/zelo/ZeloDepot", root.filePath("10/exe")));
        QVERIFY(QFile::link("/opt/zelo/ZeloDepot (deleted)", root.filePath("11/exe")));
        writeFile(root.filePath("12/cmdline"), QByteArray("/usr/local/bin/other-user-tool\0--flag\0", 38));
        writeFile(root.filePath("13/comm"), "kworker\n");
        // 14 has nothing readable and yields no name.
        writeFile(root.filePath("self/comm"), "notaprocess\n");

        Platform::ProcProcessLister lister(root.path());
        QStringList names;
        QVERIFY(lister.imageNames(&names));
        names.sort();
        QCOMPARE(names, QStringList({"ZeloDepot", "ZeloDepot", "kworker", "other-user-tool"}));
    }

    void missingRootIsAFailure()
    {
        Platform::ProcProcessLister lister(QStringLiteral("/nonexistent-proc-root"));
        QStringList names;
        QVERIFY(!lister.imageNames(&names));
    }

    void seesThisTest()
    {
        QStringList names;
        QVERIFY(Platform::systemProcessLister()->imageNames(&names));
        QVERIFY(names.contains(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    }
};

QTEST_GUILESS_MAIN(tst_ProcessLister)
#include "tst_processlister.moc"
