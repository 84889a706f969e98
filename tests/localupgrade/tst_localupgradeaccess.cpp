#include "localupgrade/localupgradeaccess.h"
#include "localupgrade/localupgradefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList values(const LocalUpgradeAccess &access)
{
    return {access.user, access.password, access.token};
}

const QStringList BuiltIn{QStringLiteral("user"), QStringLiteral("tamarind"), QStringLiteral("mulbex")};
const QStringList Nothing{QString(), QString(), QString()};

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
    void ensureMakesValuesOfItsOwn_data();
    void ensureMakesValuesOfItsOwn();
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

    QCOMPARE(values(LocalUpgradeAccess::read()), Nothing);
    QVERIFY(write(LocalUpgradeFolder::settingsFilePath(),
                  "[listener]\nport=8081\n[access]\nuser=admin\npassword=p4ss\ntoken=qwerty\n"));
    QCOMPARE(values(LocalUpgradeAccess::read()), QStringList({"admin", "p4ss", "qwerty"}));
}

void tst_LocalUpgradeAccess::settings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no file: nothing") << QByteArray() << Nothing;
    QTest::newRow("only the listener group") << QByteArray("[listener]\nport=8082\n") << Nothing;
    QTest::newRow("all three set")
        << QByteArray("[access]\nuser=depot\npassword=\"pa ss;word\"\ntoken=abcdef\n")
        << QStringList({"depot", "pa ss;word", "abcdef"});
    QTest::newRow("an empty or missing key stays empty")
        << QByteArray("[access]\npassword=\ntoken=zzzzzz\n") << QStringList({"", "", "zzzzzz"});
    QTest::newRow("keys outside the group are not the access settings")
        << QByteArray("user=top\npassword=top\ntoken=top\n[access]\n") << Nothing;
    QTest::newRow("a password with a comma is not lost")
        << QByteArray("[access]\npassword=one, two\n") << QStringList({"", "one, two", ""});
    QTest::newRow("the old built-in values, when a file names them") << QByteArray("[access]\nuser=user\npassword=tamarind\ntoken=mulbex\n")
                                                                     << BuiltIn;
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

// ZeloDepot's first start: whatever the group lacks gets a random value, made once and kept;
// what the file names already stays, and the rest of the file with it.
void tst_LocalUpgradeAccess::ensureMakesValuesOfItsOwn_data()
{
    QTest::addColumn<QByteArray>("content");
    // What must come out as it stood; an empty text where a random value is due.
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("no file") << QByteArray() << Nothing;
    QTest::newRow("only host and port") << QByteArray("[listener]\nhost=127.0.0.1\nport=0\n") << Nothing;
    QTest::newRow("an empty group") << QByteArray("[listener]\nport=8081\n[access]\n") << Nothing;
    QTest::newRow("only a token named") << QByteArray("[access]\ntoken=abcdef\n") << QStringList({"", "", "abcdef"});
    QTest::newRow("the built-in values named") << QByteArray("[access]\nuser=user\npassword=tamarind\ntoken=mulbex\n")
                                              << BuiltIn;
}

void tst_LocalUpgradeAccess::ensureMakesValuesOfItsOwn()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("public.ini"));
    const QString otherPath = dir.filePath(QStringLiteral("other.ini"));
    if (!content.isNull()) {
        QVERIFY(write(path, content));
        QVERIFY(write(otherPath, content));
    }

    const QStringList made = values(LocalUpgradeAccess::ensure(path));
    const QStringList madeElsewhere = values(LocalUpgradeAccess::ensure(otherPath));
    QCOMPARE(values(LocalUpgradeAccess::read(path)), made);
    QCOMPARE(QFileInfo(path).permissions() & QFile::Permissions(0x7077), QFile::ReadOwner | QFile::WriteOwner);
    for (int i = 0; i < made.size(); ++i) {
        if (!kept.at(i).isEmpty()) {
            QCOMPARE(made.at(i), kept.at(i));
            continue;
        }
        // Long enough not to be guessed, and never the same on two installs.
        QVERIFY2(made.at(i).size() >= 12, qPrintable(made.at(i)));
        QVERIFY(!BuiltIn.contains(made.at(i)));
        QVERIFY(made.at(i) != madeElsewhere.at(i));
    }
    // Made once: a later start keeps them.
    QCOMPARE(values(LocalUpgradeAccess::ensure(path)), made);
    QSettings ini(path, QSettings::IniFormat);
    if (content.contains("host="))
        QCOMPARE(ini.value(QStringLiteral("listener/host")).toString(), QStringLiteral("127.0.0.1"));
}

QTEST_GUILESS_MAIN(tst_LocalUpgradeAccess)
#include "tst_localupgradeaccess.moc"
