// The README is what a new user follows: every `./zelo` command it names must be one the script
// takes, every file or folder of the tree it names must exist, and the settings it names are the
// ones the programs read.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "support/testpaths.h"

namespace {

// The data folder need not exist: the path is cleaned as text.
const QString Root = QDir::cleanPath(ZeloTest::dataPath(u"/../../.."));

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every source file of the programs, as one text.
QString allSources()
{
    QString text;
    QDirIterator it(Root + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        text += readText(it.next());
    return text;
}

// The README's text from the line that starts with heading up to the next heading.
QString section(const QString &readme, const QString &start)
{
    const qsizetype from = readme.indexOf(start);
    if (from < 0)
        return {};
    const qsizetype to = readme.indexOf(QStringLiteral("\n#"), from + start.size());
    return readme.mid(from, to < 0 ? -1 : to - from);
}

// Names in backticks that have the form of a setting key.
QSet<QString> keysIn(const QString &text)
{
    static const QRegularExpression key(QStringLiteral("`([A-Za-z][A-Za-z_]{2,})`"));
    QSet<QString> keys;
    for (const QRegularExpressionMatch &m : key.globalMatch(text)) {
        const QString name = m.captured(1);
        if (name != QLatin1String("True") && name != QLatin1String("False"))
            keys.insert(name);
    }
    return keys;
}

// The keys of ZeloDepot's public.ini that the programs read: the server's table of keys, the
// listener's address and the access credentials.
QSet<QString> depotKeysRead()
{
    QSet<QString> keys;
    static const QRegularExpression table(QStringLiteral(R"re(\{"(\w+)", MySetting::(?:listener|upgrade))re"));
    for (const QRegularExpressionMatch &m : table.globalMatch(readText(Root + QStringLiteral("/src/localUpgradeServer/main/mysetting.cpp"))))
        keys.insert(m.captured(1));
    static const QRegularExpression value(QStringLiteral(R"re(settings\.value\(QStringLiteral\("(\w+)"\)\))re"));
    for (const QRegularExpressionMatch &m : value.globalMatch(readText(Root + QStringLiteral("/src/localUpgradeServer/communication/httplistener.cpp"))))
        keys.insert(m.captured(1));
    static const QRegularExpression access(QStringLiteral(R"re(readInto\(settings, QStringLiteral\("(\w+)"\))re"));
    for (const QRegularExpressionMatch &m : access.globalMatch(readText(Root + QStringLiteral("/src/localupgrade/localupgradeaccess.cpp"))))
        keys.insert(m.captured(1));
    return keys;
}

} // namespace

class tst_Readme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandsAreTheScripts()
    {
        const QString readme = readText(Root + QStringLiteral("/README.md"));
        const QString script = readText(Root + QStringLiteral("/zelo"));
        QVERIFY(!readme.isEmpty());
        QVERIFY(!script.isEmpty());
        // The script's commands are the labels of its one case statement.
        QSet<QString> known;
        static const QRegularExpression label(QStringLiteral(R"(^ {4}([a-z]+)\)$)"),
                                              QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch &m : label.globalMatch(script))
            known.insert(m.captured(1));
        QVERIFY(known.contains(QStringLiteral("run")));
        static const QRegularExpression used(QStringLiteral(R"(\./zelo ([a-z]+))"));
        QStringList unknown;
        int seen = 0;
        for (const QRegularExpressionMatch &m : used.globalMatch(readme)) {
            ++seen;
            if (!known.contains(m.captured(1)))
                unknown << m.captured(0);
        }
        QVERIFY(seen >= 2);
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QStringLiteral(", "))));
    }

    void namedPathsExist()
    {
        const QString readme = readText(Root + QStringLiteral("/README.md"));
        // Paths of the tree, in backticks or as pictures: they start at one of its top folders.
        static const QRegularExpression named(
            QStringLiteral(R"((?:`|\]\()((?:src|tests|bench|resources|docs|cmake)/[^`)\s]*)[`)])"));
        QStringList missing;
        int seen = 0;
        for (const QRegularExpressionMatch &m : named.globalMatch(readme)) {
            QString path = m.captured(1);
            // `src/transport/{socket,rest}`-style groups and `tst_*.cpp` patterns name a folder.
            const qsizetype cut = path.indexOf(QRegularExpression(QStringLiteral("[{*<]")));
            if (cut >= 0)
                path = path.left(path.lastIndexOf(QLatin1Char('/'), cut));
            ++seen;
            if (!QFileInfo::exists(Root + QLatin1Char('/') + path))
                missing << m.captured(1);
        }
        QVERIFY(seen >= 5);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // Every key the settings table names is one the programs read, and every key of the backend,
    // the directory and the update server that they read is in the table: an administrator looks
    // for the fix there.
    void settingKeysAreTheCodes()
    {
        const QString readme = readText(Root + QStringLiteral("/README.md"));
        const QString sources = allSources();
        QVERIFY(!sources.isEmpty());
        const QSet<QString> named = keysIn(section(readme, QStringLiteral("The keys of `ZDK_PUBLIC.ini`")));
        QVERIFY(named.size() >= 20);
        QStringList unread;
        for (const QString &key : named) {
            if (!sources.contains(QLatin1Char('"') + key + QLatin1Char('"')))
                unread << key;
        }
        QVERIFY2(unread.isEmpty(), qPrintable(QStringLiteral("named but never read: ") + unread.join(QStringLiteral(", "))));

        static const QRegularExpression read(
            QStringLiteral(R"re("((?:Backend|DataStorage|UpgradeServer|AdServer|EnableAd|EnableBackend)[A-Za-z]*)")re"));
        QSet<QString> wanted;
        for (const QRegularExpressionMatch &m : read.globalMatch(sources))
            wanted.insert(m.captured(1));
        QVERIFY(wanted.size() >= 20);
        QStringList missing;
        for (const QString &key : std::as_const(wanted)) {
            if (!named.contains(key))
                missing << key;
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("read but not named: ") + missing.join(QStringLiteral(", "))));
    }

    // The settings page's tabs as the tour lists them are the form's, every one in its order.
    void settingsTabsAreTheForm()
    {
        const QString readme = readText(Root + QStringLiteral("/README.md"));
        static const QRegularExpression listed(QStringLiteral(R"(settings in\s+tabs \(([^;)]*))"));
        const QRegularExpressionMatch tour = listed.match(readme);
        QVERIFY(tour.hasMatch());
        QStringList named = tour.captured(1).simplified().split(QStringLiteral(", "));
        const QString form = readText(Root + QStringLiteral("/src/pages/devicesettings/devicesetting.ui"));
        static const QRegularExpression title(
            QStringLiteral(R"(<attribute name="title">\s*<string>([^<]*)</string>)"));
        QStringList tabs;
        for (const QRegularExpressionMatch &m : title.globalMatch(form))
            tabs << m.captured(1);
        QVERIFY(tabs.size() >= 5);
        QCOMPARE(named, tabs);
    }

    // The same both ways for ZeloDepot's public.ini.
    void depotKeysAreTheCodes()
    {
        const QString readme = readText(Root + QStringLiteral("/README.md"));
        const qsizetype row = readme.indexOf(QStringLiteral("| ZeloDepot's data |"));
        QVERIFY(row >= 0);
        const QSet<QString> named = keysIn(readme.mid(row, readme.indexOf(QLatin1Char('\n'), row) - row));
        const QSet<QString> read = depotKeysRead();
        QVERIFY(read.size() >= 10);
        QStringList missing;
        for (const QString &key : read) {
            if (!named.contains(key))
                missing << key;
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("read but not named: ") + missing.join(QStringLiteral(", "))));
        QStringList unread;
        for (const QString &key : named) {
            if (!read.contains(key))
                unread << key;
        }
        QVERIFY2(unread.isEmpty(), qPrintable(QStringLiteral("named but never read: ") + unread.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(tst_Readme)

#include "tst_readme.moc"
