/*
 * Checks where log messages go, how log files are written, rotated and named, and when old ones
 * are deleted. The message handler belongs to the whole process, so those tests start this same
 * executable again as a child: main sends it to childMain, which sets up logging, emits messages
 * for the requested mode and exits, and the parent then examines exit code, standard error and
 * files. The tests of creation date and retention call LogFiles directly in the parent. The marker
 * file, the settings file and the logs live in temporary folders passed to the child through its
 * environment.
 */
#include "core/logfiles.h"

#include "support/childprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <vector>

namespace {

constexpr int kThreads = 8;
constexpr int kLinesPerThread = 400;

// Sorted by name. The names carry date and time with the largest unit first, so the oldest file
// comes first and the newest last. A folder that does not exist gives an empty list.
QStringList logFilesIn(const QString &home)
{
    QDir folder(home + QStringLiteral("/Zelologs/FleetConsole"));
    QStringList files;
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

// A file that cannot be opened reads as empty, which then fails the content checks of the caller.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
}

// The children. Each sets up logging as start-up does and then emits messages.
int childMain(const QStringList &args)
{
    // The first argument given to runChild arrives at index 2 and the next one at index 3. value()
    // returns an empty string when the argument is absent, which ends in exit code 3 below.
    const QString mode = args.value(2);
    if (mode == QLatin1String("early")) {
        // These two messages are emitted before setupLogHandler has decided where output goes, so
        // they must be kept and delivered later in their order.
        holdEarlyMessages();
        qDebug("early-debug");
        qWarning("early-warning");
    }
    deleteOldLogFiles();
    setupLogHandler();
    if (mode == QLatin1String("early")) {
        qDebug("after-setup");
        return 0;
    }
    if (mode == QLatin1String("probe")) {
        qDebug("probe-debug");
        qWarning("probe-warning");
        return 0;
    }
    if (mode == QLatin1String("threads")) {
        // The fixed filler makes torn or mixed lines visible: the parent accepts a line only with
        // exactly 100 of these characters at its end.
        const QString payload(100, QLatin1Char('x'));
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < kThreads; ++t) {
            // t is captured by value because the loop changes it while the threads already started
            // are running.
            threads.emplace_back(QThread::create([t, payload] {
                for (int n = 0; n < kLinesPerThread; ++n)
                    qDebug().noquote() << QStringLiteral("T%1 %2 %3").arg(t).arg(n).arg(payload);
            }));
            threads.back()->start();
        }
        for (auto &thread : threads)
            thread->wait();
        return 0;
    }
    if (mode == QLatin1String("rotate")) {
        qDebug("first");
        const QStringList files = logFilesIn(QDir::homePath());
        // Rotation can only be judged from a single starting file. The separate exit code tells
        // this failure from an unknown mode.
        if (files.size() != 1)
            return 2;
        // Sets the length directly, so the file reaches the threshold without logging megabytes of
        // text.
        QFile(files.first()).resize(args.value(3).toLongLong());
        // Let the clock leave the second the file is named after, so a rotation shows as a new name.
        const QString named = QFileInfo(files.first()).fileName();
        // The name has a resolution of one second. The loop ends as soon as the current time gives
        // another name, and after 150 rounds of 20 ms, about 3 seconds, at the latest.
        for (int i = 0; i < 150 && LogFiles::logFileName(QDateTime::currentDateTime()).endsWith(named); ++i)
            QThread::msleep(20);
        qDebug("second");
        // Hands the path of the first file to the parent, which reads it from standard output.
        std::printf("%s\n", qPrintable(files.first()));
        return 0;
    }
    // An unknown mode must not look like success; the parent compares the exit code with 0.
    return 3;
}

} // namespace

class tst_LogFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    QString _home;
    QString _public;

    QProcessEnvironment env() const { return childEnvironment(_home, _public); }

