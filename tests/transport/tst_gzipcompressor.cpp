/*
 * Checks that GzipCompressor restores what it packed and returns an empty array for input it
 * cannot unpack. The damaged inputs are made from real packed data, so they fail at different
 * stages of decoding.
 */
#include "transport/rest/gzipcompressor.h"

#include <QRandomGenerator>
#include <QTest>

class tst_GzipCompressor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripOfOneMegabyte()
    {
        QByteArray data;
        // The fixed seed gives the same data on each run.
        QRandomGenerator generator(99);
        while (data.size() < 1024 * 1024)
            data += "<Device id=\"" + QByteArray::number(generator.bounded(100000)) + "\"/>";
        data.truncate(1024 * 1024);

        GzipCompressor codec;
        QCOMPARE(codec.encodingType(), 1);
        const QByteArray packed = codec.encode(data);
        QVERIFY(!packed.isEmpty());
        QVERIFY(packed.size() < data.size());
        QVERIFY(packed.startsWith("\x1f\x8b"));
        QCOMPARE(codec.decode(packed), data);
    }

    void decodeOfDamagedData_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("not gzip at all") << QByteArray("plain <xml/> reply");
        GzipCompressor codec;
        const QByteArray packed = codec.encode(QByteArray(4096, 'a') + "tail");
        QTest::newRow("cut short") << packed.left(packed.size() / 2);
        QByteArray flipped = packed;
        // A gzip stream ends with a four-byte checksum and a four-byte length, so the sixth byte
        // from the end lies in the checksum.
        flipped[flipped.size() - 6] = char(flipped.at(flipped.size() - 6) ^ 0x55);
        QTest::newRow("checksum does not match") << flipped;
    }
    void decodeOfDamagedData()
    {
        QFETCH(QByteArray, input);
        // Must precede decode(); the test also fails if this warning does not come.
        QTest::ignoreMessage(QtWarningMsg, "GzipCompressor::decode failed");
        QVERIFY(GzipCompressor().decode(input).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_GzipCompressor)
#include "tst_gzipcompressor.moc"
