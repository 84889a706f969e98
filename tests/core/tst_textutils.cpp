/*
 * Tests small text helpers: version comparison, the reported program version, random hex strings,
 * Base64 checks and splitting, and key-value text. Most tests are tables of input and exact result
 * that pin down the edge cases. The version test changes a stored setting and clears it again at
 * its end, while the key-value tests build their objects locally and share nothing.
 */
#include "core/keyvaluetext.h"
#include "core/mysetting.h"
#include "core/textutils.h"

#include <QSet>
#include <QTest>

class tst_TextUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first column is the required version and the second the one being judged. Parts are
    // compared as numbers from the left, and the minimum decides how many parts count.
    void versionComparison_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("atLeast");
        // As text "4.10" would sort before "4.9"; as numbers 10 is greater than 9.
        QTest::newRow("numeric, not text") << "4.9" << "4.10" << true;
        QTest::newRow("numeric, reversed") << "4.10" << "4.9" << false;
        QTest::newRow("equal") << "1.2" << "1.2" << true;
        QTest::newRow("missing parts are zero") << "2.4.0" << "2.4" << true;
        QTest::newRow("extra parts are ignored") << "1.2" << "1.2.1" << true;
        // The missing third part of 1.0 counts as 0, which is below the required 1.
        QTest::newRow("shorter version is older") << "1.0.1" << "1.0" << false;
        QTest::newRow("empty parts skipped") << ".1..2." << "1.2" << true;
        // Dots alone leave no part to compare, so nothing can fail and any real version passes. An
        // empty minimum, in the next row, is refused instead.
        QTest::newRow("minimum of dots only") << "..." << "1.0" << true;
        QTest::newRow("empty minimum") << "" << "1.0" << false;
        QTest::newRow("empty version") << "1.0" << "" << false;
        // "2a" counts as 0, not 2. The comparison is therefore 1.0 against 1.0, which passes;
        // reading the leading 2 would make it fail.
        QTest::newRow("non-numeric part counts as zero") << "1.2a" << "1.0" << true;
        QTest::newRow("more than ten parts, differing late") << "1.1.1.1.1.1.1.1.1.1.1.2" << "1.1.1.1.1.1.1.1.1.1.1.1"
                                                              << false;
        QTest::newRow("more than ten parts, newer late") << "1.1.1.1.1.1.1.1.1.1.1.1" << "1.1.1.1.1.1.1.1.1.1.1.9"
                                                          << true;
        QTest::newRow("negative parts as they are") << "-1" << "0" << true;
    }

    void versionComparison()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, version);
        QFETCH(bool, atLeast);
        QCOMPARE(checkIfVerStrEqualGreater(minimum, version), atLeast);
    }

    void appVersion()
    {
        QCOMPARE(getAppVersion(), QStringLiteral("3.3.7.481"));
        // A single space is enough to replace the built-in version and comes back untrimmed; only
        // an empty value switches the override off.
        MySetting::getInstance()->set(QStringLiteral("DebugVersion"), QStringLiteral(" "));
        QCOMPARE(getAppVersion(), QStringLiteral(" "));
        // Also leaves the setting empty for whatever runs later.
        MySetting::getInstance()->set(QStringLiteral("DebugVersion"), QString());
        QCOMPARE(getAppVersion(), QStringLiteral("3.3.7.481"));
    }

    void randomHex()
    {
        // Zero and negative lengths give an empty string. The comparison does not tell a null
        // QString from an empty one.
        QCOMPARE(randomHexString(0), QString());
        QCOMPARE(randomHexString(-3), QString());
        QSet<QString> seen;
        for (int i = 0; i < 50; ++i) {
            const QString s = randomHexString(16);
            QCOMPARE(s.size(), 16);
            for (QChar c : s)
                QVERIFY(QStringLiteral("ABCDEFabcdef0123456789").contains(c));
            seen.insert(s);
        }
        // Calls within one millisecond must still differ.
        QCOMPARE(seen.size(), 50);
    }

    void base64Strings_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("no padding") << QByteArray("QUJD") << true;
        QTest::newRow("one pad") << QByteArray("QUI=") << true;
        QTest::newRow("two pads") << QByteArray("QQ==") << true;
        // The length must be a multiple of 4, with at most two pads, and those only at the end.
        QTest::newRow("length 3") << QByteArray("QUJ") << false;
        QTest::newRow("three pads") << QByteArray("Q===") << false;
        QTest::newRow("empty") << QByteArray() << false;
        // The dash belongs to the URL variant of Base64, which is not accepted.
        QTest::newRow("foreign char") << QByteArray("QU-D") << false;
        QTest::newRow("pad inside") << QByteArray("Q=JD") << false;
    }

    void base64Strings()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QCOMPARE(isBase64String(text), valid);
    }

    void base64Chunks_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QList<QByteArray>>("chunks");
        // A chunk ends at its padding, not at the line break. QUJD has none, so the newline is
        // dropped and RA== completes the chunk as QUJDRA==.
        QTest::newRow("unpadded block joins the next")
            << QByteArray("QUJD\nRA==\nR0g=") << QList<QByteArray> { "QUJDRA==", "R0g=" };
        QTest::newRow("empty") << QByteArray() << QList<QByteArray> {};
        QTest::newRow("separators dropped") << QByteArray("QQ== ,QUI=") << QList<QByteArray> { "QQ==", "QUI=" };
        // What follows the last padded chunk is returned as it is, even though abc has only 3
        // characters and is not valid Base64.
        QTest::newRow("tail without check") << QByteArray("QQ==\nabc") << QList<QByteArray> { "QQ==", "abc" };
    }

    void base64Chunks()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QList<QByteArray>, chunks);
        QCOMPARE(splitBase64Chunks(stream), chunks);
    }

    void keyValueParse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("base64");
        QTest::addColumn<QByteArray>("serialised");
        // The later a=3 replaces a=1, and the spaces around the 2 are removed. Keys are not
        // trimmed, as the row with " x " shows.
        QTest::newRow("last wins, values trimmed") << QByteArray("a=1&b= 2 &a=3") << false << QByteArray("a=3&b=2");
        QTest::newRow("empty part skipped, bare keys") << QByteArray("x&&y=") << false << QByteArray("x=&y=");
        QTest::newRow("bare keys kept untrimmed") << QByteArray(" x &y=") << false << QByteArray(" x =&y=");
        // Only the first '=' separates, so k=a=b is key k with value a=b.
        QTest::newRow("further '=' stays in value") << QByteArray("k=a=b") << false << QByteArray("k=a=b");
        QTest::newRow("base64 pair") << QByteArray("YT0x") << true << QByteArray("YT0x");
        QTest::newRow("empty") << QByteArray() << false << QByteArray();
        // Output order follows byte values, not input order: upper case B comes before a, and a
        // comes before the longer ab.
        QTest::newRow("sorted by bytes, prefix first")
            << QByteArray("ab=2&a=1&B=0") << false << QByteArray("B=0&a=1&ab=2");
    }

    void keyValueParse()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, base64);
        QFETCH(QByteArray, serialised);
        const KeyValueText kv(text, base64);
        // Writing uses the mode given at parsing, so the Base64 row comes back encoded without a
        // further argument.
        QCOMPARE(kv.toByteArray(), serialised);
    }

    void keyValueBase64ProtectsSeparators()
    {
        KeyValueText kv;
        kv.pairs.insert("a", "1");
        kv.pairs.insert("w", "x&y=z");
        // Each pair is encoded as a whole, key and '=' included, and the results are joined by a
        // plain '&'. The '&' inside the value of w is hidden by the encoding and cannot be taken
        // for a separator.
        QCOMPARE(kv.toString(true), QStringLiteral("YT0x&dz14Jnk9eg=="));
        // The flag set by toString stays for later serialisations.
        QCOMPARE(kv.toByteArray(), QByteArray("YT0x&dz14Jnk9eg=="));
        const KeyValueText back(kv.toByteArray(), true);
        QCOMPARE(back.pairs.value("w"), QByteArray("x&y=z"));
        QCOMPARE(back.pairs.value("a"), QByteArray("1"));
    }

    void keyValuePlainSafety()
    {
        QVERIFY(KeyValueText::isPlainSafe("Administrator"));
        // Written plainly as the value of some key, this would be read back as two pairs, the
        // second being Role with the value Power User.
        QVERIFY(!KeyValueText::isPlainSafe("x&Role=Power User"));
        // A lone '=' is refused as well, although the parser would keep a further '=' inside a
        // value.
        QVERIFY(!KeyValueText::isPlainSafe("a=b"));
    }
};

QTEST_GUILESS_MAIN(tst_TextUtils)
#include "tst_textutils.moc"
