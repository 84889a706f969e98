#include "platform/singleinstanceguard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

// Two guards on one path stand for two processes: the lock file refuses a second holder whether it
// is another process or not. The sending side blocks, so it runs on a thread of its own while the
// running side serves its event loop here.
class tst_SingleInstanceGuard : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    QString path() const { return _dir.filePath(QString::fromLatin1(QTest::currentTestFunction())); }

private Q_SLOTS:
    void secondInstanceDeliversItsMessage()
    {
        SingleInstanceGuard running(path());
        QVERIFY(!running.isRunning());
        QSignalSpy received(&running, &SingleInstanceGuard::messageReceived);

        std::atomic<int> delivered{-1};
        std::thread starting([&] {
            SingleInstanceGuard second(path());
            delivered = second.isRunning() && second.sendMessage(QStringLiteral("activateWindow"), 5000) ? 1 : 0;
        });
        QTRY_COMPARE_WITH_TIMEOUT(delivered.load(), 1, 6000);
        starting.join();
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 2000);
        QCOMPARE(received.first().first().toString(), QStringLiteral("activateWindow"));
    }

    void hangingInstanceTimesOut()
    {
        SingleInstanceGuard running(path());
        QVERIFY(!running.isRunning());

        // The running side serves no events while the message waits for its acknowledgement.
        bool delivered = true;
        QElapsedTimer elapsed;
        elapsed.start();
        std::thread starting([&] {
            SingleInstanceGuard second(path());
            delivered = second.isRunning() && second.sendMessage(QStringLiteral("activateWindow"), 400);
        });
        starting.join();
        QVERIFY(!delivered);
        QVERIFY(elapsed.elapsed() >= 400);
    }

    void closedGuardLetsANewInstanceRun()
    {
        auto old = std::make_unique<SingleInstanceGuard>(path());
        QVERIFY(!old->isRunning());
        old->close();

        SingleInstanceGuard fresh(path());
        QVERIFY(!fresh.isRunning());
        SingleInstanceGuard third(path());
        QVERIFY(third.isRunning());
    }

    // Where the guard's socket and lock may live: a folder only this user can enter, never a name
    // in the shared temporary folder that someone else made first.
    void guardFolder_data()
    {
        QTest::addColumn<QString>("runtime"); // "": unset; "private", "open", "file"
        QTest::addColumn<QString>("squat");   // what waits at <temp>/<name>-<uid>: "", "link", "open"
        QTest::addColumn<QString>("expected"); // "runtime", "temp" or "" (none)

        QTest::newRow("the user's runtime folder") << "private" << "" << "runtime";
        QTest::newRow("no runtime folder: one of our own, made 0700") << "" << "" << "temp";
        QTest::newRow("a runtime folder others may enter is not used") << "open" << "" << "temp";
        QTest::newRow("a runtime folder that is a file is not used") << "file" << "" << "temp";
        QTest::newRow("a link planted at the name is refused") << "" << "link" << "";
        QTest::newRow("a folder others may enter is refused") << "" << "open" << "";
    }
    void guardFolder()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, squat);
        QFETCH(QString, expected);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString temp = root.filePath(QStringLiteral("tmp"));
        const QString run = root.filePath(QStringLiteral("run"));
        const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(temp) && QDir().mkpath(elsewhere));
        const QString own = temp + QStringLiteral("/zelotest-") + QString::number(::getuid());
        if (runtime == QLatin1String("file")) {
            QFile file(run);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (!runtime.isEmpty()) {
            QVERIFY(QDir().mkdir(run));
            QVERIFY(::chmod(QFile::encodeName(run).constData(), runtime == QLatin1String("private") ? 0700 : 0755) == 0);
        }
        if (squat == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere, own));
        if (squat == QLatin1String("open")) {
            QVERIFY(QDir().mkdir(own));
            QVERIFY(::chmod(QFile::encodeName(own).constData(), 0777) == 0);
        }

        const QByteArray savedTemp = qgetenv("TMPDIR");
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(temp));
        if (runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run));
        if (expected.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("SingleInstanceGuard refuses")));
        const QString folder = SingleInstanceGuard::privateFolder(QStringLiteral("zelotest"));
        qputenv("TMPDIR", savedTemp);
        if (hadRuntime)
            qputenv("XDG_RUNTIME_DIR", savedRuntime);
        else
            qunsetenv("XDG_RUNTIME_DIR");

        const QString wanted = expected == QLatin1String("runtime") ? run : expected == QLatin1String("temp") ? own : QString();
        QCOMPARE(folder, wanted);
        if (expected == QLatin1String("temp")) {
            struct stat info{};
            QCOMPARE(::lstat(QFile::encodeName(own).constData(), &info), 0);
            QVERIFY(S_ISDIR(info.st_mode));
            QCOMPARE(int(info.st_mode & 0777), 0700);
        }
        // Nothing was written through the link.
        QVERIFY(QDir(elsewhere).isEmpty());
    }

    // Without a private folder the program still starts, only unguarded.
    void noFolderRunsUnguarded()
    {
        SingleInstanceGuard guard{QString()};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("running unguarded")));
        QVERIFY(!guard.isRunning());
    }
};

QTEST_GUILESS_MAIN(tst_SingleInstanceGuard)

#include "tst_singleinstanceguard.moc"
