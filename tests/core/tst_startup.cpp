/*
 * Tests program start-up, partly by calling Startup's static functions here and partly by running
 * whole processes. The same executable plays both roles: main sends a child invocation to
 * childMain, which fills the start-up hooks with a placeholder window and printing stubs and runs
 * Startup. A child reports its progress as lines on standard output, and the tests wait for these
 * lines or compare them. Settings reach the code through an ini file in a public folder, named by
 * the PUBLIC variable for the calls made in this process.
 */
#include "core/languages.h"
#include "core/logfiles.h"
#include "core/mysetting.h"
#include "core/startup.h"

#include "support/childprocess.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include <signal.h>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    // Standard output is a pipe here and would be buffered; without the flush a waiting parent
    // would not see the line while the child still runs.
    std::fflush(stdout);
}

// Written by the restarted process and looked up by the test under _home, so the child's home
// folder has to be that same folder.
QString restartedMarker()
{
    return QDir::homePath() + QStringLiteral("/restarted");
}

// The placeholder main window of a child. Modes:
//   quit          reports the language, then ends the event loop at once;
//   behind, minimised  puts the window out of focus, says "ready", and says "activated" and ends
//                 once the window is active and restored again;
//   restart       restarts the program once; the new process records that it became the running
//                 instance.
std::unique_ptr<QWidget> placeholderWindow(const QString &mode)
{
    auto window = std::make_unique<QWidget>();
    window->resize(200, 100);
    // The lambdas keep this plain pointer, because ownership of the window goes to the caller on
    // return.
    QWidget *const w = window.get();
    if (mode == QLatin1String("quit")) {
        say(QStringLiteral("window language=%1 setting=%2")
                .arg(Languages::getInstance()->currentLanguage(),
                     MySetting::getInstance()->get(QStringLiteral("LanguageID"), QStringLiteral("<none>"))));
        // Queued, since quit() has no effect before the event loop runs.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    } else if (mode == QLatin1String("restart")) {
        // Set by the first process just before it restarts and inherited by the new one. It tells
        // the two apart and stops the program from restarting without end.
        if (qEnvironmentVariableIsSet("ZELO_PROBE_RESTARTED")) {
            QFile marker(restartedMarker());
            if (marker.open(QIODevice::WriteOnly))
                marker.write("running instance");
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        } else {
            qputenv("ZELO_PROBE_RESTARTED", "1");
            QTimer::singleShot(0, qApp, &Startup::restartProgram);
            // A slow shutdown: the old window is still being torn down when the new process checks
            // for a running instance.
            QObject::connect(w, &QObject::destroyed, [] {
                // Waits at most 500 times 20 ms, or 10 seconds. The marker is written only once
                // the new process builds its window, so it must get past the single-instance check
                // while this process is still alive.
                for (int i = 0; i < 500 && !QFile::exists(restartedMarker()); ++i)
                    QThread::msleep(20);
            });
        }
    } else {
        // Qt::Window makes this a window of its own, although w is its parent and deletes it.
        auto *other = new QWidget(w, Qt::Window);
        QTimer::singleShot(0, w, [w, other, mode] {
            if (mode == QLatin1String("minimised")) {
                w->showMinimized();
            } else {
                other->show();
                other->activateWindow();
            }
            auto *poll = new QTimer(w);
            // Shared because the value has to last from one timer tick to the next, and a lambda
            // that is not mutable cannot change its own captured copies.
            auto ready = std::make_shared<bool>(false);
            QObject::connect(poll, &QTimer::timeout, w, [w, other, mode, ready] {
                const bool outOfFocus = mode == QLatin1String("minimised") ? w->isMinimized()
                                                                          : QApplication::activeWindow() == other;
                // Works in two phases. Until the window has been seen out of focus, being active
                // means nothing, as it may simply be active from having just opened. Only after
                // "ready" does an active, restored window count as activated.
                if (!*ready) {
                    if (outOfFocus) {
                        *ready = true;
                        say(QStringLiteral("ready"));
                    }
                    return;
                }
                if (QApplication::activeWindow() == w && !w->isMinimized() && w->isVisible()) {
                    say(QStringLiteral("activated"));
                    QCoreApplication::quit();
                }
            });
            poll->start(20);
        });
        // A child whose test has gone away still ends.
        QTimer::singleShot(20000, qApp, &QCoreApplication::quit);
    }
    return window;
}

