/*
 * Checks the time zone lists that are read from one XML file per language: the built-in lists, the
 * fallback to English, the cache and the handling of bad files. Tests of the built-in data read
 * from the default resource folder; the others call useTestFolder, which points the static folder
 * setting at a temporary directory, and then rewrite files between requests to see whether an
 * answer came from disk or from the cache. Expected log lines are announced before the request
 * that triggers them.
 */
#include "core/devicetimezone.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <memory>

namespace {
using Zones = QList<DeviceTimeZone::TimeZoneStr>;

// Both texts are compared with the logged message as a whole, so a change of wording in the code
// under test has to be repeated here.
const char kOpenError[] = "DeviceTimeZone::getTimeZoneStrs timezone_strings open error!!!";
const char kParseError[] = "DeviceTimeZone::getTimeZoneStrs timezone_strings parsing error!!!";

QByteArray fallbackLine(const QString &code)
{
    return "DeviceTimeZone::getTimeZoneStrs timezone_strings file not exist!!! use en language instead of \""
        + code.toUtf8() + '"';
}

// Drops the names, the only part that may differ between languages, so that two lists can be
// compared for the same zones in the same order.
QList<QPair<QString, QString>> idsAndOffsets(const Zones &zones)
{
    QList<QPair<QString, QString>> pairs;
    for (const auto &zone : zones)
        pairs.append({zone.id, zone.offset});
    return pairs;
}
} // namespace

class tst_DeviceTimeZone : public QObject
{
    Q_OBJECT

private:
    // Replaced before every test function and every data row; destroying the previous object
    // removes its folder with all files in it.
    std::unique_ptr<QTemporaryDir> _dir;

    void writeFile(const QString &code, const QByteArray &content)
    {
        // The file is closed when this local goes out of scope, so the content is completely on
        // disk before the caller makes its next request.
        QFile file(_dir->filePath(QStringLiteral("timezones_%1.xml").arg(code)));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // A second file in the test folder, to show whether a request read the disk again.
    void useTestFolder()
    {
        QVERIFY(_dir->isValid());
        // The folder is passed with its trailing slash, the same form as the default that cleanup
        // restores.
        DeviceTimeZone::setResourceFolder(_dir->path() + QLatin1Char('/'));
        writeFile(QStringLiteral("en"), "<timezones><timezone id=\"Asia/Taipei\" offset=\"GMT+8:00\">Taipei</timezone></timezones>");
    }

    static Zones oneZone(const QString &name, const QString &id = QStringLiteral("Asia/Taipei"))
    {
        // The fields are in the order name, offset, id. With the default id this matches the
        // single entry that useTestFolder writes for English.
        return {{name, QStringLiteral("GMT+8:00"), id}};
    }

private Q_SLOTS:
    void init() { _dir = std::make_unique<QTemporaryDir>(); }
    // The folder setting is static and outlives a test. Without this reset, later tests of the
    // built-in lists would look in a temporary directory that has been removed.
    void cleanup() { DeviceTimeZone::setResourceFolder(QStringLiteral(":/")); }

    void englishEntries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 0 << "Pacific/Majuro" << "GMT+12:00" << "Marshall Islands";
        QTest::newRow("half-hour offset") << 15 << "America/Caracas" << "GMT-4:30" << "Venezuela";
        QTest::newRow("Halifax before Manaus") << 17 << "America/Halifax" << "GMT-3:00" << "Atlantic Time (Canada)";
        QTest::newRow("an apostrophe in the name") << 55 << "Asia/Oral" << "GMT+5:00" << "Ural'sk";
        QTest::newRow("quarter-hour offset") << 59 << "Asia/Katmandu" << "GMT+5:45" << "Kathmandu";
        QTest::newRow("last") << 83 << "Pacific/Tongatapu" << "GMT+13:00" << "Tonga";
    }

