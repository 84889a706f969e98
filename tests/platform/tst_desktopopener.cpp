/*
 * Checks that opening a file with the desktop hands xdg-open exactly one argument, the absolute
 * path, and refuses relative or missing paths without running it. initTestCase() puts a shell
 * script of that name first on PATH, and the environment variables OPENER_LOG, OPENER_EXIT and
 * OPENER_SLEEP steer it. Each test calls prepare(), sets these variables, calls the opener and
 * then reads the log the script wrote. One test covers the call that waits for the exit code, the
 * other the detached call.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/desktopopener.h"

// Runs the opener against a stand-in xdg-open, first on PATH, that writes its arguments one a
// line and ends with the exit code it is told.
class tst_DesktopOpener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void open_data();
    void open();
    void detachedNeverWaits_data();
    void detachedNeverWaits();

private:
    // Clears the opener's log and makes the file called name (none for an empty name); file is
    // its absolute path, given the path handed to the opener.
    bool prepare(const QString &name, bool absolute, QString *file, QString *given)
    {
        // Without this a log from the row before would look like a run of the opener. After it, no
        // log means that the script was not started.
        QFile::remove(_dir.filePath(QStringLiteral("log")));
        *file = _dir.filePath(name.isEmpty() ? QStringLiteral("missing.file") : name);
        *given = absolute ? *file : QDir::current().relativeFilePath(*file);
        // The path points into the folder but nothing is created there, which is the missing-file
        // case.
        if (name.isEmpty())
            return true;
        // An empty file is enough, as the script never opens it; the destructor closes it.
        QFile target(*file);
        return target.open(QIODevice::WriteOnly);
    }

    QTemporaryDir _dir;
    // PATH as it was before the test, put back in cleanupTestCase().
    QByteArray _path;
};

void tst_DesktopOpener::initTestCase()
{
    QVERIFY(_dir.isValid());
    QFile script(_dir.filePath(QStringLiteral("xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The sleep comes before the loop that writes the log, so a missing log shows that the script
    // is still asleep. The redirection creates the log even when there are no arguments.
    script.write("#!/bin/sh\n[ -n \"$OPENER_SLEEP\" ] && sleep \"$OPENER_SLEEP\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$OPENER_LOG\"\nexit \"$OPENER_EXIT\"\n");
    // Closed before it is run: Linux refuses to execute a file that is still open for writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    _path = qgetenv("PATH");
    // The folder goes in front so that this script wins over an installed xdg-open. The old PATH
    // stays behind it, as the script needs sleep from there.
    qputenv("PATH", QFile::encodeName(_dir.path()) + ':' + _path);
    qputenv("OPENER_LOG", QFile::encodeName(_dir.filePath(QStringLiteral("log"))));
}

void tst_DesktopOpener::cleanupTestCase()
{
    qputenv("PATH", _path);
}

void tst_DesktopOpener::open_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("arguments");

    // Spaces, a semicolon and $(x) would be split or run if the path went through a shell.
    // "<path>" stands for the full path, which open() fills in.
    QTest::newRow("opened, one argument however named") << "Setup 3.4; $(x).exe" << true << 0 << true << "<path>\n";
    // The log shows that the script ran, so the failure comes from exit code 3 alone.
    QTest::newRow("no handler") << "Setup.exe" << true << 3 << false << "<path>\n";
    // The exit code would be 0, so both the refusal and the empty log come from the check made
    // before starting anything.
    QTest::newRow("relative path refused") << "Setup.exe" << false << 0 << false << "";
    QTest::newRow("missing file refused") << "" << true << 0 << false << "";
}

void tst_DesktopOpener::open()
{
    QFETCH(QString, name);
    QFETCH(bool, absolute);
    QFETCH(int, exitCode);
    QFETCH(bool, opened);
    QFETCH(QString, arguments);

    const QString log = _dir.filePath(QStringLiteral("log"));
    QString file;
    QString given;
    QVERIFY(prepare(name, absolute, &file, &given));
    qputenv("OPENER_EXIT", QByteArray::number(exitCode));
    QCOMPARE(Platform::openWithDesktop(given, 5000), opened);
    QFile written(log);
    // A log that cannot be opened reads as an empty string, which is what the refused rows expect.
    const QString seen = written.open(QIODevice::ReadOnly) ? QString::fromUtf8(written.readAll()) : QString();
    QCOMPARE(seen, QString(arguments).replace(QStringLiteral("<path>"), file));
}

void tst_DesktopOpener::detachedNeverWaits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<bool>("started");

    QTest::newRow("a handler that takes seconds is not waited for") << "Report 1.html" << true << true;
    QTest::newRow("relative path refused") << "Report.html" << false << false;
    QTest::newRow("missing file refused") << "" << true << false;
}

void tst_DesktopOpener::detachedNeverWaits()
{
    QFETCH(QString, name);
    QFETCH(bool, absolute);
    QFETCH(bool, started);

    const QString log = _dir.filePath(QStringLiteral("log"));
    QString file;
    QString given;
    QVERIFY(prepare(name, absolute, &file, &given));
    qputenv("OPENER_EXIT", "0");
    qputenv("OPENER_SLEEP", "2");
    QElapsedTimer clock;
    clock.start();
    const bool result = Platform::openWithDesktopDetached(given);
    // Taken right after the call, so the checks below do not count.
    const qint64 took = clock.elapsed();
    // Cleared before the first comparison, because a failing QCOMPARE leaves the function at once
    // and the variable would slow down later runs of the script.
    qunsetenv("OPENER_SLEEP");
    QCOMPARE(result, started);
    // The script sleeps for 2 seconds, so a call that waited for it could not stay under 2000 ms.
    QVERIFY2(took < 2000, QByteArray::number(took));
    if (started) {
        QVERIFY(!QFile::exists(log)); // the opener is still asleep
        // The shell creates the log before it writes to it, so the size is checked as well as the
        // existence.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log) && QFileInfo(log).size() > 0, 15000);
        QFile written(log);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(written.readAll()), file + QLatin1Char('\n'));
    }
}

QTEST_GUILESS_MAIN(tst_DesktopOpener)
#include "tst_desktopopener.moc"
