/*
 * Checks the bodies built for sleep clocks, background pictures and slideshows, comparing them
 * with exact expected text, parts or JSON. The sleep timer and slideshow converters are called
 * directly as free functions, while the two upload methods run on a RESTfulReq whose handler is a
 * CapturingHandler, so what would go out can be read from its sent list. The table-driven tests
 * get their rows from the slot of the same name ending in _data. Failure paths matter as much as
 * good ones: unreadable input must give an empty or -1 result, and a refused upload must leave
 * nothing behind in the request.
 */
#include "support/capturinghandler.h"

#include "devopt/backgroundsetting.h"
#include "transport/rest/restfulsleeptimer.h"
#include "transport/rest/slideshowindexjson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds one timer from a text of seven flags, where '1' switches a day on and other characters
// leave it off. "0111110" gives false at index 0 and 6 and true from 1 to 5.
RESTfulReq::SleepTimerData clock(int id, QTime start, QTime end, const char *days, bool enabled = true)
{
    RESTfulReq::SleepTimerData data;
    data.id = id;
    data.startTime = start;
    data.endTime = end;
    data.isEnabled = enabled;
    // Reads seven characters without checking the length, so days must hold at least that many.
    for (int i = 0; i < 7; ++i)
        data.weekdayEnabled[i] = days[i] == '1';
    return data;
}

// The index the signage page writes: five preload items and the user's items.
const QByteArray FullIndex = R"(<?xml version="1.0"?>
<Slideshow Version="1" enable_full="true">
 <Preload>
  <item duration="5" enabled="true" isStreaming="false" type="video" src="video_1.mp4"/>
  <item duration="6" enabled="false" type="picture" src="slide_1.png"/>
  <item type="picture" src="slide_2.png"/>
  <item type="picture" src="slide_3.png"/>
  <item type="picture" src="slide_4.png"/>
 </Preload>
 <User_Defined>
  <item duration="12" enabled="true" isStreaming="false" type="picture" src="mine.png" fileSize="1234"/>
  <item type="picture" src="other.png"/>
 </User_Defined>
</Slideshow>
)";

// Leaves out enable_full, gives three preload items of which two have no attributes, and has an
// empty user section, so the result depends almost wholly on the converter's defaults.
const QByteArray ShortPreloadIndex = R"(<Slideshow Version="1">
 <Preload><item type="video" src="a.mp4"/><item/><item/></Preload>
 <User_Defined/>
</Slideshow>
)";

// Returns the path, or an empty string when the file cannot be opened or is written short. A
// folder inside name must already exist, because opening a QFile does not create it. The file is
// closed as the function returns, so callers can read the full content at once.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

// The values are strings even for numbers and flags: QJsonObject equality also compares types, so
// a numeric 5 would not match "5". The order of keys does not matter to that comparison.
QJsonObject item(const char *duration, const char *enabled, const char *streaming, const char *type, const char *src)
{
    return QJsonObject{{"duration", duration}, {"enabled", enabled}, {"isStreaming", streaming}, {"type", type},
                       {"src", src}};
}

} // namespace

class tst_RESTfulComposedBodies : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sleepClockList_data();
    void sleepClockList();
    void sleepTimerReply_data();
    void sleepTimerReply();
    void backgroundUpload();
    void slideshowIndex();
    void slideshowUpload();
};

void tst_RESTfulComposedBodies::sleepClockList_data()
{
    QTest::addColumn<QList<RESTfulReq::SleepTimerData>>("clocks");
    QTest::addColumn<QByteArray>("json");

    // With no clocks the clockInfo key is absent altogether, not an empty array.
    QTest::newRow("no clock: mode alone, as text") << QList<RESTfulReq::SleepTimerData>{} << QByteArray(R"({"mode":"1"})");
    // A single clock is a bare object rather than an array of one, and its id 3 is dropped. Hours
    // and minutes are padded to two digits, so 7:05 becomes "07:05".
    QTest::newRow("one clock: no id, no is_enable")
        << QList{clock(3, QTime(7, 5), QTime(18, 0), "0111110")}
        << QByteArray(R"({"clockInfo":{"end_time":"18:00","repeat_day":"0,1,1,1,1,1,0","start_time":"07:05"},"mode":"1"})");
    // From two clocks on, each object also carries id and is_enable, with the flag written as the
    // number 1 or 0. The text is compared byte for byte, so keys stand in the alphabetical order
    // QJsonObject writes.
    QTest::newRow("two clocks: an array of full objects, in order")
        << QList{clock(1, QTime(7, 5), QTime(18, 0), "0111110"), clock(2, QTime(0, 0), QTime(23, 59), "1000001", false)}
        << QByteArray(R"({"clockInfo":[)"
                      R"({"end_time":"18:00","id":1,"is_enable":1,"repeat_day":"0,1,1,1,1,1,0","start_time":"07:05"},)"
                      R"({"end_time":"23:59","id":2,"is_enable":0,"repeat_day":"1,0,0,0,0,0,1","start_time":"00:00"}],)"
                      R"("mode":"1"})");
}

