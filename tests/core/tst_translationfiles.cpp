/*
 * Parses every i18n_*.ts file of the translations folder, each as a data row of its own. read()
 * turns the XML into a list of entries, and marks() pulls out the pieces a translator must not
 * lose. everyTextIsTranslated() compares the marks of source and translation and gathers the
 * faults before it fails, so one run can show many of them. marksOfAText() tests the extraction
 * itself on small texts.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include "support/testpaths.h"

// Reads the shipped translation sources themselves: a text left unfinished shows English in the
// middle of a translated window, and a translation that lost a placeholder, a tag or an
// accelerator shows a broken text or drops a value.
class tst_TranslationFiles : public QObject
{
    Q_OBJECT

    struct Entry
    {
        QString context;
        QString source;
        QString translation;
        bool unfinished = false;
    };

    static QString translationsFolder()
    {
        return ZeloTest::dataPath(u"/../../../resources/translations");
    }

    // An entry is added when its translation element arrives, so the source must come before it
    // within a message. On success error is left alone, so pass it in empty. After an XML error
    // the entries read so far are still returned.
    static QList<Entry> read(const QString &path, QString *error)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = file.errorString();
            return {};
        }
        QList<Entry> entries;
        QXmlStreamReader xml(&file);
        QString context;
        Entry entry;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name")) {
                // A context's name comes before its messages and holds for all of them until the
                // next name.
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                entry = Entry{context, {}, {}, false};
            } else if (xml.name() == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QStringView type = xml.attributes().value(QLatin1String("type"));
                // Any type at all counts as unfinished, whatever its value.
                entry.unfinished = !type.isEmpty();
                // By default readElementText() treats a child element as an error, so plural forms
                // inside a translation end the read.
                entry.translation = xml.readElementText();
                entries.append(entry);
            }
        }
        if (xml.hasError())
            *error = xml.errorString();
        return entries;
    }

    // What a translation must carry over from its source, in any order.
    static QStringList marks(const QString &text)
    {
        // Entities are tried before the bare ampersand: "&Save&nbsp;all" gives "&" and "&nbsp;",
        // not "&" twice. The letter after an accelerator is not captured, so it may differ between
        // languages.
        static const QRegularExpression pattern(
            QStringLiteral(R"(%L?[0-9]+|%n|<[^>]*>|&(?:[A-Za-z]+|#[0-9]+);|&)"));
        QStringList found;
        for (const QRegularExpressionMatch &m : pattern.globalMatch(text))
            found.append(m.captured());
        // Sorting lets the word order differ but keeps duplicates: "%1 %1" does not match "%1".
        found.sort();
        return found;
    }

private Q_SLOTS:
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("path");
        const QDir dir(translationsFolder());
        const QStringList files = dir.entryList({QStringLiteral("i18n_*.ts")}, QDir::Files, QDir::Name);
        // Catches a wrong folder too, which would otherwise give no rows. Adding or removing a
        // language file means changing this number.
        QCOMPARE(files.size(), 14);
        for (const QString &name : files)
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }

    void everyTextIsTranslated()
    {
        QFETCH(QString, path);
        QString error;
        const QList<Entry> entries = read(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(entries.size() > 500);
        QStringList faults;
        for (const Entry &e : entries) {
            const QString where = e.context + QStringLiteral(" / \"") + e.source + QLatin1Char('"');
            if (e.unfinished)
                faults << QStringLiteral("unfinished: ") + where;
            else if (e.translation.isEmpty() && !e.source.isEmpty())
                faults << QStringLiteral("empty: ") + where;
            else if (marks(e.translation) != marks(e.source))
                faults << QStringLiteral("placeholders, tags or accelerators differ: ") + where + QStringLiteral(" -> \"")
                              + e.translation + QLatin1Char('"');
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
    }

    void marksOfAText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("placeholders") << "%1 of %L2 (%n)" << QStringList{"%1", "%L2", "%n"};
        QTest::newRow("accelerator and entity") << "&Save&nbsp;all" << QStringList{"&", "&nbsp;"};
        QTest::newRow("tags keep their attributes")
            << "<span style=\" font-weight:600;\">On</span>"
            << QStringList{"</span>", "<span style=\" font-weight:600;\">"};
        QTest::newRow("plain words") << "Apply" << QStringList{};
    }

    void marksOfAText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // marks() returns sorted text, so the rows may list their marks in reading order.
        expected.sort();
        QCOMPARE(marks(text), expected);
    }
};

QTEST_GUILESS_MAIN(tst_TranslationFiles)

#include "tst_translationfiles.moc"
