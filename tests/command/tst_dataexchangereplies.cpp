/*
 * Checks, with literal bytes and strings, how requests are framed and how replies are judged. A
 * slot ending in `_data` fills a table, and Qt Test then runs the slot of the same name once per
 * row, which fetches its columns and makes one call into the code under test. Binary replies go
 * through a header judge that says whether the reply is finished, wrong, or needs more bytes
 * collected; text replies go through `judgeDsMessage`, and the record classes parse what it hands
 * on. The slots share no state, so they can run in any order or singly.
 */
#include "command/datachannel/dataexchangedata.h"
#include "command/datachannel/dataexchangehandler.h"
#include "command/datachannel/dataexchangereplies.h"
#include "devopt/genericerror.h"

#include <QTest>

using namespace __DataExchangeHandler;
using Verdict = HeaderVerdict;

namespace {

// Builds the 8-byte reply header: a big-endian 32-bit length in bytes 0 to 3, then bytes 4 to 7 as
// given. Parameter names match the byte indexes used in the row names.
QByteArray header(quint32 length, int b4, int b5, int b6, int b7)
{
    // Padding to eight hex digits fixes the length field at four bytes: 300 becomes "12c", then
    // "0000012c", then 00 00 01 2c. Without it a small length would take fewer bytes and the
    // option byte would slide away from index 4.
    QByteArray h = QByteArray::fromHex(QByteArray::number(length, 16).rightJustified(8, '0'));
    h.append(char(b4)).append(char(b5)).append(char(b6)).append(char(b7));
    return h;
}

} // namespace

// Lets the enum travel through a QVariant, which `addColumn` and `QFETCH` rely on. The macro has
// to sit at global scope and ahead of the first use of the type in a column.
Q_DECLARE_METATYPE(HeaderVerdict::Kind)

