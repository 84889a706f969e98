/*
 * Checks which record answers which pair of option id and sub-operation id, and how payloads are
 * decoded through that mapping. expectedRegistrations holds the pairs as a table: one test creates
 * and fills a record for each row, another walks a whole range of ids to show that nothing else is
 * registered. A new registration in that range therefore needs a row here, or the sweep fails.
 * Further tests cover refused payloads, ids out of range and a separate map with overwritten
 * entries.
 */
#include "devopt/legacyreplyrecords.h"
#include "devopt/replyfactoryregistry.h"
#include "devopt/selfdecodingreplyrecords.h"

#include <QScopedPointer>
#include <QSet>
#include <QTest>

#include <typeinfo>

using namespace DevOptDef;

namespace {

// Turns a record class into plain data that fits into a test column. The text differs between
// compilers, so it is compared with another typeid name and not with a literal.
template<typename Record>
QByteArray className()
{
    return QByteArray(typeid(Record).name());
}

struct Expected
{
    int optionId;
    int subOperationId;
    QByteArray recordClass;
    // What parseReplyData has to return for a record of the right class. False goes with records
    // that the registry can create but not fill.
    bool catalogueDecodes;
};

class ExpectedTable
{
public:
    void add(const QList<QPair<int, int>> &pairs, const QByteArray &recordClass, bool catalogueDecodes)
    {
        for (const auto &[optionId, subOperationId] : pairs)
            rows.append({optionId, subOperationId, recordClass, catalogueDecodes});
    }

    template<typename E>
    void single(int optionId, int subOperationId)
    {
        add({{optionId, subOperationId}}, className<ENUM_REPLY_DATA<E>>(), true);
    }

    QList<Expected> rows;
};

// Which record answers which operation, written down from the answers devices give.
QList<Expected> expectedRegistrations()
{
    ExpectedTable t;
    t.add({{11, 0}, {12, 0}, {13, 0}, {55, 0}, {56, 0}, {57, 0}, {58, 0}, {58, 1}, {64, 0}, {72, 0}, {74, 0}, {75, 0},
           {75, 2}},
          className<TYPED_REPLY_DATA<QString>>(), true);
    t.add({{51, 0}, {51, 1}, {76, 101}, {76, 102}, {80, 3}, {87, 0}, {103, 101}, {103, 103}, {105, 0}, {129, 0}},
          className<TYPED_REPLY_DATA<QByteArray>>(), true);
    t.add({{10, 0}, {52, 0}}, className<TYPED_REPLY_DATA<int>>(), true);
    t.add({{69, 0}, {71, 0}}, className<TYPED_REPLY_DATA<bool>>(), true);

    t.single<DEVICE_IDLE_MODE_VAL>(39, 0);
    t.single<DevDef::LANGUAGE_OPTION>(53, 0);
    t.single<QDV_EDITION_VAL>(54, 0);
    t.single<SLIDESHOW_FULL_SCR_CTL_VAL>(65, 0);
    t.single<DISPLAY_SETTING_2_MIRRORING_TRAFFIC_INDICATOR_ENABLE_VAL>(67, 2);
    t.single<DISPLAY_SETTING_2_QUERY_HOME_SCREEN_SETTING_ENABLE_VAL>(67, 7);
    t.single<DevDef::AUDIO_SETTING_SAMPLING_RATE>(68, 2);
    t.single<LOG_DOWNLOAD_VAL>(73, 0);
    t.single<MIRACAST_GOOGLECAST_VAL>(81, 0);
    t.single<PIN_CODE_SETTING_VAL>(82, 0);
    t.single<AIRPLAY_PASSWORD_SETTING_VAL>(83, 0);
    t.single<AIRPLAY_SETTING_VAL>(84, 0);
    t.single<GOOGLECAST_SETTING_VAL>(85, 0);
    t.single<MIRACAST_SETTING_PW_ENABLED_VAL>(86, 0);
    t.single<MIRACAST_SETTING_ENABLED_VAL>(86, 3);
    t.single<ZP_ALERT_OPT_QUERY_STATUS_VAL>(87, 3);
    t.single<SIGNAGE_SETTING_VAL>(90, 0);
    t.single<PRESENTATION_SETTING_VAL>(91, 0);
    t.single<PRESENTATION_SETTING_PRESENT_AGREEMENT_VAL>(91, 2);
    t.single<MODERATOR_CREDENTIAL_OPT_QUERY_VAL>(103, 0);
    t.single<DevDef::CLIENT_LOGIN_ROLE>(104, 0);

    // For these rows hasReplyParser is still true, but parseReplyData returns false, so the first
    // does not promise that the second will succeed.
    t.add({{1, 0}, {1, 1}}, className<ALL_DATA_DATA>(), false);
    t.add({{50, 0}}, className<NETWORK_INTERFACE_DATA>(), false);
    t.add({{52, 2}}, className<DISPLAY_SETTING_SUPPORTED_LIST_DATA>(), false);
    t.add({{62, 2}}, className<RESET_DEVICE_SCHEDULE_DATA>(), false);
    t.add({{63, 0}}, className<SLIDESHOW_PROGRESS_DATA>(), false);
    t.add({{64, 1}}, className<DEVICE_ID_ADVANCED_DATA>(), false);
    t.add({{66, 0}}, className<DEVICE_SLEEP_TIMER_DATA>(), false);
    t.add({{67, 0}}, className<DISPLAY_SETTING_2_BLUE_LIGHT_FILTER_DATA>(), false);
    t.add({{67, 4}}, className<DISPLAY_SETTING_2_DEVICE_SCREEN_LOCK_STATE_DATA>(), false);
    t.add({{68, 0}}, className<AUDIO_SETTING_OUTPUT_DATA>(), false);
    t.add({{70, 0}}, className<NETWORK_INTERFACE_1_DATA>(), false);

    t.add({{50, 5}}, className<NETWORK_INTERFACE_QUERY_NETWORK_INFO_DATA>(), true);
    t.add({{74, 2}}, className<TIMEZONE_LIST_DATA>(), true);
    t.add({{102, 10}, {102, 11}}, className<APP_STATUS_DATA>(), true);
    t.add({{256, 2}}, className<ZP_LIVE_GROUP_INFO_DATA>(), true);
    t.add({{258, 1}}, className<ZP_LIVE_APP_STATE_DATA>(), true);
    t.add({{400, 0}}, className<DS_PLAYLIST_DATA>(), true);
    t.add({{401, 0}}, className<DS_AUTOPLAY_SETTING_DATA>(), true);
    return t.rows;
}

// A record class no registration uses, to be handed in as a wrong target.
class UnregisteredRecord : public REPLY_DATA
{
public:
    DEVOPT_REPLY_RECORD(UnregisteredRecord)
};

// A free function, so that its address can be stored in a factory and compared later. The caller
// owns the new record.
REPLY_DATA *makeInt()
{
    return new TYPED_REPLY_DATA<int>;
}

REPLY_DATA *makeBool()
{
    return new TYPED_REPLY_DATA<bool>;
}

} // namespace

