/*
 * Feeds JSON replies, progress texts, clock times and sleep timer entries to the reply reading
 * functions and checks both the values and the fallbacks for input they cannot use. JSON goes
 * through two stages: a parser picks slices out of the reply, then a converter turns a slice into
 * a number or a text. Most tests take their rows from a matching _data function, which Qt Test
 * runs first. Nothing is sent over a network; the round trip test reads request bodies from a
 * capturing handler instead.
 */
#include "support/capturinghandler.h"

#include "transport/rest/restfulreplyreaders.h"

#include <QTest>

#include <memory>

namespace {

// The reply in a buffer of exactly its own size, so ASan sees any read past the bytes present.
struct ExactReply
{
    // Copies the bytes without a terminating zero, so a reader that relies on one runs off the end
    // of the buffer. An empty reply still gets one allocated byte and thus a valid pointer, while
    // its slice keeps length 0.
    explicit ExactReply(const QByteArray &bytes)
        : size(int(bytes.size()))
        , data(new char[std::size_t(qMax(1, size))])
    {
        std::memcpy(data.get(), bytes.constData(), std::size_t(size));
    }
    // The slice only refers to the buffer, so the ExactReply has to live as long as any slice
    // taken from it.
    _JsonSlice slice() const { return {data.get(), size, false}; }

    // Must stay declared before data: members are initialised in declaration order, and the
    // allocation reads size.
    int size;
    std::unique_ptr<char[]> data;
};

// Maps an empty slice to an empty string, so a value that was not found can be compared like any
// other.
QString text(_JsonSlice slice)
{
    return slice.isEmpty() ? QString() : slice.text();
}

} // namespace

class tst_RESTfulReplyReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void singleValue_data();
    void singleValue();
    void networkInformation_data();
    void networkInformation();
    void deviceInfoAllAndHotspot();
    void malformedRepliesGiveEmptyValues_data();
    void malformedRepliesGiveEmptyValues();
    void languagesRoundTripWithTheWriter();
    void converters_data();
    void converters();
    void progressText_data();
    void progressText();
    void clockTime_data();
    void clockTime();
    void sleepClock_data();
    void sleepClock();
};

// The found column is the reader's return value, 1 or 0. Rows with 0 also expect the output slice
// to stay empty.
void tst_RESTfulReplyReaders::singleValue_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("found");
    QTest::addColumn<QString>("value");

    QTest::newRow("string value without quotes") << QByteArray(R"({"device_name": "Room 1"})") << QByteArray("device_name")
                                                 << 1 << "Room 1";
    // The wanted key is present and comes first, yet the result is 0: this reader accepts an
    // object with one pair only.
    QTest::newRow("a second pair gives nothing") << QByteArray(R"({"device_name":"Room 1","x":1})")
                                                 << QByteArray("device_name") << 0 << QString();
    QTest::newRow("other key") << QByteArray(R"({"name":"Room 1"})") << QByteArray("device_name") << 0 << QString();
    // The key here is one letter short of device_name, so comparing just the letters present would
    // wrongly match.
    QTest::newRow("key prefix is not the key") << QByteArray(R"({"device_nam":"x"})") << QByteArray("device_name") << 0
                                               << QString();
    // In the raw string the escapes reach the reader as backslash sequences, while the compiler
    // resolves those in the expected value. The two agree only if the reader decodes them.
    QTest::newRow("escapes are resolved") << QByteArray(R"({"message":"say \"hi\" caf\u00e9\n"})")
                                          << QByteArray("message") << 1 << QStringLiteral("say \"hi\" caf\u00e9\n");
    QTest::newRow("number as its text") << QByteArray(R"({"OnlineUsers":12})") << QByteArray("OnlineUsers") << 1 << "12";
    QTest::newRow("empty reply") << QByteArray() << QByteArray("message") << 0 << QString();
}

void tst_RESTfulReplyReaders::singleValue()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, key);
    QFETCH(int, found);
    QFETCH(QString, value);

    const ExactReply exact(reply);
    _JsonSlice out;
    QCOMPARE(_jsonSingleValue(exact.slice(), key.constData(), &out), found);
    QCOMPARE(text(out), value);
    // The message rows go through the dedicated reader as well, which has to agree with the
    // general one, down to an empty text for an empty reply.
    if (key == "message")
        QCOMPARE(_parseMessage(exact.slice()), value);
    // A fixed 12 is enough, since a single row uses this key.
    if (key == "OnlineUsers")
        QCOMPARE(_parseOnlineUsers(exact.slice()), 12);
}

