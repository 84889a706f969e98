/*
 * Covers the XML exchanged with a device: home screen options, background images, alert messages
 * and time zones, along with colours written as #AARRGGBB. Writers are compared byte for byte with
 * fixture files, and readers get small handmade documents that probe the root check, unknown
 * elements and input that fails halfway. The readers differ in how strict they are about the root
 * and in what they leave in the caller's containers on failure, so a rule seen for one should not
 * be carried over to another without looking at its rows.
 */
#include "devopt/devicexmldata.h"

#include <QFile>
#include <QTest>
#include "support/testpaths.h"

// Lets LayoutOptions be used as a test column. The macro has to stand outside any namespace and
// before the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(homescreenconfig::LayoutOptions)

using homescreenconfig::LayoutOptions;
using namespace DevDef;

namespace {
// Reads a whole fixture or ends the run. Returning empty bytes for a missing file would instead
// show up later as a puzzling mismatch in a comparison.
QByteArray fixture(const char *name)
{
    QFile file(ZeloTest::dataPath(u"/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

// These texts are matched in full against the debug output, so a change of wording in a reader
// must be repeated here. An expected message that does not arrive fails the test.
const char kConfigLog[] = "fromDeviceHomeScreenConfigXmlData load failed, this may not a home screen config";
const char kBackgroundLog[] = "fromDeviceHomeScreenBackgroundXmlData load failed, this may not a home screen background";
const char kAlertLog[] = "fromDeviceAlertMsgXmlData load failed, this may not a suitable DEVICE_ALERT_MSG list";
const char kTimezoneLog[] = "fromDeviceTimezoneListXmlData load failed, this may not a timezone list";

QByteArray alertDoc(const QByteArray &messages)
{
    return "<zp-alert Version=\"1.0\">" + messages + "</zp-alert>";
}

// Builds one alert element with valid defaults. The extra argument replaces both the layout
// direction and the text, so a caller that passes only one of them leaves the other out on
// purpose.
QByteArray alertMsg(const QByteArray &duration = "180", const QByteArray &extra = "layout-direction=\"LTOR\" text=\"t\"")
{
    return "<alert-msg font-size=\"20\" text-color=\"#FFFFFFFF\" background-color=\"#00000000\" duration=\"" + duration
        + "\" " + extra + "/>";
}

// A message with the fields set to distinct values. The text holds an ampersand and a non-ASCII
// letter, so a round trip also exercises XML escaping and encoding. The alpha of 128 is the 80 in
// #80FF2010.
DEVICE_ALERT_MSG lunchMessage()
{
    DEVICE_ALERT_MSG message;
    message.fontSize = 48;
    message.textColor = QColor(255, 32, 16, 128);
    message.backgroundColor = QColor(0, 0, 0, 0);
    message.duration = QTime(0, 1, 30);
    message.layoutDirection = 1;
    message.name = QStringLiteral("Lunch");
    message.text = QStringLiteral("Canteen & caf\u00e9");
    return message;
}
} // namespace

class tst_DeviceXmlData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Just two options vary with model and region: the signage information and the dongle hint.
    // The region numbers are 1 for US, 2 for EU and 6 for FR. A non-empty log column names the
    // debug line that the call must print for that model.
    void defaultLayoutOptions_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("region");
        QTest::addColumn<bool>("signageInfo");
        QTest::addColumn<bool>("kickstickDongle");
        QTest::addColumn<QString>("log");
        QTest::newRow("type 8 in the US has no dongle hint") << "ZeloBeam-ZB-H52" << 1 << true << false << QString();
        QTest::newRow("type 9 elsewhere keeps the dongle hint") << "ZeloBeam-ZB-P71" << 2 << true << true << QString();
        QTest::newRow("type 12 in France has no signage")
            << "ZP-J74" << 6 << false << true << "DevDef::defaultHomeScreenLayoutOptions DEVICE_TYPE_ZELO_ZP_J74";
        QTest::newRow("type 13 in the US keeps signage")
            << "ZP-J85" << 1 << true << true << "DevDef::defaultHomeScreenLayoutOptions DEVICE_TYPE_ZELO_ZP_J85";
        // Here the variant matters as well as the type: both ZS models are type 19, but Q45 loses
        // the dongle hint and Q44 keeps it.
        QTest::newRow("type 19 variant 16 has no dongle hint") << "ZS-Q45" << 1 << true << false << QString();
        QTest::newRow("type 19 variant 15 keeps it") << "ZS-Q44" << 1 << true << true << QString();
        QTest::newRow("type 22 has no signage") << "ZeloBeam-ZB-P61" << 1 << false << true << QString();
        // The region alone removes nothing. Region 6 takes the signage from type 12 above, but an
        // unknown model keeps every option on.
        QTest::newRow("an unknown model shows everything") << QString() << 6 << true << true << QString();
    }

    void defaultLayoutOptions()
    {
        QFETCH(QString, model);
        QFETCH(int, region);
        QFETCH(bool, signageInfo);
        QFETCH(bool, kickstickDongle);
        QFETCH(QString, log);
        // The expectation must be set before the call, since Qt Test only matches messages that
        // arrive afterwards.
        if (!log.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, log.toUtf8().constData());

        LayoutOptions expected;
        expected.deviceName = expected.ethernet = expected.wifi = expected.meetingId = expected.qrcode = true;
        expected.mirroringInfo = expected.usageInfo = expected.zelobeamApp = expected.webBrowser = true;
        expected.mirroring = true;
        expected.signageInfo = signageInfo;
        expected.kickstickDongle = kickstickDongle;
        QCOMPARE(defaultHomeScreenLayoutOptions(model, region), expected);
    }

    // Writes the defaults for one model, compares them with the fixture and reads them back. The
    // byte comparison makes element order and white space part of the format, so a harmless
    // looking change to the writer needs a new fixture.
    void homeScreenConfigRoundTrip()
    {
        const LayoutOptions options = defaultHomeScreenLayoutOptions(QStringLiteral("ZeloBeam-ZB-H52"), 1);
        const QByteArray document = toDeviceHomeScreenConfigXmlData(options);
        QCOMPARE(document, fixture("homescreenconfig_h52_us.xml"));

        bool ok = false;
        const LayoutOptions read = fromDeviceHomeScreenConfigXmlData(document, &ok);
        QVERIFY(ok);
        // Every option comes back, each with its presence flag; the spare flag stays clear.
        LayoutOptions expected = options;
        // Reading adds what the writer's input did not need to say, namely which elements were
        // present. The single hints, such as mirroring or webBrowser, get no flag of their own
        // here; hasUsageInfo stands for their group.
        expected.hasDeviceName = expected.hasEthernet = expected.hasWifi = expected.hasMeetingId = true;
        expected.hasQrcode = expected.hasMirroringInfo = expected.hasSignageInfo = expected.hasUsageInfo = true;
        expected.hasOwnconf = true;
        QCOMPARE(read, expected);
        QVERIFY(!read.hasReserved);
    }

    void homeScreenConfigReader_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<LayoutOptions>("expected");
        QTest::addColumn<bool>("logged");

        // The three expected results differ from a default LayoutOptions only in the fields named.
        // wifiPresentFalse keeps wifi false but marks it as present, which is how a stated false
        // differs from a missing element.
        LayoutOptions wifiOnly;
        wifiOnly.wifi = wifiOnly.hasWifi = true;
        LayoutOptions wifiPresentFalse;
        wifiPresentFalse.hasWifi = true;
        LayoutOptions hints;
        hints.usageInfo = hints.hasUsageInfo = hints.mirroring = true;

        // The reader looks at the first child node, whatever its kind. A comment is a node too, so
        // it takes the place of ZeloARC and the document is refused.
        QTest::newRow("a comment before ZeloARC is refused")
            << QByteArray("<home-screen-configuration><!-- c --><ZeloARC><wifi>true</wifi></ZeloARC></home-screen-configuration>")
            << false << LayoutOptions() << true;
        // A root with another name is accepted as long as it has a single child. With the proper
        // root name the number of children does not matter, but only the first is read.
        QTest::newRow("another root holding only ZeloARC passes")
            << QByteArray("<settings><ZeloARC><wifi>true</wifi></ZeloARC></settings>") << true << wifiOnly << false;
        QTest::newRow("another root holding two children is refused")
            << QByteArray("<settings><ZeloARC><wifi>true</wifi></ZeloARC><x/></settings>") << false << LayoutOptions() << true;
        QTest::newRow("the named root reads only its first child")
            << QByteArray("<home-screen-configuration><ZeloARC><wifi>true</wifi></ZeloARC>"
                          "<ZeloARC><ethernet>true</ethernet></ZeloARC></home-screen-configuration>")
            << true << wifiOnly << false;
        QTest::newRow("a first child other than ZeloARC is refused")
            << QByteArray("<home-screen-configuration><Other/></home-screen-configuration>") << false << LayoutOptions() << true;
        // Text that cannot be parsed fails before the root check, so the debug line about the
        // wrong kind of document does not appear.
        QTest::newRow("text that is not XML is refused silently")
            << QByteArray("<home-screen-configuration><ZeloARC>") << false << LayoutOptions() << false;
        // Only the exact lower-case text true counts as true. Anything else present, such as TRUE,
        // sets the flag and leaves the value false.
        QTest::newRow("TRUE in capitals is false but present")
            << QByteArray("<home-screen-configuration><ZeloARC><wifi>TRUE</wifi></ZeloARC></home-screen-configuration>")
            << true << wifiPresentFalse << false;
        QTest::newRow("a later element overwrites an earlier one")
            << QByteArray("<r><ZeloARC><wifi>true</wifi><wifi>false</wifi></ZeloARC></r>") << true << wifiPresentFalse << false;
        // The walk over the options stops at the first node that is not an element. The ethernet
        // setting after the text is lost, yet the result is still success.
        QTest::newRow("a text node ends the walk")
            << QByteArray("<r><ZeloARC><wifi>true</wifi>stop<ethernet>true</ethernet></ZeloARC></r>") << true << wifiOnly << false;
        // The info-enable element inside usage-info sets usageInfo itself, and its sibling sets
        // the mirroring hint. The unknown x and the reserved element are passed over without
        // ending the walk.
        QTest::newRow("usage-info hints and unknown elements")
            << QByteArray("<r><ZeloARC><usage-info><info-enable>true</info-enable><x>true</x><mirroring>true</mirroring>"
                          "</usage-info><reserved>true</reserved></ZeloARC></r>")
            << true << hints << false;
    }

