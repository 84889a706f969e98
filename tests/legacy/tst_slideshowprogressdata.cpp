/*
 * Parses a two-line progress text into an item counter, an item name and a percentage. The first
 * test takes a good text apart field by field, and the second feeds broken variants to both the
 * parse function and the constructor. A text is taken as a whole or not at all: on an error the
 * target record keeps what it held.
 */
#include "legacy/slideshowprogressdata.h"

#include <QTest>

using namespace CommunicationCmd;

class tst_SlideshowProgressData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wellFormedText()
    {
        // The first line is read as a word, a bracketed counter, a lone colon and the name. The
        // rest of the line belongs to the name, so its own blanks and its second colon survive.
        const SLIDESHOW_PROGRESS_DATA progress(QStringLiteral("Copying [3/12] : My slides: part 2.jpg\n40% done"));
        QVERIFY(progress.valid);
        QCOMPARE(progress.itemIndex, 3);
        QCOMPARE(progress.itemCount, 12);
        QCOMPARE(progress.itemName, QStringLiteral("My slides: part 2.jpg"));
        QCOMPARE(progress.percent, 40);

        // The percentage is kept in eight bits.
        QCOMPARE(SLIDESHOW_PROGRESS_DATA(QStringLiteral("Copying [1/1] : a\n300%")).percent, 300 % 256);
    }

    void malformedTextLeavesRecord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("one line") << QStringLiteral("Copying [3/12] : a");
        // The newline at the end opens a third, empty line, which is enough for a refusal.
        QTest::newRow("third line") << QStringLiteral("Copying [3/12] : a\n40%\n");
        QTest::newRow("two words") << QStringLiteral("Copying [3/12]\n40%");
        QTest::newRow("no percent sign") << QStringLiteral("Copying [3/12] : a\n40");
        QTest::newRow("percent not a number") << QStringLiteral("Copying [3/12] : a\nabout 40%");
        QTest::newRow("counter without slash") << QStringLiteral("Copying [312] : a\n40%");
        QTest::newRow("counter with two slashes") << QStringLiteral("Copying [1/2/3] : a\n40%");
        QTest::newRow("counter not numbers") << QStringLiteral("Copying [a/b] : a\n40%");
        QTest::newRow("counter too short") << QStringLiteral("Copying [/] : a\n40%");
        QTest::newRow("counter unbracketed") << QStringLiteral("Copying (3/12) : a\n40%");
        QTest::newRow("word three not a colon") << QStringLiteral("Copying [3/12] - a\n40%");
        // The second blank puts an empty word where the colon is expected.
        QTest::newRow("double space before the colon") << QStringLiteral("Copying [3/12]  : a\n40%");
    }
    void malformedTextLeavesRecord()
    {
        QFETCH(QString, text);
        SLIDESHOW_PROGRESS_DATA record;
        // The name is preset so that a stray write would show; the other fields are checked
        // against their initial values of -1, 0 and 0.
        record.itemName = QStringLiteral("before");
        bool ok = true;
        parseSlideshowProgress(text, record, &ok);
        QVERIFY(!ok);
        QCOMPARE(record.itemName, QStringLiteral("before"));
        QCOMPARE(record.itemIndex, -1);
        QCOMPARE(record.itemCount, 0);
        QCOMPARE(record.percent, 0);
        // The constructor has no flag to report through, so a refused text shows as valid being
        // false.
        QVERIFY(!SLIDESHOW_PROGRESS_DATA(text).valid);
    }
};

QTEST_GUILESS_MAIN(tst_SlideshowProgressData)
#include "tst_slideshowprogressdata.moc"
