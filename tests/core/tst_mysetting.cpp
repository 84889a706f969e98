/*
 * Runs MySetting against real ini files below a temporary folder. Before each row, init makes
 * empty public and program folders and points the shared MySetting object at them through the
 * PUBLIC variable and setLegacyFolder, so rows do not see each other's values. The tests then
 * place ini files by hand or store through set, and check the result through get, the file's bytes
 * or its permissions. Later tests cover the list states, which have separate local and remote
 * entries, and the lookup of environment variables.
 */
#include "core/mysetting.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class tst_MySetting : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    QString _public;
    QString _legacy;

    // A failing QVERIFY in here returns from this helper, not from the test that called it. The
    // file is closed when f goes out of scope, so the content is on disk before MySetting opens
    // it.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // A file that cannot be opened gives the same empty result as an empty file.
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each of its data rows. The
    // folder name joins the function and the row's tag; a test without data has no tag, so its
    // folder just ends in an underscore.
    void init()
    {
        QVERIFY(_dir.isValid());
        const QString base = _dir.path() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction())
            + QLatin1Char('_') + QString::fromLatin1(QTest::currentDataTag());
        QDir(base).removeRecursively();
        _public = base + QStringLiteral("/public");
        _legacy = base + QStringLiteral("/program");
        QVERIFY(QDir().mkpath(_public));
        QVERIFY(QDir().mkpath(_legacy));
        // The MySetting object lives on from test to test, so both locations have to be set again
        // each time. Without this it would keep working on the previous row's folders.
        qputenv("PUBLIC", _public.toUtf8());
        MySetting::getInstance()->setLegacyFolder(_legacy);
    }

    void fileLifecycle_data()
    {
        QTest::addColumn<bool>("hasOld");
        QTest::addColumn<bool>("hasCurrent");
        QTest::addColumn<bool>("publicWritable");
        QTest::addColumn<QString>("expected");
        // True when the settings path must be the old file itself, and false when it must be the
        // file in the public folder, even if that one began as a copy.
        QTest::addColumn<bool>("readsOld");

        QTest::newRow("only the old file is copied and read") << true << false << true << "old" << false;
        QTest::newRow("both files: the old one is ignored") << true << true << true << "current" << false;
        QTest::newRow("nothing yet: default") << false << false << true << "dflt" << false;
        QTest::newRow("public folder not writable: old file used in place") << true << false << false << "old"
                                                                            << true;
    }

    void fileLifecycle()
    {
        QFETCH(bool, hasOld);
        QFETCH(bool, hasCurrent);
        QFETCH(bool, publicWritable);
        QFETCH(QString, expected);
        QFETCH(bool, readsOld);

        const QByteArray oldContent = "[General]\nLanguageID=old\n";
        if (hasOld)
            writeFile(_legacy + QStringLiteral("/ZDK.ini"), oldContent);
        if (hasCurrent)
            writeFile(_public + QStringLiteral("/ZDK_PUBLIC.ini"), "[General]\nLanguageID=current\n");
        if (!publicWritable) {
            // A public "folder" below a plain file can never be created, even by root.
            writeFile(_public + QStringLiteral("/blocker"), "x");
            // PUBLIC now points below the plain file just written, so the folder cannot be made
            // and the old file has to serve for reading and writing.
            qputenv("PUBLIC", (_public + QStringLiteral("/blocker/sub")).toUtf8());
            // One ignoreMessage covers one message, and the test fails if that message never
            // comes. The same expectation is therefore set again before the later set and get,
            // which must each run into the failed copy anew.
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("fail to copy ini to new path"));
        }

        MySetting *s = MySetting::getInstance();
        QCOMPARE(s->get(QStringLiteral("LanguageID"), QStringLiteral("dflt")), expected);
        // The suffix is enough to tell the files apart: "ZDK_PUBLIC.ini" does not end with
        // "ZDK.ini".
        QCOMPARE(s->settingsFilePath().endsWith(QLatin1String("ZDK.ini")), readsOld);
        // Taking over the old settings must leave the old file byte for byte as it was. The row
        // that uses it in place is left out, since the write below changes that file.
        if (hasOld && !readsOld)
            QCOMPARE(readFile(_legacy + QStringLiteral("/ZDK.ini")), oldContent);

        // Writes land in the same file the reads use.
        if (!publicWritable)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("fail to copy ini to new path"));
        s->set(QStringLiteral("REPORT_SERVER_PORT"), QStringLiteral("20143"));
        if (!publicWritable)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("fail to copy ini to new path"));
        QCOMPARE(s->get(QStringLiteral("REPORT_SERVER_PORT"), QString()), QStringLiteral("20143"));
    }

    void absentAndEmptyValues()
    {
        MySetting *s = MySetting::getInstance();
        QCOMPARE(s->get(QStringLiteral("Missing"), QStringLiteral("fallback")), QStringLiteral("fallback"));
        // A stored empty value counts as present, so the default must not replace it. QCOMPARE
        // treats null and empty strings as equal, so either may come back.
        s->set(QStringLiteral("BackendServerIp"), QString());
        QCOMPARE(s->get(QStringLiteral("BackendServerIp"), QStringLiteral("fallback")), QString());
    }

    void keysIgnoreCaseAndTextRoundTrips()
    {
        MySetting *s = MySetting::getInstance();
        // Commas and quotes have a meaning of their own in an ini file, where a bare comma splits
        // a value into a list. The text only comes back whole if it is escaped on writing and
        // decoded on reading.
        const QString text = QStringLiteral("Zürich – 東京 \"quoted\", with comma");
        s->set(QStringLiteral("DeviceName"), text);
        QCOMPARE(s->get(QStringLiteral("devicename"), QString()), text);
        s->set(QStringLiteral("DEVICENAME"), QStringLiteral("second"));
        QCOMPARE(s->get(QStringLiteral("DeviceName"), QString()), QStringLiteral("second"));
        // One entry, not two spellings of the same key.
        QCOMPARE(readFile(s->settingsFilePath()).count("second"), 1);
        QCOMPARE(readFile(s->settingsFilePath()).toLower().count("devicename"), 1);
    }

    // Only the exact spelling "True" counts as true; other common forms read as false.
    void booleansAreExactlyTrue_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("expected");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("lower case") << "true" << false;
        QTest::newRow("upper case") << "TRUE" << false;
        QTest::newRow("one") << "1" << false;
    }

    void booleansAreExactlyTrue()
    {
        QFETCH(QString, stored);
        QFETCH(bool, expected);
        MySetting::getInstance()->set(QStringLiteral("EnableAdCert"), stored);
        QCOMPARE(MySetting::getInstance()->isTrue(QStringLiteral("EnableAdCert")), expected);
    }

    void handWrittenListReadsEmpty()
    {
        // The file is written directly because the value needs an unquoted comma, which makes it a
        // list. The key exists, so the result is an empty string and not the default "x".
        writeFile(_public + QStringLiteral("/ZDK_PUBLIC.ini"), "[General]\nBackendServerIp=a, b\n");
        QCOMPARE(MySetting::getInstance()->get(QStringLiteral("BackendServerIp"), QStringLiteral("x")), QString());
    }

    void setByKeyRange_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("keyText");
        QTest::newRow("first") << 0 << "LanguageID";
        QTest::newRow("last") << 15 << "EnableLocalUpgrade";
        QTest::newRow("past the end") << 16 << "";
        QTest::newRow("negative") << -1 << "";
    }

    // Keys 0 to 15 have a text and store under it. A key outside that range has an empty text, and
    // setting it must do nothing.
    void setByKeyRange()
    {
        QFETCH(int, key);
        QFETCH(QString, keyText);
        MySetting *s = MySetting::getInstance();
        s->setByKey(key, QStringLiteral("v"));
        QCOMPARE(MySetting::keyText(key), keyText);
        // init left the public folder empty, so an existing settings file here would mean that the
        // out-of-range key had been written.
        if (keyText.isEmpty())
            QVERIFY(!QFile::exists(s->settingsFilePath()));
        else
            QCOMPARE(s->get(keyText, QString()), QStringLiteral("v"));
    }

    void settingsFileIsPrivate_data()
    {
        QTest::addColumn<bool>("fromOldFile");
        QTest::newRow("written fresh") << false;
        QTest::newRow("copied from the old file") << true;
    }
    void settingsFileIsPrivate()
    {
        QFETCH(bool, fromOldFile);
        // Even under a umask that leaves everything open, nothing of the settings is readable by
        // others: not the file, not a file made beside it on the way.
        const mode_t previous = ::umask(0);
        // The umask belongs to the whole process and a failing check returns early, so the guard
        // puts it back on every way out.
        const auto restore = qScopeGuard([previous] { ::umask(previous); });
        if (fromOldFile) {
            writeFile(_legacy + QStringLiteral("/ZDK.ini"), "[General]\nLanguageID=old\n");
            // The old file is readable by group and others, so a copy that took its permissions
            // along would fail the check below.
            QVERIFY(QFile::setPermissions(_legacy + QStringLiteral("/ZDK.ini"),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
            QCOMPARE(MySetting::getInstance()->get(QStringLiteral("LanguageID"), QString()), QStringLiteral("old"));
        }
        MySetting::getInstance()->set(QStringLiteral("REPORT_SERVER_PORT"), QStringLiteral("20143"));
        // Hidden files are listed too, so the count of 1 also rules out a temporary or helper file
        // left beside the settings.
        const QFileInfoList made = QDir(_public).entryInfoList(QDir::Files | QDir::Hidden);
        QCOMPARE(made.size(), 1);
        for (const QFileInfo &file : made)
            QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                     QFile::Permissions());
    }

    void groupListState()
    {
        // With nothing stored, each field has its own default: "True" for MultiSelect, "0" for
        // SortType and an empty string for SelMode.
        QCOMPARE(MySetting::loadGroupListSettings(MySetting::MultiSelect, false), QStringLiteral("True"));
        QCOMPARE(MySetting::loadGroupListSettings(MySetting::SortType, false), QStringLiteral("0"));
        QCOMPARE(MySetting::loadGroupListSettings(MySetting::SelMode, false), QString());

        MySetting::saveGroupListSettings(MySetting::SortType, QStringLiteral("3"), false);
        // The whole local state is one settings entry, holding name=value text in Base64. With a
        // single field saved, the text is "SortType=3".
        QCOMPARE(MySetting::getInstance()->get(QStringLiteral("GroupListSettings"), QString()),
                 QString::fromLatin1(QByteArray("SortType=3").toBase64()));
        QCOMPARE(MySetting::loadGroupListSettings(MySetting::SortType, false), QStringLiteral("3"));
        // The entry now exists but holds no MultiSelect, and the field's default must still apply.
        QCOMPARE(MySetting::loadGroupListSettings(MySetting::MultiSelect, false), QStringLiteral("True"));

        // The remote state is its own entry.
        MySetting::saveGroupListSettings(MySetting::SeqIndexes, QStringLiteral("2,1,0"), true);
        QCOMPARE(MySetting::loadGroupListSettings(MySetting::SeqIndexes, true), QStringLiteral("2,1,0"));
        QCOMPARE(MySetting::loadGroupListSettings(MySetting::SeqIndexes, false), QString());
        QCOMPARE(MySetting::loadGroupListSettings(MySetting::SortType, true), QStringLiteral("0"));

        // A field number without a meaning gives an empty string instead of a default.
        QCOMPARE(MySetting::loadGroupListSettings(6, false), QString());
    }

    void deviceListState()
    {
        // The value contains "=", "," and "&", which could be mistaken for separators between
        // fields, so it must be protected inside the stored entry.
        const QString widths = QStringLiteral("name:120,ip=addr:80&x");
        MySetting::saveDeviceListSettings(MySetting::DColWidthList, widths, false);
        MySetting::saveDeviceListSettings(MySetting::GColHideList, QStringLiteral("Größe"), false);
        // Saving the second field must keep the first, so both are read back only after both
        // saves.
        QCOMPARE(MySetting::loadDeviceListSettings(MySetting::DColWidthList, false), widths);
        QCOMPARE(MySetting::loadDeviceListSettings(MySetting::GColHideList, false), QStringLiteral("Größe"));
        QCOMPARE(MySetting::loadDeviceListSettings(MySetting::DColWidthList, true), QString());
        QCOMPARE(MySetting::loadDeviceListSettings(-1, false), QString());
    }

    void environmentLookup()
    {
        qputenv("UserName", "alice");
        QCOMPARE(MySetting::getEvnVar(MySetting::e_user_name), QStringLiteral("alice"));
        // init put this row's public folder into PUBLIC, so the lookup must return the current
        // value of the variable.
        QCOMPARE(MySetting::getEvnVar(MySetting::e_public_folder), _public);
        QCOMPARE(MySetting::getEvnVar(7), QString());
        qunsetenv("UserName");
    }
};

QTEST_GUILESS_MAIN(tst_MySetting)
#include "tst_mysetting.moc"
