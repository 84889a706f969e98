// The README is what a new user follows: every `./zelo` command it names must be one the script
// takes, and every file or folder of the tree it names must exist.
#include <QDir>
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
};

QTEST_GUILESS_MAIN(tst_Readme)

#include "tst_readme.moc"