    void englishEntries()
    {
        QFETCH(int, index);
        QFETCH(QString, id);
        QFETCH(QString, offset);
        QFETCH(QString, name);
        const Zones zones = DeviceTimeZone::getTimeZoneStrs(QStringLiteral("en"));
        // Checked before the access below, since the largest index in the table is 83 and at()
        // needs it to lie within the list.
        QCOMPARE(zones.size(), 84);
        QCOMPARE(zones.at(index), (DeviceTimeZone::TimeZoneStr{name, offset, id}));
    }

    void everyLanguageOffersTheSameZones_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("firstName");
        QTest::newRow("da") << "da" << QStringLiteral("Marshalløerne");
        QTest::newRow("de") << "de" << QStringLiteral("Majuro");
        QTest::newRow("es") << "es" << QStringLiteral("Islas Marshall");
        QTest::newRow("fr") << "fr" << QStringLiteral("Îles Marshall");
        QTest::newRow("it") << "it" << QStringLiteral("Isole Marshall");
        QTest::newRow("jp") << "jp" << QStringLiteral("マーシャル諸島");
        QTest::newRow("pl") << "pl" << QStringLiteral("Wyspy Marshalla");
        QTest::newRow("ru") << "ru" << QStringLiteral("Маршалловы Острова");
        QTest::newRow("sv") << "sv" << QStringLiteral("Marshallöarna");
        QTest::newRow("zh_cn") << "zh_cn" << QStringLiteral("马绍尔群岛");
        QTest::newRow("zh_tw") << "zh_tw" << QStringLiteral("馬紹爾群島");
    }

    void everyLanguageOffersTheSameZones()
    {
        QFETCH(QString, code);
        QFETCH(QString, firstName);
        const Zones english = DeviceTimeZone::getTimeZoneStrs(QStringLiteral("en"));
        auto expected = idsAndOffsets(english);
        if (code == QLatin1String("zh_cn"))
            expected.swapItemsAt(17, 18);
        const Zones zones = DeviceTimeZone::getTimeZoneStrs(code);
        QCOMPARE(idsAndOffsets(zones), expected);
        // The names are the file's language: many places keep their English spelling, but a
        // third of them at least do not.
        QCOMPARE(zones.constFirst().name, firstName);
        int translated = 0;
        for (const auto &zone : zones) {
            QVERIFY2(!zone.name.isEmpty(), qPrintable(zone.id));
            // Looked up by id and not by position, because the order is not the same in every
            // language.
            const auto same = std::find_if(english.cbegin(), english.cend(),
                                           [&](const auto &e) { return e.id == zone.id; });
            // Adds 1 when the zone exists in English under a different name; a name kept in its
            // English spelling adds nothing.
            translated += same != english.cend() && same->name != zone.name;
        }
        // The division rounds down: with 84 zones at least 28 names have to differ from English.
        QVERIFY2(translated >= zones.size() / 3, qPrintable(QString::number(translated)));
    }

    void languageWithoutFileGetsEnglish_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("Korean") << "ko";
        QTest::newRow("Dutch") << "nl";
        QTest::newRow("no code") << "";
    }

    void languageWithoutFileGetsEnglish()
    {
        QFETCH(QString, code);
        const Zones english = DeviceTimeZone::getTimeZoneStrs(QStringLiteral("en"));
        // Has to precede the request. The test also fails if the announced message does not
        // arrive, so this proves that the fallback was taken and logged.
        QTest::ignoreMessage(QtDebugMsg, fallbackLine(code).constData());
        QCOMPARE(DeviceTimeZone::getTimeZoneStrs(code), english);
    }

    void repeatedRequestIsAnsweredFromTheCache()
    {
        useTestFolder();
        // A byte-order mark and Windows line ends are read like any other file.
        writeFile(QStringLiteral("fr"),
                  "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<timezones>\r\n"
                  " <timezone id=\"Asia/Taipei\" offset=\"GMT+8:00\">Taipei</timezone>\r\n</timezones>\r\n");
        QCOMPARE(DeviceTimeZone::getTimeZoneStrs(QStringLiteral("fr")), oneZone(QStringLiteral("Taipei")));
        // The file now holds another name and id. Getting Taipei again shows that the second
        // request did not read it.
        writeFile(QStringLiteral("fr"), "<timezones><timezone id=\"x\" offset=\"GMT+8:00\">changed</timezone></timezones>");
        QCOMPARE(DeviceTimeZone::getTimeZoneStrs(QStringLiteral("fr")), oneZone(QStringLiteral("Taipei")));

        // A fallback leaves English in the cache: English is then answered without reading, and
        // the next Korean request reads (and logs) again.
        QTest::ignoreMessage(QtDebugMsg, fallbackLine(QStringLiteral("ko")).constData());
        QCOMPARE(DeviceTimeZone::getTimeZoneStrs(QStringLiteral("ko")), oneZone(QStringLiteral("Taipei")));
        writeFile(QStringLiteral("en"), "<timezones><timezone id=\"x\" offset=\"GMT+8:00\">changed</timezone></timezones>");
        QCOMPARE(DeviceTimeZone::getTimeZoneStrs(QStringLiteral("en")), oneZone(QStringLiteral("Taipei")));
        QTest::ignoreMessage(QtDebugMsg, fallbackLine(QStringLiteral("ko")).constData());
        // The cache holds the list under English, not under Korean, so this request goes to the
        // disk and finds the rewritten English file with the name changed and the id x.
        QCOMPARE(DeviceTimeZone::getTimeZoneStrs(QStringLiteral("ko")), oneZone(QStringLiteral("changed"), QStringLiteral("x")));
    }

    void emptyListIsNeverCached()
    {
        useTestFolder();
        // Well-formed XML without a timezone element gives an empty list and no error message.
        writeFile(QStringLiteral("de"), "<timezones><zone id=\"Asia/Taipei\" offset=\"GMT+8:00\"/></timezones>");
        QVERIFY(DeviceTimeZone::getTimeZoneStrs(QStringLiteral("de")).isEmpty());
        // The same language now has entries. Had the empty list been cached, the next request
        // would return it again instead of these two zones.
        writeFile(QStringLiteral("de"), "<timezones><timezone>Nowhere</timezone><zone/>"
                                        "<timezone id=\"Asia/Taipei\" offset=\"GMT+8:00\">Taipei</timezone></timezones>");
        // Missing attributes give empty fields; other tags are skipped.
        const Zones expected{{QStringLiteral("Nowhere"), QString(), QString()}, oneZone(QStringLiteral("Taipei")).first()};
        QCOMPARE(DeviceTimeZone::getTimeZoneStrs(QStringLiteral("de")), expected);
    }

    // Each row pairs one way of making the Italian file unusable with the message it must cause;
    // folder picks the way.
    void unreadableFileLeavesTheCache_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("malformed") << false << QByteArray(kParseError);
        QTest::newRow("cannot be opened") << true << QByteArray(kOpenError);
    }

    void unreadableFileLeavesTheCache()
    {
        QFETCH(bool, folder);
        QFETCH(QByteArray, line);
        useTestFolder();
        QCOMPARE(DeviceTimeZone::getTimeZoneStrs(QStringLiteral("en")), oneZone(QStringLiteral("Taipei")));
        if (folder)
            QVERIFY(QDir(_dir->path()).mkpath(QStringLiteral("timezones_it.xml")));
        else
            writeFile(QStringLiteral("it"), "<timezones><timezone id=\"a\"");
        QTest::ignoreMessage(QtDebugMsg, line.constData());
        QVERIFY(DeviceTimeZone::getTimeZoneStrs(QStringLiteral("it")).isEmpty());
        // English on disk is now empty. Still getting Taipei shows that the failed Italian request
        // did not push the English list out of the cache.
        writeFile(QStringLiteral("en"), "<timezones/>");
        QCOMPARE(DeviceTimeZone::getTimeZoneStrs(QStringLiteral("en")), oneZone(QStringLiteral("Taipei")));
    }
};

QTEST_GUILESS_MAIN(tst_DeviceTimeZone)
#include "tst_devicetimezone.moc"
