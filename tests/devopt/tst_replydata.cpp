/*
 * Decodes small payloads into single-value and structured records and checks when one record may
 * be copied into another. Each table row runs the same bytes through six single-value records, so
 * it states how they read as an enum, a number, a switch, a text and raw bytes. The copy tests
 * show that copyTo refuses a record of an unrelated class by returning false and leaves that
 * target as it was. A small decoder derived from a record class shows that copying works between
 * base and derived records in both directions.
 */
#include "devopt/legacyreplyrecords.h"
#include "devopt/replydata.h"

#include <QTest>

using namespace DevOptDef;

namespace {

// What a decoding class of a device protocol looks like: it derives from a record, fills the
// inherited fields itself and keeps some state of its own.
class DecodingAllData : public ALL_DATA_DATA
{
public:
    // An empty payload is accepted too, because valid is set without a check. It has to be set
    // here, since the copy in the test carries it on to the caller's record.
    void parse(const QByteArray &payload) override
    {
        deviceName = QString::fromUtf8(payload);
        valid = true;
    }

    int ownState = 7;
};

} // namespace

class tst_ReplyData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void singleValues_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("enumValue");
        QTest::addColumn<int>("intValue");
        QTest::addColumn<bool>("boolValue");
        QTest::addColumn<QString>("text");

        QTest::newRow("empty payload gives zero, false and empty")
            << QByteArray() << 0 << 0 << false << QString();
        QTest::newRow("0xFF is the signed number -1, and no UTF-8")
            << QByteArray("\xff", 1) << -1 << -1 << true << QStringLiteral("\ufffd");
        QTest::newRow("0x80 is the smallest signed byte")
            << QByteArray("\x80") << -128 << -128 << true << QStringLiteral("\ufffd");
        QTest::newRow("0x7F is the largest") << QByteArray("\x7f") << 127 << 127 << true << QStringLiteral("\x7f");
        QTest::newRow("bool is any non-zero first byte") << QByteArray("\x02") << 2 << 2 << true << QStringLiteral("\x02");
        // The length 4 is needed: without it the array would end at the zero byte and hold
        // nothing.
        QTest::newRow("zero first byte: false and an empty text, bytes after it ignored")
            << QByteArray("\0abc", 4) << 0 << 0 << false << QString();
        QTest::newRow("text ends at the first zero byte") << QByteArray("abc\0def", 7) << int('a') << int('a') << true
                                                          << QStringLiteral("abc");
        QTest::newRow("text without a zero byte is all of it, UTF-8 decoded")
            << QByteArray("Gr\xc3\xbc\xc3\x9f\xe6\x97\xa5") << int('G') << int('G') << true << QStringLiteral("Grüß日");
    }

    void singleValues()
    {
        QFETCH(QByteArray, payload);

        ENUM_REPLY_DATA<DevDef::LANGUAGE_OPTION> language;
        language.parse(payload);
        QTEST(int(language.value), "enumValue");
        ENUM_REPLY_DATA<DEVICE_IDLE_MODE_VAL> idle;
        idle.parse(payload);
        QTEST(int(idle.value), "enumValue");
        TYPED_REPLY_DATA<int> number;
        number.parse(payload);
        QTEST(number.value, "intValue");
        TYPED_REPLY_DATA<bool> flag;
        flag.parse(payload);
        QTEST(flag.value, "boolValue");
        TYPED_REPLY_DATA<QString> text;
        text.parse(payload);
        QTEST(text.value, "text");
        QTEST(TYPED_REPLY_DATA<QString>(payload).value, "text");
        TYPED_REPLY_DATA<QByteArray> bytes;
        bytes.parse(payload);
        // Raw bytes keep what the text drops: all 7 bytes of the abc, zero, def row, not just the
        // first 3.
        QCOMPARE(bytes.value, payload);

        // Single values never reject a payload and leave valid alone.
        for (const REPLY_DATA *record :
             std::initializer_list<const REPLY_DATA *>{&language, &idle, &number, &flag, &text, &bytes}) {
            // isValid answers true although the valid field is false, so the two are not
            // interchangeable for these records.
            QVERIFY(record->isValid());
            QVERIFY(!record->valid);
        }
    }

    void copyToNeedsTheSameClass()
    {
        TYPED_REPLY_DATA<int> source;
        source.parse(QByteArray("\x05"));
        // parse leaves this flag alone, so it is set by hand to show that a copy carries it along.
        source.valid = true;

        TYPED_REPLY_DATA<bool> otherType;
        QVERIFY(!source.copyTo(&otherType));
        // A converted 5 would read true, so false shows that nothing was written.
        QCOMPARE(otherType.value, false);
        QVERIFY(!otherType.valid);
        // Two enum records of the same shape are still different classes. The value 2 would show
        // up as non-zero if it were copied.
        ENUM_REPLY_DATA<QDV_EDITION_VAL> otherEnum;
        ENUM_REPLY_DATA<LOG_DOWNLOAD_VAL> sameShapeOtherEnum;
        otherEnum.value = QDV_EDITION_VAL(2);
        QVERIFY(!otherEnum.copyTo(&sameShapeOtherEnum));
        QCOMPARE(int(sameShapeOtherEnum.value), 0);
        QVERIFY(!source.copyTo(nullptr));
        ALL_DATA_DATA structured;
        QVERIFY(!source.copyTo(&structured));
        QVERIFY(!structured.copyTo(&otherType));

        TYPED_REPLY_DATA<int> same;
        QVERIFY(source.copyTo(&same));
        QCOMPARE(same.value, 5);
        QVERIFY(same.valid);

        // The plain base record copies into nothing, not even into another plain base record.
        const REPLY_DATA base;
        REPLY_DATA baseTarget;
        QVERIFY(!base.copyTo(&baseTarget));
        QVERIFY(!base.copyTo(&same));
    }

    void structuredRecordsCopyEveryField()
    {
        DEVICE_SLEEP_TIMER_DATA source;
        source.valid = true;
        source.mode = 1;
        source.value = -3;
        source.sleepClocks = {{1, 22, 0, 6, 30, 1, 0x7f}, {2, 12, 15, 13, 0, 0, 0x01}};
        DEVICE_SLEEP_TIMER_DATA target;
        // An old entry in the target tells replacing from appending: after the copy the list must
        // hold the source's two entries, not three.
        target.sleepClocks = {{9, 9, 9, 9, 9, 9, 9}};
        QVERIFY(source.copyTo(&target));
        QVERIFY(target == source);

        DISPLAY_SETTING_SUPPORTED_LIST_DATA list;
        list.current = 2;
        list.entries = {{QStringLiteral("1080p"), 1}};
        QVERIFY(!list.copyTo(&target));
        QVERIFY(target == source);
    }

    // A decoding class fills a caller's record of its base class through the inherited copyTo,
    // and the caller's own decoding object keeps its extra state when it is the target.
    void derivedDecoderFillsItsBase()
    {
        DecodingAllData decoder;
        decoder.parse("Room 4");
        ALL_DATA_DATA callers;
        QVERIFY(decoder.copyTo(&callers));
        QVERIFY(callers.isValid());
        QCOMPARE(callers.deviceName, QStringLiteral("Room 4"));

        DecodingAllData other;
        other.ownState = 9;
        // The target may be a derived object: the record's fields are written into it, and
        // ownState stays 9 instead of going back to 7.
        QVERIFY(callers.copyTo(&other));
        QCOMPARE(other.deviceName, QStringLiteral("Room 4"));
        QCOMPARE(other.ownState, 9);

        // Both calls go through the base pointer, so the derived parse must be reached and copyTo
        // must work from the real class of the object.
        REPLY_DATA *asBase = &decoder;
        ALL_DATA_DATA fresh;
        asBase->parse("Hall");
        QVERIFY(asBase->copyTo(&fresh));
        QCOMPARE(fresh.deviceName, QStringLiteral("Hall"));
    }
};

QTEST_GUILESS_MAIN(tst_ReplyData)
#include "tst_replydata.moc"