class tst_ReplyFactoryRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every registered pair makes a record of the class that answers it, and the catalogue fills
    // that record unless only the legacy protocol can decode it.
    void everyRegisteredPair_data()
    {
        QTest::addColumn<int>("optionId");
        QTest::addColumn<int>("subOperationId");
        QTest::addColumn<QByteArray>("expectedClass");
        QTest::addColumn<bool>("catalogueDecodes");

        for (const Expected &row : expectedRegistrations()) {
            QTest::addRow("%d/%d", row.optionId, row.subOperationId)
                << row.optionId << row.subOperationId << row.recordClass << row.catalogueDecodes;
        }
    }

    void everyRegisteredPair()
    {
        QFETCH(int, optionId);
        QFETCH(int, subOperationId);
        QFETCH(QByteArray, expectedClass);
        QFETCH(bool, catalogueDecodes);

        const QScopedPointer<REPLY_DATA> record(createReplyData(optionId, subOperationId));
        QVERIFY(record);
        // typeid of the dereferenced pointer gives the class of the object itself, not REPLY_DATA,
        // because the class has virtual functions. The null check has to come first.
        QCOMPARE(QByteArray(typeid(*record).name()), expectedClass);
        QVERIFY(!record->valid);
        QVERIFY(hasReplyParser(optionId, subOperationId));

        // Two bytes every decoder that reads raw bytes accepts.
        const QByteArray payload("\x03\x01", 2);
        // True says that a decoder ran, not that it accepted the bytes: 400/0 needs text with a
        // colon, which 0x03 0x01 does not have, and still gives true.
        QCOMPARE(parseReplyData(optionId, subOperationId, payload, record.data()), catalogueDecodes);

        // A target of another class is refused and left as it was.
        UnregisteredRecord wrong;
        QVERIFY(!parseReplyData(optionId, subOperationId, payload, &wrong));
        QVERIFY(!wrong.valid);
        QVERIFY(!parseReplyData(optionId, subOperationId, payload, nullptr));
    }

    // Nothing is registered beyond the answers above.
    void noOtherPairIsRegistered()
    {
        // A pair is packed into one number, which is unique as long as the sub-operation id stays
        // below 256: 58/1 becomes 58 * 256 + 1 = 14849.
        QSet<int> expected;
        for (const Expected &row : expectedRegistrations())
            expected.insert(row.optionId * 256 + row.subOperationId);
        // The loops end just below the ids 1023 and 256, which the map test further down expects
        // to be refused.
        for (int optionId = 0; optionId <= 1022; ++optionId) {
            for (int subOperationId = 0; subOperationId <= 255; ++subOperationId) {
                const ReplyFactory factory = replyFactoryRegistry()->find(optionId, subOperationId);
                // An entry with just one of its two functions counts as registered too, so a
                // half-filled one is noticed as well.
                const bool registered = factory.create || factory.parse;
                if (registered != expected.contains(optionId * 256 + subOperationId))
                    QFAIL(qPrintable(QStringLiteral("%1/%2").arg(optionId).arg(subOperationId)));
            }
        }
    }

    void decodesThroughTheRegistry()
    {
        ENUM_REPLY_DATA<DevDef::LANGUAGE_OPTION> language;
        QVERIFY(parseReplyData(53, 0, QByteArray("\x03"), &language));
        QCOMPARE(int(language.value), 3);

        // The catalogue's all-data record does not decode itself: the caller's record is untouched.
        ALL_DATA_DATA all;
        all.deviceName = QStringLiteral("kept");
        QVERIFY(!parseReplyData(1, 0, QByteArray("\x0a\x3a\x00\x00Room45"), &all));
        QCOMPARE(all.deviceName, QStringLiteral("kept"));
        QVERIFY(!all.valid);

        // A rejected payload still arrives, as a record with valid false and fresh fields.
        DS_AUTOPLAY_SETTING_DATA autoplay;
        autoplay.startTarget = QStringLiteral("old");
        autoplay.valid = true;
        // The call returns true because the decoder ran, although two fields are too few for this
        // record. The old text and the old flag are both gone, so success has to be read from
        // isValid and not from the return value.
        QVERIFY(parseReplyData(401, 0, QByteArray("true:5"), &autoplay));
        QVERIFY(!autoplay.isValid());
        QCOMPARE(autoplay.startTarget, QString());
    }

    void unknownPairs_data()
    {
        QTest::addColumn<int>("optionId");
        QTest::addColumn<int>("subOperationId");
        QTest::newRow("option id above the key range") << 1023 << 0;
        // Computed without a range check, 5 * 256 + 300 would be 1580, the key of 6/44.
        QTest::newRow("sub-operation id above 255") << 5 << 300;
        QTest::newRow("negative sub-operation id") << 58 << -1;
        QTest::newRow("negative option id") << -1 << 0;
        QTest::newRow("a set request without an answer record") << 58 << 2;
        QTest::newRow("an option id without any record") << 0 << 0;
    }

    void unknownPairs()
    {
        QFETCH(int, optionId);
        QFETCH(int, subOperationId);
        QVERIFY(!createReplyData(optionId, subOperationId));
        QVERIFY(!hasReplyParser(optionId, subOperationId));
        // The payload x would decode to the text x, so an empty value shows that no decoder
        // touched the target.
        TYPED_REPLY_DATA<QString> target;
        QVERIFY(!parseReplyData(optionId, subOperationId, QByteArray("x"), &target));
        QCOMPARE(target.value, QString());
    }

    void mapKeysAndOverwrites()
    {
        // A map of its own keeps these entries out of the shared registry that the other tests
        // read.
        ReplyFactoryMap map;
        map.insert(7, 1, {&makeInt, nullptr});
        // The second insert for a key replaces both functions of the first, so 7/1 now makes a
        // switch record and can decode.
        map.insert(7, 1, {&makeBool, &parseReplyRecord<TYPED_REPLY_DATA<bool>>});
        QVERIFY(map.find(7, 1).create == &makeBool);
        const QScopedPointer<REPLY_DATA> made(map.create(7, 1));
        QVERIFY(dynamic_cast<TYPED_REPLY_DATA<bool> *>(made.data()));

        // 7/1 and 8/-255 would collide if the key were computed without the range check.
        map.insert(8, -255, {&makeInt, nullptr});
        map.insert(1023, 0, {&makeInt, nullptr});
        // 0 * 256 + 256 would be the key of 1/0, which is why that pair is looked up below.
        map.insert(0, 256, {&makeInt, nullptr});
        QVERIFY(!map.find(8, -255).create);
        QVERIFY(!map.find(1023, 0).create);
        QVERIFY(!map.find(1, 0).create);
        QVERIFY(map.find(7, 1).create == &makeBool);

        // A factory without a parse function decodes nothing.
        TYPED_REPLY_DATA<int> target;
        // The target has the class that makeInt creates, so the refusal comes from the absent
        // parse function alone.
        map.insert(9, 0, {&makeInt, nullptr});
        QVERIFY(!map.parse(9, 0, QByteArray("\x05"), &target));
        QVERIFY(map.parse(7, 1, QByteArray("\x05"), made.data()));
        QCOMPARE(static_cast<TYPED_REPLY_DATA<bool> *>(made.data())->value, true);
    }
};

QTEST_GUILESS_MAIN(tst_ReplyFactoryRegistry)
#include "tst_replyfactoryregistry.moc"
