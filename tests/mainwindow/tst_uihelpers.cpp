/*
 * Checks the stored language id and the data folders kept under the home folder, against real
 * files in a temporary directory. Before a test row runs, init() points HOME and PUBLIC into that
 * directory and removes the settings file, so the code under test reads what the row wrote and
 * nothing from the machine. The language rows then compare the returned id with the setting left
 * behind, and the folder rows compare the returned path with what exists on disk.
 */
#include "mainwindow/uihelpers.h"

#include "core/mysetting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

class tst_UiHelpers : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    QString _home;

    // One path shared by all rows, since PUBLIC does not depend on the data tag; init() has to
    // delete the file or a row would read its predecessor's language.
    QString settingsFile() const { return _dir.path() + QStringLiteral("/public/ZDK_PUBLIC.ini"); }

private Q_SLOTS:
    // QtTest calls this before every data row, not just once per test function. The home folder
    // carries the row's tag, so a row starts with an empty one and can check exactly what was
    // created in it.
    void init()
    {
        QVERIFY(_dir.isValid());
        const QString base = _dir.path() + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag());
        _home = base + QStringLiteral("/home");
        QVERIFY(QDir().mkpath(_home));
        QVERIFY(QDir().mkpath(_dir.path() + QStringLiteral("/public")));
        qputenv("HOME", _home.toUtf8());
        qputenv("PUBLIC", (_dir.path() + QStringLiteral("/public")).toUtf8());
        QFile::remove(settingsFile());
    }

    void currentLanguageId_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("settingAfterwards");
        QTest::addColumn<bool>("untouched");

        QTest::newRow("absent: English, stored") << QByteArray() << 5 << "5" << false;
        QTest::newRow("-1: English, stored") << QByteArray("LanguageID=-1\n") << 5 << "5" << false;
        QTest::newRow("not a number: 0, nothing written") << QByteArray("LanguageID=abc\n") << 0 << "abc" << true;
        QTest::newRow("a language: kept") << QByteArray("LanguageID=2\n") << 2 << "2" << true;
    }

    void currentLanguageId()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, id);
        QFETCH(QString, settingAfterwards);
        QFETCH(bool, untouched);

        // An empty value stands for no settings file at all, not for an empty file.
        if (!stored.isEmpty()) {
            // Scoped to this block so that the destructor closes the file and flushes the bytes
            // before currentLanguageId() reads them.
            QFile file(settingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(stored);
        }
        QCOMPARE(::currentLanguageId(), id);
        QCOMPARE(MySetting::getInstance()->get(QStringLiteral("LanguageID"), QString()), settingAfterwards);
        // Comparing the raw bytes shows that the file was not rewritten, which the value alone
        // could not tell.
        if (untouched) {
            QFile file(settingsFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), stored);
        }
    }

    // Each kind has its folder in the home folder, made on first use and found again afterwards.
    void userDataPath_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("folder");

        QTest::newRow("slideshow") << 0 << "ZeloDesk.Slideshow";
        QTest::newRow("custom backgrounds") << 1 << "ZeloDesk.CustomBG";
        QTest::newRow("RFID login") << 2 << "ZeloDesk.RfidLogin";
        QTest::newRow("announcements") << 3 << "ZeloDesk.Announcement";
        // An empty folder name tells the test to expect a null path and a home folder that stays
        // empty.
        QTest::newRow("kind 4: none") << 4 << QString();
        QTest::newRow("kind -1: none") << -1 << QString();
    }

    void userDataPath()
    {
        QFETCH(int, kind);
        QFETCH(QString, folder);

        // Indexed by kind, so the order must follow the numbers 0 to 3 of the rows. Kinds 4 and -1
        // return early and never reach the index.
        const std::function<QString()> accessors[] = {slideshowDataPath, customBackgroundDataPath,
                                                      rfidLoginDataPath, announcementDataPath};
        const QString path = ::userDataPath(kind);
        if (folder.isEmpty()) {
            QVERIFY(path.isNull());
            QVERIFY(QDir(_home).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
            return;
        }
        QCOMPARE(path, _home + QLatin1Char('/') + folder);
        // Qt reports the current user's rights as User bits beside the Owner bits; the next
        // comparison masks them out, leaving owner, group and others.
        QVERIFY(QFileInfo(path).isDir());
        // Credential lists and what panels show: the owner's alone, whatever the umask.
        QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A folder an earlier run left open to others is closed.
        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOther | QFile::ExeOther));
        QCOMPARE(::userDataPath(kind), path);
        QVERIFY(!(QFile::permissions(path) & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup)));
        QCOMPARE(QDir(_home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{folder});
        QCOMPARE(accessors[kind](), path);
    }

    // A folder that cannot be made is no folder at all, not a path that leads nowhere.
    void userDataPathCannotBeMade()
    {
        // A plain file used as the home folder makes creation fail for every account, even one
        // that ignores permission bits. HOME needs no restoring, because init() sets it again.
        const QString blocker = _home + QStringLiteral("/notafolder");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        qputenv("HOME", blocker.toUtf8());
        QVERIFY(slideshowDataPath().isNull());
    }
};

QTEST_MAIN(tst_UiHelpers)
#include "tst_uihelpers.moc"
