/*
 * Checks how a reply, given as an option, a sub-operation, an argument and a payload, becomes a
 * named result with a validity code, and which record its payload decodes into. Slots ending in
 * _data fill a table, and the slot with the same base name runs once per row, fetching the cells
 * by column name. The mapping can hand back a newly made record that the caller must delete, while
 * parseReply fills a record the caller already owns. Log output is part of the contract too, so
 * one shared capture is kept for the whole run and cleared right before each check of it.
 */
#include "devopt/legacyreplyrecords.h"
#include "devopt/replydata.h"
#include "legacy/communicationcmd.h"
#include "legacy/myreplyrecords.h"
#include "legacy/zeloupgradecommunicationcmd.h"
#include "support/logcapture.h"

#include <QTest>

#include <memory>
#include <typeinfo>

using namespace CommunicationCmd;

namespace {

// Takes ints so that rows can write values above 127 without a narrowing error. Each int is cast
// to char, so bytes({0xFF}) holds a single byte that reads as -1 when taken as signed, which the
// "signed number" row relies on.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// A record of this class is never made by the mapping, so it shows a pointer left alone.
class Untouched final : public DevOptDef::REPLY_DATA
{
};

} // namespace

class tst_CommunicationCmd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Earlier slots may have left text in the capture, so a slot that checks the log has to clear
    // it first.
    void initTestCase() { _log = std::make_unique<LogCapture>(); }
    void cleanupTestCase() { _log.reset(); }

    // One row per rule of the reply vocabulary; "nothing" is the result that names nothing.
    void mapping_data()
    {
        QTest::addColumn<int>("opt");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("arg");
        QTest::addColumn<QByteArray>("payload");
        // An expected id of -1 means the result names none. The option can be known while the
        // sub-operation is not, as in "plain set done", which expects 39 and -1.
        QTest::addColumn<int>("expectedOpt");
        QTest::addColumn<int>("expectedSub");
        QTest::addColumn<QString>("keyword");
        // In these rows access is 1 for queries, 2 for sets and removals, 3 for the whole-option
        // answers of 63 and 76, and 0 where no option is named.
        QTest::addColumn<int>("access");
        // An int and not a flag: 1 is done, 0 is not, and other numbers carry a code to the
        // caller, as 53/2 with argument 5 gives valid 5.
        QTest::addColumn<int>("valid");

        const QByteArray none;
        const QString query = QStringLiteral("QUERY");
        const QString set = QStringLiteral("SET");
        // Adds a row whose reply names no option: both ids -1, an empty keyword, access 0 and
        // valid 0. The argument must not leak into valid here: "unknown option" passes argument 1
        // and still expects 0.
        const auto nothing = [](const char *name, int opt, int sub, int arg, const QByteArray &payload) {
            QTest::newRow(name) << opt << sub << arg << payload << -1 << -1 << QString() << 0 << 0;
        };

        nothing("unknown option", 7, 0, 1, none);
        nothing("option above the vocabulary", 105, 0, 1, none);
        nothing("negative option", -3, 0, 0, none);

        // Values are streamed in column order: option, sub, argument, payload, then the expected
        // option, sub, keyword, access and valid. Here 54/7 with argument 3 expects 54/0 and valid
        // 1, so neither the 7 nor the 3 reaches the result.
        QTest::newRow("query-only option: any sub names its query")
            << 54 << 7 << 3 << bytes({7}) << 54 << 0 << query << 1 << 1;
        QTest::newRow("all data second query names the first") << 1 << 1 << 0 << none << 1 << 0 << query << 1 << 1;

        QTest::newRow("query and set: sub 0 is the query") << 53 << 0 << 0 << bytes({2}) << 53 << 0 << query << 1 << 1;
        // Argument 18 counts as done, so valid is 1 and not 18. The rows for 69/1 and 62/1 expect
        // the same of it.
        QTest::newRow("query and set: sub 1 is a done set") << 53 << 1 << 18 << none << 53 << 1 << set << 2 << 1;
        // The reply's sub 2 is reported as sub 1, the set of this option, while argument 5 comes
        // through unchanged as valid.
        QTest::newRow("query and set: other sub carries the code") << 53 << 2 << 5 << none << 53 << 1 << set << 2 << 5;
        QTest::newRow("time zone list sub is a set answer") << 74 << 2 << 3 << none << 74 << 1 << set << 2 << 3;
        // This row and the next both send 52/0, so only the payload can tell them apart: a single
        // byte stays the plain query with sub 0, and the longer text becomes sub 2 with a keyword
        // of its own.
        QTest::newRow("display setting: one byte is the current setting")
            << 52 << 0 << 3 << bytes({3}) << 52 << 0 << query << 1 << 1;
        QTest::newRow("display setting: a text is the supported list")
            << 52 << 0 << 0 << QByteArray("modes;a,1;i,1") << 52 << 2 << QStringLiteral("QUERY_SUPPORTED_LIST") << 1
            << 1;

        QTest::newRow("several subs: listed query") << 67 << 4 << 0 << bytes({5}) << 67 << 4
                                                    << QStringLiteral("QUERY_SCREEN_LOCK_STATE") << 1 << 1;
        QTest::newRow("several subs: listed set carries the code")
            << 67 << 6 << 9 << none << 67 << 6 << QStringLiteral("SET_SCREEN_LOCK_ENABLE") << 2 << 9;
        // An unlisted sub drops the whole reply here, argument included, unlike option 53, where
        // sub 2 falls back to the set.
        nothing("several subs: unlisted sub", 67, 9, 1, none);
        nothing("ntp: unlisted sub", 75, 3, 1, none);
        QTest::newRow("hardware switch: reboot needed is done")
            << 69 << 1 << 18 << none << 69 << 1 << QStringLiteral("SET_DISABLE_WIFI_BT_ON") << 2 << 1;
        QTest::newRow("hardware switch: other code")
            << 69 << 2 << 4 << none << 69 << 2 << QStringLiteral("SET_DISABLE_WIFI_BT_OFF") << 2 << 4;
        nothing("hardware switch: unlisted sub", 69, 3, 1, none);
        // For option 80 the outcome sits in the sub and not in the argument: with argument 0 in
        // both rows, sub 1 gives valid 1 and sub 2 gives valid 2, each reported as sub 0. Subs 0
        // and 5 name nothing even though their argument is 1.
        QTest::newRow("configuration accepted names the set") << 80 << 1 << 0 << none << 80 << 0 << set << 2 << 1;
        QTest::newRow("configuration refused is valid 2") << 80 << 2 << 0 << none << 80 << 0 << set << 2 << 2;
        nothing("configuration sub 0", 80, 0, 1, none);
        nothing("configuration sub 5", 80, 5, 1, none);

        // The reply's sub 32 is replaced by the query's own sub 0. The set answers in the next two
        // rows cannot be tied to one sub-operation, so they keep the option and the access kind
        // but have sub -1 and no keyword.
        QTest::newRow("idle mode answered with sub 32") << 39 << 32 << 0 << bytes({1}) << 39 << 0 << query << 1 << 1;
        QTest::newRow("plain set done") << 39 << 2 << 1 << none << 39 << -1 << QString() << 2 << 1;
        QTest::newRow("plain set with a code") << 39 << 2 << 3 << none << 39 << -1 << QString() << 2 << 3;
        // Neither sub 5 nor argument 9 shows in the result, which is sub 0 with valid 1.
        QTest::newRow("session end: anything is done") << 33 << 5 << 9 << none << 33 << 0 << set << 2 << 1;
        // Setting and removing a password both come back as 51/1, so the argument decides: 15
        // gives sub 2 and REMOVE, 1 gives sub 1 and SET. The 15 is used up by that choice, which
        // leaves valid at 1.
        QTest::newRow("password set with 15 was a removal")
            << 51 << 1 << 15 << none << 51 << 2 << QStringLiteral("REMOVE") << 2 << 1;
        QTest::newRow("password set") << 51 << 1 << 1 << none << 51 << 1 << set << 2 << 1;
        QTest::newRow("password other sub") << 51 << 4 << 9 << none << 51 << -1 << QString() << 2 << 9;
        // Argument 0 is no failure here: the reply is reported as the start, sub 0, with valid 1.
        QTest::newRow("upgrade start answered with sub 1")
            << 60 << 1 << 0 << none << 60 << 0 << QStringLiteral("SET_START") << 2 << 1;
        // A payload outranks the sub for option 62, so sub 5 with two bytes is the schedule query.
        // Without a payload, sub 1 is split by its argument: 127 is a stored schedule, 18 an
        // accepted reset, and 5 names nothing.
        QTest::newRow("reset schedule payload whatever the sub")
            << 62 << 5 << 0 << bytes({3, 30}) << 62 << 2 << QStringLiteral("QUERY_SCHEDULE") << 1 << 1;
        QTest::newRow("reset schedule stored") << 62 << 1 << 127 << none << 62 << 1 << QStringLiteral("SET_SCHEDULE")
                                               << 2 << 1;
        QTest::newRow("reset accepted") << 62 << 1 << 18 << none << 62 << 0 << set << 2 << 1;
        nothing("reset with another code", 62, 1, 5, none);
        QTest::newRow("reset other sub") << 62 << 0 << 4 << none << 62 << -1 << QString() << 2 << 4;
        // Start and progress both arrive as 63/0/0 and differ only in the payload. The empty one
        // cannot be pinned to a sub-operation, so it has sub -1 and access 3, and sameResult
        // treats two such answers as different.
        QTest::newRow("slideshow start is the whole option")
            << 63 << 0 << 0 << none << 63 << -1 << QStringLiteral("SLIDESHOW") << 3 << 1;
        QTest::newRow("slideshow progress is the query") << 63 << 0 << 0 << QByteArray("Copying [1/2] : a\n5%") << 63
                                                         << 0 << query << 1 << 1;
        QTest::newRow("slideshow stop") << 63 << 1 << 0 << none << 63 << 2 << QStringLiteral("SET_STOP") << 2 << 1;
        QTest::newRow("slideshow other sub") << 63 << 3 << 6 << none << 63 << -1 << QString() << 2 << 6;
        QTest::newRow("advanced device id") << 64 << 1 << 0 << QByteArray("ABC") << 64 << 1
                                            << QStringLiteral("QUERY_ADVANCED") << 1 << 1;
        QTest::newRow("device id other sub") << 64 << 7 << 0 << QByteArray("ABC") << 64 << 0 << query << 1 << 1;
        // Argument 1 means success in many other rows, yet 76 and 79 give valid 0 with it. The
        // keyword is still filled in, so the answer can be named although it has no sub.
        QTest::newRow("routing table never succeeds")
            << 76 << 100 << 1 << none << 76 << -1 << QStringLiteral("ROUTING_TABLE") << 3 << 0;
        QTest::newRow("password reset never succeeds")
            << 79 << 0 << 1 << none << 79 << -1 << QStringLiteral("ZELO_PASSWORD_RESET") << 2 << 0;
        nothing("app-service query", 102, 10, 1, bytes({1}));
        nothing("app-service set", 102, 11, 1, none);
        // For 103/1 the argument picks the meaning: 0 is a removal with valid 1, 19 with its
        // payload is the query, and 7 names nothing. Under sub 0 the same 7 is passed on as the
        // valid of a removal.
        QTest::newRow("credentials removed") << 103 << 1 << 0 << none << 103 << 1 << QStringLiteral("REMOVE") << 2 << 1;
        QTest::newRow("credentials query") << 103 << 1 << 19 << bytes({19}) << 103 << 0 << query << 1 << 1;
        nothing("credentials with another code", 103, 1, 7, none);
        QTest::newRow("credentials other sub") << 103 << 0 << 7 << none << 103 << 1 << QStringLiteral("REMOVE") << 2 << 7;

        // Sets of option 86 take valid straight from the argument, so 4/1 is done and 4/0 has
        // failed, while this query is valid 1 although its argument is 0.
        QTest::newRow("catalogue query") << 86 << 3 << 0 << bytes({1}) << 86 << 3 << QStringLiteral("QUERY_ENABLED")
                                         << 1 << 1;
        QTest::newRow("catalogue set done") << 86 << 4 << 1 << none << 86 << 4 << QStringLiteral("SET_ENABLE") << 2 << 1;
        QTest::newRow("catalogue set failed") << 86 << 4 << 0 << none << 86 << 4 << QStringLiteral("SET_ENABLE") << 2
                                              << 0;
        // Both ids are -1 but valid is still the argument 1, so callers must not take a nonzero
        // valid as proof that the result names an option.
        QTest::newRow("catalogue without the pair keeps the code") << 84 << 9 << 1 << none << -1 << -1 << QString() << 0
                                                                   << 1;
    }
    void mapping()
    {
        QFETCH(int, opt);
        QFETCH(int, sub);
        QFETCH(int, arg);
        QFETCH(QByteArray, payload);
        QFETCH(int, expectedOpt);
        QFETCH(int, expectedSub);
        QFETCH(QString, keyword);
        QFETCH(int, access);
        QFETCH(int, valid);

        // Called without the record pointer, so the payload can only steer the choice of result
        // here; replyData covers the decoding.
        const OperationResult result = mapReplyToOptResult(opt, sub, arg, payload);
        QCOMPARE(result.optionId(), expectedOpt);
        QCOMPARE(result.subOperationId(), expectedSub);
        QCOMPARE(result.keyword(), keyword);
        QCOMPARE(result.accessKind(), access);
        QCOMPARE(result.valid, valid);
    }

    // A code that 103/1 does not map must leave a trace in the log, and a mapped reply such as
    // 53/1/1 must leave none. The second clear keeps the first message from failing the emptiness
    // check.
    void moderatorCredentialsLogBeforeTheTest()
    {
        _log->clear();
        mapReplyToOptResult(103, 1, 7, QByteArray());
        QVERIFY(_log->text().contains(QLatin1String("mapReplyToOptResult case MODERATOR_CREDENTIA")));
        _log->clear();
        mapReplyToOptResult(53, 1, 1, QByteArray());
        QVERIFY(_log->text().isEmpty());
    }

    // The record a query answer decodes into, by class and by one value that shows the payload
    // was read (signed first byte, text up to its zero byte, structured records parsed).
    void replyData_data()
    {
        QTest::addColumn<int>("opt");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QByteArray>("payload");
        // A type cannot be a cell value, so the row carries its typeid name. The spelling of such
        // names is up to the implementation, which does no harm because both sides of the
        // comparison are made in the same run.
        QTest::addColumn<QByteArray>("type");

        QTest::newRow("enumeration") << 53 << 0 << bytes({2})
                                     << QByteArray(typeid(DevOptDef::ENUM_REPLY_DATA<DevDef::LANGUAGE_OPTION>).name());
        QTest::newRow("signed number") << 10 << 0 << bytes({0xFF})
                                       << QByteArray(typeid(DevOptDef::TYPED_REPLY_DATA<int>).name());
        // The length 9 is passed because QByteArray would otherwise stop at the embedded zero:
        // four letters, the zero and four more bytes. Only "Room" may come out.
        QTest::newRow("text stops at the zero byte") << 58 << 0 << QByteArray("Room\0junk", 9)
                                                     << QByteArray(typeid(DevOptDef::TYPED_REPLY_DATA<QString>).name());
        QTest::newRow("supported list record")
            << 52 << 0 << QByteArray("modes;1080p,3;i,3")
            << QByteArray(typeid(MY_DISPLAY_SETTING_SUPPORTED_LIST_DATA).name());
        // Sub 1 would be a set if the payload were empty; the two bytes make it the schedule
        // query, and the second byte, 30, must end up as the minute.
        QTest::newRow("reset schedule record") << 62 << 1 << bytes({4, 30})
                                               << QByteArray(typeid(MY_RESET_DEVICE_SCHEDULE_DATA).name());
        QTest::newRow("catalogue query by its sub") << 86 << 0 << bytes({1})
                                                    << QByteArray(
                                                           typeid(DevOptDef::ENUM_REPLY_DATA<
                                                                  DevOptDef::MIRACAST_SETTING_PW_ENABLED_VAL>)
                                                               .name());
    }
    void replyData()
    {
        QFETCH(int, opt);
        QFETCH(int, sub);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, type);

        // Starts as null, so a mapping that makes no record is caught by QVERIFY(data).
        DevOptDef::REPLY_DATA *raw = nullptr;
        const OperationResult result = mapReplyToOptResult(opt, sub, 0, payload, &raw);
        // Ownership is taken before the first check, because a failing QCOMPARE returns from the
        // function at once and would leak the record.
        std::unique_ptr<DevOptDef::REPLY_DATA> data(raw);
        QCOMPARE(result.valid, 1);
        QVERIFY(data);
        // Dereferencing makes typeid report the object's real class, which has to match exactly; a
        // class derived from the expected one would fail.
        QCOMPARE(QByteArray(typeid(*data).name()), type);
        QVERIFY(data->isValid());

        // A cast that does not fit gives null and skips its check, so one body serves rows with
        // different records.
        if (auto *language = dynamic_cast<DevOptDef::ENUM_REPLY_DATA<DevDef::LANGUAGE_OPTION> *>(data.get()))
            QCOMPARE(int(language->value), 2);
        if (auto *number = dynamic_cast<DevOptDef::TYPED_REPLY_DATA<int> *>(data.get()))
            QCOMPARE(number->value, -1);
        if (auto *text = dynamic_cast<DevOptDef::TYPED_REPLY_DATA<QString> *>(data.get()))
            QCOMPARE(text->value, QStringLiteral("Room"));
        if (auto *list = dynamic_cast<DevOptDef::DISPLAY_SETTING_SUPPORTED_LIST_DATA *>(data.get()))
            QCOMPARE(list->current, 3);
        if (auto *schedule = dynamic_cast<DevOptDef::RESET_DEVICE_SCHEDULE_DATA *>(data.get()))
            QCOMPARE(int(schedule->minute), 30);
    }

    // Sets, payload-less queries and queries the vocabulary gives no record leave the caller's
    // pointer as it was.
    void replyDataLeftAlone_data()
    {
        QTest::addColumn<int>("opt");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("arg");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("query without payload") << 53 << 0 << 0 << QByteArray();
        QTest::newRow("set with a payload") << 58 << 1 << 1 << QByteArray("x");
        QTest::newRow("catalogue set with a payload") << 84 << 1 << 1 << bytes({1});
        QTest::newRow("query the vocabulary gives no record") << 87 << 0 << 0 << bytes({1});
        QTest::newRow("reply that answers nothing") << 7 << 0 << 0 << bytes({1});
    }
    void replyDataLeftAlone()
    {
        QFETCH(int, opt);
        QFETCH(int, sub);
        QFETCH(int, arg);
        QFETCH(QByteArray, payload);

        // Starting from a real address rather than null also catches a mapping that resets the
        // pointer to null. The object lives on the stack and is not owned through the pointer, so
        // nothing is deleted here.
        Untouched sentinel;
        DevOptDef::REPLY_DATA *data = &sentinel;
        mapReplyToOptResult(opt, sub, arg, payload, &data);
        QCOMPARE(data, &sentinel);
    }

    void parseReplyThroughTheRegistry()
    {
        DevOptDef::DISPLAY_SETTING_2_DEVICE_SCREEN_LOCK_STATE_DATA lock;
        // One byte fills both fields: 0x0A, binary 1010, must read as 2 and 2.
        QVERIFY(parseReply(67, 4, bytes({0x0A}), &lock));
        QCOMPARE(lock.lockState, 2);
        QCOMPARE(lock.passwordState, 2);

        // The decoder accepts the target but not the payload: no answer, not a success.
        DevOptDef::AUDIO_SETTING_OUTPUT_DATA audio;
        QVERIFY(!parseReply(68, 0, bytes({1}), &audio));
        QVERIFY(!audio.isValid());

        // Cleared so that whatever the refused payload above may have logged cannot satisfy the
        // check of the wrong-class message.
        _log->clear();
        DevOptDef::TYPED_REPLY_DATA<QString> wrongClass;
        QVERIFY(!parseReply(68, 0, bytes({1, 2}), &wrongClass));
        QVERIFY(_log->text().contains(QLatin1String("CommunicationCmd::parseReply failed 68 0")));
        // With no newline in the text, the refusal is held to a single log line.
        QCOMPARE(_log->text().count(QLatin1Char('\n')), 0);

        // A null target has to give false instead of being dereferenced.
        QVERIFY(!parseReply(68, 0, bytes({1, 2}), nullptr));
    }

    void parseReplyThroughTheRecordItself()
    {
        // No legacy decoder for the pair: the record parses itself and says whether it is valid.
        DevOptDef::TYPED_REPLY_DATA<QString> name;
        QVERIFY(parseReply(58, 0, QByteArray("Lobby"), &name));
        QCOMPARE(name.value, QStringLiteral("Lobby"));

        Untouched plain;
        // Untouched adds no parsing of its own to the base class, so the payload that just worked
        // is refused for it.
        QVERIFY(!parseReply(58, 0, QByteArray("Lobby"), &plain));
    }

    void upgradeMapping_data()
    {
        QTest::addColumn<int>("opt");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("arg");
        QTest::addColumn<int>("expectedOpt");
        QTest::addColumn<int>("valid");
        // Reply option 4 is reported as option 454, and neither sub 3 nor argument -1 affects the
        // result.
        QTest::newRow("reset answered whatever sub and argument") << 4 << 3 << -1 << 454 << 1;
        QTest::newRow("other option") << 5 << 0 << 1 << -1 << 0;
    }
    void upgradeMapping()
    {
        QFETCH(int, opt);
        QFETCH(int, sub);
        QFETCH(int, arg);
        QFETCH(int, expectedOpt);
        QFETCH(int, valid);
        const ZeloUpgradeCommunicationCmd::OperationResult result =
            ZeloUpgradeCommunicationCmd::mapReplyToOptResult(opt, sub, arg, QByteArray("x"));
        QCOMPARE(result.optionId(), expectedOpt);
        // The remaining expectations follow from expectedOpt: 454 goes with sub 0, SET and access
        // 2, and -1 with a result that names nothing. A new row with another option may need
        // columns of its own.
        QCOMPARE(result.subOperationId(), expectedOpt == -1 ? -1 : 0);
        QCOMPARE(result.keyword(), expectedOpt == -1 ? QString() : QStringLiteral("SET"));
        QCOMPARE(result.accessKind(), expectedOpt == -1 ? 0 : 2);
        QCOMPARE(result.valid, valid);
        // The result is compared with itself: one that names a sub-operation matches, one that
        // names nothing does not, so sameResult is not reflexive.
        QCOMPARE(result.sameResult(result), expectedOpt != -1);
    }

    // Two reply items (option, sub-operation, argument each) and whether their results match.
    void sameResult_data()
    {
        QTest::addColumn<QList<int>>("a");
        QTest::addColumn<QList<int>>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("one sub-operation, same valid") << QList<int>{58, 1, 1} << QList<int>{58, 1, 1} << true;
        // Both replies have the same option and sub, but arguments 1 and 5 give different valid
        // codes, and that alone is enough to make them differ.
        QTest::newRow("one sub-operation, other valid") << QList<int>{58, 2, 1} << QList<int>{58, 2, 5} << false;
        QTest::newRow("query and set of one option") << QList<int>{58, 0, 0} << QList<int>{58, 1, 1} << false;
        // Identical replies still do not match when the result has sub -1, as 63/0/0 without a
        // payload does.
        QTest::newRow("whole-option answers") << QList<int>{63, 0, 0} << QList<int>{63, 0, 0} << false;
        QTest::newRow("nothing and nothing") << QList<int>{7, 0, 0} << QList<int>{7, 0, 0} << false;
    }
    void sameResult()
    {
        QFETCH(QList<int>, a);
        QFETCH(QList<int>, b);
        QFETCH(bool, same);
        const OperationResult first = mapReplyToOptResult(a[0], a[1], a[2], QByteArray());
        const OperationResult second = mapReplyToOptResult(b[0], b[1], b[2], QByteArray());
        // Checked in both directions, so the comparison has to be symmetric.
        QCOMPARE(first.sameResult(second), same);
        QCOMPARE(second.sameResult(first), same);
    }

private:
    std::unique_ptr<LogCapture> _log;
};

// Runs on QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_CommunicationCmd)
#include "tst_communicationcmd.moc"