// Both rows carry the same seven values, so one set of expectations shows that the order of the
// pairs does not matter.
void tst_RESTfulReplyReaders::networkInformation_data()
{
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("expected order") << QByteArray(
        R"({"Wifi-Mode":"HotSpot","Lan-Mac":"00:11","Lan-IP":"10.0.0.2","Wifi-IP":"10.0.1.2","SSID":"net",)"
        R"("Wifi-Mac":"00:22","enable_hotspot_fall_back":"true"})");
    // The nested object has to be skipped as a whole. If its inner tokens were counted as pairs,
    // the keys after it would be missed or get wrong values.
    QTest::newRow("shuffled, with an extra and a nested pair") << QByteArray(
        R"({"Lan-Mac":"00:11","extra":{"a":[1,2,{"b":3}]},"SSID":"net","enable_hotspot_fall_back":"true",)"
        R"("Wifi-IP":"10.0.1.2","Lan-IP":"10.0.0.2","Wifi-Mac":"00:22","Wifi-Mode":"HotSpot"})");
}

void tst_RESTfulReplyReaders::networkInformation()
{
    QFETCH(QByteArray, reply);
    const ExactReply exact(reply);
    const _NetworkInformationSlices info = _parseNetworkInformation(exact.slice());
    QCOMPARE(_wifiModeFromText(info.wifiMode), 1);
    QCOMPARE(text(info.lanMac), "00:11");
    QCOMPARE(text(info.lanIp), "10.0.0.2");
    QCOMPARE(text(info.wifiIp), "10.0.1.2");
    QCOMPARE(text(info.ssid), "net");
    QCOMPARE(text(info.wifiMac), "00:22");
    QCOMPARE(_trueFromText(info.hotspotFallBack), 1);
}

void tst_RESTfulReplyReaders::deviceInfoAllAndHotspot()
{
    const ExactReply all(R"({"language":"DUTCH","device_id":"D1","hdmi_cec":"On","appVersion":"2.1",)"
                         R"("display_format":"FORMAT_1080p","ethHotspotBridge":"true","device_name":"Room \u0031",)"
                         R"("model":"ZB-100","buildNumber":"77","edition":"EDU"})");
    const _DeviceInfoAllSlices info = _parseDeviceInfoAll(all.slice());
    QCOMPARE(_editionFromText(info.edition), 0);
    QCOMPARE(text(info.buildNumber), "77");
    QCOMPARE(text(info.model), "ZB-100");
    QCOMPARE(text(info.deviceName), "Room 1");
    QCOMPARE(_trueFromText(info.ethHotspotBridge), 1);
    QCOMPARE(_displayFormatFromText(info.displayFormat), 4);
    QCOMPARE(text(info.appVersion), "2.1");
    QCOMPARE(_onOffFromText(info.hdmiCec), 1);
    QCOMPARE(text(info.deviceId), "D1");
    // 12 is also the highest number the round trip test below writes.
    QCOMPARE(_languageFromText(info.language), 12);

    // The channel is a bare number, not a string. Its slice holds the text 36, which _intFromText
    // then converts.
    const ExactReply hotspot(R"({"channel":36,"enable_lan_bridge":"false"})");
    const _HotspotSettingsSlices settings = _parseHotspotSettings(hotspot.slice());
    QCOMPARE(_intFromText(settings.channel), 36);
    QCOMPARE(text(settings.lanBridge), "false");
}

// A reply that is broken anywhere yields no values at all, even if the wanted pair was complete
// before the break, as in the unbalanced row.
void tst_RESTfulReplyReaders::malformedRepliesGiveEmptyValues_data()
{
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("cut in a string") << QByteArray(R"({"Wifi-Mode":"Hot)");
    QTest::newRow("cut after a key") << QByteArray(R"({"Wifi-Mode":)");
    QTest::newRow("unbalanced") << QByteArray(R"({"Wifi-Mode":"HotSpot"]])");
    QTest::newRow("array at the top") << QByteArray(R"(["Wifi-Mode","HotSpot"])");
    // This row is well-formed JSON with 41 numbers in the array. Running out of tokens has to drop
    // the whole reply, including the Wifi-Mode pair already read.
    QTest::newRow("more tokens than the budget") << QByteArray(R"({"Wifi-Mode":"HotSpot","a":[)")
            + QByteArray("1,").repeated(40) + QByteArray("1]}");
    // The buffer ends right after the backslash, so looking at the escaped character without a
    // length check would read past it.
    QTest::newRow("trailing backslash") << QByteArray("{\"Wifi-Mode\":\"HotSpot\\");
    // The length of 24 is given explicitly, because otherwise QByteArray would stop at the zero
    // byte and hold a different, shorter reply.
    QTest::newRow("zero byte inside") << QByteArray("{\"Wifi-Mode\":\"Hot\0Spot\"}", 24);
    QTest::newRow("only a brace") << QByteArray("{");
    QTest::newRow("not JSON") << QByteArray("HotSpot");
}

