/*
 * Tests gzip packing and unpacking in memory: round trips, a stream made by another tool, level
 * mapping, damaged streams and the cap on unpacked size. Test data comes from random bytes, which
 * hardly shrink, from generated text, which shrinks well, and from zeros, which shrink extremely.
 * Both directions report success by their return value and deliver the bytes through an output
 * argument.
 */
#include "core/simplegzipcompressor.h"

#include <QRandomGenerator>
#include <QTest>

#include "support/randombytes.h"

namespace {

// Text that compresses, so that the level makes a difference.
QByteArray repetitiveText(qsizetype size)
{
    // The fixed seed gives the same text on every call and every run, so compressed streams can be
    // compared byte for byte.
    QByteArray data;
    QRandomGenerator generator(17);
    while (data.size() < size)
        data += "device " + QByteArray::number(generator.bounded(1000)) + " online; ";
    // The loop stops at the first entry that reaches or passes size, so the surplus is cut off to
    // give the exact length.
    data.truncate(size);
    return data;
}

QByteArray gzip(const QByteArray &data, int level = -1)
{
    QByteArray out;
    // qFatal ends the program here because QVERIFY returns without a value and so cannot be used
    // in a function that returns a QByteArray.
    if (!SimpleGzipCompressor::gzipCompress(data, out, level))
        qFatal("gzipCompress failed");
    return out;
}

} // namespace