// Checks the writer against fixed text, then feeds the same text to the reader. Id and enabled
// flag are left out of the second half because the single-clock form does not carry them.
void tst_RESTfulComposedBodies::sleepClockList()
{
    QFETCH(QList<RESTfulReq::SleepTimerData>, clocks);
    QFETCH(QByteArray, json);
    QCOMPARE(_sleepClockListToJson(clocks), json);

    // What the writer sends, the reply reader reads back.
    const _RESTfulSleepTimerRecord record = _parseSleepTimer(QString::fromUtf8(json));
    // The writer sends mode as the text "1"; the reader must turn it into a number.
    QCOMPARE(record.mode, 1);
    // A failed QCOMPARE leaves the test function, so this size check also keeps the at(i) calls
    // below in range.
    QCOMPARE(record.clocks.size(), clocks.size());
    for (int i = 0; i < clocks.size(); ++i) {
        QCOMPARE(record.clocks.at(i).startTime, clocks.at(i).startTime);
        QCOMPARE(record.clocks.at(i).endTime, clocks.at(i).endTime);
        QCOMPARE(record.clocks.at(i).weekdayEnabled, clocks.at(i).weekdayEnabled);
    }
}

// In the expected columns, -1 stands for a mode or delay that is absent or unreadable, and clocks
// is the number of entries that survive parsing.
void tst_RESTfulComposedBodies::sleepTimerReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("clocks");

    QTest::newRow("single clock object")
        << R"({"mode":1,"suspend_delay_minutes":30,"clockInfo":{"start_time":"7:00","end_time":"8:00","repeat_day":"1,1,1,1,1,1,1"}})"
        << 1 << 30 << 1;
    // Four entries go in and two come out: the one without end_time and the bare 5 are skipped,
    // and reading goes on after them. A clock with no weekday switched on still counts.
    QTest::newRow("array with one bad entry and a non-object")
        << R"({"mode":"1","clockInfo":[{"start_time":"7:00","end_time":"8:00","repeat_day":"1,1,1,1,1,1,1"},)"
           R"({"start_time":"9:00","repeat_day":"1,1,1,1,1,1,1"},5,)"
           R"({"start_time":"10:00","end_time":"11:00","repeat_day":"0,0,0,0,0,0,0"}]})"
        << 1 << -1 << 2;
    // Digits in quotes are accepted for both fields, so "15" gives a delay of 15.
    QTest::newRow("mode as the text 2") << R"({"mode":"2","suspend_delay_minutes":"15"})" << 2 << 15 << 0;
    // A delay of 1.5 is not rounded or cut to 1; it counts as unreadable.
    QTest::newRow("mode neither number nor digits") << R"({"mode":"two","suspend_delay_minutes":1.5})" << -1 << -1 << 0;
    // A bad clock costs only itself: mode is still read as 1.
    QTest::newRow("clock hour out of range is dropped")
        << R"({"mode":1,"clockInfo":{"start_time":"25:00","end_time":"8:00","repeat_day":"1,1,1,1,1,1,1"}})" << 1 << -1
        << 0;
    QTest::newRow("not JSON") << "mode=1" << -1 << -1 << 0;
    // The text holds "mode":1 before the break, yet mode stays -1, because nothing is salvaged
    // from an incomplete document.
    QTest::newRow("cut short") << R"({"mode":1,"clockInfo":[{"start_time")" << -1 << -1 << 0;
    QTest::newRow("empty object") << "{}" << -1 << -1 << 0;
}