// Each row goes through every object reader, and an empty slice must then convert to -1, the
// number for an unknown Wi-Fi mode.
void tst_RESTfulReplyReaders::malformedRepliesGiveEmptyValues()
{
    QFETCH(QByteArray, reply);
    const ExactReply exact(reply);
    const _NetworkInformationSlices info = _parseNetworkInformation(exact.slice());
    QVERIFY(info.wifiMode.isEmpty());
    QCOMPARE(_wifiModeFromText(info.wifiMode), -1);
    QVERIFY(_parseDeviceInfoAll(exact.slice()).edition.isEmpty());
    QVERIFY(_parseHotspotSettings(exact.slice()).channel.isEmpty());
    _JsonSlice out;
    QCOMPARE(_jsonSingleValue(exact.slice(), "Wifi-Mode", &out), 0);
    QVERIFY(_parseMessage(exact.slice()).isEmpty());
}

void tst_RESTfulReplyReaders::languagesRoundTripWithTheWriter()
{
    // Whatever the language builder writes must read back as the same number.
    CapturingHandler handler;
    RESTfulReq request(QStringLiteral("10.0.0.5"), {}, {}, {}, &handler, nullptr, nullptr);
    for (int language = 0; language <= 12; ++language) {
        request.deviceinfoLanguageSet(language);
        // Cuts off the nine characters of "language=", so a body of language=DUTCH leaves DUTCH.
        const QByteArray name = handler.sent.last().body.mid(int(qstrlen("language=")));
        const QByteArray reply = R"({"language":")" + name + R"("})";
        _JsonSlice value;
        QCOMPARE(_jsonSingleValue(_JsonSlice::of(reply), "language", &value), 1);
        QCOMPARE(_languageFromText(value), language);
    }
    for (int format = 0; format <= 6; ++format) {
        request.deviceinfoDisplaySet(format);
        const QByteArray name = handler.sent.last().body.mid(int(qstrlen("config=")));
        // Here the bare name is converted directly, without wrapping it in a reply first.
        QCOMPARE(_displayFormatFromText(_JsonSlice::of(name)), format);
    }
}

// Each text goes through all the converters, so a row also shows what the others make of foreign
// text: -1 for the Wi-Fi mode, 1 for the edition, and 0 for on/off, true and the number.
void tst_RESTfulReplyReaders::converters_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("wifiMode");
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("onOff");
    QTest::addColumn<int>("isTrue");
    QTest::addColumn<int>("number");

    QTest::newRow("client mode") << QByteArray("Wifi Client mode") << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("wifi off") << QByteArray("Wifi Off") << 2 << 1 << 0 << 0 << 0;
    QTest::newRow("EDU") << QByteArray("EDU") << -1 << 0 << 0 << 0 << 0;
    QTest::newRow("On") << QByteArray("On") << -1 << 1 << 1 << 0 << 0;
    QTest::newRow("lower-case on is off") << QByteArray("on") << -1 << 1 << 0 << 0 << 0;
    QTest::newRow("true") << QByteArray("true") << -1 << 1 << 0 << 1 << 0;
    QTest::newRow("True is not true") << QByteArray("True") << -1 << 1 << 0 << 0 << 0;
    QTest::newRow("negative number") << QByteArray("-42") << -1 << 1 << 0 << 0 << -42;
    // Trailing junk makes the whole number invalid. The result is 0 and not the leading 42.
    QTest::newRow("number with junk") << QByteArray("42x") << -1 << 1 << 0 << 0 << 0;
    // A converter stops at the zero byte and sees On, unlike the parser above, which refuses a
    // reply containing one.
    QTest::newRow("up to the zero byte") << QByteArray("On\0ff", 5) << -1 << 1 << 1 << 0 << 0;
    QTest::newRow("empty") << QByteArray() << -1 << 1 << 0 << 0 << 0;
}

void tst_RESTfulReplyReaders::converters()
{
    // This local hides the helper function text() for the rest of the test.
    QFETCH(QByteArray, text);
    QFETCH(int, wifiMode);
    QFETCH(int, edition);
    QFETCH(int, onOff);
    QFETCH(int, isTrue);
    QFETCH(int, number);

    const _JsonSlice slice = _JsonSlice::of(text);
    QCOMPARE(_wifiModeFromText(slice), wifiMode);
    QCOMPARE(_editionFromText(slice), edition);
    QCOMPARE(_onOffFromText(slice), onOff);
    QCOMPARE(_trueFromText(slice), isTrue);
    QCOMPARE(_intFromText(slice), number);
    // No row holds a language or display format name, so both give 0. As 0 is also a real value in
    // the round trip, callers cannot tell the two cases apart.
    QCOMPARE(_languageFromText(slice), 0);
    QCOMPARE(_displayFormatFromText(slice), 0);
}

