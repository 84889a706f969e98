/*
 * Converts sleep clocks to and from their seven wire bytes, and lists of clocks to and from one
 * count byte followed by the clocks. The count byte holds the number of bytes after it, not the
 * number of clocks, and is read as signed, so a list ends at 18 clocks, or 126 bytes. Helpers
 * build clocks with differing values, and the tests send them both ways and then try wrong lengths
 * and counts.
 */
#include "legacy/sleepclockitem.h"

#include <QRegularExpression>
#include <QTest>

using namespace CommunicationCmd;

namespace {
// Derives the fields from n so that a lost or swapped clock shows up in a comparison: n = 5 gives
// id 5, 05:30 to 23:05, enabled, weekdays 0x85.
SleepClockItem clockNumber(int n)
{
    SleepClockItem clock;
    clock.id = static_cast<std::int8_t>(n);
    clock.startHour = static_cast<std::uint8_t>(n % 24);
    clock.startMinute = 30;
    clock.endHour = 23;
    clock.endMinute = static_cast<std::uint8_t>(n);
    clock.enabled = static_cast<std::uint8_t>(n % 2);
    clock.weekdays = 0x80 | static_cast<std::uint8_t>(n);
    return clock;
}

QList<SleepClockItem> clocks(int count)
{
    QList<SleepClockItem> list;
    for (int i = 1; i <= count; ++i)
        list.append(clockNumber(i));
    return list;
}
} // namespace

class tst_SleepClockItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clockIsItsWireBytes()
    {
        // Byte by byte: id ff, start 07:08, end 16 00 (22:00), enabled 01, weekdays c1. The id is
        // signed and reads as -1, while weekdays stays unsigned at 193.
        const QByteArray wire = QByteArray::fromHex("ff0708160001c1");
        bool ok = false;
        const SleepClockItem clock = SleepClockItem::fromByteArray(wire, &ok);
        QVERIFY(ok);
        QCOMPARE(clock.id, -1);
        QCOMPARE(clock.startHour, 7);
        QCOMPARE(clock.startMinute, 8);
        QCOMPARE(clock.endHour, 22);
        QCOMPARE(clock.endMinute, 0);
        QCOMPARE(clock.enabled, 1);
        QCOMPARE(clock.weekdays, 0xc1);
        QCOMPARE(clock.toByteArray(), wire);

        SleepClockItem copy;
        copy.copyFrom(clock);
        QCOMPARE(copy, clock);
        copy.clear();
        QCOMPARE(copy.toByteArray(), QByteArray(7, '\0'));

        // Lengths 0, 6 and 8: only exactly seven bytes are taken. The flag starts out true, so the
        // call has to write false itself.
        for (const QByteArray &wrong : {QByteArray(), wire.left(6), QByteArray(wire + '\0')}) {
            ok = true;
            QCOMPARE(SleepClockItem::fromByteArray(wrong, &ok), SleepClockItem());
            QVERIFY(!ok);
        }
    }

    void parseList_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("count");
        // Empty input is an error here although packing an empty list succeeds with empty bytes,
        // so an empty list does not survive the round trip.
        QTest::newRow("empty input") << QByteArray() << false << 0;
        QTest::newRow("count byte 0") << QByteArray(1, '\0') << false << 0;
        QTest::newRow("count byte 0 with data") << QByteArray::fromHex("0001020304050607") << false << 0;
        QTest::newRow("one clock") << QByteArray::fromHex("07") + clockNumber(1).toByteArray() << true << 1;
        QTest::newRow("fewer bytes than a clock") << QByteArray::fromHex("06") + QByteArray(6, '\1') << true << 0;
        QTest::newRow("count larger than the bytes") << QByteArray::fromHex("0e") + QByteArray(15, '\1') << false << 0;
        QTest::newRow("count smaller than the bytes") << QByteArray::fromHex("07") + QByteArray(14, '\1') << false << 0;
        // 0x0a announces 10 bytes: one clock of 7, and 3 left over that are skipped without an
        // error.
        QTest::newRow("trailing part of a clock ignored") << QByteArray::fromHex("0a") + QByteArray(10, '\1') << true << 1;
        // 0x80 reads as -128 in a signed byte and so can't equal a number of bytes.
        QTest::newRow("negative count byte never matches") << QByteArray::fromHex("80") + QByteArray(127, '\1') << false << 0;
        QTest::newRow("largest list, 18 clocks") << QByteArray::fromHex("7e") + QByteArray(126, '\1') << true << 18;
    }
    void parseList()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(int, count);
        // Starts as the opposite of the expected value, so a parser that leaves the flag alone
        // fails.
        bool parsedOk = !ok;
        QCOMPARE(parseSleepClockList(bytes, &parsedOk).size(), count);
        QCOMPARE(parsedOk, ok);
    }

    void packAndParseAreInverse_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one clock") << 1;
        QTest::newRow("two clocks") << 2;
        QTest::newRow("18 clocks, the most a count byte holds") << 18;
    }
    void packAndParseAreInverse()
    {
        QFETCH(int, count);
        const QList<SleepClockItem> list = clocks(count);
        bool ok = false;
        const QByteArray packed = packSleepClockList(list, &ok);
        QVERIFY(ok);
        QCOMPARE(packed.size(), 1 + 7 * count);
        // Whether plain char is signed depends on the platform, so the cast fixes the reading. Two
        // clocks give a count byte of 14 in 15 bytes.
        QCOMPARE(static_cast<signed char>(packed.at(0)), 7 * count);
        QCOMPARE(parseSleepClockList(packed, &ok), list);
        QVERIFY(ok);
    }

    void packEmptyAndOversizedLists()
    {
        bool ok = false;
        QVERIFY(packSleepClockList({}, &ok).isEmpty());
        QVERIFY(ok);
        // 19 clocks would need a count byte of 133, which reads back negative.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused 19 clocks"));
        // The expected warning has to be announced before this call, and the test also fails if it
        // never comes. A refusal returns a null array and clears the flag, unlike the empty list
        // above.
        const QByteArray refused = packSleepClockList(clocks(19), &ok);
        QVERIFY(!ok);
        QVERIFY(refused.isNull());
    }
};

QTEST_GUILESS_MAIN(tst_SleepClockItem)
#include "tst_sleepclockitem.moc"