private Q_SLOTS:
    void init()
    {
        // Each row needs a home without the marker, settings or logs of the row before, since the
        // tests count the log files they find.
        QVERIFY(makeChildFolders(_dir, _home, _public));
    }

    void handlerSelection_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("debugOutput");
        QTest::addColumn<bool>("toFile");
        QTest::addColumn<bool>("toStandardError");

        QTest::newRow("no marker, setting absent: every message dropped") << "" << "" << false << false;
        QTest::newRow("no marker, setting True: standard error") << "" << "True" << false << true;
        // The value is compared with regard to case: only True switches the output on.
        QTest::newRow("no marker, setting lower-case true: dropped") << "" << "true" << false << false;
        QTest::newRow("marker file: log file only") << "file" << "" << true << false;
        QTest::newRow("marker folder: log file like a file") << "folder" << "" << true << false;
        // The marker takes precedence: with both present nothing goes to standard error.
        QTest::newRow("marker and setting True: log file only") << "file" << "True" << true << false;
    }

    void handlerSelection()
    {
        QFETCH(QString, marker);
        QFETCH(QString, debugOutput);
        QFETCH(bool, toFile);
        QFETCH(bool, toStandardError);

        const QString markerPath = _home + QStringLiteral("/enableZeloLog");
        if (marker == QLatin1String("file"))
            writeFile(markerPath, QByteArray());
        else if (marker == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(markerPath));
        // With an empty value no settings file is written at all, so these rows test a missing
        // setting and not an empty one.
        if (!debugOutput.isEmpty())
            writeFile(_public + QStringLiteral("/ZDK_PUBLIC.ini"), "[General]\nEnableDebugMsgOutput=" + debugOutput.toUtf8() + "\n");

        const ChildRun run = runChild({QStringLiteral("probe")}, env());
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err.contains("probe-debug"), toStandardError);
        QCOMPARE(run.err.contains("probe-warning"), toStandardError);

        const QStringList files = logFilesIn(_home);
        QCOMPARE(files.size(), toFile ? 1 : 0);
        if (!toFile) {
            // Without the marker not even the outer folder may be created.
            QVERIFY(!QFileInfo::exists(_home + QStringLiteral("/Zelologs")));
            return;
        }
        QVERIFY(QFileInfo(files.first()).fileName().contains(QRegularExpression(QStringLiteral("^FleetConsole-\\d{8}-\\d{6}\\.log$"))));
        const QStringList lines = QString::fromUtf8(readAll(files.first())).split(QLatin1Char('\n'));
        // Two messages, each ended by a line feed, split into three parts, the last of them empty.
        QCOMPARE(lines.size(), 3);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} Debug: probe-debug$")).match(lines[0]).hasMatch(),
                 qPrintable(lines[0]));
        QVERIFY2(lines[1].endsWith(QLatin1String(" Warning: probe-warning")), qPrintable(lines[1]));
        QCOMPARE(lines[2], QString());

        // Owner-only: 0600 for the file, 0700 for both folders (the user bits of QFileDevice).
        const auto mode = [](const QString &path) { return int(QFileInfo(path).permissions() & 0x0777); };
        QCOMPARE(mode(files.first()), 0x0600);
        QCOMPARE(mode(_home + QStringLiteral("/Zelologs")), 0x0700);
        QCOMPARE(mode(_home + QStringLiteral("/Zelologs/FleetConsole")), 0x0700);
    }

    void earlyMessagesFollowTheDecision_data()
    {
        QTest::addColumn<bool>("marker");
        QTest::addColumn<QString>("debugOutput");
        QTest::newRow("normal start: nothing on the terminal") << false << "";
        QTest::newRow("setting True: standard error") << false << "True";
        QTest::newRow("marker: the log file, in order") << true << "";
    }

    void earlyMessagesFollowTheDecision()
    {
        QFETCH(bool, marker);
        QFETCH(QString, debugOutput);
        if (marker)
            writeFile(_home + QStringLiteral("/enableZeloLog"), QByteArray());
        if (!debugOutput.isEmpty())
            writeFile(_public + QStringLiteral("/ZDK_PUBLIC.ini"), "[General]\nEnableDebugMsgOutput=" + debugOutput.toUtf8() + "\n");

        const ChildRun run = runChild({QStringLiteral("early")}, env());
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        // Also covers the marker row, where the messages belong in the file and standard error has
        // to stay empty.
        if (debugOutput.isEmpty()) {
            QVERIFY2(run.err.isEmpty(), run.err.constData());
        } else {
            // indexOf gives -1 for a missing text, which would pass the order check below, so the
            // first message has to be proven present on its own.
            QVERIFY(run.err.indexOf("early-debug") >= 0);
            QVERIFY(run.err.indexOf("early-debug") < run.err.indexOf("early-warning"));
            QVERIFY(run.err.indexOf("early-warning") < run.err.indexOf("after-setup"));
        }
        const QStringList files = logFilesIn(_home);
        QCOMPARE(files.size(), marker ? 1 : 0);
        if (marker) {
            const QByteArray log = readAll(files.first());
            QVERIFY(log.indexOf("Debug: early-debug") >= 0);
            QVERIFY(log.indexOf("Warning: early-warning") > log.indexOf("Debug: early-debug"));
            QVERIFY(log.indexOf("Debug: after-setup") > log.indexOf("Warning: early-warning"));
        }
    }

    void threadsWriteWholeLines()
    {
        writeFile(_home + QStringLiteral("/enableZeloLog"), QByteArray());
        const ChildRun run = runChild({QStringLiteral("threads")}, env());
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);

        const QStringList files = logFilesIn(_home);
        QCOMPARE(files.size(), 1);
        QStringList lines = QString::fromUtf8(readAll(files.first())).split(QLatin1Char('\n'));
        // The part after the final line feed. It has to be empty, or the last line was not
        // finished.
        QCOMPARE(lines.takeLast(), QString());
        // 8 threads with 400 lines each make 3200; a lost or split line changes the number.
        QCOMPARE(lines.size(), kThreads * kLinesPerThread);

        // One digit is enough for the thread, since the numbers run from 0 to 7. Text from two
        // threads mixed into one line cannot match the whole pattern.
        const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} Debug: T(\\d) (\\d+) x{100}$"));
        // Holds the line number expected next from each thread. Lines of different threads may
        // alternate freely, but those of one thread have to appear in the order 0, 1, 2 and so on.
        std::vector<int> next(kThreads, 0);
        for (const QString &line : std::as_const(lines)) {
            const QRegularExpressionMatch match = shape.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            const int thread = match.captured(1).toInt();
            QCOMPARE(match.captured(2).toInt(), next[thread]);
            ++next[thread];
        }
    }

    void rotation_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("rotates");

        // 31457280 is 30 * 1024 * 1024. The file has to be larger than this, not equal to it,
        // before a new one is started.
        QTest::newRow("exactly the threshold: same file") << qint64(31457280) << false;
        QTest::newRow("one byte above: new file") << qint64(31457281) << true;
    }

    void rotation()
    {
        QFETCH(qint64, size);
        QFETCH(bool, rotates);

        writeFile(_home + QStringLiteral("/enableZeloLog"), QByteArray());
        const ChildRun run = runChild({QStringLiteral("rotate"), QString::number(size)}, env());
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        const QString first = QString::fromUtf8(run.out.trimmed());

        const QStringList files = logFilesIn(_home);
        QCOMPARE(files.size(), rotates ? 2 : 1);
        // Sorted by name, the original file stays in front, because a rotated file carries a later
        // time.
        QCOMPARE(files.first(), first);
        QFile old(first);
        QVERIFY(old.open(QIODevice::ReadOnly));
        if (rotates) {
            // The old file kept exactly the size it was given, so the second message went
            // completely into the new file.
            QCOMPARE(old.size(), size);
            QVERIFY(readAll(files.last()).endsWith(" Debug: second\n"));
        } else {
            QVERIFY(old.size() > size);
            // Everything up to size is the first message and the stretched part; only what follows
            // was written afterwards.
            QVERIFY(old.seek(size));
            QVERIFY(old.readAll().endsWith(" Debug: second\n"));
        }
    }

    void creationDate_data()
    {
        QTest::addColumn<QDateTime>("birth");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("expected");

        const QDateTime modified(QDate(2024, 3, 9), QTime(12, 0));
        // The name says 1 February, but the birth time of 2 January wins.
        QTest::newRow("birth time known: it counts") << QDateTime(QDate(2024, 1, 2), QTime(8, 0)) << "FleetConsole-20240201-000000.log" << QDate(2024, 1, 2);
        QTest::newRow("no birth time: stamp in the name") << QDateTime() << "FleetConsole-20240201-235959.log" << QDate(2024, 2, 1);
        // The digits 20241901 would mean month 19, so the stamp is rejected and the modification
        // date, 9 March 2024, is used.
        QTest::newRow("no birth time, impossible month: modification") << QDateTime() << "FleetConsole-20241901-000000.log" << modified.date();
        QTest::newRow("no birth time, no stamp: modification") << QDateTime() << "FleetConsole-x.log" << modified.date();
    }

    void creationDate()
    {
        QFETCH(QDateTime, birth);
        QFETCH(QString, name);
        QFETCH(QDate, expected);
        QCOMPARE(LogFiles::creationDate(birth, name, QDateTime(QDate(2024, 3, 9), QTime(12, 0))), expected);
    }

    void retention_data()
    {
        QTest::addColumn<int>("daysLater");
        QTest::addColumn<bool>("deleted");

        // The files are created during the test; their age comes from passing a later day as
        // today. Seven days is the last age that is kept.
        QTest::newRow("created 7 days before today: kept") << 7 << false;
        QTest::newRow("created 8 days before today: deleted") << 8 << true;
    }

    void retention()
    {
        QFETCH(int, daysLater);
        QFETCH(bool, deleted);

        // This test calls LogFiles in its own process, so the home folder is redirected here and
        // not through a child's environment.
        const QByteArray savedHome = qgetenv("HOME");
        qputenv("HOME", _home.toUtf8());
        const QString folder = LogFiles::logFolder();
        QVERIFY(QDir().mkpath(folder));
        const QString stamp = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        const QStringList logs = {QStringLiteral("FleetConsole-%1-235959.log").arg(stamp),
                                  QStringLiteral("FleetConsole-%1-000000.log").arg(stamp)};
        // Near misses that must survive: a different prefix, a different extension, and a stamp
        // without its time part.
        const QStringList others = {QStringLiteral("Other-%1-235959.log").arg(stamp),
                                    QStringLiteral("FleetConsole-%1-235959.txt").arg(stamp),
                                    QStringLiteral("FleetConsole-%1.log").arg(stamp)};
        for (const QString &name : logs + others)
            writeFile(folder + QLatin1Char('/') + name, "x");
        // A directory whose name fits the pattern must be neither deleted nor counted.
        const QString folderLikeALog = folder + QStringLiteral("/FleetConsole-%1-120000.log").arg(stamp);
        QVERIFY(QDir().mkdir(folderLikeALog));

        const int count = LogFiles::deleteOldLogFiles(QDate::currentDate().addDays(daysLater));
        // Put back before the comparisons below, because a failed one returns from the function at
        // once.
        qputenv("HOME", savedHome);

        QCOMPARE(count, deleted ? logs.size() : 0);
        for (const QString &name : logs)
            QCOMPARE(QFileInfo::exists(folder + QLatin1Char('/') + name), !deleted);
        for (const QString &name : others)
            QVERIFY2(QFileInfo::exists(folder + QLatin1Char('/') + name), qPrintable(name));
        QVERIFY(QFileInfo(folderLikeALog).isDir());
    }
};

// Written out instead of using the QTest macro, because the same executable serves as test runner
// and as child. The application object comes first, since childMain is given its argument list.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (isChildInvocation(argc, argv))
        return childMain(QCoreApplication::arguments());
    tst_LogFiles test;
    return execTestsRoutingWorkerThreadMessages(&test, argc, argv);
}

#include "tst_logfiles.moc"