// The text gives the done count before the total, the columns the other way round. Text that does
// not fit the pattern gives 0 for both.
void tst_RESTfulReplyReaders::progressText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<quint64>("done");

    QTest::newRow("three parts") << "3/10 files done" << quint64(10) << quint64(3);
    // The numbers alone are not enough; words have to follow them.
    QTest::newRow("one part") << "3/10" << quint64(0) << quint64(0);
    QTest::newRow("two slashes") << "3/10/2 files done" << quint64(0) << quint64(0);
    QTest::newRow("not numbers") << "a/b files done" << quint64(0) << quint64(0);
    // Both numbers exceed 4294967295, the largest 32-bit value, so narrowing at any step would
    // change them.
    QTest::newRow("beyond 32 bits") << "5000000000/6000000000 bytes done" << quint64(6000000000) << quint64(5000000000);
}

void tst_RESTfulReplyReaders::progressText()
{
    QFETCH(QString, text);
    QFETCH(quint64, total);
    QFETCH(quint64, done);
    const _ProgressNumbers numbers = _parseProgressText(text);
    QCOMPARE(numbers.total, total);
    QCOMPARE(numbers.done, done);
}

// Refused rows expect 01:02, the value the test sets beforehand.
void tst_RESTfulReplyReaders::clockTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QTime>("time");

    QTest::newRow("single digits") << "7:5" << true << QTime(7, 5);
    QTest::newRow("last minute of the day") << "23:59" << true << QTime(23, 59);
    QTest::newRow("hour 25 is refused") << "25:00" << false << QTime(1, 2);
    QTest::newRow("hour 24 is refused") << "24:00" << false << QTime(1, 2);
    QTest::newRow("minute 60 is refused") << "10:60" << false << QTime(1, 2);
    QTest::newRow("no colon") << "0700" << false << QTime(1, 2);
    QTest::newRow("two colons") << "07:00:00" << false << QTime(1, 2);
    // Only the range is strict: the x becomes hour 0, which lies within 0 to 23, so the result is
    // 00:30.
    QTest::newRow("non-number counts as 0") << "x:30" << true << QTime(0, 30);
}

void tst_RESTfulReplyReaders::clockTime()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QTime, time);
    // No accepted row gives 01:02, so finding it afterwards proves that a refused text leaves the
    // output alone.
    QTime parsed(1, 2);
    QCOMPARE(_parseClockTime(text, &parsed), ok);
    QCOMPARE(parsed, time);
}

void tst_RESTfulReplyReaders::sleepClock_data()
{
    QTest::addColumn<QVariantMap>("entry");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("days");

    auto entry = [](const QString &start, const QString &end, const QString &days) {
        return QVariantMap{{QStringLiteral("start_time"), start}, {QStringLiteral("end_time"), end},
                           {QStringLiteral("repeat_day"), days}};
    };
    // Setting only the two outer days shows that the list keeps its order and that neither end is
    // lost.
    QTest::newRow("first and last day") << entry("7:05", "18:00", "1,0,0,0,0,0,1") << true << "1000001";
    // The list has to hold exactly seven entries; a shorter one is refused, not padded.
    QTest::newRow("six days") << entry("7:05", "18:00", "1,0,0,0,0,1") << false << QString();
    QTest::newRow("a day that is not a number") << entry("7:05", "18:00", "1,0,x,0,0,0,1") << false << QString();
    // The end time has no colon, so it fails as a clock time and takes the whole entry with it.
    QTest::newRow("bad end time") << entry("7:05", "18", "1,1,1,1,1,1,1") << false << QString();
    QTest::newRow("missing start") << QVariantMap{{QStringLiteral("end_time"), "18:00"},
                                                  {QStringLiteral("repeat_day"), "1,1,1,1,1,1,1"}}
                                   << false << QString();
}

void tst_RESTfulReplyReaders::sleepClock()
{
    QFETCH(QVariantMap, entry);
    QFETCH(bool, ok);
    QFETCH(QString, days);

    RESTfulReq::SleepTimerData clock;
    // A value other than 0, so the check below shows that a successful parse resets the id.
    clock.id = 5;
    QCOMPARE(_parseSleepClock(entry, &clock), ok);
    // After a refusal the contents of clock are not checked, so callers should not rely on them.
    if (!ok)
        return;
    QCOMPARE(clock.id, 0);
    // The entry has no field for this, so the parser itself has to switch the clock on.
    QVERIFY(clock.isEnabled);
    QCOMPARE(clock.startTime, QTime(7, 5));
    QCOMPARE(clock.endTime, QTime(18, 0));
    QString read;
    // Turns the flags into text in index order, so a mismatch shows all seven days at once.
    for (bool day : clock.weekdayEnabled)
        read += day ? u'1' : u'0';
    QCOMPARE(read, days);
}

QTEST_GUILESS_MAIN(tst_RESTfulReplyReaders)
#include "tst_restfulreplyreaders.moc"