class tst_SimpleGzipCompressor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty input stays empty") << QByteArray();
        QTest::newRow("one byte") << QByteArray("x");
        QTest::newRow("one input chunk exactly") << randomBytes(32768);
        QTest::newRow("1 MiB of random bytes, many chunks both ways") << randomBytes(1024 * 1024);
        QTest::newRow("text that shrinks a lot") << repetitiveText(300000);
    }

    void roundTrip()
    {
        QFETCH(QByteArray, data);
        // The output starts with old content, so a call that appends to it, or leaves it
        // untouched, is noticed.
        QByteArray packed("stale");
        QVERIFY(SimpleGzipCompressor::gzipCompress(data, packed, -1));
        if (data.isEmpty()) {
            // Empty input gives no stream at all, not even a gzip header. Unpacking must in turn
            // accept that empty array as success.
            QVERIFY(packed.isEmpty());
        } else {
            QCOMPARE(packed.left(3), QByteArray::fromHex("1f8b08")); // gzip magic, deflate
        }
        QByteArray unpacked("stale");
        QVERIFY(SimpleGzipCompressor::gzipDecompress(packed, unpacked));
        QCOMPARE(unpacked, data);
    }

    void decompressesForeignStream()
    {
        // Written by the gzip command line tool: "gzip -9 -n".
        const QByteArray stream = QByteArray::fromHex(
            "1f8b0800000000000203"
            "4bafca2c50482bcacf5528c9485548cecfcd4dcc4b51c8c9cc4be50200"
            "1991cc1f1b000000");
        QByteArray out;
        // A round trip alone would pass if both directions shared the same deviation from the
        // format; a stream from outside rules that out.
        QVERIFY(SimpleGzipCompressor::gzipDecompress(stream, out));
        QCOMPARE(out, QByteArray("gzip from the command line\n"));
    }

    void levelIsClamped_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("effective");
        QTest::newRow("above 9 compresses at 9") << 12 << 9;
        // -7 has to match level 6, which is also what zlib uses for its own default of -1.
        QTest::newRow("below 0 is the default level") << -7 << 6;
        QTest::newRow("0 stays stored") << 0 << 0;
    }

    void levelIsClamped()
    {
        QFETCH(int, level);
        QFETCH(int, effective);
        const QByteArray data = repetitiveText(200000);
        const QByteArray packed = gzip(data, level);
        // Equal bytes show which level was really used: 12 must give the very stream that 9 gives.
        QCOMPARE(packed, gzip(data, effective));
        QByteArray out;
        QVERIFY(SimpleGzipCompressor::gzipDecompress(packed, out));
        QCOMPARE(out, data);
        // The levels really differ, so equal streams above mean the level was mapped.
        QVERIFY(gzip(data, 0) != gzip(data, 9));
        QVERIFY(gzip(data, 1) != gzip(data, 9));
    }

    void badStreamsFail_data()
    {
        QTest::addColumn<QByteArray>("stream");
        const QByteArray good = gzip(repetitiveText(100000));
        // The gzip trailer is 8 bytes, so a stream missing only its last byte still holds all the
        // compressed data and must fail on the trailer alone.
        QTest::newRow("trailer cut short") << good.left(good.size() - 1);
        QTest::newRow("cut in the middle") << good.left(good.size() / 2);
        // The fixed part of a gzip header is 10 bytes, so nothing of the compressed body is left.
        QTest::newRow("header only") << good.left(10);
        // qCompress puts a 4-byte length in front of its zlib stream; mid(4) drops it so that the
        // zlib header comes first.
        QTest::newRow("zlib wrapper, not gzip") << qCompress(QByteArray("abc")).mid(4);
        QByteArray flipped = good;
        // The last 4 bytes are the length and the 4 before them the CRC, so size - 6 falls inside
        // the CRC. Flipping one bit guarantees a changed value.
        flipped[flipped.size() - 6] = char(flipped.at(flipped.size() - 6) ^ 0x01); // crc32
        QTest::newRow("checksum wrong") << flipped;
        QTest::newRow("not compressed at all") << QByteArray("plain text body");
    }

    void badStreamsFail()
    {
        QFETCH(QByteArray, stream);
        QByteArray out;
        QVERIFY(!SimpleGzipCompressor::gzipDecompress(stream, out));
    }

    void onlyFirstMemberIsRead()
    {
        const QByteArray first = repetitiveText(50000);
        QByteArray out;
        // Data after the first member is neither unpacked nor an error: the call succeeds and the
        // second text is left out.
        QVERIFY(SimpleGzipCompressor::gzipDecompress(gzip(first) + gzip("second member"), out));
        QCOMPARE(out, first);
    }

    void outputLimit_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<qsizetype>("limit");
        QTest::addColumn<bool>("accepted");
        // The limit is inclusive: 100000 bytes pass at a limit of 100000, and 100001 do not. The
        // casts matter because a row value must have exactly the column's type.
        QTest::newRow("exactly at the limit") << qsizetype(100000) << qsizetype(100000) << true;
        QTest::newRow("one byte over the limit") << qsizetype(100001) << qsizetype(100000) << false;
        QTest::newRow("default limit holds 64 MiB")
            << SimpleGzipCompressor::DefaultMaxOutput << SimpleGzipCompressor::DefaultMaxOutput << true;
        QTest::newRow("bomb over the default limit")
            << SimpleGzipCompressor::DefaultMaxOutput + 1 << SimpleGzipCompressor::DefaultMaxOutput << false;
    }

    void outputLimit()
    {
        QFETCH(qsizetype, size);
        QFETCH(qsizetype, limit);
        QFETCH(bool, accepted);
        // Zeros shrink about a thousand times: a few kilobytes of body claim the whole size.
        const QByteArray bomb = gzip(QByteArray(size, '\0'), 9);
        // Makes sure the input really is a bomb: 100000 zeros must pack into fewer than 200 bytes.
        QVERIFY(bomb.size() < size / 500);
        QByteArray out;
        QCOMPARE(SimpleGzipCompressor::gzipDecompress(bomb, out, limit), accepted);
        // Holds for refused streams too: whatever was unpacked before the refusal may not exceed
        // the limit.
        QVERIFY(out.size() <= limit);
        if (accepted)
            QCOMPARE(out.size(), size);
    }
};

QTEST_GUILESS_MAIN(tst_SimpleGzipCompressor)
#include "tst_simplegzipcompressor.moc"