// The request frames and reply rules of the data channel's three message families, and the
// signage records, without a socket.
class tst_DataExchangeReplies : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void requestFrames_data()
    {
        // Columns must exist before the first row, and each row streams its values in this order
        // with exactly these types; Qt Test checks the types at run time.
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("expected");
        // Three payload bytes plus the 8-byte header give 11, hence 0000000b; the payload follows
        // unchanged as 61 62 63.
        QTest::newRow("upload: payload length + 8, option twice, sub-operation, argument 0")
            << 5 << QByteArray("abc") << QByteArray::fromHex("0000000b67676400616263");
        // Only the first data byte is used: 02 lands in byte 7, ff appears nowhere in the frame,
        // and the length stays at 8.
        QTest::newRow("time-zone list: first data byte in byte 7, no payload")
            << 12 << QByteArray::fromHex("02ff") << QByteArray::fromHex("000000084a4a0202");
        // The length takes two bytes here and counts the header too: 8 + 2 = 10, hence 000a.
        // Service 16 is 10 in hex, and "xy" ends the frame as 78 79.
        QTest::newRow("app-service group list set: 16-bit length, service 16, 0, 1, sub-operation")
            << 19 << QByteArray("xy") << QByteArray::fromHex("000a1000010100007879");
        QTest::newRow("app-service broadcasting stop: service 17") << 23 << QByteArray()
                                                                   << QByteArray::fromHex("0008110001020000");
        QTest::newRow("app state query: service 20") << 24 << QByteArray() << QByteArray::fromHex("0008140001010000");
        // The signage requests from here on are plain text with no binary header or length field.
        QTest::newRow("playlists") << 25 << QByteArray() << QByteArray("GET_PLAYLISTS;NULL");
        QTest::newRow("auto-play query") << 26 << QByteArray() << QByteArray("REMOTE_CONTROL;[GET_All]");
        QTest::newRow("auto-play set carries the record") << 27 << QByteArray("true:30:Lobby:false")
                                                          << QByteArray("REMOTE_CONTROL;[SET_ZeloScreen_Playlist_"
                                                                        "Settings]true:30:Lobby:false");
        // The given payload must not leak out: an action without a frame yields an empty array,
        // not a header around "x".
        QTest::newRow("unknown action: nothing") << 40 << QByteArray("x") << QByteArray();
    }
    void requestFrames()
    {
        QFETCH(int, action);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, expected);
        QCOMPARE(buildRequest(action, data).toHex(), expected.toHex());
    }

    void dataExchangeHeaders_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<bool>("crypto");
        QTest::addColumn<Verdict::Kind>("kind");
        QTest::addColumn<int>("code");
        // The column is 64-bit, so the rows write `0ll`; a plain 0 would be an int and fail the
        // column's type check.
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<bool>("errorAfter");
        const bool plain = false;
        const bool session = true;
        QTest::newRow("result: byte 6 = 1 succeeds") << 5 << header(0, 103, 0, 1, 0) << plain << Verdict::Succeeded << 0 << 0ll << false;
        QTest::newRow("result: password reset refused with 24") << 1 << header(0, 79, 0, 2, 24) << plain << Verdict::Failed << 24 << 0ll << false;
        // The same bytes 6 and 7 mean different things per action: 24 is kept for action 1 but
        // reported as 0 for action 2, while the verdict stays Failed in both.
        QTest::newRow("result: 24 is only the reset's code") << 2 << header(0, 80, 0, 2, 24) << plain << Verdict::Failed << 0 << 0ll << false;
        QTest::newRow("result: configuration refused with 23") << 2 << header(0, 80, 0, 2, 23) << plain << Verdict::Failed << 23 << 0ll << false;
        QTest::newRow("result: other byte 6 is a protocol error") << 9 << header(0, 76, 0, 7, 0) << plain << Verdict::ProtocolError << 0 << 0ll << false;
        // For action 3, byte 6 holds the fixed value 4 and byte 7 carries the outcome: 1 is
        // success, 23 is kept as the code, and 9 falls back to 0.
        QTest::newRow("sub-result: 4/1 succeeds") << 3 << header(0, 80, 0, 4, 1) << plain << Verdict::Succeeded << 0 << 0ll << false;
        QTest::newRow("sub-result: 4/23 fails with 23") << 3 << header(0, 80, 0, 4, 23) << plain << Verdict::Failed << 23 << 0ll << false;
        QTest::newRow("sub-result: 4/9 fails with 0") << 3 << header(0, 80, 0, 4, 9) << plain << Verdict::Failed << 0 << 0ll << false;
        QTest::newRow("alert: device code passed on") << 14 << header(0, 87, 0, 1, 17) << plain << Verdict::Failed << 17 << 0ll << false;
        QTest::newRow("alert: byte 6 must be 1") << 14 << header(0, 87, 0, 2, 1) << plain << Verdict::ProtocolError << 0 << 0ll << false;
        QTest::newRow("data 80/3: plain length is the payload") << 4 << header(300, 80, 0, 3, 0) << plain << Verdict::Collect << 0 << 300ll << false;
        // Same header as the row above, but in a session the 8 header bytes are part of the
        // length, so 300 - 8 = 292 bytes remain to be read.
        QTest::newRow("data 80/3: in a session the length counts the header") << 4 << header(300, 80, 0, 3, 0) << session << Verdict::Collect << 0 << 292ll << false;
        QTest::newRow("data: plain length 0 is an empty reply") << 6 << header(0, 103, 0, 0, 0) << plain << Verdict::Collect << 0 << 0ll << false;
        // Subtracting the header from 7 would leave -1, so this must be rejected and not passed on
        // as a size to collect.
        QTest::newRow("data: session length below the header is an error") << 6 << header(7, 103, 0, 0, 0) << session << Verdict::ProtocolError << 0 << 0ll << false;
        QTest::newRow("data: over 64 MiB is refused") << 10 << header(64 * 1024 * 1024 + 1, 76, 0, 0, 0) << plain << Verdict::ProtocolError << 0 << 0ll << false;
        QTest::newRow("data zero bytes: byte 5 set is an error") << 8 << header(0, 103, 1, 0, 0) << plain << Verdict::ProtocolError << 0 << 0ll << false;
        QTest::newRow("sub-matched: byte 6 is the sub-operation") << 15 << header(4, 50, 0, 5, 0) << plain << Verdict::Collect << 0 << 4ll << false;
        QTest::newRow("sub-matched: another sub-operation is an error") << 15 << header(4, 50, 0, 4, 0) << plain << Verdict::ProtocolError << 0 << 0ll << false;
        // The verdict is still Collect, because the 4 announced bytes have to be read before the
        // failure is reported; `errorAfterCollect` carries the failure until then.
        QTest::newRow("sub-matched: byte 7 = 2 fails after the read") << 16 << header(4, 105, 0, 0, 2) << plain << Verdict::Collect << 0 << 4ll << true;
        QTest::newRow("wrong option byte ends a data action as an error") << 13 << header(0, 86, 0, 0, 0) << plain << Verdict::ProtocolError << 0 << 0ll << false;
        QTest::newRow("wrong option byte ends a result action as an error") << 7 << header(0, 104, 0, 1, 0) << plain << Verdict::ProtocolError << 0 << 0ll << false;
    }
    void dataExchangeHeaders()
    {
        QFETCH(int, action);
        // This local hides the `header()` helper inside the function, so frames can only be built
        // in the `_data` slot.
        QFETCH(QByteArray, header);
        QFETCH(bool, crypto);
        QFETCH(Verdict::Kind, kind);
        QFETCH(int, code);
        QFETCH(qint64, expected);
        QFETCH(bool, errorAfter);
        const Verdict verdict = judgeDataExchangeHeader(action, header, crypto);
        QCOMPARE(verdict.kind, kind);
        QCOMPARE(int(verdict.code), code);
        // The size and the late-error flag are compared only for Collect; the 0 and false in the
        // other rows are fillers that no check reads.
        if (kind == Verdict::Collect) {
            QCOMPARE(verdict.expected, expected);
            QCOMPARE(verdict.errorAfterCollect, errorAfter);
        }
    }

    void appServiceHeaders_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<Verdict::Kind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("group set succeeds") << 19 << QByteArray::fromHex("00080c0010000000") << Verdict::Succeeded << QString() << QByteArray() << 0ll;
        // Byte 5 set to 1 marks the failure and byte 6 holds the device's error. Error 8 is
        // translated to generic error 4 and its text goes into the message; error 3 in the next
        // row leaves the message empty.
        QTest::newRow("group set: error 8 is the generic error 4") << 19 << QByteArray::fromHex("00080c0010010800") << Verdict::Failed << DevDef::formatGenericError(4) << QByteArray() << 0ll;
        QTest::newRow("group delete: other error, status text") << 21 << QByteArray::fromHex("00080c0010010300") << Verdict::Failed << QString() << QByteArray() << 0ll;
        // Byte 4 is 10 in hex, service 16, where action 22 expects 17. The result is Mismatch,
        // unlike the data exchange judge, where a wrong option byte is a ProtocolError.
        QTest::newRow("broadcasting wants service 17") << 22 << QByteArray::fromHex("00080c0010000000") << Verdict::Mismatch << QString() << QByteArray() << 0ll;
        QTest::newRow("broadcasting stop succeeds") << 23 << QByteArray::fromHex("00080c0011000000") << Verdict::Succeeded << QString() << QByteArray() << 0ll;
        // Bytes 5 and 6 are 01 and 00, and both are returned as data; a nonzero byte 5 is no
        // failure for this action.
        QTest::newRow("app state carries bytes 5 and 6") << 24 << QByteArray::fromHex("0008140002010000") << Verdict::Succeeded << QString() << QByteArray::fromHex("0100") << 0ll;
        QTest::newRow("app state wants message type 20") << 24 << QByteArray::fromHex("0008100002010000") << Verdict::Mismatch << QString() << QByteArray() << 0ll;
        // 0134 in hex is 308; less the 8 header bytes, 300 are left to collect.
        QTest::newRow("group list: length counts the header") << 20 << QByteArray::fromHex("0134100002000000") << Verdict::Collect << QString() << QByteArray() << 300ll;
        QTest::newRow("group list: length below the header is an error") << 20 << QByteArray::fromHex("0004100002000000") << Verdict::ProtocolError << QString() << QByteArray() << 0ll;
    }
    void appServiceHeaders()
    {
        QFETCH(int, action);
        QFETCH(QByteArray, reply);
        QFETCH(Verdict::Kind, kind);
        QFETCH(QString, message);
        QFETCH(QByteArray, data);
        QFETCH(qint64, expected);
        const Verdict verdict = judgeAppssHeader(action, reply);
        QCOMPARE(verdict.kind, kind);
        // A null and an empty QString compare equal, so a row with `QString()` only demands that
        // there is no text.
        QCOMPARE(verdict.message, message);
        QCOMPARE(verdict.data, data);
        if (kind == Verdict::Collect)
            QCOMPARE(verdict.expected, expected);
    }

    void signageReplies_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("data");
        // Needed beside `data` because an empty array is ambiguous: it can be a valid empty answer
        // or no answer at all.
        QTest::addColumn<bool>("hasData");
        QTest::newRow("playlists alone: success with empty data") << 25 << QByteArray("[GET_PLAYLISTS]") << true << 0 << QByteArray() << true;
        QTest::newRow("playlists listed") << 25 << QByteArray("[GET_PLAYLISTS]a:1,b:2") << true << 0 << QByteArray("a:1,b:2") << true;
        // One bad item rejects the whole list; the readable "a:1" is not returned on its own.
        QTest::newRow("playlist item without colon: code 2") << 25 << QByteArray("[GET_PLAYLISTS]a:1,b") << false << 2 << QByteArray() << false;
        QTest::newRow("playlists: wrong prefix: code 0") << 25 << QByteArray("[REMOTE_CONTROL]a:1") << false << 0 << QByteArray() << false;
        QTest::newRow("playlists: error 91111 is code 1") << 25 << QByteArray("[GET_PLAYLISTS][ERROR]91111") << false << 1 << QByteArray() << false;
        QTest::newRow("upload: error 91111 is code 1") << 27 << QByteArray("[REMOTE_CONTROL][ERROR]91111") << false << 1 << QByteArray() << false;
        // Error numbers are folded: 91111 becomes 1, while 5 here and 12 in the last row both
        // become 19. A bare [ERROR] with no number gives 0.
        QTest::newRow("upload: error 5 is code 19") << 27 << QByteArray("[REMOTE_CONTROL][ERROR]5") << false << 19 << QByteArray() << false;
        QTest::newRow("upload: bare error is code 0") << 27 << QByteArray("[REMOTE_CONTROL][ERROR]") << false << 0 << QByteArray() << false;
        QTest::newRow("upload: ok") << 27 << QByteArray("[REMOTE_CONTROL][OK]") << true << 0 << QByteArray() << false;
        QTest::newRow("upload: anything else is code 2") << 27 << QByteArray("[REMOTE_CONTROL][MAYBE]") << false << 2 << QByteArray() << false;
        // A wrong prefix gives code 2 for the upload but code 0 for the playlists query above.
        QTest::newRow("upload: wrong prefix is code 2") << 27 << QByteArray("[GET_PLAYLISTS][OK]") << false << 2 << QByteArray() << false;
        QTest::newRow("auto-play from the list") << 26 << QByteArray("[REMOTE_CONTROL][GET_All][GET_Play_Settings]true:30:Lobby:false") << true << 0 << QByteArray("true:30:Lobby:false") << true;
        // The scan goes piece by piece: [Other] is not a setting, "bad" has too few fields, the
        // third piece parses and is returned without its tag, and the fourth is never used.
        QTest::newRow("auto-play: first readable piece wins, others skipped") << 26 << QByteArray("[REMOTE_CONTROL][GET_All][Other]x,[GET_ZeloScreen_Playlist_Settings]bad,[GET_Play_Settings]false:1:[Last Played]:true,[GET_Play_Settings]true:2:B:false") << true << 0 << QByteArray("false:1:[Last Played]:true") << true;
        // An empty value differs from an unreadable one: it ends the scan with code 2, although
        // the next piece holds a valid three-field record.
        QTest::newRow("auto-play: empty value stops the scan") << 26 << QByteArray("[REMOTE_CONTROL][GET_All][GET_Play_Settings],[GET_Play_Settings]true:30:Lobby") << false << 2 << QByteArray() << false;
        QTest::newRow("auto-play: list without a setting") << 26 << QByteArray("[REMOTE_CONTROL][GET_All]a,b") << false << 2 << QByteArray() << false;
        QTest::newRow("auto-play: bare record") << 26 << QByteArray("[REMOTE_CONTROL]true:30:Lobby") << true << 0 << QByteArray("true:30:Lobby") << true;
        QTest::newRow("auto-play: bare record too short") << 26 << QByteArray("[REMOTE_CONTROL]true:30") << false << 2 << QByteArray() << false;
        QTest::newRow("auto-play: device error") << 26 << QByteArray("[REMOTE_CONTROL][ERROR]12") << false << 19 << QByteArray() << false;
    }
    void signageReplies()
    {
        QFETCH(int, action);
        QFETCH(QByteArray, message);
        QFETCH(bool, succeeded);
        QFETCH(int, code);
        QFETCH(QByteArray, data);
        QFETCH(bool, hasData);
        const DsVerdict verdict = judgeDsMessage(action, message);
        QCOMPARE(verdict.succeeded, succeeded);
        QCOMPARE(int(verdict.code), code);
        QCOMPARE(verdict.data, data);
        QCOMPARE(verdict.hasData, hasData);
    }

    void autoPlayRecord_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("showConnInfo");
        QTest::addColumn<int>("startTime");
        // The column is a QString, yet rows can stream plain literals because Qt Test converts
        // `const char *` to QString.
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("fromExt");
        QTest::newRow("four fields") << QByteArray("true:30:Lobby:false") << true << true << 30 << "Lobby" << false;
        QTest::newRow("three fields: second flag false") << QByteArray("true:30:Lobby") << true << true << 30 << "Lobby" << false;
        QTest::newRow("two fields are not a record") << QByteArray("true:30") << false << false << 0 << "" << false;
        QTest::newRow("non-number start time reads 0") << QByteArray("false:x:[Last Played]:true") << true << false << 0 << "[Last Played]" << true;
        // The text splits into true, 1, a, true, b. The target is only "a", the fourth field sets
        // the flag, and the fifth is dropped.
        QTest::newRow("colon in the target cuts it") << QByteArray("true:1:a:true:b") << true << true << 1 << "a" << true;
    }
    void autoPlayRecord()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        const auto setting = DataExchangeData::DsAutoPlaySetting::fromText(text);
        QCOMPARE(setting.valid, valid);
        // A rejected record promises nothing about its other fields, so the remaining columns are
        // not compared.
        if (!valid)
            return;
        // `QTEST` looks up the expected value by column name, so these columns need no `QFETCH`.
        // The value's type must match the column's, hence the cast of the start time to int.
        QTEST(setting.showConnInfo, "showConnInfo");
        QTEST(int(setting.startTime), "startTime");
        QTEST(setting.startTarget, "target");
        QTEST(setting.fromExtStorage, "fromExt");
    }

    void autoPlayTextAndSendableNames()
    {
        DataExchangeData::DsAutoPlaySetting setting;
        setting.showConnInfo = true;
        setting.startTime = 30;
        setting.startTarget = QStringLiteral("Lobby");
        // `fromExtStorage` was never set, so the trailing "false" also pins its default.
        QCOMPARE(setting.toText(), QByteArray("true:30:Lobby:false"));
        QVERIFY(isSendableAutoPlayRecord(setting.toText()));

        // Brackets and spaces are allowed in a target, even though brackets also delimit the tags
        // in signage messages.
        setting.startTarget = QStringLiteral("[Last Played]");
        QVERIFY(DataExchangeData::DsAutoPlaySetting::isSendableTarget(setting.startTarget));
        QVERIFY(isSendableAutoPlayRecord(setting.toText()));

        // These are the characters a target may not hold: the field separator, both line-break
        // characters and NUL. The last string is built with `arg` and is three characters long;
        // `qPrintable` shows only its "a" on failure.
        for (const QString &bad : { QStringLiteral("a:b"), QStringLiteral("a\rb"), QStringLiteral("a\nb"),
                 QString(QStringLiteral("a%1b")).arg(QChar(0)) }) {
            QVERIFY2(!DataExchangeData::DsAutoPlaySetting::isSendableTarget(bad), qPrintable(bad));
            // `toText` does not escape the target: "a:b" would give true:30:a:b:false, which reads
            // back with target "a". The finished record therefore has to be refused as well as the
            // name.
            setting.startTarget = bad;
            QVERIFY2(!isSendableAutoPlayRecord(setting.toText()), qPrintable(bad));
        }
    }

    void playlistList()
    {
        const auto two = DataExchangeData::DsPlaylistList::fromText("a:1,b:2");
        QVERIFY(two.valid);
        QCOMPARE(two.items.size(), 2);
        // Both halves of an item stay text; the part after the colon is not turned into a number.
        QCOMPARE(two.items.at(1), qMakePair(QStringLiteral("b"), QStringLiteral("2")));
        QVERIFY(!DataExchangeData::DsPlaylistList::fromText("a:1,b").valid);
        // Empty text is not a valid list here, whereas `judgeDsMessage` reports an empty playlists
        // reply as success with empty data. Code that parses that data has to handle the empty
        // case itself.
        QVERIFY(!DataExchangeData::DsPlaylistList::fromText("").valid);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc include below is
// required because the `Q_OBJECT` class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_DataExchangeReplies)
#include "tst_dataexchangereplies.moc"