void tst_RESTfulComposedBodies::sleepTimerReply()
{
    QFETCH(QString, reply);
    QFETCH(int, mode);
    QFETCH(int, delay);
    QFETCH(int, clocks);
    const _RESTfulSleepTimerRecord record = _parseSleepTimer(reply);
    QCOMPARE(record.mode, mode);
    QCOMPARE(record.suspendDelayMinutes, delay);
    QCOMPARE(record.clocks.size(), clocks);
}

// Sends four pictures whose names need different treatment and checks the resulting multipart
// list: the duration first, then the pictures in their given order.
void tst_RESTfulComposedBodies::backgroundUpload()
{
    homescreenconfig::BackgroundSetting setting;
    // Pins the default, which the first part below must carry as the text "14".
    QCOMPARE(setting.duration, 14);
    // The last name would end its quoted value and add a header line; only its plain name is sent.
    setting.images = {{QStringLiteral("x.png"), "PNG1"},
                      {QStringLiteral("y.jpg"), "JPG2"},
                      {QStringLiteral("noext"), "R"},
                      {QStringLiteral("C:\\pics/ev\"il\r\nX: y.png"), "P"}};

    CapturingHandler handler;
    RESTfulReq request(QStringLiteral("10.0.0.5"), {}, {}, {}, &handler, nullptr, nullptr);
    QCOMPARE(request.customizedbackgroundUploadfile(setting), 0);
    // Parts must be cleared after sending, or the next call on this request would send them again.
    QVERIFY(request.parts.isEmpty());

    const CapturedRequest &sent = handler.sent.first();
    QCOMPARE(sent.opt, 183);
    QCOMPARE(sent.subOpt, 1);
    QCOMPARE(sent.method, int(RESTfulParam::e_POST));
    QCOMPARE(sent.url, QStringLiteral("https://10.0.0.5:9443/download-server/v1/customizedbackground/uploadfile"));
    QCOMPARE(sent.contentType, int(RESTfulData::e_MultipartFormData));
    QCOMPARE(sent.parts.size(), 5);

    const CapturedPart &duration = sent.parts.at(0);
    QCOMPARE(duration.name, "duration");
    QCOMPARE(duration.data, "14");
    QCOMPARE(duration.kind, 5);
    QVERIFY(duration.attributes.isEmpty());

    // The part name is the 1-based position plus the extension and "_", so x.png in first place
    // becomes "1.png_". A name without a dot is used whole, giving "3noext_". For the fourth
    // picture, the folders before both kinds of slash go, then the quote and line break, which
    // leaves "evilX: y.png" before the "_" is added.
    const struct
    {
        const char *name;
        const char *fileName;
        const char *data;
    } pictures[] = {{"1.png_", "x.png_", "PNG1"},
                    {"2.jpg_", "y.jpg_", "JPG2"},
                    {"3noext_", "noext_", "R"},
                    {"4.png_", "evilX: y.png_", "P"}};
    for (int i = 0; i < 4; ++i) {
        // Part 0 is the duration, hence the shift by one.
        const CapturedPart &part = sent.parts.at(i + 1);
        QCOMPARE(part.name, pictures[i].name);
        QCOMPARE(part.kind, 6);
        QCOMPARE(part.data, pictures[i].data);
        QCOMPARE(part.attributes, (RESTfulAttributeList{{QStringLiteral("filename"), pictures[i].fileName}}));
    }
}

