#include "localupgrade/localupgradeaccess.h"
#include "localupgrade/localupgradefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList values(const LocalUpgradeAccess &access)
{
    return {access.user, access.password, access.token};
}

const QStringList BuiltIn{QStringLiteral("user"), QStringLiteral("tamarind"), QStringLiteral("mulbex")};

bool write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// Both programs take the access settings from here, so a change ZeloDepot sees is what ZeloDesk
// sends.
class tst_LocalUpgradeAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheSharedFolder();
    void settings_data();
    void settings();
};

void tst_LocalUpgradeAccess::readsTheSharedFolder()
{
    // The test runner gives every test a PUBLIC folder of its own.
    const QString publicFolder = qEnvironmentVariable("PUBLIC");
    QVERIFY(!publicFolder.isEmpty());
    const QString folder = LocalUpgradeFolder::dataFolder();
    QCOMPARE(folder, publicFolder + QStringLiteral("/ZeloLocalUpgrade"));
    QVERIFY(QFileInfo(folder).isDir());
    // Owner, group and other bits only; the "user" bits repeat the owner's for the owner.
    QCOMPARE(QFileInfo(folder).permissions() & QFile::Permissions(0x7077),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(LocalUpgradeFolder::settingsFilePath(), folder + QStringLiteral("/public.ini"));
    QCOMPARE(LocalUpgradeFolder::sslKeyFilePath(), folder + QStringLiteral("/ssl/my.key"));
    QCOMPARE(LocalUpgradeFolder::sslCertFilePath(), folder + QStringLiteral("/ssl/my.cert"));

    QCOMPARE(values(LocalUpgradeAccess::read()), BuiltIn);
    QVERIFY(write(LocalUpgradeFolder::settingsFilePath(),
                  "[listener]\nport=8081\n[access]\nuser=admin\npassword=p4ss\ntoken=qwerty\n"));
    QCOMPARE(values(LocalUpgradeAccess::read()), QStringList({"admin", "p4ss", "qwerty"}));
}

void tst_LocalUpgradeAccess::settings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no file: the built-in values") << QByteArray() << BuiltIn;
    QTest::newRow("only the listener group") << QByteArray("[listener]\nport=8082\n") << BuiltIn;
    QTest::newRow("all three set")
        << QByteArray("[access]\nuser=depot\npassword=\"pa ss;word\"\ntoken=abcdef\n")
        << QStringList({"depot", "pa ss;word", "abcdef"});
    QTest::newRow("an empty or missing key keeps its built-in value")
        << QByteArray("[access]\npassword=\ntoken=zzzzzz\n") << QStringList({"user", "tamarind", "zzzzzz"});
    QTest::newRow("keys outside the group are not the access settings")
        << QByteArray("user=top\npassword=top\ntoken=top\n[access]\n") << BuiltIn;
    QTest::newRow("a password with a comma is not lost")
        << QByteArray("[access]\npassword=one, two\n") << QStringList({"user", "one, two", "mulbex"});
}

void tst_LocalUpgradeAccess::settings()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("public.ini"));
    if (!content.isNull())
        QVERIFY(write(path, content));
    QTEST(values(LocalUpgradeAccess::read(path)), "expected");
}

QTEST_GUILESS_MAIN(tst_LocalUpgradeAccess)
#include "tst_localupgradeaccess.moc"
