/*
 * Starts the running test program a second time and collects its result. A test makes folders with
 * makeChildFolders, passes them through childEnvironment and calls runChild; in the new process,
 * isChildInvocation recognises the marker that startChild puts first.
 */
#include "childprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

QProcessEnvironment childEnvironment(const QString &home, const QString &publicFolder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("PUBLIC"), publicFolder);
    env.insert(QStringLiteral("ZELO_SKIP_STARTUP_WAIT"), QStringLiteral("1"));
    return env;
}

void startChild(QProcess &process, const QStringList &args, const QProcessEnvironment &env)
{
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child")} + args);
}

ChildRun runChild(const QStringList &args, const QProcessEnvironment &env, int timeoutMs)
{
    QProcess process;
    startChild(process, args, env);
    ChildRun run;
    run.finished = process.waitForFinished(timeoutMs);
    // A child that overruns the timeout is killed and then reaped, so its output can still be
    // read. finished stays false and the exit code becomes -1.
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

bool isChildInvocation(int argc, char **argv)
{
    return argc > 1 && qstrcmp(argv[1], "--child") == 0;
}

bool makeChildFolders(const QTemporaryDir &dir, QString &home, QString &publicFolder)
{
    // The data tag is hashed because it may hold characters unfit for a folder name. Call this
    // from within a test function, which supplies the name.
    const QString base = dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('_')
                                      + QString::number(qHash(QString::fromLatin1(QTest::currentDataTag()))));
    home = base + QStringLiteral("/home");
    publicFolder = base + QStringLiteral("/public");
    return dir.isValid() && QDir().mkpath(home) && QDir().mkpath(publicFolder);
}