    void homeScreenConfigReader()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, ok);
        QFETCH(LayoutOptions, expected);
        QFETCH(bool, logged);
        if (logged)
            QTest::ignoreMessage(QtDebugMsg, kConfigLog);
        // Starts with the opposite of the expected result, so the row fails if the reader returns
        // without setting the flag.
        bool readOk = !ok;
        QCOMPARE(fromDeviceHomeScreenConfigXmlData(document, &readOk), expected);
        QCOMPARE(readOk, ok);
    }

    void backgroundWriter_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("user-defined images with their duration")
            << QStringList{QStringLiteral("lobby.png"), QStringLiteral("floor 2.jpg"), QStringLiteral("caf\u00e9.png")}
            << fixture("background_userdefined.xml");
        QTest::newRow("no images means the device's own, without duration")
            << QStringList() << fixture("background_preload.xml");
    }

    void backgroundWriter()
    {
        QFETCH(QStringList, names);
        QFETCH(QByteArray, expected);
        // Both rows pass a duration of 14. It is written only along with user-defined images, and
        // the order of the names is kept.
        QCOMPARE(toDeviceHomeScreenBackgroundXmlData(names, 14), expected);
    }

    void backgroundReader_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("logged");
        // The reader is handed a list that already holds this name and a duration of 7. Finding
        // them in the expected columns therefore means that the reader appended to the list or
        // left the duration alone.
        const QString old = QStringLiteral("old.png");
        const QString a = QStringLiteral("a.png");
        // The stated return type forces a finished QByteArray. With Qt's string builder turned on,
        // the sum would otherwise be an expression that refers to its operands.
        auto userDefined = [](const QByteArray &children) -> QByteArray {
            return "<home-screen-background Version=\"1.0\"><user-defined>" + children + "</user-defined></home-screen-background>";
        };

        QTest::newRow("user-defined appends the names in order")
            << fixture("background_userdefined.xml") << true
            << QStringList{old, QStringLiteral("lobby.png"), QStringLiteral("floor 2.jpg"), QStringLiteral("caf\u00e9.png")}
            << 14 << false;
        QTest::newRow("preload leaves names and duration") << fixture("background_preload.xml") << true << QStringList{old} << 7
                                                           << false;
        // A failure does not roll back. The duration 3 and a.png were stored before the nameless
        // item was met, and b.png after it is not reached, so a caller must expect partly filled
        // output when the result is false.
        QTest::newRow("an item without a name keeps the names before it")
            << userDefined("<duration>3</duration><item name=\"a.png\"/><item/><item name=\"b.png\"/>") << false
            << QStringList{old, a} << 3 << false;
        // A bad number leaves the old duration of 7 in place rather than setting it to 0, and the
        // name stored earlier stays.
        QTest::newRow("a duration that is no number refuses")
            << userDefined("<item name=\"a.png\"/><duration>two</duration>") << false << QStringList{old, a} << 7 << false;
        QTest::newRow("an unknown element refuses") << userDefined("<image name=\"a.png\"/>") << false << QStringList{old} << 7
                                                     << false;
        // An item name must be a bare file name. One with a folder part or a climb to a parent
        // folder ends the reading with false, and the names before it remain in the list.
        QTest::newRow("a name that climbs out of the cache folder refuses")
            << userDefined("<item name=\"a.png\"/><item name=\"../../.bashrc\"/>") << false << QStringList{old, a} << 7 << false;
        QTest::newRow("a name with a folder refuses") << userDefined("<item name=\"sub/a.png\"/>") << false << QStringList{old}
                                                      << 7 << false;
        // The proper root with an unsuitable first child is refused without a debug line. The line
        // belongs to the root check, as the last row shows.
        QTest::newRow("another first element refuses")
            << QByteArray("<home-screen-background><other/></home-screen-background>") << false << QStringList{old} << 7 << false;
        QTest::newRow("another root with one child passes")
            << QByteArray("<background><preload/></background>") << true << QStringList{old} << 7 << false;
        QTest::newRow("another root with two children is refused")
            << QByteArray("<background><preload/><preload/></background>") << false << QStringList{old} << 7 << true;
    }

    void backgroundReader()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, result);
        QFETCH(QStringList, names);
        QFETCH(int, duration);
        QFETCH(bool, logged);
        if (logged)
            QTest::ignoreMessage(QtDebugMsg, kBackgroundLog);
        QStringList readNames{QStringLiteral("old.png")};
        int readDuration = 7;
        QCOMPARE(fromDeviceHomeScreenBackgroundXmlData(document, readNames, readDuration), result);
        QCOMPARE(readNames, names);
        QCOMPARE(readDuration, duration);
    }

    // Sends a message made mostly of defaults and one with every field set through writer, fixture
    // and reader. Both carry a text, because the reader turns down a message without one.
    void alertRoundTrip()
    {
        DEVICE_ALERT_MSG drill;
        drill.text = QStringLiteral("Fire drill at 10:00");
        const QList<DEVICE_ALERT_MSG> messages{drill, lunchMessage()};
        // The first record carries the defaults; the fixture leaves out the empty name.
        const QByteArray document = toDeviceAlertMsgXmlData(messages);
        QCOMPARE(document, fixture("alert_two.xml"));

        QList<DEVICE_ALERT_MSG> read;
        QVERIFY(fromDeviceAlertMsgXmlData(document, read));
        QCOMPARE(read, messages);
    }

    // The writer does not check its input: an empty text is written as an empty attribute, which
    // the reader then refuses. A caller who wants the message accepted has to fill in the text
    // first.
    void alertWithoutTextIsWrittenButRefused()
    {
        const QByteArray document = toDeviceAlertMsgXmlData({DEVICE_ALERT_MSG()});
        QVERIFY(document.contains("text=\"\""));
        QList<DEVICE_ALERT_MSG> read;
        QVERIFY(!fromDeviceAlertMsgXmlData(document, read));
        QVERIFY(read.isEmpty());
    }

    void alertReader_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("after");
        // An invalid QTime in this column means that there is no duration to check. Midnight,
        // QTime(0, 0), is valid and is checked.
        QTest::addColumn<QTime>("lastDuration");
        QTest::addColumn<bool>("logged");

        QTest::newRow("90 seconds") << alertDoc(alertMsg("90")) << 0 << true << 1 << QTime(0, 1, 30) << false;
        // A duration is kept as a time of day, so it wraps after 86400 seconds: 86500 leaves 100
        // seconds, which is 0:01:40.
        QTest::newRow("a duration past a day wraps at midnight")
            << alertDoc(alertMsg("86500")) << 0 << true << 1 << QTime(0, 1, 40) << false;
        // A duration that is no number counts as zero and the message is kept, unlike the
        // background reader, which refuses its document for this.
        QTest::newRow("a duration that is no number is zero") << alertDoc(alertMsg("x")) << 0 << true << 1 << QTime(0, 0)
                                                              << false;
        QTest::newRow("a missing layout direction refuses the document")
            << alertDoc(alertMsg("90", "text=\"t\"")) << 0 << false << 0 << QTime() << false;
        QTest::newRow("a layout direction in lower case refuses")
            << alertDoc(alertMsg("90", "layout-direction=\"ltor\" text=\"t\"")) << 0 << false << 0 << QTime() << false;
        // The second message has a direction but no text, so it is refused and the result is
        // false. The first, with 60 seconds, is already in the list and stays.
        QTest::newRow("a refusal keeps the announcements before it")
            << alertDoc(alertMsg("60") + alertMsg("90", "layout-direction=\"RTOL\"")) << 0 << false << 1 << QTime(0, 1)
            << false;
        // A colour needs nine characters, the hash sign and four pairs. The usual six-digit form
        // without alpha is too short and fails the whole document.
        QTest::newRow("a colour of seven characters refuses")
            << alertDoc("<alert-msg font-size=\"20\" text-color=\"#FFFFFF\" background-color=\"#00000000\" "
                        "layout-direction=\"LTOR\" text=\"t\"/>")
            << 0 << false << 0 << QTime() << false;
        QTest::newRow("a missing font size refuses")
            << alertDoc("<alert-msg text-color=\"#FFFFFFFF\" background-color=\"#00000000\" layout-direction=\"LTOR\" text=\"t\"/>")
            << 0 << false << 0 << QTime() << false;
        QTest::newRow("a root without children is refused with a line")
            << QByteArray("<zp-alert Version=\"1.0\"/>") << 0 << false << 0 << QTime() << true;
        // The root name is binding for alerts. The other three readers accept a foreign root with
        // one child, this one does not.
        QTest::newRow("another root name is refused with a line")
            << QByteArray("<alerts>") + alertMsg() + "</alerts>" << 0 << false << 0 << QTime() << true;
        QTest::newRow("only other elements, into an empty list")
            << alertDoc("<note/><note/>") << 0 << false << 0 << QTime() << false;
        // The result tells whether the list holds anything at the end, not whether this document
        // added to it. With one message already in the list, a document without alerts gives true;
        // the row above gives false for an empty list.
        QTest::newRow("only other elements, into a filled list")
            << alertDoc("<note/>") << 1 << true << 1 << QTime(0, 1, 30) << false;
    }

    void alertReader()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, before);
        QFETCH(bool, result);
        QFETCH(int, after);
        QFETCH(QTime, lastDuration);
        QFETCH(bool, logged);
        if (logged)
            QTest::ignoreMessage(QtDebugMsg, kAlertLog);
        // Fills the list with the given number of equal messages of 90 seconds, which is where the
        // 0:01:30 in the filled-list row comes from.
        QList<DEVICE_ALERT_MSG> messages(before, lunchMessage());
        QCOMPARE(fromDeviceAlertMsgXmlData(document, messages), result);
        QCOMPARE(messages.size(), after);
        if (lastDuration.isValid())
            QCOMPARE(messages.last().duration, lastDuration);
    }

    void timezoneList_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QList<DEVICE_TIMEZONE>>("zones");
        QTest::addColumn<bool>("logged");
        const DEVICE_TIMEZONE taipei{QStringLiteral("Asia/Taipei"), QStringLiteral("GMT+8:00"), QStringLiteral("Taipei")};
        const DEVICE_TIMEZONE caracas{QStringLiteral("America/Caracas"), QStringLiteral("GMT-4:30"), QString()};

        // Foreign elements between zones are skipped, and a zone without a display text is kept
        // with an empty name.
        QTest::newRow("many zones, other elements skipped")
            << QByteArray("<timezones><timezone id=\"Asia/Taipei\" offset=\"GMT+8:00\">Taipei</timezone><other/>"
                          "<timezone id=\"America/Caracas\" offset=\"GMT-4:30\"/></timezones>")
            << true << QList<DEVICE_TIMEZONE>{taipei, caracas} << false;
        // A zone lacking its id or offset is dropped by itself and does not fail the document. The
        // result is false here because no zone was left.
        QTest::newRow("zones without offset or id are dropped")
            << QByteArray("<timezones><timezone id=\"Asia/Taipei\">Taipei</timezone><timezone offset=\"GMT+8:00\"/></timezones>")
            << false << QList<DEVICE_TIMEZONE>() << false;
        // A comment is not an element, so the walk ends there. Caracas is lost, but one zone has
        // been read and the result is true.
        QTest::newRow("a comment ends the walk")
            << QByteArray("<timezones><timezone id=\"Asia/Taipei\" offset=\"GMT+8:00\">Taipei</timezone><!-- c -->"
                          "<timezone id=\"America/Caracas\" offset=\"GMT-4:30\"/></timezones>")
            << true << QList<DEVICE_TIMEZONE>{taipei} << false;
        QTest::newRow("another root with one zone passes")
            << QByteArray("<zones><timezone id=\"Asia/Taipei\" offset=\"GMT+8:00\">Taipei</timezone></zones>") << true
            << QList<DEVICE_TIMEZONE>{taipei} << false;
        QTest::newRow("another root with two zones is refused")
            << QByteArray("<zones><timezone id=\"Asia/Taipei\" offset=\"GMT+8:00\"/><timezone id=\"a\" offset=\"b\"/></zones>")
            << false << QList<DEVICE_TIMEZONE>() << true;
    }

    void timezoneList()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, result);
        QFETCH(QList<DEVICE_TIMEZONE>, zones);
        QFETCH(bool, logged);
        if (logged)
            QTest::ignoreMessage(QtDebugMsg, kTimezoneLog);
        QList<DEVICE_TIMEZONE> read;
        QCOMPARE(fromDeviceTimezoneListXmlData(document, read), result);
        QCOMPARE(read, zones);
    }

    void colourText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("written");
        // QColor takes alpha last, while the text puts it first: #80FF2010 is alpha 128, then red
        // 255, green 32 and blue 16.
        const QColor colour(255, 32, 16, 128);
        QTest::newRow("upper case") << "#80FF2010" << colour << "#80FF2010";
        QTest::newRow("lower case reads the same, writes upper") << "#80ff2010" << colour << "#80FF2010";
        QTest::newRow("seven characters") << "#FF2010" << QColor() << QString();
        // Nine characters long on purpose, so that the length is right and only the missing hash
        // sign can be the reason for refusing it.
        QTest::newRow("no leading #") << "80FF20100" << QColor() << QString();
        QTest::newRow("a pair that is not hexadecimal") << "#80FF20G0" << QColor() << QString();
        // The pairs are +F, FF, 20 and 10. Common number parsers accept +F as 15, so this row
        // makes sure that both characters of a pair are hexadecimal digits.
        QTest::newRow("a sign inside a pair") << "#+FFF2010" << QColor() << QString();
    }

    void colourText()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(QString, written);
        const QColor read = colorFromArgbText(text);
        QCOMPARE(read.isValid(), colour.isValid());
        // For text that is refused there is no colour to compare or write back, so the written
        // column stays empty in those rows.
        if (!colour.isValid())
            return;
        QCOMPARE(read.rgba(), colour.rgba());
        QCOMPARE(colorToArgbText(read), written);
    }

    void alertMessageTravelsInVariants()
    {
        // Lookup by name finds only registered types and needs the full name with its namespace.
        // Renaming or moving the struct breaks code that relies on this text.
        const QMetaType type = QMetaType::fromName("DevDef::DEVICE_ALERT_MSG");
        QVERIFY(type.isValid());
        // Builds a default value from the type alone, so the struct must stay default
        // constructible and copyable for use in variants.
        const QVariant made(type);
        QCOMPARE(made.value<DEVICE_ALERT_MSG>(), DEVICE_ALERT_MSG());
        QCOMPARE(QVariant::fromValue(lunchMessage()).value<DEVICE_ALERT_MSG>(), lunchMessage());
    }
};

// No GUI application is created. QColor is a plain value type and works without one, so the test
// can run where there is no display.
QTEST_GUILESS_MAIN(tst_DeviceXmlData)
#include "tst_devicexmldata.moc"