// Reads the mode from argv[2] and an optional login choice from argv[3]. "accept" and "reject"
// replace the login dialog by a stub returning 1 or 0; with another value, or none, the login
// hooks keep their defaults.
int childMain(int argc, char **argv)
{
    const QString mode = QString::fromLocal8Bit(argv[2]);
    const QString login = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    StartupSeams seams;
    if (login == QLatin1String("accept") || login == QLatin1String("reject")) {
        seams.defaultLoginHandler = [] { return static_cast<LoginHandler *>(nullptr); };
        seams.runLoginDialog = [login](LoginHandler *) {
            say(QStringLiteral("login"));
            return login == QLatin1String("accept") ? 1 : 0;
        };
    }
    seams.createMainWindow = [mode] { return placeholderWindow(mode); };
    seams.startBackground = [] { say(QStringLiteral("background start")); };
    seams.stopBackground = [] { say(QStringLiteral("background stop")); };
    Startup startup(seams);
    // Gives 0 when the variable is unset or not a number, and the program's own timeout then stays
    // in force.
    const int activationMs = qEnvironmentVariableIntValue("ZELO_PROBE_ACTIVATION_MS");
    if (activationMs > 0)
        startup.setActivationTimeout(activationMs);
    return startup.run(argc, argv);
}

// Reads output into seen until one whole line equals the wanted one. The caller keeps seen between
// calls, because lines that arrive together are read together and must not be lost for the next
// wait.
bool waitForLine(QProcess &process, const QByteArray &line, QByteArray &seen, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!seen.split('\n').contains(line)) {
        // The lines are tested before the process state, so a line printed just before the child
        // ends is still found.
        if (timer.elapsed() > timeoutMs || process.state() == QProcess::NotRunning)
            return false;
        // Waits in steps of 100 ms so that the time limit and the end of the process are noticed
        // even when nothing is printed.
        process.waitForReadyRead(100);
        seen += process.readAllStandardOutput();
    }
    return true;
}

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    QString _home;
    QString _public;

    QProcessEnvironment env() const
    {
        QProcessEnvironment e = childEnvironment(_home, _public);
        // Keeps a value from the surrounding environment from making a first child act as the
        // restarted one.
        e.remove(QStringLiteral("ZELO_PROBE_RESTARTED"));
        return e;
    }

    // Replaces the whole file, so each row starts from just its own settings. The file is closed
    // on return, before a child is started. A failing QVERIFY leaves only this helper, not the
    // calling test.
    void writeSettings(const QByteArray &lines)
    {
        QFile f(_public + QStringLiteral("/ZDK_PUBLIC.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[General]\n" + lines);
    }

    static void stopChild(QProcess &process)
    {
        // For a process that has ended processId() is 0, and kill() with 0 would signal the test's
        // own process group. The check keeps that from happening.
        if (process.state() != QProcess::NotRunning) {
            ::kill(pid_t(process.processId()), SIGCONT);
            process.kill();
            process.waitForFinished(5000);
        }
    }

private Q_SLOTS:
    // QtTest calls this before each test function and again before each data row.
    void init()
    {
        QVERIFY(makeChildFolders(_dir, _home, _public));
    }

    void looseFilesAreTightenedAtStart()
    {
        constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        constexpr QFile::Permissions looseFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
            | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        writeSettings("LanguageID=5\n");
        // Startup runs in this process here, not in a child, so the folder is passed through our
        // own environment.
        qputenv("PUBLIC", _public.toUtf8());
        const QString settings = _public + QStringLiteral("/ZDK_PUBLIC.ini");
        QVERIFY(QDir().mkpath(LogFiles::logFolder()));
        QVERIFY(QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(_public, looseFolder));
        QVERIFY(QFile::setPermissions(LogFiles::logFolder(), looseFolder));

        // Counts what was changed: the settings file, the public folder and the log folder.
        QCOMPARE(Startup::tightenPrivateFiles(), 3);
        for (const QString &path : QStringList {settings, _public, LogFiles::logFolder()})
            QVERIFY2((QFile::permissions(path) & others) == QFile::Permissions(), qPrintable(path));
        // The owner's rights must survive. A folder without the owner's execute right, checked
        // next, could not be entered any more.
        QVERIFY(QFile::permissions(settings) & QFile::WriteOwner);
        QVERIFY(QFile::permissions(_public) & QFile::ExeOwner);
        // What is owner-only already stays as it is.
        QCOMPARE(Startup::tightenPrivateFiles(), 0);
    }

    void loginGateSettings_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("on");

        QTest::newRow("nothing configured") << QByteArray() << false;
        // The value is compared with its case: only True switches the gate on.
        QTest::newRow("lower-case true does not count") << QByteArray("EnableBackendServer=true\n") << false;
        // Either setting is enough; an explicit False for one does not cancel the other.
        QTest::newRow("directory login alone") << QByteArray("EnableAdCert=True\nEnableBackendServer=False\n") << true;
        QTest::newRow("backend login alone") << QByteArray("EnableBackendServer=True\n") << true;
    }

    void loginGateSettings()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, on);

        writeSettings(settings);
        qputenv("PUBLIC", _public.toUtf8());
        QCOMPARE(Startup::loginGateOn(), on);
    }

    void languageSetting_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("afterwards");

        QTest::newRow("unset: English, 5 stored") << QByteArray() << 5 << "5";
        QTest::newRow("-1: English, 5 stored") << QByteArray("-1") << 5 << "5";
        // Text that is no number gives id 0 and is not overwritten, while an unset value or -1
        // gives 5 and has 5 written back.
        QTest::newRow("not a number: id 0, setting kept") << QByteArray("abc") << 0 << "abc";
        QTest::newRow("Japanese") << QByteArray("70") << 70 << "70";
    }

    void languageSetting()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, id);
        QFETCH(QString, afterwards);

        // A null array leaves the LanguageID line out altogether, which differs from storing an
        // empty value.
        writeSettings(stored.isNull() ? QByteArray() : "LanguageID=" + stored + "\n");
        qputenv("PUBLIC", _public.toUtf8());
        QCOMPARE(Startup::languageIdFromSettings(), id);
        QCOMPARE(MySetting::getInstance()->get(QStringLiteral("LanguageID"), QStringLiteral("<none>")), afterwards);
    }

    // The whole start-up in a child: the gate decides whether the main window is built.
    void startupRun_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("loginDialog");
        QTest::addColumn<QByteArray>("output");

        // With the gate off the dialog must not run: the stub would print "login", and its refusal
        // would keep the window from being built. The stored abc gives id 0, which shows as zh_cn.
        QTest::newRow("no login configured: window in the stored language")
            << QByteArray("LanguageID=abc\n") << "reject" << QByteArray("window language=zh_cn setting=abc\n");
        QTest::newRow("login refused: no window") << QByteArray("EnableAdCert=True\n") << "reject" << QByteArray("login\n");
        QTest::newRow("login accepted: window in English")
            << QByteArray("EnableBackendServer=True\n") << "accept" << QByteArray("login\nwindow language=en setting=5\n");
        // "none" leaves the login hooks at their defaults, so the gate is on with no handler to
        // pass it. The run ends without a window and still exits with 0.
        QTest::newRow("login configured but none built in: no window") << QByteArray("EnableAdCert=True\n") << "none" << QByteArray();
    }

    void startupRun()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, loginDialog);
        QFETCH(QByteArray, output);

        writeSettings(settings);
        const ChildRun run = runChild({QStringLiteral("quit"), loginDialog}, env());
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        // The worker threads run around everything after the single-instance check, whichever
        // way the run ends.
        QCOMPARE(run.out, "background start\n" + output + "background stop\n");
    }

    void secondInstanceActivatesTheFirst_data()
    {
        QTest::addColumn<QString>("mode");

        QTest::newRow("window behind another") << "behind";
        QTest::newRow("window minimised") << "minimised";
    }

    void secondInstanceActivatesTheFirst()
    {
        QFETCH(QString, mode);

        QProcess first;
        startChild(first, {mode}, env());
        QByteArray seen;
        QVERIFY2(waitForLine(first, "ready", seen, 15000), first.readAllStandardError().constData());

        // Started with the same folders while the first is still running. It has to hand over and
        // exit with 0, printing neither "ready" nor "background start".
        const ChildRun second = runChild({mode}, env());
        QVERIFY(second.finished);
        QVERIFY2(second.exitCode == 0, second.err.constData());
        QVERIFY(!second.out.contains("ready"));
        QVERIFY(!second.out.contains("background start"));

        const bool activated = waitForLine(first, "activated", seen, 10000);
        // The child is stopped before QVERIFY, because a failing QVERIFY leaves the function at
        // once.
        if (!activated)
            stopChild(first);
        QVERIFY(activated);
        QVERIFY(first.waitForFinished(5000));
        QCOMPARE(first.exitCode(), 0);
    }

    void hangingFirstInstance()
    {
        QProcess first;
        startChild(first, {QStringLiteral("behind")}, env());
        QByteArray seen;
        QVERIFY(waitForLine(first, "ready", seen, 15000));

        ::kill(pid_t(first.processId()), SIGSTOP);
        // A shorter wait than the program's 5000 ms keeps the test quick; the rule is the same.
        QProcessEnvironment shortWait = env();
        // childMain passes this to setActivationTimeout, so the second process gives up on the
        // stopped one after 1000 ms.
        shortWait.insert(QStringLiteral("ZELO_PROBE_ACTIVATION_MS"), QStringLiteral("1000"));
        QElapsedTimer elapsed;
        elapsed.start();
        const ChildRun second = runChild({QStringLiteral("behind")}, shortWait);
        const qint64 took = elapsed.elapsed();
        stopChild(first);

        QVERIFY(second.finished);
        QCOMPARE(second.exitCode, 1);
        // The time includes starting the process, so only the lower bound says anything: the
        // second instance must not give up early.
        QVERIFY2(took >= 1000, qPrintable(QString::number(took)));
    }

    void restartBecomesTheRunningInstance()
    {
        const ChildRun old = runChild({QStringLiteral("restart")}, env());
        QVERIFY(old.finished);
        QCOMPARE(old.exitCode, 0);
        QFile marker(_home + QStringLiteral("/restarted"));
        // runChild covers only the old process. The new one is not known to this test, so its
        // success is seen through the marker file.
        QTRY_VERIFY_WITH_TIMEOUT(marker.exists(), 10000);
        QVERIFY(marker.open(QIODevice::ReadOnly));
        QCOMPARE(marker.readAll(), QByteArray("running instance"));
    }
};

int main(int argc, char *argv[])
{
    // Has to come before the QCoreApplication below: the child shows widgets and needs a
    // QApplication, and a process can have only one application object. argc > 2 makes sure that
    // argv[2] exists for childMain.
    if (isChildInvocation(argc, argv) && argc > 2)
        return childMain(argc, argv);
    QCoreApplication app(argc, argv);
    tst_Startup test;
    return execTestsRoutingWorkerThreadMessages(&test, argc, argv);
}

#include "tst_startup.moc"
