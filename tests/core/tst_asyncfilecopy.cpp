/*
 * Runs real copies in a temporary folder and records what AsyncFileCopy signals. A job is started
 * from the test thread, works in a thread of its own, and reports through progressEvent for each
 * file and finished once at the end. The spies are attached before the job starts, and waiting on
 * them runs the event loop that delivers the signals.
 */
#include "core/asyncfilecopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A failed QVERIFY leaves only this helper: the test is marked as failed but runs on. The file is
// flushed and closed on return, before a copy reads it.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray readFile(const QString &path)
{
    // A missing file reads as empty, so comparing it with the expected content fails.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The threads of this process.
int threadCount()
{
    // Linux lists one folder per thread here. Where the path does not exist the count is 0.
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

class tst_AsyncFileCopy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copiesAndReportsEachFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString s1 = dir.filePath("s1"), s2 = dir.filePath("s2"), s3 = dir.filePath("s3");
        writeFile(s1, "one");
        writeFile(s2, "two");
        writeFile(s3, "three");
        // The second target already exists, which makes that copy fail.
        writeFile(dir.filePath("d2"), "kept");

        // Counted before any job starts, so that the wait at the end has a level to return to.
        const int threads = threadCount();
        AsyncFileCopy copy;
        QSignalSpy progress(&copy, &AsyncFileCopy::progressEvent);
        QSignalSpy finished(&copy, &AsyncFileCopy::finished);
        copy.copyFiles({{s1, dir.filePath("d1")}, {s2, dir.filePath("d2")}, {s3, dir.filePath("d3")}});
        QVERIFY(copy.isRunning());
        // A second job while one runs is ignored.
        copy.copyFile(s1, dir.filePath("other"));

        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.size(), 1);
        QVERIFY(!copy.isRunning());
        QStringList seen;
        for (const QList<QVariant> &args : progress)
            seen.append(args.at(0).toString().section('/', -1) + ':' + QString::number(args.at(1).toInt()));
        // The -1 reports the failed copy, and the job still goes on to s3.
        QCOMPARE(seen, QStringList({"s1:0", "s1:100", "s2:0", "s2:-1", "s3:0", "s3:100"}));
        QCOMPARE(readFile(dir.filePath("d1")), QByteArray("one"));
        QCOMPARE(readFile(dir.filePath("d2")), QByteArray("kept"));
        QCOMPARE(readFile(dir.filePath("d3")), QByteArray("three"));
        QVERIFY(!QFile::exists(dir.filePath("other")));

        // Idle again: the next job runs.
        copy.copyFile(s1, dir.filePath("again"));
        QVERIFY(finished.wait(5000));
        QCOMPARE(readFile(dir.filePath("again")), QByteArray("one"));

        // A job's worker thread ends a moment after the job has reported, and its QThread is then
        // freed from this thread's events: the program must not end before both have happened.
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threads, 5000);
        // The first call delivers what the ended thread has queued, which may in turn post a
        // deferred delete. A plain sendPostedEvents does not reliably handle those outside an
        // event loop, so the second call asks for them by type.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void emptyJobDoesNothing()
    {
        AsyncFileCopy copy;
        QSignalSpy progress(&copy, &AsyncFileCopy::progressEvent);
        QSignalSpy finished(&copy, &AsyncFileCopy::finished);
        copy.copyFiles({});
        QVERIFY(!copy.isRunning());
        // Gives any queued signal the chance to arrive, so the zero counts are not just taken too
        // early.
        QCoreApplication::processEvents();
        QCOMPARE(progress.size(), 0);
        QCOMPARE(finished.size(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_AsyncFileCopy)
#include "tst_asyncfilecopy.moc"