// Converts index files written on the spot and reads the JSON back, so that fields are compared by
// value and not by text layout.
void tst_RESTfulComposedBodies::slideshowIndex()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    const QJsonObject full = QJsonDocument::fromJson(_slideShowXmlToJson(QFileInfo(writeFile(dir, "a.xml", FullIndex)))).object();
    QCOMPARE(full.value("enableFullMode").toString(), "true");
    const QJsonArray preload = full.value("preload").toArray();
    QCOMPARE(preload.size(), 5);
    QCOMPARE(preload.at(0).toObject(), item("5", "true", "false", "video", "video_1.mp4"));
    // This item has no isStreaming attribute; "false" is the default filled in.
    QCOMPARE(preload.at(1).toObject(), item("6", "false", "false", "picture", "slide_1.png"));
    // Without its own values an item gets duration "10", enabled "true" and isStreaming "false".
    QCOMPARE(preload.at(2).toObject(), item("10", "true", "false", "picture", "slide_2.png"));
    // User items carry fileSize on top of the common fields, with "0" when the attribute is
    // missing. Preload items must not have that key, or the comparisons above fail.
    QJsonObject mine = item("12", "true", "false", "picture", "mine.png");
    mine.insert("fileSize", "1234");
    QJsonObject other = item("10", "true", "false", "picture", "other.png");
    other.insert("fileSize", "0");
    QCOMPARE(full.value("userDefined").toArray(), (QJsonArray{mine, other}));

    // Three preload items still give five objects; the missing ones hold only the defaults.
    const QJsonObject shortOne =
        QJsonDocument::fromJson(_slideShowXmlToJson(QFileInfo(writeFile(dir, "b.xml", ShortPreloadIndex)))).object();
    QCOMPARE(shortOne.value("enableFullMode").toString(), "false");
    const QJsonArray shortPreload = shortOne.value("preload").toArray();
    QCOMPARE(shortPreload.size(), 5);
    // A padded item still has the type and src keys, with empty strings as values.
    QCOMPARE(shortPreload.at(4).toObject(), item("10", "true", "false", "", ""));
    QCOMPARE(shortOne.value("userDefined").toArray().size(), 0);

    // Broken XML and an absent file both give an empty result, which is the sign the upload relies
    // on to refuse an index.
    QVERIFY(_slideShowXmlToJson(QFileInfo(writeFile(dir, "c.xml", "<Slideshow><Preload>"))).isEmpty());
    QVERIFY(_slideShowXmlToJson(QFileInfo(dir.filePath("missing.xml"))).isEmpty());
}

// An entry named index.xml is converted and sent as the body, while the others are attached as
// files. The cases cover the index alone, mixed with files, absent and unusable.
void tst_RESTfulComposedBodies::slideshowUpload()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The broken index needs the same file name as the good one, so it lives in its own folder,
    // which must exist before writeFile runs.
    QDir(dir.path()).mkdir("bad");
    const QFileInfo index(writeFile(dir, "index.xml", FullIndex));
    const QFileInfo badIndex(writeFile(dir, "bad/index.xml", "not xml"));
    const QFileInfo picture(writeFile(dir, "p.png", "P"));
    const QFileInfo video(writeFile(dir, "v.mp4", "V"));

    CapturingHandler handler;
    RESTfulReq request(QStringLiteral("10.0.0.5"), {}, {}, {}, &handler, nullptr, nullptr);

    QCOMPARE(request.slideshowConfigUpload({index}), 0);
    QCOMPARE(handler.sent.last().body, _slideShowXmlToJson(index));
    QVERIFY(handler.sent.last().files.isEmpty());
    QCOMPARE(handler.sent.last().url, QStringLiteral("https://10.0.0.5:9443/Zelo/v1/SlideshowConfig/Upload"));
    QCOMPARE(handler.sent.last().subOpt, 1);
    QCOMPARE(handler.sent.last().contentType, int(RESTfulData::e_MultipartFormData));

    // The index sits in the middle here: it must be taken out of the file list without disturbing
    // the order of the rest.
    QCOMPARE(request.slideshowConfigUpload({picture, index, video}), 0);
    QCOMPARE(handler.sent.last().files, (QList<QFileInfo>{picture, video}));
    QVERIFY(!handler.sent.last().body.isEmpty());

    QCOMPARE(request.slideshowConfigUpload({picture, video}), 0);
    QCOMPARE(handler.sent.last().files, (QList<QFileInfo>{picture, video}));
    QVERIFY(handler.sent.last().body.isEmpty());

    // Nothing to send, or an index that cannot be converted: refused, not sent half.
    const qsizetype before = handler.sent.size();
    QCOMPARE(request.slideshowConfigUpload({}), -1);
    QCOMPARE(request.slideshowConfigUpload({picture, badIndex}), -1);
    // An index that does not exist is refused as well, even though the picture beside it could be
    // sent.
    QCOMPARE(request.slideshowConfigUpload({QFileInfo(dir.filePath("gone/index.xml")), picture}), -1);
    // An unchanged count shows that the refusals happened before the handler was reached.
    QCOMPARE(handler.sent.size(), before);
    // The refused lists contained a picture, so this proves it was not left attached for a later
    // call.
    QVERIFY(request.files.isEmpty());
    QVERIFY(request.body.isEmpty());
}

QTEST_GUILESS_MAIN(tst_RESTfulComposedBodies)
#include "tst_restfulcomposedbodies.moc"
