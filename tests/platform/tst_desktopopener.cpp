#include <QDir>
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

private:
    QTemporaryDir _dir;
    QByteArray _path;
};

void tst_DesktopOpener::initTestCase()
{
    QVERIFY(_dir.isValid());
    QFile script(_dir.filePath(QStringLiteral("xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$OPENER_LOG\"\nexit \"$OPENER_EXIT\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    _path = qgetenv("PATH");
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

    QTest::newRow("opened, one argument however named") << "Setup 3.4; $(x).exe" << true << 0 << true << "<path>\n";
    QTest::newRow("no handler") << "Setup.exe" << true << 3 << false << "<path>\n";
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
    QFile::remove(log);
    const QString file = _dir.filePath(name.isEmpty() ? QStringLiteral("missing.exe") : name);
    if (!name.isEmpty()) {
        QFile target(file);
        QVERIFY(target.open(QIODevice::WriteOnly));
    }
    qputenv("OPENER_EXIT", QByteArray::number(exitCode));
    const QString given = absolute ? file : QDir::current().relativeFilePath(file);
    QCOMPARE(Platform::openWithDesktop(given, 5000), opened);
    QFile written(log);
    const QString seen = written.open(QIODevice::ReadOnly) ? QString::fromUtf8(written.readAll()) : QString();
    QCOMPARE(seen, QString(arguments).replace(QStringLiteral("<path>"), file));
}

QTEST_GUILESS_MAIN(tst_DesktopOpener)
#include "tst_desktopopener.moc"
